#include "view/PaintedExtent.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "shapes/CDrawObject.h"
#include "core/ObjectEditOps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kHandleMargin = 8;
constexpr int kEffectMargin = 48;
constexpr int32_t kCastShadowEffect = 4;
constexpr int32_t kReflectionEffect = 5;
} // namespace

CRect PaintedExtent(const CDiagramObject& o)
{
    return PaintedExtent(o, o.m_nKind == OBJ_SHAPE ? dynamic_cast<const CDrawObject*>(&o) : nullptr);
}

CRect PaintedExtent(const CDiagramObject& o, const CDrawObject* shape)
{
    CRect r = o.GetBoundingRect();
    r.NormalizeRect();
    // A callout's pointer runs out to its anchor, wherever that was dragged.
    if (shape) {
        const CPoint a = shape->m_ptAnchor;
        r.left = std::min(r.left, a.x);
        r.top = std::min(r.top, a.y);
        r.right = std::max(r.right, a.x + 1);
        r.bottom = std::max(r.bottom, a.y + 1);
    }
    if (const auto painted = GetObjectEditOps(o.m_nKind).paintedBounds)
        r.UnionRect(r, painted(o));
    CRect shadow = r;
    shadow.OffsetRect(o.m_nShadowOffsetX, o.m_nShadowOffsetY);
    CRect all;
    all.UnionRect(r, shadow);
    if (all.IsRectEmpty())
        all = CRect(r.left, r.top, r.left + std::max(1, r.Width()), r.top + std::max(1, r.Height()));
    const bool effects = o.m_nEffect != 0 || o.m_nShadowDir != 0 || o.m_nShadowOffsetX != 0 ||
                         o.m_nShadowOffsetY != 0 || o.HasOutlineEffects();
    int grow = int(std::ceil(std::fabs(o.m_fLineWidth))) + kHandleMargin;
    if (effects)
        grow += kEffectMargin + 2 * (std::abs(o.m_nShadowOffsetX) + std::abs(o.m_nShadowOffsetY));
    // A cast shadow or a reflection paints a warped or mirrored copy of the object beside
    // it, up to (2 + cast scale) times its size away.
    if (o.m_nEffect == kCastShadowEffect || o.m_nEffect == kReflectionEffect) {
        const double scale = std::max({1.0, std::fabs(double(o.m_fCastScaleX)), std::fabs(double(o.m_fCastScaleY))});
        const double reach = (1.0 + scale) * double(std::max(r.Width(), r.Height()));
        grow += int(std::min(reach, 1e6));
    }
    all.InflateRect(grow, grow);
    return all;
}
