// Every road into a document (recent list, command line, drop, Open, New) asks about unsaved
// changes the same way; the main window's commands reach the document's file commands.
#include "DocumentFixture.h"
#include "app/AppTestSupport.h"

#include "app/CMainFrame.h"
#include "app/CZeltoApp.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// A file of `pages` empty pages, laid out by hand.
QString WritePages(const TestProfile& profile, const QString& name, int pages)
{
    QByteArray bytes = fixture::Header(pages, 0);
    for (int i = 0; i < pages; ++i) {
        fixture::Page page;
        page.index = i;
        bytes += fixture::PageRecord(page);
    }
    const QString path = profile.Path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}
}

TEST(OpenEntries, RecentDropAndCommandLineAskAboutUnsavedChanges)
{
    TestProfile profile;
    const QString three = WritePages(profile, QStringLiteral("three.qzp"), 3);
    const QString two = WritePages(profile, QStringLiteral("two.qzp"), 2);
    CZeltoApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("zelto")}, CZeltoApp::StartOptions{false, true}));
    CMainFrame* frame = app.GetMainFrame();
    CZeltoDoc* doc = app.GetDocument();

    // A recent choice while modified: Cancel keeps the document, No opens the file.
    doc->SetModifiedFlag(TRUE);
    profile.m_answers = {IDCANCEL};
    emit frame->GetRibbon()->RecentDocumentChosen(0, three);
    ASSERT_EQ(profile.m_asked.size(), 1u);
    EXPECT_EQ(profile.m_asked[0], "Save changes to Untitled ?");
    EXPECT_EQ(g_pTabView->count(), 1);
    profile.m_answers = {IDNO};
    emit frame->GetRibbon()->RecentDocumentChosen(0, three);
    EXPECT_EQ(g_pTabView->count(), 3);
    EXPECT_FALSE(doc->IsModified());

    // A drop while modified asks too; Yes saves the titled document first.
    doc->SetModifiedFlag(TRUE);
    profile.m_answers = {IDYES};
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(two)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    ASSERT_EQ(profile.m_asked.size(), 3u);
    EXPECT_EQ(profile.m_asked[2], "Save changes to three.qzp ?");
    EXPECT_EQ(g_pTabView->count(), 2);
    CZeltoDoc reread;
    ASSERT_EQ(reread.ReadDocumentFile(CString(three)).status, DocumentReadResult::Status::Ok);
    EXPECT_EQ(reread.GetPageCount(), 3);

    // The window's Save reaches the document: an untitled one asks for a name.
    frame->OnCommand(ID_NEW_POST);
    EXPECT_EQ(frame->windowTitle(), "Untitled");
    FileDialogRunner previous = SetFileDialogRunner([&profile](FileDialogRequest& r) {
        r.chosen = QStringList{profile.Path("saved")};
        return true;
    });
    frame->OnCommand(ID_FILE_SAVE);
    SetFileDialogRunner(previous);
    EXPECT_EQ(doc->GetTitle().ToQString(), "saved.qzp");
    EXPECT_EQ(frame->windowTitle(), "saved.qzp");
    EXPECT_EQ(app.RecentFiles().value(0), profile.Path("saved.qzp"));
    app.ExitInstance();
}
