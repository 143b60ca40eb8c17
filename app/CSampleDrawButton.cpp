#include "app/CSampleDrawButton.h"

#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"

CSampleDrawButton::CSampleDrawButton(QWidget* parent) : QAbstractButton(parent) {}

void CSampleDrawButton::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CSampleDrawButton::DrawItem(CDC* pDC, const CRect& rcItem)
{
    if (!pDC)
        return;
    Q_UNUSED(rcItem);
    CMemDC1 memory(pDC);
}
