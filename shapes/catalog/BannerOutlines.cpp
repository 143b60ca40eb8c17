// Banner (category 4): the kind dispatcher, the outlines of the twenty ribbons, scrolls and
// flags, and the category's painters.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <iterator>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The ribbon's measures over the frame: c the centre line, p the central panel's width, L the
// width of each tail beside it, q = A2 h.
struct Ribbon {
    // The frame as the builder received it. The curve helpers place their points from these four
    // fields and the measures below, so one `Ribbon` carries all they need.
    float X, Y, W, H;
    // The two tails and the panel add up to the frame's width: L + p + L = W, so the panel's sides
    // c -/+ p / 2 are also X + L and X + W - L.
    float c, p, L, q;
};

// Both adjustments are ratios of the frame and are taken as given; nothing is limited here. With x
// = 10, w = 200 and a1 = 0.5 the centre is 110, the panel 100 wide and each tail 50. Builders that
// have no use for a depth pass 0 for a2 and leave q unread.
Ribbon MakeRibbon(float x, float y, float w, float h, float a1, float a2)
{
    const float p = a1 * w;
    return {x, y, w, h, x + w / 2.0f, p, (w - p) / 2.0f, a2 * h};
}

// A crease: the vertical segment at x out to its far end and back, as a figure of its own
// that encloses nothing and shows only when stroked.
void AddCrease(GraphicsPath* pPath, float x, float y1, float y2, bool bClosed)
{
    // Starts a new figure because the one before may be another open crease: without this,
    // `AddLines` would join the two with a visible line.
    pPath->StartFigure();
    const PointF points[3] = {PointF(x, y1), PointF(x, y2), PointF(x, y1)};
    pPath->AddLines(points, 3);
    // The last point is already the first, so closing adds no length. It only changes how the pen
    // finishes the near end: a line join for a closed figure, caps for an open one.
    if (bClosed)
        pPath->CloseFigure();
}

// The twelve corners of kind 3's left roll: a strip 0.05 w wide with a knob at either end.
void LeftRollCorners(float X, float Y, float W, float H, PointF (&out)[12])
{
    // The corners run clockwise on screen from the strip's upper left. With W = 400 and H = 200
    // the strip is 20 wide and runs from 10 to 190, and the knobs, from 5 to 15 across, reach the
    // frame's top and bottom.
    const PointF corners[12] = {
        {X, Y + 0.05f * H},           {X + 0.0125f * W, Y + 0.05f * H}, {X + 0.0125f * W, Y},
        {X + 0.0375f * W, Y},         {X + 0.0375f * W, Y + 0.05f * H}, {X + 0.05f * W, Y + 0.05f * H},
        {X + 0.05f * W, Y + 0.95f * H}, {X + 0.0375f * W, Y + 0.95f * H}, {X + 0.0375f * W, Y + H},
        {X + 0.0125f * W, Y + H},     {X + 0.0125f * W, Y + 0.95f * H}, {X, Y + 0.95f * H},
    };
    // `out` is a reference to an array of exactly twelve, so a caller with another size does not
    // compile. The outline and `FillBannerRolls` both take their corners from here, which keeps
    // the painted roll under its stroke.
    std::copy(std::begin(corners), std::end(corners), out);
}

// The twelve corners of kind 4's top roll.
void TopRollCorners(float X, float Y, float W, float H, PointF (&out)[12])
{
    // The left roll with its axes swapped. With W = 200 and H = 400 the strip is 20 high and runs
    // from 10 to 190, and the knobs, from 5 to 15 down, reach the frame's left and right sides.
    const PointF corners[12] = {
        {X + 0.05f * W, Y + 0.0375f * H}, {X, Y + 0.0375f * H},           {X, Y + 0.0125f * H},
        {X + 0.05f * W, Y + 0.0125f * H}, {X + 0.05f * W, Y},             {X + 0.95f * W, Y},
        {X + 0.95f * W, Y + 0.0125f * H}, {X + W, Y + 0.0125f * H},       {X + W, Y + 0.0375f * H},
        {X + 0.95f * W, Y + 0.0375f * H}, {X + 0.95f * W, Y + 0.05f * H}, {X + 0.05f * W, Y + 0.05f * H},
    };
    std::copy(std::begin(corners), std::end(corners), out);
}

// Moves the corners in place, so a second call adds to the first. The rolls are a twentieth of the
// frame deep, so a move of 0.95 of its size brings the near roll exactly to the far edge.
void MoveCorners(PointF (&corners)[12], float dx, float dy)
{
    for (PointF& p : corners)
        p = PointF(p.X + dx, p.Y + dy);
}

// Kind 5's left curl (in units of w): the rolled edge down the sheet's left side.
void AddSheetLeftCurl(GraphicsPath* p, float X, float Y, float W, float H)
{
    // The curl is measured by the width alone and so stays round at any height; H only sets how
    // far the fold line runs down. For W = 320 the small roll is 10 across and the large one 20,
    // which are the numbers used below.
    const float u = W;
    p->StartFigure();
    p->AddLine(PointF(X + u / 32, Y + u / 8), PointF(X + u / 32, Y + 3 * u / 32));
    // Half a circle from (10, 30) over the top to (20, 30), where the fold line begins.
    p->AddArc(X + u / 32, Y + 5 * u / 64, u / 32, u / 32, 180.0f, 180.0f);
    // Down the fold and back up the same line: it encloses nothing, yet the stroke shows it, and
    // the pen is back at (20, 30) for the next arc.
    const PointF down[3] = {{X + u / 16, Y + 3 * u / 32}, {X + u / 16, Y + H - u / 16}, {X + u / 16, Y + 3 * u / 32}};
    p->AddLines(down, 3);
    // From (20, 30) round the bottom to the left side at (0, 30).
    p->AddArc(X, Y + u / 16, u / 16, u / 16, 0.0f, 180.0f);
    // Goes back over the last quarter to the bottom at (10, 40), where the figure began. Without
    // it `CloseFigure` would cut a chord across the roll.
    p->AddArc(X, Y + u / 16, u / 16, u / 16, 180.0f, -90.0f);
    p->CloseFigure();
}

// The start of kind 5's top-right curl; the outline and the fold shade end it differently.
void AddSheetRightCurlStart(GraphicsPath* p, float X, float Y, float W)
{
    // Leaves the figure open at the right-hand end of the large arc: the caller must add its own
    // ending and close it. For W = 320 the path goes up from (310, 20) to (310, 10), under the
    // small roll to (300, 10), then over the large one to (320, 10).
    const float u = W;
    p->StartFigure();
    p->AddLine(PointF(X + 31 * u / 32, Y + u / 16), PointF(X + 31 * u / 32, Y + u / 32));
    p->AddArc(X + 15 * u / 16, Y + u / 64, u / 32, u / 32, 0.0f, 180.0f);
    p->AddArc(X + 15 * u / 16, Y, u / 16, u / 16, 180.0f, 180.0f);
}

// The start of kind 6's lower-left curl (in units of h).
void AddSheetLowerCurlStart(GraphicsPath* p, float X, float Y, float H)
{
    // Kind 5's right curl with x and y swapped, so the sweeps turn the other way. It too leaves
    // the figure open for the caller: for H = 320 it starts at (20, 310) and stops on the frame's
    // bottom edge at (10, 320).
    const float u = H;
    p->StartFigure();
    p->AddLine(PointF(X + u / 16, Y + 31 * u / 32), PointF(X + u / 32, Y + 31 * u / 32));
    p->AddArc(X + u / 64, Y + 15 * u / 16, u / 32, u / 32, 90.0f, -180.0f);
    p->AddArc(X, Y + 15 * u / 16, u / 16, u / 16, -90.0f, -180.0f);
}

// Kind 6's top curl: the rolled edge along the sheet's top.
void AddSheetTopCurl(GraphicsPath* p, float X, float Y, float W, float H)
{
    // Kind 5's left curl with x and y swapped, measured by the height. For H = 320 it starts at
    // (40, 10), and its last arc returns there over a quarter already drawn, so that closing adds
    // no chord.
    const float u = H;
    p->StartFigure();
    p->AddLine(PointF(X + u / 8, Y + u / 32), PointF(X + 3 * u / 32, Y + u / 32));
    p->AddArc(X + 5 * u / 64, Y + u / 32, u / 32, u / 32, -90.0f, -180.0f);
    const PointF along[3] = {{X + 3 * u / 32, Y + u / 16}, {X + W - u / 16, Y + u / 16}, {X + 3 * u / 32, Y + u / 16}};
    p->AddLines(along, 3);
    p->AddArc(X + u / 16, Y, u / 16, u / 16, 90.0f, -180.0f);
    p->AddArc(X + u / 16, Y, u / 16, u / 16, -90.0f, 90.0f);
    p->CloseFigure();
}

// The curved ribbons of kinds 7, 9 and 10: the depths of one template, in units of q.
struct CurvedRibbon {
    int32_t nKind;
    // The last depth need not equal `b[0]`: in kind 9 they are 0.44 and 0.32, and the path bridges
    // the step with a vertical line at the panel's side.
    float a[5];  // the tails' top edge, from the outer end to the panel
    float b[3];  // the panel's sides
    // Negative depths rise above Y, so the panel's crown leaves the frame: with q = 100 kind 7
    // peaks 6 units over it.
    float d[2];  // the panel's top edge, above the frame
    float e;     // the tails' notch below the middle
    float f[3];  // the tails' bottom edge towards the panel
    // Counted from the centre line: 0.5 is the panel's corner, while 0.375 lies half way between
    // its quarter line and that corner.
    float g;     // where the bottom edge turns under the panel, in units of p
    float h[3];  // the panel's bottom edge
};
// Kinds 7 and 10 have the same panel and notch and differ only in the tails (`a`, `f` and `g`).
// Kinds 11 and 12 have no row: the dispatcher sends them to the builders of 10 and 7, which ask
// for their own row by number.
constexpr CurvedRibbon kCurvedRibbons[] = {
    {7, {0.24f, 0.22f, 0.2f, 0.18f, 0.16f}, {0.16f, 0.12f, 0.1f}, {-0.02f, -0.06f}, 0.12f, {0.03f, 0.05f, 0.075f},
     0.5f, {0.22f, 0.32f, 0.36f}},
    {9, {0.64f, 0.58f, 0.53f, 0.48f, 0.44f}, {0.32f, 0.24f, 0.2f}, {-0.024f, -0.094f}, 0.24f, {0.14f, 0.3f, 0.32f},
     0.375f, {0.44f, 0.64f, 0.72f}},
    {10, {0.3f, 0.25f, 0.21f, 0.18f, 0.16f}, {0.16f, 0.12f, 0.1f}, {-0.02f, -0.06f}, 0.12f, {0.06f, 0.14f, 0.15f},
     0.375f, {0.22f, 0.32f, 0.36f}},
};

// Returns a reference into the constant table, so the result stays valid for as long as the
// program runs.
const CurvedRibbon& CurvedRibbonOf(int32_t nKind)
{
    for (const CurvedRibbon& row : kCurvedRibbons)
        if (row.nKind == nKind)
            return row;
    // A kind without a row gets kind 7's, so the reference always refers to something. The callers
    // here ask only for 7, 9 and 10.
    return kCurvedRibbons[0];
}

// Appends the body as one closed figure, clockwise from the left tail's outer top corner, then
// four open creases. Within the figure a curve that starts away from the last point is joined to
// it by a straight line, so the order of the curves is part of the shape.
void AddCurvedRibbon(GraphicsPath* pPath, const Ribbon& r, const CurvedRibbon& k)
{
    const float X = r.X, Y = r.Y, W = r.W, H = r.H, c = r.c, p = r.p, L = r.L, q = r.q;
    pPath->StartFigure();
    // Five points a quarter of L apart; the last is at c - p / 2, which is X + L. With q = 100
    // kind 10 puts them 30, 25, 21, 18 and 16 below Y.
    const PointF leftTop[5] = {{X, Y + k.a[0] * q},
                               {X + L / 4, Y + k.a[1] * q},
                               {X + L / 2, Y + k.a[2] * q},
                               {X + 3 * L / 4, Y + k.a[3] * q},
                               {c - p / 2, Y + k.a[4] * q}};
    pPath->AddCurve(leftTop, 5);
    // Three points with one x, so the curve is a straight vertical line up the panel's side.
    const PointF leftSide[3] = {{c - p / 2, Y + k.b[0] * q}, {c - p / 2, Y + k.b[1] * q}, {c - p / 2, Y + k.b[2] * q}};
    pPath->AddCurve(leftSide, 3);
    const PointF panelTop[5] = {{c - p / 2, Y + k.b[2] * q},
                                {c - p / 4, Y + k.d[0] * q},
                                {c, Y + k.d[1] * q},
                                {c + p / 4, Y + k.d[0] * q},
                                {c + p / 2, Y + k.b[2] * q}};
    pPath->AddCurve(panelTop, 5);
    const PointF rightSide[3] = {{c + p / 2, Y + k.b[2] * q}, {c + p / 2, Y + k.b[1] * q}, {c + p / 2, Y + k.b[0] * q}};
    pPath->AddCurve(rightSide, 3);
    const PointF rightTop[5] = {{c + p / 2, Y + k.a[4] * q},
                                {X + W - 3 * L / 4, Y + k.a[3] * q},
                                {X + W - L / 2, Y + k.a[2] * q},
                                {X + W - L / 4, Y + k.a[1] * q},
                                {X + W, Y + k.a[0] * q}};
    pPath->AddCurve(rightTop, 5);
    // The swallowtail: in from the outer corner by 0.4 L, then out to the lower corner. With L =
    // 50, H = 100 and q = 50, kind 7's notch lies 20 in from the right edge and 56 below Y.
    const PointF rightNotch[3] = {{X + W, Y + k.a[0] * q}, {X + W - 0.4f * L, Y + H / 2 + k.e * q}, {X + W, Y + H}};
    pPath->AddLines(rightNotch, 3);
    // The tail's lower edge goes on past the panel's side and stops at its quarter line, hidden
    // there by the fold.
    const PointF rightBottom[4] = {{X + W, Y + H},
                                   {X + W - L / 2, Y + H - k.f[0] * q},
                                   {c + k.g * p, Y + H - k.f[1] * q},
                                   {c + p / 4, Y + H - k.f[2] * q}};
    pPath->AddCurve(rightBottom, 4);
    // Starts at the panel's corner, not where the tail stopped, so a straight line joins the two.
    // For kind 7 with q = 100 it runs from 7.5 above the bottom at the quarter line to 22 above it
    // at the corner.
    const PointF panelBottom[5] = {{c + p / 2, Y + H - k.h[0] * q},
                                   {c + p / 4, Y + H - k.h[1] * q},
                                   {c, Y + H - k.h[2] * q},
                                   {c - p / 4, Y + H - k.h[1] * q},
                                   {c - p / 2, Y + H - k.h[0] * q}};
    pPath->AddCurve(panelBottom, 5);
    const PointF leftBottom[4] = {{c - p / 4, Y + H - k.f[2] * q},
                                  {c - k.g * p, Y + H - k.f[1] * q},
                                  {X + L / 2, Y + H - k.f[0] * q},
                                  {X, Y + H}};
    pPath->AddCurve(leftBottom, 4);
    // Draws half of the left notch; `CloseFigure` draws the other half, up to the first point.
    pPath->AddLine(PointF(X, Y + H), PointF(X + 0.4f * L, Y + H / 2 + k.e * q));
    pPath->CloseFigure();

    // The creases at c -/+ p / 2 continue the panel's sides down to its lower corners; the two at
    // c -/+ p / 4 join the ends of the tails' lower edges to the panel's lower edge.
    AddCrease(pPath, c - p / 2, Y + k.b[0] * q, Y + H - k.h[0] * q, false);
    AddCrease(pPath, c + p / 2, Y + k.b[0] * q, Y + H - k.h[0] * q, false);
    AddCrease(pPath, c - p / 4, Y + H - k.f[2] * q, Y + H - k.h[1] * q, false);
    AddCrease(pPath, c + p / 4, Y + H - k.f[2] * q, Y + H - k.h[1] * q, false);
}

// The fold under the curved ribbon's panel (kinds 7, 9 and 10): down the panel's quarter
// lines, along its lower edge and back across.
void AddCurvedRibbonFold(GraphicsPath* pPath, const Ribbon& r, const CurvedRibbon& k)
{
    // Uses the same row and measures as `AddCurvedRibbon`, so its corners fall on the outline's. A
    // change to the lower edge there has to be made here too.
    const float Y = r.Y, H = r.H, c = r.c, p = r.p, q = r.q;
    pPath->StartFigure();
    pPath->AddLine(PointF(c + p / 4, Y + H - k.h[1] * q), PointF(c + p / 4, Y + H - k.f[2] * q));
    const PointF edge[5] = {{c + p / 2, Y + H - k.h[0] * q},
                            {c + p / 4, Y + H - k.h[1] * q},
                            {c, Y + H - k.h[2] * q},
                            {c - p / 4, Y + H - k.h[1] * q},
                            {c - p / 2, Y + H - k.h[0] * q}};
    pPath->AddCurve(edge, 5);
    pPath->AddLine(PointF(c - p / 4, Y + H - k.f[2] * q), PointF(c - p / 4, Y + H - k.h[1] * q));
    // Runs back through the three middle points of `edge` to the figure's start, so what gets
    // filled is chiefly the two pieces between the quarter lines and the panel's corners.
    const PointF across[3] = {{c - p / 4, Y + H - k.h[1] * q}, {c, Y + H - k.h[2] * q}, {c + p / 4, Y + H - k.h[1] * q}};
    pPath->AddCurve(across, 3);
    pPath->CloseFigure();
}

// Kind 1's rolled folds under the panel's lower corners.
void AddRolledFolds(GraphicsPath* pPath, const Ribbon& r)
{
    // The left fold with H = 100, where e = 5: a quarter arc near 0.4 W, along y = 95 to the
    // panel's side, round a half circle to y = 90 and back to 0.4 W + 5. Closing draws the short
    // side down to 97.5, where the arc began.
    const float X = r.X, Y = r.Y, W = r.W, H = r.H, c = r.c, p = r.p, e = 0.05f * H;
    pPath->StartFigure();
    pPath->AddArc(X + 0.4f * W, Y + 0.95f * H, e, e, 0.0f, -90.0f);
    pPath->AddLine(PointF(X + 0.4f * W - e, Y + 0.95f * H), PointF(c - p / 2, Y + 0.95f * H));
    pPath->AddArc(c - p / 2 - e, Y + 0.9f * H, e, e, 90.0f, 180.0f);
    pPath->AddLine(PointF(c - p / 2, Y + 0.9f * H), PointF(X + 0.4f * W + e, Y + 0.9f * H));
    pPath->CloseFigure();
    pPath->StartFigure();
    // The mirror image, begun at its inner side: round the right end from y = 90 to 95, then back
    // to a quarter arc that ends at 0.6 W - 5, directly below the starting point.
    pPath->AddLine(PointF(X + 0.6f * W - e, Y + 0.95f * H), PointF(X + 0.6f * W - e, Y + 0.9f * H));
    pPath->AddArc(c + p / 2, Y + 0.9f * H, e, e, -90.0f, 180.0f);
    pPath->AddLine(PointF(c + p / 2, Y + 0.95f * H), PointF(X + 0.6f * W, Y + 0.95f * H));
    pPath->AddArc(X + 0.6f * W - e, Y + 0.95f * H, e, e, -90.0f, -90.0f);
    pPath->CloseFigure();
}

// Kind 2's pointed folds: a triangle under each of the panel's lower corners.
void AddPointedFolds(GraphicsPath* pPath, const Ribbon& r)
{
    // e is the same margin by which `BuildBanner2Path` widens the panel, so the outer tips fall on
    // the corners of its body. With p = 100 and H = 200 the left tip is 60 left of the centre line
    // and 185 below Y.
    const float X = r.X, Y = r.Y, W = r.W, H = r.H, c = r.c, p = r.p, e = 0.05f * H;
    const PointF left[3] = {{X + 0.4f * W, Y + H}, {c - p / 2 - e, Y + 0.925f * H}, {X + 0.4f * W, Y + 0.925f * H}};
    const PointF right[3] = {{c + p / 2 + e, Y + 0.925f * H}, {X + 0.6f * W, Y + H}, {X + 0.6f * W, Y + 0.925f * H}};
    // Listed in braces the arrays decay to pointers to their first points, which is why the count
    // is passed to `AddLines` by hand.
    for (const auto& fold : {left, right}) {
        pPath->StartFigure();
        pPath->AddLines(fold, 3);
        pPath->CloseFigure();
    }
}

// The bow ribbons of kinds 13 to 18. A point of the knot or a tail is written (k, v): x is
// c + k p, or for a tail point measured from the right edge X + W - k L; y is Y + v H.
struct BowPoint {
    // Chooses the origin and the unit together: the centre line with p, or the right edge with L.
    // A tail can thus be tied to the panel at one end and to the frame at the other as the
    // adjustment changes.
    bool bFromEdge;
    float k;
    float v;
};
// Positive k is right of the centre line. With c = 100 and p = 100, C(0.5, v) is at x = 150.
constexpr BowPoint C(float k, float v) { return {false, k, v}; }
// Positive k goes inwards from the right edge. With the edge at 200 and L = 50, E(0.5, v) is at x
// = 175, and a k above 1 lies beneath the panel.
constexpr BowPoint E(float k, float v) { return {true, k, v}; }

struct BowCurve {
    // How many of the seven slots are in use; those after it stay zero and are not read.
    int n;
    BowPoint points[7];
};
// The right tail: four curves closing one figure.
struct BowTail {
    // A curve must begin at the point where the one before it ended, or a straight line appears
    // between them. The last is joined back to the first by closing the figure.
    BowCurve curves[4];
};
// Begins at the right end of the knot's upper edge in kinds 13 and 14, C(0.5, 0.45), and goes out
// along the top, through the notch and back along the bottom.
constexpr BowTail kTailA = {{
    {6, {C(0.5f, 0.45f), C(0.45f, 0.3f), C(0.35f, 0.15f), C(0.35f, 0.0f), E(0.5f, 0.3f), E(0.0f, 0.1f)}},
    {3, {E(0.0f, 0.1f), E(0.25f, 0.35f), E(0.55f, 0.55f)}},
    {3, {E(0.55f, 0.55f), E(0.25f, 0.8f), E(0.0f, 0.85f)}},
    {4, {E(0.0f, 0.85f), E(0.25f, 0.92f), E(0.5f, 0.92f), C(0.475f, 0.75f)}},
}};
// Only the top edge is its own, starting at 0.25 h where kind 18's upper edge ends. The other
// three are `kTailA`'s, so a change there alters kind 18 as well.
constexpr BowTail kTailA18 = {{
    {6, {C(0.5f, 0.25f), C(0.45f, 0.3f), C(0.35f, 0.15f), C(0.35f, 0.1f), E(0.5f, 0.3f), E(0.0f, 0.1f)}},
    kTailA.curves[1],
    kTailA.curves[2],
    kTailA.curves[3],
}};
// Goes the other way round from `kTailA`: from the knot's lower corner out along the bottom, then
// up through the notch and in along the top.
constexpr BowTail kTailB = {{
    {6, {C(0.45f, 0.8f), C(0.435f, 0.85f), C(0.4f, 0.9f), C(0.45f, 1.0f), E(0.5f, 0.84f), E(0.0f, 0.8f)}},
    {3, {E(0.0f, 0.8f), E(0.2f, 0.7f), E(0.55f, 0.6f)}},
    {3, {E(0.55f, 0.6f), E(0.25f, 0.4f), E(0.0f, 0.2f)}},
    {4, {E(0.0f, 0.2f), E(0.25f, 0.3f), E(0.5f, 0.38f), C(0.48f, 0.54f)}},
}};
// The upper outer corner drops from 0.2 h to 0.4 h. E(1.1, 0.65) is a tenth of L beyond the tail's
// inner end, so this edge passes under the panel before it reaches the knot.
constexpr BowTail kTailB17 = {{
    {6, {C(0.45f, 0.8f), C(0.435f, 0.85f), C(0.4f, 0.9f), C(0.45f, 1.0f), E(0.5f, 0.82f), E(0.0f, 0.8f)}},
    kTailB.curves[1],
    {3, {E(0.55f, 0.6f), E(0.25f, 0.5f), E(0.0f, 0.4f)}},
    {4, {E(0.0f, 0.4f), E(0.65f, 0.38f), E(1.1f, 0.65f), C(0.45f, 0.6f)}},
}};

// The knot's upper edge from left to right and its lower edge from right to left, the creases
// at c -/+ k p from y1 to y2 (fractions of h) and the tails.
struct BowRibbon {
    int32_t nKind;
    BowCurve upper;
    BowCurve lower;
    // y1 may lie below y2, as it does for kinds 15 to 17: the crease is then drawn upwards and
    // looks the same.
    float k, y1, y2;
    // Points to one of the constant tails above and owns nothing; 13 and 14 share one, as do 15
    // and 16.
    const BowTail* tail;
};
// The upper edge ends on the right and the lower one begins there, so the join between them forms
// the right side and closing the figure forms the left. Turning one list round would cross the
// sides over.
constexpr BowRibbon kBowRibbons[] = {
    {13,
     {7, {C(-0.5f, 0.45f), C(-0.45f, 0.48f), C(-0.25f, 0.15f), C(0.0f, 0.05f), C(0.25f, 0.15f), C(0.45f, 0.48f),
          C(0.5f, 0.45f)}},
     {5, {C(0.45f, 1.0f), C(0.25f, 0.65f), C(0.0f, 0.55f), C(-0.25f, 0.65f), C(-0.45f, 1.0f)}},
     0.326f, 0.02f, 0.26f, &kTailA},
    {14,
     {7, {C(-0.5f, 0.45f), C(-0.45f, 0.48f), C(-0.25f, 0.1f), C(0.0f, 0.15f), C(0.25f, 0.1f), C(0.45f, 0.48f),
          C(0.5f, 0.45f)}},
     {5, {C(0.45f, 1.0f), C(0.25f, 0.65f), C(0.0f, 0.75f), C(-0.25f, 0.65f), C(-0.45f, 1.0f)}},
     0.326f, 0.02f, 0.215f, &kTailA},
    {15,
     {5, {C(-0.5f, 0.4f), C(-0.25f, 0.0f), C(0.0f, 0.05f), C(0.25f, 0.0f), C(0.5f, 0.4f)}},
     {7, {C(0.45f, 0.8f), C(0.4f, 0.65f), C(0.25f, 0.45f), C(0.0f, 0.55f), C(-0.25f, 0.45f), C(-0.4f, 0.65f),
          C(-0.45f, 0.8f)}},
     0.4f, 0.9f, 0.65f, &kTailB},
    {16,
     {5, {C(-0.5f, 0.4f), C(-0.25f, 0.1f), C(0.0f, 0.0f), C(0.25f, 0.1f), C(0.5f, 0.4f)}},
     {7, {C(0.45f, 0.8f), C(0.4f, 0.7f), C(0.25f, 0.5f), C(0.0f, 0.4f), C(-0.25f, 0.5f), C(-0.4f, 0.7f),
          C(-0.45f, 0.8f)}},
     0.4f, 0.9f, 0.7f, &kTailB},
    {17,
     {5, {C(-0.45f, 0.45f), C(-0.25f, 0.3f), C(0.0f, 0.25f), C(0.25f, 0.3f), C(0.45f, 0.45f)}},
     {7, {C(0.45f, 0.8f), C(0.4f, 0.75f), C(0.25f, 0.65f), C(0.0f, 0.6f), C(-0.25f, 0.65f), C(-0.4f, 0.75f),
          C(-0.45f, 0.8f)}},
     0.4f, 0.9f, 0.75f, &kTailB17},
    {18,
     {7, {C(-0.5f, 0.25f), C(-0.45f, 0.4f), C(-0.25f, 0.5f), C(0.0f, 0.55f), C(0.25f, 0.5f), C(0.45f, 0.4f),
          C(0.5f, 0.25f)}},
     {5, {C(0.475f, 0.8f), C(0.25f, 0.95f), C(0.0f, 1.0f), C(-0.25f, 0.95f), C(-0.475f, 0.8f)}},
     0.326f, 0.1f, 0.46f, &kTailA18},
};

// The curve's points over the ribbon; `bMirror` reflects them about the centre line.
void AddBowCurve(GraphicsPath* pPath, const Ribbon& r, const BowCurve& curve, bool bMirror)
{
    // As large as the longest `BowCurve`; n must not exceed it.
    PointF points[7];
    for (int i = 0; i < curve.n; ++i) {
        const BowPoint& b = curve.points[i];
        const float x = b.bFromEdge ? r.X + r.W - b.k * r.L : r.c + b.k * r.p;
        // Reflects after the point is placed, so points measured from the edge and from the centre
        // need no separate case: with c = 100, x = 175 becomes 25.
        points[i] = PointF(bMirror ? 2 * r.c - x : x, r.Y + b.v * r.H);
    }
    // No figure is started or closed here: curves added in a row join into one, and the caller
    // sets its limits.
    pPath->AddCurve(points, curve.n);
}

// Appends the knot, the right tail, its mirror image and two closed creases, each as a figure of
// its own.
void AddBowRibbon(GraphicsPath* pPath, const Ribbon& r, int32_t nKind)
{
    // Kind 13's row stands in for a number that has none, so `row` is never null; the builders
    // below pass 13 to 18.
    const BowRibbon* row = &kBowRibbons[0];
    for (const BowRibbon& candidate : kBowRibbons)
        if (candidate.nKind == nKind)
            row = &candidate;
    pPath->StartFigure();
    AddBowCurve(pPath, r, row->upper, false);
    AddBowCurve(pPath, r, row->lower, false);
    pPath->CloseFigure();
    for (bool bMirror : {false, true}) {
        pPath->StartFigure();
        for (const BowCurve& curve : row->tail->curves)
            AddBowCurve(pPath, r, curve, bMirror);
        pPath->CloseFigure();
    }
    // For kind 13 with p = 100 and H = 200 the creases stand 32.6 either side of the centre, from
    // 4 to 52 below Y.
    AddCrease(pPath, r.c - row->k * r.p, r.Y + row->y1 * r.H, r.Y + row->y2 * r.H, true);
    AddCrease(pPath, r.c + row->k * r.p, r.Y + row->y1 * r.H, r.Y + row->y2 * r.H, true);
}

} // namespace

// Has the signature of `KeptOutline::Builder` and takes the kind from the object. `FillBanner` and
// `DrawBanner` both hand it on by pointer, so the filled and the stroked outline come from the
// same code.
void CDrawObject::BuildBannerPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Kinds 12 and 11 go to the builders of 7 and 10; what sets them apart is decided in
    // `FillBannerShading`.
    switch (m_nShapeKind) {
    case 1: BuildBanner1Path(pPath, x, y, w, h); break;
    case 2: BuildBanner2Path(pPath, x, y, w, h); break;
    case 3: BuildBanner3Path(pPath, x, y, w, h); break;
    case 4: BuildBanner4Path(pPath, x, y, w, h); break;
    case 5: BuildBanner5Path(pPath, x, y, w, h); break;
    case 6: BuildBanner6Path(pPath, x, y, w, h); break;
    case 7:
    case 12: BuildBanner7Path(pPath, x, y, w, h); break;
    case 8: BuildBanner8Path(pPath, x, y, w, h); break;
    case 9: BuildBanner9Path(pPath, x, y, w, h); break;
    case 10:
    case 11: BuildBanner10Path(pPath, x, y, w, h); break;
    case 13: BuildBanner13Path(pPath, x, y, w, h); break;
    case 14: BuildBanner14Path(pPath, x, y, w, h); break;
    case 15: BuildBanner15Path(pPath, x, y, w, h); break;
    case 16: BuildBanner16Path(pPath, x, y, w, h); break;
    case 17: BuildBanner17Path(pPath, x, y, w, h); break;
    case 18: BuildBanner18Path(pPath, x, y, w, h); break;
    case 19: BuildBanner19Path(pPath, x, y, w, h); break;
    case 20: BuildBanner20Path(pPath, x, y, w, h); break;
    default: break;  // no such banner: nothing is appended
    }
    // Comes after the switch so that it sees the figures just appended. It runs for an unknown
    // kind too, with the path as it came in.
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildBanner1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // q is the diameter of the rolled corners. The fixed heights fit them exactly at q = 0.05 h;
    // at other depths the path bridges the gaps between arcs and lines with straight joins.
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
    const float X = x, Y = y, W = w, H = h, c = r.c, p = r.p, q = r.q;
    pPath->StartFigure();
    pPath->AddLine(PointF(X, Y + H), PointF(X + 0.4f * W, Y + H));
    // With W = 200, H = 100, p = 100 and q = 5 this turns from (82.5, 100) up to (82.5, 95); the
    // line then runs left to the panel's side, and the next arc rolls up from y = 95 to 90.
    pPath->AddArc(X + 0.4f * W, Y + H - q, q, q, 90.0f, -180.0f);
    pPath->AddLine(PointF(X + 0.4f * W - q, Y + H - q), PointF(c - p / 2, Y + H - q));
    pPath->AddArc(c - p / 2 - q, Y + 0.9f * H, q, q, 90.0f, 180.0f);
    pPath->AddLine(PointF(c - p / 2, Y + 0.9f * H), PointF(c + p / 2, Y + 0.9f * H));
    pPath->AddArc(c + p / 2, Y + 0.9f * H, q, q, -90.0f, 180.0f);
    pPath->AddLine(PointF(c + p / 2, Y + H - q), PointF(X + 0.6f * W, Y + H - q));
    pPath->AddArc(X + 0.6f * W - q, Y + H - q, q, q, -90.0f, -180.0f);
    // Round the right tail, whose notch lies a tenth of W in, then up the panel's side to where
    // the next arc starts: 0.025 H is half of q when q = 0.05 H.
    const PointF right[6] = {{X + 0.6f * W, Y + H},
                             {X + W, Y + H},
                             {X + 0.9f * W, Y + 0.5f * H + q},
                             {X + W, Y + 0.1f * H},
                             {c + p / 2 + q, Y + 0.1f * H},
                             {c + p / 2 + q, Y + 0.025f * H}};
    pPath->AddLines(right, 6);
    pPath->AddArc(c + p / 2, Y, q, q, 0.0f, -90.0f);
    pPath->AddLine(PointF(c + p / 2, Y), PointF(c - p / 2, Y));
    pPath->AddArc(c - p / 2 - q, Y, q, q, -90.0f, -90.0f);
    const PointF left[4] = {{c - p / 2 - q, Y + q},
                            {c - p / 2 - q, Y + 0.1f * H},
                            {X, Y + 0.1f * H},
                            {X + 0.1f * W, Y + 0.5f * H + q}};
    pPath->AddLines(left, 4);
    // Draws the lower half of the left notch, from its inner point to the first corner.
    pPath->CloseFigure();
    AddCrease(pPath, c - p / 2 - q, Y + q, Y + 0.925f * H, true);
    AddCrease(pPath, c + p / 2 + q, Y + q, Y + 0.925f * H, true);
    // The inner sides of the rolled folds: for the numbers above, a line at x = 85 between 97.5
    // and 90, the side that `AddRolledFolds` closes with.
    AddCrease(pPath, X + 0.4f * W + q, Y + H - q / 2, Y + 0.925f * H - q / 2, false);
    AddCrease(pPath, X + 0.6f * W - q, Y + H - q / 2, Y + 0.925f * H - q / 2, false);
}

void CDrawObject::BuildBanner2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f);
    const float X = x, Y = y, W = w, H = h, c = r.c, p = r.p;
    // Half the panel's width plus a margin taken from the height, so the margin does not change
    // with the adjustment: p = 100 and H = 100 give 55.
    const float e = p / 2 + 0.05f * H;
    // One closed polygon, clockwise on screen but for the start along the bottom. The point at c +
    // p / 2 lies on the straight top edge and does not alter the shape, but it counts towards the
    // fifteen.
    const PointF body[15] = {{X, Y + H},
                             {X + 0.4f * W, Y + H},
                             {c - e, Y + 0.925f * H},
                             {c + e, Y + 0.925f * H},
                             {X + 0.6f * W, Y + H},
                             {X + W, Y + H},
                             {X + 0.9f * W, Y + 0.55f * H},
                             {X + W, Y + 0.1f * H},
                             {c + e, Y + 0.1f * H},
                             {c + e, Y},
                             {c + p / 2, Y},
                             {c - e, Y},
                             {c - e, Y + 0.1f * H},
                             {X, Y + 0.1f * H},
                             {X + 0.1f * W, Y + 0.55f * H}};
    pPath->AddPolygon(body, 15);
    AddCrease(pPath, c - e, Y + 0.05f * H, Y + 0.925f * H, true);
    AddCrease(pPath, c + e, Y + 0.05f * H, Y + 0.925f * H, true);
    // The upright inner sides of the two triangles that `AddPointedFolds` shades.
    AddCrease(pPath, X + 0.4f * W, Y + H, Y + 0.925f * H, false);
    AddCrease(pPath, X + 0.6f * W, Y + H, Y + 0.925f * H, false);
}

void CDrawObject::BuildBanner3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    PointF roll[12];
    LeftRollCorners(x, y, w, h, roll);
    pPath->AddPolygon(roll, 12);
    // The first roll is already in the path, so its corners can be reused: for w = 400 the second
    // covers 380 to 400.
    MoveCorners(roll, 0.95f * w, 0.0f);
    pPath->AddPolygon(roll, 12);
    // The sheet fills the space between the rolls and is as high as their strips without the
    // knobs, so the edges meet.
    pPath->AddRectangle(Gdiplus::RectF(x + 0.05f * w, y + 0.05f * h, 0.9f * w, 0.9f * h));
}

void CDrawObject::BuildBanner4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    PointF roll[12];
    TopRollCorners(x, y, w, h, roll);
    pPath->AddPolygon(roll, 12);
    // Kind 3 turned on its side: the same corners, moved down, give the bottom roll.
    MoveCorners(roll, 0.0f, 0.95f * h);
    pPath->AddPolygon(roll, 12);
    pPath->AddRectangle(Gdiplus::RectF(x + 0.05f * w, y + 0.05f * h, 0.9f * w, 0.9f * h));
}

void CDrawObject::BuildBanner5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float X = x, Y = y, W = w, H = h, u = w;
    // The sheet's silhouette, clockwise from the right side. For W = 320 the curls are 20 across:
    // the right side ends in a quarter circle, the bottom runs 20 above the frame's lower edge,
    // and a half circle at the left reaches down to it.
    pPath->StartFigure();
    pPath->AddLine(PointF(X + W, Y + u / 32), PointF(X + W, Y + H - u / 8));
    pPath->AddArc(X + 15 * u / 16, Y + H - u / 8, u / 16, u / 16, 0.0f, 90.0f);
    const PointF bottom[3] = {{X + 31 * u / 32, Y + H - u / 16}, {X + u / 16, Y + H - u / 16}, {X + u / 16, Y + H - u / 32}};
    pPath->AddLines(bottom, 3);
    pPath->AddArc(X, Y + H - u / 16, u / 16, u / 16, 0.0f, 180.0f);
    pPath->AddLine(PointF(X, Y + H - u / 16), PointF(X, Y + 3 * u / 32));
    pPath->AddArc(X, Y + u / 16, u / 16, u / 16, -180.0f, 90.0f);
    pPath->AddLine(PointF(X + u / 32, Y + u / 16), PointF(X + 31 * u / 32, Y + u / 16));
    // From the sheet's top edge at (310, 20) up to (320, 10), the figure's first point.
    pPath->AddArc(X + 15 * u / 16, Y, u / 16, u / 16, 90.0f, -90.0f);
    pPath->CloseFigure();

    AddSheetLeftCurl(pPath, X, Y, W, H);

    AddSheetRightCurlStart(pPath, X, Y, W);
    // Retraces the large arc back to (300, 10), so that arc encloses nothing. The short line then
    // goes down to the sheet's top edge before closing.
    pPath->AddArc(X + 15 * u / 16, Y, u / 16, u / 16, 0.0f, -180.0f);
    pPath->AddLine(PointF(X + 15 * u / 16, Y + u / 32), PointF(X + 15 * u / 16, Y + u / 16));
    pPath->CloseFigure();
}

void CDrawObject::BuildBanner6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float X = x, Y = y, W = w, H = h, u = h;
    // Kind 5's silhouette with x and y swapped, measured by the height, so the curls stay round in
    // a wide frame.
    pPath->StartFigure();
    pPath->AddLine(PointF(X + u / 32, Y + H), PointF(X + W - u / 8, Y + H));
    pPath->AddArc(X + W - u / 8, Y + 15 * u / 16, u / 16, u / 16, 90.0f, -90.0f);
    pPath->AddLine(PointF(X + W - u / 16, Y + 31 * u / 32), PointF(X + W - u / 16, Y + u / 16));
    pPath->AddArc(X + W - u / 16, Y, u / 16, u / 16, 90.0f, -180.0f);
    pPath->AddLine(PointF(X + W - u / 32, Y), PointF(X + 3 * u / 32, Y));
    pPath->AddArc(X + u / 16, Y, u / 16, u / 16, -90.0f, -90.0f);
    pPath->AddLine(PointF(X + u / 16, Y + u / 32), PointF(X + u / 16, Y + 31 * u / 32));
    pPath->AddArc(X, Y + 15 * u / 16, u / 16, u / 16, 0.0f, 90.0f);
    pPath->CloseFigure();

    AddSheetLowerCurlStart(pPath, X, Y, H);
    // Goes back over the large arc to its top, as in kind 5, leaving only the small roll and its
    // edge enclosed.
    pPath->AddArc(X, Y + 15 * u / 16, u / 16, u / 16, 90.0f, 180.0f);
    pPath->CloseFigure();

    AddSheetTopCurl(pPath, X, Y, W, H);
}

void CDrawObject::BuildBanner7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
    // Asks for row 7 by number rather than by `m_nShapeKind`, because kind 12 is built here as
    // well.
    AddCurvedRibbon(pPath, r, CurvedRibbonOf(7));
}

void CDrawObject::BuildBanner8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f);
    const float X = x, Y = y, W = w, H = h, c = r.c, p = r.p, L = r.L;
    // With W = 200, H = 100 and p = 100 the tail's notch is at (30, 60). The path also runs out to
    // (37.5, 95) and back to (55, 95): the doubled stretch encloses nothing and shows as the
    // fold's lower edge when stroked.
    const PointF left[15] = {{c - p / 2, Y + 0.9f * H},     {c - p / 2, Y + 0.9f * H},     {c - 0.4f * p, Y + 0.9f * H},
                             {c - 0.4f * p, Y + 0.95f * H}, {X + 0.75f * L, Y + 0.95f * H}, {c - 0.45f * p, Y + 0.95f * H},
                             {c - 0.45f * p, Y + H},        {X, Y + H},                    {X + 0.6f * L, Y + 0.6f * H},
                             {X, Y + 0.2f * H},             {X + 0.5f * L, Y + 0.2f * H},  {X + 0.5f * L, Y + 0.2f * H},
                             {X + 0.75f * L, Y + 0.2f * H}, {X + 0.75f * L, Y + 0.1f * H}, {c - p / 2, Y + 0.1f * H}};
    const PointF top[5] = {{c - p / 2, Y}, {c - p / 4, Y}, {c, Y}, {c + p / 4, Y}, {c + p / 2, Y}};
    // Mirrors the left side in reverse order, so the figure goes on clockwise. It has one point
    // fewer because the left list opens with a doubled point.
    const PointF right[14] = {
        {c + p / 2, Y + 0.1f * H},         {X + W - 0.75f * L, Y + 0.1f * H}, {X + W - 0.75f * L, Y + 0.2f * H},
        {X + W - 0.5f * L, Y + 0.2f * H},  {X + W - 0.5f * L, Y + 0.2f * H},  {X + W, Y + 0.2f * H},
        {X + W - 0.6f * L, Y + 0.6f * H},  {X + W, Y + H},                    {c + 0.45f * p, Y + H},
        {c + 0.45f * p, Y + 0.95f * H},    {X + W - 0.75f * L, Y + 0.95f * H}, {c + 0.4f * p, Y + 0.95f * H},
        {c + 0.4f * p, Y + 0.9f * H},      {c + p / 2, Y + 0.9f * H}};
    pPath->StartFigure();
    pPath->AddLines(left, 15);
    pPath->AddLines(top, 5);
    pPath->AddLines(right, 14);
    pPath->CloseFigure();
    // The panel's sides, then, a quarter of L outside them, the edges of the strips folded behind
    // it.
    AddCrease(pPath, c - p / 2, Y + 0.9f * H, Y, false);
    AddCrease(pPath, c + p / 2, Y + 0.9f * H, Y, false);
    AddCrease(pPath, X + 0.75f * L, Y + 0.95f * H, Y + 0.1f * H, false);
    AddCrease(pPath, X + W - 0.75f * L, Y + 0.95f * H, Y + 0.1f * H, false);
}

void CDrawObject::BuildBanner9Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The deep fold needs a panel at least a fifth of the height deep, and keeps it.
    const float a2 = CatalogRatio(m_fAdjust2);
    // Changes the object's own parameter, not just a local value, so the later fold and stroke use
    // the same depth. The negated test also replaces a ratio that is not a number.
    if (!(a2 >= 0.2f))
        m_fAdjust2 = 0.2f;
    // The ratio is read again because the line above may have replaced it; `a2` can be out of date
    // here.
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
    AddCurvedRibbon(pPath, r, CurvedRibbonOf(9));
}

void CDrawObject::BuildBanner10Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
    // Kind 11 is built here too, so the row is asked for by number.
    AddCurvedRibbon(pPath, r, CurvedRibbonOf(10));
}

void CDrawObject::BuildBanner13Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The bow tables hold their heights as fractions of h, so the second adjustment plays no part
    // and the depth is 0. The same holds for kinds 14 to 18.
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 13);
}

void CDrawObject::BuildBanner14Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 14);
}

void CDrawObject::BuildBanner15Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 15);
}

void CDrawObject::BuildBanner16Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 16);
}

void CDrawObject::BuildBanner17Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 17);
}

void CDrawObject::BuildBanner18Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddBowRibbon(pPath, MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f), 18);
}

void CDrawObject::BuildBanner19Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Ribbon r = MakeRibbon(x, y, w, h, CatalogRatio(m_fAdjust1), 0.0f);
    const float X = x, Y = y, W = w, H = h, c = r.c, p = r.p, L = r.L;
    pPath->StartFigure();
    // A wave between 0.35 H and 0.2 H over the tail's first nine tenths.
    const PointF topLeft[5] = {{X, Y + 0.35f * H},
                               {X + 0.3f * L, Y + 0.2f * H},
                               {X + 0.5f * L, Y + 0.35f * H},
                               {X + 0.7f * L, Y + 0.2f * H},
                               {X + 0.9f * L, Y + 0.35f * H}};
    pPath->AddCurve(topLeft, 5);
    // Both control points are level with their ends, so the step up from tail to panel starts and
    // ends flat: with H = 100 it rises from 35 to 20.
    pPath->AddBezier(PointF(X + 0.9f * L, Y + 0.35f * H), PointF(c - p / 2, Y + 0.35f * H),
                     PointF(c - 0.46f * p, Y + 0.2f * H), PointF(c - 0.45f * p, Y + 0.2f * H));
    // The control points lie on Y but the curve does not reach them: with H = 100 its crest is at
    // (20 + 20) / 8 = 5.
    pPath->AddBezier(PointF(c - 0.45f * p, Y + 0.2f * H), PointF(c - p / 4, Y), PointF(c + p / 4, Y),
                     PointF(c + 0.45f * p, Y + 0.2f * H));
    pPath->AddBezier(PointF(c + 0.45f * p, Y + 0.2f * H), PointF(c + 0.47f * p, Y + 0.2f * H),
                     PointF(c + p / 2, Y + 0.35f * H), PointF(X + W - 0.9f * L, Y + 0.35f * H));
    const PointF topRight[5] = {{X + W - 0.9f * L, Y + 0.35f * H},
                                {X + W - 0.7f * L, Y + 0.2f * H},
                                {X + W - 0.5f * L, Y + 0.35f * H},
                                {X + W - 0.3f * L, Y + 0.2f * H},
                                {X + W, Y + 0.35f * H}};
    pPath->AddCurve(topRight, 5);
    // Only the notch's upper half; the lower half is the straight join to the next curve, which
    // starts at the tail's bottom corner.
    pPath->AddLine(PointF(X + W, Y + 0.35f * H), PointF(X + W - 0.2f * L, Y + 0.5f * H));
    const PointF bottomRight[5] = {{X + W, Y + 0.95f * H},
                                   {X + W - 0.3f * L, Y + 0.85f * H},
                                   {X + W - 0.5f * L, Y + 0.95f * H},
                                   {X + W - 0.7f * L, Y + 0.85f * H},
                                   {X + W - 0.9f * L, Y + 0.95f * H}};
    pPath->AddCurve(bottomRight, 5);
    pPath->AddBezier(PointF(X + W - 0.9f * L, Y + 0.95f * H), PointF(c + p / 2, Y + 0.95f * H),
                     PointF(c + 0.47f * p, Y + 0.85f * H), PointF(c + 0.45f * p, Y + 0.85f * H));
    // The panel's lower edge arches like the upper one: with H = 100 its middle is at (2 x 85 + 6
    // x 60) / 8 = 66.25.
    pPath->AddBezier(PointF(c + 0.45f * p, Y + 0.85f * H), PointF(c + p / 4, Y + 0.6f * H),
                     PointF(c - p / 4, Y + 0.6f * H), PointF(c - 0.45f * p, Y + 0.85f * H));
    pPath->AddBezier(PointF(c - 0.45f * p, Y + 0.85f * H), PointF(c - 0.46f * p, Y + 0.85f * H),
                     PointF(c - p / 2, Y + 0.95f * H), PointF(X + 0.9f * L, Y + 0.95f * H));
    const PointF bottomLeft[5] = {{X + 0.9f * L, Y + 0.95f * H},
                                  {X + 0.7f * L, Y + 0.85f * H},
                                  {X + 0.5f * L, Y + 0.95f * H},
                                  {X + 0.3f * L, Y + 0.85f * H},
                                  {X, Y + 0.95f * H}};
    pPath->AddCurve(bottomLeft, 5);
    pPath->AddLine(PointF(X, Y + 0.95f * H), PointF(X + 0.2f * L, Y + 0.5f * H));
    pPath->CloseFigure();
}

void CDrawObject::BuildBanner20Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Half the room set aside for the wave. The curve swings about 0.29 q to either side of Y + q:
    // with h = 100 and q = 10 it stays between about 7 and 13.
    const float q = CatalogRatio(m_fAdjust2) * h;
    const float X = x, Y = y, W = w, H = h;
    pPath->StartFigure();
    // The lower edge repeats this wave from right to left, H - 2 q further down, so the flag is
    // equally high along its whole width.
    pPath->AddBezier(PointF(X, Y + q), PointF(X + W / 4, Y), PointF(X + 3 * W / 4, Y + 2 * q), PointF(X + W, Y + q));
    // The right edge is the line to where the lower wave starts.
    pPath->AddBezier(PointF(X + W, Y + H - q), PointF(X + 3 * W / 4, Y + H), PointF(X + W / 4, Y + H - 2 * q),
                     PointF(X, Y + H - q));
    pPath->CloseFigure();
}

void CDrawObject::FillBanner(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // Must come before the shading: building kind 9 may raise the second adjustment, which the
    // folds read.
    FinishCommonOutline(&path, &CDrawObject::BuildBannerPath, ShapeRectF(), false, false);
    // Painted first, so that the banner covers the part of the shadow beneath it.
    DrawShadow(pGraphics, &path);
    FillBannerShading(pGraphics, pBrush, &path);
}

Gdiplus::ARGB CDrawObject::BannerShadeColor(COLORREF clrFill)
{
    // The cast keeps the result within its byte, so no borrow spills into the next channel. Values
    // under 88 wrap: 200 gives 112, but 40 gives 208.
    const auto less88 = [](BYTE channel) { return Gdiplus::ARGB(BYTE(channel - 88)); };
    // A `COLORREF` has red in its low byte and an ARGB value has blue there, so the channels are
    // placed one by one under full alpha: RGB(200, 100, 88) becomes 0xFF700C00.
    return 0xFF000000u | (less88(GetRValue(clrFill)) << 16) | (less88(GetGValue(clrFill)) << 8) |
           less88(GetBValue(clrFill));
}

// The second path is unnamed because a banner has one part only; the parameter is there to fit the
// builder that `BuildKeptParts` takes.
void CDrawObject::BuildBannerFolds(GraphicsPath* pFolds, GraphicsPath*)
{
    const Gdiplus::RectF f = ShapeRectF();
    // Read after the build, so that kind 9's kept depth shades its fold.
    const Ribbon r = MakeRibbon(f.X, f.Y, f.Width, f.Height, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
    const float X = f.X, Y = f.Y, W = f.Width, H = f.Height;
    switch (m_nShapeKind) {
    case 1: AddRolledFolds(pFolds, r); break;
    case 2: AddPointedFolds(pFolds, r); break;
    case 5:
        AddSheetLeftCurl(pFolds, X, Y, W, H);
        AddSheetRightCurlStart(pFolds, X, Y, W);
        // Ends the curl with a quarter arc down to the figure's first point, where the outline
        // goes back over the whole half circle, so here the roll itself is enclosed and filled.
        pFolds->AddArc(X + 15 * W / 16, Y, W / 16, W / 16, 0.0f, 90.0f);
        pFolds->CloseFigure();
        break;
    case 6:
        AddSheetLowerCurlStart(pFolds, X, Y, H);
        // The same for kind 6: a quarter arc from the frame's bottom edge to the figure's first
        // point.
        pFolds->AddArc(X, Y + 15 * H / 16, H / 16, H / 16, 90.0f, -90.0f);
        pFolds->CloseFigure();
        AddSheetTopCurl(pFolds, X, Y, W, H);
        break;
    case 7:
    case 9:
    case 10: AddCurvedRibbonFold(pFolds, r, CurvedRibbonOf(m_nShapeKind)); break;
    // Kinds without a fold leave the path empty and skip the effects below.
    default: return;
    }
    // A fold goes through the path effects like the outline; the shape keeps its outline.
    ApplyPathEffectsToPart(pFolds);
}

void CDrawObject::FillBannerShading(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, GraphicsPath* pOutline)
{
    const int32_t kind = m_nShapeKind;
    // The scrolls do not use `pOutline`: their rolls and sheet are painted piece by piece from the
    // frame.
    if (kind == 3 || kind == 4) {
        FillBannerRolls(pGraphics, pBrush, kind == 4);
        return;
    }
    // Kinds 12 and 11 share the outlines of 7 and 10 but not their folds; a shadowed or
    // otherwise styled ribbon of kind 1 or 2 shows none.
    const bool bFolds = (kind == 1 || kind == 2) ? m_nEffect == 0 : (kind >= 5 && kind <= 10 && kind != 8);
    // The deep folds of kinds 9 and 10 lie under the ribbon: shaded first, then covered where
    // it runs.
    const bool bFoldsUnder = kind == 9 || kind == 10;
    if (!bFoldsUnder)
        pGraphics->FillPath(pBrush, pOutline);
    // The kinds let through must agree with the cases in `BuildBannerFolds`: one allowed here
    // without a case there would yield an empty path and no shade.
    if (bFolds) {
        GraphicsPath folds(Gdiplus::FillModeAlternate), none;
        BuildKeptParts(&folds, &none, &CDrawObject::BuildBannerFolds, false);
        const Gdiplus::SolidBrush shade(Gdiplus::Color(BannerShadeColor(m_clrFill)));
        pGraphics->FillPath(&shade, &folds);
    }
    if (bFoldsUnder)
        pGraphics->FillPath(pBrush, pOutline);
}

void CDrawObject::FillBannerRolls(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, bool bVertical)
{
    const Gdiplus::RectF f = ShapeRectF();
    const float X = f.X, Y = f.Y, W = f.Width, H = f.Height;
    // The gradient repeats over strips a twentieth of the frame, in whole units: a frame under
    // 20 units gives none, and its rolls stay unpainted.
    const int64_t span = bVertical ? int64_t(m_rcShape.bottom) - m_rcShape.top : int64_t(m_rcShape.right) - m_rcShape.left;
    // The subtraction is done in 64 bits, so far-apart edges cannot overflow. The division drops
    // the rest: a span of 410 gives a strip of 20, though the roll itself is 20.5 wide.
    const float strip = float(span / 20);
    // The strips lie against opposite edges of the frame and give the gradients their start and
    // length; the area painted is that of the roll's polygon.
    const Gdiplus::RectF first = bVertical ? Gdiplus::RectF(X, Y, W, strip) : Gdiplus::RectF(X, Y, strip, H);
    const Gdiplus::RectF second =
        bVertical ? Gdiplus::RectF(X, Y + H - strip, W, strip) : Gdiplus::RectF(X + W - strip, Y, strip, H);
    const Gdiplus::Color fill(255, GetRValue(m_clrFill), GetGValue(m_clrFill), GetBValue(m_clrFill));
    const Gdiplus::Color white(0xFFFFFFFF);
    const Gdiplus::LinearGradientMode mode =
        bVertical ? Gdiplus::LinearGradientModeVertical : Gdiplus::LinearGradientModeHorizontal;

    PointF roll[12];
    if (bVertical)
        TopRollCorners(X, Y, W, H, roll);
    else
        LeftRollCorners(X, Y, W, H, roll);
    for (const Gdiplus::RectF& rect : {first, second}) {
        Gdiplus::LinearGradientBrush gradient(rect, fill, white, mode);
        // Where the roll is a little wider than the strip, the gradient starts over.
        gradient.SetWrapMode(Gdiplus::WrapModeTile);
        // The mirrored styles: the fill colour at both edges of the strip, white between.
        if (m_nGradientStyle == 3 || m_nGradientStyle == 4) {
            // A factor is the share of the second colour, here white.
            const float factors[3] = {0.0f, 1.0f, 0.0f};
            const float positions[3] = {0.0f, 0.5f, 1.0f};
            gradient.SetBlend(factors, positions, 3);
        }
        pGraphics->FillPolygon(&gradient, roll, 12);
        // Takes the corners to the opposite edge for the second pass, so the list of strips must
        // keep its order.
        MoveCorners(roll, bVertical ? 0.0f : 0.95f * W, bVertical ? 0.95f * H : 0.0f);
    }
    // The only use of the caller's brush: the rolls take their colours from `m_clrFill`. The
    // rectangle is the sheet that the builders of kinds 3 and 4 append.
    pGraphics->FillRectangle(pBrush, Gdiplus::RectF(X + 0.05f * W, Y + 0.05f * H, 0.9f * W, 0.9f * H));
}

void CDrawObject::DrawBanner(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    // Strokes what the same dispatcher builds, and here the creases appear, which a fill leaves
    // invisible.
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildBannerPath, false, true);
}
