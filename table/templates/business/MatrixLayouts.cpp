/*
 * Turns a table's stored records into layout numbers, cell indexes and painted boxes for the
 * matrix charts. The helpers keep no state: each works from the table or cell pointer it is given.
 * A drawing routine usually truncates its measures first, then picks a cell by index and hands the
 * possibly null record to the painting helpers, which fall back to the table's fill and no text.
 */
#include "table/templates/business/MatrixLayouts.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Beyond this a layout value lies off any page; held there, a thousand of them still add up
// to a finite int64.
constexpr double kMatrixUnitBound = 1.0e7;

} // namespace

MatrixCounts MatrixCountsOf(const CTableObject& t)
{
    // One absent array makes both counts 0, so loops bounded by them never start.
    if (!t.m_pRows || !t.m_pColumns || !t.m_pCells)
        return {};
    return {ChartItemCount(t.m_nRows), ChartItemCount(t.m_nColumns)};
}

int32_t MatrixTrunc(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The clamp must precede the cast, because converting a double outside int32's range is
    // undefined; 3.0e9 gives 10000000 and -3.7 gives -3.
    return int32_t(std::clamp(value, -kMatrixUnitBound, kMatrixUnitBound));
}

int32_t MatrixDiv(int32_t value, int32_t count) { return count > 0 ? value / count : 0; }

double MatrixRowHeight(const CTableObject& t, int64_t k)
{
    const TableRowRecord* row = ChartRow(t, k);
    return row ? double(row->fHeight) : 0.0;
}

double MatrixColumnWidth(const CTableObject& t, int64_t j)
{
    // The index is tested on both sides before the array is read, so -1 or the column count itself
    // yields 0.
    return t.m_pColumns && j >= 0 && j < int64_t(t.m_nColumns) ? double(t.m_pColumns[j].fWidth) : 0.0;
}

QString MatrixRowName(const CTableObject& t, int64_t k)
{
    const TableRowRecord* row = ChartRow(t, k);
    return row ? FixedText(row->szName) : QString();
}

QString MatrixColumnName(const CTableObject& t, int64_t j)
{
    return t.m_pColumns && j >= 0 && j < int64_t(t.m_nColumns) ? FixedText(t.m_pColumns[j].szName) : QString();
}

// The indexes are swapped here: box (1, 2) reads table row 2, column 1.
int64_t MatrixColumnFirstCell(const CTableObject& t, int64_t r, int64_t c) { return ChartCellIndex(t, c, r); }

int64_t MatrixRowFirstCell(const CTableObject& t, int64_t r, int64_t c) { return ChartCellIndex(t, r, c); }

COLORREF MatrixCellFill(const CTableObject& t, const TableCellRecord* cell) { return cell ? cell->clrFill : t.m_clrFill; }

void DrawMatrixCellText(Gdiplus::Graphics& g, const TableCellRecord* cell, const ChartFont& font, const RectF& box)
{
    if (cell)
        DrawChartText(g, FixedText(cell->szText), font, box, ChartCellAlignment(cell->nAlign),
                      ChartCellAlignment(cell->nVAlign));
}

void PaintMatrixCellBox(Gdiplus::Graphics& g, const CTableObject& t, const TableCellRecord* cell,
                        const Gdiplus::Pen& pen, const ChartFont& font, const RectF& box)
{
    const Gdiplus::SolidBrush fill(ChartColor(MatrixCellFill(t, cell)));
    FillStrokeRect(g, fill, pen, box);
    DrawMatrixCellText(g, cell, font, box);
}

void FillStrokeRect(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::Pen& pen, const RectF& box)
{
    // Filled first, since a later fill would cover the part of the outline lying inside the edge.
    g.FillRectangle(&brush, box);
    g.DrawRectangle(&pen, box);
}

void FillStrokePolygon(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::Pen& pen,
                       const PointF* points, int count)
{
    g.FillPolygon(&brush, points, count);
    g.DrawPolygon(&pen, points, count);
}

// The text is laid out upright and its outline points are then turned, so `layout` is given in the
// reading direction: 160 by 24 turned by -90 about its middle covers 24 by 160.
void FillRotatedLabel(Gdiplus::Graphics& g, const QString& text, const ChartFont& font, const RectF& layout,
                      const PointF& centre, float angle)
{
    if (text.isEmpty())
        return;
    const Gdiplus::FontFamily family(font.face);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::GraphicsPath path;
    path.AddString(text, &family, font.style, font.size, layout, &format);
    Gdiplus::Matrix turn;
    turn.RotateAt(angle, centre);
    path.Transform(&turn);
    const Gdiplus::SolidBrush brush(ChartColor(font.color));
    g.FillPath(&brush, &path);
}

// The result is a COLORREF again so that a ring loop can feed it back in.
COLORREF MatrixShadeStep(COLORREF color) { return ChartShade(color, -2).ToCOLORREF(); }
