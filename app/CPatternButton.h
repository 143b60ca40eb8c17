#pragma once
// A percent-hatch sample of the "Fill Pattern Selection" dialog in its foreground and
// background colours.
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

#include <QAbstractButton>

#include <cstdint>

class CDC;

class CPatternButton : public QAbstractButton {
public:
    explicit CPatternButton(int32_t pattern, QWidget* parent = nullptr);

    void DrawItem(CDC* pDC, const CRect& rcItem);
    void DrawHatch(CDC* pDC, const CRect& rc);

    int32_t m_nPattern;
    COLORREF m_clrFore = 0;
    COLORREF m_clrBack = 0xFFFFFF;

protected:
    void paintEvent(QPaintEvent* event) override;
};
