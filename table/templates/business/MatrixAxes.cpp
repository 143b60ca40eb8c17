// The axis matrices: a uniform grid of boxes with a horizontal axis named by column 1 and a
// vertical one named by row 1, written sideways. 786 and 787 draw the axes as arrows (786 below
// and up the left, 787 above and down the left), 788 as two bands under and left of the grid.
#include "table/templates/business/MatrixLayouts.h"

#include "platform/gdiplus/SolidBrush.h"

#include <array>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The grid of an axis matrix: box size, gaps and first box; `size` is what a box is drawn at.
struct AxisGrid {
    int32_t bw = 0, bh = 0, gx = 0, gy = 0, x0 = 0, y0 = 0;
    // Equal to bw and bh for the arrow charts but 10 less for 788. Steps between boxes still use
    // bw and bh, so the 10 adds to the visible gap.
    int32_t drawnW = 0, drawnH = 0;
    // Both counts include the heading row and column at index 0, so there are rows - 1 by columns
    // - 1 boxes.
    int32_t rows = 0, columns = 0;
    int64_t gridW = 0, gridH = 0;
    // Stays false when the table is too small. Callers must test it before using the other fields,
    // which are then all zero.
    bool valid = false;
};

// Splits the drawing area by fixed fractions and truncates each share to whole units, so the boxes
// and gaps can total slightly less than their share. The branch follows m_nTableKind, not the draw
// method that was called.
AxisGrid AxisGridOf(const CTableObject& t)
{
    AxisGrid a;
    const MatrixCounts n = MatrixCountsOf(t);
    // The pitches divide by rows - 1 and columns - 1: with fewer than two nothing is drawn.
    if (n.rows < 2 || n.columns < 2)
        return a;
    const double W = t.m_nGridWidth, H = t.m_nGridHeight, nc = n.columns - 1, nr = n.rows - 1;
    a.rows = n.rows;
    a.columns = n.columns;
    a.bh = MatrixTrunc(double(0.75f) * H / nr);
    if (t.m_nTableKind == 788) {
        // 0.9f is slightly below 0.9 as a double, so an exact quotient can drop by one: W = 1000
        // with three box columns gives 299, not 300.
        a.bw = MatrixTrunc(double(0.9f) * W / nc);
        // One gap serves both directions, divided by the box rows. W = 1000, H = 400 and three box
        // rows give (100 - 60) / 3, truncated to 13, and x0 becomes 60 + 26 = 86.
        a.gx = a.gy = MatrixTrunc((double(0.1f) * W - double(0.15f) * H) / nr);
        a.x0 = MatrixTrunc(double(0.15f) * H + 2.0 * a.gx);
        a.drawnW = a.bw - 10;
        a.drawnH = a.bh - 10;
    } else {
        a.bw = MatrixTrunc(double(0.8f) * W / nc);
        a.gx = MatrixTrunc(double(0.1f) * W / nc);
        // Height held back for the horizontal arrow before the rest is shared out as row gaps. For
        // 786 with W = 1000, H = 600 and three box rows, (150 - 100) / 3 truncates to 16.
        const double top = t.m_nTableKind == 786 ? double(0.1f) * W : double(0.1f) * H;
        a.gy = MatrixTrunc((double(0.25f) * H - top) / nr);
        // The same tenth of the width as ArrowWidths::whole, so the first box column starts where
        // the vertical arrow's head ends.
        a.x0 = MatrixTrunc(double(0.1f) * W);
        a.y0 = t.m_nTableKind == 786 ? 0 : MatrixTrunc(double(0.1f) * H);
        a.drawnW = a.bw;
        a.drawnH = a.bh;
    }
    // There is one gap fewer than there are boxes. The products are widened to 64 bits before
    // multiplying, so large tables don't overflow.
    a.gridW = int64_t(n.columns - 1) * a.bw + int64_t(n.columns - 2) * a.gx;
    a.gridH = int64_t(n.rows - 1) * a.bh + int64_t(n.rows - 2) * a.gy;
    a.valid = true;
    return a;
}

void PaintAxisGrid(const CTableObject& t, Gdiplus::Graphics& g, const AxisGrid& a, const Gdiplus::Brush& shadow,
                   const Gdiplus::Pen& pen)
{
    const ChartFont content = ChartContentFont(t);
    // Integer division: a gap of 13 shifts the shadow by 3, and a gap of 0 to 3 leaves it exactly
    // behind the box.
    const float sx = float(a.gx / 4), sy = float(a.gy / 4);
    int64_t y = a.y0;
    for (int32_t r = 1; r < a.rows; ++r) {
        int64_t x = a.x0;
        for (int32_t c = 1; c < a.columns; ++c) {
            const RectF box(float(x), float(y), float(a.drawnW), float(a.drawnH));
            // Painted before its box, which must cover all but the offset strip.
            g.FillRectangle(&shadow, RectF(box.X + sx, box.Y + sy, box.Width, box.Height));
            PaintMatrixCellBox(g, t, ChartCell(t, MatrixRowFirstCell(t, r, c)), pen, content, box);
            x += int64_t(a.bw) + a.gx;
        }
        y += int64_t(a.bh) + a.gy;
    }
}

// The arrows' measures across the drawing area's width.
struct ArrowWidths {
    float quarter, half, threeQuarters, whole; // trunc of 0.025, 0.05, 0.075 and 0.1 of W
};

// Both arrows take their thickness from the width, even the horizontal one. W = 1000 gives 25, 50,
// 75 and 100: a shaft from 25 to 75 inside a head from 0 to 100.
ArrowWidths ArrowWidthsOf(int32_t W)
{
    return {float(MatrixTrunc(double(0.025f) * W)), float(MatrixTrunc(double(0.05f) * W)),
            float(MatrixTrunc(double(0.075f) * W)), float(MatrixTrunc(double(0.1f) * W))};
}

// A fixed length that doesn't scale with the chart. PaintArrowMatrix repeats it as a literal 40
// when sizing and placing the labels, so the two must change together.
constexpr float kArrowHead = 40.0f;

// Runs from the tail's upper corner along the top to the tip and back underneath. y1 is the top of
// the head, not of the shaft, which starts a quarter measure lower.
std::array<PointF, 7> HorizontalArrow(const ArrowWidths& a, float x0, float gridW, float y1)
{
    const float neck = x0 + gridW - kArrowHead;
    return {PointF(x0, y1 + a.quarter),   PointF(neck, y1 + a.quarter),  PointF(neck, y1),
            PointF(x0 + gridW, y1 + a.half), PointF(neck, y1 + a.whole), PointF(neck, y1 + a.threeQuarters),
            PointF(x0, y1 + a.threeQuarters)};
}

// A vertical arrow from `foot` to `tip`, the head `kArrowHead` long.
std::array<PointF, 7> VerticalArrow(const ArrowWidths& a, float foot, float tip)
{
    // The neck lies on the foot's side of the tip, so one function serves both directions: a tip
    // at 0 puts it at 40, a tip at 500 below its foot puts it at 460.
    const float neck = tip < foot ? tip + kArrowHead : tip - kArrowHead;
    return {PointF(a.quarter, foot), PointF(a.quarter, neck),       PointF(0, neck),         PointF(a.half, tip),
            PointF(a.whole, neck),   PointF(a.threeQuarters, neck), PointF(a.threeQuarters, foot)};
}

// The axis labels: column 1's name along the horizontal axis, row 1's sideways in `vertical`.
void PaintAxisLabels(const CTableObject& t, Gdiplus::Graphics& g, const RectF& horizontal, const RectF& vertical)
{
    ChartFont across = ChartContentFont(t);
    across.color = t.m_clrRowHeadingText;
    DrawChartText(g, MatrixColumnName(t, 1), across, horizontal);
    // `vertical` is given unturned, its width being the length of the text. Turning about the
    // centre keeps the label in place, so callers position it by its midpoint.
    const PointF centre(vertical.X + vertical.Width / 2, vertical.Y + vertical.Height / 2);
    FillRotatedLabel(g, MatrixRowName(t, 1), ChartRowHeadingFont(t), vertical, centre);
}

void PaintArrowMatrix(const CTableObject& t, Gdiplus::Graphics& g)
{
    const AxisGrid a = AxisGridOf(t);
    if (!a.valid)
        return;
    const bool below = t.m_nTableKind == 786;
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const Gdiplus::SolidBrush arrowFill(ChartColor(t.m_clrColHeading));
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t);
    PaintAxisGrid(t, g, a, shadow, pen);

    const double W = t.m_nGridWidth, H = t.m_nGridHeight;
    const ArrowWidths w = ArrowWidthsOf(t.m_nGridWidth);
    const float gridW = float(a.gridW), x0 = float(a.x0);
    // For 787 the arrow starts above the drawing area's origin: H = 600 gives y1 = -30.
    const float y1 = below ? float(int64_t(a.gy) + MatrixTrunc(double(0.75f) * H) + 5)
                           : float(-MatrixTrunc(double(0.05f) * H));
    const auto across = HorizontalArrow(w, x0, gridW, y1);
    FillStrokePolygon(g, arrowFill, pen, across.data(), int(across.size()));
    // 786 points up from the foot of its second box row; 787 down the grid's height from a
    // top of a tenth of the width.
    const auto up = below ? VerticalArrow(w, float(int64_t(a.gy) + 2 * int64_t(a.bh)), 0.0f)
                          : VerticalArrow(w, w.whole, w.whole + float(a.gridH));
    FillStrokePolygon(g, arrowFill, pen, up.data(), int(up.size()));

    const float tenthW = float(double(0.1f) * W), twentiethW = float(double(0.05f) * W);
    // Both labels are 40 narrower than the grid to leave out the arrow head. For 787 the top and
    // height match the shaft, from the quarter to the three-quarter measure.
    const RectF horizontal = below ? RectF(tenthW, y1, gridW - 40, float(double(0.15f) * H))
                                   : RectF(tenthW, float(w.quarter - double(0.05f) * H), gridW - 40, twentiethW);
    // L is the label's length once turned. With W = 1000 and H = 600 it is 460, and for 786 the
    // rectangle starts at x = -180, which centres it on x = 50, the middle of the arrow.
    const float L = float(H - double(0.1f) * W - 40);
    const float top = below ? float(double(0.5f) * H - 40) : float(double(0.5f) * H + w.whole - 40);
    PaintAxisLabels(t, g, horizontal, RectF(twentiethW - L / 2, top, L, twentiethW));
}

} // namespace

// The graphics pointer is dereferenced unchecked and must not be null. 786 and 787 share one
// painter that tells them apart by m_nTableKind.
void CTableObject::DrawMatrixChart786(Gdiplus::Graphics* pGraphics) { PaintArrowMatrix(*this, *pGraphics); }
void CTableObject::DrawMatrixChart787(Gdiplus::Graphics* pGraphics) { PaintArrowMatrix(*this, *pGraphics); }

void CTableObject::DrawMatrixChart788(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const AxisGrid a = AxisGridOf(*this);
    if (!a.valid)
        return;
    const Gdiplus::SolidBrush shadow(ChartColor(m_clrShadow));
    const Gdiplus::SolidBrush colHeading(ChartColor(m_clrColHeading));
    const Gdiplus::SolidBrush rowHeading(ChartColor(m_clrRowHeading));
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetChartLinePen(pen, *this);
    PaintAxisGrid(*this, g, a, shadow, pen);

    const double W = m_nGridWidth, H = m_nGridHeight;
    const float q = float(a.gx / 4);
    // Every box row counts with a gap after it, and gx stands in for gy because 788 sets them
    // equal. Three rows of 100 with a gap of 13 put the band at 339.
    const float yE = float(int64_t(a.rows - 1) * (int64_t(a.bh) + a.gx));
    const float bandH = float(double(0.15f) * H);
    // Ends near the last box's drawn right edge: all the box widths plus the gaps between them,
    // less the 10 by which a box is drawn narrower.
    const RectF bottom(float(a.x0), yE, float(double(a.columns - 2) * a.gx + double(0.9f) * W - 10), bandH);
    g.FillRectangle(&shadow, RectF(bottom.X + q, bottom.Y + q, bottom.Width, bottom.Height));
    FillStrokeRect(g, colHeading, pen, bottom);
    ChartFont across = ChartContentFont(*this);
    across.color = m_clrRowHeadingText;
    DrawChartText(g, MatrixColumnName(*this, 1), across, bottom);

    const RectF left(0, 0, float(MatrixTrunc(double(0.15f) * H)), float(MatrixTrunc(double(0.75f) * H)));
    g.FillRectangle(&shadow, RectF(q, q, bandH, float(double(0.75f) * H)));
    FillStrokeRect(g, rowHeading, pen, left);
    // Unturned again, so its x is negative. H = 400 gives a 280 by 80 rectangle centred on (40,
    // 150), halfway down the 300 high band; turned, it spans 10 to 290 vertically.
    const RectF vertical(float(double(-0.25f) * H), float(double(0.275f) * H), float(double(0.7f) * H),
                         float(double(0.2f) * H));
    FillRotatedLabel(g, MatrixRowName(*this, 1), ChartRowHeadingFont(*this), vertical,
                     PointF(vertical.X + vertical.Width / 2, vertical.Y + vertical.Height / 2));
}
