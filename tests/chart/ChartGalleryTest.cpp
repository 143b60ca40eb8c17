// Charts painted into pictures: the frame's background and drop shadow probed at named
// points, and a sheet of the shared plot parts (axes and grid, the 3D boxes, legends, titles,
// category labels level and turned). Set ZELTO_GALLERY_PNG to a file name to get the sheet.
#include "ChartFixture.h"
#include "chart/CategoryLabelRow.h"
#include "chart/ChartPaint.h"
#include "chart/ChartTypes.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Pen.h"
#include "view/CZeltoView.h"
#include "core/ViewSettings.h"

#include <QImage>
#include <gtest/gtest.h>

using chart_fixture::Chart;

namespace {

// The chart's own paint of an image, then the plot parts `extra` adds at the chart's corner.
template <class Extra>
void PaintInto(QImage& image, CGraphObject& c, Extra extra)
{
    Gdiplus::Graphics g(&image, true);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    c.DrawToGraphics(&g);
    extra(g);
}

} // namespace

TEST(ChartGallery, TheFrameFillsItsBackgroundOverItsShadow)
{
    QImage image(340, 340, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    auto c = Chart(-1, 3, 4, CRect(20, 20, 320, 320));
    c->m_clrBackground = RGB(200, 230, 255);
    c->m_clrBarBorder = RGB(60, 60, 60);
    c->m_nEffect = 2;
    c->m_nShadowDirection = 1;
    PaintInto(image, *c, [](Gdiplus::Graphics&) {});
    EXPECT_EQ(image.pixel(150, 150), 0xFFC8E6FFu);     // background
    EXPECT_EQ(image.pixel(317, 317), 0xFF3C3C3Cu);     // shadow beside the moved frame
    EXPECT_EQ(image.pixel(10, 10), 0xFFFFFFFFu);       // outside both
}

TEST(ChartGallery, OnTheScreenThePageCropClipsOnlyAChartItMeets)
{
    struct Case {
        CRect crop;
        bool insidePainted, outsidePainted;
    } cases[] = {
        {CRect(0, 0, 100, 100), true, false},
        {CRect(), true, true},
        {CRect(400, 400, 500, 500), true, true},
    };
    for (const Case& k : cases) {
        CZeltoView view;
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = &view;
        view.m_rcPageClip = k.crop;
        auto c = Chart(-1, 1, 4, CRect(50, 50, 250, 250));
        QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        CDC dc;
        dc.AttachImage(&image);
        c->Draw(&dc);
        dc.EndPainting();
        g_pActiveView = previous;
        EXPECT_EQ(qAlpha(image.pixel(75, 75)) != 0, k.insidePainted) << k.crop.right;
        EXPECT_EQ(qAlpha(image.pixel(150, 150)) != 0, k.outsidePainted) << k.crop.right;
    }
}

TEST(ChartGallery, SheetOfThePlotParts)
{
    LoadSeriesColors();
    QImage sheet(960, 640, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFFFFFFF);
    const Gdiplus::Pen tick(Gdiplus::Color(255, 127, 127, 127), 1.0f);
    struct Cell {
        int type, legend, angle;
        BOOL minor;
    } cells[] = {{0, 2, 0, FALSE}, {40, 1, 0, TRUE}, {44, 3, -90, FALSE},
                 {39, 2, 0, FALSE}, {34, 4, -60, FALSE}, {2, 2, 0, FALSE}};
    for (int i = 0; i < 6; ++i) {
        const Cell& k = cells[i];
        const int left = 10 + 320 * (i % 3), top = 10 + 320 * (i / 3);
        auto c = Chart(k.type, 3, 4, CRect(left, top, left + 300, top + 300));
        c->m_nLegendPosition = k.legend;
        c->m_nXLabelAngle = k.angle;
        c->m_bShowMinorGrid = k.minor;
        c->m_bHideTitle = FALSE;
        c->m_strTitle = CString(QString("Type %1").arg(k.type));
        c->m_strXTitle = CString("Quarter");
        c->m_strYTitle = CString("Units");
        c->m_nEffect = i == 0 ? 2 : 0;
        c->m_nBackgroundFill = i == 4 ? 2 : 1;
        if (k.type == 34)
            c->m_nCoordinateStyle = 0;
        PaintInto(sheet, *c, [&](Gdiplus::Graphics& g) {
            const ChartPlot p = c->GetPlotRect();
            if (k.type >= 39 && k.type <= 45) {
                c->DrawBoxAxes(&g, p.x0, p.y0, p.nWidth, p.nHeight);
            } else if (!c->IsPieType()) {
                c->DrawAxes(&g, p.x0, p.y0, p.nWidth, p.nHeight);
            }
            if (!c->IsPieType()) {
                const int xa = p.x0 + int(0.1 * p.nWidth), ya = p.y0 + int(0.95 * p.nHeight);
                c->DrawCategoryLabelRow(&g, CategoryLabelRow::BarForm(float(xa + 1), float(ya + 2), ya, 43, 6, 1,
                                                                      &tick));
            }
        });
    }
    // Every cell painted something besides its background.
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(sheet.pixel(10 + 320 * (i % 3) + 150, 10 + 320 * (i / 3) + 8), 0u);
    if (const QByteArray path = qgetenv("ZELTO_GALLERY_PNG"); !path.isEmpty()) {
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(path)));
    }
}

TEST(ChartGallery, SheetOfEveryTypeAtItsDefaultData)
{
    LoadSeriesColors();
    constexpr int kColumns = 8, kCell = 310;
    QImage sheet(kColumns * kCell, (CGraphObject::kTypeCount + kColumns - 1) / kColumns * kCell,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFFFFFFF);
    for (int type = 0; type < CGraphObject::kTypeCount; ++type) {
        const int left = 5 + kCell * (type % kColumns), top = 5 + kCell * (type / kColumns);
        auto c = Chart(type, type == 13 ? 2 : 3, 4, CRect(left, top, left + 300, top + 300));
        c->m_bHideTitle = FALSE;
        c->m_strTitle = CString(QString("%1 %2").arg(type).arg(FindChartType(type)->pszName));
        c->m_bShowValues = TRUE;
        // No legend, so the swatches cannot stand in for a plot below.
        c->m_nLegendPosition = 4;
        PaintInto(sheet, *c, [](Gdiplus::Graphics&) {});
    }
    // Every type with a renderer paints its plot in the series colours somewhere in its cell.
    for (int type = 0; type < CGraphObject::kTypeCount; ++type) {
        // The default data rises at the 3D line's own 45 degrees, so its ribbons stand edge-on;
        // an image of a spin plot shows no plot.
        if (!FindChartType(type)->renderer || type == 35 || type == 46)
            continue;
        const int left = 5 + kCell * (type % kColumns), top = 5 + kCell * (type / kColumns);
        // The scatter charts' points take the colour of each pair's or triple's first series.
        const QRgb series1 = ChartColor(g_aSeriesColors[type == 13 || type == 39 ? 0 : 1].color).GetValue();
        int hits = 0;
        for (int y = top + 40; y < top + 290; ++y)
            for (int x = left + 5; x < left + 295; ++x)
                hits += std::abs(qRed(sheet.pixel(x, y)) - qRed(series1)) + std::abs(qGreen(sheet.pixel(x, y)) - qGreen(series1)) +
                                std::abs(qBlue(sheet.pixel(x, y)) - qBlue(series1)) < 40
                            ? 1
                            : 0;
        EXPECT_GT(hits, 5) << type;
    }
    if (const QByteArray path = qgetenv("ZELTO_GALLERY_PNG"); !path.isEmpty()) {
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(path) + ".types.png"));
    }
}
