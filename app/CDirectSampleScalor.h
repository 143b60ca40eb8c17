#pragma once
// The stop slider of the "Custom Fill Selection" dialog: one triangle per stop of the working
// block at its position; a click chooses a stop, a drag moves it.
#include "core/GradientStops.h"
#include "platform/mfc/CRect.h"

#include <QAbstractButton>

#include <cstdint>

class CDC;
class CDirectSampleDlg;

class CDirectSampleScalor : public QAbstractButton {
public:
    explicit CDirectSampleScalor(CDirectSampleDlg& owner, QWidget* parent = nullptr);

    void DrawItem(CDC* pDC, const CRect& rcItem);
    // The first stop whose triangle over `rc` holds (x, y), -1 for none.
    static int32_t HitStop(const GradientStops& stops, const CRect& rc, int x, int y);

    void OnLButtonDown(int x, int y);
    void OnMouseMove(int x);
    void OnLButtonUp();

    CRect m_rcSlider;   // the item rectangle of the last paint

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CDirectSampleDlg& m_owner;
    bool m_bDragging = false;
};
