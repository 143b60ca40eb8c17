/*
 * Runs a font dialog with no user present by swapping its runner for a lambda that receives the
 * proposed QFont and edits it in place. The runner's bool becomes IDOK or IDCANCEL, and the
 * getters and m_lf then show the chosen font or, after a cancel, the initial one.
 */
#include "platform/gdi/CFont.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFontDialog.h"
#include "mfc/QtPrinters.h"

#include <gtest/gtest.h>

TEST(CFontDialog, SizesInTenthsAndTheLogicalFont)
{
    LOGFONT initial;
    SetLogFontFaceName(&initial, QStringLiteral("Georgia"));
    initial.lfHeight = -16; // 12 points at 96 per inch
    initial.lfWeight = 700;
    QFont asked;
    // The runner outlives a single dialog, so the previous one is kept and put back at the end.
    auto old = SetFontDialogRunner([&](QFont& f) {
        asked = f;
        f = QFont(QStringLiteral("Liberation Serif"));
        f.setPointSizeF(10.5);
        f.setItalic(true);
        f.setUnderline(true);
        return true;
    });
    CFontDialog dlg(&initial);
    // Sizes are tenths of a point: 16 px * 72 / 96 = 12 pt gives 120.
    EXPECT_EQ(dlg.GetSize(), 120);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(asked.family(), QStringLiteral("Georgia"));
    EXPECT_DOUBLE_EQ(asked.pointSizeF(), 12.0);
    EXPECT_EQ(asked.weight(), QFont::Bold);
    EXPECT_EQ(dlg.GetFaceName(), u"Liberation Serif");
    EXPECT_EQ(dlg.GetSize(), 105);
    EXPECT_EQ(dlg.m_lf.lfHeight, -14); // 10.5 pt = 14 px
    EXPECT_FALSE(dlg.IsBold());
    EXPECT_TRUE(dlg.IsItalic());
    EXPECT_TRUE(dlg.IsUnderline());

    SetFontDialogRunner([](QFont&) { return false; });
    CFontDialog cancelled(&initial, CF_SCREENFONTS);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetFaceName(), u"Georgia");
    EXPECT_TRUE(cancelled.IsBold());
    SetFontDialogRunner(old);
}
