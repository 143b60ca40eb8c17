/*
 * Manages the life of a table object and the storage of its grid: defaults, deep copies, teardown,
 * and allocation and resizing of rows, columns and cells. The object owns three raw arrays, with
 * the cells in one row-major block, so the row and column counts must match the arrays whenever a
 * cell is looked up. Both creators call AllocateHeadings first, then set widths and heights, and
 * then reset the cells. The functions that free or replace the arrays call NoteEdit before
 * touching them. Merged and split cells live in lists of owned pointers beside the arrays.
 */
#include "table/CTableObject.h"

#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "table/TableKind.h"
#include "core/ViewSettings.h"

#include <algorithm>
#include <cstring>

namespace {

// One hook shared by all tables. It is null until SetChartUnlinker is called, so the destructor
// tests it first.
CTableObject::ChartUnlinker g_unlinkChart = nullptr;

// The trailing parentheses value-initialise the records, so plain members start at zero. A count
// of zero or less gives null, which delete[] accepts.
template <class T>
T* NewRecords(int32_t n)
{
    return n > 0 ? new T[size_t(n)]() : nullptr;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Templates that show the arrow marker beside their top-right corner.
bool ShowsArrowMarker(int32_t kind)
{
    // Kinds 611 to 751 are decided here alone: 700 shows the marker, while 690, 699 and 701 don't.
    if (InRange(kind, 611, 751))
        return !InRange(kind, 684, 691) && kind != 699 && kind != 701;
    return InRange(kind, 37, 385) || InRange(kind, 413, 475) || InRange(kind, 476, 580) || InRange(kind, 981, 995) ||
           InRange(kind, 1210, 1220) || InRange(kind, 903, 914);
}

// The first cell fill of a template; may also set the object's fill.
COLORREF EmptyCellFill(CTableObject& t, int32_t index)
{
    // The index counts cells row by row. For kinds 753 to 902 just the first 12 cells are
    // coloured; with 5 columns that is two full rows and two cells of the third. COLORREF keeps
    // red in the lowest byte, so the constants read blue, green, red.
    const int32_t kind = t.m_nTableKind;
    COLORREF fill = 0xFFFFFF;
    if (InRange(kind, 753, 902) && index < 12) {
        fill = 0xE8D68E;
    } else if (InRange(kind, 476, 713)) {
        fill = 0xD8E9D8;
        t.m_clrFill = 0xD8E9D8;
    } else if (InRange(kind, 957, 980)) {
        fill = 0xE8D68E;
    } else if (InRange(kind, 996, 1020)) {
        t.m_clrFill = 0;
    }
    // Has to follow the chain, because both kinds lie within 753 to 902 and would otherwise keep
    // the colour set there.
    if (kind == 833 || kind == 836)
        fill = 0xFFFFFF;
    return fill;
}

} // namespace

// The capacity counts characters, terminator included. Longer text is cut: "C1234" into a capacity
// of 4 leaves "C12" and the zero.
void CopyToFixed(char16_t* target, int capacity, const QString& text)
{
    if (!target || capacity <= 0)
        return;
    const int n = std::min(int(text.size()), capacity - 1);
    // Clearing the whole buffer supplies the terminator and also removes any remainder of a longer
    // earlier text.
    std::memset(target, 0, sizeof(char16_t) * size_t(capacity));
    std::memcpy(target, text.utf16(), sizeof(char16_t) * size_t(n));
}

QString FixedText(const char16_t* text, int capacity)
{
    // Stops at the terminator or at the capacity, so a field filled to its last character is read
    // without running past its end.
    int n = 0;
    while (n < capacity && text[n])
        ++n;
    return QString::fromUtf16(text, n);
}

void CTableObject::SetChartUnlinker(ChartUnlinker unlinker) { g_unlinkChart = unlinker; }

void CTableObject::SetTableDefaults()
{
    RegisterTableKind();
    m_nKind = OBJ_TABLE;
    m_rcBounds = CRect(0, 0, 300, 125);
    m_clrLine = 0;
    m_clrFill = 0xFFFFFF;
    m_clrShadow = 0xA8A8A8;
    m_nEffect = 0;
    m_nPage = 0;
    m_nPerspective = 0;
    m_fReflectionSlant = 0.0f;
    m_nRotation = 0;
    m_bSelected = FALSE;
    m_bImageModified = FALSE;
    m_bLocked = FALSE;
    m_bGrouped = FALSE;
    m_rcGroup = CRect();
    // Taken from the global settings at construction; a later change to those globals doesn't
    // reach tables that already exist.
    m_clrColHeading = g_clrTableColHeading;
    m_clrRowHeading = g_clrTableRowHeading;
    // Both constructors come through here, and the copy constructor doesn't overwrite the id, so a
    // copy has an id of its own.
    m_strId = NewGuidString();
}

CTableObject::CTableObject() { SetTableDefaults(); }

// The base is default-constructed, not copied, and the defaults are set before the source's values
// are laid over them. A member added to the class must also be added to this list, or copies won't
// carry it. The linked chart and the edit piece are not taken from the source.
CTableObject::CTableObject(const CTableObject& src) : CDiagramObject()
{
    SetTableDefaults();
    m_rcBounds = src.m_rcBounds;
    m_bSelected = src.m_bSelected;
    m_bImageModified = src.m_bImageModified;
    m_bLocked = src.m_bLocked;
    m_nPage = src.m_nPage;
    m_nLayer = src.m_nLayer;
    m_nPerspective = src.m_nPerspective;
    m_fReflectionSlant = src.m_fReflectionSlant;
    m_clrLine = src.m_clrLine;
    m_clrFill = src.m_clrFill;
    m_bGrouped = src.m_bGrouped;
    m_rcGroup = src.m_rcGroup;
    m_clrShadow = src.m_clrShadow;
    m_nEffect = src.m_nEffect;

    m_strTitle = src.m_strTitle;
    m_nTableKind = src.m_nTableKind;
    m_nTitleShape = src.m_nTitleShape;
    m_nRows = src.m_nRows;
    m_nColumns = src.m_nColumns;
    m_nTitleHeight = src.m_nTitleHeight;
    m_bNoFill = src.m_bNoFill;
    m_bShowArrow = src.m_bShowArrow;
    m_nClipFirst = src.m_nClipFirst;
    m_nColumnWidthMode = src.m_nColumnWidthMode;
    m_nRowHeightMode = src.m_nRowHeightMode;
    m_clrColHeading = src.m_clrColHeading;
    m_clrRowHeading = src.m_clrRowHeading;
    m_clrTitleFill = src.m_clrTitleFill;
    m_bNoTitle = src.m_bNoTitle;
    m_bRowHeadings = src.m_bRowHeadings;
    m_bNoColumnHeadings = src.m_bNoColumnHeadings;
    m_bDoubleBorder = src.m_bDoubleBorder;
    m_bFillColHeading = src.m_bFillColHeading;
    m_bFillRowHeading = src.m_bFillRowHeading;
    m_strTitleFont = src.m_strTitleFont;
    m_nTitleFontSize = src.m_nTitleFontSize;
    m_clrTitleText = src.m_clrTitleText;
    m_nTitleAlign = src.m_nTitleAlign;
    m_nTextAlign = src.m_nTextAlign;
    m_strColHeadingFont = src.m_strColHeadingFont;
    m_strRowHeadingFont = src.m_strRowHeadingFont;
    m_nColHeadingFontSize = src.m_nColHeadingFontSize;
    m_nRowHeadingFontSize = src.m_nRowHeadingFontSize;
    m_clrColHeadingText = src.m_clrColHeadingText;
    m_clrRowHeadingText = src.m_clrRowHeadingText;
    m_strCellFont = src.m_strCellFont;
    m_nCellFontSize = src.m_nCellFontSize;
    m_clrCellText = src.m_clrCellText;
    m_nLineWidth = src.m_nLineWidth;
    m_nVertLineWidth = src.m_nVertLineWidth;
    m_nHorzLineWidth = src.m_nHorzLineWidth;
    m_clrHorzLine = src.m_clrHorzLine;
    m_clrVertLine = src.m_clrVertLine;
    m_clrStripe1 = src.m_clrStripe1;
    m_clrStripe2 = src.m_clrStripe2;
    m_bHorzLines = src.m_bHorzLines;
    m_bVertLines = src.m_bVertLines;
    m_nBackgroundMode = src.m_nBackgroundMode;
    m_bStripes = src.m_bStripes;
    m_nHorzLineStyle = src.m_nHorzLineStyle;
    m_nVertLineStyle = src.m_nVertLineStyle;
    m_nShadowDir = src.m_nShadowDir;
    m_bHeadingLine = src.m_bHeadingLine;
    m_bHeadingColumnLine = src.m_bHeadingColumnLine;
    m_bBorder = src.m_bBorder;
    m_bTotalRow = src.m_bTotalRow;
    m_bTotalColumn = src.m_bTotalColumn;
    m_bSolidShadow = src.m_bSolidShadow;
    m_bShadow = src.m_bShadow;
    m_bGradientFill = src.m_bGradientFill;
    m_bTitleBold = src.m_bTitleBold;
    m_bTitleItalic = src.m_bTitleItalic;
    m_bRowHeadingBold = src.m_bRowHeadingBold;
    m_bRowHeadingItalic = src.m_bRowHeadingItalic;
    m_bColHeadingBold = src.m_bColHeadingBold;
    m_bColHeadingItalic = src.m_bColHeadingItalic;
    m_bCellBold = src.m_bCellBold;
    m_bCellItalic = src.m_bCellItalic;
    m_nTemplateStyle = src.m_nTemplateStyle;
    m_nGradientMode = src.m_nGradientMode;
    m_nReserved1 = src.m_nReserved1;
    m_nReserved2 = src.m_nReserved2;
    m_bStripeGradient = src.m_bStripeGradient;
    m_bColumnStripeGradient = src.m_bColumnStripeGradient;
    m_nHeaderEdit = src.m_nHeaderEdit;

    // Records are copied into new arrays, so the two tables never share storage that both would
    // delete. A null source array is skipped.
    if (src.m_pRows) {
        m_pRows = NewRecords<TableRowRecord>(src.m_nRows);
        std::copy_n(src.m_pRows, std::max(0, src.m_nRows), m_pRows);
    }
    if (src.m_pColumns) {
        m_pColumns = NewRecords<TableColumnRecord>(src.m_nColumns);
        std::copy_n(src.m_pColumns, std::max(0, src.m_nColumns), m_pColumns);
    }
    if (src.m_pCells) {
        // The counts are clamped one by one, because two negative counts would multiply to a
        // positive size: -2 and -3 would give 6.
        const int32_t n = std::max(0, src.m_nRows) * std::max(0, src.m_nColumns);
        m_pCells = NewRecords<TableCellRecord>(n);
        std::copy_n(src.m_pCells, n, m_pCells);
    }
    // List entries are cloned, since each table deletes its own. GetNext moves the position on, so
    // an entry that fails the cast is passed over and the loop continues.
    for (POSITION pos = src.m_mergedCells.GetHeadPosition(); pos;)
        if (const auto* m = dynamic_cast<const MergedCell*>(src.m_mergedCells.GetNext(pos)))
            m_mergedCells.AddTail(new MergedCell(*m));
    for (POSITION pos = src.m_splitCells.GetHeadPosition(); pos;)
        if (const auto* s = dynamic_cast<const ::SplitCell*>(src.m_splitCells.GetNext(pos)))
            m_splitCells.AddTail(new ::SplitCell(*s));
}

CTableObject::~CTableObject()
{
    // The chart is told while this table still has its arrays and lists. It is not deleted here,
    // as the table doesn't own it, whereas the edit piece below is deleted.
    if (m_pLinkedChart && g_unlinkChart)
        g_unlinkChart(m_pLinkedChart, this);
    m_pLinkedChart = nullptr;
    FreeArrays();
    delete m_pEditPiece;
    m_pEditPiece = nullptr;
}

// The pointers are reset but the row and column counts keep their values, so code must test the
// arrays and not the counts afterwards. CellAt does so and returns null.
void CTableObject::FreeArrays()
{
    NoteEdit();
    delete[] m_pCells;
    m_pCells = nullptr;
    while (!m_mergedCells.IsEmpty())
        delete m_mergedCells.RemoveHead();
    while (!m_splitCells.IsEmpty())
        delete m_splitCells.RemoveHead();
    delete[] m_pColumns;
    m_pColumns = nullptr;
    delete[] m_pRows;
    m_pRows = nullptr;
}

TableCellRecord* CTableObject::CellAt(int32_t r, int32_t c)
{
    if (!m_pCells || r < 0 || c < 0 || r >= m_nRows || c >= m_nColumns)
        return nullptr;
    // Row-major position: with 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9. Widening before
    // multiplying keeps a large grid from overflowing 32 bits.
    return &m_pCells[size_t(r) * size_t(m_nColumns) + size_t(c)];
}

const TableCellRecord* CTableObject::CellAt(int32_t r, int32_t c) const
{
    // Casting const away lets both versions share one bounds check; the other overload changes
    // nothing in the object.
    return const_cast<CTableObject*>(this)->CellAt(r, c);
}

void CTableObject::ResizeArrays(int32_t rows, int32_t columns)
{
    NoteEdit();
    // A table never shrinks below one row and one column.
    rows = std::max(1, rows);
    columns = std::max(1, columns);
    auto* newRows = new TableRowRecord[size_t(rows)]();
    auto* newColumns = new TableColumnRecord[size_t(columns)]();
    auto* newCells = new TableCellRecord[size_t(rows) * size_t(columns)]();
    // A missing array counts as zero old entries, whatever the stored count says, so nothing is
    // read through a null pointer.
    const int32_t oldRows = m_pRows ? m_nRows : 0;
    const int32_t oldColumns = m_pColumns ? m_nColumns : 0;
    for (int32_t r = 0; r < rows; ++r) {
        // Kept rows are copied whole; added ones take just the last old row's height, leaving
        // their names blank. Heights of 20 and 30 grown to four rows become 20, 30, 30, 30.
        // Columns are treated alike with their widths.
        if (r < oldRows)
            newRows[r] = m_pRows[r];
        else if (oldRows > 0)
            newRows[r].fHeight = m_pRows[oldRows - 1].fHeight;
    }
    for (int32_t c = 0; c < columns; ++c) {
        if (c < oldColumns)
            newColumns[c] = m_pColumns[c];
        else if (oldColumns > 0)
            newColumns[c].fWidth = m_pColumns[oldColumns - 1].fWidth;
    }
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            TableCellRecord& cell = newCells[size_t(r) * size_t(columns) + size_t(c)];
            // The old block is indexed with the old column count, the new one with the new. Going
            // from 3 to 5 columns, the cell in row 1 and column 2 moves from index 5 to 7. This is
            // why the members are updated at the very end.
            if (m_pCells && r < oldRows && c < oldColumns)
                cell = m_pCells[size_t(r) * size_t(m_nColumns) + size_t(c)];
            // Written for copied and added cells alike, so the stored position always agrees with
            // the place in the block.
            cell.nRow = r;
            cell.nColumn = c;
        }
    }
    // The old arrays can go now that everything needed has been read from them.
    delete[] m_pCells;
    delete[] m_pColumns;
    delete[] m_pRows;
    m_pRows = newRows;
    m_pColumns = newColumns;
    m_pCells = newCells;
    m_nRows = rows;
    m_nColumns = columns;
}

// Replaces the three arrays with blank records and keeps no contents; ResizeArrays is the one that
// preserves them. The counts are raised to at least 1 before sizing, so the creators can divide by
// them.
void CTableObject::AllocateHeadings()
{
    NoteEdit();
    delete[] m_pColumns;
    delete[] m_pRows;
    m_nRows = std::max(1, m_nRows);
    m_nColumns = std::max(1, m_nColumns);
    m_pColumns = NewRecords<TableColumnRecord>(m_nColumns);
    m_pRows = NewRecords<TableRowRecord>(m_nRows);
    // The creator allocates the cells; one that did not (or for other counts) gets them here.
    delete[] m_pCells;
    m_pCells = NewRecords<TableCellRecord>(m_nRows * m_nColumns);
}

void CTableObject::ResetCells(int32_t nAlign)
{
    for (int32_t r = 0; r < m_nRows; ++r) {
        for (int32_t c = 0; c < m_nColumns; ++c) {
            // The result of CellAt is used without a test, so the cell array must already exist
            // with the current counts. Both creators make sure of that by calling AllocateHeadings
            // first.
            TableCellRecord& cell = *CellAt(r, c);
            // Assigning a fresh record wipes everything, fill included, so fills have to be set
            // after this call.
            cell = TableCellRecord();
            cell.nRow = r;
            cell.nColumn = c;
            cell.nAlign = nAlign;
        }
    }
}

void CTableObject::CreateDefaultCells()
{
    AllocateHeadings();
    const int32_t width = m_rcBounds.right - m_rcBounds.left;
    const int32_t title = m_bNoTitle ? 0 : m_nTitleHeight;
    for (int32_t i = 0; i < m_nColumns; ++i) {
        TableColumnRecord& col = m_pColumns[i];
        // Integer division drops the remainder: 300 units over 7 columns gives 42 each, 294 in
        // all.
        col.fWidth = float(width / m_nColumns);
        CopyToFixed(col.szName, QString("C%1").arg(i + 1));
    }
    for (int32_t i = 0; i < m_nRows; ++i) {
        TableRowRecord& row = m_pRows[i];
        // The title's height is taken off before sharing: 125 units with a title of 25 and 4 rows
        // gives 25 per row.
        row.fHeight = float((m_rcBounds.bottom - title - m_rcBounds.top) / m_nRows);
        CopyToFixed(row.szName, QString("R%1").arg(i + 1));
    }
    ResetCells(0);
    // The grid's size and origin are stored before the two refits run. The origin lies below the
    // title, or at 0 when there is none.
    m_nGridWidth = width;
    m_fGridX = 0.0f;
    m_nGridHeight = m_rcBounds.bottom - m_rcBounds.top - title;
    m_fGridY = float(title);
    RefitWidths();
    RefitHeights();
}

// Differs from CreateDefaultCells in that the whole height goes to the rows with no title
// deducted, headings get no names, cells start with alignment 1, and no refit follows.
void CTableObject::CreateEmptyCells()
{
    AllocateHeadings();
    const int32_t width = m_rcBounds.right - m_rcBounds.left;
    const int32_t h = m_rcBounds.bottom - m_rcBounds.top;
    for (int32_t i = 0; i < m_nColumns; ++i)
        m_pColumns[i].fWidth = float(width / m_nColumns);
    for (int32_t i = 0; i < m_nRows; ++i)
        m_pRows[i].fHeight = float(h / m_nRows);
    // Ignores rows the table doesn't have, so the template cases below can set their rows without
    // checking the count.
    auto setRow = [this](int32_t i, float v) {
        if (i < m_nRows)
            m_pRows[i].fHeight = v;
    };
    const int32_t kind = m_nTableKind;
    // Each case overrides the even share given above, and rows it doesn't name keep that share.
    // Kind 905 with a height of 300 gets 240, 30 and 30.
    if (kind == 31) {
        setRow(0, 40.0f);
    } else if (kind == 903 || kind == 907) {
        setRow(0, float(h));
        setRow(1, float(h));
    } else if (kind == 904 || kind == 908) {
        setRow(0, float(h));
        setRow(1, float(h / 2));
        setRow(2, float(h / 2));
    } else if (kind == 905 || kind == 909) {
        setRow(0, float(h - 60));
        setRow(1, 30.0f);
        setRow(2, 30.0f);
    } else if (kind == 906 || kind == 910) {
        setRow(0, float(h) * 0.25f);
        setRow(1, float(h) * 0.75f);
    } else if (kind == 913 || kind == 914) {
        setRow(0, float(h / m_nRows));
    } else if (kind == 699 || kind == 701) {
        for (int32_t i = 0; i < 3; ++i)
            setRow(i, 20.0f);
    } else if (InRange(kind, 1201, 1203)) {
        for (int32_t i = 0; i < 4; ++i)
            setRow(i, 25.0f);
        static constexpr float kGanttWidths[] = {30, 220, 80, 80, 80, 70, 120};
        // Widths are chosen by column index here, replacing the even share; columns after the
        // eighth get zero width.
        for (int32_t i = 0; i < m_nColumns; ++i)
            m_pColumns[i].fWidth = i < 7 ? kGanttWidths[i] : i == 7 ? float(width - 700) : 0.0f;
    }
    // The flag is set but never cleared here, so a table that already showed the arrow keeps it.
    if (ShowsArrowMarker(kind))
        m_bShowArrow = TRUE;
    ResetCells(1);
    // Runs after ResetCells, which would erase these fills. For some kinds the call also changes
    // the table's own fill, to the same value on every pass.
    for (int32_t i = 0; i < m_nRows * m_nColumns; ++i)
        m_pCells[i].clrFill = EmptyCellFill(*this, i);
    m_clrLine = 0x808000;
    m_nGridWidth = width;
    m_nGridHeight = h;
    m_fGridX = 0.0f;
    m_fGridY = 0.0f;
}
