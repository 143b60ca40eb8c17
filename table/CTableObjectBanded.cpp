// The banded grid designs 13 to 18: heading bands, an optional open corner, inner lines that
// stop short of the major subheadings of their spans, heading rules, borders, then the texts.
#include "core/FloatToInt.h"
#include "table/CTableObject.h"
#include "table/TableCellFormat.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// Paints a whole banded grid in one call, laying fills first, then inner lines, then the outer
// rules, so that later strokes stay on top. The column loop and the row loop are mirror images:
// each walks its records, adds up a running position, and keeps a `span` flag that subtype 1 opens
// and subtype 3 closes. SpanOffset tells both how far to hold a line back. DrawGrid calls in only
// after HasArrays, which the direct record reads rely on.
int32_t I(float v) { return TruncToInt(v); }

void Line(Graphics* g, const Gdiplus::Pen& pen, float x1, float y1, float x2, float y2)
{
    g->DrawLine(&pen, I(x1), I(y1), I(x2), I(y2));
}

void Fill(Graphics* g, COLORREF color, const RectF& r)
{
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(color));
    g->FillRectangle(&brush, r);
}

bool IsSpanType(int32_t type) { return type >= 1 && type <= 3; }

// How far a heading's inner line stays off the band edge: half the band when its name shows
// under a different major subheading, else the whole band (`full` then set); 0 outside spans.
template <class Record>
float SpanOffset(const Record& rec, float band, bool& full)
{
    // `full` keeps its old value here, so a caller carries over what the last spanned record set.
    if (!IsSpanType(rec.nSubType))
        return 0.0f;
    const QString name = FixedText(rec.szName);
    // A heading that repeats its major subheading in other letter case counts as the same; with a
    // band of 40, "North" under "Sales" gives 20, and an empty name gives 40.
    if (!name.isEmpty() && name.compare(FixedText(rec.szMajor), Qt::CaseInsensitive) != 0) {
        full = false;
        return band / 2;
    }
    full = true;
    return band;
}

} // namespace

void CTableObject::DrawBandedGrid(Graphics* g)
{
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const float h0 = RowHeightAt(0), w0 = ColumnWidthAt(0);
    const bool openCorner = m_nBackgroundMode == 2;
    Gdiplus::Pen outer(Color::FromCOLORREF(m_clrLine), float(m_nLineWidth));

    RectF columnBand(X, Y, W, h0);
    const RectF rowBand(X, Y + h0, w0, H - h0);
    if (openCorner) {
        columnBand = RectF(X + w0, Y, W - w0, h0);
        if (!m_bNoFill)
            Fill(g, m_clrFill, RectF(X + w0, Y + h0, W - w0, H - h0));
        // Round the grid, leaving the corner cell outside.
        const float outline[][2] = {{X + w0, Y}, {X + W, Y}, {X + W, Y + H}, {X, Y + H}, {X, Y + h0}, {X + w0, Y + h0}, {X + w0, Y}};
        // Seven points make six segments, the last point repeating the first to close the shape.
        for (int k = 0; k + 1 < 7; ++k)
            Line(g, outer, outline[k][0], outline[k][1], outline[k + 1][0], outline[k + 1][1]);
    }
    if (m_bFillColHeading && !m_bNoFill)
        Fill(g, m_clrColHeading, columnBand);
    if (m_bRowHeadings && m_bFillRowHeading && !m_bNoFill)
        Fill(g, m_clrRowHeading, rowBand);

    Gdiplus::Pen inner(Color::FromCOLORREF(m_clrVertLine), float(m_nVertLineWidth));
    inner.SetDashStyle(TableDashStyle(m_nVertLineStyle));
    if (m_bVertLines) {
        bool span = false, full = false;
        float x = X;
        for (int32_t M = 0; M < m_nColumns; ++M) {
            const TableColumnRecord& rec = m_pColumns[M];
            // With row headings x moves first, so the line falls on the column's right edge;
            // otherwise x moves at the loop's end and the line falls on the left edge. Widths 100
            // and 80 give X + 100 and X + 180, or X and X + 100.
            if (m_bRowHeadings)
                x += rec.fWidth;
            const bool skipped = (m_nTableKind == 13 && M == m_nColumns - 1) || (m_nTableKind == 16 && M == 0);
            const float L = openCorner && M == 1 ? h0 : SpanOffset(rec, h0, full);
            if (!skipped)
                Line(g, inner, x, rec.nSubType == 2 || rec.nSubType == 3 ? Y + L : Y, x, Y + H);
            // Opening before the rule is drawn and closing after it lets the first and last
            // columns of a span both get their piece.
            if (rec.nSubType == 1)
                span = true;
            if (span) {
                // x is already the right edge when there are row headings, so the piece spans the
                // next column; past the last column the width is 0.
                const float across = m_bRowHeadings ? ColumnWidthAt(M + 1) : rec.fWidth;
                const float at = full ? Y + h0 : Y + h0 / 2;
                Line(g, inner, x, at, x + across, at);
            }
            if (rec.nSubType == 3)
                span = false;
            if (!m_bRowHeadings)
                x += rec.fWidth;
        }
    }
    if (m_bHorzLines) {
        bool span = false, full = false;
        float y = Y;
        for (int32_t N = 0; N + 1 < m_nRows; ++N) {
            const TableRowRecord& rec = m_pRows[N];
            y += rec.fHeight;
            const float L = openCorner && N == 1 ? w0 : SpanOffset(rec, w0, full);
            Line(g, inner, rec.nSubType == 2 || rec.nSubType == 3 ? X + L : X, y, X + W, y);
            if (rec.nSubType == 1)
                span = true;
            if (span)
                Line(g, inner, X + L, y, X + L, y + RowHeightAt(N + 1));
            if (rec.nSubType == 3)
                span = false;
        }
    }
    if (m_nBackgroundMode == 1 && m_bBorder && m_bHeadingColumnLine && m_bHeadingLine)
        Line(g, inner, X, Y, X + w0, Y + h0);

    bool border = false;
    if (!openCorner) {
        if (m_bHeadingColumnLine)
            Line(g, outer, X + w0, Y, X + w0, Y + H);
        if (m_bHeadingLine)
            Line(g, outer, X, Y + h0, X + W, Y + h0);
        if (m_bBorder) {
            g->DrawRectangle(&outer, X, Y, W, H);
            border = true;
        }
    }
    // An open corner leaves `border` false even with m_bBorder set, so kinds 16 and 17 still get
    // their three rules there.
    if (!border && (m_nTableKind == 16 || m_nTableKind == 17))
        for (const float at : {Y, Y + h0, Y + H})
            Line(g, outer, X, at, X + W, at);
    if (m_bDoubleBorder)
        g->DrawRectangle(&outer, X - 2, Y - 2, W + 4, H + 4);
    if (m_bTotalRow) {
        const float at = Y + H - RowHeightAt(m_nRows - 1);
        Line(g, outer, X, at, X + W, at);
    }
    DrawTexts(g);
}
