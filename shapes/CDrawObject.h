#pragma once
// The basic shape: one page-object class for every item of the shape library. A shape is a
// (group, category, kind) triple fixed at construction: the group chooses the painter family,
// the category the outline builder, the kind the item within the category (from 1).
#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "shapes/KeptOutline.h"
#include "core/RenderStyleCacheKey.h"

#include <cstdint>

namespace Gdiplus {
class Brush;
class Graphics;
class Image;
class LinearGradientBrush;
class Pen;
class SolidBrush;
}

class CDrawObject : public CDiagramObject {
public:
    // For the document reader, which fills every field from the stored record afterwards: a
    // grey-filled Common Shape rectangle, not painted as filled; no kind defaults.
    CDrawObject();
    // For the shape tool and the importers: the identity, line and fill settings and the
    // rectangle; then the kind's default parameters. Kind 3 of any category is made square
    // on its shorter side.
    CDrawObject(int32_t nGroup, int32_t nCategory, int32_t nKind, float fLineWidth, int32_t nDashStyle,
                COLORREF clrLine, BOOL bFilled, COLORREF clrFill, int32_t left, int32_t top, int32_t right,
                int32_t bottom);
    // For paste, duplicate, the clipboard and undo: every setting, a new identifier, no lens,
    // no link, no caches; a copy in 3D mode 1 gets its own model.
    CDrawObject(const CDrawObject& src);
    // Frees the lens recording, then the base part.
    ~CDrawObject() override;

    // A new shape from the current view's shape tool over the rectangle the user dragged: a
    // width under 3 becomes 5 (else a height under 3 becomes 5); the rotation centre is the
    // rectangle's centre and floor-plan shapes take the view's floor-plan fill. The caller
    // owns the shape and lists it (with its undo step).
    static CDrawObject* NewFromShapeTool(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The same from a given view's tool state.
    static CDrawObject* NewFromShapeTool(const CPageViewServices::ShapeToolState& tool, int32_t left, int32_t top,
                                         int32_t right, int32_t bottom);

    // Gives the shape the default parameters of its category and kind.
    void ApplyKindDefaults();

    // Paints the shape on the view's DC: lens, effect types, body, handles and gradient
    // handles, in a Graphics of its own. Refreshes `m_rcShape` from `m_rcBounds` first.
    void Draw(CDC* pDC) override;
    // A common shape of one convex outline painted as its body alone (fill, then outline) can
    // say where it paints and where its opaque solid fill covers everything; others cannot.
    bool GetPaintCover(PaintCover& cover) override;
    // The drawing pipeline and the painters.
#include "shapes/CDrawObjectPainting.h"

    // Outline.
    // Builds the outline of the category and kind over (x, y, width, height) into the path and
    // leaves a copy in `m_path`; a null path or a rectangle without area changes nothing.
    void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float fParam) override;
    // Distortion, envelope, perspective, rotation, flips, copies and the 3D-preset warp, then
    // a copy into `m_path`. `pRect` (null: `m_rcShape`) is the warp's reference rectangle.
    void ApplyPathEffects(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF* pRect) override;
    // Configures the path-gradient brush of fill type 3 by the gradient style.
    void SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, Gdiplus::RectF* pRect, Gdiplus::ARGB* pSurround,
                           int32_t count) override;
    // The outline over `m_rcShape` followed by the side faces of a flat extrusion.
    void BuildExtrudedPath(Gdiplus::GraphicsPath* pPath) override;
    int32_t GetLibraryCategory() const override { return m_nCategory; }
    int32_t GetKindWord() const override { return m_nCategory; }

    // Builders that BuildPath calls for categories 2, 3 and 6: the kind's outline, then a copy
    // of it in `m_path`.
    void BuildBlockArrowheadPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
    void BuildStarShapePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
    void BuildPlantPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

    // Outline distortions, the first of the path effects.
    void ApplyPuckerBloat(Gdiplus::GraphicsPath* pPath);
    void ApplyTwist(Gdiplus::GraphicsPath* pPath);
    void ApplyZigzag(Gdiplus::GraphicsPath* pPath);
    void ApplyZigzagEllipse(Gdiplus::GraphicsPath* pPath);

    // Repeat copies and blend steps, run by every painter after the outline effects.
    // Outlined repeat copies: the outline rebuilt over ever smaller rectangles, appended.
    void AddRepeatCopies(Gdiplus::GraphicsPath* pPath);
    // Filled repeat copies: path-gradient fills of ever smaller outlines, from the second
    // colour towards the fill colour; makes the fill type 3, style 17.
    void FillRepeatCopies(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);
    // The outline stepped towards the link target (one step per unit between the centres),
    // appended to an unfilled outline.
    void AddBlendSteps(Gdiplus::GraphicsPath* pPath);
    // The same steps filled in colours from the fill colour towards the target's; turns the
    // shape's own outline off.
    void FillBlendSteps(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);

    // Anchor point: the callout tip or the handle of sliders, bars and science shapes.
    // Places the kind's default anchor from the bounds; kinds without one keep theirs.
    void InitAnchorPoint();
    // TRUE, and dragging starts, when (x, y) is in the 8 x 8 square on the anchor of a kind
    // that has one; FALSE otherwise.
    BOOL HitTestAnchorPoint(int32_t x, int32_t y);
    // Moves the anchor to (x, y), or only the coordinate the kind lets a drag change.
    void SetAnchorPoint(int32_t x, int32_t y);
    void MoveAnchor(int32_t dx, int32_t dy) override;

    // Clips the graphics to the outline of the other members of the shape's clip group by
    // the clip mode; the mask of a replace-mode group and mode 3 set no clip.
    void ApplyClipByGroup(Gdiplus::Graphics* pGraphics) override;
    // Appends `m_path`, moved by (-dx, -dy), to the symbol record buffer; an outline that
    // would take the record past its 3,000 points is refused and the buffer left as it was.
    void AppendToSymbolBuffer(float dx, float dy) override;
    // Replaces `m_path` with the given path's figures; null changes nothing.
    void SetPath(Gdiplus::GraphicsPath* pPath) override;

    // The common shapes (category 1) and the catalogue's builders, by category.
#include "shapes/CommonShapeOutlines.h"
#include "shapes/catalog/CatalogFrame.h"
#include "shapes/catalog/WidgetPainters.h"
#include "shapes/catalog/BlockArrowheadOutlines.h"
#include "shapes/catalog/StarShapeOutlines.h"
#include "shapes/catalog/BannerOutlines.h"
#include "shapes/catalog/SwirlOutlines.h"
#include "shapes/catalog/PlantOutlines.h"
#include "shapes/catalog/DirectionMapOutlines.h"
#include "shapes/catalog/FloorPlanOutlines.h"
#include "shapes/catalog/FloorPlanPainters.h"
#include "shapes/catalog/CalloutOutlines.h"
#include "shapes/catalog/CalloutPainters.h"
#include "shapes/catalog/ShieldOutlines.h"
#include "shapes/catalog/BuildingOutlines.h"
#include "shapes/catalog/SymbolOutlines.h"
#include "shapes/catalog/ScienceOutlines.h"
#include "shapes/catalog/StructurePainters.h"
#include "shapes/catalog/MathCurvePainter.h"
#include "shapes/catalog/GeometryCubeFaces.h"

public:
    int32_t m_nGroup = 4;
    int32_t m_nCategory = 1;
    int32_t m_nShapeKind = 1;
    CRect m_rcShape;
    int32_t m_bKindDefaults = 0;
    int32_t m_nStartAngle = 0;
    int32_t m_nShapeAngle = 0;
    float m_fAdjust1 = 0.0f;
    float m_fAdjust2 = 0.0f;
    BOOL m_bAnchorDragging = FALSE;
    CPoint m_ptAnchor;
    float m_fSpare1 = 0.0f;
    float m_fSpare2 = 0.0f;
    int32_t m_nSpare1 = 0;
    int32_t m_nSpare2 = 0;
    int32_t m_nPolygonPoints = 0;
    int32_t m_nPointCount = 0;
    BOOL m_bLens = FALSE;
    Gdiplus::Image* m_pLensImage = nullptr;  // owned: the recording of the page under the lens
    float m_fLensZoom = 0.0f;
    // Not stored: what the render styles' picture in `m_hCacheBitmap` was made from.
    RenderStyleCacheKey m_renderStyleKey;
    // What the last paints kept, to look up without changing it.
    const KeptOutline& KeptOutlines() const { return m_keptOutline; }

private:
    // The style defaults every constructor starts from.
    void SetStyleDefaults();
    // The plain outlines of the last paints, reused while they would be built the same.
    KeptOutline m_keptOutline;
};
