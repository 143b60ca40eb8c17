// Editable lists keep what the user types: typed into the shown, focused list, the start of an
// item is never completed to the item.
#include "platform/ui/CHotFontCombo.h"
#include "table/dialogs/CTableLineStyleDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(EditableLists, CompleteNothingTypedIntoThem)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<QComboBox*(QWidget&)> list;
        const char* typed; // the start of an item of the list
    };
    const Case cases[] = {
        {"font face", [] {
             auto combo = std::make_unique<CHotFontCombo>();
             combo->FillFontList();
             return std::unique_ptr<QWidget>(std::move(combo));
         },
         [](QWidget& w) { return static_cast<QComboBox*>(&w); }, "Liberation"},
        {"table line style", [] { return std::unique_ptr<QWidget>(std::make_unique<CTableLineStyleDlg>()); },
         [](QWidget& w) { return static_cast<CTableLineStyleDlg&>(w).ColumnStyleCombo(); }, "Da"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> window = c.make();
        QComboBox* list = c.list(*window);
        ASSERT_GE(list->findText(QString::fromLatin1(c.typed), Qt::MatchStartsWith), 0) << c.name;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get())) << c.name;
        list->setFocus();
        list->lineEdit()->clear();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        EXPECT_EQ(list->lineEdit()->text(), QString::fromLatin1(c.typed)) << c.name;
        EXPECT_FALSE(list->lineEdit()->hasSelectedText()) << c.name;
    }
}
