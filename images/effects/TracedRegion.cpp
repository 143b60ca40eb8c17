#include "images/effects/TracedRegion.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

namespace {

// Clear pixels round the region: room for its edge to grow and for the outside to be one
// connected piece.
constexpr int kMargin = 2;

struct Run {
    int y, x0, x1;
};

// The runs of pixels joined to (x, y) that `inside` accepts, row by row; `diagonal` joins
// rows across corners too. None when the memory cannot be had.
template <class Inside>
std::optional<std::vector<Run>> FloodRuns(int w, int h, int x, int y, bool diagonal, Inside inside)
{
    std::optional<TraceBitmap> seen = TraceBitmap::Cleared(w, h);
    if (!seen)
        return std::nullopt;
    std::vector<Run> runs;
    try {
        std::vector<CPoint> pending{CPoint(x, y)};
        while (!pending.empty()) {
            const CPoint p = pending.back();
            pending.pop_back();
            if (seen->Get(p.x, p.y) || !inside(p.x, p.y))
                continue;
            int x0 = p.x, x1 = p.x;
            while (x0 > 0 && !seen->Get(x0 - 1, p.y) && inside(x0 - 1, p.y))
                --x0;
            while (x1 + 1 < w && !seen->Get(x1 + 1, p.y) && inside(x1 + 1, p.y))
                ++x1;
            seen->SetRun(p.y, x0, x1);
            runs.push_back({p.y, x0, x1});
            const int from = std::max(0, diagonal ? x0 - 1 : x0), to = std::min(w - 1, diagonal ? x1 + 1 : x1);
            for (const int ny : {p.y - 1, p.y + 1}) {
                if (ny < 0 || ny >= h)
                    continue;
                // One seed for each run of accepted pixels next to this one.
                bool inRun = false;
                for (int nx = from; nx <= to; ++nx) {
                    const bool open = !seen->Get(nx, ny) && inside(nx, ny);
                    if (open && !inRun)
                        pending.emplace_back(nx, ny);
                    inRun = open;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return runs;
}

} // namespace

std::optional<TracedRegion> RegionAt(const TraceBitmap& bitmap, int x, int y)
{
    const int w = bitmap.Width(), h = bitmap.Height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return std::nullopt;
    const bool ink = bitmap.Get(x, y);
    const std::optional<std::vector<Run>> runs =
        FloodRuns(w, h, x, y, ink, [&](int px, int py) { return bitmap.Get(px, py) == ink; });
    if (!runs)
        return std::nullopt;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const Run& r : *runs) {
        minX = std::min(minX, r.x0);
        maxX = std::max(maxX, r.x1);
        minY = std::min(minY, r.y);
        maxY = std::max(maxY, r.y);
    }
    std::optional<TraceBitmap> mask = TraceBitmap::Cleared(maxX - minX + 1 + 2 * kMargin, maxY - minY + 1 + 2 * kMargin);
    if (!mask)
        return std::nullopt;
    const CPoint origin(minX - kMargin, minY - kMargin);
    for (const Run& r : *runs)
        mask->SetRun(r.y - origin.y, r.x0 - origin.x, r.x1 - origin.x);
    const bool border = minX == 0 || minY == 0 || maxX == w - 1 || maxY == h - 1;
    return TracedRegion{std::move(*mask), origin, border};
}

void FillRegionHoles(TracedRegion& region)
{
    TraceBitmap& mask = region.mask;
    // The outside is what the clear margin reaches; everything else the region encloses.
    const std::optional<std::vector<Run>> outside =
        FloodRuns(mask.Width(), mask.Height(), 0, 0, false, [&](int px, int py) { return !mask.Get(px, py); });
    if (!outside)
        return;
    std::optional<TraceBitmap> reached = TraceBitmap::Cleared(mask.Width(), mask.Height());
    if (!reached)
        return;
    for (const Run& r : *outside)
        reached->SetRun(r.y, r.x0, r.x1);
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (!reached->Get(x, y))
                mask.Set(x, y);
}

void GrowRegionOuterEdge(TracedRegion& region)
{
    TracedRegion filled = region;
    FillRegionHoles(filled);
    std::optional<TraceBitmap> grown = TraceBitmap::Cleared(region.mask.Width(), region.mask.Height());
    if (!grown)
        return;
    const TraceBitmap& whole = filled.mask;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x) {
            if (!whole.Get(x, y))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                grown->SetRun(y + dy, x - 1, x + 1);
        }
    // What the region encloses but does not hold stays out: its holes.
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            if (whole.Get(x, y) && !region.mask.Get(x, y))
                grown->Clear(x, y);
    region.mask = std::move(*grown);
}
