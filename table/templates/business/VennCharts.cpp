// The Venn charts (843 to 851): a fixed set of circles or nested ellipses, each over one cell;
// every circle is filled (in its kind's alpha), outlined, then labelled in its own box, so a
// later circle lies over the earlier ones and their labels.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::RectF;
using Gdiplus::StringAlignment;

namespace {

constexpr float kVennPi = 3.1415925f;
constexpr StringAlignment kNear = Gdiplus::StringAlignmentNear;
constexpr StringAlignment kCentre = Gdiplus::StringAlignmentCenter;
constexpr StringAlignment kFar = Gdiplus::StringAlignmentFar;
// Outlines only: the cell's colour never shows.
constexpr int kNoFill = -1;

struct VennFrame {
    float X, Y, W, H, cx, cy, m;
};

VennFrame VennFrameOf(const CTableObject& t)
{
    const float W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    return {t.m_fGridX, t.m_fGridY, W, H, t.m_fGridX + W / 2, t.m_fGridY + H / 2, std::min(W, H)};
}

RectF CircleBox(float x, float y, float r) { return RectF(x - r, y - r, 2 * r, 2 * r); }

struct VennShape {
    RectF box;
    int64_t cell;
    int alpha; // kNoFill for outlines only
    StringAlignment align;
};

// One circle: its fill in the cell's colour at `alpha`, the outline, the cell's text.
void PaintVennShape(Gdiplus::Graphics& g, const CTableObject& t, const Gdiplus::Pen& pen, const VennShape& s)
{
    const TableCellRecord& cell = t.CellOrBlank(s.cell);
    Gdiplus::GraphicsPath path;
    path.AddEllipse(s.box);
    if (s.alpha != kNoFill) {
        const COLORREF c = cell.clrFill;
        const Gdiplus::SolidBrush brush(Gdiplus::Color(uint8_t(s.alpha), GetRValue(c), GetGValue(c), GetBValue(c)));
        g.FillPath(&brush, &path);
    }
    g.DrawPath(&pen, &path);
    DrawChartText(g, FixedText(cell.szText), ChartContentFont(t), s.box, s.align);
}

template <size_t N>
void PaintVenn(const CTableObject& t, Gdiplus::Graphics& g, const VennShape (&shapes)[N])
{
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t, true);
    for (const VennShape& s : shapes)
        PaintVennShape(g, t, pen, s);
}

// The centre of circle i of a ring around (cx, cy): angle a0 + step·i, distance d.
Gdiplus::PointF RingCentre(const VennFrame& f, float degrees, float d)
{
    const float a = degrees * kVennPi / 180.0f;
    return Gdiplus::PointF(f.cx + d * std::cos(a), f.cy + d * std::sin(a));
}

// Three or four circles of radius m/4 around the centre, their first at `a0`.
RectF RingCircle(const VennFrame& f, float degrees)
{
    const Gdiplus::PointF p = RingCentre(f, degrees, f.m / 4);
    return CircleBox(p.X, p.Y, f.m / 4);
}

// The nested ellipses of 849 (touching the right edge) and 850 (the left).
void PaintNestedVenn(const CTableObject& t, Gdiplus::Graphics& g, bool bRight)
{
    const VennFrame f = VennFrameOf(t);
    const StringAlignment side = bRight ? kNear : kFar;
    const float dx = bRight ? 1.0f : 0.0f;
    const VennShape shapes[] = {
        {RectF(f.X, f.Y, f.W, f.H), 0, 255, side},
        {RectF(f.X + dx * f.W / 4, f.Y + f.H / 8, 3 * f.W / 4, 3 * f.H / 4), 1, 255, side},
        {RectF(f.X + dx * f.W / 2, f.Y + f.H / 4, f.W / 2, f.H / 2), 2, 150, side},
        {RectF(f.X + dx * 3 * f.W / 4, f.Y + 3 * f.H / 8, f.W / 4, f.H / 4), 3, 150, kCentre},
    };
    PaintVenn(t, g, shapes);
}

// Three circles of radius 0.35·H in a row (847 filled, 848 outlines only).
void PaintVennRow(const CTableObject& t, Gdiplus::Graphics& g, int alpha)
{
    const VennFrame f = VennFrameOf(t);
    const float r = 0.35f * f.H;
    const VennShape shapes[] = {
        {CircleBox(f.X + f.W / 4, f.cy, r), 0, alpha, kCentre},
        {CircleBox(f.X + f.W / 2, f.cy, r), 1, alpha, kCentre},
        {CircleBox(f.X + 3 * f.W / 4, f.cy, r), 2, alpha, kCentre},
    };
    PaintVenn(t, g, shapes);
}

} // namespace

void CTableObject::DrawVennChart843(Gdiplus::Graphics* pGraphics)
{
    const VennFrame f = VennFrameOf(*this);
    const VennShape shapes[] = {
        {CircleBox(f.X + f.W / 3, f.cy, f.H / 2), 0, 150, kNear},
        {CircleBox(f.X + 2 * f.W / 3, f.cy, f.H / 2), 1, 150, kFar},
    };
    PaintVenn(*this, *pGraphics, shapes);
}

void CTableObject::DrawVennChart844(Gdiplus::Graphics* pGraphics)
{
    const VennFrame f = VennFrameOf(*this);
    // The cell the table's hit test gives circle i: its row past the heading row, less the
    // row-heading base.
    const int64_t n = m_bNoColumnHeadings ? 1 : 0, h = m_bRowHeadings ? 1 : 0;
    auto cell = [&](int64_t i) { return int64_t(m_nColumns) * (i - 1 + n) + h; };
    const VennShape shapes[] = {
        {RingCircle(f, -90.0f), cell(0), 100, kCentre},
        {RingCircle(f, 30.0f), cell(1), 100, kCentre},
        {RingCircle(f, 150.0f), cell(2), 100, kCentre},
    };
    PaintVenn(*this, *pGraphics, shapes);
}

void CTableObject::DrawVennChart845(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const VennFrame f = VennFrameOf(*this);
    const VennShape outer[] = {
        {RingCircle(f, -45.0f), 1, 100, kCentre},
        {RingCircle(f, 45.0f), 2, 100, kCentre},
        {RingCircle(f, 135.0f), 3, 100, kCentre},
        {RingCircle(f, 225.0f), 4, 100, kCentre},
    };
    PaintVenn(*this, g, outer);
    // The centre circle last, lit from its middle, over the inner parts of the four.
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetChartLinePen(pen, *this, true);
    const TableCellRecord& cell = CellOrBlank(0);
    const RectF box = CircleBox(f.cx, f.cy, f.m / 8);
    Gdiplus::GraphicsPath path;
    path.AddEllipse(box);
    const Gdiplus::Color C = ChartColor(cell.clrFill);
    const Gdiplus::SolidBrush flat(C);
    g.FillPath(&flat, &path);
    g.DrawPath(&pen, &path);
    Gdiplus::PathGradientBrush lit(&path);
    lit.SetCenterColor(ChartShade(cell.clrFill, 60));
    Gdiplus::INT one = 1;
    lit.SetSurroundColors(&C, &one);
    g.FillPath(&lit, &path);
    g.DrawPath(&pen, &path);
    DrawChartText(g, FixedText(cell.szText), ChartContentFont(*this), box);
}

void CTableObject::DrawVennChart846(Gdiplus::Graphics* pGraphics)
{
    const VennFrame f = VennFrameOf(*this);
    const float r = f.H / 2;
    const VennShape shapes[] = {
        {CircleBox(f.X + f.W / 3, f.Y + f.H / 3, r), 0, kNoFill, kCentre},
        {CircleBox(f.X + 2 * f.W / 3, f.Y + f.H / 3, r), 1, kNoFill, kCentre},
        {CircleBox(f.X + f.W / 2, f.Y + 3 * f.H / 4, r), 2, kNoFill, kCentre},
    };
    PaintVenn(*this, *pGraphics, shapes);
}

void CTableObject::DrawVennChart847(Gdiplus::Graphics* pGraphics) { PaintVennRow(*this, *pGraphics, 150); }

void CTableObject::DrawVennChart848(Gdiplus::Graphics* pGraphics) { PaintVennRow(*this, *pGraphics, kNoFill); }

void CTableObject::DrawVennChart849(Gdiplus::Graphics* pGraphics) { PaintNestedVenn(*this, *pGraphics, true); }

void CTableObject::DrawVennChart850(Gdiplus::Graphics* pGraphics) { PaintNestedVenn(*this, *pGraphics, false); }

void CTableObject::DrawVennChart851(Gdiplus::Graphics* pGraphics)
{
    const VennFrame f = VennFrameOf(*this);
    const VennShape shapes[] = {{RectF(f.X, f.Y, f.W, f.H), 0, 150, kCentre}};
    PaintVenn(*this, *pGraphics, shapes);
}
