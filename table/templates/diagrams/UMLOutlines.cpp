// The outlines of the UML symbols, kinds 611..713: boxes with their compartment lines, the
// small activity and state symbols, the sequence participants' heads and the fixed-size marks
// (tags, crosses, gear, rake). Stroke lines run out and back, so they are stroked with the
// outline but enclose no area: the fill and the view's point test ignore them.
#include "table/CTableObject.h"
#include "table/templates/diagrams/UMLFigures.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using P = Gdiplus::GraphicsPath;

// A line that is stroked but encloses nothing: a figure from A to B and back to A.
void Stroke(P& p, float x1, float y1, float x2, float y2)
{
    const PointF v[] = {{x1, y1}, {x2, y2}, {x1, y1}};
    // A new figure is needed here. Without it AddLines would join the last point of an open figure
    // before it to A, and a stray line would show.
    p.StartFigure();
    p.AddLines(v, 3);
}

void Closed(P& p, std::initializer_list<PointF> points)
{
    p.StartFigure();
    p.AddLines(points.begin(), int(points.size()));
    p.CloseFigure();
}

// The last edge is not stroked. GDI+ still fills and hit-tests an open figure as if a straight
// line joined its ends, so a bent polyline encloses area while a two-point one does not.
void Open(P& p, std::initializer_list<PointF> points)
{
    p.StartFigure();
    p.AddLines(points.begin(), int(points.size()));
}

void Box(P& p, const UMLArea& a) { p.AddRectangle(RectF(a.x0, a.y0, a.W, a.H)); }

void PackageTab(P& p, const UMLArea& a, float tabRight, float tabHeight)
{
    const float t = a.y0 + tabHeight;
    Closed(p, {{a.x0, a.y0}, {tabRight, a.y0}, {tabRight, t}, {a.xR, t}, {a.xR, a.yB}, {a.x0, a.yB}});
    // The closed outline meets height t only from the tab to the right edge, so this stroke adds
    // the edge under the tab that parts it from the body.
    Stroke(p, a.x0, t, a.xR, t);
}

// The gear of the stereotype box: eight teeth of two three-point splines each round a fixed
// centre near the top-right corner, one closed figure, and a small circle in its middle.
void Gear(P& p, const UMLArea& a)
{
    constexpr float kPi = 3.1415926f;
    const float cx = (a.xR - 25.0f) + 8.0f, cy = (a.y0 + 5.0f) + 8.0f;
    // y grows downwards, so a growing angle turns clockwise, and the - kPi / 2 in the angles below
    // puts tooth 0 at the top.
    const auto at = [&](float r, float t) { return PointF(cx + r * std::cos(t), cy + r * std::sin(t)); };
    p.StartFigure();
    for (int i = 0; i < 8; ++i) {
        const float t = float(i) * 6.2831852f * 0.125f;
        // Measured from the tooth's axis, the rise goes from -22.5 to -4.5 degrees and the fall
        // from 6.75 to 22.5, with the radius going from 4.8 to 6.8 and back. Teeth stand 45
        // degrees apart, so one fall ends where the next rise begins and the ring has no gap.
        const PointF rise[] = {at(4.8f, t - kPi / 8 - kPi / 2), at(5.2f, t - kPi / 16 - kPi / 2), at(6.8f, t - kPi / 40 - kPi / 2)};
        const PointF fall[] = {at(6.8f, t + 3 * kPi / 80 - kPi / 2), at(5.2f, t + kPi / 16 - kPi / 2),
                               at(4.8f, t + kPi / 8 - kPi / 2)};
        // Both splines extend the figure opened before the loop, so a short straight tip joins
        // them. A StartFigure inside the loop would break the ring into pieces.
        p.AddCurve(rise, 3);
        p.AddCurve(fall, 3);
    }
    p.CloseFigure();
    p.AddEllipse(cx - 1.92f, cy - 1.92f, 3.84f, 3.84f);
}

void ClassBox(P& p, const CTableObject& t, const UMLArea& a)
{
    Box(p, a);
    Stroke(p, a.x0, a.y0 + 30, a.xR, a.y0 + 30);
    if (!t.CellTextAt(1).isEmpty()) {
        // Must agree with ClassText, which puts rows 1 to n at 15 each from 30. With n = 3 they
        // end at 30 + 45 = 75, and 15 * (3 + 2) is 75 too.
        const float y = a.y0 + 15.0f * float(UMLAttributeRows(t) + 2);
        Stroke(p, a.x0, y, a.xR, y);
    }
}

void StereotypeBox(P& p, const CTableObject& t, const UMLArea& a)
{
    Box(p, a);
    Gear(p, a);
    Stroke(p, a.x0, a.y0 + 40, a.xR, a.y0 + 40);
    if (!t.CellTextAt(2).isEmpty()) {
        // Rows start at index 2 here, so n counts one row less than in ClassBox. With n = 3, rows
        // 2 and 3 fill 40 to 70, and 15 * 3 + 25 = 70.
        const float y = a.y0 + 15.0f * float(UMLAttributeRows(t)) + 25.0f;
        Stroke(p, a.x0, y, a.xR, y);
    }
}

// dy is the height of the heading that the text code writes above the line: two lines of 20 for
// the kinds passed 40, one of 30 for 624 and 627.
void Across(P& p, const UMLArea& a, float dy)
{
    Box(p, a);
    Stroke(p, a.x0, a.y0 + dy, a.xR, a.y0 + dy);
}

void Fragment(P& p, CTableObject& t, const UMLArea& a)
{
    Box(p, a);
    // The operator's tab, 30 by 20 with its lower right corner cut off by 6. FragmentText writes
    // the operator into its upper 15.
    Open(p, {{a.x0 + 30, a.y0}, {a.x0 + 30, a.y0 + 14}, {a.x0 + 24, a.y0 + 20}, {a.x0, a.y0 + 20}});
    if (t.m_nTableKind != 690)
        return;
    // The first operand is at least 30 high; the raised height is kept with the row.
    float first = 30.0f;
    if (TableRowRecord* row = t.RowAt(0)) {
        // The negated test also catches a NaN, which a plain < 30 would let through. It writes to
        // the table, so building this outline can change the row height and is not a read-only
        // step.
        if (!(row->fHeight >= 30.0f))
            row->fHeight = 30.0f;
        // The divider sits on a whole unit: a height of 42.7 puts it at 42.
        first = float(TruncToInt(row->fHeight));
    }
    Stroke(p, a.x0, a.y0 + first, a.xR, a.y0 + first);
}

void Diamond(P& p, const UMLArea& a)
{
    Closed(p, {{a.x0, a.y0 + a.h2}, {a.x0 + a.w2, a.y0}, {a.xR, a.y0 + a.h2}, {a.x0 + a.w2, a.yB}});
}

void Note(P& p, const UMLArea& a)
{
    // The 15 by 15 notch at the top right stays out of the outline. FoldedCorner draws the grey
    // flap into it from the same three points, so the two sizes must change together.
    Closed(p, {{a.x0, a.y0}, {a.xR - 15, a.y0}, {a.xR - 15, a.y0 + 15}, {a.xR, a.y0 + 15}, {a.xR, a.yB}, {a.x0, a.yB}});
}

void Ellipse(P& p, const UMLArea& a) { p.AddEllipse(a.x0, a.y0, a.W, a.H); }

// Arms, legs and body of the stick figure, its head a quarter of `h` high.
void StickFigure(P& p, const UMLArea& a, int64_t h)
{
    const int64_t w = a.w;
    // h comes from the caller because kind 684 has a lifeline below the figure and passes a fixed
    // head height, while 623 passes the whole height. With h = 100 the head ends at 25, the arms
    // lie at 40, the hip at 60 and the feet at 100.
    const float x = a.x0, y = a.y0, mid = x + float(w / 2), hip = y + float(3 * h / 5);
    p.AddEllipse(x + float(w / 4), y, float(w / 2), float(h / 4));
    Stroke(p, mid, y + float(h / 4), mid, hip);
    Stroke(p, mid, hip, x + float(4 * w / 5), y + float(h));
    Stroke(p, mid, hip, x + float(w / 5), y + float(h));
    Stroke(p, x + float(w / 5), y + float(2 * h / 5), x + float(4 * w / 5), y + float(2 * h / 5));
}

void Boundary(P& p, const UMLArea& a)
{
    const int64_t w = a.w;
    // Sizes come from the width alone. With w = 80 the circle is 60 across and starts 20 from the
    // left, and the arm at 30 meets it at half its height.
    const float d = float(3 * w / 4), arm = a.y0 + float(3 * w / 8);
    p.AddEllipse(a.x0 + float(w / 4), a.y0, d, d);
    Stroke(p, a.x0 + 6, a.y0 + 5, a.x0 + 6, a.y0 + d - 5);
    Stroke(p, a.x0 + 6, arm, a.x0 + float(w / 4), arm);
}

void Control(P& p, const UMLArea& a)
{
    const int64_t w = a.w;
    // The circle starts 10 below the top to leave room for the upper barb of the arrowhead, whose
    // tip touches the circle's highest point.
    const float d = float(2 * w / 3), tip = a.x0 + a.w2;
    p.AddEllipse(a.x0 + float(w / 6), a.y0 + 10, d, d);
    Stroke(p, tip, a.y0 + 10, tip + 10, a.y0);
    Stroke(p, tip, a.y0 + 10, tip + 10, a.y0 + 20);
}

void Entity(P& p, const UMLArea& a)
{
    const int64_t w = a.w;
    const float d = float(2 * w / 3);
    p.AddEllipse(a.x0 + float(w / 6), a.y0, d, d);
    Stroke(p, a.x0, a.y0 + d, a.xR, a.y0 + d);
}

void BallAndStem(P& p, const UMLArea& a)
{
    // InterfaceText makes the same choice to place the name, so both must change together. A
    // square counts as tall.
    if (a.h < a.w) {
        const float c = a.y0 + a.h2;
        p.AddEllipse(a.xR - 14, c - 7, 14.0f, 14.0f);
        Open(p, {{a.xR - 14, c}, {a.x0, c}});
    } else {
        const float m = a.x0 + a.w2;
        p.AddEllipse(m - 7, a.y0, 14.0f, 14.0f);
        Open(p, {{m, a.y0 + 14}, {m, a.yB}});
    }
}

void SocketAndStem(P& p, const UMLArea& a)
{
    p.StartFigure();
    if (a.h < a.w) {
        const float c = a.y0 + a.h2;
        const RectF cup(a.x0, c - 9, 18.0f, 18.0f);
        // The half circle runs from top to bottom through the right, then back to its rightmost
        // point, where the stem leaves and returns, and the last arc ends at the start. The whole
        // route encloses nothing. A plain half circle would be closed by the fill and the cup
        // would be filled in.
        p.AddArc(cup, -90.0f, 180.0f);
        p.AddArc(cup, 90.0f, -90.0f);
        const PointF stem[] = {{a.x0 + 18, c}, {a.xR, c}, {a.x0 + 18, c}};
        p.AddLines(stem, 3);
        p.AddArc(cup, 0.0f, -90.0f);
    } else {
        const float m = a.x0 + a.w2;
        const RectF cup(m - 9, a.yB - 18, 18.0f, 18.0f);
        // The same route turned: the cup opens downwards and the stem leaves from its highest
        // point.
        p.AddArc(cup, 180.0f, 180.0f);
        p.AddArc(cup, 0.0f, -90.0f);
        const PointF stem[] = {{m, a.yB - 18}, {m, a.y0}, {m, a.yB - 18}};
        p.AddLines(stem, 3);
        p.AddArc(cup, -90.0f, -90.0f);
    }
}

void NodeBox(P& p, const UMLArea& a)
{
    // ShadedFaces paints the faces from the same function for kinds 636 to 638, so the outline and
    // the shading stay on the same edges.
    for (const UMLFace& face : UMLNodeFaces(a))
        Closed(p, {face.p[0], face.p[1], face.p[2], face.p[3]});
}

void Rake(P& p, const UMLArea& a)
{
    const float bar = a.yB - 15;
    Stroke(p, a.xR - 17, bar, a.xR - 5, bar);
    for (float x : {a.xR - 17, a.xR - 11, a.xR - 5})
        Stroke(p, x, bar, x, a.yB - 5);
    Stroke(p, a.xR - 11, bar, a.xR - 11, a.yB - 20);
    p.SetFillMode(Gdiplus::FillModeWinding);
}

void Dots(P& p, const UMLArea& a)
{
    for (const PointF& d : {PointF(a.xR - 16, a.yB - 15), PointF(a.xR - 6, a.yB - 15), PointF(a.xR - 16, a.yB - 5),
                            PointF(a.xR - 6, a.yB - 5)})
        p.AddEllipse(d.X, d.Y, 2.0f, 2.0f);
    Open(p, {{a.xR - 16, a.yB - 17}, {a.xR - 18, a.yB - 15}, {a.xR - 18, a.yB - 5}, {a.xR - 16, a.yB}});
    Open(p, {{a.xR - 5, a.yB - 17}, {a.xR - 3, a.yB - 15}, {a.xR - 3, a.yB - 5}, {a.xR - 5, a.yB}});
    // Under the alternate rule the dots would be holes in the rounded box; winding keeps them
    // filled.
    p.SetFillMode(Gdiplus::FillModeWinding);
}

// The submachine icon: two small ellipses, each traced both ways so they add no area, and the
// line between them.
void SubmachineIcon(P& p, const UMLArea& a)
{
    const RectF left(a.xR - 60, a.yB - 20, 15.0f, 10.0f), right(a.xR - 35, a.yB - 20, 15.0f, 10.0f);
    p.StartFigure();
    // The start angles matter: 0 ends the left ellipse at its rightmost point and 180 starts the
    // right one at its leftmost, exactly the ends of the connecting line, so the icon stays one
    // figure.
    p.AddArc(left, 0.0f, 360.0f);
    p.AddArc(left, 0.0f, -360.0f);
    p.AddLine(a.xR - 45, a.yB - 15, a.xR - 35, a.yB - 15);
    p.AddArc(right, 180.0f, 360.0f);
    p.AddArc(right, 180.0f, -360.0f);
}

void Rounded(P& p, const UMLArea& a, int32_t kind)
{
    // c is the diameter of the corner arcs, so the radii are 5 for 641 to 644, 20 for 654 and 10
    // for the rest.
    const float c = kind <= 644 ? 10.0f : kind == 654 ? 40.0f : 20.0f;
    p.StartFigure();
    p.AddArc(a.x0, a.y0, c, c, 180.0f, 90.0f);
    p.AddArc(a.xR - c, a.y0, c, c, -90.0f, 90.0f);
    p.AddArc(a.xR - c, a.yB - c, c, c, 0.0f, 90.0f);
    p.AddArc(a.x0, a.yB - c, c, c, 90.0f, 90.0f);
    p.CloseFigure();
    if (kind == 643)
        Rake(p, a);
    else if (kind == 644)
        Dots(p, a);
    else if (kind >= 667 && kind <= 669)
        Stroke(p, a.x0, a.y0 + 20.0f, a.xR, a.y0 + 20.0f);
    // Tested apart from the chain above, because 668 has already taken the branch that draws the
    // heading line.
    if (kind == 668)
        SubmachineIcon(p, a);
}

// An X of fixed size from the centre of the ellipse.
void FixedCross(P& p, const UMLArea& a)
{
    const float cx = a.x0 + 0.5f * a.W, cy = a.y0 + 0.5f * a.H;
    // The angles are 45, 225, 135 and -45 degrees, so each arm reaches about 8.8 across and down
    // or up, whatever the size of the ellipse.
    for (float t : {0.7853975f, 3.9269876f, 2.3561926f, -0.7853975f})
        Stroke(p, cx, cy, cx + 12.5f * std::cos(t), cy + 12.5f * std::sin(t));
}

void CircleWithCross(P& p, const UMLArea& a)
{
    Ellipse(p, a);
    FixedCross(p, a);
}

void CircleWithStar(P& p, const UMLArea& a)
{
    CircleWithCross(p, a);
    Stroke(p, a.x0, a.y0 + a.h2, a.xR, a.y0 + a.h2);
    Stroke(p, a.x0 + a.w2, a.y0, a.x0 + a.w2, a.yB);
}

void EllipseWithSmallCross(P& p, const UMLArea& a)
{
    Ellipse(p, a);
    const float k = a.x0 + a.w2 - 5, y = a.y0;
    Closed(p, {{k, y + 6}, {k + 9, y + 15}, {k + 10, y + 14}, {k + 1, y + 5}});
    Closed(p, {{k + 9, y + 5}, {k, y + 14}, {k + 1, y + 15}, {k + 10, y + 6}});
    p.SetFillMode(Gdiplus::FillModeWinding);
}

void DiagonalCross(P& p, const UMLArea& a)
{
    Closed(p, {{a.x0, a.y0 + 1}, {a.xR - 1, a.yB}, {a.xR, a.yB - 1}, {a.x0 + 1, a.y0}});
    Closed(p, {{a.xR - 1, a.y0}, {a.x0, a.yB - 1}, {a.x0 + 1, a.yB}, {a.xR, a.y0 + 1}});
    // The bars run round in the same direction, so winding fills the spot where they cross; the
    // alternate rule would leave a hole there.
    p.SetFillMode(Gdiplus::FillModeWinding);
}

void CircleWithH(P& p, const UMLArea& a)
{
    Ellipse(p, a);
    const float l = a.x0 + float(a.w / 4), r = a.x0 + float(3 * a.w / 4);
    const float top = a.y0 + float(a.h / 4), bottom = a.y0 + float(3 * a.h / 4);
    Stroke(p, l, top, l, bottom);
    Stroke(p, r, top, r, bottom);
    Stroke(p, l, a.y0 + a.h2, r, a.y0 + a.h2);
}

} // namespace

// Appends to the path without resetting it, so a caller that wants the symbol alone passes an
// empty one. The area is read from the table, which must be laid out first.
void CTableObject::BuildUMLPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    P& p = *pPath;
    const UMLArea a = UMLAreaOf(*this);
    const int32_t k = m_nTableKind;
    if (k < 611 || k > 708)
        return;
    switch (k) {
    case 611:
        return PackageTab(p, a, a.x0 + float(3 * a.w / 4), 30.0f);
    case 697:
        return PackageTab(p, a, a.xR - 30, 40.0f);
    case 698:
        return PackageTab(p, a, a.x0 + 40, 15.0f);
    case 612:
        return ClassBox(p, *this, a);
    case 613:
        return StereotypeBox(p, *this, a);
    case 614: case 615: case 616: case 617: case 618: case 639: case 657: case 658: case 662:
        return Across(p, a, 40.0f);
    case 624: case 627:
        return Across(p, a, 30.0f);
    case 619:
        Box(p, a);
        return Open(p, {{a.x0 + 150, a.y0}, {a.x0 + 150, a.y0 + 20}, {a.x0 + 130, a.y0 + 30}, {a.x0, a.y0 + 30}});
    case 689: case 690: case 691: case 692:
        return Fragment(p, *this, a);
    case 620: case 647: case 671:
        return Diamond(p, a);
    case 621: case 622:
        return Note(p, a);
    case 625: case 626: case 651: case 652: case 663: case 672: case 673: case 674: case 680:
        return Ellipse(p, a);
    case 631: case 635:
        Box(p, a);
        p.SetFillMode(Gdiplus::FillModeWinding);
        return;
    case 645: case 646: case 653: case 682: case 683: case 705:
        return;
    case 623:
        return StickFigure(p, a, a.h);
    // The fixed height keeps the figure at the top of the table; Lifeline draws the rest below it.
    case 684:
        return StickFigure(p, a, kUMLActorHead);
    case 685:
        p.AddRectangle(RectF(a.x0, a.y0, a.W, 60.0f));
        return;
    case 628: case 686:
        return Boundary(p, a);
    case 629: case 687:
        return Control(p, a);
    case 630: case 688:
        return Entity(p, a);
    case 633:
        return BallAndStem(p, a);
    case 634:
        return SocketAndStem(p, a);
    case 636: case 637: case 638: case 640:
        return NodeBox(p, a);
    case 641: case 642: case 643: case 644: case 654: case 667: case 668: case 669: case 670:
        return Rounded(p, a, k);
    case 648:
        return Closed(p, {{a.x0, a.y0}, {a.x0 + float(3 * a.w / 4), a.y0}, {a.xR, a.y0 + a.h2},
                          {a.x0 + float(3 * a.w / 4), a.yB}, {a.x0, a.yB}});
    case 649:
        return Closed(p, {{a.x0, a.y0}, {a.xR, a.y0}, {a.x0 + float(3 * a.w / 4), a.y0 + a.h2}, {a.xR, a.yB}, {a.x0, a.yB}});
    // The corners are taken in crossing order, so the two slanted edges meet in the middle and
    // form an hourglass.
    case 650:
        return Closed(p, {{a.x0, a.y0}, {a.xR, a.y0}, {a.x0, a.yB}, {a.xR, a.yB}});
    case 660: case 681:
        return CircleWithCross(p, a);
    case 661: case 677:
        return CircleWithStar(p, a);
    case 664:
        return EllipseWithSmallCross(p, a);
    case 675:
        return DiagonalCross(p, a);
    case 676:
        return CircleWithH(p, a);
    // Two separate lines that enclose nothing. DurationArrows draws the arrows between them.
    case 694:
        Open(p, {{a.x0, a.y0}, {a.xR, a.y0}});
        return Open(p, {{a.x0, a.yB}, {a.xR, a.yB}});
    case 696:
        Open(p, {{a.x0, a.y0}, {a.x0, a.yB}});
        return Open(p, {{a.xR, a.y0}, {a.xR, a.yB}});
    default:
        return Box(p, a);
    }
}

BOOL UMLParticipantHit(CTableObject& table, CPoint page)
{
    if (table.m_nTableKind < 684 || table.m_nTableKind > 688)
        return table.m_rcBounds.PtInRect(page);
    // The outline holds the head only: a press on the lifeline below it misses. The area is
    // the one the next paint lays out.
    table.ComputeGridArea();
    Gdiplus::GraphicsPath head;
    table.BuildUMLPath(&head);
    // The path starts at the table's top left corner, so the page point is shifted: x = 130 with
    // left = 100 tests 30. The test is for enclosed area, so of the stick figure just the round
    // head counts.
    return head.IsVisible(page.x - table.m_rcBounds.left, page.y - table.m_rcBounds.top);
}
