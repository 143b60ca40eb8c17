// Outline builder of the "Electrical" category of the floor plan (kinds 161-191): lights,
// fluorescent fittings, emergency fittings, pull-cord switches and the further symbols.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/FloorPlanFigures.h"

#include <cmath>

using floorplan::Off;
using floorplan::Plan;
using floorplan::Trace;

namespace {

using Sizes = floorplan::Sizes;

// Rays turn in eighths of a circle, k·π/4 with π taken as 3.14159.
constexpr double kPi = 3.14159;

// The point at radius r in direction k eighths about (cx, cy), as an offset.
Gdiplus::PointF Ray(double cx, double cy, double r, int k)
{
    // Page y grows downward, so k counts clockwise from the right: 1 is lower right, 2 down, 4
    // left, 6 up. The result is not rounded and lacks the frame's corner, which Line adds.
    const double t = k * kPi / 4.0;
    return Off(cx + r * std::cos(t), cy + r * std::sin(t));
}

void AddRay(const Plan& p, double cx, double cy, double r0, double r1, int k)
{
    const Gdiplus::PointF a = Ray(cx, cy, r0, k), b = Ray(cx, cy, r1, k);
    p.Line(a.X, a.Y, b.X, b.Y);
}

// The ceiling outlet: a circle of radius w/3 about the centre and its rays out to w/2.
void AddOutlet(const Sizes& o, bool bEightRays)
{
    const Plan& p = o.p;
    const double cx = o.q(1, 2), cy = o.qh(1, 2), r = o.q(1, 3);
    // The circle uses whole-unit quotients, the rays the unrounded w/3 and w/2. Both go by the
    // width alone: at 100 x 60 the radius is 33 about y = 30, so the circle passes the frame by 3
    // at the top and bottom.
    p.Ellipse(cx - r, cy - r, o.q(2, 3), o.q(2, 3));
    const double r0 = o.w / 3.0, r1 = o.w / 2.0;
    for (const int k : {1, 3, 5, 7})
        AddRay(p, cx, cy, r0, r1, k);
    if (bEightRays)
        for (const int k : {0, 2, 4, 6})
            AddRay(p, cx, cy, r0, r1, k);
}

void AddMultiLightBar(const Sizes& o)
{
    const Plan& p = o.p;
    p.Rect(0, 0, o.q(1, 5), o.h);
    const float fh = float(o.ih);
    // The outer two heights are whole units, the middle two float fractions. At height 120 they
    // come to 20, about 46.6 and 73.2, and 100; the ellipses, 20 high, get their tops truncated to
    // 10, 36, 63 and 90.
    const double ys[4] = {o.qh(1, 6), double(2.33f * fh / 6.0f), double(3.66f * fh / 6.0f), o.qh(5, 6)};
    for (const double y : ys) {
        p.Line(o.q(1, 5), y, o.q(2, 5), y);
        p.Ellipse(o.q(2, 5), std::trunc(y - o.qh(1, 12)), o.q(3, 5), o.qh(1, 6));
    }
}

void AddDownlight(const Sizes& o)
{
    const Plan& p = o.p;
    // The circle and the arc take their size from the height, so both stay round at any width. At
    // 200 x 100 the circle spans x from 40 to 90 about cx = 65, the cross inside it has radius 22,
    // and the two lines start at x = 90.
    const double cx = o.q(1, 5) + o.qh(1, 4), cy = o.qh(1, 2), r = o.qh(1, 4) - 3;
    p.Ellipse(o.q(1, 5), o.qh(1, 4), o.qh(1, 2), o.qh(1, 2));
    p.Arc(0, 0, o.h, o.h, 90, 180);
    for (const int k : {1, 3}) {
        // Directions k and k + 4 are opposite, so each line passes through the centre.
        const Gdiplus::PointF a = Ray(cx, cy, r, k), b = Ray(cx, cy, r, k + 4);
        p.Line(a.X, a.Y, b.X, b.Y);
    }
    p.Line(o.q(1, 5) + o.qh(1, 2), o.qh(1, 4), o.w, o.qh(1, 4));
    p.Line(o.q(1, 5) + o.qh(1, 2), o.qh(3, 4), o.w, o.qh(3, 4));
}

void AddHatchedBox(const Sizes& o)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    p.Rect(0, 0, w, h);
    p.Line(o.q(1, 2), 0, o.q(1, 2), h);
    p.Line(0, o.qh(1, 2), w, o.qh(1, 2));
    // Diagonally opposite quarters are hatched alike: upper left and lower right with level lines,
    // the other two with upright ones. Index 4 is left out because the centre lines already lie
    // there.
    for (const int k : {1, 2, 3})
        p.Line(0, o.qh(k, 8), o.q(1, 2), o.qh(k, 8));
    for (const int k : {5, 6, 7})
        p.Line(o.q(1, 2), o.qh(k, 8), w, o.qh(k, 8));
    for (const int k : {1, 2, 3})
        p.Line(o.q(k, 8), o.qh(1, 2), o.q(k, 8), h);
    for (const int k : {5, 6, 7})
        p.Line(o.q(k, 8), 0, o.q(k, 8), o.qh(1, 2));
}

void AddLetters(const Sizes& o, int kind)
{
    const Plan& p = o.p;
    const double w = o.w, h = o.h;
    if (kind == 178) {
        // The pen goes back along the bar to the stem, which keeps the T in one figure.
        Trace(p).To(0, 0).To(o.q(1, 2) - 2, 0).To(o.q(1, 4) - 1, 0).To(o.q(1, 4) - 1, h).End();
        p.Polyline({Off(o.q(1, 2), 0), Off(o.q(3, 4), h), Off(w, 0)});
        return;
    }
    // One unit separates the letters: at width 100 the T ends at 33, the E runs from 34 to 66 and
    // the L starts at 67. The E goes back over its middle arm to remain a single figure.
    const double t = o.q(1, 3) + 1;
    Trace(p).To(0, 0).To(o.q(1, 3), 0).To(o.q(1, 6), 0).To(o.q(1, 6), h).End();
    Trace(p)
        .To(o.q(2, 3), 0)
        .To(t, 0)
        .To(t, o.qh(1, 2))
        .To(o.q(2, 3) - 1, o.qh(1, 2))
        .To(t, o.qh(1, 2))
        .To(t, h)
        .To(o.q(2, 3), h)
        .End();
    p.Polyline({Off(o.q(2, 3) + 1, 0), Off(o.q(2, 3) + 1, h), Off(w, h)});
}

} // namespace

void CDrawObject::BuildElectricalPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    // Sizes refers to p rather than copying it, so p has to live as long as o.
    const Sizes o(p);
    const double W = w, H = h;
    switch (m_nShapeKind) {
    case 161: p.Ellipse(0, 0, W, H); break;
    case 162: AddOutlet(o, false); break;
    case 163:
        p.Ellipse(0, o.qh(1, 2) - o.q(1, 3), o.q(2, 3), o.q(2, 3));
        p.Line(o.q(2, 3), o.qh(1, 2), W - 2, o.qh(1, 2));
        p.Line(W - 2, 2, W - 2, H - 2);
        break;
    case 164: AddMultiLightBar(o); break;
    case 165:
        p.Rect(0, 0, o.q(1, 5), H);
        p.Rect(o.q(1, 5), o.qh(1, 2) - o.q(1, 10), o.q(1, 5), o.q(1, 5));
        p.Ellipse(o.q(2, 5), o.qh(1, 10), o.q(3, 5), o.qh(4, 5));
        break;
    case 166: AddDownlight(o); break;
    case 167: AddOutlet(o, true); break;
    case 168:
        p.Line(0, o.qh(1, 3), 0, o.qh(2, 3));
        p.Line(W, o.qh(1, 3), W, o.qh(2, 3));
        p.Line(0, o.qh(1, 2), W, o.qh(1, 2));
        break;
    case 169:
        p.Rect(0, o.qh(1, 4), W, o.qh(1, 2));
        p.Polygon({Off(W, o.qh(1, 4)), Off(W, o.qh(3, 4)), Off(o.q(2, 3), o.qh(3, 4))});
        break;
    case 170:
        p.Rect(0, o.qh(3, 8), W, o.qh(1, 4));
        p.Polygon({Off(W, o.qh(3, 8)), Off(W, o.qh(5, 8)), Off(o.q(2, 3), o.qh(5, 8))});
        break;
    case 171:
        // The diameter is a third of the height in both directions, so the circle stays round
        // whatever the width.
        p.Ellipse(0, o.qh(2, 3), o.qh(1, 3), o.qh(1, 3));
        p.Polyline({Off(o.qh(1, 8), o.qh(2, 3)), Off(o.q(3, 4), 0), Off(W, o.qh(1, 3))});
        p.Line(o.q(3, 4), 0, o.q(3, 4), o.qh(1, 3) + 3);
        break;
    // The corners are listed in crossing order, giving two triangles that meet in the centre; with
    // the last two swapped this would be a plain rectangle.
    case 172: p.Polygon({Off(0, 0), Off(W, 0), Off(0, H), Off(W, H)}); break;
    case 173:
        p.Rect(o.q(1, 4), o.qh(1, 4), o.q(3, 4), o.qh(1, 2));
        p.Line(0, o.qh(1, 2), o.q(1, 4), o.qh(1, 2));
        p.Polygon({Off(o.q(1, 4), o.qh(1, 4)), Off(o.q(1, 2), o.qh(1, 4)), Off(o.q(1, 4), o.qh(3, 4)), Off(o.q(1, 2), o.qh(3, 4))});
        break;
    case 174:
    case 175:
        p.Ellipse(0, o.qh(2, 3), o.qh(1, 3), o.qh(1, 3));
        p.Line(o.qh(1, 4), o.qh(3, 4), o.q(3, 4), 0);
        if (m_nShapeKind == 175)
            p.Polygon({Off(o.q(1, 4), o.qh(1, 2)), Off(W, o.qh(1, 2)), Off(W, o.qh(1, 4))});
        break;
    case 176: p.Polygon({Off(0, o.qh(1, 2)), Off(W, 0), Off(W, H)}); break;
    case 177:
        p.Polygon({Off(0, o.qh(1, 2)), Off(o.q(1, 2), 0), Off(o.q(1, 2), H)});
        p.Polygon({Off(o.q(1, 2), o.qh(1, 2)), Off(W, 0), Off(W, H)});
        break;
    case 178:
    case 179: AddLetters(o, m_nShapeKind); break;
    case 180:
        p.Rect(0, 3, o.q(1, 3), H - 6);
        p.Polygon({Off(o.q(1, 3), 0), Off(o.q(1, 3), H), Off(o.q(1, 2), H - 6), Off(o.q(1, 2), 3)});
        p.Line(o.q(1, 2), 3, o.q(4, 5), H - 6);
        break;
    case 181: {
        const double x = o.q(1, 2) - 2;
        p.Rect(0, 0, W, H);
        p.Line(o.q(1, 3) - 2, o.qh(1, 3), o.q(2, 3) - 2, o.qh(1, 3));
        Trace(p).To(x, o.qh(1, 5)).To(x, o.qh(3, 5)).Bez(x, o.qh(4, 5), o.q(2, 3), o.qh(4, 5), o.q(2, 3), o.qh(3, 5)).End();
        p.Ellipse(o.q(2, 3), o.qh(1, 5), 4, 4);
        break;
    }
    case 182: {
        const double bw = o.q(1, 4), bh = o.qh(1, 4);
        p.Rect(0, 0, W, H);
        // Each figure joins two half-ellipse caps lying diagonally opposite. The second cap sweeps
        // backwards, so the joining line and the one Close adds cross between the caps and form a
        // figure eight. The next trace does the same along the other diagonal.
        Trace(p).Arc(o.q(1, 5), o.qh(1, 5), bw, bh, 135, 180).Arc(o.q(1, 2), o.qh(11, 20), bw, bh, 135, -180).Close();
        Trace(p).Arc(o.q(11, 20), o.qh(1, 5), bw, bh, 225, 180).Arc(o.q(1, 5), o.qh(11, 20), bw, bh, 225, -180).Close();
        break;
    }
    case 183:
    case 187: p.Rect(0, 0, W, H); break;
    case 184:
        p.Ellipse(0, 0, W, H);
        p.Rect(0, 0, W, H);
        break;
    case 185:
        // Close draws the straight side at half the width, and the two bent lines that follow end
        // on it.
        Trace(p).Arc(0, 0, W, H, -90, 180).Close();
        p.Polyline({Off(0, 0), Off(0, o.qh(1, 3)), Off(o.q(1, 2), o.qh(1, 3))});
        p.Polyline({Off(0, H), Off(0, o.qh(2, 3)), Off(o.q(1, 2), o.qh(2, 3))});
        break;
    case 186:
        p.Rect(0, 0, W, H);
        p.Line(0, 0, W, H);
        break;
    case 188:
        p.Ellipse(0, 0, W, H);
        p.Ellipse(o.q(1, 4), o.qh(1, 4), o.q(1, 2), o.qh(1, 2));
        p.Line(o.q(1, 2), 0, o.q(1, 2), H);
        p.Line(0, o.qh(1, 2), W, o.qh(1, 2));
        break;
    case 189: AddHatchedBox(o); break;
    case 190:
        p.Rect(0, 0, W, H);
        p.Line(0, 0, W, H);
        p.Line(0, H, W, 0);
        break;
    case 191:
        p.Rect(0, 0, W, H);
        p.Polyline({Off(o.q(1, 6), o.qh(1, 6)), Off(o.q(1, 2), o.qh(5, 6)), Off(o.q(5, 6), o.qh(1, 6))});
        break;
    default: break;
    }
}
