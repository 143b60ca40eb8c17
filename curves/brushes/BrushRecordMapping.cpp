#include "curves/brushes/BrushRecordMapping.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace brushmap {

namespace {

constexpr BYTE kStart = 0;
constexpr BYTE kLine = 1;
constexpr BYTE kBezier = 3;
constexpr BYTE kClosingLine = 0x81;
constexpr BYTE kClosingBezier = 0x83;

// Where a straight record segment is split.
constexpr float kSplits[5] = {0.2f, 0.4f, 0.55f, 0.7f, 0.85f};

float Distance(const PointF& a, const PointF& b)
{
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

bool Closes(BYTE type) { return type == kClosingLine || type == kClosingBezier; }

// The segment's direction. A vertical segment gets 90 or 270, taken like the other angles as
// radians; a segment of no length keeps direction 0.
float SegmentAngle(const PointF& from, const PointF& to)
{
    const float dx = to.X - from.X, dy = to.Y - from.Y;
    if (std::fabs(dx) < 0.0001f) {
        if (from.Y < to.Y)
            return 90.0f;
        if (from.Y > to.Y)
            return 270.0f;
        if (dx == 0.0f)
            return 0.0f;
    }
    return std::atan(dy / dx);
}

void AppendSplit(std::vector<PointF>& list, const PointF& a, const PointF& b)
{
    for (float t : kSplits)
        list.emplace_back(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
    list.push_back(b);
}

// One figure of the expansion into the path, always as a figure of its own.
void Emit(const std::vector<PointF>& list, bool closed, Expansion how, Gdiplus::GraphicsPath& out)
{
    const auto n = Gdiplus::INT(list.size());
    if (n < 2)
        return;
    out.StartFigure();
    if (how == Expansion::Splines) {
        closed ? out.AddClosedCurve(list.data(), n) : out.AddCurve(list.data(), n);
        return;
    }
    out.AddBeziers(list.data(), n);
    if (closed)
        out.CloseFigure();
}

} // namespace

StrokeSamples SamplesOf(const PointF* points, int32_t count, int32_t cap)
{
    StrokeSamples s;
    const int32_t n = points ? std::clamp(count, 0, cap) : 0;
    s.q.assign(points, points + n);
    s.c.resize(size_t(n));
    s.a.resize(size_t(n));
    for (int32_t j = 1; j < n; ++j) {
        s.c[size_t(j)] = s.c[size_t(j - 1)] + Distance(s.q[size_t(j - 1)], s.q[size_t(j)]);
        s.a[size_t(j)] = SegmentAngle(s.q[size_t(j - 1)], s.q[size_t(j)]);
    }
    return s;
}

void ExpandRecord(const BrushFileRecord& record, Expansion how, Gdiplus::GraphicsPath& out)
{
    const int32_t n = std::clamp(record.count, 0, kMaxRecordPoints);
    const PointF* p = record.points;
    const BYTE* t = record.types;
    // The figure being expanded; it grows as needed (each split segment adds six points).
    std::vector<PointF> list;
    PointF first = n > 0 ? p[0] : PointF();
    for (int32_t i = 1; i < n; ++i) {
        const PointF& a = p[i - 1];
        const PointF& b = p[i];
        if (t[i] == kStart) {
            Emit(list, Closes(t[i - 1]), how, out);
            list.clear();
            first = b;
            continue;
        }
        const bool empty = how == Expansion::Splines ? Distance(a, b) < 5.0f : (a.X == b.X && a.Y == b.Y);
        if (empty)
            continue;
        if (list.empty())
            list.push_back(a);
        else
            list.back() = a;
        if (t[i] == kLine || t[i] == kClosingLine)
            AppendSplit(list, a, b);
        else if (t[i] == kBezier || t[i] == kClosingBezier)
            list.push_back(b);
        if (t[i] == kClosingLine && first.X != b.X && first.Y != b.Y)
            AppendSplit(list, b, first);
    }
    if (n > 0)
        Emit(list, Closes(t[n - 1]), how, out);
}

bool PlaceAt(const StrokeSamples& samples, float s, PointF& place, float& angle)
{
    const std::vector<float>& c = samples.c;
    // The running length never falls, so the first sample at or past `s` is the one a search
    // from the start would stop at.
    const auto it = std::lower_bound(c.begin(), c.end(), s);
    if (it == c.end())
        return false;
    const auto j = size_t(it - c.begin());
    if (*it == s) {
        place = samples.q[j];
    } else {
        if (j == 0 || !(c[j - 1] < s && s < c[j]))
            return false;
        const float f = (s - c[j - 1]) / (c[j] - c[j - 1]);
        const PointF& a = samples.q[j - 1];
        const PointF& b = samples.q[j];
        place = PointF((1.0f - f) * a.X + f * b.X, (1.0f - f) * a.Y + f * b.Y);
    }
    angle = samples.a[j];
    return true;
}

PointF Displace(const PointF& place, float angle, float d, bool wide)
{
    const float sa = std::sin(angle), ca = std::cos(angle);
    return wide ? PointF(place.X + d * sa, place.Y + d * ca) : PointF(place.X + d * ca, place.Y + d * sa);
}

Gdiplus::ARGB ShadeWrapped(Gdiplus::ARGB argb, int amount, BYTE alpha)
{
    const COLORREF color = ArgbToColorref(argb);
    const DWORD rgb = amount < 0 ? DarkenColor(color, -amount) : LightenColor(color, amount);
    return (Gdiplus::ARGB(alpha) << 24) | (rgb & 0x00FFFFFFu);
}

} // namespace brushmap
