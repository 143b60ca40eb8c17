#pragma once
// The font of connector labels, kept per face, em size and style: a page of labelled
// connectors paints with a handful of fonts, and each label's measured size is kept with its
// font. Faces resolve through the platform's face map ("Arial" to its metric twin).
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Gdiplus {
class Graphics;
}

class ConnectorLabelFont {
public:
    // The font for the face, em size in pixels and style bits (1 bold, 2 italic, 4 underline);
    // the same object while it stays among the recently used.
    static std::shared_ptr<const ConnectorLabelFont> Get(const QString& face, int32_t emSize, Gdiplus::INT style);

    ConnectorLabelFont(const QString& face, int32_t emSize, Gdiplus::INT style);

    const Gdiplus::FontFamily& Family() const { return m_family; }
    const Gdiplus::Font& Font() const { return m_font; }
    Gdiplus::INT Style() const { return m_style; }
    Gdiplus::REAL EmSize() const { return Gdiplus::REAL(m_emSize); }
    // The size of `text` laid out unbounded from a point in the default format, as `graphics`
    // measures it; kept per text and page scale.
    Gdiplus::SizeF Measure(const Gdiplus::Graphics& graphics, const QString& text) const;

private:
    Gdiplus::FontFamily m_family;
    Gdiplus::Font m_font;
    int32_t m_emSize;
    Gdiplus::INT m_style;
    mutable QHash<QString, Gdiplus::SizeF> m_sizes;
};
