#pragma once
// An owner-drawn sample button of the cast-shadow dialog: a white face in a black frame. The
// dialog keeps one that stands for no control, so it never shows.
#include "platform/mfc/CRect.h"

#include <QAbstractButton>

class CDC;

class CSampleShadowButton : public QAbstractButton {
public:
    explicit CSampleShadowButton(QWidget* parent = nullptr);

    // Fills `rcItem` white and frames it in black.
    void DrawItem(CDC* pDC, const CRect& rcItem);

protected:
    void paintEvent(QPaintEvent* event) override;
};
