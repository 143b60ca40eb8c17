// Images landed by the stamper paint exactly what QPainter::drawImage paints, whether the
// stamper blends into the device's pixels itself or leaves the image to the painter.
#include "platform/gdiplus/ImageStamper.h"

#include "gdiplus/RandomPixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <random>

namespace {

// `setUp` prepares the painter under test and the reference alike; `direct` is what the stamper
// must answer for a painter in that state.
struct StamperCase {
    const char* name;
    std::function<void(QPainter&)> setUp;
    bool direct;
};

// A transform alone keeps the direct route, while a clip or an opacity gives it up. In the last
// case the clip is set before the translation, so it stays at device pixels 10 to 39 each way.
const StamperCase kStamperCases[] = {
    {"plain", [](QPainter&) {}, true},
    {"translated", [](QPainter& p) { p.translate(0.5, 0.5); }, true},
    {"scaled", [](QPainter& p) { p.scale(2, 3); }, true},
    {"clipped", [](QPainter& p) { p.setClipRect(10, 10, 30, 30); }, false},
    {"translucent", [](QPainter& p) { p.setOpacity(0.5); }, false},
    {"clipped and translated", [](QPainter& p) { p.setClipRect(10, 10, 30, 30); p.translate(3.5, 1); }, false},
};

// An antialiased fill of `path` in `colour` on a clear image.
QImage FillOnClear(const QPainterPath& path, const QColor& colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage of a given size holds uninitialised pixels, so it is cleared before the fill
    // blends into it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, colour);
    return image;
}

} // namespace

TEST(ImageStamper, LandsImagesExactlyAsDrawImage)
{
    std::mt19937 random(7);
    const QImage premultiplied = RandomPremultipliedImage(48, 40, random);
    // A page of an opaque background is an RGB32 image.
    const QImage grounds[] = {premultiplied, premultiplied.convertToFormat(QImage::Format_RGB32)};
    // The ground is 48 by 40, so the places cover stamps inside it, cut by its edges and wholly
    // off it: a 1x1 stamp at (-3, -2) touches nothing, and a 4x4 one at (44, 36) just fits until
    // it is moved by (1, 2).
    for (const QImage& ground : grounds)
        for (const StamperCase& c : kStamperCases)
            for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(4, 4), QSize(5, 7), QSize(9, 3), QSize(17, 6)})
                for (const QPoint at : {QPoint(5, 7), QPoint(0, 0), QPoint(-3, -2), QPoint(44, 36), QPoint(47, 12)}) {
                    SCOPED_TRACE(testing::Message() << c.name << " format " << int(ground.format()) << " "
                                                    << size.width() << "x" << size.height() << " at " << at.x() << ","
                                                    << at.y());
                    const QImage stamp = RandomPremultipliedImage(size.width(), size.height(), random);
                    QImage ours = ground, theirs = ground;
                    {
                        QPainter p(&ours);
                        c.setUp(p);
                        const QTransform before = p.transform();
                        {
                            Gdiplus::ImageStamper stamper(p);
                            // Both routes should give equal pixels, so the comparison below could
                            // not tell which one ran; this check does.
                            EXPECT_EQ(stamper.Direct(), c.direct);
                            stamper.Draw(stamp, at);
                            stamper.Draw(stamp, at + QPoint(1, 2)); // over what it just landed
                        }
                        // Read once the stamper is gone: whatever it does to the transform while
                        // it lives, the painter must get its own back.
                        EXPECT_EQ(p.transform(), before);
                    }
                    {
                        QPainter p(&theirs);
                        c.setUp(p);
                        // The stamper takes `at` in device pixels, whereas drawImage maps it
                        // through the transform, so the reference drops the transform first. The
                        // clip and opacity from `setUp` stay in force.
                        p.setTransform(QTransform());
                        p.drawImage(at, stamp);
                        p.drawImage(at + QPoint(1, 2), stamp);
                    }
                    EXPECT_EQ(ours, theirs);
                }
}

// A coverage image made once in white and tinted lands what the same fill made in the colour
// lands, for every opaque colour: glyphs of all colours share one image.
TEST(ImageStamper, TintedCoverageLandsAsTheFillInThatColour)
{
    QPainterPath curved;
    curved.moveTo(1.3, 9.7);
    curved.cubicTo(2.1, 0.4, 9.8, 1.2, 11.6, 8.45);
    curved.lineTo(6.2, 5.9);
    curved.closeSubpath();
    QPainterPath thin;
    // The ellipse and the bar overlap, and under the path's default odd-even rule the overlap is a
    // hole. The bar is 0.3 wide, from 4.25 to 4.55, so it covers its pixel column only in part.
    thin.addEllipse(QRectF(0.6, 0.35, 13.2, 2.4));
    thin.addRect(QRectF(4.25, 1.1, 0.3, 9.8));
    std::mt19937 random(11);
    const QImage premultiplied = RandomPremultipliedImage(48, 40, random);
    const QImage grounds[] = {premultiplied, premultiplied.convertToFormat(QImage::Format_RGB32)};
    const QSize size(15, 12);
    // In premultiplied white all four channels of a pixel equal its coverage, which is what the
    // tint scales the colour by.
    const QImage white = FillOnClear(curved, Qt::white, size), whiteThin = FillOnClear(thin, Qt::white, size);
    for (const StamperCase& c : kStamperCases)
        for (int i = 0; i < 6; ++i) {
            // Black and white come first as the extremes, then four random colours with alpha
            // forced to 255, as the tint is compared for opaque colours only.
            const QRgb colour = i == 0 ? 0xFF000000u : i == 1 ? 0xFFFFFFFFu : (0xFF000000u | (random() & 0xFFFFFFu));
            for (const auto& [path, coverage] : {std::pair{curved, white}, std::pair{thin, whiteThin}}) {
                SCOPED_TRACE(testing::Message() << c.name << " colour " << std::hex << colour);
                const QImage filled = FillOnClear(path, QColor::fromRgba(colour), size);
                for (const QImage& ground : grounds) {
                    QImage ours = ground, theirs = ground;
                    // Both images go through a stamper under the same painter state, so a
                    // difference can only come from tinting. The plain Draw used as reference is
                    // itself held to drawImage by the test above.
                    for (QImage* target : {&ours, &theirs}) {
                        QPainter p(target);
                        c.setUp(p);
                        Gdiplus::ImageStamper stamper(p);
                        // The 15 by 12 stamp is cut by the top left edges at (-3, -2) and by the
                        // bottom right ones at (40, 33); the one at (6, 8) blends over the one
                        // landed at (5, 7).
                        for (const QPoint at : {QPoint(5, 7), QPoint(-3, -2), QPoint(40, 33), QPoint(6, 8)}) {
                            if (target == &ours)
                                stamper.DrawTinted(coverage, colour, at);
                            else
                                stamper.Draw(filled, at);
                        }
                    }
                    EXPECT_EQ(ours, theirs);
                }
            }
        }
}
