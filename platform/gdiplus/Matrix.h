#pragma once
// A GDI+-shaped affine matrix: six floats m11 m12 m21 m22 dx dy, row vectors ([x y 1] x M),
// the same convention as QTransform. Operations default to Prepend: the new operation is
// applied to points before the existing ones.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QTransform>

namespace Gdiplus {

class Matrix : public StatusHolder {
public:
    // The identity.
    Matrix();
    Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    // Maps `rect` onto the parallelogram whose top-left, top-right and bottom-left corners are
    // `dstplg[0..2]`. An empty rectangle leaves the identity and fails with InvalidParameter.
    Matrix(const RectF& rect, const PointF* dstplg);
    Matrix(const Rect& rect, const Point* dstplg);

    // A copy on the heap; the caller owns it.
    Matrix* Clone() const;

    // Writes the six elements m11 m12 m21 m22 dx dy to `m` (room for six).
    Status GetElements(REAL* m) const;
    Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
    REAL OffsetX() const { return m_m[4]; }
    REAL OffsetY() const { return m_m[5]; }

    Status Reset();
    // Combines with `matrix`: Prepend gives matrix x this, Append this x matrix.
    Status Multiply(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status Translate(REAL offsetX, REAL offsetY, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(REAL scaleX, REAL scaleY, MatrixOrder order = MatrixOrderPrepend);
    // Degrees; positive turns clockwise on the y-down page.
    Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(REAL angle, const PointF& center, MatrixOrder order = MatrixOrderPrepend);
    // x' = x + shearX * y, y' = shearY * x + y.
    Status Shear(REAL shearX, REAL shearY, MatrixOrder order = MatrixOrderPrepend);
    // A singular matrix fails with InvalidParameter and is left unchanged.
    Status Invert();

    Status TransformPoints(PointF* pts, INT count = 1) const;
    // Integer points are rounded to the nearest whole unit after mapping.
    Status TransformPoints(Point* pts, INT count = 1) const;
    // Like TransformPoints without the translation.
    Status TransformVectors(PointF* pts, INT count = 1) const;
    Status TransformVectors(Point* pts, INT count = 1) const;

    BOOL IsInvertible() const;
    BOOL IsIdentity() const;
    BOOL Equals(const Matrix* matrix) const;
    bool operator==(const Matrix& o) const;

    // Conversions for the other classes of the layer and for painting.
    QTransform ToQTransform() const;
    static Matrix FromQTransform(const QTransform& t);
    // Maps one point without touching the status.
    PointF Map(const PointF& p) const
    {
        return PointF(p.X * m_m[0] + p.Y * m_m[2] + m_m[4], p.X * m_m[1] + p.Y * m_m[3] + m_m[5]);
    }

private:
    // Sets this to a x b (row vectors: a applies first).
    void SetProduct(const REAL* a, const REAL* b);
    void Combine(const REAL* op, MatrixOrder order);

    REAL m_m[6];
};

} // namespace Gdiplus
