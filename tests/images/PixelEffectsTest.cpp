// The pixel effects on small synthetic pictures: one table of single-pixel cases for the tone,
// colour and level effects, pixel probes for the fades, bevel and frame, the guards, and the
// difference between working in place and on a working copy.
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "images/effects/FrameTiles.h"
#include "images/effects/PixelEffect.h"
#include "images/effects/RgbToHsi.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/MsvcRand.h"
#include "core/ObjectEditOps.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {




int AlphaAt(const CImageObject& image, int x, int y) { return qAlpha(At(image, x, y)); }

} // namespace

TEST(PixelEffects, OnePixelCases)
{
    // One pixel goes in and one comes out, compared as a whole QRgb, so each case also fixes what
    // the effect does to alpha: some keep it, some force 255, and brightness shifts it along with
    // the colours.
    struct Case {
        const char* name;
        QRgb in;
        std::function<void(CImageObject&)> effect;
        QRgb out;
    };
    // Fractions are cut off and results held in 0 to 255. Contrast +10 scales the distance from
    // 128 by 1.1: 200 gives 128 + 79.2 = 207, while 0 would fall below zero and stays 0. Gamma 2
    // takes 64 to 255 * sqrt(64 / 255) = 127. A threshold wraps like a byte, 300 - 256 = 44, and
    // only values above it turn white. Posterize rounds down to multiples of 256 / levels: 4
    // levels step by 64, so 63 gives 0 and 255 gives 192. With 3 levels the step is 85, and 255 is
    // held at 170 instead of reaching a fourth level.
    const Case cases[] = {
        {"brightness -10 on 128", qRgba(128, 0, 255, 255), [](CImageObject& i) { i.AdjustBrightnessContrast(-10, 0); },
         qRgba(118, 0, 245, 245)},
        {"contrast +10", qRgba(200, 0, 128, 255), [](CImageObject& i) { i.AdjustBrightnessContrast(0, 10); },
         qRgba(207, 0, 128, 255)},
        {"brightness and contrast 0 is the identity", qRgba(1, 2, 3, 4),
         [](CImageObject& i) { i.AdjustBrightnessContrast(0, 0); }, qRgba(1, 2, 3, 4)},
        {"colour balance 1, 1, 1 only makes opaque", qRgba(10, 20, 30, 100),
         [](CImageObject& i) { i.SetColorBalance(1, 1, 1); }, qRgba(10, 20, 30, 255)},
        {"gamma 2 brightens", qRgba(64, 0, 255, 255), [](CImageObject& i) { i.ApplyColorBalance(2, 1, 1); },
         qRgba(127, 0, 255, 255)},
        {"gamma 0 changes nothing", qRgba(10, 20, 30, 100), [](CImageObject& i) { i.SetColorBalance(0, 1, 1); },
         qRgba(10, 20, 30, 100)},
        {"grayscale keeps alpha", qRgba(10, 20, 31, 200), [](CImageObject& i) { i.ConvertToGrayscale(); },
         qRgba(20, 20, 20, 200)},
        {"transparency replaces alpha", qRgba(1, 2, 3, 40),
         [](CImageObject& i) {
             // ApplyTransparency takes no argument but reads this field, so it must be set first.
             // The old alpha of 40 is replaced, not scaled.
             i.m_byFillAlpha = 128;
             i.ApplyTransparency();
         },
         qRgba(1, 2, 3, 128)},
        {"invert", qRgba(0, 100, 255, 7), [](CImageObject& i) { i.Invert(); }, qRgba(255, 155, 0, 255)},
        {"sepia 100 on black", qRgba(0, 0, 0, 255), [](CImageObject& i) { i.Sepia(100); }, qRgba(200, 100, 0, 255)},
        {"sepia 100 on white", qRgba(255, 255, 255, 255), [](CImageObject& i) { i.Sepia(100); },
         qRgba(255, 255, 254, 255)},
        {"sepia 300 acts as 100", qRgba(0, 0, 0, 255), [](CImageObject& i) { i.Sepia(300); }, qRgba(200, 100, 0, 255)},
        {"colorize white", qRgba(10, 200, 30, 50), [](CImageObject& i) { i.Colorize(RGB(255, 255, 255)); },
         qRgba(255, 255, 255, 255)},
        {"colorize black keeps colours", qRgba(10, 200, 30, 50), [](CImageObject& i) { i.Colorize(RGB(0, 0, 0)); },
         qRgba(10, 200, 30, 255)},
        {"threshold 128 on 128", qRgba(128, 128, 128, 9), [](CImageObject& i) { i.ApplyThreshold(128); },
         qRgba(0, 0, 0, 255)},
        {"threshold 128 on 129", qRgba(129, 129, 129, 9), [](CImageObject& i) { i.ApplyThreshold(128); },
         qRgba(255, 255, 255, 255)},
        {"threshold 300 acts as 44", qRgba(45, 45, 45, 255), [](CImageObject& i) { i.ApplyThreshold(300); },
         qRgba(255, 255, 255, 255)},
        {"threshold 300 on 44", qRgba(44, 44, 44, 255), [](CImageObject& i) { i.ApplyThreshold(300); },
         qRgba(0, 0, 0, 255)},
        {"posterize 4", qRgba(63, 64, 255, 10), [](CImageObject& i) { i.Posterize(4); }, qRgba(0, 64, 192, 255)},
        {"posterize 1 acts as 2", qRgba(127, 128, 255, 255), [](CImageObject& i) { i.Posterize(1); },
         qRgba(0, 128, 128, 255)},
        {"posterize 20 acts as 16", qRgba(15, 16, 255, 255), [](CImageObject& i) { i.Posterize(20); },
         qRgba(0, 16, 240, 255)},
        {"posterize 3 keeps the brightest on the top level", qRgba(84, 85, 255, 255),
         [](CImageObject& i) { i.Posterize(3); }, qRgba(0, 85, 170, 255)},
        {"solarize 128", qRgba(100, 64, 200, 255), [](CImageObject& i) { i.Solarize(128); }, qRgba(70, 255, 0, 255)},
        {"solarize 0 turns black", qRgba(1, 128, 255, 255), [](CImageObject& i) { i.Solarize(0); },
         qRgba(0, 0, 0, 255)},
        {"decrease colour on gray", qRgba(90, 90, 90, 30), [](CImageObject& i) { i.DecreaseColor(); },
         qRgba(90, 90, 90, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = Filled(1, 1, c.in);
        c.effect(*image);
        // The message repeats both values in hex, where the alpha, red, green and blue bytes can
        // be read off.
        EXPECT_EQ(At(*image, 0, 0), c.out) << std::hex << At(*image, 0, 0) << " for " << c.out;
    }
}

TEST(PixelEffects, SaturationTintsGrayAndColourBalanceIsRecorded)
{
    auto image = Filled(2, 1, qRgba(128, 128, 128, 77));
    image->AdjustSaturation(25);
    const QRgb p = At(*image, 0, 0);
    EXPECT_EQ(qAlpha(p), 77);
    EXPECT_FALSE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << "gray takes on the tint of its hue";

    // A gamma of 0 applies nothing, yet the three values are recorded before that check.
    image->SetColorBalance(0, 2, 3);
    EXPECT_EQ(image->m_fGammaR, 0.0f) << "stored even when nothing is applied";
    EXPECT_EQ(image->m_fGammaB, 3.0f);
    // The flag is set only after the call above has stored 2 for green. The next call passes 1, so
    // finding 2 again proves that the refusal comes before the recording.
    image->m_bPngGif = TRUE;
    image->SetColorBalance(1, 1, 1);
    EXPECT_EQ(image->m_fGammaG, 2.0f) << "a PNG or GIF picture refuses it";
}

TEST(PixelEffects, IntensityAndAngles)
{
    // With x = 0 the sign of y decides: negative gives minus a quarter turn, and zero counts as
    // positive. With both parts negative half a turn is subtracted, so the angle is about -2.36
    // rather than 3.93.
    EXPECT_FLOAT_EQ(AngleOfVector(0, 0), 1.5707963f);
    EXPECT_FLOAT_EQ(AngleOfVector(0, -1), -1.5707963f);
    EXPECT_FLOAT_EQ(AngleOfVector(-1, 0), 3.1415925f);
    EXPECT_FLOAT_EQ(AngleOfVector(-1, -1), std::atan(1.0f) - 3.1415925f);
    // Intensity sits in bits 16 to 23 of the packed value, with hue and saturation in the 16 bits
    // below. For gray 11 the float result lands just under 11 and is cut to 10.
    EXPECT_EQ((RgbToHsi(RGB(11, 11, 11)) >> 16) & 0xFF, 10) << "the float rounding of the intensity";
    EXPECT_EQ((RgbToHsi(RGB(0, 0, 0)) >> 16) & 0xFF, 0) << "black: no intensity";
    EXPECT_EQ(RgbToHsi(RGB(128, 128, 128)) & 0xFFFF, 0) << "gray: no saturation and so no hue";
    EXPECT_EQ((RgbToHsi(RGB(255, 255, 255)) >> 16) & 0xFF, 255);
}

TEST(PixelEffects, DitherLightsHalfOfEveryBlockAtMiddleGray)
{
    for (int gray : {0, 128, 255}) {
        auto image = Filled(8, 8, qRgba(gray, gray, gray, 255));
        image->Dither();
        int white = 0;
        // Counts opaque white in the top left 4 x 4 block: none of 16 for black, 8 for gray 128,
        // all 16 for white. Which eight are lit is left open.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                white += At(*image, x, y) == 0xFFFFFFFF ? 1 : 0;
        EXPECT_EQ(white, gray == 0 ? 0 : gray == 255 ? 16 : 8) << gray;
    }
}

TEST(PixelEffects, NoiseStaysWithinTwentyFiveAndFollowsTheSeed)
{
    QImage pixels(32, 32, QImage::Format_ARGB32);
    // The ramps run close to 0 and 255 and blue is 3 throughout, so noise must be clamped: 3 - 10
    // wrapped round to 249 would break the limit of 25 below.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels.setPixel(x, y, qRgba(x * 8, 255 - y * 8, 3, 100));
    auto a = ImageOf(pixels), b = ImageOf(pixels);
    MsvcSrand(7);
    a->AddNoise();
    // The generator is shared, so it has to be seeded again; otherwise b would continue the
    // sequence where a stopped and the two pictures would differ.
    MsvcSrand(7);
    b->AddNoise();
    EXPECT_TRUE(a->m_bImageModified);
    bool changed = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb before = pixels.pixel(x, y), after = At(*a, x, y);
            EXPECT_EQ(after, At(*b, x, y));
            EXPECT_EQ(qAlpha(after), 255);
            EXPECT_LE(std::abs(qRed(after) - qRed(before)), 25);
            EXPECT_LE(std::abs(qGreen(after) - qGreen(before)), 25);
            EXPECT_LE(std::abs(qBlue(after) - qBlue(before)), 25);
            // Without this a filter that did nothing to the colours would pass. Alpha is masked
            // out because it changes from 100 to 255 in any case.
            changed = changed || (after & 0xFFFFFF) != (before & 0xFFFFFF);
        }
    EXPECT_TRUE(changed);
}

TEST(PixelEffects, EdgeFadeBandsInTheirOrder)
{
    auto image = Filled(100, 100, qRgba(10, 20, 30, 200));
    // The four ones switch on the four sides, 10 is the band width and the last 1 the fade type.
    image->FadeEdges(1, 1, 1, 1, 10, 1);
    struct Probe {
        int x, y, alpha;
    };
    // Alpha is replaced by a ramp, not scaled. On the left it is 255 * x / 10, so column 9 gets
    // 229, more than its original 200, and column 10 is untouched. On the right it is 255 * (100 -
    // x) / 10: 25 at column 99 and a full 255 at column 90, which still belongs to the band. Row
    // 90 does not belong to the bottom band and keeps 200. The corner (99, 0) shows the right
    // side's 25.
    for (const Probe& p : {Probe{0, 50, 0}, Probe{9, 50, 229}, Probe{10, 50, 200}, Probe{99, 50, 25},
                           Probe{90, 50, 255}, Probe{50, 99, 25}, Probe{50, 90, 200}, Probe{0, 0, 0},
                           Probe{99, 0, 25}})
        EXPECT_EQ(AlphaAt(*image, p.x, p.y), p.alpha) << p.x << "," << p.y;
    EXPECT_EQ(At(*image, 9, 50) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);

    // Each array holds the four side switches and then the width: all sides with no width, and a
    // width with no side. Both must leave the original alpha of 200.
    for (auto args : {std::array<int, 5>{1, 1, 1, 1, 0}, std::array<int, 5>{0, 0, 0, 0, 10}}) {
        auto untouched = Filled(20, 20, qRgba(1, 2, 3, 200));
        untouched->FadeEdges(args[0], args[1], args[2], args[3], args[4], 2);
        EXPECT_EQ(AlphaAt(*untouched, 0, 0), 200);
    }
}

TEST(PixelEffects, CircleInnerAndSelectiveFades)
{
    auto circle = Filled(100, 100, qRgba(0, 0, 0, 255));
    circle->CircleFade();
    EXPECT_EQ(AlphaAt(*circle, 50, 50), 255);
    // The corner is 70.7 pixels from the centre, and 255 * (1 - 70.7 / 100) cuts down to 74, so
    // the fade does not reach zero inside the picture.
    EXPECT_EQ(AlphaAt(*circle, 0, 0), 74);

    auto inner = Filled(60, 60, qRgba(0, 0, 0, 255));
    inner->InnerFade(30, 30, 20, 5);
    EXPECT_EQ(AlphaAt(*inner, 30, 30), 0);
    // This point is 15 from the centre, inside the radius of 20, where a ramp would leave some
    // alpha.
    EXPECT_EQ(AlphaAt(*inner, 45, 30), 0) << "type 5 clears the whole circle";
    EXPECT_EQ(AlphaAt(*inner, 5, 5), 255) << "outside the circle";
    auto linear = Filled(60, 60, qRgba(0, 0, 0, 255));
    linear->InnerFade(30, 30, 20, 1);
    // Type 1 rises with distance: 10 of 20 pixels out gives 255 * 10 / 20, cut to 127.
    EXPECT_EQ(AlphaAt(*linear, 40, 30), 127);

    // A rectangle selection on a picture placed at (100, 50): page points map one to one.
    auto selective = Filled(40, 40, qRgba(0, 0, 0, 255));
    // The bounds have the picture's own 40 x 40 size, so only the offset counts: page point (120,
    // 70) is pixel (20, 20).
    selective->m_rcBounds = CRect(100, 50, 140, 90);
    selective->SelectiveFade(1, 120, 70, 10, 10, 1, nullptr);
    EXPECT_EQ(AlphaAt(*selective, 20, 20), 0) << "the centre goes clear";
    // R is the half diagonal of the selection, sqrt(10 * 10 + 10 * 10) = 14.14, so alpha would
    // reach 255 only at its corners. Nine pixels along the axis give 162.
    EXPECT_EQ(AlphaAt(*selective, 29, 20), int(255 * 9 / std::sqrt(200.0f))) << "d / R along the axis";
    EXPECT_EQ(AlphaAt(*selective, 31, 20), 255) << "outside the selection";
    // A freehand region stays the caller's and bounds the fade.
    CRgn region;
    // In picture coordinates the region covers pixels 0 to 4 both ways. Pixel (10, 10) lies within
    // the extent of 20 passed below but outside the region, so it must stay opaque.
    region.CreateRectRgn(100, 50, 105, 55);
    auto freehand = Filled(40, 40, qRgba(0, 0, 0, 255));
    freehand->m_rcBounds = CRect(100, 50, 140, 90);
    freehand->SelectiveFade(2, 100, 50, 20, 20, 1, &region);
    EXPECT_EQ(AlphaAt(*freehand, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*freehand, 10, 10), 255);
    // The region must still answer after the call, which it could not do if the fade had deleted
    // it.
    EXPECT_TRUE(region.PtInRegion(101, 51));
}

TEST(PixelEffects, BevelRingsAndFrame)
{
    auto bevel = Filled(100, 60, qRgba(0, 0, 0, 255));
    bevel->ApplyBevel();
    EXPECT_TRUE(bevel->m_bBeveled);
    EXPECT_EQ(AlphaAt(*bevel, 0, 30), 255);
    // Column 6 is the last one in the band; the next column is back at 255, while the middle of
    // the picture is lowered to 204.
    EXPECT_EQ(AlphaAt(*bevel, 6, 30), 145);
    EXPECT_EQ(AlphaAt(*bevel, 7, 30), 255) << "the ring at the band's width is untouched";
    EXPECT_EQ(AlphaAt(*bevel, 50, 30), 204);

    // A synthetic 10 x 10 tile whose rows carry their index in red and columns in green.
    QImage tile(10, 10, QImage::Format_ARGB32);
    // The colour of a framed pixel therefore tells which tile row and column it was taken from.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            tile.setPixel(x, y, qRgba(y, x, 99, 255));
    auto framed = Filled(100, 50, qRgba(1, 2, 3, 4));
    framed->m_rcBounds = CRect(5, 5, 105, 55);
    framed->AddFrame(tile);
    // The tile is added on both sides: 100 + 2 * 10 wide and 50 + 2 * 10 high.
    ASSERT_EQ(framed->GetBitmap()->GetWidth(), 120u);
    ASSERT_EQ(framed->GetBitmap()->GetHeight(), 70u);
    EXPECT_EQ(framed->m_rcBounds, CRect(5, 5, 115, 65));
    EXPECT_TRUE(framed->m_bImageModified);
    EXPECT_EQ(At(*framed, 10, 10), qRgba(1, 2, 3, 4)) << "the picture moves in by the frame";
    EXPECT_EQ(qRed(At(*framed, 3, 40)), 3) << "ring 3 of the left side is the tile's row 3";
    EXPECT_EQ(At(*framed, 40, 0), qRgba(0, 0, 99, 255)) << "top row: column 40 mod 10 of row 0";
    // Row 69 is the outermost of 70, so it takes the tile's row 0, and column 45 mod 10 gives
    // green 5. Rings count inwards from the outer edge on each side.
    EXPECT_EQ(At(*framed, 45, 69), qRgba(0, 5, 99, 255)) << "bottom row: ring 0";
}

TEST(PixelEffects, GuardsRefuseWhatTheyMust)
{
    // No picture, a zero-size picture and a metafile image stay as they are.
    CImageObject empty;
    EXPECT_FALSE(empty.AdjustBrightnessContrast(10, 10));
    empty.Invert();
    empty.FadeEdges(1, 1, 1, 1, 5, 1);
    EXPECT_EQ(empty.m_pImage, nullptr);
    auto metafile = Filled(4, 4, qRgba(5, 5, 5, 255));
    // Type 2 marks the metafile. There are real pixels behind it, so an effect that ignored the
    // type would show in the check below.
    metafile->m_nImageType = 2;
    metafile->Invert();
    metafile->CircleFade();
    EXPECT_EQ(At(*metafile, 0, 0), qRgba(5, 5, 5, 255));
    // PNG and GIF pictures refuse the fades and noise but take the tone effects.
    auto png = Filled(4, 4, qRgba(5, 5, 5, 255));
    // The flag alone decides; the pixels are the same kind as before. Invert still works and gives
    // 255 - 5 = 250.
    png->m_bPngGif = TRUE;
    png->CircleFade();
    png->AddNoise();
    EXPECT_EQ(At(*png, 0, 0), qRgba(5, 5, 5, 255));
    png->Invert();
    EXPECT_EQ(At(*png, 0, 0), qRgba(250, 250, 250, 255));
    // A cleared pixel keeps its colour for later effects to read back.
    auto cleared = Filled(1, 1, 0x00FFFFFF);
    cleared->Invert();
    EXPECT_EQ(At(*cleared, 0, 0), 0xFF000000u);
    // A premultiplied picture is read as straight colours.
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(255, 128, 0, 128));
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(premultiplied);
    image->m_nImageType = 1;
    const COLORREF picked = image->PickColorAt(0, 0);
    EXPECT_EQ(GetRValue(picked), 255);
    EXPECT_NEAR(GetGValue(picked), 128, 1);
    EXPECT_EQ(GetBValue(picked), 0);
    // Outside the picture the pick returns 0, the same value as black, so a caller cannot tell the
    // two apart.
    EXPECT_EQ(image->PickColorAt(-1, 0), 0u);
    EXPECT_EQ(image->PickColorAt(1, 0), 0u);
    image->ConvertToGrayscale();
    EXPECT_EQ(qAlpha(At(*image, 0, 0)), 128);
    // The straight channels average 127; the stored ones would give about 64.
    EXPECT_NEAR(qRed(At(*image, 0, 0)), (255 + 128) / 3, 1) << "gray of the straight colour";
}

TEST(PixelEffects, InPlaceSeesEarlierWritesAndAWorkingCopyDoesNot)
{
    // Each pixel becomes its left neighbour's red plus one.
    QImage row(5, 1, QImage::Format_ARGB32);
    row.fill(qRgba(10, 0, 0, 255));
    QImage inPlace = row, copied = row;
    // The callback reads the image being written, through constScanLine so that the read does not
    // detach the buffer. Each pixel sees its neighbour's new value, and the reds run 10, 11, 12,
    // 13, 14.
    PixelEffect::InPlace(inPlace, [&](QRgb& p, int x, int y) {
        if (x > 0)
            p = qRgba(qRed(reinterpret_cast<const QRgb*>(inPlace.constScanLine(y))[x - 1]) + 1, 0, 0, 255);
    });
    // Here the neighbour is read from the untouched source, so every pixel after the first becomes
    // 10 + 1.
    PixelEffect::OnWorkingCopy(copied, [](const QImage& untouched, int x, int y) {
        PixelEffect::Reader read(untouched);
        return x > 0 ? qRgba(qRed(read.At(x - 1, y)) + 1, 0, 0, 255) : read.At(x, y);
    });
    EXPECT_EQ(qRed(inPlace.pixel(4, 0)), 14);
    EXPECT_EQ(qRed(copied.pixel(4, 0)), 11);
    // Reads outside give the last colour read, or opaque black before any.
    PixelEffect::Reader read(row);
    EXPECT_EQ(read.At(-1, 0), 0xFF000000u);
    EXPECT_EQ(read.At(2, 0), qRgba(10, 0, 0, 255));
    EXPECT_EQ(read.At(9, 9), qRgba(10, 0, 0, 255));
}

TEST(PixelEffects, RecordedAdjustmentsAreReappliedOnceInOrder)
{
    auto image = Filled(20, 20, qRgba(192, 128, 64, 255));
    // Only the fields are set here; nothing changes until ReapplyAdjustments turns them into
    // pixels. The flip cannot show on a single colour.
    image->m_nBrightness = -20;
    image->m_bGrayscale = TRUE;
    image->m_byFillAlpha = 100;
    image->m_bFlipX = TRUE;
    image->m_bTornEdge = TRUE;
    image->ReapplyAdjustments();
    // Brightness first (alpha 235 then replaced by the transparency), then gray.
    EXPECT_EQ(At(*image, 0, 0), qRgba(108, 108, 108, 100));
    EXPECT_TRUE(image->m_bTornEdgeMode);
    auto png = Filled(2, 2, qRgba(192, 128, 64, 255));
    png->m_bPngGif = TRUE;
    png->m_nBrightness = -20;
    png->ReapplyAdjustments();
    EXPECT_EQ(At(*png, 0, 0), qRgba(192, 128, 64, 255)) << "PNG and GIF pictures are skipped";
}

TEST(PixelEffects, TheThirtyFrameMaterialsAreBuiltIn)
{
    EXPECT_TRUE(FrameTile(kFirstFrameTile - 1).isNull());
    EXPECT_TRUE(FrameTile(kLastFrameTile + 1).isNull());
    // Each material framing a small picture, on one sheet for the eye.
    QImage sheet(6 * 170, 5 * 150, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    for (int id = kFirstFrameTile; id <= kLastFrameTile; ++id) {
        SCOPED_TRACE(id);
        const QImage tile = FrameTile(id);
        // An assertion, because a null tile would make the checks and the framing below
        // meaningless.
        ASSERT_FALSE(tile.isNull());
        EXPECT_EQ(tile.width(), tile.height());
        EXPECT_GE(tile.width(), 9);
        EXPECT_LE(tile.width(), 50);
        EXPECT_FALSE(tile.hasAlphaChannel());
        const QImage rgb = tile.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                ASSERT_NE(rgb.pixel(x, y) & 0xFFFFFF, 0x00FF00u) << "green shows as transparent in the dialog";
        auto image = Filled(60, 40, qRgba(120, 160, 200, 255));
        image->AddFrame(tile);
        const QImage* framed = image->GetBitmap()->GetNativeImage();
        ASSERT_EQ(framed->size(), QSize(60 + 2 * tile.width(), 40 + 2 * tile.width()));
        const int i = id - kFirstFrameTile;
        // The painter is a temporary that ends with the statement, so none is still active on the
        // sheet when it is saved.
        QPainter(&sheet).drawImage((i % 6) * 170 + 10, (i / 6) * 150 + 10, *framed);
    }
    // The sheet is written only when the variable names a file; an ordinary run leaves nothing on
    // disk.
    if (const char* file = std::getenv("ZELTO_GALLERY_PNG"))
        sheet.save(QString::fromLocal8Bit(file));
}

TEST(PixelEffects, TheViewReachesColourPickAndTransparencyThroughTheKind)
{
    auto image = Filled(4, 4, qRgba(10, 20, 30, 255));
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_IMAGE);
    // Both entries must be set before they are called, so a missing one stops the test here.
    ASSERT_TRUE(ops.pickColorAt && ops.applyTransparency);
    EXPECT_EQ(ops.pickColorAt(*image, 1, 1), RGB(10, 20, 30));
    // Unlike the method on the object, this entry takes the alpha: it has to store it in
    // m_byFillAlpha and also apply it to the pixels.
    ops.applyTransparency(*image, 90);
    EXPECT_EQ(image->m_byFillAlpha, 90);
    EXPECT_EQ(At(*image, 3, 3), qRgba(10, 20, 30, 90));
}
