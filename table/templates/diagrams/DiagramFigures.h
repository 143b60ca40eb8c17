#pragma once
// Figure writers every diagram outline builder shares: joined polylines, separate figures
// that never join the frame, integer lines truncated toward zero, the centred circle, the
// document, the cylinder, rounded rectangles, and the scan-filled areas that stroke solid.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>
#include <initializer_list>

class CTableObject;

// What an outline builder works on: the path it appends to, the body's size and the table.
struct DiagramBody {
    Gdiplus::GraphicsPath& p;
    float W;
    float H;
    CTableObject& table;
};

// A COLORREF as the templates draw it: opaque.
Gdiplus::Color DiagramColor(COLORREF color);

// The largest pixel size a cell's own size addend may raise a face to: the largest a document
// stores for the table's faces.
inline constexpr int64_t kMaxDiagramFontSize = 2000;

// A new figure of straight lines through `points`, closed back to its first point when asked.
void AddDiagramFigure(Gdiplus::GraphicsPath& path, std::initializer_list<Gdiplus::PointF> points, bool closed);
// The same with every coordinate truncated toward zero.
void AddDiagramIntFigure(Gdiplus::GraphicsPath& path, std::initializer_list<Gdiplus::PointF> points, bool closed);
// A line that is a figure of its own.
void AddDiagramLine(Gdiplus::GraphicsPath& path, float x1, float y1, float x2, float y2);
// A line of its own at integer coordinates, each truncated toward zero.
void AddDiagramIntLine(Gdiplus::GraphicsPath& path, float x1, float y1, float x2, float y2);
// A rounded rectangle of its own: quarter arcs of r x r boxes in the corners, from 180, 270,
// 0 and 90 degrees, closed.
void AddDiagramRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float r);
// The circle of diameter min(W, H) centred in the W x H body, inset by `inset` on every side.
void AddDiagramCentredCircle(Gdiplus::GraphicsPath& path, float W, float H, float inset = 0.0f);
// The document: a rectangle whose bottom edge is a wave at three quarters of the height.
void AddDiagramDocument(Gdiplus::GraphicsPath& path, float W, float H);
// The cylinder: body and bottom arc, closed, then the top ellipse as an open figure that later
// arcs continue. Its ellipses are `top` of the height high.
void AddDiagramCylinder(Gdiplus::GraphicsPath& path, float W, float H, float top = 0.3f);
// The cylinder with its top ellipse continued by both halves of the ellipse boxes (0, drop, W,
// 0.3H + drop) for each drop: the arc from 0 degrees sweeping 180 and the one from 180 sweeping
// -180, in that order when `fromZeroFirst`, else the other way round.
void AddDiagramCylinderRims(Gdiplus::GraphicsPath& path, float W, float H, std::initializer_list<float> drops,
                            bool fromZeroFirst);

// The capsule of height h whose top lies at y0: half circles of h x h boxes at both ends of
// the W-wide body (from 90 and from 270 degrees, each sweeping 180), closed.
void AddDiagramCapsule(Gdiplus::GraphicsPath& path, float W, float h, float y0);
// The cloud of eight bulges round the W x H body: a Bezier over each chord of the eight points
// on the body's edges, its control points 0.6 chord lengths out along the outer normal.
void AddDiagramCloud(Gdiplus::GraphicsPath& path, float W, float H);

// Scan-filled figures add one stroke per unit of their extent, which the outline stroke paints
// solid. Beyond this many strokes a symbol is built as the area those strokes cover, filled
// in the line colour after the stroke: the same look for every pen of width 1 or more, at a
// cost that no stored size can raise.
inline constexpr float kMaxDiagramScanStrokes = 4096.0f;
bool DiagramScanFits(float strokes);
// Takes `area`'s figures into the table's solid-ink path of the current shape pass, if any.
void AddDiagramSolidInk(CTableObject& table, const Gdiplus::GraphicsPath& area);
