#pragma once
// Tiles a copy of an image. Brush space is world space (tile origin at world (0, 0)) times the
// brush transform; flip wraps tile a mirrored 2x2 block; clamp paints the image once.
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Matrix.h"

#include <QImage>

namespace Gdiplus {

class Image;

class TextureBrush : public Brush {
public:
    // An empty or failed image makes an invalid brush: fills with it are skipped.
    TextureBrush(const Image* image, WrapMode wrapMode = WrapModeTile);
    TextureBrush(const Image* image, WrapMode wrapMode, const RectF& srcRect);
    TextureBrush(const Image* image, WrapMode wrapMode, REAL x, REAL y, REAL w, REAL h);
    TextureBrush(const Image* image, const RectF& srcRect);
    Brush* Clone() const override { return new TextureBrush(*this); }

    bool IsValid() const { return !m_tile.isNull(); }
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return m_wrap; }
    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    // The tile as copied (before wrapping).
    const QImage& Tile() const { return m_tile; }

    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;

private:
    void Init(const Image* image, WrapMode wrapMode, const RectF* srcRect);
    QImage m_tile;
    WrapMode m_wrap = WrapModeTile;
    Matrix m_transform;
};

} // namespace Gdiplus
