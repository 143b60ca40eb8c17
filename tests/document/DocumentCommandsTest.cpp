// The document's file commands driven as the user drives them: New, Open, Save, Save As,
// New from Template, autosave, PDF and export, with their titles and modified-flag rules.
#include "CommandFixture.h"

#include "core/AppFolder.h"
#include "document/CTemplateDlg.h"
#include "platform/gdi/EnhMetaFile.h"
#include "resources/CommandIds.h"

#include <QListWidget>
#include <functional>
#include <QTreeWidget>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace {
// Counts by matching the raw bytes read as Latin-1, where each byte becomes one character, so
// binary streams cannot upset the search. The pattern wants a character other than s after
// "/Page", which keeps the page tree's "/Type /Pages" out of the count. It finds page objects
// written in plain text, not ones packed in compressed object streams. A file that cannot be
// opened gives -1, which no expected count equals.
int PdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}
}

TEST_F(DocumentCommands, SaveOfAnUntitledDocumentAddsTheExtensionOnlyWhenMissing)
{
    struct Case {
        const char* typed;
        const char* title;
    };
    // The third name shows that the extension is compared without regard to case: "Upper.QZP"
    // keeps its spelling and does not become "Upper.QZP.qzp".
    const Case cases[] = {{"plan", "plan.qzp"}, {"drawing.qzp", "drawing.qzp"}, {"Upper.QZP", "Upper.QZP"}};
    for (const Case& c : cases) {
        // The round before left a title behind, and a titled document is saved without a dialog,
        // so each round has to start untitled again.
        m_doc->SetTitle(CString("Untitled"));
        m_doc->SetModifiedFlag(TRUE);
        // The name is queued before the command is sent, since the command runs its file dialog
        // before SendCommand returns.
        m_files.push_back(m_profile.Path(QString::fromLatin1(c.typed)));
        m_tabs->SendCommand(ID_SAVE_POST);
        EXPECT_EQ(m_doc->GetTitle().ToQString(), QString::fromLatin1(c.title)) << c.typed;
        EXPECT_TRUE(QFileInfo::exists(m_profile.Path(QString::fromLatin1(c.title)))) << c.typed;
        EXPECT_FALSE(m_doc->IsModified()) << c.typed;
        EXPECT_EQ(m_doc->GetPathName(), QDir(m_profile.m_dir.path()).filePath(QString::fromLatin1(c.title)));
    }
    // The loop would also pass if a second, doubled file were written beside the right one, so
    // that name is looked for separately.
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("drawing.qzp.qzp")));
    EXPECT_EQ(m_fileRequests.front().filters.size(), 1);

    // "plan" names plan.qzp, which exists: replacing it is asked, No writes nothing.
    m_doc->SetModifiedFlag(TRUE);
    // The flag was cleared by the last round and is set again above, so that finding it still set
    // after the refusal means something.
    m_profile.m_answers = {IDNO};
    m_files.push_back(m_profile.Path("plan"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(m_profile.m_asked.back().contains("already exists")) << m_profile.m_asked.back().toStdString();
    EXPECT_TRUE(m_doc->IsModified());
    // The title is still the one from the last round of the loop: answering No leaves the document
    // under its old name, not under "plan.qzp".
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "Upper.QZP");
}

TEST_F(DocumentCommands, SaveOfATitledDocumentWritesItAndTheAutosaveCopy)
{
    // Save As gives the document its title and folder first. Without them the Save below would ask
    // for a name, and the check for a single file request would not hold.
    m_files.push_back(m_profile.Path("plan.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    AddShape(0);
    m_doc->SetModifiedFlag(TRUE);
    m_tabs->SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_fileRequests.size(), 1u) << "a titled document is saved without a dialog";
    // The copy's name is asked from the document because it carries more than the title: "plan-"
    // is followed by a part the test does not spell out.
    const QString copy = m_profile.Path("auto/" + m_doc->AutoSaveFileName());
    EXPECT_TRUE(m_doc->AutoSaveFileName().startsWith("plan-")) << m_doc->AutoSaveFileName().toStdString();
    ASSERT_TRUE(QFileInfo::exists(copy));
    QFile own(m_profile.Path("plan.qzp")), autosaved(copy);
    // Both files are opened under an ASSERT, as two unopened files would each read as empty and
    // compare equal.
    ASSERT_TRUE(own.open(QIODevice::ReadOnly) && autosaved.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), autosaved.readAll());
    // The sum is 8 bytes of header, 6324 for the one page record, 4 for the object's tag and 3364
    // for the shape record, 9700 in all. A change to any of these sizes changes the file format.
    EXPECT_EQ(QFileInfo(copy).size(), 8 + 6324 + 4 + 3364);

    // Without AUTOSAVEAFTERCHANGE only the document itself is written.
    QFile::remove(copy);
    WriteProfileInt(kSectionSetting, AppKey::AutoSaveAfterChange, 0);
    m_tabs->SendCommand(ID_SAVE_POST);
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(DocumentCommands, AFailedSaveKeepsTitleFolderAndModifiedFlag)
{
    m_files.push_back(m_profile.Path("plan.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    m_doc->SetModifiedFlag(TRUE);
    // A place no file can be written: a name under a plain file.
    QFile blocker(m_profile.Path("blocker"));
    // A plain file standing where a folder is needed makes the write fail for every user, while a
    // folder without write permission would not stop a process run as root.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_files.push_back(m_profile.Path("blocker/other.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "plan.qzp");
    // The path joins folder and title, so this also shows that the folder did not move to
    // "blocker" when the write failed.
    EXPECT_EQ(m_doc->GetPathName(), QDir(m_profile.m_dir.path()).filePath("plan.qzp"));
    ASSERT_FALSE(m_profile.m_asked.empty());
    EXPECT_TRUE(m_profile.m_asked.back().startsWith("Cannot save")) << m_profile.m_asked.back().toStdString();

    // The same for a titled Save whose folder went away.
    ASSERT_TRUE(QDir(m_profile.m_dir.path()).mkdir("sub"));
    // The document first gets a real file in the subfolder. After the folder is removed it still
    // has title and path, so the next Save goes straight to writing and fails there.
    m_files.push_back(m_profile.Path("sub/x.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_doc->GetTitle().ToQString(), "x.qzp");
    QDir(m_profile.Path("sub")).removeRecursively();
    m_doc->SetModifiedFlag(TRUE);
    // Messages from the first half are already in the list, so the check below compares counts:
    // one failed Save adds exactly one message.
    const size_t asked = m_profile.m_asked.size();
    m_tabs->SendCommand(ID_SAVE_POST);
    EXPECT_TRUE(m_doc->IsModified());
    // The path stays on the vanished folder, so the document keeps its name and place after the
    // failure.
    EXPECT_EQ(m_doc->GetPathName(), QDir(m_profile.Path("sub")).filePath("x.qzp"));
    EXPECT_EQ(m_profile.m_asked.size(), asked + 1);
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("auto/" + m_doc->AutoSaveFileName()))) << "no autosave after a failed save";
}

TEST_F(DocumentCommands, AutosaveOfAnUntitledDocumentWritesUntitledQzp)
{
    // AutoSave is called directly here, without a Save before it, so the copy cannot come from the
    // save commands. An untitled document gets the plain name, without the added part a titled one
    // has.
    EXPECT_TRUE(m_doc->AutoSave());
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("auto/Untitled.qzp")));
    // Without a folder of its own the backup folder of the data folder is used.
    WriteProfileString(kSectionSetting, AppKey::AutoSavePath, QString());
    EXPECT_TRUE(m_doc->AutoSave());
    EXPECT_TRUE(QFileInfo::exists(m_profile.Path("user/backup/Untitled.qzp")));
}

// A recorded step marks the document without the flag: it is modified while any page's
// steps differ from those done at the last save, and an edit that cannot be undone back to
// the saved state keeps it modified.
TEST_F(DocumentCommands, StepsSinceTheLastSaveMakeTheDocumentModified)
{
    // The shape goes on the second page, so the document has to look at the steps of a page other
    // than the first to notice the change.
    MakePages(2);
    AddShape(1);
    CZeltoView* page = m_doc->GetPage(1);
    // Undo and Redo put copies in its place: the shape is the page's only object.
    const auto edit = [page] {
        // The shape is fetched anew on each call, because a pointer kept from before an Undo or
        // Redo would name an object no longer on the page.
        auto* shape = static_cast<CDrawObject*>(page->m_objects.GetTail());
        page->BeginUndoStep(3);
        // The state before is recorded ahead of the move and the state after behind it, both
        // inside one step. With the order changed, Undo would bring back the moved rectangle.
        page->RecordUndoBefore(shape, 3, FALSE);
        shape->m_rcBounds.OffsetRect(5, 0);
        page->RecordUndoAfter(shape);
        page->EndUndoStep();
    };
    // The limit is a global shared with other tests, so it is kept and put back. The loop below
    // uses EXPECT, which does not leave the function, so a failing row cannot skip the restore.
    const int limit = g_nUndoSteps;
    g_nUndoSteps = 10;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool modified;
    };
    // The rows share one document and each starts where the last one stopped, so none can be moved
    // or removed alone. Counting done steps: saved at 1, undone to 0, redone to 1, undone and
    // saved at 0, redone to 1, undone to 0. Then comes a redo and save at 1, an undo to 0 and a
    // new step, again at 1 but with other contents. Comparing the count alone would call that last
    // state saved.
    const Case cases[] = {
        {"saved", [&] { m_doc->SetModifiedFlag(FALSE); }, false},
        {"a step", edit, true},
        {"saved again", [&] { m_doc->SetModifiedFlag(FALSE); }, false},
        {"undone", [&] { page->OnUndo(); }, true},
        {"redone to the saved state", [&] { page->OnRedo(); }, false},
        {"undone, saved, redone", [&] { page->OnUndo(); m_doc->SetModifiedFlag(FALSE); page->OnRedo(); }, true},
        {"undone to the saved state", [&] { page->OnUndo(); }, false},
        {"saved after a redo, undone, a new step at the saved index",
         [&] { page->OnRedo(); m_doc->SetModifiedFlag(FALSE); page->OnUndo(); edit(); }, true},
        // The history is full: the step that drops the oldest leaves the index where it was.
        {"a full history saved, one step more",
         [&] {
             // Twelve steps on top of the one already done exceed the limit of 10, so the history
             // is full and the count stands at 10.
             for (int i = 0; i < 12; ++i)
                 edit();
             m_doc->SetModifiedFlag(FALSE);
             // The count is 10 before and after this step, since the oldest one gives way to it.
             // The document must still count as modified, so the saved position has to move down
             // to 9 with the dropped step.
             edit();
         },
         true},
        {"the oldest dropped under the saved state, undone back to it", [&] { page->OnUndo(); }, false},
        {"a change without a step", [&] { m_doc->SetModifiedFlag(TRUE); }, true},
    };
    for (const Case& c : cases) {
        c.act();
        // The conversion makes any nonzero result equal to true, so the comparison does not depend
        // on the exact value returned.
        EXPECT_EQ(bool(m_doc->IsModified()), c.modified) << c.what;
    }
    // The full history held 10 steps and the one undo after it leaves 9, which confirms that the
    // rows above really reached the limit.
    EXPECT_EQ(page->GetUndoIndex(), 9);
    g_nUndoSteps = limit;
    // Save clears both marks.
    m_files.push_back(m_profile.Path("steps.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    EXPECT_FALSE(m_doc->IsModified());
    // This edit records a step and does not set the flag, so Save has to move the saved position
    // as well as clear the flag.
    edit();
    m_tabs->SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(m_doc->IsModified());
    // New and Open ask about steps alone.
    edit();
    // One answer is for New and one for Open. Cancelling both keeps the pages, and with them the
    // page pointer the edit function holds.
    m_profile.m_answers = {IDCANCEL, IDCANCEL};
    m_tabs->SendCommand(ID_NEW_POST);
    m_tabs->SendCommand(ID_OPEN_POST);
    // The whole list is compared, so it also shows that the two saves before raised no question or
    // message.
    EXPECT_EQ(m_profile.m_asked, std::vector<QString>(2, QStringLiteral("Save changes to steps.qzp ?")));
    EXPECT_EQ(m_tabs->GetPageCount(), 2);
}

TEST_F(DocumentCommands, NewAsksAboutUnsavedChangesAndStartsAnUntitledPage)
{
    // Three pages with a shape on one make the old document differ from a new one in page count
    // and in contents.
    MakePages(3);
    AddShape(1);
    m_doc->SetTitle(CString("old.qzp"));
    m_doc->SetModifiedFlag(TRUE);

    m_profile.m_answers = {IDCANCEL};
    m_tabs->SendCommand(ID_NEW_POST);
    EXPECT_EQ(Asked(0), "Save changes to old.qzp ?");
    // Cancel must leave pages and flag alone, so the question has to come before anything is
    // cleared.
    EXPECT_EQ(m_tabs->GetPageCount(), 3);
    EXPECT_TRUE(m_doc->IsModified());

    m_profile.m_answers = {IDNO};
    m_tabs->SendCommand(ID_NEW_POST);
    EXPECT_EQ(m_profile.m_asked.size(), 2u);
    // This is an ASSERT because the lines below index the first tab and page.
    ASSERT_EQ(m_tabs->GetPageCount(), 1);
    EXPECT_EQ(m_tabs->tabText(0), "Page 1");
    EXPECT_EQ(m_doc->GetPage(0)->m_objects.GetCount(), 0);
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "Untitled");
    // The folder has to go together with the title, or the new document would still point to where
    // the old one was stored.
    EXPECT_TRUE(m_doc->GetFolder().IsEmpty());
    EXPECT_FALSE(m_doc->IsModified());
    // The global view pointer has to follow to the new page, as the view it named before belonged
    // to the document just closed.
    EXPECT_EQ(g_pActiveView, m_doc->GetPage(0));

    // Yes saves first; a cancelled save dialog stops New.
    m_doc->SetModifiedFlag(TRUE);
    // The shape makes it visible whether New went on: one object left means the page is still the
    // old one. No file name is queued, so the save dialog that Yes leads to ends without one.
    AddShape(0);
    m_profile.m_answers = {IDYES};
    m_tabs->SendCommand(ID_FILE_NEW);
    EXPECT_EQ(m_doc->GetPage(0)->m_objects.GetCount(), 1);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(DocumentCommands, OpenReplacesThePagesAndTakesTheFileName)
{
    MakePages(2);
    AddShape(1);
    m_files.push_back(m_profile.Path("two.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    // The document was just saved, so New asks nothing here. It leaves one empty page, which sets
    // the open document apart from the two-page file.
    m_tabs->SendCommand(ID_NEW_POST);
    m_doc->SetModifiedFlag(TRUE);

    // Cancel at the question: nothing opens and no dialog shows.
    m_profile.m_answers = {IDCANCEL};
    // The count of dialogs is taken beforehand because Save As has already added one. An unchanged
    // count shows that the question comes before the file dialog.
    const size_t dialogs = m_fileRequests.size();
    m_tabs->SendCommand(ID_OPEN_POST);
    EXPECT_EQ(m_fileRequests.size(), dialogs);
    EXPECT_EQ(m_tabs->GetPageCount(), 1);

    m_profile.m_answers = {IDNO};
    m_files.push_back(m_profile.Path("two.qzp"));
    m_tabs->SendCommand(ID_OPEN_POST);
    // Two pages mean that the file's pages replaced the single open one; adding to it would give
    // three.
    ASSERT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_EQ(m_tabs->tabText(1), "P2");
    EXPECT_EQ(m_doc->GetPage(1)->m_objects.GetCount(), 1);
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "two.qzp");
    EXPECT_EQ(m_doc->GetPathName(), QDir(m_profile.m_dir.path()).filePath("two.qzp"));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_fileRequests.back().filters.size(), 1);
}

TEST_F(DocumentCommands, ADamagedFileIsReportedAndTheOpenDocumentStays)
{
    MakePages(2);
    AddShape(0);
    AddShape(1);
    // With two pages and a shape on each, the file is 8 + 2 * 6324 + 2 * 3368 = 19392 bytes, and
    // the second page's shape comes last.
    m_files.push_back(m_profile.Path("good.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    QFile good(m_profile.Path("good.qzp"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    good.close();

    // Cut inside the page records: refused with a message, nothing changes.
    QFile cut(m_profile.Path("cut.qzp"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The 100 bytes are the header and 92 bytes of the first page record, so not even one page is
    // complete and there is no readable part to offer.
    cut.write(bytes.left(100));
    cut.close();
    EXPECT_FALSE(m_doc->OpenDocumentPath(CString(m_profile.Path("cut.qzp"))));
    EXPECT_TRUE(m_profile.m_asked.back().startsWith("Cannot open")) << m_profile.m_asked.back().toStdString();
    EXPECT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "good.qzp");

    // Cut inside the last shape: the user chooses whether the readable part opens.
    QFile partial(m_profile.Path("partial.qzp"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // Ten bytes short, the last shape has 3354 of its 3364 bytes, while both pages and the first
    // shape are whole.
    partial.write(bytes.left(bytes.size() - 10));
    partial.close();
    // A third page is added so that the open document and the two-page file can be told apart by
    // count: 3 after No, 2 after Yes.
    m_tabs->OnAddPage();
    m_profile.m_answers = {IDNO};
    EXPECT_FALSE(m_doc->OpenDocumentPath(CString(m_profile.Path("partial.qzp"))));
    EXPECT_TRUE(m_profile.m_asked.back().contains("is damaged")) << m_profile.m_asked.back().toStdString();
    EXPECT_EQ(m_tabs->GetPageCount(), 3);
    m_profile.m_answers = {IDYES};
    EXPECT_TRUE(m_doc->OpenDocumentPath(CString(m_profile.Path("partial.qzp"))));
    ASSERT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_EQ(m_doc->GetPage(0)->m_objects.GetCount(), 1);
    // The cut shape is dropped as a whole; no half-filled object appears on its page.
    EXPECT_EQ(m_doc->GetPage(1)->m_objects.GetCount(), 0);
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "partial.qzp");
}

TEST_F(DocumentCommands, ObjectsOnMissingPagesAreLeftOutAndReported)
{
    MakePages(2);
    AddShape(0);
    // The shape sits in page 1's list while its own number says 7. The reader places objects by
    // the stored number, so after reopening it belongs to a page that does not exist.
    AddShape(1)->m_nPage = 7;
    AddShape(1)->m_nPage = 9;
    m_files.push_back(m_profile.Path("lost.qzp"));
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    m_tabs->SendCommand(ID_NEW_POST);
    // Opening succeeds although two objects are lost: a wrong page number is reported but does not
    // make the file damaged.
    ASSERT_TRUE(m_doc->OpenDocumentPath(CString(m_profile.Path("lost.qzp"))));
    EXPECT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_EQ(m_doc->GetPage(0)->m_objects.GetCount(), 1);
    // The two shapes are not moved back to the page they were saved from, nor to the first one,
    // which keeps its single shape.
    EXPECT_EQ(m_doc->GetPage(1)->m_objects.GetCount(), 0);
    EXPECT_TRUE(m_profile.m_asked.back().contains("2 objects name a page")) << m_profile.m_asked.back().toStdString();
}

TEST_F(DocumentCommands, NewFromTemplateOpensTheChosenTemplateAsAnUntitledDocument)
{
    // A library of one type folder with a preview and its document, a second preview whose
    // upper-case extension stays in its name, a hidden folder and a second type.
    QImage preview(40, 30, QImage::Format_RGB32);
    preview.fill(Qt::blue);
    ASSERT_TRUE(preview.save(AppPathForWrite("\\Templates\\BPMN\\Flow.png")));
    // The format is named here so that it does not have to be derived from the upper-case
    // extension.
    ASSERT_TRUE(preview.save(AppPathForWrite("\\Templates\\BPMN\\Chart.PNG"), "PNG"));
    ASSERT_TRUE(preview.save(AppPathForWrite("\\Templates\\.cache\\x.png")));
    ASSERT_TRUE(preview.save(AppPathForWrite("\\Templates\\Plans\\Plan.jpg"), "JPG"));
    MakePages(2);
    AddShape(1);
    // Flow is the one preview that gets a document. Its two pages and one shape identify it when
    // it is opened later.
    ASSERT_TRUE(m_doc->WriteDocumentFile(CString(AppPathForWrite("\\Templates\\BPMN\\Flow.qzp"))));
    m_doc->SetModifiedFlag(FALSE);
    m_tabs->SendCommand(ID_NEW_POST);

    // These live outside the dialog function because it fills them while the dialog is open, and
    // the checks run after the command has closed it.
    QStringList folders, items;
    CString plansPath;
    auto choose = [&](CDialog& dlg, const QString& item) {
        // The cast holds because this runner is set just before the template command, whose dialog
        // is of this class.
        auto& templates = static_cast<CTemplateDlg&>(dlg);
        folders.clear();
        QTreeWidgetItem* root = templates.TypeTree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            folders << root->child(i)->text(0);
        // The list is read before the selection changes, so it shows what the dialog offers for
        // the type it opens with.
        items.clear();
        for (int i = 0; i < templates.TemplateList()->count(); ++i)
            items << templates.TemplateList()->item(i)->text();
        // The second type shows its own previews.
        templates.TypeTree()->setCurrentItem(root->child(1));
        // With an empty list the path stays empty and the check after the command fails, instead
        // of a null item being used here.
        if (templates.TemplateList()->count() > 0) {
            templates.TemplateList()->item(0)->setSelected(true);
            plansPath = templates.m_strTemplatePath;
        }
        // Going back to the first type fills the list again, so the wanted item is looked up by
        // its text rather than kept as a pointer.
        templates.TypeTree()->setCurrentItem(root->child(0));
        for (int i = 0; i < templates.TemplateList()->count(); ++i)
            if (templates.TemplateList()->item(i)->text() == item)
                templates.TemplateList()->item(i)->setSelected(true);
        dlg.accept();
    };
    // A rejected dialog comes first, to show that the single page stays when nothing is chosen.
    SetDialogRunner([](CDialog& dlg) { dlg.reject(); });
    m_tabs->SendCommand(ID_FILE_NEWFROMTEMPLATE);
    EXPECT_EQ(m_tabs->GetPageCount(), 1);

    SetDialogRunner([&](CDialog& dlg) { choose(dlg, "Flow"); });
    m_tabs->SendCommand(ID_FILE_NEWFROMTEMPLATE);
    EXPECT_EQ(folders, (QStringList{"BPMN", "Plans"}));
    // The lower-case ".png" is taken off the shown name, while "Chart.PNG" keeps its extension.
    EXPECT_EQ(items, (QStringList{"Chart.PNG", "Flow"}));
    // The document's path is the shown name with ".qzp" added. For a preview that is not a ".png"
    // this gives "Plan.jpg.qzp", not "Plan.qzp".
    EXPECT_TRUE(plansPath.ToQString().endsWith("Plans/Plan.jpg.qzp")) << plansPath.ToQString().toStdString();
    ASSERT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_EQ(m_doc->GetPage(1)->m_objects.GetCount(), 1);
    // The document must not take the template's name or path, or the next Save would write over
    // the template.
    EXPECT_EQ(m_doc->GetTitle().ToQString(), "Untitled");
    EXPECT_TRUE(m_doc->GetPathName().isEmpty());

    // A preview without its document is reported; the open document stays.
    SetDialogRunner([&](CDialog& dlg) { choose(dlg, "Chart.PNG"); });
    m_tabs->SendCommand(ID_FILE_NEWFROMTEMPLATE);
    EXPECT_EQ(m_tabs->GetPageCount(), 2);
    EXPECT_TRUE(m_profile.m_asked.back().startsWith("Cannot open")) << m_profile.m_asked.back().toStdString();
}

TEST_F(DocumentCommands, OutputToPdfMakesOnePagePerTabAndLeavesNoPageImages)
{
    MakePages(3);
    // Two pages of one name must not share an image.
    m_doc->GetPage(1)->m_strPageName = CString("P1");
    // A page name may hold path separators. It must not decide where a page's image is written,
    // which the check for "x/P3.png" covers.
    m_doc->GetPage(2)->m_strPageName = CString("../x/P3");
    // Two of the three pages stay empty, so the page count also shows that an empty page is not
    // left out.
    AddShape(0);
    m_files.push_back(m_profile.Path("book.qzp"));
    m_tabs->SendCommand(IDC_PDF);   // untitled: Save asks for a name first
    const QString pdf = m_profile.Path("book.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 3);
    const QStringList left = QDir(m_profile.m_dir.path()).entryList(QStringList{"*.png"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("x/P3.png")));

    // A cancelled name dialog makes no PDF.
    m_tabs->SendCommand(ID_NEW_POST);
    m_tabs->SendCommand(IDC_PDF);
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("Untitled.pdf")));
}

TEST_F(DocumentCommands, OutputToPdfSaysWhichPageWentInWithoutWhatNoPictureHolds)
{
    MakePages(2);
    AddShape(0);
    // The shape lies about a million units from the page, so a picture covering both would have to
    // be over 1,000,000 units wide and high.
    AddShape(1, 0, CRect(-1000000, -1000000, -999900, -999900));
    m_files.push_back(m_profile.Path("far.qzp"));
    m_tabs->SendCommand(IDC_PDF);
    ASSERT_TRUE(QFileInfo::exists(m_profile.Path("far.pdf")));
    // The second page is still in the PDF; what is left out is the far shape, and the message
    // names that page alone.
    EXPECT_EQ(PdfPageCount(m_profile.Path("far.pdf")), 2);
    ASSERT_FALSE(m_profile.m_asked.empty());
    const QString said = m_profile.m_asked.back();
    EXPECT_TRUE(said.contains(QStringLiteral("holds the page only"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Page 2:"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("Page 1:"))) << said.toStdString();
}

TEST_F(DocumentCommands, ExportWritesThePageImageWithOneExtension)
{
    AddShape(0, 0, CRect(100, 100, 1000, 200));
    m_files.push_back(m_profile.Path("picture.png"));
    m_fileRequests.clear();
    // The fixture's runner is replaced because the test must also choose the file type. The index
    // counts from 1, so 3 is the PNG entry, third in the list.
    SetFileDialogRunner([this](FileDialogRequest& r) {
        m_fileRequests.push_back(r);
        r.filterIndex = 3;
        r.chosen = QStringList{m_profile.Path("picture.png")};
        return true;
    });
    m_tabs->SendCommand(ID_FILE_EXPORT);
    // A missing or unreadable file gives a null image, so this one check covers both that the file
    // exists and that it holds a picture.
    const QImage image(m_profile.Path("picture.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(QFileInfo::exists(m_profile.Path("picture.png.png")));
    // The page (800 x 1100) and the shape reaching past it, grown by 2 on each side.
    EXPECT_EQ(image.size(), QSize(1004, 1104));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(g_nExportFilterIndex, 3);
}

TEST_F(DocumentCommands, ExportWritesTheCurrentPageAsSvgFirstInTheList)
{
    AddShape(0, 0, CRect(100, 100, 300, 200))->m_strId = CString("box");
    m_files.push_back(m_profile.Path("drawing.svg"));
    m_fileRequests.clear();
    SetFileDialogRunner([this](FileDialogRequest& r) {
        m_fileRequests.push_back(r);
        r.filterIndex = 1;
        // The name has no extension this time; the chosen type has to add ".svg", as the file is
        // looked for under "drawing.svg".
        r.chosen = QStringList{m_profile.Path("drawing")};
        return true;
    });
    m_tabs->SendCommand(ID_FILE_EXPORT);
    ASSERT_EQ(m_fileRequests.size(), 1u);
    const QStringList filters = m_fileRequests[0].filters;
    // The size is asserted before the entries are read by index. Their order matters beyond the
    // dialog, since the chosen index picks the format.
    ASSERT_EQ(filters.size(), 4);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("SVG File"))) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("JPEG File")));
    EXPECT_TRUE(filters[2].startsWith(QStringLiteral("PNG File")));
    EXPECT_TRUE(filters[3].startsWith(QStringLiteral("EMF File")));
    QFile file(m_profile.Path("drawing.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The document's page size, and the shape's outline in its layer's group.
    EXPECT_TRUE(text.contains("width=\"800\" height=\"1100\"")) << text.constData();
    // The corners run from the top left to the right, down and back to the left, with six decimals
    // each. The shape's own id is written with them.
    EXPECT_TRUE(text.contains("d=\"M100.000000,100.000000  L 300.000000,100.000000 300.000000,200.000000 "
                              "100.000000,200.000000 Z\" ID=\"box\"")) << text.constData();
    EXPECT_EQ(g_nExportFilterIndex, 1);
}

TEST_F(DocumentCommands, ExportRecordsThePageAsAnEnhancedMetafile)
{
    m_doc->GetPage(0)->m_objects.AddTail(
        new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 0, 0), 100, 100, 300, 200));
    m_files.push_back(m_profile.Path("drawing.emf"));
    SetFileDialogRunner([this](FileDialogRequest& r) {
        r.filterIndex = 4;
        r.chosen = QStringList{m_profile.Path("drawing")};
        return true;
    });
    m_tabs->SendCommand(ID_FILE_EXPORT);
    // GetEnhMetaFileW hands over an object the caller must release, so it goes straight into a
    // unique_ptr. A null result means the file is missing or is no metafile.
    std::unique_ptr<Emf::EnhMetaFile> metafile(GetEnhMetaFileW(m_profile.Path("drawing.emf")));
    ASSERT_NE(metafile, nullptr);
    // A metafile has at least a header and an end record, so more than two records means that
    // something was drawn.
    EXPECT_GT(metafile->ForEachRecord([](const Emf::EmfRecord&) { return true; }), 2u);
    // The frame follows the shape, from 100 to 300 and so about 200 wide, not the 800 of the page.
    // The tolerance leaves room for rounding to device units.
    EXPECT_NEAR(metafile->FramePixelsWidth(), 201, 4);
    // The page's output mode has to be off again after the export, or later drawing on screen
    // would still run as output.
    EXPECT_FALSE(m_doc->GetPage(0)->m_bOutputRender);
    EXPECT_EQ(g_nExportFilterIndex, 4);
}

TEST_F(DocumentCommands, ObjectClipboardHoldsCopiesUntilCleared)
{
    CDrawObject* shape = AddShape(0);
    shape->m_clrFill = 0x123456;
    m_doc->CopyToClipboard(*shape);
    // The same shape is added twice to show that the clipboard gathers entries and does not
    // replace the last one.
    m_doc->CopyToClipboard(*shape);
    ASSERT_EQ(m_doc->GetClipboard().size(), 2u);
    // A different address with the same fill colour shows a copy, so later changes to the shape on
    // the page do not reach the clipboard.
    EXPECT_NE(m_doc->GetClipboard()[0], shape);
    EXPECT_EQ(m_doc->GetClipboard()[0]->m_clrFill, 0x123456u);
    m_doc->ClearObjectClipboard();
    EXPECT_TRUE(m_doc->GetClipboard().empty());
    m_doc->CopyToClipboard(*shape);   // left for the destructor: no leak
}
