// The curve's shadows (effects 1 and 2) and its reflection (effect 5), painted before the
// curve itself.
#include "curves/CCurveObject.h"

#include "core/FloatToInt.h"
#include "core/ReflectionFade.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Where the shadow lies by its direction, in units of the offsets.
struct ShadowShift {
    int32_t dir, sx, sy;
};
constexpr ShadowShift kShadowShifts[] = {{1, 1, 1}, {2, -1, -1}, {3, -1, 1}, {4, 1, -1}, {5, 0, 0}};

// Most soft-shadow rings, whatever offsets a file gives.
constexpr int32_t kMaxShadowSteps = 1000;

ARGB WithAlpha(BYTE alpha, COLORREF c) { return Color::FromCOLORREF(c, alpha).GetValue(); }

} // namespace

void CCurveObject::DrawShadowEffect(Graphics& graphics)
{
    if (m_nEffect != 1 && m_nEffect != 2)
        return;
    const Color shade = Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha);
    Gdiplus::SolidBrush brush(shade);
    Pen pen(shade, m_fLineWidth);
    int32_t steps = std::min(m_nShadowOffsetX, m_nShadowOffsetY);
    if (m_nEffect == 1 && m_nShadowDir != 5)
        steps = 10;
    steps = std::clamp(steps, 0, kMaxShadowSteps);

    // Without a direction the shadow lies under the curve (never at the page's corner).
    float dx = 0.0f, dy = 0.0f;
    for (const ShadowShift& s : kShadowShifts)
        if (s.dir == m_nShadowDir) {
            dx = float(s.sx * m_nShadowOffsetX);
            dy = float(s.sy * m_nShadowOffsetY);
        }
    graphics.TranslateTransform(float(m_rcBounds.left) + dx, float(m_rcBounds.top) + dy);

    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    if (m_nEffect == 2) {
        if (m_bFilled)
            graphics.FillPath(&brush, &path);
        else
            graphics.DrawPath(&pen, &path);
        return;
    }
    Pen ring(shade, 1.0f);
    switch (m_nLineCap) {
    case 1: ring.SetLineCap(Gdiplus::LineCapRound, Gdiplus::LineCapRound, Gdiplus::DashCapRound); break;
    case 2: ring.SetLineCap(Gdiplus::LineCapSquare, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat); break;
    case 3: ring.SetLineCap(Gdiplus::LineCapTriangle, Gdiplus::LineCapTriangle, Gdiplus::DashCapTriangle); break;
    default: ring.SetLineCap(Gdiplus::LineCapFlat, Gdiplus::LineCapFlat, Gdiplus::DashCapFlat); break;
    }
    ring.SetLineJoin(Gdiplus::LineJoinRound);
    // The widest, faintest ring first; the alpha byte grows by one a ring and wraps.
    BYTE alpha = m_byShadowAlpha;
    for (int32_t k = steps; k >= 1; --k) {
        const Color c(WithAlpha(alpha, m_clrShadow));
        ring.SetColor(c);
        ring.SetWidth(float(2 * k));
        if (m_bFilled) {
            brush.SetColor(c);
            graphics.FillPath(&brush, &path);
        }
        graphics.DrawPath(&ring, &path);
        alpha = BYTE(alpha + 1);
    }
}

void CCurveObject::DrawReflection(Graphics& graphics)
{
    if (m_nPerspective == 5)
        return;
    const Color tint(WithAlpha(186, m_clrFill));
    const int32_t height = m_rcBounds.Height();

    GraphicsPath path;
    if (m_nCurveKind == CURVE_PATH)
        BuildTypedPath(&path);
    else
        BuildPath(&path);
    Gdiplus::Matrix toPage;
    toPage.Translate(float(m_rcBounds.left), float(m_rcBounds.top));
    path.Transform(&toPage);

    // Mirrored within the bounds by whole-unit distances from the bottom.
    std::vector<PointF> points = path.Points();
    const std::vector<BYTE> types = path.Types();
    if (points.empty())
        return;
    int32_t lowest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const int32_t d = TruncToInt(float(m_rcBounds.bottom) - points[i].Y);
        lowest = i == 0 ? d : std::min(lowest, d);
        points[i].Y = float(m_rcBounds.top + d);
    }
    GraphicsPath flipped(points.data(), types.data(), int(points.size()));
    const float gap = float(ReflectionGap(m_nEffectStyle));
    Gdiplus::Matrix down;
    down.Translate(0.0f, float(height) + gap - 2.0f * float(lowest));
    flipped.Transform(&down);

    RectF b;
    flipped.GetBounds(&b);
    RectF fade(b.X - 2.0f, b.Y - 2.0f, b.Width + 4.0f, b.Height + 4.0f);
    if (m_nPerspective == 3 || m_nPerspective == 4) {
        const float f = m_fReflectionSlant;
        PointF to[4];
        if (m_nPerspective == 3) {
            to[0] = PointF(b.X + f * b.Width, b.Y - 0.65f * f * b.Height);
            to[1] = PointF(b.X + b.Width, b.Y);
            to[2] = PointF(b.X + f * b.Width, b.Y + (1.0f - 1.95f * f) * b.Height);
            to[3] = PointF(b.X + b.Width, b.Y + b.Height);
        } else {
            to[0] = PointF(b.X, b.Y);
            to[1] = PointF(b.X + (1.0f - f) * b.Width, b.Y - 0.65f * f * b.Height);
            to[2] = PointF(b.X, b.Y + b.Height);
            to[3] = PointF(b.X + (1.0f - f) * b.Width, b.Y + (1.0f - 1.95f * f) * b.Height);
        }
        flipped.Warp(to, 4, b, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        fade.Y -= b.Height / 2.0f;
        fade.Height += b.Height;
    }
    Gdiplus::LinearGradientBrush brush(fade, tint, Color(0x00FFFFFFu), Gdiplus::LinearGradientModeVertical);
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    SetReflectionFade(brush, m_nEffectStyle);
    graphics.FillPath(&brush, &flipped);
}
