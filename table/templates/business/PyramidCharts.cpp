// The pyramid charts (853 to 858): triangles cut into bands of 0.2 of the height, one per row
// (a sixth row goes on past the apex), 854's side face, 855's corner view with two faces of
// levels and rotated texts, and 857/858 split into four pieces with gaps of 5 % of the edges.
#include "table/templates/business/ChartConventions.h"
#include "table/templates/business/MatrixLayouts.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// W is the full grid width. The side-face chart paints its bands narrower than this, so PaintBands
// takes its band width as an argument.
struct PyramidFrame {
    float X, Y, W, H;
    int32_t n; // the rows, clamped
};

PyramidFrame PyramidFrameOf(const CTableObject& t)
{
    return {t.m_fGridX, t.m_fGridY, float(t.m_nGridWidth), float(t.m_nGridHeight), ChartItemCount(t.m_nRows)};
}

// s·a + (1 − s)·b
PointF Mix(const PointF& a, float s, const PointF& b)
{
    // The weight s belongs to the first point: 1 gives a, 0 gives b. Nothing clamps it, so an s
    // above 1 runs on past a, which puts a sixth band beyond the apex.
    return PointF(s * a.X + (1 - s) * b.X, s * a.Y + (1 - s) * b.Y);
}

Gdiplus::Pen OutlinePen(const CTableObject& t)
{
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t, true);
    return pen;
}

// The bands of 853 and 854 (apex up, width `Wb`) and 856 (apex down): stroke, fill, text.
void PaintBands(const CTableObject& t, Gdiplus::Graphics& g, float Wb, bool bDown)
{
    // A is the apex, L and R the ends of the base, so one loop serves both directions. Row 0 lies
    // at the base and later rows move towards the apex: row 0 is the bottom band with the apex up,
    // the top band with it down.
    const PyramidFrame f = PyramidFrameOf(t);
    const PointF A = bDown ? PointF(f.X + Wb / 2, f.Y + f.H) : PointF(f.X + Wb / 2, f.Y);
    const PointF L = bDown ? PointF(f.X, f.Y) : PointF(f.X, f.Y + f.H);
    const PointF R = bDown ? PointF(f.X + Wb, f.Y) : PointF(f.X + Wb, f.Y + f.H);
    const Gdiplus::Pen pen = OutlinePen(t);
    const ChartFont font = ChartContentFont(t);
    // 856's texts sit in n equal rows, whatever the bands' heights.
    const int32_t hr = f.n > 0 ? t.m_nGridHeight / f.n : 0;
    for (int32_t k = 0; k < f.n; ++k) {
        // Shares of the way from base to apex at the band's two edges. Row 2 runs from 0.4 to 0.6,
        // so its wide edge is 0.6 of Wb and its narrow edge 0.4.
        const float s = 0.2f * float(k), s2 = s + 0.2f;
        const PointF l1 = Mix(A, s, L), r1 = Mix(A, s, R), l2 = Mix(A, s2, L), r2 = Mix(A, s2, R);
        Gdiplus::GraphicsPath band;
        band.AddLine(l1, r1);
        // r2 comes before l2 so that the outline runs round the band; the other order would make
        // its sides cross.
        band.AddLine(r2, l2);
        band.CloseFigure();
        // The stroke goes first, so the fill then covers the part of the line that falls inside
        // the band.
        g.DrawPath(&pen, &band);
        const TableCellRecord& cell = t.CellOrBlank(k);
        const Gdiplus::SolidBrush fill(ChartColor(cell.clrFill));
        g.FillPath(&fill, &band);
        // With the apex up, the box is as wide as the band's wide edge and as high as the band.
        // For X = Y = 0, Wb = 100, H = 200 and row 1, it starts at (10, 120) and measures 80 by
        // 40.
        const RectF box = bDown ? RectF(f.X, f.Y + float(k * hr), f.W, float(hr))
                                : RectF(l1.X, l2.Y, Wb * (1 - s), 0.2f * f.H);
        DrawChartText(g, FixedText(cell.szText), font, box);
    }
}

RectF BoundsOf(const PointF (&p)[4])
{
    float l = p[0].X, r = p[0].X, tp = p[0].Y, b = p[0].Y;
    for (const PointF& q : p) {
        l = std::min(l, q.X);
        r = std::max(r, q.X);
        tp = std::min(tp, q.Y);
        b = std::max(b, q.Y);
    }
    return RectF(l, tp, r - l, b - tp);
}

// The four pieces of 857 (apex up) and 858 (apex down), each filled and outlined in its
// cell's colour.
void PaintSplitTriangle(const CTableObject& t, Gdiplus::Graphics& g, bool bDown)
{
    const PyramidFrame f = PyramidFrameOf(t);
    const PointF A = bDown ? PointF(f.X + f.W / 2, f.Y + f.H) : PointF(f.X + f.W / 2, f.Y);
    const PointF L = bDown ? PointF(f.X, f.Y) : PointF(f.X, f.Y + f.H);
    const PointF R = bDown ? PointF(f.X + f.W, f.Y) : PointF(f.X + f.W, f.Y + f.H);
    // Cell 0 takes the L corner, 1 the inverted middle, 2 the R corner and 3 the apex. The corner
    // pieces end at 45 % of an edge and the middle one touches it at 50 %: on a base of 200, piece
    // 0 ends at 90, the middle's tip is at 100 and piece 2 starts at 110.
    const PointF pieces[4][3] = {
        {L, Mix(L, 0.55f, R), Mix(L, 0.55f, A)},
        {Mix(L, 0.5f, A), Mix(L, 0.5f, R), Mix(R, 0.5f, A)},
        {Mix(R, 0.55f, A), Mix(L, 0.45f, R), R},
        {Mix(R, 0.45f, A), A, Mix(L, 0.45f, A)},
    };
    Gdiplus::Pen pen = OutlinePen(t);
    const ChartFont font = ChartContentFont(t);
    // The row count plays no part here: four pieces are drawn whatever f.n is.
    for (int32_t k = 0; k < 4; ++k) {
        const PointF* p = pieces[k];
        Gdiplus::GraphicsPath piece;
        piece.AddLine(p[0], p[1]);
        piece.AddLine(p[1], p[2]);
        piece.CloseFigure();
        const TableCellRecord& cell = t.CellOrBlank(k);
        const Gdiplus::SolidBrush fill(ChartColor(cell.clrFill));
        g.FillPath(&fill, &piece);
        // Only the colour changes from piece to piece; the pen keeps what OutlinePen set up
        // otherwise. The line widens each piece, so a thick one eats into the gaps.
        pen.SetColor(ChartColor(cell.clrFill));
        g.DrawPath(&pen, &piece);
        // BoundsOf takes exactly four points; repeating the third corner leaves the bounds as they
        // are.
        const PointF corners[4] = {p[0], p[1], p[2], p[2]};
        DrawChartText(g, FixedText(cell.szText), font, BoundsOf(corners));
    }
}

} // namespace

void CTableObject::DrawPyramidChart853(Gdiplus::Graphics* pGraphics)
{
    PaintBands(*this, *pGraphics, float(m_nGridWidth), false);
}

void CTableObject::DrawPyramidChart854(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const float X = m_fGridX, Y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    // The front gives up 15 units of width to make room for the side face, which is painted after
    // it and without an outline.
    PaintBands(*this, g, W - 15, false);
    // The right-hand depth, 15 across and 10 up: it reaches above the object's top edge.
    const PointF A(X + (W - 15) / 2, Y);
    Gdiplus::GraphicsPath side;
    side.AddLine(A, PointF(A.X + 15, Y - 10));
    side.AddLine(PointF(X + W, Y + H - 10), PointF(X + W - 15, Y + H));
    side.CloseFigure();
    const Gdiplus::SolidBrush shade(ChartColor(m_clrShadow));
    g.FillPath(&shade, &side);
}

void CTableObject::DrawPyramidChart855(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const PyramidFrame f = PyramidFrameOf(*this);
    // One row (or none) has no level to draw.
    if (f.n < 2)
        return;
    const float levels = float(f.n - 1), cx = f.X + f.W / 2;
    // The centre edge drops the full height while the outer corners drop three quarters of it,
    // which gives the corner view. With 5 rows and H = 400 there are 4 levels, spaced 100 at the
    // centre and 75 outside.
    const float s1 = f.H / levels, s2 = 0.75f * f.H / levels, half = f.W / 2;
    const int64_t c = m_nColumns, b = m_bRowHeadings ? 1 : 0;
    const Gdiplus::Pen pen = OutlinePen(*this);
    const ChartFont font = ChartContentFont(*this);
    // The left face first (stroke, fill, text turned +16°), then the right (fill, stroke, −17°).
    for (int side = 0; side < 2; ++side) {
        const bool bRight = side == 1;
        for (int32_t w = 1; w < f.n; ++w) {
            const float fw = float(w);
            // Distances from the face's outer side at the level's lower and upper edge. With half
            // = 200 and 4 levels, level 1 runs from 150 to 200, so its upper edge shrinks to the
            // apex; level 4 runs from 0 to 50.
            const float inner = half * (levels - fw) / levels, outer = half * (levels - fw + 1) / levels;
            const float x1 = bRight ? f.X + f.W - inner : f.X + inner;
            const float x2 = bRight ? f.X + f.W - outer : f.X + outer;
            const PointF q[4] = {PointF(cx, f.Y + fw * s1), PointF(x1, f.Y + fw * s2),
                                 PointF(x2, f.Y + (fw - 1) * s2), PointF(cx, f.Y + (fw - 1) * s1)};
            Gdiplus::GraphicsPath quad;
            quad.AddLines(q, 4);
            quad.CloseFigure();
            // Level w reads row w, or w - 1 when m_bNoColumnHeadings is clear. With 3 columns,
            // that flag clear and no row headings, level 2 uses cell 4 on the left and 5 on the
            // right; row headings lower both by one. The product is taken in 64 bits.
            const int64_t r = m_bNoColumnHeadings ? w : w - 1;
            const TableCellRecord& cell = CellOrBlank(r * c + (bRight ? 2 : 1) - b);
            const Gdiplus::SolidBrush fill(ChartColor(cell.clrFill));
            if (bRight) {
                g.FillPath(&fill, &quad);
                g.DrawPath(&pen, &quad);
            } else {
                g.DrawPath(&pen, &quad);
                g.FillPath(&fill, &quad);
            }
            const RectF box = BoundsOf(q);
            // The signs follow the faces' lower edges, which fall towards the centre on the left
            // and rise away from it on the right. The angles are fixed, whatever the frame's
            // proportions.
            FillRotatedLabel(g, FixedText(cell.szText), font, box, PointF(box.X + box.Width / 2, box.Y + box.Height / 2),
                             bRight ? -17.0f : 16.0f);
        }
    }
}

void CTableObject::DrawPyramidChart856(Gdiplus::Graphics* pGraphics)
{
    PaintBands(*this, *pGraphics, float(m_nGridWidth), true);
}

void CTableObject::DrawPyramidChart857(Gdiplus::Graphics* pGraphics) { PaintSplitTriangle(*this, *pGraphics, false); }

void CTableObject::DrawPyramidChart858(Gdiplus::Graphics* pGraphics) { PaintSplitTriangle(*this, *pGraphics, true); }
