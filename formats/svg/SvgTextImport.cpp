// An SVG "text" becomes a text object (outline and fill alike) or a text-art object.
#include "core/ObjectStyleTypes.h"
#include "core/ViewSettings.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "formats/svg/SvgPresentation.h"
#include "formats/svg/SvgValues.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/TextLayout.h"
#include "platform/xml/XmlNode.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

#include <QStringList>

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

// Where a text's glyphs fall when its painter lays it out from a box's top-left corner: the
// advance of its line, the inset of the first glyph and the baseline below the top, in page
// units, as the page's text layout measures them.
struct TextExtent {
    float advance = 0;   // of the widest line
    float padding = 0;
    float ascent = 0;
    float lineHeight = 0;
    int lines = 1;
};
TextExtent MeasureText(const QString& text, const QString& face, int size)
{
    if (size <= 0)
        return {};
    const Gdiplus::FontFamily family(face);
    Gdiplus::TextLayout layout;
    if (layout.LayAtPoint(text.isEmpty() ? QStringLiteral(" ") : text, &family, Gdiplus::FontStyleRegular,
                          float(size), Gdiplus::PointF(0, 0), nullptr) != Gdiplus::Ok ||
        layout.Lines().empty())
        return {};
    const Gdiplus::TextLayout::Line& line = layout.Lines().front();
    float widest = 0;
    for (const Gdiplus::TextLayout::Line& l : layout.Lines())
        widest = std::max(widest, l.advance);
    return {text.isEmpty() ? 0.0f : widest, layout.Padding(), line.baseline - line.top, layout.LineHeight(),
            int(std::min<size_t>(layout.Lines().size(), 4096))};
}

// Whether a "tspan" that says where it stands starts a line of its own: a baseline other than
// the line's, or a shift down or up.
bool StartsLine(const Xml::Node& span, const QString& lineY)
{
    const QString y = span.AttributeValue(QStringLiteral("y")).trimmed();
    bool yOk = false, lineOk = false;
    const double at = y.toDouble(&yOk), line = lineY.toDouble(&lineOk);
    if (!y.isEmpty() && (yOk && lineOk ? std::fabs(at - line) > 1e-6 : y != lineY))
        return true;
    const QString dy = span.AttributeValue(QStringLiteral("dy")).trimmed();
    bool dyOk = false;
    const double shift = dy.toDouble(&dyOk);
    return !dy.isEmpty() && (!dyOk || shift != 0.0);
}

// A text's colour: its paint as SVG reads it (a gradient gives its middle), black where it
// has none.
COLORREF TextColor(const CSvgDocument& document, const CElement& e, const char* name)
{
    SvgColor colour;
    const bool found = FirstValidValue(e, QLatin1String(name), [&](QStringView t) {
        const SvgPaint p = ParseSvgPaint(t);
        if (p.kind == SvgPaint::kInvalid)
            return false;
        if (!SvgPaintColor(&document, e, p, true, colour))
            colour = SvgColor{0, 255};
        return true;
    });
    return found ? colour.rgb : 0;
}

// Which paints a text gives under a name: "none", and any other.
struct PaintsGiven {
    bool none = false;
    bool other = false;
};
PaintsGiven PaintsOf(const CElement& e, const char* name)
{
    PaintsGiven given;
    FirstValidValue(e, QLatin1String(name), [&](QStringView t) {
        const SvgPaint::Kind kind = ParseSvgPaint(t).kind;
        if (kind == SvgPaint::kNone)
            given.none = true;
        else if (kind != SvgPaint::kInvalid)
            given.other = true;
        return false;
    });
    return given;
}

int Round(double v) { return SaturateToInt(std::floor(ClampImportCoordinate(v) + 0.5)); }

} // namespace

QString SvgTextContent(const Xml::Node& text)
{
    // Each "tspan" that starts a line of its own (as writers put a text's lines) starts one
    // here; one placed along the same line is a word apart from what comes before it, and a
    // turned one is a letter set along a curve, which runs on.
    QStringList lines{QString()};
    QString lineY = text.AttributeValue(QStringLiteral("y")).trimmed();
    bool started = false;
    for (const auto& child : text.children) {
        const bool span = child->IsElement() && child->localName == QLatin1String("tspan");
        const bool letter = span && child->HasAttribute(QStringLiteral("rotate"));
        if (span && started && !letter && StartsLine(*child, lineY))
            lines.append(QString());
        else if (span && started && !letter && child->HasAttribute(QStringLiteral("x")))
            lines.back() += u' ';
        if (span && child->HasAttribute(QStringLiteral("y")))
            lineY = child->AttributeValue(QStringLiteral("y")).trimmed();
        lines.back() += child->Text();
        started = started || !lines.back().trimmed().isEmpty();
    }
    for (QString& line : lines)
        line = line.simplified();
    while (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral("\r\n"));
}

void ImportSvgText(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    const SvgLengthBasis& basis = document.LengthBasis();
    const Affine m = e.GetTransformMatrix();
    const Gdiplus::PointF anchorPoint = m.Map(
        Gdiplus::PointF(SvgLengthAttribute(e, "x", SvgAxis::kX, basis), SvgLengthAttribute(e, "y", SvgAxis::kY, basis)));
    const double x = ClampImportCoordinate(anchorPoint.X), y = ClampImportCoordinate(anchorPoint.Y);
    const QString anchor = e.GetAttributeString(QStringLiteral("text-anchor")).trimmed();
    const COLORREF line = TextColor(document, e, "stroke");
    // A text whose fill is none draws only its outline, in the stroke colour; without a
    // stroke (none, or none given) it draws nothing. A fill of none that a colour follows
    // (as "fill:none;fill:#000000") still fills.
    const PaintsGiven fills = PaintsOf(e, "fill");
    const bool unfilled = fills.none && !fills.other;
    const bool outlined = unfilled && PaintsOf(e, "stroke").other;
    const COLORREF fill = unfilled ? line : TextColor(document, e, "fill");
    const QString text =
        e.HasAttribute(QStringLiteral("text")) ? e.GetAttributeString(QStringLiteral("text")) : e.m_strText;
    double sizeInUnits = kDefaultFontSize;
    FirstValidValue(e, QStringLiteral("font-size"), [&](QStringView t) {
        return ParseSvgLength(t, SvgAxis::kOther, basis, sizeInUnits) && sizeInUnits >= 0;
    });
    int size = SaturateToInt(std::min(sizeInUnits, 4096.0));
    // The size grows with the transform's scale, as the file draws it.
    size = std::clamp(SaturateToInt(size * std::sqrt(std::fabs(m.a * m.d - m.b * m.c))), 0, 4096);
    // Without a family the text takes the face a new text gets, which every painter draws.
    QString face = e.GetAttributeString(QStringLiteral("font-family")).trimmed();
    if (face.isEmpty())
        face = g_strFontFace.ToQString();
    const int rotation = e.HasAttribute(QStringLiteral("rotate")) ? e.GetIntAttribute(QStringLiteral("rotate"))
                                                                   : SaturateToInt(m.RotationDegrees() + 1e-6);
    const bool artwork = unfilled || line != fill;
    const TextExtent extent = MeasureText(text, face, size);
    // The box holds the line with the layout's inset on both sides, so nothing wraps.
    double boxWidth = std::ceil(extent.advance + 2 * extent.padding + 1e-3);
    int length = e.HasAttribute(QStringLiteral("textLength")) ? e.GetIntAttribute(QStringLiteral("textLength")) : -1;
    if (length >= 0)
        boxWidth = std::max(boxWidth, double(length));
    boxWidth = std::min(boxWidth, kMaxImportCoordinate);
    const int align = AlignmentOf(anchor);
    // The glyphs start, centre or end on x: the box reaches the inset past them. A text art
    // measures its own box (wider for some faces) and centres or ends the line in it.
    auto* art = artwork ? new CTextArtObject() : nullptr;
    if (art) {
        art->m_strFontFace = CString(face);
        art->m_bBold = FALSE;
    }
    const double laidWidth = art ? art->WidenedWidth(float(extent.advance + 2 * extent.padding)) : boxWidth;
    const double left = align == 0 ? x - extent.padding : align == 1 ? x - laidWidth / 2 : x + extent.padding - laidWidth;
    // The baseline lands on y.
    int top = Round(y - extent.ascent);
    int boxLeft = Round(left);
    int right = SaturateToInt(std::min(double(boxLeft) + boxWidth, kMaxImportCoordinate));
    int bottom = std::max(top + 1, SaturateToInt(std::ceil(top + double(extent.lineHeight) * extent.lines)));
    if (rotation != 0) {
        // The painters turn a text about a point of its box (a text art and a centred text
        // about its middle, others about the bottom-left corner): the box moves so that the
        // turn leaves the anchor on (x, y).
        const double px = art || align == 1 ? boxLeft + (art ? laidWidth : boxWidth) / 2 : boxLeft;
        const double py = art || align == 1 ? top + (art ? extent.lineHeight : bottom - top) / 2.0 : bottom;
        const double turn = rotation * 3.14159265358979323846 / 180.0;
        const double vx = x - px, vy = y - py;
        const int dx = Round(vx - (vx * std::cos(turn) - vy * std::sin(turn)));
        const int dy = Round(vy - (vx * std::sin(turn) + vy * std::cos(turn)));
        boxLeft += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Both kinds take the same fields; a text art shows its outline in the fill colour.
    auto fillIn = [&](auto* object, int kind, COLORREF lineColor) {
        object->m_nKind = kind;
        object->m_strText = CString(text);
        object->m_rcBounds = CRect(boxLeft, top, right, bottom);
        object->m_bBold = object->m_bItalic = object->m_bUnderline = FALSE;
        object->m_nAlign = align;
        object->m_clrFill = fill;
        object->m_clrLine = lineColor;
        object->m_nFontSize = size;
        object->m_strFontFace = CString(face);
        object->m_nRotation = rotation;
        PlaceImportedObject(view, object);
    };
    if (art) {
        // A text art shows only what is filled: its outline is the fill's colour too. An
        // unfilled one shows its outline alone, at the stroke's width.
        art->m_bFilled = unfilled ? FALSE : TRUE;
        art->m_bNoOutline = outlined ? FALSE : TRUE;
        if (outlined) {
            double width = 1.0;
            FirstValidValue(e, QStringLiteral("stroke-width"), [&](QStringView t) {
                return ParseSvgLength(t, SvgAxis::kOther, basis, width) && width >= 0;
            });
            art->m_fLineWidth = float(std::min(width * std::sqrt(std::fabs(m.a * m.d - m.b * m.c)), 1000.0));
        }
        fillIn(art, OBJ_TEXTART, fill);
    } else {
        fillIn(new CTextObject(), OBJ_TEXT, line);
    }
}
