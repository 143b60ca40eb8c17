// Area charts: stacked bands (type 19) and bands scaled to 100 % in every category (type 20),
// painted from the top layer down so each lower layer covers the foot of the ones above.
#include "chart/CGraphObject.h"

#include "chart/CategoryLabelRow.h"
#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <vector>

void CGraphObject::Draw2DStackedArea(Gdiplus::Graphics* pGraphics) { DrawAreas(pGraphics, false); }

void CGraphObject::Draw2DPercentageArea(Gdiplus::Graphics* pGraphics) { DrawAreas(pGraphics, true); }

void CGraphObject::DrawAreas(Gdiplus::Graphics* pGraphics, bool percentage)
{
    const ChartFlatFrame f = DrawFlatAxes(pGraphics);
    const int32_t nS = f.nS, nC = f.nC;
    if (nC < 2 || nS < 1)
        return;
    const ChartLineBands bands(f, nC, false);
    if (percentage)
        DrawPercentageScale(pGraphics, f.xLeft, f.baseY, f.plotH);

    const Gdiplus::Pen tick(ChartColor(m_series[nS - 1].clr), float(m_nSeriesLineWidth));
    CategoryLabelRow row = CategoryLabelRow::LineForm(float(bands.sx0), float(f.textTop), f.axisY, bands.catW,
                                                      percentage ? 1 : m_nLabelStep, &tick);
    if (percentage) {
        row.bTextsOnly = true;
        row.nTickEnd = 4;
    }
    DrawCategoryLabelRow(pGraphics, row);

    // Layer k's line runs through the sums of series 0..k; a percentage chart divides each by
    // the category total, a stacked one maps it on the scale of the largest total.
    const float dataMax = LargestValue(true);
    const float max = m_fMaxValue > dataMax ? m_fMaxValue : dataMax;
    const float min = m_fMinValue >= 0.001f ? m_fMinValue : 0.0f;
    std::vector<float> totals(static_cast<size_t>(nC));
    for (int32_t j = 0; j < nC; ++j)
        totals[size_t(j)] = CategorySum(j);
    const auto layerY = [&](int32_t k, int32_t j) {
        float c = 0.0f;
        for (int32_t s = 0; s <= k; ++s)
            c += GetValue(s, j);
        return bands.Y(percentage ? ChartFraction(c, totals[size_t(j)]) : ChartFraction(c - min, max - min));
    };

    const Gdiplus::Pen outline(ChartColor(m_clrBarBorder), 1.0f);
    const float xClose = float(f.xLeft + bands.catW / 2);
    std::vector<Gdiplus::Point> points(static_cast<size_t>(nC));
    for (int32_t k = nS - 1; k >= 0; --k) {
        for (int32_t j = 0; j < nC; ++j)
            points[size_t(j)] = Gdiplus::Point(bands.Centre(j), layerY(k, j));
        Gdiplus::GraphicsPath path;
        path.AddLines(points.data(), nC);
        const Gdiplus::Point& last = points[size_t(nC - 1)];
        path.AddLine(float(last.X), float(last.Y), float(last.X), float(bands.zeroY));
        path.AddLine(float(last.X), float(bands.zeroY), xClose, float(bands.zeroY));
        path.CloseFigure();
        const Gdiplus::SolidBrush fill(ChartColor(m_series[k].clr));
        pGraphics->FillPath(&fill, &path);
        pGraphics->DrawPath(&outline, &path);
    }
}
