#pragma once
// The connected region of a one-bit bitmap that a click of the flood-fill tool stands in, cut
// out into a bitmap of its own for potrace to trace.
#include "images/effects/TraceBitmap.h"
#include "platform/mfc/CPoint.h"

#include <optional>

struct TracedRegion {
    TraceBitmap mask;   // the region's pixels set, with a clear margin round them
    CPoint origin;      // where the mask's top-left pixel lies on the traced bitmap
    bool reachesBorder = false; // the region touches the edge of the traced bitmap
};

// The pixels connected to (x, y) that share its value: set pixels joined across corners too,
// clear ones only through their sides (so that a line one pixel wide closes what it encloses).
// None when (x, y) lies outside the bitmap or the memory cannot be had.
std::optional<TracedRegion> RegionAt(const TraceBitmap& bitmap, int x, int y);

// Sets every pixel the region encloses: its holes, and whatever lies in them.
void FillRegionHoles(TracedRegion& region);

// Moves the region's outer edge one pixel out (across corners too), onto the pixels of the
// edge that encloses it; its holes keep their shape.
void GrowRegionOuterEdge(TracedRegion& region);
