// The "Texture Selection Dialog" on a temporary two-layer library: listings, new folders,
// import, renaming and what OK returns.
#include "app/CFillSelectionDlg.h"
#include "app/FillDialogHosts.h"
#include "core/AppFolder.h"
#include "support/DialogScreenshot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own program and user layer in temporary folders. Wood exists in both, Stone
// just in the program layer, Mine and Wood/Dark just in the user layer, so a test can tell merged
// folders from those of one layer.
class TextureLibrary : public ::testing::Test {
public:
    void SetUp() override
    {
        Picture(m_program.filePath(QStringLiteral("Textures/Stone/granite.bmp")), Qt::gray);
        Picture(m_program.filePath(QStringLiteral("Textures/Wood/oak.png")), Qt::darkYellow);
        Picture(m_user.filePath(QStringLiteral("Textures/Wood/Dark/walnut.jpg")), Qt::darkRed);
        Picture(m_user.filePath(QStringLiteral("Textures/Mine/own.png")), Qt::green);
        Picture(m_user.filePath(QStringLiteral("Textures/Mine/photo.JPEG")), Qt::blue);
        // The suffix passes but the content does not decode, so leaving this file out takes a real
        // read of the picture, not a look at its name. photo.JPEG above is the opposite case: a
        // good picture that is not listed.
        QFile bad(m_user.filePath(QStringLiteral("Textures/Mine/broken.png")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        InitAppFolders(m_program.path(), m_user.path());
    }
    void TearDown() override { InitAppFolders(); }
    static void Picture(const QString& path, Qt::GlobalColor colour)
    {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }
    // Runs the dialog with `steps` in place of the user, then OK.
    int Run(CFillSelectionDlg& dlg, const std::function<void()>& steps, bool ok = true)
    {
        // The runner ignores the dialog it is given and works on dlg, which lets the test keep
        // using the same object after DoModal() returns, for instance to read m_strResult.
        const DialogRunner previous = SetDialogRunner([&](CDialog&) {
            steps();
            ok ? dlg.OnOK() : dlg.OnCancel();
        });
        const int result = dlg.DoModal();
        SetDialogRunner(previous);
        return result;
    }
    QTreeWidgetItem* Folder(CFillSelectionDlg& dlg, const QString& name)
    {
        // The search goes through all levels and takes the first hit. A name that is not in the
        // tree gives nullptr, so callers that use the result at once must pass a name the tree
        // holds.
        const QList<QTreeWidgetItem*> found = dlg.FolderTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    QStringList Names(CFillSelectionDlg& dlg)
    {
        QStringList names;
        for (int i = 0; i < dlg.Thumbnails()->count(); ++i)
            names << dlg.Thumbnails()->item(i)->text();
        return names;
    }
    QTemporaryDir m_program;
    QTemporaryDir m_user;
};

} // namespace

TEST_F(TextureLibrary, FirstListingCoversBothLayersAndEveryFolder)
{
    CFillSelectionDlg dlg;
    Run(dlg, [&] {
        const QStringList names = Names(dlg);
        for (const char* n : {"granite.bmp", "oak.png", "walnut.jpg", "own.png"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(n))) << n;
        EXPECT_FALSE(names.contains(QStringLiteral("photo.JPEG")));
        EXPECT_FALSE(names.contains(QStringLiteral("broken.png"))) << "a file Qt cannot read";
        EXPECT_NE(Folder(dlg, QStringLiteral("Dark")), nullptr);
        EXPECT_NE(Folder(dlg, QStringLiteral("Mine")), nullptr);
        // A folder lists its own pictures; the root afterwards leaves the list as it was.
        Folder(dlg, QStringLiteral("Wood"))->setSelected(true);
        // Wood lists its direct pictures: walnut.jpg lies one level down in Wood/Dark and stays
        // out.
        EXPECT_EQ(Names(dlg), QStringList{QStringLiteral("oak.png")});
        dlg.FolderTree()->clearSelection();
        dlg.m_hRootItem->setSelected(true);
        EXPECT_EQ(Names(dlg), QStringList{QStringLiteral("oak.png")});
        // OK takes the selected thumbnail, so m_strResult is checked after Run(). The path starts
        // with the random temporary folder, hence endsWith().
        dlg.Thumbnails()->item(0)->setSelected(true);
        SaveDialogScreenshot(dlg, "texture-selection.png");
    });
    EXPECT_TRUE(dlg.m_strResult.ToQString().endsWith(QStringLiteral("Textures/Wood/oak.png")))
        << dlg.m_strResult.ToQString().toStdString();
}

TEST_F(TextureLibrary, NewFoldersAreNumberedForTheSessionInTheUserLayer)
{
    // The counter is global to the process and outlives a dialog. Starting from 0 makes the names
    // predictable: 1 and 2 in the first dialog, then 3 in the second one below.
    g_nNewFolderCount = 0;
    {
        CFillSelectionDlg dlg;
        Run(dlg, [&] {
            dlg.m_hRootItem->setSelected(true);
            dlg.OnNewFolder();
            dlg.FolderTree()->clearSelection();
            Folder(dlg, QStringLiteral("Stone"))->setSelected(true);
            dlg.OnNewFolder();
            EXPECT_NE(Folder(dlg, QStringLiteral("NewFolder_1")), nullptr);
            EXPECT_NE(Folder(dlg, QStringLiteral("NewFolder_2")), nullptr);
        });
    }
    EXPECT_TRUE(QDir(m_user.filePath(QStringLiteral("Textures/NewFolder_1"))).exists());
    // Stone existed just in the program layer, so the user layer gains a Stone folder of its own
    // to hold the new one, and the program layer stays as it was.
    EXPECT_TRUE(QDir(m_user.filePath(QStringLiteral("Textures/Stone/NewFolder_2"))).exists());
    EXPECT_FALSE(QDir(m_program.filePath(QStringLiteral("Textures/Stone/NewFolder_2"))).exists());
    CFillSelectionDlg again;
    Run(again, [&] {
        again.m_hRootItem->setSelected(true);
        again.OnNewFolder();
        EXPECT_NE(Folder(again, QStringLiteral("NewFolder_3")), nullptr);
    });
}

TEST_F(TextureLibrary, ImportKeepsAnExistingFile)
{
    QTemporaryDir outside;
    // Same name as the green picture in Mine, but white: the colour of pixel (0, 0) tells
    // afterwards which file survived. PNG is lossless, so the comparison can be exact.
    Picture(outside.filePath(QStringLiteral("own.png")), Qt::white);
    Picture(outside.filePath(QStringLiteral("fresh.png")), Qt::white);
    CFillSelectionDlg dlg;
    Run(dlg, [&] {
        Folder(dlg, QStringLiteral("Mine"))->setSelected(true);
        dlg.ImportFiles({outside.filePath(QStringLiteral("own.png")), outside.filePath(QStringLiteral("fresh.png"))});
    });
    EXPECT_EQ(QImage(m_user.filePath(QStringLiteral("Textures/Mine/own.png"))).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(QFile::exists(m_user.filePath(QStringLiteral("Textures/Mine/fresh.png"))));
}

TEST_F(TextureLibrary, RenamingTakesOnlyPlainNamesAndMovesTheSubtree)
{
    CFillSelectionDlg dlg;
    Run(dlg, [&] {
        QTreeWidgetItem* wood = Folder(dlg, QStringLiteral("Wood"));
        QTreeWidgetItem* mine = Folder(dlg, QStringLiteral("Mine"));
        for (const char* bad : {"../x", "a\\b", "a/b", "..", "   ", ""}) {
            EXPECT_FALSE(dlg.RenameFolder(mine, QString::fromLatin1(bad))) << bad;
            EXPECT_EQ(mine->text(0), QStringLiteral("Mine")) << bad;
        }
        EXPECT_FALSE(dlg.RenameFolder(dlg.m_hRootItem, QStringLiteral("Other"))) << "the root";
        EXPECT_EQ(dlg.m_hRootItem->text(0), QStringLiteral("Textures"));
        // Wood's user-layer folder moves, and its sub-folder's path follows.
        ASSERT_TRUE(dlg.RenameFolder(wood, QStringLiteral("Timber")));
        EXPECT_EQ(wood->text(0), QStringLiteral("Timber"));
        // InfoOf() gives the stored record of a folder. Its path is kept with backslashes from
        // \Textures down, so a rename has to rewrite it below the renamed folder too:
        // \Textures\Wood\Dark becomes \Textures\Timber\Dark.
        const auto* dark = dlg.InfoOf(Folder(dlg, QStringLiteral("Dark")));
        ASSERT_NE(dark, nullptr);
        EXPECT_EQ(dark->strPath, QStringLiteral("\\Textures\\Timber\\Dark"));
        // The label of a typed name that cannot be used comes back.
        mine->setText(0, QStringLiteral("../up"));
        EXPECT_EQ(mine->text(0), QStringLiteral("Mine"));
    });
    EXPECT_TRUE(QFile::exists(m_user.filePath(QStringLiteral("Textures/Timber/Dark/walnut.jpg"))));
    // "../up" applied to Textures/Mine would have landed in the user folder itself, beside
    // Textures, so that is where a stray folder would show.
    EXPECT_FALSE(QDir(m_user.path()).exists(QStringLiteral("up")));
}

TEST_F(TextureLibrary, OkWithoutAPictureChangesNothing)
{
    TextureFillRequest none;
    const DialogRunner previous = SetDialogRunner([](CDialog& d) { d.OnOK(); });
    EXPECT_FALSE(RunTextureFillDialog(none));
    // With a file handed in, OK without a pick reports success and gives that file back; with
    // none, as above, there is nothing to apply and the result is false.
    TextureFillRequest handed;
    handed.strFile = CString("C:\\Textures\\old.bmp");
    EXPECT_TRUE(RunTextureFillDialog(handed));
    EXPECT_EQ(handed.strFile, CString("C:\\Textures\\old.bmp"));
    SetDialogRunner(previous);
}
