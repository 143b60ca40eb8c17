#pragma once
// A page view in its window, 1000 x 800 and shown, with its own profile file; the pointer
// reaches it as the window's mouse events do.
#include "platform/mfc/Profile.h"
#include "view/CZeltoViewWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class WidgetPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("p.ini")));
        m_view = std::make_unique<CZeltoView>();
        m_widget = std::make_unique<CZeltoViewWidget>(m_view.get());
        m_widget->resize(1000, 800);
        m_widget->show();
        QApplication::processEvents();
        m_view->OnInitialUpdate();
    }
    void TearDown() override
    {
        m_widget.reset();
        m_view.reset();
        SetProfileFile(QString());
    }
    // The window pixel a page point is painted on.
    QPoint ClientOf(CPoint page) const
    {
        const CRect r = m_view->PageToClient(CRect(page, page));
        return QPoint(r.left, r.top);
    }
    void SendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* port = m_widget->viewport();
        QMouseEvent e(type, QPointF(at), port->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CZeltoView> m_view;
    std::unique_ptr<CZeltoViewWidget> m_widget;
};
