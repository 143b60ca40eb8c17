#include "app/CShadowSettingSampleButton.h"

#include <QPainter>

#include <algorithm>

CShadowSettingSampleButton::CShadowSettingSampleButton(QWidget* parent) : QAbstractButton(parent)
{
    setMinimumSize(160, 120);
}

QImage CShadowSettingSampleButton::Picture() const
{
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const int w = width() - 60, h = height() - 60;
    if (w > 0 && h > 0) {
        QPainter p(&picture);
        p.fillRect(QRect(30, 30, w, h),
                   QColor(GetRValue(m_clrShadow), GetGValue(m_clrShadow), GetBValue(m_clrShadow), std::clamp(m_nDarkness, 0, 255)));
        p.fillRect(QRect(30 - m_nOffsetX, 30 - m_nOffsetY, w, h), QColor(0, 255, 255));
    }
    return picture;
}

void CShadowSettingSampleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Picture());
}
