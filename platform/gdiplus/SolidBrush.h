#pragma once
// A brush of one colour (any alpha); the colour may be changed in place.
#include "platform/gdiplus/Brush.h"

namespace Gdiplus {

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color);

    Brush* Clone() const override;
    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;

    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
    // For the rest of the layer.
    Color GetColorValue() const { return m_color; }

private:
    Color m_color;
};

} // namespace Gdiplus
