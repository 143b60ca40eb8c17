// The symbol picture picker on a temporary library: the library comes from the chosen
// picture's folder, OK waits for a choice, browse-only reads nothing, and a screenshot.
#include "SymbolLibraryFixture.h"
#include "libraries/CSymbolSelectionDlg.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Drives the symbol picture picker against a small temporary library and checks what it leaves
// behind. The fixture writes preview pictures and one record file, and a dialog runner plays the
// user inside DoModal. After the dialog closes, the tests read the chosen file and number from the
// picker. They then look at the shared g_symbolRecord and the view's tool mode to see whether a
// record was really loaded.
class PickerTest : public SymbolLibrary {
public:
    void SetUp() override
    {
        SymbolLibrary::SetUp();
        for (int n : {1, 7})
            Picture(QStringLiteral("Symbols/Plant/Flower1/%1.png").arg(n), 80, 60, 0xFF20A040);
        Picture("Symbols/Animal/Cats/2.png", 80, 60, 0xFFA04020);
        // Flower1 gets records that match its pictures, while no Cats.sbm is written here.
        // Choosing a Cats picture therefore checks how the library's name is formed, not a read.
        Records("Symbols/Flower1.sbm", {1, 7});
    }
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        SymbolLibrary::TearDown();
    }
    // Runs the picker with `steps` as the user's and returns its result.
    int Run(CSymbolSelectionDlg& picker, std::function<void(CSymbolSelectionDlg&)> steps)
    {
        // The runner holds steps by reference, so it is good only during this call. The next Run
        // replaces it and TearDown clears it.
        SetDialogRunner([&](CDialog& d) { steps(static_cast<CSymbolSelectionDlg&>(d)); });
        return picker.DoModal();
    }
    static void Select(QListWidget* list, const QString& label)
    {
        const QList<QListWidgetItem*> found = list->findItems(label, Qt::MatchExactly);
        // ASSERT leaves just this helper, so the calling test carries on after a label that isn't
        // found.
        ASSERT_FALSE(found.isEmpty()) << label.toStdString();
        list->clearSelection();
        found.first()->setSelected(true);
    }
    static QTreeWidgetItem* Folder(CSymbolSelectionDlg& picker, const QString& label)
    {
        // The search must be recursive because Flower1 sits below Plant in the tree.
        const auto found = picker.CategoryTree()->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

} // namespace

TEST_F(PickerTest, AFolderAndItsPictureGiveItsLibraryAndNumber)
{
    CSymbolSelectionDlg picker;
    const int result = Run(picker, [&](CSymbolSelectionDlg& p) {
        p.CategoryTree()->setCurrentItem(Folder(p, "Flower1"));
        EXPECT_EQ(p.Preview()->count(), 2);
        Select(p.Preview(), "7");
        p.OkButton()->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(QFileInfo(picker.m_strSymbolFile.ToQString()).fileName(), "Flower1.sbm");
    EXPECT_EQ(picker.m_nSymbolNumber, 7);
    // Without browse-only mode the record is read and the stored-symbol tool armed.
    EXPECT_EQ(g_symbolRecord.id, 7);
    EXPECT_EQ(m_view->m_nToolMode, 4);
}

TEST_F(PickerTest, APictureFromTheWholeListingNamesItsOwnLibrary)
{
    CSymbolSelectionDlg picker;
    picker.m_bBrowseOnly = TRUE;
    m_view->m_nToolMode = 0;
    // The record is global and may still hold what an earlier test read. Emptying it makes the
    // count of 0 below a real sign that nothing was loaded.
    g_symbolRecord = SymbolFileRecord();
    const int result = Run(picker, [&](CSymbolSelectionDlg& p) {
        // The first listing holds every preview of the library; OK waits for a choice.
        EXPECT_EQ(p.Preview()->count(), 3);
        EXPECT_FALSE(p.OkButton()->isEnabled());
        // OnOK is called directly, past the disabled button, to show that the handler itself
        // refuses to close without a choice.
        p.OnOK();
        EXPECT_FALSE(p.result());
        Select(p.Preview(), "2");
        EXPECT_TRUE(p.OkButton()->isEnabled());
        p.OkButton()->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(QFileInfo(picker.m_strSymbolFile.ToQString()).fileName(), "Cats.sbm");
    EXPECT_EQ(picker.m_nSymbolNumber, 2);
    // Browse-only: nothing read, the tool untouched.
    EXPECT_EQ(g_symbolRecord.count, 0);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

TEST_F(PickerTest, ARecordTheFileDoesNotHoldLeavesTheTool)
{
    // Adds a picture with no record behind it, before the picker lists the folder. The number is
    // still returned, but the tool stays unarmed.
    Picture("Symbols/Plant/Flower1/9.png");
    CSymbolSelectionDlg picker;
    m_view->m_nToolMode = 0;
    Run(picker, [&](CSymbolSelectionDlg& p) {
        p.CategoryTree()->setCurrentItem(Folder(p, "Flower1"));
        Select(p.Preview(), "9");
        p.OkButton()->click();
    });
    EXPECT_EQ(picker.m_nSymbolNumber, 9);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

TEST_F(PickerTest, Screenshot)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to save the picker";
    CSymbolSelectionDlg picker;
    picker.OnInitDialog();
    picker.show();
    picker.CategoryTree()->expandAll();
    // Pending layout and paint events must run before the window is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(picker.grab().save(folder + QStringLiteral("/symbol-selection.png")));
}
