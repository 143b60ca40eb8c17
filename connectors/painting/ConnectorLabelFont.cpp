/*
 * Hands out shared label fonts from a short per-thread list and measures text with them. Get looks
 * a font up by face, size and style or builds it, and Measure keeps its results inside the font,
 * so they last as long as the font does. Callers hold a shared pointer, so a font dropped from the
 * list lives on until they release it.
 */
#include "connectors/painting/ConnectorLabelFont.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/StringFormat.h"

#include <vector>

namespace {

struct Entry {
    QString face;
    int32_t emSize;
    Gdiplus::INT style;
    std::shared_ptr<const ConnectorLabelFont> font;
};

constexpr size_t kFonts = 16;
constexpr qsizetype kSizesPerFont = 512;

} // namespace

std::shared_ptr<const ConnectorLabelFont> ConnectorLabelFont::Get(const QString& face, int32_t emSize, Gdiplus::INT style)
{
    // Painting runs on the interface thread; each thread keeps its own fonts all the same.
    thread_local std::vector<Entry> fonts;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i].emSize == emSize && fonts[i].style == style && fonts[i].face == face) {
            // The most recently used stays at the front.
            if (i > 0)
                std::swap(fonts[i], fonts[i - 1]);
            // A hit moves one place forward, so it is now found at i - 1.
            return fonts[i > 0 ? i - 1 : 0].font;
        }
    }
    auto font = std::make_shared<const ConnectorLabelFont>(face, emSize, style);
    // The list is full at 16 fonts; the last one makes room.
    if (fonts.size() == kFonts)
        fonts.pop_back();
    fonts.insert(fonts.begin(), Entry{face, emSize, style, font});
    return font;
}

ConnectorLabelFont::ConnectorLabelFont(const QString& face, int32_t emSize, Gdiplus::INT style)
    : m_family(face), m_font(&m_family, Gdiplus::REAL(emSize), style, Gdiplus::UnitPixel), m_emSize(emSize),
      m_style(style)
{
}

Gdiplus::SizeF ConnectorLabelFont::Measure(const Gdiplus::Graphics& graphics, const QString& text) const
{
    // Unit, scale and resolution all affect the measured size. The text comes last, so colons in
    // it can't blur the key.
    const QString key = QString::number(int(graphics.GetPageUnit())) + QLatin1Char(':') +
                        QString::number(graphics.GetPageScale()) + QLatin1Char(':') +
                        QString::number(graphics.GetDpiX()) + QLatin1Char(':') + text;
    const auto it = m_sizes.constFind(key);
    if (it != m_sizes.constEnd())
        return *it;
    Gdiplus::RectF box;
    const Gdiplus::StringFormat format;
    graphics.MeasureString(reinterpret_cast<const char16_t*>(text.utf16()), Gdiplus::INT(text.size()), &m_font,
                           Gdiplus::PointF(0.0f, 0.0f), &format, &box);
    const Gdiplus::SizeF size(box.Width, box.Height);
    // At 512 sizes the whole store is emptied rather than tracking which are old; later calls
    // measure again.
    if (m_sizes.size() >= kSizesPerFont)
        m_sizes.clear();
    m_sizes.insert(key, size);
    return size;
}
