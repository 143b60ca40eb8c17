// Clicks into tables on the page: the hit test of a selected grid table with its heading picks
// beside the table, the press that starts a row or column line drag, picks a Gantt task row
// or a heading, or opens the in-place editor on a cell, and the held pointer that drags a line
// or selects a range of form-table cells.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "platform/gdi/CDC.h"
#include "table/CTableObject.h"
#include "text/CInplaceEditor.h"
#include "text/CMaskWindow.h"
#include "core/ObjectEditOps.h"
#include "view/TableKindRules.h"

#include <algorithm>

namespace {

// A press this close outside a selected grid table picks the heading beside it.
constexpr int32_t kHeadingReach = 8;
// The mask over a picked row, column or heading, and the one over a form-table range.
constexpr int32_t kHeadingMask = 1111;
constexpr int32_t kRangeMask = 1133;
// Gantt task rows start this far below the chart's top.
constexpr int32_t kGanttHeader = 40;

using table_kinds::InRange;
using table_kinds::IsGridTable;

// Kinds whose row and column lines can be dragged.
bool IsLineDraggable(int32_t kind)
{
    return IsGridTable(kind) || kind == 690 || InRange(kind, 699, 702) || InRange(kind, 1201, 1203);
}

bool IsMatrixDesign(int32_t kind) { return InRange(kind, 19, 32); }

// The first form-table cell of a range drag, kept between pointer moves for every page view.
CRect g_rcRangeAnchor;

// Makes data row or column `index` the table's selected heading (1 a row, 2 a column).
void SelectHeading(CTableObject& t, int32_t type, int32_t index)
{
    t.m_nSelType = type;
    t.m_nSelFirst = index;
    t.m_nSelLast = index;
}

} // namespace

void CZeltoView::ShowTableMask(const CRect& pageRect, int32_t id, const CString& caption)
{
    CRect device = PageToClient(pageRect);
    device.NormalizeRect();
    CPageViewWindow* window = GetWindow();
    CMaskWindow* mask = CMaskWindow::Show(window ? window->ChildParent() : nullptr,
                                          QRect(device.left, device.top, std::max(1, device.Width()), std::max(1, device.Height())), id);
    mask->m_strCaption = caption;
}

BOOL CZeltoView::HitTestTable(CTableObject& t, CPoint p)
{
    const int32_t kind = t.m_nTableKind;
    // A sequence participant is hit inside its head, by the rule its kind registers; a table
    // that is not selected by its bounds.
    if (table_kinds::IsSequenceParticipant(kind)) {
        const auto outline = GetObjectEditOps(OBJ_TABLE).hitTest;
        return outline ? outline(*this, t, p) : t.m_rcBounds.PtInRect(p);
    }
    if (!t.m_bSelected)
        return t.m_rcBounds.PtInRect(p);
    if (t.HitTestCornerArrow(p.x, p.y)) {
        StartConnectorFromCornerArrow(t);
        return TRUE;
    }
    if (!IsGridTable(kind))
        return t.m_rcBounds.PtInRect(p);
    const CRect& b = t.m_rcBounds;
    // Below the title band, where the grid is drawn: a table without a title has its headings
    // at the top.
    const int32_t gridTop = kind == 752 ? b.top : TruncToInt(t.GridTop());
    CRect area = b;
    area.top = gridTop;
    if (area.PtInRect(p))
        return TRUE;
    // The row (1) or column (2) heading beside the table, when there is one there.
    const auto pick = [&](int32_t type, int32_t index, const QString& name) -> BOOL {
        if (index < 0)
            return FALSE;
        SelectHeading(t, type, index);
        ShowTableMask(t.GetRowOrColumnRect(index), kHeadingMask, CString(name));
        return TRUE;
    };
    if (std::abs(p.x - b.left) <= kHeadingReach) {
        const int32_t row = t.RowFromY(p.y);
        return pick(1, row, t.RowNameAt(row));
    }
    if (std::abs(p.y - gridTop) <= kHeadingReach) {
        const int32_t column = t.ColumnFromX(p.x);
        return pick(2, column, t.ColumnNameAt(column));
    }
    return FALSE;
}

BOOL CZeltoView::ClickTable(CDC* pDC, int32_t x, int32_t y)
{
    Q_UNUSED(pDC);
    CTableObject* t = CurrentTable();
    if (!t || !t->HasArrays())
        return FALSE;
    const int32_t kind = t->m_nTableKind;
    if (IsLineDraggable(kind)) {
        if (t->IsOnGridLine(x, y, FALSE)) {
            m_nTableDrag = 1;
            return TRUE;
        }
        if (t->IsOnGridLine(x, y, TRUE)) {
            m_nTableDrag = 2;
            return TRUE;
        }
    }
    if (InRange(kind, 1201, 1203)) {
        // Task rows lie under the chart's header, each the full width of the chart.
        float top = float(t->m_rcBounds.top + kGanttHeader);
        for (int32_t i = 0; i < t->m_nRows; ++i) {
            const float h = t->RowHeightAt(i);
            m_rcCellSelection = CRect(t->m_rcBounds.left, int32_t(top), t->m_rcBounds.right, int32_t(top + h));
            top += h;
            if (!m_rcCellSelection.PtInRect(CPoint(x, y)))
                continue;
            SelectHeading(*t, 1, i);
            t->m_nClipFirst = i;
            ShowTableMask(m_rcCellSelection, kHeadingMask, CString(t->RowNameAt(i)));
            return TRUE;
        }
        m_rcCellSelection.SetRectEmpty();
        return FALSE;
    }
    if (!IsGridTable(kind))
        return FALSE;
    m_nTableDrag = 0;
    m_rcCellSelection.SetRectEmpty();
    CRect rc;
    TableCellRecord* cell = t->CellFromPoint(rc, x, y);
    if (!cell)
        return FALSE;
    const int32_t row = cell->nRow, column = cell->nColumn, hit = t->m_nHeaderEdit;
    m_nEditRow = row;
    m_nEditColumn = column;
    // Where the cell is shown: grid designs show the heading row and column before the data.
    int32_t shownRow = row, shownColumn = column;
    if (CTableObject::CellTestOf(kind) == &CTableObject::GridCellFromPoint) {
        CRect shown;
        t->ShownCellAt(x, y, shownRow, shownColumn, shown);
    }
    const bool modified = m_bCtrlDown || m_bShiftDown;
    const bool bodyCell = (shownRow > 0 && shownColumn > 0) || hit == 0;
    if (bodyCell && (!modified || shownColumn > 0)) {
        t->m_nSelType = 0;
        OpenTableCellEditor(t, cell, rc, true);
        return TRUE;
    }
    if (bodyCell) {
        // Ctrl or Shift in the first column picks the whole row.
        SelectHeading(*t, 1, row);
        m_rcCellSelection = t->GetRowOrColumnRect(row);
        ShowTableMask(m_rcCellSelection, kHeadingMask, CString(t->RowNameAt(row)));
        return TRUE;
    }
    // A heading: hit kind 1 is a column heading, 2 a row heading.
    CRect heading = rc;
    CString text(FixedText(cell->szText));
    if (!IsMatrixDesign(kind)) {
        if (hit == 1) {
            SelectHeading(*t, 2, column);
            text = CString(t->ColumnNameAt(column));
        } else {
            SelectHeading(*t, 1, row);
            text = CString(t->RowNameAt(row));
        }
        if (kind < 37)
            heading = t->GetRowOrColumnRect(t->m_nSelFirst);
    }
    if (modified) {
        if (kind < 37) {
            ShowTableMask(heading, kHeadingMask, text);
            return FALSE;
        }
    } else if (kind < 37) {
        if (!IsMatrixDesign(kind)) {
            // The heading cell of the picked row or column, not the whole band.
            if (hit == 1)
                heading.bottom = heading.top + TruncToInt(t->RowHeightAt(0));
            else
                heading.right = heading.left + TruncToInt(t->ColumnWidthAt(0));
        }
        OpenTableCellEditor(t, cell, heading, false);
        return TRUE;
    }
    heading.DeflateRect(2, 2);
    OpenTableCellEditor(t, cell, heading, false);
    AlignInplaceTextCenter();
    return TRUE;
}

bool CZeltoView::DragTable(CPoint p)
{
    CTableObject* t = CurrentTable();
    if (!m_bTablePress || !t || !t->HasArrays() || m_bDrawing || HasSeveralSelected() || !t->m_bSelected)
        return false;
    const int32_t kind = t->m_nTableKind;
    if (m_nTableDrag == 0) {
        if (kind != 752)
            return false;
        if (m_rcCellSelection.IsRectEmpty())
            g_rcRangeAnchor.SetRectEmpty();
        int32_t row = 0, column = 0;
        CRect cell;
        if (!t->ShownCellAt(p.x, p.y, row, column, cell))
            return true;
        if (g_rcRangeAnchor.IsRectEmpty()) {
            g_rcRangeAnchor = cell;
            m_rcCellSelection = cell;
        } else if (cell.top == g_rcRangeAnchor.top) {
            // Along the anchor's row only; a cell before the anchor reaches back to it.
            m_rcCellSelection = CRect(std::min(g_rcRangeAnchor.left, cell.left), g_rcRangeAnchor.top,
                                      std::max(g_rcRangeAnchor.right, cell.right), g_rcRangeAnchor.bottom);
        } else if (cell.left == g_rcRangeAnchor.left) {
            m_rcCellSelection = CRect(g_rcRangeAnchor.left, std::min(g_rcRangeAnchor.top, cell.top),
                                      g_rcRangeAnchor.right, std::max(g_rcRangeAnchor.bottom, cell.bottom));
        }
        if (g_pMaskWindow && g_pMaskWindow->m_nId == kRangeMask) {
            CRect device = PageToClient(m_rcCellSelection);
            device.NormalizeRect();
            g_pMaskWindow->setGeometry(device.left, device.top, std::max(1, device.Width()), std::max(1, device.Height()));
        } else {
            ShowTableMask(m_rcCellSelection, kRangeMask, CString());
        }
        return true;
    }
    if (!IsLineDraggable(kind))
        return true;
    // The line follows the pointer from the previous point; nothing is recorded for undo.
    if (m_nTableDrag == 1)
        t->DragGridLine(p.x, p.y, p.x - m_ptDown.x, 1);
    else
        t->DragGridLine(p.x, p.y, p.y - m_ptDown.y, 2);
    m_ptDown = p;
    InvalidateClient();
    return true;
}
