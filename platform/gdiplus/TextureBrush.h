#pragma once
// Tiles a copy of an image. Brush space is world space (tile origin at world (0, 0)) times the
// brush transform; flip wraps tile a mirrored 2x2 block; clamp paints the image once.
#include "platform/gdiplus/TransformedBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/RecentCache.h"

#include <QBrush>
#include <QImage>

namespace Gdiplus {

class Image;

class TextureBrush : public TransformedBrush {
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
    // The tile as copied (before wrapping).
    const QImage& Tile() const { return m_tile; }

    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;
    // The same, for a target that samples device pixel i at i + `sample` (0.5 is the pixel's
    // centre in Qt's grid; 0 where pixel centres lie on whole coordinates).
    QBrush ToDeviceBrushSampledAt(const QTransform& worldToDevice, const QRectF& deviceBounds, qreal sample) const;

private:
    void Init(const Image* image, WrapMode wrapMode, const RectF* srcRect);
    QBrush LayOut(const QTransform& toDevice, const QRectF& deviceBounds, qreal sample) const;
    QImage m_tile;
    WrapMode m_wrap = WrapModeTile;
    // The device brush last laid out and what it was laid out for: a shape keeps its texture
    // brush and paints it the same way on every repaint, and the same image lets kept fills
    // find their pixels again.
    mutable CacheKey m_laidFor;
    mutable QBrush m_laid;
};

} // namespace Gdiplus
