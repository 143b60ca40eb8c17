/*
 * Hooks into the framework's tracking callbacks: a rectangle being drawn also sends its position
 * and size as text to the active view, and a reported change updates the move-or-resize flag.
 * Dragging itself is left unconstrained.
 */
#include "core/CMyRectTracker.h"

#include "core/CPageViewServices.h"

CMyRectTracker::CMyRectTracker() = default;

CMyRectTracker::CMyRectTracker(const CRect& rect, UINT style) : CRectTracker(rect, style) {}

UINT CMyRectTracker::GetHandleMask() const
{
    if (m_nHandleStyle == 5 && m_nHandleMask != 8)
        return UINT(m_nHandleMask);
    return CRectTracker::GetHandleMask();
}

void CMyRectTracker::AdjustRect(int, CRect&) {}

void CMyRectTracker::OnChangedRect(const CRect& rectOld)
{
    // Filled only while null, so later changes keep the first rectangle; a new tracking records
    // its start only if the field was cleared before.
    if (m_rcOriginal.IsRectNull())
        m_rcOriginal = rectOld;
    // Equal width and height mean a move, and only a move goes on to the base class.
    if (rectOld.Width() == m_rect.Width() && rectOld.Height() == m_rect.Height()) {
        m_bResized = FALSE;
        CRectTracker::OnChangedRect(rectOld);
    } else {
        m_bResized = TRUE;
    }
}

CString CMyRectTracker::FormatTrackerText(const CRect& rect, int32_t nUnit)
{
    CString text;
    const int32_t w = rect.right - rect.left;
    const int32_t h = rect.bottom - rect.top;
    switch (nUnit) {
    case 0:
        // The rectangle counts 96 units to the inch: a width of 96 reads 1.000 here and 25.400 in
        // millimetres.
        text.Format(u"Left:%.3f x Top:%.3f   Width:%.3f x Height:%.3f, Unit:Inch", rect.left / 96.0, rect.top / 96.0,
                    w / 96.0, h / 96.0);
        break;
    case 1:
        text.Format(u"Left:%.3f x Top:%.3f   Width:%.3f x Height:%.3f, Unit:Millimeter", rect.left * 0.264583333,
                    rect.top * 0.264583333, w * 0.264583333, h * 0.264583333);
        break;
    case 2:
        text.Format(u"Left:%d x Top:%d   Width:%d x Height:%d, Unit:Pixel", rect.left, rect.top, w, h);
        break;
    default:
        break;
    }
    return text;
}

void CMyRectTracker::DrawTrackerRect(const CRect& rect, CTrackerCanvas* canvas)
{
    if (g_pActiveView && g_pActiveView->GetCurrent())
        g_pActiveView->SetTrackerText(FormatTrackerText(rect, g_pActiveView->GetMeasureUnit()));
    CRectTracker::DrawTrackerRect(rect, canvas);
}
