// The conical fan on a raster surface, worked out per pixel: each pixel well inside a slice has
// that slice's step colour, under turned and scaled world transforms too, and nothing is
// painted outside the disc.
#include "core/ConicalFan.h"

#include "platform/gdiplus/Graphics.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <numbers>

TEST(ConicalFan, RasterFanGivesEachDirectionItsSlicesStep)
{
    struct Case {
        float turn, scale, centre;
        int32_t n;
    };
    const Case cases[] = {{0, 1, 0, 4}, {30, 1.5f, 0, 4}, {0, 1, 100, 3}, {-75, 0.8f, 250, 5}, {10, 1, 45, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " scale " << c.scale << " centre " << c.centre);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        const float slice = 360.0f / float(2 * c.n - 1);
        const ConicalSteps steps(RGB(255, 0, 0), RGB(0, 0, 255), c.n);
        {
            Gdiplus::Graphics g(&image, true);
            g.TranslateTransform(100.0f, 100.0f);
            g.RotateTransform(c.turn);
            g.ScaleTransform(c.scale, c.scale);
            PaintConicalFan(g, Gdiplus::RectF(-60.0f, -60.0f, 120.0f, 120.0f), c.centre, slice, c.n, steps);
        }
        int compared = 0;
        for (int step = 0; step < 72; ++step) {
            // The slice of a device direction: the fill colour astride the centre, then one step
            // per slice on either side.
            const double device = step * 5.0;
            const double fromCentre = std::fabs(std::remainder(device - c.turn - c.centre, 360.0));
            const double past = fromCentre - slice / 2.0;
            if (c.n > 1 && std::fabs(std::remainder(past, slice)) < 4.0)
                continue; // too near an edge for one probe
            const int k = past <= 0 ? 0 : std::min(c.n - 1, 1 + int(past / slice));
            const double r = 40.0 * c.scale, a = device * std::numbers::pi / 180.0;
            const int x = int(std::lround(100.0 + r * std::cos(a))), y = int(std::lround(100.0 + r * std::sin(a)));
            EXPECT_EQ(image.pixel(x, y), steps.At(k).GetValue()) << "direction " << device;
            ++compared;
        }
        EXPECT_GT(compared, 30);
        EXPECT_EQ(image.pixel(100 + int(60 * c.scale) + 4, 100), 0xFFFFFFFFu);
    }
}
