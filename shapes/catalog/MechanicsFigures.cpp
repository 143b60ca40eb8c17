// The Mechanics painter's figures past the supports and angles: the ceiling figures (pendulum
// and pulleys), ramps, springs, liquids standing at the level handle, white overlays, loads,
// cylinders and turning arrows.
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/MechanicsCanvas.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;
// Draws the figures straight onto the graphics: a public function takes the shared canvas and a
// kind, and local helpers stroke and fill from its frame and anchor. The anchor serves as a bob, a
// rope's end or a liquid level, depending on the figure. The canvas is also shared state: figures
// recolour its brushes, put caps on the pen and reuse `outline` and `second` as temporary paths,
// so the order of steps inside a helper matters.
constexpr auto* I = &catalog::WholeUnit;
constexpr auto* IntBox = &catalog::WholeBox;
using catalog::CountWhile;
using catalog::DrawHatch;
using catalog::Hatch;

namespace mechanics {

namespace {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kBrown = 0xFF804000;

// A pulley: its rim and its axle.
void DrawPulley(const Canvas& c, float X, float Y, float rim)
{
    // `rim` is a diameter, so the circle reaches rim / 2 to either side of (X, Y); the axle stays
    // 8 units wide whatever the rim.
    c.g->DrawEllipse(c.pen, IntBox(X - rim / 2, Y - rim / 2, rim, rim));
    c.g->DrawEllipse(c.pen, IntBox(X - 4, Y - 4, 8, 8));
}

void DrawHangers(const Canvas& c, float Y)
{
    c.Line(c.cx - 4, Y, c.cx - 10, c.y);
    c.Line(c.cx + 4, Y, c.cx + 10, c.y);
}

void DrawPendulum(const Canvas& c)
{
    DrawHatch(c.g, c.pen, Hatch{{c.x + 8, c.y - 12}, {-8, 12}, {8, 0}}, CountWhile(c.w, 8, 0));
    c.IntLine(c.cx, c.y, c.ax, c.ay);
    // The bob is centred on the anchor: (100, 200) gives a box from 95 to 105 and 195 to 205. It
    // is filled after the string so that it covers the string's end.
    const Rect bob = IntBox(c.ax - 5, c.ay - 5, 10, 10);
    c.g->FillEllipse(&c.fill, bob);
    c.g->DrawEllipse(c.pen, bob);
}

void DrawTravellingBlock(const Canvas& c)
{
    const float y = c.y, w = c.w, h = c.h, cx = c.cx;
    // The rims are w / 2 - 6 across, so their radius is w / 4 - 3, the term that places the ropes
    // at the rim's edge below. With w = 80 the rim is 34 and the left rope runs 17 left of the
    // centre. Change them together.
    const float P = y + h / 4, Q = y + 3 * h / 4, rim = w / 2 - 6;
    DrawPulley(c, cx, P, rim);
    DrawHangers(c, P);
    DrawPulley(c, cx, Q, rim);
    c.Line(cx - 4, P, cx + w / 4 - 3, Q);
    c.Line(cx - w / 4 + 3, P, cx - w / 4 + 3, Q);
    c.IntLine(cx, P - w / 4 + 3, c.ax, c.ay);
    c.Line(cx, Q, cx, y + h);
    // The hook starts at the top of its box, where the load line ends, and turns clockwise by the
    // right and the bottom to the left side. It hangs 16 units below the frame.
    c.g->DrawArc(c.pen, I(cx - 8), I(y + h), 16, 16, -90.0f, 270.0f);
}

// A spring's curve: 20 points from `start` along `along`, swinging `swing` to either side.
void DrawSpringCurve(const Canvas& c, PointF start, PointF along, PointF swing)
{
    PointF p[20];
    for (int i = 0; i < 20; ++i) {
        // The first and last points stay on the axis; between them odd points swing to the minus
        // side and even ones to the plus side.
        const float s = i == 0 || i == 19 ? 0.0f : i % 2 ? -1.0f : 1.0f;
        p[i] = PointF(start.X + float(i) * along.X + s * swing.X, start.Y + float(i) * along.Y + s * swing.Y);
    }
    c.g->DrawCurve(c.pen, p, 20);
}

void DrawDiagonalSpring(const Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    const auto D = [&](int j) { return PointF(x + float(j) * w / 20, y + h - float(j) * h / 20); };
    constexpr float kQuarterTurn = 1.570795f;
    // A zero width would divide by zero, so a vertical spring takes the quarter turn directly.
    const float slant = w == 0.0f ? kQuarterTurn : std::atan(std::fabs(h / w));
    // `phi` is square to the diagonal with y growing downward, so the sign of h picks the formula.
    // For w = 40 and h = 30 the slant is 36.87 degrees and phi 53.13, which makes u (3.6, 4.8);
    // its dot product with the diagonal's direction (0.8, -0.6) is zero.
    const float phi = h > 0.0f ? kQuarterTurn - slant : slant + kQuarterTurn;
    const PointF u(6.0f * std::cos(phi), 6.0f * std::sin(phi));
    c.g->DrawLine(c.pen, PointF(x, y + h), D(3));
    c.g->DrawLine(c.pen, PointF(x + w, y), D(17));
    PointF chain[15];
    chain[0] = D(17);
    // Index 17 - j fills slots 1 to 13 between the two lead ends, so these bounds, the array size
    // and the count of 15 belong together.
    for (int j = 16; j >= 4; --j) {
        const PointF d = D(j);
        chain[17 - j] = j % 2 ? PointF(d.X - u.X, d.Y - u.Y) : PointF(d.X + u.X, d.Y + u.Y);
    }
    chain[14] = D(3);
    c.g->DrawLines(c.pen, chain, 15);
}

void DrawUTube(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.second.Reset();
    // The interior with the right arm cut at the level: the liquid's clip.
    AddUTubeInterior(c.second, x, y, w, h, c.ay);
    {
        // Within the clip the paint was given (a cropped page, a clip group), handed back after.
        SavedClip clip(*c.g);
        clip.ClipTo(&c.second);
        const Gdiplus::REAL dashes[] = {4, 4, 4, 4};
        c.detail.SetDashStyle(Gdiplus::DashStyleCustom);
        c.detail.SetDashPattern(dashes, 4);
        // Neighbouring lines start 6 apart so that their dashes stagger.
        const RectF v = catalog::VisibleArea(c.g);
        const catalog::Span s = catalog::VisibleSpan(y, 6, CountWhile(double(h) + 30.0, 6), v.Y, v.Y + v.Height, 2);
        for (int64_t k = s.first; k <= s.last; ++k) {
            // k counts from the frame's top, not from the first line in view, so a line keeps its
            // side of the stagger when another part becomes visible.
            const float Y = float(double(y) + 6.0 * double(k));
            c.g->DrawLine(&c.detail, k % 2 ? x - 3 : x + 3, Y, x + w, Y);
        }
        // The clip has to go before the walls are stroked, or their lines would be cut at the
        // liquid's edge.
        clip.Restore();
    }
    c.second.Reset();
    c.g->FillRectangle(&c.fill, IntBox(x + 4 * w / 5, y, w / 5, c.ay - y));
    c.Line(x, y, x, y + 3 * h / 4);
    c.g->DrawArc(c.pen, I(x), I(y + 3 * h / 8), I(w), I(3 * h / 4), 180.0f, -180.0f);
    c.Line(x + w, y + 3 * h / 4, x + w, y);
    c.Line(x + w / 5, y, x + w / 5, y + 5 * h / 8);
    c.g->DrawArc(c.pen, I(x + w / 5), I(y + 5 * h / 16), I(3 * w / 5), I(5 * h / 8), 180.0f, -180.0f);
    c.Line(x + 4 * w / 5, y + 5 * h / 8, x + 4 * w / 5, y);
}

void DrawUContainer(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.second.Reset();
    AddUContainerWalls(c.second, x, y, w, h);
    c.secondBrush.SetColor(Color(kBrown));
    SavedClip clip(*c.g);
    clip.ClipTo(&c.second);
    // The walls are split at the anchor's height: with y = 0, h = 100 and the anchor at 40, brown
    // covers 0 to 40 and the object's fill 40 to 100.
    c.g->FillRectangle(&c.fill, IntBox(x, c.ay, w, y + h - c.ay));
    c.g->FillRectangle(&c.secondBrush, IntBox(x, y, w, c.ay - y));
    clip.Restore();
    c.g->DrawPath(c.pen, &c.second);
}

void DrawContainer(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    GraphicsPath& p = c.second;
    p.Reset();
    p.AddLine(x, y, x, y + h - 5);
    p.AddArc(I(x), I(y + h - 10), 10, 10, 180.0f, -90.0f);
    p.AddLine(x + 5, y + h, x + w - 5, y + h);
    p.AddArc(I(x + w - 10), I(y + h - 10), 10, 10, 90.0f, -90.0f);
    p.AddLine(x + w, y + h - 5, x + w, y);
    p.AddLine(x + w - 5, y, x + w - 5, y + h - 5);
    p.AddArc(I(x + w - 15), I(y + h - 15), 10, 10, 0.0f, 90.0f);
    p.AddLine(x + w - 5, y + h - 5, x + 5, y + h - 5);
    p.AddArc(I(x + 5), I(y + h - 15), 10, 10, 90.0f, 90.0f);
    p.AddLine(x + 5, y + h - 5, x + 5, y);
    p.CloseFigure();
    c.secondBrush.SetColor(Color(kWhite));
    c.g->FillPath(&c.secondBrush, &p);
    c.outline.Reset();
    // The liquid reaches from the anchor down to the inner floor: with y = 0, h = 100 and the
    // anchor at 40 it is 55 high. `outline` is free for this, as kind 27 has no outline of its
    // own.
    c.outline.AddRectangle(IntBox(x + 5, c.ay, w - 10, y + h - 5 - c.ay));
    c.g->FillPath(&c.fill, &c.outline);
    c.g->DrawPath(c.pen, &p);
}

// The couple's stepped line, heads at both ends.
void DrawWrench(const Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx;
    c.SetCaps(Gdiplus::LineCapArrowAnchor, Gdiplus::LineCapArrowAnchor);
    const float from = c.bUpsideDown ? y : y + h, to = c.bUpsideDown ? y + h : y;
    const PointF steps[] = {{x, from}, {cx, from}, {cx, to}, {x + w, to}};
    c.g->DrawLines(c.pen, steps, 4);
}

void SetEndArrowAnchor(const Canvas& c)
{
    if (c.pen)
        c.pen->SetEndCap(Gdiplus::LineCapArrowAnchor);
}

void DrawUniformLoad(const Canvas& c)
{
    c.Line(c.x, c.y, c.x + c.w, c.y);
    // The cap goes on after the load line, which stays without a head; from here on the hatch
    // strokes end in arrows.
    SetEndArrowAnchor(c);
    DrawHatch(c.g, c.pen, Hatch{{c.x, c.y}, {0, c.h}, {8, 0}}, CountWhile(c.w, 8, 0));
}

// Arrows at twentieths of the width from the sloping load line down to the base; the first
// has no length, the last stands at the right edge.
void DrawLinearLoad(const Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.Line(x, y + h, x + w, y);
    SetEndArrowAnchor(c);
    const float s = w / 20;
    // The width test leaves the right edge to the separate line below, and a frame of zero width
    // draws no arrow here.
    for (int i = 0; i <= 20 && float(i) * s < w; ++i) {
        const float X = (float(i) * (x + w) + float(20 - i) * x) / 20;
        const float Y = (float(i) * y + float(20 - i) * (y + h)) / 20;
        c.Line(X, Y, X, y + h);
    }
    c.Line(x + w, y, x + w, y + h);
}

// Start and sweep of the turning arrows, unmirrored and mirrored.
struct Spin {
    int32_t kind;
    float start, sweep, mirroredSweep;
};
// Positive sweeps run clockwise. Kind 45 starts at the left and goes by the bottom and the right
// to the top, since 180 - 270 = -90; mirrored it ends at the bottom, 180 + 270 = 450. Mirroring
// reverses the turn but keeps the start.
constexpr Spin kSpins[] = {
    {45, 180.0f, -270.0f, 270.0f},
    {46, -90.0f, -270.0f, 270.0f},
};

} // namespace

void DrawCeilingFigure(Canvas& c, int32_t kind)
{
    c.Line(c.x, c.y, c.x + c.w, c.y);
    if (kind == 10) {
        DrawPendulum(c);
        return;
    }
    DrawHatch(c.g, c.pen, Hatch{{c.x + 10, c.y - 10}, {-10, 10}, {10, 0}}, CountWhile(c.w, 10, 1));
    if (kind == 12) {
        DrawTravellingBlock(c);
        return;
    }
    // The rim is 6 less than the circle the outline pass has stroked, which leaves a gap of 3
    // around it: 54 inside 60 for h = 100.
    DrawPulley(c, c.cx, c.cy, 0.6f * c.h - 6);
    DrawHangers(c, c.cy);
}

void DrawRamp(Canvas& c, int32_t kind)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    if (kind == 24) {
        c.g->DrawBezier(c.pen, PointF(x, c.ay), PointF(x + w / 4, y), PointF(x + 3 * w / 4, y), PointF(x + w, y + h));
        return;
    }
    c.Line(x, y, x + w / 4, y);
    c.IntLine(x + w / 4, y, x + 3 * w / 4, y + h);
    c.IntLine(x + 3 * w / 4, y + h, x + w, y + h);
    // The circle standing on the ramp's end reaches up to the handle's height.
    const float d = y + h - c.ay;
    // The arc is the right half of the circle, from the bottom to the top. With the frame's bottom
    // at 300 and the anchor at 200, d is 100 and the centre lies at height 250 above the ramp's
    // end.
    c.g->DrawArc(c.pen, I(x + w - d / 2), I(c.ay), I(d), I(d), 90.0f, -180.0f);
}

void DrawSpring(Canvas& c, int32_t kind)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx, cy = c.cy;
    switch (kind) {
    case 16:
        c.Line(x, cy, x + w / 6, cy);
        DrawSpringCurve(c, PointF(x + w / 6, cy), PointF(w / 30, 0), PointF(0, 2 * h / 5));
        c.Line(x + 5 * w / 6 - 2, cy, x + w, cy);
        break;
    case 17:
        c.Line(cx, y, cx, y + h / 6);
        DrawSpringCurve(c, PointF(cx, y + h / 6), PointF(0, h / 30), PointF(2 * w / 5, 0));
        c.Line(cx, y + 5 * h / 6 - 2, cx, y + h);
        break;
    default: DrawDiagonalSpring(c); break;
    }
}

void DrawLiquid(Canvas& c, int32_t kind)
{
    switch (kind) {
    case 25: DrawUTube(c); break;
    case 26: DrawUContainer(c); break;
    default: DrawContainer(c); break;
    }
}

// The fill covers the inner half of the line the outline pass drew, so the pen goes over it again.
void DrawFilledOutline(Canvas& c)
{
    c.g->FillPath(&c.fill, &c.outline);
    c.g->DrawPath(c.pen, &c.outline);
}

void DrawWhiteOverlay(Canvas& c, int32_t kind)
{
    c.fill.SetColor(Color(kWhite));
    if (kind == 32) {
        const Rect slider = IntBox(c.ax - 15, c.cy - 10, 30, 20);
        c.g->FillRectangle(&c.fill, slider);
        c.g->DrawRectangle(c.pen, slider);
        return;
    }
    const auto circles = SupportCircles(c.x, c.y, c.w, c.h);
    // The three fills come before the rims: in a low frame the circles overlap, and a later fill
    // would hide a neighbour's rim.
    for (const RectF& circle : circles)
        c.g->FillEllipse(&c.fill, circle);
    for (const RectF& circle : circles)
        c.g->DrawEllipse(c.pen, circle);
}

void DrawLoad(Canvas& c, int32_t kind)
{
    switch (kind) {
    case 38: DrawWrench(c); break;
    case 39: DrawUniformLoad(c); break;
    default: DrawLinearLoad(c); break;
    }
}

void DrawCylinder(Canvas& c, int32_t kind)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    const bool bLying = kind == 41 || kind == 42;
    // The path arrives with the effects applied, so the body is built again from the plain frame
    // to match the face below.
    c.outline.Reset();
    AddCylinderBody(c.outline, bLying, x, y, w, h);
    c.g->FillPath(&c.fill, &c.outline);
    c.fill.SetColor(Color(kWhite));
    const Rect face = bLying ? IntBox(x + w - h / 4, y, h / 2, h) : IntBox(x, y, w, w / 2);
    c.g->FillEllipse(&c.fill, face);
    c.g->DrawEllipse(c.pen, face);
}

void DrawSpin(Canvas& c, int32_t kind)
{
    c.outline.Reset();
    if (c.pen)
        c.pen->SetCustomEndCap(&c.arrow);
    for (const Spin& s : kSpins)
        if (s.kind == kind)
            c.g->DrawArc(c.pen, c.x, c.y, c.w, c.h, s.start, c.bMirrored ? s.mirroredSweep : s.sweep);
}

} // namespace mechanics
