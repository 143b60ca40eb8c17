// Where every renderer places its plot, and the value scale the value axis labels.
#include "chart/CGraphObject.h"

#include "chart/ChartPaint.h"
#include "platform/mfc/FormatText.h"

#include <algorithm>
#include <cmath>

namespace {

// The origin by legend position and hidden title (-1: either), as fractions of W and H.
struct OriginRule {
    // Compared with m_nLegendPosition for equality; a position without a row leaves the origin at
    // (0, 0).
    int32_t nLegendPosition;
    int32_t nHideTitle;
    double fx;
    double fy;
};
constexpr OriginRule kOriginRules[] = {
    {1, -1, 0.05, 0.1}, {2, 0, 0.1, 0.2},  {2, 1, 0.1, 0.12}, {3, 0, 0.1, 0.1},
    {3, 1, 0.1, 0.07},  {4, 1, 0.1, 0.12}, {4, 0, 0.1, 0.15},
};

// The horizontal bar types, whose plot starts three quarters down.
constexpr int32_t kHorizontalBarTypes[] = {7, 10, 11, 15, 29, 31, 33};

} // namespace

// The table gives a first position, then the chart type and the category count override single
// coordinates, so the order of the steps matters. With W 400, H 300, legend position 2 and a shown
// title the origin is (40, 60); with more than 10 categories x becomes 20.
CPoint CGraphObject::GetPlotOrigin() const
{
    const double W = m_rcBounds.Width(), H = m_rcBounds.Height();
    CPoint p(0, 0);
    for (const OriginRule& r : kOriginRules)
        if (r.nLegendPosition == m_nLegendPosition && (r.nHideTitle < 0 || r.nHideTitle == m_bHideTitle)) {
            p = CPoint(ChartTrunc(r.fx * W), ChartTrunc(r.fy * H));
            break;
        }
    if (std::find(std::begin(kHorizontalBarTypes), std::end(kHorizontalBarTypes), m_nChartType) !=
        std::end(kHorizontalBarTypes)) {
        // This replaces y even when no legend rule matched. The origin is then no longer (0, 0),
        // and GetPlotRect keeps its x of 0 instead of using the defaults.
        p.y = ChartTrunc(0.75 * H);
    } else if (IsPieType()) {
        // Pies change only y, and only for these two positions; otherwise the table's value
        // stands.
        if (m_nLegendPosition == 3)
            p.y = ChartTrunc(0.12 * H);
        else if (m_nLegendPosition == 1)
            p.y = ChartTrunc(0.15 * H);
    }
    if (m_nChartType == 25)
        p.x = ChartTrunc(0.05 * W);
    if (m_nCategories > 10)
        p.x = ChartTrunc(0.05 * W);
    return p;
}

ChartPlot CGraphObject::GetPlotRect() const
{
    const double W = m_rcBounds.Width(), H = m_rcBounds.Height();
    ChartPlot plot;
    // A grow factor of 0 gives 80% of the width and 1 the full width; the height goes from 75% to
    // 100% in the same way.
    plot.nWidth = ChartTrunc(W * (0.8 + 0.2 * double(m_fGrowX)));
    plot.nHeight = ChartTrunc(H * (0.75 + 0.25 * double(m_fGrowY)));
    CPoint origin = GetPlotOrigin();
    // Tested before the user's move is added, so that a move neither triggers nor prevents the
    // default position.
    if (origin.x == 0 && origin.y == 0)
        origin = CPoint(ChartTrunc(0.05 * W), ChartTrunc(0.2 * H));
    plot.x0 = ChartTrunc(double(origin.x) + double(m_fMoveX));
    plot.y0 = ChartTrunc(double(origin.y) + double(m_fMoveY));
    return plot;
}

// Whole means whole at two decimals: 2.996 prints as 3.00 and passes, 2.5 does not. A chart
// without values counts as whole.
BOOL CGraphObject::AllValuesWhole() const
{
    for (int32_t s = 0; s < m_nSeries && s < kMaxSeries; ++s)
        for (int32_t c = 0; c < m_nCategories; ++c)
        {
            // A finite whole number always prints with ".00"; only the others need the text.
            const float v = GetValue(s, c);
            if (std::isfinite(v) && v == std::trunc(v))
                continue;
            if (!FormatString(QStringLiteral("%0.2f"), v).endsWith(QLatin1String(".00")))
                return FALSE;
        }
    return TRUE;
}

ChartValueScale CGraphObject::GetValueScale(BOOL bStackedSums) const
{
    // Starting from 0 keeps the top at 0 or above, even when all the data is negative.
    float M = 0.0f;
    const int32_t series = std::min(m_nSeries, kMaxSeries);
    for (int32_t c = 0; c < m_nCategories; ++c) {
        float sum = 0.0f;
        for (int32_t s = 0; s < series; ++s) {
            const float v = GetValue(s, c);
            // With M as the first argument, a NaN value compares false and leaves M as it was.
            M = std::max(M, v);
            sum += v;
        }
        // Sums are compared in addition to the single values: 10 and -4 sum to 6, but the maximum
        // stays 10.
        if (bStackedSums)
            M = std::max(M, sum);
    }
    ChartValueScale scale;
    // A user maximum below the data maximum (or NaN) leaves the data maximum.
    scale.fTop = m_fMaxValue > M ? m_fMaxValue : M;
    // Negative, tiny and NaN minimums all give a bottom of 0.
    scale.fBottom = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    // This is 0 when neither the data nor the user maximum is above 0 and no minimum is set, so
    // code that divides by it has to allow for that.
    scale.fRange = scale.fTop - scale.fBottom;
    scale.bInteger = AllValuesWhole();
    return scale;
}

CString CGraphObject::FormatAxisNumber(float value, BOOL bInteger, const char16_t* format) const
{
    // The integer form ignores `format` and truncates, so 7.9 is shown as 7.
    const QString number = bInteger ? FormatString(QStringLiteral("%d"), TruncToInt(value))
                                    : FormatString(QString::fromUtf16(format), value);
    return CString(m_strValuePrefix.ToQString() + number + m_strValueSuffix.ToQString());
}

// A negative count becomes 0, so loops over it do not run, and a count above kMaxSeries is cut to
// it.
int32_t CGraphObject::SeriesInUse() const { return std::clamp(m_nSeries, 0, kMaxSeries); }

int32_t CGraphObject::CategoriesInUse() const { return std::clamp(m_nCategories, 0, kMaxCategories); }

float CGraphObject::CategorySum(int32_t c) const
{
    float sum = 0.0f;
    for (int32_t s = 0; s < SeriesInUse(); ++s)
        sum += GetValue(s, c);
    return sum;
}

float CGraphObject::LargestValue(bool bCategorySums) const
{
    float M = 0.0f;
    for (int32_t c = 0; c < CategoriesInUse(); ++c) {
        // Here only the sums count, unlike in GetValueScale: 10 and -4 give 6, not 10.
        if (bCategorySums) {
            M = std::max(M, CategorySum(c));
            continue;
        }
        for (int32_t s = 0; s < SeriesInUse(); ++s)
            M = std::max(M, GetValue(s, c));
    }
    return M;
}

float CGraphObject::LargestMagnitude() const
{
    float M = 0.0f;
    // Signs are dropped before comparing, so -30 and 20 give 30.
    for (int32_t c = 0; c < CategoriesInUse(); ++c)
        for (int32_t s = 0; s < SeriesInUse(); ++s)
            M = std::max(M, std::fabs(GetValue(s, c)));
    return M;
}
