#pragma once
// A ruler beside the page tabs: the current page's coordinates in the ruler unit, following
// the page view's scroll position, page size and zoom. One class for both rulers.
#include <QWidget>

class CRulerView : public QWidget {
    Q_OBJECT
public:
    explicit CRulerView(QWidget* parent = nullptr);

    static constexpr int kThickness = 16;

    // The page view's state the ticks follow; repaints.
    void SetPageState(int scrollX, int scrollY, int pageWidth, int pageHeight, float zoom);

    int m_nOrientation = 1;  // 1 horizontal (top ruler), 0 vertical (left ruler)
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nPageWidth = 800;
    int m_nPageHeight = 1100;
    float m_fZoom = 1.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};
