// The shadow a shape's painters lay under its body: the soft shadow of effect 1 or the drop
// shadow of effect 2, moved by the shadow direction.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <memory>

namespace {

// How far the drop shadow moves per direction, in multiples of the offsets; other values move
// as direction 1.
struct ShadowDirection {
    int32_t nDir;
    int32_t sx;
    int32_t sy;
};
constexpr ShadowDirection kShadowDirections[] = {
    {1, 1, 1},
    {2, -1, -1},
    {3, -1, 1},
    {4, 1, -1},
    {5, 0, 0},
};

} // namespace

void CDrawObject::DrawShadow(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath)
{
    if (m_nEffect != 1 && m_nEffect != 2)
        return;
    if (m_nEffect == 1) {
        DrawSoftShadow(pGraphics, pPath);
        return;
    }
    if (!pPath)
        return;
    const std::unique_ptr<Gdiplus::GraphicsPath> scratch(pPath->Clone());
    Gdiplus::SolidBrush brush(Gdiplus::Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha));
    // Unfilled shapes stroke their shadow in black with the shadow alpha.
    Gdiplus::Pen pen(Gdiplus::Color(Gdiplus::ARGB(m_byShadowAlpha) << 24), m_fLineWidth);

    int32_t sx = 1, sy = 1;
    for (const ShadowDirection& d : kShadowDirections)
        if (d.nDir == m_nShadowDir) {
            sx = d.sx;
            sy = d.sy;
        }
    Gdiplus::Matrix move;
    move.Translate(float(sx) * float(m_nShadowOffsetX), float(sy) * float(m_nShadowOffsetY));
    scratch->Transform(&move);
    if (m_bFilled)
        pGraphics->FillPath(&brush, scratch.get());
    else
        pGraphics->DrawPath(&pen, scratch.get());
}
