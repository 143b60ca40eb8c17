// The table tools: a grid table placed at a press (mode 15) or dropped, a template placed
// in its default size (mode 14), each one creation step.
#include "core/ObjectStyleTypes.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/VirtualKey.h"
#include "table/CTableObject.h"
#include "table/dialogs/CFormTableDesignDlg.h"
#include "view/CZeltoView.h"
#include "view/ToolsFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
CTableObject* LastTable(CZeltoView& view)
{
    return dynamic_cast<CTableObject*>(static_cast<CDiagramObject*>(view.m_objects.GetTail()));
}
class TableTools : public ToolsTest {};

// For its lifetime the grid-table dialog runs `steps` in place of a user.
class FormTableDialogSteps {
public:
    explicit FormTableDialogSteps(std::function<void(CFormTableDesignDlg&)> steps)
        : m_previous(SetDialogRunner([steps = std::move(steps)](CDialog& dlg) {
              auto* form = dynamic_cast<CFormTableDesignDlg*>(&dlg);
              ASSERT_NE(form, nullptr);
              steps(*form);
          }))
    {
    }
    ~FormTableDialogSteps() { SetDialogRunner(m_previous); }

private:
    DialogRunner m_previous;
};
} // namespace

TEST_F(TableTools, GridTableToolPlacesFiveByFiveCellsAtThePress)
{
    View().m_nToolMode = 15;
    View().m_nToolCommand = 3;
    const int steps = View().GetUndoIndex();
    FormTableDialogSteps close([](CFormTableDesignDlg& dlg) { dlg.CloseButton()->click(); });
    View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 30, kPageOriginInClient.y + 40));
    CTableObject* t = LastTable(View());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_nKind, OBJ_TABLE);
    EXPECT_EQ(t->m_nTableKind, 3);
    EXPECT_EQ(t->m_rcBounds, CRect(30, 40, 530, 165));
    EXPECT_EQ(t->m_nRows, 5);
    EXPECT_EQ(t->m_nColumns, 5);
    EXPECT_EQ(FixedText(t->m_pColumns[4].szName), "C5");
    EXPECT_FALSE(t->m_bBorder) << "design 3's preset is applied";
    EXPECT_EQ(View().m_nToolMode, 0);
    ASSERT_EQ(View().GetUndoIndex(), steps + 1);
    EXPECT_EQ(View().GetUndoStep(steps).nAction, 4);
}

TEST_F(TableTools, GridTableToolTakesTheCountsOfTheDesignDialog)
{
    struct {
        const char* what;
        const char* rows;
        const char* columns;
        bool close;
        int expectRows, expectColumns; // 0: no table
    } const cases[] = {
        {"typed counts", "3", "2", true, 3, 2},
        {"a count beyond the spinner", "150", "2", true, 150, 2},
        {"counts of 0 or less become 5", "0", "-4", true, 5, 5},
        {"Escape keeps 5 x 5", "3", "3", false, 5, 5},
        {"a table too large to hold", "100000", "50", true, 0, 0},
    };
    int messages = 0;
    const MessageBoxSink previous = SetMessageBoxSink([&](const MessageBoxRequest&) { return ++messages, IDOK; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormTableDialogSteps steps([&](CFormTableDesignDlg& dlg) {
            EXPECT_EQ(dlg.RowsEdit().edit->text(), "5");
            dlg.RowsEdit().edit->setText(c.rows);
            dlg.ColumnsEdit().edit->setText(c.columns);
            c.close ? dlg.CloseButton()->click() : dlg.reject();
        });
        const int before = View().m_objects.GetCount();
        View().m_nToolCommand = 1;
        View().m_nToolMode = 15;
        View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 30, kPageOriginInClient.y + 40));
        EXPECT_EQ(View().m_nToolMode, 0);
        if (c.expectRows == 0) {
            EXPECT_EQ(View().m_objects.GetCount(), before);
            continue;
        }
        CTableObject* t = LastTable(View());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_nRows, c.expectRows);
        EXPECT_EQ(t->m_nColumns, c.expectColumns);
    }
    SetMessageBoxSink(previous);
    EXPECT_EQ(messages, 1) << "only the table too large to hold is reported";
}

TEST_F(TableTools, GridTableSizesByDesign)
{
    struct {
        int design;
        int x, y;
        CRect bounds;
        int rows, columns;
    } const cases[] = {
        {1, -10, 40, CRect(0, 0, 500, 125), 5, 5},       {20, 0, 0, CRect(0, 0, 300, 300), 5, 5},
        {23, 0, 0, CRect(0, 0, 340, 340), 6, 6},         {27, 0, 0, CRect(0, 0, 340, 240), 6, 6},
        {28, 0, 0, CRect(0, 0, 240, 340), 6, 6},         {36, 0, 0, CRect(0, 0, 900, 900), 9, 9},
        {35, 10, 10, CRect(10, 10, 510, 510), 5, 5},
    };
    for (const auto& c : cases) {
        View().m_nToolCommand = c.design;
        View().CreateGridTableAt(FALSE, c.x, c.y);
        CTableObject* t = LastTable(View());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_rcBounds, c.bounds) << c.design;
        EXPECT_EQ(t->m_nRows, c.rows) << c.design;
        EXPECT_EQ(t->m_nColumns, c.columns) << c.design;
        ASSERT_NE(t->CellAt(c.rows - 1, c.columns - 1), nullptr) << c.design;
    }
}

TEST_F(TableTools, TemplateToolPlacesTheKindInItsDefaultSize)
{
    CDiagramObject* before = nullptr;
    View().m_nToolCommand = 1201;
    View().m_nToolMode = 14;
    View().OnLButtonDown(MK_LBUTTON, CPoint(kPageOriginInClient.x + 10, kPageOriginInClient.y + 20));
    CTableObject* gantt = LastTable(View());
    ASSERT_NE(gantt, nullptr);
    EXPECT_EQ(gantt->m_rcBounds, CRect(10, 20, 1410, 160));
    EXPECT_EQ(gantt->m_nRows, 4);
    EXPECT_EQ(gantt->m_nColumns, 15);
    EXPECT_TRUE(gantt->m_bNoTitle);
    EXPECT_TRUE(gantt->m_bSelected);
    EXPECT_EQ(View().m_pCurrent, gantt);
    EXPECT_EQ(View().m_pSecondObject, before);
    EXPECT_EQ(View().m_nToolMode, 0);

    View().m_nToolCommand = 611;
    View().m_nToolGroup = 9;
    View().DropShapeAt(0, kPageOriginInClient.x + 5, kPageOriginInClient.y + 6);
    CTableObject* uml = LastTable(View());
    ASSERT_NE(uml, gantt);
    EXPECT_EQ(uml->m_rcBounds, CRect(5, 6, 125, 96));
    EXPECT_EQ(uml->m_nRows, 5);
    EXPECT_EQ(uml->m_nClipFirst, 2);
    EXPECT_TRUE(uml->m_bShowArrow);
    EXPECT_EQ(View().m_pSecondObject, gantt);
}
