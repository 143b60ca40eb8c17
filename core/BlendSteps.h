#pragma once
// What blends and repeat copies of every object kind share: finding a blend's target, the
// number of steps and what each step moves, grows, turns and recolours, the walk of an
// outline's points through the steps, the colours of filled repeat copies, and the tests that
// let a painter pass over copies nobody can see.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>
#include <utility>
#include <vector>

class CDiagramObject;
struct CRect;

namespace Gdiplus {
class PathGradientBrush;
}

// Objects millions of units apart would otherwise make millions of steps, each as large as
// the outline: the steps get coarser instead, and the blend still ends on the target.
inline constexpr int32_t kMaxBlendSteps = 10000;
// A stored count is taken from the file as it stands; past this many copies every further one
// is too small to see, and a damaged count must not keep a paint from ending.
inline constexpr int32_t kMaxRepeatCopies = 1000;
// Work (edge rows and points) the repeat copies of one outline may add in all.
inline constexpr double kMaxRepeatOutlineWork = 2.0e6;

// The link target of a blend source on the active page, when it is of the source's own kind;
// it takes the source's rotation. Null for none, for the source itself and for another kind.
CDiagramObject* FindBlendTarget(CDiagramObject& source);

// The steps from one object's bounds to another's: one per whole unit of the larger distance
// between their centres, each moving and growing by an equal share.
struct BlendPlan {
    int32_t steps = 0;
    float moveX = 0.0f, moveY = 0.0f;   // per step
    float growX = 0.0f, growY = 0.0f;   // per step

    static BlendPlan Between(const CRect& from, const CRect& to);
};

// The opaque colour of step i (0 is `from` itself): each channel of `from` plus the truncated
// i-th share of its way to `to` over `steps` steps. Filled repeat copies run the same way from
// the fill colour towards the second colour.
Gdiplus::ARGB BlendStepColor(COLORREF from, COLORREF to, int32_t steps, int32_t i);

// An outline's points walked through a plan, one step per Next(), each step moving every point
// and then scaling it about the middle of the running box, whose size grows by the plan's
// growth. The box's corner either moves with the points, so the scaling centre follows them,
// or stays where it started. An axis of no size cannot be scaled: it only moves.
class BlendStepper {
public:
    enum class Centre { FollowsMove, StaysPut };

    BlendStepper(const BlendPlan& plan, std::vector<Gdiplus::PointF> points, const Gdiplus::RectF& box, Centre centre);
    void Next();
    const std::vector<Gdiplus::PointF>& Points() const { return m_points; }
    // The middle of the running box.
    Gdiplus::PointF BoxCentre() const;
    // The turn of step k (1 is the first) of a blend whose source is turned by `rotation`:
    // the whole turn again at the first step, falling by an equal share towards the last.
    static float StepTurn(float rotation, int32_t steps, int32_t k);

private:
    BlendPlan m_plan;
    std::vector<Gdiplus::PointF> m_points;
    Gdiplus::RectF m_box;
    Centre m_centre;
};

// Hands each step of the plan, in order from the outline's own place, to `visit(i, path)` (i
// from 0) as a path of the outline's types; the box is where the outline stands. With a
// rotation each step is turned about the box's middle by its share of it (StepTurn).
template <class Visit>
void WalkBlendSteps(const BlendPlan& plan, const Gdiplus::GraphicsPath& outline, const Gdiplus::RectF& box,
                    BlendStepper::Centre centre, Gdiplus::FillMode fillMode, float rotation, Visit&& visit)
{
    BlendStepper stepper(plan, outline.Points(), box, centre);
    const std::vector<BYTE>& types = outline.Types();
    for (int32_t i = 0; i < plan.steps; ++i) {
        stepper.Next();
        const std::vector<Gdiplus::PointF>& points = stepper.Points();
        Gdiplus::GraphicsPath step(points.data(), types.data(), Gdiplus::INT(points.size()), fillMode);
        if (rotation != 0.0f) {
            Gdiplus::Matrix m;
            m.RotateAt(BlendStepper::StepTurn(rotation, plan.steps, i + 1), stepper.BoxCentre());
            step.Transform(&m);
        }
        visit(i, step);
    }
}

// The number of repeat copies a stored count asks for, within what can be painted.
int32_t RepeatCopyCount(int32_t stored);
// How many of `count` repeat copies added to one outline to step over between two that are
// added: 1 while filling and stroking all of them stays within a work budget. `first` is the
// first copy; the others are no larger. The work of an outline is the rows its edges cross
// (world units) plus its points.
int32_t RepeatOutlineStride(int32_t count, const Gdiplus::GraphicsPath& first);

// Whether every colour the brush can paint is opaque: its fill then hides whatever it covers.
bool PaintsOpaque(const Gdiplus::PathGradientBrush& brush);
// Whether the path filled (in world units) can show anything inside `visible`.
bool FillMeets(const Gdiplus::GraphicsPath& path, const Gdiplus::RectF& visible);
// Whether the path filled covers all of `visible`.
bool FillCovers(const Gdiplus::GraphicsPath& path, const Gdiplus::RectF& visible);

// Fills the repeat copies 0 .. count - 1 that show, first to last: every `stride`-th copy and
// the last (all of them with stride 1). `build(i)` makes copy i's path (copy `count` is built
// only to say whether the one before it shows); `fill(i, path)` fills it. A copy is passed over
// outside `visible`, or when the next copy filled covers all of `visible` in opaque colours.
template <class Build, class Fill>
void FillShownCopies(int32_t count, int32_t stride, const Gdiplus::RectF& visible, bool laterCopiesOpaque,
                     Build build, Fill fill)
{
    const auto filled = [&](int32_t i) { return i % stride == 0 || i == count - 1; };
    Gdiplus::GraphicsPath current = build(0);
    for (int32_t i = 0; i < count;) {
        int32_t next = i + 1;
        while (next < count && !filled(next))
            ++next;
        Gdiplus::GraphicsPath following = build(next < count ? next : count);
        const bool shows = FillMeets(current, visible);
        const bool hidden = shows && next < count && laterCopiesOpaque && FillCovers(following, visible);
        if (shows && !hidden)
            fill(i, current);
        current = std::move(following);
        i = next;
    }
}
