#pragma once
// A headless document whose first page is the active view, with its own profile file; the
// file dialogs are answered by the system again after each test.
#include "document/CZeltoDoc.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class DocumentPage : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        m_doc = std::make_unique<CZeltoDoc>();
        m_previousDoc = g_pDoc;
        g_pDoc = m_doc.get();
        m_view = m_doc->GetPage(0);
        m_view->OnInitialUpdate();
        m_previousView = g_pActiveView;
        g_pActiveView = m_view;
    }
    void TearDown() override
    {
        SetFileDialogRunner({});
        g_pActiveView = m_previousView;
        g_pDoc = m_previousDoc;
        m_doc.reset();
        SetProfileFile(QString());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CZeltoDoc> m_doc;
    CZeltoView* m_view = nullptr;
    CZeltoDoc* m_previousDoc = nullptr;
    CPageViewServices* m_previousView = nullptr;
};
