#pragma once
// The preview of the chart position dialog: an owner-drawn button that paints its dialog's
// copy of the chart, fitted into the button.
#include <QPushButton>

class QImage;

class CSampleChartButton : public QPushButton {
public:
    explicit CSampleChartButton(QWidget* parent = nullptr);

    // Fits the copy's rectangle into `target` (the fitted rectangle stays in the copy), clears
    // its selection and paints it there. Without a dialog copy it leaves the background.
    void DrawItem(QImage& target);
    int PaintCount() const { return m_nPaints; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nPaints = 0;
};
