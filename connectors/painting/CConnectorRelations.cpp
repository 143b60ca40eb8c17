// UML and SysML relations and entity-relationship lines. A UML relation's kind fixes its line
// pattern and end markers: they are stored again on every paint, so a relation always shows
// what it means. Nearly level or upright four-point routes snap straight and stay so.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"
#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <cmath>
#include <cstdlib>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using route_paint::F;

namespace {

// One range of types and the look it forces: DrawUmlRelation copies the marker codes, and sizes
// where given, into the connector's own fields.
struct RelationRow {
    TypeSpan types;
    bool dashed;
    int32_t startCode;
    int32_t endCode;
    // End width by length; 0 by 0 keeps the stored sizes.
    int32_t endWidth;
    int32_t endLength;
};

// No two ranges overlap, and DrawUmlRelation keeps the last row that matches, so a later row laid
// over an existing range would take its types.
constexpr RelationRow kRelations[] = {
    {{180, 183}, false, 1, 1, 0, 0},     {{184, 187}, false, 1, 7, 0, 0},  {{188, 191}, false, 1, 8, 0, 0},
    {{192, 195}, false, 1, 5, 4, 8},     {{196, 199}, true, 1, 7, 0, 0},   {{200, 203}, false, 1, 3, 12, 12},
    {226, false, 1, 3, 12, 12},          {{209, 212}, true, 1, 1, 0, 0},   {{213, 216}, true, 1, 3, 12, 12},
    {{217, 220}, false, 1, 1, 0, 0},     {221, false, 1, 2, 6, 6},         {225, false, 1, 2, 6, 6},
    {222, true, 1, 3, 12, 12},           {223, false, 1, 3, 12, 12},       {224, true, 1, 3, 12, 12},
    {{227, 230}, false, 1, 17, 0, 0},    {{231, 233}, false, 8, 3, 12, 12}, {{234, 236}, false, 5, 3, 12, 12},
};

// Where a relation's line runs.
enum class Course : uint8_t {
    Straight,
    FourPoint,
    HorizontalFirst,
    VerticalFirst,
    AssemblyStraight,   // 217
    AssemblyFourPoint,  // 218
    AssemblyThenDrop,   // 219
    AssemblyThenRun,    // 220
    Message,            // 221, 222
    Plain,              // 223, 224
    SelfMessage,        // 225
    Interrupting,       // 226
};

// Types come in runs of four courses (180 to 203, 209 to 216, 227 to 230) or three (231 to 236,
// which have no straight form), so the remainder within the run picks the course. Type 198 gives
// 18 % 4 = 2, HorizontalFirst; type 235 gives 4 % 3 = 1, also HorizontalFirst. A type added inside
// a run shifts the course of those after it.
Course CourseOf(int32_t type)
{
    constexpr Course kQuad[] = {Course::Straight, Course::FourPoint, Course::HorizontalFirst, Course::VerticalFirst};
    constexpr Course kTriple[] = {Course::FourPoint, Course::HorizontalFirst, Course::VerticalFirst};
    if (type >= 180 && type <= 203)
        return kQuad[(type - 180) % 4];
    if (type >= 209 && type <= 216)
        return kQuad[(type - 209) % 4];
    if (type >= 227 && type <= 230)
        return kQuad[type - 227];
    if (type >= 231 && type <= 236)
        return kTriple[(type - 231) % 3];
    switch (type) {
    case 217: return Course::AssemblyStraight;
    case 218: return Course::AssemblyFourPoint;
    case 219: return Course::AssemblyThenDrop;
    case 220: return Course::AssemblyThenRun;
    case 221:
    case 222: return Course::Message;
    case 225: return Course::SelfMessage;
    case 226: return Course::Interrupting;
    default: return Course::Plain;
    }
}

void AddLines(GraphicsPath& path, std::initializer_list<PointF> points)
{
    path.AddLines(points.begin(), Gdiplus::INT(points.size()));
}

// A four-point route within 3 of level or upright becomes one straight line, stored so.
void AddFourPoint(GraphicsPath& path, CPoint* r)
{
    // The level test comes first, so a route within 3 both ways becomes level. With r[0].y = 10
    // and r[3].y = 12 all four points take y = 10 and only the outer two are drawn; a difference
    // of 4 keeps the bends. Writing to r changes the stored route, which makes PaintWithMainPen
    // recompute the bounds.
    if (std::abs(r[0].y - r[3].y) <= 3) {
        r[1].y = r[2].y = r[3].y = r[0].y;
        AddLines(path, {F(r[0]), F(r[3].x, r[0].y)});
    } else if (std::abs(r[0].x - r[3].x) > 3) {
        AddLines(path, {F(r[0]), F(r[1]), F(r[2]), F(r[3])});
    } else {
        r[1].x = r[2].x = r[3].x = r[0].x;
        AddLines(path, {F(r[0]), F(r[0].x, r[3].y)});
    }
}

// The middle of P0-P1 and the unit direction from P0 to P1 with its angle in degrees.
struct Middle {
    PointF m;
    PointF u;
    float degrees;
};

Middle MiddleOf(const CPoint& a, const CPoint& b)
{
    const float dx = float(b.x - a.x), dy = float(b.y - a.y);
    const float len = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends have no direction; pointing right avoids a division by zero and gives an
    // angle of 0.
    const PointF u = len > 0.0f ? PointF(dx / len, dy / len) : PointF(1.0f, 0.0f);
    return Middle{PointF(float(a.x) + dx / 2.0f, float(a.y) + dy / 2.0f), u,
                  std::atan2(u.Y, u.X) * 180.0f / route_paint::kPi};
}

PointF At(const Middle& mid, float k, PointF dir) { return PointF(mid.m.X + k * dir.X, mid.m.Y + k * dir.Y); }

// A ball and socket in the middle of a straight line, the socket facing P1.
void PaintStraightAssembly(Graphics& g, Pen& pen, const CPoint& p0, const CPoint& p1)
{
    const Middle mid = MiddleOf(p0, p1);
    g.DrawLine(&pen, F(p0), At(mid, -5.0f, mid.u));
    g.DrawEllipse(&pen, int32_t(mid.m.X - 5.0f), int32_t(mid.m.Y - 5.0f), 10, 10);
    // Angles run clockwise on the screen, so for a line going right (0 degrees) the arc runs from
    // -90 through the right side to 90 and bulges towards P1. The two line pieces stop 5 before
    // and 8 after the middle, at the radii of ball and socket.
    g.DrawArc(&pen, int32_t(mid.m.X - 8.0f), int32_t(mid.m.Y - 8.0f), 16, 16, mid.degrees - 90.0f, 180.0f);
    g.DrawLine(&pen, At(mid, 8.0f, mid.u), F(p1));
}

} // namespace

// Stores the markers of the type's row, builds the path of its course, then strokes it with caps
// and end markers. The assembly courses draw straight to the graphics and return early, so they
// get neither caps nor markers, though their marker fields are still stored.
void CConnector::DrawUmlRelation(Graphics& graphics, Pen& /*mainPen*/)
{
    const int32_t type = m_nConnectorType;
    const RelationRow* row = nullptr;
    for (const RelationRow& r : kRelations)
        if (type >= r.types.from && type <= r.types.to)
            row = &r;
    if (!row)
        return;
    // Only types 180 to 183 can take start code 18, and only from source shape 111; otherwise the
    // row decides.
    m_nStartMarker = type <= 183 && m_nSourceShape == 111 ? 18 : row->startCode;
    m_nEndMarker = row->endCode;
    if (row->endWidth > 0) {
        m_nEndMarkerWidth = row->endWidth;
        m_nEndMarkerLength = row->endLength;
    }
    if (type >= 234) {
        m_nStartMarkerWidth = 4;
        m_nStartMarkerLength = 6;
    }
    // The caller's pen is left unused: a relation is stroked fully opaque and without the object's
    // line style, with only the colour and width taken from the connector.
    Pen pen(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    if (row->dashed)
        pen.SetDashPattern(route_paint::kDash84, 2);
    CPoint* r = m_aRoute;
    GraphicsPath path;
    bool markers = true;
    switch (CourseOf(type)) {
    case Course::Straight: AddLines(path, {F(r[0]), F(r[1])}); break;
    case Course::FourPoint: AddFourPoint(path, r); break;
    case Course::HorizontalFirst: AddLines(path, {F(r[0]), F(r[1].x, r[0].y), F(r[1])}); break;
    case Course::VerticalFirst: AddLines(path, {F(r[0]), F(r[0].x, r[1].y), F(r[1])}); break;
    case Course::AssemblyStraight: PaintStraightAssembly(graphics, pen, r[0], r[1]); return;
    case Course::AssemblyFourPoint: {
        // The longer extent between the outer ends decides which way the first segment is taken to
        // run, and with it how the ball and socket are turned.
        const bool level = std::abs(r[3].y - r[0].y) < std::abs(r[3].x - r[0].x);
        PointF from = route_paint::PaintBallAndSocket(graphics, pen, r[0], r[1], level);
        // The returned point has the x of r[0]; taking that of r[1] keeps the rest of the first
        // segment upright.
        if (!level)
            from.X = float(r[1].x);
        const PointF rest[] = {from, F(r[1]), F(r[2]), F(r[3])};
        graphics.DrawLines(&pen, rest, 4);
        return;
    }
    case Course::AssemblyThenDrop: {
        const CPoint corner(r[1].x, r[0].y);
        const PointF rest[] = {route_paint::PaintBallAndSocket(graphics, pen, r[0], corner, true), F(corner), F(r[1])};
        graphics.DrawLines(&pen, rest, 3);
        return;
    }
    case Course::AssemblyThenRun: {
        const CPoint corner(r[0].x, r[1].y);
        const PointF rest[] = {route_paint::PaintBallAndSocket(graphics, pen, r[0], corner, false), F(corner), F(r[1])};
        graphics.DrawLines(&pen, rest, 3);
        return;
    }
    case Course::Message:
        // The end is moved to the start's height in the stored route, so a message stays level
        // after painting too.
        r[1].y = r[0].y;
        AddLines(path, {F(r[0]), F(r[1])});
        markers = false;
        break;
    case Course::Plain:
        AddLines(path, {F(r[0]), F(r[1])});
        markers = false;
        break;
    case Course::SelfMessage:
        // The loop leaves 30 to the right and comes back: from (100, 50) to (100, 90) it passes
        // (130, 50) and (130, 90).
        AddLines(path, {F(r[0]), F(r[0].x + 30, r[0].y), F(r[0].x + 30, r[1].y), F(r[1])});
        markers = false;
        break;
    case Course::Interrupting: {
        const Middle mid = MiddleOf(r[0], r[1]);
        // v is the direction turned a quarter, which makes the zigzag follow the line at any
        // angle. From (0, 0) to (100, 0) the path runs through (45, 0), (50, -8), (50, 8) and (58,
        // 0).
        const PointF v(mid.u.Y, -mid.u.X);
        AddLines(path, {F(r[0]), At(mid, -5.0f, mid.u), At(mid, 8.0f, v), At(mid, -8.0f, v), At(mid, 8.0f, mid.u), F(r[1])});
        markers = false;
        break;
    }
    }
    ApplyArrowCaps(pen);
    graphics.DrawPath(&pen, &path);
    if (markers)
        DrawEndMarkers(graphics, pen);
}

// Strokes with the caller's pen, so line alpha and object style carry over, unlike in
// DrawUmlRelation. Types 275 to 277 replace the pen's dash pattern.
void CConnector::DrawErdRelation(Graphics& graphics, Pen& pen)
{
    const int32_t type = m_nConnectorType;
    if (type < 251 || type > 279)
        return;
    if (type >= 275 && type <= 277)
        pen.SetDashPattern(route_paint::kDash84, 2);
    CPoint* r = m_aRoute;
    GraphicsPath path;
    // Every third type from 253 to 277 is a two-point elbow; the others need four route points and
    // may be snapped straight by AddFourPoint.
    if (type <= 277 && (type - 251) % 3 == 2)
        AddLines(path, {F(r[0]), F(r[1].x, r[0].y), F(r[1])});
    else
        AddFourPoint(path, r);
    ApplyArrowCaps(pen);
    graphics.DrawPath(&pen, &path);
    DrawEndMarkers(graphics, pen);
}
