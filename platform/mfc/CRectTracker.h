#pragma once
// A rectangle with resize handles that the user moves and resizes with the mouse. Instead of
// a modal loop inside the press handler it is a press/move/release state machine with the
// same results: BeginTrack (press), MoveTrack (each move), EndTrack (release) or CancelTrack
// (Escape, the other button). Rectangles are in device units of the owner's window.
#include "platform/mfc/CRect.h"
#include "platform/mfc/CTrackerCanvas.h"

#include <Qt>

class QWidget;

class CRectTracker {
public:
    enum StyleFlags {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(const CRect& rect, UINT style);
    virtual ~CRectTracker() = default;

    // What the point hits: a handle 0..7 (of m_rect's own corners and sides), 8 inside, -1 nothing.
    int HitTest(CPoint point) const;
    // The cursor for a hit code: diagonal, vertical or horizontal size cursors on handles, the
    // move cursor inside; FALSE (nothing to set) for -1.
    bool GetCursorShape(int hit, Qt::CursorShape& shape) const;
    // Sets the window's cursor for what the point (client units) hits; FALSE, leaving the
    // cursor alone, when it hits nothing.
    bool SetCursor(QWidget* window, CPoint point) const;
    // m_rect normalised and grown by what the tracker draws outside it.
    void GetTrueRect(CRect& rect) const;
    // The rectangle of handle 0..7; empty outside that range.
    CRect GetHandleRect(int handle) const;
    // Bit i set when handle i is shown: the corners always, the middle of a side only when
    // that side is at least three handle sizes long.
    virtual UINT GetHandleMask() const;
    // Border and handles by style.
    void Draw(CTrackerCanvas& canvas) const;

    // Press: starts tracking when the point hits the tracker; FALSE (nothing tracked) otherwise.
    bool BeginTrack(CPoint point, bool allowInvert = false, CTrackerCanvas* canvas = nullptr);
    // Press for a rubber band: from an empty rectangle at the point, dragging its bottom-right corner.
    void BeginTrackRubberBand(CPoint point, bool allowInvert = true, CTrackerCanvas* canvas = nullptr);
    void MoveTrack(CPoint point);
    // Release at point. Track: TRUE when the rectangle changed (normalised unless inversion is
    // allowed). Rubber band: TRUE when the rectangle is not empty.
    bool EndTrack(CPoint point);
    // Restores the rectangle from before the press; the press's result is FALSE.
    void CancelTrack();
    bool IsTracking() const { return m_nTrackHit != hitNothing; }

    CRect m_rect;
    UINT m_nStyle = 0;
    int m_nHandleSize = 4;
    CSize m_sizeMin{8, 8};

protected:
    // Lets a subclass constrain the rectangle on each move. The default keeps a resized
    // rectangle at least m_sizeMin on the axes the handle moves (never for a rubber band).
    virtual void AdjustRect(int hit, CRect& rect);
    // Called after each change; m_rect already holds the new rectangle.
    virtual void OnChangedRect(const CRect& rectOld);
    // Draws (or, with m_bErase, erases) the tracking feedback. The default draws the
    // normalised rectangle on the canvas.
    virtual void DrawTrackerRect(const CRect& rect, CTrackerCanvas* canvas);

    bool m_bAllowInvert = false;
    bool m_bErase = false;      // the current DrawTrackerRect call erases
    bool m_bFinalErase = false; // the current erase ends the tracking
    bool m_bRubberBand = false;

private:
    int VisualToStored(int visual) const;
    void ApplyPoint(CPoint point);
    void StartTracking(int hit, CPoint point, bool allowInvert, bool rubberBand, CTrackerCanvas* canvas);
    // Erases the feedback (the final erase) and leaves the tracking state.
    void StopTracking();

    int m_nTrackHit = hitNothing;
    CRect m_rectStart;
    CPoint m_ptStart;
    CPoint m_ptOffset; // press point minus the dragged edges, so they do not jump
    bool m_bDrawn = false;
    CTrackerCanvas* m_pCanvas = nullptr;
};
