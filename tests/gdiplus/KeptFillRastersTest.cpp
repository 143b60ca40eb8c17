// Fills landed from kept pixels paint bit for bit what the raster engine paints for the same
// fill, where it was kept and at any whole-pixel shift, and everything a kept fill cannot
// reproduce is left to the engine.
#include "platform/gdiplus/KeptFillRasters.h"

#include "gdiplus/RandomPixels.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <optional>
#include <random>

using Gdiplus::GraphicsPath;
using Gdiplus::KeptFillRasters;
using Gdiplus::PointF;

namespace {

QImage Ground(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    return RandomPremultipliedImage(width, height, random);
}

// Figures as the outline builders make them: Bezier arcs, a polygon with a crossing, two
// figures where one holds the other, a sliver thinner than a pixel.
GraphicsPath Figure(int which)
{
    GraphicsPath path(which == 2 ? Gdiplus::FillModeWinding : Gdiplus::FillModeAlternate);
    switch (which) {
    case 0: path.AddEllipse(10.3f, 8.6f, 41.7f, 29.2f); break;
    case 1: {
        const PointF star[] = {{30, 5}, {38.5f, 40}, {8, 17.25f}, {52, 17.25f}, {21.5f, 40}};
        path.AddPolygon(star, 5);
        break;
    }
    case 2:
        path.AddRectangle(Gdiplus::RectF(6.5f, 6.5f, 50, 36));
        path.AddEllipse(16, 12, 20, 20);
        break;
    default: {
        const PointF sliver[] = {{5, 20}, {60, 21.3f}, {60, 21.7f}};
        path.AddPolygon(sliver, 3);
        break;
    }
    }
    return path;
}

struct Setting {
    const char* name;
    QTransform transform;
    bool antialias;
    QColor colour;
    bool shifts; // whether the fill kept at one place serves the others
};

// Fills `path` on `image` under `t`, through the kept fills when `kept`; true when they did it.
bool Paint(QImage& image, const GraphicsPath& path, const QTransform& t, bool antialias, const QBrush& brush, bool kept)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setTransform(t);
    if (kept && KeptFillRasters::Fill(p, path, brush, image.rect(), [&] { return path.ToQPainterPath(); }))
        return true;
    p.fillPath(path.ToQPainterPath(), brush);
    return false;
}

// Paints `draw` twice through Graphics on a device context over the same ground, with kept
// fills or as a one-off paint; `dcClip`, when not null, clips the device context.
QImage PaintTwice(bool kept, const QRect& dcClip, bool antialias, const std::function<void(Gdiplus::Graphics&, int)>& draw)
{
    QImage image = Ground(100, 80, 5);
    std::optional<KeptFillRasters::OneOffPaint> once;
    if (!kept)
        once.emplace();
    for (int i = 0; i < 2; ++i) {
        CDC dc;
        dc.AttachImage(&image);
        if (!dcClip.isNull())
            dc.IntersectClipRect(dcClip.left(), dcClip.top(), dcClip.right() + 1, dcClip.bottom() + 1);
        {
            Gdiplus::Graphics g(&dc);
            g.SetSmoothingMode(antialias ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeNone);
            draw(g, i);
        }
        dc.EndPainting();
    }
    return image;
}

} // namespace

TEST(KeptFillRasters, KeptFillsLandExactlyWhatTheEngineFillsAtAnyWholePixelShift)
{
    const Setting settings[] = {
        {"plain", QTransform(), true, QColor(200, 30, 40), true},
        {"half-pixel grid", QTransform::fromTranslate(0.5, 0.5), true, QColor(20, 90, 200), true},
        {"aliased", QTransform::fromTranslate(0.5, 0.5), false, QColor(20, 90, 200), true},
        {"translucent", QTransform::fromTranslate(3.25, 0.5), true, QColor(0, 120, 0, 140), true},
        {"zoom 75%", QTransform(0.75, 0, 0, 0.75, 10.5, 4.5), true, QColor(90, 60, 30), true},
        {"zoom 200%", QTransform(2, 0, 0, 2, -3.5, 0.5), true, QColor(90, 60, 30), true},
        {"mirrored", QTransform(-1, 0, 0, 1, 80.5, 0.5), true, QColor(250, 250, 0), true},
        {"zoom 110%, mapped inexactly", QTransform(1.1, 0, 0, 1.1, 0.3, 0.7), true, QColor(90, 60, 30), false},
    };
    const QPoint shifts[] = {{0, 0}, {37, 11}, {1, 90}};
    for (const Setting& s : settings)
        for (int which = 0; which < 4; ++which) {
            KeptFillRasters::Forget();
            const GraphicsPath path = Figure(which);
            int at = 0;
            for (const QPoint shift : shifts) {
                SCOPED_TRACE(testing::Message() << s.name << " figure " << which << " shift " << shift.x() << "," << shift.y());
                const QTransform t = s.transform * QTransform::fromTranslate(shift.x(), shift.y());
                QImage ours = Ground(200, 200, 11), theirs = ours;
                EXPECT_TRUE(Paint(ours, path, t, s.antialias, QBrush(s.colour), true));
                Paint(theirs, path, t, s.antialias, QBrush(s.colour), false);
                EXPECT_TRUE(ours == theirs);
                // Each shift lands the one fill kept at the first, unless mapped inexactly.
                EXPECT_EQ(KeptFillRasters::KeptCount(), s.shifts ? 1 : ++at);
            }
        }
}

TEST(KeptFillRasters, WhatKeptPixelsCannotReproduceIsLeftToTheEngine)
{
    const GraphicsPath path = Figure(0);
    const struct {
        const char* name;
        std::function<void(QPainter&)> setUp;
        QRect clear;
        QImage::Format format;
    } cases[] = {
        {"turned", [](QPainter& p) { p.rotate(10); }, QRect(0, 0, 100, 100), QImage::Format_ARGB32_Premultiplied},
        {"a shear", [](QPainter& p) { p.shear(0.2, 0); }, QRect(0, 0, 100, 100), QImage::Format_ARGB32_Premultiplied},
        {"opacity", [](QPainter& p) { p.setOpacity(0.5); }, QRect(0, 0, 100, 100), QImage::Format_ARGB32_Premultiplied},
        {"another composition", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
         QRect(0, 0, 100, 100), QImage::Format_ARGB32_Premultiplied},
        {"a clip edge across it", [](QPainter&) {}, QRect(0, 0, 30, 100), QImage::Format_ARGB32_Premultiplied},
        {"the device edge across it", [](QPainter& p) { p.translate(-20, 0); }, QRect(0, 0, 100, 100),
         QImage::Format_ARGB32_Premultiplied},
        {"an image without alpha", [](QPainter&) {}, QRect(0, 0, 100, 100), QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptFillRasters::Forget();
        QImage image(100, 100, c.format);
        image.fill(Qt::white);
        const QImage before = image;
        QPainter p(&image);
        c.setUp(p);
        EXPECT_FALSE(KeptFillRasters::Fill(p, path, QBrush(Qt::red), c.clear, [&] { return path.ToQPainterPath(); }));
        p.end();
        EXPECT_TRUE(image == before);
        EXPECT_EQ(KeptFillRasters::KeptCount(), 0);
    }
    // A one-off paint neither keeps nor lands.
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    KeptFillRasters::Forget();
    {
        const KeptFillRasters::OneOffPaint once;
        EXPECT_FALSE(Paint(image, path, QTransform(), true, QBrush(Qt::red), true));
    }
    EXPECT_EQ(KeptFillRasters::KeptCount(), 0);
    // Nor are pattern brushes kept.
    EXPECT_FALSE(Paint(image, path, QTransform(), true, QBrush(Qt::red, Qt::DiagCrossPattern), true));
    EXPECT_TRUE(Paint(image, path, QTransform(), true, QBrush(Qt::red), true));
}

// Textures are worked out from each pixel's device place: kept at one place, they land there
// exactly, another place keeps its own, and no setting of the brush is taken for another.
// Gradients blend their edges more finely than eight bits a channel: they are left to the
// engine.
TEST(KeptFillRasters, TextureFillsLandExactlyWhereTheyWereKeptAndGradientsAreNotKept)
{
    std::mt19937 random(3);
    const QImage texture = RandomPremultipliedImage(9, 7, random), other = RandomPremultipliedImage(9, 7, random);
    QBrush turned(texture), moved(texture);
    turned.setTransform(QTransform().rotate(20).scale(1.5, 1.5));
    moved.setTransform(QTransform().rotate(20).scale(1.5, 1.5).translate(0.25, 0));
    const QBrush brushes[] = {QBrush(texture), QBrush(other), turned, moved};
    const QTransform places[] = {QTransform::fromTranslate(0.5, 0.5), QTransform(1.1, 0, 0, 1.1, 40.3, 60.7)};
    const GraphicsPath path = Figure(0);
    KeptFillRasters::Forget();
    int kept = 0;
    for (const bool antialias : {true, false})
        for (const QTransform& t : places)
            for (size_t b = 0; b < std::size(brushes); ++b) {
                SCOPED_TRACE(testing::Message() << "brush " << b << " at " << t.dx() << (antialias ? " smooth" : " aliased"));
                QImage ours = Ground(200, 200, 17), theirs = ours;
                for (int twice = 0; twice < 2; ++twice)
                    EXPECT_TRUE(Paint(ours, path, t, antialias, brushes[b], true));
                for (int twice = 0; twice < 2; ++twice)
                    Paint(theirs, path, t, antialias, brushes[b], false);
                EXPECT_TRUE(ours == theirs);
                EXPECT_EQ(KeptFillRasters::KeptCount(), ++kept);
            }
    QLinearGradient ramp(QPointF(10, 8), QPointF(50, 30));
    ramp.setColorAt(0, Qt::yellow);
    ramp.setColorAt(1, Qt::darkGreen);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(Paint(image, path, QTransform(), true, QBrush(ramp), true));
    EXPECT_FALSE(Paint(image, path, QTransform(), true, QBrush(QRadialGradient(QPointF(30, 20), 20)), true));
    EXPECT_EQ(KeptFillRasters::KeptCount(), kept);
}

// Through Graphics: a shape filled twice under a clip rectangle, a clip that cuts it and a
// clip of another shape paints what one fill without kept pixels paints.
TEST(KeptFillRasters, GraphicsFillsUnderClipsPaintAsWithoutKeptFills)
{
    const struct {
        const char* name;
        std::function<void(Gdiplus::Graphics&)> clip;
        QRect dcClip; // a clip of the device context the Graphics is made on
        bool keeps;   // whether the fill can be kept
    } cases[] = {
        {"unclipped", [](Gdiplus::Graphics&) {}, QRect(), true},
        {"a device clip round it", [](Gdiplus::Graphics&) {}, QRect(3, 3, 80, 60), true},
        {"a device clip across it", [](Gdiplus::Graphics&) {}, QRect(3, 3, 30, 60), false},
        {"a rectangle round it", [](Gdiplus::Graphics& g) { g.SetClip(Gdiplus::RectF(2, 2, 90, 60)); }, QRect(), true},
        {"a rectangle across it", [](Gdiplus::Graphics& g) { g.SetClip(Gdiplus::RectF(2, 2, 30.5f, 60)); }, QRect(), false},
        {"an ellipse round it",
         [](Gdiplus::Graphics& g) {
             GraphicsPath round;
             round.AddEllipse(-20, -20, 110, 90);
             g.SetClip(&round);
         },
         QRect(), false},
    };
    const GraphicsPath path = Figure(0);
    for (const auto& c : cases)
        for (const bool antialias : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (antialias ? " smooth" : " aliased"));
            KeptFillRasters::Forget();
            const auto draw = [&](Gdiplus::Graphics& g, int) {
                c.clip(g);
                Gdiplus::SolidBrush brush(Gdiplus::Color(180, 20, 120, 220));
                g.FillPath(&brush, &path);
            };
            EXPECT_TRUE(PaintTwice(true, c.dcClip, antialias, draw) == PaintTwice(false, c.dcClip, antialias, draw));
            EXPECT_EQ(KeptFillRasters::KeptCount() > 0, c.keeps);
        }
}

// A texture laid out by whole device pixels moves with the figure: one fill kept under a clip
// path lands at every whole-pixel shift what the engine paints under that clip there; a
// texture laid out between pixels is kept for its own place only.
TEST(KeptFillRasters, WholePixelTexturesUnderAClipPathLandExactlyAtAnyWholePixelShift)
{
    std::mt19937 random(23);
    const QImage texture = RandomPremultipliedImage(13, 11, random);
    const struct {
        const char* name;
        QTransform transform;
        bool antialias;
        QPointF layout; // where the texture's corner lies on the device, before the shift
        bool shifts;
    } settings[] = {
        {"half-pixel grid", QTransform::fromTranslate(0.5, 0.5), true, {17, 9}, true},
        {"aliased", QTransform(), false, {17, 9}, true},
        {"zoom 200%", QTransform(2, 0, 0, 2, -3.5, 0.5), true, {-4, 3}, true},
        {"texture between pixels", QTransform::fromTranslate(0.5, 0.5), true, {17.25, 9}, false},
    };
    const QPoint shifts[] = {{0, 0}, {29, 7}, {3, 61}};
    GraphicsPath clipShape;
    clipShape.AddEllipse(18.5f, 12.0f, 24.0f, 17.0f);
    for (const auto& s : settings)
        for (const bool clipped : {true, false}) {
            KeptFillRasters::Forget();
            const GraphicsPath path = Figure(0);
            int at = 0;
            for (const QPoint shift : shifts) {
                SCOPED_TRACE(testing::Message() << s.name << (clipped ? " clipped" : "") << " shift " << shift.x() << ","
                                                << shift.y());
                const QTransform t = s.transform * QTransform::fromTranslate(shift.x(), shift.y());
                QBrush brush(texture);
                brush.setTransform(QTransform::fromTranslate(s.layout.x() + shift.x(), s.layout.y() + shift.y())
                                   * t.inverted());
                const QPainterPath clip = t.map(clipShape.ToQPainterPath());
                QImage ours = Ground(200, 200, 29), theirs = ours;
                {
                    QPainter p(&ours);
                    p.setRenderHint(QPainter::Antialiasing, s.antialias);
                    p.setTransform(t);
                    EXPECT_TRUE(KeptFillRasters::Fill(p, path, brush, clipped ? ours.rect() : QRect(0, 0, 200, 200),
                                                      [&] { return path.ToQPainterPath(); }, clipped ? &clip : nullptr));
                }
                {
                    QPainter p(&theirs);
                    p.setRenderHint(QPainter::Antialiasing, s.antialias);
                    if (clipped)
                        p.setClipPath(clip);
                    p.setTransform(t);
                    p.fillPath(path.ToQPainterPath(), brush);
                }
                EXPECT_TRUE(ours == theirs);
                EXPECT_EQ(KeptFillRasters::KeptCount(), s.shifts ? 1 : ++at);
            }
        }
    // A clip reaching beyond the figure's box is left to the engine.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QPainterPath wide;
    wide.addEllipse(QRectF(0, 0, 120, 90));
    const GraphicsPath path = Figure(0);
    EXPECT_FALSE(KeptFillRasters::Fill(p, path, QBrush(texture), image.rect(), [&] { return path.ToQPainterPath(); }, &wide));
}

// Through Graphics: shaded balls filled with a path gradient under a clip of their own circle,
// and outlines of pens a QPen cannot draw (an arrow cap), paint what they paint without kept
// fills, at several places, under a clip of the device context too.
TEST(KeptFillRasters, GraphicsBallsUnderTheirCircleAndCappedLinesPaintAsWithoutKeptFills)
{
    const QPoint places[] = {{20, 20}, {47, 31}, {20, 21}, {70, 55}, {47, 31}, {88, 40}};
    for (const bool dcClip : {false, true})
        for (const bool antialias : {true, false}) {
            SCOPED_TRACE(testing::Message() << (dcClip ? "device clip " : "") << (antialias ? "smooth" : "aliased"));
            KeptFillRasters::Forget();
            const auto draw = [&](Gdiplus::Graphics& g, int i) {
                Gdiplus::Pen pen(Gdiplus::Color(255, 30, 40, 160), 1.0f);
                const Gdiplus::AdjustableArrowCap arrow(12.0f, 12.0f, FALSE);
                pen.SetCustomEndCap(&arrow);
                // One line each paint at another place, and one kept from its second paint on.
                g.DrawLine(&pen, 50, 70, 12 + 9 * i, 8);
                g.DrawLine(&pen, 3, 75, 95, 44);
                const Gdiplus::Color stops[] = {Gdiplus::Color(255, 250, 250, 250), Gdiplus::Color(255, 20, 20, 90),
                                                Gdiplus::Color(255, 200, 40, 40)};
                const Gdiplus::REAL at[] = {0.0f, 0.4f, 1.0f};
                for (const QPoint c : places) {
                    GraphicsPath circle;
                    circle.AddEllipse(c.x() - 3, c.y() - 3, 6, 6);
                    Gdiplus::PathGradientBrush ball(&circle);
                    ball.SetInterpolationColors(stops, at, 3);
                    const Gdiplus::GraphicsState state = g.Save();
                    g.SetClip(&circle, Gdiplus::CombineModeIntersect);
                    g.FillEllipse(&ball, c.x() - 6, c.y() - 8, 12, 12);
                    g.Restore(state);
                    g.DrawPath(&pen, &circle);
                }
            };
            const QRect clip = dcClip ? QRect(5, 5, 85, 70) : QRect();
            EXPECT_TRUE(PaintTwice(true, clip, antialias, draw) == PaintTwice(false, clip, antialias, draw));
            EXPECT_GT(KeptFillRasters::KeptCount(), 0);
        }
}
