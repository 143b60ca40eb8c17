#pragma once
// Stateless geometry helpers shared by the gradient handles, the shape anchor and blend code,
// curve editing, the boolean and knife commands and the library pickers.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CRect.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <vector>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
}

// An integer rectangle as the float rectangle the painters and outline builders take.
inline Gdiplus::RectF ToRectF(const CRect& rc)
{
    // The sides are worked out wide: bounds far apart overflow an int.
    return Gdiplus::RectF(float(rc.left), float(rc.top), float(int64_t(rc.right) - rc.left),
                          float(int64_t(rc.bottom) - rc.top));
}

// True for a finite box with width and height: a warp or scale onto it divides by its sides.
inline bool HasArea(float W, float H)
{
    return std::isfinite(W) && std::isfinite(H) && W > 0.0f && H > 0.0f;
}

// What `graphics` shows, in its world coordinates, grown by `margin` world units and two device
// pixels (smoothed edges, however the world is scaled); everything when it cannot tell. Painters
// of long or huge content leave out what lies outside.
Gdiplus::RectF VisibleWorldArea(const Gdiplus::Graphics& graphics, float margin);

// Appends to `list` the paths of the files in `folder` (and with `recurse` in its sub-folders,
// at the point where each is met) whose extension `text` contains, or with `byName` whose
// lower-cased name contains the lower-cased `text`. Entries are taken sorted case-insensitively;
// names starting with "." are skipped and links to folders are never followed. Returns 0; a
// folder that cannot be listed adds nothing.
int32_t ListFolderFiles(QStringList& list, const QString& folder, const QString& text, BYTE recurse, BYTE byName);

// Two points are at the same place when their coordinates truncate to the same whole units.
bool SameWholePoint(const Gdiplus::PointF& a, const Gdiplus::PointF& b);

// The angle at P0 from the line P0-P2 to the line P0-P1, in radians. With P2 straight right of
// P0 it is the direction of P1 seen from P0, clockwise on the page, in 0..2 pi.
float GetLineAngle(float x1, float y1, float x0, float y0, float x2, float y2);

// The intersection of the infinite lines P1-P2 and P3-P4, stored in `out` and returned. When
// an end of the first line coincides (in whole units) with an end of the second, that end.
// Parallel lines give a non-finite point.
Gdiplus::PointF IntersectLines(Gdiplus::PointF& out, Gdiplus::PointF p1, Gdiplus::PointF p2,
                               Gdiplus::PointF p3, Gdiplus::PointF p4);

// Every crossing of an edge of closed polygon A with an edge of closed polygon B, written to
// `out` (room for nA x nB points) in edge order; returns how many were written.
int32_t IntersectPolygons(const Gdiplus::PointF* a, int32_t nA, const Gdiplus::PointF* b, int32_t nB,
                          Gdiplus::PointF* out);
// The same crossings in the same order into growable storage, keeping at most `keep` of them
// but counting all; edges whose boxes are apart are skipped, as they cannot cross.
int32_t IntersectPolygons(const Gdiplus::PointF* a, int32_t nA, const Gdiplus::PointF* b, int32_t nB,
                          std::vector<Gdiplus::PointF>& out, int32_t keep = INT32_MAX);

// 1 when (x, y) is on an anchor of the Bezier chain `path` (unchanged) or on one of its
// segments, which is then split there by a new anchor; 0 otherwise.
int32_t HitTestPathPoint(Gdiplus::GraphicsPath* path, float x, float y);

// True when at least two of the test points lie inside the closed outline (alternate fill).
bool PolygonContainsPoints(const BYTE* types, const Gdiplus::PointF* points, int32_t count,
                           const Gdiplus::PointF* test, int32_t testCount);

// Makes the closed polygon `points` convex by dropping its dents, all of them together no
// deeper than `maxDent` (where a flattened curve meets a straight side at a hair-thin angle),
// which only grows it by at most that much, and drops repeated corners; true when the result is convex and goes once
// round. False, leaving the points as they were, for any other outline or a non-finite point.
bool MakeConvexFigure(std::vector<Gdiplus::PointF>& points, float maxDent);
