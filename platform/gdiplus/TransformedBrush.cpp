/*
 * Guards each change or read of the brush matrix in the same order: the brush's own usability
 * first, then a null matrix argument, then the matrix operation. Failures are recorded through
 * SetStatus by Done, while success leaves the stored status alone.
 */
#include "platform/gdiplus/TransformedBrush.h"

namespace Gdiplus {

Status TransformedBrush::SetTransform(const Matrix* matrix)
{
    // Tested before the argument, so an unusable brush reports its own status even when the matrix
    // is null.
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    if (!matrix)
        return Done(InvalidParameter);
    m_transform = *matrix;
    return Ok;
}

Status TransformedBrush::GetTransform(Matrix* matrix) const
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    if (!matrix)
        return Done(InvalidParameter);
    *matrix = m_transform;
    return Ok;
}

Status TransformedBrush::ResetTransform()
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    return Done(m_transform.Reset());
}

Status TransformedBrush::MultiplyTransform(const Matrix* matrix, MatrixOrder order)
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    if (!matrix)
        return Done(InvalidParameter);
    // The matrix operation's own failure is passed on and recorded on the brush too.
    return Done(m_transform.Multiply(matrix, order));
}

Status TransformedBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order)
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    return Done(m_transform.Translate(dx, dy, order));
}

Status TransformedBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order)
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    return Done(m_transform.Scale(sx, sy, order));
}

Status TransformedBrush::RotateTransform(REAL angle, MatrixOrder order)
{
    if (Status s = UsableStatus(); s != Ok)
        return Done(s);
    return Done(m_transform.Rotate(angle, order));
}

} // namespace Gdiplus
