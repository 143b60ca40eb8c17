// An SVG "text" becomes a text object (outline and fill alike) or a text-art object.
#include "core/ObjectStyleTypes.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "formats/svg/SvgValues.h"
#include "platform/gdiplus/Font.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// SVG's initial font size.
constexpr int kDefaultFontSize = 16;

int AlignmentOf(const QString& anchor)
{
    if (anchor.isEmpty() || anchor == QLatin1String("start"))
        return 0;
    return anchor == QLatin1String("middle") ? 1 : 2;
}

// The width the text takes in its face and size, and the height above its baseline, in page
// units.
struct TextExtent {
    int width = 0;
    int ascent = 0;
    int height = 0;
};
TextExtent MeasureText(const QString& text, const QString& face, int size)
{
    if (size <= 0)
        return {};
    const Gdiplus::Font font(face, float(size), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const QFontMetricsF metrics(font.ToQFont(float(size)));
    return {text.isEmpty() ? 0 : SaturateToInt(std::ceil(metrics.horizontalAdvance(text))),
            SaturateToInt(std::ceil(metrics.ascent())), SaturateToInt(std::ceil(metrics.height()))};
}

// A text's colour: its paint as SVG reads it, black where it has none that is a colour.
COLORREF TextColor(const CElement& e, const char* name)
{
    SvgColor colour;
    const bool found = FirstValidValue(e, QLatin1String(name), [&](QStringView t) {
        const SvgPaint p = ParseSvgPaint(t);
        if (p.kind == SvgPaint::kColor) {
            colour = p.color;
            return true;
        }
        if (p.kind == SvgPaint::kCurrentColor)
            return FirstValidValue(e, QStringLiteral("color"), [&](QStringView c) { return ParseSvgColor(c, colour); });
        if (p.kind == SvgPaint::kUrl && p.fallback == SvgPaint::kColor) {
            colour = p.fallbackColor;
            return true;
        }
        return p.kind != SvgPaint::kInvalid;
    });
    return found ? colour.rgb : 0;
}

} // namespace

void ImportSvgText(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    const SvgLengthBasis& basis = document.LengthBasis();
    const Affine m = e.GetTransformMatrix();
    const Gdiplus::PointF anchorPoint = m.Map(
        Gdiplus::PointF(SvgLengthAttribute(e, "x", SvgAxis::kX, basis), SvgLengthAttribute(e, "y", SvgAxis::kY, basis)));
    const int x = SaturateToInt(ClampImportCoordinate(anchorPoint.X));
    const int y = SaturateToInt(ClampImportCoordinate(anchorPoint.Y));
    const QString anchor = e.GetAttributeString(QStringLiteral("text-anchor")).trimmed();
    const COLORREF fill = TextColor(e, "fill");
    const COLORREF line = TextColor(e, "stroke");
    const QString text =
        e.HasAttribute(QStringLiteral("text")) ? e.GetAttributeString(QStringLiteral("text")) : e.m_strText;
    double sizeInUnits = kDefaultFontSize;
    FirstValidValue(e, QStringLiteral("font-size"), [&](QStringView t) {
        return ParseSvgLength(t, SvgAxis::kOther, basis, sizeInUnits) && sizeInUnits >= 0;
    });
    int size = SaturateToInt(std::min(sizeInUnits, 4096.0));
    // The size grows with the transform's scale, as the file draws it.
    size = std::clamp(SaturateToInt(size * std::sqrt(std::fabs(m.a * m.d - m.b * m.c))), 0, 4096);
    QString face = e.GetAttributeString(QStringLiteral("font-family")).trimmed();
    const int rotation = e.HasAttribute(QStringLiteral("rotate")) ? e.GetIntAttribute(QStringLiteral("rotate"))
                                                                   : SaturateToInt(m.RotationDegrees() + 1e-6);
    int length = e.HasAttribute(QStringLiteral("textLength")) ? e.GetIntAttribute(QStringLiteral("textLength")) : -1;
    const TextExtent extent = MeasureText(text, face, size);
    if (length < 0)
        length = extent.width;
    length = std::min(length, int(kMaxImportCoordinate));
    const int align = AlignmentOf(anchor);
    // The anchor is where the text starts, centres or ends.
    const int left = align == 0 ? x : align == 1 ? x - length / 2 : x - length;
    // Both kinds take the same fields; a text art shows its outline in the fill colour.
    auto fillIn = [&](auto* object, int kind, int top, int bottom, COLORREF lineColor) {
        object->m_nKind = kind;
        object->m_strText = CString(text);
        object->m_rcBounds = CRect(left, top, left + length, bottom);
        object->m_bBold = object->m_bItalic = object->m_bUnderline = FALSE;
        object->m_nAlign = align;
        object->m_clrFill = fill;
        object->m_clrLine = lineColor;
        object->m_nFontSize = size;
        object->m_strFontFace = CString(face);
        object->m_nRotation = rotation;
        PlaceImportedObject(view, object);
    };
    if (line == fill) {
        // The text is laid out from the box's top, so its baseline lands on y.
        const int top = y - std::max(1, extent.ascent);
        fillIn(new CTextObject(), OBJ_TEXT, top, std::max(y, top + extent.height), line);
    } else {
        // A text art shows only what is filled: its outline is the fill's colour too.
        auto* art = new CTextArtObject();
        art->m_bFilled = TRUE;
        fillIn(art, OBJ_TEXTART, y - 50, y, fill);
    }
}
