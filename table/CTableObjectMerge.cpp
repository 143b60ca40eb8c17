// Merged ranges and split pieces of the form table: making them, their rectangles, painting
// them over the grid, and the stores that put an edit into the piece or range being edited.
#include "table/CTableObject.h"
#include "table/TableCellFormat.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>

namespace {

// Narrowing to float first lets a product that falls just short of a whole number in double, such
// as 33.999999999, become 34.0 and give 34 instead of 33.
int32_t Trunc(double v) { return TruncToInt(float(v)); }

// Style 1 is bold, 2 italic and 3 both; other values add nothing. The underline is separate, so
// style 3 with underline set carries all three flags.
Gdiplus::INT FontStyleOf(int32_t style, BOOL underline)
{
    Gdiplus::INT s = Gdiplus::FontStyleRegular;
    if (style == 1 || style == 3)
        s |= Gdiplus::FontStyleBold;
    if (style == 2 || style == 3)
        s |= Gdiplus::FontStyleItalic;
    if (underline)
        s |= Gdiplus::FontStyleUnderline;
    return s;
}

// The face size of a range or piece: its own size plus its addend, at least 6.
float PieceFontSize(int32_t size, int32_t addend)
{
    // The sum is taken in 64 bits so that two large values cannot overflow before the clamp. Size
    // 12 with addend -10 gives 2, which is raised to 6.
    return float(std::clamp<int64_t>(int64_t(size) + int64_t(addend), 6, kMaxDiagramFontSize));
}

void DrawPieceText(Gdiplus::Graphics& g, const QString& text, const QString& face, float size, Gdiplus::INT style,
                   COLORREF color, int32_t align, int32_t valign, const Gdiplus::Rect& r)
{
    const Gdiplus::Font font(face, size, style, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(DiagramColor(color));
    Gdiplus::StringFormat format;
    format.SetAlignment(TableTextAlignment(align));
    format.SetLineAlignment(TableLineAlignment(valign));
    g.DrawString(text, &font, Gdiplus::RectF(float(r.X), float(r.Y), float(r.Width), float(r.Height)), &format, &brush);
}

// The vector is a snapshot of borrowed pointers: the list keeps the objects, and a pointer is good
// only until its object is deleted. Null entries and objects of another type fail the cast and are
// skipped.
template <typename T> std::vector<T*> ListOf(const CObList& list)
{
    std::vector<T*> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (auto* p = dynamic_cast<T*>(list.GetNext(pos)))
            out.push_back(p);
    return out;
}

} // namespace

std::vector<MergedCell*> CTableObject::MergedCells() const { return ListOf<MergedCell>(m_mergedCells); }

// The type is written ::SplitCell because the method SplitCell hides it inside the class.
std::vector<SplitCell*> CTableObject::SplitCells() const { return ListOf<::SplitCell>(m_splitCells); }

BOOL CTableObject::IsInGrid(int32_t row, int32_t column) const
{
    return HasArrays() && row >= 0 && column >= 0 && row < m_nRows && column < m_nColumns;
}

// Checking the two corners is enough, since each cell between two cells of the grid is in the grid
// too.
BOOL CTableObject::IsValidMerge(const MergedCell& m) const
{
    return IsInGrid(m.m_nFirstRow, m.m_nFirstColumn) && IsInGrid(m.m_nLastRow, m.m_nLastColumn);
}

// The range is found by comparing cell edges with the selection exactly. With cells 50 wide and 20
// high starting at 0,0, a selection of 0,0,100,40 gives first cell 0,0 and last cell 1,1. The scan
// runs on after a match, so where zero-sized cells share a corner the last one visited is kept.
void CTableObject::MergeCells(const CRect& sel)
{
    if (sel.IsRectEmpty() || !HasArrays())
        return;
    int32_t fr = -1, fc = -1, lr = -1, lc = -1;
    for (int32_t r = 0; r < m_nRows; ++r) {
        for (int32_t c = 0; c < m_nColumns; ++c) {
            const CRect g = GetCellRect(r, c);
            if (g.left == sel.left && g.top == sel.top) {
                fr = r;
                fc = c;
            } else if (g.right == sel.right && g.bottom == sel.bottom) {
                lr = r;
                lc = c;
            }
        }
    }
    // Both corners must have been found. A selection off the cell edges makes no range, and
    // neither does a single ordinary cell, because it meets the first test and so is not tried as
    // the last cell.
    if (fr < 0 || lr < 0)
        return;
    // The list holds the bare pointer and so keeps the range alive; DropStrayPieces deletes the
    // ranges it takes out.
    auto* m = new MergedCell;
    m->m_nFirstRow = fr;
    m->m_nFirstColumn = fc;
    m->m_nLastRow = lr;
    m->m_nLastColumn = lc;
    m->m_nFontSize = m_nCellFontSize;
    m_mergedCells.AddTail(m);
}

// Only the top left corner of the selection is matched, so its right and bottom edges do not
// matter beyond making it non-empty. A nonzero orientation stacks the pieces from top to bottom,
// zero puts them side by side.
void CTableObject::SplitCell(int32_t orientation, int32_t count, const CRect& sel)
{
    if (sel.IsRectEmpty() || !HasArrays())
        return;
    for (int32_t r = 0; r < m_nRows; ++r) {
        for (int32_t c = 0; c < m_nColumns; ++c) {
            const CRect g = GetCellRect(r, c);
            if (g.left != sel.left || g.top != sel.top)
                continue;
            // This also keeps a count of zero away from the division below.
            if (g.IsRectEmpty() || count <= 0)
                return;
            // Pieces are stored as fractions of the cell, not pixels, so they follow the cell when
            // its size changes. A count of 4 gives 0 to 0.25, 0.25 to 0.5, 0.5 to 0.75 and 0.75 to
            // 1.
            const double step = 1.0 / count;
            for (int32_t k = 0; k < count; ++k) {
                auto* p = new ::SplitCell;
                p->m_nFontSize = m_nCellFontSize;
                p->m_nOrientation = orientation;
                p->m_nRow = r;
                p->m_nColumn = c;
                p->m_dStart = k * step;
                p->m_dEnd = (k + 1) * step;
                p->m_bLast = k == count - 1;
                m_splitCells.AddTail(p);
            }
            return;
        }
    }
}

// The result is relative to the top left of the table's bounds, as the painting needs. With the
// bounds at 100, a first cell at X 110 and a last cell at X 210 that is 50 wide, X is 10 and the
// width 150. A range off the grid gives a zero rectangle, which DrawMergedCells skips.
Gdiplus::Rect CTableObject::GetMergedCellRect(const MergedCell& m) const
{
    if (!IsValidMerge(m))
        return {};
    const Gdiplus::RectF a = GetCellRectF(m.m_nFirstRow, m.m_nFirstColumn);
    const Gdiplus::RectF z = GetCellRectF(m.m_nLastRow, m.m_nLastColumn);
    return Gdiplus::Rect(TruncToInt(a.X) - m_rcBounds.left, TruncToInt(a.Y) - m_rcBounds.top,
                         TruncToInt(z.X - a.X + z.Width), TruncToInt(z.Y - a.Y + z.Height));
}

Gdiplus::Rect CTableObject::GetSplitCellRect(const ::SplitCell& p) const
{
    if (!IsInGrid(p.m_nRow, p.m_nColumn))
        return {};
    const Gdiplus::RectF h = GetCellRectF(p.m_nRow, p.m_nColumn);
    const double part = p.m_dEnd - p.m_dStart;
    // For the second of three stacked pieces in a cell at Y 100 and 60 high, with the bounds' top
    // at 100, this gives Y 20 and height 20. The page position is cut to an integer before the
    // bounds are subtracted.
    if (p.m_nOrientation != 0)
        return Gdiplus::Rect(TruncToInt(h.X) - m_rcBounds.left, Trunc(h.Y + p.m_dStart * h.Height) - m_rcBounds.top,
                             TruncToInt(h.Width), Trunc(h.Height * part));
    return Gdiplus::Rect(Trunc(h.X + p.m_dStart * h.Width) - m_rcBounds.left, TruncToInt(h.Y) - m_rcBounds.top,
                         Trunc(h.Width * part), TruncToInt(h.Height));
}

// Unlike GetSplitCellRect this starts from the integer cell rectangle and keeps page coordinates.
// The edit lookups compare its result with m_rcEditPiece for exact equality, so a change in the
// rounding here can stop an edit from finding its piece.
CRect CTableObject::GetSplitCellPageRect(const ::SplitCell& p) const
{
    if (!IsInGrid(p.m_nRow, p.m_nColumn))
        return {};
    CRect g = GetCellRect(p.m_nRow, p.m_nColumn);
    const double part = p.m_dEnd - p.m_dStart;
    if (p.m_nOrientation != 0) {
        const double d = g.Height();
        g.top = Trunc(g.top + p.m_dStart * d);
        // The end is counted from the truncated start. In a cell 50 high at 0, the second of three
        // pieces starts at 16 and ends at 32.
        g.bottom = g.top + Trunc(d * part);
    } else {
        const double d = g.Width();
        g.left = Trunc(g.left + p.m_dStart * d);
        g.right = g.left + Trunc(d * part);
    }
    return g;
}

CRect CTableObject::GetMergedCellPageRect(const MergedCell& m) const
{
    if (!IsValidMerge(m))
        return {};
    const CRect a = GetCellRect(m.m_nFirstRow, m.m_nFirstColumn);
    const CRect z = GetCellRect(m.m_nLastRow, m.m_nLastColumn);
    return CRect(a.left, a.top, z.right, z.bottom);
}

// Ranges are painted in list order, so where two overlap the later one covers the earlier.
void CTableObject::DrawMergedCells(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    for (const MergedCell* m : MergedCells()) {
        const Gdiplus::Rect r = GetMergedCellRect(*m);
        if (r.Width == 0 || r.Height == 0)
            continue;
        // Unfilled, the range takes the table's background so the cells under it are hidden.
        const Gdiplus::SolidBrush fill(DiagramColor(m->m_bFill ? m->m_clrFill : m_clrFill));
        g->FillRectangle(&fill, r);
        // The horizontal line colour and width serve for all four sides of the range.
        const Gdiplus::Pen pen(DiagramColor(m_clrHorzLine), float(m_nHorzLineWidth));
        g->DrawRectangle(&pen, r);
        if (!m->m_strText.IsEmpty())
            DrawPieceText(*g, m->m_strText.ToQString(), m_strCellFont.ToQString(),
                          PieceFontSize(m->m_nFontSize, m->m_nSymbolSize), FontStyleOf(m->m_nStyle, m->m_bUnderline),
                          m->m_clrText, m->m_nAlign, m->m_nVAlign, r);
    }
}

void CTableObject::DrawSplitCells(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    for (const ::SplitCell* p : SplitCells()) {
        const Gdiplus::Rect r = GetSplitCellRect(*p);
        if (r.Width == 0 || r.Height == 0)
            continue;
        // The divider lies on the far edge of a piece; the last piece has none because its far
        // edge is the cell's own.
        if (!p->m_bLast) {
            const Gdiplus::Pen pen(DiagramColor(m_clrHorzLine), float(m_nHorzLineWidth));
            if (p->m_nOrientation != 0)
                g->DrawLine(&pen, r.X, r.Y + r.Height, r.X + r.Width, r.Y + r.Height);
            else
                g->DrawLine(&pen, r.X + r.Width, r.Y, r.X + r.Width, r.Y + r.Height);
        }
        // A symbol needs both the flag and a nonzero font. It then replaces the text and is drawn
        // even when the text is empty.
        const bool symbol = p->m_bSymbol && p->m_nSymbolFont != 0;
        if (p->m_strText.IsEmpty() && !symbol)
            continue;
        const QString face = symbol ? TableSymbolFace(p->m_nSymbolFont) : m_strCellFont.ToQString();
        // Only the low 16 bits of the code are used, as a QChar holds one UTF-16 unit: 0x1F0A7
        // would be drawn as 0xF0A7.
        const QString text = symbol ? QString(QChar(char16_t(p->m_nCharCode & 0xFFFF))) : p->m_strText.ToQString();
        DrawPieceText(*g, text, face, PieceFontSize(p->m_nFontSize, p->m_nSymbolSize),
                      FontStyleOf(p->m_nStyle, p->m_bUnderline), p->m_clrText, p->m_nAlign, p->m_nVAlign, r);
    }
}

::SplitCell* CTableObject::EditedSplitCell() const
{
    // The grid test has to come first: a piece off the grid has an empty page rectangle, which
    // would equal an empty m_rcEditPiece. The first match in list order is returned.
    for (::SplitCell* p : SplitCells())
        if (IsInGrid(p->m_nRow, p->m_nColumn) && GetSplitCellPageRect(*p) == m_rcEditPiece)
            return p;
    return nullptr;
}

MergedCell* CTableObject::EditedMergedCell() const
{
    for (MergedCell* m : MergedCells())
        if (IsValidMerge(*m) && GetMergedCellPageRect(*m) == m_rcEditPiece)
            return m;
    return nullptr;
}

// Copies the edit record back into the piece or range found by its rectangle, and does nothing
// when neither matches. The symbol flag, font and code are left out because SetEditedCellSymbol
// writes them straight to the piece.
void CTableObject::StoreEditedCell()
{
    if (!m_pEditPiece)
        return;
    const TableCellRecord& e = *m_pEditPiece;
    // The generic lambda serves both types, so each field named in it must exist under the same
    // name in SplitCell and MergedCell.
    auto copy = [&e](auto& piece) {
        piece.m_strText = CString(FixedText(e.szText));
        piece.m_clrText = e.clrText;
        piece.m_nStyle = e.nStyle;
        piece.m_nAlign = e.nAlign;
        piece.m_nVAlign = e.nVAlign;
        piece.m_bUnderline = e.bUnderline;
        piece.m_bFill = e.bFill;
        piece.m_nSymbolSize = e.nSymbolSize;
    };
    if (::SplitCell* p = EditedSplitCell()) {
        copy(*p);
        p->m_clrFill = e.clrFill;
    } else if (MergedCell* m = EditedMergedCell()) {
        copy(*m);
    }
}

// Each split piece with the edited rectangle takes the symbol, not just the first. Row and column
// are used only when no piece matches.
void CTableObject::SetEditedCellSymbol(int32_t row, int32_t column, int32_t font, int32_t code)
{
    bool matched = false;
    for (::SplitCell* p : SplitCells()) {
        if (!IsInGrid(p->m_nRow, p->m_nColumn) || GetSplitCellPageRect(*p) != m_rcEditPiece)
            continue;
        matched = true;
        p->m_bSymbol = TRUE;
        p->m_nSymbolFont = font;
        p->m_nCharCode = code;
        // The symbol size is an addend to the font size, so a piece with font size 12 draws its
        // symbol at 22.
        p->m_nSymbolSize = 10;
    }
    if (matched) {
        // The edit record must follow, or the next StoreEditedCell would copy its old symbol size
        // back over the piece.
        if (m_pEditPiece) {
            m_pEditPiece->bSymbol = TRUE;
            m_pEditPiece->nSymbolFont = font;
            m_pEditPiece->nCharCode = code;
            m_pEditPiece->nSymbolSize = 10;
        }
        return;
    }
    // A cell outside the grid (a stale edit) takes nothing.
    if (TableCellRecord* cell = CellAt(row, column)) {
        cell->bSymbol = TRUE;
        cell->nSymbolFont = font;
        cell->nCharCode = code;
        cell->nSymbolSize = 10;
    }
}

// The column comes before the row here, the reverse of SetEditedCellSymbol and
// SetEditedCellFillColor; both are integers, so the compiler will not notice a swap.
void CTableObject::SetEditedCellTextColor(int32_t column, int32_t row, COLORREF color)
{
    if (::SplitCell* p = EditedSplitCell())
        p->m_clrText = color;
    else if (MergedCell* m = EditedMergedCell())
        m->m_clrText = color;
    else if (TableCellRecord* cell = CellAt(row, column)) {
        cell->clrText = color;
        // A plain cell is written directly and leaves the edit record alone; that record is
        // updated only for a piece or range.
        return;
    } else
        return;
    if (m_pEditPiece)
        m_pEditPiece->clrText = color;
}

void CTableObject::SetEditedCellFillColor(int32_t row, int32_t column, COLORREF color)
{
    if (::SplitCell* p = EditedSplitCell()) {
        p->m_clrFill = color;
        // The colour counts only with this flag set, so picking a colour also turns the fill on.
        p->m_bFill = TRUE;
    } else if (MergedCell* m = EditedMergedCell()) {
        m->m_clrFill = color;
        m->m_bFill = TRUE;
    } else {
        if (TableCellRecord* cell = CellAt(row, column)) {
            cell->clrFill = color;
            cell->bFill = TRUE;
        }
        return;
    }
    if (m_pEditPiece)
        m_pEditPiece->clrFill = color;
}

// Removes and deletes pieces and ranges whose cells are no longer in the grid. Without arrays no
// cell is in the grid, so both lists end up empty.
void CTableObject::DropStrayPieces()
{
    for (POSITION pos = m_mergedCells.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the entry is removed, so the loop keeps a valid position
        // after RemoveAt.
        const POSITION at = pos;
        auto* m = dynamic_cast<MergedCell*>(m_mergedCells.GetNext(pos));
        if (!m || !IsValidMerge(*m)) {
            m_mergedCells.RemoveAt(at);
            delete m;
        }
    }
    for (POSITION pos = m_splitCells.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* p = dynamic_cast<::SplitCell*>(m_splitCells.GetNext(pos));
        if (!p || !IsInGrid(p->m_nRow, p->m_nColumn)) {
            m_splitCells.RemoveAt(at);
            delete p;
        }
    }
}
