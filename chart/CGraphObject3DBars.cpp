// Three-dimensional bar charts in the oblique projection: blocks side by side (type 27), turned
// square columns (type 28), stacked blocks (type 30), blocks at 100 % (type 32) and rows of
// blocks one behind the other (type 34). Every block paints its front, top and side faces, each
// filled and then outlined.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/Chart3DFaces.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

using Gdiplus::Point;
using Gdiplus::RectF;

namespace {

// The grey of the stacked blocks' top and side faces.
constexpr COLORREF kStackGrey = RGB(168, 168, 168);

// max and min of the clustered types: a user maximum or minimum counts from 0.001.
struct BlockScale {
    // The value that gets height 0; smaller values give a negative difference in Height.
    double min;
    double max;
    // Pixel height of a block whose value equals max.
    double fullH;
    // With min 0, max 50 and fullH 270, a value of 25 gives 0.5 * 270 = 135 pixels.
    int32_t Height(float v) const { return ChartTrunc(ChartRatio(double(v) - min, max - min) * fullH); }
};

// Here a user maximum replaces the data maximum even when it is smaller, unlike in the 3D area
// charts. With data up to 50 and a setting of 40, the largest bar is measured against 40.
BlockScale ClusteredScale(const CGraphObject& c, double fullH)
{
    const float max = c.m_fMaxValue >= 0.001f ? c.m_fMaxValue : c.LargestValue(false);
    const float min = c.m_fMinValue >= 0.001f ? c.m_fMinValue : 0.0f;
    return {double(min), double(max), fullH};
}

} // namespace

void CGraphObject::Draw3DBar(Gdiplus::Graphics* pGraphics) { Draw3DClusteredBars(pGraphics, false); }

void CGraphObject::Draw3DBarPro(Gdiplus::Graphics* pGraphics) { Draw3DClusteredBars(pGraphics, true); }

void CGraphObject::Draw3DStackedBar(Gdiplus::Graphics* pGraphics) { Draw3DStackedBars(pGraphics, false); }

void CGraphObject::Draw3DPercentageBar(Gdiplus::Graphics* pGraphics) { Draw3DStackedBars(pGraphics, true); }

void CGraphObject::Draw3DClusteredBars(Gdiplus::Graphics* pGraphics, bool pro)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    // The axes are already drawn at this point, so an empty chart still shows them. The test
    // protects the divisions by nC and nS that follow.
    if (nC <= 0 || nS <= 0)
        return;
    const int32_t span = pro ? f.span : ChartTrunc(0.6 * f.plotW);
    // With plotW 400, 4 categories and 2 series, the plain form has span 240, gap 15, catW (240 -
    // 45) / 4 = 48, barGap 3 and barW (48 - 3) / 2 = 22.
    const int32_t gap = span / (4 * nC);
    const int32_t catW = int32_t((int64_t(span) - int64_t(nC - 1) * gap) / nC);
    const int32_t barGap = ChartTrunc(gap / (2 * nS) + 0.5);
    const int32_t barW = int32_t((int64_t(catW) - int64_t(nS - 1) * barGap) / nS);
    // The left margin is counted in bar gaps: two for a single category, otherwise one for turned
    // columns and four for plain blocks. Labels and blocks both start from this x and must keep
    // sharing it.
    const int64_t x = f.xLeft + int64_t(nC == 1 ? 2 : pro ? 1 : 4) * barGap;
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(x), float(f.textTop), f.axisY, catW, gap,
                                                                m_nLabelStep, nullptr));
    // Full scale takes 0.9 of the plot height, which leaves a tenth above the tallest regular
    // block for its top face and value label.
    DrawClusteredBlocks(pGraphics, pro, x, f.baseY, barW, barGap, gap, 0.9 * f.plotH);
}

// w, barGap and gap must come from the same series and category counts that are read again here. x
// is a local cursor holding the left edge of the next block.
void CGraphObject::DrawClusteredBlocks(Gdiplus::Graphics* pGraphics, bool pro, int64_t x, int64_t foot, int32_t w,
                                       int32_t barGap, int32_t gap, double fullH)
{
    const int32_t nS = SeriesInUse(), nC = CategoriesInUse();
    const BlockScale scale = ClusteredScale(*this, fullH);
    const Gdiplus::Pen outline(ChartColor(m_clrBarBorder), 1.0f);
    const Gdiplus::Pen separator(ChartColor(m_clrAxis), 1.0f);
    // The marks between categories are left out in coordinate style 1, unless gridline style 5 is
    // set.
    const bool separators = m_nCoordinateStyle != 1 || m_nGridlineStyle == 5;
    for (int32_t j = 0; j < nC; ++j) {
        // Left to right matters: a plain block's side face reaches 10 pixels past its front, and
        // where the bar gap is narrower the next block has to cover it.
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const int64_t h = scale.Height(v), top = foot - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr), S = ChartColor(ChartFaceShade(m_series[i].clr));
            if (pro) {
                DrawTurnedColumn(pGraphics, x, top, foot, w, C, S, outline);
            } else {
                DrawFrontFace(pGraphics, FrontRect(x, top, w, h), C, outline);
                DrawBlockTopAndSide(pGraphics, x, top, foot, w, 10, RectF(float(x), float(top - 10), float(w + 10), 10.0f),
                                    C, S, outline);
            }
            if (m_bShowValues) {
                // The label band sits directly on the block's upper edge, 20 pixels high for
                // turned columns and 10 for plain blocks.
                const float band = pro ? 20.0f : 10.0f;
                DrawValueLabelIn(pGraphics, ChartValueText(v, m_bIntegerValues),
                                 RectF(float(x), float(top) - band, float(w), band));
            }
            x += w + barGap;
        }
        if (separators && j < nC - 1) {
            const float sx = float(x + gap / 2);
            pGraphics->DrawLine(&separator, sx, float(foot), sx, float(foot - 3));
        }
        // x already contains one barGap after the last bar, so that much is taken off again. With
        // two bars of 22, barGap 3 and gap 15, x goes from 0 to 50 and then to 62, which is 15
        // past the last bar's end at 47.
        x += gap - barGap;
    }
}

void CGraphObject::Draw3DStackedBars(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    if (percentage)
        DrawPercentageScale(pGraphics, f.xLeft, f.baseY, f.plotH);
    // Bars and gaps share the span about equally: span 240 with 4 categories gives gap 30, catW 30
    // and dp 10.
    const int32_t gap = f.span / (2 * nC);
    const int32_t catW = int32_t((int64_t(f.span) - int64_t(nC) * gap) / nC);
    const int32_t barW = catW, dp = barW / 3;
    const double fullH = 0.9 * f.plotH;
    // The stacked chart's own threshold for a user maximum is 0.01.
    const float max = m_fMaxValue >= 0.01f ? m_fMaxValue : LargestValue(true);

    // The 100 % form takes the axis colour and line width for its outlines; the plain form has a
    // one-pixel border.
    const Gdiplus::Pen outline = percentage ? Gdiplus::Pen(ChartColor(m_clrAxis), float(m_nAxisLineWidth))
                                            : Gdiplus::Pen(ChartColor(m_clrBarBorder), 1.0f);
    // Several categories start half a gap in. A single one starts at the axis in the 100 % form
    // and two gaps in otherwise.
    int64_t x = nC == 1 ? (percentage ? int64_t(f.xLeft) : int64_t(f.xLeft) + 2 * int64_t(gap))
                        : int64_t(ChartTrunc(f.xLeft + 0.5 * gap));
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(x), float(f.textTop), f.axisY, catW, m_nLabelStep, nullptr);
    row.fCursorStep = float(int64_t(CategoryLabelRow::UsableStep(m_nLabelStep)) * (int64_t(catW) + gap));
    DrawCategoryLabelRow(pGraphics, row);
    const Gdiplus::Color G = ChartColor(kStackGrey);
    for (int32_t j = 0; j < nC; ++j) {
        // Both forms divide the bare value, so the user minimum has no effect on stacked heights.
        const float total = percentage ? CategorySum(j) : max;
        int64_t y = f.baseY;
        // Bottom to top, so that a block at least dp high covers the top face of the one below and
        // just the uppermost top face stays visible.
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            // With total 100 and fullH 270, values 25 and 50 give 67 and 135 pixels. From a foot
            // at 300 the tops are 233 and 98.
            const int64_t h = ChartTrunc(ChartRatio(v, total) * fullH), top = y - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr);
            DrawFrontFace(pGraphics, FrontRect(x, top, barW, h), C, outline);
            DrawBlockTopAndSide(pGraphics, x, top, y, barW, dp, RectF(float(x), float(top - dp), float(barW + dp), float(dp)),
                          C, G, outline);
            if (m_bShowValues) {
                // The label shows the share of the category total in percent, while the bar height
                // comes from the raw value.
                const float value = percentage ? float(ChartRatio(double(v) * 100.0, total)) : v;
                DrawValueLabelIn(pGraphics, ChartValueText(value, m_bIntegerValues, percentage),
                                 RectF(float(x), float(top), float(barW), float(h)));
            }
            // The next block stands on this rounded top, so dropped fractions can't open a seam
            // between blocks.
            y = top;
        }
        x += int64_t(catW) + gap;
    }
}

void CGraphObject::Draw3DBarColumn(Gdiplus::Graphics* pGraphics)
{
    // The rows stand on the grey floor, so the chart keeps the open style.
    m_nCoordinateStyle = 0;
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    const int32_t span = f.span;
    // With span 240, 4 categories and 2 series: gap 7, catW (240 - 21) / 4 = 54, barW 27 and dp
    // 13.
    const int32_t gap = span / (8 * nC);
    const int32_t catW = int32_t((int64_t(span) - int64_t(nC - 1) * gap) / nC);
    const int32_t barW = catW / nS, dp = barW / 2;
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(f.xLeft), float(f.textTop), f.axisY, catW, m_nLabelStep,
                                                      nullptr);
    row.bNearAlign = true;
    DrawCategoryLabelRow(pGraphics, row);
    DrawBlockRows(pGraphics, f.xLeft, int64_t(f.baseY), catW, barW, dp, 0.9 * f.plotH);
}

void CGraphObject::DrawBlockRows(Gdiplus::Graphics* pGraphics, int64_t x, int64_t foot, int32_t catW, int32_t w,
                                 int32_t p, double fullH)
{
    const int32_t nS = SeriesInUse(), nC = CategoriesInUse();
    const BlockScale scale = ClusteredScale(*this, fullH);
    const Gdiplus::Pen outline(ChartColor(m_clrBarBorder), 1.0f);
    for (int32_t j = 0; j < nC; ++j) {
        // The back row first: each nearer row covers the one behind it.
        for (int32_t i = nS - 1; i >= 0; --i) {
            const float v = GetValue(i, j);
            // Row i moves i * p to the right and i * p up. Its height is measured from this raised
            // foot, so equal values stay equally tall in every row.
            const int64_t bx = x + int64_t(i) * p, b = foot - int64_t(i) * p;
            const int64_t h = scale.Height(v), top = b - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr), S = ChartColor(ChartFaceShade(m_series[i].clr));
            DrawFrontFace(pGraphics, FrontRect(bx, top, w, h), C, outline);
            DrawBlockTopAndSide(pGraphics, bx, top, b, w, p, RectF(float(bx), float(top - p), float(w + 10), float(p + 2)),
                                C, S, outline);
            // The label lies in the strip of height p above the front, over the block's top face.
            if (m_bShowValues)
                DrawValueLabelIn(pGraphics, ChartValueText(v, m_bIntegerValues),
                                 RectF(float(bx), float(top - p), float(w), float(p)));
        }
        // From two series on, the row shifts, one bar and its depth fit into catW: with p 13 and w
        // 27, two rows take 2 * 13 + 27 = 53 of 54 pixels.
        x += catW;
    }
}
