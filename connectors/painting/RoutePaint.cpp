/*
 * Draws the line up to the ball, then ball and socket, mirrored by d when p1 lies before p0.
 */
#include "connectors/painting/RoutePaint.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

namespace route_paint {

Gdiplus::PointF PaintBallAndSocket(Gdiplus::Graphics& g, Gdiplus::Pen& pen, const CPoint& p0, const CPoint& p1, bool level)
{
    if (level) {
        const int32_t d = p1.x >= p0.x ? 1 : -1, m = (p0.x + p1.x) / 2;
        // From (0, 20) to (100, 20) m is 50: the line stops at 45 and the caller continues from
        // 58.
        g.DrawLine(&pen, F(p0), F(m - 5 * d, p0.y));
        g.DrawEllipse(&pen, m - 5, p0.y - 5, 10, 10);
        g.DrawArc(&pen, m - 8, p0.y - 8, 16, 16, d == 1 ? -90.0f : 90.0f, 180.0f);
        return F(m + 8 * d, p0.y);
    }
    const int32_t d = p1.y >= p0.y ? 1 : -1, m = (p0.y + p1.y) / 2;
    g.DrawLine(&pen, F(p0), F(p0.x, m - 5 * d));
    g.DrawEllipse(&pen, p0.x - 5, m - 5, 10, 10);
    g.DrawArc(&pen, p0.x - 8, m - 8, 16, 16, d == 1 ? 0.0f : 180.0f, 180.0f);
    return F(p0.x, m + 8 * d);
}

} // namespace route_paint
