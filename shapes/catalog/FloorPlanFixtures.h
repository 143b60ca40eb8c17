#pragma once
// What the kitchen, bathroom and building-core builders share: fractions of the frame as
// whole units, boxes given by two corners, small marks of a fixed size, and the toilet and
// bidet symbols both pages show.
#include "shapes/catalog/FloorPlanFigures.h"

#include <algorithm>
#include <cmath>

namespace floorplan {

struct Fixture : Sizes {
    explicit Fixture(const Plan& plan) : Sizes(plan) {}
    // A decimal fraction of the width or height (0.25w), truncated to whole units.
    double A(double k) const { return std::trunc(k * w); }
    double B(double k) const { return std::trunc(k * h); }
    // The larger of a tenth of the height (of the width) and 2.
    double dh() const { return double(std::max<int64_t>(Q(ih, 1, 10), 2)); }
    double dw() const { return double(std::max<int64_t>(Q(iw, 1, 10), 2)); }

    void Box(double x0, double y0, double x1, double y1) const { p.Rect(x0, y0, x1 - x0, y1 - y0); }
    void EllipseIn(double x0, double y0, double x1, double y1) const { p.Ellipse(x0, y0, x1 - x0, y1 - y0); }
    // The circle `d` across centred on (x, y).
    void Circle(double x, double y, double d) const { p.Ellipse(x - d / 2, y - d / 2, d, d); }
    // Four quarter arcs in boxes 2rx x 2ry in the corners, from the top left round, closed.
    void RoundedRect(double x0, double y0, double x1, double y1, double rx, double ry) const
    {
        Trace(p)
            .Arc(x0, y0, 2 * rx, 2 * ry, 180, 90)
            .Arc(x1 - 2 * rx, y0, 2 * rx, 2 * ry, -90, 90)
            .Arc(x1 - 2 * rx, y1 - 2 * ry, 2 * rx, 2 * ry, 0, 90)
            .Arc(x0, y1 - 2 * ry, 2 * rx, 2 * ry, 90, 90)
            .Close();
    }
    // The tap handles above and below (x, c), four lines.
    void HandleMarks(double x, double c) const
    {
        p.Line(x - 2, c - 4, x + 2, c - 4);
        p.Line(x, c - 6, x, c - 3);
        p.Line(x - 2, c + 4, x + 2, c + 4);
        p.Line(x, c + 5, x, c + 2);
    }
    // Two small plus marks above and below (x, c).
    void PlusPair(double x, double c) const
    {
        p.Line(x - 1, c - 5, x + 1, c - 5);
        p.Line(x, c - 6, x, c - 4);
        p.Line(x - 1, c + 5, x + 1, c + 5);
        p.Line(x, c + 6, x, c + 4);
    }
    // The seat hinge of the toilets: a zigzag from c - up to c + down one unit wide.
    void Hinge(double x, double c, double up, double down) const
    {
        p.Polyline({Off(x, c - up), Off(x, c + down), Off(x + 1, c - up), Off(x + 1, c + down)});
    }
    // The toilet seen from the side wall: the tank on the left, the bowl a half ellipse.
    void SideToilet(double up, double down) const
    {
        Trace(p).To(0, h).To(0, 0).Arc(A(0.5), 0, w - A(0.5), h, -90, 180).Close();
        p.Line(q(1, 6), h, q(1, 6), 0);
        p.Line(q(1, 6) + 3, h, q(1, 6) + 3, 0);
        Hinge(q(1, 12), B(0.5), up, down);
    }
    // The bidet (and urinal): rim, inner rim, bowl and the front edge, at whole units.
    void Bidet() const
    {
        const double d = dh(), a = A(0.25), b = A(0.75), c = A(0.74), w3 = q(1, 3), h1 = B(0.25), h3 = B(0.75);
        Trace(p).To(a, 0).To(0, 0).To(0, h).To(a, h).To(b, h - 3).Bez(w, h - 3, w, 3, b, 3).Close();
        Trace(p).To(a, d).To(d, d).To(d, h - d).To(a, h - d).To(b, h - d - 3).Bez(w - d, h - d - 3, w - d, d + 3, b, d + 3).Close();
        Trace(p).To(w3, h1).Bez(w3 - d, h1 + d, w3 - d, h3 - d, w3, h3).To(c, h3 - d).Bez(c + d, h3 - d, c + d, h1 + d, c, h1 + d).Close();
        Trace(p).To(a, d).Bez(a - d, h1 + d, a - d, h3 - d, a, h - d).End();
    }
};

} // namespace floorplan
