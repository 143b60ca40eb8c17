/*
 * Drives the combo box with real key events to check inline completion, then runs the find dialog
 * that uses it to check what OK stores.
 */
#include "text/CAutoCompleteComboBox.h"
#include "text/CSearchPhotoDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(AutoCompleteComboBox, CompletesTypingAndNotBackspace)
{
    CAutoCompleteComboBox box;
    box.AddSorted(QStringLiteral("Abc"));
    box.AddSorted(QStringLiteral("xyz"));
    // Empties the edit after the items are added, so that the text checked comes from the typed
    // keys alone.
    box.setEditText(QString());
    box.show();
    QLineEdit* edit = box.lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ab"));
    // The match ignores case and keeps the typed letters: "ab" finds "Abc" but reads "abc", with
    // the added "c" selected so that the next key replaces it.
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("c"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_FALSE(edit->hasSelectedText());
    QTest::keyClicks(edit, QStringLiteral("q"));
    EXPECT_EQ(edit->text(), QStringLiteral("abq")) << "no item begins so: the typed text stays";
}

TEST(AutoCompleteComboBox, FindDialogOkAddsTheTextEachTime)
{
    CSearchPhotoDialog dlg;
    auto* box = dynamic_cast<CAutoCompleteComboBox*>(dlg.FindBox());
    ASSERT_TRUE(box);
    for (int i = 0; i < 2; ++i) {
        dlg.show();
        box->setEditText(QStringLiteral("  word  "));
        dlg.OkButton()->click();
    }
    // Surrounding spaces are trimmed and a repeated text is added again, not merged.
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("word"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("word"));
    EXPECT_EQ(dlg.m_strFind.ToQString(), QStringLiteral("word"));
}
