/*
 * Keeps one colour and builds a fresh Qt brush from it on each request, so a colour set in place
 * shows in the next brush.
 */
#include "platform/gdiplus/SolidBrush.h"

#include <QColor>

namespace Gdiplus {

SolidBrush::SolidBrush(const Color& color)
    : Brush(BrushTypeSolidColor)
    , m_color(color)
{
}

Brush* SolidBrush::Clone() const
{
    return new SolidBrush(*this);
}

QBrush SolidBrush::ToDeviceBrush(const QTransform&, const QRectF&) const
{
    // fromRgba keeps the alpha, which QColor's QRgb constructor would drop.
    return QBrush(QColor::fromRgba(m_color.GetValue()));
}

Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return SetStatus(InvalidParameter);
    *color = m_color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

} // namespace Gdiplus
