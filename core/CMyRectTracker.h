#pragma once
// The page's resize tracker: records the first rectangle of a tracking and whether the mouse
// resized or only moved it, writes the position-and-size text to the page view while a
// rectangle is tracked, offers handle layouts with a chosen handle set, and paints the
// selection handles of the page objects.
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CRectTracker.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <functional>
#include <span>

class CDC;
class QTransform;
namespace Gdiplus {
class Graphics;
}

class CMyRectTracker : public CRectTracker {
public:
    static constexpr int32_t kMaxPoints = 1000;

    // Empty rectangle, no style, handle style 4, mask 0: the page view's tracker.
    CMyRectTracker();
    // A tracker on a copy of `rect` with the framework style bits `style`.
    CMyRectTracker(const CRect& rect, UINT style);
    ~CMyRectTracker() override = default;

    // With handle style 5 and a mask other than 8, the handles of `m_nHandleMask`; otherwise
    // the framework's handles.
    UINT GetHandleMask() const override;
    // Paints the eight handles as 6 x 6 green squares centred on the corners and side
    // middles of m_rect; nothing with handle style 5 and a mask other than 8.
    void DrawHandles(Gdiplus::Graphics* pGraphics) const;
    // Paints one such square centred on each point, with its dark outline unless `framed` is
    // false; every kind that shows handles paints them here.
    static void PaintHandleSquares(Gdiplus::Graphics& graphics, std::span<const CPoint> centres, bool framed = true);
    // The same handles for m_rect in the DC's logical units, painted on the device pixels the
    // page's hit test maps that rectangle to: at every zoom they keep their size and sit where a
    // press takes them.
    void DrawHandlesOnDevice(CDC* pDC) const;
    // The same for m_rect in the graphics' world units as they are now.
    void DrawHandlesOnDevice(Gdiplus::Graphics* pGraphics) const;

    // Runs `paint` with `pGraphics` drawing in whole device pixels, anti-aliased; `toPixel`
    // gives the pixel a point of the graphics' world units (as they were) falls on, rounded as
    // the page view's DC rounds. The graphics' state is restored afterwards.
    using PixelMapper = std::function<CPoint(CPoint)>;
    static void PaintInDevicePixels(Gdiplus::Graphics* pGraphics,
                                    const std::function<void(Gdiplus::Graphics&, const PixelMapper& toPixel)>& paint);

    // The position-and-size text of a rectangle in a measurement unit (0 inches, 1 millimetres,
    // 2 pixels); empty for any other unit.
    static CString FormatTrackerText(const CRect& rect, int32_t nUnit);

    BOOL m_bResized = FALSE;       // the last change resized (TRUE) or only moved
    CRect m_rcOriginal;            // the first rectangle reported in a tracking
    int32_t m_nHandleStyle = 4;    // 4 and 7 eight handles, 5 the set of m_nHandleMask, 8 crop
    CPoint m_aPoints[kMaxPoints];  // the page view's point list
    int32_t m_nHandleMask = 0;     // handle mask of style 5; 8 means all eight
    int32_t m_nSpare = 0;

protected:
    // No constraint: the rectangle follows the mouse as it is.
    void AdjustRect(int hit, CRect& rect) override;
    void OnChangedRect(const CRect& rectOld) override;
    void DrawTrackerRect(const CRect& rect, CTrackerCanvas* canvas) override;
};
