// Outline builder of the "Building Core" category of the floor plan (kinds 196-224):
// staircases, landings, the escalator, ramp and handrails, washroom fixtures and lifts.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/FloorPlanFigures.h"
#include "shapes/catalog/FloorPlanFixtures.h"

#include <algorithm>
#include <cmath>

using floorplan::Fixture;
using floorplan::Off;
using floorplan::Plan;
using floorplan::Trace;

namespace {

// The circular staircases hold their angles in radians with π taken as 3.14159.
constexpr double kPi = 3.14159;
// The shortened π leaves quarter turns slightly off: Rad(270) is 4.712385, with a cosine near
// -0.000004 rather than 0, which matters wherever the result is truncated afterwards.
double Rad(double deg) { return deg * kPi / 180.0; }

// A step line between two radii at `deg` about (cx, cy), its ends truncated to whole units.
void StepLine(const Plan& p, double cx, double cy, double r0, double r1, double deg)
{
    // Page y grows downward, so angles run clockwise as in GDI+ arcs: -90 is straight up, 0 points
    // right. Truncation acts on the offset, before Line adds the frame's corner.
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    p.Line(std::trunc(cx + r0 * c), std::trunc(cy + r0 * s), std::trunc(cx + r1 * c), std::trunc(cy + r1 * s));
}

// The arc of the circle of radius r about (cx, cy), joined to the figure being traced.
Trace& CircleArc(Trace& t, double cx, double cy, double r, float start, float sweep)
{
    return t.Arc(cx - r, cy - r, 2 * r, 2 * r, start, sweep);
}

// The bars are 2 units thick and lie outside the frame, at y from -2 to 0 and from h to h + 2, so
// the outline is taller than the frame. Without the upper bar, a plain line closes the gap left of
// the box.
void AddStraightStaircase(const Fixture& k, bool bBothBars)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, a = k.A(0.1), b = k.A(0.9);
    k.Box(a, 0, b, h);
    if (bBothBars)
        p.Polygon({Off(0, 0), Off(w, 0), Off(w, -2), Off(0, -2)});
    p.Polygon({Off(0, h), Off(w, h), Off(w, h + 2), Off(0, h + 2)});
    if (!bBothBars)
        p.Line(0, 0, a, 0);
    p.Line(0, h, a, h);
    p.Line(b, 0, w, 0);
    p.Line(b, h, w, h);
    // Tenths 1 and 9 are the box's own sides: at width 100 these stand at 10 and 90, the steps at
    // 20 to 80.
    for (int i = 2; i <= 8; ++i)
        p.Line(k.q(i, 10), 0, k.q(i, 10), h);
}

void AddSpiralStaircase(const Fixture& k)
{
    const Plan& p = k.p;
    const double cx = k.q(1, 2), cy = k.qh(1, 2), r = std::min(k.w, k.h) / 2.0, r2 = r - 1.5;
    k.Circle(cx, cy, 2 * r);
    Trace t(p);
    // Three quarters of a ring: the outer arc runs from the left over the top to the bottom, the
    // points lead up to the hub, the hub arc covers the open lower left quarter, and Close draws
    // the left edge. The hub's other three quarters follow as an open figure.
    CircleArc(t, cx, cy, r2, 180, 270).To(cx, std::trunc(k.h - 1.5)).To(cx, cy + 3);
    CircleArc(t, cx, cy, 3, 90, 90).Close();
    Trace inner(p);
    CircleArc(inner, cx, cy, 3, 180, 270).End();
    // Directions 180 and 90 are left out because edges of the traced figure already lie there.
    for (const double a : {-135.0, -90.0, -45.0, 0.0, 45.0})
        StepLine(p, cx, cy, 3, r2, a);
}

void AddSemicircleStaircase(const Fixture& k)
{
    const Plan& p = k.p;
    const double cx = k.q(1, 2), cy = k.qh(1, 2), r = std::min(k.w, k.h) / 2.0, ri = r / 2.0;
    // The half ring: the outer arc down the right, the inner one reversed back up, closed.
    Trace outer(p);
    CircleArc(outer, cx, cy, r, -90, 180).End();
    Gdiplus::GraphicsPath scratch;
    // This path is filled without Plan, so the frame's corner has to be added here. Reversing
    // makes the arc start at the bottom, beside the point where the outer arc stopped.
    scratch.AddArc(float(p.x + cx - ri), float(p.y + cy - ri), float(2 * ri), float(2 * ri), -90, 180);
    scratch.Reverse();
    // TRUE joins the reversed arc to the still open figure along the bottom edge; CloseFigure then
    // adds the top edge.
    p.out->AddPath(&scratch, TRUE);
    p.out->CloseFigure();
    for (int i = 0; i < 12; ++i)
        StepLine(p, cx, cy, ri, r, -90.0 + 15.0 * i);
    // The band along the inner edge, a figure of its own.
    Trace band(p);
    band.Arc(cx - ri + 2, cy - ri + 2, 2 * ri - 4, 2 * ri - 4, -90, 180);
    CircleArc(band, cx, cy, ri, 90, -180).Close();
}

void AddQuarterStaircase(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, w2 = k.A(0.5), h4 = k.B(0.25), h34 = k.B(0.75);
    // The arc's box is centred on the right edge and reaches 1.5w, but angles 120 to 270 lie in
    // its left half, so nothing is drawn beyond x = w. The points then go round by the corners,
    // and Close returns from the lower left to the arc's start.
    Trace(p).Arc(w2, h4, k.A(1.5) - w2, h34 - h4, 120, 150).To(w, h4).To(w, 0).To(0, 0).To(0, h).Close();
    p.out->StartFigure();
    p.out->AddArc(float(p.x + w2 + 2), float(p.y + h4 + 2), float(k.A(1.5) - 2 - w2 - 2), float(h34 - 2 - h4 - 2), 120, 150);
    Gdiplus::PointF end;
    p.out->GetLastPoint(&end);
    // GetLastPoint gives a page position with the corner included, so it goes in unchanged;
    // Plan::Line or Trace::To would add the corner a second time.
    p.out->AddLine(end, p.P(w - k.q(1, 5), 0));
    // Inner ends lie on an ellipse about the right edge, outer ends on one twice as large about
    // half the width, held at 0 on the left and top. At 100 x 100, i = 3 (180 degrees) gives (50,
    // 50) to (0, 50); i = 9 (270 degrees) gives (99, 25) to (49, 0), the tiny negative cosine
    // costing one unit in x.
    for (int i = 0; i < 10; ++i) {
        const double a = Rad(135.0 + 15.0 * i), c = std::cos(a), s = std::sin(a);
        p.Line(std::trunc(w + (w / 2) * c), std::trunc(k.B(0.5) + (h / 4) * s), std::trunc(std::max(0.0, k.A(0.5) + w * c)),
               std::trunc(std::max(0.0, k.B(0.5) + (h / 2) * s)));
    }
}

// The escalator's step lines, 4 units apart: only those the paint can show, at most the cap.
void AddEscalator(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, m = k.qh(1, 2);
    p.Line(0, 0, w, 0);
    p.Line(0, h, w, h);
    k.Box(2, 1, w - 2, h - 1);
    p.Polyline({Off(0, m), Off(w, m), Off(w, m + 1), Off(0, m + 1)});
    // Width 100 gives n = 24. Index 0 would fall on the box's left side at x = 2, so the lines run
    // from i = 1 at x = 6 to i = 23 at x = 94.
    const int64_t n = floorplan::Q(k.iw - 4, 1, 4);
    // The window is in page units, hence the added p.y and p.x. The span, origin and spacing
    // repeat the coordinates of the lines drawn below and must change together with them.
    if (!floorplan::CrossVisible(true, double(p.y) + 1, double(p.y) + h - 2))
        return;
    const floorplan::Steps s = floorplan::VisibleSteps(true, double(p.x) + 2, 4, 0, n);
    for (int64_t i = std::max<int64_t>(s.first, 1); i < s.last; ++i)
        p.Line(4.0 * double(i) + 2, 1, 4.0 * double(i) + 2, h - 2);
}

void AddHandrailArcs(const Fixture& k, int kind)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h;
    if (kind == 210) {
        Trace(p)
            .To(0, 0)
            .To(k.A(0.5), 0)
            .Arc(0, 0, w, h, -90, 90)
            .To(w, k.B(0.5))
            .To(w, h)
            .To(w - 2, h)
            .To(w - 2, k.B(0.5))
            .Arc(2, 2, w - 4, h - 4, 0, -90)
            .To(k.A(0.5), 2)
            .To(0, 2)
            .Close();
        return;
    }
    // The right half ellipse has its box centred on x = w, so the loop passes the frame by a
    // quarter of the width: at width 100 it reaches 125. The second loop sits 2 units inside.
    const double a = k.A(0.5), b = k.A(0.75), c = k.A(1.25);
    Trace(p).Arc(0, 0, a, h, 90, 180).Arc(b, 0, c - b, h, -90, 180).Close();
    Trace(p).Arc(2, 2, a - 4, h - 4, 90, 180).Arc(b + 2, 2, c - b - 4, h - 4, -90, 180).Close();
}

// One urinal of the row, its rims and bowl from `top` (0 or half the height) down.
void AddUrinalOfRow(const Fixture& k, bool bLower)
{
    const Plan& p = k.p;
    const double h = k.h, a = k.A(0.25), b = k.A(0.75), e = k.A(0.125), m = k.B(0.5), s = k.q(1, 6);
    // The two halves have their offsets written out separately. At height 100 the outer rims span
    // 0 to 47 and 52 to 99, and kind 214 draws its divider between them, at 49 to 50.
    if (!bLower) {
        Trace(p).To(a, 0).To(0, 0).To(0, m - 3).To(a, m - 3).Bez(b, m - 6, b, 3, a, 0).Close();
        Trace(p).To(a, 2).To(2, 2).To(2, m - 5).To(a, m - 5).Bez(b - 2, m - 7, b - 2, 5, a, 2).Close();
    } else {
        Trace(p).To(a, m + 2).To(0, m + 2).To(0, h - 1).To(a, h - 1).Bez(b, h - 4, b, m + 5, a, m + 2).Close();
        Trace(p).To(a, m + 4).To(2, m + 4).To(2, h - 3).To(a, h - 3).Bez(b - 2, h - 6, b - 2, m + 6, a, m + 4).Close();
    }
    const double d = bLower ? m : 0, h18 = k.B(0.125), h38 = k.B(0.375), x = k.A(0.5);
    Trace(p)
        .To(s, h18 - 1 + d)
        .Bez(s - 2, h18 + 1 + d, s - 2, h38 - 2 + d, s, h38 + d)
        .To(x, h38 - 3 + d)
        .Bez(x + 2, h38 - 3 + d, x + 2, h18 + 1 + d, x, h18 + 1 + d)
        .Close();
    if (!bLower)
        Trace(p).To(e, 2).Bez(e - 2, h18 + 2, e - 2, h38 - 2, e, m - 5).End();
    else
        Trace(p).To(e, m + 4).Bez(e - 2, m + 4, e - 2, h - 5, e, h - 3).End();
}

void AddWashroomSink(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, m = k.B(0.5), a = k.A(0.25), b = k.A(0.75);
    p.Rect(0, 0, w, h);
    for (const double d : {0.0, m}) {
        k.EllipseIn(4, d + 4, w - 4, d + m - 4);
        k.EllipseIn(6, d + 6, w - 6, d + m - 6);
        const double c = k.B(0.25) + d;
        // The sweep from -120 to 120 passes the right side; Close draws the chord that makes the
        // left side flat.
        Trace(p).Arc(a + 2, k.B(0.125) + 2 + d, b - 2 - (a + 2), k.B(0.375) - 2 - (k.B(0.125) + 2), -120, 240).Close();
        p.Polygon({Off(a - 1, c - 1.5), Off(k.A(0.5), c - 1.5), Off(k.A(0.5), c + 1.5), Off(a - 1, c + 1.5)});
        k.Circle(k.A(0.5) + 5, c, 4);
    }
}

// A stall of kind 216 in the upper half, or moved down by half the height.
void AddStall(const Fixture& k, double d)
{
    const Plan& p = k.p;
    const double w = k.w, a = k.A(0.25), b = k.A(0.75), e = k.A(0.125), x = k.A(0.5);
    // Each vertical position here includes d, and a new piece must too. At height 100 the ellipse
    // spans 12 to 37 in the upper stall, 62 to 87 in the lower.
    const double h18 = k.B(0.125) + d, h38 = k.B(0.375) + d, c = k.B(0.25) + d, m = k.B(0.5) + d;
    k.Box(0, h18, k.q(1, 6), h38);
    k.EllipseIn(a, h18, b, h38);
    k.EllipseIn(a + 2, h18 + 2, b - 2, h38 - 2);
    p.Line(e, h18, x, h18);
    p.Line(e, h38, x, h38);
    k.Hinge(k.q(1, 12), c, 1.5, 1.5);
    // The strips run 3 units past the right edge and take their thickness inside the stall: at
    // height 100, the neighbours fill 49 to 50 and 50 to 51 where they meet.
    p.Polyline({Off(0, d), Off(w + 3, d), Off(w + 3, d + 1), Off(0, d + 1)});
    p.Polyline({Off(0, m), Off(w + 3, m), Off(w + 3, m - 1), Off(0, m - 1)});
    p.Polyline({Off(b, m - 3), Off(w + 3, m - 3), Off(w + 3, m - 2), Off(b, m - 2)});
    Trace(p).To(b, m - 3).Bez(b, h38, k.A(0.8), 4 + d, w, d).End();
}

// The same arrangement as AddStall over the full height, with quarters in place of eighths. The
// two share no code, so a change to one does not reach the other.
void AddToiletStall(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, a = k.A(0.25), b = k.A(0.75), e = k.A(0.125), x = k.A(0.5);
    const double t = k.B(0.25), u = k.B(0.75);
    k.Box(0, t, k.q(1, 6), u);
    k.EllipseIn(a, t, b, u);
    k.EllipseIn(a + 2, t + 2, b - 2, u - 2);
    p.Line(e, t, x, t);
    p.Line(e, u, x, u);
    k.Hinge(k.q(1, 12), k.B(0.5), 1.5, 1.5);
    p.Polyline({Off(0, 0), Off(w + 3, 0), Off(w + 3, 1), Off(0, 1)});
    p.Polyline({Off(0, h), Off(w + 3, h), Off(w + 3, h - 1), Off(0, h - 1)});
    p.Polyline({Off(b, h - 3), Off(w + 3, h - 3), Off(w + 3, h - 2), Off(b, h - 2)});
    Trace(p).To(b, h - 3).Bez(b, u, k.A(0.8), 4, w, 0).End();
}

// The walls leave an opening on the right: at height 100 from 33 to 66, or the whole upper half
// when bFreight is set.
void AddElevator(const Fixture& k, bool bFreight)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h;
    k.Box(3, 3, w - 3, h - 3);
    p.Line(3, 3, w - 3, h - 3);
    p.Line(3, h - 3, w - 3, 3);
    if (bFreight) {
        p.Line(0, 0, w - 3, 0);
        p.Polyline({Off(0, h), Off(w, h), Off(w, k.B(0.5))});
        p.Line(w - 4, h - 3, w - 4, k.B(0.5));
        return;
    }
    p.Polyline({Off(0, 0), Off(w, 0), Off(w, k.qh(1, 3))});
    p.Polyline({Off(0, h), Off(w, h), Off(w, k.qh(2, 3))});
    p.Line(w - 4, 4, w - 4, k.qh(1, 3));
    p.Line(w - 4, h - 3, w - 4, k.qh(2, 3));
}

void AddKind224(const Fixture& k)
{
    const Plan& p = k.p;
    const double h = k.h, x = k.q(2, 3), w3 = k.q(1, 3);
    p.Polygon({Off(x, k.qh(2, 3)), Off(x - 5, k.qh(2, 3)), Off(x - 5, h - 2), Off(0, h - 2), Off(0, 2), Off(x - 5, 2),
               Off(x - 5, k.qh(1, 3)), Off(x, k.qh(1, 3))});
    // The arc runs from 28 to 338 degrees, so its 50-degree gap faces the tab on the right.
    p.Arc(2, 4, x - 7 - 2, h - 8, 28, 310);
    Trace(p).To(w3 - 4.5, h - 4).Bez(w3, h - 4, w3 - 8, 4, w3 - 5, 4).End();
}

} // namespace

void CDrawObject::BuildBuildingCorePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    // Fixture keeps a reference to p, not a copy, so p has to outlive it.
    const Fixture k(p);
    const double W = w, H = h;
    switch (m_nShapeKind) {
    case 196: {
        // Heights are measured up from the bottom in fractions of the width, which makes both arms
        // equally wide. At 100 x 100 they lie between 25 and 75 in x and in y, the centre line
        // turning at (50, 50).
        const double a = k.A(0.25), b = k.A(0.75), top = H - b, mid = H - k.A(0.5);
        p.Polygon({Off(a - 2, 0), Off(W, 0), Off(W, 2), Off(a - 2, 2)});
        p.Polygon({Off(0, H), Off(0, top), Off(2, top), Off(2, H)});
        p.Polygon({Off(a, 2), Off(a, top), Off(2, top), Off(2, H - a), Off(b, H - a), Off(b, 2)});
        p.Retraced({Off(k.A(0.5), 2), Off(k.A(0.5), mid), Off(2, mid)});
        break;
    }
    case 197: {
        const double m = k.B(0.5);
        k.Box(0, 0, W, m - 2);
        k.Box(0, m + 2, W, H);
        k.Box(0, m - 2, W, m + 2);
        p.Line(0, 2, W, 2);
        p.Line(0, H - 2, W, H - 2);
        for (int i = 1; i <= 9; ++i)
            p.Line(k.q(i, 10), 2, k.q(i, 10), m - 2);
        for (int i = 1; i <= 9; ++i)
            p.Line(k.q(i, 10), m + 2, k.q(i, 10), H - 2);
        break;
    }
    case 198: AddStraightStaircase(k, true); break;
    case 199: AddStraightStaircase(k, false); break;
    case 200: AddSpiralStaircase(k); break;
    case 201: AddSemicircleStaircase(k); break;
    case 202: AddQuarterStaircase(k); break;
    case 203:
        p.Rect(0, 0, W, H);
        p.Polyline({Off(0, H), Off(k.A(0.5), 0), Off(0, H), Off(W, k.B(0.5)), Off(0, H)});
        break;
    case 204:
        p.Rect(k.q(1, 2), 0, k.q(1, 2) + 1, H);
        p.Rect(k.q(1, 4), k.qh(3, 5), k.q(1, 4) + 1, k.qh(2, 5) + 1);
        Trace(p).Arc(0, 0, W, H, -90, 180).Arc(0, 0, W, H, 90, -180).End();
        break;
    case 205: AddEscalator(k); break;
    case 206:
        p.Polyline({Off(0, 0), Off(W, 0), Off(W, 1), Off(0, 1)});
        k.Box(2, 2, W - 2, H - 1);
        break;
    case 207: p.Polygon({Off(0, k.B(0.5) - 1), Off(W, k.B(0.5) - 1), Off(W, k.B(0.5) + 1), Off(0, k.B(0.5) + 1)}); break;
    case 208: p.Polygon({Off(0, 0), Off(W, 0), Off(W, H), Off(W - 2, H), Off(W - 2, 2), Off(0, 2)}); break;
    case 209:
        p.Polygon({Off(0, k.B(0.6)), Off(0, 0), Off(W, 0), Off(W, H), Off(W - 2, H), Off(W - 2, 2), Off(2, 2), Off(2, k.B(0.6))});
        break;
    case 210:
    case 211: AddHandrailArcs(k, m_nShapeKind); break;
    case 212:
        k.EllipseIn(0, 0, W, H);
        k.EllipseIn(2, 2, W - 2, H - 2);
        break;
    case 213: k.SideToilet(1.5, 1.5); break;
    case 214:
        AddUrinalOfRow(k, false);
        AddUrinalOfRow(k, true);
        p.Polyline({Off(0, k.B(0.5) - 1), Off(W, k.B(0.5) - 1), Off(W, k.B(0.5)), Off(0, k.B(0.5))});
        break;
    case 215: AddWashroomSink(k); break;
    case 216:
        AddStall(k, 0);
        AddStall(k, k.B(0.5));
        break;
    case 217: {
        const double a = k.A(0.25), c = k.B(0.5);
        k.EllipseIn(0, 0, W, H);
        k.EllipseIn(2, 2, W - 2, H - 2);
        Trace(p).Arc(a, k.B(0.25), k.A(0.75) - a, k.B(0.75) - k.B(0.25), -120, 240).Close();
        p.Polygon({Off(a - 3, c - 1.5), Off(k.A(0.5), c - 1.5), Off(k.A(0.5), c + 1.5), Off(a - 3, c + 1.5)});
        k.Circle(k.A(0.5) + 5, c, 4);
        // The plus marks have a fixed size, reaching 6 units above and below c, so frames lower
        // than 20 go without them.
        if (h < 20)
            return;
        k.PlusPair(a, c);
        break;
    }
    case 218: k.Bidet(); break;
    case 219: AddToiletStall(k); break;
    case 220: k.Box(0, k.B(0.25), W, k.B(0.75)); break;
    case 221: p.Polygon({Off(0, 0), Off(k.q(1, 3), 0), Off(k.q(1, 3), H - k.q(1, 3)), Off(W, H - k.q(1, 3)), Off(W, H), Off(0, H)}); break;
    case 222: AddElevator(k, false); break;
    case 223: AddElevator(k, true); break;
    case 224: AddKind224(k); break;
    default: break;
    }
}
