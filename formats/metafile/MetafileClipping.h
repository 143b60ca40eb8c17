#pragma once
// The parts of a metafile's shapes that fall inside its clip rectangle. Writers often draw a
// picture larger than its frame and clip it to the frame; a shape that crosses the clip is cut
// to it here (curves flattened), so that only what a player would paint is imported.
#include <QPointF>
#include <QRectF>

#include <vector>

namespace MetafileClip {

using Figure = std::vector<QPointF>;

enum class Overlap { Inside, Outside, Crosses };

// Where the box spanned by the points lies against the clip (edges count as inside).
Overlap Test(const QRectF& clip, const Figure& points);

// A closed figure cut to the clip: the clip's edges close it where it was cut. Fewer than
// three points when nothing of its area is left.
Figure ClipRing(const Figure& ring, const QRectF& clip);

// The pieces of an open line inside the clip, in order.
std::vector<Figure> ClipLine(const Figure& line, const QRectF& clip);

// A start point and Bezier triples as a polyline.
Figure FlattenBeziers(const Figure& chain);

// The figures of a typed path (0 start, 1 line, 3 Bezier, 128 added for a close) with their
// curves flattened.
std::vector<Figure> PathFigures(const Figure& points, const std::vector<int>& types);

// The outline of an ellipse about its centre as a polygon.
Figure EllipseRing(QPointF centre, double rx, double ry);

} // namespace MetafileClip
