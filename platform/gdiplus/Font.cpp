#include "platform/gdiplus/Font.h"

#include <cmath>
#include <memory>

namespace Gdiplus {

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : m_family(family ? *family : FontFamily()), m_emSize(emSize), m_style(style), m_unit(unit)
{
    m_valid = family && family->IsAvailable() && std::isfinite(emSize) && emSize > 0 && unit >= UnitWorld &&
              unit <= UnitMillimeter;
    if (!m_valid)
        SetStatus(family && !family->IsAvailable() ? FontFamilyNotFound : InvalidParameter);
}

Font::Font(const QString& familyName, REAL emSize, INT style, Unit unit)
    : Font(std::make_unique<FontFamily>(familyName).get(), emSize, style, unit)
{
}

Font::Font(const char16_t* familyName, REAL emSize, INT style, Unit unit)
    : Font(familyName ? QString::fromUtf16(familyName) : QString(), emSize, style, unit)
{
}

Font* Font::Clone() const
{
    return new Font(*this);
}

Status Font::GetFamily(FontFamily* family) const
{
    if (!family || !m_valid)
        return SetStatus(InvalidParameter);
    *family = m_family;
    return Ok;
}

REAL Font::EmSizeInPixels(REAL dpi) const
{
    switch (m_unit) {
    case UnitPoint:
        return m_emSize * dpi / 72.0f;
    case UnitInch:
        return m_emSize * dpi;
    case UnitDocument:
        return m_emSize * dpi / 300.0f;
    case UnitMillimeter:
        return m_emSize * dpi / 25.4f;
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel:
        break;
    }
    return m_emSize;
}

REAL Font::GetHeight(REAL dpi) const
{
    if (!m_valid)
        return 0;
    // Design units scale linearly; a raw font at the size would round to 1/64 pixel.
    const uint16_t em = m_family.GetEmHeight(m_style);
    return em ? EmSizeInPixels(dpi) * REAL(m_family.GetLineSpacing(m_style)) / REAL(em) : 0;
}

QRawFont Font::RawFont(REAL pixelSize) const
{
    return m_valid ? m_family.RawFont(m_style, pixelSize) : QRawFont();
}

QFont Font::ToQFont(REAL pixelSize) const
{
    QFont f(m_family.ResolvedFamily());
    f.setBold((m_style & FontStyleBold) != 0);
    f.setItalic((m_style & FontStyleItalic) != 0);
    f.setUnderline((m_style & FontStyleUnderline) != 0);
    f.setStrikeOut((m_style & FontStyleStrikeout) != 0);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // At 72 dpi a point is a pixel, so the point size carries the fraction.
    if (pixelSize > 0)
        f.setPointSizeF(qreal(pixelSize));
    return f;
}

} // namespace Gdiplus
