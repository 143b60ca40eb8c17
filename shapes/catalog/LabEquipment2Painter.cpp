// The second laboratory library (category 57): glass tubes drawn as hollow double-walled lines
// whose free end follows the anchor, rubber hoses shaded as rubber, adaptors, necked flasks and
// separator funnels holding liquid up to the level handle, dishes, a rack, a tripod and a tap.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/LabEquipmentShading.h"

#include <initializer_list>
#include <vector>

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

// Paints laboratory glassware by kind number in two passes that share one outline builder.
// FillLabEquipment2 lays down bodies, hose shading and the liquid under the anchor's level, while
// DrawLabEquipment2 strokes the glass and adds details such as taps, feet and black bands. Both
// turn the shape's rectangle into a path through BuildLabEquipment2Path, which dispatches to a
// helper for the more involved kinds. Kinds 1 to 7 are the exception: their built path is a plain
// rectangle, and the visible tube is a centre line stroked with a wide two-stripe pen.
constexpr Gdiplus::ARGB kTapGrey = 0xFFA8A8A8;
constexpr Gdiplus::ARGB kTapBlack = 0xFF000000;
// Two glass walls of a fifth of the tube's thickness around the clear bore.
constexpr float kTubeWalls[] = {0.0f, 0.2f, 0.8f, 1.0f};
// The separator funnel's tap.
constexpr lab::StopcockSizes kFunnelStopcock{-10, 5.5f, 2, 5, -8, 3, 11, 2, -6, 4, 10, 8, 4, 6, 8, 3, 2, 10};
// A bottle lip wider than this many grinding marks shows only the first ones: the marks are
// 3 units apart, so more would be a solid band at any zoom that shows the whole lip.
constexpr int32_t kMaxGrindingMarks = 4096;

// A run of joined lines through the points truncated to whole units.
void ChainI(GraphicsPath& p, std::initializer_list<PointF> points)
{
    // GDI+ wants one contiguous array of whole points, hence the copy. AddLines continues the open
    // figure with a connecting line, so consecutive chains, arcs and Beziers form one outline
    // until CloseFigure; the helpers below leave out many edges for that reason.
    std::vector<Point> whole;
    whole.reserve(points.size());
    for (const PointF& q : points)
        whole.emplace_back(I(q.X), I(q.Y));
    p.AddLines(whole.data(), int(whole.size()));
}

void ChainF(GraphicsPath& p, std::initializer_list<PointF> points)
{
    p.AddLines(points.begin(), int(points.size()));
}

void BezierI(GraphicsPath& p, PointF a, PointF b, PointF c, PointF d)
{
    p.AddBezier(I(a.X), I(a.Y), I(b.X), I(b.Y), I(c.X), I(c.Y), I(d.X), I(d.Y));
}

PointF LastPoint(const GraphicsPath& p)
{
    // Gives the end that GDI+ computed for the last segment, which TwoNeckFlask needs after an arc
    // whose end it does not work out itself.
    PointF last;
    p.GetLastPoint(&last);
    return last;
}

// The two outer hoses of kinds 8 and 9 share their cuffs; these are the bends.
void RubberBend(GraphicsPath& p, float x, float y, float w, float h)
{
    // The outline goes along the outer edge to the lower cuff, then back along the inner edge, so
    // that closing it gives one solid band. The cuffs are 10 across and the hose 8: with x = y = 0
    // and w = h = 100 the outer curve runs from (15, 1) to (99, 85) and the inner one from (91,
    // 85) back to (15, 9).
    ChainI(p, {{x, y}, {x + 10, y}, {x + 15, y + 1}});
    BezierI(p, {x + 15, y + 1}, {x + w, y + 1}, {x + w, y + h / 4}, {x + w - 1, y + h - 15});
    ChainI(p, {{x + w - 1, y + h - 15}, {x + w, y + h - 10}, {x + w, y + h}});
    ChainI(p, {{x + w - 10, y + h}, {x + w - 10, y + h - 10}, {x + w - 9, y + h - 15}});
    BezierI(p, {x + w - 9, y + h - 15}, {x + w - 9, y + h / 4}, {x + w - 10, y + 9}, {x + 15, y + 9});
    ChainI(p, {{x + 15, y + 9}, {x + 10, y + 10}, {x, y + 10}});
    p.CloseFigure();
}

void RubberSBend(GraphicsPath& p, float x, float y, float w, float h)
{
    ChainI(p, {{x, y}, {x + 10, y}, {x + 15, y + 1}});
    // The control points of this edge stand 4 right of the middle and those of the returning edge
    // 4 left of it, which keeps the band about 8 thick where it runs down between the two cuffs.
    BezierI(p, {x + 15, y + 1}, {x + w / 2 + 4, y + 1}, {x + w / 2 + 4, y + h - 10}, {x + w - 15, y + h - 10});
    ChainI(p, {{x + w - 15, y + h - 9}, {x + w - 10, y + h - 10}});
    ChainI(p, {{x + w, y + h - 10}, {x + w, y + h}, {x + w - 10, y + h}, {x + w - 15, y + h - 1}});
    BezierI(p, {x + w - 15, y + h - 1}, {x + w / 2 - 4, y + h - 1}, {x + w / 2 - 4, y + 9}, {x + 15, y + 9});
    ChainI(p, {{x + 15, y + 9}, {x + 10, y + 10}, {x, y + 10}});
    p.CloseFigure();
}

// The branch of the adaptors between the left wall and the bottom of the right one.
enum class Branch { Curved, Straight, SideArm };

void AdaptorFoot(GraphicsPath& p, float x, float y, float w, float h)
{
    // A tapered stopper: for w = 100 and h = 120 the top runs from 0 to 30 at height 98 and the
    // bottom from 27 back to 3 at height 120. It closes its own figure because DrawLabEquipment2
    // also builds it alone, to fill the foot of kinds 12 and 13.
    ChainI(p, {{x, y + 5 * h / 6 - 2}, {x + 3 * w / 10, y + 5 * h / 6 - 2}});
    ChainI(p, {{x + 3 * w / 10 - 3, y + h}, {x + 3, y + h}});
    p.CloseFigure();
}

// A ground rim of two half-circle arcs, 8 units round, left edge `a` and right edge `b`.
void Rim(GraphicsPath& p, float a, float b, float top)
{
    // The left arc runs from its bottom to its top and the right one from top to bottom, so the
    // joining line makes the upper edge and CloseFigure the lower one. The rim therefore sticks
    // out 4 units beyond both `a` and `b`.
    p.AddArc(I(a - 4), I(top), 8, 8, 90.0f, 180.0f);
    p.AddArc(I(b - 4), I(top), 8, 8, -90.0f, 180.0f);
    p.CloseFigure();
}

// One wall figure is traced clockwise from the foot: up the left side, across the mouth, around
// the branch and back down to the foot. It must be closed before the rims and the foot are added,
// or their first segments would be joined to it. For w = 100 the main tube's right wall is at 30
// and the upright neck spans 70 to 100.
void Adaptor(GraphicsPath& p, float x, float y, float w, float h, Branch branch)
{
    const float left = x + 3 * w / 10, right = x + 7 * w / 10;
    ChainI(p, {{x + 4, y + 5 * h / 6 - 2}, {x + 4, y + 5 * h / 6 - 12}});
    ChainI(p, {{x + 2, y + 5 * h / 6 - 15}, {x + 2, y + h / 6}});
    if (branch == Branch::Straight) {
        // The straight branch slants down from the main tube and has no upright neck, which is why
        // the second rim is left out for it. With w = 100 and h = 120 it leaves at (30, 50),
        // reaches (70, 62) and (64, 76) and returns to (30, 70).
        ChainI(p, {{left, y + h / 6}, {left, y + 5 * h / 12}, {right, y + h / 2 + 2}});
        ChainI(p, {{right - 6, y + 2 * h / 3 - 4}, {left, y + 7 * h / 12}});
        ChainI(p, {{left, y + 2 * h / 3}, {left, y + 5 * h / 6 - 15}});
    } else {
        ChainI(p, {{left, y + h / 6}, {left, y + h / 2}});
        BezierI(p, {left, y + h / 2}, {left + 4, y + h / 2 + 4}, {right, y + h / 2}, {right, y + h / 3});
        ChainI(p, {{right, y + h / 3}, {right, y + 8}});
        if (branch == Branch::SideArm) {
            // The arm is 8 high and extends 25 units past the right edge of the rectangle, so this
            // kind paints outside its frame.
            ChainI(p, {{x + w, y + 8}, {x + w, y + h / 3 - 8}, {x + w + 25, y + h / 3 - 8}});
            ChainI(p, {{x + w + 25, y + h / 3}, {x + w, y + h / 3}});
        } else {
            ChainI(p, {{x + w, y + 8}, {x + w, y + h / 3}});
        }
        BezierI(p, {x + w, y + h / 3}, {x + w, y + h / 2}, {right, y + 2 * h / 3}, {left, y + 2 * h / 3});
        ChainI(p, {{left, y + 2 * h / 3}, {left, y + 5 * h / 6 - 15}});
    }
    ChainI(p, {{left - 2, y + 5 * h / 6 - 12}, {left - 2, y + 5 * h / 6 - 2}});
    p.CloseFigure();
    Rim(p, x, left + 2, y + h / 6 - 8);
    if (branch != Branch::Straight)
        Rim(p, right, x + w, y);
    AdaptorFoot(p, x, y, w, h);
}

// Traced from the lower right end up past the side nozzle, over the bend to the upper left end and
// back along the inner edge. The nozzle is 6 high and juts 20 units beyond the rectangle.
// Coordinates stay fractional here, unlike in the adaptors.
void NozzleBend(GraphicsPath& p, float x, float y, float w, float h)
{
    ChainF(p, {{x + w, y + h}, {x + w, y + h / 2 + 6}, {x + w + 20, y + h / 2 + 6}});
    ChainF(p, {{x + w + 20, y + h / 2}, {x + w, y + h / 2}});
    p.AddBezier(PointF(x + w, y + h / 2), PointF(x + w, y + h / 4), PointF(x + 4 * w / 5, y + h / 4),
                PointF(x + 3 * w / 4, y + h / 4 - 4));
    ChainF(p, {{x + 3 * w / 4, y + h / 4 - 4}, {x + 8, y + h / 20}});
    ChainF(p, {{x + 4, y + h / 4}, {x + 3 * w / 4, y + 2 * h / 5 - 2}});
    p.AddBezier(PointF(x + 3 * w / 4, y + 2 * h / 5 - 2), PointF(x + 7 * w / 8, y + 2 * h / 5 - 2),
                PointF(x + 7 * w / 8, y + h / 2), PointF(x + 7 * w / 8, y + h / 2 + w / 8));
    ChainF(p, {{x + 7 * w / 8, y + h / 2 + w / 8}, {x + 7 * w / 8, y + h}});
    p.CloseFigure();
    // The lip of the upper end, left open.
    p.StartFigure();
    p.AddBezier(PointF(x + 8, y + h / 20), PointF(x + 8, y), PointF(x + 4, y - 4), PointF(x, y));
    // This curve starts away from the end of the previous one, so GDI+ links the two with a line
    // down the lip's left side. An open figure affects the stroke alone: FillPath closes it for
    // filling.
    p.AddBezier(PointF(x - 5, y + h / 4), PointF(x, y + h / 4 + 5), PointF(x + w / 20, y + h / 4),
                PointF(x + w / 20, y + h / 4));
}

// The upright neck that rises 20 above the flasks' rectangle.
void CentreNeck(GraphicsPath& p, float x, float y, float w)
{
    // Goes up the left side and down the right, the joining line forming the mouth, 16 wide. It
    // ends at the foot of the right side with the figure open, so the caller must go on with the
    // bulb's arc from there.
    ChainF(p, {{x + w / 2 - 8, y}, {x + w / 2 - 8, y - 20}});
    ChainF(p, {{x + w / 2 + 8, y - 20}, {x + w / 2 + 8, y}});
}

void FlaskArc(GraphicsPath& p, float x, float y, float w, float h, float start, float sweep)
{
    p.AddArc(I(x), I(y), I(w), I(h), start, sweep);
}

// Two-neck flasks: the bulb to P, the side neck's mouth from P, the rest of the bulb.
void TwoNeckFlask(GraphicsPath& p, float x, float y, float w, float h, bool bSlanted)
{
    // Angles run clockwise from the right. The upright form starts at -82 and sweeps 292 to end at
    // 210; the second arc goes from 234 by 28 to 262, the mirror of -82 about the top, and closing
    // the figure reaches the neck's left side. The slanted form leaves its gaps at 206 to 234 and
    // 304 to 326 instead. Each gap in the bulb is where a neck stands.
    if (bSlanted) {
        ChainF(p, {{x + w - 22, y - 2}, {x + w - 8, y - 2}});
        FlaskArc(p, x, y, w, h, -34.0f, 240.0f);
    } else {
        CentreNeck(p, x, y, w);
        FlaskArc(p, x, y, w, h, -82.0f, 292.0f);
    }
    const PointF P = LastPoint(p);
    // Taking the X of P makes the side neck's outer wall rise vertically from wherever the first
    // arc ended, whatever the proportions of the bulb.
    ChainF(p, {{P.X, y - 2}, {x + 20, y - 2}});
    FlaskArc(p, x, y, w, h, 234.0f, bSlanted ? 70.0f : 28.0f);
    p.CloseFigure();
}

void ThreeNeckFlask(GraphicsPath& p, float x, float y, float w, float h)
{
    // The bulb is drawn in three arcs, -82 to -50, -36 to 214 and 230 to 262, and the two-point
    // chains between them are the slanted mouths of the side necks. The order matters, since each
    // piece is joined to the end of the one before.
    CentreNeck(p, x, y, w);
    FlaskArc(p, x, y, w, h, -82.0f, 32.0f);
    ChainF(p, {{x + w - 8, y}, {x + w, y + 8}});
    FlaskArc(p, x, y, w, h, -36.0f, 250.0f);
    ChainF(p, {{x, y + 8}, {x + 8, y}});
    FlaskArc(p, x, y, w, h, 230.0f, 32.0f);
    p.CloseFigure();
}

// One foot and post of the rack, the column `left` a tenth of the width wide.
void RackPost(GraphicsPath& p, float left, float y, float w, float h)
{
    // For w = 200 the column is 20 wide: the foot spreads over all of it and the post takes the
    // middle 12, which is also the diameter of the rounded top. The margins of 4 are fixed, so w
    // has to exceed 80 for the post to have any width.
    const float col = w / 10;
    ChainI(p, {{left + 4, y + h - 8}, {left + col - 4, y + h - 8}});
    ChainI(p, {{left + col, y + h}, {left, y + h}});
    p.CloseFigure();
    ChainI(p, {{left + 4, y + h - 8}, {left + 4, y + w / 20}});
    p.AddArc(I(left + 4), I(y), I(col - 8), I(col - 8), 180.0f, 180.0f);
    ChainI(p, {{left + col - 4, y + 8}, {left + col - 4, y + h - 8}});
    p.CloseFigure();
}

void TestTubeRack(GraphicsPath& p, float x, float y, float w, float h)
{
    RackPost(p, x, y, w, h);
    RackPost(p, x + 9 * w / 10, y, w, h);
    // Each bar spans exactly the gap between the inner faces of the posts: with w = 200 the left
    // post ends at 16 and the right one begins at 184, which gives 4w/5 + 8 = 168.
    p.AddRectangle(Rect(I(x + w / 10 - 4), I(y + h - 14), I(4 * w / 5 + 8), 6));
    p.AddRectangle(Rect(I(x + w / 10 - 4), I(y + h / 2), I(4 * w / 5 + 8), 6));
}

void RubberPlug(GraphicsPath& p, float x, float y, float w, float h)
{
    // Three closed figures: a rounded upper rim 4 high, a lower rim set in by 1 on each side, and
    // the body between them, which narrows by 1 on each side on its way down.
    p.AddArc(I(x), I(y), 4, 4, 90.0f, 180.0f);
    p.AddArc(I(x + w - 4), I(y), 4, 4, -90.0f, 180.0f);
    p.CloseFigure();
    p.AddArc(I(x + 1), I(y + h - 4), 4, 4, 90.0f, 180.0f);
    p.AddArc(I(x + w - 5), I(y + h - 4), 4, 4, -90.0f, 180.0f);
    p.CloseFigure();
    ChainF(p, {{x + 2, y + 4}, {x + w - 2, y + 4}});
    ChainF(p, {{x + w - 3, y + h - 4}, {x + 3, y + h - 4}});
    p.CloseFigure();
}

// The funnel's tap at the foot of the bulb.
void FunnelStopcock(GraphicsPath& p, float x, float y, float w, float h)
{
    lab::AddStopcock(p, x + w / 2, y + 3 * h / 5, kFunnelStopcock);
}

// Separator funnels: the right half of the bulb, the stem, the left half run backwards, the
// mouth, then the tap. `bBulging` swells the bulb out to the sides.
void SeparatorFunnel(GraphicsPath& p, float x, float y, float w, float h, bool bBulging)
{
    // `s` is where the bulb meets the stem. FunnelStopcock places the tap from the same 3/5 of the
    // height and FillLabEquipment2 ends the liquid 2 below it, so the three must change together.
    const float c = x + w / 2, s = y + 3 * h / 5;
    if (bBulging)
        BezierI(p, {c + 6, y + 8}, {x + w, y + 8}, {x + w, s}, {c + 3, s});
    else
        BezierI(p, {c + 6, y + 8}, {x + w, y + 8}, {x + 3 * w / 4, y + h / 2}, {c + 3, s});
    GraphicsPath left;
    if (bBulging)
        BezierI(left, {c - 6, y + 8}, {x, y + 8}, {x, s}, {c - 3, s});
    else
        BezierI(left, {c - 6, y + 8}, {x, y + 8}, {x + w / 4, y + h / 2}, {c - 3, s});
    // The left half is built from top to bottom like the right one, then reversed so that it
    // starts at the stem, where the outline has arrived. Passing TRUE to AddPath joins it to the
    // open figure; the stem's left wall is 5 longer than the right, which gives a slanted tip.
    left.Reverse();
    p.AddLine(I(c + 3), I(s), I(c + 3), I(y + h - 5));
    p.AddLine(I(c - 3), I(y + h), I(c - 3), I(s));
    p.AddPath(&left, TRUE);
    ChainF(p, {{c - 6, y}, {c + 6, y}});
    p.CloseFigure();
    FunnelStopcock(p, x, y, w, h);
}

void FlatBottomFlask(GraphicsPath& p, float x, float y, float w, float h, float a2)
{
    // `a2` is the neck's share of the full width, centred: w = 100 and a2 = 0.3 put the walls at
    // 35 and 65. The base runs from a quarter to three quarters of the width whatever the neck, as
    // the line that joins the two Beziers.
    const float xr = x + w / 2 + a2 * w / 2, xl = x + w / 2 - a2 * w / 2;
    ChainI(p, {{xr, y}, {xr, y + 3 * h / 5}});
    BezierI(p, {xr, y + 3 * h / 5}, {xr, y + 4 * h / 5}, {x + w, y + 4 * h / 5}, {x + 3 * w / 4, y + h});
    BezierI(p, {x + w / 4, y + h}, {x, y + 4 * h / 5}, {xl, y + 4 * h / 5}, {xl, y + 3 * h / 5});
    ChainI(p, {{xl, y + 3 * h / 5}, {xl, y}});
    p.CloseFigure();
}

void EvaporatingDish(GraphicsPath& p, float x, float y, float w, float h)
{
    BezierI(p, {x + w, y}, {x + w, y + h / 4}, {x + w, y + h}, {x + 3 * w / 4, y + h});
    BezierI(p, {x + w / 4, y + h}, {x, y + h}, {x, y + h / 4}, {x, y + 10});
    // The pouring lip comes to a point 5 units left of the rectangle; closing the figure then
    // draws the rim back to the right edge.
    ChainI(p, {{x, y + 10}, {x - 5, y + 5}, {x, y}});
    p.CloseFigure();
}

void GlassBasin(GraphicsPath& p, float x, float y, float w, float h)
{
    p.AddArc(I(x), I(y + h - 40), 40, 40, 90.0f, 90.0f);
    ChainI(p, {{x, y + h - 20}, {x, y}});
    ChainI(p, {{x + w, y}, {x + w, y + h - 20}});
    p.AddArc(I(x + w - 40), I(y + h - 40), 40, 40, 0.0f, 90.0f);
    p.CloseFigure();
}

void BottleLip(GraphicsPath& p, float x, float y, float w, float h)
{
    p.AddArc(I(x + 1), I(y), 4, 4, 180.0f, 90.0f);
    p.AddArc(I(x + w - 6), I(y), 4, 4, -90.0f, 90.0f);
    ChainF(p, {{x + w - 2, y + h - 6}, {x + 1, y + h - 6}});
    p.CloseFigure();
    p.AddRectangle(Rect(I(x), I(y + h - 6), I(w), 6));
    // The grinding marks: each retraced down and up, all in one open figure.
    p.StartFigure();
    int32_t marks = 0;
    // `k` goes up by 3 and stops short of w - 3, so w = 30 gives 8 marks, at x + 4 to x + 25.
    // Returning to the top after each mark lets the link to the next one lie along the upper edge
    // instead of crossing the lip.
    for (int32_t k = 3; float(k) < w - 3 && marks < kMaxGrindingMarks; k += 3, ++marks) {
        const float mx = x + 1 + float(k);
        p.AddLine(mx, y, mx, y + h - 6);
        p.AddLine(mx, y + h - 6, mx, y);
    }
}

void Stick(GraphicsPath& p, float x, float y, float w, float h)
{
    ChainF(p, {{x + w, y + 2}, {x + w, y + h}});
    // The lower end's box begins at y + h, so the rounded end reaches 4 units below the rectangle.
    p.AddArc(I(x), I(y + h), I(w), 4, 0.0f, 180.0f);
    ChainF(p, {{x, y + h}, {x, y + 2}});
    p.AddArc(I(x), I(y), I(w), 4, 180.0f, 180.0f);
    p.CloseFigure();
}

void StopCock(GraphicsPath& p, float x, float y, float w, float h)
{
    p.AddEllipse(I(x), I(y), I(w), 6);
    // This band and the one at the foot are repeated with the same numbers in DrawLabEquipment2,
    // which paints them black; a change here has to be made there too.
    p.AddRectangle(Rect(I(x + 2), I(y + 6), I(w - 4), 4));
    ChainF(p, {{x + w / 2, y + h - 6}, {x + 2, y + h - 6}});
    ChainF(p, {{x + 2, y + h / 2}, {x, y + h / 2 - 4}});
    ChainF(p, {{x, y + 10}, {x + w, y + 10}, {x + w, y + h / 2 - 4}});
    ChainF(p, {{x + w - 2, y + h / 2}, {x + w - 2, y + h - 6}});
    p.CloseFigure();
    p.AddRectangle(Rect(I(x + 2), I(y + h - 6), I(w - 4), 4));
}

} // namespace

// Appends to the path without clearing it; a null path or an unknown kind adds nothing. It is
// passed as a member pointer to FinishEffectedOutline and also called directly for the liquid's
// clip, so the signature must suit both.
void CDrawObject::BuildLabEquipment2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    GraphicsPath& p = *pPath;
    switch (m_nShapeKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: p.AddRectangle(RectF(x, y, w, h)); break;
    case 8:
        ChainI(p, {{x, y}, {x + 10, y}, {x + 15, y + 1}});
        ChainI(p, {{x + w - 15, y + 1}, {x + w - 10, y}});
        ChainI(p, {{x + w, y}, {x + w, y + h}, {x + w - 10, y + h}, {x + w - 15, y + h - 1}});
        ChainI(p, {{x + 15, y + h - 1}, {x + 10, y + h}});
        ChainI(p, {{x, y + h}, {x, y}});
        p.CloseFigure();
        break;
    case 9:
        ChainI(p, {{x + w, y}, {x + w, y + 10}, {x + w - 1, y + 15}});
        ChainI(p, {{x + w - 1, y + h - 15}, {x + w, y + h - 10}, {x + w, y + h}, {x, y + h}, {x, y + h - 10},
                   {x + 1, y + h - 15}});
        ChainI(p, {{x + 1, y + 15}, {x, y + 10}, {x, y}});
        p.CloseFigure();
        break;
    case 10: RubberBend(p, x, y, w, h); break;
    case 11: RubberSBend(p, x, y, w, h); break;
    case 12: Adaptor(p, x, y, w, h, Branch::Curved); break;
    case 13: Adaptor(p, x, y, w, h, Branch::Straight); break;
    case 14: NozzleBend(p, x, y, w, h); break;
    case 15: Adaptor(p, x, y, w, h, Branch::SideArm); break;
    case 16: TwoNeckFlask(p, x, y, w, h, false); break;
    case 17: TwoNeckFlask(p, x, y, w, h, true); break;
    case 18: ThreeNeckFlask(p, x, y, w, h); break;
    case 19: TestTubeRack(p, x, y, w, h); break;
    case 20:
        // One figure for the whole tripod: around the outside from the left foot to the right one,
        // then back under the plate, with legs and plate 8 thick.
        ChainI(p, {{x + 8, y + h}, {x, y + h}});
        ChainI(p, {{x + w / 8, y}, {x + 7 * w / 8, y}});
        ChainI(p, {{x + w, y + h}, {x + w - 8, y + h}});
        ChainI(p, {{x + 7 * w / 8 - 8, y + 8}, {x + w / 8 + 8, y + 8}});
        p.CloseFigure();
        break;
    case 21: RubberPlug(p, x, y, w, h); break;
    case 22: SeparatorFunnel(p, x, y, w, h, false); break;
    case 23: SeparatorFunnel(p, x, y, w, h, true); break;
    case 24: FlatBottomFlask(p, x, y, w, h, m_fAdjust2); break;
    case 25: EvaporatingDish(p, x, y, w, h); break;
    case 26: GlassBasin(p, x, y, w, h); break;
    case 27: BottleLip(p, x, y, w, h); break;
    case 28: Stick(p, x, y, w, h); break;
    case 29: p.AddEllipse(I(x), I(y), I(w), I(h)); break;
    case 30: StopCock(p, x, y, w, h); break;
    default: break;
    }
}

namespace {

// The kinds that hold liquid up to the anchor's height.
bool HoldsLiquid2(int32_t kind)
{
    return (kind >= 16 && kind <= 18) || (kind >= 22 && kind <= 26);
}

// A rubber hose shaded across its run: the shade at both edges, half-way along the middle.
void ShadeHose(Graphics* g, const GraphicsPath& outline, const RectF& box, COLORREF fill,
               Gdiplus::LinearGradientMode mode)
{
    // The gradient box is the shape's own rectangle rather than the outline's bounds. The mode
    // must run across the hose: vertical for the lying kind 8, horizontal for the standing kind 9.
    Gdiplus::LinearGradientBrush rubber(box, lab::Opaque(fill), lab::Shade(fill), mode);
    lab::SetTubeBlend(rubber);
    g->FillPath(&rubber, &outline);
}

} // namespace

void CDrawObject::FillLabEquipment2(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const int32_t kind = m_nShapeKind;
    // The adaptors get no body colour in this pass; DrawLabEquipment2 fills just their foot.
    if (!pGraphics || kind == 12 || kind == 13)
        return;
    Graphics* g = pGraphics;
    const float x = float(m_rcShape.left), y = float(m_rcShape.top);
    const float w = float(m_rcShape.right) - x, h = float(m_rcShape.bottom) - y;
    Pen penP(lab::Opaque(m_clrLine), 1.0f);
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildLabEquipment2Path, RectF(x, y, w, h));
    if (HoldsLiquid2(kind)) {
        // The liquid is clipped by the unturned vessel, within whatever clip the caller set.
        GraphicsPath vessel;
        BuildLabEquipment2Path(&vessel, x, y, w, h);
        const float fay = float(m_ptAnchor.y);
        // Kinds 22 and 23 stop the liquid just under the bulb, so the stem stays empty. With y =
        // 0, h = 100 and the anchor at 40, a funnel's liquid is 22 high and a flask's 60. An
        // anchor at or below the bottom draws none, and one above the vessel is cut off by the
        // clip.
        const float bottom = (kind == 22 || kind == 23) ? y + 3 * h / 5 + 2 : y + h;
        SavedClip clip(*g);
        clip.ClipTo(&vessel);
        if (pBrush && bottom - fay > 0)
            g->FillRectangle(pBrush, RectF(x, fay, w, bottom - fay));
        // The clip has to go before the handle is drawn, otherwise the vessel's walls would cut
        // the diamond.
        clip.Restore();
        if (m_bSelected) {
            Pen handle(lab::Opaque(m_clrLine), 1.0f);
            lab::LevelHandle(g, &handle, m_ptAnchor.x, m_ptAnchor.y);
        }
        return;
    }
    if (pBrush)
        g->FillPath(pBrush, &path);
    if (kind < 8 || kind > 11)
        return;
    if (kind == 8 || kind == 9)
        ShadeHose(g, path, RectF(x, y, w, h), m_clrFill,
                  kind == 8 ? Gdiplus::LinearGradientModeVertical : Gdiplus::LinearGradientModeHorizontal);
    // The hoses are outlined in a darker tone of their own fill colour. Kinds 9 to 11 depend on
    // this stroke because DrawLabEquipment2 returns at once for them.
    penP.SetColor(lab::Shade(m_clrFill));
    g->DrawPath(&penP, &path);
}

namespace {

// The pen's width for a glass tube: the bounds' thickness across the tube's run.
float TubeWidth(int32_t kind, const CRect& b)
{
    // Kind 2 stands upright, so its thickness is the bounds' width; kind 5 has a fixed thickness
    // since its bounds enclose two legs. A kind 1 tube with bounds 20 high gets a pen of 20, which
    // kTubeWalls splits into walls of 4 around a bore of 12. The subtraction is done in 64 bits so
    // that extreme bounds cannot overflow.
    if (kind == 2)
        return float(int64_t(b.right) - b.left);
    if (kind == 5)
        return 8.0f;
    return float(int64_t(b.bottom) - b.top);
}

// The tube's centre line: along the bounds for the straight kinds, to the anchor for the rest.
void TubeCentreLine(GraphicsPath& p, int32_t kind, const CRect& b, float x, float y, float w, float h, int32_t ax,
                    int32_t ay)
{
    const int32_t L = b.left, T = b.top, R = b.right, B = b.bottom;
    // Half the distance is added in 64 bits, since the difference of two far-apart edges may not
    // fit an int.
    const int32_t M = ClampToInt(int64_t(T) + (int64_t(B) - T) / 2);
    const int32_t C = ClampToInt(int64_t(L) + (int64_t(R) - L) / 2);
    const auto through = [&p](Point a, Point b, Point c) {
        const Point run[] = {a, b, c};
        p.AddLines(run, 3);
    };
    switch (kind) {
    case 1: p.AddLine(L, M, R, M); break;
    case 2: through({C, B}, {C, T}, {ax, ay}); break;
    case 3:
        // Kinds 3 to 5 take just the anchor's height, so their free end slides up and down below a
        // corner of radius 20. Kinds 2, 6 and 7 follow the anchor in both directions.
        p.AddLine(I(x), ay, I(x), I(y + 20));
        p.AddArc(I(x), I(y), 40, 40, 180.0f, 90.0f);
        p.AddLine(I(x + 20), I(y), I(x + w), I(y));
        break;
    case 4:
        p.AddLine(x, y, x + w - 40, y);
        p.AddArc(I(x + w - 40), I(y), 40, 40, -90.0f, 90.0f);
        p.AddLine(I(x + w), I(y + 20), I(x + w), ay);
        break;
    case 5:
        p.AddLine(I(x), I(y + h), I(x), I(y + 20));
        p.AddArc(I(x), I(y), 40, 40, 180.0f, 90.0f);
        p.AddArc(I(x + w - 40), I(y), 40, 40, -90.0f, 90.0f);
        p.AddLine(I(x + w), I(y + 20), I(x + w), ay);
        break;
    case 6: through({R, M}, {L, M}, {ax, ay}); break;
    case 7: through({L, M}, {R, M}, {ax, ay}); break;
    default: break;
    }
}

} // namespace

void CDrawObject::DrawLabEquipment2(Graphics* pGraphics, Pen* pPen)
{
    const int32_t kind = m_nShapeKind;
    if (!pGraphics || (kind >= 9 && kind <= 11))
        return;
    Graphics* g = pGraphics;
    const float x = float(m_rcShape.left), y = float(m_rcShape.top);
    const float w = float(m_rcShape.right) - x, h = float(m_rcShape.bottom) - y;
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildLabEquipment2Path, RectF(x, y, w, h));
    const bool bTube = kind >= 1 && kind <= 7;
    if (!bTube && pPen)
        g->DrawPath(pPen, &path);
    if (bTube) {
        // The rectangle is only the hit area: the tube is its centre line stroked hollow.
        path.Reset();
        TubeCentreLine(path, kind, m_rcBounds, x, y, w, h, m_ptAnchor.x, m_ptAnchor.y);
        if (pPen) {
            // The caller's pen is changed and not put back: it leaves here wide and striped. That
            // is why the handle below uses a thin pen of its own.
            pPen->SetWidth(TubeWidth(kind, m_rcBounds));
            pPen->SetCompoundArray(kTubeWalls, 4);
            g->DrawPath(pPen, &path);
        }
        // Kind 1 runs straight between the bounds and ignores the anchor, so it has nothing to
        // drag and shows no handle.
        if (kind >= 2 && m_bSelected) {
            Pen handle(lab::Opaque(m_clrLine), 1.0f);
            lab::LevelHandle(g, &handle, m_ptAnchor.x, m_ptAnchor.y);
        }
    } else if (kind == 12 || kind == 13) {
        path.Reset();
        AdaptorFoot(path, x, y, w, h);
        Gdiplus::SolidBrush foot(lab::Opaque(m_clrFill));
        // The solid foot covers part of the outline already stroked, so its edge is stroked again
        // on top.
        g->FillPath(&foot, &path);
        if (pPen)
            g->DrawPath(pPen, &path);
    } else if (kind == 22 || kind == 23) {
        path.Reset();
        FunnelStopcock(path, x, y, w, h);
        Gdiplus::SolidBrush tap{Color(kTapGrey)};
        g->FillPath(&tap, &path);
        if (pPen) {
            // The pen is recoloured after the funnel's outline has been drawn, so the new colour
            // reaches the tap alone.
            pPen->SetColor(lab::Shade(m_clrFill));
            g->DrawPath(pPen, &path);
        }
    } else if (kind == 30) {
        Gdiplus::SolidBrush black{Color(kTapBlack)};
        g->FillRectangle(&black, Rect(I(x + 2), I(y + 6), I(w - 4), 4));
        g->FillRectangle(&black, Rect(I(x + 2), I(y + h - 6), I(w - 4), 4));
    }
}
