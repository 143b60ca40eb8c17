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
#include "formats/svg/SvgValues.h"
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

void BuildShape(CSvgDocument& document, const CElement& e, CPageViewServices& view, ShapeKind kind,
                const ShapeGeometry& g)
{
    SvgPresentation v = ReadSvgPresentation(&document, e);
    const Affine m = e.GetTransformMatrix();
    const float lineWidth = v.fLineWidth * SvgStrokeScale(m.a, m.b, m.c, m.d);
    const SvgGradientFrame frame{m, Gdiplus::RectF(g.left, g.top, g.width, g.height)};
    ForgoBoxGradients(v, frame.userBox);
    const bool aligned = m.IsAxisAligned() && m.a > 0 && m.d > 0;
    // A turn the shape takes as its rotation, when its painter can draw the fill that way.
    const bool turned = !aligned && m.IsSimilarity() && kind != kEllipse &&
                        SvgGradientRunsAlong(v, frame, WholeDegrees(m.RotationDegrees()));
    // Corners of two radii are elliptic: the outline keeps them.
    const bool elliptic = kind == kRoundRect && std::fabs(g.rx - g.ry) > 1e-3f * std::max(g.rx, g.ry);
    if ((!aligned && !turned) || elliptic) {
        std::vector<PointF> points;
        std::vector<BYTE> types;
        BuildOutline(kind, g, m, points, types);
        CCurveObject* curve = MakeSvgTypedPath(points, types, v, lineWidth, frame);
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
        // The painter's corner is an arc of the ratio times the shorter side across: the
        // ratio makes that the radius's diameter (radii are held to half each side).
        const CRect& b = shape->m_rcBounds;
        const double shorter = std::min(std::abs(double(b.right) - b.left), std::abs(double(b.bottom) - b.top));
        const double diameter = 2.0 * std::max(g.rx, g.ry) * std::fabs(sx);
        shape->m_fAdjust2 = shorter > 0 ? FiniteOrZero((std::min(diameter, shorter) + 1e-3) / shorter) : 0.0f;
    }
    HandOverSvgGradient(*shape, v, frame);
    PlaceImportedObject(view, shape);
}

// SVG's rule for a rectangle's radii: a missing one takes the other's value, and neither is
// more than half the side it lies along.
void ReadRadii(const CSvgDocument& document, const CElement& e, ShapeGeometry& g)
{
    const SvgLengthBasis& basis = document.LengthBasis();
    bool hasX = false, hasY = false;
    g.rx = SvgLengthAttribute(e, "rx", SvgAxis::kX, basis, 0, &hasX);
    g.ry = SvgLengthAttribute(e, "ry", SvgAxis::kY, basis, 0, &hasY);
    hasX = hasX && g.rx >= 0;
    hasY = hasY && g.ry >= 0;
    if (!hasX)
        g.rx = hasY ? g.ry : 0;
    if (!hasY)
        g.ry = hasX ? g.rx : 0;
    g.rx = std::min(g.rx, std::fabs(g.width) / 2);
    g.ry = std::min(g.ry, std::fabs(g.height) / 2);
}

// False for a box of negative size, which SVG does not draw.
bool RectGeometry(const CSvgDocument& document, const CElement& e, ShapeGeometry& g)
{
    const SvgLengthBasis& basis = document.LengthBasis();
    g.left = SvgLengthAttribute(e, "x", SvgAxis::kX, basis);
    g.top = SvgLengthAttribute(e, "y", SvgAxis::kY, basis);
    g.width = SvgLengthAttribute(e, "width", SvgAxis::kX, basis);
    g.height = SvgLengthAttribute(e, "height", SvgAxis::kY, basis);
    return g.width >= 0 && g.height >= 0;
}

} // namespace

void ImportSvgRect(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    ShapeGeometry g;
    if (RectGeometry(document, e, g))
        BuildShape(document, e, view, kRect, g);
}

void ImportSvgRoundRect(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    ShapeGeometry g;
    if (!RectGeometry(document, e, g))
        return;
    ReadRadii(document, e, g);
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
    const SvgLengthBasis& basis = document.LengthBasis();
    const float cx = SvgLengthAttribute(e, "cx", SvgAxis::kX, basis), cy = SvgLengthAttribute(e, "cy", SvgAxis::kY, basis);
    const float r = SvgLengthAttribute(e, "r", SvgAxis::kOther, basis);
    if (r < 0)
        return;
    BuildShape(document, e, view, kCircle, ShapeGeometry{cx - r, cy - r, 2 * r, 2 * r, 0, 0});
}

void ImportSvgEllipse(CSvgDocument& document, const CElement& e, CPageViewServices& view)
{
    const SvgLengthBasis& basis = document.LengthBasis();
    const float cx = SvgLengthAttribute(e, "cx", SvgAxis::kX, basis), cy = SvgLengthAttribute(e, "cy", SvgAxis::kY, basis);
    bool hasX = false, hasY = false;
    float rx = SvgLengthAttribute(e, "rx", SvgAxis::kX, basis, 0, &hasX);
    float ry = SvgLengthAttribute(e, "ry", SvgAxis::kY, basis, 0, &hasY);
    // A missing (or negative) radius takes the other's value.
    hasX = hasX && rx >= 0;
    hasY = hasY && ry >= 0;
    if (!hasX)
        rx = hasY ? ry : 0;
    if (!hasY)
        ry = hasX ? rx : 0;
    BuildShape(document, e, view, kEllipse, ShapeGeometry{cx - rx, cy - ry, 2 * rx, 2 * ry, 0, 0});
}

void BuildSvgDocument(CSvgDocument& document, CPageViewServices& view)
{
    RunImportFrameReleasing(view, document, document.m_elements, kSvgImportRows);
}
