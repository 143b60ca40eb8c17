// The animated GIF writer: the bytes it puts where, what giflib and Qt read back, the colours
// the palette keeps, and what a failing file leaves.
#include "GifTestSupport.h"

#include "formats/gif/CGifAnimationWriter.h"

#include <QByteArray>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace gif_test;

namespace {
class GifWriter : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray Hex(const QByteArray& bytes, int at, int count) { return bytes.mid(at, count).toHex(' '); }

    QTemporaryDir m_dir;
    MessageLog m_messages;
};
}

TEST_F(GifWriter, NoFramesLeaveTheSignatureAndTheTrailer)
{
    CGifAnimationWriter writer;
    ASSERT_TRUE(writer.Start(Path("empty.gif")));
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(Read(Path("empty.gif")), QByteArray("GIF89a;"));
    // Finished: a frame now is refused, and so is a second Finish.
    EXPECT_FALSE(writer.AddFrame(BitmapOf(Gradient(4, 4))));
    EXPECT_FALSE(writer.Finish());
    EXPECT_TRUE(m_messages.texts.isEmpty());
}

TEST_F(GifWriter, OneFrameIsLaidOutByteForByte)
{
    CGifAnimationWriter writer;
    writer.m_nRepeat = 0;
    writer.m_nDelay = 5;
    ASSERT_TRUE(writer.Start(Path("one.gif")));
    ASSERT_TRUE(writer.AddFrame(BitmapOf(Gradient(320, 240))));
    ASSERT_TRUE(writer.Finish());
    const QByteArray b = Read(Path("one.gif"));
    ASSERT_GT(b.size(), 820);
    EXPECT_EQ(b.left(6), QByteArray("GIF89a"));
    EXPECT_EQ(Hex(b, 6, 7), QByteArray("40 01 f0 00 f7 00 00"));
    // The global table is the frame's palette.
    EXPECT_EQ(b.mid(13, 768), QByteArray(reinterpret_cast<const char*>(writer.ColorTable()), 768));
    EXPECT_EQ(Hex(b, 781, 3), QByteArray("21 ff 0b"));
    EXPECT_EQ(b.mid(784, 11), QByteArray("NETSCAPE2.0"));
    EXPECT_EQ(Hex(b, 795, 5), QByteArray("03 01 00 00 00"));
    EXPECT_EQ(Hex(b, 800, 6), QByteArray("21 f9 04 00 05 00"));
    EXPECT_EQ(uint8_t(b[807]), 0);
    EXPECT_EQ(Hex(b, 808, 10), QByteArray("2c 00 00 00 00 40 01 f0 00 00"));
    EXPECT_EQ(uint8_t(b[818]), 8);
    EXPECT_EQ(b.right(2), QByteArray::fromHex("003b"));
    // The transparent index byte names an entry some pixel uses.
    const auto decoded = DecodeWithGiflib(Path("one.gif"));
    ASSERT_TRUE(decoded.ok);
    const uint8_t trans = uint8_t(b[806]);
    const uint8_t* table = writer.ColorTable();
    bool used = false;
    for (int y = 0; y < 240 && !used; ++y)
        for (int x = 0; x < 320 && !used; ++x)
            used = decoded.frames[0].pixels.pixel(x, y) == qRgb(table[3 * trans], table[3 * trans + 1], table[3 * trans + 2]);
    EXPECT_TRUE(used);
}

TEST_F(GifWriter, WithoutARepeatCountNoLoopingExtensionIsWritten)
{
    CGifAnimationWriter writer;
    ASSERT_TRUE(writer.Start(Path("noloop.gif")));
    ASSERT_TRUE(writer.AddFrame(BitmapOf(Gradient(20, 10))));
    ASSERT_TRUE(writer.Finish());
    const QByteArray b = Read(Path("noloop.gif"));
    EXPECT_EQ(Hex(b, 6, 4), QByteArray("14 00 0a 00"));
    EXPECT_EQ(Hex(b, 781, 4), QByteArray("21 f9 04 00"));
    EXPECT_EQ(DecodeWithGiflib(Path("noloop.gif")).loop, -1);
}

TEST_F(GifWriter, ThreeFramesReadBackThroughGiflibAndQt)
{
    // The second frame is larger (cut off), the third smaller (padded with black).
    const QImage first = SixteenColours(16);   // 64 x 64
    const QImage second = SixteenColours(24);  // 96 x 96
    const QImage third = SixteenColours(12);   // 48 x 48
    CGifAnimationWriter writer;
    writer.m_nRepeat = 0;
    writer.m_nDelay = 5;
    ASSERT_TRUE(writer.Start(Path("three.gif")));
    for (const QImage& image : {first, second, third})
        ASSERT_TRUE(writer.AddFrame(BitmapOf(image)));
    ASSERT_TRUE(writer.Finish());

    const Decoded d = DecodeWithGiflib(Path("three.gif"));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, 64);
    EXPECT_EQ(d.height, 64);
    EXPECT_EQ(d.loop, 0);
    ASSERT_EQ(d.frames.size(), 3u);
    for (const Frame& f : d.frames) {
        EXPECT_EQ(f.delay, 5);
        EXPECT_EQ(QRect(f.left, f.top, f.width, f.height), QRect(0, 0, 64, 64));
    }
    EXPECT_EQ(d.frames[0].pixels, first.convertToFormat(QImage::Format_RGB32));
    // Cut off, not scaled: the frame is the top-left of the picture.
    EXPECT_LT(MeanError(d.frames[1].pixels, second.copy(0, 0, 64, 64)), 2.0);
    EXPECT_GT(MeanError(d.frames[1].pixels, second.scaled(64, 64)), 10.0);
    EXPECT_LT(MeanError(d.frames[2].pixels.copy(0, 0, 48, 48), third), 4.0);
    EXPECT_EQ(d.frames[2].pixels.pixel(50, 5), qRgb(0, 0, 0));
    EXPECT_EQ(d.frames[2].pixels.pixel(5, 50), qRgb(0, 0, 0));
    EXPECT_EQ(d.frames[2].pixels.pixel(63, 63), qRgb(0, 0, 0));

    QImageReader reader(Path("three.gif"));
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1);  // Qt's word for "forever"
    int frames = 0;
    while (reader.canRead()) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        EXPECT_EQ(image.size(), QSize(64, 64));
        EXPECT_EQ(reader.nextImageDelay(), 50);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(GifWriter, PalettesKeepAGradientCloseAndSixteenColoursExact)
{
    const struct {
        const char* name;
        QImage image;
        double maxMeanError;
    } kCases[] = {
        {"gradient", Gradient(320, 240), 4.0},
        {"sixteen", SixteenColours(32), 0.0},
        {"sixteen, 64 x 64", SixteenColours(16), 0.0},
    };
    for (const auto& c : kCases) {
        const QString path = Path(c.name);
        CGifAnimationWriter writer;
        ASSERT_TRUE(writer.Start(path));
        ASSERT_TRUE(writer.AddFrame(BitmapOf(c.image)));
        ASSERT_TRUE(writer.Finish());
        const Decoded d = DecodeWithGiflib(path);
        ASSERT_TRUE(d.ok) << c.name;
        ASSERT_EQ(d.frames.size(), 1u);
        const double error = MeanError(d.frames[0].pixels, c.image);
        EXPECT_LE(error, c.maxMeanError) << c.name;
        if (c.maxMeanError > 0) {
            EXPECT_LT(error, c.maxMeanError) << c.name;
        }
    }
}

TEST_F(GifWriter, SizesAndDelaysOutsideTheFieldsAreRefusedOrClamped)
{
    CGifAnimationWriter writer;
    EXPECT_FALSE(writer.SetSize(65536, 10));
    EXPECT_TRUE(writer.SetSize(0, -4));
    EXPECT_EQ(writer.Width(), 320);
    EXPECT_EQ(writer.Height(), 240);

    // A first frame wider than a GIF can say writes nothing.
    CGifAnimationWriter wide;
    ASSERT_TRUE(wide.Start(Path("wide.gif")));
    EXPECT_FALSE(wide.AddFrame(BitmapOf(QImage(65536, 1, QImage::Format_ARGB32))));
    EXPECT_TRUE(wide.Finish());
    EXPECT_EQ(Read(Path("wide.gif")), QByteArray("GIF89a;"));

    // A delay beyond 16 bits is written as the largest.
    CGifAnimationWriter slow;
    slow.m_nDelay = 100000;
    ASSERT_TRUE(slow.Start(Path("slow.gif")));
    ASSERT_TRUE(slow.AddFrame(BitmapOf(Gradient(8, 8))));
    ASSERT_TRUE(slow.Finish());
    EXPECT_EQ(DecodeWithGiflib(Path("slow.gif")).frames.at(0).delay, 65535);

    // A picture that cannot be read is a black frame of 320 x 240.
    CGifAnimationWriter broken;
    ASSERT_TRUE(broken.Start(Path("broken.gif")));
    ASSERT_TRUE(broken.AddFrame(new Gdiplus::Bitmap(Path("missing.png"))));
    ASSERT_TRUE(broken.Finish());
    const Decoded d = DecodeWithGiflib(Path("broken.gif"));
    ASSERT_EQ(d.frames.size(), 1u);
    EXPECT_EQ(d.frames[0].pixels.size(), QSize(320, 240));
    EXPECT_EQ(d.frames[0].pixels.pixel(100, 100), qRgb(0, 0, 0));
}

TEST_F(GifWriter, AFileThatCannotBeWrittenIsReportedOnceAndTheOldOneStays)
{
    // No folder to put it in.
    CGifAnimationWriter nowhere;
    EXPECT_FALSE(nowhere.Start(Path("no/such/folder/a.gif")));
    EXPECT_FALSE(nowhere.AddFrame(BitmapOf(Gradient(4, 4))));
    EXPECT_FALSE(nowhere.Finish());
    EXPECT_EQ(m_messages.texts, QStringList{QStringLiteral("Fail to create Gif file!")});
    // An empty path is no file and no message.
    EXPECT_FALSE(CGifAnimationWriter().Start(QString()));
    EXPECT_EQ(m_messages.texts.size(), 1);

    // The disk refuses bytes part way: the earlier file is left as it was.
    const QString path = Path("kept.gif");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier picture");
    }
    m_messages.texts.clear();
    QImage noise(400, 400, QImage::Format_ARGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            seed = seed * 1103515245u + 12345u;
            noise.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CGifAnimationWriter writer;
    const bool started = writer.Start(path);
    const bool added = writer.AddFrame(BitmapOf(noise));
    const bool second = writer.AddFrame(BitmapOf(noise));
    const bool finished = writer.Finish();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(started);
    EXPECT_FALSE(added);
    EXPECT_FALSE(second);
    EXPECT_FALSE(finished);
    EXPECT_EQ(m_messages.texts, QStringList{QStringLiteral("Fail to create Gif file!")});
    EXPECT_EQ(Read(path), QByteArray("earlier picture"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no file left beside it";
}
