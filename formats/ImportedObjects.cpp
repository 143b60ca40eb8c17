#include "formats/ImportedObjects.h"

#include "core/CPageViewServices.h"
#include "curves/CCurveObject.h"
#include "document/ImportFrame.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/StringFormat.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

int32_t AlphaOf(float opacity) { return SaturateToInt(std::clamp(opacity, 0.0f, 1.0f) * 255.0f); }

// Rectangles and circles take the outline and fill switches as read.
void PlaceOutlinedShape(ImportPage& page, const CElement& e, CPageViewServices& view, CDrawObject* shape,
                        const SvgPresentation& s, bool fillType)
{
    shape->m_bNoOutline = s.bNoOutline;
    shape->m_bFilled = s.bFilled;
    if (fillType && s.bFilled)
        shape->m_nFillType = 1;
    PlaceImported(page, e, view, shape);
}

} // namespace

SvgPresentation ReadImportedStyle(const CElement& e, unsigned reading)
{
    SvgPresentation s;
    s.clrFill = 0xDEDEDE;
    const bool fallbacks = reading & kCurveFallbacks;
    if (e.HasAttribute(QStringLiteral("stroke-width")))
        s.fLineWidth = std::clamp(e.GetFloatAttribute(QStringLiteral("stroke-width")), 0.0f, 1000.0f);
    s.bNoOutline = e.IsStrokeNone();
    if (e.HasAttribute(QStringLiteral("stroke"))) {
        s.clrLine = e.GetColorAttribute(QStringLiteral("stroke"));
    } else if (fallbacks && e.HasAttribute(QStringLiteral("color"))) {
        CElement probe;
        probe.AddAttribute(QStringLiteral("stroke"), e.GetAttributeString(QStringLiteral("color")));
        s.clrLine = probe.GetColorAttribute(QStringLiteral("stroke"));
    }
    if (e.HasAttribute(QStringLiteral("stroke-opacity")))
        s.nLineAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("stroke-opacity")));
    else if (fallbacks && e.HasAttribute(QStringLiteral("opacity")))
        s.nLineAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("opacity")));
    if (e.HasAttribute(QStringLiteral("stroke-linecap")))
        s.nLineCap = std::clamp(e.GetIntAttribute(QStringLiteral("stroke-linecap")), 0, 3);
    if (e.HasAttribute(QStringLiteral("stroke-linejoin")))
        s.nLineJoin = std::clamp(e.GetIntAttribute(QStringLiteral("stroke-linejoin")), 0, 3);
    if (e.HasAttribute(QStringLiteral("stroke-miterlimit"))) {
        s.bMiterLimit = true;
        s.nMiterLimit = std::max(1, e.GetIntAttribute(QStringLiteral("stroke-miterlimit")));
    }
    // The DXF reader gives a linetype's dash style as "linestyle".
    s.nDashStyle = e.HasAttribute(QStringLiteral("linestyle"))
                       ? std::clamp(e.GetIntAttribute(QStringLiteral("linestyle")), 0, 20)
                       : e.GetDashStyle();
    if (e.HasAttribute(QStringLiteral("fill-opacity")))
        s.nFillAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("fill-opacity")));
    s.bFilled = e.IsFilled();
    if (fallbacks)
        s.clrFill = 0xFFFFFF;
    const bool readFill = (reading & kFillWheneverPresent) ? e.HasAttribute(QStringLiteral("fill"))
                                                           : s.bFilled && e.HasFillAttribute();
    if (readFill)
        s.clrFill = e.GetColorAttribute(QStringLiteral("fill"));
    return s;
}

int32_t WholeImported(float v) { return SaturateToInt(ClampImportCoordinate(v)); }

std::vector<PointF> ImportedPoints(const CElement& e)
{
    std::vector<PointF> points;
    e.GetPointsAttribute(points);
    for (PointF& p : points)
        p = PointF(ClampImportCoordinate(p.X), ClampImportCoordinate(p.Y));
    return points;
}

PointF ImportedPoint(const CElement& e, const char* x, const char* y)
{
    return PointF(ClampImportCoordinate(e.GetFloatAttribute(QLatin1String(x))),
                  ClampImportCoordinate(e.GetFloatAttribute(QLatin1String(y))));
}

void StoreImportedLine(CDiagramObject& o, const SvgPresentation& s) { StoreSvgPresentation(o, s, kStoreLine | kStoreFillColor); }

void PlaceImported(ImportPage& page, const CElement& e, CPageViewServices& view, CDiagramObject* object)
{
    const QString layer = e.GetAttributeString(QStringLiteral("layer"));
    PlaceImportedObject(view, object, page.layerIndex ? page.layerIndex(layer) : view.GetCurrentLayer());
}

CDrawObject* MakeImportedShape(int32_t kind, const SvgPresentation& s, int32_t l, int32_t t, int32_t r, int32_t b)
{
    auto* shape = new CDrawObject(4, 1, kind, s.fLineWidth, s.nDashStyle, s.clrLine, s.bFilled, s.clrFill, l, t, r, b);
    StoreImportedLine(*shape, s);
    return shape;
}

CDrawObject* MakeImportedEllipse(const CElement& e, const SvgPresentation& s)
{
    const PointF c = ImportedPoint(e, "cx", "cy");
    const float rx = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rx"))));
    const float ry = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("ry"))));
    CDrawObject* shape = MakeImportedShape(4, s, WholeImported(c.X - rx), WholeImported(c.Y - ry),
                                           WholeImported(c.X + rx), WholeImported(c.Y + ry));
    shape->m_bFilled = s.bFilled;
    return shape;
}

CCurveObject* MakeImportedCurve(std::vector<PointF>& points, int32_t kind, const SvgPresentation& s)
{
    auto* curve = new CCurveObject(points.data(), int32_t(points.size()), kind, 0, s.fLineWidth, s.nDashStyle,
                                   s.clrLine, s.clrFill);
    StoreImportedLine(*curve, s);
    return curve;
}

void BuildImportedRect(ImportPage& page, const CElement& e, CPageViewServices& view, bool fillType)
{
    const SvgPresentation s = ReadImportedStyle(e);
    const int32_t x = WholeImported(e.GetFloatAttribute(QStringLiteral("x")));
    const int32_t y = WholeImported(e.GetFloatAttribute(QStringLiteral("y")));
    const int32_t w = WholeImported(e.GetFloatAttribute(QStringLiteral("width")));
    const int32_t h = WholeImported(e.GetFloatAttribute(QStringLiteral("height")));
    PlaceOutlinedShape(page, e, view, MakeImportedShape(1, s, x, y, x + w, y + h), s, fillType);
}

void BuildImportedCircle(ImportPage& page, const CElement& e, CPageViewServices& view, bool fillType)
{
    const SvgPresentation s = ReadImportedStyle(e);
    const PointF c = ImportedPoint(e, "cx", "cy");
    const float r = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("r"))));
    PlaceOutlinedShape(page, e, view,
                       MakeImportedShape(3, s, WholeImported(c.X - r), WholeImported(c.Y - r), WholeImported(c.X + r),
                                         WholeImported(c.Y + r)),
                       s, fillType);
}

void BuildImportedPolygon(ImportPage& page, const CElement& e, CPageViewServices& view, bool fillType)
{
    const SvgPresentation s = ReadImportedStyle(e);
    std::vector<PointF> points = ImportedPoints(e);
    if (points.size() < 2)
        return;
    CCurveObject* curve = MakeImportedCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = TRUE;
    curve->m_bFilled = s.bFilled;
    curve->m_nBrushMode = 0;
    curve->m_bNoOutline = s.bNoOutline;
    if (fillType && s.bFilled)
        curve->m_nFillType = 1;
    PlaceImported(page, e, view, curve);
}

void BuildImportedPolyline(ImportPage& page, const CElement& e, CPageViewServices& view)
{
    const SvgPresentation s = ReadImportedStyle(e, kFillWheneverPresent);
    std::vector<PointF> points = ImportedPoints(e);
    if (points.size() < 2)
        return;
    const bool endsMeet = SaturateToInt(points.front().X) == SaturateToInt(points.back().X) &&
                          SaturateToInt(points.front().Y) == SaturateToInt(points.back().Y);
    const int32_t flags = e.GetIntAttribute(QStringLiteral("isclosed"));
    CCurveObject* curve = MakeImportedCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = (flags > 0 && (flags & 1)) || endsMeet;
    PlaceImported(page, e, view, curve);
}

void BuildImportedLine(ImportPage& page, const CElement& e, CPageViewServices& view)
{
    const SvgPresentation s = ReadImportedStyle(e, kFillWheneverPresent);
    std::vector<PointF> points = {ImportedPoint(e, "x1", "y1"), ImportedPoint(e, "x2", "y2")};
    CCurveObject* curve = MakeImportedCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = FALSE;
    PlaceImported(page, e, view, curve);
}

void BuildImportedCurve(ImportPage& page, const CElement& e, CPageViewServices& view, int32_t kind, bool fillType)
{
    const SvgPresentation s = ReadImportedStyle(e, kCurveFallbacks);
    std::vector<PointF> points = ImportedPoints(e);
    if (points.size() < 2)
        return;
    CCurveObject* curve = MakeImportedCurve(points, kind, s);
    curve->m_bClosed = e.IsClosedPath();
    curve->m_bFilled = s.bFilled;
    curve->m_bNoOutline = FALSE;
    if (fillType && s.bFilled)
        curve->m_nFillType = 1;
    PlaceImported(page, e, view, curve);
}

namespace {

// The frame one line of each paragraph of `text` needs. The painter fits word after word and
// draws the line as a whole, so the larger of both widths, with a pixel to spare on each side;
// its lines are as high as "hq" measures.
Gdiplus::SizeF OneLineSize(const CTextObject& text)
{
    Gdiplus::Bitmap bitmap(1, 1, Gdiplus::PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(&bitmap);
    const Gdiplus::Font font(text.m_strFontFace.ToQString(), float(text.m_nFontSize), text.TextFontStyle(true),
                             Gdiplus::UnitPixel);
    const Gdiplus::StringFormat format;
    const Gdiplus::RectF room(0.0f, 0.0f, 1.0e6f, 1.0e6f);
    auto measure = [&](const QString& s) { return MeasureThroughTextMeasurer(graphics, s, font, room, format); };
    float widest = 0.0f;
    for (const QString& line : text.m_strText.ToQString().split(QStringLiteral("\r\n"))) {
        float words = 0.0f;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            words += measure(word).Width;
        widest = std::max(widest, std::max(words, line.isEmpty() ? 0.0f : float(measure(line).Width)));
    }
    return Gdiplus::SizeF(std::ceil(widest) + 2.0f, measure(QStringLiteral("hq")).Height);
}

} // namespace

void BuildImportedText(ImportPage& page, const CElement& e, CPageViewServices& view, bool fitText)
{
    const float x = ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("x")));
    const float y = ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("y")));
    const int32_t hAlign = e.GetIntAttribute(QStringLiteral("hAlign"));
    const float rotation = e.GetFloatAttribute(QStringLiteral("rotation"));
    auto* text = new CTextObject();
    text->m_strText = CString(e.GetAttributeString(QStringLiteral("text")));
    text->m_bBold = e.GetBoolAttribute(QStringLiteral("Bold"));
    text->m_bItalic = e.GetBoolAttribute(QStringLiteral("Italic"));
    text->m_bUnderline = FALSE;
    // Left, centre and right carry over; other justifications read left.
    text->m_nAlign = hAlign >= 0 && hAlign <= 2 ? hAlign : 0;
    text->m_clrLine = e.GetColorAttribute(QStringLiteral("stroke"));
    text->m_nFontSize = e.HasAttribute(QStringLiteral("font-size"))
                            ? std::clamp(e.GetIntAttribute(QStringLiteral("font-size")), 1, 1200)
                            : 13;
    text->m_strFontFace = CString(e.HasAttribute(QStringLiteral("font-family"))
                                      ? e.GetAttributeString(QStringLiteral("font-family"))
                                      : QStringLiteral("arial"));
    // A fitted text without a frame of its own is one line of its font high and as wide as its
    // longest line, so that a one-line text stays on one line, descenders included.
    const bool hasWidth = e.HasAttribute(QStringLiteral("rectwidth"));
    const bool hasHeight = e.HasAttribute(QStringLiteral("rectheight"));
    const float frameWidth = ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rectwidth")));
    float width = hasWidth ? frameWidth : 200.0f;
    float height = hasHeight ? ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rectheight"))) : 20.0f;
    if (fitText && (!hasHeight || !(hasWidth && frameWidth > 0.0f))) {
        const Gdiplus::SizeF line = OneLineSize(*text);
        if (!(hasWidth && frameWidth > 0.0f))
            width = line.Width;
        if (!hasHeight)
            height = line.Height;
    }
    text->m_rcBounds = CRect(WholeImported(x), WholeImported(y), WholeImported(x + width), WholeImported(y + height));
    // Turned before it is placed, so that the undo records hold the turn.
    text->m_nRotation = SaturateToInt(rotation);
    PlaceImported(page, e, view, text);
}
