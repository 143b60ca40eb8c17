// Opaque fills scan-converted by our own exact-area rasteriser paint what the raster engine
// paints for the same figure: the colour itself wherever the engine covers a pixel wholly, the
// ground wherever it leaves a pixel and its neighbours alone, and each edge pixel within a few
// levels; slanted and axis-aligned polygons at fractions of a pixel, curves, holes, crossings
// under either fill rule, figures of many parts, tiny ones and ones along the image's edge.
// What it cannot fill exactly is left to the engine, drawn by neither.
#include "platform/gdiplus/ScanFill.h"

#include "gdiplus/RandomPixels.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>

using Gdiplus::FillModeAlternate;
using Gdiplus::FillModeWinding;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::ScanFill;

namespace {

// The figures to be accepted are laid out to end within this size after their transforms. A
// smaller image would have them refused as reaching past it.
constexpr int kWidth = 240, kHeight = 180;

// The fill mode makes a difference only where an outline crosses itself or lies within another, so
// most callers leave it at the default.
GraphicsPath Polygon(std::initializer_list<PointF> points, Gdiplus::FillMode mode = FillModeAlternate)
{
    GraphicsPath p(mode);
    p.AddPolygon(std::data(points), Gdiplus::INT(points.size()));
    return p;
}

// A single segment encloses nothing, which makes it a figure to be accepted without a pixel drawn.
GraphicsPath Line(float x1, float y1, float x2, float y2)
{
    GraphicsPath p;
    p.AddLine(x1, y1, x2, y2);
    return p;
}

// Each side skips a corner, so the outline goes twice round the pentagon in the middle. The
// alternate rule counts two crossings there and leaves it open; the winding rule counts two turns
// the same way and fills it.
GraphicsPath Star(Gdiplus::FillMode mode)
{
    return Polygon({{100, 3}, {130.5f, 150.25f}, {6.75f, 55}, {193.5f, 55}, {69.5f, 150.25f}}, mode);
}

// Both rules must give the same ring. In the hole a ray crosses two outlines, which is even, and
// the two turns run opposite ways and add up to zero.
GraphicsPath Ring(Gdiplus::FillMode mode)
{
    GraphicsPath p(mode);
    p.AddEllipse(10.3f, 8.6f, 160.0f, 140.0f);
    // Drawn the other way round, so that the winding rule leaves the hole too.
    p.StartFigure();
    p.AddArc(50.2f, 40.7f, 80.0f, 70.0f, 0.0f, -360.0f);
    return p;
}

// Only the corners are given. Each arc is joined to the end of the one before by a straight line,
// which makes the top, right and bottom sides, and closing the figure makes the left one. The arcs
// must therefore stay in this order, clockwise from the top left, and 2 * r must not exceed either
// side.
GraphicsPath RoundedRectangle(float x, float y, float w, float h, float r)
{
    GraphicsPath p;
    p.AddArc(x, y, 2 * r, 2 * r, 180, 90);
    p.AddArc(x + w - 2 * r, y, 2 * r, 2 * r, 270, 90);
    p.AddArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 0, 90);
    p.AddArc(x, y + h - 2 * r, 2 * r, 2 * r, 90, 90);
    p.CloseFigure();
    return p;
}

// Eight columns by five rows. The steps of 27.1 and 33.6 are not whole, so the squares meet the
// pixel grid at differing fractions.
GraphicsPath Squares()
{
    GraphicsPath p(FillModeWinding);
    for (int i = 0; i < 40; ++i)
        p.AddRectangle(RectF(3.3f + float(i % 8) * 27.1f, 2.7f + float(i / 8) * 33.6f, 19.45f, 21.2f));
    return p;
}

// Narrow bars side by side, added right to left: each row crosses many figures' edges.
GraphicsPath Bars()
{
    GraphicsPath p;
    // The tops, and with them the bottoms, lie at five heights from 5.6 to 18.8, so the set of
    // edges a row crosses changes over the first and last rows. Neighbouring bars are 1.75 apart,
    // too little for their edge pixels to be far from each other.
    for (int i = 38; i >= 0; --i)
        p.AddRectangle(RectF(2.3f + float(i) * 6.1f, 5.6f + float(i % 5) * 3.3f, 4.35f, 150.2f));
    return p;
}

// The path is made when a test asks for it. The curved flag chooses the tolerance, so a figure
// with arcs or Béziers must set it or be held to the narrow limit for straight edges.
struct Figure {
    const char* what;
    std::function<GraphicsPath()> make;
    QTransform transform = {};
    bool curved = false;
};

// A new figure must end inside the image once transformed, or the fill is refused and the test
// fails. The flipped ellipse, for one, runs from 210.3 - 800 * 0.25 = 10.3 to 210.3 across.
// Transforms here scale, flip and move only; turned and sheared figures belong with the refusals.
const Figure kFigures[] = {
    {"a rhombus", [] { return Polygon({{100.3f, 5.2f}, {195.7f, 88.9f}, {100.3f, 172.6f}, {4.9f, 88.9f}}); }, {}},
    {"a parallelogram of slope 0.2", [] { return Polygon({{20.4f, 10.1f}, {180.2f, 10.1f}, {212.6f, 170.3f}, {52.8f, 170.3f}}); }, {}},
    {"a rectangle at fractions", [] { return Polygon({{10.25f, 7.6f}, {190.9f, 7.6f}, {190.9f, 160.1f}, {10.25f, 160.1f}}); }, {}},
    {"a rectangle on whole pixels", [] { return Polygon({{10, 7}, {190, 7}, {190, 160}, {10, 160}}); }, {}},
    {"a flat triangle", [] { return Polygon({{2.5f, 100.5f}, {237.1f, 92.2f}, {120.6f, 110.9f}}); }, {}},
    {"a steep triangle", [] { return Polygon({{100.1f, 1.3f}, {104.8f, 178.2f}, {97.6f, 150.5f}}); }, {}},
    {"a hexagon scaled and moved", [] { return Polygon({{30, 1}, {90, 1}, {120, 52.5f}, {90, 104}, {30, 104}, {0.5f, 52.5f}}); },
     QTransform(1.7, 0, 0, 1.6, 11.37, 3.21)},
    {"a bow tie crossing itself", [] { return Polygon({{10.5f, 10.5f}, {220.2f, 160.7f}, {220.2f, 10.5f}, {10.5f, 160.7f}}); }, {}},
    {"a star, alternate", [] { return Star(FillModeAlternate); }, {}},
    {"a star, winding", [] { return Star(FillModeWinding); }, {}},
    {"a ring, alternate", [] { return Ring(FillModeAlternate); }, {}, true},
    {"a ring, winding", [] { return Ring(FillModeWinding); }, {}, true},
    {"an ellipse", [] { GraphicsPath p; p.AddEllipse(5.4f, 7.1f, 220.0f, 160.3f); return p; }, {}, true},
    {"a small ellipse scaled up", [] { GraphicsPath p; p.AddEllipse(1.1f, 1.3f, 60.0f, 40.0f); return p; },
     QTransform(3.5, 0, 0, 3.5, 4.2, 8.9), true},
    {"an ellipse scaled down and flipped", [] { GraphicsPath p; p.AddEllipse(0.0f, 0.0f, 800.0f, 600.0f); return p; },
     QTransform(-0.25, 0, 0, -0.25, 210.3, 165.6), true},
    {"a rounded rectangle", [] { return RoundedRectangle(6.6f, 5.3f, 210.0f, 150.0f, 24.0f); }, {}, true},
    {"an open curve", [] { GraphicsPath p; p.AddBezier(PointF(2, 170), PointF(60, 1), PointF(180, 200), PointF(235, 15)); return p; }, {}, true},
    {"many squares", Squares, {}},
    {"many bars across each row", Bars, {}},
    {"a triangle inside one pixel", [] { return Polygon({{50.2f, 60.1f}, {50.9f, 60.3f}, {50.4f, 60.95f}}); }, {}},
    {"a sliver", [] { return Polygon({{3.1f, 80.2f}, {236.7f, 80.45f}, {236.7f, 80.6f}}); }, {}},
    {"a figure along the image's edges", [] { return Polygon({{0, 0}, {240, 0}, {240, 180}, {0, 180}, {0, 0}, {120.5f, 90.25f}}); }, {}},
    {"a rhombus touching every side", [] { return Polygon({{120, 0}, {240, 90}, {120, 180}, {0, 90}}); }, {}},
};

// The engine's coverage of each pixel: its fill in opaque white on a clear image.
QImage EngineCoverage(const QPainterPath& path, const QTransform& t)
{
    QImage mask(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // The image must start clear: opaque white over nothing leaves an alpha equal to the share of
    // the pixel covered, about 128 for a half.
    mask.fill(0u);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(t);
    p.fillPath(path, Qt::white);
    return mask;
}

int Coverage(const QImage& mask, int x, int y)
{
    // Outside the image counts as uncovered, so callers can ask about the neighbours of border
    // pixels. It also means that a covered pixel on the border is judged as an edge pixel, within
    // the tolerance and not exactly.
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height())
        return 0;
    return qAlpha(mask.pixel(x, y));
}

// The largest difference in one channel, not their sum: red off by 2 and green by 3 gives 3.
int ChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}


// Both answers are needed. Accepted and untouched means there was nothing to draw; refused and
// untouched means the engine can still draw the figure on the ground as it was.
struct Outcome {
    bool filled, untouched;
};

// Fills `path` by the scan fill on a plain ground: whether it took the fill, and whether the
// ground is as it was.
Outcome FillOnGround(const GraphicsPath& path, const QColor& colour, const QRect& clear, const QTransform& t = {},
                     const std::function<void(QPainter&)>& setUp = {},
                     QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(kWidth, kHeight, format);
    image.fill(QColor(0x10, 0x20, 0x30));
    const QImage before = image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(t);
    // Runs after the hint and transform are set, so a case can undo them, as the one with an
    // aliased painter does.
    if (setUp)
        setUp(p);
    const bool filled = ScanFill::Fill(p, path, colour, clear);
    // The painter is ended before the image is compared with its earlier self.
    p.end();
    return {filled, image == before};
}

// Edge pixels: straight edges differ from the engine's by its rounding of crossings alone;
// curves also by where the two flattenings put their points, inside the curve by at most
// about a tenth of a pixel.
constexpr int kLineLevel = 2, kCurveLevel = 40, kCurveNearLevel = 8, kCurveNearShare = 6;

} // namespace

TEST(ScanFill, OpaqueFillsPaintWhatTheEngineFills)
{
    std::mt19937 random(7);
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32})
        for (const Figure& figure : kFigures) {
            SCOPED_TRACE(std::string(figure.what) + (format == QImage::Format_RGB32 ? " on RGB32" : ""));
            const GraphicsPath path = figure.make();
            // The engine gets the same path converted, not one built apart, so differences come
            // from the filling alone.
            const QPainterPath q = path.ToQPainterPath();
            // Three arguments leave the alpha at 255; a translucent colour would be refused.
            const QColor colour(int(random() % 256), int(random() % 256), int(random() % 256));
            // The ground varies from pixel to pixel, so a stray write or a wrong blend at an edge
            // is unlikely to go unseen as it could on a single colour.
            const QImage ground = RandomPremultipliedImage(kWidth, kHeight, random).convertToFormat(format);
            QImage ours = ground, theirs = ground;
            bool done = false;
            {
                QPainter p(&ours);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(figure.transform);
                done = ScanFill::Fill(p, path, colour, ours.rect());
            }
            {
                QPainter p(&theirs);
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(figure.transform);
                p.fillPath(q, colour);
            }
            ASSERT_TRUE(done);
            // Coverage cannot be read back from a picture over a random ground, so the figure is
            // drawn once more by itself.
            const QImage mask = EngineCoverage(q, figure.transform);
            int worst = 0, edge = 0, far = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                    // Away from the outline: the engine's coverage the same all round.
                    int low = 255, high = 0;
                    // Looks at the pixel and its eight neighbours. Across an upright edge with
                    // coverage 0, 0, 128, 255, 255, 255, the first and the last two columns see
                    // one value all round and must match exactly. The second to fourth see a
                    // change and count as edge, which leaves room for the two fillers to place the
                    // outline slightly apart.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            low = std::min(low, Coverage(mask, x + dx, y + dy));
                            high = std::max(high, Coverage(mask, x + dx, y + dy));
                        }
                    if (low == 255 || high == 0) {
                        ASSERT_EQ(a, b) << (low == 255 ? "covered wholly" : "away from the figure") << " at " << x << ","
                                        << y;
                        continue;
                    }
                    const int d = ChannelDifference(a, b);
                    worst = std::max(worst, d);
                    ++edge;
                    // Adds one for each edge pixel that is off by more than the near level.
                    far += d > kCurveNearLevel;
                }
            // The worst edge pixel bounds the error of straight and curved figures alike, each at
            // its own level.
            EXPECT_LE(worst, figure.curved ? kCurveLevel : kLineLevel);
            if (figure.curved) {
                // At most one edge pixel in six may be beyond the near level. Multiplying avoids a
                // rounded division: of 1000 edge pixels 166 pass, since 996 is not above 1000, and
                // 167 do not. The wide limit for the worst pixel alone would let a whole outline
                // be off.
                EXPECT_LE(far * kCurveNearShare, edge) << far << " of " << edge << " edge pixels";
            }
        }
}

// Having no area is no reason to refuse. The fill must report the figure as done, with the ground
// unchanged.
TEST(ScanFill, FiguresWithoutAreaDrawNothing)
{
    struct Case {
        const char* what;
        GraphicsPath path;
    };
    // Each outline here cancels out: its points share one row or column, or it returns along the
    // line it came by, so what one side adds the other takes away.
    const Case cases[] = {
        {"a flat figure", Polygon({{10.5f, 20.25f}, {200.5f, 20.25f}, {100, 20.25f}})},
        {"an upright line", Line(30.25f, 10, 30.25f, 150)},
        {"one point", Line(40.5f, 40.5f, 40.5f, 40.5f)},
        {"a figure going back over itself", Polygon({{10, 10}, {150.5f, 90.5f}, {10, 10}, {150.5f, 90.5f}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = FillOnGround(c.path, QColor(200, 100, 50), QRect(0, 0, kWidth, kHeight));
        EXPECT_TRUE(o.filled);
        EXPECT_TRUE(o.untouched);
    }
}

// A refusal must come before the first pixel is written, because the caller is then to have the
// engine draw the figure on the same ground.
TEST(ScanFill, WhatItCannotFillIsLeftToTheEngine)
{
    struct Case {
        const char* what;
        GraphicsPath path;
        QColor colour;
        QTransform transform;
        QRect clear;
        std::function<void(QPainter&)> setUp;
    };
    const QColor opaque(200, 100, 50);
    const QRect whole(0, 0, kWidth, kHeight);
    // The same rhombus is accepted above, opaque and without a transform, so a refusal below comes
    // from what the case changes.
    const GraphicsPath rhombus = Polygon({{100.3f, 5.2f}, {195.7f, 88.9f}, {100.3f, 172.6f}, {4.9f, 88.9f}});
    // Comparisons with this value are false, so a range check that only asks whether a coordinate
    // is too large would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PointF afterClose[] = {{10, 10}, {100, 10}, {100, 100}, {50, 150}, {10, 100}};
    const BYTE afterCloseTypes[] = {0, 1, 0x81, 1, 1};
    // The clear area ending at 60 cuts a rhombus that runs from 4.9 to 195.7. Moved by 120, its
    // right corner lies at 315.7, past the width of 240.
    const Case cases[] = {
        {"a translucent colour", rhombus, QColor(200, 100, 50, 128), {}, whole, {}},
        {"an aliased painter", rhombus, opaque, {}, whole, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }},
        {"a turned figure", rhombus, opaque, QTransform().rotate(10), whole, {}},
        {"a sheared figure", rhombus, opaque, QTransform().shear(0.2, 0), whole, {}},
        {"a clip edge across the figure", rhombus, opaque, {}, QRect(0, 0, 60, kHeight), {}},
        {"a figure wholly outside the clear area", rhombus, opaque, {}, QRect(200, 0, 40, kHeight),
         [](QPainter& p) { p.setClipRect(200, 0, 40, kHeight); }},
        {"a figure past the image", rhombus, opaque, QTransform::fromTranslate(120, 0), whole, {}},
        {"a figure wholly off the image", rhombus, opaque, QTransform::fromTranslate(-400, -300), whole, {}},
        {"a point far off", Polygon({{10, 10}, {3e9f, 20}, {10, 100}}), opaque, {}, whole, {}},
        {"a point not a number", Polygon({{10, 10}, {nan, 20}, {10, 100}}), opaque, {}, whole, {}},
        {"a figure going on past its close", GraphicsPath(afterClose, afterCloseTypes, 5), opaque, {}, whole, {}},
        {"a painter with opacity", rhombus, opaque, {}, whole, [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", rhombus, opaque, {}, whole,
         [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clear area and the painter's clip are separate things: the first is passed to the
        // fill, the second is set only by a case that asks for it.
        const Outcome o = FillOnGround(c.path, c.colour, c.clear, c.transform, c.setUp);
        EXPECT_FALSE(o.filled);
        EXPECT_TRUE(o.untouched);
    }
    // An image the spans cannot be written into.
    const Outcome packed = FillOnGround(rhombus, opaque, whole, {}, {}, QImage::Format_RGB888);
    // Figure, colour and clear area are ones the fill takes on 32-bit images, so it is the format
    // of three bytes a pixel that is refused.
    EXPECT_FALSE(packed.filled);
    EXPECT_TRUE(packed.untouched);
}
