/*
 * Gives in-place editor tests a live view in a shown window, helpers that put texts, connectors
 * and tables on its page, and a list of the warnings raised. Setup points the profile at a
 * temporary folder, makes the view active and answers each message box with IDOK. Editor and
 * active view are reached through globals, so teardown has to reset them before the next test.
 * Work that the editor posts runs only when a test calls Settle or the event loop turns.
 */
#pragma once
// A page view shown in a real window offscreen, so the in-place editor is a real child
// control that takes and loses the focus; warnings are answered and counted.
#include "connectors/CConnector.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Profile.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CInplaceEditor.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class InplaceEditorPage : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        m_view = std::make_unique<CZeltoView>();
        m_view->OnInitialUpdate();
        m_widget = std::make_unique<CZeltoViewWidget>(m_view.get());
        m_widget->resize(900, 700);
        m_widget->show();
        m_widget->activateWindow();
        (void)QTest::qWaitForWindowActive(m_widget.get());
        g_pActiveView = m_view.get();
        m_previousSink = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_warnings.push_back(r.text);
            return IDOK;
        });
    }
    // The order matters. The message sink captures this fixture, so it is replaced first; a
    // leftover editor and the deferred deletions go while the view and its window still exist; the
    // widget was built on a raw pointer to the view, so it goes before the view.
    void TearDown() override
    {
        SetDialogRunner({});
        SetMessageBoxSink(m_previousSink);
        if (g_pInplaceEditor) {
            CInplaceEditor* editor = g_pInplaceEditor;
            g_pInplaceEditor = nullptr;
            delete editor;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pActiveView = nullptr;
        m_widget.reset();
        m_view.reset();
        SetProfileFile(QString());
    }

    template <typename T>
    T* Add(T* object)
    {
        m_view->AppendObject(object);
        return object;
    }
    CTextObject* AddText(const CRect& bounds, const CString& text = CString())
    {
        auto* t = new CTextObject();
        t->m_rcBounds = bounds;
        t->m_strText = text;
        return Add(t);
    }
    CConnector* AddConnector()
    {
        CPoint points[2] = {CPoint(300, 300), CPoint(500, 300)};
        return Add(new CConnector(points, 2, 0, 102, nullptr, nullptr));
    }
    CTableObject* AddTable(int rows, int columns)
    {
        auto* t = new CTableObject();
        t->m_nTableKind = 1;
        t->m_nRows = rows;
        t->m_nColumns = columns;
        // 2 rows and 3 columns give (50, 50, 350, 140): 100 a column, 30 a row and 30 more in
        // height.
        t->m_rcBounds = CRect(50, 50, 50 + 100 * columns, 80 + 30 * rows);
        t->CreateDefaultCells();
        return Add(t);
    }
    // Runs the posted work: deferred warnings and deletions.
    static void Settle()
    {
        // Outside a running event loop processEvents leaves deferred deletions pending, so they
        // are sent explicitly.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Needs an open editor, since the global is used unchecked.
    void Commit() { g_pInplaceEditor->OnCommand(CInplaceEditor::kCommit); }

    QTemporaryDir m_dir;
    std::unique_ptr<CZeltoView> m_view;
    std::unique_ptr<CZeltoViewWidget> m_widget;
    std::vector<CString> m_warnings;
    MessageBoxSink m_previousSink;
};
