// Points in three dimensions, each from a triple of series (first coordinate, height, depth):
// the scatter in a fixed oblique box with tick labels on three edges (type 39), and the spin
// plot whose floor axes turn one degree about the vertical axis on every screen paint, with a
// shaded ball per point (type 46).
#include "chart/CGraphObject.h"

#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "core/ColorHelpers.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/FormatText.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

int32_t g_nSpinAngle = 0;

namespace {

constexpr double kPi = 3.1415926;

// The ball's stops: the base fill's lightness raised or lowered by these steps, then the
// point's own colour at the centre.
constexpr int32_t kBallLightness[] = {116, -120, -90, -50};
constexpr float kBallPositions[] = {0.0f, 0.157f, 0.4124f, 0.716f, 1.0f};

// The range of each place of a triple: both ends start at 0; the height takes the user scale.
struct TripleRanges {
    double max[3] = {0, 0, 0};
    double min[3] = {0, 0, 0};
    double Fraction(int place, float v) const { return ChartRatio(double(v) - min[place], max[place] - min[place]); }
};

// Only whole triples are read: a trailing series or two without partners are left out.
int32_t Triples(const CGraphObject& c) { return c.SeriesInUse() / 3; }

TripleRanges RangesOf(const CGraphObject& c)
{
    TripleRanges r;
    const int32_t n = c.CategoriesInUse(), t = Triples(c);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < t; ++k)
            for (int place = 0; place < 3; ++place) {
                const double v = c.GetValue(3 * k + place, i);
                if (v > r.max[place])
                    r.max[place] = v;
                else if (v < r.min[place])
                    r.min[place] = v;
            }
    if (c.m_fMaxValue > r.max[1])
        r.max[1] = c.m_fMaxValue;
    r.min[1] = c.m_fMinValue >= 0.001f ? c.m_fMinValue : 0.0;
    return r;
}

// The mix of two corners at u: each term truncated on its own.
Gdiplus::Point Mix(const Gdiplus::Point& at0, const Gdiplus::Point& at1, double u)
{
    return Gdiplus::Point(ChartTrunc(u * at1.X) + ChartTrunc((1.0 - u) * at0.X),
                          ChartTrunc(u * at1.Y) + ChartTrunc((1.0 - u) * at0.Y));
}

// The floor point of fractions (u, w) in the quadrilateral of corners (u, w) = (0, 0), (1, 0),
// (0, 1), (1, 1).
Gdiplus::Point FloorPoint(const Gdiplus::Point (&q)[4], double u, double w)
{
    return Mix(Mix(q[0], q[1], u), Mix(q[2], q[3], u), w);
}

Gdiplus::ARGB ShadeOfLightness(COLORREF base, int32_t step)
{
    const int32_t hls = RGBToHLS(int32_t(GetRValue(base)) << 16 | int32_t(GetGValue(base)) << 8 | GetBValue(base));
    // A step past either end stops at black or white lightness.
    const int32_t lightness = std::clamp((hls & 0xFF) + step, 0, 255);
    return 0xFF000000u | uint32_t(HLSToRGB((hls & 0xFFFF00) | lightness));
}

} // namespace

void CGraphObject::Draw3DScatter(Gdiplus::Graphics* pGraphics)
{
    const double W = m_rcBounds.Width(), H = m_rcBounds.Height();
    const int32_t W2 = ChartTrunc((double(m_fGrowX) * 0.2 + 0.8) * W);
    const int32_t H2 = ChartTrunc((double(m_fGrowY) * 0.2 + 0.8) * H);
    DrawBoxAxes(pGraphics, ChartTrunc(0.05 * W), ChartTrunc(0.8 * H), W2, H2);
    const int32_t n = CategoriesInUse(), t = Triples(*this);
    if (n < 1 || t < 1)
        return;
    const int32_t cx = m_rcBounds.Width() / 2, cy = m_rcBounds.Height() / 2, hw = W2 / 2;
    const TripleRanges r = RangesOf(*this);
    bool whole = true;
    for (int32_t k = 0; k < t && whole; ++k)
        for (int32_t i = 0; i < n && whole; ++i)
            whole = FormatString(QStringLiteral("%0.2f"), GetValue(3 * k, i)).endsWith(QLatin1String(".00"));

    Gdiplus::Pen pen(ChartColor(m_clrAxis), 1.0f);
    pen.SetColor(Gdiplus::Color(0xFF000000));
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrAxisLabel));
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    const auto label = [&](double value, double x, double y) {
        const QString text = whole ? FormatString(QStringLiteral("%d"), ChartTrunc(value))
                                   : FormatString(QStringLiteral("%0.2f"), value);
        pGraphics->DrawString(text, &font, RectF(float(x), float(y), 0.0f, 0.0f), &format, &brush);
    };
    const auto value = [&](int place, int k) {
        return k == 5 ? r.max[place] : r.min[place] + (r.max[place] - r.min[place]) * k / 5.0;
    };
    for (int k = 0; k <= 5; ++k) {
        const int32_t yl = k < 5 ? cy - ((k - 1) * H2) / 12 : cy - H2 / 3;
        pGraphics->DrawLine(&pen, cx - hw, yl, cx - hw - 3, yl);
        label(value(1, k), cx - hw - 16, yl);
        const int32_t yr = k < 5 ? cy - ((k - 2) * H2) / 12 : cy - (3 * H2) / 12;
        pGraphics->DrawLine(&pen, cx + hw, yr, cx + hw + 3, yr);
        label(value(1, k), cx + hw + 10, yr);
    }
    for (int F = 1; F <= 5; ++F) {
        const double x = ((5 - F) * double(cx - hw) + F * double(cx - W2 / 12)) / 5 - 20;
        const double y = ((5 - F) * double(cy + H2 / 12) + F * double(cy + 5 * H2 / 12)) / 5 + 5;
        label(r.min[0] + (r.max[0] - r.min[0]) * F / 5.0, x, y);
    }
    for (int F = 0; F <= 5; ++F) {
        const double x = ((5 - F) * double(cx - W2 / 12) + F * double(cx + hw)) / 5 + 5;
        const double y = ((5 - F) * double(cy + 5 * H2 / 12) + F * double(cy + H2 / 6)) / 5 + 10;
        label(r.min[2] + (r.max[2] - r.min[2]) * F / 5.0, x, y);
    }
    Draw3DScatterPoints(pGraphics);
}

void CGraphObject::Draw3DScatterPoints(Gdiplus::Graphics* pGraphics)
{
    const double W = m_rcBounds.Width(), H = m_rcBounds.Height();
    const int32_t W2 = ChartTrunc((double(m_fGrowX) * 0.2 + 0.8) * W);
    const int32_t H2 = ChartTrunc((double(m_fGrowY) * 0.2 + 0.8) * H);
    const int32_t cx = m_rcBounds.Width() / 2, cy = m_rcBounds.Height() / 2;
    const int32_t n = CategoriesInUse(), t = Triples(*this);
    const TripleRanges r = RangesOf(*this);
    const Gdiplus::Point floor[] = {Gdiplus::Point(cx - W2 / 2, cy + H2 / 12), Gdiplus::Point(cx - W2 / 12, cy + H2 / 2),
                                    Gdiplus::Point(cx, cy - H2 / 12), Gdiplus::Point(cx + H2 / 2, cy + H2 / 6)};
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < t; ++k) {
            const double u = r.Fraction(0, GetValue(3 * k, i)), h = r.Fraction(1, GetValue(3 * k + 1, i)),
                         w = r.Fraction(2, GetValue(3 * k + 2, i));
            const Gdiplus::Point p = FloorPoint(floor, u, w);
            DrawChartMarker(pGraphics, k, ChartColor(m_series[3 * k].clr).GetValue(), p.X,
                            ClampToInt(int64_t(p.Y) - ChartTrunc(h * H2 * 0.5)));
        }
}

void CGraphObject::Draw3DPlotSpin(Gdiplus::Graphics* pGraphics)
{
    const int32_t n = CategoriesInUse(), t = Triples(*this);
    if (n < 1 || t < 1)
        return;
    const int32_t W = m_rcBounds.Width(), H = m_rcBounds.Height();
    Gdiplus::Pen pen(ChartColor(m_clrBorder), float(m_nBorderWidth));
    const Gdiplus::AdjustableArrowCap arrow(12.0f, 12.0f, FALSE);
    pen.SetCustomEndCap(&arrow);
    const int32_t cx = ChartTrunc(0.5 * W), cy = ChartTrunc(0.75 * H);
    const double rx = 0.5 * W, ry = 0.25 * H;
    const auto onEllipse = [&](int32_t degrees) {
        const double a = degrees * kPi / 180.0;
        return Gdiplus::Point(ChartTrunc(std::cos(a) * rx + cx), ChartTrunc(std::sin(a) * ry + cy));
    };
    const int32_t a = g_nSpinAngle;
    const Gdiplus::Point centre(cx, cy), e1 = onEllipse(a), e2 = onEllipse(a + 120), far = onEllipse(a + 60);
    pGraphics->DrawLine(&pen, centre, Gdiplus::Point(cx, cy - 3 * H / 4 + 30));
    pGraphics->DrawLine(&pen, centre, e1);
    pGraphics->DrawLine(&pen, centre, e2);

    const TripleRanges r = RangesOf(*this);
    const Gdiplus::Point floor[] = {centre, e1, e2, far};
    const double lift = 0.75 * H - 30;
    // The four outer stops come from the base fill alone, the same for every ball.
    Gdiplus::Color stops[5];
    for (int s = 0; s < 4; ++s)
        stops[s] = Gdiplus::Color(ShadeOfLightness(m_clrFill, kBallLightness[s]));
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < t; ++k) {
            const double u = r.Fraction(0, GetValue(3 * k, i)), h = r.Fraction(1, GetValue(3 * k + 1, i)),
                         w = r.Fraction(2, GetValue(3 * k + 2, i));
            const Gdiplus::Point f = FloorPoint(floor, u, w);
            const int32_t x = f.X, y = ClampToInt(int64_t(f.Y) - ChartTrunc(lift * h));
            const Gdiplus::Color c = ChartColor(m_series[3 * k].clr);
            pen.SetColor(c);
            Gdiplus::GraphicsPath circle;
            circle.AddEllipse(x - 3, y - 3, 6, 6);
            stops[4] = c;
            for (int s = 0; s < 5; ++s) {
                m_gradient.aColors[s] = stops[s].GetValue();
                m_gradient.aPositions[s] = kBallPositions[s];
            }
            m_gradient.nCount = 5;
            Gdiplus::PathGradientBrush ball(&circle);
            ball.SetInterpolationColors(stops, kBallPositions, 5);
            // The clip keeps the wider fill inside the circle; the clip the paint came with is
            // put back afterwards.
            const Gdiplus::GraphicsState state = pGraphics->Save();
            pGraphics->SetClip(&circle, Gdiplus::CombineModeIntersect);
            pGraphics->FillEllipse(&ball, x - 6, y - 8, 12, 12);
            pGraphics->Restore(state);
            pGraphics->DrawPath(&pen, &circle);
        }
    // One degree per paint; every spin chart turns the one shared angle.
    g_nSpinAngle = g_nSpinAngle + 1 >= 360 ? 0 : g_nSpinAngle + 1;
}
