// Rings of balls with no centre: balls joined by arcs that may carry arrowheads (760), balls
// alone (762) and balls joined by curved bands shaped as arrows (763). Ball i stands one step
// clockwise from the ball before, the last at 12 o'clock, its edge on the circle of diameter S.
#include "table/templates/business/CircularChartLayout.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::PointF;

namespace {

constexpr float kBallShare = 0.53f;
// 760: f by the row count; 762: g.
constexpr CircularFactor kArcRingFactors[] = {{4, 0.7f}, {5, 1.0f}, {INT32_MAX, 1.3f}};
constexpr CircularFactor kPlainRingFactors[] = {{4, 1.0f},  {5, 1.3f}, {6, 1.55f},       {7, 1.65f},
                                                {8, 1.8f},  {9, 1.9f}, {INT32_MAX, 2.0f}};
// 763: k by the row count (r = k × u), and the band's gap C and head length D in degrees.
constexpr CircularFactor kBandRingFactors[] = {{2, 0.55f}, {5, 0.35f}, {INT32_MAX, 0.55f}};
struct BandAngles {
    int32_t n;
    float C, D;
};
constexpr BandAngles kBandAngles[] = {{3, 20, 17}, {4, 17, 15}, {5, 14, 10}, {6, 18, 9}};
constexpr BandAngles kOtherBandAngles = {0, 14, 6};

BandAngles BandAnglesOf(int32_t n)
{
    for (const BandAngles& b : kBandAngles)
        if (b.n == n)
            return b;
    return kOtherBandAngles;
}

// The ring: ball radius r, the balls' circle Rc and the step A.
struct BallRing {
    float r = 0, Rc = 0, A = 0;
};
BallRing BallRingOf(const CircularFrame& f, float r)
{
    return {r, f.S / 2 - r, 360.0f / float(f.n)};
}

// The band of 763 between the balls at θ and θ + A, heads by the arrowhead mode: 1 at the far
// end, 2 at both ends, 3 at the near end; empty for any other mode.
void AddArrowBand(Gdiplus::GraphicsPath& path, const CircularFrame& f, const BallRing& ring, float theta, int32_t mode)
{
    const BandAngles b = BandAnglesOf(f.n);
    const float A = ring.A, C = b.C, D = b.D, Rc = ring.Rc;
    const float Ro = Rc + 0.1f * ring.r, Ri = Rc - 0.1f * ring.r;
    const Gdiplus::RectF outer = f.Circle(Ro), inner = f.Circle(Ri);
    const float nearTip = theta + C, farTip = theta + A - C;
    auto farHead = [&] {
        path.AddLine(f.P(farTip - D, Ro + 5), f.P(farTip, Rc));
        path.AddLine(f.P(farTip, Rc), f.P(farTip - D, Ri - 5));
    };
    auto nearHead = [&] {
        path.AddLine(f.P(nearTip + D, Ri - 5), f.P(nearTip, Rc));
        path.AddLine(f.P(nearTip, Rc), f.P(nearTip + D, Ro + 5));
    };
    switch (mode) {
    case 1:
        path.AddArc(outer, nearTip, A - 2 * C - D);
        farHead();
        path.AddArc(inner, farTip - D, -(A - 2 * C - D));
        break;
    case 2:
        path.AddArc(outer, nearTip + D, A - 2 * C - 2 * D);
        farHead();
        path.AddArc(inner, farTip - D, -(A - 2 * C - 2 * D));
        nearHead();
        break;
    case 3:
        path.AddArc(outer, nearTip + D, A - 2 * C - D);
        path.AddArc(inner, farTip, -(A - 2 * C - D));
        nearHead();
        break;
    default:
        return;
    }
    path.CloseFigure();
}

} // namespace

void CTableObject::DrawCircularChart760(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    const BallRing ring = BallRingOf(f, kBallShare * f.u * CircularFactorOf(kArcRingFactors, f.n));
    const float delta = CircularAsinDegrees(ring.r / ring.Rc);
    const Gdiplus::AdjustableArrowCap arrow(kChartArrowHeight, kChartArrowWidth, TRUE);
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, *this, true);
    SetChartArrowheads(pen, arrow, m_nTemplateStyle);
    const Gdiplus::RectF orbit = f.Circle(ring.Rc);
    for (int32_t i = 0; i < f.n; ++i) {
        const float theta = float(i + 1) * ring.A - 90;
        const PointF at = f.P(theta, ring.Rc);
        PaintCircularBall(g, *this, at, ring.r, CircularBallColor(*this, i));
        // From this ball's edge clockwise to the next ball's edge.
        g.DrawArc(&pen, orbit, theta + delta, ring.A - 2 * delta);
        DrawChartLabelSquare(g, CellTextAt(i), ChartContentFont(*this), at, ring.r);
    }
}

void CTableObject::DrawCircularChart762(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    const BallRing ring = BallRingOf(f, kBallShare * f.u * CircularFactorOf(kPlainRingFactors, f.n));
    for (int32_t i = 0; i < f.n; ++i) {
        const float theta = float(i + 1) * ring.A - 90;
        const PointF at = f.P(theta, ring.Rc);
        PaintCircularBall(g, *this, at, ring.r, CircularBallColor(*this, i));
        DrawChartLabelSquare(g, CellTextAt(int64_t(i) * int64_t(m_nColumns)), ChartContentFont(*this), at, ring.r);
    }
}

void CTableObject::DrawCircularChart763(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    const BallRing ring = BallRingOf(f, CircularFactorOf(kBandRingFactors, f.n) * f.u);
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, *this, true);
    const Gdiplus::SolidBrush band(ChartColor(m_clrStripe1));
    for (int32_t i = 0; i < f.n; ++i) {
        const float theta = float(i + 1) * ring.A - 90;
        const PointF at = f.P(theta, ring.Rc);
        PaintCircularBall(g, *this, at, ring.r, CircularBallColor(*this, i));
        // Each band after its own ball, so its far head lies under the next ball.
        Gdiplus::GraphicsPath path;
        AddArrowBand(path, f, ring, theta, m_nTemplateStyle);
        if (path.GetPointCount() > 0) {
            g.FillPath(&band, &path);
            g.DrawPath(&pen, &path);
        }
        DrawChartLabelSquare(g, CellTextAt(i), ChartContentFont(*this), at, ring.r);
    }
}
