// The interactive gradient handles of a page object: placing, painting, hit-testing, dragging
// and recolouring the start, end and middle-stop handles of its gradient fill.
#include "core/CDiagramObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/GradientHandles.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>

using Gdiplus::Color;
using Gdiplus::PointF;

namespace {

// Places, paints, finds, moves and recolours the handles a user drags to edit a gradient fill.
// m_nGradientHandle links the steps: HitTestGradientHandle sets it, the draw methods give that
// handle the held pen, and the drag and colour methods act on it. Style 15 works on the stop list
// in m_gradient, where stop i is handle i + 1; other styles use two end handles and two middle
// handles. A drag moves the points or the stop first, then derives the fill's angle, centre and
// radius from the two ends.
constexpr Gdiplus::ARGB kHandleBlue = 0xFF0000FF;
constexpr Gdiplus::ARGB kHandleBlack = 0xFF000000;
constexpr Gdiplus::ARGB kHandleRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kCircleGrey = 0xFF606060;

// The three pens of the handles: normal, the held handle, the radial circle.
struct HandlePens {
    Gdiplus::Pen normal{Color(kHandleBlue), 1.0f};
    Gdiplus::Pen held{Color(kHandleBlack), 2.0f};
    Gdiplus::Pen circle{Color(kCircleGrey), 0.5f};

    HandlePens() { circle.SetDashStyle(Gdiplus::DashStyleDash); }
};

PointF Midpoint(PointF a, PointF b) { return PointF((a.X + b.X) * 0.5f, (a.Y + b.Y) * 0.5f); }

// A 16-unit handle: the square and, twice, the 12-unit square inside it.
void DrawLargeHandle(Gdiplus::Graphics* g, PointF at, Gdiplus::ARGB fill, const Gdiplus::Pen& pen)
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(GradientHandleSquare(at, kGradientHandleSize));
    path.AddRectangle(GradientHandleSquare(at, kGradientHandleInnerSize));
    // With the alternate fill rule of a default path, the inner area is covered three times, an
    // odd count, and stays filled. One inner square alone would make the count two and punch a
    // hole in the handle.
    path.AddRectangle(GradientHandleSquare(at, kGradientHandleInnerSize));
    Gdiplus::SolidBrush brush{Color(fill)};
    g->FillPath(&brush, &path);
    g->DrawPath(&pen, &path);
}

void DrawMiddleHandle(Gdiplus::Graphics* g, PointF at, Gdiplus::ARGB fill, const Gdiplus::Pen& pen)
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(GradientHandleSquare(at, kGradientMiddleHandleSize));
    Gdiplus::SolidBrush brush{Color(fill)};
    g->FillPath(&brush, &path);
    g->DrawPath(&pen, &path);
}

// The dashed circle of a radial fill: centred on the start, through the end.
void DrawRadialCircle(Gdiplus::Graphics* g, PointF start, PointF end, const Gdiplus::Pen& pen)
{
    const float r = GradientPointDistance(start, end);
    g->DrawEllipse(&pen, start.X - r, start.Y - r, r * 2.0f, r * 2.0f);
}

// Moves `moved` onto the other point's x (or y) when it comes within the snap distance.
void SnapTo(PointF& moved, PointF other)
{
    // The axes are tested apart, so a point can snap in x alone, which makes the guide line
    // exactly vertical; DragMiddleHandle has its own case for that.
    if (std::fabs(moved.X - other.X) <= kGradientSnapDistance)
        moved.X = other.X;
    if (std::fabs(moved.Y - other.Y) <= kGradientSnapDistance)
        moved.Y = other.Y;
}

PointF Between(PointF start, PointF end, int32_t percent)
{
    const float c = float(percent) / 100.0f;
    return PointF((1.0f - c) * start.X + c * end.X, (1.0f - c) * start.Y + c * end.Y);
}

// Slides a two-colour middle handle along the guide line to the mouse and stores its
// percentage. Start and end on one spot give no guide line: the handle and its stop stay.
void DragMiddleHandle(PointF start, PointF end, PointF mouse, PointF& mid, int32_t& percent)
{
    const float length = GradientPointDistance(start, end);
    // Written as a negated test so that a NaN length returns too; the divisions below need a
    // length above zero.
    if (!(length > 0.0f))
        return;
    if (start.X != end.X && start.Y != end.Y) {
        // On a slanted line the weight of the start is the mouse's distance to the end, not a
        // projection. From (0, 0) to (60, 80) the length is 100; a mouse at (30, 40) is 50 from
        // the end, so w = 0.5 and the handle lands at (30, 40).
        float w = GradientPointDistance(mouse, end) / length;
        if (w > 1.0f)
            w = 0.99f;
        mid = PointF(w * start.X + (1.0f - w) * end.X, w * start.Y + (1.0f - w) * end.Y);
    } else if (start.X == end.X) {
        mid = PointF(start.X, mouse.Y);
    } else {
        mid = PointF(mouse.X, start.Y);
    }
    // The percentage is measured from the placed handle, not from the mouse, and cut to a whole
    // number: 25 units of 200 give 12.
    percent = TruncToInt(GradientPointDistance(mid, start) * 100.0f / length);
}

// The linear gradient angle of a guide line: the direction of the end seen from the middle,
// in whole degrees clockwise from the right.
int32_t GuideLineAngle(PointF start, PointF end)
{
    const PointF mid = Midpoint(start, end);
    const float radians = GetLineAngle(end.X, end.Y, mid.X, mid.Y, 10000.0f, mid.Y);
    return TruncToInt(radians * 180.0f / 3.14159f);
}

} // namespace

void CDiagramObject::InitGradientHandles()
{
    PointF& start = m_ptGradientStart;
    PointF& end = m_ptGradientEnd;
    // -1 marks an unset coordinate. One such value is enough to place all handles anew; otherwise
    // dragged positions survive a repeated call.
    if (start.X != -1.0f && start.Y != -1.0f && end.X != -1.0f && end.Y != -1.0f)
        return;
    const float w = float(m_rcBounds.Width());
    const float h = float(m_rcBounds.Height());
    const float cx = float(m_rcBounds.left) + w * 0.5f;
    const float cy = float(m_rcBounds.top) + h * 0.5f;
    if (m_nFillType == FILL_LINEAR_GRADIENT) {
        // Half the diagonal plus 8: both handles just outside the shape, across its centre.
        const float r = std::sqrt(w * w + h * h) * 0.5f + 8.0f;
        // For bounds of 60 by 80 the diagonal is 100 and r = 58. Angle 0 puts the end 58 to the
        // right of the centre and the start, half a turn back, 58 to the left.
        const float a = float(m_nGradientAngle) * 3.14159f / 180.0f;
        const float b = a - 3.14159f;
        start = PointF(cx + r * std::cos(b), cy + r * std::sin(b));
        end = PointF(cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
        // The offsets count in half sizes: 0 is the centre, 1 the right or bottom edge and -1 the
        // left or top one.
        start = PointF(cx + w * m_fGradientOffsetX * 0.5f, cy + h * m_fGradientOffsetY * 0.5f);
        end = PointF(float(m_rcBounds.right) + 8.0f, cy);
        m_fGradientRadius = GradientPointDistance(start, end);
        if (m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART)
            m_ptGradientCenter = start;
    }
    m_ptGradientMid1 = Midpoint(start, end);
    m_ptGradientMid2 = m_ptGradientMid1;
}

void CDiagramObject::DrawGradientHandles(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const HandlePens pens;
    // Handle numbers here are those HitTestGradientHandle returns: 1 start, 2 end, 3 and 4 the
    // middle handles. With 0 held, every handle gets the normal pen.
    auto penFor = [&](int32_t handle) -> const Gdiplus::Pen& {
        return m_nGradientHandle == handle ? pens.held : pens.normal;
    };
    pGraphics->DrawLine(&pens.normal, m_ptGradientEnd, m_ptGradientStart);
    // The start carries the second fill colour and the end the first; SetGradientHandleColor
    // writes by the same pairing.
    DrawLargeHandle(pGraphics, m_ptGradientStart, Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha).GetValue(),
                    penFor(1));
    DrawLargeHandle(pGraphics, m_ptGradientEnd, Color::FromCOLORREF(m_clrFill, m_byFill1Alpha).GetValue(),
                    penFor(2));
    DrawMiddleHandle(pGraphics, m_ptGradientMid1, kHandleBlue, penFor(3));
    if (m_nFillType == FILL_LINEAR_GRADIENT)
        DrawMiddleHandle(pGraphics, m_ptGradientMid2, kHandleRed, penFor(4));
    if (m_nFillType == FILL_RADIAL_GRADIENT)
        DrawRadialCircle(pGraphics, m_ptGradientStart, m_ptGradientEnd, pens.circle);
}

void CDiagramObject::DrawCustomGradientHandles(Gdiplus::Graphics* pGraphics)
{
    const int32_t n = m_gradient.UsedCount();
    // Without stops there is nothing to show or to grab.
    if (!pGraphics || n <= 0)
        return;
    const bool linear = m_nFillType == FILL_LINEAR_GRADIENT;
    const HandlePens pens;
    auto penFor = [&](int32_t handle) -> const Gdiplus::Pen& {
        return m_nGradientHandle == handle ? pens.held : pens.normal;
    };
    const Gdiplus::ARGB first = m_gradient.aColors[0];
    const Gdiplus::ARGB last = m_gradient.aColors[n - 1];
    // For a linear fill stop 0 is at the start; for the others it is at the end.
    const int32_t startHandle = linear ? 1 : n;
    // Handle numbers are stop indexes plus one. With three stops a linear fill has 1 at the start
    // and 3 at the end; the other fills have them swapped.
    const int32_t endHandle = linear ? n : 1;
    pGraphics->DrawLine(&pens.normal, m_ptGradientEnd, m_ptGradientStart);
    DrawLargeHandle(pGraphics, m_ptGradientStart, linear ? first : last, penFor(startHandle));
    DrawLargeHandle(pGraphics, m_ptGradientEnd, linear ? last : first, penFor(endHandle));
    // The first and last stops were drawn at the ends of the line, so only inner stops follow;
    // with two stops the loop does not run.
    for (int32_t i = 1; i <= n - 2; ++i) {
        const PointF at = GradientStopPoint(m_ptGradientStart, m_ptGradientEnd, m_gradient.aPositions[i], linear);
        DrawLargeHandle(pGraphics, at, m_gradient.aColors[i], penFor(i + 1));
    }
    if (m_nFillType == FILL_RADIAL_GRADIENT)
        DrawRadialCircle(pGraphics, m_ptGradientStart, m_ptGradientEnd, pens.circle);
}

int32_t CDiagramObject::HitTestGradientHandle(float x, float y)
{
    // Cleared first, so a miss releases the handle held before.
    m_nGradientHandle = 0;
    const PointF p(x, y);
    if (m_nGradientStyle == 15) {
        const int32_t n = m_gradient.UsedCount();
        const bool linear = m_nFillType == FILL_LINEAR_GRADIENT;
        for (int32_t i = 0; i < n; ++i) {
            const PointF at = GradientStopPoint(m_ptGradientStart, m_ptGradientEnd, m_gradient.aPositions[i], linear);
            if (GradientHandleContains(at, kGradientHandleSize, p)) {
                m_nGradientHandle = i + 1;
                break;
            }
        }
        return m_nGradientHandle;
    }
    struct Candidate {
        const PointF* point;
        float size;
        int32_t handle;
    };
    // The order is the priority: where squares overlap, an end handle wins over a middle one. The
    // sizes match those the handles are drawn with.
    const Candidate candidates[] = {
        {&m_ptGradientStart, kGradientHandleSize, 1},
        {&m_ptGradientEnd, kGradientHandleSize, 2},
        {&m_ptGradientMid1, kGradientMiddleHandleSize, 3},
        {&m_ptGradientMid2, kGradientMiddleHandleSize, 4},
    };
    for (const Candidate& c : candidates) {
        if (GradientHandleContains(*c.point, c.size, p)) {
            m_nGradientHandle = c.handle;
            break;
        }
    }
    return m_nGradientHandle;
}

void CDiagramObject::DragGradientHandle(float x, float y)
{
    if (m_nGradientHandle == 0)
        return;
    if (m_nGradientStyle == 15)
        DragCustomGradientHandle(x, y);
    else
        DragTwoColorGradientHandle(x, y);
}

void CDiagramObject::DragTwoColorGradientHandle(float x, float y)
{
    PointF& start = m_ptGradientStart;
    PointF& end = m_ptGradientEnd;
    const PointF mouse(x, y);
    switch (m_nGradientHandle) {
    case 1:
    case 2:
        if (m_nGradientHandle == 1) {
            start = mouse;
            SnapTo(start, end);
        } else {
            end = mouse;
            SnapTo(end, start);
        }
        // The middle handles keep their percentages, so they slide along with the new guide line.
        m_ptGradientMid1 = Between(start, end, m_nGradientMid1);
        m_ptGradientMid2 = Between(start, end, m_nGradientMid2);
        break;
    case 3:
        DragMiddleHandle(start, end, mouse, m_ptGradientMid1, m_nGradientMid1);
        break;
    case 4:
        DragMiddleHandle(start, end, mouse, m_ptGradientMid2, m_nGradientMid2);
        break;
    default:
        break;
    }
    m_nGradientAngle = GuideLineAngle(start, end);
    m_ptGradientCenter = start;
    m_fGradientRadius = GradientPointDistance(start, end);
}

void CDiagramObject::DragCustomGradientHandle(float x, float y)
{
    PointF& start = m_ptGradientStart;
    PointF& end = m_ptGradientEnd;
    const PointF mouse(x, y);
    const int32_t n = m_gradient.UsedCount();
    const bool linear = m_nFillType == FILL_LINEAR_GRADIENT;
    const int32_t k = m_nGradientHandle;
    // Tested before k == n, so a lone stop is treated as the first one. A fill that is not linear
    // has its first stop at the end handle, hence the choice of point.
    if (k == 1) {
        (linear ? start : end) = mouse;
        SnapTo(start, end);
    } else if (k == n) {
        (linear ? end : start) = mouse;
        SnapTo(end, start);
    } else if (k > 1 && k < n) {
        // Start and end on one spot give no guide line: the stop keeps its position.
        const float length = GradientPointDistance(start, end);
        if (length > 0.0f) {
            // Distance is measured from the handle where the first stop sits: with a line of 200,
            // a mouse 50 away gives position 0.25, in whatever direction it lies.
            float d = GradientPointDistance(mouse, linear ? start : end) / length;
            if (d > 1.0f)
                d = 0.99f;
            if (d < 0.0f)
                d = 0.1f;
            m_gradient.aPositions[k - 1] = d;
        }
    }
    m_nGradientAngle = GuideLineAngle(start, end);
    m_ptGradientCenter = start;
    // Curves and symbols keep their fill centre relative to their bounds.
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL) {
        m_ptGradientCenter.X -= float(m_rcBounds.left);
        m_ptGradientCenter.Y -= float(m_rcBounds.top);
    }
    m_fGradientRadius = GradientPointDistance(start, end);
}

void CDiagramObject::SetGradientHandleColor(COLORREF color, int alpha)
{
    // Only the low byte is kept: 255 stays 255, while 300 becomes 44.
    const BYTE a = BYTE(alpha & 0xFF);
    if (m_nGradientStyle == 15) {
        const int32_t n = m_gradient.UsedCount();
        if (n > 0 && m_nGradientHandle >= 1 && m_nGradientHandle <= n) {
            const int32_t i = m_nGradientHandle - 1;
            m_gradient.aColors[i] = Color::FromCOLORREF(color, a).GetValue();
            m_gradient.aFactors[i] = float(alpha);
        }
        return;
    }
    // Handles 3 and 4 have no colour of their own, so they change nothing here.
    if (m_nGradientHandle == 1) {
        m_clrFill2 = color;
        m_byFill2Alpha = a;
    } else if (m_nGradientHandle == 2) {
        m_clrFill = color;
        m_byFill1Alpha = a;
    }
}
