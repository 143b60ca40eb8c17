#include "view/CZeltoViewWidget.h"

#include "platform/gdi/CDC.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int kWheelDelta = 120;
constexpr int kShiftWheelLines = 3;
}

CZeltoViewWidget::CZeltoViewWidget(CZeltoView* view, QWidget* parent) : QAbstractScrollArea(parent), m_pView(view)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every pixel is painted from the back buffer: no background erase first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    if (m_pView)
        m_pView->SetWindow(this);
    SyncBars();
}

CZeltoViewWidget::~CZeltoViewWidget()
{
    if (m_pView)
        m_pView->SetWindow(nullptr);
}

void CZeltoViewWidget::Invalidate(const CRect* rect)
{
    if (rect)
        viewport()->update(QRect(rect->left, rect->top, rect->Width(), rect->Height()).normalized());
    else
        viewport()->update();
}

void CZeltoViewWidget::UpdateNow() { viewport()->repaint(); }

CSize CZeltoViewWidget::ClientSize() const
{
    const QSize s = viewport()->size();
    return CSize(s.width(), s.height());
}

void CZeltoViewWidget::ScrollStateChanged()
{
    SyncBars();
    viewport()->update();
    emit ScrollChanged();
}

void CZeltoViewWidget::ViewDestroyed()
{
    m_pView = nullptr;
    viewport()->update();
    emit ViewGone();
}

void CZeltoViewWidget::SyncBars()
{
    if (!m_pView || m_bSyncing)
        return;
    m_bSyncing = true;
    const CSize total = m_pView->GetTotalSize();
    const CSize client = ClientSize();
    const CPoint pos = m_pView->GetScrollPosition();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, total.cx - client.cx));
    v->setRange(0, std::max(0, total.cy - client.cy));
    h->setPageStep(PageStep(total.cx));
    v->setPageStep(PageStep(total.cy));
    h->setSingleStep(LineStep(total.cx));
    v->setSingleStep(LineStep(total.cy));
    h->setValue(pos.x);
    v->setValue(pos.y);
    m_bSyncing = false;
}

void CZeltoViewWidget::scrollContentsBy(int, int)
{
    if (m_bSyncing || !m_pView)
        return;
    m_pView->ScrollToPosition(CPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
}

void CZeltoViewWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (!m_pView)
        return;
    // A larger client shows more of the range: the position is kept inside it again.
    m_pView->ScrollToPosition(m_pView->GetScrollPosition());
}

void CZeltoViewWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_pView)
        return;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QPoint angle = event->angleDelta();
    m_nWheelRemainder += angle.y() != 0 ? angle.y() : angle.x();
    const int notches = m_nWheelRemainder / kWheelDelta;
    m_nWheelRemainder -= notches * kWheelDelta;
    if (notches == 0)
        return;
    const CSize total = m_pView->GetTotalSize();
    CPoint pos = m_pView->GetScrollPosition();
    // Up or left for a positive turn: one vertical line, or with Shift three horizontal
    // ones, per notch. Other modifiers scroll nothing.
    if (mods == Qt::NoModifier)
        pos.y -= notches * LineStep(total.cy);
    else if (mods == Qt::ShiftModifier)
        pos.x -= notches * kShiftWheelLines * LineStep(total.cx);
    else
        return;
    m_pView->ScrollToPosition(pos);
}

void CZeltoViewWidget::paintEvent(QPaintEvent* event)
{
    QWidget* port = viewport();
    const QSize size = port->size();
    if (size.isEmpty())
        return;
    if (m_backBuffer.size() != size)
        m_backBuffer = QImage(size, QImage::Format_RGB32);
    const QRect update = event->rect().intersected(QRect(QPoint(0, 0), size));
    if (update.isEmpty())
        return;
    if (m_pView) {
        CDC dc;
        dc.AttachImage(&m_backBuffer);
        m_pView->OnPrepareDC(&dc);
        CRect box(update.left(), update.top(), update.right() + 1, update.bottom() + 1);
        dc.DPtoLP(&box);
        box.NormalizeRect();
        // Grown by one unit so that a zoomed-out box still covers its last device pixel.
        box.InflateRect(1, 1);
        dc.IntersectClipRect(box);
        m_pView->OnDraw(&dc);
        dc.EndPainting();
    } else {
        m_backBuffer.fill(Qt::white);
    }
    QPainter painter(port);
    painter.drawImage(update.topLeft(), m_backBuffer, update);
}
