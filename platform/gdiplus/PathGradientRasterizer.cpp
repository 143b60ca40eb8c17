#include "platform/gdiplus/PathGradientRasterizer.h"

#include "platform/gdiplus/RecentCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Gdiplus {

namespace {

// A colour in the space the ramp interpolates in: premultiplied bytes as floats, or with gamma
// correction alpha 0..1 and red, green, blue in linear light 0..1.
struct Mix {
    float a, r, g, b;
};

Mix Lerp(const Mix& p, const Mix& q, float f)
{
    return {p.a + (q.a - p.a) * f, p.r + (q.r - p.r) * f, p.g + (q.g - p.g) * f, p.b + (q.b - p.b) * f};
}

const std::array<float, 256>& ToLinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = float(std::pow(i / 255.0, 2.2));
        return t;
    }();
    return table;
}

constexpr int LinearSteps = 4096;

const std::array<uint8_t, LinearSteps + 1>& FromLinearTable()
{
    static const std::array<uint8_t, LinearSteps + 1> table = [] {
        std::array<uint8_t, LinearSteps + 1> t{};
        for (int i = 0; i <= LinearSteps; ++i)
            t[i] = uint8_t(std::lround(std::pow(double(i) / LinearSteps, 1.0 / 2.2) * 255.0));
        return t;
    }();
    return table;
}

Mix ToMix(ARGB c, bool gamma)
{
    const Color col(c);
    if (gamma) {
        const auto& lin = ToLinearTable();
        return {col.GetA() / 255.0f, lin[col.GetR()], lin[col.GetG()], lin[col.GetB()]};
    }
    const float a = col.GetA();
    return {a, col.GetR() * a / 255.0f, col.GetG() * a / 255.0f, col.GetB() * a / 255.0f};
}

// Toward zero, with NaN as 0 and what no int holds pinned: damaged or far-off geometry reaches
// these conversions before anything clamps the result.
int TruncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int(v);
}

int ToByte(float v)
{
    return std::clamp(TruncToInt(v + 0.5f), 0, 255);
}

QRgb ToPixel(const Mix& m, bool gamma)
{
    if (gamma) {
        const auto& srgb = FromLinearTable();
        auto channel = [&](float v) { return int(srgb[std::clamp(TruncToInt(v * LinearSteps + 0.5f), 0, LinearSteps)]); };
        return qPremultiply(qRgba(channel(m.r), channel(m.g), channel(m.b), ToByte(m.a * 255.0f)));
    }
    const int a = ToByte(m.a);
    return qRgba(std::min(ToByte(m.r), a), std::min(ToByte(m.g), a), std::min(ToByte(m.b), a), a);
}

// Where `u` falls in a list of positions: the first interval (in list order) that contains it,
// and the fraction within it. Unsorted lists are read interval by interval.
bool FindInterval(const std::vector<REAL>& positions, float u, size_t* index, float* fraction)
{
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const float p0 = positions[i], p1 = positions[i + 1];
        if (u < std::min(p0, p1) || u > std::max(p0, p1))
            continue;
        *index = i;
        *fraction = p1 == p0 ? 0.0f : (u - p0) / (p1 - p0);
        return true;
    }
    return false;
}

float BlendFactor(const PathGradientColors& colors, float u)
{
    if (colors.blendFactors.empty())
        return u;
    size_t i = 0;
    float f = 0;
    if (!FindInterval(colors.blendPositions, u, &i, &f))
        return u < 0.5f ? colors.blendFactors.front() : colors.blendFactors.back();
    return colors.blendFactors[i] + (colors.blendFactors[i + 1] - colors.blendFactors[i]) * f;
}

Mix PresetColor(const PathGradientColors& colors, float u)
{
    const bool gamma = colors.gammaCorrection;
    size_t i = 0;
    float f = 0;
    if (!FindInterval(colors.presetPositions, u, &i, &f))
        return ToMix(u < 0.5f ? colors.presetColors.front() : colors.presetColors.back(), gamma);
    return Lerp(ToMix(colors.presetColors[i], gamma), ToMix(colors.presetColors[i + 1], gamma), f);
}

// The colour of a pixel from its ramp position u (0 boundary, 1 centre) and, when the surround
// colours vary, its place s along the edge. One table when a single ramp serves every pixel.
class Shader {
public:
    Shader() = default;
    // `single`: every surround colour is `surround`.
    Shader(const PathGradientColors& colors, bool single, ARGB surround)
        : m_gamma(colors.gammaCorrection), m_center(ToMix(colors.centerColor, m_gamma))
    {
        m_table = !colors.presetColors.empty() || single;
        const Mix rim = ToMix(surround, m_gamma);
        for (int k = 0; k < RampSize; ++k) {
            const float u = float(k) / float(RampSize - 1);
            if (!colors.presetColors.empty())
                m_colors[k] = ToPixel(PresetColor(colors, u), m_gamma);
            else if (m_table)
                m_colors[k] = ToPixel(Lerp(rim, m_center, BlendFactor(colors, u)), m_gamma);
            else
                m_factors[k] = BlendFactor(colors, u);
        }
    }

    static constexpr int RampSize = PathGradientRasterizer::RampSize;

    bool UsesTable() const { return m_table; }
    const QRgb* Table() const { return m_colors.data(); }
    bool Gamma() const { return m_gamma; }

    QRgb Shade(float u, float s, const Mix& colorA, const Mix& colorB) const
    {
        const int k = std::clamp(TruncToInt(u * float(RampSize - 1) + 0.5f), 0, RampSize - 1);
        if (m_table)
            return m_colors[k];
        return ToPixel(Lerp(Lerp(colorA, colorB, s), m_center, m_factors[k]), m_gamma);
    }

private:
    bool m_gamma = false;
    Mix m_center{};
    bool m_table = true;
    std::array<QRgb, RampSize> m_colors{};
    std::array<float, RampSize> m_factors{};
};

double Cross(const QPointF& p, const QPointF& q)
{
    return p.x() * q.y() - p.y() * q.x();
}

// a x + b y + c >= 0 inside.
struct HalfPlane {
    double a = 0, b = 0, c = 0;
    double At(double x, double y) const { return a * x + b * y + c; }
};

int FloorToInt(double v)
{
    const int i = TruncToInt(v);
    return i - (v < double(i) && i > INT32_MIN ? 1 : 0);
}

int CeilToInt(double v)
{
    const int i = TruncToInt(v);
    return i + (v > double(i) && i < INT32_MAX ? 1 : 0);
}

// The pixels of a triangle: pixel centres inside it, each side first moved outwards by its reach.
// The widened triangle is walked row by row between its long side and one of its two short ones.
struct Coverage {
    bool Set(const QPointF (&v)[3], const double (&reach)[3], int width, int height)
    {
        const double area = Cross(v[1] - v[0], v[2] - v[0]);
        if (std::abs(area) < 1e-9)
            return false;
        const double sign = area > 0 ? 1.0 : -1.0;
        // Side k runs from v[k] to v[k + 1]; moved outwards it passes through base[k].
        QPointF base[3], dir[3];
        for (int k = 0; k < 3; ++k) {
            const QPointF d = v[(k + 1) % 3] - v[k];
            const double len = std::hypot(d.x(), d.y());
            if (len < 1e-12)
                return false;
            const QPointF inward(-d.y() * sign / len, d.x() * sign / len);
            base[k] = v[k] - reach[k] * inward;
            dir[k] = d;
        }
        // Corner k + 1 is where the moved sides k and k + 1 meet.
        QPointF corner[3];
        for (int k = 0; k < 3; ++k) {
            const int n = (k + 1) % 3;
            const double den = Cross(dir[k], dir[n]);
            if (std::abs(den) < 1e-18)
                return false;
            const double along = Cross(base[n] - base[k], dir[n]) / den;
            corner[n] = base[k] + along * dir[k];
        }
        // A triangle wholly left or right of the pixel centres paints nothing: of a figure far
        // larger than the image, most are.
        const double left = std::min({corner[0].x(), corner[1].x(), corner[2].x()});
        const double right = std::max({corner[0].x(), corner[1].x(), corner[2].x()});
        if (!(right >= 0.5) || !(left <= width - 0.5))
            return false;
        std::sort(std::begin(corner), std::end(corner), [](const QPointF& p, const QPointF& q) { return p.y() < q.y(); });
        top = corner[0];
        middle = corner[1];
        bottom = corner[2];
        slopeLong = Slope(top, bottom);
        slopeUpper = Slope(top, middle);
        slopeLower = Slope(middle, bottom);
        rowFirst = std::max(0, CeilToInt(top.y() - 0.5));
        rowLast = std::min(height - 1, FloorToInt(bottom.y() - 0.5));
        return rowFirst <= rowLast;
    }

    static double Slope(const QPointF& p, const QPointF& q)
    {
        const double dy = q.y() - p.y();
        return dy > 1e-12 ? (q.x() - p.x()) / dy : 0.0;
    }

    // The pixel columns [first, last] of a row whose centre height is y; false when none.
    bool Span(double y, int width, int* first, int* last) const
    {
        if (y < top.y() || y > bottom.y())
            return false;
        const double xLong = top.x() + slopeLong * (y - top.y());
        const double xShort = y < middle.y() ? top.x() + slopeUpper * (y - top.y())
                                             : middle.x() + slopeLower * (y - middle.y());
        const double lo = std::max(-1.0, std::min(xLong, xShort)), hi = std::min(width + 1.0, std::max(xLong, xShort));
        *first = std::max(0, CeilToInt(lo - 0.5));
        *last = std::min(width - 1, FloorToInt(hi - 0.5));
        return *first <= *last;
    }

    QPointF top, middle, bottom;  // the widened triangle's corners, top to bottom
    double slopeLong = 0, slopeUpper = 0, slopeLower = 0;  // dx / dy of its sides
    int rowFirst = 0, rowLast = -1;
};

// Spokes get a hair of reach so that neighbouring triangles leave no gap.
constexpr double SpokeReach = 1e-4;

// Inverse of the bilinear map p = L(s) + w (L'(s) - L(s)), L(s) = a + s (b - a) on the boundary
// edge and L'(s) = a' + s (b' - a') on the focus edge: the place s along the edge and w, 0 on the
// boundary and 1 on the focus boundary.
bool InverseBilinear(const QPointF& p, const QPointF& a, const QPointF& b, const QPointF& ia, const QPointF& ib,
                     double* s, double* w)
{
    const QPointF e = b - a, f = ia - a, g = (ib - ia) - e, h = p - a;
    // h x (f + s g) = s e x (f + s g): a quadratic in s.
    const double qa = Cross(e, g);
    const double qb = Cross(e, f) - Cross(h, g);
    const double qc = -Cross(h, f);
    double root;
    if (std::abs(qa) < 1e-12) {
        if (std::abs(qb) < 1e-12)
            return false;
        root = -qc / qb;
    } else {
        const double disc = qb * qb - 4 * qa * qc;
        if (disc < 0)
            return false;
        const double sq = std::sqrt(disc);
        const double r1 = (-qb + sq) / (2 * qa), r2 = (-qb - sq) / (2 * qa);
        root = std::abs(r1 - 0.5) <= std::abs(r2 - 0.5) ? r1 : r2;
    }
    const QPointF across = f + root * g;
    const QPointF along = h - root * e;
    const double d = across.x() * across.x() + across.y() * across.y();
    if (d < 1e-18)
        return false;
    *s = std::clamp(root, 0.0, 1.0);
    *w = (along.x() * across.x() + along.y() * across.y()) / d;
    return true;
}

// One triangle to paint and how its pixels are coloured.
struct Piece {
    enum Kind {
        Ramp,  // a spoke triangle: the ramp position follows from the barycentric weights
        Core,  // inside the focus boundary: the centre colour
        Band,  // between a boundary edge and its focus edge: the bilinear inverse
    };
    Kind kind = Ramp;
    Coverage coverage;
    HalfPlane alpha, beta, rest;  // Ramp: weights of a and b, and 1 - (alpha + beta)
    double tau = 0;               // Ramp: where the focus boundary cuts every ray, as a fraction
    HalfPlane index;              // Ramp: the colour table index u (RampSize - 1) + 0.5, affine
    QPointF a, b, ia, ib;         // Band: the boundary edge and the focus edge
    Mix colorA{}, colorB{};
};

// The pieces of the triangle from the centre to the edge (va, vb).
void AddPieces(std::vector<Piece>& pieces, const QPointF& c, const PathGradientVertex& va, const PathGradientVertex& vb,
               double edgeReach, bool gamma, int width, int height)
{
    const QPointF a = va.outer, b = vb.outer;
    const QPointF ca = a - c, cb = b - c;
    const double det = Cross(ca, cb);
    if (std::abs(det) < 1e-9)
        return;
    const double outerReach = std::max(edgeReach, SpokeReach);
    Piece piece;
    piece.colorA = ToMix(va.color, gamma);
    piece.colorB = ToMix(vb.color, gamma);

    // A focus boundary made by one scale in both directions keeps every spoke's direction, so the
    // focus point of a ray lies at the same fraction tau of it everywhere in the triangle.
    auto fractionOf = [&](const QPointF& inner, const QPointF& spoke, double* tau) {
        const double len2 = spoke.x() * spoke.x() + spoke.y() * spoke.y();
        if (len2 < 1e-18)
            return false;
        const QPointF d = inner - c;
        *tau = (d.x() * spoke.x() + d.y() * spoke.y()) / len2;
        const QPointF off = d - *tau * spoke;
        return *tau >= 0 && std::hypot(off.x(), off.y()) <= 1e-6 * std::sqrt(len2) + 1e-9;
    };
    double tauA = 0, tauB = 0;
    if (fractionOf(va.inner, ca, &tauA) && fractionOf(vb.inner, cb, &tauB) && std::abs(tauA - tauB) <= 1e-6) {
        // p - c = alpha (a - c) + beta (b - c); t = alpha + beta is 0 at the centre, 1 on the edge.
        piece.kind = Piece::Ramp;
        piece.tau = tauA;
        piece.alpha = {cb.y() / det, -cb.x() / det, (c.y() * cb.x() - c.x() * cb.y()) / det};
        piece.beta = {-ca.y() / det, ca.x() / det, (c.x() * ca.y() - c.y() * ca.x()) / det};
        piece.rest = {-piece.alpha.a - piece.beta.a, -piece.alpha.b - piece.beta.b, 1.0 - piece.alpha.c - piece.beta.c};
        // u = (1 - t) / (1 - tau); a focus covering the whole triangle makes it the centre throughout.
        const double scale = tauA < 1.0 - 1e-6 ? double(Shader::RampSize - 1) / (1.0 - tauA) : 0.0;
        piece.index = {piece.rest.a * scale, piece.rest.b * scale,
                       scale > 0 ? piece.rest.c * scale + 0.5 : double(Shader::RampSize - 1)};
        const QPointF corners[3] = {c, a, b};
        const double reach[3] = {SpokeReach, outerReach, SpokeReach};
        if (piece.coverage.Set(corners, reach, width, height))
            pieces.push_back(piece);
        return;
    }

    // Focus scaled differently in x and y: the focus triangle holds the centre colour, and across
    // the band between the boundary edge and the focus edge the ramp runs from 0 to 1.
    piece.a = a;
    piece.b = b;
    piece.ia = va.inner;
    piece.ib = vb.inner;
    const QPointF core[3] = {c, va.inner, vb.inner};
    const double coreReach[3] = {SpokeReach, SpokeReach, SpokeReach};
    piece.kind = Piece::Core;
    if (piece.coverage.Set(core, coreReach, width, height))
        pieces.push_back(piece);
    piece.kind = Piece::Band;
    const QPointF outerHalf[3] = {a, b, vb.inner};
    const double outerHalfReach[3] = {outerReach, SpokeReach, SpokeReach};
    if (piece.coverage.Set(outerHalf, outerHalfReach, width, height))
        pieces.push_back(piece);
    const QPointF innerHalf[3] = {a, vb.inner, va.inner};
    if (piece.coverage.Set(innerHalf, coreReach, width, height))
        pieces.push_back(piece);
}

// Paints the rows [rowBegin, rowEnd] of one piece.
void PaintPiece(QImage& image, const Shader& shader, const Piece& piece, int rowBegin, int rowEnd)
{
    constexpr int RampSize = Shader::RampSize;
    const int width = image.width();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int first = std::max(rowBegin, piece.coverage.rowFirst), last = std::min(rowEnd, piece.coverage.rowLast);
    for (int row = first; row <= last; ++row) {
        const double y = row + 0.5;
        int x0 = 0, x1 = -1;
        if (!piece.coverage.Span(y, width, &x0, &x1))
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(bits + row * stride);
        switch (piece.kind) {
        case Piece::Ramp: {
            const double tau = piece.tau;
            if (shader.UsesTable()) {
                const QRgb* table = shader.Table();
                const float step = float(piece.index.a);
                const float start = float(piece.index.At(x0 + 0.5, y));
                for (int x = x0; x <= x1; ++x)
                    line[x] = table[std::clamp(TruncToInt(start + step * float(x - x0)), 0, RampSize - 1)];
                break;
            }
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5;
                const double wa = piece.alpha.At(px, y), wb = piece.beta.At(px, y);
                const double t = wa + wb;
                const double s = t > 1e-12 ? std::clamp(wb / t, 0.0, 1.0) : 0.0;
                const double u = tau >= 1.0 - 1e-6 ? 1.0 : std::clamp((1.0 - t) / (1.0 - tau), 0.0, 1.0);
                line[x] = shader.Shade(float(u), float(s), piece.colorA, piece.colorB);
            }
            break;
        }
        case Piece::Core:
            std::fill(line + x0, line + x1 + 1, shader.Shade(1.0f, 0.0f, piece.colorA, piece.colorB));
            break;
        case Piece::Band:
            for (int x = x0; x <= x1; ++x) {
                double s = 0, w = 0;
                if (InverseBilinear(QPointF(x + 0.5, y), piece.a, piece.b, piece.ia, piece.ib, &s, &w))
                    line[x] = shader.Shade(float(std::clamp(w, 0.0, 1.0)), float(s), piece.colorA, piece.colorB);
            }
            break;
        }
    }
}

} // namespace

PathGradientRasterizer::PathGradientRasterizer(const QPointF& center, const PathGradientColors& colors)
    : m_center(center), m_colors(colors)
{
}

void PathGradientRasterizer::AddFigure(std::vector<PathGradientVertex> figure)
{
    if (figure.size() >= 2)
        m_figures.push_back(std::move(figure));
}

bool PathGradientRasterizer::FanMatchesBoundary() const
{
    if (m_figures.size() != 1)
        return false;
    const auto& figure = m_figures.front();
    int sign = 0;
    double turn = 0;
    for (size_t i = 0; i < figure.size(); ++i) {
        const QPointF d1 = figure[i].outer - m_center, d2 = figure[(i + 1) % figure.size()].outer - m_center;
        const double cross = d1.x() * d2.y() - d1.y() * d2.x();
        const double dot = d1.x() * d2.x() + d1.y() * d2.y();
        turn += std::atan2(cross, dot);
        const int s = cross > 1e-9 ? 1 : (cross < -1e-9 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    return std::abs(std::abs(turn) - 2.0 * 3.14159265358979) < 1e-3;
}

void PathGradientRasterizer::Render(QImage& image) const
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied || m_figures.empty())
        return;
    bool single = true;
    ARGB surround = 0;
    bool first = true;
    for (const auto& figure : m_figures) {
        for (const PathGradientVertex& v : figure) {
            if (first)
                surround = v.color;
            single = single && v.color == surround;
            first = false;
        }
    }
    // The ramp tables depend on the colours alone: made once for the brushes a thread paints.
    CacheKey key;
    key.Add(m_colors.centerColor);
    key.Add(uint32_t(m_colors.gammaCorrection));
    key.Add(uint32_t(single));
    key.Add(surround);
    key.AddAll(m_colors.blendFactors);
    key.AddAll(m_colors.blendPositions);
    key.AddAll(m_colors.presetColors);
    key.AddAll(m_colors.presetPositions);
    thread_local RecentCache<Shader, 4> shaders;
    const Shader& shader = shaders.Get(key, [&] { return Shader(m_colors, single, surround); });
    std::vector<Piece> pieces;
    auto addAll = [&](double edgeReach) {
        for (const auto& figure : m_figures) {
            for (size_t i = 0; i < figure.size(); ++i)
                AddPieces(pieces, m_center, figure[i], figure[(i + 1) % figure.size()], edgeReach,
                          m_colors.gammaCorrection, image.width(), image.height());
        }
    };
    addAll(EdgeReach);
    // Where fans overlap, a widened edge may lie over the inside of another triangle; a second,
    // exact pass restores the inside and leaves only the margin outside the boundary.
    if (!FanMatchesBoundary())
        addAll(0.0);

    // Band by band of rows, so that the rows being painted stay in the cache while the thin
    // triangles of a fine boundary come and go; within a band the pieces keep boundary order.
    constexpr int BandRows = 16;
    for (int band = 0; band < image.height(); band += BandRows) {
        const int bandLast = std::min(image.height(), band + BandRows) - 1;
        for (const Piece& piece : pieces) {
            if (piece.coverage.rowFirst <= bandLast && piece.coverage.rowLast >= band)
                PaintPiece(image, shader, piece, band, bandLast);
        }
    }
}

} // namespace Gdiplus
