/*
 * Gives the circular chart drawers their common geometry and painting. A drawer takes a frame
 * computed from the table's grid rectangle, places its parts by angle and radius around the
 * frame's centre, then paints them with the helpers here. The frame is a copy, so later changes to
 * the table do not reach it. Most helpers only read the table, but the two that store a diameter
 * write it into the column and row records.
 */
#include "table/templates/business/CircularChartLayout.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

CircularFrame CircularFrameOf(const CTableObject& t)
{
    CircularFrame f;
    f.X = t.m_fGridX;
    f.Y = t.m_fGridY;
    f.W = float(t.m_nGridWidth);
    f.H = float(t.m_nGridHeight);
    f.S = std::min(f.W, f.H);
    f.cx = f.X + f.W / 2;
    f.cy = f.Y + f.H / 2;
    f.n = ChartItemCount(t.m_nRows);
    // The pitch divides by n - 1, so it is computed only when the frame has one. A 400 x 300 grid
    // with 5 rows gives min(100, 75) = 75.
    if (f.HasPitch())
        f.u = std::min(f.W / float(f.n - 1), f.H / float(f.n - 1));
    return f;
}

// Angles are in degrees and, with y pointing down, run clockwise from 3 o'clock; -90 is 12
// o'clock.
PointF CircularPoint(const PointF& centre, float a, float R)
{
    const float rad = a * kCircularPi / 180.0f;
    return PointF(centre.X + R * std::cos(rad), centre.Y + R * std::sin(rad));
}

PointF CircularFrame::P(float a, float R) const { return CircularPoint(PointF(cx, cy), a, R); }

RectF CircularFrame::Circle(float R) const { return RectF(cx - R, cy - R, 2 * R, 2 * R); }

float CircularAsinDegrees(float ratio)
{
    // std::clamp lets NaN through, so a 0 / 0 ratio is caught first.
    if (std::isnan(ratio))
        return 0.0f;
    return std::asin(std::clamp(ratio, -1.0f, 1.0f)) * 180.0f / kCircularPi;
}

int64_t CircularItemCell(const CTableObject& t, int64_t i) { return ChartCellIndex(t, i, 1); }

COLORREF CircularBallColor(const CTableObject& t, int64_t i)
{
    // The first cell of row i, counted without the heading shift that CircularItemCell applies.
    return t.CellOrBlank(i * int64_t(t.m_nColumns)).clrFill;
}

void PaintCircularBall(Gdiplus::Graphics& g, const CTableObject& t, const PointF& centre, float r, COLORREF color)
{
    const Gdiplus::Color C = ChartColor(color);
    const Gdiplus::Pen pen(C, 1.0f);
    Gdiplus::GraphicsPath ball;
    ball.AddEllipse(centre.X - r, centre.Y - r, 2 * r, 2 * r);
    if (t.m_bStripeGradient || t.m_bColumnStripeGradient) {
        // The centre point stays the one the brush computes from the boundary.
        Gdiplus::PathGradientBrush lit(&ball);
        lit.SetCenterColor(ChartShade(color, 60));
        // GDI+ takes the colour count by pointer and may write to it, hence a variable.
        Gdiplus::INT one = 1;
        lit.SetSurroundColors(&C, &one);
        g.FillPath(&lit, &ball);
    } else {
        const Gdiplus::SolidBrush flat(C);
        g.FillPath(&flat, &ball);
    }
    g.DrawPath(&pen, &ball);
}

void FillStrokeCircularPart(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, COLORREF fill,
                            const Gdiplus::Pen& pen)
{
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    g.FillPath(&brush, &path);
    g.DrawPath(&pen, &path);
}

void StoreCircularColumnSize(CTableObject& t, float diameter)
{
    // Only the first column takes the diameter; a table without columns is left alone.
    if (t.m_pColumns && t.m_nColumns >= 1)
        t.m_pColumns[0].fWidth = diameter;
}

void StoreCircularRowSize(CTableObject& t, int64_t row, float diameter)
{
    if (TableRowRecord* record = t.RowAt(row))
        record->fHeight = diameter;
}

void PaintLoneCircularCentre(Gdiplus::Graphics& g, const CTableObject& t, const CircularFrame& f)
{
    const TableCellRecord& centre = t.CellOrBlank(0);
    const Gdiplus::SolidBrush brush(ChartColor(centre.clrFill));
    g.FillEllipse(&brush, f.Body());
    DrawChartText(g, FixedText(centre.szText), ChartContentFont(t), f.Body());
}
