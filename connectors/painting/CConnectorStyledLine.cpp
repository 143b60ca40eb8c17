// The styled straight line: one two-point connector type that takes the look of the library
// item it was made from (mid arrow, five arrowed strands, dashes, a shaded tube, a double
// stroke, a wide compound line, a wedge, hatching, bracket legs).
#include "connectors/CConnector.h"

#include "connectors/painting/RoutePaint.h"
#include "core/ColorHelpers.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <cstdlib>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;
using route_paint::kHalfPi;

namespace {

// The unit vector across the line p0-p1 that the wedge and the hatching are built on.
PointF Across(const CPoint& p0, const CPoint& p1)
{
    const float theta = p0.x == p1.x ? kHalfPi : std::atan(std::fabs(float(p1.y - p0.y)) / float(p1.x - p0.x));
    const float angle = p0.y < p1.y ? theta + kHalfPi : kHalfPi - theta;
    return PointF(std::cos(angle), std::sin(angle));
}

// The next, lighter shade of an opaque colour.
Color Lighter(const Color& c) { return Color(0xFF000000u | LightenColor(c.ToCOLORREF(), 10)); }

} // namespace

void CConnector::DrawStyledLine(Graphics& graphics, Pen& pen)
{
    CPoint& p0 = m_aRoute[0];
    CPoint& p1 = m_aRoute[1];
    if (std::abs(p0.x - p1.x) <= 3)
        p1.x = p0.x;
    else if (std::abs(p0.y - p1.y) <= 3)
        p1.y = p0.y;
    const CPoint m((p0.x + p1.x) / 2, (p0.y + p1.y) / 2);
    GraphicsPath path;
    path.AddLine(F(p0), F(p1));
    ApplyArrowCaps(pen);

    const Gdiplus::AdjustableArrowCap openHead(10.0f, 10.0f, FALSE);
    switch (m_nSourceShape) {
    case 10:
        // An arrow in the middle of the line.
        pen.SetCustomEndCap(&openHead);
        graphics.DrawLine(&pen, F(p0), F(m));
        pen.SetEndCap(Gdiplus::LineCapRound);
        graphics.DrawLine(&pen, F(m), F(p1));
        return;
    case 11: {
        static constexpr int32_t kOffsets[] = {-30, -15, 0, 15, 30};
        pen.SetCustomEndCap(&openHead);
        for (int32_t k : kOffsets)
            graphics.DrawLine(&pen, F(p0.x, p0.y + k), F(m.x, (p0.y + p1.y + 2 * k) / 2));
        pen.SetEndCap(Gdiplus::LineCapRound);
        for (int32_t k : kOffsets)
            graphics.DrawLine(&pen, F(m.x, (p0.y + p1.y + 2 * k) / 2), F(p1.x, p1.y + k));
        return;
    }
    case 23: pen.SetDashPattern(route_paint::kDash84, 2); break;
    case 26: {
        // A tube: the widest pass darkest, each narrower pass lighter.
        Pen tube(Color::FromCOLORREF(m_clrLine, 255), 1.0f);
        Color shade = Color::FromCOLORREF(m_clrLine, 255);
        for (int32_t w = int32_t(m_fLineWidth); w >= 1; --w) {
            shade = Lighter(shade);
            tube.SetColor(shade);
            tube.SetWidth(float(w));
            tube.SetStartCap(Gdiplus::LineCapRound);
            tube.SetEndCap(Gdiplus::LineCapRound);
            graphics.DrawLine(&tube, F(p0), F(p1));
        }
        return;
    }
    case 27: {
        static constexpr Gdiplus::REAL kBands[] = {0.0f, 0.3f, 0.7f, 1.0f};
        Pen twin(Color::FromCOLORREF(m_clrLine, 255), 2.0f * m_fLineWidth);
        twin.SetCompoundArray(kBands, 4);
        Color shade = Color::FromCOLORREF(m_clrLine, 255);
        for (int32_t i = 0; i < int32_t(m_fLineWidth); ++i) {
            shade = Lighter(shade);
            twin.SetColor(shade);
            graphics.DrawLine(&twin, F(p0), F(p1));
        }
        return;
    }
    case 1257:
    case 1258:
        m_nCompoundLine = 5;
        pen.SetWidth(6.0f);
        ApplyLineStyle(&pen);
        break;
    case 1263: {
        const PointF n = Across(p0, p1);
        const PointF wedge[] = {F(p0), PointF(float(p1.x) + 4.0f * n.X, float(p1.y) + 4.0f * n.Y),
                                PointF(float(p1.x) - 4.0f * n.X, float(p1.y) - 4.0f * n.Y)};
        path.Reset();
        path.AddPolygon(wedge, 3);
        Gdiplus::SolidBrush black{Color(route_paint::kBlack)};
        graphics.FillPath(&black, &path);
        break;
    }
    case 1264:
    case 1265: {
        const PointF n = Across(p0, p1);
        for (int32_t k = 0; k <= 7; ++k) {
            const PointF q((float(k) * float(p0.x) + float(7 - k) * float(p1.x)) / 7.0f,
                           (float(k) * float(p0.y) + float(7 - k) * float(p1.y)) / 7.0f);
            const float t = m_nSourceShape == 1264 ? 4.0f : 4.5f - 0.5f * float(k + 1);
            graphics.DrawLine(&pen, PointF(q.X + t * n.X, q.Y + t * n.Y), PointF(q.X - t * n.X, q.Y - t * n.Y));
        }
        break;
    }
    default: break;
    }
    graphics.DrawPath(&pen, &path);
    DrawEndMarkers(graphics, pen);
    if (m_nSourceShape == 599) {
        // Bracket legs: to the left of an upright line, else downward.
        if (p1.x == p0.x) {
            graphics.DrawLine(&pen, F(p1), F(p1.x - 30, p1.y));
            graphics.DrawLine(&pen, F(p0), F(p0.x - 30, p0.y));
        } else {
            graphics.DrawLine(&pen, F(p1), F(p1.x, p1.y + 30));
            graphics.DrawLine(&pen, F(p0), F(p0.x, p0.y + 30));
        }
    }
}
