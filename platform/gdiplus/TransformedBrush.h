#pragma once
// A brush with its own transform (texture, linear and path gradients): brush space is world
// space times this matrix, and the calls that change it are the same for all three.
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Matrix.h"

namespace Gdiplus {

class TransformedBrush : public Brush {
public:
    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    const Matrix& TransformRef() const { return m_transform; }

protected:
    explicit TransformedBrush(BrushType type) : Brush(type) {}
    TransformedBrush(const TransformedBrush&) = default;
    TransformedBrush& operator=(const TransformedBrush&) = default;
    // Ok, or the status every call on an unusable brush fails with.
    virtual Status UsableStatus() const { return Ok; }

    Matrix m_transform;

private:
    Status Done(Status s) const { return s == Ok ? Ok : SetStatus(s); }
};

} // namespace Gdiplus
