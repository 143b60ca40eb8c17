#pragma once
// What the brushes that bend a brush record along a stroke share: the stroke's samples with
// their running length and direction, the record's figures expanded into a path, the search
// for the place at a length along the stroke and the displacement across it, and the shades
// that wrap the lightness byte.
#include "core/LibraryRecordFiles.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <vector>

namespace Gdiplus {
class GraphicsPath;
}

namespace brushmap {

// The most stroke samples of the artistic brushes.
constexpr int32_t kArtisticSamples = 999;

struct StrokeSamples {
    std::vector<Gdiplus::PointF> q;
    std::vector<float> c; // running length, c[0] = 0
    std::vector<float> a; // direction angle of the segment ending at each sample, a[0] = 0
    float Length() const { return c.empty() ? 0.0f : c.back(); }
};

// The first `cap` of the points.
StrokeSamples SamplesOf(const Gdiplus::PointF* points, int32_t count, int32_t cap);

enum class Expansion {
    Splines, // segments under 5 units dropped, figures as cardinal splines
    Beziers, // only empty segments dropped, figures as Bezier runs
};
// The record's figures with their straight segments split into six, as one path.
void ExpandRecord(const BrushFileRecord& record, Expansion how, Gdiplus::GraphicsPath& out);

// The place at length `s` along the stroke and the direction of its segment; false when `s`
// lies outside the stroke (or the stroke has no samples).
bool PlaceAt(const StrokeSamples& samples, float s, Gdiplus::PointF& place, float& angle);
// `place` moved by `d` across the stroke: along (sin a, cos a) on a curve at least as wide as
// tall, else along (cos a, sin a).
Gdiplus::PointF Displace(const Gdiplus::PointF& place, float angle, float d, bool wide);

// `argb` with the lightness byte of its colour moved by `amount` (wrapping) and `alpha` on top.
Gdiplus::ARGB ShadeWrapped(Gdiplus::ARGB argb, int amount, BYTE alpha);

} // namespace brushmap
