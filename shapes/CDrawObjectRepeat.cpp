// Repeat copies: the shape's outline drawn again inside itself over ever smaller rectangles,
// either added to the stroked outline or filled one over the other in path gradients.
#include "shapes/CDrawObject.h"

#include "core/BlendSteps.h"
#include "core/GeometryHelpers.h"
#include "core/ReducedDetailLayer.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "shapes/KeepStoredOutline.h"

#include <cmath>
#include <utility>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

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
    // A thousand copies of an outline of thousands of corners make one path too large to fill
    // and stroke in reasonable time: past a work budget only every n-th copy, and the last, is
    // added. The copies shrink, so the first is the largest.
    int32_t stride = 1;
    for (int32_t i = 1; i <= k; ++i) {
        r.X += dx;
        r.Y += dy;
        r.Width -= 2.0f * dx;
        r.Height -= 2.0f * dy;
        r.X += dx * ox;
        r.Y += dy * oy;
        if (i % stride == 0 || i == k) {
            GraphicsPath copy(pPath->GetFillMode());
            BuildPath(&copy, r, 0.0f);
            ApplyPathEffects(&copy, nullptr);
            pPath->AddPath(&copy, FALSE);
            if (i == 1)
                stride = RepeatOutlineStride(k, copy);
        }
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
    const RectF shape = ToRectF(m_rcShape);
    const KeepStoredOutline keep(*this);
    const float ox = float(m_nRepeatOffsetX);
    const float oy = float(m_nRepeatOffsetY);

    // The first fill is all second colour; then the surround runs from the fill colour
    // towards the second colour.
    const Gdiplus::ARGB surround = ColorrefToArgb(m_clrFill2, m_byFill2Alpha);

    m_nFillType = 3;
    m_nGradientStyle = 17;
    // Only what shows is painted: a copy outside the visible area, or hidden under the next copy
    // when that one covers all of the area in opaque colours, is passed over (a hostile file can
    // ask for a thousand copies of a figure far larger than the page).
    const RectF visible = VisibleWorldArea(*pGraphics, 1.0f);
    // Every copy after the first has an opaque surround: whether its fill hides what it covers
    // is the same for all of them, found once on a brush of a small figure.
    const bool laterCopiesOpaque = [&] {
        GraphicsPath probe;
        probe.AddRectangle(RectF(0, 0, 1, 1));
        Gdiplus::PathGradientBrush brush(&probe);
        Gdiplus::ARGB opaque = ColorrefToArgb(m_clrFill);
        RectF r = shape;
        SetupPathGradient(&brush, &r, &opaque, 1);
        return PaintsOpaque(brush);
    }();
    // The copies' rectangles and surround colours, first to last; the last one is never filled,
    // it only says whether the one before it shows.
    std::vector<RectF> rects{shape};
    std::vector<Gdiplus::ARGB> surrounds{surround};
    {
        RectF r = shape;
        float dx = (r.Width - step * float(k)) / float(k);
        float dy = (r.Height - step * float(k)) / float(k);
        for (int32_t i = 1; i <= k; ++i) {
            if (!m_bRepeatEvenSteps)
                dx = dy = float(i) * 0.1f * step;
            r.X += dx + ox;
            r.Y += dy + oy;
            r.Width -= 2.0f * dx;
            r.Height -= 2.0f * dy;
            rects.push_back(r);
            surrounds.push_back(BlendStepColor(m_clrFill, m_clrFill2, k, i));
        }
    }
    const auto build = [&](int32_t i) {
        GraphicsPath path(pPath->GetFillMode());
        BuildPath(&path, rects[size_t(i)], 0.0f);
        ApplyPathEffects(&path, nullptr);
        return path;
    };
    // A thousand copies, each as large as the page or of thousands of corners, would keep a
    // paint going for seconds: then only every n-th is filled (with its own step colour), and
    // the last.
    const int32_t stride = ReducedDetail::CopyStride(std::vector<RectF>(rects.begin(), rects.end() - 1),
                                                     double(pPath->GetPointCount()), visible,
                                                     ReducedDetail::PixelsPerUnit(*pGraphics));
    FillShownCopies(k, stride, visible, laterCopiesOpaque, build, [&](int32_t i, GraphicsPath& path) {
        Gdiplus::PathGradientBrush brush(&path);
        RectF rect = rects[size_t(i)];
        Gdiplus::ARGB colour = surrounds[size_t(i)];
        SetupPathGradient(&brush, &rect, &colour, 1);
        pGraphics->FillPath(&brush, &path);
    });
}
