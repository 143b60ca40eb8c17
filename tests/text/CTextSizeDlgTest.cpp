// The size dialog driven through its list: what it offers, what a choice and a typed size give.
#include "text/CTextSizeDlg.h"

#include "platform/mfc/AfxMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Swaps in a runner that performs the steps where DoModal would otherwise wait for the user, then
// puts the previous one back. The steps decide the result by accepting or cancelling. A failed
// ASSERT inside them leaves the lambda alone, so the runner is restored even then.
int RunDialog(CTextSizeDlg& dialog, const std::function<void()>& steps)
{
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

}

TEST(CTextSizeDlg, OffersTheSizesAndReturnsTheChosenOne)
{
    CTextSizeDlg dialog;
    const int result = RunDialog(dialog, [&] {
        QComboBox* list = dialog.SizeList();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Font Size Selection"));
        EXPECT_EQ(list->objectName(), QStringLiteral("1012"));
        // Joining the items checks their order and number along with their texts, and a failure
        // prints the whole list.
        EXPECT_EQ(Items(list).join(' '), QStringLiteral("8 9 10 11 12 13 15 16 19 21 24 27 29 32 35 37 48 64 96 150 "
                                                        "200 250 300 350 400 450 500 600 700 800 900 1000 1200"));
        // With no size set beforehand the box stays empty and does not fall back to the first
        // item.
        EXPECT_TRUE(list->currentText().isEmpty());
        list->setCurrentIndex(list->findText(QStringLiteral("1200")));
        // The picture is an extra for people: unless the variable names a folder, the test writes
        // no file.
        const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            dialog.grab().save(folder + QStringLiteral("/font-size-selection.png"));
        dialog.accept();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strSize.ToQString(), QStringLiteral("1200"));
}

TEST(CTextSizeDlg, ATypedSizeComesBackAsTypedAndCancelKeepsTheSize)
{
    struct Case {
        const char* initial;
        const char* typed;
        bool ok;
        const char* expected;
    };
    // An empty typed text means that no key is pressed, so OK has to return the size the dialog
    // was opened with.
    const Case cases[] = {
        {"", "30", true, "30"},       // the start of 300: never completed to it
        {"", "20", true, "20"},       // nor to 200
        {"", "1", true, "1"},         // nor to 10
        {"", "17", true, "17"},       // not in the list
        {"24", "", true, "24"},       // shown and kept
        {"12", "1.5x", true, "1.5x"}, // the caller converts what it gets
        {"24", "17", false, "24"},    // Cancel leaves the size alone
    };
    for (const Case& c : cases) {
        CTextSizeDlg dialog;
        dialog.m_strSize = CString(c.initial);
        const int result = RunDialog(dialog, [&] {
            // Typed as a user types: into the shown dialog, where the list has the focus.
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QLineEdit* edit = dialog.SizeList()->lineEdit();
            // The keys go to the widget that has the focus, as they would for a user. That has to
            // be the list itself, not its inner edit field.
            ASSERT_EQ(QApplication::focusWidget(), dialog.SizeList());
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.initial));
            if (*c.typed) {
                // Selecting first makes the typing replace the old size; otherwise "12" and "1.5x"
                // would run together.
                edit->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
                // Checked before the button is pressed, so a completion made while typing is told
                // apart from one made on accepting.
                EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(c.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.ok ? IDOK : IDCANCEL) << c.typed;
        EXPECT_EQ(dialog.m_strSize.ToQString(), QString::fromUtf8(c.expected)) << c.typed;
    }
}
