/*
 * Sets up the widgets and global state that tests of the pane and the page view share. SetUp first
 * redirects the profile to a temporary file, then makes the new view current through
 * g_pActiveView, builds the window around it and runs the initial update last. TearDown puts the
 * earlier current view and the default profile setting back.
 */
#pragma once
// The shape-library pane beside a page view in one shown window, the page current, with a
// profile of its own.
#include "libraries/CDrawToolPageDlg.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ShapeLibraryPaneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("p.ini")));
        m_view = std::make_unique<CZeltoView>();
        m_previous = g_pActiveView;
        g_pActiveView = m_view.get();
        m_window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(m_window.get());
        m_dock = new QDockWidget(QStringLiteral("Object Window"), m_window.get());
        m_dock->setMinimumWidth(220);
        m_pane = new CDrawToolPageDlg(m_dock);
        m_dock->setWidget(m_pane);
        m_widget = new CZeltoViewWidget(m_view.get(), m_window.get());
        layout->addWidget(m_dock);
        layout->addWidget(m_widget, 1);
        m_window->resize(1200, 800);
        m_window->show();
        // Delivers the pending show and resize events, so the widgets have their laid-out sizes
        // before OnInitialUpdate runs.
        QApplication::processEvents();
        m_view->OnInitialUpdate();
    }
    void TearDown() override
    {
        // The window goes first: it owns the dock, the pane and the page widget, and the page
        // widget was built on the raw view pointer.
        m_window.reset();
        g_pActiveView = m_previous;
        m_view.reset();
        SetProfileFile(QString());
    }
    // The global point of a page point.
    QPoint PageToGlobal(CPoint page)
    {
        const CRect client = m_view->PageToClient(CRect(page.x, page.y, page.x + 1, page.y + 1));
        return m_widget->viewport()->mapToGlobal(QPoint(client.left, client.top));
    }
    int ObjectCount() const { return m_view->m_objects.GetCount(); }

    QTemporaryDir m_dir;
    std::unique_ptr<CZeltoView> m_view;
    CPageViewServices* m_previous = nullptr;
    std::unique_ptr<QWidget> m_window;
    QDockWidget* m_dock = nullptr;
    CDrawToolPageDlg* m_pane = nullptr;
    CZeltoViewWidget* m_widget = nullptr;
};
