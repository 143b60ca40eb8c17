// Repeat copies: the shape's outline drawn again inside itself over ever smaller rectangles,
// either added to the stroked outline or filled one over the other in path gradients.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "shapes/KeepStoredOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// A stored count is taken from the file as it stands; past this many copies every further one
// is too small to see, and a damaged count must not keep a paint from ending.
constexpr int32_t kMaxRepeatCopies = 1000;

int32_t RepeatCopyCount(int32_t stored)
{
    return std::clamp(stored, 0, kMaxRepeatCopies);
}

// Whether every colour the brush can paint is opaque: its fill then hides whatever it covers.
bool PaintsOpaque(const Gdiplus::PathGradientBrush& brush)
{
    Gdiplus::Color c;
    if (brush.GetCenterColor(&c) != Gdiplus::Ok || c.GetA() != 255)
        return false;
    Gdiplus::INT n = brush.GetSurroundColorCount();
    std::vector<Gdiplus::Color> colors(size_t(std::max(n, 1)));
    if (n < 1 || brush.GetSurroundColors(colors.data(), &n) != Gdiplus::Ok)
        return false;
    for (Gdiplus::INT i = 0; i < n; ++i)
        if (colors[size_t(i)].GetA() != 255)
            return false;
    const Gdiplus::INT m = brush.GetInterpolationColorCount();
    if (m > 0) {
        std::vector<Gdiplus::Color> preset(static_cast<size_t>(m));
        std::vector<Gdiplus::REAL> positions(static_cast<size_t>(m));
        if (brush.GetInterpolationColors(preset.data(), positions.data(), m) != Gdiplus::Ok)
            return false;
        for (const Gdiplus::Color& p : preset)
            if (p.GetA() != 255)
                return false;
    }
    return true;
}

// Whether `path` filled (in the graphics' world) can show anything inside `visible`.
bool Meets(const GraphicsPath& path, const RectF& visible)
{
    RectF bounds;
    if (path.GetPointCount() == 0 || path.GetBounds(&bounds) != Gdiplus::Ok)
        return false;
    return QRectF(bounds.X, bounds.Y, bounds.Width, bounds.Height)
        .normalized()
        .intersects(QRectF(visible.X, visible.Y, visible.Width, visible.Height));
}

// Whether `path` filled covers all of `visible`.
bool Covers(const GraphicsPath& path, const RectF& visible)
{
    return Meets(path, visible) && path.ToQPainterPath().contains(QRectF(visible.X, visible.Y, visible.Width, visible.Height));
}

} // namespace

void CDrawObject::AddRepeatCopies(GraphicsPath* pPath)
{
    const int32_t k = RepeatCopyCount(m_nRepeatCount);
    const float step = m_fRepeatStep;
    if (!pPath || m_bRepeatFilled || step == 0.0f || k == 0)
        return;
    RectF r = ToRectF(m_rcShape);
    float dx = r.Width / (float(k) * step);
    float dy = r.Height / (float(k) * step);
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    const float ox = float(m_nRepeatOffsetX) * 0.01f;
    const float oy = float(m_nRepeatOffsetY) * 0.01f;
    const KeepStoredOutline keep(*this);
    for (int32_t i = 1; i <= k; ++i) {
        r.X += dx;
        r.Y += dy;
        r.Width -= 2.0f * dx;
        r.Height -= 2.0f * dy;
        r.X += dx * ox;
        r.Y += dy * oy;
        GraphicsPath copy(pPath->GetFillMode());
        BuildPath(&copy, r, 0.0f);
        ApplyPathEffects(&copy, nullptr);
        pPath->AddPath(&copy, FALSE);
        // Uneven steps: each copy moves in further than the one before.
        if (!m_bRepeatEvenSteps)
            dx = dy = float(i) * 0.1f * step;
    }
}

void CDrawObject::FillRepeatCopies(Gdiplus::Graphics* pGraphics, GraphicsPath* pPath)
{
    const int32_t k = RepeatCopyCount(m_nRepeatCount);
    const float step = m_fRepeatStep;
    if (!pGraphics || !pPath || !m_bRepeatFilled || step == 0.0f || k == 0)
        return;
    RectF r = ToRectF(m_rcShape);
    const KeepStoredOutline keep(*this);
    GraphicsPath copy(pPath->GetFillMode());
    BuildPath(&copy, r, 0.0f);
    ApplyPathEffects(&copy, nullptr);
    float dx = (r.Width - step * float(k)) / float(k);
    float dy = (r.Height - step * float(k)) / float(k);
    const float ox = float(m_nRepeatOffsetX);
    const float oy = float(m_nRepeatOffsetY);

    // The first fill is all second colour; then the surround runs from the fill colour
    // towards the second colour.
    const BYTE fr = GetRValue(m_clrFill);
    const BYTE fg = GetGValue(m_clrFill);
    const BYTE fb = GetBValue(m_clrFill);
    const float dr = float(int32_t(fr) - int32_t(GetRValue(m_clrFill2))) / float(k);
    const float dg = float(int32_t(fg) - int32_t(GetGValue(m_clrFill2))) / float(k);
    const float db = float(int32_t(fb) - int32_t(GetBValue(m_clrFill2))) / float(k);
    Gdiplus::ARGB surround = ColorrefToArgb(m_clrFill2, m_byFill2Alpha);

    m_nFillType = 3;
    m_nGradientStyle = 17;
    // Only what shows is painted: a copy outside the visible area, or hidden under the next copy
    // when that one covers all of the area in opaque colours, is passed over (a hostile file can
    // ask for a thousand copies of a figure far larger than the page).
    const RectF visible = VisibleWorldArea(*pGraphics, 1.0f);
    struct Fill {
        GraphicsPath path;
        RectF rect;
        Gdiplus::ARGB surround;
    };
    auto nextCopy = [&](int32_t i) {
        if (!m_bRepeatEvenSteps)
            dx = dy = float(i) * 0.1f * step;
        r.X += dx + ox;
        r.Y += dy + oy;
        r.Width -= 2.0f * dx;
        r.Height -= 2.0f * dy;
        Fill next{GraphicsPath(pPath->GetFillMode()), r, 0};
        BuildPath(&next.path, r, 0.0f);
        ApplyPathEffects(&next.path, nullptr);
        const BYTE cr = BYTE(int32_t(fr) - TruncToInt(float(i) * dr));
        const BYTE cg = BYTE(int32_t(fg) - TruncToInt(float(i) * dg));
        const BYTE cb = BYTE(int32_t(fb) - TruncToInt(float(i) * db));
        next.surround = Gdiplus::Color::MakeARGB(255, cr, cg, cb);
        return next;
    };
    // Every copy after the first has an opaque surround: whether its fill hides what it covers
    // is the same for all of them, found once on a brush of a small figure.
    const bool laterCopiesOpaque = [&] {
        GraphicsPath probe;
        probe.AddRectangle(RectF(0, 0, 1, 1));
        Gdiplus::PathGradientBrush brush(&probe);
        Gdiplus::ARGB opaque = Gdiplus::Color::MakeARGB(255, fr, fg, fb);
        SetupPathGradient(&brush, &r, &opaque, 1);
        return PaintsOpaque(brush);
    }();
    Fill current{std::move(copy), r, surround};
    for (int32_t i = 1; i <= k; ++i) {
        // The copy after this one; the last one built is never filled.
        Fill next = nextCopy(i);
        const bool shows = Meets(current.path, visible);
        const bool hidden = shows && i < k && laterCopiesOpaque && Covers(next.path, visible);
        if (shows && !hidden) {
            Gdiplus::PathGradientBrush brush(&current.path);
            SetupPathGradient(&brush, &current.rect, &current.surround, 1);
            pGraphics->FillPath(&brush, &current.path);
        }
        current = std::move(next);
    }
}
