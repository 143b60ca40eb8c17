// The conical gradient of fill type 7 on a curve: the fan (or, for styles 19 to 21, the
// sectors) about the centre moved by the gradient offsets, clipped to the outline, which is
// stroked afterwards.
#include "curves/CCurveObject.h"

#include "core/ConicalFan.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

RectF CCurveObject::ConicalSquare(float radius) const
{
    // Centred in page units, painted in the curve's own units.
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const float cx = w / 2.0f + (w / 2.0f) * m_fGradientOffsetX;
    const float cy = h / 2.0f + (h / 2.0f) * m_fGradientOffsetY;
    return RectF(cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);
}

void CCurveObject::FillConicalGradient(Graphics& graphics, Gdiplus::Pen* pen)
{
    if (FindConicalSectorLayout(m_nGradientStyle)) {
        FillSectorGradient(graphics, pen);
        return;
    }
    TranslateToOrigin(graphics);
    GraphicsPath outline;
    BuildPath(&outline);
    const int32_t n = ConicalFanSteps(m_nGradientSteps);
    const float slice = 360.0f / float(2 * n - 1);
    // Read unsigned, reduced to one turn so the slices keep their precision.
    const float angle = std::fmod(float(static_cast<uint32_t>(m_nGradientAngle)), 360.0f);
    const float radius = float(std::max(m_rcBounds.Width(), m_rcBounds.Height()));
    // Within the caller's clip (a cropped page), which the fill hands back.
    SavedClip clip(graphics);
    clip.ClipTo(&outline);
    PaintConicalFan(graphics, ConicalSquare(radius), angle, slice, n, ConicalSteps(m_clrFill, m_clrFill2, n));
    clip.Restore();
    if (pen)
        graphics.DrawPath(pen, &outline);
}

void CCurveObject::FillSectorGradient(Graphics& graphics, Gdiplus::Pen* pen)
{
    const ConicalSectorLayout* layout = FindConicalSectorLayout(m_nGradientStyle);
    if (!layout)
        return;
    if (static_cast<uint32_t>(m_nGradientSteps) < 3u)
        m_nGradientSteps = 256;
    TranslateToOrigin(graphics);
    GraphicsPath outline;
    BuildPath(&outline);
    const int32_t n = ConicalFanSteps(m_nGradientSteps);
    const float slice = layout->fWidth / float(2 * n - 1);
    const RectF square = ConicalSquare(2.0f * float(std::max(m_rcBounds.Width(), m_rcBounds.Height())));
    const ConicalSteps steps(m_clrFill, m_clrFill2, n);
    SavedClip clip(graphics);
    clip.ClipTo(&outline);
    for (int32_t i = 0; i < layout->nCount; ++i)
        PaintConicalFan(graphics, square, layout->aCentres[i], slice, n, steps);
    clip.Restore();
    if (pen)
        graphics.DrawPath(pen, &outline);
}
