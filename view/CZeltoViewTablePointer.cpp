// The pointer over tables: the corner arrow of a selected template table, which draws a
// connector of the table's diagram family, and the cursors over a table's lines, headings and
// arrow.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "table/CTableObject.h"
#include "view/TableKindRules.h"

#include <cstdlib>

namespace {

// The connector each library category draws from its tables' corner arrows; a category not
// listed draws a message link.
struct ArrowConnector {
    int32_t nCategory;
    int32_t nToolKind;
    int32_t nConnectorType;
};

// Tool kind and connector type are separate columns because they can differ: category 29 gives
// kind 487 with type 107. Each category appears once, so the order of rows does not affect the
// lookup.
constexpr ArrowConnector kArrowConnectors[] = {
    {19, 102, 102}, {20, 102, 102}, {21, 102, 102}, {28, 102, 102}, {32, 102, 102},
    {33, 102, 102}, {34, 102, 102}, {35, 102, 102}, {120, 102, 102},
    {22, 151, 151}, {23, 151, 151}, {24, 151, 151}, {26, 151, 151},
    {29, 487, 107}, {30, 110, 110}, {83, 119, 119}, {84, 487, 102}, {85, 507, 102},
    {86, 275, 275}, {87, 251, 251},
    {88, 185, 185}, {91, 185, 185}, {93, 185, 185}, {94, 185, 185}, {104, 185, 185},
    {90, 19, 214}, {103, 19, 214}, {105, 19, 214}, {110, 19, 214}, {111, 19, 214}, {112, 19, 214}, {113, 19, 214},
    {92, 30, 181}, {98, 30, 181}, {100, 30, 181},
    {95, 180, 180}, {106, 180, 180},
    {96, 206, 206}, {97, 206, 206}, {107, 206, 206}, {108, 206, 206},
    {101, 201, 201},
};
// Its category is never compared; the entry is returned when the search finds nothing, so
// ArrowConnectorOf always has a constant to refer to.
constexpr ArrowConnector kOtherArrowConnector = {0, 151, 151};

const ArrowConnector& ArrowConnectorOf(int32_t category)
{
    for (const ArrowConnector& row : kArrowConnectors)
        if (row.nCategory == category)
            return row;
    return kOtherArrowConnector;
}

// Program cursors of the table pointer.
constexpr int32_t kCursorArrowConnector = 1483;
constexpr int32_t kCursorPickRow = 1683;
constexpr int32_t kCursorPickColumn = 1684;
// How near the heading edges of a grid table the pointer picks a row or column.
constexpr int32_t kPickReach = 8;

void Program(ViewCursor& cursor, int32_t id)
{
    cursor.source = ViewCursor::Source::Program;
    cursor.nId = id;
}

void Standard(ViewCursor& cursor, Qt::CursorShape shape)
{
    cursor.source = ViewCursor::Source::Standard;
    cursor.shape = shape;
}

} // namespace

using table_kinds::IsGridTable;
using table_kinds::IsTemplateTable;

void CZeltoView::StartConnectorFromCornerArrow(const CTableObject& table)
{
    const ArrowConnector& connector = ArrowConnectorOf(m_nToolCategory);
    m_nToolMode = 2;
    m_nToolGroup = 2;
    m_nToolKind = connector.nToolKind;
    m_nToolConnectorType = connector.nConnectorType;
    m_bObjectStarted = FALSE;
    // DragTable returns false while m_bDrawing is set, so the held pointer is not also taken for a
    // table line drag.
    m_bDrawing = TRUE;
    const CRect& b = table.m_rcBounds;
    // The connector starts at the middle of the right edge, not at the arrow that was pressed.
    // Bounds with top 100, bottom 161 and right 300 give (300, 130), the half being cut to a whole
    // number.
    m_aPoints[0] = CPoint(b.right, b.top + (b.bottom - b.top) / 2);
    m_nPoints = 1;
}

CZeltoView::TableCursorRule CZeltoView::TableCursorAt(const CTableObject& table, CPoint page, ViewCursor& cursor) const
{
    const int32_t kind = table.m_nTableKind;
    const CRect& b = table.m_rcBounds;
    if (IsTemplateTable(kind)) {
        // The arrow lies outside the bounds: with right 300 and top 100 it covers x 305 to 315 and
        // y 95 to 105, edges included.
        const bool onArrow = table.m_bShowArrow && page.x >= b.right + 5 && page.x <= b.right + 15 &&
                             std::abs(page.y - b.top) <= 5;
        if (onArrow)
            Program(cursor, kCursorArrowConnector);
        else
            Standard(cursor, Qt::ArrowCursor);
        return TableCursorRule::ThenTracker;
    }
    // This return and the next leave the cursor argument untouched, so the caller must not use it
    // as an answer.
    if (kind == 690)
        return TableCursorRule::NotSet;
    if (!IsGridTable(kind))
        return TableCursorRule::AsOtherKinds;
    if (b.PtInRect(page)) {
        // The FALSE lines are tested first, as in ClickTable, so where two lines cross the cursor
        // matches the drag a press would start.
        if (table.IsOnGridLine(page.x, page.y, FALSE))
            Standard(cursor, Qt::SizeHorCursor);
        else if (table.IsOnGridLine(page.x, page.y, TRUE))
            Standard(cursor, Qt::SizeVerCursor);
        else
            Standard(cursor, Qt::ArrowCursor);
        return TableCursorRule::Shown;
    }
    // Only a pointer outside the bounds gets this far.
    const bool nearLeft = std::abs(page.x - b.left) <= kPickReach;
    // Within 8 of both edges the top wins here and the column cursor shows; the other grid kinds
    // below test the left edge first and show the row cursor.
    if (kind == 752) {
        if (std::abs(page.y - b.top) <= kPickReach)
            Program(cursor, kCursorPickColumn);
        else if (nearLeft)
            Program(cursor, kCursorPickRow);
        else
            Standard(cursor, Qt::ArrowCursor);
        return TableCursorRule::Shown;
    }
    if (nearLeft)
        Program(cursor, kCursorPickRow);
    else if (std::abs(page.y - TruncToInt(table.GridTop())) <= kPickReach)
        Program(cursor, kCursorPickColumn);
    else
        Standard(cursor, Qt::ArrowCursor);
    return TableCursorRule::Shown;
}
