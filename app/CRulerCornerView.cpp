#include "app/CRulerCornerView.h"

#include <QPainter>

CRulerCornerView::CRulerCornerView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CRulerCornerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE1E1E1));
}
