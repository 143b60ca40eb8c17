// The common shapes' paint dispatch by kind and the painter pairs of kinds 1 to 11.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>

using Gdiplus::Brush;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::RectF;

namespace {

// The pair of each common kind and how the pair is called.
struct CommonShapePair {
    // Both ends of the range are inclusive.
    int32_t nFirstKind;
    int32_t nLastKind;
    // A null painter means the kind lacks that half: kind 43 has only an outline, and kind 44 has
    // neither.
    CDrawObject::FillPainter fill;
    CDrawObject::OutlinePainter outline;
    // Not read by the lookup, only handed on to PaintPair with the two painters.
    CDrawObject::PaintRule rule;
};
using D = CDrawObject;
using Rule = CDrawObject::PaintRule;
// The rows cover kinds 1 to 53 without gap or overlap, so their order does not affect the result.
// A new kind needs a row here, or PaintCommonShape finds no match and paints nothing.
constexpr CommonShapePair kCommonShapePairs[] = {
    {1, 5, &D::FillCommonShape1To5, &D::DrawCommonShape1To5, Rule::Standard},
    {6, 6, &D::FillCommonShapeRaceTrack, &D::DrawCommonShapeRaceTrack, Rule::Standard},
    {7, 7, &D::FillCommonShapeRhombus, &D::DrawCommonShapeRhombus, Rule::Standard},
    {8, 8, &D::FillCommonShapeTriangle, &D::DrawCommonShapeTriangle, Rule::Standard},
    {9, 9, &D::FillCommonShapeHexagon, &D::DrawCommonShapeHexagon, Rule::Standard},
    {10, 10, &D::FillCommonShapeParallelogram, &D::DrawCommonShapeParallelogram, Rule::Standard},
    {11, 11, &D::FillCommonShapeOctagon, &D::DrawCommonShapeOctagon, Rule::Standard},
    {12, 12, &D::FillCommonShapeCornerTag, &D::DrawCommonShapeCornerTag, Rule::Standard},
    {13, 13, &D::FillCommonShapeQuatrefoil, &D::DrawCommonShapeQuatrefoil, Rule::Standard},
    {14, 14, &D::FillCommonShape14, &D::DrawCommonShape14, Rule::Standard},
    {15, 15, &D::FillCommonShapeBalloon, &D::DrawCommonShapeBalloon, Rule::Standard},
    {16, 16, &D::FillCommonShapeExplosion, &D::DrawCommonShapeExplosion, Rule::Standard},
    {17, 17, &D::FillCommonShapeHeart, &D::DrawCommonShapeHeart, Rule::Standard},
    {18, 18, &D::FillCommonShape18, &D::DrawCommonShape18, Rule::Standard},
    {19, 19, &D::FillCommonShapeWireless, &D::DrawCommonShapeWireless, Rule::Standard},
    {20, 20, &D::FillCommonShapeDanger, &D::DrawCommonShapeDanger, Rule::Standard},
    {21, 21, &D::FillCommonShapeMusicNote, &D::DrawCommonShapeMusicNote, Rule::Standard},
    {22, 22, &D::FillCommonShapeWaterDrop, &D::DrawCommonShapeWaterDrop, Rule::Standard},
    {23, 23, &D::FillCommonShapeCross, &D::DrawCommonShapeCross, Rule::Standard},
    {24, 24, &D::FillCommonShapeCrescent, &D::DrawCommonShapeCrescent, Rule::Standard},
    {25, 25, &D::FillCommonShapeNoSign, &D::DrawCommonShapeNoSign, Rule::Standard},
    {26, 26, &D::FillCommonShapeSpiral, &D::DrawCommonShapeSpiral, Rule::Standard},
    {27, 27, &D::FillCommonShapeMathCurve, &D::DrawCommonShapeMathCurve, Rule::Standard},
    {28, 28, &D::FillCommonShapeDocument, &D::DrawCommonShapeDocument, Rule::Standard},
    {29, 29, &D::FillCommonShape29, &D::DrawCommonShape29, Rule::Standard},
    {30, 30, &D::FillCommonShapeCircularTag, &D::DrawCommonShapeCircularTag, Rule::Standard},
    {31, 31, &D::FillCommonShape31, &D::DrawCommonShape31, Rule::Standard},
    {32, 32, &D::FillCommonShape32, &D::DrawCommonShape32, Rule::Standard},
    {33, 33, &D::FillCommonShape33, &D::DrawCommonShape33, Rule::Standard},
    {34, 34, &D::FillCommonShape34, &D::DrawCommonShape34, Rule::Standard},
    {35, 35, &D::FillCommonShape35, &D::DrawCommonShape35, Rule::Standard},
    {36, 36, &D::FillCommonShape36, &D::DrawCommonShape36, Rule::Standard},
    {37, 37, &D::FillCommonShape37, &D::DrawCommonShape37, Rule::Standard},
    {38, 39, &D::FillCommonShapeScrollBar, &D::DrawCommonShapeScrollBar, Rule::Widget},
    {40, 41, &D::FillCommonShapeTrackBar, &D::DrawCommonShapeTrackBar, Rule::Widget},
    {42, 42, &D::FillCommonShapePercentBar, &D::DrawCommonShapePercentBar, Rule::Widget},
    {43, 43, nullptr, &D::DrawCommonShapeGauge, Rule::OutlineOnly},
    {44, 44, nullptr, nullptr, Rule::Standard},
    {45, 45, &D::FillCommonShape45, &D::DrawCommonShape45, Rule::Standard},
    {46, 46, &D::FillCommonShape46, &D::DrawCommonShape46, Rule::Standard},
    {47, 47, &D::FillCommonShape47, &D::DrawCommonShape47, Rule::Standard},
    {48, 48, &D::FillCommonShape48, &D::DrawCommonShape48, Rule::Standard},
    {49, 49, &D::FillCommonShape49, &D::DrawCommonShape49, Rule::Standard},
    {50, 53, &D::FillCommonShapeSlider, &D::DrawCommonShapeSlider, Rule::Widget},
};

} // namespace

// Looks up the row whose range holds m_nShapeKind and leaves the painting to PaintPair. A kind
// outside the table falls out of the loop and draws nothing.
void CDrawObject::PaintCommonShape(Graphics* pGraphics, Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                                   Gdiplus::SolidBrush* pSolid)
{
    for (const CommonShapePair& pair : kCommonShapePairs)
        if (m_nShapeKind >= pair.nFirstKind && m_nShapeKind <= pair.nLastKind) {
            // Kind 44 has no painters at all: not even a pattern.
            if (pair.fill || pair.outline)
                PaintPair({pGraphics, pPen, pGradient, pSolid}, pair.fill, pair.outline, pair.rule);
            // Leaves after the first match, including kind 44, where PaintPair was skipped.
            return;
        }
}

// Common body of the fill painters below. It turns the conical flag into a FillSteps value and
// passes the builder on as a member pointer, so FillCommonShapeSteps can work for any outline. A
// painter supplies pRect only when its shape does not use the full rectangle, as the circle does.
void CDrawObject::FillCommonShapeFamily(Graphics* pGraphics, Brush* pBrush, OutlineBuilder build, bool bConical,
                                        const RectF* pRect)
{
    FillSteps steps;
    // Only the fill choice is set here; the other steps keep their defaults. The solids'
    // FillSolidOutline, in contrast, turns the blend steps off.
    steps.fill = bConical ? FillSteps::Fill::ByType : FillSteps::Fill::NoConical;
    FillCommonShapeSteps(pGraphics, pBrush, build, steps, pRect);
}

// Common body of the outline painters: it builds a fresh path, lays the shadow if the shape is
// unfilled, then strokes. The order matters, because a shadow drawn after the stroke would cover
// it.
void CDrawObject::DrawCommonShapeFamily(Graphics* pGraphics, Pen* pPen, OutlineBuilder build, bool bBlendSteps,
                                        bool bNullPenFails)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // Shadow and stroke use this one finished path, so they cannot differ in shape.
    FinishCommonOutline(&path, build, ShapeRectF(), false, bBlendSteps);
    // A filled shape had its shadow from the fill painter, under the fill.
    if (!m_bFilled)
        DrawShadow(pGraphics, &path);
    // Without a pen the stroke is normally skipped, though the shadow above has already been
    // drawn. With bNullPenFails set, the null pen goes to DrawPath as it is.
    if (pPen || bNullPenFails)
        pGraphics->DrawPath(pPen, &path);
}

// Kinds 1 to 5 share one table row, so the kind is resolved a second time here. The outline side
// needs no such switch, since one builder is passed for all five.
void CDrawObject::FillCommonShape1To5(Graphics* pGraphics, Brush* pBrush)
{
    switch (m_nShapeKind) {
    case 1: FillCommonShapeRectangle(pGraphics, pBrush); break;
    case 2: FillCommonShapeRoundRectangle(pGraphics, pBrush); break;
    case 3: FillCommonShapeCircle(pGraphics, pBrush); break;
    case 4: FillCommonShapeEllipse(pGraphics, pBrush); break;
    case 5: FillCommonShapePentagon(pGraphics, pBrush); break;
    default: break;
    }
}

// A kind added to this range must be handled by the shared builder as well as by the switch in
// FillCommonShape1To5.
void CDrawObject::DrawCommonShape1To5(Graphics* pGraphics, Pen* pPen)
{
    // Kinds 1 to 5 add no blend steps to their stroked outline.
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShape1To5Path, false);
}

// Passing true lets the fill type decide, conical fill included.
void CDrawObject::FillCommonShapeRectangle(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeRectanglePath, true);
}

void CDrawObject::FillCommonShapeRoundRectangle(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeRoundRectanglePath, true);
}

void CDrawObject::FillCommonShapeCircle(Graphics* pGraphics, Brush* pBrush)
{
    const RectF r = ShapeRectF();
    // The square keeps the top left corner and is not centred: a 100 by 60 rectangle gives a 60 by
    // 60 circle at its left end.
    const float s = std::min(r.Width, r.Height);
    const RectF square(r.X, r.Y, s, s);
    // The square is a local, so its address is good only for the length of this call.
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeCirclePath, true, &square);
}

// Gives no rectangle of its own, unlike the circle, so unequal sides are not reduced to a square.
void CDrawObject::FillCommonShapeEllipse(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeEllipsePath, true);
}

// Reached only through the switch in FillCommonShape1To5; the table does not name it.
void CDrawObject::FillCommonShapePentagon(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapePentagonPath, true);
}

void CDrawObject::FillCommonShapeRaceTrack(Graphics* pGraphics, Brush* pBrush)
{
    // No conical fill: fill type 7 fills flat.
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeRaceTrackPath, false);
}

// The missing conical fill concerns only the fill painter. The stroke adds blend steps like those
// of kinds 7 to 11.
void CDrawObject::DrawCommonShapeRaceTrack(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeRaceTrackPath, true);
}

// Here and in the pairs that follow, fill and outline name the same builder. Changing it in one
// painter alone would pull the stroke away from the edge of the fill.
void CDrawObject::FillCommonShapeRhombus(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeRhombusPath, true);
}

void CDrawObject::DrawCommonShapeRhombus(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeRhombusPath, true);
}

void CDrawObject::FillCommonShapeTriangle(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeTrianglePath, true);
}

// The outline is built anew instead of being taken from the fill, so members the builder reads
// must hold the same values for both painters.
void CDrawObject::DrawCommonShapeTriangle(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeTrianglePath, true);
}

// The table stores this method's address as a FillPainter, so its signature has to match that
// type.
void CDrawObject::FillCommonShapeHexagon(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeHexagonPath, true);
}

void CDrawObject::DrawCommonShapeHexagon(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeHexagonPath, true);
}

void CDrawObject::FillCommonShapeParallelogram(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeParallelogramPath, true);
}

// For a filled shape this only strokes; the shadow comes from here only when m_bFilled is false.
void CDrawObject::DrawCommonShapeParallelogram(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeParallelogramPath, true);
}

void CDrawObject::FillCommonShapeOctagon(Graphics* pGraphics, Brush* pBrush)
{
    FillCommonShapeFamily(pGraphics, pBrush, &CDrawObject::BuildCommonShapeOctagonPath, true);
}

// Passes true for the blend steps, whereas the outlines of kinds 1 to 5 and of the solids 34 to 36
// pass false.
void CDrawObject::DrawCommonShapeOctagon(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShapeOctagonPath, true);
}
