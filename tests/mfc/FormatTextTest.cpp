#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"
#include "mfc/QtPrinters.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {
// Runs the checks with a German number locale (decimal comma) in Qt and, where the system
// has it, in the C runtime: the formatter must ignore both.
class GermanLocale {
public:
    GermanLocale() : m_old(std::setlocale(LC_ALL, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, m_old.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string m_old;
};

QString F(const char16_t* f) { return FormatString(f); }
template <class... A>
QString F(const char16_t* f, const A&... a) { return FormatString(f, a...); }
}

TEST(FormatText, ConversionsInUse)
{
    struct Case { QString got; const char16_t* expected; };
    const Case cases[] = {
        {F(u"%d", 42), u"42"},
        {F(u"%02d", 5), u"05"},
        {F(u"%02d", -5), u"-5"},
        {F(u"%03d", -5), u"-05"},
        {F(u"%5.1f", 3.14159), u"  3.1"},
        {F(u"%.2f", 2.675), u"2.67"},          // 2.675 is stored just below the tie
        {F(u"%0.2f", 0.125), u"0.12"},         // an exact tie rounds to even
        {F(u"%.3f", 25.4), u"25.400"},
        {F(u"%6.2f", -1.5), u" -1.50"},
        {F(u"%f", 1.0 / 3.0), u"0.333333"},
        {F(u"%.0f", 2.5), u"2"},
        {F(u"%.0f", 3.5), u"4"},
        {F(u"%c", u'A'), u"A"},
        {F(u"%c", char16_t(0x263A)), u"\u263A"},
        {F(u"%s", QStringLiteral("wide")), u"wide"},
        {F(u"%s", CString(u"cstr")), u"cstr"},
        {F(u"%S", "narrow"), u"narrow"},
        {F(u"%02x", 10), u"0a"},
        {F(u"%02x", 0x1ab), u"1ab"},
        {F(u"%X", 0xBEEF), u"BEEF"},
        {F(u"100%%"), u"100%"},
        {F(u"%d;%d;%d;%s", 1, -2, 3, u"x"), u"1;-2;3;x"},
        {F(u"Left:%.3f x Top:%.3f", 96 * 0.264583333, 0.0), u"Left:25.400 x Top:0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf16(c.expected));
}

TEST(FormatText, IdentifierFormat)
{
    const char16_t* guid = u"{%04X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}";
    const BYTE d4[8] = {0x01, 0x02, 0xA3, 0x04, 0x05, 0x06, 0x07, 0xF8};
    // The first group is a 32-bit value: four digits at least, eight when it needs them.
    EXPECT_EQ(F(guid, DWORD(0x1234ABCD), WORD(0x12), WORD(0xFFFF), d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]),
              QStringLiteral("{1234ABCD-0012-FFFF-0102-A304050607F8}"));
    EXPECT_EQ(F(guid, DWORD(0xAB), WORD(0), WORD(1), d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]),
              QStringLiteral("{00AB-0000-0001-0102-A304050607F8}"));
}

TEST(FormatText, FlagsWidthPrecisionAndOtherConversions)
{
    struct Case { QString got; const char16_t* expected; };
    const Case cases[] = {
        {F(u"%-5d|", 42), u"42   |"},
        {F(u"%+d %+d", 5, -5), u"+5 -5"},
        {F(u"% d", 5), u" 5"},
        {F(u"%.3d", 7), u"007"},
        {F(u"%06.3d", 7), u"   007"},       // a precision turns the zero flag off
        {F(u"%.0d", 0), u""},
        {F(u"%05.1f", -2.25), u"-02.2"},
        {F(u"%e", 12345.678), u"1.234568e+04"},
        {F(u"%.2E", 0.000123), u"1.23E-04"},
        {F(u"%g", 0.0001), u"0.0001"},
        {F(u"%g", 0.00001), u"1e-05"},
        {F(u"%g", 123456789.0), u"1.23457e+08"},
        {F(u"%g", 100.0), u"100"},
        {F(u"%g", 2.5), u"2.5"},
        {F(u"%#g", 2.5), u"2.50000"},
        {F(u"%G", 1e-10), u"1E-10"},
        {F(u"%#x %#X %#x", 255, 255, 0), u"0xff 0XFF 0"},
        {F(u"%o %#o", 8, 8), u"10 010"},
        {F(u"%u", -1), u"4294967295"},
        {F(u"%x", -1), u"ffffffff"},
        {F(u"%llx", int64_t(-1)), u"ffffffffffffffff"},
        {F(u"%I64d", int64_t(1) << 40), u"1099511627776"},
        {F(u"%ld %hd", 7, 8), u"7 8"},
        {F(u"%5s|%-5s|", u"ab", u"cd"), u"   ab|cd   |"},
        {F(u"%.2s", QStringLiteral("abcdef")), u"ab"},
        {F(u"%*d|%-*d|", 4, 7, 3, 8), u"   7|8  |"},
        {F(u"%.*f", 2, 3.14159), u"3.14"},
        {F(u"%#.0f", 3.0), u"3."},
        {F(u"%f %F", std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()), u"inf -INF"},
        {F(u"%5.1f", std::nan("")), u"  nan"},
        {F(u"%p", reinterpret_cast<const void*>(uintptr_t(0xABC))), u"0000000000000ABC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf16(c.expected));
}

TEST(FormatText, MismatchedAndMissingArgumentsAreSafe)
{
    EXPECT_EQ(F(u"%d", 3.9), QStringLiteral("3"));
    EXPECT_EQ(F(u"%d", -3.9), QStringLiteral("-3"));
    EXPECT_EQ(F(u"%d", std::nan("")), QStringLiteral("0"));
    EXPECT_EQ(F(u"%d", 1e300), QStringLiteral("0"));
    EXPECT_EQ(F(u"%.1f", 2), QStringLiteral("2.0"));
    EXPECT_EQ(F(u"%s", 12), QStringLiteral("12"));
    EXPECT_EQ(F(u"[%d %d %s]", 1), QStringLiteral("[1  ]"));
    EXPECT_EQ(F(u"%s", static_cast<const char*>(nullptr)), QStringLiteral("(null)"));
    EXPECT_EQ(F(u"%d", 1, 2, 3), QStringLiteral("1"));
    EXPECT_EQ(F(u"50%"), QStringLiteral("50"));
    EXPECT_EQ(F(u"%999999999d", 1).size(), 100000); // the width saturates instead of overflowing
    EXPECT_EQ(F(u"%q|", 1), QStringLiteral("|"));
}

TEST(FormatText, IgnoresTheUserLocale)
{
    GermanLocale german;
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(F(u"%.2f;%g;%e;%d", 1234.5, 0.5, 1.5, 1234567), QStringLiteral("1234.50;0.5;1.500000e+00;1234567"));
    CString s;
    s.Format(u"%5.1f", 2.25);
    s.AppendFormat(u"|%.3f", -0.0005);
    EXPECT_EQ(s, u"  2.2|-0.001");
}
