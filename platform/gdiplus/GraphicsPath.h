#pragma once
// A GDI+-shaped path: the exact point and point-type arrays GDI+ would store for the same
// calls, a fill mode and a last-status field. It becomes a QPainterPath only to be painted.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QPainterPath>
#include <QString>

#include <vector>

namespace Gdiplus {

class FontFamily;
class Graphics;
class Matrix;
class Pen;
class StringFormat;

// How Widen strokes a path: the pen's geometry without its colour. Dash lengths and the
// offset are in pen widths, as a pen keeps them; an empty pattern is a solid line.
struct WidenStyle {
    REAL width = 1.0f;
    LineJoin join = LineJoinMiter;
    LineCap startCap = LineCapFlat;
    LineCap endCap = LineCapFlat;
    REAL miterLimit = 10.0f;
    std::vector<REAL> dashPattern;
    REAL dashOffset = 0;
    DashCap dashCap = DashCapFlat;
};

// A copy of a path's points and types, as GetPathData hands it out; owns its arrays.
class PathData {
public:
    PathData() = default;
    ~PathData()
    {
        delete[] Points;
        delete[] Types;
    }
    PathData(const PathData&) = delete;
    PathData& operator=(const PathData&) = delete;

    INT Count = 0;
    PointF* Points = nullptr;
    BYTE* Types = nullptr;
};

class GraphicsPath : public StatusHolder {
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
    // Copies `count` points and types. A type whose low bits are not 0, 1 or 3 or a negative
    // count leaves an empty path that fails with InvalidParameter.
    GraphicsPath(const PointF* points, const BYTE* types, INT count, FillMode fillMode = FillModeAlternate);
    GraphicsPath(const Point* points, const BYTE* types, INT count, FillMode fillMode = FillModeAlternate);

    // A copy on the heap; the caller owns it.
    GraphicsPath* Clone() const;

    // Empties the path; the fill mode becomes alternate.
    Status Reset();
    FillMode GetFillMode() const { return m_fillMode; }
    Status SetFillMode(FillMode fillMode);

    // The next add starts a new figure.
    Status StartFigure();
    // Closes the open figure (0x80 on its last point); the next add starts a new figure.
    Status CloseFigure();
    Status CloseAllFigures();
    // Marks the last point (0x20) / clears every marker.
    Status SetMarker();
    Status ClearMarkers();
    // Reverses the order of the points, keeping every figure's start, segment kinds and closing.
    Status Reverse();
    // The last point; fails with InvalidParameter on an empty path, leaving `lastPoint` alone.
    Status GetLastPoint(PointF* lastPoint) const;

    // Each add continues the open figure or starts one. A figure is open when the path is not
    // empty, its last point does not close a figure and no StartFigure came since; a continuing
    // add joins it by a line to its own first point, even one of zero length. A line whose ends
    // coincide adds one point. Failures (null or short arrays) add nothing: InvalidParameter.
    Status AddLine(const PointF& pt1, const PointF& pt2);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(const Point& pt1, const Point& pt2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLines(const PointF* points, INT count);
    Status AddLines(const Point* points, INT count);

    // Degrees clockwise from +x on the y-down page, geometric angles on the ellipse inscribed
    // in the rectangle; split into Bezier pieces of at most 90 degrees from the start. A sweep
    // beyond a whole turn is one turn; a zero sweep adds nothing.
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);

    Status AddBezier(const PointF& pt1, const PointF& pt2, const PointF& pt3, const PointF& pt4);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status AddBezier(const Point& pt1, const Point& pt2, const Point& pt3, const Point& pt4);
    Status AddBezier(INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4);
    // 3k + 1 points; another count fails with InvalidParameter.
    Status AddBeziers(const PointF* points, INT count);
    Status AddBeziers(const Point* points, INT count);

    // Cardinal spline through the points (count >= 2), tension 0.5 unless given: 3(n-1)
    // Bezier points after the first. The offset form draws `numberOfSegments` segments
    // starting at point `offset`, its tangents still taken from the neighbours.
    Status AddCurve(const PointF* points, INT count);
    Status AddCurve(const PointF* points, INT count, REAL tension);
    Status AddCurve(const PointF* points, INT count, INT offset, INT numberOfSegments, REAL tension);
    Status AddCurve(const Point* points, INT count);
    Status AddCurve(const Point* points, INT count, REAL tension);
    Status AddCurve(const Point* points, INT count, INT offset, INT numberOfSegments, REAL tension);
    // A new closed figure of 3n + 1 points back to the first (count >= 2).
    Status AddClosedCurve(const PointF* points, INT count);
    Status AddClosedCurve(const PointF* points, INT count, REAL tension);
    Status AddClosedCurve(const Point* points, INT count);
    Status AddClosedCurve(const Point* points, INT count, REAL tension);

    // A new closed figure: top-left, top-right, bottom-right, bottom-left.
    Status AddRectangle(const RectF& rect);
    Status AddRectangle(const Rect& rect);
    Status AddRectangles(const RectF* rects, INT count);
    Status AddRectangles(const Rect* rects, INT count);
    // A new closed figure of the points (count >= 3).
    Status AddPolygon(const PointF* points, INT count);
    Status AddPolygon(const Point* points, INT count);
    // A new closed figure of 13 points from the right-most point, clockwise; a zero or negative
    // width or height is used as given.
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height);
    Status AddEllipse(const Rect& rect);
    Status AddEllipse(INT x, INT y, INT width, INT height);
    // A new closed figure: centre, arc start, arc Beziers (the centre alone for a zero sweep).
    Status AddPie(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddPie(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddPie(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);

    // Appends `addingPath`; with `connect` and an open last figure its first point joins it.
    Status AddPath(const GraphicsPath* addingPath, BOOL connect);

    // Glyph outlines of `string` (length -1: up to the terminating zero) in `family` and
    // `style`, `emSize` world units high, laid out as DrawString lays it out. Each glyph
    // contour is a closed figure. An unknown family adds nothing (FontFamilyNotFound).
    Status AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                     const PointF& origin, const StringFormat* format);
    Status AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                     const RectF& layoutRect, const StringFormat* format);
    Status AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                     const Point& origin, const StringFormat* format);
    Status AddString(const char16_t* string, INT length, const FontFamily* family, INT style, REAL emSize,
                     const Rect& layoutRect, const StringFormat* format);
    Status AddString(const QString& string, const FontFamily* family, INT style, REAL emSize,
                     const PointF& origin, const StringFormat* format);
    Status AddString(const QString& string, const FontFamily* family, INT style, REAL emSize,
                     const RectF& layoutRect, const StringFormat* format);

    // Maps every point; a null matrix does nothing.
    Status Transform(const Matrix* matrix);
    // The box of every stored point, control points included; with a matrix, the box of that
    // box's four mapped corners. With a stroke, the box grows by half its width on every side.
    Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr) const;
    Status GetBounds(RectF* bounds, const Matrix* matrix, const WidenStyle& stroke) const;
    // Integer bounds: the float bounds with X, Y, width and height each rounded to the nearest unit.
    Status GetBounds(Rect* bounds, const Matrix* matrix = nullptr) const;
    Status GetBounds(Rect* bounds, const Matrix* matrix, const WidenStyle& stroke) const;
    // The same with the pen's geometry; a null pen gives the bounds without a stroke.
    Status GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const;
    Status GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const;

    // Replaces every Bezier by line points no farther than `flatness` from the curve (after
    // mapping through `matrix`). Figure starts, closings and markers stay. These three leave
    // a path with points (or a pen width) beyond the path limits as it is and fail with
    // ValueOverflow (PathLimits.h).
    Status Flatten(const Matrix* matrix = nullptr, REAL flatness = 0.25f);
    // Replaces the path by the outline of its stroke as closed figures: one polygon per open
    // figure, two rings per closed one. Curves are flattened first; only round caps come out
    // as Beziers (two quarter circles each).
    Status Widen(const WidenStyle& stroke, const Matrix* matrix = nullptr, REAL flatness = 0.25f);
    Status Widen(REAL width, const Matrix* matrix = nullptr, REAL flatness = 0.25f);
    // With the pen's geometry; a null pen fails with InvalidParameter.
    Status Widen(const Pen* pen, const Matrix* matrix = nullptr, REAL flatness = 0.25f);
    // Replaces the path by the boundary of the area it fills under the winding rule (open
    // figures count as closed), as closed line figures. Figures that cross too often to
    // outline in bounded time stay as they are and fail with OutOfMemory.
    Status Outline(const Matrix* matrix = nullptr, REAL flatness = 0.25f);
    // Flattens, then maps the path from `srcRect` onto `destPoints` (4: top-left, top-right,
    // bottom-left, bottom-right; 3: the first three and an affine map).
    Status Warp(const PointF* destPoints, INT count, const RectF& srcRect, const Matrix* matrix = nullptr,
                WarpMode warpMode = WarpModePerspective, REAL flatness = 0.25f);

    INT GetPointCount() const { return INT(m_points.size()); }
    // Fills `pathData` with copies of every point and type, replacing what it held.
    Status GetPathData(PathData* pathData) const;
    // Copy the first min(count, GetPointCount()) entries; a smaller buffer than the path
    // still gets them but the call reports InsufficientBuffer.
    Status GetPathTypes(BYTE* types, INT count) const;
    Status GetPathPoints(PointF* points, INT count) const;
    // Integer points, rounded to the nearest unit.
    Status GetPathPoints(Point* points, INT count) const;

    // Inside the filled area under the path's fill mode; `g` is accepted for GDI+'s shape.
    BOOL IsVisible(const PointF& point, const Graphics* g = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
    BOOL IsVisible(const Point& point, const Graphics* g = nullptr) const;
    BOOL IsVisible(INT x, INT y, const Graphics* g = nullptr) const;
    // On the stroke of the path drawn with `stroke`.
    BOOL IsOutlineVisible(const PointF& point, const WidenStyle& stroke, const Graphics* g = nullptr) const;
    BOOL IsOutlineVisible(REAL x, REAL y, const WidenStyle& stroke, const Graphics* g = nullptr) const;
    BOOL IsOutlineVisible(const PointF& point, const Pen* pen, const Graphics* g = nullptr) const;
    BOOL IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics* g = nullptr) const;

    // For painting: 0 moveTo, 1 lineTo, three 3s cubicTo, 0x80 closeSubpath; the fill rule
    // follows the fill mode.
    QPainterPath ToQPainterPath() const;
    // The path with its curves flattened to `flatness` as Qt's figure; a path without curves
    // gives ToQPainterPath. Both forms are kept until the path changes (copies share them).
    QPainterPath ToFlatQPainterPath(REAL flatness) const;

    // Direct read access for the rest of the layer.
    const std::vector<PointF>& Points() const { return m_points; }
    const std::vector<BYTE>& Types() const { return m_types; }

    bool operator==(const GraphicsPath& o) const
    {
        return m_points == o.m_points && m_types == o.m_types && m_fillMode == o.m_fillMode;
    }

private:
    // Appends the first point of an add: type 1 continuing the open figure, else 0.
    void ReserveMore(size_t count);
    void AppendFirst(const PointF& p);
    // Drops the Qt forms of the path: every change of points, types or fill mode calls it.
    void Changed() { m_qtForms.reset(); }
    void Append(const PointF& p, BYTE type)
    {
        Changed();
        // A shape's outline holds a few dozen points: skip the first doublings of both lists.
        if (m_points.capacity() == 0) {
            m_points.reserve(32);
            m_types.reserve(32);
        }
        m_points.push_back(p);
        m_types.push_back(type);
    }
    void CloseLast();
    bool FigureOpen() const;
    QPainterPath MakeQPainterPath() const;
    // The Bezier points of the cardinal segment a -> b with handle factor f.
    void AppendCardinalSegment(const PointF& before, const PointF& a, const PointF& b, const PointF& after, REAL f);
    Status AddArcPoints(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddStringLaidOut(const QString& text, const FontFamily* family, INT style, REAL emSize,
                            const RectF& layoutRect, bool atPoint, const StringFormat* format);

    std::vector<PointF> m_points;
    std::vector<BYTE> m_types;
    FillMode m_fillMode = FillModeAlternate;
    // The Qt forms made of these points, shared with the copies that still hold the same
    // points (a copy taken once a form exists sees the forms any of them makes later).
    struct QtForms {
        bool bExact = false;
        QPainterPath exact;
        REAL flatness = -1;
        QPainterPath flat;
    };
    QtForms& Forms() const;
    mutable std::shared_ptr<QtForms> m_qtForms;
    // Set by StartFigure and CloseFigure: the next add starts a figure.
    bool m_newFigure = true;
};

} // namespace Gdiplus
