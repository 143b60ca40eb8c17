#include "platform/gdi/ViewTransform.h"

#include "platform/mfc/MulDiv.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Results beyond the 32-bit range are pinned to it rather than wrapping.
int32_t MapAxis(int32_t v, int32_t fromOrg, int32_t fromExt, int32_t toExt, int32_t toOrg)
{
    const int64_t d = RoundedDivide((int64_t(v) - fromOrg) * toExt, fromExt) + toOrg;
    return int32_t(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

} // namespace

int ViewTransform::SetMapMode(int mode)
{
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)
        return 0;
    const int previous = m_mapMode;
    m_mapMode = mode;
    if (mode == MM_TEXT) {
        m_windowExt = CSize(1, 1);
        m_viewportExt = CSize(1, 1);
    }
    return previous;
}

CPoint ViewTransform::SetWindowOrg(CPoint org)
{
    const CPoint previous = m_windowOrg;
    m_windowOrg = org;
    return previous;
}

CPoint ViewTransform::SetViewportOrg(CPoint org)
{
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = org;
    return previous;
}

CPoint ViewTransform::OffsetWindowOrg(int dx, int dy)
{
    return SetWindowOrg(CPoint(m_windowOrg.x + dx, m_windowOrg.y + dy));
}

CPoint ViewTransform::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(CPoint(m_viewportOrg.x + dx, m_viewportOrg.y + dy));
}

CSize ViewTransform::SetWindowExt(CSize ext)
{
    const CSize previous = m_windowExt;
    if (m_mapMode != MM_TEXT && ext.cx != 0 && ext.cy != 0)
        m_windowExt = ext;
    return previous;
}

CSize ViewTransform::SetViewportExt(CSize ext)
{
    const CSize previous = m_viewportExt;
    if (m_mapMode != MM_TEXT && ext.cx != 0 && ext.cy != 0)
        m_viewportExt = ext;
    return previous;
}

CSize ViewTransform::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return m_viewportExt;
    return SetViewportExt(CSize(int32_t(int64_t(m_viewportExt.cx) * xNum / xDenom),
                                int32_t(int64_t(m_viewportExt.cy) * yNum / yDenom)));
}

CSize ViewTransform::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return m_windowExt;
    return SetWindowExt(CSize(int32_t(int64_t(m_windowExt.cx) * xNum / xDenom),
                              int32_t(int64_t(m_windowExt.cy) * yNum / yDenom)));
}

CSize ViewTransform::EffectiveWindowExt() const
{
    return m_mapMode == MM_TEXT ? CSize(1, 1) : m_windowExt;
}

CSize ViewTransform::EffectiveViewportExt() const
{
    if (m_mapMode == MM_TEXT)
        return CSize(1, 1);
    if (m_mapMode != MM_ISOTROPIC)
        return m_viewportExt;
    // Isotropic: the axis with the larger scale shrinks to the other's, signs kept.
    CSize v = m_viewportExt;
    const int64_t ax = std::llabs(int64_t(v.cx)) * std::llabs(int64_t(m_windowExt.cy));
    const int64_t ay = std::llabs(int64_t(v.cy)) * std::llabs(int64_t(m_windowExt.cx));
    if (ax > ay) {
        const int64_t cx = std::llabs(int64_t(m_windowExt.cx)) * std::llabs(int64_t(v.cy)) / std::llabs(int64_t(m_windowExt.cy));
        v.cx = int32_t(v.cx < 0 ? -cx : cx);
    } else if (ay > ax) {
        const int64_t cy = std::llabs(int64_t(m_windowExt.cy)) * std::llabs(int64_t(v.cx)) / std::llabs(int64_t(m_windowExt.cx));
        v.cy = int32_t(v.cy < 0 ? -cy : cy);
    }
    return v;
}

CPoint ViewTransform::LPtoDP(CPoint p) const
{
    const CSize w = EffectiveWindowExt(), v = EffectiveViewportExt();
    return CPoint(MapAxis(p.x, m_windowOrg.x, w.cx, v.cx, m_viewportOrg.x),
                  MapAxis(p.y, m_windowOrg.y, w.cy, v.cy, m_viewportOrg.y));
}

CPoint ViewTransform::DPtoLP(CPoint p) const
{
    const CSize w = EffectiveWindowExt(), v = EffectiveViewportExt();
    return CPoint(MapAxis(p.x, m_viewportOrg.x, v.cx, w.cx, m_windowOrg.x),
                  MapAxis(p.y, m_viewportOrg.y, v.cy, w.cy, m_windowOrg.y));
}

CSize ViewTransform::LPtoDP(CSize s) const
{
    const CSize w = EffectiveWindowExt(), v = EffectiveViewportExt();
    return CSize(MapAxis(s.cx, 0, w.cx, v.cx, 0), MapAxis(s.cy, 0, w.cy, v.cy, 0));
}

CSize ViewTransform::DPtoLP(CSize s) const
{
    const CSize w = EffectiveWindowExt(), v = EffectiveViewportExt();
    return CSize(MapAxis(s.cx, 0, v.cx, w.cx, 0), MapAxis(s.cy, 0, v.cy, w.cy, 0));
}

QTransform ViewTransform::ToQTransform() const
{
    const CSize w = EffectiveWindowExt(), v = EffectiveViewportExt();
    const double sx = double(v.cx) / w.cx, sy = double(v.cy) / w.cy;
    return QTransform(sx, 0, 0, sy, m_viewportOrg.x - m_windowOrg.x * sx, m_viewportOrg.y - m_windowOrg.y * sy);
}
