// The character map through its controls: the symbol sets from the settings, the grid's codes,
// Add, the sample stored and saved, two saves into one file, OK's cells, and a screenshot.
#include "core/AppFolder.h"
#include "core/LibraryRecordFiles.h"
#include "libraries/CXCharGrid.h"
#include "libraries/CXCharMap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/Profile.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests the character map from its settings to the record files it writes. Each test gets its own
// profile and program folders in a temporary directory, and runners stand in for the modal dialog,
// the file dialog and message boxes. The steps passed to Run act on the live map. What follows
// checks the map's fields, the profile or the saved file, which is read back through the shared
// g_symbolRecord.
class CharMapTest : public ::testing::Test {
public:
    void SetUp() override
    {
        SetProfileFile(m_dir.filePath("profile.ini"));
        InitAppFolders(m_dir.filePath("program"), m_dir.filePath("user"));
        // Message boxes are answered with OK at once, and their texts are kept so that a test can
        // assert how many appeared, or that none did.
        SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages << r.text.ToQString();
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        SetFileDialogRunner({});
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        SetMessageBoxSink({});
        InitAppFolders();
        SetProfileFile(QString());
    }
    int Run(CXCharMap& map, std::function<void(CXCharMap&)> steps)
    {
        SetDialogRunner([&](CDialog& d) { steps(static_cast<CXCharMap&>(d)); });
        return map.DoModal();
    }
    static QStringList Faces(CXCharMap& map)
    {
        QStringList faces;
        for (int i = 0; i < map.SymbolSetList()->count(); ++i)
            faces << map.SymbolSetList()->item(i)->text();
        return faces;
    }
    // A click in the grid on (row, column): the mouse enters the cell, then the button is let go.
    static void Click(CXCharGrid& grid, int row, int column, bool right = false)
    {
        // The column gives x and the row gives y; the extra 3 lands the point inside the cell
        // rather than on its border. The button handlers get no position, so the move has to come
        // first to set the cell they act on.
        grid.OnMouseMove(QPoint(grid.m_nEdge + column * grid.m_nCellSize + 3, grid.m_nEdge + row * grid.m_nCellSize + 3));
        right ? grid.OnRButtonUp(true) : grid.OnLButtonUp(true);
    }
    // Faces whose characters have outlines on every machine.
    static void UseTextFaces()
    {
        // The count goes under SYMBOLSET and the faces under keys numbered from 1.
        WriteProfileInt("SETTING", "SYMBOLSET", 2);
        WriteProfileString("SETTING", "SYMBOLSET_1", "Liberation Sans");
        WriteProfileString("SETTING", "SYMBOLSET_2", "DejaVu Sans");
    }
    QTemporaryDir m_dir;
    QStringList m_messages;
};

} // namespace

TEST_F(CharMapTest, SymbolSetsComeFromTheSettings)
{
    const QStringList builtIn{"Symbol", "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3"};
    struct Case {
        const char* name;
        // With -1 the count key is not written at all, which differs from a stored count whose
        // faces are absent.
        int count;
        QStringList stored;
        QStringList shown;
    } cases[] = {
        {"nothing stored", -1, {}, builtIn},
        {"a count of 5 without its faces", 5, {}, builtIn},
        {"a user list of exactly five faces", 5, {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}},
        {"two faces", 2, {"Script", "MTEXTRA"}, {"Script", "MTEXTRA"}},
    };
    for (const Case& c : cases) {
        // The cases share one profile file. Without this, faces stored by one case would show up
        // in the next.
        DeleteProfileSection("SETTING");
        if (c.count >= 0)
            WriteProfileInt("SETTING", "SYMBOLSET", c.count);
        for (int i = 0; i < c.stored.size(); ++i)
            WriteProfileString("SETTING", QStringLiteral("SYMBOLSET_%1").arg(i + 1), c.stored[i]);
        CXCharMap map;
        QStringList shown;
        Run(map, [&](CXCharMap& m) {
            shown = Faces(m);
            m.OnCancel();
        });
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(CharMapTest, OkStoresTheListAndAnEmptyListLeavesTheSettings)
{
    CXCharMap map;
    Run(map, [&](CXCharMap& m) {
        // The profile is fresh, so the list holds the five built-in faces and index 4 is Wingdings
        // 3. Removing it leaves four, with Wingdings 2 stored under the last key.
        m.SymbolSetList()->item(4)->setSelected(true);
        m.OnRemoveFont();
        m.OnOK();
    });
    EXPECT_EQ(GetProfileInt("SETTING", "SYMBOLSET", 0), 4);
    EXPECT_EQ(GetProfileString("SETTING", "SYMBOLSET_4"), "Wingdings 2");
    CXCharMap empty;
    Run(empty, [&](CXCharMap& m) {
        m.SymbolSetList()->clear();
        m.OnOK();
    });
    // Still 4, from the first map: OK on an empty list did not overwrite the count with 0.
    EXPECT_EQ(GetProfileInt("SETTING", "SYMBOLSET", 0), 4);
}

TEST_F(CharMapTest, TheGridsCellsGiveTheirCodesAndOkTheLeftCell)
{
    CXCharMap map;
    int sample = 0;
    const int result = Run(map, [&](CXCharMap& m) {
        // Nothing chosen yet: no face, character 150 of Webdings.
        EXPECT_TRUE(m.Grid()->m_strFontName.IsEmpty());
        EXPECT_EQ(m.m_btnSample.m_nChar, 150);
        EXPECT_EQ(m.m_btnSample.m_strFontName.ToQString(), "Webdings");
        m.SymbolSetList()->item(2)->setSelected(true);
        EXPECT_EQ(m.Grid()->m_strFontName.ToQString(), "Wingdings");
        Click(*m.Grid(), 2, 3);
        // Taken between the two clicks, because the right click below changes the sample as well.
        sample = m.m_btnSample.m_nChar;
        Click(*m.Grid(), 5, 1, true);
        m.OnOK();
    });
    EXPECT_EQ(result, IDOK);
    // A row holds 16 cells and the first cell is character 33, so row 2, column 3 gives 2 * 16 + 3
    // + 33 = 68.
    EXPECT_EQ(sample, 68);
    EXPECT_EQ(map.m_strFontName.ToQString(), "Wingdings");
    EXPECT_EQ(map.m_nLeftRow, 2);
    EXPECT_EQ(map.m_nLeftCol, 3);
    EXPECT_EQ(map.m_nRightRow, 5);
    EXPECT_EQ(map.m_nRightCol, 1);
    EXPECT_EQ(map.m_btnSample.m_nChar, 1 + 80 + 33);   // the right button chooses too
    // Without a left click the caller gets -1, -1.
    CXCharMap none;
    Run(none, [](CXCharMap& m) { m.OnOK(); });
    EXPECT_EQ(none.m_nLeftRow, -1);
    EXPECT_EQ(none.m_nLeftCol, -1);
}

TEST_F(CharMapTest, AddTakesTheFacesName)
{
    const struct {
        const char* file;
        const char* face;
    } cases[] = {{"Script.ttf", "Script"}, {"MTEXTRA.TTF", "MTEXTRA"}, {"Other.otf", "Other.otf"}};
    for (const auto& c : cases) {
        SetFileDialogRunner([&](FileDialogRequest& r) {
            // This only forms a path and no font file is created, so the face name has to come
            // from the file name. The cases expect .ttf to be dropped in either letter case and
            // .otf to stay.
            r.chosen = QStringList{m_dir.filePath(c.file)};
            return true;
        });
        CXCharMap map;
        QStringList faces;
        Run(map, [&](CXCharMap& m) {
            m.OnAddFont();
            // The list is read while the dialog is still running. Cancel then leaves the settings
            // alone, so each case starts from five built-in faces and expects six.
            faces = Faces(m);
            m.OnCancel();
        });
        EXPECT_EQ(faces.size(), 6) << c.file;
        EXPECT_EQ(faces.last(), c.face) << c.file;
    }
}

TEST_F(CharMapTest, TwoSavesAppendToOneFileAskingOnce)
{
    const QString file = m_dir.filePath("elsewhere/Marks.sbm");
    // The chosen folder is created first, since it lies outside the program and user folders given
    // to InitAppFolders.
    QDir().mkpath(QFileInfo(file).absolutePath());
    int asked = 0;
    SetFileDialogRunner([&](FileDialogRequest& r) {
        ++asked;
        r.chosen = QStringList{file};
        return true;
    });
    UseTextFaces();
    CXCharMap map;
    Run(map, [&](CXCharMap& m) {
        m.SymbolSetList()->findItems("Liberation Sans", Qt::MatchExactly).first()->setSelected(true);
        Click(*m.Grid(), 2, 3);
        m.IndexEdit()->setText("1");
        m.OnSaveSymbol();
        Click(*m.Grid(), 0, 0);
        m.IndexEdit()->setText("2");
        m.OnSaveSymbol();
        m.OnCancel();
    });
    EXPECT_EQ(m_messages, QStringList{});
    // The second save reuses the path from the first, so the file dialog opens once for both.
    EXPECT_EQ(asked, 1);
    // The whole path is kept: the file is the one chosen, whatever the working folder.
    EXPECT_EQ(map.m_strSymbolFile.ToQString(), file);
    // Exactly two records long: the second save appended and did not replace the first.
    EXPECT_EQ(QFileInfo(file).size(), 2 * kSymbolRecordSize);
    ASSERT_GT(ReadSymbolRecord(CString(file), 1), 0);
    // Copied now because the next read overwrites the shared record.
    const int32_t first = g_symbolRecord.count;
    ASSERT_GT(ReadSymbolRecord(CString(file), 2), 0);
    EXPECT_GT(first, 0);
    EXPECT_GT(g_symbolRecord.count, 0);
}

TEST_F(CharMapTest, ASaveStoresTheSampleAsItIsNow)
{
    const QString file = m_dir.filePath("Now.sbm");
    SetFileDialogRunner([&](FileDialogRequest& r) {
        r.chosen = QStringList{file};
        return true;
    });
    UseTextFaces();
    CXCharMap map;
    Run(map, [&](CXCharMap& m) {
        m.SymbolSetList()->findItems("Liberation Sans", Qt::MatchExactly).first()->setSelected(true);
        Click(*m.Grid(), 1, 0);
        // Another outline is left in the shared record (by a paint elsewhere): the save takes the
        // sample's own.
        g_symbolRecord.count = 3;
        // Five is the number stored with the record, not its position. The file ends up one record
        // long, and the read by number 5 still finds it.
        m.IndexEdit()->setText("5");
        m.OnSaveSymbol();
        // A character without an outline is not saved.
        m.m_btnSample.SetCharacter(' ');
        m.OnSaveSymbol();
        m.OnCancel();
    });
    // One record and one message together show that the blank character was refused with a notice
    // and added nothing to the file.
    EXPECT_EQ(QFileInfo(file).size(), kSymbolRecordSize);
    EXPECT_EQ(m_messages.size(), 1);
    ASSERT_GT(ReadSymbolRecord(CString(file), 5), 0);
    // More than the 3 planted above, so the saved outline came from the sample and not from the
    // leftover record.
    EXPECT_GT(g_symbolRecord.count, 3);
}

TEST_F(CharMapTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to save the character map";
    CXCharMap map;
    map.OnInitDialog();
    map.SymbolSetList()->item(2)->setSelected(true);
    // Calls the cell handler directly in place of a mouse move and click, so the picture shows a
    // chosen character.
    map.OnCellClicked(2, 3);
    map.show();
    QApplication::processEvents();
    EXPECT_TRUE(map.grab().save(folder + QStringLiteral("/character-map.png")));
}
