#pragma once
// The owner-drawn sample of the calendar Style dialog: paints the dialog's sample calendar
// fitted to the button.
#include <QPushButton>

class CCalendarObject;

class CCalendarSampleButton : public QPushButton {
public:
    explicit CCalendarSampleButton(QWidget* parent = nullptr);

    // The calendar painted; null paints nothing. Not owned.
    void SetSample(CCalendarObject* sample) { m_pSample = sample; }
    // Fits the sample's bounds to the button (the fitted bounds stay with it), clears its
    // selection and paints it into a bitmap of the button's size.
    void DrawSample(QImage& target);
    // How many times the sample has been painted.
    int PaintCount() const { return m_nPaints; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CCalendarObject* m_pSample = nullptr;
    int m_nPaints = 0;
};
