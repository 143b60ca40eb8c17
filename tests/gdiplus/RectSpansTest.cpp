// Rectangles filled as spans paint bit for bit what the raster engine paints for the same
// rectangle, given as a path or to fillRect, at any fraction of a pixel on its grid, of any
// size, in any colour, over premultiplied and opaque images; what the spans cannot match is
// left to the engine with nothing drawn.
#include "platform/gdiplus/RectSpans.h"

#include "gdiplus/RandomPixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <random>

using Gdiplus::RectSpans::Fill;
using Gdiplus::RectSpans::Like;

namespace {

// Draws the reference picture by the engine call that the asked-for likeness names. The
// antialiasing hint is the caller's to set, the same on both painters, or the two pictures would
// differ for a reason that has nothing to do with the spans.
void EngineFill(QPainter& p, const QRectF& r, const QColor& colour, Like like)
{
    if (like == Like::FillRect) {
        p.fillRect(r, colour);
        return;
    }
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.bottomRight());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.fillPath(path, colour);
}

// The first pixel where two images differ, or an empty string.
std::string FirstDifference(const QImage& a, const QImage& b)
{
    // The size comes from the first image alone, so both must be equally large. The values in the
    // message are whole 32-bit pixels in decimal, alpha in the top byte.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y)) +
                       " against " + std::to_string(b.pixel(x, y));
    return {};
}

} // namespace

TEST(RectSpans, FillsWhatTheEngineFillsAtAnyFractionSizeAndColour)
{
    // A fixed seed gives the same run of numbers each time, so a failing case comes back on the
    // next run.
    std::mt19937 random(7);
    // These are whole numbers of 256ths, which a double holds exactly, so adding them to a whole
    // coordinate rounds nothing. The last two are the smallest step above a pixel edge and the
    // largest below the next.
    const double fractions[] = {0.0, 0.5, 0.25, 0.75, 0.125, 1.0 / 256, 255.0 / 256};
    // A span of 0 with a fraction gives a side thinner than a pixel. The largest rectangle ends at
    // 42 + 190 plus two fractions below 1, under 234 across and under 224 down. That fits the 240
    // by 230 image, which the demand below that the fill be accepted relies on.
    const int spans[] = {0, 1, 2, 3, 4, 37, 190};
    int filled = 0;
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const bool antialias : {true, false})
            for (const Like like : {Like::Path, Like::FillRect})
                for (int i = 0; i < 60; ++i) {
                    const double x = 3 + int(random() % 40) + fractions[random() % std::size(fractions)];
                    const double y = 2 + int(random() % 30) + fractions[random() % std::size(fractions)];
                    const double w = spans[random() % std::size(spans)] + fractions[random() % std::size(fractions)];
                    const double h = spans[random() % std::size(spans)] + fractions[random() % std::size(fractions)];
                    // A span of 0 with a fraction of 0 leaves no rectangle to compare, and such a
                    // draw does not count as filled.
                    if (!(w > 0 && h > 0))
                        continue;
                    const QRectF r(x, y, w, h);
                    // Each third rectangle is opaque, the others of random alpha, so both kinds
                    // turn up in each combination of format, hint and likeness.
                    const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256),
                                        i % 3 == 0 ? 255 : int(random() % 256));
                    QImage ground = RandomPremultipliedImage(240, 230, random).convertToFormat(format);
                    QImage ours = ground, theirs = ground;
                    // Kept outside the block so that the painter is gone, and its work on the
                    // image over, before the result is looked at.
                    bool done = false;
                    {
                        QPainter p(&ours);
                        p.setRenderHint(QPainter::Antialiasing, antialias);
                        done = Fill(p, r, colour, ours.rect(), like);
                    }
                    {
                        QPainter p(&theirs);
                        p.setRenderHint(QPainter::Antialiasing, antialias);
                        EngineFill(p, r, colour, like);
                    }
                    SCOPED_TRACE(QStringLiteral("%1,%2 %3 x %4 colour %5 format %6 antialias %7 like %8")
                                     .arg(x).arg(y).arg(w).arg(h).arg(colour.rgba(), 8, 16)
                                     .arg(int(format)).arg(antialias).arg(int(like)).toStdString());
                    ASSERT_TRUE(done);
                    ASSERT_EQ(FirstDifference(ours, theirs), "");
                    ++filled;
                }
    // There are 2 x 2 x 2 x 60 = 480 draws, a few of them skipped as empty. The floor keeps the
    // test from passing with hardly anything compared.
    EXPECT_GT(filled, 400);
}

TEST(RectSpans, EveryAlphaBlendsAsTheEngineBlendsIt)
{
    // One channel through all its values at every alpha, half covered and whole, over a
    // premultiplied ground of every kind of pixel.
    std::mt19937 random(11);
    const QImage ground = RandomPremultipliedImage(256, 8, random);
    for (int alpha = 0; alpha < 256; ++alpha) {
        QImage ours = ground, theirs = ground;
        QPainter po(&ours), pt(&theirs);
        po.setRenderHint(QPainter::Antialiasing);
        pt.setRenderHint(QPainter::Antialiasing);
        for (int v = 0; v < 256; ++v) {
            // The channels move apart as v grows, so a swap of two would show: v = 200 gives 200,
            // 55, 100.
            const QColor colour(v, 255 - v, v / 2, alpha);
            // Each v has its own column, so the 256 fills never overlap. From 0.5 to 7 down, row 0
            // is half covered, rows 1 to 6 wholly and row 7 not at all.
            const QRectF r(v, 0.5, 1, 6.5);
            ASSERT_TRUE(Fill(po, r, colour, ours.rect(), Like::Path));
            EngineFill(pt, r, colour, Like::Path);
        }
        // Both painters live as long as the images here, so they are ended by hand before the
        // pixels are read.
        po.end();
        pt.end();
        ASSERT_EQ(FirstDifference(ours, theirs), "") << "alpha " << alpha;
    }
}

TEST(RectSpans, WhatSpansCannotMatchIsLeftToTheEngine)
{
    // An empty setUp leaves the painter as constructed, and then the rectangle or the clear area
    // is what must cause the refusal.
    struct Case {
        const char* what;
        QRectF rect;
        QRect clear;
        std::function<void(QPainter&)> setUp;
    };
    const QRect whole(0, 0, 64, 64);
    const Case cases[] = {
        {"a side off the engine's grid", QRectF(10.0 / 3, 4, 20, 20), whole, {}},
        {"a rectangle a clip edge cuts", QRectF(4, 4, 40, 40), QRect(0, 0, 30, 64), {}},
        {"a rectangle past the image", QRectF(40, 40, 40, 10), whole, {}},
        {"a painter with opacity", QRectF(4, 4, 20, 20), whole, [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", QRectF(4, 4, 20, 20), whole,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff102030u);
        // The copy shares its pixels with the image until one is written to, so it keeps the
        // ground as it was before the fill.
        const QImage before = image;
        QPainter p(&image);
        if (c.setUp)
            c.setUp(p);
        EXPECT_FALSE(Fill(p, c.rect, QColor(200, 100, 50, 128), c.clear, Like::Path));
        p.end();
        // A refusal after part of the spans were written would fail here. The engine would then
        // draw over them, and a translucent colour would be blended twice.
        EXPECT_EQ(image, before);
    }
    // Another kind of image.
    QImage other(64, 64, QImage::Format_ARGB32);
    // The rectangle lies inside the image and the colour is opaque, which leaves the format, not
    // premultiplied, as the ground for refusal.
    other.fill(0xff102030u);
    QPainter p(&other);
    EXPECT_FALSE(Fill(p, QRectF(4, 4, 20, 20), QColor(200, 100, 50), other.rect(), Like::Path));
}
