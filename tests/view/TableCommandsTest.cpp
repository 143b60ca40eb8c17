// The table commands of the page view on a headless page: their guards, what they hand to and
// take from the dialogs, the size changes of the structural commands and their undo steps.
#include "DocumentPageFixture.h"

#include "chart/CGraphObject.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "table/CTableObject.h"
#include "table/dialogs/CSelectDataDlg.h"
#include "table/dialogs/CTableColorDlg.h"
#include "core/ViewSettings.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class TableCommands : public DocumentPage {
public:
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        DocumentPage::TearDown();
    }
    // A grid table of `rows` x `columns` at (100, 100, 500, 355): a title of 30, rows of 45,
    // columns of 50; made current on the page.
    CTableObject* AddTable(int kind = 1, int rows = 5, int columns = 8)
    {
        auto* t = new CTableObject;
        t->m_nTableKind = kind;
        t->m_rcBounds = CRect(100, 100, 100 + 50 * columns, 130 + 45 * rows);
        t->m_nRows = rows;
        t->m_nColumns = columns;
        t->CreateDefaultCells();
        t->m_nSelFirst = -1;
        m_view->m_objects.AddTail(t);
        m_view->m_pCurrent = t;
        return t;
    }
    std::vector<CGraphObject*> Charts() const
    {
        std::vector<CGraphObject*> out;
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
            if (auto* c = dynamic_cast<CGraphObject*>(m_view->m_objects.GetNext(pos)))
                out.push_back(c);
        return out;
    }
};

// Answers "Select Columns" by moving the named candidates across, then the chart type dialog.
void ChooseColumns(const QStringList& names)
{
    SetDialogRunner([names](CDialog& dlg) {
        if (auto* pick = dynamic_cast<CSelectDataDlg*>(&dlg)) {
            for (const QString& n : names) {
                const auto items = pick->SourceList()->findItems(n, Qt::MatchExactly);
                if (items.isEmpty())
                    continue;
                pick->SourceList()->setCurrentItem(items.front());
                pick->AddButton()->click();
            }
        }
        dlg.accept();
    });
}

} // namespace

TEST_F(TableCommands, CreateChartFromChosenColumnsInTableOrder)
{
    CTableObject* t = AddTable(1, 5, 8);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            CopyToFixed(t->CellAt(r, c)->szText, QString::number(10 * (c + 1) + r));
    CopyToFixed(t->CellAt(2, 4)->szText, QStringLiteral("n/a"));
    QStringList offered;
    SetDialogRunner([&offered](CDialog& dlg) {
        if (auto* pick = dynamic_cast<CSelectDataDlg*>(&dlg))
            for (int i = 0; i < pick->SourceList()->count(); ++i)
                offered.append(pick->SourceList()->item(i)->text());
        dlg.reject();
    });
    m_view->OnTableCreateChart();
    EXPECT_EQ(offered, (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
    EXPECT_TRUE(Charts().empty()) << "cancel ends the command";

    ChooseColumns({"C5", "C2"});
    m_view->OnTableCreateChart();
    ASSERT_EQ(Charts().size(), 1u);
    const CGraphObject& chart = *Charts().front();
    EXPECT_EQ(chart.m_rcBounds, CRect(110, 100, 410, 400));
    EXPECT_EQ(chart.m_nSeries, 2);
    EXPECT_EQ(chart.m_nCategories, 4);
    EXPECT_EQ(chart.m_pLinkedTable, nullptr);
    EXPECT_FLOAT_EQ(chart.GetValue(0, 3), 23.0f) << "C2 fills the first series: table order";
    EXPECT_FLOAT_EQ(chart.GetValue(1, 0), 50.0f);
    EXPECT_FLOAT_EQ(chart.GetValue(1, 2), 0.0f) << "a text that is no number";
    EXPECT_EQ(chart.m_series[0].clr, g_aSeriesColors[1].color);
    EXPECT_EQ(m_view->m_pCurrent, t) << "the chart does not become current";
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
}

TEST_F(TableCommands, CreateChartKeepsTheFirstTwelveColumns)
{
    CTableObject* t = AddTable(1, 3, 16);
    for (int c = 0; c < 16; ++c)
        CopyToFixed(t->CellAt(0, c)->szText, QString::number(c));
    QStringList chosen;
    for (int c = 15; c >= 1; --c)
        chosen.append(QStringLiteral("C%1").arg(c));
    ChooseColumns(chosen);
    m_view->OnTableCreateChart();
    ASSERT_EQ(Charts().size(), 1u);
    const CGraphObject& chart = *Charts().front();
    EXPECT_EQ(chart.m_nSeries, 12);
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(chart.GetValue(k, 0), float(k)) << k;
}

TEST_F(TableCommands, TableColorChangesEverySelectedTableInOneStep)
{
    CTableObject* a = AddTable();
    CTableObject* b = AddTable();
    CTableObject* unselected = AddTable();
    a->m_bSelected = b->m_bSelected = TRUE;
    m_view->m_pCurrent = a;
    SetDialogRunner([](CDialog& dlg) {
        auto& d = static_cast<CTableColorDlg&>(dlg);
        d.m_clrFill = 0x00FF00;
        d.m_clrHorzLine = 0x0000FF;
        d.m_bGradientFill = TRUE;
        d.EndDialog(IDOK);
    });
    const COLORREF before = unselected->m_clrFill;
    m_view->OnTableColor();
    EXPECT_EQ(a->m_clrFill, 0x00FF00u);
    EXPECT_EQ(b->m_clrHorzLine, 0x0000FFu);
    EXPECT_FALSE(a->m_bGradientFill) << "handed in, never written back";
    EXPECT_EQ(unselected->m_clrFill, before);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    m_view->OnUndo();
    int restored = 0;
    for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
        if (auto* t = dynamic_cast<CTableObject*>(m_view->m_objects.GetNext(pos)))
            restored += t->m_clrFill == before ? 1 : 0;
    EXPECT_EQ(restored, 3) << "one undo restores both";
}

TEST_F(TableCommands, StructuralCommandsGrowAndShrinkTheTable)
{
    struct Case {
        const char* what;
        int kind;
        void (*command)(CZeltoView&);
        int selType, selFirst, headerEdit, clipFirst;
        int rows, columns;      // after
        int bottom, right;      // change of the bottom and right edges
        int steps;
    };
    // From 5 rows of 45 and 8 columns of 50.
    const Case kCases[] = {
        {"insert row with no row target", 1, [](CZeltoView& v) { v.OnTableInsertRow(); }, 0, 1, 0, 0, 5, 8, 0, 0, 0},
        {"insert row after a row heading hit", 1, [](CZeltoView& v) { v.OnTableInsertRow(); }, 0, 1, 2, 0, 6, 8, 25, 0, 1},
        {"add row", 1, [](CZeltoView& v) { v.OnTableAddRow(); }, 0, -1, 0, 0, 6, 8, 45, 0, 1},
        {"delete row on kind 800 keeps the size", 800, [](CZeltoView& v) { v.OnTableDeleteRow(); }, 0, -1, 0, 0, 4, 8, 0, 0, 1},
        {"delete row needs a selected row", 1, [](CZeltoView& v) { v.OnTableDeleteRow(); }, 0, -1, 0, 0, 5, 8, 0, 0, 0},
        {"delete the selected row", 1, [](CZeltoView& v) { v.OnTableDeleteRow(); }, 1, 2, 0, 0, 4, 8, -45, 0, 1},
        {"delete row refused on a template", 100, [](CZeltoView& v) { v.OnTableDeleteRow(); }, 1, 2, 0, 0, 5, 8, 0, 0, 0},
        {"insert column needs whole columns", 1, [](CZeltoView& v) { v.OnTableInsertColumn(); }, 1, 2, 0, 0, 5, 8, 0, 0, 0},
        {"insert column", 1, [](CZeltoView& v) { v.OnTableInsertColumn(); }, 2, 2, 0, 0, 5, 9, 0, 50, 1},
        {"add column", 1, [](CZeltoView& v) { v.OnTableAddColumn(); }, 0, -1, 0, 0, 5, 9, 0, 50, 1},
        {"add column refused on kind 905", 905, [](CZeltoView& v) { v.OnTableAddColumn(); }, 0, -1, 0, 0, 5, 8, 0, 0, 0},
        {"delete column with none selected: the last", 1, [](CZeltoView& v) { v.OnTableDeleteColumn(); }, 0, -1, 0, 0, 5, 7, 0, -50, 1},
        {"move up from row 0", 1, [](CZeltoView& v) { v.OnTableMoveUp(); }, 0, -1, 0, 0, 5, 8, 0, 0, 0},
        {"move down from the last row", 1, [](CZeltoView& v) { v.OnTableMoveDown(); }, 0, -1, 0, 4, 5, 8, 0, 0, 0},
        {"move down", 1, [](CZeltoView& v) { v.OnTableMoveDown(); }, 0, -1, 0, 1, 5, 8, 0, 0, 1},
        {"title style on a template", 40, [](CZeltoView& v) { v.OnTableTitleRectangle(); }, 0, -1, 0, 0, 5, 8, 0, 0, 0},
        {"merge on a grid table", 1, [](CZeltoView& v) { v.OnTableMergeCells(); }, 0, -1, 0, 0, 5, 8, 0, 0, 0},
    };
    for (const Case& k : kCases) {
        m_view->m_objects.RemoveAll();
        m_view->m_nUndoIndex = 0;
        CTableObject* t = AddTable(k.kind);
        t->m_nSelType = k.selType;
        t->m_nSelFirst = k.selFirst;
        t->m_nHeaderEdit = k.headerEdit;
        t->m_nClipFirst = k.clipFirst;
        const CRect before = t->m_rcBounds;
        k.command(*m_view);
        t = static_cast<CTableObject*>(m_view->m_pCurrent);
        EXPECT_EQ(t->m_nRows, k.rows) << k.what;
        EXPECT_EQ(t->m_nColumns, k.columns) << k.what;
        EXPECT_EQ(t->m_rcBounds.bottom - before.bottom, k.bottom) << k.what;
        EXPECT_EQ(t->m_rcBounds.right - before.right, k.right) << k.what;
        EXPECT_EQ(m_view->GetUndoIndex(), k.steps) << k.what;
        EXPECT_EQ(t->m_nTitleShape, 0) << k.what;
        delete t;
    }
    m_view->m_objects.RemoveAll();
    m_view->m_pCurrent = nullptr;
}

TEST_F(TableCommands, HighlightNeedsAHeadingHitForColumns)
{
    CTableObject* t = AddTable();
    t->m_nSelType = 2;
    t->m_nSelFirst = 1;
    t->m_nHeaderEdit = 0;
    m_view->OnTableTextBold();
    EXPECT_FALSE(t->m_pColumns[1].bHighlight) << "whole columns but the last hit in a data cell";
    t->m_nHeaderEdit = 1;
    m_view->OnTableTextBold();
    EXPECT_TRUE(t->m_pColumns[1].bHighlight);
    t->m_nSelType = 1;
    t->m_nSelLast = 3;
    m_view->OnTableFillHighlight();
    EXPECT_TRUE(t->CellAt(1, 0)->bFill);
    EXPECT_FALSE(t->CellAt(2, 0)->bFill) << "only the first selected row";
    EXPECT_EQ(m_view->GetUndoIndex(), 2);
    m_view->OnTableTitleRoundRectangle();
    EXPECT_EQ(t->m_nTitleShape, 2);
    EXPECT_EQ(m_view->GetUndoIndex(), 2) << "the title style is no undo step";
}
