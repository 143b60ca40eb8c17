// The chart colour, font and line dialogs driven through their controls: each OK is one
// modification step that changes what was picked and nothing else; stored values outside a
// list open on the fallback button and are kept; Cancel changes nothing.
#include "chart/CChartColorSelectionDlg.h"
#include "chart/CChartFontSettingDlg.h"
#include "chart/CChartLineSettingDlg.h"
#include "chart/CGraphObject.h"
#include "chart/ChartEditSteps.h"
#include "chart/ChartFixture.h"
#include "chart/ChartDialogSupport.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "platform/ui/CHotFontCombo.h"
#include "support/FakePageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using chart_dialogs::Driver;
using chart_fixture::Chart;

namespace {

// Every look field the three dialogs edit, to compare a chart before and after.
struct Look {
    // The 64-bit elements hold unsigned colours and signed settings side by side, so a stored -1
    // or -3 keeps its value and cannot be confused with a colour.
    std::vector<int64_t> values;
    std::vector<QString> faces;
    bool operator==(const Look&) const = default;
};

// Flattens a chart into lists whose positions mean the same for every chart, so two charts can be
// compared with one ==. A look field that is not listed here escapes the "nothing else changed"
// checks, so a new dialog field has to be added to the list.
Look LookOf(const CGraphObject& c)
{
    Look l;
    l.values = {c.m_clrBorder,      c.m_clrBackground,    c.m_clrBarBorder,       c.m_clrLegend,
                c.m_clrAxis,        c.m_clrGridline,      c.m_nBarFillStyle,      c.m_nGridlineStyle,
                c.m_nSeriesLineWidth, c.m_nAxisLineWidth, c.m_nPieThickness,      c.m_clrTitle,
                c.m_clrAxisTitle,   c.m_clrAxisLabel,     c.m_clrValueText,       c.m_clrLegendText,
                c.m_nXLabelAngle,   c.m_nTitleFontSize,   c.m_nAxisTitleFontSize, c.m_nAxisLabelFontSize,
                c.m_nValueFontSize, c.m_nLegendFontSize,  c.m_bTitleBold,         c.m_bTitleItalic};
    // Adds a colour and a style for each series, so a change that lands on a neighbouring series
    // makes the comparison fail.
    for (const ChartSeries& s : c.m_series) {
        l.values.push_back(s.clr);
        l.values.push_back(s.nLineStyle);
    }
    for (const CString* f : {&c.m_strTitleFont, &c.m_strAxisTitleFont, &c.m_strAxisLabelFont, &c.m_strValueFont,
                             &c.m_strLegendFont})
        l.faces.push_back(f->ToQString());
    return l;
}

// Runs `edit` with `steps` as the user; true when OK was taken and exactly one step recorded.
template <class D>
bool OneStep(BOOL (*edit)(CPageViewServices&, CGraphObject&), CGraphObject& chart, std::function<void(D&)> steps)
{
    // A fresh view for each call starts the counts at zero, so several edits of one chart can be
    // checked one after another.
    FakePageView view;
    Driver<D> driver(std::move(steps));
    const BOOL ok = edit(view, chart);
    // The number of recorded actions and the number of ended steps must agree: one each after OK,
    // none after Cancel.
    EXPECT_EQ(view.m_undoActions.size(), ok ? 1u : 0u);
    EXPECT_EQ(view.m_undoStepsEnded, ok ? 1 : 0);
    if (ok) {
        EXPECT_EQ(view.m_undoActions[0], 3);
        // The list must hold this chart and nothing else, so the state before the edit was
        // recorded for exactly the object being changed.
        EXPECT_EQ(view.m_recordedBefore, std::vector<CDiagramObject*>{&chart});
    }
    return ok;
}

} // namespace

// The picker ids do not run in step with the series: 1172 and 1173 are series 0 and 1, but 1181 is
// series 6 and 1186 is series 11, with the gridline's 1180 in between. Taking 1172 off the id
// would give 9 for series 6, so the cases sample both ends, the middle and two pickers that belong
// to no series.
TEST(ChartColorDialog, ASeriesPickerChangesOnlyItsSeries)
{
    struct Case {
        int picker;
        // Returns a reference so that the same accessor can write the expected colour into the
        // reference chart.
        std::function<COLORREF&(CGraphObject&)> field;
    } cases[] = {
        {1186, [](CGraphObject& c) -> COLORREF& { return c.m_series[11].clr; }},
        {1172, [](CGraphObject& c) -> COLORREF& { return c.m_series[0].clr; }},
        {1181, [](CGraphObject& c) -> COLORREF& { return c.m_series[6].clr; }},
        {1167, [](CGraphObject& c) -> COLORREF& { return c.m_clrBackground; }},
        {1180, [](CGraphObject& c) -> COLORREF& { return c.m_clrGridline; }},
    };
    for (const Case& k : cases) {
        auto chart = Chart(0, 12, 4);
        Look expected = LookOf(*chart);
        // A second chart built the same way gets the one change directly. Comparing whole looks
        // then proves both that the picked field changed and that the other listed fields did not.
        auto reference = Chart(0, 12, 4);
        k.field(*reference) = RGB(1, 2, 3);
        expected = LookOf(*reference);
        EXPECT_TRUE(OneStep<CChartColorSelectionDlg>(&EditChartColors, *chart, [&](CChartColorSelectionDlg& dlg) {
            EXPECT_EQ(dlg.Picker(1173)->GetColor(), chart->m_series[1].clr);
            dlg.Picker(k.picker)->ChooseColor(RGB(1, 2, 3));
            if (k.picker == 1186)
                chart_dialogs::Screenshot(dlg, "chart-colors.png");
            dlg.accept();
        }));
        EXPECT_TRUE(LookOf(*chart) == expected) << k.picker;
    }
}

// Solid is the button for 0 and also the fallback for a value such as 3. The checked button alone
// therefore cannot tell what is stored, and OK must write a style only after a click. Storing from
// the checked state would turn the untouched 3 into 0.
TEST(ChartColorDialog, BarFillStyleOpensByValueAndOnlyAClickStoresOne)
{
    struct Case {
        int32_t stored;
        int checked;
        int click;   // 0: none
        int32_t result;
    } cases[] = {
        {3, CChartColorSelectionDlg::IDC_SOLID_FILL, 0, 3},
        {1, CChartColorSelectionDlg::IDC_GRADIENT_FILL, 0, 1},
        {2, CChartColorSelectionDlg::IDC_TUBE_FILL, CChartColorSelectionDlg::IDC_SOLID_FILL, 0},
        {3, CChartColorSelectionDlg::IDC_SOLID_FILL, CChartColorSelectionDlg::IDC_TUBE_FILL, 2},
    };
    for (const Case& k : cases) {
        auto chart = Chart(0);
        chart->m_nBarFillStyle = k.stored;
        // OK without a click still has to record one step, because OneStep expects a step for
        // every accepted dialog, changed or not.
        EXPECT_TRUE(OneStep<CChartColorSelectionDlg>(&EditChartColors, *chart, [&](CChartColorSelectionDlg& dlg) {
            EXPECT_TRUE(dlg.FillButton(k.checked)->isChecked()) << k.stored;
            if (k.click) {
                dlg.FillButton(k.click)->click();
                // The clicked button alone shows checked.
                int checked = 0;
                // These are the ids of the three fill buttons. The sum catches a previous button
                // that stays checked beside the clicked one.
                for (int id : {1131, 1178, 1023})
                    checked += dlg.FillButton(id)->isChecked() ? 1 : 0;
                EXPECT_EQ(checked, 1);
            }
            dlg.accept();
        }));
        EXPECT_EQ(chart->m_nBarFillStyle, k.result) << k.stored;
    }
}

// All three dialogs run on the same chart before the single comparison at the end, so a change
// that leaks from any of them is caught there.
TEST(ChartLookDialogs, CancelAfterChangesLeavesTheChartAndRecordsNoStep)
{
    auto chart = Chart(0);
    // 45 has no angle button of its own. If the cancelled click on the 90 button, or the mere
    // opening, wrote an angle back, this value would be lost.
    chart->m_nXLabelAngle = 45;
    const Look before = LookOf(*chart);
    EXPECT_FALSE(OneStep<CChartColorSelectionDlg>(&EditChartColors, *chart, [](CChartColorSelectionDlg& dlg) {
        dlg.Picker(1166)->ChooseColor(RGB(9, 9, 9));
        dlg.Picker(1175)->ChooseColor(RGB(9, 9, 9));
        dlg.FillButton(1023)->click();
        dlg.reject();
    }));
    EXPECT_FALSE(OneStep<CChartFontSettingDlg>(&EditChartFonts, *chart, [](CChartFontSettingDlg& dlg) {
        dlg.ColorPicker(0)->ChooseColor(RGB(9, 9, 9));
        dlg.Size(1).spin->Step(1);
        dlg.AngleButton(CChartFontSettingDlg::IDC_ANGLE_90)->click();
        dlg.reject();
    }));
    EXPECT_FALSE(OneStep<CChartLineSettingDlg>(&EditChartLineStyle, *chart, [](CChartLineSettingDlg& dlg) {
        dlg.SeriesCombo(0)->setCurrentIndex(3);
        // Qt emits activated only when the user picks an entry, not when code sets the index, so
        // the test sends it by hand to act as a real pick.
        emit dlg.SeriesCombo(0)->activated(3);
        dlg.Width(2).spin->Step(1);
        dlg.reject();
    }));
    EXPECT_TRUE(LookOf(*chart) == before);
}

// The rows run title, axis title, axis label, value, legend, and the same index addresses a row's
// face, size and colour. Some rows are changed and others only read, so the checks at the end
// cover both new values and kept ones.
TEST(ChartFontDialog, RowsCarryFaceSizeAndColourAndTheUpDownsStartAtTheirOwnPositions)
{
    auto chart = Chart(0);
    chart->m_strAxisLabelFont = CString("DejaVu Serif");
    chart->m_nTitleFontSize = 33;
    chart->m_clrLegendText = RGB(4, 5, 6);
    chart->m_bTitleItalic = TRUE;
    EXPECT_TRUE(OneStep<CChartFontSettingDlg>(&EditChartFonts, *chart, [&](CChartFontSettingDlg& dlg) {
        EXPECT_EQ(dlg.FaceCombo(2)->currentText(), "DejaVu Serif");
        EXPECT_GT(dlg.FaceCombo(0)->count(), 0);
        EXPECT_EQ(dlg.Size(0).edit->text(), "33");
        // The up-down sits at its own start of 20 while the edit shows the stored 33. Opening must
        // not copy the position into the edit, or the untouched title size would come back as 20.
        EXPECT_EQ(dlg.Size(0).spin->GetPos(), 20);
        EXPECT_EQ(dlg.ColorPicker(4)->GetColor(), RGB(4, 5, 6));
        EXPECT_TRUE(dlg.Italic()->isChecked());
        EXPECT_TRUE(dlg.AngleButton(CChartFontSettingDlg::IDC_ANGLE_0)->isChecked());
        // The value row's up-down runs 8 to 20 from 10: one step down gives 9.
        dlg.Size(3).spin->Step(-1);
        EXPECT_EQ(dlg.Size(3).edit->text(), "9");
        // A size can also be typed straight into the edit, and OK takes the text: 25 here, without
        // a step of the up-down.
        dlg.Size(1).edit->setText("25");
        // The face is typed into the combo rather than picked from its list, and OK must store the
        // typed name.
        dlg.FaceCombo(0)->setEditText("Liberation Serif");
        dlg.ColorPicker(0)->ChooseColor(RGB(7, 8, 9));
        dlg.Bold()->click();
        dlg.AngleButton(CChartFontSettingDlg::IDC_ANGLE_60)->click();
        chart_dialogs::Screenshot(dlg, "chart-fonts.png");
        dlg.accept();
    }));
    EXPECT_EQ(chart->m_strTitleFont.ToQString(), "Liberation Serif");
    EXPECT_EQ(chart->m_strAxisLabelFont.ToQString(), "DejaVu Serif");
    EXPECT_EQ(chart->m_nTitleFontSize, 33);
    EXPECT_EQ(chart->m_nAxisTitleFontSize, 25);
    EXPECT_EQ(chart->m_nValueFontSize, 9);
    EXPECT_EQ(chart->m_clrTitle, RGB(7, 8, 9));
    EXPECT_EQ(chart->m_clrLegendText, RGB(4, 5, 6));
    EXPECT_TRUE(chart->m_bTitleBold);
    EXPECT_TRUE(chart->m_bTitleItalic);
    // The buttons name the angle without its sign and the chart stores it negative, so the 60
    // button gives -60.
    EXPECT_EQ(chart->m_nXLabelAngle, -60);
}

// Hidden is the button for -1 and also the fallback for an angle like 45. Opening and pressing OK
// keeps the 45, while an explicit click on Hidden replaces it with -1.
TEST(ChartFontDialog, AnAngleOutsideTheListOpensAsHiddenAndIsKept)
{
    struct Case {
        int32_t stored;
        int checked;
        int click;
        int32_t result;
    } cases[] = {
        {45, CChartFontSettingDlg::IDC_ANGLE_HIDDEN, 0, 45},
        {-90, CChartFontSettingDlg::IDC_ANGLE_90, 0, -90},
        {45, CChartFontSettingDlg::IDC_ANGLE_HIDDEN, CChartFontSettingDlg::IDC_ANGLE_HIDDEN, -1},
        {45, CChartFontSettingDlg::IDC_ANGLE_HIDDEN, CChartFontSettingDlg::IDC_ANGLE_0, 0},
    };
    for (const Case& k : cases) {
        auto chart = Chart(0);
        chart->m_nXLabelAngle = k.stored;
        EXPECT_TRUE(OneStep<CChartFontSettingDlg>(&EditChartFonts, *chart, [&](CChartFontSettingDlg& dlg) {
            EXPECT_TRUE(dlg.AngleButton(k.checked)->isChecked()) << k.stored;
            // In the third case the clicked button is already checked, so its state does not
            // change. The click itself has to count, or the chart would keep 45 instead of taking
            // -1.
            if (k.click)
                dlg.AngleButton(k.click)->click();
            dlg.accept();
        }));
        EXPECT_EQ(chart->m_nXLabelAngle, k.result);
    }
}

TEST(ChartFontDialog, AnEmptySizeIsRefused)
{
    chart_dialogs::Messages messages;
    auto chart = Chart(0);
    EXPECT_FALSE(OneStep<CChartFontSettingDlg>(&EditChartFonts, *chart, [](CChartFontSettingDlg& dlg) {
        // Only the legend row is emptied. The refused OK leaves the dialog open, so the reject
        // below ends it, and OneStep then checks that no step was recorded.
        dlg.Size(4).edit->setText("");
        dlg.accept();
        dlg.reject();
    }));
    EXPECT_EQ(messages.texts, std::vector<QString>{"Please enter an integer."});
}

TEST(ChartLineDialog, AStylePickChangesOnlyItsOwnLineAndNoGridLineReopens)
{
    auto chart = Chart(1, 12, 4);
    auto reference = Chart(1, 12, 4);
    // The reference holds the three expected results: style 4 for the "DotDot" row, 5 for
    // "NoGridLine", and a thickness of 11.
    reference->m_series[5].nLineStyle = 4;
    reference->m_nGridlineStyle = 5;
    reference->m_nPieThickness = 11;
    EXPECT_TRUE(OneStep<CChartLineSettingDlg>(&EditChartLineStyle, *chart, [](CChartLineSettingDlg& dlg) {
        EXPECT_EQ(dlg.SeriesCombo(5)->count(), 5);
        // The grid list has one row more than a series list, 6 against 5.
        EXPECT_EQ(dlg.GridCombo()->count(), 6);
        // The edit shows 40 but the up-down does not start from it, so the step further down gives
        // 11 and not 41.
        EXPECT_EQ(dlg.Width(2).edit->text(), "40") << "the chart's thickness, not the up-down's start";
        dlg.SeriesCombo(5)->setCurrentText("DotDot");
        emit dlg.SeriesCombo(5)->activated(dlg.SeriesCombo(5)->currentIndex());
        dlg.GridCombo()->setCurrentText("NoGridLine");
        emit dlg.GridCombo()->activated(dlg.GridCombo()->currentIndex());
        // The thickness up-down starts at 10: a step up gives 11.
        dlg.Width(2).spin->Step(1);
        chart_dialogs::Screenshot(dlg, "chart-lines.png");
        dlg.accept();
    }));
    EXPECT_TRUE(LookOf(*chart) == LookOf(*reference));
    // A second run on the same chart checks the way back from stored values to rows. Series 4
    // still reads "Solid", so the pick for series 5 did not spill over to its neighbour.
    EXPECT_TRUE(OneStep<CChartLineSettingDlg>(&EditChartLineStyle, *chart, [](CChartLineSettingDlg& dlg) {
        EXPECT_EQ(dlg.GridCombo()->currentText(), "NoGridLine");
        EXPECT_EQ(dlg.SeriesCombo(5)->currentText(), "DotDot");
        EXPECT_EQ(dlg.SeriesCombo(4)->currentText(), "Solid");
        dlg.accept();
    }));
    EXPECT_EQ(chart->m_nGridlineStyle, 5);
}

// One value lies above the rows and one below zero, and both must open with no row selected, index
// -1. OK may store a style only for a row that was picked; writing the current index back would
// replace 9 and -3 with -1.
TEST(ChartLineDialog, AStyleNoRowHasSelectsNoneAndIsKept)
{
    auto chart = Chart(1);
    chart->m_series[2].nLineStyle = 9;
    chart->m_nGridlineStyle = -3;
    EXPECT_TRUE(OneStep<CChartLineSettingDlg>(&EditChartLineStyle, *chart, [](CChartLineSettingDlg& dlg) {
        EXPECT_EQ(dlg.SeriesCombo(2)->currentIndex(), -1);
        EXPECT_EQ(dlg.GridCombo()->currentIndex(), -1);
        dlg.accept();
    }));
    EXPECT_EQ(chart->m_series[2].nLineStyle, 9);
    EXPECT_EQ(chart->m_nGridlineStyle, -3);
}
