#pragma once
// A GDI+-shaped font: a family, an em size in a unit, and style bits (1 bold, 2 italic,
// 4 underline, 8 strike-out). A size that is not positive and finite makes the font invalid:
// text drawn or measured with it is skipped.
#include "platform/gdiplus/FontFamily.h"

#include <QFont>
#include <QRawFont>

namespace Gdiplus {

class Font : public StatusHolder {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Font(const QString& familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Font(const char16_t* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);

    Font* Clone() const;

    BOOL IsAvailable() const { return m_valid; }
    Status GetFamily(FontFamily* family) const;
    INT GetStyle() const { return m_style; }
    REAL GetSize() const { return m_emSize; }
    Unit GetUnit() const { return m_unit; }
    // Line spacing in pixels at `dpi` (96 for the screen).
    REAL GetHeight(REAL dpi) const;

    // For the rest of the layer.
    const FontFamily& Family() const { return m_family; }
    // The em size in device pixels at `dpi`; world, display and pixel units count as pixels.
    REAL EmSizeInPixels(REAL dpi = 96.0f) const;
    // A raw font of the face at `pixelSize`, for outlines and positions.
    QRawFont RawFont(REAL pixelSize) const;
    // A QFont of the face at `pixelSize` (fractional sizes through the point size at 72 dpi),
    // unhinted so widths scale linearly.
    QFont ToQFont(REAL pixelSize) const;

private:
    FontFamily m_family;
    REAL m_emSize = 0;
    INT m_style = 0;
    Unit m_unit = UnitPoint;
    bool m_valid = false;
};

} // namespace Gdiplus
