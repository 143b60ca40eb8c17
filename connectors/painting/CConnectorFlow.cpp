// Flow connectors: the process flows in three routings of seven (sequence, message,
// association, conditional, default, directed and two-way association) and four connectors
// that share their pen. They stroke with an opaque pen of their own; the flows add their start
// and end decorations.
#include "connectors/CConnector.h"

#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cstdlib>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::INT;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;

namespace {

// The position of a process flow within its routing family (0..6), -1 for other types.
int32_t FlowOffset(int32_t type)
{
    if (type < 151 || type > 171)
        return -1;
    return (type - 151) % 7;
}

struct MarkerPreset {
    int32_t nStart;
    int32_t nEnd;
    int32_t nStartSize;  // 0 keeps the start sizes
    int32_t nEndSize;    // 0 keeps the end sizes
};

// The markers the elbow flows force, by offset in the family.
constexpr MarkerPreset kElbowFlowMarkers[] = {
    {1, 2, 0, 6},    // sequence
    {1, 1, 0, 0},    // message
    {1, 1, 0, 0},    // association
    {1, 2, 0, 6},    // conditional
    {1, 2, 0, 6},    // default
    {1, 3, 0, 10},   // directed association
    {3, 3, 10, 10},  // two-way association
};

} // namespace

void CConnector::DrawFlow(Graphics& graphics, Pen&)
{
    const int32_t type = m_nConnectorType;
    Pen pen(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    const int32_t offset = FlowOffset(type);
    if (offset == 1 || offset == 2 || offset == 5 || offset == 6)
        pen.SetDashPattern(route_paint::kDash84, 2);
    if (type == 113 || type == 174) {
        DrawRoundCornerVerticalFirst(graphics, pen);
    } else if (type >= 151 && type <= 157) {
        DrawSmallRoundedElbow(graphics, pen);
        DrawFlowDecorations(graphics);
    } else if (type >= 158 && type <= 164) {
        DrawRoundCornerHorizontalFirst(graphics, pen);
        DrawFlowDecorations(graphics);
    } else if (type >= 165 && type <= 171) {
        DrawRoundedPolyline(graphics, pen);
        DrawFlowDecorations(graphics);
    } else if (type == 172 || type == 173) {
        // A conversation: two thin strands along the edges of a 4-wide line.
        m_nCompoundLine = 5;
        pen.SetWidth(4.0f);
        ApplyLineStyle(&pen);
        if (type == 172)
            graphics.DrawLine(&pen, F(m_aRoute[0]), F(m_aRoute[1]));
        else
            DrawRoundCornerHorizontalFirst(graphics, pen);
    }
}

void CConnector::DrawFlowDecorations(Graphics& graphics)
{
    const int32_t type = m_nConnectorType;
    const int32_t offset = FlowOffset(type);
    if (offset < 0)
        return;
    // The elbow flows keep their markers; the route is already stroked, so the next paint
    // shows them.
    if (type <= 157) {
        const MarkerPreset& m = kElbowFlowMarkers[offset];
        m_nStartMarker = m.nStart;
        m_nEndMarker = m.nEnd;
        if (m.nStartSize) {
            m_nStartMarkerWidth = m.nStartSize;
            m_nStartMarkerLength = m.nStartSize;
        }
        if (m.nEndSize) {
            m_nEndMarkerWidth = m.nEndSize;
            m_nEndMarkerLength = m.nEndSize;
        }
    }
    Pen pen(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    Gdiplus::SolidBrush white{Color(route_paint::kWhite)};
    const CPoint* r = m_aRoute;
    const CPoint p0 = r[0], p1 = r[1], p2 = r[2], p3 = r[3];
    auto hollow = [&](const PointF* p, INT n) {
        graphics.FillPolygon(&white, p, n);
        graphics.DrawPolygon(&pen, p, n);
    };
    // A hollow triangle with its apex on `tip` and its 12-wide base at `base` along one axis.
    auto levelBaseTriangle = [&](const CPoint& tip, int32_t baseY) {
        const PointF p[] = {F(tip), F(tip.x - 6, baseY), F(tip.x + 6, baseY)};
        hollow(p, 3);
    };
    auto uprightBaseTriangle = [&](const CPoint& tip, int32_t baseX) {
        const PointF p[] = {F(tip), F(baseX, tip.y - 6), F(baseX, tip.y + 6)};
        hollow(p, 3);
    };
    // A hollow diamond from P0: far tip 12 along, side corners 4 across at 6.
    auto startDiamond = [&](bool upright) {
        const int32_t d = upright ? route_paint::Dir(p1.y - p0.y) : route_paint::Dir(p1.x - p0.x);
        PointF p[4];
        if (upright)
            p[0] = F(p0), p[1] = F(p0.x + 4, p0.y + 6 * d), p[2] = F(p0.x, p0.y + 12 * d), p[3] = F(p0.x - 4, p0.y + 6 * d);
        else
            p[0] = F(p0), p[1] = F(p0.x + 6 * d, p0.y - 4), p[2] = F(p0.x + 12 * d, p0.y), p[3] = F(p0.x + 6 * d, p0.y + 4);
        hollow(p, 4);
    };
    auto stroke = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
        graphics.DrawLine(&pen, F(ax, ay), F(bx, by));
    };
    const bool taller = std::abs(p0.x - p3.x) < std::abs(p0.y - p3.y);

    switch (offset) {
    case 1: {
        graphics.FillEllipse(&white, float(p0.x) - 4.0f, float(p0.y) - 4.0f, 8.0f, 8.0f);
        graphics.DrawEllipse(&pen, float(p0.x) - 4.0f, float(p0.y) - 4.0f, 8.0f, 8.0f);
        if (type == 152) {
            if (taller)
                levelBaseTriangle(p3, p2.y < p3.y ? p3.y - 10 : p3.y + 10);
            else
                uprightBaseTriangle(p3, p2.x < p3.x ? p3.x - 10 : p3.x + 10);
        } else if (type == 159) {
            levelBaseTriangle(p1, p0.y < p1.y ? p1.y - 10 : p1.y + 10);
        } else if (RouteCount() >= 2) {
            const int32_t n = RouteCount();
            const CPoint pl = r[n - 1], pp = r[n - 2];
            if (pl.x == pp.x)
                levelBaseTriangle(pl, pp.y < pl.y ? pl.y - 10 : pl.y + 10);
            else if (pl.y == pp.y)
                uprightBaseTriangle(pl, pp.x < pl.x ? pl.x - 10 : pl.x + 10);
        }
        break;
    }
    case 3:
        if (type == 154)
            startDiamond(taller);
        else if (type == 161)
            startDiamond(false);
        else
            startDiamond(p1.x == p0.x);
        break;
    case 4:
        // One slash across the start of the first segment.
        if (type == 155) {
            if (taller && p0.y < p1.y)
                stroke(p0.x - 6, p0.y + 6, p0.x + 6, p0.y + 16);
            else if (taller)
                stroke(p0.x + 6, p0.y - 6, p0.x - 6, p0.y - 16);
            else if (p0.x < p1.x)
                stroke(p0.x + 6, p0.y - 6, p0.x + 16, p0.y + 6);
            else
                stroke(p0.x - 6, p0.y - 6, p0.x - 16, p0.y + 6);
        } else if (type == 162 || p0.y == p1.y) {
            if (p0.x < p1.x)
                stroke(p0.x + 16, p0.y + 6, p0.x + 6, p0.y - 6);
            else
                stroke(p0.x - 6, p0.y + 6, p0.x - 16, p0.y - 6);
        } else if (p1.x == p0.x) {
            if (p0.y < p1.y)
                stroke(p0.x + 6, p0.y + 6, p0.x - 6, p0.y + 16);
            else
                stroke(p0.x + 6, p0.y - 16, p0.x - 6, p0.y - 6);
        }
        break;
    default: break;
    }
}
