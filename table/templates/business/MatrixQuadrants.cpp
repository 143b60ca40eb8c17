// The quadrant matrices: a fixed two-by-two arrangement whatever the table's size. 790 puts
// four boxes round a four-headed arrow cross named by columns 1 and 2 and rows 1 and 2; 793
// cuts an ellipse into four quarter pies with a shaded rim, 794 into four rectangles, both
// with a diamond in the middle. 793 and 794 read rows 1 to 4 as far as the table has them and
// never change the table's row count.
#include "table/templates/business/MatrixLayouts.h"

#include "core/SavedClip.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <array>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int32_t kQuarters = 4;

// The cell of quarter i (1 to 4): the first data column of row i; null for a row the table
// lacks, which shows the table's fill and no text.
const TableCellRecord* QuarterCell(const CTableObject& t, int32_t i)
{
    if (i >= t.m_nRows)
        return nullptr;
    return ChartCell(t, MatrixRowFirstCell(t, i, 1));
}

// The quadrant pen: the line colour and width with the dash of the column line style.
void SetQuadrantPen(Gdiplus::Pen& pen, const CTableObject& t) { SetChartLinePen(pen, t, true); }

// The diamond of `corners` filled with cell 0's fill, outlined with `pen`, cell 0's text over
// the middle half of the area.
void PaintDiamond(const CTableObject& t, Gdiplus::Graphics& g, const Gdiplus::Pen& pen,
                  const std::array<PointF, 4>& corners, const RectF& text)
{
    const TableCellRecord* middle = ChartCell(t, 0);
    const Gdiplus::SolidBrush fill(ChartColor(MatrixCellFill(t, middle)));
    FillStrokePolygon(g, fill, pen, corners.data(), int(corners.size()));
    DrawChartText(g, middle ? FixedText(middle->szText) : QString(), ChartContentFont(t), text);
}

RectF MiddleHalf(float X, float Y, float W, float H) { return RectF(X + 0.25f * W, Y + 0.25f * H, 0.5f * W, 0.5f * H); }

} // namespace

void CTableObject::DrawMatrixChart790(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const int32_t W = m_nGridWidth, H = m_nGridHeight;
    const float cx = float(W / 2), cy = float(H / 2), w = float(W), h = float(H);
    const Gdiplus::SolidBrush crossFill(ChartColor(m_clrColHeading));
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetChartLinePen(pen, *this);
    // Arms 24 wide, heads 48 wide with their base 12 inside the edge and their tip 12 outside.
    const PointF cross[] = {
        {cx - 12, cy + 12}, {12, cy + 12},      {12, cy + 24},      {-12, cy},          {12, cy - 24},
        {12, cy - 12},      {cx - 12, cy - 12}, {cx - 12, 12},      {cx - 24, 12},      {cx, -12},
        {cx + 24, 12},      {cx + 12, 12},      {cx + 12, cy - 12}, {w - 12, cy - 12},  {w - 12, cy - 24},
        {w + 12, cy},       {w - 12, cy + 24},  {w - 12, cy + 12},  {cx + 12, cy + 12}, {cx + 12, h - 12},
        {cx + 24, h - 12},  {cx, h + 12},       {cx - 24, h - 12},  {cx - 12, h - 12},
    };
    FillStrokePolygon(g, crossFill, pen, cross, 24);

    const ChartFont arm = ChartColHeadingFont(*this);
    const float armLength = float(MatrixTrunc(double(W / 2) - 34));
    const float armTop = float(MatrixTrunc(double(cy) - 12));
    DrawChartText(g, MatrixColumnName(*this, 1), arm, RectF(22, armTop, armLength, 24));
    DrawChartText(g, MatrixColumnName(*this, 2), arm, RectF(float(MatrixTrunc(double(cx) + 24)), armTop, armLength, 24));
    const float sideX = float(MatrixTrunc(double(cx) - double(0.2f) * H)), sideW = float(MatrixTrunc(double(0.4f) * H));
    for (const auto& [row, at] : {std::pair{1, 0.25f}, std::pair{2, 0.75f}}) {
        const RectF layout(sideX, float(MatrixTrunc(double(at) * H - 12)), sideW, 24);
        FillRotatedLabel(g, MatrixRowName(*this, row), arm, layout, PointF(cx, float(double(at) * H)));
    }

    const float bw = float(MatrixTrunc(double(W / 2) - 44)), bh = float(MatrixTrunc(double(H / 2) - 44));
    const float right = float(MatrixTrunc(double(cx) + 24)), lower = float(MatrixTrunc(double(cy) + 24));
    const int64_t base = m_bRowHeadings ? 1 : 0, nC = m_nColumns;
    const struct {
        float x, y;
        int64_t cell;
    } boxes[] = {{22, 22, 1 - base}, {right, 22, 2 - base}, {22, lower, nC + 1 - base}, {right, lower, nC + 2 - base}};
    const ChartFont content = ChartContentFont(*this);
    for (const auto& b : boxes)
        PaintMatrixCellBox(g, *this, ChartCell(*this, b.cell), pen, content, RectF(b.x, b.y, bw, bh));
}

void CTableObject::DrawMatrixChart793(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const float cx = X + float(m_nGridWidth / 2), cy = Y + float(m_nGridHeight / 2);
    const int32_t S = std::min(m_nGridWidth, m_nGridHeight);
    // The label squares are sized for the four quarters, whatever rows the table holds.
    const float r = 0.65f * float(S) / float(kQuarters);
    const float d = float(S / 2) - r;
    constexpr float kPi = 3.1415925f;
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetQuadrantPen(pen, *this);
    const ChartFont content = ChartContentFont(*this);
    for (int32_t i = 1; i <= kQuarters; ++i) {
        const float a = -90.0f + 90.0f * float(i - 1);
        Gdiplus::GraphicsPath pie;
        pie.AddArc(X, Y, W, H, a, 90.0f);
        Gdiplus::PointF end;
        pie.GetLastPoint(&end);
        pie.AddLine(end, PointF(cx, cy));
        pie.CloseFigure();
        SavedClip clip(g);
        clip.ClipTo(&pie);
        const TableCellRecord* cell = QuarterCell(*this, i);
        COLORREF shade = MatrixCellFill(*this, cell);
        const Gdiplus::SolidBrush fill(ChartColor(shade));
        g.FillPath(&fill, &pie);
        for (int32_t ring = 0; ring < kMatrixShadeRings; ++ring) {
            shade = MatrixShadeStep(shade);
            pen.SetColor(ChartColor(shade));
            pen.SetWidth(kMatrixShadeWidth - float(ring));
            g.DrawArc(&pen, X, Y, W, H, a, 90.0f);
        }
        const float t = (a + 45.0f) * kPi / 180.0f;
        DrawChartLabelSquare(g, cell ? FixedText(cell->szText) : QString(), content,
                             PointF(cx + d * std::cos(t), cy + d * std::sin(t)), r);
        // The clip the chart was given comes back, the page crop with it; the outline keeps the
        // pen as the shading left it.
        clip.Restore();
        g.DrawPath(&pen, &pie);
    }
    PaintDiamond(*this, g, pen, {PointF(cx, cy - 0.25f * H), PointF(cx + 0.25f * W, cy), PointF(cx, cy + 0.25f * H),
                                 PointF(cx - 0.25f * W, cy)},
                 MiddleHalf(X, Y, W, H));
}

void CTableObject::DrawMatrixChart794(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const float halfW = float(m_nGridWidth / 2), halfH = float(m_nGridHeight / 2);
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetQuadrantPen(pen, *this);
    const ChartFont content = ChartContentFont(*this);
    // Clockwise from the upper right.
    const PointF corners[kQuarters] = {{X + halfW, Y}, {X + halfW, Y + halfH}, {X, Y + halfH}, {X, Y}};
    for (int32_t i = 1; i <= kQuarters; ++i) {
        const RectF quarter(corners[i - 1].X, corners[i - 1].Y, halfW, halfH);
        Gdiplus::GraphicsPath path;
        path.AddRectangle(quarter);
        const TableCellRecord* cell = QuarterCell(*this, i);
        const Gdiplus::SolidBrush fill(ChartColor(MatrixCellFill(*this, cell)));
        g.FillPath(&fill, &path);
        g.DrawPath(&pen, &path);
        DrawChartText(g, cell ? FixedText(cell->szText) : QString(), content, quarter);
    }
    PaintDiamond(*this, g, pen,
                 {PointF(X + 0.25f * W, Y + 0.5f * H), PointF(X + 0.5f * W, Y + 0.25f * H),
                  PointF(X + 0.75f * W, Y + 0.5f * H), PointF(X + 0.5f * W, Y + 0.75f * H)},
                 MiddleHalf(X, Y, W, H));
}
