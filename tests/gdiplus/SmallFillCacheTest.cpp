// Small solid fills stamped from a kept image paint what the fill itself paints: exactly
// without antialiasing, within one level with it, under translating and scaling transforms,
// at fractional positions, for both fill rules and for a translucent colour.
#include "platform/gdiplus/SmallFillCache.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/KeptFillRasters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cstdlib>

namespace {

// Paints each figure twice, once through SmallFillCache::Fill and once through QPainter::fillPath,
// and compares the two 64 by 64 images channel by channel. Later tests compare one route into the
// cache with another: points against a QPainterPath, and a one-off paint against an ordinary one.
// Figures are built in world coordinates and reach the cache through a painter whose transform,
// antialiasing and composition mode are already set. What the cache keeps outlives a single test,
// so the order of painting and the choice of colours decide whether a figure is new to it.
QPainterPath Figure(int which, qreal x, qreal y)
{
    QPainterPath p;
    switch (which) {
    case 0: p.addEllipse(QRectF(x, y, 4, 4)); break;
    case 1: p.addRect(QRectF(x, y, 5.5, 3.25)); break;
    default:
        p.moveTo(x + 2, y);
        p.lineTo(x, y + 4);
        p.lineTo(x + 4, y + 4);
        p.lineTo(x + 2, y);
        p.addRect(QRectF(x + 1, y + 2, 2, 1)); // a hole under odd-even, filled under winding
        break;
    }
    return p;
}

// Fill may decline by returning false, and fillPath then paints the figure, so a declined figure
// still gives a complete image. With stamped false the condition short-circuits and the cache is
// never touched, which keeps the reference image independent of it.
QImage Paint(bool stamped, const QPainterPath& path, const QTransform& t, bool antialias, const QColor& colour)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Opaque white gives both images the same ground, which
    // the translucent colour needs because it blends with what lies below.
    image.fill(0xFFFFFFFF);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setTransform(t);
    if (!stamped || !Gdiplus::SmallFillCache::Fill(p, path, colour))
        p.fillPath(path, colour);
    return image;
}

// The shifts pick blue, green, red and alpha in turn, and the result is the worst single channel,
// not a sum: 0xFFC81E28 against 0xFFC81F28 gives 1. The casts to int come before the subtraction
// because unsigned values would wrap when b is the larger. Both images must have the same size,
// since only a's bounds are used.
int LargestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((a.pixel(x, y) >> shift) & 0xFF) - int((b.pixel(x, y) >> shift) & 0xFF)));
    return most;
}

} // namespace

TEST(SmallFillCache, StampsPaintWhatTheFillPaints)
{
    // QTransform products apply the left factor first, so the last entry scales and then moves:
    // (5, 6) lands on (13, 13). At the largest position, 20.5, the widest figure ends at 26 x 2 +
    // 3 = 55, still inside the 64 pixel image.
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(10.5, 7.25),
                                     QTransform::fromScale(2.0, 1.5) * QTransform::fromTranslate(3, 4)};
    for (bool antialias : {false, true})
        for (const QTransform& t : transforms)
            for (int which = 0; which < 3; ++which)
                for (Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill})
                    for (const QColor& colour : {QColor(200, 30, 40), QColor(0, 0, 255, 128)})
                        for (qreal at : {5.0, 12.3, 20.5}) {
                            SCOPED_TRACE(testing::Message() << "aa " << antialias << " figure " << which << " at " << at
                                                            << " scale " << t.m11());
                            QPainterPath path = Figure(which, at, at + 1);
                            path.setFillRule(rule);
                            const int most = LargestDifference(Paint(true, path, t, antialias, colour),
                                                               Paint(false, path, t, antialias, colour));
                            EXPECT_LE(most, antialias ? 1 : 0);
                        }
}

TEST(SmallFillCache, LargeFiguresAndOtherCompositionAreLeftToTheFill)
{
    // The pixels are left unset because only Fill's return value is examined here.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QPainterPath big;
    // One side over the limit is enough to be refused; the height of 4 is well within reach of a
    // small figure.
    big.addRect(QRectF(0, 0, Gdiplus::SmallFillCache::kMaxSide + 1, 4));
    EXPECT_FALSE(Gdiplus::SmallFillCache::Fill(p, big, Qt::red));
    QPainterPath small;
    small.addRect(QRectF(0, 0, 4, 4));
    // The size that counts is the one after the transform: the path is 4 units wide, but the scale
    // makes it 40 pixels.
    p.setTransform(QTransform::fromScale(10, 10));
    EXPECT_FALSE(Gdiplus::SmallFillCache::Fill(p, small, Qt::red)) << "40 device pixels wide";
    // Undoing the scale makes the figure small again, so the composition mode is what the last
    // refusal depends on.
    p.setTransform(QTransform());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    EXPECT_FALSE(Gdiplus::SmallFillCache::Fill(p, small, Qt::red));
}

// A figure handed over as its points stamps exactly what its QPainterPath stamps, whichever of
// the two is painted first, at whole and fractional positions, under a translation and a scale
// (which leaves curves to the fill), for both fill rules.
TEST(SmallFillCache, FiguresByPointsStampWhatTheirPathsStamp)
{
    const QTransform transforms[] = {QTransform(), QTransform::fromTranslate(10.5, 7.25),
                                     QTransform::fromScale(2.0, 1.5) * QTransform::fromTranslate(3, 4)};
    // Paints from the raw point and type arrays. The callable hands Fill the equivalent
    // QPainterPath if it asks for one, and the same q serves the fallback, so both routes describe
    // one figure.
    const auto byPoints = [](const Gdiplus::GraphicsPath& g, const QTransform& t, bool antialias, const QColor& colour) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(0xFFFFFFFF);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialias);
        p.setTransform(t);
        const QPainterPath q = g.ToQPainterPath();
        if (!Gdiplus::SmallFillCache::Fill(p, g.Points().data(), g.Types().data(), g.GetPointCount(),
                                           g.GetFillMode() == Gdiplus::FillModeWinding, colour, [&] { return q; }))
            p.fillPath(q, colour);
        return image;
    };
    // The count flips with each case. The innermost loop has four positions, so 5.0 and 20.5 paint
    // the path first, while 12.3 and 21.0 paint the points first.
    int order = 0;
    for (bool antialias : {false, true})
        for (const QTransform& t : transforms)
            for (int which = 0; which < 3; ++which)
                for (Gdiplus::FillMode mode : {Gdiplus::FillModeAlternate, Gdiplus::FillModeWinding})
                    for (qreal at : {5.0, 12.3, 20.5, 21.0}) {
                        SCOPED_TRACE(testing::Message() << "aa " << antialias << " figure " << which << " at " << at
                                                        << " scale " << t.m11());
                        Gdiplus::GraphicsPath g(mode);
                        // The position is narrowed to REAL once and both forms are then taken from
                        // g, so the rounding of a value such as 12.3 cannot make them differ.
                        const Gdiplus::REAL x = Gdiplus::REAL(at), y = Gdiplus::REAL(at + 1);
                        if (which == 0) {
                            g.AddEllipse(x, y, 4.0f, 4.0f);
                        } else if (which == 1) {
                            g.AddRectangle(Gdiplus::RectF(x, y, 5.5f, 3.25f));
                        } else {
                            const Gdiplus::PointF up[] = {{x + 2, y}, {x, y + 4}, {x + 4, y + 4}};
                            g.AddPolygon(up, 3);
                            g.AddRectangle(Gdiplus::RectF(x + 1, y + 2, 2, 1));
                        }
                        const QColor colour = which == 1 ? QColor(0, 0, 255, 128) : QColor(200, 30, 40);
                        // Alternate which form meets an empty cache first.
                        const bool pointsFirst = ++order % 2 == 0;
                        const QImage first = pointsFirst ? byPoints(g, t, antialias, colour)
                                                         : Paint(true, g.ToQPainterPath(), t, antialias, colour);
                        const QImage second = pointsFirst ? Paint(true, g.ToQPainterPath(), t, antialias, colour)
                                                          : byPoints(g, t, antialias, colour);
                        // Equality is exact even with antialiasing, unlike the one level allowed
                        // against fillPath, because both forms should land the same stamp.
                        EXPECT_EQ(first, second);
                        EXPECT_EQ(byPoints(g, t, antialias, colour), first) << "from the kept stamp";
                    }
}

// A one-off paint keeps stamps only for figures it meets again; met once or again, it lands
// what a paint that keeps them lands.
TEST(SmallFillCache, OneOffPaintsLandTheStampsOfKeptOnes)
{
    // With the figure at (7.75, 9.5) this puts its corner at (11.25, 11.75), so the stamp has a
    // fractional offset on both axes.
    const QTransform t = QTransform::fromTranslate(3.5, 2.25);
    // Colours no other test uses, so that each figure is new to the cache when first met.
    for (const QColor& colour : {QColor(10, 120, 197), QColor(250, 20, 87, 160)})
        for (int which = 0; which < 3; ++which) {
            SCOPED_TRACE(testing::Message() << "figure " << which << " alpha " << colour.alpha());
            const QPainterPath path = Figure(which, 7.75, 9.5);
            QImage first, again;
            {
                // The object must have a name: a temporary would end at the semicolon, and the two
                // paints below would no longer run during its lifetime.
                const Gdiplus::KeptFillRasters::OneOffPaint oneOff;
                first = Paint(true, path, t, true, colour);
                // The second meeting within the one-off paint, which is the point at which a stamp
                // may be kept.
                again = Paint(true, path, t, true, colour);
            }
            // Painted after oneOff has been destroyed, so this is the ordinary paint the other two
            // are measured against.
            const QImage kept = Paint(true, path, t, true, colour);
            EXPECT_EQ(first, kept);
            EXPECT_EQ(again, kept);
            // An empty path leaves the white ground, so this rules out three images that agree
            // only because nothing was drawn.
            EXPECT_NE(kept, Paint(true, QPainterPath(), t, true, colour)) << "the figure paints";
        }
}
