// The frames of the flowchart, SDL, data-flow and audit symbols: a table of kind - 37 names one
// of 64 outline cases, one function each. Coordinates are relative to the body, which is the
// whole object for these kinds.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"

#include <array>
#include <cmath>

using Gdiplus::PointF;

namespace {

using Body = DiagramBody;

// Subtracted from a kind to index the case table. With the last kind it also sets the table's
// size: 290 - 37 + 1 = 254 entries.
constexpr int32_t kFirstFlowchartKind = 37;
constexpr int32_t kLastFlowchartKind = 290;
// Has to stay a valid index into kCases, where it selects the empty Case63; the caller looks the
// builder up without testing for this value.
constexpr uint8_t kNoFrame = 63;

// Which case draws which kinds, in case order; every kind not named has no frame.
struct CaseKinds {
    uint8_t outlineCase;
    std::initializer_list<int16_t> kinds;
};

// Runs at compile time, because kCaseOfKind is constexpr. A kind outside 37..290 in the list would
// index past the array and so fail to compile. A kind listed twice compiles, and the later entry
// wins.
constexpr std::array<uint8_t, kLastFlowchartKind - kFirstFlowchartKind + 1> BuildCaseTable()
{
    std::array<uint8_t, kLastFlowchartKind - kFirstFlowchartKind + 1> table{};
    // Value initialisation leaves zeros, and zero means the rectangle of Case0, so unlisted kinds
    // must be marked before the list is applied.
    for (uint8_t& c : table)
        c = kNoFrame;
    // Kinds 87..90 and 107..110 pass the range test in BuildFlowchartPath but are absent here, so
    // they end up without a frame.
    const CaseKinds cases[] = {
        {0, {37, 92, 262}},       {1, {38, 289}},          {2, {39, 73, 94, 263}}, {3, {40, 78, 265}},
        {4, {41, 266}},           {5, {42, 79, 91, 270}},  {6, {43, 86, 267}},     {7, {44, 72, 282}},
        {8, {45}},                {9, {46, 283}},          {10, {47}},             {11, {48, 82}},
        {12, {49, 81, 276}},      {13, {50, 65}},          {14, {51}},             {15, {52, 71}},
        {16, {53}},               {17, {54, 70}},          {18, {55, 98, 268}},    {19, {56, 281}},
        {20, {57}},               {21, {58}},              {22, {59}},             {23, {60, 80, 271}},
        {24, {61}},               {25, {62}},              {26, {63, 269}},        {27, {64}},
        {28, {66}},               {29, {67}},              {30, {68}},             {31, {69}},
        {32, {74}},               {33, {75}},              {34, {76}},             {35, {77}},
        {36, {83, 278}},          {37, {84, 272}},         {38, {85, 95, 290}},    {39, {93}},
        {40, {96}},               {41, {97}},              {42, {99}},             {43, {100}},
        {44, {101}},              {45, {102}},             {46, {103}},            {47, {104}},
        {48, {105}},              {49, {106}},             {50, {261}},            {51, {264}},
        {52, {273}},              {53, {274}},             {54, {275}},            {55, {277}},
        {56, {279}},              {57, {280}},             {58, {284}},            {59, {285}},
        {60, {286}},              {61, {287}},             {62, {288}},
    };
    for (const CaseKinds& c : cases)
        for (int16_t kind : c.kinds)
            table[size_t(kind - kFirstFlowchartKind)] = c.outlineCase;
    return table;
}

static constexpr auto kCaseOfKind = BuildCaseTable();

// Shared pieces of several cases.
void Rectangle(Body& b) { b.p.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, b.W, b.H)); }
void Diamond(Body& b) { AddDiagramFigure(b.p, {{0.5f * b.W, 0.0f}, {b.W, 0.5f * b.H}, {0.5f * b.W, b.H}, {0.0f, 0.5f * b.H}}, true); }

void DirectDataBody(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.StartFigure();
    // The control points lie on x = 0 but the curve does not reach them: its middle is at W / 24,
    // which is 5 for a width of 120. GDI+ joins the two curves along the bottom, and CloseFigure
    // adds the top edge.
    b.p.AddBezier(W / 6, 0.0f, 0.0f, H / 4, 0.0f, 3 * H / 4, W / 6, H);
    b.p.AddBezier(5 * W / 6, H, W, 3 * H / 4, W, H / 4, 5 * W / 6, 0.0f);
    b.p.CloseFigure();
}

// Draws a front sheet and, for the two behind it, just the strips that stick out above and to the
// right. As the sheets do not overlap, no hidden edges show through and alternate filling leaves
// no holes.
void MultiDocuments(Body& b, bool rectangularFront)
{
    const float W = b.W, H = b.H;
    if (rectangularFront) {
        AddDiagramFigure(b.p, {{0.0f, H / 4}, {3 * W / 4, H / 4}, {3 * W / 4, H}, {0.0f, H}}, true);
    } else {
        // Left open so that the curve for the wavy lower edge continues from the same point, 13 /
        // 16 down the right side; CloseFigure then draws the left edge.
        AddDiagramFigure(b.p, {{0.0f, H / 4}, {3 * W / 4, H / 4}, {3 * W / 4, 13 * H / 16}}, false);
        b.p.AddBezier(3 * W / 4, 13 * H / 16, 9 * W / 16, 13 * H / 16, 3 * W / 16, H, 0.0f, 29 * H / 32);
        b.p.CloseFigure();
    }
    // The middle sheet ends higher when the front is wavy, because that front's right side stops
    // at 13 / 16 of the height instead of running to the bottom. A height of 160 gives 120 for the
    // wavy front and 130 for the rectangular one.
    const float middleRight = rectangularFront ? 13 * H / 16 : 3 * H / 4;
    AddDiagramFigure(b.p, {{W / 8, H / 4}, {W / 8, H / 8}, {7 * W / 8, H / 8}, {7 * W / 8, middleRight},
                           {3 * W / 4, middleRight}, {3 * W / 4, H / 4}},
                     true);
    AddDiagramFigure(b.p, {{W / 4, H / 8}, {W / 4, 0.0f}, {W, 0.0f}, {W, 5 * H / 8}, {7 * W / 8, 5 * H / 8},
                           {7 * W / 8, 3 * H / 4}, {7 * W / 8, H / 8}},
                     true);
}

// Kind 102's cloud: each chord of the octagon bulges outward by 0.6 of its length.
void Cloud(Body& b)
{
    const float W = b.W, H = b.H;
    // The ninth point repeats the first, so P[i + 1] is valid for the last chord and the outline
    // returns to its start.
    const PointF P[] = {{0.0f, 0.5f * H}, {0.2f * W, 0.0f}, {0.5f * W, 0.0f}, {0.8f * W, 0.0f}, {W, 0.5f * H},
                        {0.8f * W, H},    {0.5f * W, H},    {0.2f * W, H},    {0.0f, 0.5f * H}};
    b.p.StartFigure();
    for (int i = 0; i < 8; ++i) {
        // The points run clockwise on the screen, so (dy, -dx) points away from the body.
        const float dx = P[i + 1].X - P[i].X, dy = P[i + 1].Y - P[i].Y;
        const PointF v(0.6f * dy, -0.6f * dx);
        // Both control points are shifted by the same vector, which makes the bulge symmetrical
        // and three quarters of the shift deep. For width 100 the chord from 20 to 50 shifts by 18
        // and rises 13.5 above y = 0, so the cloud leaves the body's box.
        b.p.AddBezier(P[i], PointF(P[i].X + v.X, P[i].Y + v.Y), PointF(P[i + 1].X + v.X, P[i + 1].Y + v.Y), P[i + 1]);
    }
    b.p.CloseFigure();
}

// The loops of kinds 103 and 104: a circle on the left edge, an arc round the body and a
// solid arrowhead of nested triangles at the arc's end.
void Loop(Body& b, float circleCentreY, float start, float sweep, std::initializer_list<float> sizes, bool wideHead)
{
    const float W = b.W, H = b.H;
    // Centred on x = 0 with a radius of a quarter of the width, so half of the circle lies outside
    // the body.
    b.p.AddEllipse(-0.25f * W, circleCentreY - 0.25f * W, 0.5f * W, 0.5f * W);
    b.p.StartFigure();
    b.p.AddArc(0.0f, 0.0f, W, H, start, sweep);
    PointF e;
    // Has to be read before the triangles are added, since it anchors the arrowhead to the arc's
    // true end.
    b.p.GetLastPoint(&e);
    for (float k : sizes) {
        // Each triangle starts and ends at e, so the next one joins on without a stray line. The
        // sizes are fixed units and do not grow with the symbol. With e at (100, 50) and k = 5,
        // the wide head has corners (105, 45) and (105, 55), the other one (105, 50) and (100,
        // 55).
        const PointF tri[] = {e, wideHead ? PointF(e.X + k, e.Y - k) : PointF(e.X + k, e.Y),
                              wideHead ? PointF(e.X + k, e.Y + k) : PointF(e.X, e.Y + k), e};
        b.p.AddLines(tri, 4);
    }
}

void Case0(Body& b) { Rectangle(b); }
void Case1(Body& b) { AddDiagramRoundRect(b.p, 0.0f, 0.0f, b.W, b.H, 10.0f); }
void Case2(Body& b) { Diamond(b); }
void Case3(Body& b) { AddDiagramFigure(b.p, {{0.25f * b.W, 0.0f}, {b.W, 0.0f}, {0.75f * b.W, b.H}, {0.0f, b.H}}, true); }
void Case4(Body& b) { AddDiagramFigure(b.p, {{0.0f, 0.0f}, {b.W, 0.0f}, {0.75f * b.W, b.H}, {0.25f * b.W, b.H}}, true); }
// The circle takes the smaller side as its diameter and stays at the top left: a body of 100 by 60
// gets a circle from 0 to 60 both ways. Case14 and Case15 centre theirs instead.
void Case5(Body& b)
{
    const float d = std::min(b.W, b.H);
    b.p.AddEllipse(0.0f, 0.0f, d, d);
}
void Case6(Body& b)
{
    b.p.StartFigure();
    // Runs from the bottom over the left side to the top. The second arc starts at its own top, so
    // GDI+ links them with the upper edge, and CloseFigure supplies the lower one.
    b.p.AddArc(0.0f, 0.0f, 0.5f * b.W, b.H, 90.0f, 180.0f);
    b.p.AddArc(0.5f * b.W, 0.0f, 0.5f * b.W, b.H, -90.0f, 180.0f);
    b.p.CloseFigure();
}
void Case7(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p, {{0.25f * W, 0.0f}, {0.75f * W, 0.0f}, {W, 0.5f * H}, {0.75f * W, H}, {0.25f * W, H}, {0.0f, 0.5f * H}}, true);
}
void Case8(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.StartFigure();
    b.p.AddBezier(W / 6, 0.0f, 0.0f, 0.25f * H, 0.0f, 0.75f * H, W / 6, H);
    // Runs upward from the bottom right corner with control points inside the body, so the right
    // side curves inward, parallel in sense to the left one.
    b.p.AddBezier(W, H, 0.875f * W, 0.75f * H, 0.875f * W, 0.25f * H, W, 0.0f);
    b.p.CloseFigure();
}
void Case9(Body& b) { AddDiagramFigure(b.p, {{b.W, 0.0f}, {b.W, b.H}, {0.0f, b.H}, {0.0f, 0.25f * b.H}}, true); }
void Case10(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.StartFigure();
    b.p.AddBezier(0.0f, 0.25f * H, 0.25f * W, 0.0f, 0.75f * W, 0.25f * H, W, 0.0f);
    b.p.AddBezier(W, 0.75f * H, 0.75f * W, H, 0.25f * W, 0.75f * H, 0.0f, H);
    b.p.CloseFigure();
}
void Case11(Body& b) { AddDiagramDocument(b.p, b.W, b.H); }
void Case12(Body& b) { MultiDocuments(b, false); }
void Case13(Body& b)
{
    Rectangle(b);
    // Truncated so that the bars fall on whole units: width 100 gives 12 and 87, not 12.5 and
    // 87.5.
    const int32_t W = int32_t(b.W);
    AddDiagramIntLine(b.p, float(W / 8), 0.0f, float(W / 8), b.H);
    AddDiagramIntLine(b.p, float(7 * W / 8), 0.0f, float(7 * W / 8), b.H);
}
void Case14(Body& b)
{
    AddDiagramCentredCircle(b.p, b.W, b.H);
    const float cx = 0.5f * b.W, cy = 0.5f * b.H, r = std::min(b.W, b.H) / 2;
    // One open stroke draws both bars by passing through the centre again and again. It retraces
    // itself, so the cross adds no area to the circle's fill.
    AddDiagramFigure(b.p, {{cx, cy}, {cx, cy + r}, {cx, cy - r}, {cx, cy}, {cx - r, cy}, {cx + r, cy}, {cx, cy}}, false);
}
void Case15(Body& b)
{
    AddDiagramCentredCircle(b.p, b.W, b.H);
    const float cx = 0.5f * b.W, cy = 0.5f * b.H, r = std::min(b.W, b.H) / 2;
    const float c = r * std::cos(3.14159f / 4), s = r * std::sin(3.14159f / 4);
    AddDiagramFigure(b.p, {{cx, cy}, {cx + c, cy - s}, {cx - c, cy + s}, {cx, cy}, {cx + c, cy + s}, {cx - c, cy - s}, {cx, cy}}, false);
}
void Case16(Body& b)
{
    const float W = b.W, H = b.H;
    DirectDataBody(b);
    b.p.StartFigure();
    // The inner rim is drawn down from the bottom end and back along the same curve, so it is
    // stroked but encloses nothing. Its middle reaches about 0.71 of the width, while the outer
    // side bulges to about 0.96.
    b.p.AddBezier(5 * W / 6, H, 2 * W / 3, 3 * H / 4, 2 * W / 3, H / 4, 5 * W / 6, 0.0f);
    b.p.AddBezier(5 * W / 6, 0.0f, 2 * W / 3, H / 4, 2 * W / 3, 3 * H / 4, 5 * W / 6, H);
}
void Case17(Body& b) { AddDiagramFigure(b.p, {{0.0f, b.H}, {0.5f * b.W, 0.0f}, {b.W, b.H}}, true); }
void Case18(Body& b) { AddDiagramFigure(b.p, {{0.0f, 0.0f}, {b.W, 0.0f}, {0.5f * b.W, b.H}}, true); }
void Case19(Body& b)
{
    b.p.StartFigure();
    // Starts at the bottom and sweeps 315 degrees, ending at 45 degrees on the lower right. For a
    // body of 100 by 100 that is about (85.4, 85.4). The lines then go to the right side and down
    // to the corner, and closing runs back along the bottom.
    b.p.AddArc(0.0f, 0.0f, b.W, b.H, 90.0f, 315.0f);
    PointF e;
    b.p.GetLastPoint(&e);
    b.p.AddLine(e.X, e.Y, b.W, e.Y);
    b.p.AddLine(b.W, e.Y, b.W, b.H);
    b.p.CloseFigure();
}
void Case20(Body& b) { AddDiagramFigure(b.p, {{0.2f * b.W, 0.0f}, {b.W, 0.0f}, {b.W, b.H}, {0.0f, b.H}, {0.0f, 0.2f * b.H}}, true); }
void Case21(Body& b) { AddDiagramCylinder(b.p, b.W, b.H); }
// The point order makes the sides cross in the middle, giving two triangles tip to tip. Swapping
// the last two points would turn it into a plain rectangle.
void Case22(Body& b) { AddDiagramFigure(b.p, {{0.0f, 0.0f}, {b.W, 0.0f}, {0.0f, b.H}, {b.W, b.H}}, true); }
void Case23(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p, {{0.5f * W, H}, {0.0f, 2 * H / 3}, {0.0f, 0.0f}, {W, 0.0f}, {W, 2 * H / 3}}, true);
}
void Case24(Body& b)
{
    // Two closed triangles share the horizontal midline, so the result is a diamond with its
    // middle line drawn.
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p, {{0.5f * W, 0.0f}, {W, 0.5f * H}, {0.0f, 0.5f * H}}, true);
    AddDiagramFigure(b.p, {{0.5f * W, H}, {W, 0.5f * H}, {0.0f, 0.5f * H}}, true);
}
void Case25(Body& b)
{
    Rectangle(b);
    // The horizontal line's offset is taken from the width too.
    AddDiagramLine(b.p, b.W / 8, 0.0f, b.W / 8, b.H);
    AddDiagramLine(b.p, 0.0f, b.W / 8, b.W, b.W / 8);
}
void Case26(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.StartFigure();
    b.p.AddArc(0.7f * W, 0.0f, 0.3f * W, H, -90.0f, 180.0f);
    PointF e;
    b.p.GetLastPoint(&e);
    // Begins with the arc's own end point so that the bottom edge joins it exactly. CloseFigure
    // draws the top edge back to the arc's start at 0.85 of the width.
    const PointF rest[] = {e, {0.15f * W, H}, {0.0f, 0.5f * H}, {0.15f * W, 0.0f}};
    b.p.AddLines(rest, 4);
    b.p.CloseFigure();
}
void Case27(Body& b)
{
    AddDiagramFigure(b.p, {{0.0f, b.H}, {0.0f, 0.0f}, {0.5f * b.W, 0.0f}}, false);
    // Continues the open figure: the arc starts at 0.75 of the width, so GDI+ extends the top edge
    // from the middle to there. Closing draws the whole bottom edge.
    b.p.AddArc(0.5f * b.W, 0.0f, 0.5f * b.W, b.H, -90.0f, 180.0f);
    b.p.CloseFigure();
}
void Case28(Body& b)
{
    const float W = b.W, H = b.H;
    Rectangle(b);
    AddDiagramIntLine(b.p, W / 6, 0.0f, W / 6, H);
    AddDiagramIntLine(b.p, 5 * W / 6, 0.0f, 5 * W / 6, H);
    AddDiagramIntLine(b.p, 0.0f, 0.0f, W / 6, H);
    AddDiagramIntLine(b.p, 0.0f, H, W / 6, 0.0f);
}
void Case29(Body& b)
{
    DirectDataBody(b);
    // The verticals stand at the ends of the curved sides, W / 6 and 5W / 6. Case30 builds on this
    // shape, so a change here alters both.
    AddDiagramLine(b.p, 5 * b.W / 6, b.H, 5 * b.W / 6, 0.0f);
    AddDiagramLine(b.p, b.W / 6, 0.0f, b.W / 6, b.H);
}
void Case30(Body& b)
{
    const float W = b.W, H = b.H;
    Case29(b);
    AddDiagramLine(b.p, W / 12, H / 4, W / 6, 3 * H / 4);
    AddDiagramLine(b.p, W / 12, 3 * H / 4, W / 6, H / 4);
}
void Case31(Body& b)
{
    Rectangle(b);
    AddDiagramIntLine(b.p, 0.0f, b.H / 6, b.W, b.H / 6);
    AddDiagramIntLine(b.p, 0.0f, 5 * b.H / 6, b.W, 5 * b.H / 6);
}
void Case32(Body& b)
{
    AddDiagramFigure(b.p, {{b.W, 0.0f}, {0.0f, 0.0f}, {0.0f, b.H}, {b.W, b.H}, {5 * b.W / 6, 0.5f * b.H}}, true);
}
void Case33(Body& b)
{
    AddDiagramFigure(b.p, {{7 * b.W / 8, 0.5f * b.H}, {b.W, 0.0f}, {0.0f, 0.0f}, {0.0f, b.H}, {b.W, b.H}}, true);
    AddDiagramLine(b.p, 10.0f, 0.0f, 10.0f, b.H);
}
void Case34(Body& b)
{
    AddDiagramFigure(b.p, {{0.0f, 0.5f * b.H}, {b.W / 6, 0.0f}, {b.W, 0.0f}, {b.W, b.H}, {b.W / 6, b.H}}, true);
}
void Case35(Body& b)
{
    Case34(b);
    AddDiagramLine(b.p, 7 * b.W / 8, 0.0f, 7 * b.W / 8, b.H);
}
void Case36(Body& b) { AddDiagramCylinderRims(b.p, b.W, b.H, {4.0f}, false); }
void Case37(Body& b)
{
    Rectangle(b);
    AddDiagramIntLine(b.p, 0.0f, b.H / 6, b.W, b.H / 6);
}
void Case38(Body& b)
{
    AddDiagramRoundRect(b.p, 0.0f, 0.0f, b.W, b.H, 30.0f);
    AddDiagramIntLine(b.p, 0.0f, 0.2f * b.H, b.W, 0.2f * b.H);
}
void Case39(Body& b)
{
    AddDiagramIntLine(b.p, 0.0f, 0.0f, b.W, 0.0f);
    AddDiagramIntLine(b.p, 0.0f, b.H, b.W, b.H);
}
void Case40(Body& b)
{
    const float W = b.W, H = b.H;
    // One polyline runs back and forth along the top and left sides at offsets 0 to 3, so the
    // strokes lie one unit apart and read as a thick edge. The rectangle that follows starts at
    // offset 4.
    AddDiagramFigure(b.p, {{W - 3, 0}, {0, 0}, {0, H - 3}, {1, H - 3}, {1, 1}, {W - 3, 1}, {W - 3, 2}, {2, 2}, {2, H - 3},
                           {3, H - 3}, {3, 3}, {W - 3, 3}},
                     false);
    // The size is reduced by the offset, so the far edges still land on the body's edge, less any
    // fraction: width 100.5 gives 96, which ends at 100.
    b.p.AddRectangle(Gdiplus::Rect(4, 4, TruncToInt(W - 4), TruncToInt(H - 4)));
}
void Case41(Body& b)
{
    // The stroke goes back along the top edge to W / 6 before turning down, so the inner vertical
    // needs no second figure. The right side is never stroked.
    AddDiagramFigure(b.p, {{b.W, b.H}, {0.0f, b.H}, {0.0f, 0.0f}, {b.W, 0.0f}, {b.W / 6, 0.0f}, {b.W / 6, b.H}}, false);
}
void Case42(Body& b)
{
    // The repeated circle matters to alternate filling. Here the outer ring is crossed once and
    // the inside three times, so both are filled; Case43 repeats the outer circle instead, which
    // leaves the ring empty and the inside filled.
    AddDiagramCentredCircle(b.p, b.W, b.H);
    AddDiagramCentredCircle(b.p, b.W, b.H, 4.0f);
    AddDiagramCentredCircle(b.p, b.W, b.H, 4.0f);
}
void Case43(Body& b)
{
    AddDiagramCentredCircle(b.p, b.W, b.H);
    AddDiagramCentredCircle(b.p, b.W, b.H);
    AddDiagramCentredCircle(b.p, b.W, b.H, 4.0f);
}
void Case44(Body& b)
{
    for (float inset : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f})
        AddDiagramCentredCircle(b.p, b.W, b.H, inset);
}
void Case45(Body& b) { Cloud(b); }
// The arc ends at 210 + 300 = 510, that is 150 degrees, leaving a gap of 60 degrees centred on the
// left side, where the small circle sits.
void Case46(Body& b) { Loop(b, 0.5f * b.H, 210.0f, 300.0f, {8, 7, 6, 5, 4, 3}, false); }
// The circle is lowered by half the width, and the arc ends at 150 + 340 = 490, that is 130
// degrees, so the gap is just 20 degrees wide at the lower left.
void Case47(Body& b) { Loop(b, 0.5f * b.H + 0.5f * b.W, 150.0f, 340.0f, {5, 4, 3, 2}, true); }
void Case48(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.AddEllipse(0.0f, 0.25f * H, W, 0.5f * H);
    // Both sines are negative, so the two lines rise from the flat ellipse to where an ellipse of
    // the full height would be. In a body of 100 by 100 the left one stands at x = 14.6 and runs
    // from y = 32.3 up to 14.6.
    for (float degrees : {225.0f, 315.0f}) {
        const float a = degrees * 3.14159f / 180.0f;
        const float x = 0.5f * W + 0.5f * W * std::cos(a);
        AddDiagramLine(b.p, x, 0.5f * H + 0.25f * H * std::sin(a), x, 0.5f * H + 0.5f * H * std::sin(a));
    }
}
void Case49(Body& b)
{
    b.p.AddRectangle(Gdiplus::RectF(0.25f * b.W, 0.0f, 0.75f * b.W, 0.25f * b.H));
    AddDiagramLine(b.p, 0.25f * b.W, 0.125f * b.H, 0.0f, b.H);
}
void Case50(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p, {{W, H}, {W, 0.0f}, {0.0f, 0.0f}, {0.0f, H}}, true);
    b.p.StartFigure();
    // The strokes alternate in direction so that the joins in this single figure are one unit
    // steps along the body's edge: the first ends at (W - 10, H) and the second starts at (W - 9,
    // H). Strokes all drawn one way would be joined across the hatching.
    for (int k = 10; k >= 1; --k) {
        const float f = float(k);
        // The hatching zig-zags: each stroke starts where the last one ended.
        if ((10 - k) % 2 == 0)
            b.p.AddLine(W, H - f, W - f, H);
        else
            b.p.AddLine(W - f, H, W, H - f);
    }
}
void Case51(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramDocument(b.p, W, H);
    b.p.StartFigure();
    for (int k = 10; k >= 1; --k) {
        const float f = float(k);
        // The strokes all run toward the right edge and share one figure, so GDI+ also joins each
        // end to the start of the next, shorter stroke.
        b.p.AddLine(W - 1.5f * f, 0.75f * H - 0.5f * f, W, 0.75f * H - 1.5f * f);
    }
}
void Case52(Body& b) { MultiDocuments(b, true); }
void Case53(Body& b)
{
    Rectangle(b);
    AddDiagramLine(b.p, 8.0f, 0.0f, 8.0f, b.H);
}
void Case54(Body& b)
{
    AddDiagramDocument(b.p, b.W, b.H);
    AddDiagramLine(b.p, 8.0f, 0.0f, 8.0f, 0.8f * b.H);
}
void Case55(Body& b) { AddDiagramCylinderRims(b.p, b.W, b.H, {4.0f, 2.0f}, true); }
void Case56(Body& b)
{
    const float W = b.W, H = b.H;
    Rectangle(b);
    AddDiagramFigure(b.p, {{0.75f * W, 0.0f}, {0.75f * W, 0.5f * H}, {0.25f * W, 0.5f * H}, {0.25f * W, 0.0f}}, false);
    // Goes round the lower panel and returns the same way, so this open figure encloses no area;
    // the upper panel above is passed once.
    AddDiagramFigure(b.p, {{2 * W / 3, H}, {2 * W / 3, 2 * H / 3}, {W / 3, 2 * H / 3}, {W / 3, H}, {W / 3, 2 * H / 3},
                           {2 * W / 3, 2 * H / 3}, {2 * W / 3, H}},
                     false);
    // Fixed at 4 by 6 units and set 2 units in from the lower panel's top left corner: a body of
    // 90 by 90 puts it at (32, 62).
    b.p.AddRectangle(Gdiplus::Rect(TruncToInt(W / 3 + 2), TruncToInt(2 * H / 3 + 2), 4, 6));
}
void Case57(Body& b)
{
    const float W = b.W, H = b.H;
    // The last four points cut a notch 4 units square into the left side, from y = 75 to 79 for a
    // height of 100.
    AddDiagramFigure(b.p, {{0, H}, {W, H}, {W, 0}, {0, 0}, {0, 0.75f * H}, {4, 0.75f * H}, {4, 0.75f * H + 4}, {0, 0.75f * H + 4}}, true);
    b.p.AddEllipse(Gdiplus::Rect(TruncToInt(0.5f * W - 3), TruncToInt(0.5f * H - 2), 6, 6));
    b.p.StartFigure();
    // The two half circles form an upright slot: the first arc ends on the right, GDI+ draws the
    // right side down to the second, and CloseFigure adds the left side. For a height of 100 the
    // slot spans 2 to 48 and touches the circle, which spans 48 to 54.
    b.p.AddArc(Gdiplus::Rect(TruncToInt(0.5f * W - 3), 2, 6, 6), 180.0f, 180.0f);
    b.p.AddArc(Gdiplus::Rect(TruncToInt(0.5f * W - 3), TruncToInt(0.5f * H - 8), 6, 6), 0.0f, 180.0f);
    b.p.CloseFigure();
}
// "Check": nested diamonds one unit apart, which the stroke shades solid.
void Case58(Body& b)
{
    const float W = b.W, H = b.H;
    // The argument is the number of diamonds the loop would add: a height of 20 gives i = 0 to 10,
    // so 11. When that count does not fit, the path gets one plain diamond and the shading goes to
    // AddDiagramSolidInk as a single shape.
    if (!DiagramScanFits(0.5f * H + 1)) {
        Diamond(b);
        Gdiplus::GraphicsPath ink;
        AddDiagramFigure(ink, {{0.0f, 0.5f * H}, {0.5f * W, 0.0f}, {W, 0.5f * H}, {0.5f * W, H}}, true);
        AddDiagramSolidInk(b.table, ink);
        return;
    }
    // The left and right corners stay put while the top and bottom ones close in, so at even
    // heights the last diamond is a flat line at half the height.
    for (int32_t i = 0; float(i) <= 0.5f * H; ++i) {
        const float fi = float(i);
        AddDiagramFigure(b.p, {{0.0f, 0.5f * H}, {0.5f * W, fi}, {W, 0.5f * H}, {0.5f * W, H - fi}}, true);
    }
}
void Case59(Body& b) { AddDiagramFigure(b.p, {{0.0f, 0.5f * b.H}, {0.5f * b.W, 0.0f}, {b.W, 0.5f * b.H}, {0.5f * b.W, b.H}}, true); }
// "Check": the rectangle filled by horizontal strokes one unit apart.
void Case60(Body& b)
{
    const float W = b.W, H = b.H;
    if (H <= 0.0f)
        return;
    if (!DiagramScanFits(H)) {
        Rectangle(b);
        Gdiplus::GraphicsPath ink;
        // Rounded up to match the strokes, whose last pass ends on the next whole unit: for a
        // height of 10.5 the loop stops after k = 10, and that pass closes at y = 11.
        ink.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, W, std::ceil(H)));
        AddDiagramSolidInk(b.table, ink);
        return;
    }
    b.p.StartFigure();
    for (int32_t k = 0; float(k) < H; ++k) {
        const float y = float(k);
        // Runs right, one unit down and back left, ending where the next pass begins, so the whole
        // shading is one unbroken figure.
        const PointF zig[] = {{0.0f, y}, {W, y}, {W, y + 1}, {0.0f, y + 1}};
        b.p.AddLines(zig, 4);
    }
}
void Case61(Body& b) { Rectangle(b); }
void Case62(Body& b)
{
    const float W = b.W, H = b.H;
    // The arrow's parts scale with the height, so extra width just lengthens it. A body of 200 by
    // 100 has the stem at x = 118, the tail arc from x = 0 to 30 and the tip arc from 188 to 200.
    const float stem = 0.5f * W + 0.18f * H;
    b.p.StartFigure();
    b.p.AddArc(0.0f, 0.35f * H, 0.3f * H, 0.3f * H, 90.0f, 180.0f);
    PointF e;
    b.p.GetLastPoint(&e);
    const PointF toTip[] = {e, {stem, 0.35f * H}, {stem, 0.0f}};
    b.p.AddLines(toTip, 3);
    // Rounds the tip. GDI+ adds the slanted edges itself, from the stem's top to this arc and from
    // the arc to the first point of the return lines.
    b.p.AddArc(W - 0.12f * H, 0.44f * H, 0.12f * H, 0.12f * H, -45.0f, 90.0f);
    // Ends exactly where the tail arc began, so the outline meets itself without CloseFigure.
    const PointF back[] = {{stem, H}, {stem, 0.65f * H}, {0.15f * H, 0.65f * H}};
    b.p.AddLines(back, 3);
}
void Case63(Body&) {}

using CaseBuilder = void (*)(Body&);
// Position is meaning here: entry n must draw case n of BuildCaseTable. The assertion below checks
// the count but cannot notice two entries in the wrong order.
static constexpr CaseBuilder kCases[] = {
    Case0,  Case1,  Case2,  Case3,  Case4,  Case5,  Case6,  Case7,  Case8,  Case9,  Case10, Case11, Case12,
    Case13, Case14, Case15, Case16, Case17, Case18, Case19, Case20, Case21, Case22, Case23, Case24, Case25,
    Case26, Case27, Case28, Case29, Case30, Case31, Case32, Case33, Case34, Case35, Case36, Case37, Case38,
    Case39, Case40, Case41, Case42, Case43, Case44, Case45, Case46, Case47, Case48, Case49, Case50, Case51,
    Case52, Case53, Case54, Case55, Case56, Case57, Case58, Case59, Case60, Case61, Case62, Case63,
};
static_assert(std::size(kCases) == 64);

} // namespace

void CTableObject::BuildFlowchartPath(Gdiplus::GraphicsPath* pPath)
{
    // These ranges lie within 37..290, which keeps the unchecked index into kCaseOfKind in bounds.
    // Kinds 111..260 fall between them and leave before the row height is touched.
    const bool family = (m_nTableKind >= 37 && m_nTableKind <= 110) || (m_nTableKind >= 261 && m_nTableKind <= 290);
    if (!family)
        return;
    // The first row always spans the whole symbol, so its text is laid over the full height.
    if (TableRowRecord* row = RowAt(0))
        row->fHeight = float(m_rcBounds.bottom - m_rcBounds.top);
    // Tested after the row height is set, so a call with a null path still stretches the first
    // row. Moving this test up would lose that effect.
    if (!pPath)
        return;
    Body body{*pPath, float(m_nGridWidth), float(m_nGridHeight), *this};
    // Two lookups: kind 92 has index 55, whose entry is case 0, so Case0 adds the rectangle.
    kCases[kCaseOfKind[size_t(m_nTableKind - kFirstFlowchartKind)]](body);
}
