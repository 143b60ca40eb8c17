#include "chart/CSampleChartButton.h"

#include "chart/CChartPositionDlg.h"
#include "chart/CGraphObject.h"
#include "chart/ChartPreview.h"

#include <QImage>
#include <QPainter>

CSampleChartButton::CSampleChartButton(QWidget* parent) : QPushButton(parent) { setFlat(true); }

void CSampleChartButton::DrawItem(QImage& target)
{
    // The chart comes from the dialog the button sits in.
    const CChartPositionDlg* dialog = nullptr;
    for (QWidget* w = parentWidget(); w && !dialog; w = w->parentWidget())
        dialog = dynamic_cast<const CChartPositionDlg*>(w);
    CGraphObject* chart = dialog ? dialog->m_pPreviewChart : nullptr;
    if (!chart)
        return;
    CRect& b = chart->m_rcBounds;
    // Narrower than the button: moved right by half the difference; wider: shrunk on both
    // sides by half the difference and one more. The same vertically.
    const int dx = target.width() - b.Width(), dy = target.height() - b.Height();
    if (dx > 0)
        b.OffsetRect(dx / 2, 0);
    else if (dx < 0)
        b.DeflateRect(-dx / 2 + 1, 0);
    if (dy > 0)
        b.OffsetRect(0, dy / 2);
    else if (dy < 0)
        b.DeflateRect(0, -dy / 2 + 1);
    b.OffsetRect(-b.left, -b.top);
    chart->m_bSelected = FALSE;
    PaintChartImage(*chart, target);
    ++m_nPaints;
}

void CSampleChartButton::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Button));
    DrawItem(image);
    QPainter p(this);
    p.drawImage(0, 0, image);
}
