// Lines one device pixel wide written as pixels paint what the raster engine's line drawer
// paints for the same pen: level, upright, slanted and steep lines, lines through pixel centres
// and at any fraction, open and closed polylines, at several scales and places on the grid, in
// opaque and translucent colours over premultiplied and opaque images. The drawer rounds its
// slope its own way, so a few pixels in a thousand may differ by a level of coverage; what
// the pixels cannot match is left to the engine.
#include "platform/gdiplus/HairlineSpans.h"

#include "gdiplus/RandomPixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// A polyline of `corners` points in [4, 96) world units; some of its lines level or upright,
// some corners on pixel centres once the painter's half-pixel shift is applied.
QPainterPath Polyline(std::mt19937& random, int corners, bool closed)
{
    std::uniform_real_distribution<double> place(4.0, 96.0);
    QPainterPath path;
    QPointF last(place(random), place(random));
    path.moveTo(last);
    for (int i = 1; i < corners; ++i) {
        QPointF next(place(random), place(random));
        switch (random() % 4) {
        case 0: next.setY(last.y()); break;
        case 1: next.setX(last.x()); break;
        case 2: next = QPointF(std::floor(next.x()), std::floor(next.y())); break;
        default: break;
        }
        path.lineTo(next);
        last = next;
    }
    if (closed)
        path.closeSubpath();
    return path;
}

int ChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(HairlineSpans, LinesPaintWhatTheEngineDraws)
{
    std::mt19937 random(11);
    const double scales[] = {1.0, 2.0, 0.5};
    const double shifts[] = {0.5, 0.0, 0.25, 0.37};
    long pixels = 0, differing = 0;
    int worst = 0;
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (int n = 0; n < 120; ++n) {
            const double scale = scales[size_t(n) % std::size(scales)], shift = shifts[random() % std::size(shifts)];
            const QTransform t(scale, 0, 0, scale, 10 + shift, 10 + shift);
            const QPainterPath path = Polyline(random, 2 + int(random() % 6), n % 2 == 1);
            const int alpha = n % 5 == 0 ? 1 + int(random() % 254) : 255;
            const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256), alpha);
            const QImage ground = RandomPremultipliedImage(220, 220, random).convertToFormat(format);
            QImage ours = ground, theirs = ground;
            bool done = false;
            {
                QPainter p(&ours);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(t);
                done = Gdiplus::HairlineSpans::Stroke(p, path, colour, ours.rect());
            }
            {
                QPainter p(&theirs);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(t);
                p.strokePath(path, QPen(colour, 1.0 / scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            }
            SCOPED_TRACE(QStringLiteral("line %1 scale %2 shift %3 colour %4 format %5")
                             .arg(n).arg(scale).arg(shift).arg(colour.rgba(), 8, 16).arg(int(format)).toStdString());
            ASSERT_TRUE(done);
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x) {
                    const QRgb o = ours.pixel(x, y), q = theirs.pixel(x, y), g = ground.pixel(x, y);
                    if (q == g && o == g)
                        continue;
                    ++pixels;
                    const int d = ChannelDifference(o, q);
                    differing += d != 0;
                    worst = std::max(worst, d);
                }
        }
    // A level of coverage moves a blended channel by at most two.
    EXPECT_LE(worst, 2);
    EXPECT_LE(differing * 200, pixels) << differing << " of " << pixels << " pixels differ";
    EXPECT_GT(pixels, 50000);
}

// Under a clip, a pixel inside it is written as the whole line writes it, and none outside:
// an area painted again under its own clip, or a line moved by whole pixels across the
// image's edge, keeps the pixels of the paint of the whole.
TEST(HairlineSpans, LinesCutByTheClipKeepThePixelsOfTheWholeLine)
{
    std::mt19937 random(5);
    const QRect clips[] = {QRect(0, 0, 220, 220), QRect(37, 41, 90, 70), QRect(-20, 100, 400, 1),
                           QRect(150, -10, 1, 300), QRect(200, 200, 50, 50)};
    // The whole line is drawn on a larger image, moved by whole pixels clear of its edges.
    constexpr int kMargin = 120;
    for (int n = 0; n < 60; ++n) {
        const double scale = n % 3 == 0 ? 2.5 : n % 3 == 1 ? 0.75 : 1.0;
        const QPointF place(n % 2 ? -40.37 : 10.5, n % 4 < 2 ? -25.25 : 10.5);
        const QPainterPath path = Polyline(random, 2 + int(random() % 6), n % 2 == 1);
        const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256), n % 5 == 0 ? 90 : 255);
        QImage whole(220 + 2 * kMargin, 220 + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
        whole.fill(0xff405060u);
        {
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(QTransform(scale, 0, 0, scale, place.x() + kMargin, place.y() + kMargin));
            ASSERT_TRUE(Gdiplus::HairlineSpans::Stroke(p, path, colour, whole.rect()));
        }
        for (const QRect& clip : clips) {
            SCOPED_TRACE(testing::Message() << "line " << n << " clip " << clip.x() << "," << clip.y() << " "
                                            << clip.width() << "x" << clip.height());
            QImage cut(220, 220, QImage::Format_ARGB32_Premultiplied);
            cut.fill(0xff405060u);
            {
                QPainter p(&cut);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(QTransform(scale, 0, 0, scale, place.x(), place.y()));
                ASSERT_TRUE(Gdiplus::HairlineSpans::Stroke(p, path, colour, clip));
            }
            int wrong = 0;
            for (int y = 0; y < cut.height(); ++y)
                for (int x = 0; x < cut.width(); ++x)
                    wrong += cut.pixel(x, y) != (clip.contains(x, y) ? whole.pixel(x + kMargin, y + kMargin) : 0xff405060u);
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(HairlineSpans, WhatThePixelsCannotMatchIsLeftToTheEngine)
{
    struct Case {
        const char* what;
        QTransform transform;
        QRect clip;
        std::function<void(QPainter&)> setUp;
        std::function<void(QPainterPath&)> change;
    };
    const QRect whole(0, 0, 200, 200);
    const Case cases[] = {
        {"an aliased painter", QTransform(), whole, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }, {}},
        {"a turned line", QTransform().rotate(10), whole, {}, {}},
        {"a scale unequal across and down", QTransform::fromScale(1, 2), whole, {}, {}},
        {"a curve", QTransform(), whole, {}, [](QPainterPath& p) { p.cubicTo(60, 10, 80, 90, 120, 40); }},
        {"a clip that is not one rectangle", QTransform(), QRect(), {}, {}},
        {"an end too far off the device", QTransform::fromTranslate(2e7, 0), whole, {}, {}},
        {"a painter with opacity", QTransform(), whole, [](QPainter& p) { p.setOpacity(0.5); }, {}},
        {"a composition other than source over", QTransform(), whole,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Plus); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPainterPath path;
        path.moveTo(20.5, 30.5);
        path.lineTo(100.5, 30.5);
        path.lineTo(60.25, 170.75);
        if (c.change)
            c.change(path);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff102030u);
        const QImage before = image;
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(c.transform);
        if (c.setUp)
            c.setUp(p);
        EXPECT_FALSE(Gdiplus::HairlineSpans::Stroke(p, path, QColor(200, 100, 50), c.clip));
        p.end();
        EXPECT_EQ(image, before);
    }
}
