#pragma once
// The page view's two style records: the style copied from an object by Get Style, and the
// style template the fill presets fill before applying it to the selection.
#include "core/CDiagramObject.h"
#include "core/GradientStops.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <memory>

// The slots of a copied style are kept in an object of their own, so that each attribute
// group copies the same fields from a source into the slots and from the slots into a target.
class StyleSlots : public CDiagramObject {
public:
    StyleSlots() = default;
    StyleSlots(const StyleSlots& other) : CDiagramObject(other) {}
    void Draw(CDC*) override {}
};

struct CopiedStyle {
    int32_t nSourceKind = 0;   // 0 until the first Get Style on a kind that has a style
    std::unique_ptr<StyleSlots> pSlots = std::make_unique<StyleSlots>();
    // The groups a kind keeps in its own class (curve stroke, text art, calendar display):
    // a copy of the last source of that kind, written by the kind's own style copy.
    std::shared_ptr<CDiagramObject> pCurveSource;
    std::shared_ptr<CDiagramObject> pTextArtSource;
    std::shared_ptr<CDiagramObject> pCalendarSource;
};

// The fill presets' template: fill type 0 none, 1 solid, 2 linear, 3 path, 4 radial gradient,
// 5 texture, 6 pattern, 7 conical gradient.
struct StyleTemplate {
    int32_t nFillType = 0;
    COLORREF clrFill = 0;
    COLORREF clrFill2 = 0;
    BYTE byFill1Alpha = 255;
    BYTE byFill2Alpha = 255;
    int32_t nGradientStyle = 0;
    int32_t nGradientMid1 = 0;
    int32_t nGradientMid2 = 0;
    GradientStops gradient;
    float fGradientOffsetX = 0.0f;
    float fGradientOffsetY = 0.0f;
    float fFocusScaleX = 0.0f;
    float fFocusScaleY = 0.0f;
    int32_t nGradientAngle = 0;
    int32_t nGradientSteps = 256;   // the attribute kept after the angle
    CString strTextureFile;
    // The optional effect of a solid fill, used when nEffect is not 0.
    COLORREF clrShadow = 0;
    BYTE byShadowAlpha = 0;
    int32_t nEffect = 0;
    int32_t nShadowDir = 0;
    int32_t nEffectStyle = 0;
    int32_t nLightIntensity = 0;
    int32_t nLightGradient = 0;
    int32_t nLightAngle = 45;
};

// What the line-style command writes onto the selection. A field holding -1 keeps the
// object's own value where the command says so; a fresh page keeps every object's colour,
// dash, width and curve-end settings and draws outlines.
struct LineStyleRecord {
    BOOL bNoOutline = FALSE;
    int32_t nDashStyle = -1;
    int32_t clrLine = -1;          // a COLORREF, or -1
    float fLineWidth = -1.0f;
    BYTE byLineAlpha = 255;
    int32_t nCompoundLine = 0;
    int32_t nLineCap = 0;
    int32_t nLineJoin = 0;
    int32_t nMiterLimit = 5;
    uint32_t nSecondWidth = 0;     // the second line's width
    // A curve's two end switches and its six end settings (start and end kind, start width
    // and height, end width and height).
    BOOL bStartArrow = FALSE;
    BOOL bEndArrow = FALSE;
    int32_t anArrowSettings[6] = {-1, -1, -1, -1, -1, -1};
};
