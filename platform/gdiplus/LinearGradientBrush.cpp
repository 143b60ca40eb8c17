#include "platform/gdiplus/LinearGradientBrush.h"

#include "platform/gdiplus/RecentCache.h"

#include <QColor>
#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Gdiplus {

namespace {
constexpr int kRampSamples = 256;

bool ValidPositions(const REAL* positions, INT count)
{
    if (!positions || count < 2)
        return false;
    if (positions[0] != 0.0f || positions[count - 1] != 1.0f)
        return false;
    for (INT i = 0; i < count; ++i)
        if (!std::isfinite(positions[i]))
            return false;
    return true;
}

// A single factor stands for the plain ramp, as the brush reports it before any blend is set.
bool ValidBlend(const REAL* factors, const REAL* positions, INT count)
{
    if (!factors || !positions)
        return false;
    if (count == 1)
        return std::isfinite(factors[0]) && std::isfinite(positions[0]);
    return ValidPositions(positions, count) && std::all_of(factors, factors + count, [](REAL f) { return std::isfinite(f); });
}

// The interval of `positions` holding t (the first that contains it) and the fraction in it.
bool Locate(const std::vector<REAL>& positions, REAL t, size_t& index, REAL& frac)
{
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const REAL a = positions[i], b = positions[i + 1];
        if (t >= std::min(a, b) && t <= std::max(a, b)) {
            index = i;
            frac = b == a ? 1.0f : (t - a) / (b - a);
            return true;
        }
    }
    return false;
}

// Every ramp sample mixes three channels of two colours: the byte's light value comes from a
// table made once with the same expression.
REAL ToLinear(BYTE c)
{
    static const std::array<REAL, 256> table = [] {
        std::array<REAL, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = std::pow(REAL(i) / 255.0f, 2.2f);
        return t;
    }();
    return table[c];
}
BYTE FromLinearExact(REAL v) { return BYTE(std::lround(std::pow(std::clamp(v, 0.0f, 1.0f), 1.0f / 2.2f) * 255.0f)); }
// The same byte through the light values where it steps up: the steps are found once, by
// halving between float bit patterns (which order as the floats in 0..1 do), so every lookup
// gives exactly what the power would.
BYTE FromLinear(REAL v)
{
    static const std::array<REAL, 256> steps = [] {
        std::array<REAL, 256> t{};
        for (int b = 1; b < 256; ++b) {
            uint32_t lo = 0, hi = 0x3F800000u;  // 0.0f and 1.0f
            while (lo < hi) {
                const uint32_t mid = lo + (hi - lo) / 2;
                REAL f;
                std::memcpy(&f, &mid, sizeof f);
                if (FromLinearExact(f) >= b)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            std::memcpy(&t[size_t(b)], &lo, sizeof lo);
        }
        return t;
    }();
    // The byte at the foot of each 1/4096 of the range: a light value's byte is at least that
    // of its slot and rarely more than one step above it.
    constexpr int kSlots = 4096;
    static const std::array<BYTE, kSlots + 1> foot = [] {
        std::array<BYTE, kSlots + 1> t{};
        for (int i = 0; i <= kSlots; ++i)
            t[size_t(i)] = BYTE(std::upper_bound(steps.begin() + 1, steps.end(), REAL(i) / kSlots) - steps.begin() - 1);
        return t;
    }();
    if (!(v > 0.0f))
        return 0;  // also NaN, as the power of the clamped value gives
    if (v >= 1.0f)
        return 255;
    int b = foot[size_t(v * kSlots)];
    while (b < 255 && v >= steps[size_t(b + 1)])
        ++b;
    return BYTE(b);
}
BYTE Lerp(BYTE a, BYTE b, REAL f) { return BYTE(std::lround(std::clamp(a + (b - a) * f, 0.0f, 255.0f))); }

// Two colours mixed at any factor, their light values looked up once: a ramp mixes the same
// two at every sample.
class ColourPair {
public:
    ColourPair(const Color& a, const Color& b, bool gamma) : m_a(a), m_b(b), m_gamma(gamma)
    {
        if (!gamma)
            return;
        const BYTE channels[2][3] = {{a.GetR(), a.GetG(), a.GetB()}, {b.GetR(), b.GetG(), b.GetB()}};
        for (int c = 0; c < 3; ++c) {
            m_light[c] = ToLinear(channels[0][c]);
            m_rise[c] = ToLinear(channels[1][c]) - m_light[c];
        }
    }
    Color Mix(REAL f) const
    {
        if (!m_gamma)
            return Color(Lerp(m_a.GetA(), m_b.GetA(), f), Lerp(m_a.GetR(), m_b.GetR(), f),
                         Lerp(m_a.GetG(), m_b.GetG(), f), Lerp(m_a.GetB(), m_b.GetB(), f));
        return Color(Lerp(m_a.GetA(), m_b.GetA(), f), FromLinear(m_light[0] + m_rise[0] * f),
                     FromLinear(m_light[1] + m_rise[1] * f), FromLinear(m_light[2] + m_rise[2] * f));
    }

private:
    Color m_a, m_b;
    bool m_gamma;
    REAL m_light[3] = {}, m_rise[3] = {};
};

// The stop colour Qt keeps for a straight ARGB value, made without fromRgba's range checks.
QColor StopColour(ARGB argb)
{
    const auto wide = [](uint32_t byte) { return ushort((byte & 0xff) * 0x101); };
    return QColor(QColor::Rgb, wide(argb >> 24), wide(argb >> 16), wide(argb >> 8), wide(argb));
}
}

LinearGradientBrush::LinearGradientBrush(const PointF& p1, const PointF& p2, const Color& c1, const Color& c2)
    : TransformedBrush(BrushTypeLinearGradient), m_colors{c1, c2}
{
    InitLine(p1, p2);
}

LinearGradientBrush::LinearGradientBrush(const Point& p1, const Point& p2, const Color& c1, const Color& c2)
    : LinearGradientBrush(PointF(p1), PointF(p2), c1, c2)
{
}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2, LinearGradientMode mode)
    : TransformedBrush(BrushTypeLinearGradient), m_colors{c1, c2}
{
    InitMode(rect, mode);
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& c1, const Color& c2, LinearGradientMode mode)
    : LinearGradientBrush(RectF(rect), c1, c2, mode)
{
}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& c1, const Color& c2, REAL angle,
                                         BOOL isAngleScalable)
    : TransformedBrush(BrushTypeLinearGradient), m_colors{c1, c2}
{
    InitAngle(rect, angle, isAngleScalable != FALSE);
}

LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& c1, const Color& c2, REAL angle,
                                         BOOL isAngleScalable)
    : LinearGradientBrush(RectF(rect), c1, c2, angle, isAngleScalable)
{
}

void LinearGradientBrush::InitLine(const PointF& p1, const PointF& p2)
{
    const REAL dx = p2.X - p1.X, dy = p2.Y - p1.Y;
    if ((dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy)) {
        m_valid = false;
        SetStatus(InvalidParameter);
        return;
    }
    // The points' bounding box; a zero side becomes a square centred on the line. Its extreme
    // corners along the line are the two points, so the ramp runs from one to the other.
    RectF rect(std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::fabs(dx), std::fabs(dy));
    if (rect.Width == 0) {
        rect.X -= rect.Height / 2;
        rect.Width = rect.Height;
    } else if (rect.Height == 0) {
        rect.Y -= rect.Width / 2;
        rect.Height = rect.Width;
    }
    const double angle = std::atan2(double(dy), double(dx)) * 180.0 / 3.14159265358979;
    InitAngle(rect, REAL(angle), false);
}

void LinearGradientBrush::InitMode(const RectF& rect, LinearGradientMode mode)
{
    // The modes are angles in the rectangle's own proportions.
    static constexpr REAL kModeAngles[] = {0.0f, 90.0f, 45.0f, 135.0f};
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal) {
        m_rect = rect;
        m_valid = false;
        SetStatus(InvalidParameter);
        return;
    }
    InitAngle(rect, kModeAngles[mode], mode != LinearGradientModeHorizontal && mode != LinearGradientModeVertical);
}

void LinearGradientBrush::InitAngle(const RectF& rect, REAL angle, bool scalable)
{
    m_rect = rect;
    if (rect.Width == 0 || rect.Height == 0 || !std::isfinite(angle)) {
        m_valid = false;
        SetStatus(InvalidParameter);
        return;
    }
    // The ramp runs left to right across the rectangle; the brush's own transform turns it.
    m_rampToWorld = QTransform(rect.Width, 0, 0, rect.Height, rect.X, rect.Y);
    m_transform = Matrix::FromQTransform(RampTurn(rect, angle, scalable));
}

QTransform LinearGradientBrush::RampTurn(const RectF& rect, REAL angle, bool scalable)
{
    // Quarter turns exactly, so the matrices of the axis directions hold no rounding noise.
    const double degrees = std::fmod(double(angle), 360.0);
    double c = std::cos(degrees * 3.14159265358979 / 180.0), s = std::sin(degrees * 3.14159265358979 / 180.0);
    if (std::fmod(degrees, 90.0) == 0) {
        c = std::round(c);
        s = std::round(s);
    }
    const double w = rect.Width, h = rect.Height;
    const double cx = rect.X + w / 2, cy = rect.Y + h / 2;
    const QTransform turn(c, s, -s, c, 0, 0);
    QTransform stretch;
    if (scalable) {
        // In the unit square the turned ramp reaches the far corners, then back to the rectangle.
        const double k = std::fabs(c) + std::fabs(s);
        stretch = QTransform::fromScale(1 / w, 1 / h) * QTransform::fromScale(k, k) * turn * QTransform::fromScale(w, h);
    } else {
        // The rectangle's extents across and along the direction: the ramp spans the corners.
        const double along = w * std::fabs(c) + h * std::fabs(s), across = w * std::fabs(s) + h * std::fabs(c);
        stretch = QTransform::fromScale(along / w, across / h) * turn;
    }
    return QTransform::fromTranslate(-cx, -cy) * stretch * QTransform::fromTranslate(cx, cy);
}

Status LinearGradientBrush::SetLinearColors(const Color& c1, const Color& c2)
{
    m_colors[0] = c1;
    m_colors[1] = c2;
    return Ok;
}

Status LinearGradientBrush::GetLinearColors(Color* colors) const
{
    if (!colors)
        return SetStatus(InvalidParameter);
    colors[0] = m_colors[0];
    colors[1] = m_colors[1];
    return Ok;
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    *rect = m_rect;
    return Ok;
}

Status LinearGradientBrush::GetRectangle(Rect* rect) const
{
    if (!rect)
        return SetStatus(InvalidParameter);
    *rect = Rect(INT(m_rect.X), INT(m_rect.Y), INT(m_rect.Width), INT(m_rect.Height));
    return Ok;
}

Status LinearGradientBrush::SetBlend(const REAL* factors, const REAL* positions, INT count)
{
    if (!ValidBlend(factors, positions, count))
        return SetStatus(InvalidParameter);
    m_blendFactors.assign(factors, factors + count);
    m_blendPositions.assign(positions, positions + count);
    m_presetColors.clear();
    m_presetPositions.clear();
    return Ok;
}

INT LinearGradientBrush::GetBlendCount() const { return m_blendFactors.empty() ? 1 : INT(m_blendFactors.size()); }

Status LinearGradientBrush::GetBlend(REAL* factors, REAL* positions, INT count) const
{
    if (!factors || !positions)
        return SetStatus(InvalidParameter);
    if (count < GetBlendCount())
        return SetStatus(InsufficientBuffer);
    if (m_blendFactors.empty()) {
        factors[0] = 1.0f;
        positions[0] = 0.0f;
        return Ok;
    }
    std::copy(m_blendFactors.begin(), m_blendFactors.end(), factors);
    std::copy(m_blendPositions.begin(), m_blendPositions.end(), positions);
    return Ok;
}

Status LinearGradientBrush::SetInterpolationColors(const Color* colors, const REAL* positions, INT count)
{
    if (!colors || !ValidPositions(positions, count))
        return SetStatus(InvalidParameter);
    m_presetColors.assign(colors, colors + count);
    m_presetPositions.assign(positions, positions + count);
    m_blendFactors.clear();
    m_blendPositions.clear();
    return Ok;
}

INT LinearGradientBrush::GetInterpolationColorCount() const { return INT(m_presetColors.size()); }

Status LinearGradientBrush::GetInterpolationColors(Color* colors, REAL* positions, INT count) const
{
    if (!colors || !positions)
        return SetStatus(InvalidParameter);
    if (m_presetColors.empty())
        return SetStatus(GenericError);
    if (count < INT(m_presetColors.size()))
        return SetStatus(InsufficientBuffer);
    std::copy(m_presetColors.begin(), m_presetColors.end(), colors);
    std::copy(m_presetPositions.begin(), m_presetPositions.end(), positions);
    return Ok;
}

Status LinearGradientBrush::SetBlendBellShape(REAL focus, REAL scale)
{
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1)
        return SetStatus(InvalidParameter);
    // A normal-curve rise to `scale` at `focus` and back, sampled densely.
    constexpr int n = 33;
    REAL f[n], p[n];
    for (int i = 0; i < n; ++i) {
        const REAL t = REAL(i) / (n - 1);
        p[i] = t;
        REAL d;
        if (t <= focus)
            d = focus > 0 ? (focus - t) / focus : 0;
        else
            d = focus < 1 ? (t - focus) / (1 - focus) : 0;
        f[i] = scale * std::exp(-4.0f * d * d * 2.0f);
    }
    p[0] = 0;
    p[n - 1] = 1;
    return SetBlend(f, p, n);
}

Status LinearGradientBrush::SetBlendTriangularShape(REAL focus, REAL scale)
{
    if (focus < 0 || focus > 1 || scale < 0 || scale > 1)
        return SetStatus(InvalidParameter);
    if (focus == 0) {
        const REAL f[] = {scale, 0}, p[] = {0, 1};
        return SetBlend(f, p, 2);
    }
    if (focus == 1) {
        const REAL f[] = {0, scale}, p[] = {0, 1};
        return SetBlend(f, p, 2);
    }
    const REAL f[] = {0, scale, 0}, p[] = {0, focus, 1};
    return SetBlend(f, p, 3);
}

Status LinearGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    if (wrapMode < WrapModeTile || wrapMode >= WrapModeClamp)
        return SetStatus(InvalidParameter);
    m_wrap = wrapMode;
    return Ok;
}




Color LinearGradientBrush::ColorAt(REAL t) const
{
    t = std::clamp(t, 0.0f, 1.0f);
    size_t i = 0;
    REAL frac = 0;
    if (!m_presetColors.empty()) {
        if (!Locate(m_presetPositions, t, i, frac))
            return m_presetColors.back();
        return ColourPair(m_presetColors[i], m_presetColors[i + 1], m_gamma).Mix(frac);
    }
    return ColourPair(m_colors[0], m_colors[1], m_gamma).Mix(FactorAt(t));
}

REAL LinearGradientBrush::FactorAt(REAL t) const
{
    size_t i = 0;
    REAL frac = 0;
    if (m_blendFactors.size() > 1)
        return Locate(m_blendPositions, t, i, frac) ? m_blendFactors[i] + (m_blendFactors[i + 1] - m_blendFactors[i]) * frac
                                                    : m_blendFactors.back();
    return t;
}

QGradientStops LinearGradientBrush::SampledStops() const
{
    QGradientStops sampled;
    sampled.reserve(kRampSamples + 1);
    // Without preset colours every sample mixes the same pair: its light values are looked up once.
    const ColourPair pair(m_colors[0], m_colors[1], m_gamma);
    for (int i = 0; i <= kRampSamples; ++i) {
        const REAL t = REAL(i) / kRampSamples;
        const Color c = m_presetColors.empty() ? pair.Mix(FactorAt(t)) : ColorAt(t);
        sampled << QGradientStop(t, StopColour(c.GetValue()));
    }
    return sampled;
}

QBrush LinearGradientBrush::ToDeviceBrush(const QTransform& worldToDevice, const QRectF&) const
{
    if (!m_valid)
        return QBrush(Qt::NoBrush);
    QLinearGradient gradient(0, 0, 1, 0);
    const bool plain = m_presetColors.empty() && m_blendFactors.size() <= 1 && !m_gamma;
    if (plain) {
        gradient.setStops({QGradientStop(0, QColor::fromRgba(m_colors[0].GetValue())),
                           QGradientStop(1, QColor::fromRgba(m_colors[1].GetValue()))});
    } else {
        // Sampled once for each set of colours and blend a thread paints with; the gradient
        // is kept whole, since setting its 257 stops checks and copies every one.
        CacheKey key;
        key.Add(m_colors[0].GetValue());
        key.Add(m_colors[1].GetValue());
        key.Add(uint32_t(m_gamma));
        key.AddAll(m_blendFactors);
        key.AddAll(m_blendPositions);
        key.Add(uint32_t(m_presetColors.size()));
        for (const Color& c : m_presetColors)
            key.Add(c.GetValue());
        key.AddAll(m_presetPositions);
        // Enough ramps for every series of a large chart: a paint cycling through more
        // colour pairs than the cache holds would sample every ramp again.
        thread_local RecentCache<QLinearGradient, 64> ramps;
        gradient = ramps.Get(key, [this] {
            QLinearGradient ramp(0, 0, 1, 0);
            ramp.setStops(SampledStops());
            return ramp;
        });
    }
    gradient.setSpread(m_wrap == WrapModeTile ? QGradient::RepeatSpread : QGradient::ReflectSpread);
    QBrush brush(gradient);
    brush.setTransform(m_rampToWorld * m_transform.ToQTransform() * worldToDevice);
    return brush;
}

} // namespace Gdiplus
