/*
 * Checks what CFileDialog asks for and how it takes over the answer. DoModal turns the MFC-style
 * settings into a FileDialogRequest and passes it to a replaceable runner; the chosen paths and
 * filter index then feed the getters. Most tests script the runner, while the last uses the
 * default one and operates a real QFileDialog.
 */
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "mfc/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Installs a runner that records the request and answers with the given paths.
class ScriptedRunner {
public:
    ScriptedRunner(QStringList answer, int filterIndex)
    {
        // The request is copied before the answer is written, so tests see what was asked. An
        // empty answer stands for cancel and leaves the request unchanged.
        m_old = SetFileDialogRunner([this, answer, filterIndex](FileDialogRequest& r) {
            request = r;
            if (answer.isEmpty())
                return false;
            r.chosen = answer;
            r.filterIndex = filterIndex;
            return true;
        });
    }
    ~ScriptedRunner() { SetFileDialogRunner(m_old); }
    FileDialogRequest request;

private:
    FileDialogRunner m_old;
};
}

TEST(CFileDialog, AsksWithConvertedSettingsAndAddsNoExtension)
{
    ScriptedRunner runner({"/tmp/plan.png"}, 2);
    CFileDialog dlg(FALSE, u"png", u"plan", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, u"Zelto Files|*.qzp|PNG|*.png||");
    dlg.m_ofn.nFilterIndex = 2;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(runner.request.open);
    EXPECT_EQ(runner.request.title, QStringLiteral("Save As"));
    EXPECT_EQ(runner.request.fileName, QStringLiteral("plan")); // the default extension is not added
    // Each pattern appears in lower and upper case, so names in either case match where file names
    // are case-sensitive. Filter indexes count from 1, so 2 is the PNG entry.
    EXPECT_EQ(runner.request.filters, (QStringList{"Zelto Files (*.qzp *.QZP)", "PNG (*.png *.PNG)"}));
    EXPECT_EQ(runner.request.filterIndex, 2);
    EXPECT_EQ(dlg.GetPathName(), u"/tmp/plan.png");
    EXPECT_EQ(dlg.GetFileName(), u"plan.png");
    EXPECT_EQ(dlg.GetFileExt(), u"png");
    EXPECT_EQ(dlg.GetFileTitle(), u"plan");
    EXPECT_EQ(dlg.GetFolderPath(), u"/tmp");
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
}

TEST(CFileDialog, CancelAndMultipleSelection)
{
    {
        ScriptedRunner runner({}, 1);
        CFileDialog dlg(TRUE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(runner.request.open);
        EXPECT_EQ(runner.request.title, QStringLiteral("Open"));
        EXPECT_TRUE(dlg.GetPathName().IsEmpty());
        EXPECT_EQ(dlg.GetStartPosition(), nullptr);
    }
    // The names have a doubled extension and none at all, to show that paths come back exactly as
    // chosen.
    ScriptedRunner runner({"/tmp/a.qzp", "/tmp/b.plan.qzp.qzp", "/tmp/c"}, 1);
    CFileDialog dlg(TRUE, {}, {}, OFN_ALLOWMULTISELECT | OFN_EXPLORER);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    QStringList paths;
    // GetNextPathName moves pos on and makes it null after the last path, which ends the loop.
    for (POSITION pos = dlg.GetStartPosition(); pos;)
        paths << dlg.GetNextPathName(pos).ToQString();
    EXPECT_EQ(paths, (QStringList{"/tmp/a.qzp", "/tmp/b.plan.qzp.qzp", "/tmp/c"}));
    EXPECT_EQ(runner.request.flags, OFN_ALLOWMULTISELECT | OFN_EXPLORER);
}

TEST(CFileDialog, InitialFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString windowsStyle = dir.path();
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Backslashes become slashes and the trailing one is dropped.
    EXPECT_EQ(MapInitialFolder(windowsStyle + QLatin1Char('\\')), dir.path());
    EXPECT_EQ(MapInitialFolder(QStringLiteral("D:\\Data\\")), QString());
    // A folder that does not exist gives an empty string instead of a path that cannot be opened.
    EXPECT_EQ(MapInitialFolder(dir.path() + QStringLiteral("/missing")), QString());
    const QString fonts = MapInitialFolder(QStringLiteral("C:\\Windows\\Fonts\\"));
    // The fonts folder is mapped to the system's own, so the expected value depends on whether
    // this machine has it.
    EXPECT_EQ(fonts, QFileInfo(QStringLiteral("/usr/share/fonts")).isDir() ? QStringLiteral("/usr/share/fonts") : QString());

    // A file name with a folder opens there.
    ScriptedRunner runner({}, 1);
    CFileDialog dlg(FALSE, {}, CString(windowsStyle + QStringLiteral("\\plan.qzp")));
    // The scripted runner cancels; only the folder and name it was asked with matter here.
    dlg.DoModal();
    EXPECT_EQ(runner.request.folder, dir.path());
    EXPECT_EQ(runner.request.fileName, QStringLiteral("plan.qzp"));
}

TEST(CFileDialog, DefaultRunnerUsesQtsOwnDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("out.png"));
    QString shownFilter;
    // DoModal blocks in the dialog's event loop, so this step is queued first and runs once the
    // dialog is up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownFilter = dialog->selectedNameFilter();
        // The file does not exist in the fresh folder, so the overwrite prompt has nothing to ask
        // about.
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept(); // public through the base
    });
    CFileDialog dlg(FALSE, {}, {}, OFN_OVERWRITEPROMPT, u"Zelto Files|*.qzp|PNG|*.png||");
    dlg.m_ofn.lpstrInitialDir = dir.path();
    dlg.m_ofn.nFilterIndex = 2;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownFilter, QStringLiteral("PNG (*.png *.PNG)"));
    EXPECT_EQ(dlg.GetPathName(), target);
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
}
