// The vertical step stacks (828 to 832): one box or pill per row from the top down, 20 units
// apart, a small block arrow in each gap; 832's pills step 20 units right like a staircase.
#include "table/templates/business/StepChartLayout.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

enum class Shape { Box, Pill };

// The arrow in the gap under a shape whose bottom is g, centred on m; h is the head's left corner.
void AddStackArrow(Gdiplus::GraphicsPath& path, bool bUp, int32_t m, int32_t h, int32_t g)
{
    if (bUp) {
        path.AddLine(m, g, h, g + 10);
        path.AddLine(m - 8, g + 10, m - 8, g + 20);
        path.AddLine(m + 8, g + 20, m + 8, g + 10);
        path.AddLine(m + 16, g + 10, m, g);
    } else {
        path.AddLine(m, g + 20, h, g + 10);
        path.AddLine(m - 8, g + 10, m - 8, g);
        path.AddLine(m + 8, g, m + 8, g + 10);
        path.AddLine(m + 16, g + 10, m, g + 20);
    }
    path.CloseFigure();
}

void PaintStack(CTableObject& t, Gdiplus::Graphics& g, Shape shape, bool bUp, bool bStairs)
{
    const StepFrame f = StepRows(t);
    if (f.n < 1)
        return;
    const int32_t W = f.W, stair = bStairs ? 20 * f.n - 20 : 0, L = W - stair;
    // With too little height for the gaps the shapes vanish; the arrows and gaps remain.
    const int32_t bh = (f.H - 20 * f.n + 20) / f.n;
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetStepLinePen(pen, t);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const Gdiplus::SolidBrush arrowFill(ChartColor(t.m_clrColHeading));
    int32_t X = 0, Y = 0;
    for (int32_t i = 0; i < f.n; ++i) {
        if (bh > 0) {
            const RectF rect{float(X), float(Y), float(L), float(bh)};
            Gdiplus::GraphicsPath path;
            if (shape == Shape::Box)
                path.AddRectangle(rect);
            else
                AddStepPill(path, rect.X, rect.Y, rect.Width, rect.Height);
            const Gdiplus::SolidBrush fill(StepFill(t, i));
            PaintStepPart(g, path, &shadow, 3.0f, 3.0f, fill, pen);
            DrawStepText(g, t, i, rect, true);
        }
        if (i + 1 == f.n)
            break;
        const int32_t m = X + L / 2, h = TruncToInt(float(L) * 0.5f - 16.0f + float(X));
        Gdiplus::GraphicsPath arrow;
        AddStackArrow(arrow, bUp, m, h, Y + bh);
        PaintStepPart(g, arrow, nullptr, 0.0f, 0.0f, arrowFill, pen);
        if (bStairs)
            X += 20;
        Y += bh + 20;
    }
}

} // namespace

void CTableObject::DrawStepChart828(Gdiplus::Graphics* pGraphics) { PaintStack(*this, *pGraphics, Shape::Box, false, false); }

void CTableObject::DrawStepChart829(Gdiplus::Graphics* pGraphics) { PaintStack(*this, *pGraphics, Shape::Box, true, false); }

void CTableObject::DrawStepChart830(Gdiplus::Graphics* pGraphics) { PaintStack(*this, *pGraphics, Shape::Pill, false, false); }

void CTableObject::DrawStepChart831(Gdiplus::Graphics* pGraphics) { PaintStack(*this, *pGraphics, Shape::Pill, true, false); }

void CTableObject::DrawStepChart832(Gdiplus::Graphics* pGraphics) { PaintStack(*this, *pGraphics, Shape::Pill, false, true); }
