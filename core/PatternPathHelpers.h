#pragma once
// Small path helpers shared by the pattern fill, the outline copies and the curve tools:
// chamfered blocks, mirror images, uniform scaling and the perspective of a small figure.
#include "platform/gdiplus/GdiplusTypes.h"

class CDiagramObject;
namespace Gdiplus {
class GraphicsPath;
}

// Adds the rectangle with its four corners cut by 1.5 units as one closed figure.
void AddChamferedRectangle(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& rect);
// Replaces the path by its mirror image about the vertical centre line of its bounds; point
// types stay. An empty path stays as it is.
void MirrorPathHorizontally(Gdiplus::GraphicsPath& path);
// The same about the horizontal centre line.
void MirrorPathVertically(Gdiplus::GraphicsPath& path);
// When the size differs from the bounds in width or height, scales the path uniformly about
// its bounds centre by width / bounds width. A path without width is left alone.
void ScalePathToSize(Gdiplus::GraphicsPath& path, float width, float height);
// Scales the path uniformly so its integer bounds get `width` and moves their centre to
// (cx, cy); a path that already has that width is not moved either. A path without width is
// left alone.
void ScalePathToWidth(Gdiplus::GraphicsPath& path, float cx, float cy, float width);
// The four destination points (top-left, top-right, bottom-left, bottom-right) that give a
// box of boxWidth x boxHeight centred on (cx, cy) the object's perspective.
void MapPerspectiveToBox(Gdiplus::PointF out[4], const CDiagramObject& object, float cx, float cy, float boxWidth,
                         float boxHeight);
