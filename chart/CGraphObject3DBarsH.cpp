// Three-dimensional horizontal bar charts: one block per series stacked upwards in every
// category (type 29), one block per category built from segments end to end (type 31), and
// the same at 100 % with its own percentage scale (type 33). Categories rise from the bottom;
// every block has a front face, a top face and an end face at its right end.
#include "chart/CGraphObject.h"

#include "chart/Chart3DFaces.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <utility>

using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Front, top and end faces of a block from x along `len` over the band top..top + thick.
void DrawBlockH(Gdiplus::Graphics* g, int64_t x, int64_t top, int64_t len, int64_t thick, int64_t dp,
                Gdiplus::Color c, Gdiplus::Color s, const Gdiplus::Pen& outline)
{
    // With x 50, top 200, len 100, thick 20 and dp 10, the foot is 220, the top face runs (50,
    // 200), (150, 200), (160, 190), (60, 190), and the end face (150, 200), (160, 190), (160,
    // 210), (150, 220).
    const int64_t foot = top + thick;
    DrawFrontFace(g, FrontRect(x, top, len, thick), c, outline);
    const Point topFace[] = {FacePoint(x, top), FacePoint(x + len, top), FacePoint(x + len + dp, top - dp),
                             FacePoint(x + dp, top - dp)};
    // The rectangle is the bounding box of the slanted face. The two colours are passed in the
    // opposite order to the end face below.
    DrawGradientFace(g, topFace, RectF(float(x), float(top - dp), float(len + dp), float(dp)), s, c, true, true,
                     outline);
    const Point end[] = {FacePoint(x + len, top), FacePoint(x + len + dp, top - dp), FacePoint(x + len + dp, foot - dp),
                         FacePoint(x + len, foot)};
    DrawGradientFace(g, end, RectF(float(x + len), float(top - dp), float(dp), float(thick + dp)), c, s, false, false,
                     outline);
}

// The scale's maximum and minimum: a user maximum only ever enlarges it.
std::pair<double, double> LengthScale(const CGraphObject& c, bool categorySums)
{
    // The flag selects category sums for bars built from segments and single values for separate
    // bars. The pair holds the maximum first, and the callers unpack it in that order.
    const float data = c.LargestValue(categorySums);
    return {c.m_fMaxValue > data ? c.m_fMaxValue : data, c.m_fMinValue >= 0.001f ? c.m_fMinValue : 0.0f};
}

} // namespace

void CGraphObject::Draw3DBarH(Gdiplus::Graphics* pGraphics)
{
    const ChartHorizontalFrame f = HorizontalFrame();
    Gdiplus::Pen P(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    DrawHorizontalFrame(pGraphics, f, P);
    const int32_t nS = f.nS, nC = f.nC;
    // The frame is drawn before this test, so an empty chart keeps it. No code past this point
    // sees a zero count.
    if (nC <= 0 || nS <= 0)
        return;
    const int32_t barH = f.barH, dp = barH / 2;
    const auto [max, min] = LengthScale(*this, false);
    // yc is the foot of the next block and moves upwards, towards smaller y. The first block keeps
    // a distance of two bar gaps from the axis for a single category and four otherwise.
    int64_t yc = int64_t(f.axisY) - (nC == 1 ? 2 : 4) * int64_t(f.barGap);
    // The labels get the same maximum and minimum that scale the blocks, and the starting yc, so
    // this call has to stay ahead of the loop that moves yc.
    DrawHorizontalValueLabels(pGraphics, ClampToInt(yc), float(max), float(min), AllValuesWhole());

    const Gdiplus::Pen tick(ChartColor(m_clrAxis), 1.0f);
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat near = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush labelBrush(ChartColor(m_clrAxisLabel));
    const bool separators = m_nCoordinateStyle != 1 || m_nGridlineStyle == 5;
    const int64_t xBar = f.xBar;
    for (int32_t j = 0; j < nC; ++j) {
        const QString text = GetCategoryLabel(j).ToQString();
        // The measured width is subtracted from xLeft below, so that texts of different lengths
        // all end at the axis.
        const float mw = MeasureChartText(pGraphics, text, font, RectF(0.0f, 0.0f, 400.0f, 400.0f), &near).Width;
        // Worked out from the group's foot, before the series loop moves yc. With 2 series, barH
        // 20, barGap 4 and font size 12, the text starts 14 + 28 = 42 pixels above yc.
        const int64_t ly = yc - (int64_t(nS) * barH - m_nAxisLabelFontSize) / 2 - (int64_t(nS) * f.barGap + barH);
        pGraphics->DrawString(text, &font, PointF(float(f.xLeft) - mw, float(ly)), &near, &labelBrush);
        // Series go upwards, so a later block covers the top face of the one below wherever dp is
        // larger than the bar gap.
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const int64_t len = ChartTrunc(ChartRatio(double(v) - min, max - min) * f.fullW), top = yc - barH;
            DrawBlockH(pGraphics, xBar, top, len, barH, dp, ChartColor(m_series[i].clr),
                       ChartColor(ChartFaceShade(m_series[i].clr)), P);
            // The label starts past the end face, which sticks out dp beyond the block's length.
            if (m_bShowValues)
                DrawValueLabelAt(pGraphics, ChartValueText(v, m_bIntegerValues), float(xBar + dp + len), float(yc));
            yc = top - f.barGap;
        }
        if (separators && j < nC - 1) {
            const float sy = float(yc - f.gap / 2);
            pGraphics->DrawLine(&tick, float(xBar), sy, float(xBar + 3), sy);
        }
        // The distance between groups is one barGap plus gap, because the series loop has already
        // added a barGap. With barH 20, barGap 4, gap 16 and 2 series, the foot goes from 300 to
        // 276, 252 and then 236.
        yc -= f.gap;
    }
}

void CGraphObject::Draw3DStackedBarH(Gdiplus::Graphics* pGraphics) { Draw3DStackedBarsH(pGraphics, false); }

void CGraphObject::Draw3DPercentageBarH(Gdiplus::Graphics* pGraphics) { Draw3DStackedBarsH(pGraphics, true); }

void CGraphObject::Draw3DStackedBarsH(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const ChartHorizontalFrame f = HorizontalFrame();
    Gdiplus::Pen P(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    DrawHorizontalFrame(pGraphics, f, P);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC <= 0 || nS <= 0)
        return;
    // One block fills the whole category height here, since its segments lie end to end.
    const int32_t barH = f.catH, dp = barH / 2;
    const auto [max, min] = LengthScale(*this, true);
    // Unlike yc in Draw3DBarH, yt is the top edge of the block, so labels and ticks are placed
    // downwards from it.
    int64_t yt = int64_t(f.axisY) - barH / 2 - ChartTrunc(0.05 * f.plotH);
    if (percentage)
        DrawHorizontalPercentScale(pGraphics, f, float(yt + ChartTrunc(0.12 * f.plotH) + 10));
    else
        DrawHorizontalValueLabels(pGraphics, ClampToInt(yt), float(max), float(min), AllValuesWhole());

    const Gdiplus::Pen tick(ChartColor(m_clrAxis), 1.0f);
    const Gdiplus::Font font = ChartFont(m_strAxisLabelFont, m_nAxisLabelFontSize);
    const Gdiplus::StringFormat near = ChartFormat(Gdiplus::StringAlignmentNear);
    const Gdiplus::SolidBrush labelBrush(ChartColor(m_clrAxisLabel));
    for (int32_t j = 0; j < nC; ++j) {
        const QString text = GetCategoryLabel(j).ToQString();
        const float mw = MeasureChartText(pGraphics, text, font, RectF(0.0f, 0.0f, 400.0f, 400.0f), &near).Width;
        pGraphics->DrawString(text, &font, PointF(float(f.xLeft) - mw, float(yt + m_nAxisLabelFontSize)), &near,
                              &labelBrush);
        // The divisor of the 100 % form; the plain form scales by minimum and maximum and doesn't
        // read it.
        const double total = percentage ? CategorySum(j) : 0.0;
        int64_t sx = f.xBar;
        // Left to right, so the front and top of a segment at least dp long cover the end face of
        // the one before, and just the last end face stays visible.
        for (int32_t i = 0; i < nS; ++i) {
            const float v = GetValue(i, j);
            const double fraction = percentage ? ChartRatio(v, total) : ChartRatio(double(v) - min, max - min);
            // In the 100 % form with fullW 200, values 1 and 3 have total 4 and get lengths 50 and
            // 150.
            const int64_t len = ChartTrunc(fraction * f.fullW);
            DrawBlockH(pGraphics, sx, yt, len, barH, dp, ChartColor(m_series[i].clr),
                       ChartColor(ChartFaceShade(m_series[i].clr)), P);
            if (m_bShowValues) {
                // The middle of the front face. The percentage text is moved 10 pixels to the left
                // of it.
                const float cx = float(double(sx) + double(len) / 2.0), cy = float(double(yt) + barH / 2.0);
                if (percentage)
                    DrawValueLabelAt(pGraphics,
                                     ChartValueText(float(ChartRatio(double(v) * 100.0, total)), m_bIntegerValues, true),
                                     cx - 10.0f, cy);
                else
                    DrawValueLabelAt(pGraphics, ChartValueText(v, m_bIntegerValues), cx, cy);
            }
            // Adding the rounded length keeps the segments touching; the dropped fractions can
            // leave a full 100 % bar a few pixels short of fullW.
            sx += len;
        }
        // dp is half of barH, so the tick meets the middle of the block.
        const float ty = float(yt + dp);
        pGraphics->DrawLine(&tick, float(f.xLeft), ty, float(f.xLeft + 3), ty);
        yt -= int64_t(barH) + f.gap;
    }
}
