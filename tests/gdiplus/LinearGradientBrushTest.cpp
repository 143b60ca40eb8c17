/*
 * Checks gradient brushes by the rectangle and matrix they report, the greys they paint and the
 * statuses their getters return. The first three tests walk tables: a row holds a lambda that
 * makes, changes or queries a brush, with the result to expect, and the loop runs it on a brush
 * made for that row alone. Painted probes use a black-to-white ramp, where a pixel's grey tells
 * how far along the ramp it lies. The last test instead compares whole images painted in different
 * orders.
 */
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

using namespace Gdiplus;

namespace {
// The ends of the ramp: a fraction t of the way along, the grey is about 255 x t.
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;

// Held in GetElements order: (x, y) maps to (m[0] x + m[2] y + m[4], m[1] x + m[3] y + m[5]).
struct Elements {
    REAL m[6];
};

void ExpectMatrix(const Matrix& got, const Elements& want, const char* name)
{
    REAL m[6];
    // A failed ASSERT_EQ returns from this helper only; the calling test carries on.
    ASSERT_EQ(got.GetElements(m), Ok);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m[i], want.m[i], 1e-4) << name << " element " << i;
}

// The red channel stands for the grey, as the ramp's colours have equal channels. The status check
// is an EXPECT_EQ because ASSERT_EQ needs a function returning void.
int GreyAt(Brush& brush, int w, int h, int x, int y)
{
    Bitmap bmp(w, h);
    {
        // The graphics goes out of scope before GetPixel, so painting has ended when the pixel is
        // read.
        Graphics g(&bmp);
        g.FillRectangle(&brush, 0, 0, w, h);
    }
    Color c;
    EXPECT_EQ(bmp.GetPixel(x, y, &c), Ok);
    return c.GetR();
}
}

TEST(LinearGradientBrush, TheTransformTurnsTheRectanglesRampOntoTheDirection)
{
    struct Case {
        const char* name;
        // Returns a new brush that the caller must own; a factory lets one table cover the
        // different constructors.
        std::function<LinearGradientBrush*()> make;
        // Derived when the brush is made from two points: (0, 0)-(100, 0) has no height, so the
        // rectangle gets a height of 100 centred on the line, from y = -50.
        RectF rect;
        // In the vertical row (0, 0) goes to (100, 0) and (100, 0) to (100, 0.1 x 100) = (100,
        // 10): the rectangle's left-to-right ramp comes out running top to bottom.
        Elements matrix;
    };
    const Color b(kBlack), w(kWhite);
    const Case cases[] = {
        {"horizontal mode", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, LinearGradientModeHorizontal); },
         RectF(0, 0, 100, 10), {{1, 0, 0, 1, 0, 0}}},
        {"vertical mode", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, LinearGradientModeVertical); },
         RectF(0, 0, 100, 10), {{0, 0.1f, -10, 0, 100, 0}}},
        // The unit square turned 45 degrees and stretched by the square root of two.
        {"forward diagonal mode", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, LinearGradientModeForwardDiagonal); },
         RectF(0, 0, 100, 10), {{1, 0.1f, -10, 1, 50, -5}}},
        {"backward diagonal mode", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, LinearGradientModeBackwardDiagonal); },
         RectF(0, 0, 100, 10), {{-1, 0.1f, -10, -1, 150, 5}}},
        {"-90 degrees scalable", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, -90.0f, TRUE); },
         RectF(0, 0, 100, 10), {{0, -0.1f, 10, 0, 0, 10}}},
        {"90 degrees", [&] { return new LinearGradientBrush(RectF(0, 0, 100, 10), b, w, 90.0f); },
         RectF(0, 0, 100, 10), {{0, 0.1f, -10, 0, 100, 0}}},
        // Turned 45 degrees about the centre (5, 5), the ramp stretched to the diagonal.
        {"45 degrees on a square", [&] { return new LinearGradientBrush(RectF(0, 0, 10, 10), b, w, 45.0f); },
         RectF(0, 0, 10, 10), {{1, 1, -1, 1, 5, -5}}},
        {"two points across", [&] { return new LinearGradientBrush(PointF(0, 0), PointF(100, 0), b, w); },
         RectF(0, -50, 100, 100), {{1, 0, 0, 1, 0, 0}}},
        {"two points down", [&] { return new LinearGradientBrush(PointF(0, 0), PointF(0, 10), b, w); },
         RectF(-5, 0, 10, 10), {{0, 1, -1, 0, 5, 5}}},
        {"two points up a diagonal", [&] { return new LinearGradientBrush(PointF(10, 10), PointF(0, 0), b, w); },
         RectF(0, 0, 10, 10), {{-1, -1, 1, -1, 5, 15}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<LinearGradientBrush> brush(c.make());
        ASSERT_TRUE(brush->IsValid()) << c.name;
        RectF r;
        ASSERT_EQ(brush->GetRectangle(&r), Ok);
        // The rectangle must match exactly; the matrix has a tolerance.
        EXPECT_EQ(r, c.rect) << c.name;
        Matrix m;
        ASSERT_EQ(brush->GetTransform(&m), Ok);
        ExpectMatrix(m, c.matrix, c.name);
    }
}

TEST(LinearGradientBrush, TransformCallsComposeOnTheTurnAndPaintThroughIt)
{
    struct Case {
        const char* name;
        std::function<void(LinearGradientBrush&)> change;
        Elements matrix;
        // Each probe lies a tenth into the ramp, 255 x 0.1 = 25.5, hence 26. In the scaled row y =
        // 55 is 55 / 0.5 = 110 along the ramp, which repeats after 100 and so gives 10 again.
        int x, y, grey;  // a probe on a 100 x 100 fill
    };
    const Case cases[] = {
        {"as made: top to bottom", [](LinearGradientBrush&) {}, {{0, 1, -1, 0, 100, 0}}, 50, 10, 26},
        // A quarter turn back before the brush's own turn leaves the ramp running across.
        {"turned back a quarter", [](LinearGradientBrush& br) { br.RotateTransform(-90); }, {{1, 0, 0, 1, 100, 0}}, 10, 50, 26},
        // A quarter turn about the origin after the brush's own: the ramp runs right to left,
        // repeating from x = 0.
        {"turned after it is made", [](LinearGradientBrush& br) { br.RotateTransform(90, MatrixOrderAppend); },
         {{-1, 0, 0, -1, 0, 100}}, 90, 50, 26},
        {"scaled along the ramp", [](LinearGradientBrush& br) { br.ScaleTransform(0.5f, 1); }, {{0, 0.5f, -1, 0, 100, 0}}, 50, 55, 26},
        {"multiplied by a shift", [](LinearGradientBrush& br) {
             // Prepended, the shift acts before the turn: 20 along the brush's x becomes 20 down
             // the page, so the last element goes from 0 to 20.
             const Matrix shift(1, 0, 0, 1, 20, 0);
             br.MultiplyTransform(&shift);
         }, {{0, 1, -1, 0, 100, 20}}, 50, 30, 26},
        {"reset: the plain ramp across", [](LinearGradientBrush& br) { br.ResetTransform(); }, {{1, 0, 0, 1, 0, 0}}, 10, 50, 26},
    };
    for (const Case& c : cases) {
        LinearGradientBrush brush(RectF(0, 0, 100, 100), Color(kBlack), Color(kWhite), LinearGradientModeVertical);
        c.change(brush);
        Matrix m;
        ASSERT_EQ(brush.GetTransform(&m), Ok);
        ExpectMatrix(m, c.matrix, c.name);
        // One pixel along the unscaled ramp is worth 2.55 greys, so 7 allows for sampling at pixel
        // centres but not for a ramp running the wrong way.
        EXPECT_NEAR(GreyAt(brush, 100, 100, c.x, c.y), c.grey, 7) << c.name;
    }
}

TEST(LinearGradientBrush, BlendAndPresetGettersAnswerAsTheNativeLibrary)
{
    const Color c[] = {Color(kBlack), Color(0xFFFF0000), Color(kWhite)};
    const REAL f[] = {0, 1, 0.5f}, p[] = {0, 0.5f, 1};
    // Shared by the rows and overwritten by them; the loop compares statuses only, not these
    // contents.
    REAL gotF[3] = {}, gotP[3] = {};
    Color gotC[3];
    // Only the status of the lambda's last call is compared; that of a preceding Set call is
    // dropped.
    struct Case { const char* name; std::function<Status(LinearGradientBrush&)> call; Status expected; };
    // The count passed in must cover what the brush holds: a new brush has one factor, so room for
    // one is enough and room for none is not.
    const Case cases[] = {
        {"default blend into one", [&](LinearGradientBrush& br) { return br.GetBlend(gotF, gotP, 1); }, Ok},
        {"default blend into none", [&](LinearGradientBrush& br) { return br.GetBlend(gotF, gotP, 0); }, InsufficientBuffer},
        {"three factors into two", [&](LinearGradientBrush& br) {
             br.SetBlend(f, p, 3);
             return br.GetBlend(gotF, gotP, 2);
         }, InsufficientBuffer},
        {"three factors into three", [&](LinearGradientBrush& br) {
             br.SetBlend(f, p, 3);
             return br.GetBlend(gotF, gotP, 3);
         }, Ok},
        {"one factor is accepted", [&](LinearGradientBrush& br) { return br.SetBlend(f + 1, p, 1); }, Ok},
        {"presets when none are set", [&](LinearGradientBrush& br) { return br.GetInterpolationColors(gotC, gotP, 3); }, GenericError},
        {"three presets into two", [&](LinearGradientBrush& br) {
             br.SetInterpolationColors(c, p, 3);
             return br.GetInterpolationColors(gotC, gotP, 2);
         }, InsufficientBuffer},
        {"three presets into three", [&](LinearGradientBrush& br) {
             br.SetInterpolationColors(c, p, 3);
             return br.GetInterpolationColors(gotC, gotP, 3);
         }, Ok},
        {"null buffers", [&](LinearGradientBrush& br) { return br.GetBlend(nullptr, gotP, 3); }, InvalidParameter},
    };
    for (const Case& k : cases) {
        // A new brush for each row keeps presets set by one row from reaching the row that expects
        // none.
        LinearGradientBrush brush(PointF(0, 0), PointF(100, 0), Color(kBlack), Color(kWhite));
        EXPECT_EQ(k.call(brush), k.expected) << k.name;
    }
    LinearGradientBrush brush(PointF(0, 0), PointF(100, 0), Color(kBlack), Color(kWhite));
    // Passes the single factor 1 at position 0.5, the middle entries of f and p.
    ASSERT_EQ(brush.SetBlend(f + 1, p + 1, 1), Ok);
    EXPECT_EQ(brush.GetBlendCount(), 1);
    ASSERT_EQ(brush.GetBlend(gotF, gotP, 1), Ok);
    EXPECT_FLOAT_EQ(gotF[0], 1);
    EXPECT_FLOAT_EQ(gotP[0], 0.5f);
    // One factor leaves the plain ramp.
    EXPECT_NEAR(GreyAt(brush, 100, 4, 25, 2), 64, 7);
}

// A paint with more gamma-corrected colour pairs than a handful (the top faces of a large 3D
// bar chart) gets the ramp of each pair, whichever pairs came before it.
TEST(LinearGradientBrush, ManyGammaRampsPaintTheSameInAnyOrder)
{
    // Colour channels below grow to 10 x 23 = 230 and 9 x 23 = 207; with 27 pairs 10 x 26 = 260
    // would wrap in a BYTE.
    constexpr int kPairs = 24;
    const auto paint = [](bool reversed) {
        QImage image(kPairs * 6, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        {
            Graphics g(&image, true);
            for (int n = 0; n < kPairs; ++n) {
                // Place and colours depend on k, not n, so a strip looks the same in both
                // directions and only the painting order differs.
                const int k = reversed ? kPairs - 1 - n : n;
                // Strip and brush share this rectangle, so the ramp runs exactly once down the
                // strip.
                const RectF on(REAL(6 * k), 0, 6, 32);
                LinearGradientBrush brush(on, Color(255, BYTE(10 * k), 80, 200), Color(255, 250, BYTE(9 * k), 20),
                                          LinearGradientModeVertical);
                brush.SetWrapMode(WrapModeTile);
                brush.SetGammaCorrection(TRUE);
                g.FillRectangle(&brush, on);
            }
        }
        return image;
    };
    const QImage forward = paint(false);
    EXPECT_EQ(forward, paint(true));
    // Painted again after the reversed pass, to show that earlier passes leave nothing behind that
    // alters the result.
    EXPECT_EQ(forward, paint(false));
}
