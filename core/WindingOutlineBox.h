#pragma once
// The bounding box of a path's winding outline (the boundary of its filled area, curves
// flattened), found from the flattened points alone where that box is certain to be the same:
// each side of the box is held by a corner of the filled area no other piece of the path comes
// near. Taking the whole outline costs the union of every figure; this costs one pass.
#include "platform/gdiplus/GdiplusTypes.h"

namespace Gdiplus {
class GraphicsPath;
}

struct OutlineBox {
    float minX, minY, maxX, maxY;
};

// True with the box when every side is certain; false when only the outline itself can tell
// (sides held by several points, by thin spikes or by straight runs, paths the outline would
// refuse, figures too small to fill).
bool FindWindingOutlineBox(const Gdiplus::GraphicsPath& path, Gdiplus::REAL flatness, OutlineBox& box);
