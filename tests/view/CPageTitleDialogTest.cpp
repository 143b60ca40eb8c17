/*
 * Drives the modal text dialog without a user: a runner given to SetDialogRunner acts on the
 * dialog while DoModal runs, first accepting new text, then rejecting, and the result is read back
 * from m_strText.
 */
#include "view/CPageTitleDialog.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(CPageTitleDialog, ShowsAndReturnsTheText)
{
    SetDialogRunner([](CDialog& dlg) {
        auto& d = static_cast<CPageTitleDialog&>(dlg);
        EXPECT_EQ(d.Edit()->text(), QStringLiteral("Page 2"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Input Page Title"));
        d.Edit()->setText(QStringLiteral("Cover"));
        d.accept();
    });
    CTextEditDlg dlg;
    dlg.m_strText = CString("Page 2");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText.ToQString(), QStringLiteral("Cover"));

    SetDialogRunner([](CDialog& dlg) { dlg.reject(); });
    CTextInputDlg cancelled;
    cancelled.m_strText = CString("Layer 1");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.m_strText.ToQString(), QStringLiteral("Layer 1"));
    // The runner is set through a free function, not held by a dialog, so it is cleared here.
    SetDialogRunner(nullptr);
}
