// The header-and-body steps (816 to 818, 824, 826): per column a chevron header in the top
// quarter over a body shape, both filled with the row-0 cell; the header carries the row-0
// text and the body the row-1 text, each placed by its cell's alignment.
#include "table/templates/business/StepChartLayout.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

enum class Body { Rectangle, RoundBox, Ellipse };

struct HeaderBodyKind {
    bool bLeftHeader;
    bool bHeaderShadow;
    float headerDx, headerDy;
    Body body;
    bool bBodyShadow;
    bool bWhitePen;
};

void AddBody(Gdiplus::GraphicsPath& path, Body body, int32_t c, int32_t w, int32_t H)
{
    const int32_t top = H / 4;
    switch (body) {
    case Body::Rectangle: path.AddRectangle(Gdiplus::Rect(c + 10, top + 10, w - 20, 3 * H / 4 - 10)); break;
    case Body::RoundBox:
        AddStepRoundBox(path, c + 10, top + 10, TruncToInt(float(c + w - 10) - 10.0f), H - 10);
        break;
    case Body::Ellipse: path.AddEllipse(RectF(float(c + 20), float(top + 20), float(w - 40), float(3 * H / 4 - 30))); break;
    }
}

void PaintHeaderBodies(CTableObject& t, Gdiplus::Graphics& g, const HeaderBodyKind& k)
{
    const StepFrame f = StepColumns(t);
    if (f.n < 1)
        return;
    const int32_t w = f.w, H = f.H, band = H / 4;
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetStepOutlinePen(pen, t, k.bWhitePen);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    for (int32_t i = 0; i < f.n; ++i) {
        const int32_t c = i * w;
        const Gdiplus::SolidBrush fill(StepFill(t, i));
        Gdiplus::GraphicsPath header;
        if (k.bLeftHeader)
            AddStepLeftChevron(header, c, w, band);
        else
            AddStepRightChevron(header, c, w, band, w / 8);
        PaintStepPart(g, header, k.bHeaderShadow ? &shadow : nullptr, k.headerDx, k.headerDy, fill, pen);
        DrawStepText(g, t, i, RectF(float(c), 0.0f, float(w), float(band)), true);
        Gdiplus::GraphicsPath body;
        AddBody(body, k.body, c, w, H);
        PaintStepPart(g, body, k.bBodyShadow ? &shadow : nullptr, 4.0f, 4.0f, fill, pen);
        // The row-1 cell of a one-row table does not exist: its body stays without text.
        DrawStepText(g, t, int64_t(f.n) + i,
                     RectF(float(c + 20), float(band + 20), float(w - 40), float(3 * H / 4 - 30)), true);
    }
}

} // namespace

void CTableObject::DrawStepChart816(Gdiplus::Graphics* pGraphics)
{
    PaintHeaderBodies(*this, *pGraphics, {false, false, 0.0f, 0.0f, Body::Rectangle, false, false});
}

void CTableObject::DrawStepChart817(Gdiplus::Graphics* pGraphics)
{
    PaintHeaderBodies(*this, *pGraphics, {false, true, 4.0f, 4.0f, Body::Rectangle, true, true});
}

void CTableObject::DrawStepChart818(Gdiplus::Graphics* pGraphics)
{
    PaintHeaderBodies(*this, *pGraphics, {false, true, 5.0f, 0.0f, Body::RoundBox, true, true});
}

void CTableObject::DrawStepChart824(Gdiplus::Graphics* pGraphics)
{
    PaintHeaderBodies(*this, *pGraphics, {true, true, 5.0f, 0.0f, Body::RoundBox, true, true});
}

void CTableObject::DrawStepChart826(Gdiplus::Graphics* pGraphics)
{
    PaintHeaderBodies(*this, *pGraphics, {false, true, 5.0f, 0.0f, Body::Ellipse, true, true});
}
