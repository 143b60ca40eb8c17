#pragma once
// The frame's client area: a fixed two-by-two grid without splitter bars, one-pixel borders
// and gaps, a 16-pixel ruler row and column: the ruler corner, the horizontal ruler, the
// vertical ruler and the page tabs. Each pane gets a one-pixel sunken frame.
#include <QWidget>

class CRulerCornerView;
class CRulerView;
class QGridLayout;

class CFlatSplitterWnd : public QWidget {
    Q_OBJECT
public:
    explicit CFlatSplitterWnd(QWidget* parent = nullptr);

    // Puts `view` into the pane at row 1, column 1.
    void SetTabView(QWidget* view);
    // The pane at (row, column); null outside the grid or while the tab pane is empty.
    QWidget* GetPane(int row, int column) const;
    CRulerView* GetRuler(bool horizontal) const { return horizontal ? m_pTopRuler : m_pLeftRuler; }
    CRulerCornerView* GetCorner() const { return m_pCorner; }

    // Type 2: the horizontal ruler takes the scroll position, page size, zoom and originX (its
    // pixel of the page's logical 0); type 1: the vertical ruler, with originY; type 3: the
    // mouse marks move to markX (horizontal ruler) and markY (vertical ruler), in ruler
    // pixels. Every type repaints the corner and keeps the ruler row and column at 16 pixels
    // with one-pixel gaps.
    void UpdateRulers(int type, int scrollX, int scrollY, int markX, int markY, int pageWidth, int pageHeight, float zoom,
                      int originX = 0, int originY = 0);

    static constexpr int kBorder = 1;
    static constexpr int kGap = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGridLayout* m_pGrid;
    CRulerCornerView* m_pCorner;
    CRulerView* m_pTopRuler;
    CRulerView* m_pLeftRuler;
    QWidget* m_pTabView = nullptr;
};
