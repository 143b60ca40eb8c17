// Outline builder of the "Kitchen and Bathroom" category of the floor plan (kinds 81-113):
// sinks, showers, baths, toilets, basins, cabinets, stoves, appliances. Drains, spouts and
// handle marks keep their size in page units.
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

// The spout band of the sinks from `a` to `b` about the middle line.
void Spout(const Fixture& k, double a, double b, bool bClosed)
{
    // The band is 3 units wide at any scale. The open form leaves out the short side at `a`.
    const double c = k.B(0.5);
    if (bClosed)
        k.p.Polygon({Off(a, c - 1.5), Off(b, c - 1.5), Off(b, c + 1.5), Off(a, c + 1.5)});
    else
        k.p.Polyline({Off(a, c - 1.5), Off(b, c - 1.5), Off(b, c + 1.5), Off(a, c + 1.5)});
}

// The kind picks one large bowl, two bowls, or a small bowl above a larger one. Bowls scale with
// the frame, while circles and the spout's width stay fixed.
void AddSink(const Fixture& k, int kind)
{
    const Plan& p = k.p;
    const double w3 = k.q(1, 3), w23 = k.q(2, 3);
    p.Rect(0, 0, k.w, k.h);
    if (kind == 81) {
        k.RoundedRect(w3, k.B(0.1), k.A(0.9), k.B(0.9), k.A(0.25), k.B(0.25));
        k.Circle(w23, k.B(0.5), 4);
        k.Circle(w23, k.B(0.5), 3);
        k.Circle(k.A(0.125), k.B(0.5), 3);
        // The open end falls on the centre of the circle drawn just before, so no line crosses it.
        // Kind 83 has no circle there and closes its spout instead.
        Spout(k, k.A(0.125), k.A(0.5), false);
        return;
    }
    if (kind == 82) {
        k.RoundedRect(w3, k.B(0.1), k.A(0.9), k.B(0.4) + 4, k.A(0.05), k.B(0.05));
        k.RoundedRect(w3, k.B(0.6), k.A(0.9), k.B(0.9), k.A(0.05), k.B(0.05));
        k.Circle(k.A(0.125), k.B(0.5), 3);
        k.Circle(w23, k.B(0.25), 3);
        k.Circle(w23, k.B(0.75), 3);
        Spout(k, k.A(0.125), k.A(0.5), false);
        return;
    }
    k.RoundedRect(k.A(0.5) - 2, k.qh(1, 3), k.A(0.9), k.B(0.5), k.A(0.05), k.B(0.05));
    k.RoundedRect(w3, k.B(0.6), k.A(0.9), k.B(0.9), k.A(0.05), k.B(0.05));
    k.Circle(w23, k.B(0.4) + 1.5, 3);
    k.Circle(w23, k.B(0.75), 3);
    Spout(k, k.A(0.125), k.A(0.5), true);
}

// A drain square 4 across about (x, y).
void Drain(const Fixture& k, double x, double y) { k.Box(x - 2, y - 2, x + 2, y + 2); }

// All three trays are drawn with an edge 2 units thick, and fold lines run from the inner corners
// to the corners of the drain squares. The ends at plus and minus 2 match the drain's half size
// and have to change with it.
void AddShower(const Fixture& k, int kind)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, mx = k.A(0.5), my = k.B(0.5);
    if (kind == 84) {
        p.Rect(0, 0, w, h);
        p.Retraced({Off(w - 2, 2), Off(2, 2), Off(2, h - 2), Off(w - 2, h - 2)});
        Drain(k, mx, my);
        p.Line(2, 2, mx - 2, my - 2);
        p.Line(w - 2, h - 2, mx + 2, my + 2);
        p.Line(2, h - 2, mx - 2, my + 2);
        p.Line(w - 2, 2, mx + 2, my - 2);
        return;
    }
    if (kind == 85) {
        // The upper right corner of this tray is cut off, so the drain moves to the lower left, at
        // 1/3 and 2/3. The tray has five inner corners for four drain corners, and the two beside
        // the cut share the upper right one.
        const double dx = k.q(1, 3), dy = k.qh(2, 3);
        p.Polygon({Off(mx, 0), Off(0, 0), Off(0, h), Off(w, h), Off(w, my)});
        p.Retraced({Off(w - 2, my), Off(w - 2, h - 2), Off(2, h - 2), Off(2, 2), Off(mx, 2)});
        Drain(k, dx, dy);
        p.Line(w - 2, h - 2, dx + 2, dy + 2);
        p.Line(2, h - 2, dx - 2, dy + 2);
        p.Line(2, 2, dx - 2, dy - 2);
        p.Line(mx, 2, dx + 2, dy - 2);
        p.Line(w - 2, my, dx + 2, dy - 2);
        return;
    }
    // Two drains at a quarter and three quarters of the height split the tray into halves. The
    // side points at the middle height serve as corners for both.
    const double up = k.B(0.25), down = k.B(0.75);
    p.Rect(0, 0, w, h);
    p.Retraced({Off(w - 2, 2), Off(2, 2), Off(2, h - 2), Off(w - 2, h - 2), Off(w - 2, my)});
    Drain(k, mx, up);
    p.Line(2, 2, mx - 2, up - 2);
    p.Line(w - 2, my, mx + 2, up + 2);
    p.Line(2, my, mx - 2, up + 2);
    p.Line(w - 2, 2, mx + 2, up - 2);
    Drain(k, mx, down);
    p.Line(2, my, mx - 2, down - 2);
    p.Line(w - 2, my, mx + 2, down - 2);
    p.Line(2, h - 2, mx - 2, down + 2);
    p.Line(w - 2, h - 2, mx + 2, down + 2);
}

// Bathtubs 87 and 88; false when the frame is too low for the handle marks.
bool AddBathtub(const Fixture& k, int kind)
{
    const Plan& p = k.p;
    p.Rect(0, 0, k.w, k.h);
    // The round end is two quarter arcs in overlapping boxes. At h = 100 they cover 10 to 60 and
    // 40 to 90, so the right side runs straight from 35 to 65 between them. The left corners stay
    // square.
    if (kind == 87)
        Trace(p)
            .Arc(k.q(13, 30), k.B(0.1), k.q(14, 15) - k.q(13, 30), k.B(0.6) - k.B(0.1), -90, 90)
            .Arc(k.q(13, 30), k.B(0.4), k.q(14, 15) - k.q(13, 30), k.B(0.9) - k.B(0.4), 0, 90)
            .To(k.A(0.1), k.B(0.9))
            .To(k.A(0.1), k.B(0.1))
            .Close();
    else
        k.EllipseIn(k.A(0.15), k.B(0.1), k.A(0.95), k.B(0.9));
    const double c = k.B(0.5);
    k.Circle(k.A(0.25), c, 4);
    k.Circle(k.A(0.25), c, 3);
    k.Circle(k.A(0.05), c, 3);
    const double e = kind == 87 ? k.A(0.125) : k.q(1, 6);
    p.Polyline({Off(k.A(0.05), c - 2), Off(e, c - 2), Off(e, c + 1), Off(k.A(0.05), c + 1)});
    // The tub and its fittings are already in the path at this point; the early return leaves out
    // the handle marks and also tells the caller not to change the fill mode.
    if (k.ih < 20)
        return false;
    k.HandleMarks(k.A(0.05), c);
    return true;
}

// The rim and its inner line are 240 degree arcs from -120 to 120, open toward the left, where
// closing them adds a straight wall side. The inner box is inset by dh all round.
void AddBasin96(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, dh = k.dh(), mx = k.A(0.5), c = k.B(0.5);
    Trace(p).Arc(0, 0, w, h, -120, 240).Close();
    Trace(p).Arc(dh, dh, w - 2 * dh, h - 2 * dh, -120, 240).Close();
    k.EllipseIn(mx, 2 * dh, w - dh, h - 2 * dh);
    k.Circle(k.q(2, 3) + 2, c, 4);
    p.Polygon({Off(mx - 2, c - 1.5), Off(mx + 4, c - 1.5), Off(mx + 4, c + 1.5), Off(mx - 2, c + 1.5)});
    // These four strokes form two small plus marks, one on either side of the spout, in fixed
    // units.
    p.Line(mx - 3, c - 4, mx, c - 4);
    p.Line(mx - 1, c - 6, mx - 1, c - 3);
    p.Line(mx - 3, c + 4, mx, c + 4);
    p.Line(mx - 1, c + 5, mx - 1, c + 2);
}

bool AddBasin97(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, c = k.B(0.5), a = k.A(0.25);
    // The outline goes down the flat left side and back over a half-ellipse, whose negative sweep
    // takes it from bottom to top. At w = 80 the arc box spans 40 to 80, so the curve begins at x
    // = 60.
    Trace(p).To(0, 0).To(0, h).Arc(k.A(0.5), 0, w - k.A(0.5), h, 90, -180).Close();
    Trace(p)
        .To(k.q(1, 3), k.qh(1, 6))
        .To(k.q(1, 3), k.qh(5, 6))
        .Arc(k.A(0.5), k.qh(1, 6), k.A(0.9) - k.A(0.5), k.qh(5, 6) - k.qh(1, 6), 90, -180)
        .Close();
    k.Circle(k.q(2, 3) + 2, c, 4);
    p.Polygon({Off(a - 3, c - 1.5), Off(a + 5, c - 1.5), Off(a + 5, c + 1.5), Off(a - 3, c + 1.5)});
    if (k.ih < 20)
        return false;
    k.PlusPair(a, c);
    return true;
}

// The rim is a pair of ellipses 2 units apart, and the bowl is a 240 degree arc closed by a chord
// on the left. Frames lower than 20 get no plus marks and return false.
bool AddBasin98(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, c = k.B(0.5), a = k.A(0.25), m = k.A(0.5);
    k.EllipseIn(0, 0, w, h);
    k.EllipseIn(2, 2, w - 2, h - 2);
    Trace(p).Arc(a, k.B(0.25), k.A(0.75) - a, k.B(0.75) - k.B(0.25), -120, 240).Close();
    p.Polygon({Off(a - 3, c - 2), Off(m - 1, c - 2), Off(m - 1, c + 1), Off(a - 3, c + 1)});
    k.Circle(m + 3, c, 4);
    if (k.ih < 20)
        return false;
    k.PlusPair(a, c);
    return true;
}

void AddBasin99(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, c = k.B(0.5);
    const int64_t tenth = floorplan::Q(k.ih, 1, 10);
    // A tenth of the height is used from 3 upward, and smaller values become 4. A height of 50
    // gives 5 and a height of 20 gives 4, so dr is at least 3.
    const double dr = double(tenth > 2 ? tenth : 4);
    p.Rect(0, 0, w, h);
    k.Box(2, 2, w - 2, h - 2);
    k.RoundedRect(k.A(0.25), k.B(0.1), k.A(0.8) + dr, k.B(0.8) + dr, dr / 2, dr / 2);
    const double s = k.q(1, 6);
    p.Polygon({Off(s - 2, c - 2), Off(s + 6, c - 2), Off(s + 6, c + 1), Off(s - 2, c + 1)});
    k.Circle(w - 6, c, 4);
    k.PlusPair(k.A(0.2), c);
}

// The double basin 100: the upper bowl and spout, and the lower ones when the frame is high
// enough for the taps.
bool AddBasin100(const Fixture& k)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h, a = k.A(0.25);
    p.Rect(0, 0, w, h);
    k.Box(2, 2, w - 2, h - 2);
    // The bowls stay 5 units apart around the middle. At h = 40 the upper one spans 4 to 17 and
    // the lower one 22 to 36.
    k.RoundedRect(k.A(0.375), 4, k.A(0.8), k.B(0.5) - 3, 2, 1.5);
    auto spout = [&](double c) { p.Polygon({Off(a - 2, c - 2), Off(a + 6, c - 2), Off(a + 6, c + 1), Off(a - 2, c + 1)}); };
    spout(k.B(0.25));
    if (k.ih < 20)
        return false;
    k.PlusPair(a, k.B(0.25));
    k.RoundedRect(k.A(0.375), k.B(0.5) + 2, k.A(0.8), h - 4, 2, 1.5);
    spout(k.B(0.75));
    k.PlusPair(a, k.B(0.75));
    return true;
}

// A burner: the circle in the square of `side` with its top-left corner at (x, y).
void Burner(const Fixture& k, double x, double y, double side) { k.p.Ellipse(x, y, side, side); }

// Burner positions follow width and height, but their sizes follow the width alone, so they stay
// round. The range variant moves all four into the lower half to make room for a box above.
void AddStove(const Fixture& k, bool bRange)
{
    const Plan& p = k.p;
    const double dw = k.dw();
    p.Rect(0, 0, k.w, k.h);
    p.Line(dw, 0, dw, k.h);
    if (!bRange) {
        Burner(k, k.q(1, 3), k.B(0.25), k.A(0.2));
        Burner(k, k.A(0.6), k.B(0.2), k.q(1, 3));
        Burner(k, k.A(0.25), k.B(0.5), k.q(1, 3));
        Burner(k, k.q(2, 3), k.B(0.56), k.A(0.2));
        return;
    }
    k.Box(k.q(1, 3), k.qh(1, 6), k.q(5, 6), k.qh(5, 12));
    Burner(k, k.q(1, 3), k.B(0.75), k.A(0.2));
    Burner(k, k.A(0.6), k.B(0.68), k.q(1, 3));
    Burner(k, k.A(0.25), k.B(0.5), k.q(1, 3));
    Burner(k, k.q(2, 3), k.B(0.52), k.A(0.2));
}

// Kinds 81 to 113; false when an early stop leaves the fill mode as it was.
bool AddKitchenKind(const Fixture& k, int32_t kind)
{
    const Plan& p = k.p;
    const double w = k.w, h = k.h;
    switch (kind) {
    case 81:
    case 82:
    case 83: AddSink(k, kind); break;
    case 84:
    case 85:
    case 86: AddShower(k, kind); break;
    case 87:
    // The builder's result is passed on, since a low frame has to keep the path's fill mode. Kinds
    // that leave the switch by a break return true.
    case 88: return AddBathtub(k, kind);
    case 89:
        Trace(p).Arc(0, 0, k.A(0.5), h, 90, 180).Arc(k.A(0.5), 0, w - k.A(0.5), h, -90, 180).Close();
        // The inner oval keeps the arc widths and shifts the left box right and the right box left
        // by 2, which gives an even rim: its right edge is w - 2.
        Trace(p).Arc(2, 2, k.A(0.5), h - 4, 90, 180).Arc(k.A(0.5) - 2, 2, w - k.A(0.5), h - 4, -90, 180).Close();
        k.Circle(k.q(1, 3), k.B(0.5), 4);
        break;
    case 90:
        p.Polygon({Off(k.A(0.75), 0), Off(0, 0), Off(0, h), Off(w, h), Off(w, k.B(0.25))});
        p.Polygon({Off(w - 3, k.B(0.25)), Off(w - 3, h - 3), Off(3, h - 3), Off(3, 3), Off(k.A(0.75), 3)});
        p.Line(k.q(2, 3) - 3, 3, w - 3, k.qh(1, 3) + 3);
        p.Line(k.q(1, 3), h - 3, 3, k.qh(2, 3));
        k.Circle(10, 10, 4);
        break;
    case 91: k.SideToilet(2, 1); break;
    case 92:
        k.Box(0, k.qh(1, 6), k.q(1, 6), k.qh(5, 6));
        k.EllipseIn(k.q(1, 3), k.qh(1, 6), w, k.qh(5, 6));
        k.EllipseIn(k.q(5, 12), k.B(0.25), k.q(11, 12), k.B(0.75));
        // Both lines end at 2/3 of the width, the centre of the bowl's ellipse between 1/3 and w.
        // Its top and bottom are level there, so the lines run smoothly into the curve.
        p.Line(k.q(1, 6), k.qh(1, 6), k.q(2, 3), k.qh(1, 6));
        p.Line(k.q(1, 6), k.qh(5, 6), k.q(2, 3), k.qh(5, 6));
        k.Hinge(k.q(1, 12), k.B(0.5), 2, 1);
        break;
    case 93: {
        const double a = k.A(0.25);
        p.Polygon({Off(0, 0), Off(w, 2), Off(w, h - 2), Off(0, h)});
        p.Line(a, h - 1, a, 1);
        p.Polygon({Off(a + 4, h - 3), Off(a + 4, 3), Off(w - 1, 3), Off(w - 1, h - 3)});
        p.Polygon({Off(a + 8, h - 6), Off(a + 8, 6), Off(w - 4, 6), Off(w - 4, h - 6)});
        p.Line(a + 1, h - 3, a + 1, h - 6);
        break;
    }
    case 94: k.Bidet(); break;
    case 95: {
        const double dh = k.dh(), x = k.q(2, 3);
        p.Rect(0, 0, w, h);
        p.Polyline({Off(w, dh), Off(dh, dh), Off(dh, h - dh), Off(w, h - dh)});
        // This closes the figure just added, giving the inset its right side at x = w. It has to
        // come before the circle, because closing acts on the current figure.
        p.out->CloseFigure();
        k.Circle(k.A(0.25), k.B(0.5), 4);
        for (const double c : {k.B(0.75), k.B(0.25)})
            p.Polyline({Off(w, c + 2), Off(x, c + 2), Off(x, c - 2), Off(w, c - 2)});
        break;
    }
    case 96: AddBasin96(k); break;
    case 97: return AddBasin97(k);
    case 98: return AddBasin98(k);
    case 99: AddBasin99(k); break;
    case 100: return AddBasin100(k);
    // One concave polygon draws a frame 2 units thick along the top, right and bottom; the left
    // side stays open between y = 2 and h - 2.
    case 101: p.Polygon({Off(0, 0), Off(w, 0), Off(w, h), Off(0, h), Off(0, h - 2), Off(w - 2, h - 2), Off(w - 2, 2), Off(0, 2)}); break;
    case 102:
    case 103:
        p.Rect(0, 0, w, h);
        p.Line(w - 2, 0, w - 2, h);
        if (kind == 103)
            p.Line(0, k.B(0.5), w, k.B(0.5));
        break;
    case 104:
        k.Box(k.A(0.5), k.B(0.2), w, k.B(0.8));
        // The outline starts and ends on the box's top and bottom edges at 3/4 of the width, so
        // the body is not drawn across the box.
        p.Polyline({Off(k.A(0.75), k.B(0.2)), Off(k.A(0.75), 0), Off(0, 0), Off(0, h), Off(k.A(0.75), h), Off(k.A(0.75), k.B(0.8))});
        p.Line(k.A(0.25), h, k.A(0.25), 0);
        break;
    case 105: AddStove(k, false); break;
    case 106:
    case 113: p.Rect(0, 0, w, h); break;
    case 107: AddStove(k, true); break;
    case 108:
    case 109: {
        // The last 4 units of the width are kept for the handle, which is 2 wide and runs from y =
        // 4 to 10 in any frame. The strip of width dw is measured from the body's right edge, not
        // the frame's.
        const double x = w - 4 - k.dw();
        k.Box(0, 0, w - 4, h);
        p.Line(x, 0, x, h);
        k.Box(w - 4, 4, w - 2, 10);
        break;
    }
    case 110:
        k.Box(0, 0, w - 2, h);
        p.Line(w - 2, 0, 0, h);
        p.Line(0, 0, w - 2, h);
        p.Line(w, 0, w, h);
        break;
    case 111:
        p.Rect(0, 0, w, h);
        p.Line(w, 0, 0, h);
        p.Line(0, 0, w, h);
        p.Line(w, 0, w, h);
        break;
    case 112: {
        const int64_t quarter = floorplan::Q(k.iw, 1, 4);
        // The minimum of 2 keeps this line to the right of the one at x = 1 in narrow frames. At a
        // width of 4 a quarter would be 1 and both would coincide.
        const double dq = double(std::max<int64_t>(quarter, 2)), t = k.B(0.1);
        p.Rect(0, 0, w, h);
        p.Line(1, 0, 1, h);
        p.Line(dq, 0, dq, h);
        p.Polyline({Off(2, t), Off(2, t + 4), Off(3, t), Off(3, t + 4)});
        break;
    }
    // An unlisted kind adds no figures but still returns true, so the caller sets the fill mode
    // for it as well.
    default: break;
    }
    return true;
}

} // namespace

void CDrawObject::BuildKitchenAndBathroomPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Nothing is done for a null path, so the fill mode call below can use the pointer directly.
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    // Overlapping figures of one fixture fill without holes, unless the build stopped early.
    if (AddKitchenKind(Fixture(p), m_nShapeKind))
        pPath->SetFillMode(Gdiplus::FillModeWinding);
}
