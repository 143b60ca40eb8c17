// The puzzle sheets: design 35, a crossword grid with clue numbers, letters and black squares,
// and design 36, a SUDOKU grid with thick lines after every third cell and single digits.
// Lines lie every whole W / C and H / R; the texts use the exact quotients.
#include "core/FloatToInt.h"
#include "table/CTableObject.h"
#include "table/TableCellPass.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// The lines inside a puzzle grid, `pick` choosing each one's pen by its index.
template <class PickPen>
void DrawPuzzleLines(Graphics* g, const CTableObject& t, PickPen pick)
{
    // The loops take the address of what `pick` returns, so it must hand back a reference to a pen
    // that outlives the call. A lambda without its explicit reference return type would return a
    // copy instead.
    const float X = t.m_fGridX, Y = t.m_fGridY;
    const int32_t W = t.m_nGridWidth, H = t.m_nGridHeight;
    // Both divisions need counts above zero, which callers check with HasCells. Whole quotients
    // leave the remainder to the last column and row: a width of 100 with 9 columns gives 11, a
    // last line at 88 and a last column 12 wide.
    const int32_t cw = W / t.m_nColumns, ch = H / t.m_nRows;
    // Index 0 and the far edge are left out because the callers have already drawn them as the
    // frame. The 64-bit product keeps index times width from overflowing.
    for (int32_t i = 1; i < t.m_nColumns; ++i) {
        const int32_t x = TruncToInt(X + float(int64_t(i) * cw));
        g->DrawLine(&pick(i), x, TruncToInt(Y), x, TruncToInt(Y + float(H)));
    }
    for (int32_t j = 1; j < t.m_nRows; ++j) {
        const int32_t y = TruncToInt(Y + float(int64_t(j) * ch));
        g->DrawLine(&pick(j), TruncToInt(X), y, TruncToInt(X + float(W)), y);
    }
}

// The counts become divisors in both helpers, so a false result has to stop the caller before it
// reaches either of them.
bool HasCells(const CTableObject& t) { return t.m_nRows > 0 && t.m_nColumns > 0; }

// Every cell's rectangle at the exact quotients, with its text.
template <class DrawOne>
void ForEachPuzzleCell(const CTableObject& t, DrawOne draw)
{
    const float X = t.m_fGridX, Y = t.m_fGridY;
    // Dividing as floats spreads the remainder over all cells. For a width of 100 and 9 columns
    // the last cell starts near 88.9, while its line stands at 88.
    const float cw = float(t.m_nGridWidth) / float(t.m_nColumns), ch = float(t.m_nGridHeight) / float(t.m_nRows);
    // The walk goes down one column after another, but the texts are stored row by row: with 9
    // columns, column 2 of row 1 is text 1 * 9 + 2 = 11.
    for (int32_t i = 0; i < t.m_nColumns; ++i)
        for (int32_t j = 0; j < t.m_nRows; ++j)
            draw(RectF(X + float(i) * cw, Y + float(j) * ch, cw, ch), t.CellTextAt(int64_t(j) * t.m_nColumns + i));
}

} // namespace

void CTableObject::DrawWordPuzzleGrid(Graphics* g)
{
    const Gdiplus::Pen frame(Color::FromCOLORREF(m_clrLine), float(m_nLineWidth));
    // The frame comes before the count test, so a table without rows or columns still shows its
    // outline.
    g->DrawRectangle(&frame, m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight));
    if (!HasCells(*this))
        return;
    const Gdiplus::Pen lines(Color::FromCOLORREF(m_clrVertLine), float(m_nVertLineWidth));
    DrawPuzzleLines(g, *this, [&](int32_t) -> const Gdiplus::Pen& { return lines; });
    // Texts follow the lines so that a black square covers the parts of the lines that fall inside
    // it.
    DrawWordPuzzleText(g);
}

void CTableObject::DrawSudokuGrid(Graphics* g)
{
    const Gdiplus::Pen thick(Color::FromCOLORREF(m_clrLine), float(m_nLineWidth));
    g->DrawRectangle(&thick, m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight));
    if (!HasCells(*this))
        return;
    const Gdiplus::Pen thin(Color::FromCOLORREF(m_clrLine), 1.0f);
    // The boxes stay three cells wide however many cells the grid has.
    DrawPuzzleLines(g, *this, [&](int32_t k) -> const Gdiplus::Pen& { return k == 3 || k == 6 ? thick : thin; });
    DrawSudokuText(g);
}

void CTableObject::DrawWordPuzzleText(Graphics* g)
{
    if (!HasCells(*this))
        return;
    PassFonts fonts;
    const Gdiplus::Font* font = fonts.Get(m_strCellFont.ToQString(), float(m_nCellFontSize), TableFaceStyle(m_bCellBold, m_bCellItalic));
    const Gdiplus::SolidBrush black(Color(255, 0, 0, 0));
    Gdiplus::StringFormat clue, letter;
    clue.SetAlignment(Gdiplus::StringAlignmentNear);
    clue.SetLineAlignment(Gdiplus::StringAlignmentNear);
    letter.SetAlignment(Gdiplus::StringAlignmentCenter);
    letter.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    ForEachPuzzleCell(*this, [&](const RectF& r, const QString& text) {
        if (text.isEmpty())
            return;
        // The order of the tests matters, since digits and letters would also pass the last one, a
        // plain lower bound. "12A" gives the clue "12" in the top left corner and "cat" a centred
        // "c". A full stop fills the square, while a space or a hyphen sorts below it and draws
        // nothing.
        const char16_t first = text.at(0).unicode();
        if (first >= u'1' && first <= u'9')
            DrawTableText(g, text.left(2), font, r, clue, m_clrCellText);
        else if ((first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z'))
            DrawTableText(g, text.left(1), font, r, letter, m_clrCellText);
        else if (first >= u'.')
            g->FillRectangle(&black, r);
    });
}

void CTableObject::DrawSudokuText(Graphics* g)
{
    if (!HasCells(*this))
        return;
    PassFonts fonts;
    const Gdiplus::Font* font = fonts.Get(m_strCellFont.ToQString(), float(m_nCellFontSize), TableFaceStyle(m_bCellBold, m_bCellItalic));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    ForEachPuzzleCell(*this, [&](const RectF& r, const QString& text) {
        // The emptiness test must come first because at(0) needs a character. "12" shows as "1",
        // and a cell starting with "0" stays blank.
        if (!text.isEmpty() && text.at(0) >= u'1' && text.at(0) <= u'9')
            DrawTableText(g, text.left(1), font, r, format, m_clrCellText);
    });
}
