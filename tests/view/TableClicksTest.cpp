// Clicks into tables on a page shown offscreen: synthetic presses, moves, releases and double
// clicks in the page view's handlers, with the in-place editor and the mask window as real
// child windows.
#include "text/InplaceEditorFixture.h"

#include "libraries/CBPMNSelectionDlg.h"
#include "libraries/CXCharGrid.h"
#include "libraries/CXCharMap.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/VirtualKey.h"
#include "resources/CommandIds.h"
#include "support/PlacedTemplate.h"
#include "table/dialogs/CGanttChartTaskDlg.h"
#include "table/templates/project/GanttLayout.h"
#include "text/CMaskWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// Drives the page view's mouse handlers directly with page points turned into client pixels, then
// checks what the press left behind. The results lie in shared state: the table's m_nSelType and
// m_nSelFirst (1 with a row index, 2 with a column index), the view's m_nTableDrag and
// m_rcCellSelection, and two global windows, g_pInplaceEditor and g_pMaskWindow. Because these
// outlive a single click, tests that build a new table for each case call ClearPage() first.
class TableClicks : public InplaceEditorPage {
public:
    void TearDown() override
    {
        // A test may leave a mask behind. Deleting again after ClearPage() works because the
        // global reads null once its window is gone.
        delete g_pMaskWindow;
        InplaceEditorPage::TearDown();
    }
    // Closes the editor and takes every object off the page.
    void ClearPage()
    {
        // The open editor writes its text into an object of the page, so it has to be committed
        // while that object still exists.
        if (g_pInplaceEditor)
            Commit();
        Settle();
        delete g_pMaskWindow;
        // Cleared before the loop below, or it would point to a deleted object.
        m_view->m_pCurrent = nullptr;
        // GetNext() moves pos on before the object is deleted, and the list holds plain pointers:
        // RemoveAll() afterwards drops them without freeing anything.
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
            delete static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos));
        m_view->m_objects.RemoveAll();
    }
    // Client pixels of a page point.
    CPoint Client(CPoint page) const { return m_view->PageToClient(CRect(page, page)).TopLeft(); }
    void Press(CPoint page, UINT keys = 0) { m_view->OnLButtonDown(MK_LBUTTON | keys, Client(page)); }
    void Move(CPoint page) { m_view->OnMouseMove(MK_LBUTTON, Client(page)); }
    void Release(CPoint page) { m_view->OnLButtonUp(0, Client(page)); }
    void Click(CPoint page, UINT keys = 0)
    {
        Press(page, keys);
        Release(page);
    }
    // Sends the double click alone, without the press and release that come before it in real use,
    // so a test sees what this handler does by itself.
    void DoubleClick(CPoint page) { m_view->OnLButtonDblClk(MK_LBUTTON, Client(page)); }
    // A 4 x 3 grid table at (50, 50, 350, 200): title 30, rows of 30, columns of 100; shown row
    // 0 holds the column names, shown column 0 the row names. Selected and current.
    CTableObject* SelectedGrid(int rows = 4, int columns = 3)
    {
        CTableObject* t = AddTable(rows, columns);
        t->m_bSelected = TRUE;
        m_view->m_pCurrent = t;
        return t;
    }
    // A form table of cells 60 wide and 30 high from (50, 50), no title. Selected and current.
    CTableObject* SelectedForm(int rows = 4, int columns = 4)
    {
        // With no title and no headings, shown cells and data cells have the same indexes, unlike
        // in SelectedGrid(): the point (115, 95) is column (115 - 50) / 60 = 1 and row (95 - 50) /
        // 30 = 1.
        auto* t = new CTableObject();
        t->m_nTableKind = 752;
        t->m_bNoTitle = TRUE;
        t->m_bRowHeadings = FALSE;
        t->m_bNoColumnHeadings = TRUE;
        t->m_rcBounds = CRect(50, 50, 50 + 60 * columns, 50 + 30 * rows);
        t->m_nRows = rows;
        t->m_nColumns = columns;
        t->CreateDefaultCells();
        t->m_bSelected = TRUE;
        Add(t);
        m_view->m_pCurrent = t;
        return t;
    }
    static QString EditorText() { return g_pInplaceEditor ? g_pInplaceEditor->GetWindowText().ToQString() : QString(); }
    // These are pixels of the editor's parent window, not page units, so they are compared with
    // Device(). The far sides are computed because QRect::right() is one less than left plus
    // width, while a CRect's right side is exclusive.
    CRect EditorPageRect() const
    {
        const QRect g = g_pInplaceEditor->geometry();
        return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    }
    CRect Device(const CRect& page) const { return m_view->PageToClient(page); }
    CRect MaskRect() const
    {
        const QRect g = g_pMaskWindow->geometry();
        return CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    }
};

// The editor of a single click on a data cell sits 2 units inside its cell: (150, 110, 250, 140)
// becomes (152, 112, 248, 138).
CRect Shrunk(CRect r)
{
    r.DeflateRect(2, 2);
    return r;
}

} // namespace

TEST_F(TableClicks, HeadingsArePickedBesideASelectedGridTable)
{
    struct Case {
        const char* what;
        CPoint p;
        bool hit;
        int selType, selFirst; // the picked heading; selType 0: no mask shown
    };
    // The reach beside the table is 8 units with 8 included: from the left edge at 50, x = 42
    // picks and x = 41 does not. The heading row takes up 80 to 110, so y = 135 is data row 0 and
    // y = 165 data row 1; x = 270 lies in the third shown column, which is data column 1.
    const Case cases[] = {
        {"left of the table, beside data row 0", CPoint(44, 135), true, 1, 0},
        {"8 units to the left, beside data row 1", CPoint(42, 165), true, 1, 1},
        {"more than 8 units to the left", CPoint(41, 135), false, 0, 0},
        {"left of the heading row: no data row", CPoint(45, 95), false, 0, 0},
        {"just above the line under the title, over data column 1", CPoint(270, 74), true, 2, 1},
        {"in the title band, far from the line", CPoint(200, 60), false, 0, 0},
        {"inside the grid", CPoint(200, 150), true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPage();
        CTableObject* t = SelectedGrid();
        // Cleared so that a pick found afterwards comes from this hit test.
        t->m_nSelType = 0;
        EXPECT_EQ(bool(m_view->HitTestTable(*t, c.p)), c.hit);
        EXPECT_EQ(t->m_nSelType, c.selType);
        if (c.selType == 0) {
            EXPECT_EQ(g_pMaskWindow, nullptr);
            continue;
        }
        EXPECT_EQ(t->m_nSelFirst, c.selFirst);
        ASSERT_NE(g_pMaskWindow, nullptr);
        EXPECT_EQ(g_pMaskWindow->m_nId, 1111);
        EXPECT_EQ(MaskRect(), Device(t->GetRowOrColumnRect(c.selFirst)));
    }
    // An unselected table is hit by its bounds alone.
    ClearPage();
    CTableObject* t = AddTable(4, 3);
    // The same point beside data row 0 that picked a heading above now misses, and the title band
    // that missed now hits.
    EXPECT_FALSE(m_view->HitTestTable(*t, CPoint(44, 135)));
    EXPECT_TRUE(m_view->HitTestTable(*t, CPoint(200, 60)));
}

TEST_F(TableClicks, APressOnASelectedGridTableEditsPicksOrDrags)
{
    struct Case {
        const char* what;
        BOOL rowHeadings;
        CPoint p;
        UINT keys;
        bool editor;
        CRect editorRect; // page rectangle
        QString text;
        int selType, selFirst, tableDrag;
        bool mask;
    };
    // Shown cells: columns 50-150-250-350, rows 80-110-140-170-200 (rows start under the
    // title at 80; shown row 0 is the heading row).
    const Case cases[] = {
        {"a data cell", TRUE, CPoint(200, 125), 0, true, Shrunk(CRect(150, 110, 250, 140)), "d", 0, 0, 0, false},
        {"Ctrl on a data cell edits it too", TRUE, CPoint(200, 125), MK_CONTROL, true, Shrunk(CRect(150, 110, 250, 140)),
         "d", 0, 0, 0, false},
        {"a row heading: its cell", TRUE, CPoint(100, 125), 0, true, CRect(50, 110, 150, 140), "R1", 1, 0, 0, false},
        {"a column heading: its cell", TRUE, CPoint(200, 95), 0, true, CRect(150, 80, 250, 110), "C1", 2, 0, 0, false},
        {"Ctrl on a row heading: the mask over the row", TRUE, CPoint(100, 125), MK_CONTROL, false, CRect(), "", 1, 0, 0,
         true},
        {"Ctrl in column 0 without row headings: the whole row", FALSE, CPoint(100, 125), MK_CONTROL, false, CRect(), "", 1,
         0, 0, true},
        {"on a column line", TRUE, CPoint(251, 125), 0, false, CRect(), "", 0, 0, 1, false},
        {"on a row line", TRUE, CPoint(200, 141), 0, false, CRect(), "", 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPage();
        CTableObject* t = SelectedGrid();
        t->m_bRowHeadings = c.rowHeadings;
        CopyToFixed(t->CellAt(0, 0)->szText, QStringLiteral("d"));
        t->m_nSelType = 0;
        // A value that no case expects, so that a press which leaves the state alone shows up.
        m_view->m_nTableDrag = 5;
        Click(c.p, c.keys);
        EXPECT_EQ(m_view->m_pCurrent, t);
        EXPECT_EQ(m_view->m_nTableDrag, c.tableDrag);
        EXPECT_EQ(t->m_nSelType, c.selType);
        if (c.selType) {
            EXPECT_EQ(t->m_nSelFirst, c.selFirst);
        }
        ASSERT_EQ(g_pInplaceEditor != nullptr, c.editor);
        if (c.editor) {
            EXPECT_EQ(EditorPageRect(), Device(c.editorRect));
            EXPECT_EQ(EditorText(), c.text);
        }
        ASSERT_EQ(g_pMaskWindow != nullptr, c.mask);
        if (c.mask) {
            EXPECT_EQ(MaskRect(), Device(t->GetRowOrColumnRect(c.selFirst)));
        }
        if (g_pInplaceEditor)
            Commit();
        Settle();
        delete g_pMaskWindow;
        EXPECT_EQ(m_view->GetUndoIndex(), 0) << "clicks record nothing";
    }
}

TEST_F(TableClicks, DraggedLinesFollowThePointerWithoutAnUndoStep)
{
    CTableObject* t = SelectedGrid();
    // The line at 250 parts shown columns 1 and 2. Moving it from 251 to 271 gives 20 units to the
    // one and takes them from the other, 120 and 80, so the table keeps its width.
    Press(CPoint(251, 125));
    ASSERT_EQ(m_view->m_nTableDrag, 1);
    ViewCursor cursor;
    ASSERT_TRUE(m_view->OnSetCursor(Client(CPoint(251, 125)), true, cursor));
    EXPECT_EQ(cursor.shape, Qt::SizeHorCursor);
    Move(CPoint(261, 125));
    Move(CPoint(271, 130));
    Release(CPoint(271, 130));
    EXPECT_FLOAT_EQ(t->m_pColumns[1].fWidth, 120.0f);
    EXPECT_FLOAT_EQ(t->m_pColumns[2].fWidth, 80.0f);
    EXPECT_EQ(t->m_rcBounds, CRect(50, 50, 350, 200));

    // A row line works otherwise: the row above it grows from 30 to 40 and the table grows with
    // it, so the bottom edge moves from 200 to 210.
    Press(CPoint(200, 141));
    ASSERT_EQ(m_view->m_nTableDrag, 2);
    Move(CPoint(200, 151));
    Release(CPoint(200, 151));
    EXPECT_FLOAT_EQ(t->m_pRows[1].fHeight, 40.0f);
    EXPECT_EQ(t->m_rcBounds.bottom, 210);
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
    // The next press that reaches the cells ends the line state.
    Click(CPoint(300, 100));
    EXPECT_EQ(m_view->m_nTableDrag, 0);
}

TEST_F(TableClicks, ADragOnAOneRowTableWithAStaleSelectionNeverCrashes)
{
    CTableObject* t = SelectedGrid(1, 2);
    // Leftovers of a larger table: a row far beyond this one, a range and a line state.
    t->m_nSelType = 1;
    // Indexes 7 and 9 do not exist in a table of one row, so code that uses the stored selection
    // has to check it against m_nRows first.
    t->m_nSelFirst = 7;
    t->m_nSelLast = 9;
    m_view->m_rcCellSelection = CRect(0, 0, 900, 900);
    m_view->m_nTableDrag = 2;
    const CPoint presses[] = {CPoint(150, 110), CPoint(151, 95), CPoint(45, 95), CPoint(150, 81), CPoint(250, 95)};
    // Each press is dragged along a diagonal from 300 units before it to 400 past it, so the
    // pointer also passes through negative page coordinates and far beyond the table's end.
    for (const CPoint& p : presses) {
        Press(p);
        for (int d : {-300, -40, 0, 25, 400})
            Move(CPoint(p.x + d, p.y + d));
        Release(CPoint(p.x + 400, p.y + 400));
        CRect rc;
        t->CellFromPoint(rc, 100, 95);
        if (g_pInplaceEditor)
            Commit();
        Settle();
        ASSERT_EQ(t->m_nRows, 1);
        ASSERT_EQ(t->m_nColumns, 2);
    }
}

TEST_F(TableClicks, AFormTableRangeFollowsTheAnchorsRowOrColumn)
{
    CTableObject* t = SelectedForm();
    // Cells are 60 wide and 30 high from (50, 50).
    const CPoint anchor(115, 95); // cell (1, 1)
    Press(anchor);
    ASSERT_NE(g_pInplaceEditor, nullptr) << "the press edits the cell";
    Move(anchor);
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(110, 80, 170, 110));
    // The range is the anchor's cell joined with the cell under the pointer: column (235 - 50) /
    // 60 = 3 ends at 50 + 4 * 60 = 290, and the row stays 80 to 110.
    Move(CPoint(235, 95)); // cell (1, 3): along the row
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(110, 80, 290, 110));
    Move(CPoint(175, 125)); // cell (2, 2): diagonal, nothing changes
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(110, 80, 290, 110));
    // The range starts afresh from the anchor and does not add to the row picked before, so the
    // right edge falls back from 290 to 170.
    Move(CPoint(115, 155)); // cell (3, 1): along the column
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(110, 80, 170, 170));
    ASSERT_NE(g_pMaskWindow, nullptr);
    EXPECT_EQ(g_pMaskWindow->m_nId, 1133);
    EXPECT_EQ(MaskRect(), Device(CRect(110, 80, 170, 170)));
    Move(CPoint(55, 95)); // cell (1, 0): before the anchor in its row
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(50, 80, 170, 110));
    Release(CPoint(55, 95));
    // Closes the editor opened by the press; the range in m_rcCellSelection survives this and is
    // what the merge below works on.
    Commit();
    Settle();
    m_view->OnTableMergeCells();
    ASSERT_EQ(t->MergedCells().size(), 1u);
    EXPECT_EQ(t->GetMergedCellPageRect(*t->MergedCells().front()), CRect(50, 80, 170, 110));
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
}

TEST_F(TableClicks, ADoubleClickMakesCurrentAndOpensTheEditorWithoutSelecting)
{
    CTableObject* grid = AddTable(4, 3);
    CopyToFixed(grid->CellAt(0, 0)->szText, QStringLiteral("cell"));
    grid->m_strTitle = CString(QStringLiteral("Title"));
    auto* matrix = AddTable(2, 2);
    matrix->m_nTableKind = 20;
    matrix->m_rcBounds.OffsetRect(0, 400);
    auto* text = AddText(CRect(600, 50, 800, 100), CString(QStringLiteral("words")));
    struct Case {
        const char* what;
        CPoint p;
        CDiagramObject* current;
        bool editor;
        CRect rect;
        QString text;
    };
    const Case cases[] = {
        {"a data cell, not shrunk", CPoint(200, 125), grid, true, CRect(150, 110, 250, 140), "cell"},
        {"the title band", CPoint(200, 60), grid, true, CRect(50, 50, 350, 80), "Title"},
        {"a matrix design opens nothing", CPoint(100, 500), matrix, false, CRect(), ""},
        {"a text", CPoint(700, 70), text, true, CRect(600, 50, 800, 100), "words"},
        {"nothing there", CPoint(500, 300), nullptr, false, CRect(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->m_pCurrent = nullptr;
        DoubleClick(c.p);
        if (c.current) {
            EXPECT_EQ(m_view->m_pCurrent, c.current);
        }
        EXPECT_FALSE(grid->m_bSelected || text->m_bSelected || matrix->m_bSelected);
        ASSERT_EQ(g_pInplaceEditor != nullptr, c.editor);
        if (c.editor) {
            EXPECT_EQ(EditorPageRect(), Device(c.rect));
            EXPECT_EQ(EditorText(), c.text);
            // Each editor takes new text here, and the checks after the loop show that it reached
            // its own target: the cell, the title or the text object.
            g_pInplaceEditor->SetWindowText(CString(QStringLiteral("typed")));
            Commit();
        }
        Settle();
    }
    EXPECT_EQ(FixedText(grid->CellAt(0, 0)->szText), "typed");
    EXPECT_EQ(grid->m_strTitle, CString(QStringLiteral("typed")));
    EXPECT_EQ(text->m_strText, CString(QStringLiteral("typed")));

    // A heading typed into by double-click takes the text, whatever heading was selected last.
    grid->m_nSelType = 2;
    // The leftover pick names data column 1, while the double click lands on data column 0; the
    // text must follow the click, so C2 keeps its name.
    grid->m_nSelFirst = 1;
    DoubleClick(CPoint(200, 95));
    ASSERT_NE(g_pInplaceEditor, nullptr);
    EXPECT_EQ(EditorText(), "C1");
    g_pInplaceEditor->SetWindowText(CString(QStringLiteral("Sales")));
    Commit();
    Settle();
    EXPECT_EQ(FixedText(grid->m_pColumns[0].szName), "Sales");
    EXPECT_EQ(FixedText(grid->m_pColumns[1].szName), "C2");
}

TEST_F(TableClicks, AGanttTaskRowClickMakesItTheCurrentRow)
{
    auto* t = new CTableObject();
    t->m_rcBounds = CRect(50, 50, 650, 250);
    t->ApplyDesign(1201);
    t->m_nRows = 4;
    t->m_nColumns = 15;
    t->CreateEmptyCells();
    for (int r = 0; r < 4; ++r)
        t->m_pRows[r].fHeight = 30.0f;
    t->m_bSelected = TRUE;
    Add(t);
    m_view->m_pCurrent = t;
    // A band of 40 units lies above the tasks, so row 2 of 30 units each runs from 50 + 40 + 60 =
    // 150 to 180 and the click falls in its middle at 165.
    Click(CPoint(400, 50 + 40 + 2 * 30 + 15));
    EXPECT_EQ(t->m_nSelType, 1);
    EXPECT_EQ(t->m_nSelFirst, 2);
    EXPECT_EQ(t->m_nClipFirst, 2);
    EXPECT_EQ(m_view->m_rcCellSelection, CRect(50, 150, 650, 180));
    ASSERT_NE(g_pMaskWindow, nullptr);
    // The command works on the row kept in m_nClipFirst and moves that index along with the task,
    // so a second call would carry the same task on.
    m_view->OnTableMoveUp();
    EXPECT_EQ(t->m_nClipFirst, 1);
}

TEST_F(TableClicks, DeleteTaskDeletesTheClickedTaskRow)
{
    // A placed Gantt chart with a task appended: five rows that show the names Task1..Task5
    // without holding them. Each case clicks the chart, one task row, then the context
    // menu's Delete Task; the other tasks keep the names they showed.
    for (int clicked = 0; clicked < 5; ++clicked) {
        SCOPED_TRACE(clicked);
        ClearPage();
        CTableObject* t = NewPlacedTemplate(1201);
        Add(t);
        m_view->m_pCurrent = t;
        SetDialogRunner([](CDialog& d) { d.accept(); });
        m_view->SendCommand(34666);
        SetDialogRunner({});
        ASSERT_EQ(t->m_nRows, 5);
        // The first click, in the chart's corner, selects the table; the click on a row is then
        // one on a selected table, which picks the row.
        Click(CPoint(t->m_rcBounds.left + 5, t->m_rcBounds.top + 5));
        ASSERT_EQ(m_view->m_pCurrent, t);
        // Adds up the heights of the rows before the clicked one below the band of 40 units: with
        // rows of 30, row 2 starts 100 units under the top and is clicked at 115.
        float top = float(t->m_rcBounds.top + 40);
        for (int r = 0; r < clicked; ++r)
            top += t->RowHeightAt(r);
        const CPoint row(t->m_rcBounds.left + 200, int(top + t->RowHeightAt(clicked) / 2));
        Click(row);
        m_view->OnRButtonDown(MK_RBUTTON, Client(row));
        m_view->SendCommand(IDC_TABLE_DELETEROW);
        // Read from the view again, as the command may have put another object in place of t.
        auto* after = dynamic_cast<CTableObject*>(m_view->m_pCurrent);
        ASSERT_TRUE(after);
        QStringList names;
        for (int r = 0; r < after->m_nRows; ++r)
            names.append(GanttTaskName(*after, r));
        QStringList expected{"Task1", "Task2", "Task3", "Task4", "Task5"};
        // A name shown by position would slide after the deletion: deleting row 1 has to leave
        // Task1, Task3, Task4, Task5, not Task1 to Task4.
        expected.removeAt(clicked);
        EXPECT_EQ(names, expected);
    }
}

TEST_F(TableClicks, MoveUpAndInsertTaskKeepTheNamesTheTasksShow)
{
    CTableObject* t = NewPlacedTemplate(1201);
    Add(t);
    m_view->m_pCurrent = t;
    const auto names = [t] {
        QStringList out;
        for (int r = 0; r < t->m_nRows; ++r)
            out.append(GanttTaskName(*t, r));
        return out;
    };
    ASSERT_EQ(names(), (QStringList{"Task1", "Task2", "Task3", "Task4"}));
    t->m_nClipFirst = t->m_nSelFirst = 2;
    m_view->OnTableMoveUp();
    EXPECT_EQ(names(), (QStringList{"Task1", "Task3", "Task2", "Task4"}));
    // Insert Task after the moved task: a new task named by the dialog.
    SetDialogRunner([](CDialog& d) {
        static_cast<CGanttChartTaskDlg&>(d).NameEdit()->setText(QStringLiteral("Review"));
        d.accept();
    });
    // No row is picked again: the index went from 2 to 1 with the moved Task3, so the new task
    // comes right after it and ahead of Task2.
    m_view->SendCommand(34668);
    SetDialogRunner({});
    EXPECT_EQ(names(), (QStringList{"Task1", "Task3", "Review", "Task2", "Task4"}));
}

TEST_F(TableClicks, InsertSymbolInAClickedCellGoesToThatCell)
{
    CTableObject* t = SelectedGrid();
    // The character map answered with Wingdings and the cell in row 1, column 2 of its grid.
    int maps = 0;
    SetDialogRunner([&maps](CDialog& dlg) {
        auto* map = dynamic_cast<CXCharMap*>(&dlg);
        ASSERT_NE(map, nullptr);
        ++maps;
        const auto items = map->SymbolSetList()->findItems("Wingdings", Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty());
        map->SymbolSetList()->setCurrentItem(items.front());
        map->OnSymbolSetChanged();
        map->Grid()->m_nLeftRow = 1;
        map->Grid()->m_nLeftCol = 2;
        dlg.accept();
    });
    Click(CPoint(200, 125));
    ASSERT_NE(g_pInplaceEditor, nullptr);
    // A QPointer turns null when its widget is destroyed, so the check below tells an open editor
    // from a dangling pointer.
    QPointer<CInplaceEditor> editor(g_pInplaceEditor);
    g_pInplaceEditor->OnCommand(CInplaceEditor::kInsertSymbol);
    Settle();
    const TableCellRecord* cell = t->CellAt(0, 0);
    EXPECT_TRUE(cell->bSymbol);
    EXPECT_EQ(cell->nSymbolFont, 2);
    // The grid shows 16 characters to a row, starting with code 33: row 1, column 2 is 33 + 16 + 2
    // = 51.
    EXPECT_EQ(cell->nCharCode, 33 + 16 + 2);
    EXPECT_TRUE(editor) << "the editor stays open";
    EXPECT_EQ(maps, 1);
    Commit();
    Settle();

    // A row heading names a row, not a cell: its symbol would land in another cell.
    Click(CPoint(100, 155));
    ASSERT_NE(g_pInplaceEditor, nullptr);
    g_pInplaceEditor->OnCommand(CInplaceEditor::kInsertSymbol);
    // The count stays 1 because the command is refused before the character map opens.
    EXPECT_EQ(maps, 1);
    EXPECT_FALSE(t->CellAt(1, 0)->bSymbol);
}

TEST_F(TableClicks, TextAndSymbolsTypedIntoASplitPieceGoToThePiece)
{
    CTableObject* t = SelectedForm();
    // Splits cell (1, 1) into two pieces side by side, each 30 units wide, so x = 115 falls in the
    // first, from 110 to 140.
    t->SplitCell(0, 2, t->GetCellRect(1, 1));
    ASSERT_EQ(t->SplitCells().size(), 2u);
    SetDialogRunner([](CDialog& dlg) {
        auto* map = dynamic_cast<CXCharMap*>(&dlg);
        ASSERT_NE(map, nullptr);
        map->Grid()->m_nLeftRow = 0;
        map->Grid()->m_nLeftCol = 5;
        dlg.accept();
    });
    // Cell (1, 1) covers (110, 80) to (170, 110); its first piece is the left half.
    Click(CPoint(115, 95));
    ASSERT_NE(g_pInplaceEditor, nullptr);
    // The editor works on the piece instead of the host cell; text and symbol go where this
    // pointer leads.
    EXPECT_EQ(g_pInplaceEditor->m_pCell, t->m_pEditPiece);
    g_pInplaceEditor->OnCommand(CInplaceEditor::kInsertSymbol);
    g_pInplaceEditor->SetWindowText(CString(QStringLiteral("half")));
    Commit();
    Settle();
    const ::SplitCell* first = t->SplitCells()[0];
    const ::SplitCell* second = t->SplitCells()[1];
    EXPECT_EQ(first->m_strText, CString(QStringLiteral("half")));
    EXPECT_TRUE(first->m_bSymbol);
    EXPECT_EQ(first->m_nCharCode, 33 + 5);
    EXPECT_TRUE(second->m_strText.IsEmpty());
    EXPECT_FALSE(second->m_bSymbol);
    EXPECT_TRUE(FixedText(t->CellAt(1, 1)->szText).isEmpty()) << "the host cell keeps its own text";
}

namespace {

// A selected, current template table of the given kind showing its corner arrow.
CTableObject* SelectedTemplate(CZeltoView& view, int32_t kind, const CRect& bounds)
{
    auto* t = new CTableObject();
    t->m_nTableKind = kind;
    t->m_rcBounds = bounds;
    t->CreateEmptyCells();
    t->m_bShowArrow = TRUE;
    t->m_bSelected = TRUE;
    view.AppendObject(t);
    view.m_pCurrent = t;
    return t;
}

} // namespace

// A press on the corner arrow of a selected template table arms the connector tool of the
// table's library category, drawing from the middle of the table's right edge.
TEST_F(TableClicks, TheCornerArrowStartsTheCategorysConnector)
{
    // Tool kind and connector type are two separate settings: they agree in many rows, but
    // category 84 takes tool 487 with connector 102 and category 29 the same tool with connector
    // 107. Checking one of them would miss a mix-up.
    const struct {
        int32_t category;
        int32_t toolKind, connectorType;
    } rows[] = {
        {19, 102, 102}, {120, 102, 102}, {22, 151, 151}, {29, 487, 107}, {30, 110, 110}, {83, 119, 119},
        {84, 487, 102}, {85, 507, 102},  {86, 275, 275}, {87, 251, 251}, {104, 185, 185}, {113, 19, 214},
        {100, 30, 181}, {106, 180, 180}, {108, 206, 206}, {101, 201, 201}, {50, 151, 151},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "category " << row.category);
        ClearPage();
        CTableObject* t = SelectedTemplate(*m_view, 37, CRect(100, 100, 200, 160));
        m_view->m_nToolCategory = row.category;
        Press(CPoint(210, 105));
        EXPECT_EQ(m_view->m_nToolMode, 2);
        EXPECT_EQ(m_view->m_nToolGroup, 2);
        EXPECT_EQ(m_view->m_nToolKind, row.toolKind);
        EXPECT_EQ(m_view->m_nToolConnectorType, row.connectorType);
        EXPECT_TRUE(m_view->m_bDrawing);
        EXPECT_FALSE(m_view->m_bObjectStarted);
        EXPECT_EQ(m_view->m_nPoints, 1);
        // The right edge is x = 200 and its middle y = (100 + 160) / 2 = 130, not the pressed
        // point (210, 105).
        EXPECT_EQ(m_view->m_aPoints[0], CPoint(200, 130));
        EXPECT_EQ(m_view->m_pCurrent, t);
        EXPECT_TRUE(t->m_bSelected) << "the press keeps the table selected";
        // There is no release, so the armed tool and the drawing flag are cleared by hand before
        // the next category.
        m_view->ResetToolState();
        m_view->m_bDrawing = FALSE;
    }
    // Beside the arrow, or without one, the press is the table's own.
    ClearPage();
    CTableObject* plain = SelectedTemplate(*m_view, 37, CRect(100, 100, 200, 160));
    plain->m_bShowArrow = FALSE;
    Press(CPoint(210, 105));
    EXPECT_EQ(m_view->m_nToolMode, 0);
    EXPECT_FALSE(m_view->m_bDrawing);
}

// Drawn on to empty page, the arrow's connector asks the family picker for the element at its
// end and joins the table to it.
TEST_F(TableClicks, TheCornerArrowsConnectorReachesTheFamilyPicker)
{
    CTableObject* t = SelectedTemplate(*m_view, 37, CRect(100, 100, 200, 160));
    m_view->m_nToolCategory = 19;
    int asked = 0, family = 0, preset = 0;
    SetDialogRunner([&](CDialog& dialog) {
        auto* picker = dynamic_cast<CBPMNSelectionDlg*>(&dialog);
        ASSERT_NE(picker, nullptr);
        ++asked;
        family = picker->m_nFamily;
        preset = picker->m_nElementKind;
        // Confirms without choosing, so the preset kind 37, taken from the table the line starts
        // at, becomes the kind of the new element.
        dialog.EndDialog(IDOK);
    });
    Press(CPoint(210, 105));
    Move(CPoint(500, 400));
    Release(CPoint(500, 400));
    SetDialogRunner({});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(family, 19);
    EXPECT_EQ(preset, 37);
    CConnector* line = nullptr;
    for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
        if (auto* c = dynamic_cast<CConnector*>(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos))))
            line = c;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetStartObject(), t);
    auto* end = dynamic_cast<CTableObject*>(line->GetEndObject());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_nTableKind, 37);
    EXPECT_EQ(end->m_rcBounds.TopLeft(), CPoint(500, 400));
    EXPECT_EQ(m_view->m_nToolMode, 0) << "the connector finishes the tool";
}

// A sequence participant answers a press on its head only: a press on its lifeline, inside its
// bounds, neither selects it nor keeps it selected.
TEST_F(TableClicks, AParticipantIsPickedByItsHeadOnly)
{
    auto* actor = new CTableObject();
    actor->m_nTableKind = 684;
    actor->m_rcBounds = CRect(100, 50, 190, 95);
    actor->SetDefaultSize();
    actor->m_bNoTitle = TRUE;
    actor->ApplyDesign(684);
    actor->CreateEmptyCells();
    Add(actor);
    const CPoint head(122, 60), lifeline(122, 300);
    // Makes sure the case is a real one: SetDefaultSize() must have stretched the table well past
    // the bottom of 95 given above, or a miss at y = 300 would prove nothing.
    ASSERT_TRUE(actor->m_rcBounds.PtInRect(lifeline));
    Click(lifeline);
    EXPECT_FALSE(actor->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
    Click(head);
    EXPECT_TRUE(actor->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, actor);
    Click(lifeline);
    EXPECT_FALSE(actor->m_bSelected) << "a press on the lifeline drops the participant";
    EXPECT_EQ(m_view->m_pCurrent, nullptr);
}

// The pointer over the current table: its lines and the headings beside it, and the corner
// arrow of a template table.
TEST_F(TableClicks, TableCursorsFollowLinesHeadingsAndTheArrow)
{
    enum Shown { kArrow, kWestEast, kNorthSouth, kRowPick, kColumnPick, kConnector, kNone };
    // Turns the handler's answer into one value. An unset cursor whose source is Default counts as
    // none, another unset one as the arrow; a program cursor is told apart by its id, a standard
    // one by its Qt shape.
    const auto shown = [&](CPoint page) {
        ViewCursor cursor;
        const BOOL set = m_view->OnSetCursor(Client(page), true, cursor);
        if (!set)
            return cursor.source == ViewCursor::Source::Default ? kNone : kArrow;
        if (cursor.source == ViewCursor::Source::Program)
            return cursor.nId == 1683 ? kRowPick : cursor.nId == 1684 ? kColumnPick : cursor.nId == 1483 ? kConnector : kNone;
        if (cursor.source != ViewCursor::Source::Standard)
            return kNone;
        return cursor.shape == Qt::SizeHorCursor ? kWestEast : cursor.shape == Qt::SizeVerCursor ? kNorthSouth
               : cursor.shape == Qt::ArrowCursor ? kArrow : kNone;
    };
    const struct {
        const char* what;
        int32_t kind; // 1 the 4 x 3 grid at (50, 50, 350, 200), 752 a form table there
        CPoint p;
        Shown cursor;
    } rows[] = {
        {"on a column line", 1, {251, 125}, kWestEast},
        {"on a row line", 1, {200, 141}, kNorthSouth},
        {"in a cell", 1, {200, 125}, kArrow},
        {"outside, beside the left edge", 1, {44, 125}, kRowPick},
        {"outside, level with the line under the title", 1, {356, 84}, kColumnPick},
        {"outside, away from both", 1, {400, 300}, kArrow},
        {"form table: above the top edge", 752, {200, 45}, kColumnPick},
        {"form table: beside the left edge", 752, {44, 100}, kRowPick},
        {"form table: away", 752, {400, 300}, kArrow},
        {"a kind without table cursors", 690, {200, 125}, kNone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ClearPage();
        // The 5 by 5 form cells of 60 x 30 fill the same (50, 50, 350, 200) as the grid, so the
        // points listed above fit both.
        CTableObject* t = row.kind == 752 ? SelectedForm(5, 5) : SelectedGrid();
        t->m_nTableKind = row.kind;
        EXPECT_EQ(shown(row.p), row.cursor);
    }
    ClearPage();
    CTableObject* t = SelectedTemplate(*m_view, 37, CRect(100, 100, 200, 160));
    EXPECT_EQ(shown(CPoint(210, 100)), kConnector);
    EXPECT_EQ(shown(CPoint(205, 104)), kConnector);
    EXPECT_EQ(shown(CPoint(210, 112)), kArrow) << "below the arrow's box";
    EXPECT_EQ(shown(CPoint(230, 100)), kArrow);
    t->m_bShowArrow = FALSE;
    EXPECT_EQ(shown(CPoint(210, 100)), kArrow);

    // Hovering shows them in the window: the arrow's cursor is the drawing cross.
    t->m_bShowArrow = TRUE;
    const CPoint over = Client(CPoint(210, 100));
    // Goes through the widget as a real mouse event with no button held, unlike the direct calls
    // above, and so also covers the step that puts the chosen cursor on the viewport.
    QMouseEvent move(QEvent::MouseMove, QPointF(over.x, over.y), QPointF(m_widget->viewport()->mapToGlobal(QPoint(over.x, over.y))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_widget->viewport(), &move);
    EXPECT_EQ(m_widget->viewport()->cursor().shape(), Qt::CrossCursor);
}

// Resetting the tool takes the mask window down and puts the arrow cursor back.
TEST_F(TableClicks, ClearSelectionTakesTheMaskDownAndShowsTheArrow)
{
    SelectedGrid();
    Click(CPoint(44, 135));
    ASSERT_NE(g_pMaskWindow, nullptr);
    // Starts from a different shape, or the arrow at the end could be there by default.
    m_widget->viewport()->setCursor(Qt::SizeHorCursor);
    m_view->OnClearSelection();
    EXPECT_EQ(g_pMaskWindow, nullptr);
    EXPECT_EQ(m_widget->viewport()->cursor().shape(), Qt::ArrowCursor);
}
