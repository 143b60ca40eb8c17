#pragma once
// Flicker-free painting of an owner-drawn preview: draw into this DC as into the target's,
// and the result is copied to the target, at the same logical place, when it goes out of
// scope. The painted area is the target's clip box.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinTypes.h"

class CMemDC1 : public CDC {
public:
    // A memory DC over the clip box of pDC, filled with pDC's background colour.
    explicit CMemDC1(CDC* pDC);
    // Copies the drawing to the target and releases the memory DC.
    ~CMemDC1() override;

    CMemDC1(const CMemDC1&) = delete;
    CMemDC1& operator=(const CMemDC1&) = delete;

    CBitmap m_bitmap;                 // the memory bitmap, owned
    CBitmap* m_pOldBitmap = nullptr;  // the bitmap selected before
    CDC* m_pDC = nullptr;             // the target, not owned
    CRect m_rect;                     // the area painted, logical units of the target
    BOOL m_bMemDC = FALSE;            // false when the target is printing
};
