#include "core/BlendSteps.h"

#include "core/CDiagramObject.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

using Gdiplus::ARGB;
using Gdiplus::PointF;
using Gdiplus::RectF;

CDiagramObject* FindBlendTarget(CDiagramObject& source)
{
    CDiagramObject* target = g_pActiveView ? g_pActiveView->FindLinkTarget(source.m_strLinkId) : nullptr;
    if (!target || target == &source || target->m_nKind != source.m_nKind)
        return nullptr;
    target->m_nRotation = source.m_nRotation;
    return target;
}

BlendPlan BlendPlan::Between(const CRect& from, const CRect& to)
{
    const float dx = (float(to.left) + float(to.right)) / 2.0f - (float(from.left) + float(from.right)) / 2.0f;
    const float dy = (float(to.top) + float(to.bottom)) / 2.0f - (float(from.top) + float(from.bottom)) / 2.0f;
    BlendPlan plan;
    plan.steps = std::min(TruncToInt(std::max(std::fabs(dx), std::fabs(dy))), kMaxBlendSteps);
    if (plan.steps <= 0) {
        plan.steps = 0;
        return plan;
    }
    const float n = float(plan.steps);
    plan.moveX = dx / n;
    plan.moveY = dy / n;
    plan.growX = (float(to.Width()) - float(from.Width())) / n;
    plan.growY = (float(to.Height()) - float(from.Height())) / n;
    return plan;
}

ARGB BlendStepColor(COLORREF from, COLORREF to, int32_t steps, int32_t i)
{
    if (steps <= 0)
        return ColorrefToArgb(from);
    // i times the per-step share, as the steps add it up.
    const float n = float(steps);
    auto channel = [&](BYTE a, BYTE b) {
        const float d = float(int32_t(b) - int32_t(a)) / n;
        return BYTE(int32_t(a) + TruncToInt(float(i) * d));
    };
    return Gdiplus::Color::MakeARGB(255, channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                                    channel(GetBValue(from), GetBValue(to)));
}

BlendStepper::BlendStepper(const BlendPlan& plan, std::vector<PointF> points, const RectF& box, Centre centre)
    : m_plan(plan), m_points(std::move(points)), m_box(box), m_centre(centre)
{
}

void BlendStepper::Next()
{
    const bool follows = m_centre == Centre::FollowsMove;
    if (follows) {
        m_box.X += m_plan.moveX;
        m_box.Y += m_plan.moveY;
    }
    const PointF c = BoxCentre();
    const float sx = m_box.Width != 0.0f ? (m_box.Width + m_plan.growX) / m_box.Width : 1.0f;
    const float sy = m_box.Height != 0.0f ? (m_box.Height + m_plan.growY) / m_box.Height : 1.0f;
    for (PointF& p : m_points) {
        p.X = c.X + (p.X + m_plan.moveX - c.X) * sx;
        p.Y = c.Y + (p.Y + m_plan.moveY - c.Y) * sy;
    }
    if (follows) {
        m_box.X -= m_plan.growX / 2.0f;
        m_box.Y -= m_plan.growY / 2.0f;
    }
    m_box.Width += m_plan.growX;
    m_box.Height += m_plan.growY;
}

PointF BlendStepper::BoxCentre() const { return PointF(m_box.X + m_box.Width / 2.0f, m_box.Y + m_box.Height / 2.0f); }

float BlendStepper::StepTurn(float rotation, int32_t steps, int32_t k)
{
    return steps > 0 ? rotation * float(steps - k + 1) / float(steps) : 0.0f;
}

int32_t RepeatCopyCount(int32_t stored) { return std::clamp(stored, 0, kMaxRepeatCopies); }

int32_t RepeatOutlineStride(int32_t count, const Gdiplus::GraphicsPath& first)
{
    // A curve's rows are bounded by its control points', as for a line through them; a figure's
    // start is reached by no edge.
    const std::vector<PointF>& points = first.Points();
    const std::vector<BYTE>& types = first.Types();
    double work = double(points.size());
    for (size_t i = 1; i < points.size(); ++i)
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeStart)
            work += std::fabs(double(points[i].Y) - double(points[i - 1].Y));
    const double total = work * double(std::max(count, 0));
    if (!std::isfinite(total))
        return std::max(count, 1);
    if (total <= kMaxRepeatOutlineWork)
        return 1;
    return int32_t(std::min(std::ceil(total / kMaxRepeatOutlineWork), double(std::max(count, 1))));
}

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

bool FillMeets(const Gdiplus::GraphicsPath& path, const RectF& visible)
{
    RectF bounds;
    if (path.GetPointCount() == 0 || path.GetBounds(&bounds) != Gdiplus::Ok)
        return false;
    return QRectF(bounds.X, bounds.Y, bounds.Width, bounds.Height)
        .normalized()
        .intersects(QRectF(visible.X, visible.Y, visible.Width, visible.Height));
}

bool FillCovers(const Gdiplus::GraphicsPath& path, const RectF& visible)
{
    return FillMeets(path, visible) &&
           path.ToQPainterPath().contains(QRectF(visible.X, visible.Y, visible.Width, visible.Height));
}
