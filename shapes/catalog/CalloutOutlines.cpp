// Outline builders of Callout (category 72) and Cause and Effect (category 31), one builder for both.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::Point;
using Gdiplus::PointF;

namespace {

// Builds the outlines of callout shapes: BuildCalloutPath picks the figures by kind, appends them
// to the caller's path, closes the last one and passes the result to KeepOutlineCopy. Balloons
// that point at the anchor ask CalloutTailFor where to open; it tries a rule table in order and
// returns the side, two root points and a gap angle. The rounded balloon and the cloud work from
// the roots, the elliptic bodies from the angle. Building is not free of side effects, since the
// cloud also writes `m_fAdjust2`.
constexpr float kPi = 3.1415925f;

// The tail rules in the order they are tried; the first whose condition holds decides. Roots
// are fractions of the frame, truncated to whole units once placed.
enum class TailTest { LeftBelow, RightBelow, RightOfBody, RightAbove, LeftAbove, LeftOfBody };
// Angles are in GDI+ degrees, clockwise from the right, so 90 is straight down. The roots follow
// the outline's direction, which is why the bottom rules run from right to left (0.4 before 0.25).
struct TailRule {
    TailTest test;
    CDrawObject::CalloutSide side;
    float r1x, r1y, r2x, r2y;
    float fGapAngle;
};
using Side = CDrawObject::CalloutSide;
// The order matters because conditions overlap: with a frame of 0, 0, 100, 100 the anchor (150,
// 150) meets both RightBelow and RightOfBody, and the earlier rule puts the tail on the bottom.
constexpr TailRule kTailRules[] = {
    {TailTest::LeftBelow, Side::Bottom, 0.4f, 1.0f, 0.25f, 1.0f, 135.0f},
    {TailTest::RightBelow, Side::Bottom, 0.75f, 1.0f, 0.6f, 1.0f, 75.0f},
    {TailTest::RightOfBody, Side::Right, 1.0f, 0.4f, 1.0f, 0.7f, 15.0f},
    {TailTest::RightAbove, Side::Top, 0.6f, 0.0f, 0.75f, 0.0f, 330.0f},
    {TailTest::LeftAbove, Side::Top, 0.25f, 0.0f, 0.4f, 0.0f, 240.0f},
    {TailTest::LeftOfBody, Side::Left, 0.0f, 0.7f, 0.0f, 0.4f, 195.0f},
};

// The comparisons are strict, so an anchor inside the frame or on its edge meets no rule.
bool TailTestHolds(TailTest test, float x, float y, float w, float h, PointF a)
{
    const float cx = x + 0.5f * w;
    switch (test) {
    case TailTest::LeftBelow: return a.X < cx && a.Y > y + h;
    case TailTest::RightBelow: return a.X > cx && a.Y > y + h;
    case TailTest::RightOfBody: return a.X > x + w && a.Y > y;
    case TailTest::RightAbove: return a.X > cx && a.Y < y;
    case TailTest::LeftAbove: return a.X < cx && a.Y < y;
    case TailTest::LeftOfBody: return a.X < x && a.Y < y + h;
    }
    return false;
}

// The thought cloud in quarters of the frame: ten Beziers, each from where the last ended.
struct CloudBezier {
    float c1x, c1y, c2x, c2y, ex, ey;
};
constexpr PointF kCloudStart{1.3f, 3.5f};
// The last curve ends on `kCloudStart`. Control points may lie outside 0 to 4, and the curve can
// follow them out: the fifth has its midpoint at y = -0.2375 quarters, a little above the frame.
constexpr CloudBezier kCloud[] = {
    {1.3f, 4.0f, 0.5f, 4.0f, 0.66f, 3.0f}, {0.0f, 3.0f, 0.0f, 1.5f, 0.7f, 1.5f},
    {0.7f, 1.0f, 1.0f, 0.5f, 1.3f, 1.0f},  {1.3f, 0.0f, 2.0f, 0.0f, 2.0f, 0.5f},
    {2.0f, -0.5f, 3.0f, -0.5f, 3.0f, 0.6f}, {3.0f, -0.2f, 4.0f, 0.35f, 3.65f, 1.0f},
    {4.2f, 1.0f, 4.2f, 2.5f, 3.65f, 2.5f}, {3.75f, 3.5f, 3.0f, 3.5f, 3.0f, 3.0f},
    {3.0f, 4.0f, 2.0f, 4.0f, 2.0f, 3.3f},  {2.0f, 4.0f, 1.3f, 4.0f, 1.3f, 3.5f},
};
// Kind 3 keeps this bubble scale in its second ratio.
constexpr float kCloudBubbleScale = 0.55f;

// Callers pass weights that add up to 1, which keeps the result on the line between the two
// points.
PointF Mix(PointF a, float fa, PointF b, float fb) { return PointF(fa * a.X + fb * b.X, fa * a.Y + fb * b.Y); }

void AddEllipseAbout(GraphicsPath* p, PointF centre, float w, float h)
{
    p->AddEllipse(centre.X - w / 2.0f, centre.Y - h / 2.0f, w, h);
}

// The same ellipse on whole units: its box corner truncated toward zero.
void AddWholeEllipseAbout(GraphicsPath* p, PointF centre, int w, int h)
{
    p->AddEllipse(TruncToInt(centre.X - float(w) / 2.0f), TruncToInt(centre.Y - float(h) / 2.0f), w, h);
}

} // namespace

// Worked case: frame 0, 0, 200, 100 and anchor (50, 150) give LeftBelow, so the roots are (80,
// 100) and (50, 100) and the gap angle is 135.
CDrawObject::CalloutTail CDrawObject::CalloutTailFor(float x, float y, float w, float h, PointF anchor)
{
    for (const TailRule& rule : kTailRules)
        if (TailTestHolds(rule.test, x, y, w, h, anchor)) {
            CalloutTail tail;
            tail.side = rule.side;
            tail.root1 = Point(TruncToInt(x + rule.r1x * w), TruncToInt(y + rule.r1y * h));
            tail.root2 = Point(TruncToInt(x + rule.r2x * w), TruncToInt(y + rule.r2y * h));
            tail.fGapAngle = rule.fGapAngle;
            return tail;
        }
    // Side None makes the rounded balloon draw no tail; the elliptic bodies then open at 0
    // degrees.
    return CalloutTail();
}

void CDrawObject::BuildCalloutPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    switch (m_nShapeKind) {
    case 1: BuildCalloutRoundedPath(pPath, x, y, w, h); break;
    case 2: {
        const PointF a(float(m_ptAnchor.x), float(m_ptAnchor.y));
        // A sweep of 330 leaves a gap of 30 degrees: from 135 the arc ends at 105. One line runs
        // from there to the anchor, and the CloseFigure below draws the tail's other edge.
        pPath->AddArc(x, y, w, h, CalloutTailFor(x, y, w, h, a).fGapAngle, 330.0f);
        PointF end;
        pPath->GetLastPoint(&end);
        pPath->AddLine(end, a);
        break;
    }
    case 3: BuildCalloutCloudPath(pPath, x, y, w, h); break;
    case 4: BuildCalloutCurvedTailPath(pPath, x, y, w, h, 340.0f); break;
    case 5: BuildCalloutCurvedTailPath(pPath, x, y, w, h, 330.0f); break;
    case 6: BuildCalloutBubblesPath(pPath, x, y, w, h); break;
    case 18: AddCalloutSealPath(pPath, x, y, w, h); break;
    case 47:
    case 48: pPath->AddEllipse(x, y, w, h); break;
    case 51:
        // Two lines are enough for the diamond: GDI+ joins the right corner to the bottom one, and
        // CloseFigure joins the left corner to the top.
        pPath->AddLine(PointF(x + 0.5f * w, y), PointF(x + w, y + 0.5f * h));
        pPath->AddLine(PointF(x + 0.5f * w, y + h), PointF(x, y + 0.5f * h));
        break;
    case 46: break;
    default:
        // Kinds with a case of their own never get here, so the range may span them; kinds outside
        // it add no figure.
        if (m_nShapeKind >= 7 && m_nShapeKind <= 50)
            pPath->AddRectangle(Gdiplus::RectF(x, y, w, h));
        break;
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCalloutRoundedPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // `c` is the box size of a corner arc, so the radius is half of it: a 200 by 100 frame gives
    // 30 and a radius of 15. The straight edges are the lines GDI+ puts between successive arcs.
    const float c = 0.3f * std::min(w, h);
    const CalloutTail tail = CalloutTailFor(x, y, w, h, PointF(float(m_ptAnchor.x), float(m_ptAnchor.y)));
    const Point a(m_ptAnchor.x, m_ptAnchor.y);
    // The tail goes in after the corner that ends where its side begins.
    auto tailOn = [&](CalloutSide side) {
        if (tail.side != side)
            return;
        pPath->AddLine(tail.root1, a);
        pPath->AddLine(a, tail.root2);
    };
    pPath->AddArc(x, y, c, c, 180.0f, 90.0f);
    tailOn(CalloutSide::Top);
    pPath->AddArc(x + w - c, y, c, c, 270.0f, 90.0f);
    tailOn(CalloutSide::Right);
    pPath->AddArc(x + w - c, y + h - c, c, c, 0.0f, 90.0f);
    tailOn(CalloutSide::Bottom);
    pPath->AddArc(x, y + h - c, c, c, 90.0f, 90.0f);
    tailOn(CalloutSide::Left);
}

void CDrawObject::BuildCalloutCloudPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float qw = w / 4.0f, qh = h / 4.0f;
    auto at = [&](float fx, float fy) { return PointF(x + fx * qw, y + fy * qh); };
    PointF start = at(kCloudStart.X, kCloudStart.Y);
    for (const CloudBezier& b : kCloud) {
        const PointF end = at(b.ex, b.ey);
        pPath->AddBezier(start, at(b.c1x, b.c1y), at(b.c2x, b.c2y), end);
        start = end;
    }
    // The caller's CloseFigure reaches only the last figure, so the cloud is closed before the
    // bubbles follow.
    pPath->CloseFigure();
    m_fAdjust2 = kCloudBubbleScale;
    const float s = m_fAdjust2;
    const PointF a(float(m_ptAnchor.x), float(m_ptAnchor.y));
    const CalloutTail tail = CalloutTailFor(x, y, w, h, a);
    const PointF m((float(tail.root1.X) + float(tail.root2.X)) / 2.0f, (float(tail.root1.Y) + float(tail.root2.Y)) / 2.0f);
    // The bubbles sit at 40, 70 and 90 percent of the way from the middle of the roots to the
    // anchor and shrink towards it: in a frame 200 wide they are 55, 38.5 and 27.5 wide.
    AddEllipseAbout(pPath, Mix(a, 0.4f, m, 0.6f), 2.0f * kCloudBubbleScale * qw, 2.0f * kCloudBubbleScale * qh);
    AddEllipseAbout(pPath, Mix(a, 0.7f, m, 0.3f), 1.4f * s * qw, 1.4f * s * qh);
    AddEllipseAbout(pPath, Mix(a, 0.9f, m, 0.1f), s * qw, s * qh);
}

void CDrawObject::BuildCalloutCurvedTailPath(GraphicsPath* pPath, float x, float y, float w, float h, float fSweep)
{
    const PointF a(float(m_ptAnchor.x), float(m_ptAnchor.y));
    // The arc is turned round on its own, so that the figures the caller's path holds keep
    // their direction.
    GraphicsPath body;
    body.AddArc(x, y, w, h, CalloutTailFor(x, y, w, h, a).fGapAngle, fSweep);
    // `e` must be read before the reversal; afterwards the last point is the arc's start, which
    // becomes `s`. The outline then runs from `e` round to `s`, out to the anchor and back to `e`.
    PointF e;
    body.GetLastPoint(&e);
    body.Reverse();
    PointF s;
    body.GetLastPoint(&s);
    pPath->AddPath(&body, FALSE);
    // The control points make each tail edge leave the body vertically and meet the anchor
    // horizontally, which gives the curved point.
    pPath->AddBezier(s, PointF(s.X, 0.75f * s.Y + 0.25f * a.Y), PointF(s.X, a.Y), a);
    pPath->AddBezier(a, PointF(0.9f * e.X + 0.1f * a.X, a.Y), PointF(e.X, 0.25f * e.Y + 0.75f * a.Y), e);
}

void CDrawObject::BuildCalloutBubblesPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    pPath->AddEllipse(x, y, w, h);
    const PointF a(float(m_ptAnchor.x), float(m_ptAnchor.y));
    // The trail starts from this fixed point on the bottom edge wherever the anchor lies, and its
    // bubbles keep their size whatever the frame's.
    const PointF p(x + 0.4f * w, y + h);
    AddWholeEllipseAbout(pPath, Mix(a, 0.25f, p, 0.75f), 30, 20);
    AddWholeEllipseAbout(pPath, Mix(a, 0.65f, p, 0.35f), 20, 12);
    // Widened to 64 bits before subtracting, so an anchor near the integer minimum cannot
    // overflow. 4 and 3 are half of 8 and 6, which centres the bubble on the anchor.
    pPath->AddEllipse(ClampToInt(int64_t(m_ptAnchor.x) - 4), ClampToInt(int64_t(m_ptAnchor.y) - 3), 8, 6);
}

void CDrawObject::AddCalloutSealPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float cx = x + 0.5f * w, cy = y + 0.5f * h;
    // Angles run from straight up, clockwise on screen.
    auto at = [&](float fDegrees, float fRadius) {
        const float r = fDegrees * kPi / 180.0f;
        return PointF(cx + fRadius * w * std::sin(r), cy - fRadius * h * std::cos(r));
    };
    // Twenty tips 18 degrees apart reach the frame's ellipse, each followed 9 degrees later by a
    // notch at three quarters of that radius. The last notch is at 351 degrees, and the caller's
    // CloseFigure leads back to the top.
    for (int i = 0; i < 20; ++i)
        pPath->AddLine(at(float(i * 18), 0.5f), at(float(i * 18 + 9), 0.375f));
}
