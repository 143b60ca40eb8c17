#pragma once
// The square where the two rulers meet.
#include <QWidget>

class CRulerCornerView : public QWidget {
    Q_OBJECT
public:
    explicit CRulerCornerView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
