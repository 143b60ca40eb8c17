#include "platform/gdiplus/PathGradientBrush.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/PathGradientRasterizer.h"
#include "platform/gdiplus/RecentCache.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace Gdiplus {

namespace {

// Largest image the brush renders for one fill; beyond it the image is coarser than the device.
constexpr double MaxImagePixels = 8.0 * 1024 * 1024;
// Flatness of the boundary in the space it is flattened in (device pixels when painting).
constexpr REAL BoundaryFlatness = 0.25f;

bool IsFinite(REAL v)
{
    return std::isfinite(v);
}

ARGB LerpArgb(ARGB p, ARGB q, float f)
{
    if (p == q)
        return p;
    auto channel = [&](int shift) {
        const float a = float((p >> shift) & 0xFF), b = float((q >> shift) & 0xFF);
        return ARGB(std::clamp(int(a + (b - a) * f + 0.5f), 0, 255)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

bool ValidPositions(const REAL* positions, INT count)
{
    if (!positions || count < 2 || positions[0] != 0.0f || positions[count - 1] != 1.0f)
        return false;
    return std::all_of(positions, positions + count, IsFinite);
}

QPointF Map(const QTransform& m, const PointF& p)
{
    return m.map(QPointF(p.X, p.Y));
}

// The points Flatten gives for the brush's figures under `toPixels`, without their colours,
// figure by figure.
template <typename Figures>
std::vector<std::vector<PointF>> FlatPoints(const Figures& figures, const QTransform& toPixels)
{
    std::vector<std::vector<PointF>> out;
    for (const auto& f : figures) {
        const auto mapped = [&](size_t i) {
            const QPointF q = Map(toPixels, f.points[i]);
            return PointF(REAL(q.x()), REAL(q.y()));
        };
        std::vector<PointF> points;
        for (size_t i = 0; i < f.points.size();) {
            if (i > 0 && f.types[i] == PathPointTypeBezier && i + 2 < f.points.size()) {
                const PointF start = points.back();
                PathFlattener::FlattenCubic(start, mapped(i), mapped(i + 1), mapped(i + 2), BoundaryFlatness, points);
                i += 3;
            } else {
                points.push_back(mapped(i++));
            }
        }
        if (points.size() >= 2 && points.back() == points.front())
            points.pop_back();
        if (points.size() >= 2)
            out.push_back(std::move(points));
    }
    return out;
}

} // namespace

PathGradientBrush::PathGradientBrush(const GraphicsPath* path)
    : TransformedBrush(BrushTypePathGradient)
{
    if (!path || path->GetPointCount() == 0) {
        Fail(InvalidParameter);
        return;
    }
    const auto& points = path->Points();
    const auto& types = path->Types();
    // Each figure from its start point up to the next start, its lists made at their size.
    for (size_t first = 0; first < points.size();) {
        size_t end = first + 1;
        while (end < points.size() && (types[end] & PathPointTypePathTypeMask) != PathPointTypeStart)
            ++end;
        Figure& f = m_figures.emplace_back();
        f.firstIndex = INT(first);
        f.points.assign(points.begin() + std::ptrdiff_t(first), points.begin() + std::ptrdiff_t(end));
        f.types.reserve(end - first);
        for (size_t i = first; i < end; ++i)
            f.types.push_back(BYTE(types[i] & PathPointTypePathTypeMask));
        first = end;
    }
    m_pointCount = path->GetPointCount();
    m_fillMode = path->GetFillMode();
    InitDefaults();
}

PathGradientBrush::PathGradientBrush(const PointF* points, INT count, WrapMode wrapMode)
    : TransformedBrush(BrushTypePathGradient)
{
    InitPolygon(points, count, wrapMode);
}

PathGradientBrush::PathGradientBrush(const Point* points, INT count, WrapMode wrapMode)
    : TransformedBrush(BrushTypePathGradient)
{
    std::vector<PointF> converted;
    if (points && count > 0)
        converted.assign(points, points + count);
    InitPolygon(converted.data(), count, wrapMode);
}

void PathGradientBrush::InitPolygon(const PointF* points, INT count, WrapMode wrapMode)
{
    if (!points || count < 2 || wrapMode < WrapModeTile || wrapMode > WrapModeClamp) {
        Fail(InvalidParameter);
        return;
    }
    Figure figure;
    figure.points.assign(points, points + count);
    figure.types.assign(size_t(count), BYTE(PathPointTypeLine));
    figure.types[0] = PathPointTypeStart;
    m_figures.push_back(std::move(figure));
    m_pointCount = count;
    m_wrapMode = wrapMode;
    InitDefaults();
}

// Validates the boundary, then sets the rectangle (the bounds of the flattened boundary) and
// the default centre: the mean of the points as stored, control points and closing points
// included, as the native library takes it (an ellipse's lies right of its middle).
void PathGradientBrush::InitDefaults()
{
    double sumX = 0, sumY = 0;
    size_t stored = 0;
    for (const Figure& f : m_figures) {
        for (const PointF& p : f.points) {
            if (!IsFinite(p.X) || !IsFinite(p.Y)) {
                m_figures.clear();
                Fail(InvalidParameter);
                return;
            }
            sumX += p.X;
            sumY += p.Y;
            ++stored;
        }
    }
    // Each stored point, and each curve, flattens to one point at least: a figure of three
    // such steps keeps two points or more after a closing point on top of the start is dropped.
    // Only boundaries of fewer steps are flattened to see whether anything is left of them.
    const auto steps = [](const Figure& f) {
        size_t n = 0;
        for (size_t i = 0; i < f.points.size(); ++n)
            i += i > 0 && f.types[i] == PathPointTypeBezier && i + 2 < f.points.size() ? 3 : 1;
        return n;
    };
    const bool flatLeft = std::any_of(m_figures.begin(), m_figures.end(), [&](const Figure& f) { return steps(f) >= 3; })
                          || !FlatPoints(m_figures, QTransform()).empty();
    if (!flatLeft || stored == 0) {
        Fail(InvalidParameter);
        return;
    }
    m_center = PointF(REAL(sumX / double(stored)), REAL(sumY / double(stored)));
    m_valid = true;
}

// The bounds of what Flatten gives untransformed, worked out when first asked for: painting
// an unclamped brush needs them, a clamped one does not.
const RectF& PathGradientBrush::Bounds() const
{
    if (m_rect)
        return *m_rect;
    const auto flat = FlatPoints(m_figures, QTransform());
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    size_t n = 0;
    for (const auto& figure : flat) {
        for (const PointF& p : figure) {
            if (n++ == 0) {
                minX = maxX = p.X;
                minY = maxY = p.Y;
            }
            minX = std::min(minX, double(p.X));
            maxX = std::max(maxX, double(p.X));
            minY = std::min(minY, double(p.Y));
            maxY = std::max(maxY, double(p.Y));
        }
    }
    m_rect = RectF(REAL(minX), REAL(minY), REAL(maxX - minX), REAL(maxY - minY));
    return *m_rect;
}

Brush* PathGradientBrush::Clone() const
{
    return new PathGradientBrush(*this);
}

Status PathGradientBrush::Fail(Status s) const
{
    return SetStatus(s);
}

Status PathGradientBrush::CheckValid() const
{
    return m_valid ? Ok : Fail(InvalidParameter);
}

ARGB PathGradientBrush::SurroundAt(INT index) const
{
    return m_surroundColors[size_t(std::clamp<INT>(index, 0, INT(m_surroundColors.size()) - 1))];
}

// The boundary flattened in the space `toPixels` maps it to, each vertex with its surround
// colour; along a flattened curve the colour runs between the colours of its end points.
std::vector<std::vector<PathGradientBrush::FlatVertex>> PathGradientBrush::Flatten(const QTransform& toPixels) const
{
    std::vector<std::vector<FlatVertex>> out;
    std::vector<PointF> piece;
    for (const Figure& f : m_figures) {
        std::vector<FlatVertex> flat;
        const size_t n = f.points.size();
        auto mapped = [&](size_t i) {
            const QPointF p = Map(toPixels, f.points[i]);
            return PointF(REAL(p.x()), REAL(p.y()));
        };
        for (size_t i = 0; i < n;) {
            const bool bezier = i > 0 && f.types[i] == PathPointTypeBezier && i + 2 < n;
            if (!bezier) {
                flat.push_back({mapped(i), SurroundAt(f.firstIndex + INT(i))});
                ++i;
                continue;
            }
            // An affine map keeps a Bezier a Bezier: flatten it where the pixels are.
            piece.clear();
            const PointF start = flat.back().point;
            PathFlattener::FlattenCubic(start, mapped(i), mapped(i + 1), mapped(i + 2), BoundaryFlatness, piece);
            const ARGB from = SurroundAt(f.firstIndex + INT(i) - 1), to = SurroundAt(f.firstIndex + INT(i) + 2);
            double total = 0;
            std::vector<double> lengths;
            PointF prev = start;
            for (const PointF& p : piece) {
                total += std::hypot(double(p.X) - prev.X, double(p.Y) - prev.Y);
                lengths.push_back(total);
                prev = p;
            }
            for (size_t k = 0; k < piece.size(); ++k) {
                const float along = total > 0 ? float(lengths[k] / total) : 1.0f;
                flat.push_back({piece[k], LerpArgb(from, to, along)});
            }
            i += 3;
        }
        // A closing point on top of the start adds nothing to the fan.
        if (flat.size() >= 2 && flat.back().point == flat.front().point)
            flat.pop_back();
        if (flat.size() >= 2)
            out.push_back(std::move(flat));
    }
    return out;
}

namespace {

size_t ImageBytes(const QImage& image) { return size_t(image.sizeInBytes()); }

// Images painted before, by everything their painting reads: shapes make their brushes anew on
// every paint, and an unchanged one paints the same image again.
using PaintedImages = KeyedCache<QImage, size_t(32) << 20, ImageBytes>;

} // namespace

QImage PathGradientBrush::RenderImage(const QTransform& brushToImage, const QSize& size) const
{
    // Everything PaintImage reads, exactly, as it reads it: the stored points mapped to image
    // space, which is all the boundary is flattened from there (its colours follow from those
    // points and the surround colours), the centre and the focus map there. A figure moved by
    // whole pixels often maps to the same image coordinates, bit for bit, and then shares the
    // image.
    const QTransform focus = QTransform::fromTranslate(-m_center.X, -m_center.Y)
                             * QTransform::fromScale(m_focusX, m_focusY)
                             * QTransform::fromTranslate(m_center.X, m_center.Y);
    const QTransform innerMap = brushToImage.inverted() * focus * brushToImage;
    const QPointF center = Map(brushToImage, m_center);
    CacheKey& key = ThreadKey<PathGradientBrush>();
    key.Clear();
    key.Add(uint32_t(size.width()));
    key.Add(uint32_t(size.height()));
    for (const double v : {innerMap.m11(), innerMap.m12(), innerMap.m21(), innerMap.m22(), innerMap.dx(),
                           innerMap.dy(), center.x(), center.y()})
        key.Add(v);
    key.Add(uint32_t(m_fillMode));
    key.Add(uint32_t(m_centerColor.GetValue()));
    key.Add(uint32_t(m_gamma));
    key.AddAll(m_blendFactors);
    key.AddAll(m_blendPositions);
    key.AddAll(m_presetColors);
    key.AddAll(m_presetPositions);
    key.AddAll(m_surroundColors);
    key.Add(BoundaryFlatness);
    key.Add(uint32_t(m_figures.size()));
    for (const Figure& f : m_figures) {
        key.Add(uint32_t(f.firstIndex));
        key.Add(uint32_t(f.types.size()));
        for (const BYTE type : f.types)
            key.Add(uint32_t(type));
        for (const PointF& p : f.points) {
            const QPointF q = Map(brushToImage, p);
            key.Add(REAL(q.x()));
            key.Add(REAL(q.y()));
        }
    }
    thread_local PaintedImages painted;
    const size_t hash = HashOf(key);
    if (const QImage* image = painted.Find(hash, key))
        return *image;
    return painted.Keep(hash, key, PaintImage(brushToImage, size));
}

// Paints the fan of the flattened boundary into an image of `size` pixels, where `brushToImage`
// maps the boundary. Where the fan reaches beyond the boundary (a centre outside it, a
// non-convex outline) the image is cut back to the boundary's own area.
QImage PathGradientBrush::PaintImage(const QTransform& brushToImage, const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);

    const auto flat = Flatten(brushToImage);
    const QPointF center = Map(brushToImage, m_center);
    const QTransform focus = QTransform::fromTranslate(-m_center.X, -m_center.Y)
                             * QTransform::fromScale(m_focusX, m_focusY)
                             * QTransform::fromTranslate(m_center.X, m_center.Y);
    // Flattening happened in image space; the focus boundary is the same vertices scaled about
    // the centre in brush space.
    const QTransform imageToBrush = brushToImage.inverted();
    const QTransform innerMap = imageToBrush * focus * brushToImage;

    PathGradientColors colors;
    colors.centerColor = m_centerColor.GetValue();
    if (m_blendFactors.size() > 1) {
        colors.blendFactors = m_blendFactors;
        colors.blendPositions = m_blendPositions;
    }
    colors.presetColors = m_presetColors;
    colors.presetPositions = m_presetPositions;
    colors.gammaCorrection = m_gamma;
    PathGradientRasterizer rasterizer(center, colors);

    QPainterPath outline;
    outline.setFillRule(m_fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const auto& figure : flat) {
        std::vector<PathGradientVertex> vertices;
        vertices.reserve(figure.size());
        for (size_t i = 0; i < figure.size(); ++i) {
            const QPointF p(figure[i].point.X, figure[i].point.Y);
            vertices.push_back({p, innerMap.map(p), figure[i].color});
            if (i == 0)
                outline.moveTo(p);
            else
                outline.lineTo(p);
        }
        outline.closeSubpath();
        rasterizer.AddFigure(std::move(vertices));
    }
    rasterizer.Render(image);

    if (!rasterizer.FanMatchesBoundary()) {
        QImage mask(size, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(QColor(0, 0, 0, 255), 2.0 * PathGradientRasterizer::EdgeReach));
            p.setBrush(QColor(0, 0, 0, 255));
            p.drawPath(outline);
        }
        for (int y = 0; y < size.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const uchar* keep = mask.constScanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                if (!keep[x])
                    line[x] = 0;
            }
        }
    }
    return image;
}

QBrush PathGradientBrush::ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const
{
    if (!m_valid)
        return QBrush(Qt::NoBrush);
    const QTransform brushToDevice = m_transform.ToQTransform() * worldToDevice;
    const bool finite = std::isfinite(deviceBounds.left()) && std::isfinite(deviceBounds.right())
                        && std::isfinite(deviceBounds.top()) && std::isfinite(deviceBounds.bottom());
    // Far beyond any surface the area is cut to a range whole pixels can still count.
    const QRectF reachable(-1e9, -1e9, 2e9, 2e9);
    const QRect area = finite ? deviceBounds.intersected(reachable).toAlignedRect() : QRect();
    if (!brushToDevice.isAffine() || !brushToDevice.isInvertible() || area.isEmpty())
        return QBrush(Qt::transparent);

    const bool tiled = m_wrapMode != WrapModeClamp && !Bounds().IsEmptyArea();
    const RectF rect = tiled ? Bounds() : RectF();
    if (!tiled) {
        // The image covers the whole area: a texture brush repeats beyond its image.
        const double pixels = double(area.width()) * double(area.height());
        const double k = pixels > MaxImagePixels ? std::sqrt(MaxImagePixels / pixels) : 1.0;
        const QSize size(std::max(1, int(std::ceil(area.width() * k))), std::max(1, int(std::ceil(area.height() * k))));
        const QTransform deviceToImage = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(k, k);
        QBrush brush(RenderImage(brushToDevice * deviceToImage, size));
        brush.setTransform(deviceToImage.inverted());
        return brush;
    }

    // One tile of the bounding rectangle at device resolution; flips make a mirrored 2 x 2 tile.
    const double scale = std::max(std::hypot(brushToDevice.m11(), brushToDevice.m12()),
                                  std::hypot(brushToDevice.m21(), brushToDevice.m22()));
    double tileW = std::max(1.0, std::ceil(rect.Width * scale));
    double tileH = std::max(1.0, std::ceil(rect.Height * scale));
    if (tileW * tileH > MaxImagePixels / 4) {
        const double k = std::sqrt(MaxImagePixels / 4 / (tileW * tileH));
        tileW = std::max(1.0, std::floor(tileW * k));
        tileH = std::max(1.0, std::floor(tileH * k));
    }
    const QTransform brushToTile = QTransform::fromTranslate(-rect.X, -rect.Y)
                                   * QTransform::fromScale(tileW / rect.Width, tileH / rect.Height);
    QImage tile = RenderImage(brushToTile, QSize(int(tileW), int(tileH)));
    const bool flipX = m_wrapMode == WrapModeTileFlipX || m_wrapMode == WrapModeTileFlipXY;
    const bool flipY = m_wrapMode == WrapModeTileFlipY || m_wrapMode == WrapModeTileFlipXY;
    if (flipX || flipY) {
        QImage mirrored(tile.width() * (flipX ? 2 : 1), tile.height() * (flipY ? 2 : 1), tile.format());
        QPainter p(&mirrored);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, tile);
        if (flipX)
            p.drawImage(tile.width(), 0, tile.mirrored(true, false));
        if (flipY)
            p.drawImage(0, tile.height(), tile.mirrored(false, true));
        if (flipX && flipY)
            p.drawImage(tile.width(), tile.height(), tile.mirrored(true, true));
        p.end();
        tile = mirrored;
    }
    QBrush brush(tile);
    brush.setTransform(brushToTile.inverted() * brushToDevice);
    return brush;
}

Status PathGradientBrush::GetCenterPoint(PointF* point) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!point)
        return Fail(InvalidParameter);
    *point = m_center;
    return Ok;
}

Status PathGradientBrush::GetCenterPoint(Point* point) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!point)
        return Fail(InvalidParameter);
    *point = Point(RoundToInt(m_center.X), RoundToInt(m_center.Y));
    return Ok;
}

Status PathGradientBrush::SetCenterPoint(const PointF& point)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!IsFinite(point.X) || !IsFinite(point.Y))
        return Fail(InvalidParameter);
    m_center = point;
    return Ok;
}

Status PathGradientBrush::SetCenterPoint(const Point& point)
{
    return SetCenterPoint(PointF(point));
}

Status PathGradientBrush::GetCenterColor(Color* color) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!color)
        return Fail(InvalidParameter);
    *color = m_centerColor;
    return Ok;
}

Status PathGradientBrush::SetCenterColor(const Color& color)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    m_centerColor = color;
    return Ok;
}

INT PathGradientBrush::GetPointCount() const
{
    return m_valid ? m_pointCount : 0;
}

INT PathGradientBrush::GetSurroundColorCount() const
{
    return m_valid ? m_pointCount : 0;
}

Status PathGradientBrush::GetSurroundColors(Color* colors, INT* count) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!colors || !count || *count < m_pointCount)
        return Fail(InvalidParameter);
    for (INT i = 0; i < m_pointCount; ++i)
        colors[i] = Color(SurroundAt(i));
    *count = m_pointCount;
    return Ok;
}

Status PathGradientBrush::SetSurroundColors(const Color* colors, INT* count)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!colors || !count || *count < 1 || *count > m_pointCount)
        return Fail(InvalidParameter);
    m_surroundColors.clear();
    for (INT i = 0; i < *count; ++i)
        m_surroundColors.push_back(colors[i].GetValue());
    return Ok;
}

Status PathGradientBrush::GetFocusScales(REAL* x, REAL* y) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!x || !y)
        return Fail(InvalidParameter);
    *x = m_focusX;
    *y = m_focusY;
    return Ok;
}

Status PathGradientBrush::SetFocusScales(REAL x, REAL y)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!IsFinite(x) || !IsFinite(y))
        return Fail(InvalidParameter);
    m_focusX = x;
    m_focusY = y;
    return Ok;
}

INT PathGradientBrush::GetBlendCount() const
{
    if (!m_valid)
        return 0;
    return m_blendFactors.empty() ? 1 : INT(m_blendFactors.size());
}

Status PathGradientBrush::GetBlend(REAL* factors, REAL* positions, INT count) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!factors || !positions)
        return Fail(InvalidParameter);
    if (count < GetBlendCount())
        return Fail(InsufficientBuffer);
    if (m_blendFactors.empty()) {
        // No blend set: the plain ramp, reported as GDI+ does, one factor 1 at position 1.
        factors[0] = 1.0f;
        positions[0] = 1.0f;
        return Ok;
    }
    std::copy(m_blendFactors.begin(), m_blendFactors.end(), factors);
    std::copy(m_blendPositions.begin(), m_blendPositions.end(), positions);
    return Ok;
}

Status PathGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    // One factor alone stands for the plain ramp, as the brush reports it before any blend.
    const bool single = count == 1 && positions && IsFinite(positions[0]);
    if (!factors || !(single || ValidPositions(positions, count)) || !std::all_of(factors, factors + count, IsFinite))
        return Fail(InvalidParameter);
    m_blendFactors.assign(factors, factors + count);
    m_blendPositions.assign(positions, positions + count);
    m_presetColors.clear();
    m_presetPositions.clear();
    return Ok;
}

INT PathGradientBrush::GetInterpolationColorCount() const
{
    return m_valid ? INT(m_presetColors.size()) : 0;
}

Status PathGradientBrush::GetInterpolationColors(Color* colors, REAL* positions, INT count) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!colors || !positions)
        return Fail(InvalidParameter);
    if (m_presetColors.empty())
        return Fail(GenericError);
    if (count < INT(m_presetColors.size()))
        return Fail(InsufficientBuffer);
    for (size_t i = 0; i < m_presetColors.size(); ++i) {
        colors[i] = Color(m_presetColors[i]);
        positions[i] = m_presetPositions[i];
    }
    return Ok;
}

Status PathGradientBrush::SetInterpolationColors(const Color* colors, const REAL* positions, INT count)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!colors || !ValidPositions(positions, count))
        return Fail(InvalidParameter);
    m_presetColors.clear();
    for (INT i = 0; i < count; ++i)
        m_presetColors.push_back(colors[i].GetValue());
    m_presetPositions.assign(positions, positions + count);
    m_blendFactors.clear();
    m_blendPositions.clear();
    return Ok;
}

BOOL PathGradientBrush::GetGammaCorrection() const
{
    return m_gamma ? TRUE : FALSE;
}

Status PathGradientBrush::SetGammaCorrection(BOOL useGammaCorrection)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    m_gamma = useGammaCorrection != FALSE;
    return Ok;
}

WrapMode PathGradientBrush::GetWrapMode() const
{
    return m_wrapMode;
}

Status PathGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (wrapMode < WrapModeTile || wrapMode > WrapModeClamp)
        return Fail(InvalidParameter);
    m_wrapMode = wrapMode;
    return Ok;
}








Status PathGradientBrush::GetRectangle(RectF* rect) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!rect)
        return Fail(InvalidParameter);
    *rect = Bounds();
    return Ok;
}

Status PathGradientBrush::GetRectangle(Rect* rect) const
{
    if (Status s = CheckValid(); s != Ok)
        return s;
    if (!rect)
        return Fail(InvalidParameter);
    // Each of X, Y, width and height rounded, as path bounds are.
    const RectF& r = Bounds();
    *rect = Rect(RoundToInt(r.X), RoundToInt(r.Y), RoundToInt(r.Width), RoundToInt(r.Height));
    return Ok;
}

} // namespace Gdiplus
