// The symbol tools of the page: a stored outline stamped at each press (mode 4), a record of
// a symbol library file (mode 8, also by a drop) and a font character (mode 10).
#include "core/LibraryRecordFiles.h"
#include "libraries/CSymbolObject.h"
#include "libraries/CXCharGrid.h"
#include "libraries/CXCharMap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/VirtualKey.h"
#include "view/DocumentPageFixture.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

class SymbolPage : public DocumentPage {
public:
    // PageToClient works on rectangles, so a single page point is passed as an empty one and read
    // back from its top left corner.
    CPoint Client(int x, int y) { return m_view->PageToClient(CRect(x, y, x, y)).TopLeft(); }
    // Gives nullptr both for an index past the end and for an object that is not a symbol, so
    // callers assert the result before using it.
    CSymbolObject* SymbolAt(int index)
    {
        POSITION pos = m_view->m_objects.FindIndex(index);
        return pos ? dynamic_cast<CSymbolObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetAt(pos)))
                   : nullptr;
    }
    // A library file of two records: 1 a 30 x 20 box, 2 an outline without extent.
    QString Library()
    {
        // Records are appended to one fixed path, so a second call within a test would store the
        // same ids twice.
        const QString path = m_dir.filePath("Shapes.sbm");
        const Gdiplus::PointF box[] = {{0, 0}, {30, 0}, {30, 20}, {0, 20}};
        const Gdiplus::PointF flat[] = {{0, 0}, {30, 0}};
        // GDI+ point types: 0 starts a figure, 1 is a line to the point, and 0x80 added to it
        // closes the figure. The flat record takes just the first two entries and stays open.
        const BYTE types[] = {0, 1, 1, 0x81};
        const struct {
            int32_t id;
            const Gdiplus::PointF* points;
            int32_t count;
        } records[] = {{1, box, 4}, {2, flat, 2}};
        for (const auto& r : records) {
            // The record is a shared global that AppendSymbolRecord writes out. Resetting it keeps
            // points of the box from lingering in the two-point record. After the loop it still
            // holds record 2.
            g_symbolRecord = SymbolFileRecord();
            g_symbolRecord.id = r.id;
            g_symbolRecord.count = r.count;
            std::copy(r.points, r.points + r.count, g_symbolRecord.points);
            std::copy(types, types + r.count, g_symbolRecord.types);
            EXPECT_TRUE(AppendSymbolRecord(CString(path)));
        }
        return path;
    }
};

} // namespace

// At (50, 60) the 30 x 20 box ends at (80, 80). Record 2 has height 0, so it gets 100 x 80 instead
// and ends at (150, 140).
TEST_F(SymbolPage, ARecordIsPlacedAtItsSizeOrAtOneHundredByEighty)
{
    const QString path = Library();
    struct Case {
        int32_t id;
        CRect bounds;
    } cases[] = {{1, CRect(50, 60, 80, 80)}, {2, CRect(50, 60, 150, 140)}};
    int placed = 0;
    for (const Case& c : cases) {
        m_view->m_strPendingSymbolFile = CString(path);
        m_view->m_nPendingSymbolId = c.id;
        m_view->m_nToolMode = 8;
        m_view->m_clrNewFill = RGB(1, 2, 3);
        ASSERT_TRUE(m_view->InsertSymbolAt(50, 60)) << c.id;
        CSymbolObject* s = SymbolAt(placed++);
        ASSERT_TRUE(s) << c.id;
        EXPECT_EQ(s->m_rcBounds, c.bounds) << c.id;
        EXPECT_EQ(s->m_clrFill, RGB(1, 2, 3));
        EXPECT_TRUE(s->m_bSelected);
        EXPECT_EQ(m_view->m_pCurrent, s);
        // Placing a record ends the tool, so the loop has to arm mode 8 again for the next case.
        EXPECT_EQ(m_view->m_nToolMode, 0);
    }
    // A record the file does not hold places nothing and leaves the tool armed.
    m_view->m_nPendingSymbolId = 9;
    m_view->m_nToolMode = 8;
    // The file path is still set from the loop; just the id 9 is unknown.
    EXPECT_FALSE(m_view->InsertSymbolAt(0, 0));
    EXPECT_EQ(m_view->m_objects.GetCount(), 2);
    EXPECT_EQ(m_view->m_nToolMode, 8);
    // A drop of record 1 from the pane places it too; an unreadable one nothing.
    m_view->InsertFileAt(0, CString(path), CPoint(10, 10), 1);
    // The last argument of the drop is the record id, so m_nPendingSymbolId, still 9 here, plays
    // no part.
    EXPECT_EQ(m_view->m_objects.GetCount(), 3);
    m_view->InsertFileAt(0, CString(path), CPoint(10, 10), 7);
    EXPECT_EQ(m_view->m_objects.GetCount(), 3);
}

TEST_F(SymbolPage, TheStoredSymbolToolStampsACopyAtEveryPress)
{
    // Loads the 30 x 20 box into the shared record that mode 4 stamps. Without this the record
    // would still be the flat one that Library wrote last.
    ReadSymbolRecord(CString(Library()), 1);
    m_view->m_nToolMode = 4;
    m_view->OnLButtonDown(MK_LBUTTON, Client(100, 100));
    // Ends the first press, so the next one counts as a new stamp and not as part of a drag.
    m_view->OnLButtonUp(0, Client(100, 100));
    m_view->OnLButtonDown(MK_LBUTTON, Client(300, 100));
    ASSERT_EQ(m_view->m_objects.GetCount(), 2);
    EXPECT_EQ(SymbolAt(1)->m_rcBounds, CRect(300, 100, 330, 120));
    // Unlike modes 8 and 10, this tool stays armed after placing.
    EXPECT_EQ(m_view->m_nToolMode, 4);
}

// The face decides the size: a symbol at (40, 40) ends at (140, 140) for Wingdings but at (60, 60)
// for Symbol. The two spellings show that the comparison ignores case.
TEST_F(SymbolPage, AFontCharacterIsPlacedByItsFace)
{
    struct Case {
        const char* face;
        int side;
    } cases[] = {{"Wingdings", 100}, {"SYMBOL", 20}, {"Symbol", 20}};
    int placed = 0;
    for (const Case& c : cases) {
        m_view->m_strToolFontName = CString(c.face);
        m_view->m_nToolCharCode = 68;
        m_view->m_nToolMode = 10;
        m_view->OnLButtonDown(MK_LBUTTON, Client(40, 40));
        CSymbolObject* s = SymbolAt(placed++);
        ASSERT_TRUE(s) << c.face;
        EXPECT_EQ(s->m_nSymbolMode, 1);
        // The name is stored as given: "SYMBOL" keeps its capitals although it is matched without
        // regard to case.
        EXPECT_EQ(s->m_strFontName.ToQString(), c.face);
        EXPECT_EQ(s->m_nCharCode, 68);
        EXPECT_EQ(s->m_rcBounds, CRect(40, 40, 40 + c.side, 40 + c.side)) << c.face;
        EXPECT_EQ(m_view->m_nToolMode, 0);
    }
}

TEST_F(SymbolPage, TheCharacterMapArmsTheFontCharacterTool)
{
    // The runner takes the place of the modal dialog: it gets the dialog that OnDrawCharacter
    // opens and does what a user would do. The cast holds because that dialog is a CXCharMap.
    SetDialogRunner([](CDialog& d) {
        auto& map = static_cast<CXCharMap&>(d);
        map.SymbolSetList()->item(1)->setSelected(true);
        CXCharGrid& grid = *map.Grid();
        // Points 2 pixels inside column 3 of row 2, both counted from 0. The release below is
        // given no position, so the move has to come first to set the cell.
        grid.OnMouseMove(QPoint(grid.m_nEdge + 3 * grid.m_nCellSize + 2, grid.m_nEdge + 2 * grid.m_nCellSize + 2));
        grid.OnLButtonUp(true);
        map.OnOK();
    });
    m_view->OnDrawCharacter();
    // The runner is global; taking it out keeps this script from being run on a later dialog.
    SetDialogRunner(nullptr);
    EXPECT_EQ(m_view->m_nToolMode, 10);
    EXPECT_EQ(m_view->m_strToolFontName.ToQString(), "Webdings");
    EXPECT_EQ(m_view->m_nToolCharCode, 68);
    // Cancel arms nothing.
    m_view->m_nToolMode = 0;
    // The mode was set back to 0 just before, so the final check fails if a cancelled dialog still
    // arms the tool.
    SetDialogRunner([](CDialog& d) { d.reject(); });
    m_view->OnDrawCharacter();
    SetDialogRunner(nullptr);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}
