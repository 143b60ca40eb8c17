// The body's dispatch by group and category to the painter pairs, with the brush each family
// chooses by fill type.
#include "shapes/CDrawObject.h"

#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

using Gdiplus::Graphics;
using Gdiplus::LinearGradientBrush;
using Gdiplus::Pen;
using Gdiplus::SolidBrush;

namespace {

// The painter pairs of group 4 by category (categories 1 and 6 dispatch by kind).
struct CategoryPair {
    // Each category appears once in the table, and the lookup stops at the first match.
    int32_t nCategory;
    CDrawObject::FillPainter fill;
    CDrawObject::OutlinePainter outline;
    CDrawObject::PaintRule rule;
};
using Rule = CDrawObject::PaintRule;
// A category missing from this table, other than 1 and 6, paints nothing in group 4. Categories 31
// and 72 share the same painters and rule.
constexpr CategoryPair kBasicShapePairs[] = {
    {2, &CDrawObject::FillBlockArrowhead, &CDrawObject::DrawBlockArrowhead, Rule::Standard},
    {3, &CDrawObject::FillStarShape, &CDrawObject::DrawStarShape, Rule::Standard},
    {4, &CDrawObject::FillBanner, &CDrawObject::DrawBanner, Rule::NoPattern},
    {5, &CDrawObject::FillSwirl, &CDrawObject::DrawSwirl, Rule::NoPattern},
    {9, &CDrawObject::FillBuilding, &CDrawObject::DrawBuilding, Rule::Standard},
    {10, &CDrawObject::FillSymbol, &CDrawObject::DrawSymbol, Rule::Standard},
    {31, &CDrawObject::FillCallout, &CDrawObject::DrawCallout, Rule::NoPattern},
    {59, &CDrawObject::FillShield, &CDrawObject::DrawShield, Rule::Standard},
    {72, &CDrawObject::FillCallout, &CDrawObject::DrawCallout, Rule::NoPattern},
};

// The plant painters by kind.
struct KindPair {
    // Both ends of the range are inclusive; a single kind has the same number twice.
    int32_t nFirstKind;
    int32_t nLastKind;
    CDrawObject::FillPainter fill;
    CDrawObject::OutlinePainter outline;
    CDrawObject::PaintRule rule;
};
// The ranges cover kinds 1 to 29 without gaps or overlaps, so their order does not matter. Kinds
// 11 and 12 have their own fill but share the common outline painter. Kinds 27 and 29 use the same
// painters and differ only in the rule: 29 ignores texture and pattern and takes the solid brush
// for them when filled.
constexpr KindPair kPlantPairs[] = {
    {1, 10, &CDrawObject::FillPlant, &CDrawObject::DrawPlant, Rule::NoPattern},
    {11, 11, &CDrawObject::FillPlantFlower11, &CDrawObject::DrawPlant, Rule::NoPattern},
    {12, 12, &CDrawObject::FillPlantLotus, &CDrawObject::DrawPlant, Rule::NoPattern},
    {13, 20, &CDrawObject::FillPlant, &CDrawObject::DrawPlant, Rule::NoPattern},
    {21, 21, &CDrawObject::FillPlantLeaf1, &CDrawObject::DrawPlantLeaf1, Rule::Standard},
    {22, 22, &CDrawObject::FillPlantLeaf2, &CDrawObject::DrawPlantLeaf2, Rule::Standard},
    {23, 23, &CDrawObject::FillPlantLeaf3, &CDrawObject::DrawPlantLeaf3, Rule::Standard},
    {24, 24, &CDrawObject::FillPlantLeaf4, &CDrawObject::DrawPlantLeaf4, Rule::Standard},
    {25, 25, &CDrawObject::FillPlantLeaf5, &CDrawObject::DrawPlantLeaf5, Rule::Standard},
    {26, 26, &CDrawObject::FillPlantLeaf6, &CDrawObject::DrawPlantLeaf6, Rule::Standard},
    {27, 27, &CDrawObject::FillPlantChristmasTree, &CDrawObject::DrawPlantChristmasTree, Rule::Standard},
    {28, 28, &CDrawObject::FillPlantLeaf8, &CDrawObject::DrawPlantLeaf8, Rule::Standard},
    {29, 29, &CDrawObject::FillPlantChristmasTree, &CDrawObject::DrawPlantChristmasTree, Rule::GradientOrSolid},
};

} // namespace

// Paints the fill first and the outline over it. Either painter may be null, which skips that
// half.
void CDrawObject::PaintPair(const PaintTools& tools, FillPainter fill, OutlinePainter outline, PaintRule rule)
{
    Graphics* g = tools.pGraphics;
    // Widget painters bring their own colours, so they get a null brush, and neither m_bFilled nor
    // m_bNoOutline is consulted.
    if (rule == PaintRule::Widget) {
        if (fill)
            (this->*fill)(g, nullptr);
        if (outline)
            (this->*outline)(g, tools.pPen);
        return;
    }

    const bool bPattern = rule == PaintRule::Standard || rule == PaintRule::OutlineOnly;
    // The pattern replaces the fill painter and is drawn even when m_bFilled is off. Under
    // NoPattern or GradientOrSolid, fill type 6 goes on to the brush choice below and ends at the
    // solid brush when filled.
    if (m_nFillType == 6 && bPattern) {
        // A filled shape has its shadow from its fill painter, which the pattern takes the
        // place of: the shadow goes under the pattern here.
        if (m_bFilled && (m_nEffect == 1 || m_nEffect == 2) && fill) {
            Gdiplus::GraphicsPath outline(Gdiplus::FillModeAlternate);
            // This rebuild also overwrites m_path and the corner points. The outline is built over
            // m_rcBounds, while the effects, given no rectangle, take m_rcShape as the reference
            // for their 3D warp.
            BuildPath(&outline, ToRectF(m_rcBounds), 0.0f);
            ApplyPathEffects(&outline, nullptr);
            DrawShadow(g, &outline);
        }
        FillPattern(*g);
    } else if (fill && rule != PaintRule::OutlineOnly) {
        Gdiplus::Brush* brush = nullptr;
        // The order decides: a texture fill whose brush is null does not fall back to the solid
        // colour. The gradient is used whatever m_bFilled says; only the solid brush depends on
        // it.
        if (m_nFillType == 5 && rule != PaintRule::GradientOrSolid)
            brush = m_pTextureBrush;
        else if (m_nFillType == 2)
            brush = tools.pGradient;
        else if (m_bFilled)
            brush = tools.pSolid;
        // A texture that never loaded leaves no brush: nothing is filled.
        if (brush)
            (this->*fill)(g, brush);
    }
    // Independent of the fill, so an unfilled shape or one without its texture still gets its
    // outline.
    if (outline && !m_bNoOutline)
        (this->*outline)(g, tools.pPen);
}

// Group numbers choose the family; the category or kind is examined further down. Group 10 goes
// straight to the plant painters by kind, without looking at the category, and category 6 of group
// 4 ends there too.
void CDrawObject::PaintByGroup(Pen* pPen, LinearGradientBrush* pGradient, SolidBrush* pSolid, Graphics* pGraphics)
{
    switch (m_nGroup) {
    case 4: PaintBasicShape(pPen, pGradient, pSolid, pGraphics); break;
    case 5: PaintSymbolLibrary(pPen, pGradient, pSolid, pGraphics); break;
    case 6: PaintFloorPlan(pPen, pGradient, pSolid, pGraphics); break;
    case 8: PaintScience(pPen, pGradient, pSolid, pGraphics); break;
    case 10: PaintPlant(pPen, pGradient, pSolid, pGraphics); break;
    case 15: Draw3DDirectionMap(pPen, pGradient, pSolid, pGraphics); break;
    default:
        // Groups 7, 9, 11 to 14 and values outside 4 to 15 paint nothing.
        break;
    }
}

void CDrawObject::PaintBasicShape(Pen* pPen, LinearGradientBrush* pGradient, SolidBrush* pSolid, Graphics* pGraphics)
{
    // Categories 1 and 6 hold many kinds with different painters, so they leave before the table,
    // which has one entry per category.
    if (m_nCategory == 1) {
        PaintCommonShape(pGraphics, pPen, pGradient, pSolid);
        return;
    }
    if (m_nCategory == 6) {
        PaintPlant(pPen, pGradient, pSolid, pGraphics);
        return;
    }
    for (const CategoryPair& pair : kBasicShapePairs)
        if (pair.nCategory == m_nCategory) {
            // The braces fill PaintTools in its declared order, graphics first, which differs from
            // this function's parameter order.
            PaintPair({pGraphics, pPen, pGradient, pSolid}, pair.fill, pair.outline, pair.rule);
            return;
        }
}

void CDrawObject::PaintSymbolLibrary(Pen* pPen, LinearGradientBrush* pGradient, SolidBrush* pSolid,
                                     Graphics* pGraphics)
{
    // Only the building and symbol pages of the library, painted as in group 4.
    if (m_nCategory == 9 || m_nCategory == 10)
        PaintBasicShape(pPen, pGradient, pSolid, pGraphics);
}

// Reached from groups 4 and 10. A kind outside 1 to 29 matches no range and paints nothing.
void CDrawObject::PaintPlant(Pen* pPen, LinearGradientBrush* pGradient, SolidBrush* pSolid, Graphics* pGraphics)
{
    for (const KindPair& pair : kPlantPairs)
        if (m_nShapeKind >= pair.nFirstKind && m_nShapeKind <= pair.nLastKind) {
            PaintPair({pGraphics, pPen, pGradient, pSolid}, pair.fill, pair.outline, pair.rule);
            return;
        }
}

// Painting writes to the shape itself: the changes to m_bFilled, m_nFillType and m_clrLine2 below
// stay after the call, so later code sees the forced values.
void CDrawObject::PaintFloorPlan(Pen*, LinearGradientBrush* pGradient, SolidBrush* pSolid, Graphics* pGraphics)
{
    // Walls are always filled, and the last three always with the wall pattern.
    if (m_nShapeKind >= 1 && m_nShapeKind <= 6)
        m_bFilled = TRUE;
    // Must come before the fill type is tested below, or kinds 4 to 6 would be painted with their
    // former fill.
    if (m_nShapeKind >= 4 && m_nShapeKind <= 6) {
        m_nFillType = 6;
        m_clrLine2 = m_clrFill;
    }
    // The room colour is the painted page's, read once for the whole paint.
    const COLORREF clrRoom = FloorPlanRoomColor();
    if (m_nFillType == 6) {
        FillPattern(*pGraphics);
    } else {
        // Unlike PaintPair, this also gives fill type 3 the linear gradient brush.
        Gdiplus::Brush* brush = nullptr;
        if (m_nFillType == 5)
            brush = m_pTextureBrush;
        else if (m_nFillType == 2 || m_nFillType == 3)
            brush = pGradient;
        else if (m_bFilled)
            brush = pSolid;
        // Null when the shape is unfilled or its texture is missing. Only the fill is skipped; the
        // floor plan's lines are still drawn after it.
        if (brush)
            FillFloorPlan(pGraphics, brush, clrRoom);
    }
    // The object's own pen and its no-outline flag play no part: floor plans are always
    // stroked with pens of their own.
    DrawFloorPlan(pGraphics, clrRoom);
}

// Categories 50, 52, 53 and 55 get only the pen, so the shape's fill brushes never reach their
// painters, and 124 gets neither pen nor brush. The ones named Paint receive all the tools and
// choose for themselves.
void CDrawObject::PaintScience(Pen* pPen, LinearGradientBrush* pGradient, SolidBrush* pSolid, Graphics* pGraphics)
{
    switch (m_nCategory) {
    case 48: Paint2DGeometry(pGraphics, pPen, pGradient, pSolid); break;
    case 49: Paint3DGeometry(pGraphics, pPen, pGradient, pSolid); break;
    case 50: DrawMathCurve(pGraphics, pPen); break;
    case 52: DrawElectroMagnetism(pGraphics, pPen); break;
    case 53: DrawElectricCircuit(pGraphics, pPen); break;
    case 54:
        // Optics has no texture or pattern branch: fill types 5 and 6 take the solid brush when
        // filled. The gradient does not ask for m_bFilled.
        if (m_nFillType == 2 || m_nFillType == 3)
            FillOptics(pGraphics, pGradient);
        else if (m_bFilled)
            FillOptics(pGraphics, pSolid);
        // Drawn after the fill so that the lines stay on top, and called whether or not anything
        // was filled.
        DrawOptics(pGraphics, pPen);
        break;
    case 55: DrawMolecule(pGraphics, pPen); break;
    case 57: PaintLabEquipment2(pGraphics, pPen, pGradient, pSolid); break;
    case 58: PaintLabEquipment1(pGraphics, pPen, pGradient, pSolid); break;
    case 121: PaintMechanics(pGraphics, pPen, pGradient, pSolid); break;
    case 124: Draw3DStructure(pGraphics); break;
    default: break;
    }
}
