#include "platform/ui/CRibbonGalleryGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int kGap = 2;  // pixels between cells and around the grid
}

CRibbonGalleryGrid::CRibbonGalleryGrid(int count, int columns, QSize itemSize, RibbonPreviewPainter painter,
                                       QWidget* parent)
    : QWidget(parent), m_count(std::max(0, count)), m_columns(std::max(1, columns)),
      m_itemSize(itemSize.isValid() ? itemSize : QSize(48, 48)), m_painter(std::move(painter))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool CRibbonGalleryGrid::SetSelection(int index)
{
    if (index < -1 || index >= m_count)
        return false;
    m_selected = index;
    update();
    return true;
}

QRect CRibbonGalleryGrid::ItemRect(int index) const
{
    if (index < 0 || index >= m_count)
        return {};
    const int row = index / m_columns;
    const int col = index % m_columns;
    return QRect(kGap + col * (m_itemSize.width() + kGap), kGap + row * (m_itemSize.height() + kGap),
                 m_itemSize.width(), m_itemSize.height());
}

int CRibbonGalleryGrid::ItemAt(QPoint pos) const
{
    for (int i = 0; i < m_count; ++i)
        if (ItemRect(i).contains(pos))
            return i;
    return -1;
}

QSize CRibbonGalleryGrid::sizeHint() const
{
    const int columns = std::min(m_columns, std::max(1, m_count));
    const int rows = (m_count + m_columns - 1) / m_columns;
    return QSize(kGap + columns * (m_itemSize.width() + kGap), kGap + std::max(1, rows) * (m_itemSize.height() + kGap));
}

void CRibbonGalleryGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    for (int i = 0; i < m_count; ++i) {
        const QRect cell = ItemRect(i);
        if (i == m_hot)
            p.fillRect(cell, palette().highlight().color().lighter(170));
        p.save();
        p.setClipRect(cell);
        if (m_painter) {
            m_painter(p, cell.adjusted(2, 2, -2, -2), i);
        } else {
            p.setPen(palette().text().color());
            p.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
        }
        p.restore();
        if (i == m_selected || i == m_hot) {
            p.setPen(QPen(palette().highlight().color(), i == m_selected ? 2 : 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

void CRibbonGalleryGrid::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = ItemAt(event->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void CRibbonGalleryGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = ItemAt(event->position().toPoint());
    if (index < 0)
        return;
    SetSelection(index);
    emit ItemChosen(index);
}

void CRibbonGalleryGrid::leaveEvent(QEvent*)
{
    m_hot = -1;
    update();
}
