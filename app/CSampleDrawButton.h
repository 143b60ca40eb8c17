#pragma once
// An owner-drawn sample button of the shape parameter dialog whose drawing prepares a memory
// DC and paints nothing into it. The dialog keeps one that stands for no control.
#include "platform/mfc/CRect.h"

#include <QAbstractButton>

class CDC;

class CSampleDrawButton : public QAbstractButton {
public:
    explicit CSampleDrawButton(QWidget* parent = nullptr);

    // Leaves `rcItem` as the memory DC's background gives it.
    void DrawItem(CDC* pDC, const CRect& rcItem);

protected:
    void paintEvent(QPaintEvent* event) override;
};
