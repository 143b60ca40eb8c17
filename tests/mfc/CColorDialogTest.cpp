/*
 * Checks that CColorDialog hands its start colour and full-open flag to the installed runner and
 * takes over the runner's colour only on success.
 */
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"

#include <gtest/gtest.h>

TEST(CColorDialog, RunnerChoosesOrCancels)
{
    bool askedFullOpen = false;
    QColor asked;
    auto old = SetColorDialogRunner([&](QColor& c, bool fullOpen) {
        asked = c;
        askedFullOpen = fullOpen;
        c = QColor(10, 20, 30);
        return true;
    });
    CColorDialog dlg(RGB(200, 100, 50), CC_FULLOPEN | CC_RGBINIT);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(asked, QColor(200, 100, 50));
    EXPECT_TRUE(askedFullOpen);
    EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 30));

    // The runner changes the colour and still reports cancel, so GetColor must keep the start
    // value.
    SetColorDialogRunner([](QColor& c, bool) { c = Qt::green; return false; });
    CColorDialog cancelled(RGB(1, 2, 3));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetColor(), RGB(1, 2, 3));
    SetColorDialogRunner(old);
}
