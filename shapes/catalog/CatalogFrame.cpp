// What the catalogue's categories share: the outline rebuilt for a rectangle of the caller's
// choosing, and the ratios as the builders read them.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

void CDrawObject::RebuildPathForRect(Gdiplus::GraphicsPath* pPath, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom)
{
    // The sizes are whole-unit differences, taken wide so that no rectangle overflows them.
    const float w = float(int64_t(right) - int64_t(left));
    const float h = float(int64_t(bottom) - int64_t(top));
    // Built apart and then appended: the effects move the new outline, not what the caller's
    // path held before.
    if (!pPath)
        return;
    Gdiplus::GraphicsPath outline(pPath->GetFillMode());
    BuildPath(&outline, Gdiplus::RectF(float(left), float(top), w, h), 0.0f);
    // A rectangle without area builds nothing, and the outline the shape keeps stays.
    if (outline.GetPointCount() == 0)
        return;
    ApplyPathEffects(&outline, nullptr);
    pPath->AddPath(&outline, FALSE);
    pPath->SetFillMode(outline.GetFillMode());
}

float CDrawObject::CatalogRatio(float fRatio)
{
    constexpr float kLargest = 1e9f;
    if (std::isnan(fRatio))
        return 0.0f;
    return std::clamp(fRatio, -kLargest, kLargest);
}
