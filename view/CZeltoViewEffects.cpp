#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "shapes/CDrawObject.h"
#include "view/SelectionSteps.h"

#include <cstdlib>

namespace {
using selection_steps::ModifySelection;

bool IsShapeCurveSymbolOrTextArt(const CDiagramObject& o)
{
    return o.m_nKind == OBJ_SHAPE || o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_SYMBOL || o.m_nKind == OBJ_TEXTART;
}

bool TakesSelectionShadow(const CDiagramObject& o) { return IsShapeCurveSymbolOrTextArt(o) || o.m_nKind == OBJ_TABLE; }

// One modification step around `change` of the current object when `applies` accepts it.
template <class Applies, class Change>
void ModifyCurrent(CZeltoView& view, Applies applies, Change change)
{
    if (view.m_pCurrent && applies(*view.m_pCurrent))
        selection_steps::ModifyObjects(view, {view.m_pCurrent}, change);
}

// The effect fields a bevel and a cast shadow share.
void SetShadowEffect(CDiagramObject& o, int32_t effect, int32_t style, COLORREF color, int32_t dx, int32_t dy)
{
    o.m_nEffect = effect;
    o.m_nEffectStyle = style;
    o.m_clrShadow = color;
    o.m_nShadowOffsetX = dx;
    o.m_nShadowOffsetY = dy;
}

template <class Change>
void ModifyCurrentEffect(CZeltoView& view, Change change)
{
    ModifyCurrent(view, IsShapeCurveSymbolOrTextArt, change);
}

int32_t GlossFillType(int32_t style)
{
    switch (style) {
    case 1:
    case 2:
    case 7:
    case 8: return 4;
    case 3:
    case 4:
    case 5: return 2;
    default: return 1;
    }
}

// The direction of a hard or soft shadow from the signs of its offsets.
int32_t ShadowDirection(int32_t dx, int32_t dy)
{
    if (dx > 0 && dy > 0)
        return 1;
    if (dx < 0 && dy < 0)
        return 2;
    if (dx > 0 && dy < 0)
        return 4;
    return 3;
}
}

void CZeltoView::SetGlossEffect(int32_t style)
{
    ModifyCurrentEffect(*this, [&](CDiagramObject& o) {
        o.m_nEffect = 15;
        o.m_nEffectStyle = style;
        o.m_nFillType = GlossFillType(style);
        o.FreeCachedBitmap();
    });
}

void CZeltoView::SetBevelShadow(int32_t effect, int32_t style, COLORREF color, int32_t offset, int32_t intensity,
                                int32_t angle, int32_t gradient)
{
    ModifyCurrentEffect(*this, [&](CDiagramObject& o) {
        // A symbol has only the one bevel.
        SetShadowEffect(o, o.m_nKind == OBJ_SYMBOL ? 11 : effect, style, color, offset, offset);
        o.m_nLightIntensity = intensity;
        o.m_nLightAngle = angle;
        o.m_nLightGradient = gradient;
        o.FreeCachedBitmap();
    });
}

void CZeltoView::SetCastShadow(int32_t style, float darkness, COLORREF color, int32_t dx, int32_t dy, float scaleX,
                               float scaleY)
{
    ModifyCurrentEffect(*this, [&](CDiagramObject& o) {
        SetShadowEffect(o, 4, style, color, dx, dy);
        o.m_fShadowDarkness = darkness;
        o.m_fCastScaleX = scaleX;
        o.m_fCastScaleY = scaleY;
        o.FreeCachedBitmap();
    });
}

void CZeltoView::SetFancy3DEffect(int32_t depth, COLORREF color1, COLORREF color2)
{
    if (!m_pCurrent || !IsShapeCurveSymbolOrTextArt(*m_pCurrent))
        return;
    ResetToolState();
    ModifyCurrentEffect(*this, [&](CDiagramObject& o) {
        o.m_f3DDepth = float(uint32_t(depth));
        o.m_n3DMode = 3;
        o.m_clrFill = color1;
        o.m_clrFill2 = color2;
        o.m_bFilled = TRUE;
    });
}

void CZeltoView::SetExtrudeEffect(int32_t depth, int32_t axisX, int32_t axisY, int32_t axisZ, int32_t fill3D,
                                  int32_t preset3D, COLORREF fill2, BOOL outline)
{
    if (!m_pCurrent || !IsShapeCurveSymbolOrTextArt(*m_pCurrent))
        return;
    ResetToolState();
    ModifyCurrentEffect(*this, [&](CDiagramObject& o) {
        o.m_n3DAxisX = axisX;
        o.m_n3DAxisY = axisY;
        o.m_n3DAxisZ = axisZ;
        o.m_f3DDepth = float(depth);
        o.m_n3DMode = 1;
        o.m_n3DFill = fill3D;
        o.m_n3DPreset = preset3D;
        o.m_n3DScale = 8;
        o.m_clrFill2 = fill2;
        o.m_b3DOutline = outline;
        // A failed build keeps the previous mesh.
        o.Build3DModel();
    });
}

void CZeltoView::SetShapeParameters(int32_t first, int32_t angle, int32_t adjust1, int32_t adjust2)
{
    const auto isShape = [](const CDiagramObject& o) {
        return o.m_nKind == OBJ_SHAPE && dynamic_cast<const CDrawObject*>(&o);
    };
    ModifyCurrent(*this, isShape, [&](CDiagramObject& o) {
        auto& shape = static_cast<CDrawObject&>(o);
        shape.m_nStartAngle = first;
        shape.m_nShapeAngle = angle;
        shape.m_fAdjust1 = float(adjust1) / 100.0f;
        shape.m_fAdjust2 = float(adjust2) / 100.0f;
        shape.FreeCachedBitmap();
    });
}

bool CZeltoView::HasCurrentAndSelection() const
{
    return m_pCurrent && CountSelected() > 0;
}

void CZeltoView::SetSelectionShadow(COLORREF color, int32_t dx, int32_t dy, int32_t alpha, BOOL soft,
                                    BOOL perspective)
{
    if (!HasCurrentAndSelection())
        return;
    ModifySelection(*this, TakesSelectionShadow, [&](CDiagramObject& o) {
        o.m_clrShadow = color;
        o.m_byShadowAlpha = BYTE(alpha & 0xFF);
        o.m_nShadowAlpha = alpha;
        o.m_nShadowOffsetX = std::abs(dx);
        o.m_nShadowOffsetY = std::abs(dy);
        if (perspective) {
            o.m_nEffect = 1;
            o.m_nShadowDir = 5;
        } else {
            o.m_nEffect = soft ? 1 : 2;
            o.m_nShadowDir = ShadowDirection(dx, dy);
        }
        o.FreeCachedBitmap();
    });
}

void CZeltoView::SetSelectionLineColor(COLORREF color, BOOL connectorsToo)
{
    if (!HasCurrentAndSelection())
        return;
    const auto applies = [&](const CDiagramObject& o) { return connectorsToo || o.m_nKind != OBJ_CONNECTOR; };
    ModifySelection(*this, applies, [&](CDiagramObject& o) {
        o.m_clrLine = color;
        o.m_bNoOutline = FALSE;
    });
}

void CZeltoView::SetSelectionLineStyle(int32_t style)
{
    if (!HasCurrentAndSelection())
        return;
    ModifySelection(*this, [&](CDiagramObject& o) {
        o.m_nDashStyle = style;
        o.m_bNoOutline = FALSE;
    });
}

void CZeltoView::SetSelectionLineWidth(int32_t width, BOOL connectorsToo)
{
    if (!HasCurrentAndSelection())
        return;
    const auto applies = [&](const CDiagramObject& o) { return connectorsToo || o.m_nKind != OBJ_CONNECTOR; };
    ModifySelection(*this, applies, [&](CDiagramObject& o) {
        o.m_fLineWidth = float(width);
        o.m_bNoOutline = FALSE;
    });
}

void CZeltoView::SetSelectionShadowColor(COLORREF color)
{
    if (!HasCurrentAndSelection())
        return;
    ModifySelection(*this, [&](CDiagramObject& o) { o.m_clrShadow = color; });
}
