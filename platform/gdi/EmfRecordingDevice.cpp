#include "platform/gdi/EmfRecordingDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace Emf {

namespace {

constexpr double kUnitsPerPixel = 16;
// Pictures of fills larger than this are drawn at a coarser resolution.
constexpr double kMaxRasterPixels = 16.0 * 1024 * 1024;
// Sizes a device without one reports, so that a Graphics on it clips nothing away.
constexpr int kOpenSize = 1 << 15;

COLORREF ColorrefOf(const QColor& c) { return COLORREF(c.red() | c.green() << 8 | c.blue() << 16); }

bool IsOpaqueSolid(const QBrush& brush) { return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255; }

// A rotation with one scale: a round pen stays a round pen under it.
bool IsSimilarity(const QTransform& t)
{
    if (t.type() >= QTransform::TxProject)
        return false;
    const double sx = std::hypot(t.m11(), t.m12()), sy = std::hypot(t.m21(), t.m22());
    const double dot = t.m11() * t.m21() + t.m12() * t.m22();
    return std::fabs(sx - sy) <= 1e-6 * std::max(sx, sy) && std::fabs(dot) <= 1e-6 * sx * sy;
}

// Whether the path is one upright rectangle (four corners joined by lines), and which.
bool IsUprightRectangle(const QPainterPath& path, QRectF& box)
{
    const int n = path.elementCount();
    if (n < 4 || n > 5 || path.elementAt(0).type != QPainterPath::MoveToElement)
        return false;
    for (int i = 1; i < n; ++i)
        if (path.elementAt(i).type != QPainterPath::LineToElement)
            return false;
    if (n == 5 && QPointF(path.elementAt(4)) != QPointF(path.elementAt(0)))
        return false;
    for (int i = 0; i < 4; ++i) {
        const QPointF a = path.elementAt(i), b = path.elementAt((i + 1) % 4);
        if (a.x() != b.x() && a.y() != b.y())
            return false;
    }
    box = path.boundingRect();
    return box.width() > 0 && box.height() > 0;
}

int32_t Units(double pixels)
{
    const double v = std::round(pixels * kUnitsPerPixel);
    return int32_t(std::clamp(v, -2.0e9, 2.0e9));
}

} // namespace

class EmfPaintEngine : public QPaintEngine {
public:
    EmfPaintEngine(int width, int height) : QPaintEngine(AllFeatures), m_width(width), m_height(height)
    {
        m_out.SetMapMode(MM_ANISOTROPIC);
        const bool sized = width > 0 && height > 0;
        m_out.SetWindowExt(sized ? Units(width) : int32_t(kUnitsPerPixel), sized ? Units(height) : int32_t(kUnitsPerPixel));
        m_out.SetViewportExt(sized ? width : 1, sized ? height : 1);
    }

    bool begin(QPaintDevice*) override
    {
        m_clipDirty = true;
        return true;
    }
    bool end() override
    {
        // The next painter starts without this one's clip.
        if (m_clipped) {
            m_out.AddWords(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY});
            m_clipped = false;
            m_clip = QPainterPath();
        }
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyHints)
            m_antialias = state.renderHints() & QPainter::Antialiasing;
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
        if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
            m_clipDirty = true;
    }

    void drawPath(const QPainterPath& path) override { DrawShape(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (!points || count < 2)
            return;
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode != PolylineMode)
            path.closeSubpath();
        DrawShape(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        if (image.isNull() || r.isEmpty())
            return;
        SyncClip();
        if (m_transform.type() <= QTransform::TxScale && m_opacity >= 1.0) {
            const QRectF device = m_transform.mapRect(r);
            QImage part = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (part.isNull())
                return;
            if (m_transform.m11() < 0 || m_transform.m22() < 0)
                part = part.mirrored(m_transform.m11() < 0, m_transform.m22() < 0);
            AddPicture(device, part);
            return;
        }
        QPainterPath frame;
        frame.addRect(r);
        Raster(m_transform.map(frame).boundingRect(), [&](QPainter& p) { p.drawImage(r, image, sr); });
    }

    std::vector<uint8_t> Finish() const
    {
        const QRect f = FrameRect();
        const RectL frame{int32_t(std::lround(f.left() * 2540.0 / 96)), int32_t(std::lround(f.top() * 2540.0 / 96)),
                          int32_t(std::lround((f.left() + f.width()) * 2540.0 / 96)),
                          int32_t(std::lround((f.top() + f.height()) * 2540.0 / 96))};
        const RectL bounds{f.left(), f.top(), f.left() + std::max(f.width() - 1, 0), f.top() + std::max(f.height() - 1, 0)};
        return m_out.Finish(bounds, frame);
    }

    QRect FrameRect() const
    {
        if (m_width > 0 && m_height > 0)
            return QRect(0, 0, m_width, m_height);
        return m_drawn.isValid() ? m_drawn.toAlignedRect() : QRect();
    }

private:
    void Note(const QRectF& device)
    {
        const QRectF r = device.normalized();
        if (std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width()) && std::isfinite(r.height()))
            m_drawn = m_drawn.isValid() ? m_drawn.united(r) : r;
    }

    void SyncClip()
    {
        if (!m_clipDirty)
            return;
        m_clipDirty = false;
        QPainter* p = painter();
        QPainterPath clip;
        const bool clipped = p && p->hasClipping();
        if (clipped)
            clip = p->combinedTransform().map(p->clipPath());
        if (clipped == m_clipped && clip == m_clip)
            return;
        m_out.AddWords(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY});
        QRectF box;
        if (clipped && IsUprightRectangle(clip, box)) {
            // A plain box (a text's layout box, a page's crop) as the clip record meant for it:
            // readers that take every path for a drawn shape then draw no box.
            m_out.AddBox(EMR_INTERSECTCLIPRECT, {Units(box.left()), Units(box.top()), Units(box.right()), Units(box.bottom())});
        } else if (clipped) {
            m_out.AddWords(EMR_BEGINPATH, {});
            AddFigures(clip);
            m_out.AddWords(EMR_ENDPATH, {});
            m_out.AddWords(EMR_SELECTCLIPPATH, {RGN_COPY});
        }
        m_clipped = clipped;
        m_clip = clip;
    }

    // The figures of a device path as MOVETOEX, POLYLINETO and POLYBEZIERTO records; a figure
    // that ends where it began is closed.
    void AddFigures(const QPainterPath& device)
    {
        std::vector<PointL> run;
        bool bezier = false;
        PointL start;
        auto flush = [&]() {
            if (run.empty())
                return;
            const bool small = std::all_of(run.begin(), run.end(), [](const PointL& p) {
                return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
            });
            const uint32_t type = bezier ? (small ? EMR_POLYBEZIERTO16 : EMR_POLYBEZIERTO)
                                         : (small ? EMR_POLYLINETO16 : EMR_POLYLINETO);
            m_out.AddPoly(type, run);
            run.clear();
        };
        auto endFigure = [&]() {
            const bool closes = !run.empty() && run.back() == start;
            flush();
            if (closes)
                m_out.AddWords(EMR_CLOSEFIGURE, {});
        };
        const int n = device.elementCount();
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = device.elementAt(i);
            const PointL p{Units(e.x), Units(e.y)};
            switch (e.type) {
            case QPainterPath::MoveToElement:
                endFigure();
                m_out.AddWords(EMR_MOVETOEX, {uint32_t(p.x), uint32_t(p.y)});
                start = p;
                break;
            case QPainterPath::LineToElement:
                if (bezier)
                    flush();
                bezier = false;
                run.push_back(p);
                break;
            case QPainterPath::CurveToElement:
                if (!bezier)
                    flush();
                bezier = true;
                run.push_back(p);
                break;
            case QPainterPath::CurveToDataElement: run.push_back(p); break;
            }
        }
        endFigure();
    }

    void SelectPen(bool null, uint32_t style = 0, uint32_t width = 0, COLORREF color = 0)
    {
        if (null) {
            m_out.SelectObject(kStockObject | NULL_PEN);
            m_penKey = -1;
            return;
        }
        const int64_t key = int64_t(style) << 48 ^ int64_t(width) << 24 ^ color;
        if (key == m_penKey)
            return;
        const uint32_t h = m_out.ExtCreatePen(style, width, color);
        m_out.SelectObject(h);
        if (m_penHandle)
            m_out.DeleteObject(m_penHandle);
        m_penHandle = h;
        m_penKey = key;
    }

    void SelectBrush(bool null, COLORREF color = 0)
    {
        if (null) {
            m_out.SelectObject(kStockObject | NULL_BRUSH);
            m_brushKey = -1;
            return;
        }
        if (int64_t(color) == m_brushKey)
            return;
        const uint32_t h = m_out.CreateBrush(kBrushSolid, color);
        m_out.SelectObject(h);
        if (m_brushHandle)
            m_out.DeleteObject(m_brushHandle);
        m_brushHandle = h;
        m_brushKey = color;
    }

    void FillMode(Qt::FillRule rule)
    {
        const uint32_t mode = rule == Qt::WindingFill ? 2 : 1;
        if (mode != m_fillMode) {
            m_out.SetPolyFillMode(mode);
            m_fillMode = mode;
        }
    }

    void VectorFill(const QPainterPath& device, COLORREF color)
    {
        SelectPen(true);
        SelectBrush(false, color);
        FillMode(device.fillRule());
        m_out.AddWords(EMR_BEGINPATH, {});
        AddFigures(device);
        m_out.AddWords(EMR_ENDPATH, {});
        m_out.AddWords(EMR_FILLPATH, {0, 0, 0, 0});
        Note(device.boundingRect());
    }

    void DrawShape(const QPainterPath& path, bool fill)
    {
        if (path.isEmpty())
            return;
        SyncClip();
        const bool hasBrush = fill && m_brush.style() != Qt::NoBrush;
        const bool hasPen = m_pen.style() != Qt::NoPen && m_pen.brush().style() != Qt::NoBrush;
        if (hasBrush) {
            if (IsOpaqueSolid(m_brush) && m_opacity >= 1.0)
                VectorFill(m_transform.map(path), ColorrefOf(m_brush.color()));
            else
                RasterShape(path, m_brush, Qt::NoPen);
        }
        if (hasPen)
            DrawStroke(path);
    }

    void DrawStroke(const QPainterPath& path)
    {
        const bool opaque = IsOpaqueSolid(m_pen.brush()) && m_opacity >= 1.0;
        if (!opaque) {
            RasterShape(path, Qt::NoBrush, m_pen);
            return;
        }
        const COLORREF color = ColorrefOf(m_pen.color());
        const bool cosmetic = m_pen.isCosmetic();
        if (m_pen.style() == Qt::SolidLine && (cosmetic || IsSimilarity(m_transform))) {
            const double scale = cosmetic ? 1.0 : std::sqrt(std::fabs(m_transform.determinant()));
            const double width = std::max(m_pen.widthF(), cosmetic ? 1.0 : 0.0) * scale;
            const uint32_t cap = m_pen.capStyle() == Qt::SquareCap ? 0x0100 : m_pen.capStyle() == Qt::FlatCap ? 0x0200 : 0;
            const uint32_t join = m_pen.joinStyle() == Qt::BevelJoin ? 0x1000
                                  : m_pen.joinStyle() == Qt::RoundJoin ? 0
                                                                       : 0x2000;
            SelectBrush(true);
            SelectPen(false, kPenGeometric | cap | join, uint32_t(std::max(1, Units(width))), color);
            const QPainterPath device = m_transform.map(path);
            m_out.AddWords(EMR_BEGINPATH, {});
            AddFigures(device);
            m_out.AddWords(EMR_ENDPATH, {});
            m_out.AddWords(EMR_STROKEPATH, {0, 0, 0, 0});
            Note(device.boundingRect().adjusted(-width, -width, width, width));
            return;
        }
        // Dashes and stretched pens: the outline Qt would stroke, filled.
        QPainterPathStroker stroker(m_pen);
        QPainterPath outline;
        if (cosmetic) {
            stroker.setWidth(std::max(m_pen.widthF(), 1.0));
            outline = stroker.createStroke(m_transform.map(path));
        } else {
            outline = m_transform.map(stroker.createStroke(path));
        }
        outline.setFillRule(Qt::WindingFill);
        VectorFill(outline, color);
    }

    void RasterShape(const QPainterPath& path, const QBrush& brush, const QPen& pen)
    {
        QRectF device = m_transform.map(path).boundingRect();
        if (pen.style() != Qt::NoPen) {
            const double w = pen.isCosmetic() ? std::max(pen.widthF(), 1.0)
                                              : pen.widthF() * std::sqrt(std::fabs(m_transform.determinant()));
            device.adjust(-w, -w, w, w);
        }
        Raster(device, [&](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.setBrushOrigin(m_brushOrigin);
            p.drawPath(path);
        });
    }

    // Paints `draw` (in logical units under the current transform) onto a picture of the
    // device area it covers, clipped, and records the picture.
    template <class Draw>
    void Raster(QRectF device, const Draw& draw)
    {
        if (m_clipped)
            device = device.intersected(m_clip.boundingRect());
        if (m_width > 0 && m_height > 0)
            device = device.intersected(QRectF(0, 0, m_width, m_height));
        const QRect area = device.toAlignedRect();
        if (area.isEmpty())
            return;
        const double pixels = double(area.width()) * area.height();
        const double k = pixels > kMaxRasterPixels ? std::sqrt(kMaxRasterPixels / pixels) : 1.0;
        const int w = std::max(1, int(std::ceil(area.width() * k))), h = std::max(1, int(std::ceil(area.height() * k)));
        QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull())
            return;
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing, m_antialias);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QTransform toPicture = QTransform::fromTranslate(-area.left(), -area.top()) * QTransform::fromScale(k, k);
            if (m_clipped) {
                p.setTransform(toPicture);
                p.setClipPath(m_clip);
            }
            p.setTransform(m_transform * toPicture);
            p.setOpacity(m_opacity);
            draw(p);
        }
        AddPicture(QRectF(area), picture);
    }

    void AddPicture(const QRectF& device, const QImage& premultiplied)
    {
        const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        std::vector<uint32_t> pixels;
        pixels.reserve(size_t(image.width()) * image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            pixels.insert(pixels.end(), row, row + image.width());
        }
        const QRectF r = device.normalized();
        m_out.AddAlphaBlend({Units(r.left()), Units(r.top()), Units(r.right()), Units(r.bottom())}, image.width(),
                            image.height(), pixels);
        Note(r);
    }

    EmfWriter m_out;
    int m_width, m_height;
    QPen m_pen;
    QBrush m_brush;
    QPointF m_brushOrigin;
    QTransform m_transform;
    bool m_antialias = false;
    double m_opacity = 1.0;
    bool m_clipDirty = true;
    bool m_clipped = false;
    QPainterPath m_clip;
    uint32_t m_penHandle = 0, m_brushHandle = 0;
    int64_t m_penKey = -1, m_brushKey = -1;
    uint32_t m_fillMode = 0;
    QRectF m_drawn;
};

EmfRecordingDevice::EmfRecordingDevice(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_engine(std::make_unique<EmfPaintEngine>(m_width, m_height))
{
}

EmfRecordingDevice::~EmfRecordingDevice() = default;

QPaintEngine* EmfRecordingDevice::paintEngine() const { return m_engine.get(); }

std::vector<uint8_t> EmfRecordingDevice::Finish() const { return m_engine->Finish(); }

QRect EmfRecordingDevice::FrameRect() const { return m_engine->FrameRect(); }

int EmfRecordingDevice::metric(PaintDeviceMetric metric) const
{
    const int w = m_width > 0 ? m_width : kOpenSize, h = m_height > 0 ? m_height : kOpenSize;
    switch (metric) {
    case PdmWidth: return w;
    case PdmHeight: return h;
    case PdmWidthMM: return int(std::lround(w * 25.4 / 96));
    case PdmHeightMM: return int(std::lround(h * 25.4 / 96));
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace Emf
