#include "platform/gdiplus/Graphics.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/PainterClipEpoch.h"
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/CoverageFill.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/GlyphImageCache.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/HairlineSpans.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/KeptFillRasters.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/PenStroker.h"
#include "platform/gdiplus/RectSpans.h"
#include "platform/gdiplus/Region.h"
#include "platform/gdiplus/ScanFill.h"
#include "platform/gdiplus/SmallFillCache.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"
#include "platform/gdiplus/TextLayout.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace Gdiplus {

namespace {

// Qt strokes a curve by offsetting each Bezier: for a thin pen many times the cost of stroking
// the lines it flattens to (flattened to a quarter device pixel, the stroke looks the same).
// From a few device pixels wide the joins between the many short lines cost more than the
// offset curves, round joins most of all, and Qt's own curve stroke gives the same pixels.
constexpr qreal kCurvedStrokeWidth = 3.0;

QPainterPath LinesToStroke(const GraphicsPath& path, qreal deviceScale, qreal deviceWidth)
{
    if (!(deviceScale > 0) || deviceWidth >= kCurvedStrokeWidth)
        return path.ToQPainterPath();
    return path.ToFlatQPainterPath(REAL(0.25 / deviceScale));
}
bool Finite(REAL v) { return std::isfinite(v); }

ARGB SolidColorOf(const Brush* brush)
{
    Color c;
    static_cast<const SolidBrush*>(brush)->GetColor(&c);
    return c.GetValue();
}

QPointF Q(const PointF& p) { return QPointF(p.X, p.Y); }

// True when `world` maps under `t` to a rectangle whose every edge is a whole device pixel and
// `t` neither turns nor shears: the raster engine then covers each pixel fully or not at all,
// as its path rasteriser does for the same outline.
bool OnWholePixels(const QTransform& t, const QRectF& world)
{
    if (t.type() > QTransform::TxScale)
        return false;
    const QRectF d = t.mapRect(world);
    for (const qreal v : {d.left(), d.top(), d.right(), d.bottom()})
        if (v != std::floor(v) || std::fabs(v) > 1e7) // far outside any device: left to the path
            return false;
    return !d.isEmpty();
}

// The rectangle a path outlines when it is one figure as AddRectangle makes it: four corners
// clockwise from the top left, closed.
std::optional<QRectF> AxisBox(const GraphicsPath& path)
{
    if (path.GetPointCount() != 4)
        return std::nullopt;
    const std::vector<BYTE>& t = path.Types();
    if (t[0] != PathPointTypeStart || t[1] != PathPointTypeLine || t[2] != PathPointTypeLine
        || t[3] != (PathPointTypeLine | PathPointTypeCloseSubpath))
        return std::nullopt;
    const std::vector<PointF>& p = path.Points();
    if (!(p[1].X > p[0].X && p[2].Y > p[1].Y) || p[1].Y != p[0].Y || p[2].X != p[1].X || p[3].X != p[0].X
        || p[3].Y != p[2].Y)
        return std::nullopt;
    return QRectF(QPointF(p[0].X, p[0].Y), QPointF(p[2].X, p[2].Y));
}

// Fills `world`, a rectangle along the device axes, in a solid colour as spans written into
// the painter's image; false where the engine must fill it.
bool FillDeviceRect(QPainter& painter, const QRectF& world, const QColor& colour, const QRect& clear,
                    RectSpans::Like like)
{
    const QTransform& t = painter.transform();
    if (t.type() > QTransform::TxScale)
        return false;
    // Each corner as the engine maps it.
    const QRectF device = QRectF(t.map(world.topLeft()), t.map(world.bottomRight())).normalized();
    return RectSpans::Fill(painter, device, colour, clear, like);
}

// A solid pen the engine draws with its one-pixel line drawer: one device pixel wide (a
// thinner one is drawn fainter, a wider one as an outline), flat caps, no dashes; with
// `anyDashes` a dashed one of any caps too.
bool DrawsHairline(const QPen& pen, qreal deviceScale, bool anyDashes = false)
{
    const qreal deviceWidth = pen.isCosmetic() ? std::max(qreal(1), pen.widthF()) : pen.widthF() * deviceScale;
    return (anyDashes || (pen.style() == Qt::SolidLine && pen.capStyle() == Qt::FlatCap))
           && pen.brush().style() == Qt::SolidPattern && deviceWidth <= 1.0 && deviceWidth > 1.0 - 1e-9;
}

// The engine draws a solid pen thinner than a device pixel with its line drawer, faded by the
// width, and rounds that fading one way under a rectangular clip and another without one: an
// area painted again under its own clip would not match the paint of the whole device. The
// fading goes into the colour instead, of a cosmetic pen one pixel wide, which the drawer
// draws alike either way.
void FadeThinPen(QPen& pen, const QPainter& painter, qreal deviceWidth)
{
    if (!(deviceWidth > 0 && deviceWidth < 1) || pen.brush().style() != Qt::SolidPattern || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return;
    // Unsmoothed, the drawer takes only a pen that is moved, not scaled.
    if (!painter.testRenderHint(QPainter::Antialiasing) && painter.transform().type() > QTransform::TxTranslate)
        return;
    // Faded as the drawer fades: in 256ths, truncated.
    const int opacity = std::clamp(int(256 * deviceWidth), 0, 256);
    QColor colour = pen.color();
    colour.setAlphaF(colour.alphaF() * float(opacity) / 256.0f);
    pen.setColor(colour);
    pen.setWidthF(1);
    pen.setCosmetic(true);
}

bool RasterSourceOver(QPainter& p)
{
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster
           && p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

Qt::PenJoinStyle QtJoin(LineJoin join)
{
    switch (join) {
    case LineJoinBevel: return Qt::BevelJoin;
    case LineJoinRound: return Qt::RoundJoin;
    case LineJoinMiterClipped: return Qt::SvgMiterJoin;
    case LineJoinMiter:
    default: return Qt::MiterJoin;
    }
}

// The scale a transform applies to lengths on average (for pen transforms and caps).
qreal LengthScale(const QTransform& t)
{
    return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

}

// ---------------------------------------------------------------- construction

Graphics::Graphics(Image* image)
{
    if (image && image->GetType() == ImageTypeMetafile) {
        InitRecording(static_cast<Metafile*>(image));
        return;
    }
    QImage* target = image ? image->GetNativeImage() : nullptr;
    if (!target || target->isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    // Page units and point sizes follow the image's own resolution (96 dpi unless set).
    m_dpiX = image->GetHorizontalResolution();
    m_dpiY = image->GetVerticalResolution();
    auto* painter = new QPainter();
    if (!painter->begin(target)) {
        delete painter;
        SetStatus(WrongState);
        return;
    }
    m_deviceBounds = QRectF(0, 0, target->width(), target->height());
    InitPainter(painter, true, true, QTransform());
}

void Graphics::InitRecording(Metafile* metafile)
{
    QPaintDevice* device = metafile->BeginRecording();
    if (!device) {
        SetStatus(WrongState);
        return;
    }
    auto* painter = new QPainter();
    if (!painter->begin(device)) {
        delete painter;
        SetStatus(WrongState);
        return;
    }
    // A metafile keeps the screen's units; only its small fills must stay vectors.
    m_recording = metafile;
    m_deviceBounds = QRectF(0, 0, device->width(), device->height());
    InitPainter(painter, true, false, QTransform());
}

Graphics::Graphics(CDC* dc)
{
    InitOnDC(dc);
    if (m_painter) {
        m_painter->save();
        m_restorePainter = true;
    }
}

Graphics::Graphics(CDC* dc, OnDC) { InitOnDC(dc); }

void Graphics::InitOnDC(CDC* dc)
{
    QPainter* painter = dc ? dc->GetPainter() : nullptr;
    if (!painter) {
        SetStatus(InvalidParameter);
        return;
    }
    m_printer = dc->IsPrinting() != FALSE;
    m_aliased = !dc->SmoothingAllowed();
    m_dcDevice = dc->GetDevice();
    if (m_dcDevice) {
        m_dpiX = REAL(m_dcDevice->logicalDpiX());
        m_dpiY = REAL(m_dcDevice->logicalDpiY());
    }
    m_deviceBounds = QRectF(dc->GetDeviceBounds());
    m_dcClip = dc->GetDeviceClip();
    m_dcClipped = dc->HasClip();
    if (!m_dcClip.isEmpty() && m_dcClip != QRegion(dc->GetDeviceBounds())) {
        m_baseClipInfinite = false;
        m_baseClip.addRegion(m_dcClip);
    }
    InitPainter(painter, false, !m_printer, dc->GetMappingTransform());
    m_recorder = GraphicsRecorder::DCRecorder();
}

bool Graphics::MatchesDC(CDC* dc) const
{
    QPainter* painter = dc->GetPainter();
    return m_painter && painter == m_painter && dc->GetDevice() == m_dcDevice &&
           m_printer == (dc->IsPrinting() != FALSE) && m_aliased == !dc->SmoothingAllowed() &&
           QRectF(dc->GetDeviceBounds()) == m_deviceBounds && dc->GetMappingTransform() == m_deviceMapping &&
           dc->HasClip() == m_dcClipped && (!m_dcClipped || dc->GetDeviceClip() == m_dcClip);
}

void Graphics::ResetForObject()
{
    GetLastStatus();
    m_recorder = nullptr;
    m_world.Reset();
    m_pageUnit = UnitDisplay;
    m_pageScale = 1.0f;
    if (!m_clipInfinite || !m_clip.isEmpty()) {
        m_clipInfinite = true;
        m_clip = QPainterPath();
        m_effectiveClipValid = false;
        m_appliedClipValid = false;
    }
    m_smoothing = SmoothingModeNone;
    m_textHint = TextRenderingHintSystemDefault;
    m_interpolation = InterpolationModeBilinear;
    m_compositing = CompositingModeSourceOver;
    m_pixelOffset = PixelOffsetModeDefault;
    m_originX = m_originY = 0;
    m_saved.clear();
    m_nextState = 1;
}

Graphics::Graphics(QPaintDevice* device, bool rasterGrid)
{
    if (!device) {
        SetStatus(InvalidParameter);
        return;
    }
    m_dpiX = REAL(device->logicalDpiX());
    m_dpiY = REAL(device->logicalDpiY());
    m_printer = !rasterGrid;
    auto* painter = new QPainter();
    if (!painter->begin(device)) {
        delete painter;
        SetStatus(WrongState);
        return;
    }
    m_deviceBounds = QRectF(0, 0, device->width(), device->height());
    InitPainter(painter, true, rasterGrid, QTransform());
}

Graphics::Graphics(GraphicsRecorder* recorder, int deviceWidth, int deviceHeight) : m_recorder(recorder)
{
    m_deviceBounds = QRectF(0, 0, deviceWidth, deviceHeight);
}

void Graphics::InitPainter(QPainter* painter, bool ownsPainter, bool rasterGrid, const QTransform& deviceMapping)
{
    m_painter = painter;
    m_ownsPainter = ownsPainter;
    m_rasterGrid = rasterGrid;
    m_deviceMapping = deviceMapping;
}

Graphics::~Graphics()
{
    if (!m_painter)
        return;
    if (m_ownsPainter) {
        m_painter->end();
        delete m_painter;
        // The recording ends with the Graphics that drew it, as in GDI+.
        if (m_recording)
            m_recording->EndRecording();
    } else if (m_restorePainter) {
        m_painter->restore();
        PainterClipEpoch::Step();
    }
}

// ---------------------------------------------------------------- transforms and state

Status Graphics::SetTransform(const Matrix* matrix)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    m_world = *matrix;
    RecordState(QStringLiteral("SetTransform"));
    return Ok;
}

Status Graphics::GetTransform(Matrix* matrix) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    *matrix = m_world;
    return Ok;
}

Status Graphics::ResetTransform() { return RecordedState(m_world.Reset(), QStringLiteral("ResetTransform")); }
Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    return RecordedState(m_world.Multiply(matrix, order), QStringLiteral("MultiplyTransform"), order);
}
Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order)
{
    return RecordedState(m_world.Translate(dx, dy, order), QStringLiteral("TranslateTransform"), order);
}
Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order)
{
    return RecordedState(m_world.Scale(sx, sy, order), QStringLiteral("ScaleTransform"), order);
}
Status Graphics::RotateTransform(REAL angle, MatrixOrder order)
{
    return RecordedState(m_world.Rotate(angle, order), QStringLiteral("RotateTransform"), order);
}

Status Graphics::TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, PointF* points, INT count) const
{
    if (!points || count < 0)
        return SetStatus(InvalidParameter);
    auto toDevice = [this](CoordinateSpace s) {
        switch (s) {
        case CoordinateSpaceWorld: return m_world.ToQTransform() * PageTransform();
        case CoordinateSpacePage: return PageTransform();
        case CoordinateSpaceDevice:
        default: return QTransform();
        }
    };
    bool invertible = false;
    const QTransform t = toDevice(srcSpace) * toDevice(destSpace).inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        const QPointF q = t.map(Q(points[i]));
        points[i] = PointF(REAL(q.x()), REAL(q.y()));
    }
    return Ok;
}

Status Graphics::SetPageUnit(Unit unit)
{
    // World units are not a page unit.
    if (unit <= UnitWorld || unit > UnitMillimeter)
        return SetStatus(InvalidParameter);
    m_pageUnit = unit;
    RecordState(QStringLiteral("SetPageUnit"), unit);
    return Ok;
}

Status Graphics::SetPageScale(REAL scale)
{
    if (!(scale > 0) || !Finite(scale))
        return SetStatus(InvalidParameter);
    m_pageScale = scale;
    RecordState(QStringLiteral("SetPageScale"));
    return Ok;
}

QTransform Graphics::PageTransform() const
{
    if (m_pageUnit == UnitDisplay) {
        // Fixed by the device, whatever the page scale: a pixel on screens and bitmaps, 1/100
        // inch on paper, where a printer DC's own mapping may already make its logical unit so.
        if (!m_printer)
            return QTransform();
        const qreal mx = std::hypot(m_deviceMapping.m11(), m_deviceMapping.m12());
        const qreal my = std::hypot(m_deviceMapping.m21(), m_deviceMapping.m22());
        return QTransform::fromScale(m_dpiX / 100.0 / (mx > 0 ? mx : 1.0), m_dpiY / 100.0 / (my > 0 ? my : 1.0));
    }
    qreal f = 1.0;
    switch (m_pageUnit) {
    case UnitWorld:
    case UnitDisplay:
    case UnitPixel: f = 1.0; break;
    case UnitPoint: f = m_dpiX / 72.0; break;
    case UnitInch: f = m_dpiX; break;
    case UnitDocument: f = m_dpiX / 300.0; break;
    case UnitMillimeter: f = m_dpiX / 25.4; break;
    }
    f *= m_pageScale;
    return QTransform::fromScale(f, f * (m_pageUnit == UnitWorld || m_pageUnit == UnitPixel ? 1.0 : m_dpiY / m_dpiX));
}

QTransform Graphics::WorldToDevice() const
{
    return m_world.ToQTransform() * PageTransform() * m_deviceMapping;
}

QTransform Graphics::GridShift(bool antialias) const
{
    // GDI+ puts pixel centres on integer coordinates, Qt's pixel i covers [i, i + 1). Aliased
    // fills already agree (a pixel is in when its centre is); smooth edges need half a pixel.
    const bool halfOffset = m_pixelOffset == PixelOffsetModeHalf || m_pixelOffset == PixelOffsetModeHighQuality;
    return m_rasterGrid && antialias && !halfOffset ? QTransform::fromTranslate(0.5, 0.5) : QTransform();
}

bool Graphics::Smooths() const
{
    return !m_aliased && (m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeHighQuality);
}

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias)
        return SetStatus(InvalidParameter);
    m_smoothing = mode;
    RecordState(QStringLiteral("SetSmoothingMode"), mode);
    return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint)
{
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
        return SetStatus(InvalidParameter);
    m_textHint = hint;
    RecordState(QStringLiteral("SetTextRenderingHint"), hint);
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return SetStatus(InvalidParameter);
    m_interpolation = mode;
    RecordState(QStringLiteral("SetInterpolationMode"), mode);
    return Ok;
}

Status Graphics::SetCompositingMode(CompositingMode mode)
{
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return SetStatus(InvalidParameter);
    m_compositing = mode;
    RecordState(QStringLiteral("SetCompositingMode"), mode);
    return Ok;
}

Status Graphics::SetRenderingOrigin(INT x, INT y)
{
    m_originX = x;
    m_originY = y;
    RecordState(QStringLiteral("SetRenderingOrigin"));
    return Ok;
}

Status Graphics::GetRenderingOrigin(INT* x, INT* y) const
{
    if (!x || !y)
        return SetStatus(InvalidParameter);
    *x = m_originX;
    *y = m_originY;
    return Ok;
}

GraphicsState Graphics::Save()
{
    const GraphicsState id = m_nextState++;
    m_saved.push_back({m_world, m_pageUnit, m_pageScale, m_clipInfinite, m_clip, m_smoothing, m_textHint,
                       m_interpolation, m_compositing, m_pixelOffset, m_originX, m_originY, id});
    RecordState(QStringLiteral("Save"), INT(id));
    return id;
}

Status Graphics::Restore(GraphicsState state)
{
    for (size_t i = m_saved.size(); i-- > 0;) {
        if (m_saved[i].id != state)
            continue;
        const State& s = m_saved[i];
        m_world = s.world;
        m_pageUnit = s.pageUnit;
        m_pageScale = s.pageScale;
        m_clipInfinite = s.clipInfinite;
        m_clip = s.clip;
        m_effectiveClipValid = false;
        m_appliedClipValid = false;
        m_smoothing = s.smoothing;
        m_textHint = s.textHint;
        m_interpolation = s.interpolation;
        m_compositing = s.compositing;
        m_pixelOffset = s.pixelOffset;
        m_originX = s.originX;
        m_originY = s.originY;
        m_saved.resize(i); // later states are gone too, as in GDI+
        RecordState(QStringLiteral("Restore"), INT(state));
        return Ok;
    }
    return SetStatus(InvalidParameter);
}

// ---------------------------------------------------------------- clip

namespace {
// The rectangle a clip path outlines when it is one rectangle along the axes, within reach of
// whole-pixel arithmetic.
std::optional<QRectF> OneRectangle(const QPainterPath& clip)
{
    if (clip.elementCount() != 5)
        return std::nullopt;
    const QRectF r = clip.boundingRect();
    for (int i = 0; i < 5; ++i) {
        const QPainterPath::Element& e = clip.elementAt(i);
        if ((i == 0) != e.isMoveTo() || e.isCurveTo() || (e.x != r.left() && e.x != r.right()) ||
            (e.y != r.top() && e.y != r.bottom()))
            return std::nullopt;
        if (i > 0 && e.x != clip.elementAt(i - 1).x && e.y != clip.elementAt(i - 1).y)
            return std::nullopt;
    }
    if (!(std::fabs(r.left()) < 1e7 && std::fabs(r.top()) < 1e7 && std::fabs(r.right()) < 1e7 &&
          std::fabs(r.bottom()) < 1e7))
        return std::nullopt;
    return r;
}

// The area of `painter`'s device in `whole` and `clip` in `rect` when it is one rectangle (unset
// when `unclipped`); false where the clip is another shape or nothing is painted on.
bool ClipRectangle(const QPainter* painter, bool unclipped, const QPainterPath& clip, QRect& whole,
                   std::optional<QRectF>& rect)
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device)
        return false;
    whole = QRect(0, 0, device->width(), device->height());
    if (unclipped) {
        rect.reset();
        return !painter->hasClipping();
    }
    rect = OneRectangle(clip);
    return rect.has_value();
}
}

QRect Graphics::UnclippedDeviceArea() const
{
    bool inf = true;
    const QPainterPath clip = DeviceClip(&inf);
    QRect whole;
    std::optional<QRectF> one;
    if (!ClipRectangle(m_painter, inf, clip, whole, one))
        return QRect();
    if (!one)
        return whole;
    // One rectangle: the painter rounds its edges, shifted by at most half a pixel, to whole
    // pixels; two pixels in from them no pixel is cut. Other clips may cut any pixel.
    const QRectF& r = *one;
    const QRect inside(QPoint(int(std::ceil(r.left())) + 2, int(std::ceil(r.top())) + 2),
                       QPoint(int(std::floor(r.right())) - 3, int(std::floor(r.bottom())) - 3));
    return inside.intersected(whole);
}

QRect Graphics::PixelClipRect(bool antialias) const
{
    bool inf = true;
    const QPainterPath clip = DeviceClip(&inf);
    QRect whole;
    std::optional<QRectF> r;
    if (!ClipRectangle(m_painter, inf, inf ? clip : ShiftedClip(clip, GridShift(antialias)), whole, r))
        return QRect();
    if (!r)
        return whole;
    // A rectangle on whole pixels keeps the pixels it covers; any other edge cuts them.
    if (r->left() != std::floor(r->left()) || r->top() != std::floor(r->top()) || r->right() != std::floor(r->right())
        || r->bottom() != std::floor(r->bottom()))
        return QRect();
    return QRect(QPoint(int(r->left()), int(r->top())), QPoint(int(r->right()) - 1, int(r->bottom()) - 1)).intersected(whole);
}

QPainterPath Graphics::DeviceClip(bool* infinite) const
{
    if (!m_effectiveClipValid) {
        m_effectiveClipInfinite = m_baseClipInfinite;
        m_effectiveClip = m_baseClip;
        Region::Combine(m_effectiveClipInfinite, m_effectiveClip, m_clipInfinite, m_clip, CombineModeIntersect);
        m_effectiveClipValid = true;
        m_effectiveClipBoundsValid = false;
    }
    if (infinite)
        *infinite = m_effectiveClipInfinite;
    return m_effectiveClip;
}

QRectF Graphics::DeviceClipAreaBounds() const
{
    const QPainterPath clip = DeviceClip(nullptr);
    if (!m_effectiveClipBoundsValid) {
        // Exact bounds take a boolean pass that grows much faster than the clip; past a few
        // hundred pieces the pieces' own bounds, which hold the area, lay the brush out instead.
        constexpr int kExactBoundsElements = 1024;
        m_effectiveClipBounds = clip.elementCount() > kExactBoundsElements ? clip.boundingRect() : Region::AreaBounds(clip);
        m_effectiveClipBoundsValid = true;
    }
    return m_effectiveClipBounds;
}

Status Graphics::CombineClip(bool otherInfinite, const QPainterPath& deviceArea, CombineMode mode)
{
    if (mode < CombineModeReplace || mode > CombineModeComplement)
        return SetStatus(InvalidParameter);
    // The area keeps its path's fill rule: an alternate path with a hole clips out the hole.
    Region::Combine(m_clipInfinite, m_clip, otherInfinite, deviceArea, mode);
    m_effectiveClipValid = false;
    m_appliedClipValid = false;
    RecordState(QStringLiteral("SetClip"), mode);
    return Ok;
}

Status Graphics::SetClip(const Graphics* g, CombineMode mode)
{
    if (!g)
        return SetStatus(InvalidParameter);
    bool inf = true;
    const QPainterPath other = g->DeviceClip(&inf);
    return CombineClip(inf, other, mode);
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode)
{
    if (!Finite(rect.X) || !Finite(rect.Y) || !Finite(rect.Width) || !Finite(rect.Height))
        return SetStatus(InvalidParameter);
    QPainterPath p;
    p.addRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height).normalized());
    return CombineClip(false, WorldToDevice().map(p), mode);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) { return SetClip(RectF(rect), mode); }

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return CombineClip(false, WorldToDevice().map(path->ToQPainterPath()), mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode)
{
    if (!region)
        return SetStatus(InvalidParameter);
    if (region->Infinite())
        return CombineClip(true, QPainterPath(), mode);
    return CombineClip(false, WorldToDevice().map(region->Path()), mode);
}

Status Graphics::ResetClip()
{
    m_clipInfinite = true;
    m_clip = QPainterPath();
    m_effectiveClipValid = false;
    m_appliedClipValid = false;
    RecordState(QStringLiteral("ResetClip"));
    return Ok;
}

Status Graphics::TranslateClip(REAL dx, REAL dy)
{
    if (m_clipInfinite)
        return Ok;
    const QTransform t = WorldToDevice();
    const QPointF d = t.map(QPointF(dx, dy)) - t.map(QPointF(0, 0));
    m_clip.translate(d);
    m_effectiveClipValid = false;
    m_appliedClipValid = false;
    RecordState(QStringLiteral("TranslateClip"));
    return Ok;
}

Status Graphics::GetClip(Region* region) const
{
    if (!region)
        return SetStatus(InvalidParameter);
    bool inf = true;
    const QPainterPath device = DeviceClip(&inf);
    if (inf)
        return region->MakeInfinite();
    bool invertible = false;
    const QTransform back = WorldToDevice().inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    *region = Region::FromPath(back.map(device));
    return Ok;
}

Status Graphics::GetClipBounds(RectF* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    bool inf = true;
    const QPainterPath device = DeviceClip(&inf);
    QRectF r;
    if (inf) {
        r = Region::InfiniteRect();
    } else {
        bool invertible = false;
        const QTransform back = WorldToDevice().inverted(&invertible);
        if (!invertible)
            return SetStatus(InvalidParameter);
        r = Region::AreaBounds(back.map(device));
    }
    *rect = RectF(REAL(r.x()), REAL(r.y()), REAL(r.width()), REAL(r.height()));
    return Ok;
}

Status Graphics::GetClipBounds(Rect* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    RectF r;
    const Status s = GetClipBounds(&r);
    if (s != Ok)
        return s;
    const QRect a = QRectF(r.X, r.Y, r.Width, r.Height).toAlignedRect();
    *rect = Rect(a.x(), a.y(), a.width(), a.height());
    return Ok;
}

Status Graphics::GetVisibleClipBounds(RectF* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    bool inf = true;
    QPainterPath device = DeviceClip(&inf);
    QPainterPath bounds;
    bounds.addRect(m_deviceBounds);
    device = inf ? bounds : device.intersected(bounds);
    bool invertible = false;
    const QTransform back = WorldToDevice().inverted(&invertible);
    if (!invertible)
        return SetStatus(InvalidParameter);
    const QRectF r = Region::AreaBounds(back.map(device));
    *rect = RectF(REAL(r.x()), REAL(r.y()), REAL(r.width()), REAL(r.height()));
    return Ok;
}

BOOL Graphics::IsClipEmpty() const
{
    bool inf = true;
    const QPainterPath device = DeviceClip(&inf);
    return !inf && Region::AreaBounds(device).isEmpty();
}

// The target's pixels as an area: pixel i of n spans [i - 0.5, i + 0.5) around its centre.
QPainterPath Graphics::DeviceArea() const
{
    QPainterPath area;
    if (!m_deviceBounds.isEmpty())
        area.addRect(m_deviceBounds.translated(-0.5, -0.5));
    else
        area.addRect(Region::InfiniteRect());
    return area;
}

BOOL Graphics::IsVisible(const PointF& point) const
{
    // The pixel nearest the point, halves up, inside the target and the clip.
    const QPointF d = WorldToDevice().map(Q(point));
    bool inf = true;
    const QPainterPath device = DeviceClip(&inf);
    return Region::CoversPixel(DeviceArea(), d) && (inf || Region::CoversPixel(device, d));
}

BOOL Graphics::IsVisible(const RectF& rect) const
{
    // Visible when it overlaps the target and the clip with area; touching an edge is not.
    QPainterPath box;
    box.addRect(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    QPainterPath seen = WorldToDevice().map(box).intersected(DeviceArea());
    bool inf = true;
    const QPainterPath device = DeviceClip(&inf);
    if (!inf)
        seen = seen.intersected(device);
    return !Region::AreaBounds(seen).isEmpty();
}

// ---------------------------------------------------------------- painting core

QPainterPath Graphics::ShiftedClip(const QPainterPath& deviceClip, const QTransform& shift) const
{
    // Smooth painting moves half a pixel over; moved with it, the DC's pixel edges would land
    // on pixel centres and the painter would drop the clip's first row and column.
    if (shift.isIdentity() || m_baseClipInfinite)
        return shift.map(deviceClip);
    bool infinite = false;
    QPainterPath clip = m_baseClip;
    Region::Combine(infinite, clip, m_clipInfinite, m_clipInfinite ? QPainterPath() : shift.map(m_clip), CombineModeIntersect);
    return clip;
}

void Graphics::SetPainterClip(bool inf, const QPainterPath& clip, const QTransform& shift) const
{
    // The clip goes to the painter only when it differs from what this Graphics last set there.
    if (m_appliedClipValid && m_appliedClipEpoch == PainterClipEpoch::Current() && m_appliedClipShift == shift)
        return;
    // A clip path is given in device pixels; turning clipping off needs no transform, and
    // each change of it makes the engine set up its pen and brush again.
    if (inf) {
        m_painter->setClipping(false);
    } else {
        m_painter->setTransform(QTransform());
        m_painter->setClipPath(ShiftedClip(clip, shift), Qt::ReplaceClip);
    }
    // Turning clipping off leaves an unclipped DC's painter as it was.
    if (!inf || m_dcClipped)
        m_painterClipChanged = true;
    m_appliedClipEpoch = PainterClipEpoch::Step();
    m_appliedClipShift = shift;
    m_appliedClipValid = true;
}

void Graphics::ApplyClip() const
{
    bool inf = true;
    const QPainterPath clip = DeviceClip(&inf);
    const QTransform kept = m_painter->transform();
    SetPainterClip(inf, clip, GridShift(m_painter->testRenderHint(QPainter::Antialiasing)));
    if (m_painter->transform() != kept)
        m_painter->setTransform(kept);
}

bool Graphics::Prepare(bool antialias, bool pathClipLater) const
{
    if (!m_painter)
        return false;
    bool inf = true;
    const QPainterPath clip = DeviceClip(&inf);
    if (!inf && clip.boundingRect().isEmpty())
        return false;
    const QTransform shift = GridShift(antialias);
    REAL world[6];
    m_world.GetElements(world);
    PreparedTransform& kept = m_prepared;
    if (!kept.valid || std::memcmp(world, kept.world, sizeof world) != 0 || kept.pageUnit != m_pageUnit ||
        std::bit_cast<uint32_t>(kept.pageScale) != std::bit_cast<uint32_t>(m_pageScale) || kept.shift != shift) {
        std::memcpy(kept.world, world, sizeof world);
        kept.pageUnit = m_pageUnit;
        kept.pageScale = m_pageScale;
        kept.shift = shift;
        kept.w2d = WorldToDevice() * shift;
        kept.invertible = kept.w2d.isInvertible();
        kept.valid = true;
    }
    if (!kept.invertible)
        return false;
    const QTransform& w2d = kept.w2d;
    if (!pathClipLater || inf)
        SetPainterClip(inf, clip, shift);
    // Each setter makes the paint engine work its state out again, even for an equal value.
    if (m_painter->transform() != w2d)
        m_painter->setTransform(w2d);
    const bool smooth = m_interpolation != InterpolationModeNearestNeighbor;
    if (m_painter->testRenderHint(QPainter::Antialiasing) != antialias)
        m_painter->setRenderHint(QPainter::Antialiasing, antialias);
    if (m_painter->testRenderHint(QPainter::SmoothPixmapTransform) != smooth)
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    const QPainter::CompositionMode mode = m_compositing == CompositingModeSourceCopy ? QPainter::CompositionMode_Source
                                                                                       : QPainter::CompositionMode_SourceOver;
    if (m_painter->compositionMode() != mode)
        m_painter->setCompositionMode(mode);
    return true;
}

QBrush Graphics::DeviceBrush(const Brush* brush, const QPainterPath& worldArea) const
{
    // The painter's own transform, as Prepare set it.
    const QTransform w2d = m_painter ? m_painter->transform() : WorldToDevice();
    // A solid colour needs no area; the others are laid out over the exact device bounds.
    if (brush->GetType() == BrushTypeSolidColor)
        return brush->ToDeviceBrush(w2d, QRectF());
    QRectF bounds = w2d.map(worldArea).boundingRect();
    if (!m_deviceBounds.isEmpty())
        bounds = bounds.intersected(m_deviceBounds.adjusted(-2, -2, 2, 2));
    // Nothing outside the clip is painted: a brush laid out as an image (path gradients,
    // clamped textures) needs no pixels there, however large the filled figure is.
    bool unclipped = true;
    DeviceClip(&unclipped);
    if (!unclipped)
        bounds = bounds.intersected(DeviceClipAreaBounds().adjusted(-2, -2, 2, 2));
    // Textures sample each device pixel where the native grid has its centre: the painter's
    // own grid shift says how far that lies from Qt's pixel corner.
    QBrush qb = brush->GetType() == BrushTypeTextureFill
                    ? static_cast<const TextureBrush*>(brush)->ToDeviceBrushSampledAt(w2d, bounds, w2d.dx() - WorldToDevice().dx())
                    : brush->ToDeviceBrush(w2d, bounds);
    if (qb.style() == Qt::NoBrush)
        return qb;
    QTransform deviceLayout = qb.transform();
    if (brush->GetType() == BrushTypeHatchFill)
        deviceLayout = deviceLayout * QTransform::fromTranslate(m_originX, m_originY);
    // The painter draws under w2d; the brush was laid out in device space.
    qb.setTransform(deviceLayout * w2d.inverted());
    return qb;
}

GraphicsCall Graphics::MakeCall(const QString& name, const GraphicsPath* path, const Pen* pen, const Brush* brush,
                               const QString& text) const
{
    GraphicsCall call;
    call.name = name;
    if (path) {
        call.points = path->Points();
        call.types = path->Types();
    }
    call.worldToDevice = WorldToDevice();
    if (pen) {
        call.hasPen = true;
        Color c;
        if (pen->GetColor(&c) == Ok)
            call.penColor = c.GetValue();
        pen->GetLastStatus();
        call.penWidth = pen->GetWidth();
        call.dashStyle = pen->GetDashStyle();
        call.pen = std::make_shared<const Pen>(*pen);
    }
    if (brush) {
        call.hasBrush = true;
        call.brush.reset(brush->Clone());
        call.brushType = brush->GetType();
        if (brush->GetType() == BrushTypeSolidColor)
            call.brushColor = SolidColorOf(brush);
        else if (brush->GetType() == BrushTypeLinearGradient) {
            Color colors[2];
            static_cast<const LinearGradientBrush*>(brush)->GetLinearColors(colors);
            call.brushColor = colors[0].GetValue();
        }
    }
    bool inf = true;
    const QPainterPath clip = DeviceClip(&inf);
    call.clipBounds = inf ? QRectF() : clip.boundingRect();
    call.text = text;
    call.antialias = Smooths();
    const QTransform shift = GridShift(call.antialias);
    call.deviceTransform = call.worldToDevice * shift;
    call.clipped = !inf;
    if (!inf)
        call.deviceClip = ShiftedClip(clip, shift);
    if (path)
        call.fillMode = path->GetFillMode();
    return call;
}

void Graphics::Record(const QString& name, const GraphicsPath* path, const Pen* pen, const Brush* brush,
                      const QString& text) const
{
    if (m_recorder)
        m_recorder->Add(MakeCall(name, path, pen, brush, text));
}

void Graphics::RecordState(const QString& name, INT value) const
{
    if (!m_recorder)
        return;
    GraphicsCall call = MakeCall(name, nullptr, nullptr, nullptr);
    call.value = value;
    m_recorder->Add(std::move(call));
}

Status Graphics::RecordedState(Status status, const QString& name, INT value) const
{
    if (status == Ok)
        RecordState(name, value);
    return status;
}

Status Graphics::FillGraphicsPath(const QString& name, const Brush* brush, const GraphicsPath& path)
{
    if (!brush)
        return SetStatus(InvalidParameter);
    Record(name, &path, nullptr, brush);
    const bool keepable = !m_printer && !m_recording;
    const bool solid = brush->GetType() == BrushTypeSolidColor;
    const bool antialias = Smooths();
    // A fill landed from kept pixels needs no clip on the painter: setting one costs more.
    if (path.GetPointCount() == 0 || !Prepare(antialias, keepable && !solid))
        return Ok;
    if (keepable && solid) {
        // A solid colour needs no area, so a figure stamped before needs no QPainterPath.
        const QBrush qb = DeviceBrush(brush, QPainterPath());
        if (qb.style() == Qt::NoBrush)
            return SetStatus(InvalidParameter);
        // The area no clip edge cuts, worked out only for a fill that reads it: a figure stamped
        // before does not.
        std::optional<QRect> clearArea;
        const auto clear = [&] {
            if (!clearArea)
                clearArea = UnclippedDeviceArea();
            return *clearArea;
        };
        if (qb.style() == Qt::SolidPattern && RasterSourceOver(*m_painter))
            if (const std::optional<QRectF> box = AxisBox(path)) {
                if (FillDeviceRect(*m_painter, *box, qb.color(), clear(), RectSpans::Like::Path))
                    return Ok;
                if (OnWholePixels(m_painter->transform(), *box)) {
                    m_painter->fillRect(*box, qb.color());
                    return Ok;
                }
            }
        const auto made = [&] { return path.ToQPainterPath(); };
        if (SmallFillCache::Fill(*m_painter, path.Points().data(), path.Types().data(), path.GetPointCount(),
                                 path.GetFillMode() == FillModeWinding, qb.color(), made))
            return Ok;
        if (KeptFillRasters::Fill(*m_painter, path, qb, clear(), made))
            return Ok;
        if (qb.style() == Qt::SolidPattern && CoverageFill::Fill(*m_painter, path, qb.color(), clear(), made))
            return Ok;
        if (qb.style() == Qt::SolidPattern && ScanFill::WholePicture::Active() &&
            ScanFill::Fill(*m_painter, path, qb.color(), clear()))
            return Ok;
        m_painter->fillPath(path.ToQPainterPath(), qb);
        return Ok;
    }
    const QPainterPath q = path.ToQPainterPath();
    const QBrush qb = DeviceBrush(brush, q);
    if (qb.style() == Qt::NoBrush)
        return SetStatus(InvalidParameter);
    if (keepable) {
        bool inf = true;
        const QPainterPath clip = DeviceClip(&inf);
        const QRect clear = UnclippedDeviceArea();
        if (!clear.isEmpty() || inf) {
            if (KeptFillRasters::Fill(*m_painter, path, qb, clear, [&] { return q; }))
                return Ok;
        } else {
            const QPainterPath onDevice = ShiftedClip(clip, GridShift(antialias));
            if (KeptFillRasters::Fill(*m_painter, path, qb, m_deviceBounds.toAlignedRect(), [&] { return q; }, &onDevice))
                return Ok;
        }
        ApplyClip();
    }
    m_painter->fillPath(q, qb);
    return Ok;
}

Status Graphics::StrokePath(const QString& name, const Pen* pen, const GraphicsPath& path)
{
    if (!pen || !pen->IsValid())
        return SetStatus(InvalidParameter);
    Record(name, &path, pen, nullptr);
    if (path.GetPointCount() < 2 || !Prepare(Smooths()))
        return Ok;
    const qreal deviceScale = LengthScale(m_painter->transform());
    qreal width = pen->GetWidth() * LengthScale(pen->Transform().ToQTransform());
    // Unsmoothed, a line is at least one pixel wide: the engine fades thinner ones.
    if (m_aliased && width * deviceScale < 1.0 && deviceScale > 0)
        width = 1.0 / deviceScale;
    // Only a brush laid out over an area needs the stroke's bounds.
    QPainterPath boundsPath;
    if (pen->GetBrush()->GetType() != BrushTypeSolidColor)
        boundsPath.addRect(path.ToQPainterPath().boundingRect().adjusted(-width - 1, -width - 1, width + 1, width + 1));
    const QBrush qb = DeviceBrush(pen->GetBrush(), boundsPath);
    if (qb.style() == Qt::NoBrush)
        return SetStatus(InvalidParameter);
    // Pens one QPen cannot draw are filled as their outline, unless thinner than a pixel on
    // the device, where only a hairline shows anything.
    // The engine's dasher also starts its pattern again where the device's edge cuts the line, so
    // a scroll would move the dashes of a wide pen: those are laid out along the whole line.
    const bool wideDashes = !pen->DashLengths().empty() && width * deviceScale > 1.0;
    const bool native = !wideDashes
                        && (PenStroker::IsQtNative(*pen)
                            || (PenStroker::IsQtNativeOnClosedFigures(*pen) && PenStroker::AllFiguresClosed(path)));
    if (!native && pen->GetWidth() * deviceScale >= 1.0) {
        const REAL flatness = REAL(0.25 / deviceScale);
        if (m_printer || m_recording || KeptFillRasters::OneOffPaint::Active()) {
            m_painter->fillPath(PenStroker::Outline(*pen, path, flatness), qb);
            return Ok;
        }
        const QPainterPath outline = PenStroker::KeptOutline(*pen, path, flatness);
        if (!KeptFillRasters::Fill(*m_painter, outline, qb, UnclippedDeviceArea()))
            m_painter->fillPath(outline, qb);
        return Ok;
    }
    if (!m_printer && !m_recording)
        if (const std::optional<QRectF> box = AxisBox(path); box && StrokeWholePixelBox(*pen, qb, width, *box))
            return Ok;
    const QPainterPath lines = LinesToStroke(path, deviceScale, width * deviceScale);
    QPen qp = NativePen(*pen, qb, width);
    if (m_printer || m_recording) {
        m_painter->strokePath(lines, qp);
        return Ok;
    }
    FadeThinPen(qp, *m_painter, width * deviceScale);
    // Worked out only for the lines written as pixels.
    const auto pixels = [this] { return PixelClipRect(m_painter->testRenderHint(QPainter::Antialiasing)); };
    if (qp.style() == Qt::CustomDashLine && DrawsHairline(qp, deviceScale, true)) {
        // The line drawer's dashes restart where the device's edge cuts a line: these are laid
        // along the whole line, so a scroll keeps them where they were.
        const QPainterPath dashes = HairlineSpans::Dashes(lines, deviceScale, qp.dashPattern(), qp.dashOffset(),
                                                          qp.capStyle() == Qt::FlatCap ? 0.0 : 0.5);
        if (!dashes.isEmpty()) {
            qp.setStyle(Qt::SolidLine);
            qp.setCapStyle(Qt::FlatCap);
            if (!HairlineSpans::Stroke(*m_painter, dashes, qp.color(), pixels()))
                m_painter->strokePath(dashes, qp);
            return Ok;
        }
    }
    if (DrawsHairline(qp, deviceScale) && HairlineSpans::Stroke(*m_painter, lines, qp.color(), pixels()))
        return Ok;
    m_painter->strokePath(lines, qp);
    return Ok;
}

bool Graphics::StrokeWholePixelBox(const Pen& pen, const QBrush& brush, qreal width, const QRectF& r) const
{
    const LineJoin join = pen.GetLineJoin();
    if (brush.style() != Qt::SolidPattern || !pen.DashLengths().empty() || !(width > 0) || pen.GetStartCap() != LineCapFlat
        || (join != LineJoinMiter && join != LineJoinMiterClipped) || pen.GetMiterLimit() < 1.5f
        || !RasterSourceOver(*m_painter))
        return false;
    const QTransform& t = m_painter->transform();
    if (t.type() > QTransform::TxScale || std::fabs(t.m11()) != std::fabs(t.m22()))
        return false;
    const qreal deviceWidth = width * std::fabs(t.m11());
    const qreal half = width / 2;
    const QRectF outer = r.adjusted(-half, -half, half, half), inner = r.adjusted(half, half, -half, -half);
    if (!(inner.width() > 0 && inner.height() > 0))
        return false;
    // Qt draws a line one pixel wide with its own line drawer: each side runs from corner to
    // corner through pixel centres, so a corner pixel is half covered by either side. A wider
    // line is the band between two rectangles with mitred corners, each pixel covered once.
    const bool hairline = deviceWidth == 1;
    if (hairline ? !m_painter->testRenderHint(QPainter::Antialiasing) || !OnWholePixels(t, outer)
                 : !(deviceWidth > 1) || !OnWholePixels(t, outer) || !OnWholePixels(t, inner))
        return false;
    const QRectF across = hairline ? r : outer; // how far the top and bottom sides reach
    const QRectF down = hairline ? r : inner;   // and the left and right ones
    const QColor colour = brush.color();
    const QRectF sides[] = {QRectF(QPointF(across.left(), outer.top()), QPointF(across.right(), inner.top())),
                            QRectF(QPointF(across.left(), inner.bottom()), QPointF(across.right(), outer.bottom())),
                            QRectF(QPointF(outer.left(), down.top()), QPointF(inner.left(), down.bottom())),
                            QRectF(QPointF(inner.right(), down.top()), QPointF(outer.right(), down.bottom()))};
    // The sides do not overlap: each is filled alone, as spans where it can be.
    const QRect clear = UnclippedDeviceArea();
    for (const QRectF& side : sides)
        if (!FillDeviceRect(*m_painter, side, colour, clear, RectSpans::Like::FillRect))
            m_painter->fillRect(side, colour);
    return true;
}

QPen Graphics::NativePen(const Pen& pen, const QBrush& brush, qreal width)
{
    const std::vector<REAL>& dashes = pen.DashLengths();
    Qt::PenCapStyle cap = Qt::FlatCap;
    if (!dashes.empty())
        cap = pen.GetDashCap() == DashCapRound ? Qt::RoundCap : Qt::FlatCap;
    else if (pen.GetStartCap() == LineCapSquare)
        cap = Qt::SquareCap;
    else if (pen.GetStartCap() == LineCapRound)
        cap = Qt::RoundCap;
    QPen qp(brush, width, Qt::SolidLine, cap, QtJoin(pen.GetLineJoin()));
    qp.setMiterLimit(pen.GetMiterLimit());
    if (!dashes.empty()) {
        QList<qreal> pattern;
        for (REAL d : dashes)
            pattern << d;
        if (pattern.size() % 2)
            pattern << pattern; // Qt wants on-off pairs: an odd pattern repeats once
        qp.setDashPattern(pattern);
        qp.setDashOffset(pen.GetDashOffset());
    }
    return qp;
}

// ---------------------------------------------------------------- paths and shapes

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return StrokePath(QStringLiteral("DrawPath"), pen, *path);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!path)
        return SetStatus(InvalidParameter);
    return FillGraphicsPath(QStringLiteral("FillPath"), brush, *path);
}

Status Graphics::FillRegion(const Brush* brush, const Region* region)
{
    if (!brush || !region)
        return SetStatus(InvalidParameter);
    Record(QStringLiteral("FillRegion"), nullptr, nullptr, brush);
    if (!Prepare(Smooths()))
        return Ok;
    QPainterPath area = region->Path();
    if (region->Infinite()) {
        area = QPainterPath();
        area.addRect(WorldToDevice().inverted().mapRect(m_deviceBounds));
    }
    const QBrush qb = DeviceBrush(brush, area);
    if (qb.style() == Qt::NoBrush)
        return SetStatus(InvalidParameter);
    m_painter->fillPath(area, qb);
    return Ok;
}

Status Graphics::Clear(const Color& color)
{
    if (m_recorder) {
        GraphicsCall call = MakeCall(QStringLiteral("Clear"), nullptr, nullptr, nullptr);
        call.brushColor = color.GetValue();
        m_recorder->Add(std::move(call));
    }
    if (!Prepare(false))
        return Ok;
    m_painter->setTransform(QTransform());
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->fillRect(m_deviceBounds, QColor::fromRgba(color.GetValue()));
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return Ok;
}

namespace {
bool FiniteAll(std::initializer_list<REAL> values)
{
    for (REAL v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Integer points as floats; the few points of a marker or a face need no allocation.
class FloatPoints {
public:
    template <typename P> FloatPoints(const P* points, INT count)
    {
        PointF* out = m_small.data();
        if (count > INT(m_small.size())) {
            m_large.resize(size_t(count));
            out = m_large.data();
        }
        for (INT i = 0; i < count; ++i)
            out[i] = PointF(REAL(points[i].X), REAL(points[i].Y));
        m_data = out;
    }
    FloatPoints(const FloatPoints&) = delete;
    FloatPoints& operator=(const FloatPoints&) = delete;
    const PointF* data() const { return m_data; }

private:
    std::array<PointF, 16> m_small;
    std::vector<PointF> m_large;
    const PointF* m_data = nullptr;
};

}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    if (!FiniteAll({x1, y1, x2, y2}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddLine(x1, y1, x2, y2);
    return StrokePath(QStringLiteral("DrawLine"), pen, p);
}
Status Graphics::DrawLine(const Pen* pen, const PointF& a, const PointF& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }
Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) { return DrawLine(pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2)); }
Status Graphics::DrawLine(const Pen* pen, const Point& a, const Point& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddLines(points, count);
    return StrokePath(QStringLiteral("DrawLines"), pen, p);
}
Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return DrawLines(pen, f.data(), count);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& r)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height}))
        return SetStatus(InvalidParameter);
    if (r.Width <= 0 || r.Height <= 0)
        return Ok; // nothing to draw, as GDI+ draws nothing for such a rectangle
    GraphicsPath p;
    p.AddRectangle(r);
    return StrokePath(QStringLiteral("DrawRectangle"), pen, p);
}
Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h) { return DrawRectangle(pen, RectF(x, y, w, h)); }
Status Graphics::DrawRectangle(const Pen* pen, const Rect& r) { return DrawRectangle(pen, RectF(r)); }
Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT w, INT h) { return DrawRectangle(pen, RectF(REAL(x), REAL(y), REAL(w), REAL(h))); }
Status Graphics::DrawRectangles(const Pen* pen, const RectF* rects, INT count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        DrawRectangle(pen, rects[i]);
    return Ok;
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& r)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddEllipse(r);
    return StrokePath(QStringLiteral("DrawEllipse"), pen, p);
}
Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL w, REAL h) { return DrawEllipse(pen, RectF(x, y, w, h)); }
Status Graphics::DrawEllipse(const Pen* pen, const Rect& r) { return DrawEllipse(pen, RectF(r)); }
Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT w, INT h) { return DrawEllipse(pen, RectF(REAL(x), REAL(y), REAL(w), REAL(h))); }

Status Graphics::DrawArc(const Pen* pen, const RectF& r, REAL start, REAL sweep)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height, start, sweep}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddArc(r, start, sweep);
    return StrokePath(QStringLiteral("DrawArc"), pen, p);
}
Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL s, REAL sw) { return DrawArc(pen, RectF(x, y, w, h), s, sw); }
Status Graphics::DrawArc(const Pen* pen, const Rect& r, REAL s, REAL sw) { return DrawArc(pen, RectF(r), s, sw); }
Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT w, INT h, REAL s, REAL sw)
{
    GraphicsPath p;
    p.AddArc(x, y, w, h, s, sw);
    return StrokePath(QStringLiteral("DrawArc"), pen, p);
}

Status Graphics::DrawPie(const Pen* pen, const RectF& r, REAL start, REAL sweep)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height, start, sweep}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddPie(r, start, sweep);
    return StrokePath(QStringLiteral("DrawPie"), pen, p);
}
Status Graphics::DrawPie(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL s, REAL sw) { return DrawPie(pen, RectF(x, y, w, h), s, sw); }
Status Graphics::DrawPie(const Pen* pen, const Rect& r, REAL s, REAL sw) { return DrawPie(pen, RectF(r), s, sw); }

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddPolygon(points, count);
    return StrokePath(QStringLiteral("DrawPolygon"), pen, p);
}
Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return DrawPolygon(pen, f.data(), count);
}

Status Graphics::DrawBezier(const Pen* pen, const PointF& a, const PointF& b, const PointF& c, const PointF& d)
{
    GraphicsPath p;
    p.AddBezier(a, b, c, d);
    return StrokePath(QStringLiteral("DrawBezier"), pen, p);
}
Status Graphics::DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    return DrawBezier(pen, PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}
Status Graphics::DrawBezier(const Pen* pen, const Point& a, const Point& b, const Point& c, const Point& d)
{
    return DrawBezier(pen, PointF(a), PointF(b), PointF(c), PointF(d));
}
Status Graphics::DrawBeziers(const Pen* pen, const PointF* points, INT count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddBeziers(points, count);
    return StrokePath(QStringLiteral("DrawBeziers"), pen, p);
}
Status Graphics::DrawBeziers(const Pen* pen, const Point* points, INT count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return DrawBeziers(pen, f.data(), count);
}

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count) { return DrawCurve(pen, points, count, 0.5f); }
Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension)
{
    if (!points || count < 2)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddCurve(points, count, tension);
    return StrokePath(QStringLiteral("DrawCurve"), pen, p);
}
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count) { return DrawCurve(pen, points, count, 0.5f); }
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return DrawCurve(pen, f.data(), count, tension);
}
Status Graphics::DrawClosedCurve(const Pen* pen, const PointF* points, INT count) { return DrawClosedCurve(pen, points, count, 0.5f); }
Status Graphics::DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddClosedCurve(points, count, tension);
    return StrokePath(QStringLiteral("DrawClosedCurve"), pen, p);
}
Status Graphics::DrawClosedCurve(const Pen* pen, const Point* points, INT count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return DrawClosedCurve(pen, f.data(), count, 0.5f);
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& r)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height}))
        return SetStatus(InvalidParameter);
    if (r.Width <= 0 || r.Height <= 0)
        return Ok; // an empty or negative box fills nothing
    GraphicsPath p;
    p.AddRectangle(r);
    return FillGraphicsPath(QStringLiteral("FillRectangle"), brush, p);
}
Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return FillRectangle(brush, RectF(x, y, w, h)); }
Status Graphics::FillRectangle(const Brush* brush, const Rect& r) { return FillRectangle(brush, RectF(r)); }
Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT w, INT h) { return FillRectangle(brush, RectF(REAL(x), REAL(y), REAL(w), REAL(h))); }
Status Graphics::FillRectangles(const Brush* brush, const RectF* rects, INT count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        FillRectangle(brush, rects[i]);
    return Ok;
}
Status Graphics::FillRectangles(const Brush* brush, const Rect* rects, INT count)
{
    if (!rects || count <= 0)
        return SetStatus(InvalidParameter);
    for (INT i = 0; i < count; ++i)
        FillRectangle(brush, RectF(rects[i]));
    return Ok;
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& r)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddEllipse(r);
    return FillGraphicsPath(QStringLiteral("FillEllipse"), brush, p);
}
Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return FillEllipse(brush, RectF(x, y, w, h)); }
Status Graphics::FillEllipse(const Brush* brush, const Rect& r) { return FillEllipse(brush, RectF(r)); }
Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT w, INT h) { return FillEllipse(brush, RectF(REAL(x), REAL(y), REAL(w), REAL(h))); }

Status Graphics::FillPie(const Brush* brush, const RectF& r, REAL start, REAL sweep)
{
    if (!FiniteAll({r.X, r.Y, r.Width, r.Height, start, sweep}))
        return SetStatus(InvalidParameter);
    GraphicsPath p;
    p.AddPie(r, start, sweep);
    return FillGraphicsPath(QStringLiteral("FillPie"), brush, p);
}
Status Graphics::FillPie(const Brush* brush, REAL x, REAL y, REAL w, REAL h, REAL s, REAL sw) { return FillPie(brush, RectF(x, y, w, h), s, sw); }
Status Graphics::FillPie(const Brush* brush, const Rect& r, REAL s, REAL sw) { return FillPie(brush, RectF(r), s, sw); }

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    GraphicsPath p(fillMode);
    p.AddPolygon(points, count);
    return FillGraphicsPath(QStringLiteral("FillPolygon"), brush, p);
}
Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return FillPolygon(brush, f.data(), count, fillMode);
}
Status Graphics::FillClosedCurve(const Brush* brush, const PointF* points, INT count)
{
    return FillClosedCurve(brush, points, count, FillModeAlternate, 0.5f);
}
Status Graphics::FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fillMode, REAL tension)
{
    if (!points || count < 3)
        return SetStatus(InvalidParameter);
    GraphicsPath p(fillMode);
    p.AddClosedCurve(points, count, tension);
    return FillGraphicsPath(QStringLiteral("FillClosedCurve"), brush, p);
}
Status Graphics::FillClosedCurve(const Brush* brush, const Point* points, INT count)
{
    if (!points)
        return SetStatus(InvalidParameter);
    const FloatPoints f(points, count);
    return FillClosedCurve(brush, f.data(), count);
}

Status Graphics::FillPathPerPixel(const GraphicsPath* path, const PixelRowShader& shade)
{
    if (!path || !shade)
        return SetStatus(InvalidParameter);
    if (m_recorder || m_printer || !m_painter || !m_painter->paintEngine() ||
        m_painter->paintEngine()->type() != QPaintEngine::Raster || !m_painter->device())
        return NotImplemented;
    if (path->GetPointCount() == 0 || !Prepare(Smooths()))
        return Ok;
    const QPainterPath area = path->ToQPainterPath();
    const QTransform w2d = m_painter->transform();
    bool invertible = false;
    const QTransform d2w = w2d.inverted(&invertible);
    if (!invertible)
        return Ok;
    // Only the pixels the fill can reach: the area within the device and the clip.
    const QPaintDevice* device = m_painter->device();
    QRectF box = w2d.map(area).boundingRect().intersected(QRectF(0, 0, device->width(), device->height()));
    if (m_painter->hasClipping())
        box = box.intersected(w2d.mapRect(m_painter->clipBoundingRect()));
    const QRect pixels = box.toAlignedRect();
    if (pixels.isEmpty())
        return Ok;
    if (qint64(pixels.width()) * pixels.height() > kMaxPerPixelArea)
        return NotImplemented;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return NotImplemented;
    const QPointF step = d2w.map(QPointF(1, 0)) - d2w.map(QPointF(0, 0));
    std::vector<ARGB> row(size_t(pixels.width()));
    for (int y = 0; y < pixels.height(); ++y) {
        const QPointF first = d2w.map(QPointF(pixels.left() + 0.5, pixels.top() + y + 0.5));
        shade(PointF(REAL(first.x()), REAL(first.y())), PointF(REAL(step.x()), REAL(step.y())), INT(pixels.width()),
              row.data());
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            out[x] = qPremultiply(QRgb(row[size_t(x)]));
    }
    // The image lies on the device pixels it was worked out for, whatever the world transform.
    QBrush brush(image);
    brush.setTransform(QTransform::fromTranslate(pixels.left(), pixels.top()) * d2w);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter->fillPath(area, brush);
    return Ok;
}

// ---------------------------------------------------------------- text

REAL Graphics::FontEmInWorld(const Font* font) const
{
    if (font->GetUnit() == UnitWorld)
        return font->GetSize();
    const QTransform page = PageTransform();
    const qreal pagePerPixel = page.m22() != 0 ? 1.0 / page.m22() : 1.0;
    return REAL(font->EmSizeInPixels(m_dpiY) * pagePerPixel);
}

void Graphics::ClipToLayout(const TextLayout& layout) const
{
    if (layout.Clips()) {
        const RectF c = layout.ClipRect();
        m_painter->setClipRect(QRectF(c.X, c.Y, c.Width, c.Height), Qt::IntersectClip);
        m_appliedClipValid = false;
        m_painterClipChanged = true;
    }
}

Status Graphics::DrawLaidString(const QString& text, const Font* font, const RectF& layoutRect, bool atPoint,
                                const StringFormat* format, const Brush* brush)
{
    if (!font || !brush || !font->IsAvailable())
        return SetStatus(InvalidParameter);
    if (m_recorder) {
        GraphicsCall call = MakeCall(QStringLiteral("DrawString"), nullptr, nullptr, brush, text);
        font->Family().GetFamilyName(call.fontFamily);
        call.fontSize = font->GetSize();
        call.fontStyle = font->GetStyle();
        call.fontUnit = font->GetUnit();
        call.layout = atPoint ? RectF(layoutRect.X, layoutRect.Y, 0, 0) : layoutRect;
        call.fontEm = FontEmInWorld(font);
        if (format) {
            call.alignment = format->GetAlignment();
            call.lineAlignment = format->GetLineAlignment();
            call.formatFlags = format->GetFormatFlags();
        }
        m_recorder->Add(std::move(call));
    }
    if (text.isEmpty())
        return Ok;
    TextLayout layout;
    const REAL em = FontEmInWorld(font);
    const Status s = atPoint ? layout.LayAtPoint(text, &font->Family(), font->GetStyle(), em,
                                                 PointF(layoutRect.X, layoutRect.Y), format)
                             : layout.Lay(text, &font->Family(), font->GetStyle(), em, layoutRect, format);
    if (s != Ok)
        return SetStatus(s);
    const bool aa = m_textHint != TextRenderingHintSingleBitPerPixel && m_textHint != TextRenderingHintSingleBitPerPixelGridFit;
    if (!Prepare(aa))
        return Ok;
    QPainterPath bars;
    for (const RectF& bar : layout.Decorations())
        bars.addRect(QRectF(bar.X, bar.Y, bar.Width, bar.Height));
    bars.setFillRule(Qt::WindingFill);
    if (brush->GetType() == BrushTypeSolidColor) {
        const QBrush qb = DeviceBrush(brush, bars);
        if (qb.style() == Qt::NoBrush)
            return SetStatus(InvalidParameter);
        ClipToLayout(layout);
        if (GlyphImageCache::Draw(*m_painter, layout, qb.color())) {
            if (!bars.isEmpty())
                m_painter->fillPath(bars, qb);
            return Ok;
        }
    }
    QPainterPath glyphs = layout.GlyphOutlines();
    glyphs.addPath(bars);
    glyphs.setFillRule(Qt::WindingFill);
    const QBrush qb = DeviceBrush(brush, glyphs);
    if (qb.style() == Qt::NoBrush)
        return SetStatus(InvalidParameter);
    ClipToLayout(layout);
    m_painter->fillPath(glyphs, qb);
    return Ok;
}

Status Graphics::DrawString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush)
{
    if (!string)
        return SetStatus(InvalidParameter);
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    return DrawString(text, font, layoutRect, format, brush);
}

Status Graphics::DrawString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush)
{
    if (!string)
        return SetStatus(InvalidParameter);
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    return DrawString(text, font, origin, format, brush);
}

Status Graphics::DrawString(const char16_t* string, INT length, const Font* font, const PointF& origin, const Brush* brush)
{
    return DrawString(string, length, font, origin, nullptr, brush);
}

Status Graphics::DrawString(const QString& string, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush)
{
    const bool atPoint = layoutRect.Width == 0 && layoutRect.Height == 0;
    return DrawLaidString(string, font, layoutRect, atPoint, format, brush);
}

Status Graphics::DrawString(const QString& string, const Font* font, const PointF& origin, const StringFormat* format,
                            const Brush* brush)
{
    return DrawLaidString(string, font, RectF(origin.X, origin.Y, 0, 0), true, format, brush);
}

Status Graphics::MeasureLaidString(const QString& text, const Font* font, const RectF& layoutRect, bool atPoint,
                                   const StringFormat* format, RectF* box, INT* fitted, INT* lines) const
{
    if (!font || !box || !font->IsAvailable())
        return SetStatus(InvalidParameter);
    TextLayout layout;
    const REAL em = FontEmInWorld(font);
    const Status s = atPoint ? layout.LayAtPoint(text, &font->Family(), font->GetStyle(), em,
                                                 PointF(layoutRect.X, layoutRect.Y), format)
                             : layout.Lay(text, &font->Family(), font->GetStyle(), em, layoutRect, format);
    if (s != Ok)
        return SetStatus(s);
    *box = layout.MeasuredBox();
    if (fitted)
        *fitted = layout.CodepointsFitted();
    if (lines)
        *lines = layout.LinesFilled();
    return Ok;
}

Status Graphics::MeasureString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                               const StringFormat* format, RectF* boundingBox, INT* codepointsFitted,
                               INT* linesFilled) const
{
    if (!string)
        return SetStatus(InvalidParameter);
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    const bool atPoint = layoutRect.Width == 0 && layoutRect.Height == 0;
    return MeasureLaidString(text, font, layoutRect, atPoint, format, boundingBox, codepointsFitted, linesFilled);
}

Status Graphics::MeasureString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                               const StringFormat* format, RectF* boundingBox) const
{
    if (!string)
        return SetStatus(InvalidParameter);
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    return MeasureLaidString(text, font, RectF(origin.X, origin.Y, 0, 0), true, format, boundingBox, nullptr, nullptr);
}

Status Graphics::MeasureString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const
{
    return MeasureString(string, length, font, layoutRect, nullptr, boundingBox);
}

Status Graphics::MeasureString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const
{
    return MeasureString(string, length, font, origin, nullptr, boundingBox);
}

Status Graphics::MeasureString(const QString& string, const Font* font, const RectF& layoutRect,
                               const StringFormat* format, RectF* boundingBox) const
{
    const bool atPoint = layoutRect.Width == 0 && layoutRect.Height == 0;
    return MeasureLaidString(string, font, layoutRect, atPoint, format, boundingBox, nullptr, nullptr);
}

// ---------------------------------------------------------------- images

QRectF Graphics::ImageArea(Image* image)
{
    if (!image)
        return QRectF();
    if (image->GetType() == ImageTypeMetafile)
        return static_cast<Metafile*>(image)->GetEnhMetaFile() ? QRectF(0, 0, image->GetWidth(), image->GetHeight())
                                                               : QRectF();
    const QImage* pixels = image->GetNativeImage();
    return pixels ? QRectF(pixels->rect()) : QRectF();
}

Status Graphics::DrawMetafileMapped(Metafile* metafile, const QRectF& source, const QTransform& sourceToWorld)
{
    if (!metafile->GetEnhMetaFile())
        return SetStatus(InvalidParameter);
    if (source.isEmpty())
        return Ok;
    // Played in the picture's own pixels under the mapping, clipped to the part asked for.
    const GraphicsState state = Save();
    const Matrix onto(REAL(sourceToWorld.m11()), REAL(sourceToWorld.m12()), REAL(sourceToWorld.m21()),
                      REAL(sourceToWorld.m22()), REAL(sourceToWorld.dx()), REAL(sourceToWorld.dy()));
    MultiplyTransform(&onto, MatrixOrderPrepend);
    const QRectF all(0, 0, metafile->GetWidth(), metafile->GetHeight());
    if (!source.contains(all))
        SetClip(RectF(REAL(source.x()), REAL(source.y()), REAL(source.width()), REAL(source.height())),
                CombineModeIntersect);
    const Status status = metafile->Play(this, RectF(0, 0, REAL(all.width()), REAL(all.height())));
    Restore(state);
    return status;
}

Status Graphics::DrawImageMapped(Image* image, const QRectF& source, const QTransform& sourceToWorld, const QString& name)
{
    if (image && image->GetType() == ImageTypeMetafile)
        return DrawMetafileMapped(static_cast<Metafile*>(image), source, sourceToWorld);
    const QImage* pixels = image ? image->GetNativeImage() : nullptr;
    if (!pixels || pixels->isNull())
        return SetStatus(InvalidParameter);
    if (m_recorder) {
        GraphicsPath frame;
        const QRectF world = sourceToWorld.mapRect(source);
        frame.AddRectangle(RectF(REAL(world.x()), REAL(world.y()), REAL(world.width()), REAL(world.height())));
        GraphicsCall call = MakeCall(name, &frame, nullptr, nullptr);
        call.image = *pixels;
        call.imageSource = source;
        call.imageToWorld = sourceToWorld;
        call.deviceTransform = call.worldToDevice; // images are drawn without the grid shift
        m_recorder->Add(std::move(call));
    }
    if (source.isEmpty() || !Prepare(false))
        return Ok;
    QTransform full = sourceToWorld * m_painter->transform();
    // Pixels that land one on one on whole device pixels are copied, not resampled: rounding
    // in the transforms must not send them down the slow path.
    if (full.type() <= QTransform::TxScale && std::abs(full.m11() - 1.0) < 1e-6 && std::abs(full.m22() - 1.0) < 1e-6 &&
        std::abs(full.dx() - std::round(full.dx())) < 1e-4 && std::abs(full.dy() - std::round(full.dy())) < 1e-4)
        full = QTransform::fromTranslate(std::round(full.dx()), std::round(full.dy()));
    m_painter->setTransform(full);
    m_painter->drawImage(source, *pixels, source);
    return Ok;
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y)
{
    const QRectF area = ImageArea(image);
    if (area.isNull())
        return SetStatus(InvalidParameter);
    return DrawImageMapped(image, area, QTransform::fromTranslate(x, y), QStringLiteral("DrawImage"));
}

Status Graphics::DrawImage(Image* image, const RectF& dest)
{
    const QRectF area = ImageArea(image);
    if (area.isEmpty() || !FiniteAll({dest.X, dest.Y, dest.Width, dest.Height}))
        return SetStatus(InvalidParameter);
    const QTransform t(dest.Width / area.width(), 0, 0, dest.Height / area.height(), dest.X, dest.Y);
    return DrawImageMapped(image, area, t, QStringLiteral("DrawImage"));
}
Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL w, REAL h) { return DrawImage(image, RectF(x, y, w, h)); }
Status Graphics::DrawImage(Image* image, const Rect& r) { return DrawImage(image, RectF(r)); }
Status Graphics::DrawImage(Image* image, INT x, INT y, INT w, INT h) { return DrawImage(image, RectF(REAL(x), REAL(y), REAL(w), REAL(h))); }

Status Graphics::DrawImage(Image* image, const PointF* destPoints, INT count)
{
    const QRectF area = ImageArea(image);
    if (area.isEmpty() || !destPoints || count != 3)
        return SetStatus(InvalidParameter);
    const qreal iw = area.width(), ih = area.height();
    const PointF& p0 = destPoints[0];
    const PointF& p1 = destPoints[1];
    const PointF& p2 = destPoints[2];
    const QTransform t((p1.X - p0.X) / iw, (p1.Y - p0.Y) / iw, (p2.X - p0.X) / ih, (p2.Y - p0.Y) / ih, p0.X, p0.Y);
    return DrawImageMapped(image, area, t, QStringLiteral("DrawImage"));
}

Status Graphics::DrawImage(Image* image, const RectF& dest, REAL sx, REAL sy, REAL sw, REAL sh, Unit)
{
    if (!image || !FiniteAll({dest.X, dest.Y, dest.Width, dest.Height, sx, sy, sw, sh}) || sw == 0 || sh == 0)
        return SetStatus(InvalidParameter);
    const qreal kx = dest.Width / sw, ky = dest.Height / sh;
    const QTransform t(kx, 0, 0, ky, dest.X - sx * kx, dest.Y - sy * ky);
    return DrawImageMapped(image, QRectF(sx, sy, sw, sh), t, QStringLiteral("DrawImage"));
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT sx, INT sy, INT sw, INT sh, Unit unit)
{
    return DrawImage(image, RectF(dest), REAL(sx), REAL(sy), REAL(sw), REAL(sh), unit);
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL sx, REAL sy, REAL sw, REAL sh, Unit unit)
{
    return DrawImage(image, RectF(x, y, sw, sh), sx, sy, sw, sh, unit);
}

} // namespace Gdiplus
