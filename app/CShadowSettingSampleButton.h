#pragma once
// The Shadow Dialog's preview: a white face, the shadow rectangle at (30, 30) in the shadow
// colour at the darkness as alpha, and the object in cyan moved back by the offsets.
#include "platform/mfc/Colorref.h"

#include <QAbstractButton>
#include <QImage>

class CShadowSettingSampleButton : public QAbstractButton {
public:
    explicit CShadowSettingSampleButton(QWidget* parent = nullptr);

    // The preview at the button's size.
    QImage Picture() const;

    COLORREF m_clrShadow = 0;
    int m_nDarkness = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
