// The conical gradient of fill type 7: GDI+ has no angular brush, so the colour steps are
// painted as a fan of narrow pie slices about the gradient centre, clipped to the outline.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// The sector layouts of gradient styles 19 to 21: the width of each sector and the centres
// of the sectors in drawing order, in degrees.
struct ConicalSectorLayout {
    int32_t nStyle;
    float fWidth;
    int32_t nCount;
    float aCentres[4];
};
constexpr ConicalSectorLayout kConicalSectors[] = {
    {19, 90.0f, 4, {45.0f, 135.0f, 225.0f, 315.0f}},
    {20, 180.0f, 2, {90.0f, 270.0f}},
    {21, 120.0f, 3, {-90.0f, 30.0f, 150.0f}},
};

// The colour steps from the fill colour to the second fill colour, opaque; step 0 is the fill
// colour itself, also when there is a single step.
class ConicalSteps {
public:
    ConicalSteps(COLORREF from, COLORREF to, int32_t n) : m_from(from)
    {
        const float div = float(n - 1);
        m_dr = (float(GetRValue(to)) - float(GetRValue(from))) / div;
        m_dg = (float(GetGValue(to)) - float(GetGValue(from))) / div;
        m_db = (float(GetBValue(to)) - float(GetBValue(from))) / div;
    }
    Color At(int32_t k) const
    {
        if (k == 0)
            return Color::FromCOLORREF(m_from);
        const float fk = float(k);
        return Color(BYTE(255), BYTE(TruncToInt(float(GetRValue(m_from)) + fk * m_dr)),
                     BYTE(TruncToInt(float(GetGValue(m_from)) + fk * m_dg)),
                     BYTE(TruncToInt(float(GetBValue(m_from)) + fk * m_db)));
    }

private:
    COLORREF m_from;
    float m_dr = 0.0f;
    float m_dg = 0.0f;
    float m_db = 0.0f;
};

// A stored step count as the fan uses it: at least one slice, and never so many that a paint
// from a damaged file would lay hundreds of thousands of slices.
int32_t FanSteps(int32_t stored)
{
    const uint32_t n = static_cast<uint32_t>(stored);
    return int32_t(std::clamp<uint32_t>(n, 1u, uint32_t(CDrawObject::kMaxConicalSteps)));
}

// The fan of one sector centred on `centre`: the fill colour astride the centre, then each
// step on both sides, growing away from it. Each slice is filled on its own.
void PaintFan(Graphics* pGraphics, const RectF& circle, float centre, float slice, int32_t n,
              const ConicalSteps& steps)
{
    GraphicsPath pie;
    Gdiplus::SolidBrush brush(steps.At(0));
    pie.AddPie(circle, centre + slice / 2.0f, -slice);
    pGraphics->FillPath(&brush, &pie);
    pie.Reset();
    for (int32_t k = 1; k < n; ++k) {
        Gdiplus::SolidBrush stepBrush(steps.At(k));
        const float offset = float(k - 1) * slice;
        pie.AddPie(circle, centre + slice / 2.0f + offset, slice);
        pGraphics->FillPath(&stepBrush, &pie);
        pie.Reset();
        pie.AddPie(circle, centre - slice / 2.0f - offset, -slice);
        pGraphics->FillPath(&stepBrush, &pie);
        pie.Reset();
    }
}

} // namespace

RectF CDrawObject::ConicalCircle(float radius) const
{
    const float x = float(m_rcBounds.left), y = float(m_rcBounds.top);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const float cx = x + w / 2.0f + (w / 2.0f) * m_fGradientOffsetX;
    const float cy = y + h / 2.0f + (h / 2.0f) * m_fGradientOffsetY;
    return RectF(cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);
}

void CDrawObject::FillConicalGradient(GraphicsPath* pPath, Graphics* pGraphics)
{
    if (!pPath || !pGraphics)
        return;
    if (m_nGradientStyle >= 19 && m_nGradientStyle <= 21) {
        FillConicalSectors(pPath, pGraphics);
        return;
    }
    const int32_t n = FanSteps(m_nGradientSteps);
    const float slice = 360.0f / float(2 * n - 1);
    // The angle is read unsigned, as the gradient brushes read it; reduced to one turn so the
    // slices keep their precision.
    const float theta = std::fmod(float(static_cast<uint32_t>(m_nGradientAngle)), 360.0f);
    const float radius = float(std::max(m_rcBounds.Width(), m_rcBounds.Height()));

    // Within the caller's clip (a cropped page, a clip group), which the fill hands back.
    SavedClip clip(*pGraphics);
    clip.ClipTo(pPath);
    PaintFan(pGraphics, ConicalCircle(radius), theta, slice, n, ConicalSteps(m_clrFill, m_clrFill2, n));
    clip.Restore();
}

void CDrawObject::FillConicalSectors(GraphicsPath* pPath, Graphics* pGraphics)
{
    if (!pPath || !pGraphics)
        return;
    if (static_cast<uint32_t>(m_nGradientSteps) <= 2u)
        m_nGradientSteps = 256;
    const int32_t n = FanSteps(m_nGradientSteps);
    const float radius = 2.0f * float(std::max(m_rcBounds.Width(), m_rcBounds.Height()));
    const ConicalSectorLayout* layout = nullptr;
    for (const ConicalSectorLayout& l : kConicalSectors)
        if (l.nStyle == m_nGradientStyle)
            layout = &l;
    if (!layout)
        return;

    SavedClip clip(*pGraphics);
    clip.ClipTo(pPath);
    const RectF circle = ConicalCircle(radius);
    const float slice = layout->fWidth / float(2 * n - 1);
    const ConicalSteps steps(m_clrFill, m_clrFill2, n);
    for (int32_t i = 0; i < layout->nCount; ++i)
        PaintFan(pGraphics, circle, layout->aCentres[i], slice, n, steps);
    clip.Restore();
}
