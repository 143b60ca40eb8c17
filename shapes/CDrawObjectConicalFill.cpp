// The conical gradient of fill type 7 on a shape: the fan about the gradient centre, clipped to
// the outline.
#include "shapes/CDrawObject.h"

#include "core/ConicalFan.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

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
    const int32_t n = ConicalFanSteps(m_nGradientSteps);
    const float slice = 360.0f / float(2 * n - 1);
    // The angle is read unsigned, as the gradient brushes read it; reduced to one turn so the
    // slices keep their precision.
    const float theta = std::fmod(float(static_cast<uint32_t>(m_nGradientAngle)), 360.0f);
    const float radius = float(std::max(m_rcBounds.Width(), m_rcBounds.Height()));

    // Within the caller's clip (a cropped page, a clip group), which the fill hands back.
    SavedClip clip(*pGraphics);
    clip.ClipTo(pPath);
    PaintConicalFan(*pGraphics, ConicalCircle(radius), theta, slice, n, ConicalSteps(m_clrFill, m_clrFill2, n));
    clip.Restore();
}

void CDrawObject::FillConicalSectors(GraphicsPath* pPath, Graphics* pGraphics)
{
    if (!pPath || !pGraphics)
        return;
    if (static_cast<uint32_t>(m_nGradientSteps) <= 2u)
        m_nGradientSteps = 256;
    const int32_t n = ConicalFanSteps(m_nGradientSteps);
    const float radius = 2.0f * float(std::max(m_rcBounds.Width(), m_rcBounds.Height()));
    const ConicalSectorLayout* layout = FindConicalSectorLayout(m_nGradientStyle);
    if (!layout)
        return;

    SavedClip clip(*pGraphics);
    clip.ClipTo(pPath);
    const RectF circle = ConicalCircle(radius);
    const float slice = layout->fWidth / float(2 * n - 1);
    const ConicalSteps steps(m_clrFill, m_clrFill2, n);
    for (int32_t i = 0; i < layout->nCount; ++i)
        PaintConicalFan(*pGraphics, circle, layout->aCentres[i], slice, n, steps);
    clip.Restore();
}
