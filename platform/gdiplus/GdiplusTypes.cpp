#include "platform/gdiplus/GdiplusTypes.h"

#include <algorithm>

namespace Gdiplus {

bool RectF::Intersect(RectF& out, const RectF& a, const RectF& b)
{
    const REAL l = std::max(a.GetLeft(), b.GetLeft()), t = std::max(a.GetTop(), b.GetTop());
    const REAL r = std::min(a.GetRight(), b.GetRight()), btm = std::min(a.GetBottom(), b.GetBottom());
    out = RectF(l, t, r - l, btm - t);
    return !out.IsEmptyArea();
}

bool RectF::Union(RectF& out, const RectF& a, const RectF& b)
{
    const REAL l = std::min(a.GetLeft(), b.GetLeft()), t = std::min(a.GetTop(), b.GetTop());
    const REAL r = std::max(a.GetRight(), b.GetRight()), btm = std::max(a.GetBottom(), b.GetBottom());
    out = RectF(l, t, r - l, btm - t);
    return !out.IsEmptyArea();
}

} // namespace Gdiplus
