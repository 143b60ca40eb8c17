#include "core/QrBitmapWriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

class QrBitmapWriterTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The bytes a standard barcode reader finds in the image.
    static QByteArray Decode(const QString& path)
    {
        const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (reader.isEmpty()) {
            ADD_FAILURE() << "zbarimg is not installed (tools/install-deps.sh installs it)";
            return {};
        }
        QProcess p;
        p.start(reader, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path});
        p.waitForFinished(60000);
        return p.readAllStandardOutput();
    }
    QTemporaryDir m_dir;
};

uint32_t U32(const QByteArray& b, int offset) { return qFromLittleEndian<uint32_t>(b.constData() + offset); }
int32_t I32(const QByteArray& b, int offset) { return qFromLittleEndian<int32_t>(b.constData() + offset); }
uint16_t U16(const QByteArray& b, int offset) { return qFromLittleEndian<uint16_t>(b.constData() + offset); }

// Blue, green and red of pixel (x, y) in a top-down 24-bit file with `rowBytes` per row.
QByteArray Pixel(const QByteArray& file, int rowBytes, int x, int y)
{
    return file.mid(54 + y * rowBytes + 3 * x, 3);
}
const QByteArray kBlack(3, '\0');
const QByteArray kWhite(3, char(0xFF));

} // namespace

TEST_F(QrBitmapWriterTest, HeaderFollowsTheBmpLayout)
{
    // Five bytes at level H fit version 1: 21 modules, 63 pixels at size 3, rows of 189 + 3.
    ASSERT_EQ(WriteQrBitmap("Hello", 3, Path("a.bmp").toUtf8().constData()), 1);
    const QByteArray f = ReadFile(Path("a.bmp"));
    ASSERT_EQ(f.size(), 12150);
    EXPECT_EQ(f.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(f, 2), 12150u);
    EXPECT_EQ(U32(f, 6), 0u);
    EXPECT_EQ(U32(f, 10), 54u);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(I32(f, 18), 63);
    EXPECT_EQ(I32(f, 22), -63);
    EXPECT_EQ(U16(f, 26), 1);
    EXPECT_EQ(U16(f, 28), 24);
    for (int offset = 30; offset < 54; offset += 4)
        EXPECT_EQ(U32(f, offset), 0u) << offset;
    // Padding bytes at the end of every row are white too.
    for (int y = 0; y < 63; ++y)
        EXPECT_EQ(f.mid(54 + y * 192 + 189, 3), kWhite) << y;
}

TEST_F(QrBitmapWriterTest, FinderPatternStartsAtTheCorner)
{
    ASSERT_EQ(WriteQrBitmap("Hello", 3, Path("b.bmp").toUtf8().constData()), 1);
    const QByteArray f = ReadFile(Path("b.bmp"));
    struct Probe {
        int moduleX, moduleY;
        bool dark;
    };
    // The top-left finder: a dark 7 x 7 ring, a light ring inside, a dark 3 x 3 centre,
    // then the light separator; there is no quiet zone.
    const Probe probes[] = {{0, 0, true}, {6, 0, true}, {0, 6, true}, {1, 1, false}, {5, 5, false},
                            {2, 2, true}, {4, 4, true}, {7, 0, false}, {0, 7, false}, {20, 0, true}};
    for (const Probe& p : probes) {
        for (int dy = 0; dy < 3; ++dy) {
            for (int dx = 0; dx < 3; ++dx)
                EXPECT_EQ(Pixel(f, 192, 3 * p.moduleX + dx, 3 * p.moduleY + dy), p.dark ? kBlack : kWhite)
                    << p.moduleX << "," << p.moduleY;
        }
    }
}

TEST_F(QrBitmapWriterTest, ModuleSizeOutsideOneToEightIsFive)
{
    // 21 modules x 5 = 105 pixels; rows of 315 rounded up to 316.
    for (int size : {0, 9, -3}) {
        ASSERT_EQ(WriteQrBitmap("Hello", size, Path("c.bmp").toUtf8().constData()), 1);
        const QByteArray f = ReadFile(Path("c.bmp"));
        EXPECT_EQ(f.size(), 54 + 105 * 316) << size;
        EXPECT_EQ(I32(f, 18), 105) << size;
    }
}

TEST_F(QrBitmapWriterTest, SymbolsDecodeBackToTheText)
{
    const QString texts[] = {QStringLiteral("Hello"), QStringLiteral("https://example.org/a?b=1&c=2"),
                             QStringLiteral("Grüße, 漢字 and € signs"), QString(300, QLatin1Char('x'))};
    for (const QString& text : texts) {
        for (int size : {2, 3, 5, 8}) {
            const QString path = Path(QStringLiteral("d%1.bmp").arg(size));
            ASSERT_EQ(WriteQrBitmap(text, size, path), 1);
            EXPECT_EQ(Decode(path), text.toUtf8()) << text.toStdString() << " size " << size;
        }
    }
    // Without a text the default address is encoded.
    ASSERT_EQ(WriteQrBitmap(nullptr, 4, Path("e.bmp").toUtf8().constData()), 1);
    EXPECT_TRUE(Decode(Path("e.bmp")).startsWith("https://"));
}

TEST_F(QrBitmapWriterTest, SizeOneIsTheSizeTwoImageSampled)
{
    ASSERT_EQ(WriteQrBitmap("sample text", 1, Path("one.bmp").toUtf8().constData()), 1);
    ASSERT_EQ(WriteQrBitmap("sample text", 2, Path("two.bmp").toUtf8().constData()), 1);
    const QByteArray one = ReadFile(Path("one.bmp"));
    const QByteArray two = ReadFile(Path("two.bmp"));
    const int side = I32(one, 18);
    ASSERT_EQ(I32(two, 18), 2 * side);
    const int rowOne = (3 * side + 3) / 4 * 4;
    const int rowTwo = (6 * side + 3) / 4 * 4;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(Pixel(one, rowOne, x, y), Pixel(two, rowTwo, 2 * x + 1, 2 * y + 1)) << x << "," << y;
    }
}

TEST_F(QrBitmapWriterTest, FailuresWriteNothing)
{
    EXPECT_EQ(WriteQrBitmap("Hello", 3, nullptr), -1);
    EXPECT_EQ(WriteQrBitmap("Hello", 3, ""), -1);
    const QString missing = Path(QStringLiteral("no/such/folder/q.bmp"));
    EXPECT_EQ(WriteQrBitmap("Hello", 3, missing.toUtf8().constData()), -1);
    EXPECT_FALSE(QFile::exists(missing));
    // More than the largest symbol holds at level H, and an empty text: no symbol.
    EXPECT_EQ(WriteQrBitmap(QByteArray(1300, 'x').constData(), 3, Path("big.bmp").toUtf8().constData()), -1);
    EXPECT_EQ(WriteQrBitmap("", 3, Path("empty.bmp").toUtf8().constData()), -1);
    EXPECT_FALSE(QFile::exists(Path("big.bmp")));
}
