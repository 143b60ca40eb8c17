#include "core/CMemDC1.h"

#include "platform/gdi/GdiTypes.h"

CMemDC1::CMemDC1(CDC* pDC) : m_pDC(pDC)
{
    if (!m_pDC)
        return;
    m_pDC->GetClipBox(&m_rect);
    m_bMemDC = !m_pDC->IsPrinting();

    // A printer's own output stays untouched until the end: the drawing is kept at the
    // printer's device resolution and laid onto the page in one copy, so the printer DC is
    // never handed to anyone else.
    CreateCompatibleDC(m_pDC);
    CRect device = m_rect;
    m_pDC->LPtoDP(&device);
    device.NormalizeRect();
    if (!m_bitmap.CreateCompatibleBitmap(m_pDC, device.Width(), device.Height()))
        return;
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetMapMode(m_pDC->GetMapMode());
    if (m_pDC->GetMapMode() == MM_ANISOTROPIC || m_pDC->GetMapMode() == MM_ISOTROPIC) {
        SetWindowExt(m_pDC->GetWindowExt());
        SetViewportExt(m_pDC->GetViewportExt());
    }
    m_pDC->DPtoLP(&device);
    device.NormalizeRect();
    m_rect = device;
    SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(m_rect, m_pDC->GetBkColor());
}

CMemDC1::~CMemDC1()
{
    if (m_pDC && m_pOldBitmap) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        SelectObject(m_pOldBitmap);
    }
    DeleteDC();
}
