// Images landed by the stamper paint exactly what QPainter::drawImage paints, whether the
// stamper blends into the device's pixels itself or leaves the image to the painter.
#include "platform/gdiplus/ImageStamper.h"

#include "gdiplus/RandomPixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <random>

namespace {

struct StamperCase {
    const char* name;
    std::function<void(QPainter&)> setUp;
    bool direct;
};

} // namespace

TEST(ImageStamper, LandsImagesExactlyAsDrawImage)
{
    const StamperCase cases[] = {
        {"plain", [](QPainter&) {}, true},
        {"translated", [](QPainter& p) { p.translate(0.5, 0.5); }, true},
        {"scaled", [](QPainter& p) { p.scale(2, 3); }, true},
        {"clipped", [](QPainter& p) { p.setClipRect(10, 10, 30, 30); }, false},
        {"translucent", [](QPainter& p) { p.setOpacity(0.5); }, false},
        {"clipped and translated", [](QPainter& p) { p.setClipRect(10, 10, 30, 30); p.translate(3.5, 1); }, false},
    };
    std::mt19937 random(7);
    const QImage ground = RandomPremultipliedImage(48, 40, random);
    for (const StamperCase& c : cases)
        for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(4, 4), QSize(5, 7), QSize(9, 3), QSize(17, 6)})
            for (const QPoint at : {QPoint(5, 7), QPoint(0, 0), QPoint(-3, -2), QPoint(44, 36), QPoint(47, 12)}) {
                SCOPED_TRACE(testing::Message() << c.name << " " << size.width() << "x" << size.height() << " at "
                                                << at.x() << "," << at.y());
                const QImage stamp = RandomPremultipliedImage(size.width(), size.height(), random);
                QImage ours = ground, theirs = ground;
                {
                    QPainter p(&ours);
                    c.setUp(p);
                    const QTransform before = p.transform();
                    {
                        Gdiplus::ImageStamper stamper(p);
                        EXPECT_EQ(stamper.Direct(), c.direct);
                        stamper.Draw(stamp, at);
                        stamper.Draw(stamp, at + QPoint(1, 2)); // over what it just landed
                    }
                    EXPECT_EQ(p.transform(), before);
                }
                {
                    QPainter p(&theirs);
                    c.setUp(p);
                    p.setTransform(QTransform());
                    p.drawImage(at, stamp);
                    p.drawImage(at + QPoint(1, 2), stamp);
                }
                EXPECT_EQ(ours, theirs);
            }
}
