// The text-art effects that replace or precede the style painter: the bevels, blurred fill,
// inner glow and glow image painted through kept pictures; the cast shadow, reflection,
// stroked outline and gradient frame. Recorded calls, the kept pictures and pixel probes.
#include "TextArtFixture.h"
#include "core/ColorHelpers.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>

using namespace textart;
using Gdiplus::PointF;

namespace {

constexpr Gdiplus::ARGB kSentinel = 0xFF123456;

std::vector<GraphicsCall> EffectPaints(CTextArtObject& art)
{
    return PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawWithEffects(&g); }));
}

// The object painted by its effect on a white page; how many pixels show `colour`.
int PixelsOf(CTextArtObject& art, Gdiplus::ARGB colour)
{
    Gdiplus::Bitmap page(400, 200, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&page);
        g.Clear(Gdiplus::Color(0xFFFFFFFFu));
        art.DrawWithEffects(&g);
    }
    int n = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            n += PixelAt(page, x, y) == colour ? 1 : 0;
    return n;
}

int Lightness(Gdiplus::ARGB argb)
{
    return RGBToHLS(int32_t(argb & 0xFFFFFFu)) & 0xFF;
}

} // namespace

// ---------------------------------------------------------------------------- kept pictures

TEST(TextArtBitmapEffects, APictureIsMadeAgainOnlyWhenItsInputsChange)
{
    FakePageView page;
    const struct {
        const char* name;
        int32_t effect;
        std::function<void(CTextArtObject&)> change;
        bool rebuilt;
    } cases[] = {
        {"unchanged", 11, [](CTextArtObject&) {}, false},
        {"moved", 11, [](CTextArtObject& a) { a.m_rcBounds.OffsetRect(7, 3); }, false},
        {"bold", 11, [](CTextArtObject& a) { a.m_bBold = TRUE; }, true},
        {"fill colour", 11, [](CTextArtObject& a) { a.m_clrFill = 0x00FF00; }, true},
        {"shadow colour", 11, [](CTextArtObject& a) { a.m_clrShadow = 0x404040; }, true},
        {"line colour", 12, [](CTextArtObject& a) { a.m_clrLine = 0xFF00FF; }, true},
        {"line width", 11, [](CTextArtObject& a) { a.m_fLineWidth = 3.0f; }, true},
        {"offset", 11, [](CTextArtObject& a) { a.m_nShadowOffsetX = 5; }, true},
        {"text of the same size", 11, [](CTextArtObject& a) { a.m_strText = CString("Arf"); }, true},
        {"face", 11, [](CTextArtObject& a) { a.m_strFontFace = CString("DejaVu Serif"); }, true},
        {"rotation", 11, [](CTextArtObject& a) { a.m_nRotation = 90; }, true},
        {"flip", 11, [](CTextArtObject& a) { a.m_bFlipV = TRUE; }, true},
        {"light angle", 8, [](CTextArtObject& a) { a.m_nLightAngle = 0; }, true},
        {"light intensity", 13, [](CTextArtObject& a) { a.m_nLightIntensity = 20; }, true},
        {"switched effect", 11, [](CTextArtObject& a) { a.m_nEffect = 12; }, true},
    };
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = c.effect;
        art.m_nShadowOffsetX = 3;
        art.m_nLightIntensity = 60;
        art.m_nLightAngle = 225;
        art.m_clrShadow = 0x202020;
        PixelsOf(art, kSentinel);
        ASSERT_NE(art.m_hCacheBitmap, nullptr) << c.name;
        // Mark the kept picture: a paint from it shows the mark, a new picture does not.
        art.m_hCacheBitmap->Image().fill(QColor::fromRgba(kSentinel));
        c.change(art);
        const int marked = PixelsOf(art, kSentinel);
        EXPECT_EQ(marked == 0, c.rebuilt) << c.name << " " << marked;
    }
}

TEST(TextArtBitmapEffects, TheBevelsTakeTheirRimColourFromTheFill)
{
    FakePageView page;
    CTextArtObject lit;
    Prepare(lit);
    lit.m_nEffect = 8;
    lit.m_clrShadow = 0x123456;
    EffectPaints(lit);
    EXPECT_EQ(lit.m_clrShadow, lit.m_clrFill);

    // A grey of lightness 30 gives a rim of lightness 30 - 65, wrapped to 221.
    CTextArtObject shaded;
    Prepare(shaded);
    shaded.m_nEffect = 13;
    shaded.m_clrFill = RGB(30, 30, 30);
    ASSERT_EQ(Lightness(0x1E1E1E), 30);
    EffectPaints(shaded);
    EXPECT_NEAR(Lightness(Gdiplus::Color::FromCOLORREF(shaded.m_clrShadow).GetValue()), 221, 1);

    // The inset bevel keeps the shadow colour it has.
    CTextArtObject inset;
    Prepare(inset);
    inset.m_nEffect = 14;
    inset.m_clrShadow = 0x123456;
    EffectPaints(inset);
    EXPECT_EQ(inset.m_clrShadow, 0x123456u);
}

TEST(TextArtBitmapEffects, LightAnglesWithoutARowLightLike225)
{
    FakePageView page;
    auto picture = [](int32_t angle) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 8;
        art.m_nShadowOffsetX = 3;
        art.m_nLightIntensity = 80;
        art.m_nLightAngle = angle;
        EffectPaints(art);
        return art.m_hCacheBitmap ? art.m_hCacheBitmap->Image() : QImage();
    };
    const QImage lit225 = picture(225);
    ASSERT_FALSE(lit225.isNull());
    for (const int32_t angle : {45, 90, 135})
        EXPECT_TRUE(picture(angle) == lit225) << angle;
    for (const int32_t angle : {0, 180, 270, 315})
        EXPECT_FALSE(picture(angle) == lit225) << angle;
}

TEST(TextArtBitmapEffects, LightIntensityIsTheAlphaOfTheWhite)
{
    FakePageView page;
    // The inset bevel's ground is the white of the light intensity over the black picture;
    // without an offset nothing is blurred.
    const struct {
        int32_t intensity;
        int level;
    } cases[] = {{50, 127}, {100, 255}, {0, 0}};
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 14;
        art.m_nShadowOffsetX = 0;
        art.m_nLightIntensity = c.intensity;
        EffectPaints(art);
        ASSERT_NE(art.m_hCacheBitmap, nullptr);
        EXPECT_EQ(qRed(art.m_hCacheBitmap->Image().pixel(0, 0)), c.level) << c.intensity;
    }
}

TEST(TextArtBitmapEffects, TheGlowImageIsBuiltAgainOnlyWhenItsInputsChange)
{
    FakePageView page;
    auto glow = [](CTextArtObject& art) {
        Prepare(art);
        art.m_rcBounds = CRect(20, 30, 120, 80);
        art.m_nEffect = 3;
        art.m_nEffectStyle = 2;
    };
    // An offset of 2 is raised to 4 and blurs as 4 does.
    CTextArtObject two, four;
    glow(two);
    glow(four);
    two.m_nShadowOffsetX = 2;
    four.m_nShadowOffsetX = 4;
    const auto paints = EffectPaints(two);
    EffectPaints(four);
    EXPECT_EQ(two.m_nShadowOffsetX, 4);
    ASSERT_NE(two.m_pCacheImage, nullptr);
    auto* a = static_cast<Gdiplus::Bitmap*>(two.m_pCacheImage);
    auto* b = static_cast<Gdiplus::Bitmap*>(four.m_pCacheImage);
    ASSERT_EQ(a->GetWidth(), b->GetWidth());
    bool same = true;
    for (int y = 0; y < int(a->GetHeight()); ++y)
        for (int x = 0; x < int(a->GetWidth()); ++x)
            same = same && PixelAt(*a, x, y) == PixelAt(*b, x, y);
    EXPECT_TRUE(same);
    // Drawn unscaled from 4 above and left of the box.
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].name, "DrawImage");

    const struct {
        const char* name;
        std::function<void(CTextArtObject&)> change;
        bool rebuilt;
    } cases[] = {
        {"unchanged", [](CTextArtObject&) {}, false},
        {"fill colour", [](CTextArtObject& a) { a.m_clrFill = 0x00FF00; }, true},
        {"line colour", [](CTextArtObject& a) { a.m_clrLine = 0x0000FF; }, true},
        {"larger radius under a larger margin", [](CTextArtObject& a) { a.m_nShadowOffsetX = 6; }, true},
        {"effect style", [](CTextArtObject& a) { a.m_nEffectStyle = 1; }, true},
        {"text", [](CTextArtObject& a) { a.m_strText = CString("Arts"); }, true},
    };
    for (const auto& c : cases) {
        CTextArtObject art;
        glow(art);
        art.m_nShadowOffsetX = 4;
        art.m_nShadowOffsetY = 9;
        EffectPaints(art);
        ASSERT_NE(art.m_pCacheImage, nullptr);
        static_cast<Gdiplus::Bitmap*>(art.m_pCacheImage)->SetPixel(0, 0, Gdiplus::Color(kSentinel));
        c.change(art);
        EffectPaints(art);
        ASSERT_NE(art.m_pCacheImage, nullptr);
        EXPECT_EQ(PixelAt(*static_cast<Gdiplus::Bitmap*>(art.m_pCacheImage), 0, 0) != kSentinel, c.rebuilt) << c.name;
    }
}

TEST(TextArtBitmapEffects, PicturesStayWithinWhatTheMeasuredTextCanCover)
{
    FakePageView page;
    // A huge size from a file: the bevels' and fills' pictures are the measured text, which
    // the measuring box bounds; the glow is sized from the whole text and paints plainly.
    for (const int32_t effect : {8, 11, 12, 13, 14}) {
        CTextArtObject art;
        Prepare(art, "Huge text from a file");
        art.m_nFontSize = 20000;
        art.m_bBold = TRUE;
        art.m_nEffect = effect;
        EffectPaints(art);
        ASSERT_NE(art.m_hCacheBitmap, nullptr) << effect;
        const QImage& picture = art.m_hCacheBitmap->Image();
        EXPECT_LE(int64_t(picture.width()) * picture.height(), CTextArtObject::kMaxEffectPixels) << effect;
    }
    CTextArtObject art;
    Prepare(art, "Huge text from a file");
    art.m_nFontSize = 20000;
    art.m_nEffect = 3;
    const auto glow = EffectPaints(art);
    EXPECT_EQ(art.m_pCacheImage, nullptr);
    art.m_nEffect = 0;
    const auto plain = EffectPaints(art);
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(SameCalls(glow, plain));
}

// ---------------------------------------------------------------------------- cast shadow

TEST(TextArtCastShadow, HangingAndGroundShadowsAndThePerspectiveTheySet)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art);
    art.m_nEffect = 4;
    art.m_nEffectStyle = 5;
    art.m_nPerspective = 1;
    art.m_clrShadow = 0x808080;
    art.m_byShadowAlpha = 100;
    const auto paints = EffectPaints(art);
    ASSERT_GE(paints.size(), 2u);
    EXPECT_EQ(paints[0].name, "FillPath");
    EXPECT_EQ(paints[0].brushColor, 0x64808080u);
    EXPECT_EQ(art.m_nPerspective, 0);
    // Style 5 without offsets: the text's bounds onto the band right below, as wide and half
    // as high (the mirrored copy lies within a pixel of the upright one's box).
    const Gdiplus::RectF upright = BoundsOf(TextPath(art, LayoutBox(art), art.FontStyleWord(true), 0).Points());
    const Gdiplus::RectF shadow = BoundsOf(paints[0].points);
    EXPECT_NEAR(shadow.X, upright.X, 1.0f);
    EXPECT_NEAR(shadow.Width, upright.Width, 1.0f);
    EXPECT_NEAR(shadow.Y, upright.Y + upright.Height, 1.0f);
    EXPECT_NEAR(shadow.Height, upright.Height / 2.0f, 1.0f);

    // Offsets move the whole shadow.
    art.m_nShadowOffsetX = 10;
    art.m_nShadowOffsetY = 5;
    const Gdiplus::RectF moved = BoundsOf(EffectPaints(art)[0].points);
    EXPECT_NEAR(moved.X, shadow.X + 10.0f, 1e-2f);
    EXPECT_NEAR(moved.Y, shadow.Y + 5.0f, 1e-2f);

    // Ground styles stand on the text's foot; style 2 drops a perspective set before.
    art.m_nEffectStyle = 2;
    art.m_nPerspective = 2;
    art.m_nShadowOffsetX = art.m_nShadowOffsetY = 0;
    const auto ground = EffectPaints(art);
    EXPECT_EQ(art.m_nPerspective, 0);
    // Between 0.65 of the box's height and its foot, leaning left of the text.
    const Gdiplus::RectF box = LayoutBox(art);
    const Gdiplus::RectF laid = BoundsOf(ground[0].points);
    EXPECT_GE(laid.Y, box.Y + 0.65f * box.Height - 1e-2f);
    EXPECT_LE(laid.Y + laid.Height, box.Y + box.Height + 1e-2f);
    EXPECT_LT(laid.X, box.X - 0.3f * box.Width);

    // Styles 10 and 11 set their perspective and a slant of 0.3 when none is set.
    const struct {
        int32_t style;
        float slant;
        int32_t perspective;
        float kept;
    } slants[] = {{10, 0.0f, 4, 0.3f}, {11, 0.0f, 3, 0.3f}, {11, 0.5f, 3, 0.5f}};
    for (const auto& c : slants) {
        art.m_nEffectStyle = c.style;
        art.m_fReflectionSlant = c.slant;
        EffectPaints(art);
        EXPECT_EQ(art.m_nPerspective, c.perspective) << c.style;
        EXPECT_FLOAT_EQ(art.m_fReflectionSlant, c.kept) << c.style;
    }

    // Unfilled text casts the warped outline with a 1-pixel pen.
    art.m_nEffectStyle = 5;
    art.m_bFilled = FALSE;
    const auto outline = EffectPaints(art);
    ASSERT_FALSE(outline.empty());
    EXPECT_EQ(outline[0].name, "DrawPath");
    EXPECT_EQ(outline[0].penWidth, 1.0f);
    EXPECT_EQ(outline[0].penColor, 0x64808080u);
}

TEST(TextArtReflection, GapsSlantsAndTheFade)
{
    FakePageView page;
    auto reflection = [](int32_t style, int32_t perspective, float slant) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 5;
        art.m_nEffectStyle = style;
        art.m_nPerspective = perspective;
        art.m_fReflectionSlant = slant;
        return EffectPaints(art);
    };
    // The gap below the text's lowest point by style.
    const float top1 = BoundsOf(reflection(1, 0, 0.0f)[0].points).Y;
    EXPECT_NEAR(BoundsOf(reflection(4, 0, 0.0f)[0].points).Y - top1, 2.0f, 1e-3f);
    EXPECT_NEAR(BoundsOf(reflection(7, 0, 0.0f)[0].points).Y - top1, 4.0f, 1e-3f);
    CTextArtObject art;
    Prepare(art);
    const Gdiplus::RectF box = LayoutBox(art);
    const Gdiplus::RectF text = BoundsOf(TextPath(art, box, art.FontStyleWord(true), 0).Points());
    // Mirrored by whole pixels, so within two of the lowest point plus the gap.
    EXPECT_NEAR(top1, text.Y + text.Height + 2.0f, 2.0f);

    // Mode 5 paints only the text over it.
    const auto none = reflection(1, 5, 0.3f);
    EXPECT_EQ(none.size(), PaintsOf(art).size());

    // Mode 3 with K 0.3: the right edge stays, the left moves 0.3 of the width in, stands
    // 0.61 of the height tall and starts 0.195 of it above the top.
    const auto flat = reflection(3, 0, 0.3f)[0];
    const auto leaning = reflection(3, 3, 0.3f)[0];
    const Gdiplus::RectF b = BoundsOf(flat.points);
    Gdiplus::GraphicsPath expected(flat.points.data(), flat.types.data(), Gdiplus::INT(flat.points.size()));
    const PointF dest[4] = {{b.X + 0.3f * b.Width, b.Y - 0.195f * b.Height},
                            {b.X + b.Width, b.Y},
                            {b.X + 0.3f * b.Width, b.Y + 0.415f * b.Height},
                            {b.X + b.Width, b.Y + b.Height}};
    expected.Warp(dest, 4, b, nullptr, Gdiplus::WarpModePerspective, 0.25f);
    EXPECT_TRUE(SamePoints(leaning.points, expected.Points(), 0.0f, 0.0f, 1e-2f));
    // The fade: the fill colour at alpha 186 to transparent white over the grown box.
    auto* fade = dynamic_cast<const Gdiplus::LinearGradientBrush*>(leaning.brush.get());
    ASSERT_NE(fade, nullptr);
    Gdiplus::RectF r;
    fade->GetRectangle(&r);
    EXPECT_NEAR(r.Y, b.Y - 2.0f - b.Height / 2.0f, 1e-2f);
    EXPECT_NEAR(r.Height, 2.0f * b.Height + 4.0f, 1e-2f);
    Gdiplus::Color colours[2];
    fade->GetLinearColors(colours);
    EXPECT_EQ(colours[0].GetValue(), 0xBAFF0000u);
    EXPECT_EQ(colours[1].GetValue(), 0x00FFFFFFu);
}

// ---------------------------------------------------------------------------- outlines

TEST(TextArtStrokedOutline, StrokesNarrowByStyle)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art);
    art.m_nEffect = 7;
    art.m_nEffectStyle = 5;
    art.m_nShadowOffsetX = 10;
    art.m_clrShadow = 0x402010;
    art.m_nLineCap = 1;
    art.m_nLineJoin = 2;
    auto paints = EffectPaints(art);
    ASSERT_EQ(paints.size(), 11u);
    EXPECT_EQ(paints[0].name, "FillPath");
    int lightness = Lightness(0x102040);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(paints[k].name, "DrawPath");
        EXPECT_EQ(paints[k].penWidth, float(11 - k));
        EXPECT_EQ(paints[k].penColor >> 24, 0xFFu);
        EXPECT_NEAR(Lightness(paints[k].penColor), lightness + 3, 1) << k;
        lightness = Lightness(paints[k].penColor);
    }
    EXPECT_EQ(paints[1].pen->GetStartCap(), Gdiplus::LineCapRound);
    EXPECT_EQ(paints[1].pen->GetLineJoin(), Gdiplus::LineJoinRound);

    // Style 3: from transparent, two alpha steps more per narrower stroke.
    art.m_nEffectStyle = 3;
    art.m_nShadowOffsetX = 3;
    paints = EffectPaints(art);
    ASSERT_EQ(paints.size(), 4u);
    EXPECT_EQ(paints[1].penColor, 0x00102040u);
    EXPECT_EQ(paints[3].penColor, 0x04102040u);

    // Style 4 only fills; unfilled text paints nothing.
    art.m_nEffectStyle = 4;
    EXPECT_EQ(EffectPaints(art).size(), 1u);
    art.m_bFilled = FALSE;
    EXPECT_TRUE(EffectPaints(art).empty());
}

TEST(TextArtGradientFrame, SetsTheGradientStyleAndFramesTheReverseGradient)
{
    FakePageView page;
    const struct {
        int32_t effectStyle;
        int32_t gradientStyle;
    } cases[] = {{4, 4}, {1, 12}, {3, 13}, {0, 1}, {10, 1}};
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 9;
        art.m_nEffectStyle = c.effectStyle;
        art.m_nShadowOffsetX = 6;
        art.m_clrFill2 = 0x00FFFF;
        const auto paints = EffectPaints(art);
        EXPECT_EQ(art.m_nGradientStyle, c.gradientStyle) << c.effectStyle;
        ASSERT_EQ(paints.size(), 2u);
        // The frame from the fill colour, the text from the second fill colour.
        EXPECT_EQ(paints[0].brushColor, 0xFFFF0000u);
        EXPECT_EQ(paints[1].brushColor, 0xFFFFFF00u);
        const Gdiplus::RectF frame = BoundsOf(paints[0].points);
        const Gdiplus::RectF text = BoundsOf(paints[1].points);
        // The frame reaches up to a pen width (miter joins) outside the text.
        EXPECT_LT(frame.X, text.X - 2.0f);
        EXPECT_GT(frame.X, text.X - 6.5f);
        EXPECT_GT(frame.X + frame.Width, text.X + text.Width + 2.0f);
    }
}
