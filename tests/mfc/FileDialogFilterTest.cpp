#include "platform/mfc/FileDialogFilter.h"
#include "mfc/QtPrinters.h"

#include <gtest/gtest.h>

TEST(FileDialogFilter, ConvertsFilterStrings)
{
    struct Case { const char* filter; QStringList expected; };
    const Case cases[] = {
        {"A|*.a|B|*.b;*.c||", {"A (*.a *.A)", "B (*.b *.B *.c *.C)"}},
        {"A|*.a|", {"A (*.a *.A)"}},
        {"A|*.a", {"A (*.a *.A)"}},
        {"PNG Files (*.png)|*.png|All Files (*.*)|*.*||", {"PNG Files (*.png *.PNG)", "All Files (*)"}},
        {"Mixed|*.Jpg|", {"Mixed (*.jpg *.JPG *.Jpg)"}},
        {"Windows Bitmap (BMP)|*.bmp|", {"Windows Bitmap (BMP) (*.bmp *.BMP)"}},
        {"Broken||B|*.b|", {"B (*.b *.B)"}},
        {"Data|data.txt|", {"Data (data.txt DATA.TXT)"}},
        {"", {}},
        {"||", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFiltersFromFilterString(QString::fromLatin1(c.filter)), c.expected) << c.filter;
}

TEST(FileDialogFilter, OneBasedIndexes)
{
    const QStringList filters = QtFiltersFromFilterString(QStringLiteral("A|*.a|B|*.b|C|*.c||"));
    EXPECT_EQ(FilterForIndex(filters, 2), QStringLiteral("B (*.b *.B)"));
    EXPECT_EQ(FilterForIndex(filters, 3), QStringLiteral("C (*.c *.C)"));
    EXPECT_EQ(FilterForIndex(filters, 0), QStringLiteral("A (*.a *.A)"));
    EXPECT_EQ(FilterForIndex(filters, 4), QStringLiteral("A (*.a *.A)"));
    EXPECT_EQ(FilterForIndex({}, 1), QString());
    EXPECT_EQ(IndexOfFilter(filters, QStringLiteral("C (*.c *.C)")), 3);
    EXPECT_EQ(IndexOfFilter(filters, QStringLiteral("D (*.d)")), 0);
}
