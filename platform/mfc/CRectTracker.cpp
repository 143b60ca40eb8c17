/*
 * Turns press, move and release points into changes of m_rect and asks a canvas to show them.
 * Handles are numbered in two ways: stored codes name the edges of m_rect as they are, even when
 * reversed, while visual codes name places on the normalised rectangle; VisualToStored converts
 * between them. HitTest returns a stored code, which BeginTrack keeps and ApplyPoint uses to
 * choose the edges to move. Each move runs through AdjustRect, then the erasing, OnChangedRect and
 * the drawing. StopTracking is the shared way out of a drag and does the last erase.
 */
#include "platform/mfc/CRectTracker.h"

#include <QWidget>
#include <cstdlib>

namespace {
CRect Normalized(CRect r)
{
    r.NormalizeRect();
    return r;
}

// Which edges of the stored rectangle a hit code drags.
struct HandleEdges {
    // At most one of left and right and one of top and bottom is set: a corner moves two edges, a
    // side one.
    bool left, right, top, bottom;
};
// Indexed by stored hit code, so the order must stay that of the TrackerHit values 0 to 7.
constexpr HandleEdges kEdges[8] = {
    {true, false, true, false},  // 0 top-left
    {false, true, true, false},  // 1 top-right
    {false, true, false, true},  // 2 bottom-right
    {true, false, false, true},  // 3 bottom-left
    {false, false, true, false}, // 4 top
    {false, true, false, false}, // 5 right
    {false, false, false, true}, // 6 bottom
    {true, false, false, false}, // 7 left
};

// Where each handle sits on the normalised rectangle: column and row 0 start, 1 middle, 2 end.
struct HandlePlace {
    int column, row;
};
// Indexed by visual code, in the same order as the hit codes. Handle 5, the right side, sits at
// column 2, row 1.
constexpr HandlePlace kPlaces[8] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};

// Handle codes after mirroring left-right and top-bottom (each table is its own inverse).
constexpr int kMirrorX[8] = {1, 0, 3, 2, 4, 7, 6, 5};
constexpr int kMirrorY[8] = {3, 2, 1, 0, 6, 5, 4, 7};

// Indexed by visual code, because the diagonal has to match the corner the user sees. Opposite
// handles share a cursor.
constexpr Qt::CursorShape kCursors[8] = {
    Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor,
    Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,
};

// The start of a handle's span on one axis: before, centred on, or after the edges.
int SpanStart(int place, int lo, int hi, int size, bool outside)
{
    // For edges 10 and 50 and size 4, the spans start at 6, 28 and 50 outside, or at 10, 28 and 46
    // inside.
    switch (place) {
    case 0:
        return outside ? lo - size : lo;
    case 1:
        return (lo + hi) / 2 - size / 2;
    default:
        return outside ? hi : hi - size;
    }
}

// Keeps the dragged edge at least `minimum` away from the other one.
void EnforceMinimum(int32_t& moved, int32_t fixed, int direction, int minimum, bool allowInvert)
{
    // The direction is 1 for a right or bottom edge and -1 for a left or top one, so the extent is
    // positive while the edges are in order.
    const int extent = (moved - fixed) * direction;
    if (allowInvert) {
        // With inversion allowed, the edge stays on the side it was dragged to. For a fixed edge
        // at 100, direction 1 and minimum 8, a moved edge at 97 goes to 92 and one at 103 goes to
        // 108.
        if (std::abs(extent) < minimum)
            moved = fixed + direction * (extent < 0 ? -minimum : minimum);
    } else if (extent < minimum) {
        // Without inversion, an edge dragged across the other one stops short of it: both 97 and
        // 103 become 108 in the same case.
        moved = fixed + direction * minimum;
    }
}
}

CRectTracker::CRectTracker() = default;

CRectTracker::CRectTracker(const CRect& rect, UINT style) : m_rect(rect), m_nStyle(style) {}

// Mirrors the code on each reversed axis. With both axes reversed, 0 becomes 1 and then 2. Doing
// it twice gives the first code back, so the same call also turns stored codes into visual ones.
// The code must be 0 to 7, since it indexes the tables.
int CRectTracker::VisualToStored(int visual) const
{
    int code = visual;
    if (m_rect.left > m_rect.right)
        code = kMirrorX[code];
    if (m_rect.top > m_rect.bottom)
        code = kMirrorY[code];
    return code;
}

void CRectTracker::GetTrueRect(CRect& rect) const
{
    // Normalised first, because inflating a reversed rectangle would shrink its visible area.
    rect = Normalized(m_rect);
    if (m_nStyle & (resizeOutside | hatchedBorder))
        rect.InflateRect(m_nHandleSize, m_nHandleSize);
}

UINT CRectTracker::GetHandleMask() const
{
    const CRect n = Normalized(m_rect);
    // The four corner bits. The mask is in visual codes; with handle size 4, a rectangle 12 wide
    // and 11 high gets 0x5F, the corners plus top and bottom.
    UINT mask = 0x0F;
    if (n.Width() >= 3 * m_nHandleSize)
        mask |= (1u << hitTop) | (1u << hitBottom);
    if (n.Height() >= 3 * m_nHandleSize)
        mask |= (1u << hitRight) | (1u << hitLeft);
    return mask;
}

CRect CRectTracker::GetHandleRect(int handle) const
{
    if (handle < 0 || handle > 7)
        return {};
    // The caller passes a stored code, but the place table needs the visual one.
    const int visual = VisualToStored(handle);
    const CRect n = Normalized(m_rect);
    const bool outside = (m_nStyle & resizeOutside) != 0;
    const int s = m_nHandleSize;
    const int x = SpanStart(kPlaces[visual].column, n.left, n.right, s, outside);
    const int y = SpanStart(kPlaces[visual].row, n.top, n.bottom, s, outside);
    return {x, y, x + s, y + s};
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect trueRect;
    GetTrueRect(trueRect);
    if (!trueRect.PtInRect(point))
        return hitNothing;
    const bool resizable = (m_nStyle & (resizeInside | resizeOutside)) != 0;
    if (resizable) {
        const UINT mask = GetHandleMask();
        // Corners come first, so they win where handles overlap on a small rectangle. The mask is
        // tested with the visual code, while the stored code is returned for the drag.
        for (int visual = 0; visual < 8; ++visual) {
            const int stored = VisualToStored(visual);
            if ((mask & (1u << visual)) && GetHandleRect(stored).PtInRect(point))
                return stored;
        }
    }
    // The hatched border moves the rectangle like its inside does. A tracker without handles can
    // only be moved, so its whole true rectangle counts as the middle.
    if (Normalized(m_rect).PtInRect(point) || !resizable || (m_nStyle & hatchedBorder))
        return hitMiddle;
    return hitNothing; // between handles outside the rectangle
}

bool CRectTracker::GetCursorShape(int hit, Qt::CursorShape& shape) const
{
    if (hit == hitMiddle) {
        shape = Qt::SizeAllCursor;
        return true;
    }
    if (hit < 0 || hit > 7)
        return false;
    shape = kCursors[VisualToStored(hit)];
    return true;
}

bool CRectTracker::SetCursor(QWidget* window, CPoint point) const
{
    Qt::CursorShape shape{};
    if (!window || !GetCursorShape(HitTest(point), shape))
        return false;
    window->setCursor(shape);
    return true;
}

void CRectTracker::Draw(CTrackerCanvas& canvas) const
{
    const CRect n = Normalized(m_rect);
    const int s = m_nHandleSize;
    if (m_nStyle & hatchInside)
        canvas.Hatch(n);
    if (m_nStyle & (solidLine | dottedLine))
        canvas.Outline(n, (m_nStyle & dottedLine) != 0);
    if (m_nStyle & hatchedBorder) {
        // The top and bottom strips include the corners and the side strips stop at the edges, so
        // no area is hatched twice.
        canvas.Hatch({n.left - s, n.top - s, n.right + s, n.top});
        canvas.Hatch({n.left - s, n.bottom, n.right + s, n.bottom + s});
        canvas.Hatch({n.left - s, n.top, n.left, n.bottom});
        canvas.Hatch({n.right, n.top, n.right + s, n.bottom});
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        const UINT mask = GetHandleMask();
        for (int visual = 0; visual < 8; ++visual)
            if (mask & (1u << visual))
                canvas.Handle(GetHandleRect(VisualToStored(visual)));
    }
}

void CRectTracker::StartTracking(int hit, CPoint point, bool allowInvert, bool rubberBand, CTrackerCanvas* canvas)
{
    // Setting the hit code is what makes IsTracking true. The canvas pointer is kept until
    // StopTracking, so the canvas must outlive the drag.
    m_nTrackHit = hit;
    m_bAllowInvert = allowInvert;
    m_bRubberBand = rubberBand;
    m_pCanvas = canvas;
    m_rectStart = m_rect;
    m_ptStart = point;
    m_ptOffset = {0, 0};
    m_bDrawn = false;
}

void CRectTracker::StopTracking()
{
    if (m_bDrawn) {
        // Both flags are set only around this call, so an override of DrawTrackerRect can tell the
        // last erase from those between moves.
        m_bErase = m_bFinalErase = true;
        DrawTrackerRect(m_rect, m_pCanvas);
        m_bErase = m_bFinalErase = false;
    }
    m_nTrackHit = hitNothing;
    m_bRubberBand = false;
    m_pCanvas = nullptr;
}

bool CRectTracker::BeginTrack(CPoint point, bool allowInvert, CTrackerCanvas* canvas)
{
    // A press during a drag abandons the old one and restores its rectangle before the new hit
    // test.
    if (IsTracking())
        CancelTrack();
    const int hit = HitTest(point);
    if (hit == hitNothing)
        return false;
    StartTracking(hit, point, allowInvert, false, canvas);
    if (hit != hitMiddle) {
        const HandleEdges& e = kEdges[hit];
        // With the right edge at 100 and a press at 102, the offset is 2, so a move to 110 puts
        // the edge at 108. An axis the handle does not move gets offset 0.
        m_ptOffset.x = point.x - (e.left ? m_rect.left : e.right ? m_rect.right : point.x);
        m_ptOffset.y = point.y - (e.top ? m_rect.top : e.bottom ? m_rect.bottom : point.y);
    }
    return true;
}

void CRectTracker::BeginTrackRubberBand(CPoint point, bool allowInvert, CTrackerCanvas* canvas)
{
    if (IsTracking())
        CancelTrack();
    // Both corners start at the press point. The hit code is bottom-right whichever way the user
    // drags, so dragging up or left reverses the edges.
    m_rect = {point.x, point.y, point.x, point.y};
    StartTracking(hitBottomRight, point, allowInvert, true, canvas);
}

void CRectTracker::ApplyPoint(CPoint point)
{
    if (m_nTrackHit == hitMiddle) {
        // Moving starts again from the rectangle at the press, so adjustments made by AdjustRect
        // do not add up from move to move.
        m_rect = m_rectStart;
        m_rect.OffsetRect(point.x - m_ptStart.x, point.y - m_ptStart.y);
    } else {
        const HandleEdges& e = kEdges[m_nTrackHit];
        if (e.left)
            m_rect.left = point.x - m_ptOffset.x;
        if (e.right)
            m_rect.right = point.x - m_ptOffset.x;
        if (e.top)
            m_rect.top = point.y - m_ptOffset.y;
        if (e.bottom)
            m_rect.bottom = point.y - m_ptOffset.y;
    }
    AdjustRect(m_nTrackHit, m_rect);
}

void CRectTracker::MoveTrack(CPoint point)
{
    if (!IsTracking())
        return;
    const CRect old = m_rect;
    ApplyPoint(point);
    if (m_rect == old)
        return;
    // The old feedback is erased before OnChangedRect runs and the new one is drawn after it.
    // Before the first change nothing has been drawn, so nothing is erased.
    if (m_bDrawn) {
        m_bErase = true;
        DrawTrackerRect(old, m_pCanvas);
        m_bErase = false;
    }
    OnChangedRect(old);
    DrawTrackerRect(m_rect, m_pCanvas);
    m_bDrawn = true;
}

bool CRectTracker::EndTrack(CPoint point)
{
    if (!IsTracking())
        return false;
    // The release point counts as a last move. The rubber-band flag is copied next because
    // StopTracking clears it; the inversion flag survives and is read below.
    MoveTrack(point);
    const bool rubberBand = m_bRubberBand;
    StopTracking();
    const bool changed = m_rect != m_rectStart;
    if (changed && !m_bAllowInvert)
        m_rect.NormalizeRect();
    if (rubberBand)
        return !Normalized(m_rect).IsRectEmpty();
    return changed;
}

void CRectTracker::CancelTrack()
{
    if (!IsTracking())
        return;
    // Stopping comes before restoring, because the final erase needs the rectangle that was last
    // drawn.
    StopTracking();
    m_rect = m_rectStart;
}

void CRectTracker::AdjustRect(int hit, CRect& rect)
{
    // Moving the whole rectangle keeps its size, so hitMiddle needs no minimum.
    if (hit < 0 || hit > 7 || m_bRubberBand)
        return;
    const HandleEdges& e = kEdges[hit];
    if (e.right)
        EnforceMinimum(rect.right, rect.left, 1, m_sizeMin.cx, m_bAllowInvert);
    if (e.left)
        EnforceMinimum(rect.left, rect.right, -1, m_sizeMin.cx, m_bAllowInvert);
    if (e.bottom)
        EnforceMinimum(rect.bottom, rect.top, 1, m_sizeMin.cy, m_bAllowInvert);
    if (e.top)
        EnforceMinimum(rect.top, rect.bottom, -1, m_sizeMin.cy, m_bAllowInvert);
}

void CRectTracker::OnChangedRect(const CRect&) {}

void CRectTracker::DrawTrackerRect(const CRect& rect, CTrackerCanvas* canvas)
{
    if (canvas)
        canvas->Feedback(Normalized(rect));
}
