// The rosette motifs of the pattern fill (patterns 18 to 26): rings of petals drawn as closed
// cardinal curves around a tile corner, with a centre disc, optionally given the object's
// perspective.
#include "core/CDiagramObject.h"

#include "core/PatternPathHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr Color kGold(255, 255, 215, 0);
constexpr Color kDarkViolet(255, 70, 0, 140);
constexpr Color kViolet(255, 128, 0, 255);
constexpr Color kLightGrey(255, 215, 215, 215);
constexpr Color kDarkGrey(255, 83, 83, 83);
constexpr Color kBrown(255, 100, 50, 0);
constexpr Color kBlack(255, 0, 0, 0);
constexpr Color kGrey(255, 128, 128, 128);

// AddRing, At and the seed loops work in degrees, and this factor turns them into the radians
// std::cos and std::sin expect.
constexpr float kDegree = 3.14159f / 180.0f;

// What a radius is measured in: the rosette size R = W/D, its height twin Rh = H/D, or a
// fixed share of the tile width.
enum class Base : uint8_t { R, Rh, W5, W52 };

// factor times the base, the base taken separately for the x and the y offset.
struct Radius {
    // Share of the base, so 0.65 with base R on a tile with R = 40 puts the point 26 units out.
    // Different bases for x and y let a point follow an ellipse when the tile is not square.
    float factor;
    Base x;
    Base y;
};

// One ring of identical petals, each a closed curve through four points. In each ring below count
// times step is 360, so changing one without the other leaves a gap or doubles petals. Half may
// approach step, but then neighbours overlap, and within one path the alternate fill mode leaves
// evenly covered areas unfilled.
struct Ring {
    int32_t count;
    float step;  // degrees between petals
    float phase; // degrees
    float half;  // degrees from the tip to each side point
    Radius inner; // the petal's inner point, out from the centre along the petal (factor 0: the centre)
    Radius lead;  // the side point at a - half
    Radius trail; // the side point at a + half
    Radius tip;
};

// With factor 0 the bases no longer matter: At returns the rosette centre for any angle.
constexpr Radius kCentre{0.0f, Base::R, Base::R};

// The side points stand 26 degrees apart in a 30 degree step, which leaves 4 degrees between
// neighbouring petals. Sides are measured by Rh and tips by R, so on a square tile they all lie on
// one circle.
constexpr Ring kDaisyRing{12, 30.0f, 0.0f, 13.0f, kCentre, {1.0f, Base::Rh, Base::Rh}, {1.0f, Base::Rh, Base::Rh},
                          {1.0f, Base::R, Base::R}};
constexpr Ring kDaisy10Ring{10, 36.0f, 0.0f, 13.0f, kCentre, {0.65f, Base::R, Base::R}, {0.65f, Base::R, Base::Rh},
                            {1.0f, Base::R, Base::Rh}};
// Side points 28 degrees off the axis reach almost to the next petal's axis at 30, so these petals
// overlap strongly.
constexpr Ring kDoubleRosetteOuter{12, 30.0f, 0.0f, 28.0f, kCentre, {0.45f, Base::R, Base::R},
                                   {0.45f, Base::R, Base::R}, {1.0f, Base::R, Base::R}};
// Measured from the tile width and not from R, so the divisor in m_nPatternLineWidth resizes the
// outer ring but leaves this one alone. On a tile 104 wide the tips lie 20 units out.
constexpr Ring kDoubleRosetteInner{12, 30.0f, 0.0f, 12.0f, kCentre, {0.45f, Base::W5, Base::W5},
                                   {0.45f, Base::W5, Base::W5}, {1.0f, Base::W52, Base::W52}};
constexpr Ring kRosette16Ring{16, 22.5f, 0.0f, 8.0f, kCentre, {0.6f, Base::R, Base::R}, {0.6f, Base::R, Base::R},
                              {1.0f, Base::R, Base::R}};
constexpr Ring kRosette20Ring{20, 18.0f, 0.0f, 8.0f, kCentre, {0.75f, Base::Rh, Base::Rh},
                              {0.75f, Base::Rh, Base::Rh}, {1.0f, Base::R, Base::R}};
constexpr Ring kRosette8Outer{8, 45.0f, 0.0f, 19.125f, {0.15f, Base::Rh, Base::Rh}, {0.85f, Base::R, Base::R},
                              {0.85f, Base::R, Base::R}, {1.0f, Base::R, Base::R}};
constexpr Ring kRosette8Inner{8, 45.0f, 22.5f, 19.125f, {0.15f, Base::Rh, Base::Rh}, {0.5f, Base::R, Base::R},
                              {0.5f, Base::R, Base::R}, {0.6f, Base::R, Base::R}};
constexpr Ring kStar6Outer{6, 60.0f, 0.0f, 21.6f, kCentre, {1.0f, Base::R, Base::R}, {1.0f, Base::R, Base::R},
                           {1.0f, Base::R, Base::R}};
// Twelve narrow petals over six broad ones: every second one runs along the axis of an outer
// petal, the others point into the gaps between them.
constexpr Ring kStar6Inner{12, 30.0f, 0.0f, 5.4f, kCentre, {0.2f, Base::R, Base::R}, {0.2f, Base::R, Base::R},
                           {0.5f, Base::R, Base::R}};

// The eight (angle offset, radius) points of a pattern 26 petal after its centre.
struct PetalPoint {
    float angle;
    Radius radius;
};
// Listed in drawing order, out along one side, over the tip at angle 0 and back along the other.
// DrawPatternRosette6 puts the centre in slot 0 and these in slots 1 to 7, so a change in their
// number also means changing its array and loop.
constexpr PetalPoint kRosette6Petal[7] = {
    {-5.0f, {0.18f, Base::Rh, Base::Rh}}, {-20.0f, {0.6f, Base::Rh, Base::Rh}}, {-5.0f, {0.8f, Base::R, Base::R}},
    {0.0f, {1.0f, Base::R, Base::R}},     {5.0f, {0.8f, Base::R, Base::R}},     {20.0f, {0.6f, Base::Rh, Base::Rh}},
    {5.0f, {0.18f, Base::Rh, Base::Rh}}};

Color Opaque(COLORREF c)
{
    return Color::FromCOLORREF(c);
}

bool IsGold(COLORREF c)
{
    // Exact match with the colour of kGold. Callers use it to pick a violet disc when the line
    // colour is gold, since a gold disc would then match the line colour.
    return c == RGB(255, 215, 0);
}

// The shared state of one rosette: tile sizes, the rosette size and the centre.
class Rosette {
public:
    // Keeps references to the object, path and graphics, so it must not outlive them; callers
    // build one per motif. The path has to be empty on entry, and each painting method leaves it
    // empty again. The methods are const although they change the path, because only the reference
    // is a member.
    Rosette(const CDiagramObject& object, GraphicsPath& path, Gdiplus::Graphics& graphics, int32_t x, int32_t y,
            int32_t r, bool floatShift)
        : m_object(object), m_path(path), m_graphics(graphics)
    {
        m_w = uint32_t(object.m_nPatternTileW);
        m_h = uint32_t(object.m_nPatternTileH);
        // A divisor of 0 would divide by zero: the largest rosette is drawn instead.
        uint32_t d = uint32_t(object.m_nPatternLineWidth);
        d = d == 0 ? 1 : d;
        // Integer division on purpose of the units: W = 100 and d = 3 give 33, not 33.33. A
        // divisor above W gives 0, and points measured in R then fall on the centre. Anyone
        // enlarging motifs must mind the margin of two tiles plus line width beyond which
        // FillPattern skips tiles.
        m_r = float(m_w / d);
        m_rh = float(m_h / d);
        // FillPattern flips r between 0 and 1 from row to row, so odd rows move right by half a
        // tile. The two forms differ for odd widths: W = 25 shifts by 12.5 in floating point but
        // by 12 in integers.
        const float shift = floatShift ? float(r) * float(m_w) * 0.5f : float(uint32_t(r) * m_w / 2);
        m_c = PointF(float(x) + shift, float(y));
        m_warp = object.m_nPerspective == 2;
    }

    uint32_t W() const { return m_w; }
    uint32_t H() const { return m_h; }
    PointF Centre() const { return m_c; }

    float Value(Base base) const
    {
        switch (base) {
        case Base::R:
            return m_r;
        case Base::Rh:
            return m_rh;
        case Base::W5:
            return float(m_w) / 5.0f;
        case Base::W52:
            return float(m_w) / 5.2f;
        }
        // Reached only by a value outside the four enumerators, which is then treated as R.
        return m_r;
    }

    PointF At(float degrees, const Radius& radius) const
    {
        // Angle 0 points right and, as y grows downwards in GDI+ by default, 90 degrees points
        // down: factor 1 with base Rh for y gives the centre plus Rh in y.
        const float t = degrees * kDegree;
        return PointF(m_c.X + radius.factor * Value(radius.x) * std::cos(t),
                      m_c.Y + radius.factor * Value(radius.y) * std::sin(t));
    }

    void AddRing(const Ring& ring) const
    {
        // Appends to the path without painting, so the whole ring is later warped, filled and
        // outlined as one. For kDaisyRing petal 1 has its axis at 30 degrees and its side points
        // at 17 and 43.
        for (int32_t i = 0; i < ring.count; ++i) {
            const float a = ring.step * float(i) + ring.phase;
            // The order goes round the petal: inner, one side, tip, other side. Swapping the tip
            // with a side point would make the curve cross itself.
            const PointF petal[4] = {At(a, ring.inner), At(a - ring.half, ring.lead), At(a, ring.tip),
                                     At(a + ring.half, ring.trail)};
            m_path.AddClosedCurve(petal, 4);
        }
    }

    // Warps what the path holds from the box (relative to the centre) onto the object's
    // perspective, when the object has one.
    void Warp(const RectF& box) const
    {
        if (!m_warp)
            return;
        PointF dest[4];
        MapPerspectiveToBox(dest, m_object, m_c.X, m_c.Y, box.Width, box.Height);
        // The box is the source rectangle, not a limit: petals that reach beyond it are carried
        // along by the same mapping. Warping also flattens the curves to line segments, with 0.25
        // as the allowed deviation.
        m_path.Warp(dest, 4, RectF(m_c.X + box.X, m_c.Y + box.Y, box.Width, box.Height), nullptr,
                    Gdiplus::WarpModePerspective, 0.25f);
    }

    void FillAndOutline(const Color& fill, const Gdiplus::Pen& pen) const
    {
        Gdiplus::SolidBrush brush(fill);
        m_graphics.FillPath(&brush, &m_path);
        m_graphics.DrawPath(&pen, &m_path);
        // Without the reset the next ring or disc would be added to these petals and paint them
        // again in its own colour.
        m_path.Reset();
    }

    void PaintRing(const Ring& ring, const RectF& box, const Color& fill, const Gdiplus::Pen& pen) const
    {
        // Warping has to come between building and painting, since FillAndOutline empties the
        // path.
        AddRing(ring);
        Warp(box);
        FillAndOutline(fill, pen);
    }

    void PaintDisc(const RectF& box, const Color& colour) const
    {
        // A disc gets no outline. Callers paint it after the petals, so it covers their inner
        // ends, and warp it with the same box so that it stays aligned with them.
        m_path.AddEllipse(RectF(m_c.X + box.X, m_c.Y + box.Y, box.Width, box.Height));
        Warp(box);
        Gdiplus::SolidBrush brush(colour);
        m_graphics.FillPath(&brush, &m_path);
        m_path.Reset();
    }

private:
    const CDiagramObject& m_object;
    GraphicsPath& m_path;
    Gdiplus::Graphics& m_graphics;
    uint32_t m_w = 0;
    uint32_t m_h = 0;
    float m_r = 0;
    float m_rh = 0;
    PointF m_c;
    bool m_warp = false;
};

// Box (-a, -b, 2a, 2b) in whole units from integer shares of the tile.
RectF CentredBox(uint32_t halfW, uint32_t halfH, uint32_t w, uint32_t h)
{
    // Callers halve and divide in integers, so the box may be slightly off centre: W = 57 with
    // W/10 and W/5 gives 5 and 11, a box from -5 to 6.
    return RectF(-float(halfW), -float(halfH), float(w), float(h));
}

// Neighbouring rosettes alternate their petals: even tiles Front1, odd tiles Front2.
Color PetalColour(const CDiagramObject& object, int32_t n)
{
    // FillPattern also counts the tiles it skips outside the view, so a tile keeps its colour
    // whichever part of the object is being shown.
    return Opaque(n % 2 == 0 ? object.m_clrFill : object.m_clrFill2);
}

// Two rings in Front1 outlined by the thin grey pen, warped with the box (-W/8, -W/8, W/4, H/4).
void PaintGreyRings(const Rosette& rosette, const Ring& outer, const Ring& inner, COLORREF front1)
{
    const uint32_t w = rosette.W(), h = rosette.H();
    const RectF box = CentredBox(w / 8, w / 8, w / 4, h / 4);
    const Gdiplus::Pen pen(kGrey, 1.0f);
    rosette.PaintRing(outer, box, Opaque(front1), pen);
    // Painted second, so the inner ring lies over the outer one.
    rosette.PaintRing(inner, box, Opaque(front1), pen);
}

} // namespace

void CDiagramObject::DrawPatternDaisy(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                      int32_t r, int32_t n)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    // Computed in floating point, unlike the integer boxes of the other rosettes: a tile of 56 by
    // 56 gives a box from -10 to 10 both ways. It serves both as the disc and as the source of the
    // warp.
    const RectF box(-float(rosette.W()) / 5.6f, -float(rosette.H()) / 5.6f, 2.0f * float(rosette.W()) / 5.6f,
                    2.0f * float(rosette.H()) / 5.6f);
    const Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    rosette.PaintRing(kDaisyRing, box, PetalColour(*this, n), pen);
    rosette.PaintDisc(box, kGold);
}

void CDiagramObject::DrawPatternDaisy10(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                        int32_t r, int32_t n)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    const uint32_t w = rosette.W(), h = rosette.H();
    const RectF box = CentredBox(w / 10, h / 10, w / 5, h / 5);
    const Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    rosette.PaintRing(kDaisy10Ring, box, PetalColour(*this, n), pen);
    rosette.PaintDisc(box, kGold);
}

void CDiagramObject::DrawPatternDoubleRosette(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x,
                                              int32_t y, int32_t r, int32_t n)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    const uint32_t w = rosette.W();
    const RectF box = CentredBox(w / 14, w / 14, w / 7, w / 7);
    const Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    // Painted from back to front: outer ring, inner ring in a tint derived from the line colour,
    // then the disc.
    rosette.PaintRing(kDoubleRosetteOuter, box, PetalColour(*this, n), pen);
    const Color line = Opaque(m_clrLine);
    const Color inner(255, BYTE(line.GetR() - 50), line.GetG(), BYTE(line.GetB() + 50));
    rosette.PaintRing(kDoubleRosetteInner, box, inner, pen);
    rosette.PaintDisc(box, kGold);
}

void CDiagramObject::DrawPatternRosette16(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                          int32_t r, int32_t n)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    const uint32_t w = rosette.W();
    const RectF box = CentredBox(w / 10, w / 10, w / 5, w / 5);
    const Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    rosette.PaintRing(kRosette16Ring, box, PetalColour(*this, n), pen);
    rosette.PaintDisc(box, IsGold(m_clrLine) ? kDarkViolet : kGold);
}

void CDiagramObject::DrawPatternRosette20(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                          int32_t r, int32_t n)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    const uint32_t w = rosette.W(), h = rosette.H();
    const RectF box = CentredBox(w / 10, w / 10, w / 5, h / 5);
    // Only the width comes from the object's line; the colour is fixed.
    const Gdiplus::Pen pen(kLightGrey, m_fLineWidth);
    rosette.PaintRing(kRosette20Ring, box, PetalColour(*this, n), pen);
    rosette.PaintDisc(box, kViolet);
}

void CDiagramObject::DrawPatternBouquet(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                        int32_t r, int32_t)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, true);
    const uint32_t w = rosette.W(), h = rosette.H();
    const PointF c = rosette.Centre();
    const Gdiplus::Pen outline(kDarkGrey, 1.0f);
    // Twelve outer petals, then the twelve between them; never warped.
    for (float offset : {0.0f, 15.0f}) {
        // Each petal spans 30 degrees and ends where the next begins, with its tip in the middle.
        // The second pass, turned by 15 degrees, covers those seams with its tips. It needs its
        // own fill, because in a single path the overlaps would cancel out.
        for (int i = 0; i < 12; ++i) {
            const float a = 30.0f * float(i) + offset;
            const PointF petal[5] = {rosette.At(a, {0.35f, Base::R, Base::R}),
                                     rosette.At(a + 7.5f, {0.75f, Base::R, Base::R}),
                                     rosette.At(a + 15.0f, {1.0f, Base::R, Base::R}),
                                     rosette.At(a + 22.5f, {0.75f, Base::R, Base::R}),
                                     rosette.At(a + 30.0f, {0.35f, Base::R, Base::R})};
            // The curves are open, so each needs its own figure; otherwise AddCurve would join it
            // to the previous petal. Filling closes a petal with a straight edge, but the pen
            // leaves that edge undrawn.
            pPath->StartFigure();
            pPath->AddCurve(petal, 5);
        }
        rosette.FillAndOutline(kGold, outline);
    }
    const RectF disc(c.X - float(w / 8), c.Y - float(w / 8), float(w / 4), float(h / 4));
    pPath->AddEllipse(disc);
    {
        Gdiplus::SolidBrush brown(kBrown);
        pGraphics->FillPath(&brown, pPath);
        // Empties the path before the seeds go in, or the disc would be filled black along with
        // them.
        pPath->Reset();
    }
    // The seeds are placed around the middle of the disc itself, not around c, so they stay with
    // it when the tile is not square.
    const PointF d(disc.X + disc.Width / 2.0f, disc.Y + disc.Height / 2.0f);
    const float ring1 = disc.Width / 6.0f;
    const float ring2 = disc.Width / 3.0f;
    // Seeds keep a fixed diameter of 3 units; only their distances scale. A disc 24 wide has its
    // seed rings 4 and 8 units out.
    const auto seed = [pPath](float sx, float sy) { pPath->AddEllipse(sx - 1.5f, sy - 1.5f, 3.0f, 3.0f); };
    seed(d.X, d.Y);
    for (int k = 0; k < 6; ++k) {
        const float t = 60.0f * float(k) * kDegree;
        seed(d.X + ring1 * std::cos(t), d.Y + ring1 * std::sin(t));
    }
    for (int k = 0; k < 12; ++k) {
        const float t = 30.0f * float(k) * kDegree;
        seed(d.X + ring2 * std::cos(t), d.Y + ring2 * std::sin(t));
    }
    const Gdiplus::Pen seedPen(Opaque(m_clrLine), 1.0f);
    rosette.FillAndOutline(kBlack, seedPen);
}

void CDiagramObject::DrawPatternRosette8(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                         int32_t r, int32_t)
{
    // The tile number is unused, so every tile has the same colours. The unnamed parameter keeps
    // the signature that FillPattern's painter pointer needs.
    PaintGreyRings(Rosette(*this, *pPath, *pGraphics, x, y, r, true), kRosette8Outer, kRosette8Inner, m_clrFill);
}

void CDiagramObject::DrawPatternStar6(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                      int32_t r, int32_t)
{
    PaintGreyRings(Rosette(*this, *pPath, *pGraphics, x, y, r, true), kStar6Outer, kStar6Inner, m_clrFill);
}

void CDiagramObject::DrawPatternRosette6(GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                                         int32_t r, int32_t)
{
    const Rosette rosette(*this, *pPath, *pGraphics, x, y, r, false);
    const uint32_t w = rosette.W(), h = rosette.H();
    const RectF box = CentredBox(w / 16, w / 16, w / 8, h / 8);
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * float(i);
        PointF petal[8];
        petal[0] = rosette.Centre();
        for (int k = 0; k < 7; ++k)
            petal[k + 1] = rosette.At(a + kRosette6Petal[k].angle, kRosette6Petal[k].radius);
        pPath->AddClosedCurve(petal, 8);
    }
    // One call warps all six petals together, and the disc below uses the same box to follow them.
    rosette.Warp(box);
    const Gdiplus::Pen pen(kLightGrey, m_fLineWidth);
    rosette.FillAndOutline(Opaque(m_clrFill), pen);
    rosette.PaintDisc(box, IsGold(m_clrLine) ? kViolet : kGold);
}
