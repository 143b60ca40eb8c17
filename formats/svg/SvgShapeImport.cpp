// SVG rectangles, circles and ellipses become common shapes. A transform that keeps a box a
// box (or turns it as a whole) moves and sizes the shape; any other, a skew or a turned
// ellipse, makes the outline a typed-path curve so the drawing stays as the file draws it.
#include "curves/CCurveObject.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "formats/svg/SvgCurveFromPath.h"
#include "formats/svg/SvgPresentation.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/CDrawObject.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

// Truncated to whole degrees; a turn read as 29.99999 is 30.
int WholeDegrees(double degrees) { return SaturateToInt(degrees + (degrees >= 0 ? 1e-6 : -1e-6)); }

enum ShapeKind { kRect = 1, kRoundRect = 2, kCircle = 3, kEllipse = 4 };

struct ShapeGeometry {
    float left = 0, top = 0, width = 0, height = 0;   // the box in the element's own units
    float rx = 0, ry = 0;                             // corner radii of a round rectangle
};

// The outline as GDI+ builds it, mapped by the element's transform.
void BuildOutline(ShapeKind kind, const ShapeGeometry& g, const Affine& m, std::vector<PointF>& points,
                  std::vector<BYTE>& types)
{
    Gdiplus::GraphicsPath path;
    const Gdiplus::RectF box(g.left, g.top, g.width, g.height);
    if (kind == kCircle || kind == kEllipse) {
        path.AddEllipse(box);
    } else if (kind == kRoundRect && g.rx > 0 && g.ry > 0) {
        const float rx = std::min(g.rx, g.width / 2), ry = std::min(g.ry, g.height / 2);
        const float r = g.left + g.width, b = g.top + g.height;
        path.AddArc(g.left, g.top, 2 * rx, 2 * ry, 180, 90);
        path.AddArc(r - 2 * rx, g.top, 2 * rx, 2 * ry, 270, 90);
        path.AddArc(r - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry, 0, 90);
        path.AddArc(g.left, b - 2 * ry, 2 * rx, 2 * ry, 90, 90);
        path.CloseFigure();
    } else {
        path.AddRectangle(box);
    }
    const int n = path.GetPointCount();
    points.resize(size_t(n));
    types.resize(size_t(n));
    if (n > 0) {
        path.GetPathPoints(points.data(), n);
        path.GetPathTypes(types.data(), n);
    }
    MapImportedPoints(points, m);
}

void ShapeGradientGeometry(CDrawObject& shape, ShapeKind kind, const SvgPresentation& v)
{
    if (!HandOverSvgGradient(shape, v, kind == kCircle || kind == kEllipse))
        return;
    const SvgGradient& g = v.gradient;
    const CRect& b = shape.m_rcBounds;
    if (kind == kRect) {
        const float w = float(b.right - b.left), h = float(b.bottom - b.top);
        if (g.m_nKind == 2) {
            shape.m_ptGradientStart = PointF(b.left + w * g.m_nX1 / 100.0f, b.top + h * g.m_nY1 / 100.0f);
            shape.m_ptGradientEnd = PointF(b.left + w * g.m_nX2 / 100.0f, b.top + h * g.m_nY2 / 100.0f);
        } else {
            shape.m_ptGradientCenter = PointF(b.left + w * g.m_nCx / 100.0f, b.top + h * g.m_nCy / 100.0f);
            shape.m_fGradientRadius = std::max(w, h) * g.m_nR / 100.0f;
        }
    } else if (g.m_nKind == 2) {
        shape.m_ptGradientStart = PointF(float(g.m_nX1), float(g.m_nY1));
        shape.m_ptGradientEnd = PointF(float(g.m_nX2), float(g.m_nY2));
    } else {
        shape.m_ptGradientCenter = PointF(float(g.m_nCx), float(g.m_nCy));
        shape.m_fGradientRadius = float(g.m_nR);
    }
}

void BuildShape(CSvgDocument& document, const CElement& e, CPageViewServices& view, ShapeKind kind,
                const ShapeGeometry& g)
{
    const SvgPresentation v = ReadSvgPresentation(&document, e);
    const Affine m = e.GetTransformMatrix();
    const float lineWidth = v.fLineWidth * SvgStrokeScale(m.a, m.b, m.c, m.d);
    const bool aligned = m.IsAxisAligned() && m.a > 0 && m.d > 0;
    const bool turned = !aligned && m.IsSimilarity() && kind != kEllipse;
    if (!aligned && !turned) {
        std::vector<PointF> points;
        std::vector<BYTE> types;
        BuildOutline(kind, g, m, points, types);
        CCurveObject* curve = MakeSvgTypedPath(points, types, v, lineWidth);
        curve->m_bClosed = TRUE;
        PlaceImportedObject(view, curve);
        return;
    }
    // The box about its mapped centre, sized by the map's scale; a turn becomes the rotation.
    const PointF centre = m.Map(PointF(g.left + g.width / 2, g.top + g.height / 2));
    const double sx = aligned ? m.a : m.ScaleX(), sy = aligned ? m.d : m.ScaleY();
    const double w = g.width * sx, h = g.height * sy;
    auto coordinate = [](double v) { return SaturateToInt(ClampImportCoordinate(v)); };
    int left = coordinate(centre.X - w / 2), top = coordinate(centre.Y - h / 2);
    int right = coordinate(centre.X + w / 2), bottom = coordinate(centre.Y + h / 2);
    if (aligned && kind != kCircle) {
        const PointF tl = m.Map(PointF(g.left, g.top));
        const PointF br = m.Map(PointF(g.left + g.width, g.top + g.height));
        left = coordinate(tl.X);
        top = coordinate(tl.Y);
        right = coordinate(br.X);
        bottom = coordinate(br.Y);
    }
    // A circle stretched one way is an ellipse.
    if (kind == kCircle && std::fabs(w - h) > 0.5)
        kind = kEllipse;
    auto* shape = new CDrawObject(4, 1, kind, lineWidth, v.nDashStyle, v.clrLine, v.bFilled, v.clrFill, left, top,
                                  right, bottom);
    StoreSvgPresentation(*shape, v, kStoreLine | kStoreFill | kStoreFillColor);
    if (turned)
        shape->m_nRotation = WholeDegrees(m.RotationDegrees());
    if (kind == kRoundRect) {
        // The corner follows the radius in proportion to the width; no width, no corner.
        const float boxWidth = float(shape->m_rcBounds.right - shape->m_rcBounds.left);
        const float radius = float(std::max(g.rx, g.ry) * sx);
        shape->m_fAdjust2 = boxWidth != 0.0f ? FiniteOrZero(radius / boxWidth) : 0.0f;
    }
    ShapeGradientGeometry(*shape, kind, v);
    PlaceImportedObject(view, shape);
}

// SVG's rule for a rectangle's radii: a missing one takes the other's value.
void ReadRadii(const CElement& e, ShapeGeometry& g)
{
    const bool hasX = e.HasAttribute(QStringLiteral("rx")), hasY = e.HasAttribute(QStringLiteral("ry"));
    g.rx = std::max(0.0f, e.GetFloatAttribute(QStringLiteral("rx")));
    g.ry = std::max(0.0f, e.GetFloatAttribute(QStringLiteral("ry")));
    if (!hasX)
        g.rx = g.ry;
    if (!hasY)
        g.ry = g.rx;
}

ShapeGeometry RectGeometry(const CElement& e)
{
    ShapeGeometry g;
    g.left = e.GetFloatAttribute(QStringLiteral("x"));
    g.top = e.GetFloatAttribute(QStringLiteral("y"));
    g.width = e.GetFloatAttribute(QStringLiteral("width"));
    g.height = e.GetFloatAttribute(QStringLiteral("height"));
    return g;
}

} // namespace

void ImportSvgRect(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    BuildShape(document, e, view, kRect, RectGeometry(e));
}

void ImportSvgRoundRect(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    ShapeGeometry g = RectGeometry(e);
    ReadRadii(e, g);
    BuildShape(document, e, view, kRoundRect, g);
}

void ImportSvgRectOrRoundRect(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    if (e.HasCornerRadius())
        ImportSvgRoundRect(document, e, view);
    else
        ImportSvgRect(document, e, view);
}

void ImportSvgCircle(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    const float cx = e.GetFloatAttribute(QStringLiteral("cx")), cy = e.GetFloatAttribute(QStringLiteral("cy"));
    const float r = std::max(0.0f, e.GetFloatAttribute(QStringLiteral("r")));
    BuildShape(document, e, view, kCircle, ShapeGeometry{cx - r, cy - r, 2 * r, 2 * r, 0, 0});
}

void ImportSvgEllipse(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    const float cx = e.GetFloatAttribute(QStringLiteral("cx")), cy = e.GetFloatAttribute(QStringLiteral("cy"));
    const float rx = std::max(0.0f, e.GetFloatAttribute(QStringLiteral("rx")));
    const float ry = std::max(0.0f, e.GetFloatAttribute(QStringLiteral("ry")));
    BuildShape(document, e, view, kEllipse, ShapeGeometry{cx - rx, cy - ry, 2 * rx, 2 * ry, 0, 0});
}

void BuildSvgDocument(CSvgDocument& document, CPageViewServices& view)
{
    RunImportFrame(view, document, document.m_elements, kSvgImportRows);
}
