/*
 * Keeps an affine map as six floats and builds, combines, inverts and applies it. Translate,
 * Scale, Rotate and Shear each write their operation as a six-element array for Combine, which
 * picks the operand order and leaves the arithmetic to SetProduct. TransformPoints goes through
 * Map, while TransformVectors uses the first four elements alone. Bad arguments are reported
 * through SetStatus.
 */
#include "platform/gdiplus/Matrix.h"

#include <cmath>

namespace Gdiplus {

namespace {

bool AllFinite(const REAL* m, int n)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(m[i]))
            return false;
    return true;
}

} // namespace

Matrix::Matrix() : m_m{1, 0, 0, 1, 0, 0} {}

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : m_m{m11, m12, m21, m22, dx, dy} {}

Matrix::Matrix(const RectF& rect, const PointF* dstplg) : Matrix()
{
    // Both extents are divisors below, so zero is refused; a negative one passes and mirrors. The
    // delegated constructor has already set the identity, which is what a failure leaves.
    if (!dstplg || rect.Width == 0 || rect.Height == 0) {
        SetStatus(InvalidParameter);
        return;
    }
    // Example: rect (10, 20, 100, 50) onto (0,0), (200,0), (0,50) gives m11 = 200 / 100 = 2 and
    // m22 = 50 / 50 = 1, with m12 and m21 zero.
    const REAL m11 = (dstplg[1].X - dstplg[0].X) / rect.Width;
    const REAL m12 = (dstplg[1].Y - dstplg[0].Y) / rect.Width;
    const REAL m21 = (dstplg[2].X - dstplg[0].X) / rect.Height;
    const REAL m22 = (dstplg[2].Y - dstplg[0].Y) / rect.Height;
    // The offset is what remains after the linear part has moved the rectangle's own corner: in
    // the same example dx = 0 - 10 * 2 = -20 and dy = 0 - 20 * 1 = -20, so (10, 20) lands on (0,
    // 0).
    const REAL dx = dstplg[0].X - rect.X * m11 - rect.Y * m21;
    const REAL dy = dstplg[0].Y - rect.X * m12 - rect.Y * m22;
    SetElements(m11, m12, m21, m22, dx, dy);
}

Matrix::Matrix(const Rect& rect, const Point* dstplg) : Matrix()
{
    // Tested here because the conversion below reads three points; empty rectangles are left to
    // the RectF constructor.
    if (!dstplg) {
        SetStatus(InvalidParameter);
        return;
    }
    const PointF plg[3] = {dstplg[0], dstplg[1], dstplg[2]};
    *this = Matrix(RectF(rect), plg);
}

Matrix* Matrix::Clone() const
{
    return new Matrix(*this);
}

Status Matrix::GetElements(REAL* m) const
{
    if (!m)
        return SetStatus(InvalidParameter);
    for (int i = 0; i < 6; ++i)
        m[i] = m_m[i];
    return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    m_m[0] = m11;
    m_m[1] = m12;
    m_m[2] = m21;
    m_m[3] = m22;
    m_m[4] = dx;
    m_m[5] = dy;
    return Ok;
}

Status Matrix::Reset()
{
    return SetElements(1, 0, 0, 1, 0, 0);
}

void Matrix::SetProduct(const REAL* a, const REAL* b)
{
    // The products are all formed in locals before anything is stored, so no element is
    // overwritten while still needed.
    const REAL c11 = a[0] * b[0] + a[1] * b[2];
    const REAL c12 = a[0] * b[1] + a[1] * b[3];
    const REAL c21 = a[2] * b[0] + a[3] * b[2];
    const REAL c22 = a[2] * b[1] + a[3] * b[3];
    // The translation of `a` passes through the linear part of `b` before b's own is added.
    const REAL cdx = a[4] * b[0] + a[5] * b[2] + b[4];
    const REAL cdy = a[4] * b[1] + a[5] * b[3] + b[5];
    SetElements(c11, c12, c21, c22, cdx, cdy);
}

void Matrix::Combine(const REAL* op, MatrixOrder order)
{
    REAL self[6];
    for (int i = 0; i < 6; ++i)
        self[i] = m_m[i];
    // Example: on a matrix that scales by 2, Translate(10, 0) gives dx = 20 when prepended, since
    // the offset is scaled too, and dx = 10 when appended.
    if (order == MatrixOrderAppend)
        SetProduct(self, op);
    else
        SetProduct(op, self);
}

Status Matrix::Multiply(const Matrix* matrix, MatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    // Taken by value, so a matrix multiplied by itself is squared correctly.
    const REAL op[6] = {matrix->m_m[0], matrix->m_m[1], matrix->m_m[2], matrix->m_m[3], matrix->m_m[4], matrix->m_m[5]};
    Combine(op, order);
    return Ok;
}

Status Matrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order)
{
    const REAL op[6] = {1, 0, 0, 1, offsetX, offsetY};
    Combine(op, order);
    return Ok;
}

Status Matrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order)
{
    const REAL op[6] = {scaleX, 0, 0, scaleY, 0, 0};
    Combine(op, order);
    return Ok;
}

Status Matrix::Rotate(REAL angle, MatrixOrder order)
{
    // An infinite or NaN angle would fill the matrix with NaN.
    if (!std::isfinite(angle))
        return SetStatus(InvalidParameter);
    // Quarter turns are exact, as QTransform makes them, so rotated boxes keep whole coordinates.
    REAL s, c;
    // Brings the angle into one positive turn for the exact comparisons: -90 becomes 270 and 450
    // becomes 90. fmod keeps the sign of its argument, hence the added 360.
    const double turns = std::fmod(double(angle), 360.0);
    const double whole = turns < 0 ? turns + 360.0 : turns;
    if (whole == 0.0) {
        s = 0; c = 1;
    } else if (whole == 90.0) {
        s = 1; c = 0;
    } else if (whole == 180.0) {
        s = 0; c = -1;
    } else if (whole == 270.0) {
        s = -1; c = 0;
    } else {
        // Uses the angle as given, not `whole`, so a tiny negative angle keeps its value even
        // where adding 360 would round it away.
        const double rad = double(angle) * 3.14159265358979323846 / 180.0;
        s = REAL(std::sin(rad));
        c = REAL(std::cos(rad));
    }
    // At 90 degrees c = 0 and s = 1, so (1, 0) goes to (0, 1), which is downwards on a y-down
    // page.
    const REAL op[6] = {c, s, -s, c, 0, 0};
    Combine(op, order);
    return Ok;
}

// Either way points are moved by -center, turned, then moved back. Appended steps reach points in
// call order and prepended ones in reverse, so the two branches issue the translations in opposite
// order. Translate returns Ok whatever it gets, so only Rotate's status matters.
Status Matrix::RotateAt(REAL angle, const PointF& center, MatrixOrder order)
{
    if (order == MatrixOrderAppend) {
        Translate(-center.X, -center.Y, MatrixOrderAppend);
        const Status s = Rotate(angle, MatrixOrderAppend);
        Translate(center.X, center.Y, MatrixOrderAppend);
        return s;
    }
    Translate(center.X, center.Y, MatrixOrderPrepend);
    const Status s = Rotate(angle, MatrixOrderPrepend);
    Translate(-center.X, -center.Y, MatrixOrderPrepend);
    return s;
}

Status Matrix::Shear(REAL shearX, REAL shearY, MatrixOrder order)
{
    // shearX belongs in m21, where it multiplies y: Shear(2, 0) takes (1, 1) to (3, 1).
    const REAL op[6] = {1, shearY, shearX, 1, 0, 0};
    Combine(op, order);
    return Ok;
}

Status Matrix::Invert()
{
    const REAL det = m_m[0] * m_m[3] - m_m[1] * m_m[2];
    if (det == 0 || !std::isfinite(det))
        return SetStatus(InvalidParameter);
    // The adjugate over the determinant. Example: {2, 0, 0, 4, 10, 20} has det 8, giving i11 =
    // 0.5, i22 = 0.25, idx = -40 / 8 = -5 and idy = -40 / 8 = -5, so (10, 20) returns to (0, 0).
    const REAL i11 = m_m[3] / det, i12 = -m_m[1] / det, i21 = -m_m[2] / det, i22 = m_m[0] / det;
    const REAL idx = (m_m[2] * m_m[5] - m_m[3] * m_m[4]) / det;
    const REAL idy = (m_m[1] * m_m[4] - m_m[0] * m_m[5]) / det;
    const REAL inv[6] = {i11, i12, i21, i22, idx, idy};
    // A tiny non-zero determinant passes the test above yet can push a quotient to infinity;
    // checking before the store keeps the old elements.
    if (!AllFinite(inv, 6))
        return SetStatus(InvalidParameter);
    return SetElements(i11, i12, i21, i22, idx, idy);
}

Status Matrix::TransformPoints(PointF* pts, INT count) const
{
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        pts[i] = Map(pts[i]);
    return Ok;
}

Status Matrix::TransformPoints(Point* pts, INT count) const
{
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        // Rounding waits until the offset is added: with m11 = 0.4 and dx = 0.4, x = 1 maps to 0.8
        // and rounds to 1, where rounding each part would give 0.
        const PointF p = Map(PointF(pts[i]));
        pts[i] = Point(RoundToInt(p.X), RoundToInt(p.Y));
    }
    return Ok;
}

Status Matrix::TransformVectors(PointF* pts, INT count) const
{
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        pts[i] = PointF(pts[i].X * m_m[0] + pts[i].Y * m_m[2], pts[i].X * m_m[1] + pts[i].Y * m_m[3]);
    return Ok;
}

Status Matrix::TransformVectors(Point* pts, INT count) const
{
    if (!pts || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        const REAL x = REAL(pts[i].X), y = REAL(pts[i].Y);
        pts[i] = Point(RoundToInt(x * m_m[0] + y * m_m[2]), RoundToInt(x * m_m[1] + y * m_m[3]));
    }
    return Ok;
}

BOOL Matrix::IsInvertible() const
{
    const REAL det = m_m[0] * m_m[3] - m_m[1] * m_m[2];
    return det != 0 && std::isfinite(det);
}

BOOL Matrix::IsIdentity() const
{
    // Exact comparison: a matrix that is off by one rounding step does not count as the identity.
    return m_m[0] == 1 && m_m[1] == 0 && m_m[2] == 0 && m_m[3] == 1 && m_m[4] == 0 && m_m[5] == 0;
}

BOOL Matrix::Equals(const Matrix* matrix) const
{
    return matrix && *this == *matrix;
}

bool Matrix::operator==(const Matrix& o) const
{
    // NaN differs from itself, so a matrix holding one is unequal even to itself; 0 and -0 compare
    // equal.
    for (int i = 0; i < 6; ++i)
        if (m_m[i] != o.m_m[i])
            return false;
    return true;
}

QTransform Matrix::ToQTransform() const
{
    return QTransform(m_m[0], m_m[1], m_m[2], m_m[3], m_m[4], m_m[5]);
}

Matrix Matrix::FromQTransform(const QTransform& t)
{
    // Doubles narrow to float here, and any projective part of `t` is dropped.
    return Matrix(REAL(t.m11()), REAL(t.m12()), REAL(t.m21()), REAL(t.m22()), REAL(t.dx()), REAL(t.dy()));
}

} // namespace Gdiplus
