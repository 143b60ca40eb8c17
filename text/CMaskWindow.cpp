#include "text/CMaskWindow.h"

#include "text/CInplaceEditor.h"

#include <QMouseEvent>
#include <QPainter>

CMaskWindow* g_pMaskWindow = nullptr;

CMaskWindow::CMaskWindow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
}

CMaskWindow* CMaskWindow::Show(QWidget* parent, const QRect& rect, int id)
{
    DestroyOpen();
    auto* mask = new CMaskWindow(parent);
    mask->m_nId = id;
    mask->setGeometry(rect);
    mask->show();
    g_pMaskWindow = mask;
    return mask;
}

void CMaskWindow::DestroyOpen()
{
    CMaskWindow* open = g_pMaskWindow;
    g_pMaskWindow = nullptr;
    delete open;
}

CMaskWindow::~CMaskWindow()
{
    if (g_pMaskWindow == this)
        g_pMaskWindow = nullptr;
}

void CMaskWindow::KillFocus()
{
    if (g_pMaskWindow == this)
        g_pMaskWindow = nullptr;
    hide();
    deleteLater();
}

void CMaskWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 225, 55));
}

void CMaskWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void CMaskWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CMaskWindow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    KillFocus();
}

namespace {

bool IsWithin(QObject* target, const QWidget* window)
{
    for (QObject* o = target; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

} // namespace

void KillFocusBeforePress(QObject* target)
{
    if (g_pInplaceEditor && g_pInplaceEditor->isVisible()) {
        if (!IsWithin(target, g_pInplaceEditor))
            g_pInplaceEditor->OnCommand(CInplaceEditor::kCommit);
        return;
    }
    if (g_pMaskWindow && g_pMaskWindow->isVisible() && !IsWithin(target, g_pMaskWindow))
        g_pMaskWindow->KillFocus();
}
