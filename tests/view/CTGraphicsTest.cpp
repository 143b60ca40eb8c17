#include "platform/gdi/CDC.h"
#include "view/CTGraphics.h"

#include <QImage>
#include <gtest/gtest.h>

// A shallow black line on white: each step splits the exact row between the two pixels that
// straddle it, the nearer one getting more of the colour.
TEST(CTGraphics, SmoothLineBlendsTheStraddlingPixels)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    CTGraphics().DrawSmoothLine(&dc, 0, 0, 4, 1, RGB(0, 0, 0));
    dc.EndPainting();
    struct Probe { int x, y, grey; };
    // x = 1 lies at row 0.25: row 0 keeps 0.25 of the white, row 1 0.75 of it.
    const Probe probes[] = {{0, 0, 0}, {4, 1, 0}, {1, 0, 63}, {1, 1, 191}, {2, 0, 127}, {2, 1, 127},
                            {3, 0, 191}, {3, 1, 63}, {5, 0, 255}};
    for (const Probe& p : probes)
        EXPECT_EQ(qRed(image.pixel(p.x, p.y)), p.grey) << p.x << "," << p.y;
    EXPECT_EQ(CTGraphics::Blend(RGB(200, 100, 0), RGB(0, 0, 255), 0.5), RGB(100, 50, 127));
}
