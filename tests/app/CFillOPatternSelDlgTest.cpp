// The "Fill Pattern Selection" dialog headless: its sample buttons, hatch samples, offset axis,
// tile limits, the symbol pick and Pattern Fill on a page through the dialog.
#include "app/CFillOPatternSelDlg.h"
#include "app/CPatternButton.h"
#include "app/FillDialogHosts.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Runs the dialog on `r` with `steps` in place of the user, then OK.
bool RunOk(PatternFillRequest& r, const std::function<void(CFillOPatternSelDlg&)>& steps)
{
    // SetDialogRunner() swaps in a global hook and returns the one it replaces. The cast is
    // unchecked, so the request under test must open a CFillOPatternSelDlg and no other dialog
    // while the hook is in place.
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        auto& dlg = static_cast<CFillOPatternSelDlg&>(d);
        steps(dlg);
        dlg.OnOK();
    });
    const bool ok = RunPatternFillDialog(r);
    SetDialogRunner(previous);
    return ok;
}

PatternFillRequest Request()
{
    // The three colours differ so that a mix-up between them shows, and the 30 by 30 tile differs
    // from the 20 that the dialog puts in for an unset tile.
    PatternFillRequest r;
    r.nPattern = 12;
    r.clrFront = RGB(255, 0, 0);
    r.clrBack = RGB(0, 255, 0);
    r.clrLine2 = RGB(255, 255, 255);
    r.nTileW = 30;
    r.nTileH = 30;
    return r;
}

} // namespace

TEST(PatternSelection, EveryButtonChoosesItsPatternAndNoneGives64)
{
    // A set drops duplicates, so a size equal to the length of kChoices proves that no two buttons
    // share a pattern number.
    std::set<int32_t> patterns;
    for (const auto& c : CFillOPatternSelDlg::kChoices)
        patterns.insert(c.nPattern);
    EXPECT_EQ(patterns.size(), std::size(CFillOPatternSelDlg::kChoices));
    EXPECT_EQ(patterns.count(64), 0u);
    EXPECT_EQ(patterns.count(53), 0u) << "53 comes from the symbol button";
    EXPECT_EQ(patterns.size(), 72u);

    const struct {
        int id;
        int32_t pattern;
    } cases[] = {{1300, 21}, {1345, 54}, {1354, 73}, {1279, 0}, {1323, 44}, {1343, 63}};
    for (const auto& c : cases) {
        PatternFillRequest r = Request();
        ASSERT_TRUE(RunOk(r, [&](CFillOPatternSelDlg& d) {
            // Buttons are looked up by object name, which is the decimal control id, such as
            // "1300". The ASSERT leaves just this lambda; OnOK() still runs and the check after it
            // then sees pattern 12.
            QAbstractButton* b = d.findChild<QAbstractButton*>(QString::number(c.id));
            ASSERT_NE(b, nullptr) << c.id;
            QTest::mouseClick(b, Qt::LeftButton);
        }));
        EXPECT_EQ(r.nPattern, c.pattern) << c.id;
    }
    PatternFillRequest untouched = Request();
    ASSERT_TRUE(RunOk(untouched, [](CFillOPatternSelDlg&) {}));
    EXPECT_EQ(untouched.nPattern, 12);
    EXPECT_EQ(untouched.nTileW, 30);
}

TEST(PatternSelection, Front2RecoloursTheHatchSamplesFront1DoesNot)
{
    PatternFillRequest r = Request();
    RunOk(r, [](CFillOPatternSelDlg& d) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(d.HatchButton(i)->m_clrFore, RGB(255, 0, 0));
            EXPECT_EQ(d.HatchButton(i)->m_clrBack, RGB(255, 255, 255));
        }
        d.Front1()->ChooseColor(RGB(0, 0, 255));
        EXPECT_EQ(d.HatchButton(4)->m_clrFore, RGB(255, 0, 0));
        d.Front2()->ChooseColor(RGB(0, 0, 128));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(d.HatchButton(i)->m_clrFore, RGB(0, 0, 128));
        // The 50 percent sample shows both colours.
        const QImage image = d.HatchButton(4)->grab().toImage();
        // Eight pixels of row 5 are enough to meet both colours. QRgb keeps red above blue and a
        // COLORREF the other way round, so RGB(0, 0, 128) appears here as 0x000080, not as
        // 0x800000; the mask drops alpha.
        std::set<QRgb> seen;
        for (int x = 2; x < 10; ++x)
            seen.insert(image.pixel(x, 5) & 0xFFFFFF);
        EXPECT_TRUE(seen.count(0x000080) && seen.count(0xFFFFFF));
    });
    // The names cross over: the colour chosen with Front1 comes back in clrBack, and that of
    // Front2 in clrFront, the one the hatch samples follow.
    EXPECT_EQ(r.clrBack, RGB(0, 0, 255)) << "Front1 is the object's fill colour";
    EXPECT_EQ(r.clrFront, RGB(0, 0, 128));
}

TEST(PatternSelection, OffsetAxisOpensOnItsRadioButton)
{
    const struct {
        int32_t axis;
        bool row, column;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        PatternFillRequest r = Request();
        r.nOffsetDir = c.axis;
        RunOk(r, [&](CFillOPatternSelDlg& d) {
            EXPECT_EQ(d.RowButton()->isChecked(), c.row) << c.axis;
            EXPECT_EQ(d.ColumnButton()->isChecked(), c.column) << c.axis;
        });
    }
}

TEST(PatternSelection, TilesBelowOneAreRefusedAndStepWithinTheirRange)
{
    int messages = 0;
    const MessageBoxSink sink = SetMessageBoxSink([&](const MessageBoxRequest&) {
        ++messages;
        return IDOK;
    });
    PatternFillRequest r = Request();
    ASSERT_TRUE(RunOk(r, [](CFillOPatternSelDlg& d) {
        d.TileWidthEdit()->setText(QStringLiteral("0"));
        // OK on a width of 0 shows the message and leaves the dialog running, so the steps after
        // it still act on live controls. The OnOK() in RunOk is the one that closes it, with 2 in
        // the edit.
        d.OnOK();
        d.TileWidthEdit()->setText(QStringLiteral("1"));
        d.TileWidthSpin()->Step(-1);
        EXPECT_EQ(d.TileWidthEdit()->text(), QStringLiteral("1"));
        d.TileWidthSpin()->Step(1);
        EXPECT_EQ(d.TileWidthEdit()->text(), QStringLiteral("2"));
    }));
    SetMessageBoxSink(sink);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(r.nTileW, 2);
    // A tile never set opens at 20, not at a size that never finishes painting.
    PatternFillRequest fresh = Request();
    fresh.nTileW = 0;
    fresh.nTileH = -5;
    ASSERT_TRUE(RunOk(fresh, [](CFillOPatternSelDlg&) {}));
    EXPECT_EQ(fresh.nTileW, 20);
    EXPECT_EQ(fresh.nTileH, 20);
}

TEST(PatternSelection, FillWithSymbolTakesThePickedSymbol)
{
    // The symbol picker is a static hook shared by the dialogs, so it is put back at the end. The
    // replacement reads pick by reference: false plays a cancelled pick, true hands over a file
    // and symbol number 7.
    const auto previous = CFillOPatternSelDlg::s_pickSymbol;
    bool pick = false;
    CFillOPatternSelDlg::s_pickSymbol = [&](CString& file, int32_t& number) {
        if (!pick)
            return false;
        file = CString("C:\\Symbols\\Animal.sbm");
        number = 7;
        return true;
    };
    PatternFillRequest r = Request();
    RunOk(r, [](CFillOPatternSelDlg& d) { QTest::mouseClick(d.SampleButton(CFillOPatternSelDlg::kFillWithSymbol), Qt::LeftButton); });
    EXPECT_EQ(r.nPattern, 12) << "a cancelled pick changes nothing";
    pick = true;
    RunOk(r, [](CFillOPatternSelDlg& d) { QTest::mouseClick(d.SampleButton(CFillOPatternSelDlg::kFillWithSymbol), Qt::LeftButton); });
    EXPECT_EQ(r.nPattern, 53);
    EXPECT_EQ(r.strSymbolFile, CString("C:\\Symbols\\Animal.sbm"));
    EXPECT_EQ(r.nSymbol, 7);
    CFillOPatternSelDlg::s_pickSymbol = previous;
}

TEST(PatternSelection, PicturesShowTheirPatternAndScreenshot)
{
    // Every picture paints something besides its transparent green.
    for (const auto& c : CFillOPatternSelDlg::kChoices) {
        if (c.nPattern >= 55 && c.nPattern <= 63)
            continue;
        const QImage picture = CFillOPatternSelDlg::PatternPicture(c.nPattern);
        ASSERT_EQ(picture.size(), QSize(42, 42));
        bool painted = false;
        // The scan leaves out a border of 4 pixels on a 42 by 42 picture, so a frame drawn at the
        // edge does not count as content, and it stops at the first pixel that is not pure green.
        for (int y = 4; y < 38 && !painted; ++y)
            for (int x = 4; x < 38 && !painted; ++x)
                painted = (picture.pixel(x, y) & 0xFFFFFF) != 0x00FF00;
        EXPECT_TRUE(painted) << c.nPattern;
    }
    PatternFillRequest r = Request();
    RunOk(r, [](CFillOPatternSelDlg& d) {
        const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            d.grab().toImage().save(folder + QStringLiteral("/fill-pattern-selection.png"));
    });
}

class PatternFillOnPage : public PointerPageTest {
public:
    void TearDown() override
    {
        // InstallFillDialogs() sets global runners, so they are cleared here before the page goes,
        // or a later test would open dialogs through them.
        SetFillDialogRunners({});
        PointerPageTest::TearDown();
    }
};

TEST_F(PatternFillOnPage, PatternFillWritesTheDialogsChoice)
{
    InstallFillDialogs();
    auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 255, 255), 0, 0, 100, 80);
    s->m_bSelected = TRUE;
    s->m_nFillType = 2;
    s->m_nPattern = 12;
    // A width of 0 means the tile was not set; after the fill the object holds 20, which shows
    // that the dialog's default reaches the object.
    s->m_nPatternTileW = 0;
    m_view.m_objects.AddTail(s);
    m_view.m_pCurrent = s;
    const DialogRunner previous = SetDialogRunner([](CDialog& d) {
        auto& dlg = static_cast<CFillOPatternSelDlg&>(d);
        QTest::mouseClick(dlg.SampleButton(1300), Qt::LeftButton);
        dlg.OnOK();
    });
    // The command goes the whole way: the view routes 781 to the installed pattern dialog, and OK
    // writes fill type 6 in place of 2, with pattern 21 from button 1300.
    ASSERT_TRUE(m_view.OnCmdMsg(781, CmdMsgKind::Execute, nullptr));
    SetDialogRunner(previous);
    EXPECT_EQ(s->m_nFillType, 6);
    EXPECT_EQ(s->m_nPattern, 21);
    EXPECT_EQ(s->m_nPatternTileW, 20);
}
