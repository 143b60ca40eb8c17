#include "core/ColorHelpers.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {
constexpr int32_t Hls(int h, int s, int l) { return (h << 16) | (s << 8) | l; }
constexpr int32_t Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
}

TEST(ColorHelpers, RgbToHlsFollowsTheIntegerRules)
{
    struct Case {
        int32_t rgb;
        int32_t hls;
    };
    const Case cases[] = {
        {Rgb(255, 0, 0), Hls(0, 255, 128)},
        {Rgb(255, 0, 255), Hls(214, 255, 128)}, // magenta: -42 wrapped
        {Rgb(255, 255, 255), Hls(170, 0, 255)},
        {Rgb(0, 0, 0), Hls(170, 0, 0)},
        {Rgb(128, 128, 128), Hls(170, 0, 128)},
        {Rgb(0, 128, 255), Hls(149, 255, 128)},
        {Rgb(0, 0, 100), Hls(170, 255, 50)},     // dark: the lower saturation rule
        {Rgb(200, 150, 100), Hls(21, 121, 150)}, // light: the upper saturation rule
        {Rgb(255, 255, 0), Hls(42, 255, 128)},   // red wins the tie with green
        {Rgb(0, 255, 255), Hls(127, 255, 128)},  // green wins the tie with blue
        {int32_t(0xFF000000u | Rgb(255, 0, 0)), Hls(0, 255, 128)}, // byte 3 is ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(RGBToHLS(c.rgb), c.hls) << std::hex << c.rgb;
}

TEST(ColorHelpers, HlsToRgbIsNotLossless)
{
    EXPECT_EQ(HLSToRGB(Hls(0, 255, 128)), Rgb(255, 1, 1));
    // Hue 149 is 210.35 degrees: green falls on the descending slope.
    EXPECT_EQ(HLSToRGB(Hls(149, 255, 128)), Rgb(1, 126, 255));
}

TEST(ColorHelpers, HlsToRgbOfAGreyGivesTheLightnessBack)
{
    for (int l = 0; l < 256; ++l) {
        for (int h : {0, 170, 255})
            EXPECT_EQ(HLSToRGB(Hls(h, 0, l)), Rgb(l, l, l)) << l;
    }
}

TEST(ColorHelpers, HueComponentWrapsOnce)
{
    // m1 = 0, m2 = 1: a rising slope up to 60 degrees, flat to 180, falling to 240.
    struct Case {
        float hue;
        float expected;
    };
    const Case cases[] = {
        {30, 0.5f}, {60, 1}, {179, 1}, {210, 0.5f}, {240, 0}, {300, 0},
        {390, 0.5f},  // above 360: minus 360
        {-330, 0.5f}, // below 0: plus 360
        {360, 0},     // exactly 360 stays
        {750, 0},     // wrapped once only: 390 is past 240
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HueToRgbComponent(0, 1, c.hue), c.expected) << c.hue;
}

TEST(ColorHelpers, DarkenAndLightenWrapTheLightness)
{
    struct Case {
        bool darken;
        COLORREF color;
        int amount;
        DWORD expected;
    };
    const Case cases[] = {
        {true, RGB(0, 0, 0), 60, 0x00C4C4C4},       // 0 - 60 wraps to 196
        {false, RGB(255, 255, 255), 1, 0x00000000}, // 255 + 1 wraps to 0
        {false, RGB(128, 128, 128), 10, 0x008A8A8A},
        {true, RGB(128, 128, 128), 256 + 10, 0x00767676}, // only the low 8 bits count
        {true, RGB(0, 0, 255), 0, 0x000101FF},            // COLORREF in, 0x00RRGGBB out
    };
    for (const Case& c : cases) {
        const DWORD got = c.darken ? DarkenColor(c.color, c.amount) : LightenColor(c.color, c.amount);
        EXPECT_EQ(got, c.expected) << std::hex << c.color << " " << std::dec << c.amount;
    }
}

TEST(ColorHelpers, ColorNamesIgnoreCaseOnly)
{
    EXPECT_EQ(ColorFromName(CString("Red")), COLORREF(0x0000FF));
    EXPECT_EQ(ColorFromName(CString("BurlyWood")), RGB(222, 184, 135));
    EXPECT_EQ(ColorFromName(CString("BURLYWOOD")), RGB(222, 184, 135));
    EXPECT_EQ(ColorFromName(CString("lightslategrey")), RGB(119, 136, 153));
    EXPECT_EQ(ColorFromName(CString("lightslategray")), RGB(119, 136, 153));
    for (const char* none : {"", " red", "red ", "#ff0000", "rgb(255,0,0)", "transparent", "reds"})
        EXPECT_EQ(ColorFromName(CString(none)), COLORREF(0)) << none;
}

TEST(ColorHelpers, EveryKeywordHasTheStandardColour)
{
    int count = 0;
    for (const QString& name : QColor::colorNames()) {
        if (name == QLatin1String("transparent"))
            continue;
        const QColor c = QColor::fromString(name);
        EXPECT_EQ(ColorFromName(CString(name.toUpper())), RGB(c.red(), c.green(), c.blue())) << name.toStdString();
        ++count;
    }
    EXPECT_EQ(count, 147);
}
