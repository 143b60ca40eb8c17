#include "app/CSampleShadowButton.h"

#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"

CSampleShadowButton::CSampleShadowButton(QWidget* parent) : QAbstractButton(parent) {}

void CSampleShadowButton::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CSampleShadowButton::DrawItem(CDC* pDC, const CRect& rcItem)
{
    if (!pDC)
        return;
    pDC->FillSolidRect(rcItem, RGB(255, 255, 255));
    CBrush black(RGB(0, 0, 0));
    pDC->FrameRect(rcItem, &black);
}
