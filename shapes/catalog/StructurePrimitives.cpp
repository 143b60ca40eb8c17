// The ball-and-stick pieces of the 3D Structure library: shaded balls, tube and double bonds,
// the linear molecule and the ring and tetrahedral motifs the models are built from.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/StructureShading.h"

#include <algorithm>
#include <span>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

// Where the ball's shades sit on the shade ellipse: 0 its boundary, 1 its centre.
constexpr float kBallStops[] = {0.0f, 0.357f, 0.7124f, 0.8816f, 1.0f};
// Lightness units on a scale of 0 to 255. Ball multiplies the step by 4, 3, 2 and 1, so the soft
// ball's darkest shade lies 120 below its colour and the deep ball's 200 below. A deep ball of
// lightness 200 or less is therefore black at its darkest.
constexpr int32_t kSoftStep = 30;
constexpr int32_t kDeepStep = 50;
// Two strokes of 30 % of the pen's width with a gap of 40 %.
constexpr float kDoubleBond[] = {0.0f, 0.3f, 0.7f, 1.0f};
// Added again at each pass of a tube, on top of the shade of the pass before: from lightness 100 a
// tube of width 4 is stroked at 110, 120, 130 and 140.
constexpr int32_t kTubeStep = 10;
constexpr ARGB kLinearEnds = 0xFFF0F0F0;
constexpr ARGB kInnerRing = 0xFFC8C8C8;
constexpr ARGB kBridge = 0xFFFDE8E9;

// Corner sets of the motifs, as fractions of their box.
constexpr PointF kPointed[] = {{0.5f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f}, {0.5f, 1.0f}, {0.0f, 0.75f}, {0.0f, 0.25f}};
// The corners run clockwise from the top left. RingBonds counts bond k from corner k to the next
// one, so another order here would change both the ring's shape and the bonds a phase makes
// double.
constexpr PointF kFlat[] = {{0.2f, 0.0f}, {0.8f, 0.0f}, {1.0f, 0.5f}, {0.8f, 1.0f}, {0.2f, 1.0f}, {0.0f, 0.5f}};
// The top edge spans 1/6 to 2/3 and the bottom edge 1/3 to 5/6: both are half the width long, the
// lower one moved right by a sixth, which gives the slant.
constexpr PointF kSlanted[] = {{1.0f / 6, 0.0f}, {2.0f / 3, 0.0f}, {1.0f, 0.5f},
                               {5.0f / 6, 1.0f}, {1.0f / 3, 1.0f}, {0.0f, 0.5f}};
constexpr PointF kPentagon[] = {{0.5f, 0.0f}, {1.0f, 0.4f}, {0.8f, 1.0f}, {0.2f, 1.0f}, {0.0f, 0.4f}};
// The order in which the atoms of each ring are drawn.
constexpr int kPointedOrder[] = {0, 1, 2, 3, 4, 5};
// Where two atoms overlap, the later one lies on top. This order goes down the ring row by row,
// left before right: the two top corners, the two at mid-height, the two at the bottom.
constexpr int kFlatOrder[] = {0, 1, 5, 2, 4, 3};
constexpr int kPentagonOrder[] = {0, 4, 1, 3, 2};
// Not a plain top-to-bottom order: the lower left corner (4) is painted before the right-hand one
// (2).
constexpr int kSlantedOrder[] = {0, 1, 5, 4, 2, 3};

// A tetrahedral unit: the hub, where each arm line ends and where its atom sits.
struct Tetrahedron {
    // All points are fractions of the box, while `d` is the atoms' diameter as a fraction of its
    // width alone. A line end and its atom may differ slightly, because the atom is painted over
    // the line.
    PointF hub;
    PointF lineEnds[4];
    PointF atoms[4];
    float d;
};
// The second arm's line ends at 0.95 of the height while its atom is centred at 0.9. In a square
// box that is 0.05 off centre, inside the atom's radius of 0.1, so the end stays covered.
constexpr Tetrahedron kTetrahedral{{0.6f, 0.6f},
                                   {{0.6f, 0.0f}, {0.0f, 0.95f}, {0.8f, 1.0f}, {1.0f, 0.85f}},
                                   {{0.6f, 0.0f}, {0.0f, 0.9f}, {0.8f, 1.0f}, {1.0f, 0.8f}},
                                   0.2f};
constexpr Tetrahedron kSilicate{{0.5f, 0.5f},
                                {{0.5f, 0.0f}, {0.0f, 0.95f}, {0.75f, 1.0f}, {1.0f, 0.5f}},
                                {{0.5f, 0.0f}, {0.0f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.5f}},
                                0.1f};
// The midpoints between the hub of kSilicate and its four atoms: (0.5, 0.5) and (0.75, 1) give
// (0.625, 0.75). They are written out, so moving the hub or an atom there means changing them here
// as well.
constexpr PointF kSilicateBridges[] = {{0.5f, 0.25f}, {0.25f, 0.75f}, {0.625f, 0.75f}, {0.75f, 0.5f}};

// A motif's box; At(p) is the point p of it.
struct Box {
    float x, y, w, h;
    PointF At(const PointF& p) const { return PointF(x + p.X * w, y + p.Y * h); }
};

// Two ellipses make the ball: its own outline, and a shade ellipse 1.5 times the size whose centre
// lies a quarter of the way into the box. For a box of 100 at the origin the shade runs from -50
// to 100, centred on (25, 25), and that is where the highlight falls.
void Ball(Graphics* g, ARGB color, float x, float y, float w, float h, int32_t step)
{
    // The ring motifs hand their Graphics on without testing it. A null one is stopped here for
    // the atoms and in Draw3DStructureBond for the bonds.
    if (!g)
        return;
    GraphicsPath ball;
    ball.AddEllipse(x, y, w, h);
    GraphicsPath shade;
    shade.AddEllipse(x - w / 2, y - h / 2, 1.5f * w, 1.5f * h);
    SavedClip clip(*g);
    // The gradient below fills the whole shade ellipse, which reaches past the ball at the upper
    // left. The clip holds it to the ball.
    clip.ClipTo(&ball);
    // Darkest at the shade ellipse's boundary, the colour itself at its centre.
    const Color stops[] = {Color(structure::ShiftLightness(color, -4 * step)),
                           Color(structure::ShiftLightness(color, -3 * step)),
                           Color(structure::ShiftLightness(color, -2 * step)),
                           Color(structure::ShiftLightness(color, -step)), Color(color | 0xFF000000)};
    // The shade ellipse misses a crescent at the ball's lower right, and a path gradient paints
    // nothing outside its path. The solid fill covers that crescent in the gradient's own boundary
    // shade, so no seam shows.
    Gdiplus::SolidBrush darkest(stops[0]);
    g->FillPath(&darkest, &ball);
    Gdiplus::PathGradientBrush gradient(&shade);
    // The count must match both arrays, and GDI+ wants the positions to begin at 0 and end at 1.
    gradient.SetInterpolationColors(stops, kBallStops, 5);
    g->FillPath(&gradient, &shade);
    // The clip has to go before the outline is drawn: the pen is centred on the ball's edge, and
    // its outer half would be cut away.
    clip.Restore();
    Pen outline(Color(color), 1.0f);
    g->DrawPath(&outline, &ball);
}

// An atom of diameter d centred on p.
void Atom(CDrawObject& shape, Graphics* g, ARGB color, const PointF& p, float d, bool bDeep)
{
    // `d` serves as width and height, so an atom is round whatever the proportions of its motif's
    // box. One centred on the box's border reaches half its diameter outside.
    if (bDeep)
        shape.Draw3DStructureSphereDeep(g, color, p.X - d / 2, p.Y - d / 2, d, d);
    else
        shape.Draw3DStructureSphere(g, color, p.X - d / 2, p.Y - d / 2, d, d);
}

// `pShape` supplies the colour alone and may be null, which gives opaque black. A stored
// 0x000000FF (red) comes out as 0xFFFF0000.
ARGB LineColor(const CDrawObject* pShape)
{
    return pShape ? 0xFF000000 | structure::Rgb(pShape->m_clrLine) : 0xFF000000;
}

// The bonds of a ring between consecutive corners, the last back to the first; `bDouble`
// says for bond k whether it is double.
template <typename DoubleRule>
void RingBonds(CDrawObject& shape, Graphics* g, ARGB bond, int32_t n, const Box& box, std::span<const PointF> corners,
               DoubleRule bDouble)
{
    const size_t count = corners.size();
    for (size_t k = 0; k < count; ++k) {
        // The remainder closes the ring: with six corners, bond 5 runs from corner 5 back to
        // corner 0.
        const PointF a = box.At(corners[k]), b = box.At(corners[(k + 1) % count]);
        shape.Draw3DStructureBond(g, bond, n, bDouble(int(k)) ? TRUE : FALSE, TruncToInt(a.X), TruncToInt(a.Y),
                                  TruncToInt(b.X), TruncToInt(b.Y));
    }
}

// The entries of `order` index `corners` unchecked, so an order must belong to a set with at least
// that many corners.
void RingAtoms(CDrawObject& shape, Graphics* g, ARGB color, const Box& box, std::span<const PointF> corners,
               std::span<const int> order, float d, bool bDeep)
{
    for (int i : order)
        Atom(shape, g, color, box.At(corners[size_t(i)]), d, bDeep);
}

// Rings of six or five atoms a quarter of the width across, bonded as `bDouble` says.
template <typename DoubleRule>
void Ring(CDrawObject& shape, Graphics* g, const CDrawObject* pShape, int32_t n, ARGB color, const Box& box,
          std::span<const PointF> corners, std::span<const int> order, DoubleRule bDouble)
{
    // Bonds first, atoms second: the atoms then cover the bond ends that meet at the corners.
    RingBonds(shape, g, LineColor(pShape), n, box, corners, bDouble);
    RingAtoms(shape, g, color, box, corners, order, 0.25f * box.w, true);
}

constexpr bool Single(int)
{
    return false;
}

// Outer atoms bonded straight in to the matching corners of a ring 0.6 the size, then that
// ring as a grey Kekulé ring of the first phase.
void Benzene(CDrawObject& shape, Graphics* g, int32_t n, const CDrawObject* pShape, ARGB color, const Box& box,
             std::span<const PointF> corners)
{
    // A margin of 0.2 on each side keeps the inner box centred: for a box from 0 to 100 it runs
    // from 20 to 80.
    const Box inner{box.x + 0.2f * box.w, box.y + 0.2f * box.h, 0.6f * box.w, 0.6f * box.h};
    for (const PointF& c : corners) {
        const PointF a = box.At(c), b = inner.At(c);
        shape.Draw3DStructureBond(g, LineColor(pShape), n, FALSE, TruncToInt(a.X), TruncToInt(a.Y), TruncToInt(b.X),
                                  TruncToInt(b.Y));
    }
    // The inner ring's atoms are a quarter of its 0.6 width, which is 0.15 of the full width, so
    // inner and outer atoms come out the same size.
    RingAtoms(shape, g, color, box, corners, kPointedOrder, 0.15f * box.w, false);
    // The corner set is recognised by its address, not its values: a copy of kPointed would get
    // the flat ring. The inner ring is painted last and so covers the inward ends of the bonds.
    if (corners.data() == kPointed)
        shape.Draw3DStructureKekuleRingPointed(g, pShape, n, kInnerRing, TRUE, inner.x, inner.y, inner.w, inner.h);
    else
        shape.Draw3DStructureKekuleRingFlat(g, pShape, n, kInnerRing, TRUE, inner.x, inner.y, inner.w, inner.h);
}

// Draws on `g` directly, so the callers must rule out a null Graphics first. The arms go down
// before the atoms, which hide where the lines meet and end.
void TetrahedralArms(CDrawObject& shape, Graphics* g, const CDrawObject* pShape, ARGB color, const Box& box,
                     const Tetrahedron& t)
{
    const PointF hub = box.At(t.hub);
    for (const PointF& end : t.lineEnds) {
        // Each arm has a pen of its own.
        Pen arm(Color(LineColor(pShape)), 1.0f);
        const PointF e = box.At(end);
        g->DrawLine(&arm, TruncToInt(hub.X), TruncToInt(hub.Y), TruncToInt(e.X), TruncToInt(e.Y));
    }
    Atom(shape, g, color, hub, t.d * box.w, true);
    for (const PointF& a : t.atoms)
        Atom(shape, g, color, box.At(a), t.d * box.w, true);
}

} // namespace

void CDrawObject::Draw3DStructureSphere(Graphics* pGraphics, ARGB color, float x, float y, float w, float h)
{
    Ball(pGraphics, color, x, y, w, h, kSoftStep);
}

void CDrawObject::Draw3DStructureSphereDeep(Graphics* pGraphics, ARGB color, float x, float y, float w, float h)
{
    Ball(pGraphics, color, x, y, w, h, kDeepStep);
}

void CDrawObject::Draw3DStructureBond(Graphics* pGraphics, ARGB color, int32_t n, BOOL bDouble, int32_t x1,
                                      int32_t y1, int32_t x2, int32_t y2)
{
    if (!pGraphics || n <= 0)
        return;
    // The loop below makes one pass for each unit of width, so the cap also bounds the number of
    // strokes.
    n = std::min(n, structure::kMaxBondWidth);
    Pen pen{Color(color), 1.0f};
    if (n == 1) {
        if (bDouble) {
            // At a width of 3 the compound pen leaves two strokes of 0.9 with a gap of 1.2 between
            // them.
            pen.SetWidth(3.0f);
            pen.SetCompoundArray(kDoubleBond, 4);
        }
        pGraphics->DrawLine(&pen, x1, y1, x2, y2);
        return;
    }
    // A tube: each pass narrower and lighter than the one before, the lightest along the middle.
    ARGB c = color;
    for (int32_t i = n; i >= 1; --i) {
        c = structure::ShiftLightness(c, kTubeStep);
        pen.SetColor(Color(c));
        if (bDouble) {
            // A double bond keeps this width through its passes instead of narrowing, so each pass
            // covers the one before and the last, lightest shade is what shows. For n = 4 the pen
            // is 8 wide: two strokes of 2.4 and a gap of 3.2.
            pen.SetWidth(float(2 * n));
            pen.SetCompoundArray(kDoubleBond, 4);
        } else {
            pen.SetWidth(float(i));
        }
        pen.SetStartCap(Gdiplus::LineCapRound);
        pen.SetEndCap(Gdiplus::LineCapRound);
        pGraphics->DrawLine(&pen, x1, y1, x2, y2);
    }
}

void CDrawObject::Draw3DStructureLinearMolecule(Graphics* pGraphics, ARGB color, float x, float y, float w, float h)
{
    if (!pGraphics)
        return;
    Pen axis{Color(0xFF000000), 2.0f};
    pGraphics->DrawLine(&axis, x, y + h, x + w, y);
    // The end atoms are centred on the box's corners and reach w / 4 beyond it. In a box of 100 x
    // 100 the middle atom's radius is 35, an end atom's 25 and their centres are about 70.7 apart,
    // so some 10.7 of the axis stays visible on either side.
    Atom(*this, pGraphics, kLinearEnds, PointF(x + w, y), w / 2, true);
    Atom(*this, pGraphics, kLinearEnds, PointF(x, y + h), w / 2, true);
    Atom(*this, pGraphics, color, PointF(x + w / 2, y + h / 2), 0.7f * w, true);
}

void CDrawObject::Draw3DStructureBenzeneFlat(Graphics* pGraphics, int32_t n, const CDrawObject* pShape, ARGB color,
                                             float x, float y, float w, float h)
{
    Benzene(*this, pGraphics, n, pShape, color, Box{x, y, w, h}, kFlat);
}

void CDrawObject::Draw3DStructureBenzenePointed(Graphics* pGraphics, int32_t n, const CDrawObject* pShape,
                                                ARGB color, float x, float y, float w, float h)
{
    Benzene(*this, pGraphics, n, pShape, color, Box{x, y, w, h}, kPointed);
}

void CDrawObject::Draw3DStructureKekuleRingPointed(Graphics* pGraphics, const CDrawObject* pShape, int32_t n,
                                                   ARGB color, BOOL bPhase, float x, float y, float w, float h)
{
    // TRUE makes bonds 0, 2 and 4 double, FALSE bonds 1, 3 and 5. Bond 0 goes from the top corner
    // to the upper right one.
    Ring(*this, pGraphics, pShape, n, color, Box{x, y, w, h}, kPointed, kPointedOrder,
         [bPhase](int k) { return (k % 2 == 0) == (bPhase != FALSE); });
}

void CDrawObject::Draw3DStructureKekuleRingFlat(Graphics* pGraphics, const CDrawObject* pShape, int32_t n, ARGB color,
                                                BOOL bPhase, float x, float y, float w, float h)
{
    // The parity is the reverse of the pointed ring's: TRUE doubles bonds 1, 3 and 5, leaving bond
    // 0, the top edge, single.
    Ring(*this, pGraphics, pShape, n, color, Box{x, y, w, h}, kFlat, kFlatOrder,
         [bPhase](int k) { return (k % 2 == 1) == (bPhase != FALSE); });
}

void CDrawObject::Draw3DStructureRingPointed(Graphics* pGraphics, const CDrawObject* pShape, int32_t n, ARGB color,
                                             float x, float y, float w, float h)
{
    Ring(*this, pGraphics, pShape, n, color, Box{x, y, w, h}, kPointed, kPointedOrder, Single);
}

void CDrawObject::Draw3DStructureRingFlat(Graphics* pGraphics, const CDrawObject* pShape, int32_t n, ARGB color,
                                          float x, float y, float w, float h)
{
    Ring(*this, pGraphics, pShape, n, color, Box{x, y, w, h}, kFlat, kFlatOrder, Single);
}

void CDrawObject::Draw3DStructurePentagonRing(Graphics* pGraphics, const CDrawObject* pShape, int32_t n, ARGB color,
                                              float x, float y, float w, float h)
{
    Ring(*this, pGraphics, pShape, n, color, Box{x, y, w, h}, kPentagon, kPentagonOrder, Single);
}

void CDrawObject::Draw3DStructureGraphiteLayer(Graphics* pGraphics, const CDrawObject* pShape, ARGB color, float x,
                                               float y, float w, float h)
{
    const Box box{x, y, w, h};
    // The fixed width of 1 takes the plain-line branch of Draw3DStructureBond, so the layer shows
    // no tubes whatever the shape's line width.
    RingBonds(*this, pGraphics, LineColor(pShape), 1, box, kSlanted, Single);
    RingAtoms(*this, pGraphics, color, box, kSlanted, kSlantedOrder, 0.1f * w, true);
}

void CDrawObject::Draw3DStructureSilicateUnit(Graphics* pGraphics, const CDrawObject* pShape, ARGB color, float x,
                                              float y, float w, float h)
{
    // Needed here because TetrahedralArms draws its lines without testing the Graphics; the atoms
    // alone would tolerate null.
    if (!pGraphics)
        return;
    const Box box{x, y, w, h};
    TetrahedralArms(*this, pGraphics, pShape, color, box, kSilicate);
    // Painted after the arms so that the light atoms sit on top of the lines.
    for (const PointF& b : kSilicateBridges)
        Atom(*this, pGraphics, kBridge, box.At(b), kSilicate.d * w, true);
}

void CDrawObject::Draw3DStructureTetrahedralUnit(Graphics* pGraphics, const CDrawObject* pShape, ARGB color, float x,
                                                 float y, float w, float h)
{
    if (!pGraphics)
        return;
    TetrahedralArms(*this, pGraphics, pShape, color, Box{x, y, w, h}, kTetrahedral);
}
