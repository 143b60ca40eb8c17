// The fill colour and fill clearing of the selection, by object kind and tool mode.
#include "view/DocumentPageFixture.h"

#include "calendar/CCalendarObject.h"
#include "libraries/CSymbolObject.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CTextObject.h"

namespace {

// Puts objects on a document page, marks them selected by flag and calls the view's fill setters
// directly, without mouse input. A setter works from the m_bSelected flags and from m_pCurrent, so
// a test that depends on the current object sets it by hand after adding.
class SelectionFill : public DocumentPage {
public:
    template <class T>
    T* Add(T* o, bool selected = true)
    {
        // These bounds replace the ones given to a constructor, so the objects lie on top of one
        // another. That does no harm, as they are selected by flag and not by a click.
        o->m_rcBounds = CRect(10, 10, 110, 90);
        o->m_bSelected = selected;
        m_view->AppendObject(o);
        return o;
    }
    CDrawObject* AddShape(bool selected = true)
    {
        // Starts unfilled with fill RGB(4, 5, 6), the colour that the tests look for afterwards on
        // an object that had to stay untouched.
        return Add(new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), FALSE, RGB(4, 5, 6), 10, 10, 110, 90), selected);
    }
    CTableObject* AddTable()
    {
        auto* table = new CTableObject();
        table->m_nTableKind = 1;
        table->m_nRows = 3;
        table->m_nColumns = 3;
        table->CreateDefaultCells();
        return Add(table);
    }
};

TEST_F(SelectionFill, NothingSelectedChangesOnlyTheFillOfNewObjects)
{
    CDrawObject* shape = AddShape(false);
    m_view->m_pCurrent = nullptr;
    const int steps = m_view->GetUndoIndex();
    m_view->SetSelectionFillColor(RGB(200, 10, 10), 40);
    EXPECT_EQ(m_view->m_clrNewFill, RGB(200, 10, 10));
    EXPECT_EQ(shape->m_clrFill, RGB(4, 5, 6));
    EXPECT_EQ(m_view->GetUndoIndex(), steps);
}

TEST_F(SelectionFill, TransparencyBecomesTheFillAlpha)
{
    CDrawObject* shape = AddShape();
    // Alpha is the opaque share of 255 with its fraction dropped: 40 gives 60 * 255 / 100 = 153,
    // and 33 gives 67 * 255 / 100 = 170.85, so 170. The row for -1 stands outside this formula,
    // which would give 257 and not fit a BYTE.
    const struct {
        int transparency;
        BYTE alpha;
    } rows[] = {{40, 153}, {0, 255}, {100, 0}, {33, 170}, {-1, 53}};
    for (const auto& r : rows) {
        m_view->SetSelectionFillColor(RGB(9, 8, 7), r.transparency);
        // Falls back on shape when nothing is current, so the check on it fails only if the setter
        // left another object current.
        auto* now = static_cast<CDrawObject*>(m_view->m_pCurrent ? m_view->m_pCurrent : shape);
        EXPECT_EQ(shape->m_byFillAlpha, r.alpha) << r.transparency;
        EXPECT_EQ(now, shape);
        EXPECT_EQ(shape->m_clrFill, RGB(9, 8, 7));
        EXPECT_EQ(shape->m_nFillType, 1);
        EXPECT_TRUE(shape->m_bFilled);
    }
}

// Each kind takes the colour where it shows it; locked objects and fills edited by their
// handles keep theirs; one step holds every change.
TEST_F(SelectionFill, EachKindTakesTheColourItsOwnWay)
{
    CDrawObject* shape = AddShape();
    CDrawObject* locked = AddShape();
    locked->m_bLocked = TRUE;
    CDrawObject* handles = AddShape();
    handles->m_bInteractiveFill = TRUE;
    handles->m_nFillType = 2;
    auto* text = Add(new CTextObject());
    auto* calendar = Add(new CCalendarObject());
    calendar->m_nFillType = 2;
    CTableObject* table = AddTable();
    auto* room = Add(new CDrawObject(6, 11, 2, 1.0f, 0, 0, FALSE, RGB(4, 5, 6), 0, 0, 50, 50));
    auto* unselected = AddShape(false);
    m_view->m_pCurrent = shape;

    const int steps = m_view->GetUndoIndex();
    m_view->SetSelectionFillColor(RGB(30, 60, 90), 40);
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);

    EXPECT_EQ(shape->m_clrFill, RGB(30, 60, 90));
    EXPECT_EQ(locked->m_clrFill, RGB(4, 5, 6));
    EXPECT_FALSE(locked->m_bFilled);
    EXPECT_EQ(handles->m_clrFill, RGB(4, 5, 6));
    EXPECT_EQ(handles->m_nFillType, 2);
    EXPECT_EQ(text->m_clrLine, RGB(30, 60, 90));
    EXPECT_EQ(text->m_byLineAlpha, 153);
    EXPECT_EQ(calendar->m_clrFill, RGB(30, 60, 90));
    // Type 2 alone does not protect a fill: the calendar goes back to 1, while the shape with
    // m_bInteractiveFill set keeps its 2.
    EXPECT_EQ(calendar->m_nFillType, 1);
    EXPECT_EQ(table->m_clrFill, RGB(30, 60, 90));
    EXPECT_EQ(room->m_nFillType, 1);
    EXPECT_EQ(m_view->m_clrFloorPlanFill, RGB(30, 60, 90));
    EXPECT_EQ(unselected->m_clrFill, RGB(4, 5, 6));

    // Clearing the fill skips the locked object too.
    locked->m_bFilled = TRUE;
    m_view->ClearSelectionFill();
    EXPECT_FALSE(shape->m_bFilled);
    EXPECT_TRUE(locked->m_bFilled);

    // One Undo gives every object its fill back.
    m_view->OnUndo();
    // Read from the list again, since shape may no longer be the object on the page after an Undo;
    // it was added first, so its place is the head.
    auto* back = dynamic_cast<CDrawObject*>(m_view->m_objects.GetHead());
    ASSERT_NE(back, nullptr);
    // One step back is the state after colouring, not the start, where this shape was unfilled.
    EXPECT_TRUE(back->m_bFilled);
}

TEST_F(SelectionFill, TheTableCellBeingTypedIntoTakesTheColour)
{
    CTableObject* table = AddTable();
    m_view->m_pCurrent = table;
    // Row and column together name the cell being typed into; a row of -1 further down turns this
    // off although the column stays 2.
    m_view->m_nEditRow = 1;
    m_view->m_nEditColumn = 2;
    m_view->SetSelectionFillColor(RGB(250, 0, 0), 0);
    auto* now = dynamic_cast<CTableObject*>(m_view->m_pCurrent);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->CellAt(1, 2)->clrFill, RGB(250, 0, 0));
    EXPECT_TRUE(now->CellAt(1, 2)->bFill);
    EXPECT_NE(now->CellAt(1, 1)->clrFill, RGB(250, 0, 0));

    // Without a cell in editing only the table's own colour changes.
    m_view->m_nEditRow = -1;
    m_view->SetSelectionFillColor(RGB(0, 250, 0), 0);
    now = dynamic_cast<CTableObject*>(m_view->m_pCurrent);
    EXPECT_EQ(now->m_clrFill, RGB(0, 250, 0));
    EXPECT_EQ(now->CellAt(1, 2)->clrFill, RGB(250, 0, 0));
}

TEST_F(SelectionFill, TheFillToolColoursTheHeldGradientHandle)
{
    CDrawObject* shape = AddShape();
    shape->m_bInteractiveFill = TRUE;
    shape->m_nFillType = 2;
    // Handle 1 holds the second colour, so m_clrFill2 changes and m_clrFill keeps its marker
    // value.
    shape->m_nGradientHandle = 1;
    shape->m_clrFill = RGB(1, 1, 1);
    m_view->m_pCurrent = shape;
    m_view->m_nToolMode = 31;
    m_view->SetSelectionFillColor(RGB(0, 0, 200), 40);
    EXPECT_EQ(shape->m_clrFill2, RGB(0, 0, 200));
    EXPECT_EQ(shape->m_byFill2Alpha, 153);
    EXPECT_EQ(shape->m_clrFill, RGB(1, 1, 1));
    EXPECT_EQ(shape->m_nFillType, 2);

    // Outside the fill tool such a fill keeps its colours.
    m_view->m_nToolMode = 0;
    m_view->SetSelectionFillColor(RGB(0, 200, 0), 0);
    EXPECT_EQ(shape->m_clrFill2, RGB(0, 0, 200));
    EXPECT_EQ(shape->m_clrFill, RGB(1, 1, 1));
}

TEST_F(SelectionFill, ABevelOnASymbolIsAlwaysTheSymbolBevel)
{
    const Gdiplus::PointF points[] = {{0, 0}, {10, 0}, {10, 10}};
    const BYTE types[] = {0, 1, 129};
    auto* symbol = Add(new CSymbolObject(points, types, 3));
    m_view->m_pCurrent = symbol;
    // Asks for effect 9 and expects 11: on a symbol the view replaces the requested effect but
    // still passes on the offset of 5.
    m_view->SetBevelShadow(9, 2, RGB(1, 1, 1), 5, 100, 45, 50);
    EXPECT_EQ(m_view->m_pCurrent->m_nEffect, 11);
    EXPECT_EQ(m_view->m_pCurrent->m_nShadowOffsetX, 5);
}

}
