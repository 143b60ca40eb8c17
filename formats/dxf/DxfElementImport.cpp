// DXF elements become common shapes, curves, texts and measuring connectors. DXF elements
// carry only their own style attributes: no classes, no gradients, a fill read as a plain
// colour.
#include "formats/dxf/DxfBuilders.h"

#include "connectors/CConnector.h"
#include "core/CPageViewServices.h"
#include "curves/CCurveObject.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/SvgPresentation.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415926f;

// A page coordinate of an element as a whole number within the import's world.
int32_t Whole(float v) { return SaturateToInt(ClampImportCoordinate(v)); }

int32_t AlphaOf(float opacity) { return SaturateToInt(std::clamp(opacity, 0.0f, 1.0f) * 255.0f); }

// DXF elements carry no gradient: the presentation values without one.
using DxfStyle = SvgPresentation;

enum StyleReading : unsigned {
    kFillWheneverPresent = 1,   // the polyline and line builders read "fill" even when unfilled
    kCurveFallbacks = 2,        // the spline builder: "color", "opacity" and a white fill
};

DxfStyle ReadDxfStyle(const CElement& e, unsigned reading = 0)
{
    DxfStyle s;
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
    // The reader gives the linetype's dash style as "linestyle".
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

// Cap, join, miter limit, dash, line and fill alpha and fill colour, which every builder stores.
void StoreLine(CDiagramObject& o, const DxfStyle& s) { StoreSvgPresentation(o, s, kStoreLine | kStoreFillColor); }

void Place(DxfImportPage& page, const CElement& e, CPageViewServices& view, CDiagramObject* object)
{
    const QString layer = e.GetAttributeString(QStringLiteral("layer"));
    PlaceImportedObject(view, object, page.layerIndex ? page.layerIndex(layer) : view.GetCurrentLayer());
}

CDrawObject* MakeShape(int32_t kind, const DxfStyle& s, int32_t l, int32_t t, int32_t r, int32_t b)
{
    auto* shape = new CDrawObject(4, 1, kind, s.fLineWidth, s.nDashStyle, s.clrLine, s.bFilled, s.clrFill, l, t, r, b);
    StoreLine(*shape, s);
    return shape;
}

// Rectangles and circles take the outline and fill switches as read; the fill type stays.
void PlaceOutlinedShape(DxfImportPage& page, const CElement& e, CPageViewServices& view, CDrawObject* shape,
                        const DxfStyle& s)
{
    shape->m_bNoOutline = s.bNoOutline;
    shape->m_bFilled = s.bFilled;
    Place(page, e, view, shape);
}

CCurveObject* MakeCurve(std::vector<PointF>& points, int32_t kind, const DxfStyle& s)
{
    auto* curve = new CCurveObject(points.data(), int32_t(points.size()), kind, 0, s.fLineWidth, s.nDashStyle,
                                   s.clrLine, s.clrFill);
    StoreLine(*curve, s);
    return curve;
}

std::vector<PointF> PointsOf(const CElement& e)
{
    std::vector<PointF> points;
    e.GetPointsAttribute(points);
    for (PointF& p : points)
        p = PointF(ClampImportCoordinate(p.X), ClampImportCoordinate(p.Y));
    return points;
}

PointF PointOf(const CElement& e, const char* x, const char* y)
{
    return PointF(ClampImportCoordinate(e.GetFloatAttribute(QLatin1String(x))),
                  ClampImportCoordinate(e.GetFloatAttribute(QLatin1String(y))));
}

} // namespace

void ImportDxfRect(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    const int32_t x = Whole(e.GetFloatAttribute(QStringLiteral("x"))), y = Whole(e.GetFloatAttribute(QStringLiteral("y")));
    const int32_t w = Whole(e.GetFloatAttribute(QStringLiteral("width")));
    const int32_t h = Whole(e.GetFloatAttribute(QStringLiteral("height")));
    PlaceOutlinedShape(page, e, view, MakeShape(1, s, x, y, x + w, y + h), s);
}

void ImportDxfCircle(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    const PointF c = PointOf(e, "cx", "cy");
    const float r = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("r"))));
    PlaceOutlinedShape(page, e, view, MakeShape(3, s, Whole(c.X - r), Whole(c.Y - r), Whole(c.X + r), Whole(c.Y + r)),
                       s);
}

// Angles in radians; a full ellipse (0 to 2 pi) starts at 0 and sweeps -360 degrees.
void ImportDxfEllipse(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    const PointF c = PointOf(e, "cx", "cy");
    const float rx = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rx"))));
    const float ry = std::fabs(ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("ry"))));
    CDrawObject* shape = MakeShape(4, s, Whole(c.X - rx), Whole(c.Y - ry), Whole(c.X + rx), Whole(c.Y + ry));
    shape->m_bFilled = s.bFilled;
    const float start = e.GetFloatAttribute(QStringLiteral("startangle"));
    const float end = e.GetFloatAttribute(QStringLiteral("endangle"));
    shape->m_nStartAngle = SaturateToInt(start) == 0 ? 0 : SaturateToInt(360.0f - start * 180.0f / kPi);
    shape->m_nShapeAngle = SaturateToInt((end - start) * (-180.0f) / kPi);
    Place(page, e, view, shape);
}

void ImportDxfArc(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    std::vector<PointF> points = {PointOf(e, "x1", "y1"), PointOf(e, "x2", "y2"), PointOf(e, "x3", "y3")};
    CCurveObject* curve = MakeCurve(points, CURVE_ARC_CCW, s);
    curve->m_bFilled = s.bFilled;
    Place(page, e, view, curve);
}

// "solid" and "trace": a closed outline through the corners in the order of "points".
void ImportDxfSolid(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    std::vector<PointF> points = PointsOf(e);
    if (points.size() < 2)
        return;
    CCurveObject* curve = MakeCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = TRUE;
    curve->m_bFilled = s.bFilled;
    curve->m_nBrushMode = 0;
    curve->m_bNoOutline = s.bNoOutline;
    Place(page, e, view, curve);
}

// Closed when the file says so (bit 1 of its flags) or its ends meet.
void ImportDxfPolyline(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e, kFillWheneverPresent);
    std::vector<PointF> points = PointsOf(e);
    if (points.size() < 2)
        return;
    const bool endsMeet = SaturateToInt(points.front().X) == SaturateToInt(points.back().X) &&
                          SaturateToInt(points.front().Y) == SaturateToInt(points.back().Y);
    const int32_t flags = e.GetIntAttribute(QStringLiteral("isclosed"));
    CCurveObject* curve = MakeCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = (flags > 0 && (flags & 1)) || endsMeet;
    Place(page, e, view, curve);
}

void ImportDxfLine(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e, kFillWheneverPresent);
    std::vector<PointF> points = {PointOf(e, "x1", "y1"), PointOf(e, "x2", "y2")};
    CCurveObject* curve = MakeCurve(points, CURVE_POLYLINE, s);
    curve->m_bClosed = FALSE;
    Place(page, e, view, curve);
}

void ImportDxfSpline(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e, kCurveFallbacks);
    std::vector<PointF> points = PointsOf(e);
    if (points.size() < 2)
        return;
    CCurveObject* curve = MakeCurve(points, CURVE_SPLINE, s);
    curve->m_bClosed = e.IsClosedPath();
    curve->m_bFilled = s.bFilled;
    curve->m_bNoOutline = FALSE;
    Place(page, e, view, curve);
}

// TEXT, MTEXT, ATTRIB and ATTDEF: a text frame at the element's top-left corner.
void ImportDxfText(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const float x = ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("x")));
    const float y = ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("y")));
    const int32_t hAlign = e.GetIntAttribute(QStringLiteral("hAlign"));
    const float rotation = e.GetFloatAttribute(QStringLiteral("rotation"));
    auto* text = new CTextObject();
    text->m_strText = CString(e.GetAttributeString(QStringLiteral("text")));
    const float width = e.HasAttribute(QStringLiteral("rectwidth"))
                            ? ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rectwidth")))
                            : 200.0f;
    const float height = e.HasAttribute(QStringLiteral("rectheight"))
                             ? ClampImportCoordinate(e.GetFloatAttribute(QStringLiteral("rectheight")))
                             : 20.0f;
    text->m_rcBounds = CRect(Whole(x), Whole(y), Whole(x + width), Whole(y + height));
    text->m_bBold = e.GetBoolAttribute(QStringLiteral("Bold"));
    text->m_bItalic = e.GetBoolAttribute(QStringLiteral("Italic"));
    text->m_bUnderline = FALSE;
    // Left, centre and right carry over; DXF's aligned, middle and fit justifications read left.
    text->m_nAlign = hAlign >= 0 && hAlign <= 2 ? hAlign : 0;
    text->m_clrLine = e.GetColorAttribute(QStringLiteral("stroke"));
    text->m_nFontSize = e.HasAttribute(QStringLiteral("font-size"))
                            ? std::clamp(e.GetIntAttribute(QStringLiteral("font-size")), 1, 1200)
                            : 13;
    text->m_strFontFace = CString(e.HasAttribute(QStringLiteral("font-family"))
                                      ? e.GetAttributeString(QStringLiteral("font-family"))
                                      : QStringLiteral("arial"));
    // Turned before it is placed, so that the undo records hold the turn.
    text->m_nRotation = SaturateToInt(rotation);
    Place(page, e, view, text);
}

// Route: a type-0 dimension measured along x (point 0 level with point 3 or 4) runs from
// point 3 to point 0 as type 123; the others (120, and 127 for type 1) run from point 3 to
// point 4 when the file gives both, else from point 0 to point 1.
void ImportDxfDimension(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    const int32_t dimensionType = e.GetIntAttribute(QStringLiteral("dimensiontype"));
    auto whole = [&](const char* name) { return Whole(e.GetFloatAttribute(QLatin1String(name))); };
    auto has = [&](const char* x, const char* y) {
        return e.HasAttribute(QLatin1String(x)) && e.HasAttribute(QLatin1String(y));
    };
    int32_t type = 120;
    CPoint route[2];
    if (has("definitionx3", "definitiony3") && has("definitionx4", "definitiony4")) {
        route[0] = CPoint(whole("definitionx3"), whole("definitiony3"));
        route[1] = CPoint(whole("definitionx4"), whole("definitiony4"));
    } else {
        route[0] = CPoint(whole("definitionx0"), whole("definitiony0"));
        route[1] = CPoint(whole("definitionx1"), whole("definitiony1"));
    }
    if (dimensionType == 0) {
        const int32_t x0 = e.GetIntAttribute(QStringLiteral("definitionx0"));
        const int32_t x3 = e.GetIntAttribute(QStringLiteral("definitionx3"));
        const int32_t x4 = e.GetIntAttribute(QStringLiteral("definitionx4"));
        if (x0 == x3 || x0 == x4) {
            type = 123;
            route[0] = CPoint(whole("definitionx3"), whole("definitiony3"));
            route[1] = CPoint(whole("definitionx0"), whole("definitiony0"));
        }
    } else if (dimensionType == 1) {
        type = 127;
    }
    auto* connector = new CConnector(route, 2, 1, type, nullptr, nullptr);
    connector->m_nLineCap = s.nLineCap;
    connector->m_nLineJoin = s.nLineJoin;
    connector->m_byLineAlpha = BYTE(s.nLineAlpha);
    if (s.bMiterLimit)
        connector->m_nMiterLimit = s.nMiterLimit;
    connector->m_nDashStyle = 0;
    connector->m_strLabel = CString(e.GetAttributeString(QStringLiteral("dimensiontext")));
    Place(page, e, view, connector);
    view.SetCurrent(connector);
}

// A filled boundary: solid light grey, or the pattern of its hatch style.
void ImportDxfHatch(DxfImportPage& page, const CElement& e, CPageViewServices& view)
{
    const DxfStyle s = ReadDxfStyle(e);
    const int32_t solid = e.GetSolidOrPatternFill();
    const int32_t style = e.GetIntAttribute(QStringLiteral("hatchstyle"));
    std::vector<PointF> points = PointsOf(e);
    std::vector<BYTE> types;
    e.GetClosedPathTypes(types);
    const size_t n = std::min(points.size(), types.size());
    if (n < 2)
        return;
    points.resize(n);
    types.resize(n);
    // Every figure starts with a start point, also when the file left out its path header.
    types[0] = BYTE(types[0] & 0x80);
    float minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
    for (const PointF& p : points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    auto* curve = new CCurveObject(points.data(), types.data(), int32_t(n), s.fLineWidth, s.nDashStyle, s.clrLine,
                                   Whole(minX), Whole(minY), Whole(maxX), Whole(maxY));
    StoreLine(*curve, s);
    curve->m_bClosed = TRUE;
    curve->m_bFilled = TRUE;
    curve->m_nFillType = solid == 1 ? 1 : 6;
    curve->m_nPattern = style;
    const bool large = style >= 67 && style <= 73;
    curve->m_nPatternTileW = large ? 40 : 10;
    curve->m_nPatternTileH = large ? 40 : 10;
    curve->m_clrFill2 = 0xFFFFFF;
    curve->m_clrFill = 0xDEDEDE;
    curve->m_nBrushMode = 0;
    curve->m_bNoOutline = s.bNoOutline;
    Place(page, e, view, curve);
}
