// The Molecule library (category 55): ring molecules drawn from regular hexagons and pentagons
// in the geometry rectangle, their outer bonds as the outline and the second lines of double
// bonds a few pixels inside their rings.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The angles below are in degrees and y grows downward, so they run clockwise: 0 is a ring's
// right, 90 its bottom, 270 its top.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// A ring's radius from the rectangle.
enum class Radius : uint8_t { HalfShorter, ThirdH, FifthH, HalfH, TwoSeventhsH };

// Runs and bonds name a ring by its id, compared as a plain char, so 'T' and 't' in kind 16 are
// two rings. Ids must be unique within a molecule because RingOf stops at the first match.
struct Ring {
    char id;
    float cx, cy;  // the centre as fractions of w and h
    Radius radius;
    int16_t step;  // 60 for hexagons, 72 for the pentagon
};

// A run of consecutive edges from one vertex angle clockwise to another (all six or five
// edges when they are equal).
struct Run {
    char ring;
    int16_t from, to;
};

// Runs are joined in order: AddLine links a new line to the last point of the open figure, so the
// order and direction of the runs decide the outline. In kind 10 ring A runs 210 to 150 and ring B
// 30 to 330; the side between the rings stays out of the outline and comes from a Full bond.
struct RingFigure {
    Run runs[3];
    int nRuns;
    bool bClose;
};

// A bond line between the vertices at two angles, on the ring d pixels smaller (inset 0: the
// ring's own edge), moved dy down; the second end may lie on another ring.
struct Bond {
    char ringA;
    int16_t a;
    char ringB;
    int16_t b;
    // Taken off the radius, not the edge: with 5, a hexagon's line lies 5 · cos 30° ≈ 4.3 pixels
    // inside its edge and is 5 pixels shorter.
    float inset;
    float dy;
};

// Unused array slots are zero-filled, so the counts must match the entries listed. A count set too
// high would reach a blank entry, whose id 0 names no ring. Kind 16 fills all 5 rings, 3 figures
// and 12 bonds.
struct MoleculeKind {
    int32_t nKind;
    Ring rings[5];
    int nRings;
    RingFigure figures[3];
    int nFigures;
    Bond bonds[12];
    int nBonds;
};

constexpr Radius R = Radius::HalfShorter, H3 = Radius::ThirdH, H5 = Radius::FifthH,
                 H27 = Radius::TwoSeventhsH;

constexpr Bond In(char ring, int16_t a, int16_t b, float inset = 5.0f, float dy = 0.0f)
{
    return {ring, a, ring, b, inset, dy};
}
constexpr Bond Full(char ring, int16_t a, int16_t b)
{
    return {ring, a, ring, b, 0.0f, 0.0f};
}

// Vertically the rings fit at any size: in kind 21, h = 70 gives radius 20 and centres at 20 and
// 50, so the rings span 0 to 70 and the rows lie 1.5 radii apart. Horizontally the fit depends on
// the proportions: the two rings of kind 10 meet in a common side when w ≈ 1.732 · h.
constexpr MoleculeKind kMolecules[] = {
    {1, {{'R', 0.5f, 0.5f, R, 60}}, 1, {{{{'R', 270, 270}}, 1, true}}, 1,
     {In('R', 330, 30), In('R', 90, 150), In('R', 210, 270)}, 3},
    {2, {{'R', 0.5f, 0.5f, R, 60}}, 1, {{{{'R', 0, 0}}, 1, true}}, 1,
     {In('R', 60, 120), In('R', 180, 240), In('R', 300, 0)}, 3},
    {3, {{'P', 0.5f, 0.5f, R, 72}}, 1, {{{{'P', 90, 90}}, 1, true}}, 1, {In('P', 162, 234), In('P', 18, 90)}, 2},
    {4, {{'R', 0.5f, 0.5f, R, 60}}, 1, {{{{'R', 270, 270}}, 1, true}}, 1, {}, 0},
    {5, {{'R', 0.5f, 0.5f, R, 60}}, 1, {{{{'R', 0, 0}}, 1, true}}, 1, {}, 0},
    {6, {{'P', 0.5f, 0.5f, R, 72}}, 1, {{{{'P', 90, 90}}, 1, true}}, 1, {}, 0},
    {10, {{'A', 0.75f, 0.5f, R, 60}, {'B', 0.25f, 0.5f, R, 60}}, 2,
     {{{{'A', 210, 150}, {'B', 30, 330}}, 2, true}}, 1,
     {In('A', 270, 330), In('A', 30, 90), In('B', 270, 330), In('B', 30, 90), In('B', 150, 210), Full('B', 330, 30)},
     6},
    {11, {{'A', 5.0f / 6, 0.5f, R, 60}, {'M', 0.5f, 0.5f, R, 60}, {'B', 1.0f / 6, 0.5f, R, 60}}, 3,
     {{{{'A', 270, 150}, {'M', 30, 330}}, 2, true}, {{{'B', 30, 330}}, 1, true}}, 2,
     {In('A', 270, 330), In('A', 30, 90), In('M', 270, 330), In('M', 30, 90), In('B', 270, 330), In('B', 30, 90),
      In('B', 150, 210), Full('M', 330, 30)},
     8},
    {12, {{'R', 0.8f, 2.0f / 3, H3, 60}, {'L', 0.2f, 2.0f / 3, H3, 60}, {'T', 0.5f, 1.0f / 3, H3, 60}}, 3,
     {{{{'R', 240, 180}, {'L', 0, 300}, {'T', 180, 300}}, 3, true}}, 1,
     {Full('R', 180, 240), In('R', 300, 0, 6), In('R', 60, 120, 6), Full('L', 300, 0), In('L', 300, 0, 6),
      In('L', 60, 120, 6), In('L', 180, 240, 6), In('T', 240, 300, 6, 2), In('T', 0, 60, 6, 2)},
     9},
    {13,
     {{'A', 0.75f, 0.5f, H5, 60}, {'B', 0.25f, 0.5f, H5, 60}, {'T', 0.5f, 0.2f, H5, 60}, {'D', 0.5f, 0.8f, H5, 60}},
     4,
     {{{{'A', 210, 150}, {'B', 30, 330}}, 2, true}, {{{'T', 30, 30}}, 1, true}, {{{'D', 30, 30}}, 1, true}}, 3,
     {Full('A', 150, 210), In('A', 270, 330), In('A', 30, 90), In('A', 150, 210), In('B', 150, 210),
      In('T', 150, 210), In('T', 270, 330), In('D', 150, 210), In('D', 30, 90)},
     9},
    {14,
     {{'A', 0.6f, 0.5f, H5, 60}, {'B', 0.2f, 0.5f, H5, 60}, {'C', 0.8f, 0.2f, H5, 60}, {'D', 0.8f, 0.8f, H5, 60}}, 4,
     {{{{'A', 210, 150}, {'B', 30, 330}}, 2, true}, {{{'C', 30, 30}}, 1, true}, {{{'D', 30, 30}}, 1, true}}, 3,
     {Full('A', 150, 210), In('A', 270, 330), In('A', 30, 90), In('A', 150, 210), In('B', 210, 270),
      In('B', 90, 150), In('C', 210, 270), In('C', 330, 30), In('D', 330, 30), In('D', 90, 150)},
     10},
    {15, {{'A', 0.8f, 0.2f, H5, 60}, {'B', 0.2f, 0.8f, H5, 60}}, 2,
     {{{{'A', 210, 210}}, 1, true}, {{{'B', 30, 30}}, 1, true}}, 2,
     {In('A', 330, 30), In('A', 90, 150), In('A', 210, 270), In('B', 330, 30), In('B', 90, 150), In('B', 210, 270),
      {'A', 150, 'B', 330, 0.0f, 0.0f}},
     7},
    {16,
     {{'T', 0.75f, 0.2f, H5, 60},
      {'t', 0.25f, 0.2f, H5, 60},
      {'B', 0.75f, 0.8f, H5, 60},
      {'b', 0.25f, 0.8f, H5, 60},
      {'C', 0.5f, 0.5f, H5, 60}},
     5,
     {{{{'T', 210, 150}, {'t', 30, 330}}, 2, true}, {{{'B', 210, 150}, {'b', 30, 330}}, 2, true},
      {{{'C', 210, 210}}, 1, false}},
     3,
     {In('T', 270, 330), In('T', 30, 90), In('t', 270, 330), In('t', 30, 90), In('t', 150, 210), Full('t', 330, 30),
      In('b', 90, 150), In('b', 210, 270), In('B', 330, 30), In('B', 90, 150), In('B', 210, 270), Full('b', 330, 30)},
     12},
    {21, {{'A', 0.75f, 5.0f / 7, H27, 60}, {'B', 0.25f, 5.0f / 7, H27, 60}, {'T', 0.5f, 2.0f / 7, H27, 60}}, 3,
     {{{{'A', 210, 150}, {'B', 30, 330}, {'T', 90, 30}}, 3, true}}, 1,
     {In('A', 270, 330), In('A', 30, 90), In('B', 90, 150), In('B', 210, 270), In('T', 30, 90), In('T', 150, 210),
      Full('B', 330, 30)},
     7},
    {22, {{'A', 0.6f, 5.0f / 7, H27, 60}, {'B', 0.2f, 5.0f / 7, H27, 60}, {'C', 0.8f, 2.0f / 7, H27, 60}}, 3,
     {{{{'A', 210, 150}, {'B', 30, 330}}, 2, false}, {{{'C', 30, 30}}, 1, true}}, 2,
     {Full('B', 30, 330), In('B', 90, 150), In('B', 210, 270), In('A', 90, 150), In('A', 210, 270), In('A', 330, 30),
      In('C', 210, 270), In('C', 330, 30)},
     8},
};

const MoleculeKind* FindMolecule(int32_t kind)
{
    for (const MoleculeKind& m : kMolecules)
        if (m.nKind == kind)
            return &m;
    return nullptr;
}

struct Placed {
    float X, Y, rho;
    int16_t step;
};

// Centres scale with w and h separately, while the radius comes from a single length. A ring
// therefore stays regular in a stretched rectangle, and neighbouring rings move apart or overlap
// instead.
Placed Place(const Ring& ring, float x, float y, float w, float h)
{
    float rho = 0;
    switch (ring.radius) {
    case Radius::HalfShorter: rho = (w <= h ? w : h) / 2; break;
    case Radius::ThirdH: rho = h / 3; break;
    case Radius::FifthH: rho = h / 5; break;
    case Radius::HalfH: rho = h / 2; break;
    case Radius::TwoSeventhsH: rho = 2 * h / 7; break;
    }
    return {x + ring.cx * w, y + ring.cy * h, rho, ring.step};
}

PointF Vertex(const Placed& p, int angle, float radius)
{
    return {float(p.X + radius * std::cos(angle * kDegree)), float(p.Y + radius * std::sin(angle * kDegree))};
}

// Callers dereference the result at once, so a ring letter used in a run or bond must be the id of
// one of that entry's first nRings rings.
const Ring* RingOf(const MoleculeKind& m, char id)
{
    for (int i = 0; i < m.nRings; ++i)
        if (m.rings[i].id == id)
            return &m.rings[i];
    return nullptr;
}

// One edge run appended line by line into the current figure.
void AddRun(GraphicsPath* pPath, const Placed& p, int from, int to)
{
    int a = from;
    // Testing after the step makes equal angles mean a full turn: 270, 330, 30, 90, 150, 210, 270
    // is six edges, and the pentagon's 90, 162, 234, 306, 18, 90 is five. The end must lie a whole
    // number of steps from the start, or the loop never finishes.
    do {
        const int b = (a + p.step) % 360;
        pPath->AddLine(Vertex(p, a, p.rho), Vertex(p, b, p.rho));
        a = b;
    } while (a != to % 360);
}

// The indene family's hexagon H and the points of its second ring.
struct Indene {
    Placed H;
    float px;
    PointF P, P2, Q1, Q2, Q3;
};
Indene IndenePoints(float x, float y, float w, float h)
{
    Indene n;
    n.H = {x + 0.25f * w, y + 0.5f * h, h / 2, 60};
    // 0.433013 is cos 30° / 2, so px is the hexagon's right side, and P and P2 are its vertices at
    // 330 and 30 degrees. With h = 100 the side stands 43.3 right of the centre and runs from y +
    // 25 to y + 75.
    n.px = x + w / 4 + 0.433013f * h;
    n.P = {n.px, y + h / 4};
    n.P2 = {n.px, y + 3 * h / 4};
    n.Q1 = {n.px + 0.28f * w, y + 10};
    n.Q2 = {n.px + w / 2 - 10, y + h / 2};
    n.Q3 = {n.px + 0.28f * w, y + h - 10};
    return n;
}

void BuildIndene(GraphicsPath* pPath, int32_t kind, float x, float y, float w, float h)
{
    const Indene n = IndenePoints(x, y, w, h);
    pPath->StartFigure();
    // Five edges from P2 round the left to P, leaving out the side between them. Both branches
    // below go on from P.
    AddRun(pPath, n.H, 30, 330);
    if (kind == 20) {
        const PointF box[] = {n.P, {x + w, y + h / 4}, {x + w, y + 3 * h / 4}};
        pPath->AddLines(box, 3);
        // The first point here falls on the box's lower right corner when w ≈ 1.732 · h; at other
        // proportions a short level line joins the two.
        pPath->AddLine(PointF(n.px + w / 2, y + 3 * h / 4), PointF(n.px + w / 4, y + h));
    } else {
        const PointF ring[] = {n.P, n.Q1, n.Q2, n.Q3};
        pPath->AddLines(ring, 4);
    }
    // Closing draws the edge from the last point back to P2, where the run began; no call above
    // adds it.
    pPath->CloseFigure();
    // The hexagon's side P–P′ is stroked once through an open figure of its own.
    const PointF side[] = {n.P, n.P2, n.P};
    pPath->StartFigure();
    pPath->AddLines(side, 3);
}

struct Line {
    PointF a, b;
};

void IndeneLines(int32_t kind, float x, float y, float w, float h, std::vector<Line>& out)
{
    const Indene n = IndenePoints(x, y, w, h);
    const float px = n.px;
    // These two double bonds are common to kinds 17 to 20; the cases add those that differ, on the
    // second ring's side of px.
    for (const auto& [a, b] : {std::pair{90, 150}, {210, 270}})
        out.push_back({Vertex(n.H, a, n.H.rho - 5), Vertex(n.H, b, n.H.rho - 5)});
    switch (kind) {
    case 17:
        out.push_back({{px + 4, y + h / 4 + 4}, {px + 4, y + 3 * h / 4 - 4}});
        out.push_back({{n.Q1.X - 1, y + 15}, {n.Q2.X - 5, y + h / 2}});
        break;
    case 18:
        out.push_back({{px + 4, y + h / 4 + 4}, {px + 4, y + 3 * h / 4 - 4}});
        out.push_back({{n.Q3.X - 1, y + h - 15}, {n.Q2.X - 5, y + h / 2}});
        break;
    case 19:
        out.push_back({{n.Q3.X, y + h - 15}, {px + 4, y + 3 * h / 4 - 5}});
        out.push_back({{n.Q1.X, y + 15}, {px + 4, y + h / 4 + 5}});
        break;
    case 20:
        out.push_back({{px + 5, y + h / 4 + 4}, {px + 5, y + 3 * h / 4 - 5}});
        out.push_back({{x + w - 5, y + h / 4 + 4}, {x + w - 5, y + 3 * h / 4 - 4}});
        break;
    default: break;
    }
}

// The renderer's lines of the kind, in order.
std::vector<Line> MoleculeLines(int32_t kind, float x, float y, float w, float h)
{
    std::vector<Line> out;
    // The same range is tested in BuildMoleculePath. The two must change together, or an outline
    // loses its inner lines.
    if (kind >= 17 && kind <= 20) {
        IndeneLines(kind, x, y, w, h, out);
        return out;
    }
    const MoleculeKind* m = FindMolecule(kind);
    if (!m)
        return out;
    for (int i = 0; i < m->nBonds; ++i) {
        const Bond& bond = m->bonds[i];
        const Placed A = Place(*RingOf(*m, bond.ringA), x, y, w, h);
        const Placed B = Place(*RingOf(*m, bond.ringB), x, y, w, h);
        // The ends may lie on different rings. In kind 15, a 100 by 100 rectangle at the origin
        // puts ring A at (80, 20) and ring B at (20, 80), both of radius 20, and the link runs
        // from (62.7, 30) to (37.3, 70).
        PointF p = Vertex(A, bond.a, A.rho - bond.inset), q = Vertex(B, bond.b, B.rho - bond.inset);
        p.Y += bond.dy;
        q.Y += bond.dy;
        out.push_back({p, q});
    }
    return out;
}

} // namespace

// Appends the outline only; the inner lines come from MoleculeLines. A null path, a NaN or
// infinite coordinate or an unknown kind leaves the path as it was.
void CDrawObject::BuildMoleculePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return;
    if (m_nShapeKind >= 17 && m_nShapeKind <= 20) {
        BuildIndene(pPath, m_nShapeKind, x, y, w, h);
        return;
    }
    const MoleculeKind* m = FindMolecule(m_nShapeKind);
    if (!m)
        return;
    for (int i = 0; i < m->nFigures; ++i) {
        const RingFigure& figure = m->figures[i];
        // Keeps this figure from being linked to the one before. The first figure of kind 22 is
        // left open, so without this a line would run from ring B to ring C.
        pPath->StartFigure();
        for (int r = 0; r < figure.nRuns; ++r) {
            const Run& run = figure.runs[r];
            AddRun(pPath, Place(*RingOf(*m, run.ring), x, y, w, h), run.from, run.to);
        }
        if (figure.bClose)
            pPath->CloseFigure();
    }
}

void CDrawObject::DrawMolecule(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    const Gdiplus::RectF r = ShapeRectF();
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildMoleculePath, r);
    pGraphics->DrawPath(pPen, &path);
    // The inner bonds stay in the unturned rectangle.
    for (const Line& line : MoleculeLines(m_nShapeKind, r.X, r.Y, r.Width, r.Height))
        pGraphics->DrawLine(pPen, line.a, line.b);
}
