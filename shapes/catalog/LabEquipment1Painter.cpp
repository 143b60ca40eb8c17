// The first laboratory library (category 58): vessels that hold liquid up to the level handle,
// burettes with their stopcocks, stands and clamps shaded as metal, plugs, the lamp, flames and
// particles. Liquid, scales and details are painted in the unturned frame of the rectangle.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/LabEquipmentShading.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;
using lab::I;

namespace {

// Builds, fills and details laboratory glassware, stands, plugs, flames and heaps, choosing by
// m_nShapeKind. BuildLabEquipment1Path gives the bare outline. FillLabEquipment1 paints first,
// clipping liquid to that outline or shading metal boxes, and then hands its pen to
// DrawLabEquipment1, which strokes the outline and lays scales, taps, bulbs and flames over the
// fill; kinds 35 to 37 are finished inside the fill. The steps share m_rcShape for the place,
// m_ptAnchor for the liquid level or clamp height, m_fAdjust2 for the neck width and m_clrFill,
// where white has a meaning of its own.
constexpr Gdiplus::ARGB kSlabGrey = 0xFFA8A8A8;
constexpr Gdiplus::ARGB kFootGrey = 0xFFC6C6C6;
constexpr Gdiplus::ARGB kJawGrey = 0xFF444444;
constexpr Gdiplus::ARGB kDotGrey = 0xFF404040;
constexpr Gdiplus::ARGB kHatchGrey = 0xFF808080;
constexpr Gdiplus::ARGB kScaleGrey = 0xFFC8C8C8;
constexpr Gdiplus::ARGB kThermoTicks = 0xFF1C1C1C;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kBulbRed = 0xFFEC0024;
constexpr Gdiplus::ARGB kWick = 0xFF444444;
// Outermost layer first: DrawLabEquipment1 paints a smaller flame over the one before it, so this
// order decides which colours stay visible.
constexpr Gdiplus::ARGB kFlameLayers[] = {0xFFE9D98F, 0xFFF1AA49, 0xFFFF8911, 0xFFFF0000};
// More strokes than this of the particle texture are not drawn: they would only blacken it.
constexpr int64_t kMaxParticleStrokes = 100000;

// The kinds that hold liquid up to the anchor's height.
bool HoldsLiquid(int32_t kind)
{
    // Kinds 23 and 24 count as holding liquid, yet FillLabEquipment1 tests for them before it asks
    // here, because their liquid has to stop at the tap.
    return (kind >= 1 && kind <= 28) || kind == 40;
}

// The rounded foot after a side line ending at (x + w - 10, y + h - 5).
void RoundedFoot(GraphicsPath& p, float x, float y, float w, float h)
{
    // In a box 100 by 100 at the origin the first arc turns from (90, 95) to (85, 100) and the
    // second from (15, 100) to (10, 95); GDI+ joins them with the flat bottom. A caller has to
    // arrive down the right side and go on up the left.
    p.AddArc(x + w - 20, y + h - 10, 10.0f, 10.0f, 0.0f, 90.0f);
    p.AddArc(x + 10, y + h - 10, 10.0f, 10.0f, 90.0f, 90.0f);
}

// Runs upwards from the body to the neck, because the bottle is traced clockwise from its left
// shoulder. a2 is the neck's share of the width: for x = 0, w = 100 and a2 = 0.4 the neck wall
// stands at 30. The curve begins d below a quarter of the height.
void LeftShoulder(GraphicsPath& p, float x, float y, float w, float h, float a2, float d)
{
    const float xl = x + w / 2 - a2 * w / 2;
    p.AddBezier(I(x + 10), I(y + h / 4 + d), I(x + 10), I(y + h / 4), I(xl), I(y + h / 4), I(xl), I(y + h / 5 - 5));
}

// Mirrors LeftShoulder but runs downwards, so that it ends where the right side of the body
// begins. With the same numbers its neck wall stands at 70.
void RightShoulder(GraphicsPath& p, float x, float y, float w, float h, float a2, float d)
{
    const float xr = x + w / 2 + a2 * w / 2;
    p.AddBezier(I(xr), I(y + h / 5 - 5), I(xr), I(y + h / 4), I(x + w - 10), I(y + h / 4), I(x + w - 10),
                I(y + h / 4 + d));
}

// Both shoulders of a bottle and the neck between them, open at the top.
void BottleNeck(GraphicsPath& p, float x, float y, float w, float h, float a2, float d)
{
    // The figure is left at the lower end of the right shoulder, so the caller has to go on with
    // the right side downwards.
    const float xl = x + w / 2 - a2 * w / 2, xr = x + w / 2 + a2 * w / 2;
    LeftShoulder(p, x, y, w, h, a2, d);
    p.AddLine(xl, y + h / 5 - 5, xl, y);
    p.AddLine(xl, y, xr, y);
    p.AddLine(xr, y, xr, y + h / 5 - 5);
    RightShoulder(p, x, y, w, h, a2, d);
}

PointF LastPoint(const GraphicsPath& p)
{
    PointF last;
    p.GetLastPoint(&last);
    return last;
}

// The first point the path got at or after `index` (the start of an arc added there).
PointF PointAt(const GraphicsPath& p, int index)
{
    // An index outside the path gives the last point instead. An empty path takes that way too, so
    // GetPathPoints isn't asked to write into an empty buffer.
    const int n = p.GetPointCount();
    if (index < 0 || index >= n)
        return LastPoint(p);
    std::vector<PointF> points; points.resize(size_t(n));
    p.GetPathPoints(points.data(), n);
    return points[size_t(index)];
}

// A bulb on the box whose neck rises from the arc's ends to the top; `bClose` false leaves
// the figure open for a side arm. Returns the arc's start.
PointF Bulb(GraphicsPath& p, const RectF& box, float a, float top, bool bClose)
{
    // The count taken before the arc is added is the index its first point will get, which lets
    // PointAt read the start back afterwards.
    const int start = p.GetPointCount();
    // The gap for the neck is 2a degrees wide and centred on the top. With a = 10 the arc starts
    // at -80 and sweeps 340 to 260, the mirror of its start, so s is the right edge of the neck
    // and e the left.
    p.AddArc(box, a - 90.0f, 360.0f - 2.0f * a);
    const PointF s = PointAt(p, start), e = LastPoint(p);
    p.AddLine(e, PointF(e.X, top));
    p.AddLine(PointF(e.X, top), PointF(s.X, top));
    if (bClose)
        p.CloseFigure();
    return s;
}

PointF FlatBulb(GraphicsPath& p, float x, float y, float w, float h, float a2, bool bClose)
{
    const RectF box(x, y + h / 2, w, h / 2);
    const int start = p.GetPointCount();
    // Two arcs leave a gap at the top for the neck and one at the bottom for the base. For a2 = 1
    // they run from -70 to 60 and from 120 to 250, and the line GDI+ puts between them is the flat
    // the vessel stands on.
    p.AddArc(box, 20 * a2 - 90.0f, 180.0f - 50 * a2);
    const PointF s = PointAt(p, start);
    p.AddArc(box, 30 * a2 + 90.0f, 180.0f - 50 * a2);
    const PointF e = LastPoint(p);
    p.AddLine(e, PointF(e.X, y));
    p.AddLine(PointF(e.X, y), PointF(s.X, y));
    if (bClose)
        p.CloseFigure();
    return s;
}

void UBottom(GraphicsPath& p, float x, float y, float w, float h, bool bClose)
{
    p.AddLine(x + w, y, x + w, y + h - w);
    // The arc starts at y + h - w / 2, one radius below the end of the side line; GDI+ joins the
    // two and so completes the wall. The lowest point lies on y + h.
    p.AddArc(x, y + h - w, w, w, 0.0f, 180.0f);
    p.AddLine(x, y + h - w, x, y);
    if (bClose)
        p.CloseFigure();
}

void DropperBulb(GraphicsPath& p, float x, float y, float w, float h)
{
    // The bulb rises h / 8 above the rectangle, and its lower end lies where the short neck of
    // kinds 20 and 21 ends. It serves twice, in the outline and again when DrawLabEquipment1
    // colours it.
    p.AddBezier(PointF(x + w / 2 - 4, y + h / 4 - 5), PointF(x + w / 2, y + h / 8), PointF(x, y),
                PointF(x + w / 2 - 2, y - h / 8));
    p.AddBezier(PointF(x + w / 2 + 2, y - h / 8), PointF(x + w, y), PointF(x + w / 2, y + h / 8),
                PointF(x + w / 2 + 4, y + h / 4 - 5));
    p.CloseFigure();
}

void EyeDropperBulb(GraphicsPath& p, float x, float y, float w, float h)
{
    // Stays inside the rectangle, in its upper three tenths; the tube of kind 19 starts at its
    // lower edge. Like DropperBulb it is built once for the outline and once more for the colour.
    p.AddBezier(PointF(x + w / 2 + 4, y), PointF(x + w, y), PointF(x + w, y + h / 5),
                PointF(x + w / 2 + 4, y + 3 * h / 10));
    p.AddBezier(PointF(x + w / 2 - 4, y + 3 * h / 10), PointF(x, y + h / 5), PointF(x, y), PointF(x + w / 2 - 4, y));
    p.CloseFigure();
}

void StandFoot(GraphicsPath& p, float x, float y, float w, float h)
{
    // The foot spreads 10 pixels past both sides and 8 below the rectangle, so a stand paints
    // outside its own box.
    const float yb = y + h;
    p.AddLine(x - 10, yb + 8, x + 10, yb - 10);
    p.AddLine(x + 10, yb - 10, x + w - 20, yb - 10);
    p.AddLine(x + w - 10, yb - 10, x + w + 10, yb + 8);
    p.AddLine(x + w + 10, yb + 8, x + w - 10, yb + 8);
    p.AddLine(x + w - 20, yb, x + 20, yb);
    p.AddLine(x + 10, yb + 8, x - 10, yb + 8);
    p.AddLine(x - 10, yb + 8, x, yb + 8);
    p.CloseFigure();
}

// The burette's glass tap.
constexpr lab::StopcockSizes kGlassStopcock{-14, 3, 3, 6, -11, 0, 9, 3, -8, 1.2f, 15, 9, 7, 10, 13, 0, 3, 12};

void PinchClip(GraphicsPath& p, float c, float s)
{
    // c is the middle of the tube and s the top of the clip, which extends 12 to either side and
    // 24 down. The curves go down the right side and back up the left.
    p.AddBezier(PointF(c + 1, s), PointF(c, s + 6), PointF(c + 6, s + 11), PointF(c + 12, s + 11));
    p.AddBezier(PointF(c + 12, s + 13), PointF(c + 6, s + 12), PointF(c + 1, s + 18), PointF(c + 1, s + 24));
    p.AddBezier(PointF(c - 1, s + 24), PointF(c - 1, s + 18), PointF(c - 6, s + 13), PointF(c - 12, s + 13));
    p.AddBezier(PointF(c - 12, s + 11), PointF(c - 6, s + 11), PointF(c - 1, s + 6), PointF(c - 1, s));
    p.CloseFigure();
}

// Ticks of a scale: `left` the spine, the tick ends at `longEnd` and `shortEnd`; ordinates
// trunc(y0 + k d).
struct Scale {
    // k counts steps of d from y0 and may be a fraction: with y0 = 5 and d = 20, k = 1.5 lies at
    // 35. Ticks start at the spine and run to the end they are given.
    float left, longEnd, shortEnd, y0;
    float d;
    int32_t Y(float k) const { return I(y0 + k * d); }
    void Tick(Graphics* g, Pen* pen, float k, float end) const { g->DrawLine(pen, I(left), Y(k), I(end), Y(k)); }
    void Spine(Graphics* g, Pen* pen, float k0, float k1) const { g->DrawLine(pen, I(left), Y(k0), I(left), Y(k1)); }
    // Ticks from k0 to k1 in steps of 1.
    void Run(Graphics* g, Pen* pen, float k0, float k1, float end) const
    {
        // The small allowance keeps the last tick when adding 1 in floats lands a hair above k1.
        // From 1 to 4 this draws four ticks.
        for (float k = k0; k <= k1 + 1e-3f; k += 1.0f)
            Tick(g, pen, k, end);
    }
};

Scale CentredScale(float x, float w, float y0, float d)
{
    // Long ticks are 6 wide and short ones 4, from a spine 3 left of the middle: for x = 0 and w =
    // 100 these are 47, 53 and 51.
    return Scale{x + w / 2 - 3, x + w / 2 + 3, x + w / 2 + 1, y0, d};
}

// Flames of kinds 41 and 42: each inner layer smaller and a little lower.
void ShrinkFlame(float& x, float& y, float& w, float& h, float n)
{
    // Order matters: x and y first move by the old width and height, which keeps the flame centred
    // from side to side. With n = 8 a box 80 by 80 at the origin becomes 60 by 60 at (10, 17): y
    // gains 10 from the old height, then 7 from the new one. The caller's values change, so
    // repeated calls nest.
    x += w / 8;
    w -= w / 4;
    y += h / n;
    h -= 2 * h / n;
    y += float(I(h / n));
}

RectF Visible(Graphics* g)
{
    // A failed query gives an empty rectangle, and both callers then draw nothing instead of
    // looping over an unknown area.
    RectF v;
    if (g->GetVisibleClipBounds(&v) != Gdiplus::Ok)
        return RectF(0, 0, 0, 0);
    return v;
}

// The first index k >= 0 of origin + k step that reaches `lo` less `reach`.
int64_t FirstStep(int64_t origin, int64_t step, double lo, double reach)
{
    // `reach` allows for marks that begin before `lo` but extend into it. With origin 0, step 10,
    // lo 100 and reach 15 the result is floor(85 / 10) = 8, the mark at 80. A negative index
    // becomes 0, so no mark comes before the origin, and the upper limit keeps the conversion to
    // int64_t in range.
    const double k = std::floor((lo - reach - double(origin)) / double(step));
    return k < 0 ? 0 : k > 4e18 ? int64_t(4e18) : int64_t(k);
}

// The left half of a vessel as an arc run backwards, to be appended after the right half;
// returns where the arc ends before the reversal.
PointF MirrorArc(GraphicsPath& mirror, const RectF& box, float start, float sweep)
{
    mirror.AddArc(box, start, sweep);
    // Read before Reverse, since afterwards this point is the start of the arc. The caller draws
    // its line to it and then appends the arc with TRUE, so the two join without a gap.
    const PointF end = LastPoint(mirror);
    mirror.Reverse();
    return end;
}

// A short stub of two parallel lines from the figure's end, `dx` out and 4 pixels deep.
void SideStub(GraphicsPath& p, float dx)
{
    // The sign of `dx` picks the side: KippsApparatus passes 6 for the globe's right and -6 for
    // the vessel's left. The figure stays open 4 below where it was, and the next arc is joined on
    // by a line.
    const PointF e = LastPoint(p);
    p.AddLine(e, PointF(e.X + dx, e.Y));
    p.AddLine(PointF(e.X + dx, e.Y + 4), PointF(e.X, e.Y + 4));
}

void KippsApparatus(GraphicsPath& p, float x, float y, float w, float h)
{
    // The globe is centred on the rectangle. Its right side runs from -70 to -40 degrees, breaks
    // for the stub and goes on from -20 to 85; the left side is a single arc between -110 and
    // -260, which is 100 degrees.
    const RectF globe(x + w / 4 - 10, y + 5, w / 2 + 20, w / 2 + 20);
    p.AddArc(globe, -70.0f, 30.0f);
    SideStub(p, 6.0f);
    p.AddArc(globe, -20.0f, 105.0f);
    const PointF P = LastPoint(p);
    GraphicsPath left;
    const PointF Q = MirrorArc(left, globe, -110.0f, -150.0f);
    p.AddLine(P, PointF(P.X, P.Y + 10));
    const RectF vessel(x, y + h / 2, w, h / 2);
    // One arc ends at 0 degrees and the next begins at 180, both at the vessel's widest level, so
    // the line GDI+ draws between them is a flat floor at three quarters of the height.
    p.AddArc(vessel, -83.0f, 83.0f);
    p.AddArc(vessel, 180.0f, 26.0f);
    SideStub(p, -6.0f);
    p.AddArc(vessel, 230.0f, 30.0f);
    p.AddLine(PointF(Q.X, Q.Y + 10), Q);
    p.AddPath(&left, TRUE);
    p.AddLine(x + w / 4 + 15, y, x + 3 * w / 4 - 15, y);
    p.CloseFigure();
}

// An inner wall of the condenser from y0 to y1 at `wall`: straight, or a coil of 16 points
// stepping evenly and swinging 2 pixels either side, first to the right.
void CondenserWall(GraphicsPath& p, float wall, float y0, float y1, bool bCoiled)
{
    if (!bCoiled) {
        p.AddLine(wall, y0, wall, y1);
        return;
    }
    PointF coil[16];
    // Dividing by 15 puts the first of the 16 points at y0 and the last at y1. y1 may be the
    // smaller: Condenser passes the left wall that way, so that it runs upwards and the figure
    // goes round in one direction.
    for (int i = 0; i < 16; ++i)
        coil[i] = PointF(wall + (i % 2 == 0 ? 2.0f : -2.0f), y0 + float(i) * (y1 - y0) / 15);
    p.AddCurve(coil, 16);
}

void Condenser(GraphicsPath& p, float x, float y, float w, float h, bool bCoiled)
{
    // Four separate figures follow: the inner tube with its two walls, the tip below it, the lip
    // above the top edge and the jacket. A coiled condenser differs from a straight one in the two
    // inner walls and nowhere else.
    p.AddLine(x + 5 * w / 6, y, x + 5 * w / 6, y + 40);
    CondenserWall(p, x + 2 * w / 3, y + 45, y + h - 45, bCoiled);
    p.AddLine(x + 3 * w / 4, y + h - 40, x + 3 * w / 4, y + h - 30);
    p.AddLine(x + w / 4, y + h - 30, x + w / 4, y + h - 40);
    CondenserWall(p, x + w / 3, y + h - 45, y + 45, bCoiled);
    p.AddLine(x + w / 6, y + 40, x + w / 6, y);
    p.CloseFigure();
    p.AddLine(x + 3 * w / 4 - 2, y + h - 30, x + w / 2 + 4, y + h - 20);
    p.AddLine(x + w / 2 + 3, y + h - 20, x + w / 2 + 3, y + h - 5);
    p.AddLine(x + w / 2 - 3, y + h, x + w / 2 - 3, y + h - 20);
    p.AddLine(x + w / 2 - 3, y + h - 20, x + w / 4 + 3, y + h - 30);
    p.CloseFigure();
    p.AddArc(x - 3, y - 6, 6.0f, 6.0f, 90.0f, 180.0f);
    p.AddArc(x + w - 3, y - 6, 6.0f, 6.0f, -90.0f, 180.0f);
    p.CloseFigure();
    GraphicsPath jacket;
    jacket.AddArc(x, y + 40, w, w, 180.0f, 180.0f);
    // An arm on the right near the top; its counterpart on the left near the bottom comes after
    // the lower arc. Both reach 20 pixels outside the rectangle.
    jacket.AddBezier(PointF(x + w, y + w + 34), PointF(x + w + 10, y + w + 34), PointF(x + w + 14, y + w + 34),
                     PointF(x + w + 14, y + w + 15));
    jacket.AddBezier(PointF(x + w + 20, y + w + 15), PointF(x + w + 20, y + w + 35), PointF(x + w + 15, y + w + 40),
                     PointF(x + w, y + w + 40));
    jacket.AddArc(x, y + h - w - 40, w, w, 0.0f, 180.0f);
    jacket.AddBezier(PointF(x, y + h - w - 34), PointF(x - 10, y + h - w - 34), PointF(x - 14, y + h - w - 34),
                     PointF(x - 14, y + h - w - 15));
    jacket.AddBezier(PointF(x - 20, y + h - w - 15), PointF(x - 20, y + h - w - 34), PointF(x - 20, y + h - w - 40),
                     PointF(x, y + h - w - 40));
    jacket.CloseFigure();
    p.AddPath(&jacket, FALSE);
}

} // namespace

// Appends without resetting, so a caller that reuses a path has to call Reset first, as the flame
// layers do. The place comes from the arguments and not from m_rcShape, which lets a smaller copy
// of a shape be built. Kind 30 also reads the anchor's height. DrawLabEquipment1 passes this
// method by pointer to FinishEffectedOutline, so the parameter list has to suit that call too.
void CDrawObject::BuildLabEquipment1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    GraphicsPath& p = *pPath;
    const float a2 = m_fAdjust2;
    const float xl = x + w / 2 - a2 * w / 2, xr = x + w / 2 + a2 * w / 2;
    switch (m_nShapeKind) {
    case 1:
        p.AddLine(x + w - 10, y + 3, x + w - 10, y + h - 5);
        RoundedFoot(p, x, y, w, h);
        p.AddLine(x + 10, y + h - 5, x + 10, y + 8);
        p.AddLine(x + 4, y + 4, x + 10, y);
        p.AddLine(x + 10, y, x + w - 7, y);
        p.CloseFigure();
        break;
    case 2:
        BottleNeck(p, x, y, w, h, a2, 10);
        p.AddLine(x + w - 10, y + h / 4 + 10, x + w - 10, y + h - 5);
        RoundedFoot(p, x, y, w, h);
        p.AddLine(x + 10, y + h - 5, x + 10, y + h / 4 + 10);
        p.CloseFigure();
        break;
    case 3: {
        BottleNeck(p, x, y, w, h, a2, 15);
        p.AddLine(x + w - 10, y + h / 4 + 20, x + w - 10, y + h - 10);
        p.AddArc(x + w - 30, y + h - 20, 20.0f, 20.0f, 0.0f, 90.0f);
        p.AddArc(x + 10, y + h - 20, 20.0f, 20.0f, 90.0f, 90.0f);
        p.AddLine(x + 10, y + h - 10, x + 10, y + h / 4 + 20);
        p.CloseFigure();
        // The ground mouth: a U one pixel outside the neck walls, five deep.
        GraphicsPath mark;
        mark.AddLine(xl - 1, y, xl - 1, y + 5);
        p.AddPath(&mark, FALSE);
        // `mark` still holds the left stroke, so GDI+ joins this one to it along the bottom and
        // the U is complete. The second AddPath appends the whole U, after the first has added the
        // left stroke by itself.
        mark.AddLine(xr + 1, y + 5, xr + 1, y);
        p.AddPath(&mark, FALSE);
        break;
    }
    case 4: Bulb(p, RectF(x, y + h / 2, w, h / 2), 20 * a2, y, true); break;
    case 5: FlatBulb(p, x, y, w, h, a2, true); break;
    case 6: Bulb(p, RectF(x, y + h / 3, w, 2 * h / 3), 20 * a2, y, true); break;
    case 7:
    case 9:
        if (m_nShapeKind == 7) {
            p.AddLine(xr, y, xr, y + h / 5 - 5);
        } else {
            // Kind 9 is kind 7 with a side arm: a tenth of the height down, 4 thick and reaching
            // the right edge of the rectangle.
            p.AddLine(xr, y, xr, y + h / 10);
            p.AddLine(xr, y + h / 10, x + w, y + h / 10);
            p.AddLine(x + w, y + h / 10 + 4, xr, y + h / 10 + 4);
        }
        p.AddLine(xr, y + h / 4 + 10, x + w - 10, y + h - 5);
        RoundedFoot(p, x, y, w, h);
        p.AddLine(x + 10, y + h - 5, xl, y + h / 4 + 10);
        p.AddLine(xl, y + h / 5 - 5, xl, y);
        p.CloseFigure();
        break;
    case 8:
        p.AddBezier(I(xr), I(y), I(xr), I(y + h / 2), I(x + w), I(y + h - 20), I(x + w - 20), I(y + h));
        p.AddBezier(I(x + 20), I(y + h), I(x), I(y + h - 20), I(xl), I(y + h / 2), I(xl), I(y));
        p.CloseFigure();
        break;
    case 10: UBottom(p, x, y, w, h, true); break;
    case 11:
        UBottom(p, x, y, w, h, false);
        // UBottom was left open at the upper left corner, so the figure turns inwards here and
        // traces an inner U. The arc's negative sweep carries it through the bottom, and the wall
        // comes out w / 4 thick at the sides and below.
        p.AddLine(x + w / 4, y, x + w / 4, y + h - w);
        p.AddArc(x + w / 4, y + h - 3 * w / 4, w / 2, w / 2, 180.0f, -180.0f);
        p.AddLine(x + 3 * w / 4, y + h - w, x + 3 * w / 4, y);
        p.CloseFigure();
        break;
    case 12:
        p.AddLine(xr, y, xr, y + h / 2 - 5);
        p.AddLine(xr, y + h / 2 - 5, x + w, y + h - 20);
        p.AddBezier(PointF(x + w, y + h - 20), PointF(x + 9 * w / 8 - a2 * w / 8, y + 9 * h / 8 - 23.75f),
                    PointF(x + 9 * w / 8 - 25, y + 9 * h / 8 - 5), PointF(x + w - 20, y + h));
        p.AddLine(x + w - 20, y + h, x + w / 2, y + h / 2 + 20);
        p.AddLine(x + w / 2, y + h / 2 + 20, x + 20, y + h);
        p.AddBezier(PointF(x + 20, y + h), PointF(x - w / 8 + 25, y + 9 * h / 8 - 5),
                    PointF(x - w / 8 + a2 * w / 8, y + 9 * h / 8 - 30), PointF(x, y + h - 20));
        p.AddLine(x, y + h - 20, xl, y + h / 2 - 5);
        p.AddLine(xl, y + h / 2 - 5, xl, y);
        p.CloseFigure();
        break;
    case 13: {
        const PointF s = Bulb(p, RectF(x, y + h / 2, w, h / 2), 20 * a2, y, false);
        // Bulb stopped at the top of the neck's right wall with the figure open. These lines go
        // down that wall, out along the arm and back, and CloseFigure draws the rest of the wall
        // down to s, where the arc began.
        p.AddLine(s.X, y, s.X, y + w / 4);
        p.AddLine(s.X, y + w / 4, x + w, y + w / 4);
        p.AddLine(x + w, y + w / 4 + 4, s.X, y + w / 4 + 4);
        p.CloseFigure();
        break;
    }
    case 14: {
        const PointF s = FlatBulb(p, x, y, w, h, a2, false);
        p.AddLine(s.X, y + w / 4, x + w, y + w / 4 + 5);
        p.AddLine(x + w, y + w / 4 + 10, s.X, y + w / 4 + 5);
        p.CloseFigure();
        break;
    }
    case 15:
        p.AddLine(x + w, y, x + w, y + h / 4);
        // The arm ends at x + 2 * w, a full width outside the rectangle.
        p.AddLine(x + w, y + h / 4, x + 2 * w, y + h / 4);
        p.AddLine(x + 2 * w, y + h / 4 + 5, x + w, y + h / 4 + 5);
        p.AddLine(x + w, y + h / 4 + 5, x + w, y + h - w);
        p.AddArc(x, y + h - w, w, w, 0.0f, 180.0f);
        p.AddLine(x, y + h - w, x, y);
        p.CloseFigure();
        break;
    case 16:
        p.AddLine(x + w, y, x + w, y + 2 * h / 5);
        p.AddLine(x + w, y + 2 * h / 5, x + w / 2 + 3, y + h / 2);
        p.AddLine(x + w / 2 + 3, y + h / 2, x + w / 2 + 3, y + h - 5);
        p.AddLine(x + w / 2 - 3, y + h, x + w / 2 - 3, y + h / 2);
        p.AddLine(x + w / 2 - 3, y + h / 2, x, y + 2 * h / 5);
        p.AddLine(x, y + 2 * h / 5, x, y);
        p.CloseFigure();
        break;
    case 17:
        p.AddEllipse(x, y, w, h / 10);
        // The rim is a figure of its own. The cone begins at the right end of that ellipse, and
        // its closing arc follows the upper half of the same ellipse back to this point, so both
        // share one edge.
        p.StartFigure();
        p.AddLine(x + w, y + h / 20, x + w / 2 + 3, y + 2 * h / 5);
        p.AddLine(x + w / 2 + 3, y + 2 * h / 5, x + w / 2 + 3, y + h - 6);
        p.AddLine(x + w / 2 - 3, y + h, x + w / 2 - 3, y + 2 * h / 5);
        p.AddLine(x + w / 2 - 3, y + 2 * h / 5, x, y + h / 20);
        p.AddArc(x, y, w, h / 10, 180.0f, 180.0f);
        p.CloseFigure();
        break;
    case 18: {
        const RectF box(x, y + 5, w, h / 4);
        p.AddArc(box, -60.0f, 140.0f);
        // The right arc ends at 80 degrees and its mirror at 100, and the width left between P and
        // Q is the tube. Starting at -60 degrees puts the upper end at x + 3 * w / 4, where the
        // top line ends.
        const PointF P = LastPoint(p);
        GraphicsPath mirror;
        const PointF Q = MirrorArc(mirror, box, -120.0f, -140.0f);
        p.AddLine(P, PointF(P.X, y + h - 5));
        p.AddLine(PointF(Q.X, y + h), Q);
        p.AddPath(&mirror, TRUE);
        p.AddLine(x + w / 4, y, x + 3 * w / 4, y);
        p.CloseFigure();
        break;
    }
    case 19:
        EyeDropperBulb(p, x, y, w, h);
        p.AddLine(x + w / 2 + 3, y + 3 * h / 10, x + w / 2 + 3, y + h - 8);
        p.AddLine(x + w / 2 + 3, y + h - 8, x + w / 2, y + h);
        p.AddLine(x + w / 2 - 3, y + h - 8, x + w / 2 - 3, y + 3 * h / 10);
        p.CloseFigure();
        break;
    case 20:
    case 21:
        p.AddBezier(PointF(x + w / 2 - 1, y + h), PointF(x + w / 4, y + h / 2), PointF(x - w / 4, y + 2 * h / 5),
                    PointF(x + w / 2 - 2, y + h / 4));
        p.AddLine(x + w / 2 - 2, y + h / 4, x + w / 2 - 2, y + h / 4 - 5);
        p.AddLine(x + w / 2 + 2, y + h / 4 - 5, x + w / 2 + 2, y + h / 4);
        p.AddBezier(PointF(x + w / 2 + 2, y + h / 4), PointF(x + 5 * w / 4, y + 2 * h / 5),
                    PointF(x + 3 * w / 4, y + h / 2), PointF(x + w / 2 + 1, y + h));
        p.CloseFigure();
        DropperBulb(p, x, y, w, h);
        if (m_nShapeKind == 21)
            p.AddRectangle(RectF(x, y + h / 2 + 3, w, 4));
        break;
    case 22:
        p.AddLine(x + w / 4 + 3, y, x + 3 * w / 4 - 2, y);
        p.AddLine(x + 3 * w / 4, y + 2, x + 3 * w / 4, y + h - 20);
        p.AddLine(x + w / 4, y + h - 20, x + w / 4, y + 10);
        p.AddLine(x + w / 4, y + 10, x + w / 8, y + 6);
        p.AddLine(x + w / 8, y + 4, x + w / 4, y);
        p.CloseFigure();
        break;
    case 23:
    case 24:
        // The tap isn't part of this outline: DrawLabEquipment1 adds it at five sixths of the
        // height, the level where the glass narrows here and where the liquid ends.
        p.AddLine(x + w, y, x + w, y + 5 * h / 6 - 8);
        p.AddLine(x + w - 5, y + 5 * h / 6, x + w / 2, y + h);
        p.AddLine(x + w / 2, y + h, x + 5, y + 5 * h / 6);
        p.AddLine(x, y + 5 * h / 6 - 8, x, y);
        p.CloseFigure();
        break;
    case 25: KippsApparatus(p, x, y, w, h); break;
    case 26:
    case 27: Condenser(p, x, y, w, h, m_nShapeKind == 27); break;
    case 28:
        p.AddLine(x + 3 * w / 4, y, x + 3 * w / 4, y + h / 3);
        p.AddLine(x + w, y + 3 * h / 8, x + w, y + 5 * h / 8);
        p.AddLine(x + 3 * w / 4, y + 2 * h / 3, x + 3 * w / 4, y + h - 15);
        p.AddLine(x + 3 * w / 4, y + h - 15, x + w / 2, y + h);
        p.AddLine(x + w / 2, y + h, x + w / 4, y + h - 15);
        p.AddLine(x + w / 4, y + h - 15, x + w / 4, y + 2 * h / 3);
        p.AddLine(x, y + 5 * h / 8, x, y + 3 * h / 8);
        p.AddLine(x + w / 4, y + h / 3, x + w / 4, y);
        p.CloseFigure();
        break;
    case 29:
        p.AddRectangle(Rect(I(x + 10), I(y + h - 16), I(w - 20), 6));
        p.AddRectangle(Rect(I(x + 3 * w / 4), I(y), 8, I(h - 16)));
        StandFoot(p, x, y, w, h);
        break;
    case 30: {
        // The rod is left out behind the boss. For y = 0, h = 200 and an anchor at 80 the upper
        // part is 72 high and the lower runs from 88 to 184, which is the top of the base bar at y
        // + h - 16.
        const int32_t ay = m_ptAnchor.y;
        // A clamp near an end leaves a rod part of negative height: it adds nothing.
        p.AddRectangle(Rect(I(x + w / 4), I(y), 8, I(float(ay) - y - 8)));
        p.AddRectangle(Rect(I(x + 10), I(y + h - 16), I(w - 20), 6));
        p.AddRectangle(Rect(I(x + w / 4), ClampToInt(int64_t(ay) + 8), 8, I(y + h - float(ay) - 24)));
        StandFoot(p, x, y, w, h);
        p.AddRectangle(Rect(I(x), ClampToInt(int64_t(ay) - 4), I(w / 4 - 4), 7));
        p.AddRectangle(Rect(I(x + w / 4 + 10), ClampToInt(int64_t(ay) - 4), I(w / 4 - 10), 7));
        p.AddRectangle(Rect(I(x + w / 4 - 4), ClampToInt(int64_t(ay) - 10), 14, 18));
        break;
    }
    case 31:
        p.AddRectangle(Rect(I(x + w / 4 - 16), I(y), 16, I(h)));
        p.AddRectangle(Rect(I(x + w / 4), I(y + h / 2 - 3), I(w / 4), 6));
        p.AddRectangle(Rect(I(x + w / 2), I(y + h / 2 - 5), I(w / 2), 10));
        p.AddRectangle(Rect(I(x + 4), I(y + h / 2 - 4), I(w / 4 - 20), 6));
        p.AddEllipse(I(x), I(y), 4, I(h));
        break;
    case 32: p.AddRectangle(Rect(I(x), I(y), I(w), I(h))); break;
    case 33:
        p.AddRectangle(Rect(I(x), I(y), I(w), 12));
        p.AddRectangle(Rect(I(x), I(y + h - 12), I(w), 12));
        break;
    case 34:
        // Two figures meet at y + h - 45: a wide upper tube and a lower one 3 pixels narrower on
        // either side. DrawLabEquipment1 ends the red column at the same height, so the two
        // numbers belong together.
        p.AddLine(x + 3, y + h - 45, x, y + h - 50);
        p.AddLine(x, y + h - 50, x, y + w / 2);
        p.AddArc(I(x), I(y), I(w), I(w), 180.0f, 180.0f);
        p.AddLine(x + w, y + w / 2, x + w, y + h - 50);
        p.AddLine(x + w, y + h - 50, x + w - 3, y + h - 45);
        p.CloseFigure();
        p.AddLine(x + w - 3, y + h - 45, x + w - 3, y + h - w - 6);
        p.AddArc(I(x + 3), I(y + h - w - 6), I(w - 6), I(w - 6), 0.0f, 180.0f);
        p.AddLine(x + 3, y + h - w - 6, x + 3, y + h - 45);
        p.CloseFigure();
        break;
    case 35:
        p.AddLine(x, y + h / 3, x + w, y + h / 3);
        p.AddLine(x + w, y + h / 3, x + w, y + 2 * h / 5);
        p.AddLine(x + w - 5, y + 2 * h / 5 + 4, x + w - 9, y + h);
        p.AddLine(x + 9, y + h, x + 5, y + 2 * h / 5 + 4);
        p.AddLine(x, y + 2 * h / 5, x, y + h / 3);
        p.CloseFigure();
        p.AddEllipse(x + w / 2 - h / 6, y, h / 3, h / 3);
        break;
    case 36:
        p.AddLine(x, y, x + w, y);
        p.AddLine(x + 4 * w / 5, y + h, x + w / 5, y + h);
        p.CloseFigure();
        break;
    case 37:
        p.AddLine(x, y, x + w, y);
        p.AddLine(x + w, y, x + w, y + h / 8);
        p.AddLine(x + w - 6, y + h / 8 + 4, x + w - 8, y + h);
        p.AddLine(x + 8, y + h, x + 6, y + h / 8 + 4);
        p.AddLine(x, y + h / 8, x, y);
        p.CloseFigure();
        break;
    case 38:
        p.AddArc(x, y, h / 2, h, 90.0f, 180.0f);
        p.AddLine(x + h / 4, y, x + w / 3 - h / 8, y + 3);
        p.AddLine(x + w / 3 + h / 8 + 3, y + 1, x + 2 * w / 3, y + 4);
        p.AddLine(x + 2 * w / 3 + 3, y + 2, x + w, y + 5);
        p.AddLine(x + w, y + h - 5, x + 2 * w / 3 + 3, y + h - 2);
        p.AddLine(x + 2 * w / 3, y + h - 4, x + w / 3 + h / 8 + 3, y + h - 1);
        p.AddLine(x + w / 3 - h / 8, y + h - 3, x + h / 4, y + h);
        p.CloseFigure();
        break;
    case 39:
        p.AddRectangle(Rect(I(x), I(y + h / 4), I(w / 10), I(h / 2)));
        lab::AddCapsule(p, x + w / 10, y, y + h - w / 10, w / 10);
        p.AddRectangle(Rect(I(x + w / 5), I(y + h / 10), I(w / 2), I(4 * h / 5)));
        lab::AddCapsule(p, x + 7 * w / 10, y, y + h - w / 10, w / 10);
        p.AddRectangle(Rect(I(x + 4 * w / 5), I(y + h / 4), I(w / 10), I(h / 2)));
        p.AddEllipse(I(x + 9 * w / 10), I(y), I(w / 10), I(h));
        break;
    case 40:
        p.AddBezier(PointF(x + w / 2 - 10, y + h / 3), PointF(x, y + h / 3 + 4), PointF(x, y + h / 2 + 4),
                    PointF(x + w / 4, y + h - 4));
        p.AddBezier(PointF(x + 3 * w / 4, y + h - 4), PointF(x + w, y + h / 2 + 4), PointF(x + w, y + h / 3 + 4),
                    PointF(x + w / 2 + 10, y + h / 3));
        p.CloseFigure();
        p.AddLine(x + w / 4, y + h - 4, x + w / 5, y + h + 4);
        p.AddLine(x + 4 * w / 5, y + h + 4, x + 3 * w / 4, y + h - 4);
        p.CloseFigure();
        p.AddLine(x + w / 2 - 5, y + h / 4, x + w / 2 - 5, y + 5);
        p.AddArc(I(x + w / 2 - 5), I(y), 10, 10, 180.0f, 180.0f);
        p.AddLine(x + w / 2 + 5, y + 5, x + w / 2 + 5, y + h / 4);
        p.CloseFigure();
        p.AddRectangle(Rect(I(x + w / 2 - 10), I(y + h / 4), 20, I(h / 12)));
        break;
    case 41:
        p.AddBezier(PointF(x + w / 2, y), PointF(x + w / 3, y + h / 3), PointF(x, y + 2 * h / 3),
                    PointF(x + w / 2, y + h));
        p.AddBezier(PointF(x + w / 2, y + h), PointF(x + w, y + 2 * h / 3 + 4), PointF(x + 2 * w / 3, y + h / 3 + 4),
                    PointF(x + w / 2, y));
        p.CloseFigure();
        break;
    case 42:
        p.AddBezier(PointF(x, y), PointF(x + w / 3, y), PointF(x + w / 4, y + h), PointF(x + w / 2, y + h));
        p.AddBezier(PointF(x + w / 2, y + h), PointF(x + 3 * w / 4, y + h), PointF(x + 2 * w / 3, y),
                    PointF(x + w, y));
        p.CloseFigure();
        break;
    case 43: {
        static constexpr int32_t kFirst[] = {2, 1, 0, 1, 2};
        // Rows of 4, 6, 8, 6 and 4 grains, 28 in all: kFirst gives the first column and the last
        // is its mirror, so row 0 runs from 2 to 5. A grain is w / 8 wide and h / 5 high, and its
        // neighbours touch it.
        for (int32_t r = 0; r < 5; ++r) {
            const float t = y + float(r) * h / 5;
            for (int32_t j = kFirst[r]; j <= 7 - kFirst[r]; ++j) {
                const float c = x + float(2 * j + 1) * w / 16;
                const PointF grain[] = {{c, t}, {c + w / 16, t + h / 10}, {c, t + h / 5}, {c - w / 16, t + h / 10}};
                p.AddClosedCurve(grain, 4);
                p.CloseFigure();
            }
        }
        break;
    }
    case 44:
        // Doubling the height of the box makes the upper half of the ellipse fill the rectangle;
        // the closing line is the flat ground.
        p.AddArc(x, y, w, 2 * h, 180.0f, 180.0f);
        p.CloseFigure();
        break;
    case 45: {
        // Runs clockwise from the upper left. Fixed offsets of a few pixels push some points
        // outside the rectangle, so the lump can overhang its box at either side.
        const PointF solid[] = {{x + w / 4, y},
                                {x + w / 2, y + 6},
                                {x + 2 * w / 3, y},
                                {x + 3 * w / 4, y + h / 4},
                                {x + w, y},
                                {x + w - 6, y + h / 6},
                                {x + w + 3, y + h / 3},
                                {x + w - 4, y + h / 2},
                                {x + w - 7, y + h / 2 + 5},
                                {x + w, y + 2 * h / 3},
                                {x + w + 5, y + h},
                                {x, y + h},
                                {x - 4, y + 4 * h / 5},
                                {x + 7, y + 2 * h / 3},
                                {x, y + h / 3},
                                {x - 5, y + h / 4}};
        p.AddClosedCurve(solid, 16);
        p.CloseFigure();
        break;
    }
    default: break;
    }
}

namespace {

// A gradient box of the stands and clamps in polished metal, outlined when `pOutline` is given.
void MetalBox(Graphics* g, const Rect& box, Color a, Color b, Gdiplus::LinearGradientMode mode, Pen* pOutline,
              GraphicsPath* pFillPath = nullptr)
{
    // `box` sets the run of the gradient even when a path is filled in its place, so the two
    // should cover the same area for the sheen to fit. Kind 30 passes a path that holds the same
    // rod as its box.
    Gdiplus::LinearGradientBrush metal(box, a, b, mode);
    lab::SetMetalBlend(metal);
    if (pFillPath)
        g->FillPath(&metal, pFillPath);
    else
        g->FillRectangle(&metal, box);
    if (pOutline)
        g->DrawRectangle(pOutline, box);
}

// White liquid would vanish on paper: grey dashes, 5 long every 10, rows 6 apart, every other
// row shifted by 5. Only the dashes that can reach the visible part are drawn.
void HatchLiquid(Graphics* g, Pen* pen, const RectF& liquid)
{
    const int64_t x0 = I(liquid.X), y0 = I(liquid.Y);
    // Written with a negation so that a NaN size is turned away as well as a zero or negative one.
    if (!(liquid.Width > 0) || !(liquid.Height > 0))
        return;
    const RectF v = Visible(g);
    if (!(v.Width > 0) || !(v.Height > 0))
        return;
    const double xEnd = double(x0) + double(liquid.Width), yEnd = double(y0) + double(liquid.Height);
    const double right = std::min(xEnd, double(v.X) + double(v.Width) + 1);
    const double bottom = std::min(yEnd, double(v.Y) + double(v.Height) + 1);
    // Rows and dashes are counted from the liquid's own corner, not from the visible edge, so the
    // pattern stays put when another part of the shape is shown.
    for (int64_t k = FirstStep(y0, 6, v.Y, 1); double(y0 + 6 * k) < bottom; ++k) {
        const int64_t r = y0 + 6 * k;
        const int64_t shift = (k % 2 == 0) ? 5 : 0;
        // Row 0 is shifted and has dashes at 5 to 10 and 15 to 20 from x0, row 1 at 0 to 5 and 10
        // to 15. The reach of 15 covers the shift and the dash length together, so a dash that
        // sticks into view from the left isn't lost.
        for (int64_t j = FirstStep(x0, 10, v.X, 15); double(x0 + 10 * j) < right; ++j) {
            const int64_t c = x0 + 10 * j + shift;
            g->DrawLine(pen, ClampToInt(c), ClampToInt(r), ClampToInt(c + 5), ClampToInt(r));
        }
    }
}

} // namespace

void CDrawObject::FillLabEquipment1(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    if (!pGraphics)
        return;
    Graphics* g = pGraphics;
    const float x = float(m_rcShape.left), y = float(m_rcShape.top);
    const float w = float(m_rcShape.right) - x, h = float(m_rcShape.bottom) - y;
    const int32_t kind = m_nShapeKind, ax = m_ptAnchor.x, ay = m_ptAnchor.y;
    const float fay = float(ay);
    Pen penP(lab::Opaque(m_clrLine), 1.0f);
    GraphicsPath path;
    const Color a = lab::Opaque(m_clrFill), b = lab::Shade(m_clrFill);
    // Kinds 30 and 31 are painted box by box, so `path` starts empty for them.
    if (kind != 30 && kind != 31)
        BuildLabEquipment1Path(&path, x, y, w, h);
    if (kind == 38 || kind == 39 || kind == 45) {
        if (pBrush)
            g->FillPath(pBrush, &path);
        if (kind == 39) {
            Gdiplus::SolidBrush dot{Color(kDotGrey)};
            g->FillEllipse(&dot, I(x + w / 2 - 5), I(y + h / 2 - 3), 5, 5);
        }
    } else if (kind == 23 || kind == 24) {
        // The liquid runs from the anchor down to the tap at five sixths of the height: for y = 0,
        // h = 300 and a level of 100 it is 150 high. A level at or below the tap gives no positive
        // height and nothing is filled.
        SavedClip clip(*g);
        clip.ClipTo(&path);
        const int32_t height = I(5 * h / 6 + y - fay);
        if (pBrush && height > 0)
            g->FillRectangle(pBrush, I(x), ay, I(w), height);
        clip.Restore();
    } else if (HoldsLiquid(kind)) {
        // The effects go into the clip and not into the liquid, so a turned vessel still has a
        // level surface. They have to be applied before ClipTo, which would otherwise cut the
        // liquid to the upright outline.
        ApplyPathEffects(&path, nullptr);
        SavedClip clip(*g);
        clip.ClipTo(&path);
        // Made larger than the vessel and trimmed by the clip, to leave room for a turned outline.
        // For x = 0, w = 60, y = 0, h = 100 and a level of 40 it is 200 wide from -70 and ends at
        // 150. The height goes negative when the level lies below that end, hence the test further
        // down.
        const RectF liquid(x + w / 2 - h, fay, 2 * h, 1.5f * h + y - fay);
        if (pBrush) {
            // Kind 12 bulges past its rectangle, so its fill is 10 wider on both sides and 10
            // deeper. Kind 40 stops 4 above the bottom, where the body of the lamp ends and its
            // separate base begins.
            if (kind == 12 || kind == 40) {
                const int32_t height = kind == 12 ? I(h + y + 10 - fay) : I(y + h - 4 - fay);
                if (height > 0)
                    g->FillRectangle(pBrush, kind == 12 ? I(x - 10) : I(x), ay, kind == 12 ? I(w + 20) : I(w),
                                     height);
            } else if (liquid.Height > 0) {
                g->FillRectangle(pBrush, liquid);
            }
        }
        if (m_clrFill == 0x00FFFFFF) {
            // penP stays grey after this: DrawLabEquipment1 and the level handle get the same pen,
            // so they use this colour too.
            penP.SetColor(Color(kHatchGrey));
            HatchLiquid(g, &penP, liquid);
        }
        // The clip has to be lifted before the outline, scales and handle are drawn, as these can
        // lie on or outside the edge of the vessel.
        clip.Restore();
    } else if (kind == 29) {
        Gdiplus::SolidBrush slab{Color(kSlabGrey)};
        g->FillPath(&slab, &path);
        MetalBox(g, Rect(I(x + 3 * w / 4), I(y), 8, I(h - 16)), a, b, Gdiplus::LinearGradientModeHorizontal, &penP);
    } else if (kind == 30) {
        // Offsets from the anchor are added in 64 bits and clamped, so an anchor near the end of
        // the 32-bit range can't overflow.
        const auto at = [ay](int d) { return ClampToInt(int64_t(ay) + d); };
        const Rect rod(I(x + w / 4), I(y), 8, I(h - 16));
        path.AddRectangle(rod);
        MetalBox(g, rod, a, b, Gdiplus::LinearGradientModeHorizontal, nullptr, &path);
        MetalBox(g, Rect(I(x), at(-4), I(4 * w / 5), 7), a, b, Gdiplus::LinearGradientModeVertical, nullptr);
        MetalBox(g, Rect(I(x + w / 4 - 4), at(-10), 14, 18), a, b, Gdiplus::LinearGradientModeVertical, nullptr);
        MetalBox(g, Rect(I(x + w / 2), at(-6), 38, 12), a, b, Gdiplus::LinearGradientModeVertical, &penP);
        MetalBox(g, Rect(I(x + w / 2 + 38), at(-9), 35, 18), a, b, Gdiplus::LinearGradientModeHorizontal, &penP);
        Gdiplus::SolidBrush slab{Color(kSlabGrey)};
        g->FillRectangle(&slab, Rect(I(x + 10), I(y + h - 16), I(w - 20), 6));
        // The rod is still in the path; without the reset it would be painted over in the foot's
        // grey.
        path.Reset();
        StandFoot(path, x, y, w, h);
        Gdiplus::SolidBrush foot{Color(kFootGrey)};
        g->FillPath(&foot, &path);
    } else if (kind == 31) {
        MetalBox(g, Rect(I(x + w / 4 - 16), I(y), 16, I(h)), a, b, Gdiplus::LinearGradientModeHorizontal, nullptr);
        MetalBox(g, Rect(I(x + w / 4), I(y + h / 2 - 3), I(w / 4), 6), a, b, Gdiplus::LinearGradientModeVertical,
                 nullptr);
        Gdiplus::SolidBrush jaws{Color(kJawGrey)};
        g->FillRectangle(&jaws, Rect(I(x + w / 2), I(y + h / 2 - 5), I(w / 2), 10));
        MetalBox(g, Rect(I(x + 4), I(y + h / 2 - 4), I(w / 4 - 20), 6), a, b, Gdiplus::LinearGradientModeVertical,
                 nullptr);
        MetalBox(g, Rect(I(x), I(y), 4, I(h)), a, b, Gdiplus::LinearGradientModeHorizontal, nullptr);
    } else if (kind >= 35 && kind <= 37) {
        Pen penQ(lab::Opaque(m_clrLine), 1.0f);
        // Kinds 35 to 37 get their fill, outline and band here and then return, so they don't go
        // through DrawLabEquipment1 or reach the handle test below.
        ApplyPathEffects(&path, nullptr);
        if (pBrush)
            g->FillPath(pBrush, &path);
        g->DrawPath(&penQ, &path);
        path.Reset();
        // The band lies at two thirds of the height for kind 35, whose upper third is the knob,
        // and at half the height for the others. The arcs are 6 high, hence the 3 taken off to
        // centre them.
        const int32_t t = kind == 35 ? I(2 * h / 3 + y - 3) : I(h / 2 + y - 3);
        path.AddArc(I(x), t, 6, 6, 90.0f, 180.0f);
        path.AddArc(I(x + w - 6), t, 6, 6, -90.0f, 180.0f);
        path.CloseFigure();
        ApplyPathEffects(&path, nullptr);
        Gdiplus::SolidBrush white{Color(0xFFFFFFFF)};
        // Kind 36 has a white band even without a brush; the others then get the band's outline
        // and no fill.
        Gdiplus::Brush* band = kind == 36 ? &white : pBrush;
        if (band)
            g->FillPath(band, &path);
        g->DrawPath(&penQ, &path);
        return;
    }
    // Comes after the filling so that the outline and the scales lie on top of the liquid.
    DrawLabEquipment1(g, &penP);
    // Kinds 1 to 28, 30 and 40 show the handle here. Kind 34 gets its own inside
    // DrawLabEquipment1, where the pen is already red.
    if (m_bSelected && ((kind >= 1 && kind <= 30 && kind != 29) || kind == 40))
        lab::LevelHandle(g, &penP, ax, ay);
}

namespace {

void BeakerScale(Graphics* g, Pen* pen, float x, float y, float w, float h, int32_t kind)
{
    // Beaker ticks sit 5 below each fraction of the height, bottle ticks 40 below.
    const bool bBeaker = kind == 1;
    // With y = 0 and h = 120 the long beaker ticks at 1/6 and 5/6 fall on 25 and 105.
    const float off = bBeaker ? 5.0f : 40.0f;
    const auto Y = [&](float f) { return I(y + f * h + off); };
    const int32_t X = I(x + 3 * w / 10), longEnd = I(x + 7 * w / 10), shortEnd = I(x + w / 2);
    static constexpr float kBeakerLong[] = {1.0f / 6, 5.0f / 6, 1.0f / 2, 1.0f / 3, 2.0f / 3};
    static constexpr float kBeakerShort[] = {1.0f / 4, 5.0f / 12, 7.0f / 12, 3.0f / 4};
    static constexpr float kBottleLong[] = {1.0f / 8, 5.0f / 8, 1.0f / 4, 3.0f / 8, 1.0f / 2};
    static constexpr float kBottleShort[] = {3.0f / 16, 5.0f / 16, 7.0f / 16, 9.0f / 16};
    for (float f : bBeaker ? kBeakerLong : kBottleLong)
        g->DrawLine(pen, X, Y(f), longEnd, Y(f));
    // The spine joins the first and last long tick, so its fractions have to match the smallest
    // and largest in the tables above.
    g->DrawLine(pen, X, Y(bBeaker ? 1.0f / 6 : 1.0f / 8), X, Y(bBeaker ? 5.0f / 6 : 5.0f / 8));
    for (float f : bBeaker ? kBeakerShort : kBottleShort)
        g->DrawLine(pen, X, Y(f), shortEnd, Y(f));
}

// The thermometer's ticks at its left edge: 3 long at whole and half steps, 1 long at quarters.
void ThermometerTicks(Graphics* g, Pen* pen, float x, const Scale& s)
{
    // Takes the heights alone from the scale; the ticks start at the glass edge x and not at the
    // scale's spine. That gives 12 whole, 11 half and 22 quarter ticks.
    for (float k = 1.0f; k <= 12.0f; k += 1.0f)
        g->DrawLine(pen, I(x + 3), s.Y(k), I(x), s.Y(k));
    for (float k = 1.5f; k <= 11.5f; k += 1.0f)
        g->DrawLine(pen, I(x + 3), s.Y(k), I(x), s.Y(k));
    for (float k = 1.25f; k <= 11.75f; k += 0.5f)
        g->DrawLine(pen, I(x + 1), s.Y(k), I(x), s.Y(k));
}

// The particle texture: short dashed diagonals on a 3-pixel grid inside the mound, only where
// the grid can be seen, and never more than kMaxParticleStrokes of them.
void ParticleTexture(Graphics* g, Pen* pen, float x, float y, float w, float h)
{
    const int64_t x0 = I(x), y0 = I(y), x1 = I(x + w), y1 = I(y + h);
    const RectF v = Visible(g);
    if (!(v.Width > 0) || !(v.Height > 0))
        return;
    const double right = std::min(double(x1), double(v.X) + double(v.Width) + 3);
    const double bottom = std::min(double(y1), double(v.Y) + double(v.Height) + 3);
    int64_t strokes = 0;
    // The grid starts from the mound's own corner and FirstStep skips whole cells, so the texture
    // doesn't shift when another part is visible. The caller's clip cuts the strokes to the curved
    // outline.
    for (int64_t r = y0 + 3 * FirstStep(y0, 3, v.Y, 3); double(r) < bottom && r < y1; r += 3)
        for (int64_t c = x0 + 3 * FirstStep(x0, 3, v.X, 3); double(c) < right && c < x1; c += 3) {
            // Returning ends both loops at once, so an enormous mound costs a bounded number of
            // strokes.
            if (++strokes > kMaxParticleStrokes)
                return;
            // Both signs give the same slant: one stroke goes down to the left of its grid point,
            // the other up to the right. Testing against 0 also works for negative sums, where %
            // can give -1.
            const int64_t d = ((c + r) % 2 == 0) ? 2 : -2;
            g->DrawLine(pen, ClampToInt(c), ClampToInt(r), ClampToInt(c - d), ClampToInt(r + d));
        }
}

} // namespace

void CDrawObject::DrawLabEquipment1(Graphics* pGraphics, Pen* pPen)
{
    const int32_t kind = m_nShapeKind;
    if (!pGraphics || kind == 36 || kind == 37)
        return;
    Graphics* g = pGraphics;
    float x = float(m_rcShape.left), y = float(m_rcShape.top);
    float w = float(m_rcShape.right) - x, h = float(m_rcShape.bottom) - y;
    GraphicsPath path;
    // The outline is built again from the shape's rectangle, so the path used while filling isn't
    // needed here. `path` stays in use below for the clip, the bars and the outermost flame.
    FinishEffectedOutline(&path, &CDrawObject::BuildLabEquipment1Path, RectF(x, y, w, h));
    if (kind != 44 && pPen)
        g->DrawPath(pPen, &path);
    Pen penG(Color(kScaleGrey), 1.0f);
    // A white fill ends the drawing after the outline: no scale, tap, bulb, flame or texture is
    // added.
    if (m_clrFill == 0x00FFFFFF)
        return;
    // Scales are made of upright lines that don't go through the path effects, so they are left
    // out as soon as the shape is turned.
    const bool bLevel = m_nRotation == 0;
    // A pen that is absent draws nothing; the scale pen is always there.
    Pen none(Color(0), 0.0f);
    Pen* pen = pPen ? pPen : &none;
    switch (kind) {
    case 1:
    case 2:
    case 3:
        if (bLevel)
            BeakerScale(g, &penG, x, y, w, h, kind);
        break;
    case 4:
    case 5:
    case 13:
    case 14:
    case 7:
    case 8:
    case 9:
        if (bLevel) {
            const bool bErlenmeyer = kind >= 7 && kind <= 9;
            // For h = 100 a step is I(12.5 - 2.5) = 10, so with y = 0 the long ticks stand at 10
            // to 40 and the spine runs on to 45 for the last short one. Kinds 7 to 9 begin 45
            // lower, below their necks.
            const Scale s = CentredScale(x, w, bErlenmeyer ? y + 45 : y, float(I(h / 8 - 2.5f)));
            s.Run(g, &penG, 1, 4, s.longEnd);
            s.Spine(g, &penG, 1, 4.5f);
            s.Run(g, &penG, 1.5f, 4.5f, s.shortEnd);
        }
        break;
    case 10:
    case 15:
    case 22:
        if (bLevel) {
            // The foot of kind 22 is drawn with plain lines and not as part of the outline, so it
            // appears with the scale, when the shape is unturned.
            if (kind == 22) {
                g->DrawRectangle(pen, Rect(I(x), I(y + h - 4), I(w), 4));
                g->DrawLine(pen, I(x), I(y + h - 4), I(x + w / 4), I(y + h - 20));
                g->DrawLine(pen, I(x + w), I(y + h - 4), I(x + 3 * w / 4), I(y + h - 20));
            }
            const Scale s = CentredScale(x, w, y + 15, float(I(h / 8 - 2.5f)));
            s.Spine(g, &penG, 1, 7);
            s.Run(g, &penG, 1, 7, s.longEnd);
            s.Run(g, &penG, 1.5f, 6.5f, s.shortEnd);
        }
        break;
    case 23:
    case 24: {
        if (bLevel) {
            // For y = 0 and h = 300 a step is 20 and the ticks run from 25 to 245, which ends them
            // just above the tap at 250.
            const Scale s = CentredScale(x, w, y + 5, float(I(h / 15)));
            s.Run(g, &penG, 1, 12, s.longEnd);
            s.Spine(g, &penG, 1, 12);
            s.Run(g, &penG, 1.5f, 11.5f, s.longEnd);
            s.Run(g, &penG, 1.25f, 11.25f, s.shortEnd);
            s.Run(g, &penG, 1.75f, 11.75f, s.shortEnd);
        }
        // Five sixths of the height is also where FillLabEquipment1 ends the liquid, so both have
        // to change together.
        const float c = x + w / 2, s = y + 5 * h / 6;
        GraphicsPath cock;
        if (kind == 23)
            lab::AddStopcock(cock, c, s, kGlassStopcock);
        else
            PinchClip(cock, c, s);
        Gdiplus::SolidBrush grey{Color(kHatchGrey)};
        g->FillPath(&grey, &cock);
        g->DrawPath(pen, &cock);
        if (kind == 24) {
            // The bead covers the point where the two jaws of the clip meet, 11 to 13 below its
            // top.
            Gdiplus::SolidBrush bead{Color(kDotGrey)};
            g->FillEllipse(&bead, I(c - 3), I(s + 9), 6, 6);
        }
        break;
    }
    case 34:
        if (bLevel) {
            // penG is recoloured and widened for the column and the handle. It is local to this
            // call, so nothing has to be put back.
            penG.SetColor(Color(kThermoTicks));
            ThermometerTicks(g, &penG, x, CentredScale(x, w, y + 5, float(I(h / 15))));
            penG.SetColor(Color(kRed));
            penG.SetWidth(2.0f);
            // The column runs from the anchor's height down to the joint of the two tubes, so
            // moving the anchor changes the reading.
            g->DrawLine(&penG, x + w / 2, float(m_ptAnchor.y), x + w / 2, y + h - 45);
            if (m_bSelected)
                lab::LevelHandle(g, &penG, m_ptAnchor.x, m_ptAnchor.y);
        }
        break;
    case 19:
    case 20:
    case 21: {
        // The full outline has already been stroked; the path is now reused for the bulb alone, so
        // that the red doesn't fill the glass.
        path.Reset();
        if (kind == 19)
            EyeDropperBulb(path, x, y, w, h);
        else
            DropperBulb(path, x, y, w, h);
        Gdiplus::SolidBrush bulb{Color(kBulbRed)};
        g->FillPath(&bulb, &path);
        if (kind == 21) {
            Gdiplus::SolidBrush white{Color(0xFFFFFFFF)};
            // Has the same numbers as the band that BuildLabEquipment1Path adds for kind 21, so
            // that the white fits its outline.
            g->FillRectangle(&white, Rect(I(x), I(y + h / 2 + 3), I(w), 4));
        }
        break;
    }
    case 32: {
        Gdiplus::SolidBrush black{Color(0xFF000000)};
        // The right end mirrors the left about the middle.
        for (const float side : {1.0f, -1.0f}) {
            // `side` turns distances round: 10 from the end is x + 10 on the left and x + w - 10
            // on the right.
            const float e = side > 0 ? x : x + w;
            const auto X = [&](float d) { return e + side * d; };
            const PointF outer[] = {{X(0), y - 3}, {X(10), y + 1}, {X(10), y + h - 1}, {X(0), y + h + 3}};
            const PointF inner[] = {{X(14), y}, {X(24), y + 3}, {X(24), y + h - 3}, {X(14), y + h}};
            g->FillPolygon(&black, outer, 4);
            g->FillPolygon(&black, inner, 4);
            // A rectangle is placed by its left edge, so the mirror takes off the width of 20 as
            // well: 24 in from the left becomes w - 44.
            const float stubA = side > 0 ? x - 20 : x + w, stubB = side > 0 ? x + 24 : x + w - 44;
            g->DrawRectangle(pen, Rect(I(stubA), I(y + h / 2 - 3), 20, 6));
            g->DrawRectangle(pen, Rect(I(stubB), I(y + h / 2 - 3), 20, 6));
        }
        break;
    }
    case 33: {
        // The brush box is twice the size of the shape and centred on it, so the unturned bars use
        // the middle half of the gradient and there is room around them before it repeats.
        Gdiplus::LinearGradientBrush bars(RectF(x - w / 2, y - h / 2, 2 * w, 2 * h), lab::Shade(m_clrFill),
                                          lab::Opaque(m_clrFill), Gdiplus::LinearGradientModeVertical);
        g->FillPath(&bars, &path);
        break;
    }
    case 40: {
        penG.SetColor(Color(kWick));
        penG.SetWidth(4.0f);
        const Point wick[] = {{I(x + w / 2), I(y + h / 3)},
                              {I(x + w / 2 - 6), I(y + h / 2)},
                              {I(x + w / 2 + 6), I(y + 3 * h / 4)},
                              {I(x + w / 2), I(y + h - 4)}};
        g->DrawCurve(&penG, wick, 4);
        break;
    }
    case 41:
    case 42: {
        // The outermost layer takes the outline with its effects; the inner ones are built afresh
        // from a box that ShrinkFlame reduces step by step, which is why x, y, w and h aren't
        // const.
        Gdiplus::SolidBrush outer{Color(kFlameLayers[0])};
        g->FillPath(&outer, &path);
        const float n = kind == 41 ? 8.0f : 15.0f;
        for (size_t layer = 1; layer < std::size(kFlameLayers); ++layer) {
            ShrinkFlame(x, y, w, h, n);
            // BuildLabEquipment1Path appends, so without the reset the larger flame would be
            // filled again in the inner colour.
            path.Reset();
            BuildLabEquipment1Path(&path, x, y, w, h);
            Gdiplus::SolidBrush fill{Color(kFlameLayers[layer])};
            g->FillPath(&fill, &path);
        }
        break;
    }
    case 44: {
        // Changes the caller's pen, which stays dashed and 1 wide after the return. In
        // FillLabEquipment1 that pen is a local one, and the level handle isn't drawn for kind 44.
        if (pPen) {
            static constexpr float kDashes[] = {2.0f, 2.0f, 2.0f, 2.0f};
            pPen->SetWidth(1.0f);
            pPen->SetDashPattern(kDashes, 4);
        }
        // The strokes lie on a rectangular grid, so this clip alone gives the texture the shape of
        // the mound, whose outline isn't stroked for kind 44.
        SavedClip clip(*g);
        clip.ClipTo(&path);
        ParticleTexture(g, pen, x, y, w, h);
        clip.Restore();
        break;
    }
    default: break;
    }
}
