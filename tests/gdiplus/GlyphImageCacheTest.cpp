// Glyph images stand for the outline fill at the exact device scale of the text they land in.
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/GlyphImageCache.h"
#include "platform/gdiplus/TextLayout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <thread>
#include <vector>

using namespace Gdiplus;

// Text at a scale a float cannot tell from another (a zoom worked out in doubles) paints what
// it paints from a cache that has seen neither: images are kept per exact scale. Each drawing
// runs on a thread of its own, whose kept images start empty.
TEST(GlyphImageCache, ImagesAreKeptPerExactScale)
{
    const FontFamily family(QStringLiteral("DejaVu Sans"));
    TextLayout layout;
    // Ten pixels in a face of 2048 units: the design outlines land on whole sixty-fourths.
    ASSERT_EQ(layout.LayAtPoint(QStringLiteral("0123456789 Label"), &family, FontStyleRegular, 10, PointF(2, 3),
                                nullptr),
              Ok);
    const auto draw = [&](const std::vector<double>& scales) {
        QImage image(150, 24, QImage::Format_ARGB32_Premultiplied);
        for (const double scale : scales) {
            image.fill(Qt::white);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(QTransform::fromScale(scale, scale));
            EXPECT_TRUE(GlyphImageCache::Draw(p, layout, QColor(0x20, 0x30, 0x40)));
        }
        return image;
    };
    QImage fresh, afterNearScale, nearScale;
    std::thread([&] { fresh = draw({1.0}); }).join();
    std::thread([&] { nearScale = draw({1.0 + 3e-8}); }).join();
    std::thread([&] { afterNearScale = draw({1.0 + 3e-8, 1.0}); }).join();
    ASSERT_NE(nearScale, fresh) << "the two scales no longer paint apart";
    EXPECT_EQ(afterNearScale, fresh);
}
