#pragma once
// What the blurred picture of the soft bevel, the blurred edge and the inset soft bevel was
// made from: the effect, the outline as placed in the picture, and every setting the picture's
// gradient, fills, strokes and blur read. A paint whose key differs makes the picture again,
// so an edited shape, or one switched between these styles, never shows a stale picture.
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
    CString strTextureFile;
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;

    bool operator==(const RenderStyleCacheKey& o) const = default;
};
