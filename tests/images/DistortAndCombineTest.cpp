// Distortions read what they already wrote; jitter and smoke draw their numbers as given;
// mixing, combining and background removal take pixels from more than one picture.
#include "core/AppFolder.h"
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "images/effects/ImageCombining.h"
#include "images/effects/SmokeNoise.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/MsvcRand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {


// Each pixel carries its own column in red and its row in green, so after a distortion the colour
// tells where the pixel was read. This is unique only up to 256 columns and rows, as a channel
// holds 8 bits.
QImage Coded(int w, int h)
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.setPixel(x, y, qRgba(x, y, 7, 255));
    return pixels;
}



// A constant time makes both the seed and the drift of the smoke repeatable.
uint32_t FixedClock() { return 123456; }

} // namespace

TEST(Distortions, SawToothAndTwirlReadWhatTheScanAlreadyWrote)
{
    auto saw = ImageOf(Coded(40, 6));
    // The columns checked here fit a source of x + x % 32 - 16: column 0 reads -16, column 20
    // reads 24 and column 33 reads 18.
    saw->Distort(4, 1);
    EXPECT_EQ(At(*saw, 0, 2), 0xFF000000u) << "column -16 cannot be read";
    EXPECT_EQ(qRed(At(*saw, 20, 2)), 24);
    EXPECT_EQ(At(*saw, 33, 2), At(*saw, 18, 2)) << "column 18 as already rewritten";
    // Column 18 was itself filled from column 20 earlier in the scan, hence 20. A version reading
    // from an untouched copy would give 18.
    EXPECT_EQ(qRed(At(*saw, 33, 2)), 20);

    auto twirl = ImageOf(Coded(41, 41));
    twirl->Distort(2, 1e9f);
    // Left of the centre: the mirror of the right half; right of it: its own, rewritten sources.
    EXPECT_EQ(qRed(At(*twirl, 10, 20)), 30);
    // The source of column 30 is column 10, which the scan has already overwritten with 30; an
    // untouched copy would give 10 here.
    EXPECT_EQ(qRed(At(*twirl, 30, 20)), 30);
    EXPECT_EQ(At(*twirl, 0, 0), 0xFF000000u) << "beyond the radius";
}

TEST(Distortions, JitterDrawsTwoNumbersPerPixelEvenWhenStill)
{
    auto image = ImageOf(Coded(4, 3));
    MsvcSrand(99);
    image->Jitter(0);
    const int after = MsvcRand();
    MsvcSrand(99);
    // 4 x 3 pixels at two numbers each make 24 draws. If strength 0 skipped them, later users of
    // the shared generator would get other numbers.
    for (int i = 0; i < 24; ++i)
        MsvcRand();
    EXPECT_EQ(after, MsvcRand());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(*image, x, y), qRgba(x, y, 7, 255));
}

TEST(Distortions, SmokeFollowsTheTurbulenceWithAFixedClock)
{
    // The tick clock is shared by the whole process, so the previous one is kept and put back at
    // the end. The checks between are EXPECTs, which do not leave the function early.
    const TickClock previous = SetTickClock(&FixedClock);
    const QImage picture = Coded(6, 4);
    auto image = ImageOf(picture);
    image->Smoke(2);
    // The same volume, drawn again from the same seed, through the formula.
    std::vector<float> noise(size_t(kSmokeRows) * kSmokeColumns * kSmokeDepth);
    // The volume is seeded from the clock and filled in index order, depth fastest, then column,
    // then row. Another order would put the same numbers into other cells.
    MsvcSrand(FixedClock());
    for (float& v : noise)
        v = float(MsvcRand()) / 32768.0f;
    // Integer division gives z0 = 3086, ro = 308 and co = 3086, the offsets into the volume for
    // depth, row and column.
    const uint32_t z0 = FixedClock() / 40, ro = FixedClock() / 400, co = FixedClock() / 40;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            double t = 0;
            // Eight layers with weights 128 down to 1 add up to 255, so with noise below 1 the sum
            // t stays below 255.
            for (int s = 128; s >= 1; s /= 2) {
                const float u = float((y + ro) / double(s)), v = float((x + co) / double(s)), q = float(z0 / double(s));
                const int iu = int(u), iv = int(v), iq = int(q);
                const double fu = u - iu, fv = v - iv, fq = q - iq;
                // Indices wrap round the 192 x 192 x 64 volume, and the second neighbour is the
                // cell before, not after. For x = 0 and s = 1, iv = 3086 gives c1 = 14 and c0 =
                // 13; adding 191 instead of subtracting 1 keeps index 0 from going negative.
                const int r1 = (iu + 192) % 192, c1 = (iv + 192) % 192, d1 = iq % 64;
                const int r0 = (r1 + 191) % 192, c0 = (c1 + 191) % 192, d0 = (d1 + 63) % 64;
                auto n = [&](int r, int c, int d) { return double(noise[(size_t(r) * 192 + size_t(c)) * 64 + size_t(d)]); };
                auto layer = [&](int d) {
                    // The fraction weights the cell itself and the rest goes to the one before it,
                    // so at s = 1, where the fractions are 0, only r0 and c0 count.
                    return fu * fv * n(r1, c1, d) + (1 - fu) * fv * n(r0, c1, d) + fu * (1 - fv) * n(r1, c0, d) +
                           (1 - fu) * (1 - fv) * n(r0, c0, d);
                };
                t += s * (fq * layer(d1) + (1 - fq) * layer(d0));
            }
            const int l = int(256.0f * float(t)), o = l / 255;
            const QRgb c = picture.pixel(x, y);
            // The smoke's shade is also its opacity. For t = 128, l is 32768 and o is 128, so a
            // channel of 100 becomes (100 * 128 + 16384) / 256 = 114.
            auto mix = [&](int v) { return int(std::floor((v * (256 - o) + std::floor(o * l / 256.0)) / 256.0)); };
            EXPECT_EQ(At(*image, x, y), qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), 255)) << x << "," << y;
        }
    auto still = ImageOf(picture);
    still->Smoke(0);
    EXPECT_EQ(At(*still, 3, 2), picture.pixel(3, 2));
    auto black = Filled(8, 8, 0xFF000000);
    black->Smoke(1);
    // Since t stays below 255, l is at most 65279 and o at most 255, so smoke on black cannot pass
    // 254.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_LE(qRed(At(*black, x, y)), 254);
    SetTickClock(previous);
}

TEST(CombiningImages, MixOperations)
{
    struct Case {
        const char* op;
        QRgb a, b;
        BOOL useAlpha;
        QRgb out;
    };
    // Averages round down, (30 + 31) / 2 = 30, sums stop at 255 and differences at 0. Without
    // useAlpha the known operations write alpha 255, while an unknown name leaves even the alpha
    // of 200 alone.
    const Case cases[] = {
        {"OpAvg", qRgba(10, 20, 30, 100), qRgba(20, 20, 31, 200), FALSE, qRgba(15, 20, 30, 255)},
        {"OpAvg", qRgba(10, 20, 30, 100), qRgba(20, 20, 31, 200), TRUE, qRgba(15, 20, 30, 150)},
        {"OpAdd", qRgba(200, 20, 30, 255), qRgba(100, 20, 31, 255), FALSE, qRgba(255, 40, 61, 255)},
        {"OpSub", qRgba(10, 20, 30, 255), qRgba(20, 20, 1, 255), FALSE, qRgba(0, 0, 29, 255)},
        {"OpXor", qRgba(0x0F, 0, 0, 255), qRgba(0xFF, 0, 0, 255), FALSE, qRgba(0xF0, 0, 0, 255)},
        {"OpScreen", qRgba(10, 20, 30, 200), qRgba(90, 90, 90, 0), FALSE, qRgba(10, 20, 30, 255)},
        {"OpScreen", qRgba(10, 20, 30, 200), qRgba(90, 90, 90, 0), TRUE, qRgba(10, 20, 30, 0)},
        {"OpScreen", qRgba(10, 20, 30, 200), qRgba(90, 90, 90, 255), FALSE, qRgba(90, 90, 90, 255)},
        {"NoSuchOp", qRgba(10, 20, 30, 200), qRgba(90, 90, 90, 255), FALSE, qRgba(10, 20, 30, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        auto a = Filled(3, 3, c.a), b = Filled(3, 3, c.b);
        MixImages(*a, b.get(), QString::fromLatin1(c.op), 0, 0, c.useAlpha);
        EXPECT_EQ(At(*a, 1, 1), c.out);
    }
    // An offset beyond the second picture wraps to the first's size, and every b stands in as a.
    QImage wide(200, 10, QImage::Format_ARGB32);
    wide.fill(qRgba(250, 250, 250, 255));
    auto a = ImageOf(Coded(50, 10));
    auto b = ImageOf(wide);
    MixImages(*a, b.get(), QStringLiteral("OpAvg"), 300, 0, FALSE);
    // A pixel averaged with itself stays as it was; had the second picture been read, red would be
    // (49 + 250) / 2 = 149.
    EXPECT_EQ(At(*a, 49, 9), qRgba(49, 9, 7, 255));
    // Source blend: the key colour (pixel (0, 0)) shows the second picture, a distance of 16 keeps the first.
    QImage keyed(2, 1, QImage::Format_ARGB32);
    keyed.setPixel(0, 0, qRgba(100, 100, 100, 255));
    keyed.setPixel(1, 0, qRgba(116, 116, 116, 255));
    auto k = ImageOf(keyed);
    auto under = Filled(2, 1, qRgba(0, 200, 0, 255));
    MixImages(*k, under.get(), QStringLiteral("OpSrcBlend"), 0, 0, FALSE);
    EXPECT_EQ(At(*k, 0, 0), qRgba(0, 200, 0, 255));
    EXPECT_EQ(At(*k, 1, 0), qRgba(116, 116, 116, 255));
    // A null second picture has to be accepted; the check is that the call returns.
    MixImages(*k, nullptr, QStringLiteral("OpAvg"), 0, 0, FALSE);
}

TEST(CombiningImages, ChannelsFromThreeSourcesOfDifferentSizes)
{
    // No source has to have the full size: the result takes the largest width, 100, and the
    // largest height, 60. The probe at (50, 30) lies inside all three.
    auto r = Filled(100, 50, qRgba(10, 0, 0, 255)), g = Filled(80, 60, qRgba(0, 20, 0, 255)),
         b = Filled(100, 60, qRgba(0, 0, 30, 255));
    CImageObject out;
    CombineChannels(out, r.get(), g.get(), b.get(), nullptr);
    ASSERT_TRUE(out.GetBitmap());
    EXPECT_EQ(out.GetBitmap()->GetWidth(), 100u);
    EXPECT_EQ(out.GetBitmap()->GetHeight(), 60u);
    EXPECT_EQ(At(out, 50, 30), qRgba(10, 20, 30, 255));
    CImageObject none;
    // One missing colour source means no result at all, whereas the missing alpha source above
    // just gives opaque pixels.
    CombineChannels(none, r.get(), nullptr, b.get(), nullptr);
    EXPECT_EQ(none.m_pImage, nullptr);
}

TEST(CombiningImages, BackgroundRemovalWritesAFreshPngAndNeverTheSource)
{
    QTemporaryDir dir;
    QImage white(20, 20, QImage::Format_ARGB32);
    white.fill(qRgba(255, 255, 255, 255));
    white.setPixel(10, 10, qRgba(20, 40, 60, 255));
    const QString source = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(white.save(source));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    auto image = ImageOf(white);
    // ImageOf supplies only pixels, so the path is set by hand; the output's folder and name are
    // derived from it.
    image->m_strFilePath = CString(source);
    image->RemoveBackground();
    EXPECT_EQ(qAlpha(At(*image, 0, 0)), 0);
    EXPECT_EQ(qAlpha(At(*image, 10, 10)), 255);
    EXPECT_EQ(image->m_strFilePath, CString(source));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "the source is never written over";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("photo_1.png"))));

    // A dark key wraps the lower bound past the upper one: nothing becomes transparent.
    auto dark = Filled(8, 8, qRgba(10, 10, 10, 255));
    // This file is never created: the pixels come from memory and the path only names the output.
    // As dark.png is free it is used without a number, unlike photo.png above, which becomes
    // photo_1.png.
    dark->m_strFilePath = CString(dir.filePath(QStringLiteral("dark.jpg")));
    dark->RemoveBackground();
    EXPECT_EQ(qAlpha(At(*dark, 4, 4)), 255);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("dark.png"))));

    // A pasted picture (no file) goes to the picture folder, never into the working folder.
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // An empty working folder makes any stray file visible in the listing below.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    auto pasted = ImageOf(white);
    pasted->RemoveBackground();
    // Restored before the checks and before work is destroyed, so the process is not left in a
    // deleted folder.
    QDir::setCurrent(previous);
    EXPECT_EQ(qAlpha(At(*pasted, 0, 0)), 0);
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(QFileInfo(AppPathForWrite(QStringLiteral("\\Images\\picture.png"))).absoluteFilePath()));
}

TEST(CombiningImages, AnUnreadableTextureBlendsNothing)
{
    auto image = Filled(4, 4, qRgba(100, 100, 100, 255));
    image->BlendTexture(CString("/no/such/texture.png"), 1.0f);
    image->BlendTexture(CString(), 1.0f);
    EXPECT_EQ(At(*image, 1, 1), qRgba(100, 100, 100, 255));
    QTemporaryDir dir;
    QImage gray(2, 2, QImage::Format_ARGB32);
    gray.fill(qRgba(200, 200, 200, 255));
    const QString path = dir.filePath(QStringLiteral("t.bmp"));
    ASSERT_TRUE(gray.save(path, "BMP"));
    // At strength 1.0 both sides weigh the same: (200 + 100) / 2 = 150.
    image->BlendTexture(CString(path), 1.0f);
    EXPECT_EQ(At(*image, 1, 1), qRgba(150, 150, 150, 255)) << "half texture, half picture";
}
