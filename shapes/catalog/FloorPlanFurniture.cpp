// Outline builder of the "Furniture" category of the floor plan (kinds 50-78): tables with
// their chairs, sofas and chairs, beds, pianos, cabinets, closets with hanger rows, dressers,
// game tables and a car.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/FloorPlanFigures.h"

#include <algorithm>
#include <cmath>

using floorplan::Off;
using floorplan::Plan;
using floorplan::Q;
using floorplan::Trace;

namespace {


using Furn = floorplan::Sizes;

// A rectangle chair with its back line, an open one-segment figure.
void ChairWithBack(const Furn& o, double a, double b, double c, double d, double x0, double y0, double x1, double y1)
{
    o.p.Rect(a, b, c, d);
    o.p.Line(x0, y0, x1, y1);
}

// The layout turns with the frame. A frame wider than high puts one chair at either end and three
// along both long sides, while a square frame falls through to the upright layout because the test
// is strict.
void AddRectangleTable(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    if (o.iw > o.ih) {
        p.Rect(o.q(1, 8), o.qh(1, 6), o.q(3, 4), o.qh(2, 3));
        ChairWithBack(o, 0, o.qh(1, 3), o.q(1, 8), o.qh(1, 3), 3, o.qh(1, 3), 3, o.qh(2, 3));
        ChairWithBack(o, o.q(7, 8), o.qh(1, 3), o.q(1, 8), o.qh(1, 3), w - 3, o.qh(1, 3), w - 3, o.qh(2, 3));
        // The branch condition makes d positive. For a 240 x 120 frame d is 120 and the chair
        // lefts are 30 + 4 = 34, 60 + 40 = 100 and 90 + 80 - 4 = 166. With chairs 40 wide, both
        // gaps come to 26.
        const int64_t d = o.iw - o.ih;
        const double xs[3] = {double(Q(d, 1, 4) + 4), double(Q(d, 1, 2)) + o.qh(1, 3), double(Q(d, 3, 4)) + o.qh(2, 3) - 4};
        // A side chair is w/8 deep and ends on the table edge at h/6, so its top turns negative
        // once the width passes 4/3 of the height. At 240 x 120 it is 20 - 30 = -10, which puts
        // part of the chair above the frame.
        const double top = o.qh(1, 6) - o.q(1, 8), h3 = o.qh(1, 3), w8 = o.q(1, 8);
        for (const double x : xs)
            ChairWithBack(o, x, top, h3, w8, x, top + 3, x + h3, top + 3);
        // The lower row mirrors the upper one: the chairs start at the table's lower edge, 5/6 of
        // the height, and the back line sits 3 units inside their outer side.
        for (const double x : xs)
            ChairWithBack(o, x, o.qh(5, 6), h3, w8, x, o.qh(5, 6) + w8 - 3, x + h3, o.qh(5, 6) + w8 - 3);
        return;
    }
    p.Rect(o.q(1, 5), o.qh(1, 10), o.q(3, 5), o.qh(4, 5));
    p.Rect(o.q(1, 5) + 1, o.qh(1, 10) - o.q(1, 6), o.q(3, 5) - 2, o.q(1, 6));
    p.Rect(o.q(1, 5) + 1, o.qh(9, 10), o.q(3, 5) - 2, o.q(1, 6));
    // The chairs are sized by the width but spaced by both dimensions. At 100 x 300 the tops are
    // 90 - 45 = 45, 150 - 30 = 120 and 210 - 15 = 195; with a height of 58 that leaves gaps of 17.
    const double ys[3] = {o.qh(3, 10) - o.q(9, 20), o.qh(1, 2) - o.q(3, 10), o.qh(7, 10) - o.q(3, 20)};
    for (const double y : ys)
        p.Rect(0, y, o.q(1, 5), o.q(3, 5) - 2);
    for (const double y : ys)
        p.Rect(o.q(5, 6) - 1, y, o.q(1, 5), o.q(3, 5) - 2);
    (void)w, (void)h;
}

// A vertical capsule chair of the oval tables: two half-arcs at x, then its two arm lines
// from xArm toward xEnd.
void EndChair(const Furn& o, double x, double xArm, double xEnd)
{
    // The upper arc box starts h/40 above a third of the height and is h/20 high, so its centre
    // lies exactly on h/3.
    const double w20 = o.q(1, 20), h20 = o.qh(1, 20), top = o.qh(1, 3) - o.qh(1, 40);
    // GDI+ angles run clockwise from the right, so 0 to 180 is the bottom half of the lower box
    // and 180 to 360 the top half of the upper one. The straight sides come from joining and
    // closing the two arcs.
    Trace(o.p).Arc(x, o.qh(2, 3), w20, h20, 0, 180).Arc(x, top, w20, h20, 180, 180).Close();
    o.p.Line(xArm, top, xEnd, top);
    o.p.Line(xArm, o.qh(2, 3) + h20, xEnd, o.qh(2, 3) + h20);
}

// A horizontal capsule chair: a left half-arc box at xl and a right one at xr, top at y.
void SideCapsule(const Furn& o, double xl, double xr, double y, double bw, double bh, bool bLeftFirst)
{
    // Both orders run clockwise around the same capsule. The flag changes just the arc the figure
    // starts with, not its shape or direction.
    if (bLeftFirst)
        Trace(o.p).Arc(xl, y, bw, bh, 90, 180).Arc(xr, y, bw, bh, -90, 180).Close();
    else
        Trace(o.p).Arc(xr, y, bw, bh, -90, 180).Arc(xl, y, bw, bh, 90, 180).Close();
}

// The top is two half-ellipses joined by straight edges, with one capsule chair at either end and
// two along both long sides. Chair widths along the sides follow the height, so the gap between
// those two chairs grows as the frame gets wider.
void AddEllipseTable(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    Trace(p).Arc(o.q(1, 8), o.qh(1, 6), o.q(3, 16), o.qh(2, 3), 90, 180).Arc(o.q(11, 16), o.qh(1, 6), o.q(3, 16), o.qh(2, 3), -90, 180).Close();
    // The arm lines run 2 units past x = w/8 because the rounded table end has already curved
    // inward at the height of the arms. The start at w/40 is the middle of the w/20 wide capsule.
    EndChair(o, 0, o.q(1, 40), o.q(1, 8) + 2);
    EndChair(o, o.q(19, 20), o.q(39, 40), o.q(7, 8) - 2);
    // Width and height swap roles here, since these capsules are the end chairs' shape turned by a
    // quarter: h/20 long at the arcs and w/20 thick.
    const double bw = o.qh(1, 20), bh = o.q(1, 20);
    for (const bool bTop : {true, false}) {
        const double y = bTop ? 0 : h - o.q(1, 20);
        const double y0l = bTop ? o.fh(1, 40) : o.fh(19, 20), y0r = bTop ? o.fh(1, 20) : o.fh(19, 20);
        const double y1 = o.fh(bTop ? 1 : 5, 6);
        const double left = o.f(1, 5), third = o.fh(1, 3);
        SideCapsule(o, o.q(1, 5), o.q(1, 5) + o.qh(1, 3), y, bw, bh, true);
        p.Line(left, y0l, left, y1);
        p.Line(left + o.f(1, 40) + third, y0l, left + o.f(1, 40) + third, y1);
        SideCapsule(o, o.q(3, 4) - o.qh(1, 3), o.q(3, 4), y, bw, bh, false);
        p.Line(o.f(3, 4) + o.f(1, 40), y0r, o.f(3, 4) + o.f(1, 40), y1);
        p.Line(o.f(3, 4) - third, y0r, o.f(3, 4) - third, y1);
    }
    (void)w;
}

void AddSquareTable(const Furn& o)
{
    const double w = o.w, h = o.h;
    o.p.Rect(o.q(1, 8), o.qh(1, 8), o.q(3, 4), o.qh(3, 4));
    ChairWithBack(o, 0, o.qh(1, 3), o.q(1, 8), o.qh(1, 3), 3, o.qh(1, 3), 3, o.qh(2, 3));
    ChairWithBack(o, o.q(7, 8), o.qh(1, 3), o.q(1, 8), o.qh(1, 3), w - 3, o.qh(1, 3), w - 3, o.qh(2, 3));
    // Half of the chair width h/3 is taken off the middle, which centres the top and bottom
    // chairs. The back line therefore ends at w/2 + h/6, the chair's right edge.
    const double x = o.q(1, 2) - o.qh(1, 6);
    ChairWithBack(o, x, 0, o.qh(1, 3), o.q(1, 8), x, 3, o.q(1, 2) + o.qh(1, 6), 3);
    ChairWithBack(o, x, o.qh(7, 8), o.qh(1, 3), o.q(1, 8), x, h - 3, o.q(1, 2) + o.qh(1, 6), h - 3);
}

void AddCircleTable(const Furn& o)
{
    const Plan& p = o.p;
    const double h = o.h;
    p.Ellipse(o.q(1, 8), o.qh(1, 8), o.q(3, 4), o.qh(3, 4));
    EndChair(o, 0, o.q(1, 40), o.q(1, 8) + 3);
    EndChair(o, o.q(19, 20), o.q(39, 40), o.q(7, 8) - 3);
    // The capsule is symmetric about the middle. With w = 120, xl is 60 - 20 - 6 = 34, xr is 80
    // and s is 6, so the right edge and xLine are both 86, and 34 + 86 = 120.
    const double xl = o.f(1, 2) - o.f(1, 6) - o.f(1, 20), xr = o.f(1, 2) + o.f(1, 6), s = o.f(1, 20);
    const double xLine = o.f(1, 2) + o.f(1, 6) + o.f(1, 20);
    SideCapsule(o, xl, xr, 0, s, s, true);
    // The round table touches h/8 just at its topmost point, so the arm lines go 3 units further
    // down to come closer to the curve.
    p.Line(xl, o.fh(1, 20), xl, o.fh(1, 8) + 3);
    p.Line(xLine, o.fh(1, 20), xLine, o.fh(1, 8) + 3);
    SideCapsule(o, xl, xr, h - s, o.fh(1, 20), s, true);
    p.Line(xl, o.fh(19, 20), xl, o.fh(7, 8) - 3);
    p.Line(xLine, o.fh(19, 20), xLine, o.fh(7, 8) - 3);
}

// The back follows the longer side: along the top in a wide or square frame, along the left in an
// upright one. The seat side stays open, with the inner outline starting and ending at the front.
void AddSofa(const Furn& o, bool bThreeSeats)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    if (o.iw >= o.ih) {
        const double x1 = o.q(19, 20) + 1, m = o.q(1, 20);
        p.Rect(0, 0, w, h);
        p.Retraced({Off(x1, h), Off(x1, m), Off(m, m), Off(m, h)});
        // The seat area runs from 1/20 to 19/20 of the width, so cuts at 7/20 and 13/20 give equal
        // seats. At w = 200 the edges are 10, 70, 130 and about 190, or 60 a seat.
        if (bThreeSeats) {
            p.Line(o.q(7, 20), m, o.q(7, 20), h);
            p.Line(o.q(13, 20), m, o.q(13, 20), h);
        } else {
            p.Line(o.q(1, 2), m, o.q(1, 2), h);
        }
        // Winding fill keeps the inner outline from punching a hole in the outer rectangle. The
        // mode belongs to the whole path, not to one figure.
        p.out->SetFillMode(Gdiplus::FillModeWinding);
        return;
    }
    // Turned upright, the frame thickness comes from the height, and the same value is used for
    // the back's width so that back and arms match.
    const double e = o.qh(1, 20);
    p.Polygon({Off(w - e, 0), Off(0, 0), Off(0, h), Off(w - e, h)});
    p.Retraced({Off(w - e, o.qh(19, 20)), Off(e, o.qh(19, 20)), Off(e, e), Off(w - e, e)});
    if (bThreeSeats) {
        p.Line(e, o.qh(13, 20), w - e, o.qh(13, 20));
        p.Line(e, o.qh(7, 20), w - e, o.qh(7, 20));
        p.out->SetFillMode(Gdiplus::FillModeWinding);
    } else {
        p.Line(e, o.qh(1, 2), w - e, o.qh(1, 2));
    }
}

void AddCornerSofa(const Furn& o)
{
    const Plan& p = o.p;
    // The sofa is built in a square on the shorter side, anchored at the top left. In a frame of
    // 400 x 300 the right 100 units stay empty.
    const int64_t is = std::min(o.iw, o.ih);
    auto S = [is](int64_t n, int64_t d) { return double(Q(is, n, d)); };
    const double s = double(is);
    // This is the thin back band, s/30 thick, along the left and top sides. The line to (s/30, s)
    // ends where the first corner arc begins, as that arc's box is s/15 wide; changing one
    // fraction without the other adds a kink.
    Trace(p)
        .To(S(1, 4), s)
        .To(S(1, 30), s)
        .Arc(0, S(9, 10), S(1, 15), S(1, 10), 90, 90)
        .Arc(0, 0, S(1, 30), S(1, 10), 180, 90)
        .Arc(S(14, 15), 0, S(1, 15), S(1, 10), -90, 90)
        .To(s, S(1, 30))
        .To(s, S(1, 4))
        .To(S(29, 30), S(1, 4))
        .To(S(29, 30), S(1, 30))
        .To(S(1, 30), S(1, 30))
        .To(S(1, 30), S(29, 30))
        .To(S(1, 4), S(29, 30))
        .Close();
    // The L-shaped seat ends on its own first point, which draws it closed without a closing call.
    // The point (s/4, s/4) is the inner corner of the L.
    p.Polyline({Off(S(29, 30), S(1, 4)), Off(S(29, 30), S(1, 30)), Off(S(1, 30), S(1, 30)), Off(S(1, 30), S(29, 30)),
                Off(S(1, 4), S(29, 30)), Off(S(1, 4), S(1, 4)), Off(S(29, 30), S(1, 4))});
    // In this loop and the next, k = 1 cuts off the corner seat and k = 2 and 3 split the arm of
    // the L. With s = 300 the cuts are at 75, 150 and 225.
    for (const int64_t k : {1, 2, 3})
        p.Line(S(k, 4), S(1, 30), S(k, 4), S(1, 4));
    for (const int64_t k : {1, 2, 3})
        p.Line(S(1, 30), S(k, 4), S(1, 4), S(k, 4));
}

void AddArmChair57(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h, e = o.qh(1, 10), f = o.qh(9, 10);
    p.Polygon({Off(w - e, 0), Off(0, 0), Off(0, h), Off(w - e, h), Off(w - e, f), Off(e, f), Off(e, e), Off(w - e, e)});
    // The cushion's front bulges to the right. Both control points lie at x = w, and such a curve
    // covers 3/4 of the distance at its middle, so with h = 100 and e = 10 it peaks at w - 2.5 and
    // stays inside the frame.
    Trace(p).To(e, e).To(w - e, e).Bez(w, o.qh(1, 5), w, o.qh(3, 5), w - e, f).To(e, f).Close();
}

// The outer arc runs counterclockwise from top to bottom and the inner one back clockwise, so a
// single figure encloses the curved band. The inner box is inset by e on all sides, since w - h/5
// equals w - 2e.
void AddArmChair58(const Furn& o)
{
    const double w = o.w, h = o.h, e = o.fh(1, 10), w2 = o.f(1, 2);
    Trace(o.p)
        .To(w, 0)
        .To(w2, 0)
        .Arc(0, 0, w, h, -90, -180)
        .To(w2, h)
        .To(w - e, h)
        .To(w, h)
        .To(w2 + e, o.fh(9, 10))
        .Arc(e, e, w - o.fh(1, 5), o.fh(4, 5), 90, 180)
        .To(w2, e)
        .To(w, 0)
        .Close();
    // The seat repeats the inner edge of the band point for point, so both figures share it; an
    // edit to one has to be made in the other. Closing adds the straight front at x = w.
    Trace(o.p).To(w, h).To(w2 + e, o.fh(9, 10)).Arc(e, e, w - o.fh(1, 5), o.fh(4, 5), 90, 180).To(w2, e).To(w, 0).Close();
}

// The flag adds two capsule armrests and shifts the seat's rear edge. Without it the seat is
// linked to the back by a small post.
void AddChair(const Furn& o, bool bArmChair)
{
    const Plan& p = o.p;
    if (bArmChair)
        for (const double b : {0.0, o.fh(9, 10)})
            Trace(p).Arc(o.f(1, 5), b, o.f(1, 5), o.fh(1, 10), 90, 180).Arc(o.f(3, 5), b, o.f(1, 5), o.fh(1, 10), -90, 180).Close();
    Trace(p)
        .To(o.f(1, 20), o.fh(1, 5))
        .Bez(0, o.fh(2, 5), 0, o.fh(3, 5), o.f(1, 20), o.fh(4, 5))
        .To(o.f(1, 10), o.fh(4, 5))
        .Bez(o.f(1, 20), o.fh(3, 5), o.f(1, 20), o.fh(2, 5), o.f(1, 10), o.fh(1, 5))
        .Close();
    const double a = bArmChair ? o.f(1, 5) : o.f(1, 4), b = bArmChair ? o.f(1, 7) : o.f(1, 6);
    // The front is two curves meeting at (9/10 w, h/2). The control points next to that joint
    // share its x, which makes the tangent vertical on both sides and the front smooth.
    Trace(p)
        .To(a, o.fh(4, 5))
        .Bez(b, o.fh(3, 5), b, o.fh(2, 5), a, o.fh(1, 5))
        .To(o.f(4, 5), o.fh(1, 5))
        .Bez(o.f(7, 8), o.fh(1, 5), o.f(9, 10), o.fh(2, 5), o.f(9, 10), o.fh(1, 2))
        .Bez(o.f(9, 10), o.fh(3, 5), o.f(7, 8), o.fh(4, 5), o.f(4, 5), o.fh(4, 5))
        .Close();
    if (!bArmChair)
        p.Rect(o.f(1, 10), o.fh(1, 2) - 3, o.f(1, 10), 6);
}

// The body keeps one unit clear of both armrests, and the two cross lines use the same +1 and -1
// so that they end exactly on its edges.
void AddDeckChair(const Furn& o)
{
    const Plan& p = o.p;
    p.Rect(0, o.fh(1, 10) + 1, o.w, o.fh(4, 5) - 2);
    p.Rect(o.f(3, 10), 0, o.f(1, 5), o.fh(1, 10));
    p.Rect(o.f(3, 10), o.fh(9, 10), o.f(1, 5), o.fh(1, 10));
    p.Line(o.f(2, 5), o.fh(1, 10) + 1, o.f(2, 5), o.fh(9, 10) - 1);
    p.Line(o.f(1, 20), o.fh(1, 10) + 1, o.f(1, 20), o.fh(9, 10) - 1);
}

// A rounded rectangle of four quarter arcs in boxes bw x bh at the corners of [a, b]-[c, d]
// (the corner boxes' left/top edges), closed.
void RoundedBox(const Plan& p, double a, double b, double c, double d, double bw, double bh)
{
    // Because c and d are the near edges of the far corner boxes, the outline reaches c + bw and d
    // + bh. For the bed, 9/10 w plus a box of w/10 gives the full width.
    Trace(p).Arc(a, b, bw, bh, 180, 90).Arc(c, b, bw, bh, -90, 90).Arc(c, d, bw, bh, 0, 90).Arc(a, d, bw, bh, 90, 90).Close();
}

void AddBed(const Furn& o, bool bDouble)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    if (o.iw >= o.ih) {
        p.Rect(0, 0, w, h);
        if (bDouble) {
            p.Rect(o.q(1, 20), o.qh(1, 10) + 1, o.q(1, 8), o.qh(7, 20));
            p.Rect(o.q(1, 20), o.qh(11, 20) + 1, o.q(1, 8), o.qh(7, 20));
        } else {
            p.Rect(o.q(1, 20), o.qh(1, 4), o.q(1, 8), o.qh(1, 2));
        }
        // The cover's edge is drawn twice, 2 units apart. It drops straight to 11/20 of the
        // height, then slants w/10 to the right on its way to the bottom.
        for (const double c : {o.q(2, 5), o.q(2, 5) + 2})
            p.Retraced({Off(c, 0), Off(c, o.qh(11, 20)), Off(c + o.q(1, 10), h)});
        return;
    }
    const double w10 = o.f(1, 10), h10 = o.fh(1, 10);
    RoundedBox(p, 0, 0, o.f(9, 10), o.fh(9, 10), w10, h10);
    const double pw = o.f(1, 20), ph = o.fh(1, 20);
    // Pillow widths include the corner box. At w = 200 the double bed's pillows span 20 to 90 and
    // 110 to 180, the single one 40 to 160.
    if (bDouble) {
        RoundedBox(p, o.f(1, 10), ph, o.f(2, 5), o.fh(1, 6), pw, ph);
        RoundedBox(p, o.f(11, 20), ph, o.f(17, 20), o.fh(1, 6), pw, ph);
    } else {
        RoundedBox(p, o.f(1, 5), ph, o.f(3, 4), o.fh(1, 6), pw, ph);
    }
    // The cover follows the bed's bottom corners, but its upper left corner is cut off: the left
    // arc stops after 45 degrees and a straight line leads to (2/5 w, h/3).
    Trace(p)
        .Arc(o.f(9, 10), o.fh(9, 10), w10, h10, 0, 90)
        .Arc(0, o.fh(9, 10), w10, h10, 90, 90)
        .Arc(0, o.fh(1, 2), w10, h10, 180, 45)
        .To(o.f(2, 5), o.fh(1, 3))
        .To(o.f(9, 10), o.fh(1, 3))
        .Arc(o.f(9, 10), o.fh(1, 3), w10, h10, -90, 90)
        .Close();
    // The turned-back flap completes that cut corner. It ends at 11/20 of the height, where the
    // cover's left arc starts: h/2 plus half of its h/10 box.
    p.Polyline({Off(o.q(2, 5), o.qh(1, 3)), Off(o.q(2, 5), o.qh(11, 20)), Off(0, o.qh(11, 20))});
}

void AddGrandPiano(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    // The curved side is an S: both control points sit at 5/12 of the width, midway between its
    // ends at 1/4 and 7/12, so it leaves and arrives horizontally.
    Trace(p)
        .Arc(0, o.qh(2, 5), o.q(1, 2), o.qh(3, 5), 90, 180)
        .To(o.q(1, 4), o.qh(2, 5))
        .Bez(o.q(5, 12), o.qh(2, 5), o.q(5, 12), 0, o.q(7, 12), 0)
        .To(o.q(3, 4), 0)
        .To(w, 0)
        .To(w, h)
        .Close();
    // The lid's hinge line about 9/11 of the way across.
    const float fw = float(o.iw);
    // The product is cut to a whole unit, so w = 110 gives 110 - 20 = 90. The division is in
    // single precision, and moving it to double could shift the line by one where the result is
    // close to a whole number.
    const double k = std::trunc(double(fw - fw / 5.5f));
    p.Line(k, 0, k, h);
    p.Polygon({Off(w, o.qh(1, 20)), Off(o.q(7, 8), o.qh(1, 20)), Off(o.q(7, 8), o.qh(19, 20)), Off(w, o.qh(19, 20))});
}

void AddTvCabinet(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    p.Rect(0, 0, w, h);
    if (o.iw >= o.ih) {
        // Both diameters come from the height, which keeps this a circle centred on the middle of
        // the width however wide the cabinet is. The upright layout uses the width in the same
        // way.
        p.Ellipse(o.f(1, 2) - o.fh(1, 4), o.fh(1, 12), o.fh(1, 2), o.fh(1, 2));
        const double a = o.q(1, 5), b = o.q(4, 5), t = o.qh(1, 3);
        // One open zigzag draws four rows a unit apart, with slanting return strokes between them.
        // The trapezoid that follows starts one unit above the last row.
        p.Polyline({Off(a, t + 4), Off(b, t + 4), Off(a, t + 3), Off(b, t + 3), Off(a, t + 2), Off(b, t + 2), Off(a, t + 1),
                    Off(b, t + 1)});
        p.Polygon({Off(a, t), Off(b, t), Off(b - 3, t - 3), Off(a + 3, t - 3)});
        return;
    }
    p.Ellipse(o.f(5, 12), o.fh(1, 2) - o.f(1, 4), o.f(1, 2), o.f(1, 2));
    const double x = o.q(2, 3), t = o.qh(1, 5), b = o.qh(4, 5);
    p.Polyline({Off(x - 4, t), Off(x - 4, b), Off(x - 3, t), Off(x - 3, b), Off(x - 2, t), Off(x - 2, b), Off(x - 1, t),
                Off(x - 1, b)});
    p.Polygon({Off(x, t), Off(x, b), Off(o.q(5, 6), b - 3), Off(o.q(5, 6), t + 3)});
}

// Hangers i = 1 to n - 1 along a rail, one open figure: `rail` appends hanger i's points. A
// rail that runs forward along x or y (`bCull`) builds only the hangers the paint can show.
template <class Rail>
void AddHangers(const Plan& p, double count, bool bCull, bool bAlongX, double origin, Rail rail)
{
    // The count is limited before the cast, as converting a double beyond the int64_t range is
    // undefined; 9.0e18 still fits. Zero and negative counts become 0.
    const int64_t n = count >= 9.0e18 ? int64_t(9.0e18) : count <= 0 ? 0 : int64_t(count);
    // Hanger 0 would sit on the rail's end and is skipped, so a count below 2 leaves nothing to
    // draw.
    if (n < 2)
        return;
    // Without culling, the repeat limit is what bounds the work for a huge frame. With culling,
    // the pitch of 6 passed below has to match the 6 * i in the rail callbacks.
    floorplan::Steps s{0, std::min(n, floorplan::kMaxRepeats)};
    if (bCull)
        s = floorplan::VisibleSteps(bAlongX, origin, 6, 1, n);
    if (s.first >= s.last)
        return;
    std::vector<Gdiplus::PointF> pts;
    pts.reserve(size_t(4 * (s.last - s.first)));
    for (int64_t i = std::max<int64_t>(s.first, 1); i < s.last; ++i)
        rail(double(i), pts);
    // The range can hold just step 0, for example first = 0 and last = 1. The loop then adds no
    // points, and no figure may be started.
    if (pts.empty())
        return;
    // Without a new figure GDI+ would join the first hanger to whatever open figure precedes it.
    // Inside the figure the hangers are linked too, but the callbacks start and end on the rail,
    // so these links lie on it.
    p.out->StartFigure();
    p.out->AddLines(pts.data(), int(pts.size()));
}

void AddClosetSet(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    if (o.iw >= o.ih) {
        const double mid = o.qh(1, 2), lo = h - o.qh(1, 3), hi = o.qh(1, 3);
        p.Polyline({Off(0, h), Off(0, 0), Off(w, 0), Off(w, h)});
        p.Line(0, mid, w, mid);
        // The 2 units taken off keep the last hanger away from the wall. With w = 62 the count is
        // 10 and hangers stand at 6 to 54; below w = 14 there are none.
        AddHangers(p, (w - 2) / 6, true, true, p.x, [&](double i, std::vector<Gdiplus::PointF>& pts) {
            for (const double y : {mid, lo, hi, mid})
                pts.push_back(p.P(6 * i, y));
        });
        return;
    }
    const double mid = o.q(1, 2), third = o.q(1, 3);
    p.Polyline({Off(0, 0), Off(w, 0), Off(w, h), Off(0, h)});
    p.Line(mid, 0, mid, h);
    AddHangers(p, (h - 2) / 6, true, false, p.y, [&](double i, std::vector<Gdiplus::PointF>& pts) {
        for (const double x : {mid, mid - third, mid + third, mid})
            pts.push_back(p.P(x, 6 * i));
    });
}

// The rail is an L, down at 3/4 of the width and across at 1/8 of the height, and both arms carry
// hangers of half-length w/6. Their rows are separate figures.
void AddClosetHanger(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h, x = o.q(3, 4), y = o.qh(1, 8), s = o.q(1, 6);
    p.Polyline({Off(0, o.qh(1, 4)), Off(0, 0), Off(w, 0), Off(w, h), Off(o.q(1, 2), h)});
    p.Polyline({Off(x, h), Off(x, y), Off(0, y)});
    // The vertical rail's hangers count up from the bottom.
    AddHangers(p, o.qh(7, 8) / 6, false, false, 0,
               [&](double i, std::vector<Gdiplus::PointF>& pts) {
                   for (const double a : {x, x - s, x + s, x})
                       pts.push_back(p.P(a, h - 6 * i));
               });
    // This arm starts at the frame's left edge and runs forward, so it can be culled by the page
    // position p.x. The vertical arm counts backward in y and is built uncculled up to the repeat
    // limit.
    AddHangers(p, o.q(3, 4) / 6, true, true, p.x, [&](double i, std::vector<Gdiplus::PointF>& pts) {
        for (const double b : {y, y - s, y + s, y})
            pts.push_back(p.P(6 * i, b));
    });
}

void AddDresser(const Furn& o, bool bDouble)
{
    const Plan& p = o.p;
    const double h = o.h, cw = o.f(19, 20);
    p.Rect(0, 0, cw, h);
    p.Line(cw - 3, 0, cw - 3, h);
    // The single dresser uses just the first entry, the middle of the height. The arc boxes are
    // w/5 square, so the knobs stay round in any frame.
    const double cs[2] = {bDouble ? o.qh(1, 4) : o.qh(1, 2), o.qh(3, 4)};
    for (int i = 0; i < (bDouble ? 2 : 1); ++i)
        p.Arc(o.q(9, 10), cs[i] - o.q(1, 10), o.q(1, 5), o.q(1, 5), -90, 180);
}

void AddBilliardTable(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h, m = o.qh(1, 2);
    p.Rect(0, 0, w, h);
    // Pockets are 6 units across at any table size, given by their top left corners. The cushion
    // lines below lie 3 units in, level with the pocket centres, and stop at the pocket edges.
    const double pockets[6][2] = {{0, 0}, {w - 6, 0}, {w - 6, m - 3}, {w - 6, h - 6}, {0, h - 6}, {0, m - 3}};
    for (const auto& k : pockets)
        p.Ellipse(k[0], k[1], 6, 6);
    p.Line(6, 3, w - 6, 3);
    p.Line(w - 3, 6, w - 3, m - 3);
    p.Line(w - 3, m + 3, w - 3, h - 6);
    p.Line(w - 6, h - 3, 6, h - 3);
    p.Line(3, h - 6, 3, m + 3);
    p.Line(3, m - 3, 3, 6);
}

// Neighbouring panels repeat the same curve with the same control points, so they meet without
// gaps. A change to a shared curve has to be made in both figures that use it.
void AddCar(const Furn& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    const double w4 = o.q(1, 4), w34 = o.q(3, 4), w25 = o.q(2, 5), w35 = o.q(3, 5);
    const double h3 = o.qh(1, 3), h2 = o.qh(1, 2), h34 = o.qh(3, 4);
    Trace(p)
        .To(4, h3)
        .Bez(w4, h3 - 3, w34, h3 - 3, w - 4, h3)
        .Bez(w, o.qh(1, 6), w, o.qh(1, 9), w - 4, 2)
        .To(4, 2)
        .Bez(0, o.qh(1, 9), 0, o.qh(1, 6), 4, h3)
        .Close();
    p.Line(w4, h3 - 3, w4 + 2, 0);
    p.Line(w34, h3 - 3, w34 - 2, 0);
    Trace(p)
        .To(4, h3)
        .Bez(w4, h3 - 3, w34, h3 - 3, w - 4, h3)
        .To(w34, h2 - 5)
        .Bez(w35, h2 - 7, w25, h2 - 7, w4, h2 - 5)
        .Close();
    Trace(p)
        .To(w34, h2 - 5)
        .Bez(w35, h2 - 7, w25, h2 - 7, w4, h2 - 5)
        .To(w4, h34)
        .Bez(w25, h34 + 2, w35, h34 + 2, w34, h34)
        .Close();
    Trace(p).To(w4, h34).Bez(w25, h34 + 2, w35, h34 + 2, w34, h34).To(w - 4, h - 2).Bez(w34, h, w4, h, 4, h - 2).Close();
    // The body outline closes around the panels. Its bottom curve has control points at h + 2, so
    // it dips 1.5 units below the frame at the middle.
    Trace(p)
        .To(w - 4, h)
        .Bez(w - 2, o.qh(15, 16), w - 2, o.qh(7, 8), w - 4, h2)
        .To(w - 4, h2)
        .To(w - 4, 0)
        .To(4, 0)
        .To(4, h2)
        .Bez(2, o.qh(9, 16), 2, o.qh(5, 8), 4, h)
        .Bez(w4, h + 2, w34, h + 2, w - 4, h)
        .Close();
    p.Line(w4, h2 + 10, 4, h2 + 6);
    p.Line(w - 4, h2 + 6, w34, h2 + 10);
}

} // namespace

void CDrawObject::BuildFurniturePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // A null path is ignored. Otherwise the figures are added to what the path already holds.
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    const Furn o(p);
    const double W = w, H = h;
    switch (m_nShapeKind) {
    case 50: AddRectangleTable(o); break;
    case 51: AddEllipseTable(o); break;
    case 52: AddSquareTable(o); break;
    case 53: AddCircleTable(o); break;
    case 54: AddSofa(o, true); break;
    case 55: AddSofa(o, false); break;
    case 56: AddCornerSofa(o); break;
    case 57: AddArmChair57(o); break;
    case 58: AddArmChair58(o); break;
    case 59: AddChair(o, true); break;
    case 60: AddChair(o, false); break;
    case 61: AddDeckChair(o); break;
    case 62: AddBed(o, true); break;
    case 63: AddBed(o, false); break;
    case 64: AddGrandPiano(o); break;
    case 65:
        p.Rect(0, 0, W, H);
        p.Line(o.q(1, 2) + 3, 0, o.q(1, 2) + 3, H);
        p.Polygon({Off(W, o.qh(1, 20)), Off(o.q(3, 4), o.qh(1, 20)), Off(o.q(3, 4), o.qh(19, 20)), Off(W, o.qh(19, 20))});
        break;
    case 66:
    case 72: p.Rect(0, 0, W, H); break;
    // The top takes 2/3 of the width, and the chair reuses the oval table's end chair at the right
    // edge, with its arm lines running outward to the frame.
    case 67: {
        p.Rect(0, 0, o.q(2, 3), H);
        EndChair(o, o.q(19, 20), o.q(39, 40), W);
        break;
    }
    case 68: AddTvCabinet(o); break;
    case 69: AddClosetSet(o); break;
    case 70: AddClosetHanger(o); break;
    case 71:
        p.Rect(0, 0, W, H);
        // The inset comes from the width on all three sides, which keeps the band equally thick in
        // any frame. The line starts and ends on the left edge and stays open there.
        p.Polyline({Off(0, o.q(1, 10)), Off(o.q(9, 10), o.q(1, 10)), Off(o.q(9, 10), H - o.q(1, 10)), Off(0, H - o.q(1, 10))});
        break;
    case 73: p.Ellipse(0, 0, W, H); break;
    case 74: AddDresser(o, false); break;
    case 75: AddDresser(o, true); break;
    case 76:
        p.Rect(0, 0, W, H);
        p.Line(0, o.qh(1, 2), W, o.qh(1, 2));
        p.Rect(1, o.qh(2, 5), 2, o.qh(1, 5));
        p.Rect(W - 3, o.qh(2, 5), 2, o.qh(1, 5));
        break;
    case 77: AddBilliardTable(o); break;
    case 78: AddCar(o); break;
    default: break;
    }
}
