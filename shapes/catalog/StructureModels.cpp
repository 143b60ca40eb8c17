// The models of the 3D Structure library: crystals drawn on an oblique cube, fixed-size trees
// of tetrahedral units, graphite layers, the rings and the small molecules, each a fixed
// drawing of shaded balls and tube bonds painted in one order.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "shapes/catalog/StructureShading.h"

#include <cmath>
#include <span>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

constexpr ARGB kLattice = 0xFF78AEE8;
constexpr float kLatticeDashes[] = {4.0f, 4.0f, 4.0f, 4.0f};
constexpr ARGB kPink = 0xFFFFDFDF;
constexpr ARGB kGrey = 0xFFC8C8C8;
constexpr ARGB kFrameBond = 0xFF004B6C;
constexpr ARGB kChainBond = 0xFF606060;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;

// The frame of one paint: the bounds, the fill colour and the bond width.
struct Frame {
    int32_t L, T, W, H, cx, cy;
    ARGB F;
    int32_t n;
    ARGB line;
    // (a, b, c): a of the width across, b of the height down and c of the width further down;
    // (a, 0.5, c) is the middle height moved by c widths.
    PointF At(float a, float b, float c = 0.0f) const
    {
        return PointF(float(L) + a * float(W), float(T) + b * float(H) + c * float(W));
    }
    float D(float fraction) const { return fraction * float(W); }
};

// ---- the oblique cube of kinds 1 and 5 ----

// Lattice point (i, j, k), i to the right, j down, k into the depth, in whole units: the front
// face spans 0 .. 2/3 across and 1/4 .. 1 down, the back face is moved by 1/3 across, 1/4 up.
struct Lattice {
    int32_t i, j, k;
};
struct LatticeLine {
    Lattice from, to;
};

int32_t LatticeX(const Frame& f, const Lattice& p)
{
    return ClampToInt(int64_t(f.L) + int64_t(2 * p.i + p.k) * f.W / 6);
}

int32_t LatticeY(const Frame& f, const Lattice& p)
{
    return ClampToInt(int64_t(f.T) + int64_t(2 + 3 * p.j - p.k) * f.H / 8);
}

PointF LatticePoint(const Frame& f, const Lattice& p)
{
    return PointF(float(f.L) + (float(p.i) / 3 + float(p.k) / 6) * float(f.W),
                  float(f.T) + (0.25f + 3.0f * float(p.j) / 8 - float(p.k) / 8) * float(f.H));
}

// The lattice lines off the visible faces (front, top, right), drawn first and dashed; the
// upright line through the cube's centre is left out.
constexpr LatticeLine kHiddenLines[] = {
    {{1, 2, 0}, {1, 2, 2}}, {{0, 2, 0}, {0, 2, 2}}, {{0, 1, 0}, {0, 1, 2}}, {{1, 1, 0}, {1, 1, 2}},
    {{0, 1, 1}, {2, 1, 1}}, {{0, 1, 2}, {2, 1, 2}}, {{0, 2, 1}, {2, 2, 1}}, {{0, 2, 2}, {2, 2, 2}},
    {{0, 0, 1}, {0, 2, 1}}, {{0, 0, 2}, {0, 2, 2}}, {{1, 0, 2}, {1, 2, 2}},
};
// The lattice lines on the visible faces.
constexpr LatticeLine kVisibleLines[] = {
    {{0, 0, 0}, {2, 0, 0}}, {{0, 0, 1}, {2, 0, 1}}, {{0, 0, 2}, {2, 0, 2}}, {{0, 1, 0}, {2, 1, 0}},
    {{0, 2, 0}, {2, 2, 0}}, {{0, 0, 0}, {0, 2, 0}}, {{1, 0, 0}, {1, 2, 0}}, {{2, 0, 0}, {2, 2, 0}},
    {{2, 0, 1}, {2, 2, 1}}, {{2, 0, 2}, {2, 2, 2}}, {{0, 0, 0}, {0, 0, 2}}, {{1, 0, 0}, {1, 0, 2}},
    {{2, 0, 0}, {2, 0, 2}}, {{2, 1, 0}, {2, 1, 2}}, {{2, 2, 0}, {2, 2, 2}},
};
// The corners, the centres of the top, bottom, left, right and front faces and the centre.
constexpr Lattice kPinkAtoms[] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2},
                                  {2, 2, 2}, {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {2, 1, 1}, {1, 1, 0}, {1, 1, 1}};
// The edge midpoints and the centre of the back face.
constexpr Lattice kGreyAtoms[] = {{1, 0, 0}, {1, 2, 0}, {1, 0, 2}, {1, 2, 2}, {0, 1, 0}, {2, 1, 0}, {0, 1, 2},
                                  {2, 1, 2}, {0, 0, 1}, {2, 0, 1}, {0, 2, 1}, {2, 2, 1}, {1, 1, 2}};

void SodiumChloride(CDrawObject& s, Graphics* g, const Frame& f, Pen& solid, Pen& dashed)
{
    const auto line = [&](Pen& pen, const LatticeLine& l) {
        g->DrawLine(&pen, LatticeX(f, l.from), LatticeY(f, l.from), LatticeX(f, l.to), LatticeY(f, l.to));
    };
    for (const LatticeLine& l : kHiddenLines)
        line(dashed, l);
    for (const LatticeLine& l : kVisibleLines)
        line(solid, l);
    const float d = f.D(0.05f);
    for (const Lattice& a : kPinkAtoms) {
        const PointF p = LatticePoint(f, a);
        s.Draw3DStructureSphereDeep(g, kPink, p.X - d / 2, p.Y - d / 2, d, d);
    }
    for (const Lattice& a : kGreyAtoms) {
        const PointF p = LatticePoint(f, a);
        s.Draw3DStructureSphereDeep(g, kGrey, p.X - d / 2, p.Y - d / 2, d, d);
    }
}

// The cube's frame for the CO2 crystal: the edges and face diagonals on the corners; the nine
// that meet the hidden corner or lie on a hidden face are thin and drawn first.
struct FrameLine {
    Lattice from, to;
    int32_t width;
};
constexpr FrameLine kCarbonDioxideFrame[] = {
    // Hidden: the three edges at (0, 2, 2), the diagonals of the left, bottom and back faces.
    {{0, 2, 2}, {2, 2, 2}, 1}, {{0, 2, 2}, {0, 0, 2}, 1}, {{0, 2, 2}, {0, 2, 0}, 1},
    {{0, 0, 0}, {0, 2, 2}, 1}, {{0, 2, 0}, {0, 0, 2}, 1}, {{0, 2, 0}, {2, 2, 2}, 1},
    {{2, 2, 0}, {0, 2, 2}, 1}, {{0, 0, 2}, {2, 2, 2}, 1}, {{2, 0, 2}, {0, 2, 2}, 1},
    // Visible edges.
    {{0, 0, 0}, {2, 0, 0}, 5}, {{0, 2, 0}, {2, 2, 0}, 5}, {{0, 0, 0}, {0, 2, 0}, 5},
    {{2, 0, 0}, {2, 2, 0}, 5}, {{0, 0, 2}, {2, 0, 2}, 5}, {{2, 0, 2}, {2, 2, 2}, 5},
    {{0, 0, 0}, {0, 0, 2}, 5}, {{2, 0, 0}, {2, 0, 2}, 5}, {{2, 2, 0}, {2, 2, 2}, 5},
    // Diagonals of the front, top and right faces.
    {{0, 0, 0}, {2, 2, 0}, 5}, {{2, 0, 0}, {0, 2, 0}, 5}, {{0, 0, 0}, {2, 0, 2}, 5},
    {{2, 0, 0}, {0, 0, 2}, 5}, {{2, 0, 0}, {2, 2, 2}, 5}, {{2, 2, 0}, {2, 0, 2}, 5},
};
constexpr Lattice kCarbonDioxideSites[] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2},
                                           {2, 0, 2}, {0, 2, 2}, {2, 2, 2}, {1, 1, 0}, {1, 1, 2},
                                           {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {2, 1, 1}};

void CarbonDioxide(CDrawObject& s, Graphics* g, const Frame& f)
{
    for (const FrameLine& l : kCarbonDioxideFrame)
        s.Draw3DStructureBond(g, kFrameBond, l.width, FALSE, LatticeX(f, l.from), LatticeY(f, l.from),
                              LatticeX(f, l.to), LatticeY(f, l.to));
    const float side = f.D(0.1f);
    for (const Lattice& site : kCarbonDioxideSites) {
        const PointF p = LatticePoint(f, site);
        s.Draw3DStructureLinearMolecule(g, kPink, p.X - side / 2, p.Y - side / 2, side, side);
    }
}

// ---- fixed-size trees and layers of kinds 2, 3 and 4 ----

enum class Arm { Left, Right, Front };
struct TreeUnit {
    int parent;  // -1 for the first unit
    Arm arm;
};
// Each unit hangs by its top atom from an arm end of an earlier one.
constexpr TreeUnit kDiamondTree[] = {{-1, Arm::Left},   {0, Arm::Left},  {0, Arm::Right},
                                     {0, Arm::Front},   {1, Arm::Right}, {2, Arm::Right},
                                     {2, Arm::Front},   {3, Arm::Front}, {1, Arm::Left}};
constexpr float kDiamondUnit = 100.0f;

void Diamond(CDrawObject& s, Graphics* g, const Frame& f)
{
    // Arm ends of the unit box: left (0, 0.9), right (1, 0.8), front (0.8, 1); the top atom sits
    // at 0.6 of the box across.
    PointF boxes[std::size(kDiamondTree)];
    for (size_t u = 0; u < std::size(kDiamondTree); ++u) {
        const TreeUnit& t = kDiamondTree[u];
        if (t.parent < 0) {
            boxes[u] = PointF(float(f.cx) - 50.0f, float(f.T));
        } else {
            const PointF p = boxes[t.parent];
            const PointF end = t.arm == Arm::Left    ? PointF(p.X, p.Y + 90.0f)
                               : t.arm == Arm::Right ? PointF(p.X + 100.0f, p.Y + 80.0f)
                                                     : PointF(p.X + 80.0f, p.Y + 100.0f);
            boxes[u] = PointF(end.X - 60.0f, end.Y);
        }
        s.Draw3DStructureTetrahedralUnit(g, &s, f.F, boxes[u].X, boxes[u].Y, kDiamondUnit, kDiamondUnit);
    }
}

struct Offset {
    int32_t dx, dy;
};
// The uprights between the layers: from the first layer to the second, then the second to the third.
constexpr Offset kUpperPosts[] = {{20, 0}, {120, 20}, {40, 40}};
constexpr Offset kLowerPosts[] = {{-40, 0}, {-20, 40}, {140, 0}, {160, 40}, {60, 20}, {80, 60}};
constexpr Offset kMiddleRings[] = {{20, -20}, {40, 20}, {-60, 0}};
constexpr Offset kLowerRings[] = {{-40, -20}, {-20, 20}, {60, 0}};

void Plumbago(CDrawObject& s, Graphics* g, const Frame& f, Pen& dashed)
{
    const int32_t X = ClampToInt(int64_t(f.L) + f.W / 3), Y1 = ClampToInt(int64_t(f.T) + f.H / 3);
    const int32_t Y2 = ClampToInt(int64_t(f.T) + 2 * int64_t(f.H) / 3);
    const auto at = [](int32_t v, int32_t d) { return ClampToInt(int64_t(v) + d); };
    for (const Offset& o : kUpperPosts)
        g->DrawLine(&dashed, at(X, o.dx), at(f.T, o.dy), at(X, o.dx), at(Y1, o.dy));
    for (const Offset& o : kLowerPosts)
        g->DrawLine(&dashed, at(X, o.dx), at(Y1, o.dy), at(X, o.dx), at(Y2, o.dy));
    const auto ring = [&](int32_t top, const Offset& o) {
        s.Draw3DStructureGraphiteLayer(g, &s, f.F, float(X) + float(o.dx), float(top) + float(o.dy), 120.0f, 40.0f);
    };
    ring(f.T, Offset{0, 0});
    for (const Offset& o : kMiddleRings)
        ring(Y1, o);
    for (const Offset& o : kLowerRings)
        ring(Y2, o);
}

// Units 2 to 4 hang by their top atom from the first unit's right, front and left arms.
constexpr Offset kSilicateUnits[] = {{-80, 0}, {0, 80}, {-40, 160}, {-160, 160}};

void SiliconDioxide(CDrawObject& s, Graphics* g, const Frame& f)
{
    for (const Offset& o : kSilicateUnits)
        s.Draw3DStructureSilicateUnit(g, &s, f.F, float(f.cx) + float(o.dx), float(f.T) + float(o.dy), 160.0f,
                                      160.0f);
}

// ---- the rings of kinds 7 to 15 ----

void RingModel(CDrawObject& s, Graphics* g, const Frame& f, int32_t kind)
{
    const float x = float(f.L), y = float(f.T), w = float(f.W), h = float(f.H);
    switch (kind) {
    case 7: s.Draw3DStructureBenzenePointed(g, f.n, &s, f.F, x, y, w, h); break;
    case 8: s.Draw3DStructureBenzeneFlat(g, f.n, &s, f.F, x, y, w, h); break;
    case 9: s.Draw3DStructureKekuleRingPointed(g, &s, f.n, f.F, TRUE, x, y, w, h); break;
    case 10: s.Draw3DStructureKekuleRingFlat(g, &s, f.n, f.F, TRUE, x, y, w, h); break;
    case 11: s.Draw3DStructureKekuleRingPointed(g, &s, f.n, f.F, FALSE, x, y, w, h); break;
    case 12: s.Draw3DStructureKekuleRingFlat(g, &s, f.n, f.F, FALSE, x, y, w, h); break;
    case 13: s.Draw3DStructureRingPointed(g, &s, f.n, f.F, x, y, w, h); break;
    case 14: s.Draw3DStructureRingFlat(g, &s, f.n, f.F, x, y, w, h); break;
    case 15: s.Draw3DStructurePentagonRing(g, &s, f.n, f.F, x, y, w, h); break;
    default: break;
    }
}

// ---- the molecules of kinds 16 to 25 ----

// An atom: where it sits as (a, b, c) of the frame, its colour, its diameter as a fraction of
// the width, and whether it is the deep ball.
struct AtomSpec {
    float a, b, c;
    ARGB color;
    float d;
    bool bDeep;
};

// A bond between two atoms of a model's list, drawn between their centres.
struct BondSpec {
    int from, to;
    BOOL bDouble;
};

void PaintAtom(CDrawObject& s, Graphics* g, const Frame& f, const AtomSpec& a)
{
    const PointF p = f.At(a.a, a.b, a.c);
    const float d = f.D(a.d);
    if (a.bDeep)
        s.Draw3DStructureSphereDeep(g, a.color, p.X - d / 2, p.Y - d / 2, d, d);
    else
        s.Draw3DStructureSphere(g, a.color, p.X - d / 2, p.Y - d / 2, d, d);
}

void PaintAtoms(CDrawObject& s, Graphics* g, const Frame& f, std::span<const AtomSpec> atoms)
{
    for (const AtomSpec& a : atoms)
        PaintAtom(s, g, f, a);
}

void Bond(CDrawObject& s, Graphics* g, ARGB color, int32_t width, BOOL bDouble, const PointF& a, const PointF& b)
{
    s.Draw3DStructureBond(g, color, width, bDouble, TruncToInt(a.X), TruncToInt(a.Y), TruncToInt(b.X),
                          TruncToInt(b.Y));
}

void PaintBonds(CDrawObject& s, Graphics* g, const Frame& f, std::span<const AtomSpec> atoms,
                std::span<const BondSpec> bonds, ARGB color, int32_t width)
{
    for (const BondSpec& b : bonds) {
        const AtomSpec &p = atoms[size_t(b.from)], &q = atoms[size_t(b.to)];
        Bond(s, g, color, width, b.bDouble, f.At(p.a, p.b, p.c), f.At(q.a, q.b, q.c));
    }
}

// Bonds of the small hydrocarbons: set back from each centre by the given fractions of the
// width, and shifted sideways by `side` units for the lines of double and triple bonds.
struct SetBackBond {
    int from, to;
    float backFrom, backTo;
    int32_t width;
    float side;
};

void PaintSetBackBonds(CDrawObject& s, Graphics* g, const Frame& f, std::span<const AtomSpec> atoms,
                       std::span<const SetBackBond> bonds)
{
    for (const SetBackBond& b : bonds) {
        const AtomSpec &p = atoms[size_t(b.from)], &q = atoms[size_t(b.to)];
        const PointF A = f.At(p.a, p.b, p.c), B = f.At(q.a, q.b, q.c);
        const float dx = B.X - A.X, dy = B.Y - A.Y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (!(len > 0) || !std::isfinite(len))
            continue;
        const float ux = dx / len, uy = dy / len;
        // Sideways is the axis turned a quarter clockwise: below a bond that runs to the right.
        const float sx = -uy * b.side, sy = ux * b.side;
        const float sa = f.D(b.backFrom), sb = f.D(b.backTo);
        Bond(s, g, kFrameBond, b.width, FALSE, PointF(A.X + sa * ux + sx, A.Y + sa * uy + sy),
             PointF(B.X - sb * ux + sx, B.Y - sb * uy + sy));
    }
}

constexpr ARGB kHydroCarbon = 0xFFDCDCDC;
constexpr ARGB kHydroHydrogen = 0xFFE1FFC4;

// Methane: the carbon in the middle, four hydrogens round it.
constexpr AtomSpec kMethane[] = {{0.5f, 0.5f, 0, kHydroCarbon, 0.4f, true},
                                 {0.5f, 0, 0, kHydroHydrogen, 0.3f, true},
                                 {0.85f, 1, 0, kHydroHydrogen, 0.3f, true},
                                 {1, 0.5f, 0.15f, kHydroHydrogen, 0.3f, true},
                                 {0, 1, 0, kHydroHydrogen, 0.3f, true}};
constexpr SetBackBond kMethaneBonds[] = {
    {0, 1, 0.2f, 0.15f, 10, 0}, {0, 4, 0.2f, 0.15f, 10, 0}, {0, 2, 0.2f, 0.15f, 10, 0}, {0, 3, 0.2f, 0.15f, 10, 0}};

constexpr AtomSpec kEthane[] = {
    {1.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true},      {2.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true},
    {0.15f, 0, 0, kHydroHydrogen, 0.15f, true},         {0.15f, 1, 0, kHydroHydrogen, 0.15f, true},
    {0.075f, 0.5f, 0.075f, kHydroHydrogen, 0.15f, true}, {0.925f, 0.5f, 0.075f, kHydroHydrogen, 0.15f, true},
    {0.775f, 1, 0, kHydroHydrogen, 0.15f, true},        {0.775f, 0, 0, kHydroHydrogen, 0.15f, true}};
constexpr SetBackBond kEthaneBonds[] = {{0, 1, 0.1f, 0.1f, 10, 0},    {0, 2, 0.1f, 0.075f, 10, 0},
                                        {0, 3, 0.1f, 0.075f, 10, 0},  {0, 4, 0.1f, 0.075f, 10, 0},
                                        {1, 7, 0.1f, 0.075f, 10, 0},  {1, 6, 0.1f, 0.075f, 10, 0},
                                        {1, 5, 0.1f, 0.075f, 10, 0}};

constexpr AtomSpec kEthylene[] = {
    {1.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true}, {2.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true},
    {0, 0, 0, kHydroHydrogen, 0.15f, true},         {0, 1, 0, kHydroHydrogen, 0.15f, true},
    {1, 1, 0, kHydroHydrogen, 0.15f, true},         {1, 0, 0, kHydroHydrogen, 0.15f, true}};
// The double bond as two lines 5 units either side of the axis.
constexpr SetBackBond kEthyleneBonds[] = {{0, 1, 0.1f, 0.1f, 8, -5}, {0, 1, 0.1f, 0.1f, 8, 5},
                                          {0, 2, 0.1f, 0.06f, 8, 0}, {0, 3, 0.1f, 0.06f, 8, 0},
                                          {1, 4, 0.1f, 0.06f, 8, 0}, {1, 5, 0.1f, 0.06f, 8, 0}};

constexpr AtomSpec kAcetylene[] = {{1.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true},
                                   {2.0f / 3, 0.5f, 0, kHydroCarbon, 0.2f, true},
                                   {1, 0.5f, 0, kHydroHydrogen, 0.15f, true},
                                   {0, 0.5f, 0, kHydroHydrogen, 0.15f, true}};
// The triple bond as three lines: on the axis and 7 units either side.
constexpr SetBackBond kAcetyleneBonds[] = {{0, 1, 0.08f, 0.08f, 6, 0}, {0, 1, 0.08f, 0.08f, 6, -7},
                                           {0, 1, 0.08f, 0.08f, 6, 7}, {0, 3, 0.08f, 0.08f, 8, 0},
                                           {1, 2, 0.08f, 0.08f, 8, 0}};

// Balls first, carbons before hydrogens, then the bonds, the carbon-carbon bond first.
void Hydrocarbon(CDrawObject& s, Graphics* g, const Frame& f, std::span<const AtomSpec> atoms,
                 std::span<const SetBackBond> bonds)
{
    PaintAtoms(s, g, f, atoms);
    PaintSetBackBonds(s, g, f, atoms, bonds);
}

// Uracil: the ring keeps its shape round the middle height; the outer atoms follow the height.
constexpr ARGB kUracilN = 0xFFE7F5FA;
constexpr ARGB kUracilC = 0xFFD7D7D7;
constexpr ARGB kUracilO = 0xFFFCD8DA;
// Corners from the top, clockwise: N, C(=O), N, C, C, C(=O); then O, O, H, H, H, H.
constexpr AtomSpec kUracilCorners[] = {{0.5f, 0.5f, -0.35f, kUracilN, 0.14f, true},
                                       {0.85f, 0.5f, -0.175f, kUracilC, 0.14f, true},
                                       {0.85f, 0.5f, 0.175f, kUracilN, 0.14f, true},
                                       {0.5f, 0.5f, 0.35f, kUracilC, 0.14f, true},
                                       {0.15f, 0.5f, 0.175f, kUracilC, 0.14f, true},
                                       {0.15f, 0.5f, -0.175f, kUracilC, 0.14f, true},
                                       {1, 0.25f, 0, kUracilO, 0.15f, true},
                                       {0, 0.25f, 0, kUracilO, 0.15f, true},
                                       {0.5f, 0, 0, kWhite, 0.15f, false},
                                       {1, 0.75f, 0, kWhite, 0.15f, false},
                                       {0.5f, 1, 0, kWhite, 0.15f, false},
                                       {0, 0.75f, 0, kWhite, 0.15f, false}};
constexpr BondSpec kUracilBonds[] = {
    // To the outer atoms: H-N, O=C, H-N, H-C, H-C, O=C.
    {8, 0, FALSE}, {6, 1, TRUE}, {9, 2, FALSE}, {10, 3, FALSE}, {11, 4, FALSE}, {7, 5, TRUE},
    // The ring from the top clockwise; the bottom to lower-left bond is double.
    {0, 1, FALSE}, {1, 2, FALSE}, {2, 3, FALSE}, {3, 4, TRUE}, {4, 5, FALSE}, {5, 0, FALSE}};
// The balls: two nitrogens, four carbons (the upper-right one set below its corner and the
// lower-left one right of it), two oxygens, four hydrogens.
constexpr AtomSpec kUracilBalls[] = {{0.5f, 0.5f, -0.35f, kUracilN, 0.14f, true},
                                     {0.85f, 0.5f, 0.175f, kUracilN, 0.14f, true},
                                     {0.85f, 0.5f, -0.175f + 0.0175f, kUracilC, 0.14f, true},
                                     {0.5f, 0.5f, 0.35f, kUracilC, 0.14f, true},
                                     {0.15f + 0.0175f, 0.5f, 0.175f, kUracilC, 0.14f, true},
                                     {0.15f, 0.5f, -0.175f, kUracilC, 0.14f, true},
                                     {1, 0.25f, 0, kUracilO, 0.15f, true},
                                     {0, 0.25f, 0, kUracilO, 0.15f, true},
                                     {0.5f, 0, 0, kWhite, 0.15f, false},
                                     {1, 0.75f, 0, kWhite, 0.15f, false},
                                     {0.5f, 1, 0, kWhite, 0.15f, false},
                                     {0, 0.75f, 0, kWhite, 0.15f, false}};

// The amino acids: all bonds, then carbons, oxygens, hydrogens and the nitrogen last. The
// hydrogens the layout leaves open sit evenly round their atom, inside the rectangle.
constexpr ARGB kAcidC = 0xFFC8C8C8;
constexpr ARGB kAcidO = 0xFFFDE3E4;
constexpr ARGB kAcidN = 0xFFECFAFF;
constexpr float kAcidNudge = 10.0f;  // the nitrogen sits 10 units below its fraction
// Glycine: carbons, oxygens, hydrogens, nitrogen, in painting order.
constexpr AtomSpec kGlycine[] = {
    {0.4f, 0.8f, 0, kAcidC, 0.15f, true},  // central carbon (20 units higher, below)
    {0.8f, 0.6f, 0, kAcidC, 0.15f, true},  // carboxyl carbon
    {0.8f, 0.2f, 0, kAcidO, 0.15f, true},  // single-bonded oxygen
    {1, 0.8f, 0, kAcidO, 0.15f, true},     // double-bonded oxygen
    {0, 0.1f, 0, kWhite, 0.1f, true},      // on the nitrogen
    {0.4f, 0.05f, 0, kWhite, 0.1f, true},  // on the nitrogen
    {0, 0.5f, 0, kWhite, 0.1f, true},      // on the nitrogen
    {0.2f, 1, 0, kWhite, 0.1f, true},      // on the central carbon
    {0.55f, 1, 0, kWhite, 0.1f, true},     // on the central carbon
    {0.2f, 0.25f, 0, kAcidN, 0.15f, true}, // nitrogen
};
constexpr BondSpec kGlycineBonds[] = {{9, 0, FALSE}, {0, 1, FALSE}, {1, 2, FALSE}, {1, 3, TRUE}, {9, 4, FALSE},
                                      {9, 5, FALSE}, {9, 6, FALSE}, {0, 7, FALSE}, {0, 8, FALSE}};
constexpr AtomSpec kAlanine[] = {
    {0.5f, 0.6f, 0, kAcidC, 0.15f, true},  // central carbon
    {0.7f, 0.4f, 0, kAcidC, 0.15f, true},  // carboxyl carbon
    {0.7f, 0.8f, 0, kAcidC, 0.15f, true},  // methyl carbon
    {0.5f, 0, 0, kAcidO, 0.15f, true},     // single-bonded oxygen
    {1, 0.4f, 0, kAcidO, 0.15f, true},     // double-bonded oxygen
    {0, 0.1f, 0, kWhite, 0.1f, true},      // on the nitrogen
    {0.3f, 0.05f, 0, kWhite, 0.1f, true},  // on the nitrogen
    {0, 0.5f, 0, kWhite, 0.1f, true},      // on the nitrogen
    {0.35f, 0.85f, 0, kWhite, 0.1f, true}, // on the central carbon
    {0.5f, 1, 0, kWhite, 0.1f, true},      // on the methyl carbon
    {0.8f, 1, 0, kWhite, 0.1f, true},      // on the methyl carbon
    {1, 0.8f, 0, kWhite, 0.1f, true},      // on the methyl carbon
    {0.2f, 0.25f, 0, kAcidN, 0.15f, true}, // nitrogen
};
constexpr BondSpec kAlanineBonds[] = {{12, 0, FALSE}, {0, 1, FALSE}, {0, 2, FALSE},  {1, 3, FALSE},
                                      {1, 4, TRUE},   {12, 5, FALSE}, {12, 6, FALSE}, {12, 7, FALSE},
                                      {0, 8, FALSE},  {2, 9, FALSE},  {2, 10, FALSE}, {2, 11, FALSE}};

// The nudges in units the amino acids' layout gives two of their atoms.
void AminoAcid(CDrawObject& s, Graphics* g, const Frame& f, std::span<const AtomSpec> atoms,
               std::span<const BondSpec> bonds, int centralCarbon, float centralLift)
{
    // Work on a copy so that the nudges, in units, become fractions of this frame's height.
    AtomSpec placed[16];
    const size_t count = std::min(atoms.size(), std::size(placed));
    for (size_t i = 0; i < count; ++i)
        placed[i] = atoms[i];
    const float perUnit = f.W > 0 ? 1.0f / float(f.W) : 0.0f;
    placed[count - 1].c += kAcidNudge * perUnit;
    placed[size_t(centralCarbon)].c -= centralLift * perUnit;
    const std::span<const AtomSpec> laid(placed, count);
    PaintBonds(s, g, f, laid, bonds, kChainBond, 5);
    // Carbons, oxygens and hydrogens are listed in that order; the nitrogen comes last.
    PaintAtoms(s, g, f, laid);
}

// Glucose: the flat ring with the ring oxygen over its upper-right corner; the positions round
// the ring that the layout leaves open point away from the ring's centre.
constexpr ARGB kSugarO = 0xFFFCD8DA;
constexpr float kSugarD = 0.075f;
enum SugarAtom { C5, RingO, C1, C2, C3, C4, C6, O6, O1, O2, O3, O4, HO6, HO1, HO2, HO3, HO4, H1, H2, H3, H4, H5,
                 H6a, H6b, kSugarAtoms };
constexpr AtomSpec kSugar[kSugarAtoms] = {
    {0.485f, 0.5f, -0.075f, kGrey, kSugarD, true}, {0.665f, 0.5f, -0.075f, kSugarO, kSugarD, false},
    {0.725f, 0.5f, 0.075f, kGrey, kSugarD, true},  {0.665f, 0.5f, 0.225f, kGrey, kSugarD, true},
    {0.485f, 0.5f, 0.225f, kGrey, kSugarD, true},  {0.425f, 0.5f, 0.075f, kGrey, kSugarD, true},
    {0.425f, 0.5f, -0.225f, kGrey, kSugarD, true}, // C6, the CH2OH carbon
    {0.3f, 0.5f, -0.29f, kSugarO, kSugarD, false}, // O6
    {0.85f, 0.5f, 0.0f, kSugarO, kSugarD, false},  // O1
    {0.77f, 0.5f, 0.3f, kSugarO, kSugarD, false},  // O2
    {0.38f, 0.5f, 0.3f, kSugarO, kSugarD, false},  // O3
    {0.3f, 0.5f, 0.12f, kSugarO, kSugarD, false},  // O4
    {0.18f, 0.5f, -0.33f, kWhite, kSugarD, false}, // on O6
    {0.95f, 0.5f, -0.05f, kWhite, kSugarD, false}, // on O1
    {0.82f, 1, 0, kWhite, kSugarD, false},         // on O2, at the bottom edge
    {0.33f, 1, 0, kWhite, kSugarD, false},         // on O3, at the bottom edge
    {0.18f, 0.5f, 0.07f, kWhite, kSugarD, false},  // on O4
    {0.84f, 0.5f, 0.16f, kWhite, kSugarD, false},  // on C1
    {0.665f, 0.5f, 0.33f, kWhite, kSugarD, false}, // on C2
    {0.485f, 0.5f, 0.33f, kWhite, kSugarD, false}, // on C3
    {0.33f, 0.5f, -0.01f, kWhite, kSugarD, false}, // on C4
    {0.58f, 0.5f, -0.17f, kWhite, kSugarD, false}, // on C5
    {0.5f, 0, 0, kWhite, kSugarD, false},          // on C6, at the top edge
    {0.3f, 0.5f, -0.17f, kWhite, kSugarD, false},  // on C6
};
constexpr BondSpec kSugarBonds[] = {{C5, C6, FALSE},  {C6, O6, FALSE},  {O6, HO6, FALSE}, {C6, H6a, FALSE},
                                    {C6, H6b, FALSE}, {C1, O1, FALSE},  {O1, HO1, FALSE}, {C1, H1, FALSE},
                                    {C2, O2, FALSE},  {O2, HO2, FALSE}, {C2, H2, FALSE},  {C3, O3, FALSE},
                                    {O3, HO3, FALSE}, {C3, H3, FALSE},  {C4, O4, FALSE},  {O4, HO4, FALSE},
                                    {C4, H4, FALSE},  {C5, H5, FALSE}};
static_assert(std::size(kSugarBonds) == 18);

void Glucose(CDrawObject& s, Graphics* g, const Frame& f)
{
    const std::span<const AtomSpec> atoms(kSugar);
    PaintBonds(s, g, f, atoms, kSugarBonds, kBlack, 2);
    const PointF box = f.At(0.425f, 0.5f, -0.075f);
    s.Draw3DStructureRingFlat(g, &s, 2, kGrey, box.X, box.Y, f.D(0.3f), f.D(0.3f));
    PaintAtom(s, g, f, kSugar[C6]);
    for (int o : {RingO, O6, O1, O2, O3, O4})
        PaintAtom(s, g, f, kSugar[o]);
    for (int h = HO6; h < kSugarAtoms; ++h)
        PaintAtom(s, g, f, kSugar[h]);
}

// Caffeine: a pointed six-ring with an outer hexagon of atoms, the five-ring closed through
// the atom at (0, mid) on the left, and three methyl groups.
constexpr ARGB kCafC = 0xFFC8C8C8;
constexpr ARGB kCafO = 0xFFFCD8DA;
constexpr ARGB kCafN = 0xFFE7F5FA;
constexpr float kCafD = 0.1125f;
constexpr float kCafH = 0.09f;
// The ring motif's box and corners.
constexpr float kCafRingLeft = 0.275f, kCafRingTop = -0.225f, kCafRingSize = 0.45f;
constexpr PointF kCafRing[] = {{0.5f, -0.225f}, {0.725f, -0.1125f}, {0.725f, 0.1125f},
                               {0.5f, 0.225f},  {0.275f, 0.1125f},  {0.275f, -0.1125f}};
constexpr PointF kCafOuter[] = {{0.5f, -0.375f}, {0.875f, -0.1875f}, {0.875f, 0.1875f},
                                {0.5f, 0.375f},  {0.125f, 0.1875f},  {0.125f, -0.1875f}};
// The methyl hydrogens round the lower-right outer atom, the top one and the one at (0, 1),
// and the hydrogen on the left atom; (a, b, c) of the frame.
constexpr AtomSpec kCafLowerRightH[] = {{1.0625f, 0.5f, 0.1875f, kWhite, kCafH, false},
                                        {0.95f, 0.5f, 0.32f, kWhite, kCafH, false},
                                        {0.95f, 0.5f, 0.055f, kWhite, kCafH, false}};
constexpr AtomSpec kCafTopH[] = {{0.5f, 0.5f, -0.5f, kWhite, kCafH, false},
                                 {0.37f, 0.5f, -0.44f, kWhite, kCafH, false},
                                 {0.63f, 0.5f, -0.44f, kWhite, kCafH, false}};
constexpr AtomSpec kCafLeftH{-0.175f, 0.5f, 0, kWhite, kCafH, false};
constexpr AtomSpec kCafBottomH[] = {{-0.15f, 1, -0.03f, kWhite, kCafH, false},
                                    {0.12f, 1, 0.08f, kWhite, kCafH, false},
                                    {-0.06f, 1, 0.15f, kWhite, kCafH, false}};
constexpr AtomSpec kCafLeft{0, 0.5f, 0, kWhite, kCafD, true};
constexpr AtomSpec kCafBottom{0, 1, 0, kWhite, kCafD, true};

void Caffeine(CDrawObject& s, Graphics* g, const Frame& f)
{
    const ARGB line = f.line;
    const auto outer = [&](int k) { return f.At(kCafOuter[k].X, 0.5f, kCafOuter[k].Y); };
    const auto ring = [&](int k) { return f.At(kCafRing[k].X, 0.5f, kCafRing[k].Y); };
    const auto at = [&](const AtomSpec& a) { return f.At(a.a, a.b, a.c); };
    const auto bond = [&](const PointF& a, const PointF& b, BOOL bDouble) { Bond(s, g, line, 2, bDouble, a, b); };
    // 1. Bonds.
    for (const AtomSpec& h : kCafLowerRightH)
        bond(outer(2), at(h), FALSE);
    bond(outer(5), at(kCafLeft), TRUE);
    bond(at(kCafLeft), outer(4), FALSE);
    for (const AtomSpec& h : kCafTopH)
        bond(outer(0), at(h), FALSE);
    bond(at(kCafLeft), at(kCafLeftH), FALSE);
    bond(outer(4), at(kCafBottom), FALSE);
    for (const AtomSpec& h : kCafBottomH)
        bond(at(kCafBottom), at(h), FALSE);
    // The left ring bond read as double: a second line 4 units to its right.
    const PointF p5 = ring(5), p4 = ring(4);
    bond(PointF(p5.X + 4, p5.Y), PointF(p4.X + 4, p4.Y), FALSE);
    for (int k = 0; k < 6; ++k)
        bond(outer(k), ring(k), k == 1 || k == 3 ? TRUE : FALSE);
    // 2. The outer atoms in grey, then the ring.
    const float d = f.D(kCafD);
    const auto ball = [&](const PointF& p, ARGB c) { s.Draw3DStructureSphereDeep(g, c, p.X - d / 2, p.Y - d / 2, d, d); };
    for (int k = 0; k < 6; ++k)
        ball(outer(k), kCafC);
    const PointF box = f.At(kCafRingLeft, 0.5f, kCafRingTop);
    s.Draw3DStructureRingPointed(g, &s, 2, kCafC, box.X, box.Y, f.D(kCafRingSize), f.D(kCafRingSize));
    // 3. Oxygens and nitrogens over the carbons they replace.
    ball(outer(1), kCafO);
    ball(outer(3), kCafO);
    ball(outer(4), kCafN);
    ball(outer(5), kCafN);
    ball(ring(0), kCafN);
    ball(ring(2), kCafN);
    // 4. The methyl groups and the atoms left.
    ball(outer(2), kWhite);
    PaintAtoms(s, g, f, kCafLowerRightH);
    PaintAtom(s, g, f, kCafLeft);
    PaintAtoms(s, g, f, kCafTopH);
    PaintAtom(s, g, f, kCafLeftH);
    PaintAtom(s, g, f, kCafBottom);
    PaintAtoms(s, g, f, kCafBottomH);
}

void Molecule(CDrawObject& s, Graphics* g, const Frame& f, int32_t kind)
{
    switch (kind) {
    case 16: Hydrocarbon(s, g, f, kMethane, kMethaneBonds); break;
    case 17: Hydrocarbon(s, g, f, kEthane, kEthaneBonds); break;
    case 18: Hydrocarbon(s, g, f, kEthylene, kEthyleneBonds); break;
    case 19: Hydrocarbon(s, g, f, kAcetylene, kAcetyleneBonds); break;
    case 20:
        PaintBonds(s, g, f, kUracilCorners, kUracilBonds, kFrameBond, 3);
        PaintAtoms(s, g, f, kUracilBalls);
        break;
    case 21: AminoAcid(s, g, f, kGlycine, kGlycineBonds, 0, 20.0f); break;
    case 22: AminoAcid(s, g, f, kAlanine, kAlanineBonds, 0, 0.0f); break;
    case 23: Glucose(s, g, f); break;
    case 24: Caffeine(s, g, f); break;
    case 25: s.Draw3DStructureSphereDeep(g, f.F, float(f.L), float(f.T), float(f.W), float(f.W)); break;
    default: break;
    }
}

} // namespace

void CDrawObject::Draw3DStructure(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const CRect& b = m_rcBounds;
    Frame f{};
    f.L = b.left;
    f.T = b.top;
    f.W = ClampToInt(int64_t(b.right) - b.left);
    f.H = ClampToInt(int64_t(b.bottom) - b.top);
    f.cx = ClampToInt(int64_t(f.L) + f.W / 2);
    f.cy = ClampToInt(int64_t(f.T) + f.H / 2);
    f.F = 0xFF000000 | structure::Rgb(m_clrFill);
    f.line = 0xFF000000 | structure::Rgb(m_clrLine);
    // A stored width that is not a number, or a huge one, must not mean millions of passes.
    f.n = structure::BondWidth(m_fLineWidth);
    Pen solid{Color(kLattice), 1.0f};
    Pen dashed{Color(kLattice), 1.0f};
    dashed.SetDashPattern(kLatticeDashes, 4);
    const int32_t kind = m_nShapeKind;
    switch (kind) {
    case 1: SodiumChloride(*this, pGraphics, f, solid, dashed); break;
    case 2: Diamond(*this, pGraphics, f); break;
    case 3: Plumbago(*this, pGraphics, f, dashed); break;
    case 4: SiliconDioxide(*this, pGraphics, f); break;
    case 5: CarbonDioxide(*this, pGraphics, f); break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: RingModel(*this, pGraphics, f, kind); break;
    default: Molecule(*this, pGraphics, f, kind); break;
    }
}
