#include "calendar/CCalendarSampleButton.h"

#include "calendar/CCalendarObject.h"
#include "platform/gdi/CDC.h"

#include <QImage>
#include <QPainter>

CCalendarSampleButton::CCalendarSampleButton(QWidget* parent) : QPushButton(parent) { setFlat(true); }

void CCalendarSampleButton::DrawSample(QImage& target)
{
    if (!m_pSample)
        return;
    CRect& b = m_pSample->m_rcBounds;
    const int w = target.width(), h = target.height();
    // Narrower than the button: moved right by half the difference; wider: shrunk on both
    // sides by half the difference less 1. The same vertically.
    const int dx = w - b.Width(), dy = h - b.Height();
    if (dx > 0)
        b.OffsetRect(dx / 2, 0);
    else if (dx < 0)
        b.DeflateRect(-dx / 2 - 1, 0);
    if (dy > 0)
        b.OffsetRect(0, dy / 2);
    else if (dy < 0)
        b.DeflateRect(0, -dy / 2 - 1);
    b.OffsetRect(-b.left, -b.top);
    m_pSample->m_bSelected = FALSE;
    CDC dc;
    dc.AttachImage(&target);
    m_pSample->Draw(&dc);
    dc.EndPainting();
    ++m_nPaints;
}

void CCalendarSampleButton::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    DrawSample(image);
    QPainter p(this);
    p.drawImage(0, 0, image);
}
