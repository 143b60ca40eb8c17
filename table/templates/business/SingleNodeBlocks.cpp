// The single-node blocks: one block in oblique projection, a front face, a darker right side
// and a lighter top, each outlined in its own colour. 801 (also the rectangular prism 924)
// writes the first cell on the front; 802 divides the front into a title (cell 0) and a body
// (cell 1) by a grey line.
#include "table/templates/business/MatrixLayouts.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

void FillStrokeFace(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::Pen& pen,
                    std::initializer_list<PointF> corners)
{
    Gdiplus::GraphicsPath face;
    face.AddLines(corners.begin(), Gdiplus::INT(corners.size()));
    face.CloseFigure();
    g.FillPath(&brush, &face);
    g.DrawPath(&pen, &face);
}

// The block filling the body, its side shaded by `sideShade`; the top is 20 lighter.
void PaintBlock(const CTableObject& t, Gdiplus::Graphics& g, int sideShade)
{
    const float X = t.m_fGridX, Y = t.m_fGridY, W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    const COLORREF F = t.m_clrFill;
    const Gdiplus::SolidBrush front(ChartColor(F));
    const Gdiplus::SolidBrush side(ChartShade(F, sideShade));
    const Gdiplus::SolidBrush top(ChartShade(F, 20));
    Gdiplus::Pen pen(ChartColor(F), float(t.m_nLineWidth));
    const float x85 = X + 0.85f * W, y15 = Y + 0.15f * H;
    FillStrokeFace(g, front, pen, {PointF(X, Y + H), PointF(X, y15), PointF(x85, y15), PointF(x85, Y + H)});
    FillStrokeFace(g, side, pen, {PointF(x85, Y + H), PointF(x85, y15), PointF(X + W, Y), PointF(X + W, Y + 0.85f * H)});
    pen.SetColor(ChartShade(F, 20));
    FillStrokeFace(g, top, pen, {PointF(X, y15), PointF(x85, y15), PointF(X + W, Y), PointF(X + 0.15f * W, Y)});
}

// A cell's text in the content face and size with the cell's own style and horizontal
// alignment, vertically centred; a cell the table lacks draws nothing.
void DrawStyledCell(const CTableObject& t, Gdiplus::Graphics& g, const TableCellRecord* cell, const RectF& layout)
{
    if (!cell)
        return;
    static constexpr int32_t kStyles[] = {Gdiplus::FontStyleRegular, Gdiplus::FontStyleBold, Gdiplus::FontStyleItalic,
                                          Gdiplus::FontStyleBoldItalic};
    ChartFont font = ChartContentFont(t);
    font.style = cell->nStyle >= 1 && cell->nStyle <= 3 ? kStyles[cell->nStyle] : Gdiplus::FontStyleRegular;
    DrawChartText(g, FixedText(cell->szText), font, layout, ChartCellAlignment(cell->nAlign));
}

} // namespace

void CTableObject::DrawMatrixChart801(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    PaintBlock(*this, g, -15);
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    DrawMatrixCellText(g, ChartCell(*this, 0), ChartContentFont(*this),
                       RectF(m_fGridX, m_fGridY + 0.15f * H, 0.85f * W, 0.85f * H));
}

void CTableObject::DrawMatrixChart802(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    PaintBlock(*this, g, -20);
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const Gdiplus::Pen divider(ChartColor(RGB(168, 168, 168)), float(m_nLineWidth));
    const float lineY = float(MatrixTrunc(double(Y) + double(0.25f) * H + 22));
    g.DrawLine(&divider, float(MatrixTrunc(X)), lineY, float(MatrixTrunc(double(X) + double(0.85f) * W)), lineY);
    DrawStyledCell(*this, g, ChartCell(*this, 0), RectF(X, Y + 22, 0.85f * W, 0.25f * H));
    // A one-row table has no body cell: the body stays empty.
    DrawStyledCell(*this, g, ChartCell(*this, 1), RectF(X, Y + 0.25f * H + 22, 0.85f * W, 0.75f * H - 22));
}
