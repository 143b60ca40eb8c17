#include "app/CPatternButton.h"

#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/HatchBrush.h"

namespace {
// The percent hatches of the samples 55 to 63.
constexpr Gdiplus::HatchStyle kHatches[] = {
    Gdiplus::HatchStyle20Percent, Gdiplus::HatchStyle25Percent, Gdiplus::HatchStyle30Percent,
    Gdiplus::HatchStyle40Percent, Gdiplus::HatchStyle50Percent, Gdiplus::HatchStyle60Percent,
    Gdiplus::HatchStyle70Percent, Gdiplus::HatchStyle75Percent, Gdiplus::HatchStyle80Percent,
};
}

CPatternButton::CPatternButton(int32_t pattern, QWidget* parent) : QAbstractButton(parent), m_nPattern(pattern) {}

void CPatternButton::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    dc.SetBkColor(RGB(240, 240, 240));
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CPatternButton::DrawItem(CDC* pDC, const CRect& rcItem) { DrawHatch(pDC, rcItem); }

void CPatternButton::DrawHatch(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    CMemDC1 memory(pDC);
    Gdiplus::Graphics g(&memory);
    const Gdiplus::HatchStyle style =
        m_nPattern >= 55 && m_nPattern <= 63 ? kHatches[m_nPattern - 55] : Gdiplus::HatchStyle30Percent;
    Gdiplus::HatchBrush brush(style, Gdiplus::Color(ColorrefToArgb(m_clrFore)), Gdiplus::Color(ColorrefToArgb(m_clrBack)));
    g.FillRectangle(&brush, Gdiplus::Rect(rc.left, rc.top + 1, rc.right - rc.left - 4, rc.bottom - rc.top - 2));
}
