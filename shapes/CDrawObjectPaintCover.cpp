// What a whole-page raster paint may know of a shape before painting it: where its paint
// reaches and where its opaque solid fill leaves nothing of what lay under it.
#include "shapes/CDrawObject.h"

#include "core/GeometryHelpers.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/KeepStoredOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// The common kinds whose fill and outline painters both paint one outline from the same
// builder over the shape's rectangle (the circle fills a square of its own: left out).
struct CoverKind {
    int32_t nKind;
    CDrawObject::OutlineBuilder build;
};
using D = CDrawObject;
constexpr CoverKind kCoverKinds[] = {
    {1, &D::BuildCommonShapeRectanglePath},   {2, &D::BuildCommonShapeRoundRectanglePath},
    {4, &D::BuildCommonShapeEllipsePath},     {5, &D::BuildCommonShapePentagonPath},
    {6, &D::BuildCommonShapeRaceTrackPath},   {7, &D::BuildCommonShapeRhombusPath},
    {8, &D::BuildCommonShapeTrianglePath},    {9, &D::BuildCommonShapeHexagonPath},
    {10, &D::BuildCommonShapeParallelogramPath}, {11, &D::BuildCommonShapeOctagonPath},
};

// The fill types whose painters fill the outline alone with one brush (solid, linear
// gradient, texture); the solid ones leave one colour.
bool FillsOutlineOnly(int32_t nFillType)
{
    return nFillType == FILL_SOLID_DEFAULT || nFillType == FILL_SOLID || nFillType == FILL_LINEAR_GRADIENT ||
           nFillType == FILL_TEXTURE;
}

// The most a stroke of the pen reaches past the outline: half the width, times the miter
// limit at a sharp join (read wide: in whole widths), and a pixel of smoothing; a hairline
// still paints its pixel.
float PenReach(float fWidth, int32_t nMiterLimit)
{
    const float width = std::max(1.0f, std::fabs(fWidth));
    return width * float(std::max(1, nMiterLimit) + 1) + 2.0f;
}

} // namespace

bool CDrawObject::GetPaintCover(PaintCover& cover)
{
    constexpr int32_t kMaxMiterLimit = 100;
    constexpr float kMaxDent = 0.25f;
    // Only the body is painted: no lens, effect, shadow, 3D, clip, copies or blend steps,
    // nothing selected (handles), and the page's active view decides nothing of it.
    if (m_nGroup != 4 || m_nCategory != 1 || m_bLens || m_nEffect != 0 || m_n3DMode != 0 || m_bClipByObject ||
        m_bClipMask || m_fRepeatStep != 0.0f || m_bLinkSource || m_bLinkTarget || m_bSelected ||
        !FillsOutlineOnly(m_nFillType) || !std::isfinite(m_fLineWidth) || m_nMiterLimit > kMaxMiterLimit)
        return false;
    OutlineBuilder build = nullptr;
    for (const CoverKind& k : kCoverKinds)
        if (k.nKind == m_nShapeKind)
            build = k.build;
    if (!build)
        return false;

    // Built as the painters build it, over the rectangle Draw refreshes; the stored outline,
    // corners and shape rectangle stay as they were.
    const KeepStoredOutline keep(*this);
    const CRect shapeBefore = m_rcShape;
    m_rcShape = m_rcBounds;
    GraphicsPath outline(Gdiplus::FillModeAlternate);
    FinishCommonOutline(&outline, build, ShapeRectF(), false, true);
    m_rcShape = shapeBefore;

    // Flattened as finely as a device pixel is drawn.
    if (outline.GetPointCount() == 0 || outline.Flatten(nullptr, 0.25f) != Gdiplus::Ok)
        return false;
    cover.points = outline.Points();
    cover.types = outline.Types();
    cover.reach = PenReach(m_fLineWidth, m_nMiterLimit);
    bool oneFigure = true;
    for (size_t i = 1; i < cover.types.size(); ++i)
        oneFigure = oneFigure && (cover.types[i] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeStart;
    // An opaque fill of one convex figure: its dents (a rounded corner meeting a side) are
    // filled in, which the margins kept off opaque edges take up many times over.
    std::vector<Gdiplus::PointF> convex = cover.points;
    cover.opaque = m_bFilled && (m_nFillType == FILL_SOLID_DEFAULT || m_nFillType == FILL_SOLID) && m_byFillAlpha == 255 &&
                   oneFigure && MakeConvexFigure(convex, kMaxDent);
    if (cover.opaque) {
        cover.points = std::move(convex);
        cover.types.assign(cover.points.size(), BYTE(Gdiplus::PathPointTypeLine));
        cover.types.front() = BYTE(Gdiplus::PathPointTypeStart);
    }
    // Draw clips to the page's crop when the bounds meet it.
    const CRect clip = g_pActiveView ? g_pActiveView->GetPageClipRect() : CRect();
    CRect overlap;
    cover.clip = !clip.IsRectEmpty() && overlap.IntersectRect(clip, m_rcBounds) ? ToRectF(clip) : RectF();
    return true;
}
