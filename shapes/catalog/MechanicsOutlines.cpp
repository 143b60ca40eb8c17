// The Mechanics library's outlines (category 121): what a mechanics figure keeps for
// selection, hit testing and its fill. Supports, springs and loads are outlined by their
// rectangle; the painter draws their figures.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/MechanicsCanvas.h"

#include <algorithm>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;
// Builds the geometry that a mechanics object's fill and outline pass work on.
// `BuildMechanicsPath` switches on the kind and adds to the caller's path, either simple boxes and
// ellipses directly or a composite part, which is assembled in a local path and handed over
// through `AppendGroup`. Many edges are not written out: consecutive lines and arcs of an open
// figure are joined by a straight line, so the order and direction of the pieces define the shape.
// The builders in `mechanics` are shared with the painter, which keeps its figures on the same
// geometry.
constexpr auto* I = &catalog::WholeUnit;
constexpr auto* IntBox = &catalog::WholeBox;

namespace {

// A rail keeps at most this many hatch strokes: enough for a frame 100000 units long.
constexpr int64_t kMaxRailStrokes = 20000;

void AddIntLine(GraphicsPath& p, float x1, float y1, float x2, float y2)
{
    p.AddLine(I(x1), I(y1), I(x2), I(y2));
}

// The strokes under or over a rail: at whole units 6 apart from x - 16 to beyond x + w + 16,
// each out to (X - 10, Y + dy) and back.
void AddRailStrokes(GraphicsPath* pOut, GraphicsPath& group, float x, float w, float Y, float dy)
{
    const int64_t X0 = I(x - 16);
    // Counted in double and capped, so a huge frame cannot add strokes without limit. With x = 100
    // and w = 200 the strokes start at 84 and have 232 units to cover.
    const int64_t n = std::min(catalog::CountWhile(double(x) + double(w) + 16.0 - double(X0), 6.0), kMaxRailStrokes);
    for (int64_t i = 0; i < n; ++i) {
        const float X = float(X0 + 6 * i);
        AddIntLine(group, X, Y, X - 10, Y + dy);
        // Going back to the rail makes the joining line to the next stroke run along the rail:
        // after 84 it goes from (84, Y) to (90, Y). Without the return, the joins would cross the
        // hatching.
        AddIntLine(group, X - 10, Y + dy, X, Y);
    }
    catalog::AppendGroup(pOut, group);
}

void AddSlotWithSlider(GraphicsPath* pOut, float x, float y, float w, float h)
{
    GraphicsPath rail;
    // The rails lie one unit outside the frame and the slider one unit inside: with y = 50 and h =
    // 30 the rails are at 49 and 81 and the slider runs from 51 to 79.
    rail.AddLine(x - 20, y - 1, x + w + 20, y - 1);
    AddRailStrokes(pOut, rail, x, w, y - 1, -10);
    rail.AddLine(x - 20, y + h + 1, x + w + 20, y + h + 1);
    AddRailStrokes(pOut, rail, x, w, y + h + 1, 10);
    pOut->AddRectangle(IntBox(x, y + 1, w, h - 2));
}

void AddTwoHingeSupport(GraphicsPath* pOut, float x, float y, float w, float h)
{
    const float cx = x + w / 2;
    pOut->AddEllipse(IntBox(cx - w / 4, y, w / 2, w / 2));
    pOut->AddEllipse(IntBox(cx - w / 4, y + h - w / 2, w / 2, w / 2));
    GraphicsPath part;
    // The link joins the facing edges of the two circles: with w = 40 and h = 100 they are 20
    // across and the line runs from 20 to 80 below the top.
    part.AddLine(cx, y + w / 2, cx, y + h - w / 2);
    catalog::AppendGroup(pOut, part);
    part.AddLine(x, y + h, x + w, y + h);
    catalog::AppendGroup(pOut, part);
    AddRailStrokes(pOut, part, x, w, y + h, 10);
}

void AddPinnedTriangle(GraphicsPath* pOut, float x, float y, float w, float h, bool bRightAngleLeft)
{
    GraphicsPath part;
    if (bRightAngleLeft) {
        part.AddLine(x + w, y + h, x, y + h);
        AddIntLine(part, x, y + h, x, y);
        AddIntLine(part, x, y, x + w, y + h);
        // Closing ends the triangle's figure, so the hinge link that follows starts a new one
        // instead of being joined to it.
        part.CloseFigure();
        AddIntLine(part, x, y, x - h / 5, y - h / 5);
        catalog::AppendGroup(pOut, part);
        // The circle is centred on the link's outer end: for h = 40 the link goes 8 out and 8 up,
        // and the circle is 10 across.
        pOut->AddEllipse(IntBox(x - h / 5 - h / 8, y - h / 5 - h / 8, h / 4, h / 4));
        return;
    }
    part.AddLine(x + w, y, x, y + h);
    AddIntLine(part, x, y + h, x + w, y + h);
    AddIntLine(part, x + w, y + h, x + w, y);
    part.CloseFigure();
    AddIntLine(part, x + w, y, x + w + h / 5, y - h / 5);
    catalog::AppendGroup(pOut, part);
    pOut->AddEllipse(IntBox(x + w + h / 5 - h / 8, y - h / 5 - h / 8, h / 4, h / 4));
}

void AddWeight(GraphicsPath* pOut, float x, float y, float w, float h, float ax, float ay)
{
    pOut->AddRectangle(RectF(x, y, w, h));
    // The rope leaves the middle of the side that faces the anchor. With x = 100 and w = 50, an
    // anchor at 90 takes the left side and one at 160 the right; from 100 to 150 it is the top,
    // even if the anchor is lower.
    const PointF p = ax < x ? PointF(x, y + h / 2) : ax > x + w ? PointF(x + w, y + h / 2) : PointF(x + w / 2, y);
    GraphicsPath rope;
    AddIntLine(rope, p.X, p.Y, ax, ay);
    // The way back over the same line encloses no area, so the rope adds nothing to the fill.
    AddIntLine(rope, ax, ay, p.X, p.Y);
    catalog::AppendGroup(pOut, rope);
}

void AddCars(GraphicsPath* pOut, int32_t kind, float x, float y, float w, float h)
{
    if (kind == 8) {
        pOut->AddRectangle(IntBox(x, y, w, 2 * h / 3));
        pOut->AddEllipse(IntBox(x + w / 4 - h / 6, y + 2 * h / 3, h / 3, h / 3));
        pOut->AddEllipse(IntBox(x + 3 * w / 4 - h / 6, y + 2 * h / 3, h / 3, h / 3));
        return;
    }
    GraphicsPath body;
    body.AddLine(x + w, y + 4 * h / 5, x + w, y + h);
    body.AddLine(x + w, y + h, x, y + h);
    body.AddLine(x, y + h, x, y);
    // The arc's centre is the frame's top right corner, with radii 4w / 5 and 4h / 5. It runs from
    // a fifth of the top edge down to the start point on the right side, which hollows the body
    // out.
    body.AddArc(I(x + w / 5), I(y - 4 * h / 5), I(8 * w / 5), I(8 * h / 5), 180.0f, -90.0f);
    body.CloseFigure();
    catalog::AppendGroup(pOut, body);
    pOut->AddEllipse(IntBox(x + w / 4 - h / 10, y + h, h / 5, h / 5));
    pOut->AddEllipse(IntBox(x + 3 * w / 4 - h / 10, y + h, h / 5, h / 5));
}

void AddClosedLines(GraphicsPath* pOut, std::initializer_list<PointF> points)
{
    GraphicsPath part;
    const PointF* p = points.begin();
    // Points are read in pairs, one line a pair, and an odd last point is dropped. Where a pair
    // does not start at the previous end, the path adds the joining edge.
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        part.AddLine(p[i], p[i + 1]);
    part.CloseFigure();
    catalog::AppendGroup(pOut, part);
}

// The triangle on which the movable supports stand.
void AddSupportTriangle(GraphicsPath* pOut, float x, float y, float w, float h)
{
    AddClosedLines(pOut, {{x, y + 4 * h / 5}, {x + w, y + 4 * h / 5}, {x + w, y + 4 * h / 5}, {x + w / 2, y}});
}

void AddRoundedBar(GraphicsPath* pOut, float x, float y, float w, float h)
{
    GraphicsPath bar;
    // Left half circle from bottom to top, then the right one from top to bottom; the join gives
    // the top edge and closing gives the bottom one.
    bar.AddArc(I(x), I(y), I(h), I(h), 90.0f, 180.0f);
    bar.AddArc(I(x + w - h), I(y), I(h), I(h), -90.0f, 180.0f);
    bar.CloseFigure();
    catalog::AppendGroup(pOut, bar);
}

void AddArch(GraphicsPath* pOut, float x, float y, float w, float h)
{
    GraphicsPath arch;
    arch.AddArc(I(x), I(y), I(w), I(2 * h), 180.0f, 180.0f);
    arch.AddArc(I(x + w - 7), I(y + h), 7, 7, 0.0f, 180.0f);
    // The inner arc shares its centre height y + h with the outer one and runs back from right to
    // left, leaving a band 7 units thick; the small arcs round its feet below the frame.
    arch.AddArc(I(x + 7), I(y + 7), I(w - 14), I(2 * h - 14), 0.0f, -180.0f);
    arch.AddArc(I(x), I(y + h), 7, 7, 0.0f, 180.0f);
    arch.CloseFigure();
    catalog::AppendGroup(pOut, arch);
}

void AddCylinder(GraphicsPath* pOut, bool bLying, float x, float y, float w, float h)
{
    pOut->AddEllipse(bLying ? IntBox(x + w - h / 4, y, h / 2, h) : IntBox(x, y, w, w / 2));
    GraphicsPath body;
    mechanics::AddCylinderBody(body, bLying, x, y, w, h);
    catalog::AppendGroup(pOut, body);
}

} // namespace

namespace mechanics {

void AddCylinderBody(GraphicsPath& body, bool bLying, float x, float y, float w, float h)
{
    if (bLying) {
        body.AddLine(x + w - h / 4, y + h, x + h / 4, y + h);
        body.AddArc(I(x), I(y), I(h / 2), I(h), 90.0f, 180.0f);
        body.AddLine(x + h / 4, y, x + w - h / 4, y);
        // This end curves inward along the left half of the end face, so body and face meet
        // without overlapping. The standing body does the same with the lower half of its top
        // face.
        body.AddArc(I(x + w - h / 4), I(y), I(h / 2), I(h), -90.0f, -180.0f);
    } else {
        body.AddLine(x + w, y + w / 4, x + w, y + h - w / 4);
        body.AddArc(I(x), I(y + h - w / 2), I(w), I(w / 2), 0.0f, 180.0f);
        body.AddLine(x, y + h - w / 4, x, y + w / 4);
        body.AddArc(I(x), I(y), I(w), I(w / 2), 180.0f, -180.0f);
    }
    body.CloseFigure();
}

void AddUTubeInterior(GraphicsPath& tube, float x, float y, float w, float h, float rightTop)
{
    tube.AddLine(x, y, x, y + 3 * h / 4);
    // The outer bend is centred at 3h / 4 and reaches h / 8 below the frame; the inner one ends at
    // 15h / 16. With h = 160 they end at 180 and 150.
    tube.AddArc(I(x), I(y + 3 * h / 8), I(w), I(3 * h / 4), 180.0f, -180.0f);
    tube.AddLine(x + w, y + 3 * h / 4, x + w, rightTop);
    tube.AddLine(x + 4 * w / 5, rightTop, x + 4 * w / 5, y + 5 * h / 8);
    tube.AddArc(I(x + w / 5), I(y + 5 * h / 16), I(3 * w / 5), I(5 * h / 8), 0.0f, 180.0f);
    tube.AddLine(x + w / 5, y + 5 * h / 8, x + w / 5, y);
    tube.CloseFigure();
}

void AddUContainerWalls(GraphicsPath& walls, float x, float y, float w, float h)
{
    walls.AddLine(x, y, x, y + h);
    walls.AddLine(x + w, y + h, x + w, y);
    // The cavity lies between w / 8 and 3w / 5 and stops at 3h / 4. With w = 80 the left wall is
    // 10 thick, the cavity 38 wide and the right wall 32.
    walls.AddLine(x + 3 * w / 5, y, x + 3 * w / 5, y + 3 * h / 4);
    walls.AddLine(x + w / 8, y + 3 * h / 4, x + w / 8, y);
    walls.CloseFigure();
}

std::array<RectF, 3> SupportCircles(float x, float y, float w, float h)
{
    // Sizes follow the width alone: for w = 100 the circles are 40 across and start at x + 30, x +
    // 5 and x + 55.
    const float d = 2 * w / 5;
    return {RectF(x + w / 2 - w / 5, y, d, d), RectF(x + w / 4 - w / 5, y + 4 * h / 5, d, d),
            RectF(x + 3 * w / 4 - w / 5, y + 4 * h / 5, d, d)};
}

} // namespace mechanics

void CDrawObject::BuildMechanicsPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const float cx = x + w / 2;
    const float ax = float(m_ptAnchor.x), ay = float(m_ptAnchor.y);
    GraphicsPath part;
    switch (m_nShapeKind) {
    case 1: case 2: case 3: case 4: case 16: case 17: case 19: case 22: case 24: case 28: case 29: case 38: case 39:
    case 45: case 46: pPath->AddRectangle(RectF(x, y, w, h)); break;
    case 15: case 20: pPath->AddEllipse(RectF(x, y, w, h)); break;
    case 5: AddPinnedTriangle(pPath, x, y, w, h, false); break;
    case 6: AddPinnedTriangle(pPath, x, y, w, h, true); break;
    case 7: AddWeight(pPath, x, y, w, h, ax, ay); break;
    case 8: case 9: AddCars(pPath, m_nShapeKind, x, y, w, h); break;
    case 10:
        pPath->AddEllipse(IntBox(ax - 5, ay - 5, 10, 10));
        // The strip above the frame covers the ceiling hatch, which the painter starts 12 units
        // higher than the frame.
        pPath->AddRectangle(IntBox(x, y - 12, w, 12));
        break;
    case 11: pPath->AddEllipse(IntBox(cx - 3 * h / 10, y + h / 2 - 3 * h / 10, 6 * h / 10, 6 * h / 10)); break;
    case 13:
        part.AddLine(x + w, y + h, x, y + h);
        AddIntLine(part, x, y + h, ax, ay);
        // Closing adds the third side, from the anchor back to the right corner.
        part.CloseFigure();
        catalog::AppendGroup(pPath, part);
        break;
    case 14:
        part.AddLine(x, y + h, x, y);
        part.AddLine(x, y, x + w / 4, y);
        AddIntLine(part, x + w / 4, y, x + 3 * w / 4, y + h);
        AddIntLine(part, x + 3 * w / 4, y + h, x + w, y + h);
        part.CloseFigure();
        catalog::AppendGroup(pPath, part);
        break;
    case 21: AddClosedLines(pPath, {{x, y + h}, {cx, y}, {cx, y}, {x + w, y + h}}); break;
    case 25:
        // Passing the frame's top as the cut keeps the right arm at full height; the painter
        // passes the anchor's height instead.
        mechanics::AddUTubeInterior(part, x, y, w, h, y);
        catalog::AppendGroup(pPath, part);
        break;
    case 26:
        mechanics::AddUContainerWalls(part, x, y, w, h);
        catalog::AppendGroup(pPath, part);
        break;
    case 30:
        AddSupportTriangle(pPath, x, y, w, h);
        for (float X : {x + w / 4, x + 3 * w / 4})
            pPath->AddEllipse(IntBox(X - w / 5, y + 4 * h / 5, 2 * w / 5, 2 * w / 5));
        break;
    case 37:
        AddSupportTriangle(pPath, x, y, w, h);
        for (const RectF& circle : mechanics::SupportCircles(x, y, w, h))
            pPath->AddEllipse(circle);
        break;
    case 31: case 32:
        AddRoundedBar(pPath, x, y, w, h);
        if (m_nShapeKind == 32)
            pPath->AddRectangle(IntBox(ax - 15, y + h / 2 - 10, 30, 20));
        break;
    case 33: AddSlotWithSlider(pPath, x, y, w, h); break;
    case 34: AddArch(pPath, x, y, w, h); break;
    case 35:
        AddClosedLines(pPath, {{x + w, y}, {x, y}, {x, y}, {x, y + h}, {x + 7, y + h}, {x + 7, y + 7}, {x + 7, y + 7},
                               {x + w, y + 7}});
        break;
    case 36: AddTwoHingeSupport(pPath, x, y, w, h); break;
    // The vertical edge at the right comes from the join between the two pairs.
    case 40: AddClosedLines(pPath, {{x, y + h}, {x + w, y}, {x + w, y + h}, {x, y + h}}); break;
    case 41: case 42: AddCylinder(pPath, true, x, y, w, h); break;
    case 43: case 44: AddCylinder(pPath, false, x, y, w, h); break;
    default: break;  // 12, 18, 23, 27 and the kinds past 46 have no outline
    }
}
