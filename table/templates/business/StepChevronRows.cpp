// The chevron step rows (813 to 815, 819 to 821): one full-height chevron per column, filled
// with its row-0 cell and carrying that cell's text, centred; 819 interlocks its chevrons under
// a banner that carries column 0's name.
#include "table/templates/business/StepChartLayout.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

enum class Chevron { Right, RightFlatFirst, Left };

// dx and dy take effect only with bShadow set.
struct ChevronRowKind {
    Chevron outline;
    bool bShadow;
    float dx, dy;
    bool bWhitePen;
};

void PaintChevronRow(CTableObject& t, Gdiplus::Graphics& g, const ChevronRowKind& k)
{
    const StepFrame f = StepColumns(t);
    if (f.n < 1)
        return;
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetStepOutlinePen(pen, t, k.bWhitePen);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    for (int32_t i = 0; i < f.n; ++i) {
        // A chevron's tip ends where the next column starts, and the next one's notch lies w / 5
        // further on. With w = 50, the tip is at 50 and the notch at 60, which leaves an
        // arrow-shaped gap of 10.
        const int32_t c = i * f.w;
        Gdiplus::GraphicsPath path;
        if (k.outline == Chevron::Left) {
            AddStepLeftChevron(path, c, f.w, f.H);
        } else if (k.outline == Chevron::RightFlatFirst && i == 0) {
            // The first step has a straight left edge in place of the notch. Column 0 starts at x
            // = 0, so c is left out.
            const int32_t p = 4 * f.w / 5;
            path.AddLine(0, 0, p, 0);
            path.AddLine(p, 0, f.w, f.H / 2);
            path.AddLine(p, f.H, 0, f.H);
            path.CloseFigure();
        } else {
            AddStepRightChevron(path, c, f.w, f.H, f.w / 5);
        }
        const Gdiplus::SolidBrush fill(StepFill(t, i));
        // Parts are painted left to right, so a later step's shadow can fall on the step before
        // it.
        PaintStepPart(g, path, k.bShadow ? &shadow : nullptr, k.dx, k.dy, fill, pen);
        DrawStepText(g, t, i, RectF(float(c), 0.0f, float(f.w), float(f.H)), false);
    }
}

QString ColumnName(const CTableObject& t, int64_t index)
{
    // A missing column array or an index out of range gives an empty name.
    return t.m_pColumns && index >= 0 && index < int64_t(t.m_nColumns) ? FixedText(t.m_pColumns[index].szName)
                                                                        : QString();
}

} // namespace

void CTableObject::DrawStepChart813(Gdiplus::Graphics* pGraphics)
{
    PaintChevronRow(*this, *pGraphics, {Chevron::Right, false, 0.0f, 0.0f, false});
}

void CTableObject::DrawStepChart814(Gdiplus::Graphics* pGraphics)
{
    PaintChevronRow(*this, *pGraphics, {Chevron::Right, true, 4.0f, 5.0f, true});
}

void CTableObject::DrawStepChart815(Gdiplus::Graphics* pGraphics)
{
    PaintChevronRow(*this, *pGraphics, {Chevron::Right, true, 4.0f, 0.0f, true});
}

void CTableObject::DrawStepChart820(Gdiplus::Graphics* pGraphics)
{
    PaintChevronRow(*this, *pGraphics, {Chevron::RightFlatFirst, true, 4.0f, 0.0f, true});
}

void CTableObject::DrawStepChart821(Gdiplus::Graphics* pGraphics)
{
    // The negative offset throws the shadow to the left, the side the tips point to.
    PaintChevronRow(*this, *pGraphics, {Chevron::Left, true, -4.0f, 0.0f, true});
}

// Interlocking chevrons from H/5 down, the first rising to the top edge, under a banner from
// the first step's slope to the right edge.
void CTableObject::DrawStepChart819(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const StepFrame f = StepColumns(*this);
    if (f.n < 1)
        return;
    const int32_t W = f.W, H = f.H, w = f.w, top = H / 5, mid = H / 2;
    Gdiplus::Pen pen(ChartColor(m_clrLine));
    SetStepLinePen(pen, *this);
    for (int32_t i = 0; i < f.n; ++i) {
        const int32_t c = i * w, p = c + 4 * w / 5;
        Gdiplus::GraphicsPath path;
        if (i == 0) {
            // The top edge stops at 2w/3 and slopes down to the shoulder at 4w/5, which leaves
            // room for the banner. With w = 60 and H = 100, the slope runs from (40, 0) to (48,
            // 20).
            path.AddLine(0, 0, 2 * w / 3, 0);
            path.AddLine(p, top, w, mid);
            path.AddLine(p, H, 0, H);
            path.AddLine(0, H, 0, 0);
        } else {
            // The tail reaches back to the previous shoulder and its notch sits on the previous
            // tip, so the steps meet without a gap. With w = 50, step 1 has its tail at 40 and its
            // notch at 50, just where step 0 has shoulder and tip. When w is no multiple of 5,
            // rounding can shift the tail by a unit.
            const int32_t back = c - w / 5;
            path.AddLine(back, top, TruncToInt(float(4 * w) / 5.0f + float(c)), top);
            path.AddLine(p, top, c + w, mid);
            path.AddLine(p, H, c, H);
            path.AddLine(back, H, c, mid);
        }
        path.CloseFigure();
        const Gdiplus::SolidBrush fill(StepFill(*this, i));
        PaintStepPart(g, path, nullptr, 0.0f, 0.0f, fill, pen);
        DrawStepText(g, *this, i, RectF(float(c), 0.0f, float(w), float(H)), false);
    }
    Gdiplus::GraphicsPath banner;
    // The left side repeats the first step's slope, so both share that edge; a change to one needs
    // the same change in the other.
    banner.AddLine(2 * w / 3, 0, 4 * w / 5, top);
    // The right end is measured from W, not from n * w, so the banner takes up any remainder of
    // the column division. With W = 300 and w = 60, it ends at 288 below and 280 above.
    banner.AddLine(4 * w / 5, top, TruncToInt(float(W) - float(w) / 5.0f), top);
    banner.AddLine(W - w / 3, 0, 2 * w / 3, 0);
    banner.CloseFigure();
    const Gdiplus::SolidBrush bannerFill(ChartColor(m_clrColHeading));
    PaintStepPart(g, banner, nullptr, 0.0f, 0.0f, bannerFill, pen);
    DrawChartText(g, ColumnName(*this, 0), ChartColHeadingFont(*this),
                  RectF(float(w), 0.0f, float(W - w), float(top)));
}
