/*
 * Draws one-pixel antialiased lines straight into a raster image, and cuts lines into dashes that
 * can be drawn the same way. Stroke first checks the painter, the transform and every path
 * element, turning the points into 1/64-pixel integers; only then does it hand each segment to a
 * LineWriter, so a refusal leaves the image untouched. LineWriter walks the longer axis and shares
 * each step's coverage between two neighbouring pixels. Dashes works in world units and touches no
 * image; its result holds straight lines only, as Stroke requires.
 */
#include "platform/gdiplus/HairlineSpans.h"

#include "platform/gdiplus/PixelBlend.h"
#include "platform/gdiplus/RectSpans.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Gdiplus::HairlineSpans {

namespace {

// A point in 1/64 of a device pixel, as the line drawer holds the ends.
struct Fixed {
    int x, y;
};

// Holds one colour and one clip for all the segments of a stroke. The clip must lie inside the
// image, since Blend tests a pixel against nothing else before writing, and the pixel must be
// premultiplied.
class LineWriter {
public:
    LineWriter(const QImage& image, uint32_t pixel, const QRect& clip) : m_rows(image), m_pixel(pixel), m_clip(clip) {}

    void Draw(Fixed from, Fixed to) const
    {
        int dx = to.x - from.x, dy = to.y - from.y;
        if (dx == 0 && dy == 0)
            return;
        // Along the longer axis: `major` runs along it, `minor` across.
        const bool across = std::abs(dx) >= std::abs(dy);
        int major0 = across ? from.x : from.y, minor0 = across ? from.y : from.x;
        int major1 = across ? to.x : to.y;
        if (!across)
            std::swap(dx, dy);
        // The ends are put in rising order for the upward walk below. Both differences change sign
        // together, which makes dx positive and leaves the slope as it was.
        if (major0 > major1) {
            std::swap(major0, major1);
            minor0 = across ? to.y : to.x;
            dx = -dx;
            dy = -dy;
        }
        // The slope in 16.16; the centre line's place (16.16) at the first column's centre.
        const int64_t slope = (int64_t(dy) << 16) / dx;
        // Taking the last column from major1 - 1 keeps a line that ends on a boundary out of the
        // next column: 32 to 128 covers columns 0 and 1, not 2.
        const int first = major0 >> 6, last = (major1 - 1) >> 6;
        int64_t centre = (int64_t(minor0) << 10) + ((int64_t(first * 64 + 32 - major0) * slope + 32) >> 6);
        // Only the columns the clip keeps are walked; each starts where the whole line puts it.
        const int begin = std::max(first, across ? m_clip.left() : m_clip.top());
        const int end = std::min(last, across ? m_clip.right() : m_clip.bottom());
        centre += int64_t(std::max(0, begin - first)) * slope;
        for (int i = begin; i <= end; ++i, centre += slope) {
            // The part of the line inside this column, 0 to 256.
            const int length = (std::min(major1, (i + 1) * 64) - std::max(major0, i * 64)) * 4;
            // Half a pixel comes off so that the whole part names the first pixel and the fraction
            // is the second one's share. A level line at y = 0.5 gives row 0 coverage 255 and row
            // 1 none; at y = 1.0 the share is 128, so rows 0 and 1 get 127 and 128.
            const int64_t top = centre - 0x8000;
            const int near = int(top >> 16), share = int((top >> 8) & 0xff);
            const int nearCoverage = ((255 - share) * length) >> 8, farCoverage = (share * length) >> 8;
            if (across) {
                Blend(i, near, nearCoverage);
                Blend(i, near + 1, farCoverage);
            } else {
                Blend(near, i, nearCoverage);
                Blend(near + 1, i, farCoverage);
            }
        }
    }

private:
    void Blend(int x, int y, int coverage) const
    {
        // The walk limits only the longer axis, so either pixel of a pair can still lie outside
        // the clip across it.
        if (coverage <= 0 || !m_clip.contains(x, y))
            return;
        const uint32_t source = coverage >= 255 ? m_pixel : PixelBlend::ByteMul(m_pixel, uint32_t(coverage));
        uint32_t& d = m_rows[y][x];
        // Source over for premultiplied pixels: the top byte of the complement is 255 minus the
        // source's alpha, the part of the old pixel that stays.
        d = source + PixelBlend::ByteMul(d, (~source) >> 24);
    }

    RectSpans::PixelRows m_rows;
    uint32_t m_pixel;
    QRect m_clip;
};

} // namespace

bool Stroke(QPainter& painter, const QPainterPath& lines, const QColor& colour, const QRect& clip)
{
    QImage* image = RectSpans::SpanImage(painter);
    if (!image || !colour.isValid() || !painter.testRenderHint(QPainter::Antialiasing) || clip.isEmpty())
        return false;
    const QTransform& t = painter.transform();
    // Signs are ignored, so mirrored axes pass, but both scales must have the same size.
    if (t.type() > QTransform::TxScale || std::fabs(t.m11()) != std::fabs(t.m22()))
        return false;
    // Ends far off the device would overflow the drawer's 1/64 of a pixel.
    constexpr double kFarthest = 1e7;
    const int count = lines.elementCount();
    std::vector<Fixed> points;
    std::vector<bool> starts;
    points.reserve(size_t(count));
    starts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& e = lines.elementAt(i);
        if (!e.isMoveTo() && !e.isLineTo())
            return false;
        const QPointF p = t.map(QPointF(e.x, e.y));
        // The negated less-than also turns away NaN. At 1e7 pixels a coordinate is 6.4e8 in 1/64
        // units, and the difference of two such still fits an int.
        if (!(std::fabs(p.x()) < kFarthest && std::fabs(p.y()) < kFarthest))
            return false;
        // Rounded down, so that a line moved by whole pixels, across the device's edge too,
        // keeps its pixels.
        points.push_back({int(std::floor(p.x() * 64)), int(std::floor(p.y() * 64))});
        starts.push_back(e.isMoveTo());
    }
    const QRect area = clip.intersected(image->rect());
    const uint32_t pixel = RectSpans::EnginePixel(colour);
    // Nothing to write still counts as done; returning false would make the caller stroke the
    // lines itself.
    if (pixel == 0 || area.isEmpty())
        return true;
    const LineWriter writer(*image, pixel, area);
    // A move-to starts a new figure, so no line joins it to the point before.
    for (size_t i = 1; i < points.size(); ++i)
        if (!starts[i])
            writer.Draw(points[i - 1], points[i]);
    return true;
}

QPainterPath Dashes(const QPainterPath& lines, qreal scale, const QList<qreal>& pattern, qreal offset, qreal extend)
{
    if (!(scale > 0) || pattern.isEmpty())
        return QPainterPath();
    // Lengths in world units, each at least the drawer's 1/64 of a pixel; on and off in pairs.
    std::vector<qreal> lengths;
    qreal total = 0;
    // An odd pattern is taken twice so that on and off alternate: 1, 2, 3 becomes on 1, off 2, on
    // 3, off 1, on 2, off 3.
    for (int repeat = 0; repeat < (pattern.size() % 2 ? 2 : 1); ++repeat)
        for (const qreal d : pattern) {
            lengths.push_back(std::max(1.0 / 64, std::isfinite(d) ? d : 0.0) / scale);
            total += lengths.back();
        }
    qreal pathLength = 0;
    for (int i = 0; i < lines.elementCount(); ++i) {
        const QPainterPath::Element& e = lines.elementAt(i);
        if (!e.isMoveTo() && !e.isLineTo())
            return QPainterPath();
        if (e.isLineTo() && i > 0)
            pathLength += QLineF(lines.elementAt(i - 1), e).length();
    }
    constexpr qreal kMostDashes = 1e6;
    if (!(total > 0) || !std::isfinite(pathLength) || pathLength / total > kMostDashes || !std::isfinite(offset))
        return QPainterPath();
    const qreal reach = extend / scale;
    QPainterPath out;
    std::vector<QPointF> dash;
    // Closes the dash being built at the given point and adds it to the result. A dash with a
    // single distinct point has no direction and is dropped.
    const auto endDash = [&](const QPointF& at) {
        if (dash.empty() || dash.back() != at)
            dash.push_back(at);
        if (dash.size() >= 2 && reach > 0) {
            // Both end lines are taken before either end moves, so a two-point dash grows equally:
            // 10 to 14 with a reach of 1 becomes 9 to 15.
            QLineF first(dash[1], dash[0]), last(dash[dash.size() - 2], dash.back());
            if (first.length() > 0) {
                first.setLength(first.length() + reach);
                dash.front() = first.p2();
            }
            if (last.length() > 0) {
                last.setLength(last.length() + reach);
                dash.back() = last.p2();
            }
        }
        if (dash.size() >= 2) {
            out.moveTo(dash.front());
            for (size_t k = 1; k < dash.size(); ++k)
                out.lineTo(dash[k]);
        }
        dash.clear();
    };
    size_t index = 0;
    qreal left = 0;
    bool on = false;
    for (int i = 0; i < lines.elementCount(); ++i) {
        const QPainterPath::Element& e = lines.elementAt(i);
        const QPointF b(e.x, e.y);
        if (e.isMoveTo()) {
            if (on && !dash.empty())
                endDash(lines.elementAt(i - 1));
            // Each figure starts the pattern again at the offset.
            qreal phase = std::fmod(offset / scale, total);
            // fmod keeps the sign of the offset, so a negative phase is brought into the pattern's
            // range.
            if (phase < 0)
                phase += total;
            index = 0;
            while (index + 1 < lengths.size() && phase >= lengths[index]) {
                phase -= lengths[index];
                ++index;
            }
            // With lengths 4 and 2 and a phase of 5, the loop stops at index 1 with phase 1: the
            // figure starts in a gap with 1 left.
            left = lengths[index] - phase;
            on = index % 2 == 0;
            dash.clear();
            if (on)
                dash.push_back(b);
            continue;
        }
        const QPointF a(lines.elementAt(i - 1).x, lines.elementAt(i - 1).y);
        const qreal length = QLineF(a, b).length();
        // A zero-length segment never enters the loop, which keeps t / length defined. From 0 to
        // 10 with lengths 4 and 2, the steps end at 4, 6 and 10, giving dashes 0 to 4 and 6 to 10.
        for (qreal t = 0; t < length;) {
            const qreal step = std::min(left, length - t);
            t += step;
            left -= step;
            const QPointF at = a + (b - a) * (t / length);
            // The segment ran out before the pattern entry did, so its corner joins the dash,
            // which bends on into the next segment.
            if (left > 0) {
                if (on)
                    dash.push_back(at);
                continue;
            }
            if (on)
                endDash(at);
            else
                dash.assign(1, at);
            on = !on;
            index = (index + 1) % lengths.size();
            left = lengths[index];
        }
    }
    // No move-to follows the last figure, so its open dash is closed here.
    if (on && !dash.empty() && lines.elementCount() > 0) {
        const QPainterPath::Element& e = lines.elementAt(lines.elementCount() - 1);
        endDash(QPointF(e.x, e.y));
    }
    return out;
}

} // namespace Gdiplus::HairlineSpans
