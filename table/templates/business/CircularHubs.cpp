// Hub and spoke charts: cell 0 in a shaded ball at the centre and the other rows in shaded
// balls around it, joined to the hub by lines (759), lines and orbit arcs (761), straight bands
// (764) or arrow bands (767). 759 and 761 store the ball diameter as the table's sizes.
#include "table/templates/business/CircularChartLayout.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <vector>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// r = 0.53 × u × f, f by the row count.
constexpr CircularFactor kHubFactors[] = {{4, 0.7f}, {5, 1.0f}, {6, 1.2f}, {7, 1.3f}, {8, 1.5f}, {INT32_MAX, 1.8f}};
constexpr CircularFactor kLinkedHubFactors[] = {{4, 0.7f}, {5, 1.0f}, {6, 1.2f}, {7, 1.3f}, {8, 1.5f}, {INT32_MAX, 1.6f}};
constexpr float kBallShare = 0.53f;

// The satellites' sizes: ball radius r, the satellites' circle Rs and the step A. With one row
// the hub alone fills the circle of diameter S.
struct HubLayout {
    float r = 0, Rs = 0, A = 0;
};
template <size_t N>
HubLayout HubLayoutOf(const CircularFrame& f, const CircularFactor (&factors)[N])
{
    HubLayout h;
    if (!f.HasPitch()) {
        h.r = f.S / 2;
        return h;
    }
    h.r = kBallShare * f.u * CircularFactorOf(factors, f.n);
    h.Rs = f.S / 2 - h.r;
    h.A = 360.0f / float(f.n - 1);
    return h;
}

// The satellite's text (cell i of the whole array) in its ball's square.
void LabelBall(Gdiplus::Graphics& g, const CTableObject& t, const QString& text, const PointF& at, float r)
{
    DrawChartLabelSquare(g, text, ChartContentFont(t), at, r);
}

// The hub: the shaded ball on the centre in cell 0's colour with `text` in its square.
void PaintHub(Gdiplus::Graphics& g, const CTableObject& t, const CircularFrame& f, float r, const QString& text)
{
    const PointF c(f.cx, f.cy);
    PaintCircularBall(g, t, c, r, CircularBallColor(t, 0));
    LabelBall(g, t, text, c, r);
}

// 759 and 761: lines from the hub's edge to each satellite's edge under the satellite, the
// hub last. 761 adds an orbit arc from each satellite to the next.
void PaintSpokes(CTableObject& t, Gdiplus::Graphics& g, bool orbits)
{
    const CircularFrame f = CircularFrameOf(t);
    if (f.n < 1)
        return;
    const HubLayout h = orbits ? HubLayoutOf(f, kLinkedHubFactors) : HubLayoutOf(f, kHubFactors);
    StoreCircularColumnSize(t, 2 * h.r);
    StoreCircularRowSize(t, 0, 2 * h.r);
    const Gdiplus::AdjustableArrowCap arrow(kChartArrowHeight, kChartArrowWidth, TRUE);
    Gdiplus::Pen line(Gdiplus::Color(), 1.0f);
    SetChartLinePen(line, t, true);
    SetChartArrowheads(line, arrow, t.m_nTemplateStyle);
    // The orbit pen is always solid; mode 2 gives it an end cap only.
    Gdiplus::Pen orbit(Gdiplus::Color(), 1.0f);
    SetChartLinePen(orbit, t);
    SetChartArrowheads(orbit, arrow, t.m_nTemplateStyle == 2 ? 1 : t.m_nTemplateStyle);
    const float delta = CircularAsinDegrees(h.r / h.Rs);
    for (int32_t i = 1; i < f.n; ++i) {
        const float theta = float(i) * h.A - 90;
        const PointF at = f.P(theta, h.Rs);
        StoreCircularRowSize(t, i, 2 * h.r);
        g.DrawLine(&line, f.P(theta, h.r), f.P(theta, h.Rs - h.r));
        PaintCircularBall(g, t, at, h.r, CircularBallColor(t, i));
        if (orbits)
            g.DrawArc(&orbit, f.Circle(h.Rs), theta + delta, h.A - 2 * delta);
        LabelBall(g, t, t.CellTextAt(i), at, h.r);
    }
    PaintHub(g, t, f, h.r, t.CellTextAt(0));
}

// The arrow band of 767 from the hub to the satellite at θ: heads by the arrowhead mode, 1 at
// the hub, 2 at both ends, 3 at the satellite; no band for any other mode.
std::vector<PointF> ArrowBand(const CircularFrame& f, const HubLayout& h, float theta, int32_t mode)
{
    const float r = h.r, Rs = h.Rs, Rn = Rs - r - 14;
    const PointF T1 = f.P(theta, r + 3), H1 = f.P(theta - 16, r + 14), H2 = f.P(theta + 16, r + 14);
    const PointF B1 = f.P(theta - 8, r + 12), B2 = f.P(theta + 8, r + 12);
    const PointF T2 = f.P(theta, Rs - r - 3), S1 = f.P(theta + 6, Rn), S4 = f.P(theta - 6, Rn);
    const PointF S2 = f.P(theta + 12, Rn), S3 = f.P(theta - 12, Rn);
    switch (mode) {
    case 1:
        return {B1, H1, T1, H2, B2, S1, S4};
    case 2:
        return {B1, H1, T1, H2, B2, S1, S2, T2, S3, S4};
    case 3:
        return {S1, S2, T2, S3, S4, B1, B2};
    default:
        return {};
    }
}

// 764 and 767: the hub first, then each satellite's ball with its band over it and its text.
void PaintBands(CTableObject& t, Gdiplus::Graphics& g, bool arrows)
{
    const CircularFrame f = CircularFrameOf(t);
    if (f.n < 1)
        return;
    const HubLayout h = HubLayoutOf(f, kHubFactors);
    // 767's hub shows the first row's name, 764's the first cell.
    PaintHub(g, t, f, h.r, arrows ? t.RowNameAt(0) : t.CellTextAt(0));
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, t, true);
    const Gdiplus::SolidBrush band(ChartColor(t.m_clrStripe1));
    for (int32_t i = 1; i < f.n; ++i) {
        const float theta = float(i) * h.A - 90;
        const PointF at = f.P(theta, h.Rs);
        PaintCircularBall(g, t, at, h.r, CircularBallColor(t, i));
        Gdiplus::GraphicsPath path;
        if (arrows) {
            const std::vector<PointF> outline = ArrowBand(f, h, theta, t.m_nTemplateStyle);
            if (!outline.empty()) {
                path.AddLines(outline.data(), Gdiplus::INT(outline.size()));
                path.CloseFigure();
            }
        } else {
            // From the hub's edge 5 degrees either side of the spoke to the satellite's edge
            // facing the hub.
            path.AddLine(f.P(theta - 5, h.r), CircularPoint(at, theta + 5 - 180, h.r));
            path.AddLine(CircularPoint(at, theta - 5 - 180, h.r), f.P(theta + 5, h.r));
            path.CloseFigure();
        }
        if (path.GetPointCount() > 0) {
            g.FillPath(&band, &path);
            g.DrawPath(&pen, &path);
        }
        LabelBall(g, t, t.CellTextAt(i), at, h.r);
    }
}

} // namespace

void CTableObject::DrawCircularChart759(Gdiplus::Graphics* pGraphics) { PaintSpokes(*this, *pGraphics, false); }

void CTableObject::DrawCircularChart761(Gdiplus::Graphics* pGraphics) { PaintSpokes(*this, *pGraphics, true); }

void CTableObject::DrawCircularChart764(Gdiplus::Graphics* pGraphics) { PaintBands(*this, *pGraphics, false); }

void CTableObject::DrawCircularChart767(Gdiplus::Graphics* pGraphics) { PaintBands(*this, *pGraphics, true); }
