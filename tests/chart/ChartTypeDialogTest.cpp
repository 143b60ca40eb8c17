// The chart type dialog driven through its controls, and what its OK does to a chart: the
// type and fill change alone, a changed count replaces the data, typed counts outside what a
// chart holds are refused.
#include "chart/CChartTYpeSelectionDlg.h"
#include "chart/CGraphObject.h"
#include "chart/ChartEditSteps.h"
#include "chart/ChartPreview.h"
#include "chart/ChartFixture.h"
#include "chart/ChartDialogSupport.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "support/FakePageView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <gtest/gtest.h>

using chart_dialogs::Driver;
using chart_dialogs::Messages;
using chart_fixture::Chart;

namespace {

// A chart whose data differs from the defaults in one value, a label and a name.
std::unique_ptr<CGraphObject> EditedChart(int type)
{
    // The three edits need at least three series and three categories. Every edited entry differs
    // from the fresh data checked further down: 77.5 where that has 30, "Jan" where it has "1" and
    // "Cost" where it has "S3", so a rebuild of the data cannot pass as kept.
    auto c = Chart(type);
    c->SetValue(1, 2, 77.5f);
    c->m_astrCategories.SetAt(0, CString("Jan"));
    c->SetSeriesName(2, CString("Cost"));
    return c;
}

// The counterpart of EditedChart: one lost edit is enough to give false. A change to the values
// there has to be made here too, or the tests that expect kept data fail.
bool KeepsEditedData(const CGraphObject& c)
{
    return c.GetValue(1, 2) == 77.5f && c.GetCategoryLabel(0).ToQString() == "Jan" &&
           c.GetSeriesName(2).ToQString() == "Cost";
}

} // namespace

TEST(ChartTypeDialog, OpensOnTheChartsTypeWithItsPreviewAndCountsWhateverTheUpDownsStartAt)
{
    FakePageView view;
    auto chart = EditedChart(6);
    // The driver has to exist before EditChartStyle opens the dialog. Its lambda acts as the user
    // while the dialog is open, so it must end by closing it with accept or reject.
    Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
        ASSERT_EQ(dlg.TypeList()->count(), 47);
        EXPECT_EQ(dlg.TypeList()->currentRow(), 6);
        EXPECT_EQ(dlg.TypeList()->currentItem()->text(), "2DCutDonaut");
        EXPECT_EQ(dlg.PreviewBitmap(), 938);
        EXPECT_EQ(dlg.Preview()->size(), QSize(235, 180));
        EXPECT_EQ(dlg.Series().edit->text(), "3");
        EXPECT_EQ(dlg.Segments().edit->text(), "4");
        // The up-down stands at 6 although the edit beside it shows 4: it does not take its
        // position from the count the chart had. A later test relies on this when one step up
        // gives 7.
        EXPECT_EQ(dlg.Segments().spin->GetPos(), 6);
        // The chart has fill 1, which the dialog shows as solid; the later tests read the same 1
        // back where the fill is left alone.
        EXPECT_TRUE(dlg.FillButton(CChartTYpeSelectionDlg::IDC_SOLID_FILL)->isChecked());
        // A preview of its own size keeps its top-left corner.
        const QPoint corner = dlg.Preview()->pos();
        // Selecting a row swaps the picture at once, before OK. Row 40 has a picture of another
        // size, so the geometry check shows that the control is resized from its corner and not
        // about its centre.
        dlg.TypeList()->setCurrentRow(40);
        EXPECT_EQ(dlg.PreviewBitmap(), 1507);
        EXPECT_EQ(dlg.Preview()->geometry(), QRect(corner, QSize(291, 200)));
        // Back to the type the chart came with. Without this the accept below would store type 40,
        // and the test could not show what an OK without changes does.
        dlg.TypeList()->setCurrentRow(6);
        chart_dialogs::Screenshot(dlg, "chart-type.png");
        dlg.accept();
    });
    EXPECT_TRUE(EditChartStyle(view, *chart));
    EXPECT_EQ(driver.runs, 1);
    // OK untouched: one modification step around the chart, and the data stays.
    EXPECT_EQ(view.m_undoActions, std::vector<int32_t>{3});
    // The same pointer is recorded before and after, because the chart is changed in place and not
    // replaced by another object.
    EXPECT_EQ(view.m_recordedBefore, std::vector<CDiagramObject*>{chart.get()});
    EXPECT_EQ(view.m_recordedAfter, std::vector<CDiagramObject*>{chart.get()});
    EXPECT_EQ(view.m_undoStepsEnded, 1);
    EXPECT_EQ(chart->m_nChartType, 6);
    EXPECT_TRUE(KeepsEditedData(*chart));
}

TEST(ChartTypeDialog, RowsMapBackToTypesWithoutRegardToCase)
{
    struct Case {
        const char* text;
        // The type follows from the text of the row, not from its number: row 39 carrying
        // "3DDonut" gives type 0. The first three spellings differ in case alone and must all give
        // 39.
        int type;
    } cases[] = {{"3DScatter", 39}, {"3dscatter", 39}, {"3DSCATTER", 39}, {"2dcutdonaut", 6}, {"3DDonut", 0}};
    for (const Case& k : cases) {
        CChartTYpeSelectionDlg dlg;
        dlg.m_nChartType = 0;
        // Called directly, so the controls can be used without running the dialog. It has to come
        // before item(39) is touched, as the rows are needed by then.
        dlg.OnInitDialog();
        // The row text as another spelling of the list would have it.
        dlg.TypeList()->item(39)->setText(QString::fromLatin1(k.text));
        // The text must be replaced before the row is selected, since it is the selection that
        // turns the text into m_nChartType.
        dlg.TypeList()->setCurrentRow(39);
        EXPECT_EQ(dlg.m_nChartType, k.type) << k.text;
    }
}

TEST(ChartTypeDialog, TypeAndFillKeepTheDataAChangedCountReplacesIt)
{
    // Each case gives the user's steps, then the four numbers the chart must hold after OK and
    // whether its edited data survives. The chart starts as type 0, fill 1, 3 series and 4
    // categories, so a number that differs from these marks what the steps changed. A changed
    // count is what makes keepsData false.
    struct Case {
        const char* what;
        std::function<void(CChartTYpeSelectionDlg&)> steps;
        int type, fill, series, categories;
        bool keepsData;
    } cases[] = {
        {"fill only", [](auto& d) { d.FillButton(CChartTYpeSelectionDlg::IDC_LINEAR_GRADIENT_FILL)->click(); },
         0, 2, 3, 4, true},
        {"type only", [](auto& d) { d.TypeList()->setCurrentRow(14); }, 14, 1, 3, 4, true},
        {"transparent", [](auto& d) { d.FillButton(CChartTYpeSelectionDlg::IDC_TRANSPARENT)->click(); }, 0, 0, 3,
         4, true},
        {"series 3 to 4", [](auto& d) { d.Series().edit->setText("4"); }, 0, 1, 4, 4, false},
        // The up-down starts at 6 whatever the edit shows: one step up gives 7.
        {"segments by the up-down", [](auto& d) { d.Segments().spin->Step(1); }, 0, 1, 3, 7, false},
    };
    for (const Case& k : cases) {
        // A new view and a new chart for each case, so that the count of one ended undo step
        // belongs to this case and no earlier edit carries over.
        FakePageView view;
        auto chart = EditedChart(0);
        Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
            k.steps(dlg);
            dlg.accept();
        });
        EXPECT_TRUE(EditChartStyle(view, *chart)) << k.what;
        EXPECT_EQ(chart->m_nChartType, k.type) << k.what;
        EXPECT_EQ(chart->m_nBackgroundFill, k.fill) << k.what;
        EXPECT_EQ(chart->m_nSeries, k.series) << k.what;
        EXPECT_EQ(chart->m_nCategories, k.categories) << k.what;
        // Compared in both directions: a rebuild after a change of type or fill is as much a
        // failure as old data left in place after a change of count.
        EXPECT_EQ(KeepsEditedData(*chart), k.keepsData) << k.what;
        EXPECT_EQ(view.m_undoStepsEnded, 1) << k.what;
        if (!k.keepsData) {
            // Fresh default data: numbered labels, default names and values 10 s + 10 c.
            EXPECT_EQ(chart->GetCategoryLabel(0).ToQString(), "1") << k.what;
            EXPECT_EQ(chart->GetSeriesName(2).ToQString(), "S3") << k.what;
            // Series 1 and category 2 give 10 + 20 = 30, in place of the 77.5 that EditedChart
            // stored there.
            EXPECT_EQ(chart->GetValue(1, 2), 30.0f) << k.what;
            // The label array must have the new length as well, 7 in the up-down case, and not
            // keep the 4 entries of the old chart.
            EXPECT_EQ(chart->m_astrCategories.GetSize(), k.categories) << k.what;
        }
    }
}

TEST(ChartTypeDialog, AFillOutsideTheListOpensAsTransparentAndIsKept)
{
    FakePageView view;
    auto chart = Chart(0);
    chart->m_nBackgroundFill = 7;
    // This one driver answers both EditChartStyle calls below, so its checks have to hold for fill
    // 7 and for fill 0 alike.
    Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
        EXPECT_TRUE(dlg.FillButton(CChartTYpeSelectionDlg::IDC_TRANSPARENT)->isChecked());
        EXPECT_FALSE(dlg.FillButton(CChartTYpeSelectionDlg::IDC_SOLID_FILL)->isChecked());
        dlg.accept();
    });
    EXPECT_TRUE(EditChartStyle(view, *chart));
    // Showing Transparent for an unknown fill does not write 0 into the chart. The number is
    // replaced when a fill button is clicked, and here none was.
    EXPECT_EQ(chart->m_nBackgroundFill, 7);
    // Transparent, stored as 0, opens as Transparent again.
    chart->m_nBackgroundFill = 0;
    EXPECT_TRUE(EditChartStyle(view, *chart));
    EXPECT_EQ(chart->m_nBackgroundFill, 0);
}

TEST(ChartTypeDialog, CountsOutsideWhatAChartHoldsAreRefusedAtOk)
{
    // The limits are 1 to 12 for series and 1 to 100 for segments, and the numeric cases lie just
    // outside them. Text that is not a number gets a message of its own, without a range. One
    // field is wrong per case, so exactly one message is expected.
    struct Case {
        const char* series;
        const char* segments;
        const char* message;
    } cases[] = {
        {"13", "4", "Please enter an integer between 1 and 12."},
        {"0", "4", "Please enter an integer between 1 and 12."},
        {"3", "0", "Please enter an integer between 1 and 100."},
        {"3", "101", "Please enter an integer between 1 and 100."},
        {"3", "four", "Please enter an integer."},
    };
    for (const Case& k : cases) {
        FakePageView view;
        // Collects the message texts for the check after the dialog has closed. It must be in
        // place before the dialog runs and is new for each case, so the list holds this case's
        // message alone.
        Messages messages;
        auto chart = EditedChart(0);
        Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
            dlg.Series().edit->setText(QString::fromLatin1(k.series));
            dlg.Segments().edit->setText(QString::fromLatin1(k.segments));
            dlg.accept();
            // Refused: the dialog stays open with the counts the chart had.
            EXPECT_EQ(dlg.m_nSeries, 3) << k.series << k.segments;
            EXPECT_EQ(dlg.m_nSegments, 4) << k.series << k.segments;
            // The refused accept did not end the dialog, so the steps have to close it themselves.
            // This is also why EditChartStyle returns false below.
            dlg.reject();
        });
        EXPECT_FALSE(EditChartStyle(view, *chart));
        EXPECT_EQ(messages.texts, std::vector<QString>{QString::fromLatin1(k.message)}) << k.series << k.segments;
        // The undo step is not begun before the dialog has been accepted, so a refused OK followed
        // by Cancel leaves no empty step behind.
        EXPECT_TRUE(view.m_undoActions.empty());
        EXPECT_TRUE(KeepsEditedData(*chart));
    }
}

TEST(ChartTypeDialog, AChartWithMoreSegmentsThanTheListOffersKeepsThemAtOk)
{
    FakePageView view;
    auto chart = EditedChart(0);
    // The order matters: the data is released while the old count still stands, then the count
    // changes, then data for 150 categories is made. Category 149 exists for SetValue after that
    // last call and not before.
    chart->FreeData();
    chart->m_nCategories = 150;
    chart->CreateDefaultData();
    chart->SetValue(0, 149, 5.0f);
    Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
        dlg.FillButton(CChartTYpeSelectionDlg::IDC_TRANSPARENT)->click();
        dlg.accept();
    });
    EXPECT_TRUE(EditChartStyle(view, *chart));
    EXPECT_EQ(chart->m_nCategories, 150);
    // Fresh data would have 10 * 0 + 10 * 149 = 1490 here, so the 5 shows that the data was not
    // rebuilt. OK went through with 150 segments although a typed 101 is refused.
    EXPECT_EQ(chart->GetValue(0, 149), 5.0f);
}

TEST(ChartTypeDialog, CancelChangesNothingAndRecordsNoStep)
{
    FakePageView view;
    auto chart = EditedChart(3);
    Driver<CChartTYpeSelectionDlg> driver([&](CChartTYpeSelectionDlg& dlg) {
        dlg.TypeList()->setCurrentRow(20);
        // Five series would replace the data on OK, so the edited data surviving below shows that
        // the typed count never reached the chart.
        dlg.Series().edit->setText("5");
        dlg.FillButton(CChartTYpeSelectionDlg::IDC_TRANSPARENT)->click();
        dlg.reject();
    });
    EXPECT_FALSE(EditChartStyle(view, *chart));
    EXPECT_EQ(chart->m_nChartType, 3);
    EXPECT_EQ(chart->m_nBackgroundFill, 1);
    EXPECT_TRUE(KeepsEditedData(*chart));
    EXPECT_TRUE(view.m_undoActions.empty());
}

TEST(ChartPreviewArt, EveryTypeHasAPictureOfItsSizeDrawnFromASampleChart)
{
    // With ZELTO_SCREENSHOT_DIR set, every preview goes on one sheet, eight to a row.
    QImage sheet(8 * 295, 6 * 205, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::lightGray);
    for (int type = 0; type < CGraphObject::kTypeCount; ++type) {
        const ChartPreviewArt* art = FindChartPreview(type);
        // An assertion that stops the test, because art is dereferenced below.
        ASSERT_NE(art, nullptr);
        const QImage image = RenderChartPreview(type);
        // Type 40 goes to column 0 and row 5, at (0, 1025). The painter is a temporary that ends
        // with this statement, so no painter is active on the sheet when it is saved.
        QPainter(&sheet).drawImage((type % 8) * 295, (type / 8) * 205, image);
        EXPECT_EQ(image.size(), QSize(art->nWidth, art->nHeight)) << type;
        // The frame's border is drawn along the top edge; on a chart this small the deep box of
        // types 44 and 45 rises over its middle, so they are probed near the left corner.
        const int x = type == 44 || type == 45 ? 3 : art->nWidth / 2;
        EXPECT_EQ(QColor(image.pixel(x, 0)).lightness() < 128, true) << type;
    }
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        sheet.save(folder + QStringLiteral("/chart-previews.png"));
    EXPECT_EQ(FindChartPreview(39)->nBitmap, 1506);
    EXPECT_EQ(FindChartPreview(24)->nHeight, 185);
    // 47 is one past the last type. The lookup answers with null and the rendering of a type below
    // 0 with a null image, so callers have to check for both.
    EXPECT_EQ(FindChartPreview(47), nullptr);
    EXPECT_TRUE(RenderChartPreview(-1).isNull());
}
