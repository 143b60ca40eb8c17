#include "platform/gdiplus/TextLayout.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/StringFormat.h"

namespace Gdiplus {

void TextLayout::Clear()
{
    *this = TextLayout();
}

Status TextLayout::Lay(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& layoutRect,
                       const StringFormat* format)
{
    return LayOut(text, family, style, emSize, layoutRect, false, format);
}

Status TextLayout::LayAtPoint(const QString& text, const FontFamily* family, INT style, REAL emSize,
                              const PointF& origin, const StringFormat* format)
{
    return LayOut(text, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), true, format);
}

Status TextLayout::LayOut(const QString&, const FontFamily*, INT, REAL, const RectF&, bool, const StringFormat*)
{
    Clear();
    return NotImplemented;
}

QPainterPath TextLayout::GlyphOutlines() const
{
    return QPainterPath();
}

std::vector<RectF> TextLayout::Decorations() const
{
    return {};
}

} // namespace Gdiplus
