// The text pass of the grid designs: column headings, row headings, the cell texts with
// their symbols, and the sums of a total row and a total column.
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "table/CTableObject.h"
#include "table/TableCellFormat.h"
#include "table/TableCellPass.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// The default font of a heading band and what a heading's own style starts from.
struct HeadingFace {
    QString face;
    float size;
    // Fetched once per band and used for each heading that has no style or colour of its own.
    const Gdiplus::Font* defaultFont;
    COLORREF defaultColor;
    BOOL italic;
};

// A heading's name, unless empty or its span's major text: in its own style and colour when
// it has one.
void DrawHeadingName(Graphics* g, PassFonts& fonts, const HeadingFace& band, int32_t style, COLORREF color,
                     const QString& name, const QString& major, const RectF& r, const Gdiplus::StringFormat& format)
{
    // A name equal to the major text is skipped because DrawMajor has already put that text on the
    // sheet.
    if (name.isEmpty() || name == major)
        return;
    // Either value being set takes the heading off the band's defaults, and its stored colour is
    // then used as it stands. The band's italic is added to the heading's own style bits.
    if (style != 0 || color != 0)
        DrawTableText(g, name, fonts.Get(band.face, band.size, style | (band.italic ? Gdiplus::FontStyleItalic : 0)), r, format, color);
    else
        DrawTableText(g, name, band.defaultFont, r, format, band.defaultColor);
}

// A span's major text, centred across the span; the band's alignment is kept.
void DrawMajor(Graphics* g, const QString& major, const Gdiplus::Font* font, const RectF& r, Gdiplus::StringFormat& format,
               COLORREF color)
{
    // The caller goes on using the same format for the closing record's name, and DrawRowHeadings
    // sets the alignment only once before its loop. Without the restore, the headings after a span
    // would be centred too.
    const Gdiplus::StringAlignment kept = format.GetAlignment();
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    DrawTableText(g, major, font, r, format, color);
    format.SetAlignment(kept);
}

} // namespace

QString CTableObject::FormatTotal(double sum)
{
    // Rounding comes before the test for zeros, so 2.999 becomes "3.00" and then "3". 3.5 keeps
    // both decimals as "3.50".
    QString s = QString::asprintf("%.2f", sum);
    // Three characters go, the two zeros and the decimal point.
    if (s.endsWith(QLatin1String("00")))
        s.chop(3);
    return s;
}

double CTableObject::LeadingNumber(const char16_t* text)
{
    // What the C library reads from the start of the text in the C locale, 0 when nothing.
    QByteArray ascii;
    // The length bound covers a text that fills its array without a closing zero. Characters
    // beyond ASCII become "?", which ends the number: "12" followed by a euro sign still reads as
    // 12.
    for (int i = 0; i < kTableCellTextChars && text[i]; ++i)
        ascii.append(text[i] < 128 ? char(text[i]) : '?');
    return std::strtod(ascii.constData(), nullptr);
}

BOOL CTableObject::IsNumericLine(int32_t nIndex, BOOL bColumn) const
{
    if (!m_pCells)
        return FALSE;
    // Only digits and points pass, so "-5" or "1e3" makes the line non-numeric. An empty text
    // passes and adds 0 to a sum, and "1.2.3" passes and counts as 1.2, the part LeadingNumber can
    // read.
    auto numeric = [](const char16_t* s) {
        for (int i = 0; i < kTableCellTextChars && s[i]; ++i)
            if (!((s[i] >= u'0' && s[i] <= u'9') || s[i] == u'.'))
                return false;
        return true;
    };
    // nIndex is a data index, without the heading row or column. The callers print a sum only when
    // this returns TRUE.
    if (bColumn) {
        for (int32_t r = 0; r + 1 < m_nRows; ++r)
            if (const TableCellRecord* c = CellAt(r, nIndex); c && !numeric(c->szText))
                return FALSE;
    } else {
        for (int32_t c = 0; c + 1 < m_nColumns; ++c)
            if (const TableCellRecord* cell = CellAt(nIndex, c); cell && !numeric(cell->szText))
                return FALSE;
    }
    return TRUE;
}

void CTableObject::DrawColumnHeadings(Graphics* g)
{
    // The array test also protects the read of the first row's height further down.
    if (m_bNoColumnHeadings || !HasArrays())
        return;
    PassFonts fonts;
    const QString face = m_strColHeadingFont.ToQString();
    const float size = float(m_nColHeadingFontSize);
    const Gdiplus::Font* defaultFont = fonts.Get(face, size, TableFaceStyle(m_bColHeadingBold, m_bColHeadingItalic));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // With row headings shown, the first column's width belongs to them, and every data column
    // takes its width one place further on than its record.
    const int32_t hc = m_bRowHeadings ? 1 : 0;
    const float h0 = m_pRows[0].fHeight;
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth);
    float x = X;
    for (int32_t j = 0; j < hc && j < m_nColumns; ++j)
        x += m_pColumns[j].fWidth;
    float spanLeft = 0.0f, spanWidth = 0.0f;
    // With 4 columns and row headings `last` is 2: records 0 to 2 supply the names and columns 1
    // to 3 the widths.
    const int32_t last = m_nColumns - 1 - hc;
    for (int32_t e = 0; e <= last; ++e) {
        const TableColumnRecord& rec = m_pColumns[e];
        const float w = m_pColumns[e + hc].fWidth;
        // Each column has its own alignment, so the shared format is set anew for every heading.
        format.SetAlignment(TableTextAlignment(rec.nAlign));
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        // The total heading is placed back from the grid's right edge instead of at x, so it meets
        // that edge even if the widths do not add up to the grid width. DrawTotalColumn places its
        // sums the same way.
        if (m_bTotalColumn && e == last) {
            DrawTableText(g, QStringLiteral("Total"), fonts.Get(face, size, TableFontStyle(rec.nHeadingStyle)), RectF(X + W - w, Y, w, h0),
                 format, m_clrColHeadingText);
            x += w;
            continue;
        }
        RectF name(x, Y, w, h0);
        const QString strName = FixedText(rec.szName);
        const QString strMajor = FixedText(rec.szMajor);
        if (rec.nSubType >= 1 && rec.nSubType <= 3) {
            // Inside a span the names move to the lower half of the band, leaving the upper half
            // to the major text. A band 40 high puts them 20 below its top.
            name = RectF(x, Y + h0 / 2, w, h0 / 2);
            // The opening record fixes the left edge and starts the width afresh, and the
            // following ones add to it.
            if (rec.nSubType == 1) {
                spanLeft = x;
                spanWidth = rec.fWidth;
            } else {
                spanWidth += rec.fWidth;
            }
            // The major text has to wait for the closing record, when the collected width is
            // complete. If that record has no name of its own, or one equal to the major text
            // apart from case, the text gets the full height of the band.
            if (rec.nSubType == 3) {
                const bool full = strMajor.compare(strName, Qt::CaseInsensitive) == 0 || strName.isEmpty();
                DrawMajor(g, strMajor, defaultFont, RectF(spanLeft, Y, spanWidth, full ? h0 : h0 / 2), format, m_clrColHeadingText);
                spanWidth = 0.0f;
            }
        }
        DrawHeadingName(g, fonts, {face, size, defaultFont, m_clrColHeadingText, m_bColHeadingItalic}, rec.nHeadingStyle, rec.clrHeadingText,
                        strName, strMajor, name, format);
        x += w;
    }
}

void CTableObject::DrawRowHeadings(Graphics* g)
{
    if (!m_bRowHeadings || !HasArrays())
        return;
    PassFonts fonts;
    const QString face = m_strRowHeadingFont.ToQString();
    const float size = float(m_nRowHeadingFontSize);
    const Gdiplus::Font* defaultFont = fonts.Get(face, size, TableFaceStyle(m_bRowHeadingBold, m_bRowHeadingItalic));
    Gdiplus::StringFormat format;
    // One alignment from the table serves all row headings, unlike the column headings, which each
    // bring their own.
    format.SetAlignment(TableTextAlignment(m_nTextAlign));
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // With column headings shown, the first row's height is theirs, so record k is drawn at the
    // height of row k + 1.
    const int32_t hr = m_bNoColumnHeadings ? 0 : 1;
    const float w0 = m_pColumns[0].fWidth;
    const float X = m_fGridX, Y = m_fGridY, H = float(m_nGridHeight);
    float y = Y;
    for (int32_t i = 0; i < hr && i < m_nRows; ++i)
        y += m_pRows[i].fHeight;
    float spanTop = 0.0f, spanHeight = 0.0f;
    const int32_t last = m_nRows - 1 - hr;
    for (int32_t k = 0; k <= last; ++k) {
        const TableRowRecord& rec = m_pRows[k];
        const float h = m_pRows[k + hr].fHeight;
        // The total heading is measured up from the grid's bottom edge, in line with the sums that
        // DrawCellTexts puts there.
        if (m_bTotalRow && k == last) {
            DrawTableText(g, QStringLiteral("Total"), fonts.Get(face, size, TableFontStyle(rec.nHeadingStyle)), RectF(X, Y + H - h, w0, h),
                 format, m_clrRowHeadingText);
            y += h;
            continue;
        }
        RectF name(X, y, w0, h);
        const QString strName = FixedText(rec.szName);
        const QString strMajor = FixedText(rec.szMajor);
        if (rec.nSubType >= 1 && rec.nSubType <= 3) {
            // Row spans split the heading column sideways: the major text goes on the left half,
            // the names on the right.
            name = RectF(X + w0 / 2, y, w0 / 2, h);
            if (rec.nSubType == 1) {
                spanTop = y;
                spanHeight = rec.fHeight;
            } else {
                spanHeight += rec.fHeight;
            }
            // Drawn once at the closing record, from the top noted at the opening one. Without a
            // separate name there, the major text takes the whole width of the heading column.
            if (rec.nSubType == 3) {
                const bool full = strMajor.compare(strName, Qt::CaseInsensitive) == 0 || strName.isEmpty();
                DrawMajor(g, strMajor, defaultFont, RectF(X, spanTop, full ? w0 : w0 / 2, spanHeight), format, m_clrRowHeadingText);
                spanHeight = 0.0f;
            }
        }
        DrawHeadingName(g, fonts, {face, size, defaultFont, m_clrRowHeadingText, m_bRowHeadingItalic}, rec.nHeadingStyle, rec.clrHeadingText,
                        strName, strMajor, name, format);
        y += h;
    }
}

namespace {

// The total column's row sums and the grand total, with the fonts of the cell pass.
void DrawTotalColumn(CTableObject& table, Graphics* g, PassFonts& fonts, const Gdiplus::Pen& pen)
{
    const int32_t hc = table.m_bRowHeadings ? 1 : 0;
    const int32_t hr = table.m_bNoColumnHeadings ? 0 : 1;
    const int32_t t = table.m_nColumns - 1;
    // The total column's index among the data cells. With 5 columns and row headings t is 4 and
    // gcol is 3, so data columns 0 to 2 are summed.
    const int32_t gcol = t - hc;
    // With one column and a heading column there is no data column to total.
    if (gcol < 0)
        return;
    const float X = table.m_fGridX, Y = table.m_fGridY, W = float(table.m_nGridWidth), H = float(table.m_nGridHeight);
    const float wt = table.m_pColumns[t].fWidth;
    const Gdiplus::Font* font = fonts.Get(table.m_strCellFont.ToQString(), float(table.m_nCellFontSize), TableFontStyle(table.m_pColumns[gcol].nHeadingStyle));
    Gdiplus::StringFormat format;
    // The total row is left out here because its corner cell gets the grand total at the end.
    const int32_t lastRow = table.m_bTotalRow ? table.m_nRows - 2 : table.m_nRows - 1;
    double grand = 0.0;
    float y = Y;
    for (int32_t i = 0; i < hr && i < table.m_nRows; ++i)
        y += table.m_pRows[i].fHeight;
    for (int32_t i = hr; i <= lastRow; ++i) {
        const float h = table.m_pRows[i].fHeight;
        const int32_t k = i - hr;
        const TableCellRecord& c = *table.CellAt(k, gcol);
        // A cell's own alignment wins, otherwise the column's applies.
        format.SetAlignment(TableTextAlignment(c.bOwnAlign ? c.nAlign : table.m_pColumns[gcol].nAlign));
        format.SetLineAlignment(TableLineAlignment(c.nVAlign));
        // A row with any other text in it gets neither sum nor fill and adds nothing to the grand
        // total, but y still moves on so the rows below keep their places.
        if (table.IsNumericLine(k, FALSE)) {
            double sum = 0.0;
            for (int32_t l = 0; l < gcol; ++l)
                sum += CTableObject::LeadingNumber(table.CellAt(k, l)->szText);
            if (table.m_bTotalRow)
                grand += sum;
            const RectF r(X + W - wt, y, wt, h);
            // The fill has to come before the text, or it would cover the sum.
            if (c.bFill)
                FillTableCell(g, r, c.clrFill, pen);
            DrawTableText(g, CTableObject::FormatTotal(sum), font, r, format, table.m_clrCellText);
        }
        y += h;
    }
    // The grand total needs a total row below the heading row.
    if (!table.m_bTotalRow || table.m_nRows - 1 - hr < 0)
        return;
    const float hl = table.m_pRows[table.m_nRows - 1].fHeight;
    const RectF r(X + W - wt, Y + H - hl, wt, hl);
    // The corner is addressed as a data cell: with 6 rows and a heading row it is data row 4.
    const TableCellRecord& corner = *table.CellAt(table.m_nRows - 1 - hr, gcol);
    format.SetAlignment(TableTextAlignment(corner.bOwnAlign ? corner.nAlign : table.m_pColumns[gcol].nAlign));
    format.SetLineAlignment(TableLineAlignment(corner.nVAlign));
    if (corner.bFill)
        FillTableCell(g, r, corner.clrFill, pen);
    DrawTableText(g, CTableObject::FormatTotal(grand), font, r, format, table.m_clrCellText);
}

} // namespace


void CTableObject::DrawCellTexts(Graphics* g)
{
    if (!HasArrays())
        return;
    // One pass object supplies the font, size and pen for all cells, and DrawTotalColumn later
    // shares its fonts and pen.
    TableCellPass pass(*this);
    Gdiplus::StringFormat format;
    const int32_t hc = m_bRowHeadings ? 1 : 0;
    const int32_t hr = m_bNoColumnHeadings ? 0 : 1;
    const float X = m_fGridX, Y = m_fGridY, H = float(m_nGridHeight);
    // The total column is skipped here and filled in by DrawTotalColumn after the loop.
    const int32_t lastColumn = m_bTotalColumn ? m_nColumns - 2 : m_nColumns - 1;
    float x = X;
    for (int32_t j = 0; j < hc && j < m_nColumns; ++j)
        x += m_pColumns[j].fWidth;
    for (int32_t j = hc; j <= lastColumn; ++j) {
        const float w = m_pColumns[j].fWidth;
        const int32_t l = j - hc;
        // Worked out once per column, since it scans the cells. In a column that is not numeric
        // the last row is drawn as an ordinary cell with its own text.
        const bool numericColumn = m_bTotalRow && IsNumericLine(l, TRUE);
        float y = Y;
        for (int32_t i = 0; i < hr && i < m_nRows; ++i)
            y += m_pRows[i].fHeight;
        for (int32_t i = hr; i < m_nRows; ++i) {
            const float h = m_pRows[i].fHeight;
            const TableCellRecord& c = *CellAt(i - hr, l);
            format.SetAlignment(TableTextAlignment(c.bOwnAlign ? c.nAlign : m_pColumns[l].nAlign));
            format.SetLineAlignment(TableLineAlignment(c.nVAlign));
            if (i == m_nRows - 1 && numericColumn) {
                double sum = 0.0;
                // The sum stops short of the total row itself: with 6 rows and a heading row it
                // takes data rows 0 to 3, and the result goes into data row 4.
                for (int32_t k = 0; k <= m_nRows - 2 - hr; ++k)
                    sum += LeadingNumber(CellAt(k, l)->szText);
                // Measured from the grid's bottom edge, not from y, so the sums line up with the
                // "Total" heading of the row.
                const RectF r(x, Y + H - h, w, h);
                if (c.bFill)
                    FillTableCell(g, r, c.clrFill, pass.pen);
                const int32_t style = TableFontStyle(c.nStyle) | (c.bUnderline ? Gdiplus::FontStyleUnderline : 0);
                DrawTableText(g, FormatTotal(sum), pass.fonts.Get(pass.face, pass.size, style), r, format, m_clrCellText);
            } else {
                DrawTableCell(g, pass, c, RectF(x, y, w, h), format);
            }
            y += h;
        }
        x += w;
    }
    // This comes after the loop and covers only the column the loop left out, so the two never
    // draw the same cell.
    if (m_bTotalColumn)
        DrawTotalColumn(*this, g, pass.fonts, pass.pen);
}
