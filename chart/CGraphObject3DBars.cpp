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
    double min;
    double max;
    double fullH;
    int32_t Height(float v) const { return ChartTrunc(ChartRatio(double(v) - min, max - min) * fullH); }
};

BlockScale ClusteredScale(const CGraphObject& c, double fullH)
{
    const float max = c.m_fMaxValue >= 0.001f ? c.m_fMaxValue : c.LargestValue(false);
    const float min = c.m_fMinValue >= 0.001f ? c.m_fMinValue : 0.0f;
    return {double(min), double(max), fullH};
}

// Top face and side face of a block of width w, depth d and height h whose front face spans
// x..x+w and top..foot; `topFrom` and `sideTo` are the colours at the back edges.
void DrawBlockBack(Gdiplus::Graphics* g, int64_t x, int64_t top, int64_t foot, int64_t w, int64_t d,
                   const RectF& topOn, Gdiplus::Color c, Gdiplus::Color back, const Gdiplus::Pen& outline)
{
    const Point topFace[] = {FacePoint(x, top), FacePoint(x + w, top), FacePoint(x + w + d, top - d),
                             FacePoint(x + d, top - d)};
    DrawGradientFace(g, topFace, topOn, back, c, true, true, outline);
    const Point side[] = {FacePoint(x + w, top), FacePoint(x + w + d, top - d), FacePoint(x + w + d, foot - d),
                          FacePoint(x + w, foot)};
    const RectF sideOn(float(x + w), float(top - d), float(d), float(foot - top + d));
    DrawGradientFace(g, side, sideOn, c, back, false, false, outline);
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
    if (nC <= 0 || nS <= 0)
        return;
    const int32_t span = pro ? f.span : ChartTrunc(0.6 * f.plotW);
    const int32_t gap = span / (4 * nC);
    const int32_t catW = int32_t((int64_t(span) - int64_t(nC - 1) * gap) / nC);
    const int32_t barGap = ChartTrunc(gap / (2 * nS) + 0.5);
    const int32_t barW = int32_t((int64_t(catW) - int64_t(nS - 1) * barGap) / nS);
    const BlockScale scale = ClusteredScale(*this, 0.9 * f.plotH);
    const int64_t baseY = f.baseY;

    const Gdiplus::Pen outline(ChartColor(m_clrBarBorder), 1.0f);
    const Gdiplus::Pen separator(ChartColor(m_clrAxis), 1.0f);
    int64_t x = f.xLeft + int64_t(nC == 1 ? 2 : pro ? 1 : 4) * barGap;
    DrawCategoryLabelRow(pGraphics, CategoryLabelRow::StackForm(float(x), float(f.textTop), f.axisY, catW, gap,
                                                                m_nLabelStep, nullptr));
    const bool separators = m_nCoordinateStyle != 1 || m_nGridlineStyle == 5;
    for (int32_t j = 0; j < nC; ++j) {
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const int64_t h = scale.Height(v), top = baseY - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr), S = ChartColor(ChartFaceShade(m_series[i].clr));
            if (pro) {
                const double mid = double(x) + 0.5 * barW;
                const int64_t mx = ChartTrunc(mid), ml = ChartTrunc(mid - 1);
                const int32_t hw = ChartTrunc(0.5 * barW + 5);
                // One rectangle for both side faces: the left face lies left of it and shows
                // the repeated tile.
                const RectF on(float(ml), float(top - 10), float(hw), float(h + 10));
                const Point left[] = {FacePoint(x, top - 10), FacePoint(mx, top), FacePoint(mx, baseY),
                                      FacePoint(x, baseY - 10)};
                DrawGradientFace(pGraphics, left, on, S, C, false, false, outline);
                const Point diamond[] = {FacePoint(x, top - 10), FacePoint(mx, top), FacePoint(x + barW, top - 10),
                                         FacePoint(mx, top - 20)};
                DrawSolidFace(pGraphics, diamond, C, outline);
                const Point right[] = {FacePoint(mx, top), FacePoint(x + barW, top - 10),
                                       FacePoint(x + barW, baseY - 10), FacePoint(mx, baseY)};
                DrawGradientFace(pGraphics, right, on, C, S, false, false, outline);
            } else {
                DrawFrontFace(pGraphics, FrontRect(x, top, barW, h), C, outline);
                DrawBlockBack(pGraphics, x, top, baseY, barW, 10, RectF(float(x), float(top - 10), float(barW + 10), 10.0f),
                              C, S, outline);
            }
            if (m_bShowValues) {
                const float band = pro ? 20.0f : 10.0f;
                DrawValueLabelIn(pGraphics, ChartValueText(v, m_bIntegerValues),
                                 RectF(float(x), float(top) - band, float(barW), band));
            }
            x += barW + barGap;
        }
        if (separators && j < nC - 1) {
            const float sx = float(x + gap / 2);
            pGraphics->DrawLine(&separator, sx, float(baseY), sx, float(baseY - 3));
        }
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
    const int32_t gap = f.span / (2 * nC);
    const int32_t catW = int32_t((int64_t(f.span) - int64_t(nC) * gap) / nC);
    const int32_t barW = catW, dp = barW / 3;
    const double fullH = 0.9 * f.plotH;
    // The stacked chart's own threshold for a user maximum is 0.01.
    const float max = m_fMaxValue >= 0.01f ? m_fMaxValue : LargestValue(true);

    const Gdiplus::Pen outline = percentage ? Gdiplus::Pen(ChartColor(m_clrAxis), float(m_nAxisLineWidth))
                                            : Gdiplus::Pen(ChartColor(m_clrBarBorder), 1.0f);
    int64_t x = nC == 1 ? (percentage ? int64_t(f.xLeft) : int64_t(f.xLeft) + 2 * int64_t(gap))
                        : int64_t(ChartTrunc(f.xLeft + 0.5 * gap));
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(x), float(f.textTop), f.axisY, catW, m_nLabelStep, nullptr);
    row.fCursorStep = float(int64_t(CategoryLabelRow::UsableStep(m_nLabelStep)) * (int64_t(catW) + gap));
    DrawCategoryLabelRow(pGraphics, row);
    const Gdiplus::Color G = ChartColor(kStackGrey);
    for (int32_t j = 0; j < nC; ++j) {
        const float total = percentage ? CategorySum(j) : max;
        int64_t y = f.baseY;
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const int64_t h = ChartTrunc(ChartRatio(v, total) * fullH), top = y - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr);
            DrawFrontFace(pGraphics, FrontRect(x, top, barW, h), C, outline);
            DrawBlockBack(pGraphics, x, top, y, barW, dp, RectF(float(x), float(top - dp), float(barW + dp), float(dp)),
                          C, G, outline);
            if (m_bShowValues) {
                const float value = percentage ? float(ChartRatio(double(v) * 100.0, total)) : v;
                DrawValueLabelIn(pGraphics, ChartValueText(value, m_bIntegerValues, percentage),
                                 RectF(float(x), float(top), float(barW), float(h)));
            }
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
    const int32_t gap = span / (8 * nC);
    const int32_t catW = int32_t((int64_t(span) - int64_t(nC - 1) * gap) / nC);
    const int32_t barW = catW / nS, dp = barW / 2;
    const BlockScale scale = ClusteredScale(*this, 0.9 * f.plotH);

    const Gdiplus::Pen outline(ChartColor(m_clrBarBorder), 1.0f);
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(f.xLeft), float(f.textTop), f.axisY, catW, m_nLabelStep,
                                                      nullptr);
    row.bNearAlign = true;
    DrawCategoryLabelRow(pGraphics, row);
    int64_t cx = f.xLeft;
    for (int32_t j = 0; j < nC; ++j) {
        // The back row first: each nearer row covers the one behind it.
        for (int32_t i = nS - 1; i >= 0; --i) {
            const float v = GetValue(i, j);
            const int64_t x = cx + int64_t(i) * dp, b = int64_t(f.baseY) - int64_t(i) * dp;
            const int64_t h = scale.Height(v), top = b - h;
            const Gdiplus::Color C = ChartColor(m_series[i].clr), S = ChartColor(ChartFaceShade(m_series[i].clr));
            DrawFrontFace(pGraphics, FrontRect(x, top, barW, h), C, outline);
            DrawBlockBack(pGraphics, x, top, b, barW, dp,
                          RectF(float(x), float(top - dp), float(barW + 10), float(dp + 2)), C, S, outline);
            if (m_bShowValues)
                DrawValueLabelIn(pGraphics, ChartValueText(v, m_bIntegerValues),
                                 RectF(float(x), float(top - dp), float(barW), float(dp)));
        }
        cx += catW;
    }
}
