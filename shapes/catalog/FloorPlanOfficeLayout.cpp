// Outline builder of the "Office Layout" category of the floor plan (kinds 121-156): tables
// with their chairs, work surfaces, storage, desks, sofas and chairs, office machines.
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

constexpr double kPi = 3.1415925;


using Office = floorplan::Sizes;

// ---- tables ----

// The end chairs of the horizontal layout of kinds 121, 124 and 127, sized by h.
void AddEndChairsAlongX(const Office& o)
{
    // Both chairs are h/6 by h/3 and centred on h/2. With w = 200 and h = 60 the left one covers
    // 10 to 20 across, ending where the table begins, and 20 to 40 down.
    o.p.Rect(o.f(0.1) - o.qh(1, 6), o.qh(1, 2) - o.qh(1, 6), o.qh(1, 6), o.qh(1, 3));
    o.p.Rect(o.w - o.f(0.1), o.qh(1, 2) - o.qh(1, 6), o.qh(1, 6), o.qh(1, 3));
}

// The eight side chairs of the race-track layout along x, 0.175w apart.
void AddRaceTrackChairsAlongX(const Office& o)
{
    for (int i = 0; i < 4; ++i)
        o.p.Rect(o.f(0.175) * (i + 1), 0, o.f(0.125), o.qh(1, 6));
    for (int i = 0; i < 4; ++i)
        o.p.Rect(o.f(0.175) * (i + 1), o.h - o.qh(1, 6), o.f(0.125), o.qh(1, 6));
}

void AddMultiChairRectangularTable(const Office& o)
{
    const Plan& p = o.p;
    // A square frame fails this strict test and gets the upright layout, where the chair depth is
    // taken from w instead of h.
    if (o.iw > o.ih) {
        p.Rect(o.f(0.1), o.fh(0.2), o.f(0.8), o.fh(0.6));
        AddEndChairsAlongX(o);
        for (int i = 0; i < 4; ++i)
            p.Rect(o.f(0.125) + o.f(0.2) * i, 0, o.f(0.15), o.qh(1, 6));
        for (int i = 0; i < 4; ++i)
            p.Rect(o.f(0.125) + o.f(0.2) * i, o.h - o.qh(1, 6), o.f(0.15), o.qh(1, 6));
        return;
    }
    p.Rect(o.f(0.2), o.fh(0.1), o.f(0.6), o.fh(0.8));
    p.Rect(o.q(1, 2) - o.q(1, 6) - 1, o.fh(0.1) - o.q(1, 6), o.q(1, 3), o.q(1, 6));
    p.Rect(o.q(1, 2) - o.q(1, 6) - 1, o.h - o.fh(0.1), o.q(1, 3), o.q(1, 6));
    for (int i = 0; i < 4; ++i)
        p.Rect(0, o.fh(0.125) + o.fh(0.2) * i, o.q(1, 6), o.fh(0.15));
    for (int i = 0; i < 4; ++i)
        p.Rect(o.q(5, 6) - 1, o.fh(0.125) + o.fh(0.2) * i, o.q(1, 6), o.fh(0.15));
}

void AddMultiChairRaceTrackTable(const Office& o)
{
    const Plan& p = o.p;
    if (o.iw > o.ih) {
        // Angles count clockwise from the right, so this arc climbs the left end from bottom to
        // top and the next comes down the right end. The path joins them along the top and Close
        // adds the bottom edge.
        Trace(p).Arc(o.f(0.1), o.fh(0.2), o.f(0.2), o.fh(0.6), 90, 180).Arc(o.f(0.7), o.fh(0.2), o.f(0.2), o.fh(0.6), -90, 180).Close();
        AddEndChairsAlongX(o);
        AddRaceTrackChairsAlongX(o);
        return;
    }
    Trace(p).Arc(o.f(0.2), o.fh(0.1), o.f(0.15), o.fh(0.8), 90, 180).Arc(o.f(0.65), o.fh(0.1), o.f(0.15), o.fh(0.8), -90, 180).Close();
    p.Rect(o.q(1, 3), o.fh(0.1) - o.q(1, 6), o.q(1, 3), o.q(1, 6));
    p.Rect(o.q(1, 3), o.h - o.fh(0.1), o.q(1, 3), o.q(1, 6));
    for (int i = 0; i < 4; ++i)
        p.Rect(0, o.fh(0.175) * (i + 1), o.q(1, 6), o.fh(0.125));
    for (int i = 0; i < 4; ++i)
        p.Rect(o.q(5, 6), o.fh(0.175) * (i + 1), o.q(1, 6), o.fh(0.125));
}

void AddRaceTrackTable(const Office& o)
{
    Trace(o.p).Arc(0, 0, o.q(1, 2), o.h, 90, 180).Arc(o.q(1, 2), 0, o.q(1, 2), o.h, -90, 180).Close();
}

void AddBoatTable(const Office& o, bool bChairs)
{
    const Plan& p = o.p;
    // Unlike tables 121 and 124, this one has no upright layout: the chairs sit along x even in a
    // frame taller than it is wide.
    if (bChairs) {
        Trace(p)
            .To(o.f(0.1), o.fh(0.2))
            .Bez(o.q(1, 4), o.qh(1, 8), o.q(3, 4), o.qh(1, 8), o.f(0.9), o.fh(0.2))
            .To(o.f(0.9), o.fh(0.8))
            .Bez(o.q(3, 4), o.qh(7, 8), o.q(1, 4), o.qh(7, 8), o.f(0.1), o.fh(0.8))
            .Close();
        AddEndChairsAlongX(o);
        AddRaceTrackChairsAlongX(o);
        return;
    }
    // The control points lie on the frame edge but the curve stays inside it: with h = 320 the
    // side starts at 40 and its middle reaches 0.25 * 40 = 10.
    Trace(p)
        .To(o.f(0.1), o.qh(1, 8))
        .Bez(o.q(1, 4), 0, o.q(3, 4), 0, o.f(0.9), o.qh(1, 8))
        .To(o.f(0.9), o.qh(7, 8))
        .Bez(o.q(3, 4), o.h, o.q(1, 4), o.h, o.f(0.1), o.qh(7, 8))
        .Close();
}

// Circular tables: a circle as wide as the longer side, chairs as ring pieces between two
// angles measured from straight below the centre toward its right.
struct ChairSpan {
    float from, to;
};
// Each span is 20 degrees wide around a multiple of 45. The pair 350 to 10 may pass zero because
// the angles just go through sine and cosine and are never subtracted.
constexpr ChairSpan kEightChairs[] = {{35, 55},   {125, 145}, {215, 235}, {305, 325},
                                      {80, 100},  {170, 190}, {260, 280}, {350, 10}};
constexpr ChairSpan kFourChairs[] = {{40, 50}, {130, 140}, {220, 230}, {310, 320}};

void AddRoundTable(const Office& o, const ChairSpan* chairs, int count, double depth)
{
    const Plan& p = o.p;
    // The longer side sets the radius, so in a frame that is not square the circle runs beyond it:
    // 100 by 60 gives r = 50 around (50, 30), which reaches from -20 to 80 down.
    const int64_t r = Q(std::max(o.iw, o.ih), 1, 2);
    const double cx = double(Q(o.iw, 1, 2)), cy = double(Q(o.ih, 1, 2));
    p.Ellipse(cx - double(r), cy - double(r), 2.0 * double(r), 2.0 * double(r));
    auto at = [&](double rho, double deg) {
        const double t = deg * kPi / 180.0;
        return Gdiplus::PointF(float(cx + rho * std::sin(t)), float(cy + rho * std::cos(t)));
    };
    const double R = double(r);
    // A chair is a closed four-cornered piece with straight edges, and its depth does not scale
    // with the radius. With a count of 0 the spans are not read, which lets kind 131 pass a null
    // pointer.
    for (int i = 0; i < count; ++i)
        p.Polygon({at(R, chairs[i].from), at(R + depth, chairs[i].from), at(R + depth, chairs[i].to), at(R, chairs[i].to)});
}

// The four rounded corners of kinds 151 and 152, the last left out for 152.
void AddRoundedCorners(const Office& o, int corners, Trace& t)
{
    const double qw = o.q(1, 4), qh = o.qh(1, 4), x3 = o.q(3, 4), y3 = o.qh(3, 4);
    // The arcs run clockwise from the top left, and the lines joining them form the straight
    // sides. The figure is left open at the end of the last arc, so the caller must continue from
    // there or close it.
    t.Arc(0, 0, qw, qh, 180, 90).Arc(x3, 0, qw, qh, -90, 90).Arc(x3, y3, qw, qh, 0, 90);
    if (corners == 4)
        t.Arc(0, y3, qw, qh, 90, 90);
}

// ---- storage, files and desks ----

void AddStorageUnit(const Office& o)
{
    const Plan& p = o.p;
    // The handle strip takes a tenth of the width but at least 2 units, so it does not vanish in a
    // narrow frame. With a width of 100 the body ends at 90 and the handles fill 90 to 100.
    int64_t d = Q(o.iw, 1, 10);
    if (d <= 2)
        d = 2;
    const double D = double(d);
    p.Rect(0, 0, o.w - D, o.h);
    p.Line(o.w - 2 * D, 0, o.w - 2 * D, o.h);
    p.Rect(o.w - D, o.qh(1, 2) - 8, D, 4);
    p.Rect(o.w - D, o.qh(1, 2) + 4, D, 4);
}

double DeskDepth(const Office& o)
{
    const int64_t d = Q(o.iw, 1, 3);
    return double(d <= 4 ? 4 : d);
}

void AddFileHandle(const Office& o, double c)
{
    o.p.Polyline({Off(o.w - 1, c - 3), Off(o.w - 1, c + 3), Off(o.w, c - 3), Off(o.w, c + 3)});
}

// ---- sofas and chairs ----

// Sofa 140 and 141: an inner edge of Beziers down the seats from b = 0.95h in steps of
// `seat`, then one cushion per seat.
void AddSeatSofa(const Office& o, int seats)
{
    const Plan& p = o.p;
    const double e = o.fh(0.05), w = o.w, h = o.h;
    // The seats must fill the span from 0.95h up to 0.05h: 2 * 0.45h or 3 * 0.3h, both 0.9h.
    // Another count would take the 0.3h step and miss that span.
    const double seat = seats == 2 ? o.fh(0.45) : o.fh(0.3);
    Trace frame(p);
    // The outline starts at the front of the top arm, goes round the back to the bottom arm and
    // then up the seats, so the seat loop has to count from the bottom.
    frame.To(w - e, 0).To(0, 0).To(0, h).To(w - e, h).To(w - e, o.fh(0.95)).To(e, o.fh(0.95));
    for (int s = 0; s < seats; ++s) {
        const double b1 = o.fh(0.95) - seat * s;
        if (seats == 2)
            frame.Bez(o.fh(0.1), b1 - o.fh(0.15), o.fh(0.1), b1 - o.fh(0.3), e, b1 - seat);
        else
            frame.Bez(o.fh(0.1), b1 - o.fh(0.1), o.fh(0.1), b1 - o.fh(0.2), e, b1 - seat);
    }
    frame.To(w - e, e).Close();
    for (int s = 0; s < seats; ++s) {
        // Uses the same b1 and control points as the frame loop, so that a cushion's back edge
        // falls on the frame's inner edge. Change both loops together.
        const double b1 = o.fh(0.95) - seat * s;
        const double c1 = seats == 2 ? o.fh(0.15) : o.fh(0.1);
        const double c2 = seats == 2 ? o.fh(0.3) : o.fh(0.2);
        Trace(p)
            .To(e, b1)
            .Bez(o.fh(0.1), b1 - c1, o.fh(0.1), b1 - c2, e, b1 - seat)
            .To(w - e, b1 - seat)
            .Bez(w, b1 - c2, w, b1 - c1, w - e, b1)
            .Close();
    }
}

// The back of the spin chair 143, shared by the wood chair 144.
void AddChairBack(const Office& o)
{
    Trace(o.p)
        .To(o.f(0.05), o.fh(0.2))
        .Bez(0, o.fh(0.4), 0, o.fh(0.6), o.f(0.05), o.fh(0.8))
        .Bez(o.q(1, 14), o.fh(0.8) + 3, o.f(0.1), o.fh(0.8) + 2, o.q(1, 6), o.fh(0.8))
        .Bez(o.q(1, 12), o.fh(0.6), o.q(1, 12), o.fh(0.4), o.q(1, 6), o.fh(0.2))
        .Bez(o.q(1, 12), o.fh(0.2) - 3, o.f(0.1), o.fh(0.2) - 3, o.f(0.05), o.fh(0.2))
        .Close();
}

// The right part of the spin chair's seat, from (0.8w, 0.2h) round to (0.8w, 0.8h).
Trace& SeatRight(const Office& o, Trace& t)
{
    // The caller must have left the trace at 0.2h and begun it at 0.8h: this To then draws the top
    // edge and the caller's Close the bottom one. The two curves meet at (0.9w, h/2) with upright
    // tangents, so no corner shows.
    return t.To(o.f(0.8), o.fh(0.2))
        .Bez(o.q(7, 8), o.fh(0.2), o.f(0.9), o.fh(0.4), o.f(0.9), o.qh(1, 2))
        .Bez(o.f(0.9), o.fh(0.6), o.q(7, 8), o.fh(0.8), o.f(0.8), o.fh(0.8));
}

void AddSpinChair(const Office& o, bool bArms)
{
    const Plan& p = o.p;
    if (!bArms) {
        Trace(p)
            .To(o.f(0.05), o.fh(0.2))
            .Bez(0, o.fh(0.4), 0, o.fh(0.6), o.f(0.05), o.fh(0.8))
            .To(o.f(0.1), o.fh(0.8))
            .Bez(o.f(0.05), o.fh(0.6), o.f(0.05), o.fh(0.4), o.f(0.1), o.fh(0.2))
            .Close();
        Trace seat(p);
        seat.To(o.q(1, 4), o.fh(0.8)).Bez(o.q(1, 6), o.fh(0.6), o.q(1, 6), o.fh(0.4), o.q(1, 4), o.fh(0.2));
        SeatRight(o, seat).Close();
        p.Rect(o.f(0.1), o.qh(1, 2) - 3, o.f(0.1), 6);
        return;
    }
    for (const double b : {0.0, o.qh(5, 6)})
        Trace(p).Arc(o.f(0.2), b, o.f(0.2), o.qh(1, 6), 90, 180).Arc(o.f(0.6), b, o.f(0.2), o.qh(1, 6), -90, 180).Close();
    AddChairBack(o);
    Trace seat(p);
    seat.To(o.f(0.2), o.fh(0.8)).Bez(o.q(1, 7), o.fh(0.6), o.q(1, 7), o.fh(0.4), o.f(0.2), o.fh(0.2));
    SeatRight(o, seat).Close();
}

void AddWoodChair(const Office& o)
{
    const double q = o.q(1, 4), s = o.q(1, 6), hs = o.qh(1, 6);
    // The left corners sit h/6 inside the top and bottom while the right ones touch them, so the
    // seat widens from the back toward the right.
    Trace(o.p)
        .Arc(q, hs, q, hs, 180, 90)
        .Arc(o.q(5, 6), 0, s, hs, -90, 90)
        .Arc(o.q(5, 6), o.qh(5, 6), s, hs, 0, 90)
        .Arc(q, o.qh(2, 3), q, hs, 90, 90)
        .Close();
    AddChairBack(o);
}

// The seat and back cushion edge of the sofa pieces 145, 146, 149 and 150.
void AddSofaPiece(const Office& o)
{
    const double q = o.q(1, 4), s = o.q(1, 6), hs = o.qh(1, 6);
    Trace(o.p)
        .Arc(0, 0, q, hs, 180, 90)
        .Arc(o.q(5, 6), 0, s, hs, -90, 90)
        .Arc(o.q(5, 6), o.qh(5, 6), s, hs, 0, 90)
        .Arc(0, o.qh(5, 6), q, hs, 90, 90)
        .Close();
    // Finished with End and not Close, since closing would draw a straight line from (w/8, h) back
    // to (w/8, 0) across the cushion.
    Trace(o.p).Arc(0, 0, q, hs, -90, 90).To(q, o.qh(1, 12)).To(q, o.qh(11, 12)).Arc(0, o.qh(5, 6), q, hs, 0, 90).End();
}

// An arm rest: a capsule of two half-ellipses at b, `depth` high.
void AddArmRest(const Office& o, double b, double depth)
{
    // b is the top of the capsule and may lie outside the frame: kind 146 passes -0.1h and h,
    // which puts the arms directly above and below the seat.
    const double s = o.q(1, 6);
    Trace(o.p).Arc(0, b, s, depth, 90, 180).Arc(o.q(5, 6), b, s, depth, -90, 180).Close();
}

// The shell and seat of the sofa chair 148: the left half of the inscribed ellipse opening right.
void AddSofaChair(const Office& o)
{
    const double w = o.w, h = o.h, e = o.fh(0.1), w2 = o.q(1, 2);
    // The outer arc sweeps by -180 and the inner one by 180, so the pen goes down the outside and
    // returns up the inside, and the shell becomes one closed band.
    Trace(o.p)
        .To(w, 0)
        .To(w2, 0)
        .Arc(0, 0, w, h, -90, -180)
        .To(w2, h)
        .To(w - e, h)
        .To(w, h)
        .To(w2 + e, o.fh(0.9))
        .Arc(e, e, w - o.fh(0.2), o.fh(0.8), 90, 180)
        .To(w2, e)
        .To(w, 0)
        .Close();
    // Repeats the shell's inner edge with the same points, and Close adds the front from (w, 0) to
    // (w, h). A change to that edge has to be made in both figures.
    Trace(o.p).To(w, h).To(w2 + e, o.fh(0.9)).Arc(e, e, w - o.fh(0.2), o.fh(0.8), 90, 180).To(w2, e).To(w, 0).Close();
}

// ---- office machines ----

void AddTvSet(const Office& o)
{
    const Plan& p = o.p;
    const double w2 = o.q(1, 2), h = o.h;
    p.Ellipse(o.q(1, 3), o.qh(1, 3), o.q(1, 3), o.qh(1, 3));
    // One unbroken stroke makes five upright lines a unit apart, down and up in turn. The first
    // spans 0 to h and the last 4 to h - 4, so the screen tapers to the right.
    p.Polyline({Off(w2 - 2, 0), Off(w2 - 2, h), Off(w2 - 1, h - 1), Off(w2 - 1, 1), Off(w2, 2), Off(w2, h - 2),
                Off(w2 + 1, h - 3), Off(w2 + 1, 3), Off(w2 + 2, 4), Off(w2 + 2, h - 4)});
    p.Rect(0, o.fh(0.2), o.q(1, 6), o.fh(0.6));
    p.Line(2, o.fh(0.2) + 3, 2, o.fh(0.8) - 3);
    p.Line(o.q(1, 6) - 2, o.fh(0.2) + 3, o.q(1, 6) - 2, o.fh(0.8) - 3);
}

void AddPrinter(const Office& o)
{
    const Plan& p = o.p;
    const double qw = o.q(1, 4), h8 = o.qh(1, 8), h78 = o.qh(7, 8), h4 = o.qh(1, 4), h34 = o.qh(3, 4);
    Trace(p)
        .Arc(o.f(0.3), h78, qw, h8, 0, 90)
        .Arc(o.f(0.2), h78, qw, h8, 90, 90)
        .Arc(o.f(0.2), 0, qw, h8, 180, 90)
        .Arc(o.f(0.3), 0, qw, h8, -90, 90)
        .To(o.f(0.55), h8)
        .To(o.f(0.6), h8)
        .To(o.f(0.6), h4)
        .To(o.q(1, 2), h4)
        .To(o.q(1, 2), h34)
        .To(o.f(0.6), h34)
        .To(o.f(0.6), h78)
        .To(o.f(0.55), h78)
        .Close();
    p.Rect(0, h4 + 2, o.f(0.2), o.qh(1, 2) - 4);
    p.Rect(o.q(1, 2), h4 + 2, o.f(0.4), o.qh(1, 2) - 4);
    const double a = o.f(0.55), b = o.f(0.45) - 2;
    // The bracket is followed forward and then back to its first point, so it encloses no area if
    // the path is filled.
    p.Polyline({Off(a, h8), Off(b, h8), Off(b, h78), Off(a, h78), Off(b, h78), Off(b, h8), Off(a, h8)});
    // Ventilation lines 3 apart once two fifths of the width is above 12.
    const double s = 2.0 * o.w / 5.0 > 12.0 ? 3 : 2;
    for (int k = 1; k <= 3; ++k)
        p.Line(a + k * s, h4 + 4, a + k * s, h34 - 4);
}

void AddDuplicator(const Office& o)
{
    const Plan& p = o.p;
    const double w4 = o.q(1, 4), w34 = o.q(3, 4), h4 = o.qh(1, 4), h34 = o.qh(3, 4), w = o.w, h = o.h;
    p.Rect(0, 0, w, h);
    p.Line(w4, 0, w4, h);
    p.Line(w34, 0, w34, h);
    p.Line(0, h4, w4, h4);
    p.Line(w34, h4, w, h4);
    p.Line(0, h34, w4, h34);
    p.Line(w34, h34, w, h34);
    const double s = Q(o.iw, 1, 4) > 10 ? 3 : 2;
    for (int k = 1; k <= 3; ++k)
        p.Line(k * s, h4 + 2, k * s, h34 - 2);
    for (int k = 1; k <= 3; ++k)
        p.Line(w34 + k * s, h4 + 2, w34 + k * s, h34 - 2);
    p.Rect(o.q(1, 2), h - 5, 3 * s, 3);
}

} // namespace

void CDrawObject::BuildOfficeLayoutPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    const Office o(p);
    const double W = w, H = h;
    switch (m_nShapeKind) {
    case 121: AddMultiChairRectangularTable(o); break;
    case 122:
    case 123:
    case 126: p.Rect(0, 0, W, H); break;
    case 124: AddMultiChairRaceTrackTable(o); break;
    case 125: AddRaceTrackTable(o); break;
    case 127: AddBoatTable(o, true); break;
    case 128: AddBoatTable(o, false); break;
    case 129:
        p.Rect(0, 0, W, H);
        // The inset is 0.1w in both directions, so the border is equally wide at the top, right
        // and bottom. The line starts and ends on the frame's left side, which serves as the
        // fourth edge.
        p.Polyline({Off(0, o.f(0.1)), Off(o.f(0.9), o.f(0.1)), Off(o.f(0.9), H - o.f(0.1)), Off(0, H - o.f(0.1))});
        break;
    case 130: AddRoundTable(o, kEightChairs, 8, 5); break;
    case 131: AddRoundTable(o, nullptr, 0, 0); break;
    case 132: AddStorageUnit(o); break;
    // The arc's box is centred on (W, 0), so the quarter runs from (W, H) to (0, 0); the lines and
    // Close add the top and right sides.
    case 133: Trace(p).Arc(0, -H, 2 * W, 2 * H, 90, 90).To(0, 0).To(W, 0).Close(); break;
    case 134:
        Trace(p)
            .To(W, 0)
            .Bez(W, o.qh(1, 2), o.q(1, 2), H, 0, H)
            .To(0, o.qh(1, 2))
            .Bez(o.q(1, 4), o.qh(1, 2), o.q(1, 2), o.qh(1, 4), o.q(1, 2), 0)
            .Close();
        break;
    case 135: {
        const double d = DeskDepth(o), d2 = double(int64_t(d) / 2);
        // With W = H = 90 the depth d is 30, and the closing edge runs from (58, 60) to (30, 32):
        // a slanted inner side instead of a square inner corner. The Bezier rounds the outer
        // corner, which kind 136 keeps square.
        Trace(p)
            .To(d, d + 2)
            .To(d, 0)
            .To(0, 0)
            .To(0, H - d)
            .Bez(0, H - d2, d2, H, d, H)
            .To(W, H)
            .To(W, H - d)
            .To(W - d - 2, H - d)
            .Close();
        break;
    }
    case 136: {
        const double d = DeskDepth(o);
        p.Polygon({Off(d, d + 2), Off(d, 0), Off(0, 0), Off(0, H), Off(W, H), Off(W, H - d), Off(W - d - 2, H - d)});
        break;
    }
    case 137:
    case 138:
        p.Rect(0, 0, W - 2, H);
        p.Line(W - 3, 0, W - 3, H);
        if (m_nShapeKind == 137) {
            AddFileHandle(o, o.qh(1, 2));
        } else {
            AddFileHandle(o, o.qh(1, 3));
            AddFileHandle(o, o.qh(2, 3));
        }
        break;
    case 139: {
        const double e = o.fh(0.1);
        Trace(p)
            .To(W - e, 0)
            .To(0, 0)
            .To(0, H)
            .To(W - e, H)
            .To(W - e, o.fh(0.9))
            .To(e, o.fh(0.9))
            .Bez(o.fh(0.15), o.fh(0.7), o.fh(0.15), o.fh(0.3), e, e)
            .To(W - e, e)
            .Close();
        Trace(p)
            .To(e, o.fh(0.9))
            .Bez(o.fh(0.15), o.fh(0.7), o.fh(0.15), o.fh(0.3), e, e)
            .To(W - e, e)
            .Bez(W, o.fh(0.3), W, o.fh(0.7), W - e, o.fh(0.9))
            .Close();
        break;
    }
    case 140: AddSeatSofa(o, 2); break;
    case 141: AddSeatSofa(o, 3); break;
    case 142: AddSpinChair(o, false); break;
    case 143: AddSpinChair(o, true); break;
    case 144: AddWoodChair(o); break;
    case 145: AddSofaPiece(o); break;
    case 146:
        AddSofaPiece(o);
        AddArmRest(o, -o.fh(0.1), o.fh(0.1));
        AddArmRest(o, H, o.fh(0.1));
        break;
    case 147: AddRoundTable(o, kFourChairs, 4, 4); break;
    case 148: AddSofaChair(o); break;
    case 149:
        AddSofaPiece(o);
        AddArmRest(o, H, o.qh(1, 6));
        break;
    case 150:
        AddSofaPiece(o);
        AddArmRest(o, -o.qh(1, 6), o.qh(1, 6));
        AddArmRest(o, H, o.qh(1, 6));
        break;
    case 151: {
        Trace t(p);
        AddRoundedCorners(o, 4, t);
        t.Close();
        break;
    }
    case 152: {
        Trace t(p);
        AddRoundedCorners(o, 3, t);
        // The To repeats the point where the third arc ended, and the curve ends at (0, H/8),
        // where the first arc began, so it replaces the missing corner and the sides next to it.
        t.To(o.q(7, 8), H).Bez(o.q(3, 8), H, 0, o.qh(3, 8), 0, o.qh(1, 8)).Close();
        break;
    }
    case 153: AddTvSet(o); break;
    case 154: AddPrinter(o); break;
    case 155:
        p.Rect(0, 0, W, H);
        p.Rect(o.q(1, 5), o.qh(1, 3), o.q(3, 5), 1.7 * H / 3.0);
        p.Line(0, o.qh(1, 5), W, o.qh(1, 5));
        break;
    case 156: AddDuplicator(o); break;
    default: break;
    }
}
