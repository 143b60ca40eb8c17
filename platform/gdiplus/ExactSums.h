#pragma once
// Exact double arithmetic for the places that move an outline by whole device pixels and must
// know that the raster engine sees the same coordinates there as at the outline's own place.
#include <QRect>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Gdiplus {

// a + b, and whether the sum is exact (the error term of the two-sum is zero).
inline bool ExactSum(double a, double b, double* sum)
{
    const double s = a + b, bb = s - a;
    *sum = s;
    return (a - (s - bb)) + (b - bb) == 0.0;
}

// Whether a float times `scale` is exact in double: at most 29 significant bits in `scale`.
inline bool ShortScale(double scale)
{
    return scale != 0.0 && std::isfinite(scale) && (std::bit_cast<uint64_t>(scale) & ((uint64_t(1) << 23) - 1)) == 0;
}

// The device point (w * m11 + dx, w * m22 + dy) of world point `w`, and whether both of its
// coordinates are exact.
inline bool ExactDevicePoint(double wx, double wy, double m11, double m22, double dx, double dy, double* x, double* y)
{
    // Both sums are needed for the device point, whether or not the first is exact.
    const bool exactX = ExactSum(wx * m11, dx, x);
    const bool exactY = ExactSum(wy * m22, dy, y);
    return exactX && exactY;
}

// The device pixels a figure's points can touch: their bounds and one pixel round.
class DeviceBox {
public:
    // False for a point far off any device, which the box cannot hold.
    bool Add(double x, double y)
    {
        if (!(std::fabs(x) < 1e7) || !(std::fabs(y) < 1e7))
            return false;
        m_left = m_empty ? x : std::min(m_left, x);
        m_right = m_empty ? x : std::max(m_right, x);
        m_top = m_empty ? y : std::min(m_top, y);
        m_bottom = m_empty ? y : std::max(m_bottom, y);
        m_empty = false;
        return true;
    }
    QRect Box() const
    {
        return QRect(QPoint(int(std::floor(m_left)) - 1, int(std::floor(m_top)) - 1),
                     QPoint(int(std::ceil(m_right)) + 1, int(std::ceil(m_bottom)) + 1));
    }

private:
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    bool m_empty = true;
};

} // namespace Gdiplus
