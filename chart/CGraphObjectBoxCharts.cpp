// Charts standing in the open three-dimensional box: blocks side by side (type 40), turned
// square columns (type 41), stacked blocks (type 42), blocks at 100 % (type 43), rows of blocks
// one behind the other (type 44) and ribbons (type 45). The box comes first; the category
// label row and the data are drawn in front of it.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/Chart3DFaces.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Point;
using Gdiplus::RectF;

namespace {

// Draws the charts that stand in the three-dimensional box, all from one layout. LayBox derives
// the box, the floor and the category measures from the chart's bounds, its growth factors and the
// chart type. Each drawing method then paints the axes, returns early if there is too little data,
// and goes on to the label row and the blocks or ribbons. That order matters, because later shapes
// cover earlier ones and an empty chart still has to show its box.
constexpr int32_t kColumns = 44, kRibbons = 45;

// Where the box stands and the layout of its categories.
struct BoxLayout {
    int32_t W1 = 0, H1 = 0;    // the box's width and height
    int32_t x0 = 0, y0 = 0;
    int32_t D = 0;             // the width the categories share
    int32_t g = 0, b = 0;      // gap between categories, between bars
    // J is the lower of the two: F lies 1 % of the box height above it and labelTop 1 % below.
    // With y0 100 and H1 400 they are J 480, F 476 and labelTop 484.
    int32_t J = 0, F = 0;      // the axis line and the floor the bars stand on
    int32_t labelTop = 0;
    int32_t M = 0;             // category width (types 40 to 43)
    int64_t X1 = 0;            // the first bar (types 40 to 43)
};

// Computes the measures for one chart type without drawing or changing the chart. The type selects
// the share of the width given to the categories, the gap size, the left inset and the extra drop
// of the deep charts.
BoxLayout LayBox(const CGraphObject& c, int32_t type)
{
    BoxLayout l;
    const double W = c.m_rcBounds.Width(), H = c.m_rcBounds.Height();
    // The growth factors stretch the box between a least share and the full bounds: m_fGrowY 0
    // gives 75 % of the height and 1 gives 100 %; m_fGrowX runs from 80 % to 100 % of the width.
    l.H1 = ChartTrunc((double(c.m_fGrowY) * 0.25 + 0.75) * H);
    l.W1 = ChartTrunc((double(c.m_fGrowX) * 0.2 + 0.8) * W);
    CPoint origin = c.GetPlotOrigin();
    if (origin.x == 0 && origin.y == 0)
        origin = CPoint(ChartTrunc(0.05 * W), ChartTrunc(0.2 * H));
    const bool deep = type == kColumns || type == kRibbons;
    l.x0 = ChartTrunc(origin.x + double(c.m_fMoveX));
    l.y0 = ChartTrunc(origin.y + (deep ? 20.0 : 0.0) + double(c.m_fMoveY));
    l.D = ChartTrunc((type == 41 || deep ? 0.8 : 0.6) * l.W1);
    // The counts are raised to at least 1 because they are divisors below, and the layout is
    // needed for the box even when the chart has no data.
    const int32_t n = std::max(c.CategoriesInUse(), 1), s = std::max(c.SeriesInUse(), 1);
    // Example for type 40 with W1 500, three categories and two series: D is 300, g is 300 / 12 =
    // 25, b is 25 / 4 rounded to 6, and M is (300 - 2 * 25) / 3 = 83.
    l.g = type == 41 ? l.D / (8 * n) : l.D / (4 * n);
    l.b = ChartTrunc(double(l.g) / (2 * s) + 0.5);
    l.J = ChartClampSum(l.y0, ChartTrunc(0.95 * l.H1));
    l.F = ChartClampSum(l.J, -int64_t(ChartTrunc(0.01 * l.H1)));
    l.labelTop = ChartClampSum(l.J, ChartTrunc(0.01 * l.H1));
    l.M = int32_t((int64_t(l.D) - int64_t(n - 1) * l.g) / n);
    l.X1 = int64_t(l.x0) + 10 + ChartTrunc((type == 41 ? 0.1 : 0.15) * l.W1) + (n >= 2 ? 4 : 2) * int64_t(l.b);
    return l;
}

} // namespace

void CGraphObject::Draw3DBarWith3DAxis(Gdiplus::Graphics* pGraphics) { DrawBoxBars(pGraphics, false); }

void CGraphObject::Draw3DBarProWith3DAxis(Gdiplus::Graphics* pGraphics) { DrawBoxBars(pGraphics, true); }

void CGraphObject::Draw3DStackedWith3DAxis(Gdiplus::Graphics* pGraphics) { DrawBoxStacked(pGraphics, false); }

void CGraphObject::Draw3DPercentWith3DAxis(Gdiplus::Graphics* pGraphics) { DrawBoxStacked(pGraphics, true); }

void CGraphObject::DrawBoxBars(Gdiplus::Graphics* pGraphics, bool pro)
{
    const int32_t type = pro ? 41 : 40;
    const BoxLayout l = LayBox(*this, type);
    DrawBoxAxes(pGraphics, l.x0, l.y0, l.W1, l.H1);
    const int32_t s = SeriesInUse(), n = CategoriesInUse();
    if (n <= 0 || s <= 0)
        return;
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(l.X1), float(l.labelTop), l.J, l.M, l.g,
                                                                m_nLabelStep, nullptr));
    // Shares the category width among the series after taking off the gaps between them: M 83, b 6
    // and two series give (83 - 6) / 2 = 38. The return above guarantees that s is at least 1.
    const int32_t w = int32_t((int64_t(l.M) - int64_t(l.b) * (s - 1)) / s);
    DrawClusteredBlocks(pGraphics, pro, l.X1, l.F, w, l.b, l.g, 0.9 * l.H1);
}

void CGraphObject::DrawBoxStacked(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const BoxLayout l = LayBox(*this, percentage ? 43 : 42);
    DrawBoxAxes(pGraphics, l.x0, l.y0, l.W1, l.H1);
    const int32_t s = SeriesInUse(), n = CategoriesInUse();
    if (n <= 0 || s <= 0)
        return;
    if (percentage)
        DrawPercentageScale(pGraphics, ClampToInt(int64_t(l.x0) + 10 + ChartTrunc(0.15 * l.W1)), l.F, l.H1);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(l.X1), float(l.labelTop), l.J, l.M, l.g,
                                                                m_nLabelStep, nullptr));
    // A category has one column here, so the width is not divided by the series count. The depth p
    // of the top and side faces is a third of it: M 83, b 6 and two series give w 77 and p 25.
    const int32_t w = ClampToInt(int64_t(l.M) - int64_t(l.b) * (s - 1)), p = w / 3;
    const double full = 0.9 * l.H1;
    // The stacked chart's own threshold for a user maximum is 0.01.
    const double top = m_fMaxValue >= 0.01f ? m_fMaxValue : LargestValue(true);
    const Gdiplus::Pen face(ChartColor(m_clrBarBorder), 1.0f);
    const Gdiplus::Color grey(0xFFA8A8A8);
    int64_t x = l.X1;
    for (int32_t i = 0; i < n; ++i) {
        // The percentage form scales each category by its own sum, so columns with different
        // totals share one full height; the plain form uses one top for the whole chart.
        const double scale = percentage ? double(CategorySum(i)) : top;
        int64_t y0 = l.F;
        for (int32_t j = 0; j < s; ++j) {
            const float v = GetValue(j, i);
            // Heights grow upward from y0, which starts at the floor and then moves to the top of
            // the segment just drawn. Going from bottom to top also lets the next block's front
            // paint over the top face of the one below.
            const int64_t h = ChartTrunc(ChartRatio(v, scale) * full), y = y0 - h;
            const Gdiplus::Color c = ChartColor(m_series[j].clr);
            DrawFrontFace(pGraphics, FrontRect(x, y, w, h), c, face);
            DrawBlockTopAndSide(pGraphics, x, y, y0, w, p, RectF(float(x), float(y - p), float(w + p), float(p)), c, grey,
                                face);
            if (m_bShowValues) {
                const float value = percentage ? float(ChartRatio(double(v) * 100.0, scale)) : v;
                DrawValueLabelIn(pGraphics, ChartValueText(value, m_bIntegerValues, percentage),
                                 RectF(float(x), float(y), float(w), float(h)));
            }
            y0 = y;
        }
        x += int64_t(w) + l.g;
    }
}

void CGraphObject::Draw3DColumnWith3DAxis(Gdiplus::Graphics* pGraphics)
{
    // The rows stand on the deep floor, so the chart keeps the open style.
    m_nCoordinateStyle = 0;
    const BoxLayout l = LayBox(*this, kColumns);
    DrawBoxAxes(pGraphics, l.x0, l.y0, l.W1, l.H1);
    const int32_t s = SeriesInUse(), n = CategoriesInUse();
    if (n <= 0 || s <= 0)
        return;
    // C is the distance between categories, w the block width and p its depth. With D 400, four
    // categories and two series they are 100, 50 and 25.
    const int32_t C = l.D / n, w = C / s, p = w / 2;
    const int64_t start = int64_t(l.x0) + ChartTrunc(0.15 * l.W1);
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(start), float(l.labelTop), l.J, C, m_nLabelStep, nullptr);
    DrawCategoryLabelRow(pGraphics, row);
    DrawBlockRows(pGraphics, start, int64_t(l.F), C, w, p, 0.9 * l.H1);
}

void CGraphObject::Draw3DLineWith3DAxis(Gdiplus::Graphics* pGraphics)
{
    m_nCoordinateStyle = 0;
    const BoxLayout l = LayBox(*this, kRibbons);
    DrawBoxAxes(pGraphics, l.x0, l.y0, l.W1, l.H1);
    const int32_t s = SeriesInUse(), n = CategoriesInUse();
    // A ribbon needs two categories: with fewer the box stands empty.
    if (n < 2 || s < 1)
        return;
    // C is the distance between categories and q both the sideways step between series and the
    // depth of a ribbon.
    const int32_t C = l.D / n, q = C / s;
    const int64_t start = int64_t(l.x0) + ChartTrunc(0.05 * l.W1);
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::LineForm(float(start), float(l.labelTop), l.J, C, m_nLabelStep,
                                                               nullptr));
    const int64_t yB = int64_t(l.y0) + ChartTrunc(0.93 * l.H1);
    const int32_t hv = ChartTrunc(0.8 * l.H1);
    const float data = LargestValue(false);
    const double top = m_fMaxValue > data ? m_fMaxValue : data, bottom = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    // Gives the point of series j in category i on the ribbon's front edge. The value bottom lies
    // at yB and top lies 0.8 * 1.1 = 0.88 of the box height above it: with H1 400 that is a rise
    // of 352, and a value halfway up the scale rises 176.
    const auto at = [&](int32_t j, int32_t i) {
        const int64_t x = start + int64_t(j) * q + C / 2 + int64_t(i) * C;
        return FacePoint(x, yB - ChartTrunc(hv * ChartRatio(double(GetValue(j, i)) - bottom, top - bottom) * 1.1));
    };
    // The last series is drawn first, so series 0 ends up in front where ribbons overlap.
    for (int32_t j = s - 1; j >= 0; --j) {
        const Gdiplus::SolidBrush fill(ChartColor(m_series[j].clr));
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), float(m_nSeriesLineWidth));
        pen.SetStartCap(Gdiplus::LineCapRound);
        pen.SetEndCap(Gdiplus::LineCapRound);
        pen.SetDashStyle(ChartSeriesDash(m_series[j].nLineStyle));
        for (int32_t i = 0; i + 1 < n; ++i) {
            const Point a = at(j, i), b = at(j, i + 1);
            // The piece between two categories is a four-cornered face: the front edge from a to
            // b, then the same edge moved q to the right and q up. The corners run around the
            // outline, so swapping the last two would make the sides cross.
            const Point quad[] = {a, b, FacePoint(int64_t(b.X) + q, int64_t(b.Y) - q),
                                  FacePoint(int64_t(a.X) + q, int64_t(a.Y) - q)};
            pGraphics->FillPolygon(&fill, quad, 4);
            pGraphics->DrawPolygon(&pen, quad, 4);
        }
    }
}
