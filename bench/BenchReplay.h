#pragma once
// The baseline of the painter benchmarks: what a paint of our objects asked the graphics layer
// for, drawn again with QPainter alone. The paint is logged once through a device context (every
// fill, stroke, text and image with its path in world units, curves kept as curves, its pen,
// brush, device transform, clip and smoothing); the replay then fills and strokes the same
// paths with the nearest QPen and QBrush under the same transform and clip, and draws the texts
// with drawText in the same font and box. Only the drawing is timed, never the set-up.
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/StringFormat.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

class QPainterReplay {
public:
    // Logs `paint(dc)` made on a device context over a picture of `size`.
    template <typename Paint>
    static QPainterReplay Of(QSize size, Paint&& paint)
    {
        QImage scratch(size, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(0xFFFFFFFF);
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::GraphicsRecorder::SetDCRecorder(&recorder);
        {
            CDC dc;
            dc.AttachImage(&scratch);
            paint(dc);
            dc.EndPainting();
        }
        Gdiplus::GraphicsRecorder::SetDCRecorder(nullptr);
        return QPainterReplay(recorder);
    }

    explicit QPainterReplay(const Gdiplus::GraphicsRecorder& recorder)
    {
        for (const Gdiplus::GraphicsCall& c : recorder.Calls())
            Add(c);
    }

    // Draws every logged call on a picture filled white first.
    void Paint(QImage& image) const
    {
        image.fill(0xFFFFFFFF);
        QPainter p(&image);
        int clip = -1;
        bool smooth = false;
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const Op& op : m_ops) {
            if (op.clip != clip) {
                if (op.clip < 0) {
                    p.setClipping(false);
                } else {
                    p.resetTransform();
                    p.setClipPath(m_clips[size_t(op.clip)]);
                }
                clip = op.clip;
            }
            if (op.antialias != smooth) {
                p.setRenderHint(QPainter::Antialiasing, op.antialias);
                smooth = op.antialias;
            }
            p.setTransform(op.transform);
            switch (op.kind) {
            case Kind::Fill: p.fillPath(op.path, op.brush); break;
            case Kind::Stroke: p.strokePath(op.path, op.pen); break;
            case Kind::Text:
                p.setFont(op.font);
                p.setPen(op.pen);
                p.drawText(op.box, op.textFlags, op.text);
                break;
            case Kind::Image: p.drawImage(op.box, op.image, op.box); break;
            }
        }
    }

    size_t Calls() const { return m_ops.size(); }

private:
    enum class Kind { Fill, Stroke, Text, Image };
    struct Op {
        Kind kind = Kind::Fill;
        QTransform transform;
        int clip = -1;
        bool antialias = false;
        QPainterPath path;
        QBrush brush;
        QPen pen;
        QFont font;
        QRectF box;
        int textFlags = 0;
        QString text;
        QImage image;
    };

    static bool IsFill(const QString& n)
    {
        return n == "FillPath" || n == "FillPolygon" || n == "FillRectangle" || n == "FillEllipse" || n == "FillPie"
               || n == "FillClosedCurve";
    }
    static bool IsStroke(const QString& n)
    {
        return n.startsWith("Draw") && n != "DrawString" && n != "DrawImage";
    }

    // The device brush laid out as the graphics layer lays it out, then put back in world units.
    static QBrush WorldBrush(const Gdiplus::Brush& brush, const QTransform& w2d, const QRectF& deviceBounds)
    {
        QBrush qb = brush.ToDeviceBrush(w2d, deviceBounds);
        if (brush.GetType() != Gdiplus::BrushTypeSolidColor && w2d.isInvertible())
            qb.setTransform(qb.transform() * w2d.inverted());
        return qb;
    }

    static QPen NearestPen(const Gdiplus::Pen& pen, const QBrush& brush)
    {
        Qt::PenCapStyle cap = Qt::FlatCap;
        if (!pen.DashLengths().empty())
            cap = pen.GetDashCap() == Gdiplus::DashCapRound ? Qt::RoundCap : Qt::FlatCap;
        else if (pen.GetStartCap() == Gdiplus::LineCapSquare)
            cap = Qt::SquareCap;
        else if (pen.GetStartCap() == Gdiplus::LineCapRound)
            cap = Qt::RoundCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
        switch (pen.GetLineJoin()) {
        case Gdiplus::LineJoinBevel: join = Qt::BevelJoin; break;
        case Gdiplus::LineJoinRound: join = Qt::RoundJoin; break;
        case Gdiplus::LineJoinMiterClipped: join = Qt::SvgMiterJoin; break;
        default: break;
        }
        QPen qp(brush, pen.GetWidth(), Qt::SolidLine, cap, join);
        qp.setMiterLimit(pen.GetMiterLimit());
        if (!pen.DashLengths().empty()) {
            QList<qreal> pattern;
            for (Gdiplus::REAL d : pen.DashLengths())
                pattern << d;
            if (pattern.size() % 2)
                pattern << pattern;
            qp.setDashPattern(pattern);
            qp.setDashOffset(pen.GetDashOffset());
        }
        return qp;
    }

    static int TextFlags(const Gdiplus::GraphicsCall& c)
    {
        static constexpr int kAcross[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static constexpr int kDown[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        int flags = kAcross[std::clamp(c.alignment, 0, 2)] | kDown[std::clamp(c.lineAlignment, 0, 2)];
        const bool atPoint = c.layout.Width == 0 && c.layout.Height == 0;
        if (atPoint || (c.formatFlags & Gdiplus::StringFormatFlagsNoClip))
            flags |= Qt::TextDontClip;
        if (!atPoint && !(c.formatFlags & Gdiplus::StringFormatFlagsNoWrap))
            flags |= Qt::TextWordWrap;
        return flags;
    }

    int ClipIndex(const Gdiplus::GraphicsCall& c)
    {
        if (!c.clipped)
            return -1;
        if (m_clips.empty() || m_clips.back() != c.deviceClip)
            m_clips.push_back(c.deviceClip);
        return int(m_clips.size()) - 1;
    }

    void Add(const Gdiplus::GraphicsCall& c)
    {
        Op op;
        op.transform = c.deviceTransform;
        op.antialias = c.antialias;
        if (c.name == "DrawImage") {
            if (c.image.isNull())
                return;
            op.kind = Kind::Image;
            op.transform = c.imageToWorld * c.deviceTransform;
            op.box = c.imageSource;
            op.image = c.image;
            op.antialias = false;
        } else if (c.name == "DrawString") {
            if (c.text.isEmpty() || !c.brush)
                return;
            op.kind = Kind::Text;
            op.font = QFont(c.fontFamily);
            op.font.setPixelSize(std::max(1, int(std::lround(c.fontEm))));
            op.font.setBold(c.fontStyle & 1);
            op.font.setItalic(c.fontStyle & 2);
            op.font.setUnderline(c.fontStyle & 4);
            op.font.setStrikeOut(c.fontStyle & 8);
            op.box = QRectF(c.layout.X, c.layout.Y, c.layout.Width, c.layout.Height);
            op.textFlags = TextFlags(c);
            op.text = c.text;
            op.pen = QPen(WorldBrush(*c.brush, c.deviceTransform, QRectF()), 0);
            op.antialias = true;
        } else if (IsFill(c.name) || IsStroke(c.name)) {
            if (c.points.size() < 2)
                return;
            const Gdiplus::GraphicsPath path(c.points.data(), c.types.data(), Gdiplus::INT(c.points.size()),
                                             Gdiplus::FillMode(c.fillMode));
            op.path = path.ToQPainterPath();
            const QRectF device = c.deviceTransform.map(op.path).boundingRect();
            if (IsFill(c.name)) {
                if (!c.brush)
                    return;
                op.kind = Kind::Fill;
                op.brush = WorldBrush(*c.brush, c.deviceTransform, device);
            } else {
                if (!c.pen)
                    return;
                op.kind = Kind::Stroke;
                const qreal w = c.pen->GetWidth() + 2;
                op.pen = NearestPen(*c.pen, WorldBrush(*c.pen->GetBrush(), c.deviceTransform,
                                                       device.adjusted(-w, -w, w, w)));
            }
        } else {
            return; // state calls: their effect is in each drawing call's transform and clip
        }
        op.clip = ClipIndex(c);
        m_ops.push_back(std::move(op));
    }

    std::vector<Op> m_ops;
    std::vector<QPainterPath> m_clips;
};

// The share of pixels of two pictures of one size whose channels differ by more than
// `tolerance` levels: how far the baseline's picture is from ours.
inline double DifferingShare(const QImage& a, const QImage& b, int tolerance = 48)
{
    if (a.size() != b.size() || a.format() != b.format())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = pa[x], v = pb[x];
            if (std::abs(qRed(u) - qRed(v)) > tolerance || std::abs(qGreen(u) - qGreen(v)) > tolerance
                || std::abs(qBlue(u) - qBlue(v)) > tolerance || std::abs(qAlpha(u) - qAlpha(v)) > tolerance)
                ++differing;
        }
    }
    return double(differing) / double(qint64(a.width()) * a.height());
}

// Times `paint(dc)` on a white picture of `size` through a device context, as the page view
// paints, against QPainter alone replaying what that paint asked for, in the same iterations:
// "ratio" is ours over QPainter, "differing" the share of pixels where the two pictures differ
// by more than 48 levels (how close the baseline's picture is to ours), "calls" the calls
// replayed.
template <typename Paint>
void TimeAgainstReplay(benchmark::State& state, QSize size, Paint&& paint)
{
    auto ours = [&](QImage& image) {
        image.fill(0xFFFFFFFF);
        CDC dc;
        dc.AttachImage(&image);
        paint(dc);
        dc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    };
    const QPainterReplay replay = QPainterReplay::Of(size, paint);
    QImage mine(size, QImage::Format_ARGB32_Premultiplied), qt(size, QImage::Format_ARGB32_Premultiplied);
    ours(mine);
    replay.Paint(qt);
    TimeAgainstPerIteration(state, "qpainter_us", [&] { ours(mine); }, [&] {
        replay.Paint(qt);
        benchmark::DoNotOptimize(qt.constBits());
    });
    state.counters["differing"] = DifferingShare(mine, qt);
    state.counters["calls"] = double(replay.Calls());
}
