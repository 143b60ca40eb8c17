#pragma once
// The page's crop rectangle: a tracker the page view moves and resizes, painted as a
// translucent teal area with eight black grips.
#include "platform/mfc/CRect.h"
#include "platform/mfc/CRectTracker.h"

#include <cstdint>

class CDC;

class MyClipRectObject : public CRectTracker {
public:
    // Empty crop rectangle, dotted-line tracker style, handle style 8.
    MyClipRectObject();
    ~MyClipRectObject() override = default;

    // Paints the crop rectangle; nothing unless it has a positive width and height.
    void Draw(CDC* pDC);

    int32_t m_nUnused = 0;
    CRect m_rcClip;               // the crop rectangle, set by the page view
    int32_t m_nHandleStyle = 8;
};
