// Blend steps and filled repeat copies of a curve: copies of the outline stepping towards a
// linked curve (outlined, or filled in colours running towards the target's), and filled
// copies that shrink towards the offset corner in path gradients.
#include "curves/CCurveObject.h"

#include "core/BlendSteps.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/ReducedDetailLayer.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <utility>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The steps scale about the middle of the running size in the curve's own units, a centre that
// does not follow the steps' move.
template <class Visit>
void WalkCurveSteps(const CRect& bounds, const BlendPlan& plan, const GraphicsPath& outline, Visit&& visit)
{
    WalkBlendSteps(plan, outline, RectF(0.0f, 0.0f, float(bounds.Width()), float(bounds.Height())),
                   BlendStepper::Centre::StaysPut, Gdiplus::FillModeAlternate, 0.0f, visit);
}

} // namespace

void CCurveObject::AddBlendSteps(GraphicsPath* pPath)
{
    if (!pPath || m_bFilled || !m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    CDiagramObject* target = FindBlendTarget(*this);
    if (!target)
        return;
    const GraphicsPath outline(*pPath);
    WalkCurveSteps(m_rcBounds, BlendPlan::Between(m_rcBounds, target->m_rcBounds), outline,
                   [pPath](int32_t, GraphicsPath& step) { pPath->AddPath(&step, FALSE); });
}

void CCurveObject::FillBlendSteps(Gdiplus::Graphics& graphics, GraphicsPath& path)
{
    if (!m_bLinkSource || m_strLinkId.IsEmpty())
        return;
    // The steps carry the outline; the source's own is drawn only as the target asks.
    m_bNoOutline = TRUE;
    CDiagramObject* target = FindBlendTarget(*this);
    if (!target)
        return;
    const bool outlined = !target->m_bNoOutline;
    Gdiplus::Pen pen(Color::FromCOLORREF(target->m_clrLine), 1.0f);
    if (outlined)
        graphics.DrawPath(&pen, &path);
    const BlendPlan plan = BlendPlan::Between(m_rcBounds, target->m_rcBounds);
    const GraphicsPath outline(path);
    WalkCurveSteps(m_rcBounds, plan, outline, [&](int32_t i, GraphicsPath& step) {
        const Gdiplus::SolidBrush brush(Color(BlendStepColor(m_clrFill, target->m_clrFill, plan.steps, i)));
        graphics.FillPath(&brush, &step);
        if (outlined)
            graphics.DrawPath(&pen, &step);
    });
}

void CCurveObject::FillRepeatCopies(Gdiplus::Graphics* pGraphics)
{
    const int32_t count = RepeatCopyCount(m_nRepeatCount);
    const float step = m_fRepeatStep;
    if (!pGraphics || step == 0.0f || count == 0 || !m_bRepeatFilled || !std::isfinite(step))
        return;
    // The outline with its effects is the same for every copy: built once, then scaled.
    GraphicsPath shaped;
    BuildPath(&shaped);
    ApplyPathEffects(&shaped);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const PointF anchor(float(TruncToInt((1.0f - 0.01f * float(m_nRepeatOffsetX)) * w)),
                        float(TruncToInt((1.0f - 0.01f * float(m_nRepeatOffsetY)) * h)));
    m_nFillType = 3;
    m_nGradientStyle = 17;

    auto copyAt = [&](int32_t k) {
        GraphicsPath copy(shaped);
        if (k == 0)
            return copy;
        const float t = m_bRepeatEvenSteps ? 0.1f * float(k) * step : 0.5f * float(k) * float(k) / (step * step);
        const float s = 1.0f - 0.1f * t;
        // A step too small for its square leaves no copy to paint.
        if (!std::isfinite(t) || !std::isfinite(0.05f * t * anchor.X) || !std::isfinite(0.05f * t * anchor.Y))
            return GraphicsPath();
        Gdiplus::Matrix m(s, 0.0f, 0.0f, s, 0.05f * t * anchor.X, 0.05f * t * anchor.Y);
        copy.Transform(&m);
        return copy;
    };
    auto colorOf = [&](int32_t k) {
        return k == 0 ? ColorrefToArgb(m_clrFill2, m_byFill2Alpha) : BlendStepColor(m_clrFill, m_clrFill2, count, k);
    };
    // Only what shows is painted: a copy outside the visible area, or under the next copy
    // when that one covers all of the area in opaque colours, is passed over (a damaged file
    // can ask for a thousand copies far larger than the page).
    const RectF visible = VisibleWorldArea(*pGraphics, 1.0f);
    const bool laterCopiesOpaque = [&] {
        GraphicsPath probe;
        probe.AddRectangle(RectF(0, 0, 1, 1));
        Gdiplus::PathGradientBrush brush(&probe);
        RectF box(0, 0, 1, 1);
        Gdiplus::ARGB opaque = colorOf(1);
        SetupPathGradient(&brush, &box, &opaque, 1);
        return PaintsOpaque(brush);
    }();
    // A thousand copies, each as large as the page or of thousands of corners, would keep a
    // paint going for seconds: then only every n-th is filled (with its own step colour), and
    // the last.
    RectF whole;
    shaped.GetBounds(&whole);
    std::vector<RectF> boxes;
    for (int32_t k = 0; k < count; ++k) {
        const float t = k == 0 ? 0.0f : m_bRepeatEvenSteps ? 0.1f * float(k) * step : 0.5f * float(k) * float(k) / (step * step);
        const float s = 1.0f - 0.1f * t;
        boxes.push_back(std::isfinite(t) ? RectF(whole.X * s + 0.05f * t * anchor.X, whole.Y * s + 0.05f * t * anchor.Y,
                                                 whole.Width * s, whole.Height * s)
                                         : RectF());
    }
    const int32_t stride = ReducedDetail::CopyStride(boxes, double(shaped.GetPointCount()), visible,
                                                     ReducedDetail::PixelsPerUnit(*pGraphics));
    FillShownCopies(count, stride, visible, laterCopiesOpaque, copyAt, [&](int32_t i, GraphicsPath& path) {
        RectF box;
        path.GetBounds(&box);
        Gdiplus::PathGradientBrush brush(&path);
        Gdiplus::ARGB surround = colorOf(i);
        SetupPathGradient(&brush, &box, &surround, 1);
        pGraphics->FillPath(&brush, &path);
    });
}
