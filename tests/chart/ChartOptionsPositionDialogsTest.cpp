// The chart options and position dialogs: what a chart opens them with, what OK stores, the
// position preview that moves only its copy and fits it into the button; every chart dialog's
// caption.
#include "chart/CChartColorSelectionDlg.h"
#include "chart/CChartDataEditDlg.h"
#include "chart/CChartFontSettingDlg.h"
#include "chart/CChartLineSettingDlg.h"
#include "chart/CChartOptionsDlg.h"
#include "chart/CChartPositionDlg.h"
#include "chart/CChartTYpeSelectionDlg.h"
#include "chart/CGraphObject.h"
#include "chart/CSampleChartButton.h"
#include "chart/ChartEditSteps.h"
#include "chart/ChartFixture.h"
#include "chart/ChartDialogSupport.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "support/FakePageView.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using chart_dialogs::Driver;
using chart_fixture::Chart;
using Opt = CChartOptionsDlg;

// Each of the five settings must select its own control on opening, and OK must write all five
// back. The driver is built first because its lambda works the dialog while EditChartOptions runs.
TEST(ChartOptionsDialog, ANewChartOpensWithItsOwnDefaultsWhateverTheDialogsAre)
{
    FakePageView view;
    auto chart = Chart(0);
    Driver<Opt> driver([](Opt& dlg) {
        EXPECT_TRUE(dlg.Check(Opt::IDC_HIDE_TITLE)->isChecked());
        EXPECT_FALSE(dlg.Check(Opt::IDC_SHOW_VALUES)->isChecked());
        EXPECT_TRUE(dlg.Radio(1111)->isChecked()) << "legend Top";
        EXPECT_TRUE(dlg.Radio(1181)->isChecked()) << "title Left";
        EXPECT_TRUE(dlg.Radio(1187)->isChecked()) << "Style Two";
        chart_dialogs::Screenshot(dlg, "chart-options.png");
        dlg.Check(Opt::IDC_SHOW_VALUES)->click();
        dlg.Check(Opt::IDC_HIDE_TITLE)->click();
        // Each click is in another radio group: 1180 stores legend position 3, 1182 title position
        // 2 and 1186 coordinate style 0. Ids do not follow the stored numbers, since 1112 stores
        // legend position 1.
        dlg.Radio(1180)->click();
        dlg.Radio(1182)->click();
        dlg.Radio(1186)->click();
        dlg.accept();
    });
    EXPECT_TRUE(EditChartOptions(view, *chart));
    EXPECT_EQ(view.m_undoActions, std::vector<int32_t>{3});
    EXPECT_TRUE(chart->m_bShowValues);
    EXPECT_FALSE(chart->m_bHideTitle);
    EXPECT_EQ(chart->m_nLegendPosition, 3);
    EXPECT_EQ(chart->m_nYTitlePosition, 2);
    EXPECT_EQ(chart->m_nCoordinateStyle, 0);
}

// A group without a radio for the stored value still opens with one checked, and OK must not write
// that radio's value back. Legend position 4 opens on 1275, the radio that also serves 0, and is
// still 4 after OK; title 7 opens on 1182 and stays 7.
TEST(ChartOptionsDialog, StoredValuesOutsideTheGroupsOpenOnTheFallbackAndAreKept)
{
    struct Case {
        int32_t legend, title, coordinate;
        int legendRadio, titleRadio, coordinateRadio;
        int click;   // 0: none
        int32_t legendAfter;
    } cases[] = {
        {0, 1, 0, 1275, 1181, 1186, 0, 0},
        {4, 7, 5, 1275, 1182, 1187, 0, 4},
        {1, 2, 1, 1112, 1182, 1187, 0, 1},
        {0, 1, 0, 1275, 1181, 1186, 1112, 1},
    };
    for (const Case& k : cases) {
        FakePageView view;
        auto chart = Chart(0);
        chart->m_nLegendPosition = k.legend;
        chart->m_nYTitlePosition = k.title;
        chart->m_nCoordinateStyle = k.coordinate;
        Driver<Opt> driver([&](Opt& dlg) {
            EXPECT_TRUE(dlg.Radio(k.legendRadio)->isChecked()) << k.legend;
            EXPECT_TRUE(dlg.Radio(k.titleRadio)->isChecked()) << k.title;
            EXPECT_TRUE(dlg.Radio(k.coordinateRadio)->isChecked()) << k.coordinate;
            if (k.click)
                dlg.Radio(k.click)->click();
            dlg.accept();
        });
        EXPECT_TRUE(EditChartOptions(view, *chart));
        EXPECT_EQ(chart->m_nLegendPosition, k.legendAfter);
        // Title and coordinate are compared with the values put in, as no row clicks in those two
        // groups.
        EXPECT_EQ(chart->m_nYTitlePosition, k.title);
        EXPECT_EQ(chart->m_nCoordinateStyle, k.coordinate);
    }
}

// Value(0) and Value(1) edit the growth in tenths, so 0.3 shows as 3; Value(2) and Value(3) edit
// the move in whole pixels. Typed text, up-down steps and text set from code each reach the chart
// by a different way.
TEST(ChartPositionDialog, SizesAreTenthsAndOffsetsPixelsOfThePlot)
{
    FakePageView view;
    auto chart = Chart(40, 3, 4, CRect(0, 0, 300, 200));
    // Truncation goes toward zero: -7.9 opens as -7, where rounding would show -8.
    chart->m_fMoveX = -7.9f;
    chart->m_fGrowY = 0.3f;
    Driver<CChartPositionDlg> driver([](CChartPositionDlg& dlg) {
        EXPECT_EQ(dlg.Value(0).edit->text(), "0");
        EXPECT_EQ(dlg.Value(1).edit->text(), "3");
        EXPECT_EQ(dlg.Value(2).edit->text(), "-7") << "truncated";
        EXPECT_EQ(dlg.Value(1).spin->GetPos(), 3);
        dlg.Value(3).spin->Step(1);
        QTest::keyClicks(dlg.Value(0).edit, "20");
        // An up-down shows every member again: text set behind the dialog's back goes.
        dlg.Value(1).edit->setText("10");
        // Stepping another field triggers the refresh: Value(1) falls back to its member's 3.
        // Value(2) goes from -7 to exactly -8, so the dropped fraction does not come back as -8.9.
        dlg.Value(2).spin->Step(-1);
        EXPECT_EQ(dlg.Value(1).edit->text(), "3");
        // Set again after the last step, so no refresh replaces it before OK. OK takes the text of
        // the field, which is how 10 becomes a growth of 1.0.
        dlg.Value(1).edit->setText("10");
        chart_dialogs::Screenshot(dlg, "chart-position.png");
        dlg.accept();
    });
    EXPECT_TRUE(EditChartPosition(view, *chart));
    EXPECT_EQ(view.m_undoActions, std::vector<int32_t>{3});
    // The expectation repeats the float product of tenths x 0.1f, which lets the floats be
    // compared exactly.
    EXPECT_EQ(chart->m_fGrowX, 20 * 0.1f);
    EXPECT_EQ(chart->m_fGrowY, 10 * 0.1f);
    EXPECT_EQ(chart->m_fMoveX, -8.0f) << "the up-down starts at the member";
    EXPECT_EQ(chart->m_fMoveY, 1.0f);
    // The plot box: 0.8 + 2 x 0.2 of the width, 0.75 + 1 x 0.25 of the height.
    const ChartPlot plot = chart->GetPlotRect();
    // The moves of -8 and 1 shift the plot without entering its size.
    EXPECT_EQ(plot.nWidth, 360);
    EXPECT_EQ(plot.nHeight, 200);
}

// Steps and typing act on the dialog's own copy at once, before any OK, so Cancel has nothing to
// take back on the real chart.
TEST(ChartPositionDialog, ThePreviewMovesOnlyItsCopyAndCancelKeepsTheChart)
{
    FakePageView view;
    auto chart = Chart(0);
    const CRect bounds = chart->m_rcBounds;
    Driver<CChartPositionDlg> driver([&](CChartPositionDlg& dlg) {
        ASSERT_NE(dlg.m_pPreviewChart, nullptr);
        EXPECT_NE(dlg.m_pPreviewChart, chart.get());
        const int paints = dlg.PreviewButton()->PaintCount();
        dlg.Value(2).spin->Step(1);
        dlg.Value(2).spin->Step(1);
        EXPECT_EQ(dlg.m_pPreviewChart->m_fMoveX, 2.0f);
        QTest::keyClicks(dlg.Value(0).edit, "5");
        EXPECT_EQ(dlg.m_pPreviewChart->m_fGrowX, 5 * 0.1f);
        EXPECT_GE(dlg.PreviewButton()->PaintCount(), paints);
        EXPECT_EQ(chart->m_fMoveX, 0.0f);
        EXPECT_EQ(chart->m_fGrowX, 0.0f);
        dlg.reject();
    });
    EXPECT_FALSE(EditChartPosition(view, *chart));
    EXPECT_EQ(chart->m_fMoveX, 0.0f);
    EXPECT_EQ(chart->m_fGrowX, 0.0f);
    EXPECT_EQ(chart->m_rcBounds, bounds);
    EXPECT_TRUE(view.m_undoActions.empty());
}

TEST(ChartPositionDialog, ThePreviewFitsTheCopyIntoTheButtonFromItsTopLeftCorner)
{
    struct Case {
        CRect chart;
        // For 300 x 300 each side gives up 80 / 2 + 1 = 41 across and 130 / 2 + 1 = 66 down,
        // leaving 218 x 168. For 221 x 170 half of 1 is 0 in integers, so 1 per side leaves 219,
        // and the height, which already fits, is untouched.
        CRect fitted;
    } cases[] = {
        // Wider and taller than 220 x 170: each side shrunk by half the difference and one more.
        {CRect(40, 50, 340, 350), CRect(0, 0, 218, 168)},
        // Smaller: its own size, at the corner.
        {CRect(500, 600, 600, 680), CRect(0, 0, 100, 80)},
        {CRect(0, 0, 221, 170), CRect(0, 0, 219, 170)},
    };
    for (const Case& k : cases) {
        // The dialog is not run here: LoadFrom gives it the chart and DrawItem paints the button
        // straight into an image.
        CChartPositionDlg dlg;
        auto chart = Chart(0, 3, 4, k.chart);
        chart->m_bSelected = TRUE;
        dlg.LoadFrom(*chart);
        QImage image(220, 170, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::green);
        dlg.PreviewButton()->DrawItem(image);
        EXPECT_EQ(dlg.m_pPreviewChart->m_rcBounds, k.fitted);
        EXPECT_FALSE(dlg.m_pPreviewChart->m_bSelected);
        // The frame's border at the corner; the button's own background past the chart.
        EXPECT_EQ(QColor(image.pixel(k.fitted.Width() / 2, 0)).lightness() < 100, true);
        // Charts ending at 168 and 80 leave the far corner pixel green; the one 170 high reaches
        // row 169 and must cover it.
        EXPECT_EQ(image.pixel(219, 169) == QColor(Qt::green).rgba(), k.fitted.bottom < 169);
        EXPECT_EQ(chart->m_rcBounds, k.chart) << "the chart on the page stays";
    }
}

// The dialogs are only constructed, so the caption has to be in place before any loading or
// showing.
TEST(ChartDialogs, CaptionsAreTheSystemsOwn)
{
    CChartTYpeSelectionDlg type;
    CChartDataEditDlg labels;
    CChartColorSelectionDlg colors;
    CChartFontSettingDlg fonts;
    CChartLineSettingDlg lines;
    CChartOptionsDlg options;
    CChartPositionDlg position;
    struct Case {
        QWidget* dialog;
        const char* caption;
    } cases[] = {
        {&type, "Chart Type Selection"},
        {&labels, "Edit Chart Labels"},
        {&colors, "Chart Color Selection"},
        {&fonts, "Chart Font Settings"},
        {&lines, "Chart Line Style Settings"},
        {&options, "Options"},
        // The caption ends in a blank.
        {&position, "Adjust Chart's Size and Position "},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.dialog->windowTitle(), QString::fromLatin1(k.caption));
}
