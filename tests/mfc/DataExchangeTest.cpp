#include "platform/mfc/DataExchange.h"
#include "mfc/QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(DataExchange, IntegerText)
{
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {" 42 ", true, 42}, {"-7", true, -7}, {"+3", true, 3}, {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1}, {"", false, 0}, {"  ", false, 0}, {"4 2", false, 0},
        {"42a", false, 0}, {"0x10", false, 0}, {"1.0", false, 0}, {"2147483648", false, 0},
        {"- 5", false, 0}, {"+", false, 0},
    };
    for (const Case& c : cases) {
        int value = 12345;
        QString message;
        EXPECT_EQ(DDX_ParseInt(QString::fromLatin1(c.text), value, &message), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text; // a failure leaves the member alone
        EXPECT_EQ(message, c.ok ? QString() : QStringLiteral("Please enter an integer.")) << c.text;
    }
}

TEST(DataExchange, NumberText)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"1.5", true, 1.5}, {" -0.25 ", true, -0.25}, {".5", true, 0.5}, {"5.", true, 5.0},
        {"1e3", true, 1000.0}, {"1E-2", true, 0.01}, {"+2", true, 2.0}, {"1e", false, 0}, {"1,5", false, 0},
        {"abc", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"0x1p3", false, 0}, {"", false, 0},
        {".", false, 0}, {"1e999", false, 0}, {"1.5.2", false, 0}, {"-", false, 0}, {"1e-999", true, 0.0},
        {"0.000001e-320", true, 0.0}, {"12345678901234567890", true, 12345678901234567890.0},
    };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // the user's locale plays no part
    for (const Case& c : cases) {
        double value = -99;
        QString message;
        EXPECT_EQ(DDX_ParseDouble(QString::fromLatin1(c.text), value, &message), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -99) << c.text;
        EXPECT_EQ(message, c.ok ? QString() : QStringLiteral("Please enter a number.")) << c.text;
    }
    float f = 0;
    EXPECT_FALSE(DDX_ParseFloat(QStringLiteral("3.5e38"), f));
    EXPECT_TRUE(DDX_ParseFloat(QStringLiteral("0.1"), f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(DDX_FormatDouble(2.5), QStringLiteral("2.5"));
    QLocale::setDefault(QLocale::c());
}

TEST(DataExchange, FormatsWrittenToControls)
{
    EXPECT_EQ(DDX_FormatInt(-5), QStringLiteral("-5"));
    EXPECT_EQ(DDX_FormatFloat(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(DDX_FormatFloat(1234567.0f), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(DDX_FormatFloat(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(DDX_FormatDouble(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(DDX_FormatDouble(1.0 / 3.0), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(DDX_FormatDouble(1e20), QStringLiteral("1e+20"));
    EXPECT_EQ(DDX_FormatDouble(100.0), QStringLiteral("100"));
}

TEST(DataExchange, RangeChecks)
{
    QString message;
    EXPECT_TRUE(DDV_MinMaxInt(5, 1, 10, &message));
    EXPECT_TRUE(DDV_MinMaxInt(1, 1, 10, &message));
    EXPECT_TRUE(DDV_MinMaxInt(10, 1, 10, &message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(DDV_MinMaxInt(0, 1, 10, &message));
    EXPECT_EQ(message, QStringLiteral("Please enter an integer between 1 and 10."));
    EXPECT_FALSE(DDV_MinMaxInt(3, -2, 2, &message));
    EXPECT_EQ(message, QStringLiteral("Please enter an integer between -2 and 2."));
    EXPECT_FALSE(DDV_MinMaxFloat(10.5f, 0.0f, 10.0f, &message));
    EXPECT_EQ(message, QStringLiteral("Please enter a number between 0 and 10."));
    EXPECT_FALSE(DDV_MinMaxDouble(0.05, 0.1, 2.5, &message));
    EXPECT_EQ(message, QStringLiteral("Please enter a number between 0.1 and 2.5."));
    EXPECT_TRUE(DDV_MinMaxDouble(2.5, 0.1, 2.5, &message));
}
