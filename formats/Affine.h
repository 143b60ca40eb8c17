#pragma once
// A 2D affine map in SVG's order: x' = a x + c y + e, y' = b x + d y + f.
#include "platform/gdiplus/GdiplusTypes.h"

#include <cmath>

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine Translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotate(double degrees)
    {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    // This map applied after `inner`.
    Affine operator*(const Affine& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
    Gdiplus::PointF Map(Gdiplus::PointF p) const
    {
        return {float(a * p.X + c * p.Y + e), float(b * p.X + d * p.Y + f)};
    }
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
    // No rotation or skew: a shape's box maps onto a box.
    bool IsAxisAligned() const { return std::fabs(b) < 1e-9 && std::fabs(c) < 1e-9; }
    // Columns at right angles and of one length, not mirrored: a rotation with a uniform scale.
    bool IsSimilarity() const
    {
        const double n1 = std::hypot(a, b), n2 = std::hypot(c, d);
        return a * d - b * c > 0 && std::fabs(a * c + b * d) <= 1e-6 * n1 * n2 && std::fabs(n1 - n2) <= 1e-6 * n1;
    }
    double ScaleX() const { return std::hypot(a, b); }
    double ScaleY() const { return std::hypot(c, d); }
    // The angle in degrees the x axis is turned by, clockwise on the page.
    double RotationDegrees() const { return std::atan2(b, a) * 180.0 / 3.14159265358979323846; }
};
