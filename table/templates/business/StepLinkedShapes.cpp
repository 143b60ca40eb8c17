// The linked box and circle steps (822, 823, 825, 827): per column a title box over a
// description box, or one ellipse, in the left part of the column, and a block arrow in the
// rest of it to the next column; the last column has none.
#include "table/templates/business/StepChartLayout.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

// The right-pointing arrow beside a box of 822 and 823: shaft half-height 4, head half-height a.
void AddBoxArrow(Gdiplus::GraphicsPath& path, int32_t X, int32_t w, float c, float a)
{
    const float x0 = float(X) + float(2 * w) / 3.0f + 2.0f, xb = float(X) + float(4 * w) / 5.0f;
    path.AddLine(x0, c - 4.0f, xb, c - 4.0f);
    path.AddLine(xb, c - 4.0f, xb, c - a);
    path.AddLine(X + w, TruncToInt(c), TruncToInt(xb), TruncToInt(c + a));
    path.AddLine(xb, c + 4.0f, x0, c + 4.0f);
    path.CloseFigure();
}

// The arrows of 825 (right, from 2 units past the ellipse) and 827 (left, touching it).
void AddCircleArrow(Gdiplus::GraphicsPath& path, bool bLeft, int32_t X, int32_t w, float c)
{
    const float end = float(X) + float(w) * 3.0f * 0.25f, xb = float(X) + float(w) * 3.5f * 0.25f;
    const float tip = float(X + w);
    if (bLeft) {
        path.AddLine(end, c, xb, c - 16.0f);
        path.AddLine(xb, c - 8.0f, tip, c - 8.0f);
        path.AddLine(X + w, TruncToInt(c + 8.0f), TruncToInt(xb), TruncToInt(c + 8.0f));
        path.AddLine(xb, c + 16.0f, end, c);
    } else {
        const float x0 = end + 2.0f;
        path.AddLine(x0, c - 8.0f, xb, c - 8.0f);
        path.AddLine(xb, c - 16.0f, tip, c);
        path.AddLine(xb, c + 16.0f, xb, c + 8.0f);
        path.AddLine(xb, c + 8.0f, x0, c + 8.0f);
    }
    path.CloseFigure();
}

void PaintCircleSteps(CTableObject& t, Gdiplus::Graphics& g, bool bOnGrid)
{
    const StepFrame f = StepColumns(t);
    if (f.n < 1 || f.nR < 1)
        return;
    const int32_t w = f.w, e = f.H / f.nR;
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetStepLinePen(pen, t);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const Gdiplus::SolidBrush arrowFill(ChartColor(t.m_clrColHeading));
    int32_t X = 0;
    for (int32_t i = 0; i < f.n; ++i) {
        SetStepWhitePen(pen);
        const Gdiplus::SolidBrush fill(StepFill(t, i));
        const RectF oval(float(X), 0.0f, float(w) * 3.0f * 0.25f, float(e));
        Gdiplus::GraphicsPath ellipse;
        ellipse.AddEllipse(oval);
        PaintStepPart(g, ellipse, &shadow, 4.0f, 4.0f, fill, pen);
        DrawStepText(g, t, i, oval, true);
        if (i + 1 == f.n)
            break;
        pen.SetColor(ChartColor(t.m_clrLine));
        pen.SetWidth(1.0f);
        Gdiplus::GraphicsPath arrow;
        AddCircleArrow(arrow, bOnGrid, X, w, float(e) * 0.5f);
        PaintStepPart(g, arrow, nullptr, 0.0f, 0.0f, arrowFill, pen);
        X += bOnGrid ? w : w + 2;
    }
}

// A box text placed by its cell's alignment, in `font`.
void DrawBoxText(Gdiplus::Graphics& g, const CTableObject& t, int64_t index, const ChartFont& font, const RectF& layout)
{
    const TableCellRecord* cell = ChartCell(t, index);
    if (cell)
        DrawChartText(g, FixedText(cell->szText), font, layout, ChartCellAlignment(cell->nAlign),
                      ChartCellAlignment(cell->nVAlign));
}

void PaintBoxSteps(CTableObject& t, Gdiplus::Graphics& g, bool bRounded)
{
    const StepFrame f = StepColumns(t);
    if (f.n < 1)
        return;
    const int32_t w = f.w, H = f.H;
    // The two boxes share H - 10 as 1 : 4; the heights stay in the rows the table has.
    const float r0 = float(double(H - 10) * 0.2), r1 = float(double(H - 10) * 0.8);
    for (int32_t row = 0; row < 2; ++row)
        if (ChartRow(t, row))
            t.m_pRows[row].fHeight = row == 0 ? r0 : r1;
    const float b = float(2 * w) / 3.0f;
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetStepLinePen(pen, t);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const Gdiplus::SolidBrush arrowFill(ChartColor(t.m_clrColHeading));
    ChartFont title = ChartColHeadingFont(t);
    title.style = Gdiplus::FontStyleRegular;
    const ChartFont content = ChartContentFont(t);
    int32_t X = 0;
    for (int32_t i = 0; i < f.n; ++i) {
        const int64_t below = int64_t(f.n) + i;
        const Gdiplus::SolidBrush topFill(StepFill(t, i)), bottomFill(StepFill(t, below));
        const int32_t x1 = TruncToInt(float(X) + b - 10.0f), bottomTop = TruncToInt(r0 + 10.0f);
        if (bRounded) {
            Gdiplus::GraphicsPath top;
            AddStepRoundBox(top, X, 0, x1, TruncToInt(r0 - 20.0f));
            PaintStepPart(g, top, &shadow, 4.0f, 4.0f, topFill, pen);
            DrawBoxText(g, t, i, title, RectF(float(X), 0.0f, float(TruncToInt(b)), float(TruncToInt(r0))));
            Gdiplus::GraphicsPath bottom;
            AddStepRoundBox(bottom, X, bottomTop, x1, H - 20);
            PaintStepPart(g, bottom, &shadow, 4.0f, 4.0f, bottomFill, pen);
            DrawBoxText(g, t, below, content,
                        RectF(float(X + 10), r0 + 10.0f, b - 20.0f, float(TruncToInt(r1 - 20.0f))));
        } else {
            const RectF top(float(X), 0.0f, float(TruncToInt(b)), float(TruncToInt(r0)));
            g.FillRectangle(&topFill, top);
            g.DrawRectangle(&pen, top);
            DrawBoxText(g, t, i, title, top);
            const RectF bottom(float(X), r0 + 10.0f, b, float(TruncToInt(r1)));
            g.FillRectangle(&bottomFill, bottom);
            g.DrawRectangle(&pen, bottom);
            DrawBoxText(g, t, below, content, bottom);
        }
        if (i + 1 == f.n)
            break;
        const float a = r0 / 4.0f;
        for (float c : {r0 * 0.5f, float(TruncToInt(r0) + 10) + r1 * 0.5f}) {
            Gdiplus::GraphicsPath arrow;
            AddBoxArrow(arrow, X, w, c, a);
            PaintStepPart(g, arrow, nullptr, 0.0f, 0.0f, arrowFill, pen);
        }
        X += w + 2;
    }
}

} // namespace

void CTableObject::DrawStepChart822(Gdiplus::Graphics* pGraphics) { PaintBoxSteps(*this, *pGraphics, false); }

void CTableObject::DrawStepChart823(Gdiplus::Graphics* pGraphics) { PaintBoxSteps(*this, *pGraphics, true); }

void CTableObject::DrawStepChart825(Gdiplus::Graphics* pGraphics) { PaintCircleSteps(*this, *pGraphics, false); }

void CTableObject::DrawStepChart827(Gdiplus::Graphics* pGraphics) { PaintCircleSteps(*this, *pGraphics, true); }
