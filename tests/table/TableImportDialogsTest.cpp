// The column dialogs driven through their controls, headless: a workbook written here with
// libzip and, for the kinds no library here can write (.xls, .mdb), a source of the test's own
// behind the same data layer. With ZELTO_SCREENSHOT_DIR set, the sheet dialog is saved there.
#include "platform/db/TableSource.h"
#include "platform/mfc/AfxMessageBox.h"
#include "support/DialogDriver.h"
#include "support/FakePageView.h"
#include "support/XlsxWriter.h"
#include "table/CTableObject.h"
#include "table/dialogs/CSelectDataDlg.h"
#include "table/dialogs/CSelectExcelSheetDlg.h"
#include "table/dialogs/CSelectTableDataDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Picks source row `row` and presses "Add", as a user would.
void AddRow(CColumnPickerDlg& dlg, int row)
{
    // "Add" takes the current source row, so the row has to be set before the click.
    dlg.SourceList()->setCurrentRow(row);
    dlg.AddButton()->click();
}

// Tables of the test's own, for the kinds whose files cannot be made here.
class FakeSource : public TableSource {
public:
    explicit FakeSource(std::map<QString, TableData> tables) : m_tables(std::move(tables)) {}
    QStringList ListTables() const override
    {
        // The map keeps its names sorted, so "A$" comes before "B$" in the combo and the tests can
        // rely on the indexes 0 and 1.
        QStringList names;
        for (const auto& [name, data] : m_tables)
            names.append(name);
        return names;
    }

protected:
    bool ReadTable(const QString& name, TableData& out, QString* error) override
    {
        // The error text is set just on a miss, and out is left alone then; error must point to a
        // string.
        const auto it = m_tables.find(name);
        if (it == m_tables.end()) {
            *error = "no such table";
            return false;
        }
        out = it->second;
        return true;
    }

private:
    std::map<QString, TableData> m_tables;
};

// The fixture replaces two global hooks, the message box sink and the TableSource opener. Both
// lambdas capture this, so TearDown has to take them back before the fixture is destroyed. It also
// deletes the objects that the dialogs add to m_view.
class TableImportDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each message is recorded and answered with IDOK, so no box waits for a user in a
        // headless run.
        m_previousSink = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text.ToQString());
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxSink(m_previousSink);
        TableSource::SetOpener(nullptr);
        // GetNext steps pos to the next entry before the current object is deleted.
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos;)
            delete static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos));
    }
    // Every source opened is a fake of `tables`; the kinds asked for are recorded.
    void UseFake(std::map<QString, TableSource::TableData> tables)
    {
        // The map is captured by value because the opener runs after UseFake has returned; each
        // opening gets a FakeSource with its own copy.
        TableSource::SetOpener([this, tables](TableSource::Kind kind, const QString&, QString*) {
            m_kinds.push_back(kind);
            return std::make_unique<FakeSource>(tables);
        });
    }
    static QString Cell(const CTableObject& t, int r, int c) { return FixedText(t.CellAt(r, c)->szText); }

    QTemporaryDir m_dir;
    FakePageView m_view;
    std::vector<QString> m_messages;
    std::vector<TableSource::Kind> m_kinds;
    MessageBoxSink m_previousSink;
};

} // namespace

TEST_F(TableImportDialogs, ColumnsCThenAOfAWorkbookMakeATableOfThoseColumns)
{
    // A cell with t="s" holds an index into the shared strings given below, so C2 with 3 reads
    // "three"; without it the number itself is the value, so A2 is "1". Row 4 has no B cell.
    const QByteArray rows =
        XlsxRow(1, {"r=\"A1\" t=\"s\"><v>0</v>", "r=\"B1\" t=\"s\"><v>1</v>", "r=\"C1\" t=\"s\"><v>2</v>"}) +
        XlsxRow(2, {"r=\"A2\"><v>1</v>", "r=\"B2\"><v>2</v>", "r=\"C2\" t=\"s\"><v>3</v>"}) +
        XlsxRow(3, {"r=\"A3\"><v>4</v>", "r=\"B3\"><v>5</v>", "r=\"C3\"><v>6.5</v>"}) +
        XlsxRow(4, {"r=\"A4\"><v>7</v>", "r=\"C4\"><v>9</v>"});
    // The upper-case extension must be recognised as well as a lower-case one.
    const QString path = m_dir.filePath("BOOK.XLSX");
    ASSERT_TRUE(WriteZipParts(path, WorkbookParts({{"Sheet1", rows}, {"Other", ""}}, {"A", "B", "C", "three"})));
    CSelectExcelSheetDlg dlg;
    dlg.m_strPath = CString(path);
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.SourceCombo()->count(), 2);
        EXPECT_EQ(dlg.SourceCombo()->currentText(), "Other$") << "the sheets come sorted";
        dlg.SourceCombo()->setCurrentIndex(1);
        // setCurrentIndex does not send activated, which Qt keeps for a user's choice, so the test
        // sends it by hand.
        dlg.SourceCombo()->activated(1);
        ASSERT_EQ(dlg.SourceList()->count(), 3);
        EXPECT_EQ(dlg.m_columns[2].name, CString("C"));
        AddRow(dlg, 2);
        AddRow(dlg, 0);
        SaveDialogScreenshot(dlg, "table-select-sheet.png");
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_nColumns, 2);
    // The first sheet row supplies the column names, so four sheet rows make three records, and
    // the table has 1 + 3 rows.
    EXPECT_EQ(dlg.m_nRecords, 3);
    EXPECT_EQ(dlg.m_columns[1].position, -1) << "B was not chosen";
    // The position is the place in the source, not in the target: C was added first but has 2.
    EXPECT_EQ(dlg.m_columns[2].position, 2);
    CTableObject* t = dlg.m_pImported;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(m_view.m_pCurrent, t);
    EXPECT_EQ(t->m_nTableKind, 752);
    // 80 x 80 comes to 40 for each of the 2 columns and 20 for each of the 4 rows.
    EXPECT_EQ(t->m_rcBounds, CRect(200, 200, 280, 280));
    ASSERT_EQ(t->m_nRows, 4);
    ASSERT_EQ(t->m_nColumns, 2);
    const QString expected[4][2] = {{"C", "A"}, {"three", "1"}, {"6.5", "4"}, {"9", "7"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(Cell(*t, r, c), expected[r][c]) << r << "," << c;
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(TableImportDialogs, AddKeepsOneOfEachNameAndRemoveTakesTheSelectedOne)
{
    UseFake({{"T", {{"Name", "name", "Size"}, {}, 0}}});
    CSelectTableDataDlg dlg;
    dlg.m_strPath = CString("/x/y.mdb");
    const int result = RunWith(dlg, [&] {
        // The same name added twice is kept once, while "name" differs from "Name" by case and is
        // accepted.
        AddRow(dlg, 0);
        AddRow(dlg, 0);
        EXPECT_EQ(dlg.TargetNames(), QStringList({"Name"}));
        AddRow(dlg, 1);
        AddRow(dlg, 2);
        EXPECT_EQ(dlg.TargetNames(), QStringList({"Name", "name", "Size"}));
        dlg.TargetList()->setCurrentRow(1);
        dlg.RemoveButton()->click();
        EXPECT_EQ(dlg.TargetNames(), QStringList({"Name", "Size"}));
        // clearSelection leaves the current row in place, so this shows that "Remove" goes by the
        // selection.
        dlg.TargetList()->clearSelection();
        dlg.RemoveButton()->click();
        EXPECT_EQ(dlg.TargetNames().size(), 2) << "Remove with nothing selected does nothing";
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    // A single entry means that the file was opened once for the whole dialog, as Access because
    // of its .mdb extension.
    EXPECT_EQ(m_kinds, std::vector<TableSource::Kind>{TableSource::Kind::Access});
    EXPECT_EQ(dlg.m_pImported, nullptr) << "a source without records adds no table";
    EXPECT_EQ(m_view.m_objects.GetCount(), 0);
}

TEST_F(TableImportDialogs, ADatabaseTableGivesItsChosenColumnsInOrder)
{
    TableSource::TableData people{{"Id", "Name", "Town"}, {{"1", "Ann", "Oslo"}, {"2", "Bo"}, {"3", "Cy", "Rome"}}, 9};
    UseFake({{"People", people}, {"Towns", {{"Town"}, {{"Oslo"}}, 1}}});
    CSelectTableDataDlg dlg;
    dlg.m_strPath = CString("/x/it's.MDB");
    RunWith(dlg, [&] {
        EXPECT_EQ(dlg.SourceCombo()->currentText(), "People");
        // Town is added before Name, so column 0 holds the towns and column 1 the names. Bo's
        // record stops before Town.
        AddRow(dlg, 2);
        AddRow(dlg, 1);
        dlg.accept();
    });
    CTableObject* t = dlg.m_pImported;
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->m_nRows, 4);
    EXPECT_EQ(Cell(*t, 0, 0), "Town");
    EXPECT_EQ(Cell(*t, 1, 0), "Oslo");
    EXPECT_EQ(Cell(*t, 2, 0), "") << "a missing value is an empty cell";
    EXPECT_EQ(Cell(*t, 3, 1), "Cy");
}

TEST_F(TableImportDialogs, SwitchingTheSheetKeepsTheTargetAndAMissingNameIsReported)
{
    UseFake({{"A$", {{"One", "Two"}, {{"1", "2"}}, 2}}, {"B$", {{"Three"}, {{"3"}}, 1}}});
    CSelectExcelSheetDlg dlg;
    dlg.m_strPath = CString("/x/book.xls");
    // Starts as true so that the test fails if the body never runs.
    bool endedEarly = true;
    RunWith(dlg, [&] {
        AddRow(dlg, 1);
        dlg.SourceCombo()->setCurrentIndex(1);
        dlg.SourceCombo()->activated(1);
        EXPECT_EQ(dlg.SourceList()->count(), 1);
        // The target list survives the switch, while m_columns now describes B$ with its single
        // column.
        EXPECT_EQ(dlg.TargetNames(), QStringList({"Two"}));
        EXPECT_EQ(dlg.m_columns[1].name, CString()) << "the column table is emptied";
        dlg.accept();
        EXPECT_EQ(m_messages.size(), 1u) << "Two is not a column of B$";
        endedEarly = dlg.result() != 0;
        // The refused accept leaves the dialog running, so reject is needed to end RunWith.
        dlg.reject();
    });
    EXPECT_FALSE(endedEarly) << "the dialog stays open to mend the choice";
    EXPECT_EQ(m_kinds, std::vector<TableSource::Kind>{TableSource::Kind::Excel8});
    EXPECT_EQ(m_view.m_objects.GetCount(), 0);
}

TEST_F(TableImportDialogs, AnUnreadableFileIsReportedOnceAndEndsTheDialog)
{
    CSelectExcelSheetDlg dlg;
    dlg.m_strPath = CString(m_dir.filePath("missing.xlsx"));
    bool shown = false;
    // No fake is installed, so the default opener meets a file that does not exist. The dialog
    // ends before RunWith calls its body, and shown stays false.
    const int result = RunWith(dlg, [&] { shown = true; });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(shown);
    EXPECT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_view.m_objects.GetCount(), 0);
}

TEST_F(TableImportDialogs, SelectColumnsReturnsTheChosenNamesInOrder)
{
    CSelectDataDlg dlg;
    // m_astrNames works both ways: the names on offer go in, and OK replaces them with the chosen
    // ones in target order. Cancel leaves them as they were.
    for (const char* name : {"Q1", "Q2", "Q3"})
        dlg.m_astrNames.Add(CString(name));
    int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.SourceList()->count(), 3);
        AddRow(dlg, 2);
        AddRow(dlg, 0);
        dlg.accept();
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(dlg.m_astrNames.GetSize(), 2);
    EXPECT_EQ(dlg.m_astrNames.GetAt(0), CString("Q3"));
    EXPECT_EQ(dlg.m_astrNames.GetAt(1), CString("Q1"));
    CSelectDataDlg cancelled;
    cancelled.m_astrNames.Add(CString("Q1"));
    result = RunWith(cancelled, [&] {
        AddRow(cancelled, 0);
        cancelled.reject();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(cancelled.m_astrNames.GetSize(), 1);
}
