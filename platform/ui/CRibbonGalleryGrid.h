#pragma once
// The picture grid of a ribbon gallery's drop-down: items painted by a callback, the
// selected item framed, the item under the pointer highlighted. A click chooses an item.
#include "platform/ui/RibbonDesc.h"

#include <QWidget>

class CRibbonGalleryGrid : public QWidget {
    Q_OBJECT
public:
    CRibbonGalleryGrid(int count, int columns, QSize itemSize, RibbonPreviewPainter painter,
                       QWidget* parent = nullptr);

    int Count() const { return m_count; }
    // The selected item, -1 for none.
    int Selection() const { return m_selected; }
    // Selects `index`; -1 clears. An index outside the items is refused (returns false).
    bool SetSelection(int index);
    // The cell of item `index` in this widget's coordinates; empty outside the items.
    QRect ItemRect(int index) const;
    int ItemAt(QPoint pos) const;

    QSize sizeHint() const override;

signals:
    void ItemChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_count;
    int m_columns;
    QSize m_itemSize;
    RibbonPreviewPainter m_painter;
    int m_selected = -1;
    int m_hot = -1;
};
