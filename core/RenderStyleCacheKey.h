#pragma once
// What a blurred effect picture (the soft bevels and blurred edge of shapes, the bevels, blurred
// fill and inner glow of text art) was made from: the effect, the outline as placed in the
// picture, and every setting the picture's gradient, fills, strokes and blur read. A paint
// whose key differs makes the picture again, so an edited object, or one switched between
// these styles, never shows a stale picture.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>
#include <vector>

struct RenderStyleCacheKey {
    int32_t nEffect = 0;
    int32_t nOffset = 0;
    int32_t nLightAngle = 0;
    int32_t nLightIntensity = 0;
    int32_t nFillType = 0;
    COLORREF clrFill = 0;
    COLORREF clrLine = 0;
    COLORREF clrShadow = 0;
    float fLineWidth = 0.0f;
    CString strTextureFile;
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;

    bool operator==(const RenderStyleCacheKey& o) const = default;
};
