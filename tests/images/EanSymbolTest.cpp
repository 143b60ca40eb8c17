// The EAN-13 symbol: check digits, number sets and parity read back from the picture's
// pixels, bar lengths, the saved files, and a real decoder reading them.
#include "images/barcode/EanSymbol.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Only hands the typed digits over, the thirteenth as given; the check digit and tables are left
// to the calls each test makes next.
EanSymbol Symbol(const char* code)
{
    EanSymbol s;
    s.SetDigits(QString::fromLatin1(code));
    return s;
}

// The standard's encoding of a 13-digit code as 95 modules, written out from its own tables
// (left-hand odd and even sets, right-hand set, first-digit parity), independent of the code.
QString StandardModules(const QString& code)
{
    // Each right-hand pattern further down is the bitwise complement of the odd one for the same
    // digit, and each even pattern is the right-hand one reversed: for 0 they are 0001101, 1110010
    // and 0100111. A mistyped entry can be found that way.
    static const char* const odd[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                        "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const even[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                         "0111001", "0000101", "0010001", "0001001", "0010111"};
    static const char* const right[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                          "1001110", "1010000", "1000100", "1001000", "1110100"};
    // The first digit has no bars of its own. It only picks which of the next six digits use the
    // odd (O) or even (E) set, so 4 gives OEOOEE.
    static const char* const parity[10] = {"OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE",
                                           "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO"};
    // Takes the character's distance from '0' as a table index without a range check, so the code
    // must be thirteen plain digits.
    auto digit = [&](int i) { return code.at(i).unicode() - u'0'; };
    QString m = QStringLiteral("101");
    // Digits 1 to 6 take their set from parity entry i - 1. For 4006381333931 the digits 0, 0, 6,
    // 3, 8, 1 are coded odd, even, odd, odd, even, even.
    for (int i = 1; i <= 6; ++i)
        m += QLatin1String(parity[digit(0)][i - 1] == 'O' ? odd[digit(i)] : even[digit(i)]);
    m += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i)
        m += QLatin1String(right[digit(i)]);
    // The total is 3 + 6 * 7 + 5 + 6 * 7 + 3 = 95 modules, which has to match the length
    // ReadModules returns.
    return m + QStringLiteral("101");
}

// A midpoint threshold instead of an exact black test, so the same reader also works on the JPEG
// copy, whose greys shift a little.
bool Dark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

// Reads the 95 modules along a row: module k is dark when both its pixel columns are.
QString ReadModules(const QImage& picture, int y)
{
    QString m;
    for (int k = 0; k < EanSymbol::kModules; ++k) {
        // This is the right-hand column of module k, its partner being x - 1. Module 0 covers 17
        // and 18, module 94 covers 205 and 206.
        const int x = EanSymbol::kFirstModuleX + 2 * k;
        const bool left = Dark(picture, x - 1, y), right = Dark(picture, x, y);
        // A mismatch is reported but doesn't stop the reading, so the string still gets all its
        // modules, each taken from the left column.
        EXPECT_EQ(left, right) << "module " << k << " is not two pixels wide";
        m += left ? QLatin1Char('1') : QLatin1Char('0');
    }
    return m;
}

} // namespace

TEST(EanSymbol, CheckDigitReplacesTheThirteenth)
{
    struct Case {
        const char* code;
        int check;
    };
    // The first three codes differ only in the last digit and must all give 8: the typed digit
    // takes no part in the sum. For 123456789012 that sum is 26 + 3 * 22 = 92, and 8 more reach
    // 100. All zeros must give 0, not 10.
    static constexpr Case cases[] = {
        {"1234567890120", 8}, {"1234567890128", 8}, {"1234567890125", 8},
        {"0000000000000", 0}, {"0000000000007", 0}, {"4006381333931", 1},
        {"9780201379624", 4}, {"5901234123457", 7},
    };
    for (const Case& c : cases) {
        EanSymbol s = Symbol(c.code);
        s.ComputeEanCheckDigit();
        EXPECT_EQ(s.m_anEanDigits[12], c.check) << c.code;
        EXPECT_EQ(s.m_anEanDigits[0], c.code[0] - '0');
    }
}

TEST(EanSymbol, TablesHoldTheStandardSets)
{
    EanSymbol s;
    // A leftover entry planted before the build. The count of 30 below, ten digits in three sets,
    // only holds if building empties the map first.
    s.m_mapEanElements.SetAt(CString("stale"), CString("1"));
    s.BuildEanTables();
    EXPECT_EQ(s.m_astrEanParity[0], CString("AAAAAA"));
    EXPECT_EQ(s.m_astrEanParity[9], CString("ABBABA"));
    EXPECT_EQ(s.m_mapEanElements.GetCount(), 30);
    CString v;
    // The key is the digit followed by its set letter. The lookup is asserted so that a missing
    // key ends the test instead of comparing whatever v held before.
    ASSERT_TRUE(s.m_mapEanElements.Lookup(CString("0A"), v));
    EXPECT_EQ(v, CString("0001101"));
    ASSERT_TRUE(s.m_mapEanElements.Lookup(CString("0B"), v));
    EXPECT_EQ(v, CString("0100111"));
    ASSERT_TRUE(s.m_mapEanElements.Lookup(CString("0C"), v));
    EXPECT_EQ(v, CString("1110010"));
    ASSERT_TRUE(s.m_mapEanElements.Lookup(CString("6B"), v));
    EXPECT_EQ(v, CString("0000101"));
}

TEST(EanSymbol, PictureRowReadsBackAsTheStandardPattern)
{
    // Leading digits 0 and 9 (all-A and mixed parity) and codes whose 13th digit was typed wrong.
    for (const char* code : {"0000000000000", "9780201379624", "4006381333931", "1234567890120", "5901234123451",
                             "0123456789012", "8888888888888"}) {
        SCOPED_TRACE(code);
        EanSymbol s = Symbol(code);
        const QImage picture = s.BuildPicture();
        ASSERT_EQ(picture.size(), QSize(EanSymbol::kWidth, EanSymbol::kHeight));
        // Must come after BuildPicture: the expected code is the first twelve typed digits plus
        // the thirteenth that the symbol holds once the picture is built.
        QString expected = QString::fromLatin1(code).left(12) + QChar(char16_t(u'0' + s.m_anEanDigits[12]));
        // Row 60 lies well above the end of the data bars at 120, so it crosses every bar and none
        // of the printed digits.
        EXPECT_EQ(ReadModules(picture, 60), StandardModules(expected));
        // Quiet zones stay white.
        for (int x : {0, 10, 16, 207, 220, 233})
            EXPECT_FALSE(Dark(picture, x, 60)) << x;
    }
}

TEST(EanSymbol, GuardBarsRunTwentyTwoPixelsPastTheDataBars)
{
    EanSymbol s = Symbol("8888888888888");
    const QImage picture = s.BuildPicture();
    // Start guard module 0 (x 17-18), a data module of the first digit 8 in set A ("0110111":
    // module 4 at x 25-26), the centre guard's module 46 (x 109-110) and end guard module 94.
    struct Column {
        int x;
        int bottom;
    };
    for (const Column& c : {Column{18, 142}, Column{110, 142}, Column{206, 142}, Column{26, 120}}) {
        EXPECT_TRUE(Dark(picture, c.x, 0)) << c.x;
        EXPECT_TRUE(Dark(picture, c.x, c.bottom - 1)) << c.x;
        // A column whose bars reach the lower edge of the picture has no row beneath to probe. For
        // the data column the probe is row 121, and row 120 itself is left unchecked.
        if (c.bottom < EanSymbol::kHeight) {
            EXPECT_FALSE(Dark(picture, c.x, c.bottom + 1)) << c.x << ": the digit band starts below the bars";
        }
    }
    EXPECT_EQ(EanSymbol::kGuardBarEnd - EanSymbol::kDataBarEnd, 22);
    // The digits are drawn in the band: some ink under each of the three runs.
    auto inkIn = [&](int left, int right) {
        int ink = 0;
        for (int y = 122; y < 142; ++y)
            for (int x = left; x < right; ++x)
                ink += Dark(picture, x, y) ? 1 : 0;
        return ink;
    };
    // The three ranges avoid the guard bars, which run down through the same rows and would count
    // as ink. The guards take x 17-22, 107-116 and 201-206, so the windows end before or start
    // after them.
    EXPECT_GT(inkIn(2, 17), 10);
    EXPECT_GT(inkIn(30, 106), 60);
    EXPECT_GT(inkIn(122, 200), 60);
}

TEST(EanSymbol, SavedByExtensionAndReadByARealDecoder)
{
    QTemporaryDir dir;
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // The last code is typed with 0 where its first twelve digits call for 7, so the decoder has
    // to report the corrected number.
    for (const char* code : {"0012345678905", "9780201379624", "4006381333931", "5901234123450"}) {
        SCOPED_TRACE(code);
        EanSymbol s = Symbol(code);
        const QImage picture = s.BuildPicture();
        QString digits;
        for (int d : s.m_anEanDigits)
            digits += QChar(char16_t(u'0' + d));
        struct Output {
            const char* name;
            const char* format;
        };
        // The upper-case BMP name checks that the extension is matched without regard to case.
        for (const Output& out : {Output{"code.png", "PNG"}, Output{"code.BMP", "BMP"}, Output{"code.jpg", "JPEG"}}) {
            SCOPED_TRACE(out.name);
            const QString path = dir.filePath(QString::fromLatin1(out.name));
            QString why;
            ASSERT_TRUE(SaveEanPicture(picture, path, &why)) << why.toStdString();
            QImage read;
            ASSERT_TRUE(read.load(path, out.format)) << "written in the format its extension names";
            ASSERT_EQ(read.size(), picture.size());
            EXPECT_EQ(ReadModules(read, 60), ReadModules(picture, 60));
            if (zbar.isEmpty())
                continue;
            QProcess p;
            p.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
            ASSERT_TRUE(p.waitForFinished(30000));
            // With --raw the tool prints the bare number and a line end, which trimmed() removes
            // before the comparison.
            EXPECT_EQ(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), digits);
        }
    }
    // Skipping only at the end lets the save and reload checks run on machines without the
    // decoder.
    if (zbar.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed: the decoder check did not run";
}

TEST(EanSymbol, SavingRefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    const QImage picture = Symbol("0000000000000").BuildPicture();
    QString why;
    EXPECT_FALSE(SaveEanPicture(picture, dir.filePath(QStringLiteral("code.gif")), &why));
    EXPECT_FALSE(why.isEmpty());
    // The folder does not exist, and saving has to fail instead of creating it.
    EXPECT_FALSE(SaveEanPicture(picture, dir.filePath(QStringLiteral("missing/code.png")), &why));
    EXPECT_FALSE(why.isEmpty());
    // A name with letters outside ASCII is written under exactly that name.
    const QString accented = dir.filePath(QStringLiteral("Straße-ÉAN-条码.png"));
    ASSERT_TRUE(SaveEanPicture(picture, accented, &why)) << why.toStdString();
    EXPECT_TRUE(QFileInfo::exists(accented));
    // The listing also shows that the refused GIF left no file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Straße-ÉAN-条码.png")});
}
