// Translucent fills blended as spans from the engine's coverage paint bit for bit what the
// raster engine paints for the same fill: curved, straight, crossing and nested figures, at
// several scales and places on their grid, antialiased and not, in any translucent colour,
// over premultiplied and opaque images; what the spans cannot match is left to the engine.
#include "platform/gdiplus/CoverageFill.h"

#include "gdiplus/RandomPixels.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <random>

using Gdiplus::CoverageFill;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Figures as the outline builders make them.
GraphicsPath Figure(int which)
{
    GraphicsPath p;
    // Any index from 4 up gives the open Bézier, whose fill closes it with a straight edge from
    // the end back to the start; a new figure needs its own case and a higher loop bound in the
    // test below.
    switch (which) {
    case 0: p.AddEllipse(3.0f, 4.0f, 150.0f, 97.0f); break;
    case 1: {
        // Each edge skips a corner, so the outline winds twice round the middle, which the
        // alternate rule leaves unfilled.
        const PointF star[] = {{60, 2}, {75, 110}, {4, 40}, {118, 40}, {45, 110}};
        p.AddPolygon(star, 5); // crossing itself
        break;
    }
    case 2:
        p.AddRectangle(Gdiplus::RectF(2, 2, 90, 60));
        p.AddEllipse(20.0f, 12.0f, 40.0f, 30.0f); // a hole under the alternate rule
        break;
    case 3: {
        // The half coordinates put corners between whole positions: 52.5 becomes 105 at scale 2
        // and 26.25 at scale 0.5.
        const PointF hexagon[] = {{30, 1}, {90, 1}, {120, 52.5f}, {90, 104}, {30, 104}, {0.5f, 52.5f}};
        p.AddPolygon(hexagon, 6);
        break;
    }
    default: p.AddBezier(PointF(2, 80), PointF(40, 1), PointF(90, 110), PointF(130, 10)); break;
    }
    return p;
}

} // namespace

TEST(CoverageFill, TranslucentFillsPaintWhatTheEngineFills)
{
    // The fixed seed repeats the same draws on each run. Shift, colour and ground share this
    // generator, so an added draw changes every later combination.
    std::mt19937 random(5);
    // Powers of two keep the scaled coordinates exact; a scale of 1/3 is among the refusals tested
    // below.
    const double scales[] = {1.0, 2.0, 0.5};
    const double shifts[] = {0.5, 0.0, 0.25, 7.5};
    int filled = 0;
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const bool antialias : {true, false})
            for (int figure = 0; figure < 5; ++figure)
                for (const double scale : scales) {
                    const GraphicsPath path = Figure(figure);
                    const QPainterPath q = path.ToQPainterPath();
                    const double shift = shifts[random() % std::size(shifts)];
                    // Even the largest placement stays inside the 340 by 260 image: at scale 2 and
                    // shift 7.5 the ellipse's right edge is 153 * 2 + 18.5 = 324.5, and the star's
                    // lowest corner is 110 * 2 + 16.5 = 236.5.
                    const QTransform t(scale, 0, 0, scale, 11 + shift, 9 + shift);
                    // Alpha runs from 1 to 254, since an opaque colour would be refused.
                    const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256),
                                        1 + int(random() % 254));
                    const QImage ground = RandomPremultipliedImage(340, 260, random).convertToFormat(format);
                    QImage ours = ground, theirs = ground;
                    bool done = false;
                    {
                        // The inner block destroys the painter, ending its work on the image
                        // before the comparison.
                        QPainter p(&ours);
                        p.setRenderHint(QPainter::Antialiasing, antialias);
                        p.setTransform(t);
                        done = CoverageFill::Fill(p, path, colour, ours.rect(), [&] { return q; });
                    }
                    {
                        QPainter p(&theirs);
                        p.setRenderHint(QPainter::Antialiasing, antialias);
                        p.setTransform(t);
                        p.fillPath(q, colour);
                    }
                    SCOPED_TRACE(QStringLiteral("figure %1 scale %2 shift %3 colour %4 format %5 antialias %6")
                                     .arg(figure).arg(scale).arg(shift).arg(colour.rgba(), 8, 16).arg(int(format))
                                     .arg(antialias).toStdString());
                    // A refused fill ends the test here, so it isn't mistaken for a pixel
                    // difference.
                    ASSERT_TRUE(done);
                    EXPECT_TRUE(ours == theirs);
                    ++filled;
                }
    // 2 formats * 2 antialias settings * 5 figures * 3 scales = 60.
    EXPECT_EQ(filled, 60);
}

TEST(CoverageFill, WhatSpansCannotMatchIsLeftToTheEngine)
{
    struct Case {
        const char* what;
        QColor colour;
        QTransform transform;
        QRect clear;
        std::function<void(QPainter&)> setUp;
    };
    const QColor translucent(200, 100, 50, 128);
    const QRect whole(0, 0, 200, 200);
    // Figure 0 spans x 3 to 153 and y 4 to 101, so the clear edge at 60 cuts it and a shift of 120
    // takes it to 273, past the width of 200.
    const Case cases[] = {
        {"an opaque colour", QColor(200, 100, 50), QTransform(), whole, {}},
        {"a turned figure", translucent, QTransform().rotate(10), whole, {}},
        {"a scale that leaves coordinates inexact", translucent, QTransform::fromScale(1.0 / 3, 1.0 / 3), whole, {}},
        {"a clip edge across the figure", translucent, QTransform(), QRect(0, 0, 60, 200), {}},
        {"a figure past the image", translucent, QTransform::fromTranslate(120, 0), whole, {}},
        {"a painter with opacity", translucent, QTransform(), whole, [](QPainter& p) { p.setOpacity(0.5); }},
    };
    const GraphicsPath path = Figure(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xff102030u);
        const QImage before = image;
        QPainter p(&image);
        p.setTransform(c.transform);
        // Calling an empty std::function would throw.
        if (c.setUp)
            c.setUp(p);
        EXPECT_FALSE(CoverageFill::Fill(p, path, c.colour, c.clear, [&] { return path.ToQPainterPath(); }));
        p.end();
        // A refusal must leave every pixel alone, or a caller falling back to the engine would
        // blend the translucent colour over a partly painted figure.
        EXPECT_EQ(image, before);
    }
}
