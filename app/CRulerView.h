#pragma once
// A ruler beside the page tabs: the current page's coordinates in the ruler unit, following
// the page view's scroll position, page size and zoom, with a thin mark at the pointer. One
// class for both rulers.
#include <QWidget>

#include <vector>

class CRulerView : public QWidget {
    Q_OBJECT
public:
    explicit CRulerView(QWidget* parent = nullptr);

    static constexpr int kThickness = 16;

    // One tick: its set (0 labelled, 1 and 2 unlabelled), where it lies along the ruler, where
    // it starts across the ruler, and its label (set 0 only).
    struct Tick {
        int set;
        int at;
        int offset;
        int label;
    };
    // The ticks of a ruler `length` pixels long in ruler unit `unit` (0 pixel .. 4 metre) at
    // `zoom`, the page's origin lying at ruler pixel `origin` (it may lie off the ruler); `dpi`
    // is the pixels per inch the page view maps the inch unit with. Ticks are counted from the
    // page's origin, so label 0 stands on the page's edge; ticks off the ruler are left out.
    static std::vector<Tick> Ticks(int unit, int length, int origin, float zoom, int dpi);
    // Logical units one labelled tick stands for, by unit, zoom and step; the table's zooms
    // give its numbers, other zooms the step's true length.
    static float LabelUnits(int unit, float zoom, int step);

    // The page view's state the ticks follow; `origin` is the ruler pixel of the page's
    // logical 0 along this ruler. Repaints, which removes the mouse mark.
    void SetPageState(int scrollX, int scrollY, int pageWidth, int pageHeight, float zoom, int origin);
    // Moves the mouse mark to client position `pos` along the ruler.
    void ShowMark(int pos);

    int m_nOrientation = 1;  // 1 horizontal (top ruler), 0 vertical (left ruler)
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nPageWidth = 800;
    int m_nPageHeight = 1100;
    float m_fZoom = 1.0f;
    int m_nOrigin = 0;   // ruler pixel of the page's logical 0
    int m_nMarkX = -2;  // off-screen until the pointer moves over the page
    int m_nMarkY = -1;
    int m_nDpiX = 96;
    int m_nDpiY = 96;

protected:
    void paintEvent(QPaintEvent* event) override;
};
