#pragma once
// What a glow picture (the bitmap shadow, text art's glow image) was made from: the finished
// outline, the picture's place, margin and blur radius and every setting its fill, stroke and
// blur read. A paint whose key differs makes the picture again, so an edited object never
// shows a stale shadow.
#include "core/GradientStops.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

struct BitmapShadowKey {
    Gdiplus::GraphicsPath outline;
    CRect rcBounding;
    int32_t nMargin = 0;
    int32_t nBlurRadius = 0;
    int32_t nEffectStyle = 0;
    BOOL bFilled = FALSE;
    BOOL bNoOutline = FALSE;
    int32_t nFillType = 0;
    COLORREF clrFill = 0;
    COLORREF clrFill2 = 0;
    COLORREF clrLine = 0;
    BYTE byFillAlpha = 0;
    BYTE byFill1Alpha = 0;
    BYTE byFill2Alpha = 0;
    BYTE byLineAlpha = 0;
    float fLineWidth = 0.0f;
    int32_t nGradientStyle = 0;
    float fFocusScaleX = 0.0f;
    float fFocusScaleY = 0.0f;
    float fGradientOffsetX = 0.0f;
    float fGradientOffsetY = 0.0f;
    Gdiplus::PointF ptGradientCenter;
    float fGradientRadius = 0.0f;
    GradientStops gradient;

    bool operator==(const BitmapShadowKey& o) const;
};
