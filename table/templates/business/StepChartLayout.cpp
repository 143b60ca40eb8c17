/*
 * Bounds the sizes and counts of a step chart and supplies the fills, texts, pens and paths that
 * its painters combine. A painter takes its StepFrame first, because that call also clears
 * m_bRowHeadings on the table, before cells are looked up by index. It then builds a path with an
 * AddStep helper and hands it to PaintStepPart. The chevron paths start at y = 0, so they count
 * from the origin of the graphics, not from the table's grid position.
 */
#include "table/templates/business/StepChartLayout.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"

#include <algorithm>
#include <memory>

namespace {

// The clamp is symmetric, so a negative size stays negative. At the upper bound 4 * w reaches
// 2^26, well inside an int.
int32_t Span(int32_t stored) { return std::clamp(stored, -kMaxStepSpan, kMaxStepSpan); }

StepFrame Frame(CTableObject& t, int32_t stored)
{
    t.m_bRowHeadings = FALSE;
    StepFrame f;
    f.W = Span(t.m_nGridWidth);
    f.H = Span(t.m_nGridHeight);
    f.nR = ChartItemCount(t.m_nRows);
    f.nC = ChartItemCount(t.m_nColumns);
    f.n = ChartItemCount(stored);
    // Whole-number division leaves a remainder at the right: W = 100 with 3 steps gives w = 33 and
    // one unit over.
    f.w = f.n > 0 ? f.W / f.n : 0;
    return f;
}

} // namespace

StepFrame StepColumns(CTableObject& table) { return Frame(table, table.m_nColumns); }

StepFrame StepRows(CTableObject& table) { return Frame(table, table.m_nRows); }

Gdiplus::Color StepFill(const CTableObject& table, int64_t index)
{
    const TableCellRecord* cell = ChartCell(table, index);
    return ChartColor(cell ? cell->clrFill : COLORREF(0xFFFFFF));
}

void DrawStepText(Gdiplus::Graphics& g, const CTableObject& table, int64_t index, const Gdiplus::RectF& layout,
                  bool bOwnAlign)
{
    const TableCellRecord* cell = ChartCell(table, index);
    if (!cell)
        return;
    Gdiplus::StringAlignment align = Gdiplus::StringAlignmentCenter, lineAlign = Gdiplus::StringAlignmentCenter;
    if (bOwnAlign) {
        align = ChartCellAlignment(cell->nAlign);
        lineAlign = ChartCellAlignment(cell->nVAlign);
    }
    DrawChartText(g, FixedText(cell->szText), ChartContentFont(table), layout, align, lineAlign);
}

void SetStepLinePen(Gdiplus::Pen& pen, const CTableObject& table) { SetChartLinePen(pen, table); }

void SetStepWhitePen(Gdiplus::Pen& pen)
{
    pen.SetColor(Gdiplus::Color(0xFFFFFFFF));
    pen.SetWidth(5.0f);
}

void SetStepOutlinePen(Gdiplus::Pen& pen, const CTableObject& table, bool bWhite)
{
    // The line settings go on first even for white, since SetStepWhitePen replaces just colour and
    // width.
    SetStepLinePen(pen, table);
    if (bWhite)
        SetStepWhitePen(pen);
}

void AddStepRightChevron(Gdiplus::GraphicsPath& path, int32_t c, int32_t w, int32_t b, int32_t q)
{
    // Multiplying before dividing keeps precision: w = 7 gives 5, where 4 * (w / 5) would give 4.
    const int32_t p = c + 4 * w / 5;
    path.AddLine(c, 0, p, 0);
    path.AddLine(p, 0, c + w, b / 2);
    path.AddLine(p, b, c, b);
    path.AddLine(c, b, c + q, b / 2);
    path.CloseFigure();
}

void AddStepLeftChevron(Gdiplus::GraphicsPath& path, int32_t c, int32_t w, int32_t b)
{
    // The tip is at c and the notch at p, cut into the right side.
    const int32_t p = c + 4 * w / 5, s = c + w / 5;
    path.AddLine(s, 0, c + w, 0);
    path.AddLine(c + w, 0, p, b / 2);
    path.AddLine(c + w, b, s, b);
    path.AddLine(s, b, c, b / 2);
    path.CloseFigure();
}

void AddStepRoundBox(Gdiplus::GraphicsPath& path, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    // The right and bottom edges lie 20 beyond x1 and y1, so a box 100 wide from 0 needs x1 = 80.
    path.AddArc(x0, y0, 20, 20, 180.0f, 90.0f);
    path.AddArc(x1, y0, 20, 20, -90.0f, 90.0f);
    path.AddArc(x1, y1, 20, 20, 0.0f, 90.0f);
    path.AddArc(x0, y1, 20, 20, 90.0f, 90.0f);
    path.CloseFigure();
}

void AddStepPill(Gdiplus::GraphicsPath& path, float x, float y, float L, float d)
{
    path.AddArc(x, y, d, d, 90.0f, 180.0f);
    path.AddArc(x + L - d, y, d, d, -90.0f, 180.0f);
    path.CloseFigure();
}

void PaintStepPart(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, const Gdiplus::Brush* shadow, float dx,
                   float dy, const Gdiplus::Brush& fill, const Gdiplus::Pen& pen)
{
    if (shadow) {
        // The path is const and still needed in place, so a clone is moved. The shadow is filled
        // first so that the part covers it.
        const std::unique_ptr<Gdiplus::GraphicsPath> copy(path.Clone());
        Gdiplus::Matrix move;
        move.Translate(dx, dy, Gdiplus::MatrixOrderPrepend);
        copy->Transform(&move);
        g.FillPath(shadow, copy.get());
    }
    g.FillPath(&fill, &path);
    g.DrawPath(&pen, &path);
}
