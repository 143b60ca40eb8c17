#include "platform/gdi/GdiFont.h"

#include "platform/gdiplus/FontFamily.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// The cell height a logical font gets when it asks for the default (height 0).
constexpr int kDefaultCellHeight = 16;

} // namespace

QString GdiFont::FaceName() const
{
    int n = 0;
    while (n < 32 && m_logFont.lfFaceName[n])
        ++n;
    return QString::fromUtf16(m_logFont.lfFaceName, n);
}

QFont GdiFont::ToQFont() const
{
    QString family = Gdiplus::FontFamily::ResolveFamilyName(FaceName());
    if (family.isEmpty()) {
        const BYTE kind = m_logFont.lfPitchAndFamily & 0xF0;
        family = Gdiplus::FontFamily::ResolveFamilyName(kind == FF_ROMAN ? "Times New Roman"
                                                        : kind == FF_MODERN ? "Courier New" : "Arial");
    }
    QFont font(family);
    font.setWeight(QFont::Weight(std::clamp<int>(m_logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : m_logFont.lfWeight, 1, 1000)));
    font.setItalic(m_logFont.lfItalic != 0);
    font.setUnderline(m_logFont.lfUnderline != 0);
    font.setStrikeOut(m_logFont.lfStrikeOut != 0);
    font.setHintingPreference(QFont::PreferNoHinting);

    // Measure the face once at a reference size to turn a cell height into an em height.
    constexpr int kReference = 100;
    font.setPixelSize(kReference);
    const QFontMetricsF reference(font);
    int em = 0;
    if (m_logFont.lfHeight < 0) {
        em = -m_logFont.lfHeight;
    } else {
        const int cell = m_logFont.lfHeight > 0 ? m_logFont.lfHeight : kDefaultCellHeight;
        const qreal cellAtReference = reference.ascent() + reference.descent();
        em = cellAtReference > 0 ? int(std::lround(cell * kReference / cellAtReference)) : cell;
    }
    em = std::max(1, em);
    if (m_logFont.lfWidth > 0) {
        const qreal average = reference.averageCharWidth() * em / kReference;
        if (average > 0)
            font.setStretch(std::clamp(int(std::lround(m_logFont.lfWidth * 100 / average)), 1, 4000));
    }
    font.setPixelSize(em);
    return font;
}
