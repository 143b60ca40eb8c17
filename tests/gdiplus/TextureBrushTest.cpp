#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/TextureBrush.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Gdiplus;

namespace {
// A 4 x 3 image whose every pixel is different: red counts the column, green the row.
Bitmap Numbered()
{
    Bitmap image(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, Color(255, BYTE(40 + 50 * x), BYTE(40 + 50 * y), 0));
    return image;
}

int Mod(int v, int n) { return ((v % n) + n) % n; }
}

TEST(TextureBrush, QuarterTurnsAndMirrorsSampleExactly)
{
    // Each case maps device pixel (x, y) to the image pixel it must show.
    struct Case {
        const char* name;
        std::function<void(TextureBrush&, Graphics&)> setup;
        std::function<void(int x, int y, int& col, int& row)> source;
    };
    const Case cases[] = {
        {"as made", [](TextureBrush&, Graphics&) {},
         [](int x, int y, int& c, int& r) { c = Mod(x, 4); r = Mod(y, 3); }},
        // Row y takes image row -y mod height, column x column -x mod width.
        {"turned 180 degrees", [](TextureBrush& b, Graphics&) { b.RotateTransform(180); },
         [](int x, int y, int& c, int& r) { c = Mod(-x, 4); r = Mod(-y, 3); }},
        {"turned 180 degrees, smooth edges", [](TextureBrush& b, Graphics& g) {
             b.RotateTransform(180);
             g.SetSmoothingMode(SmoothingModeAntiAlias);
         }, [](int x, int y, int& c, int& r) { c = Mod(-x, 4); r = Mod(-y, 3); }},
        {"turned 180 degrees by the world", [](TextureBrush&, Graphics& g) { g.RotateTransform(180); },
         [](int x, int y, int& c, int& r) { c = Mod(-x, 4); r = Mod(-y, 3); }},
        {"a quarter turn", [](TextureBrush& b, Graphics&) { b.RotateTransform(90); },
         [](int x, int y, int& c, int& r) { c = Mod(y, 4); r = Mod(-x, 3); }},
        {"mirrored across", [](TextureBrush& b, Graphics&) { b.ScaleTransform(-1, 1); },
         [](int x, int y, int& c, int& r) { c = Mod(-x, 4); r = Mod(y, 3); }},
        {"moved by a whole pixel", [](TextureBrush& b, Graphics&) { b.TranslateTransform(1, 2); },
         [](int x, int y, int& c, int& r) { c = Mod(x - 1, 4); r = Mod(y - 2, 3); }},
    };
    const Bitmap image = Numbered();
    for (const Case& c : cases) {
        Bitmap target(12, 12);
        {
            Graphics g(&target);
            TextureBrush brush(&image);
            c.setup(brush, g);
            // The area in world space covers the whole target whichever way the world turns.
            ASSERT_EQ(g.FillRectangle(&brush, -12, -12, 24, 24), Ok) << c.name;
        }
        int wrong = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                int col = 0, row = 0;
                c.source(x, y, col, row);
                Color got, want;
                target.GetPixel(x, y, &got);
                image.GetPixel(col, row, &want);
                if (got.GetValue() != want.GetValue() && wrong++ < 3)
                    ADD_FAILURE() << c.name << " at " << x << "," << y << ": " << std::hex << got.GetValue()
                                  << " instead of image pixel " << std::dec << col << "," << row;
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A shape keeps its texture brush and repaints it the same way: the same laying out gives the
// same device image, so pixels kept from the last paint are found again; any change lays it out
// anew.
TEST(TextureBrush, TheSameLayingOutGivesTheSameDeviceImage)
{
    const Bitmap image = Numbered();
    // Brushes alike when their images are the same one and their transforms equal.
    const auto same = [](const QBrush& a, const QBrush& b) {
        return a.textureImage().cacheKey() == b.textureImage().cacheKey() && a.transform() == b.transform();
    };
    for (const WrapMode wrap : {WrapModeTile, WrapModeTileFlipXY, WrapModeClamp}) {
        SCOPED_TRACE(int(wrap));
        TextureBrush brush(&image, wrap);
        const QRectF area(0, 0, 40, 30);
        const QTransform place = QTransform::fromScale(1.5, 1.5);
        const QBrush first = brush.ToDeviceBrush(place, area);
        EXPECT_TRUE(same(brush.ToDeviceBrush(place, area), first));
        EXPECT_FALSE(same(brush.ToDeviceBrush(QTransform::fromScale(2, 2), area), first));
        brush.TranslateTransform(1, 0);
        EXPECT_FALSE(same(brush.ToDeviceBrush(place, area), first));
    }
}
