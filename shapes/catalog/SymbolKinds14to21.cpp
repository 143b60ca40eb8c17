// Symbol pictograms 14 to 21: gift box, camera, fire, bowling pin, handbag, T-shirt, and the
// apple and the red chili, which share their hollow and stalk.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "shapes/catalog/SymbolFrame.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using symbol::Chain;
using symbol::Frame;
using D = CDrawObject;

namespace {

// Turns a frame rectangle into the GDI+ figures of eight pictograms and paints the ones that need
// more than a single plain fill. The builders append figures to the caller's path, placed by fixed
// fractions or by the ratios read from m_fAdjust1 and m_fAdjust2. The fill methods take the frame
// from ShapeRectF, mostly run a shared template over the builder, then lay extra parts on top.
// Those parts come from the same small helpers the builders use, so overlay and outline stay
// aligned only while both pass the same frame and ratios.
constexpr Gdiplus::ARGB kRibbonRed = 0xFFFF0000;

// The gift box's five figures: the lid and the two faces, then the two ribbons.
void AddGiftFace(GraphicsPath* p, const Frame& f, int face)
{
    // Neighbouring faces repeat the same corners, such as (0.5, 0.3) where all three meet, so a
    // corner has to be moved in every row that holds it. Each sloping edge changes by 0.15 h over
    // half the width, and the ribbon's arithmetic relies on that slope.
    static constexpr float kFaces[3][4][2] = {
        {{0.0f, 0.15f}, {0.5f, 0.3f}, {1.0f, 0.15f}, {0.5f, 0.0f}},
        {{0.0f, 0.15f}, {0.5f, 0.3f}, {0.5f, 1.0f}, {0.0f, 0.85f}},
        {{0.5f, 0.3f}, {1.0f, 0.15f}, {1.0f, 0.85f}, {0.5f, 1.0f}},
    };
    const auto& c = kFaces[face];
    Chain k(p);
    k.To({f.P(c[0][0], c[0][1]), f.P(c[1][0], c[1][1]), f.P(c[2][0], c[2][1]), f.P(c[3][0], c[3][1])});
    k.Close();
}

// The ribbon over the left face and the lid (`bRight` false) or over the lid and the right
// face; t1 and t2 are its edges' heights along the sloping edges.
void AddGiftRibbon(GraphicsPath* p, const Frame& f, float a2, bool bRight)
{
    // The edges slope 0.3 h per full width, so a ribbon side at 0.25 - a2/2 lies 0.3 (0.25 - a2/2)
    // = 0.075 - 0.15 a2 along the slope. With a2 = 0.2 the left side is at x = 0.15 and t1 = 0.045
    // h, giving a lower corner at 0.895 h, exactly on the face's bottom edge. The right-hand
    // ribbon runs over edges that slope the other way, hence its negated offsets.
    const float t1 = (0.075f - 0.15f * a2) * f.h, t2 = (0.075f + 0.15f * a2) * f.h;
    const auto at = [&](float a, float b, float t) { return PointF(f.x + a * f.w, f.y + b * f.h + t); };
    const float l = a2 / 2.0f;
    Chain k(p);
    if (!bRight)
        k.To({at(0.25f - l, 0.85f, t1), at(0.25f - l, 0.15f, t1), at(0.75f - l, 0.0f, t1), at(0.75f + l, 0.0f, t2),
              at(0.25f + l, 0.15f, t2), at(0.25f + l, 0.85f, t2)});
    else
        k.To({at(0.25f - l, 0.15f, -t1), at(0.75f - l, 0.3f, -t1), at(0.75f - l, 1.0f, -t1), at(0.75f + l, 1.0f, -t2),
              at(0.75f + l, 0.3f, -t2), at(0.25f + l, 0.15f, -t2)});
    k.Close();
}

// The camera's lens disc of the diameter (a multiple of A1 w) about its centre.
void AddLensDisc(GraphicsPath* p, const Frame& f, float a1, float diameter)
{
    // The centre moves down with A1, so the disc of diameter a1 w keeps its top at 0.3 h; smaller
    // discs are concentric with it.
    const float cx = f.x + 0.5f * f.w, cy = f.y + 0.3f * f.h + 0.5f * a1 * f.w;
    p->AddEllipse(cx - diameter / 2.0f, cy - diameter / 2.0f, diameter, diameter);
}

// The bowling pin's red band under the head.
void AddNeckBand(GraphicsPath* p, const Frame& f)
{
    // This box fills exactly the straight neck that the pin's outline leaves between 0.18 h and
    // 0.25 h, so the two sets of numbers must change together.
    p->AddRectangle(f.Box(0.38f, 0.18f, 0.24f, 0.07f));
}

// The apple's and the chili's stalk, both Beziers or (`bSecondOnly`) the one its fill strokes.
void AddStalk(GraphicsPath* p, const Frame& f, bool bSecondOnly)
{
    Chain k(p);
    // The two curves are the same Bezier in opposite directions and enclose no area. A fill
    // therefore shows nothing of the stalk, which is why the fruit's fill strokes it.
    if (!bSecondOnly)
        k.Bezier(f.P(0.64f, 0.0f), f.P(0.55f, 0.0f), f.P(0.5f, 0.25f), f.P(0.5f, 0.3f));
    k.Bezier(f.P(0.5f, 0.3f), f.P(0.5f, 0.25f), f.P(0.55f, 0.0f), f.P(0.64f, 0.0f));
}

} // namespace

void CDrawObject::BuildSymbolGiftBoxPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = CatalogRatio(m_fAdjust2);
    for (int face = 0; face < 3; ++face)
        AddGiftFace(pPath, f, face);
    AddGiftRibbon(pPath, f, a2, false);
    AddGiftRibbon(pPath, f, a2, true);
}

void CDrawObject::FillSymbolGiftBox(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const float a2 = CatalogRatio(m_fAdjust2);
    GraphicsPath part;
    // Each face is filled as a path of its own, and Reset empties the path before the next one;
    // otherwise earlier faces would be painted again.
    for (int face = 0; face < 3; ++face) {
        AddGiftFace(&part, f, face);
        ApplyPathEffects(&part, nullptr);
        if (pBrush)
            pGraphics->FillPath(pBrush, &part);
        part.Reset();
    }
    // The ribbons come after all the faces because they lie on top of them. Filling them one by
    // one also keeps their crossing on the lid solid, where a single path under the alternate rule
    // would leave a hole.
    for (bool bRight : {false, true}) {
        AddGiftRibbon(&part, f, a2, bRight);
        FillSymbolPart(pGraphics, &part, kRibbonRed);
        part.Reset();
    }
}

void CDrawObject::BuildSymbolCameraPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1);
    // The body's corners follow the smaller of the width and the body's own height.
    BuildCommonShapeRoundRectanglePath(pPath, x, y + 0.15f * h, w, 0.85f * h);
    pPath->AddRectangle(f.Box(0.5f - 0.5f * a1, 0.0f, a1, 0.15f));
    pPath->AddRectangle(f.Box(0.4f * a1, 0.05f, 0.1f, 0.1f));
    pPath->AddRectangle(RectF(x + (1.0f - 0.5f * a1) * w, y + 0.085f * h, 0.07f * w, 0.05f * h + 1.0f));
    // For w = 100 and a1 = 0.5 the three rings have diameters 50, 42 and 25; the innermost shrinks
    // with the square of A1.
    for (float k : {1.0f, 0.84f, a1})
        AddLensDisc(pPath, f, a1, k * a1 * w);
}

void CDrawObject::FillSymbolCamera(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolTemplate(pGraphics, pBrush, &D::BuildSymbolCameraPath);
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const float a1 = CatalogRatio(m_fAdjust1);
    GraphicsPath disc;
    AddLensDisc(&disc, f, a1, a1 * r.Width);
    FillSymbolPart(pGraphics, &disc, SymbolFill2Argb());
    disc.Reset();
    AddLensDisc(&disc, f, a1, 0.8f * a1 * r.Width);
    // The effects have to reach the disc before the gradient brush is built from it, since the
    // brush takes its shape from the path at construction.
    ApplyPathEffects(&disc, nullptr);
    Gdiplus::PathGradientBrush glass(&disc);
    SetupPathGradient(&glass, nullptr, nullptr, 0);
    pGraphics->FillPath(&glass, &disc);
    disc.Reset();
    AddLensDisc(&disc, f, a1, a1 * a1 * r.Width);
    FillSymbolPart(pGraphics, &disc, SymbolFill2Argb());
}

void CDrawObject::BuildSymbolFirePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    static constexpr float kLeft[16][2] = {
        {0.5f, 0.0f},   {0.6f, 0.2f},  {0.3f, 0.35f}, {0.45f, 0.5f}, {0.3f, 0.5f},  {0.5f, 0.35f},
        {0.25f, 0.24f}, {0.35f, 0.35f}, {0.15f, 0.5f}, {0.25f, 0.7f}, {0.2f, 0.7f},  {0.1f, 0.6f},
        {0.1f, 0.55f},  {0.0f, 0.75f}, {0.12f, 1.0f}, {0.5f, 1.0f},
    };
    // AddBeziers needs 3n + 1 points: 16 make five curves on the left and 22 make seven here. Both
    // tables begin at (0.5, 0) and end at (0.5, 1), which lets the two sides meet without a gap.
    static constexpr float kRight[22][2] = {
        {0.5f, 0.0f},  {0.75f, 0.1f}, {0.65f, 0.35f}, {0.6f, 0.5f},  {0.75f, 0.5f}, {0.55f, 0.35f},
        {0.75f, 0.24f}, {0.6f, 0.35f}, {0.9f, 0.5f},  {0.7f, 0.7f},  {0.9f, 0.6f},  {0.7f, 0.5f},
        {0.85f, 0.4f}, {0.8f, 0.5f},  {0.95f, 0.75f}, {0.8f, 0.8f},  {0.9f, 0.8f},  {0.92f, 0.75f},
        {0.92f, 0.7f}, {1.0f, 0.8f},  {1.0f, 1.0f},   {0.5f, 1.0f},
    };
    PointF left[16], right[22];
    for (int i = 0; i < 16; ++i)
        left[i] = f.P(kLeft[i][0], kLeft[i][1]);
    for (int i = 0; i < 22; ++i)
        right[i] = f.P(kRight[i][0], kRight[i][1]);
    // Down the left side, then the right side reversed back up, as one figure.
    pPath->StartFigure();
    pPath->AddBeziers(left, 16);
    GraphicsPath back;
    back.AddBeziers(right, 22);
    back.Reverse();
    // TRUE connects the reversed side to the open figure; FALSE would leave two separate halves.
    pPath->AddPath(&back, TRUE);
}

void CDrawObject::BuildSymbolBowlingBallPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    Chain pin(pPath);
    pin.Curve({f.P(0.62f, 0.18f), f.P(0.68f, 0.08f), f.P(0.62f, 0.01f), f.P(0.38f, 0.01f), f.P(0.32f, 0.08f),
               f.P(0.38f, 0.18f)});
    // Starting at 0.25 h while the head ended at 0.18 h makes the chain draw the neck's left side
    // as a straight line. The flat base arises the same way, and Close supplies the neck's right
    // side.
    pin.Bezier(f.P(0.38f, 0.25f), f.P(0.0f, 0.5f), f.P(0.0f, 0.65f), f.P(0.32f, 1.0f));
    pin.Bezier(f.P(0.68f, 1.0f), f.P(1.0f, 0.65f), f.P(1.0f, 0.5f), f.P(0.62f, 0.25f));
    pin.Close();
    AddNeckBand(pPath, f);
}

void CDrawObject::FillSymbolBowlingBall(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolTemplate(pGraphics, pBrush, &D::BuildSymbolBowlingBallPath);
    const RectF r = ShapeRectF();
    GraphicsPath band;
    AddNeckBand(&band, Frame{r.X, r.Y, r.Width, r.Height});
    FillSymbolPart(pGraphics, &band, kRibbonRed);
}

void CDrawObject::BuildSymbolHandbagPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    Chain bag(pPath);
    bag.Bezier(f.P(0.8f, 0.48f), f.P(0.65f, 0.42f), f.P(0.35f, 0.42f), f.P(0.2f, 0.48f));
    bag.Bezier(f.P(0.2f, 0.48f), f.P(0.1f, 0.5f), f.P(0.0f, 1.0f), f.P(0.05f, 1.0f));
    bag.Curve({f.P(0.1f, 1.0f), f.P(0.4f, 0.98f), f.P(0.6f, 0.98f), f.P(0.9f, 1.0f)});
    bag.Bezier(f.P(0.95f, 1.0f), f.P(1.0f, 1.0f), f.P(0.9f, 0.5f), f.P(0.8f, 0.48f));
    bag.Close();

    // The rings are counted in the height on both axes.
    const float ring = 0.1f * a1 * h;
    const RectF leftRing(x + 0.3f * w, y + 0.5f * h, ring, ring), rightRing(x + 0.7f * w, y + 0.5f * h, ring, ring);
    Chain handle(pPath);
    // A negative sweep from 180 runs through the bottom of the ring to its right side. The chain
    // then goes over the inner arch, under the right ring and back over the outer arch. The outer
    // box is one ring wider and its top one ring higher, so the strap is one ring thick at its
    // sides and its crown.
    handle.Arc(leftRing, 180.0f, -180.0f);
    handle.Arc(RectF(x + 0.3f * w + ring, y + (0.1f * a1 + 0.5f * a2) * h, 0.4f * w - ring, (0.4f - 0.2f * a1) * h),
               180.0f, 180.0f);
    handle.Arc(rightRing, 180.0f, -180.0f);
    handle.Arc(RectF(x + 0.3f * w, y + 0.5f * a2 * h, 0.4f * w + ring, 0.4f * h), 0.0f, -180.0f);
    handle.Close();
    pPath->AddEllipse(leftRing);
    pPath->AddEllipse(rightRing);
    pPath->AddEllipse(x + 0.5f * w, y + 0.48f * h, ring, ring);
}

void CDrawObject::BuildSymbolTShirtPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    Chain k(pPath);
    k.Bezier(f.P(0.64f, 0.08f), f.P(0.55f, 0.16f), f.P(0.45f, 0.16f), f.P(0.36f, 0.08f));
    k.Bezier(f.P(0.36f, 0.08f), f.P(0.3f, 0.08f), f.P(0.0f, 0.14f), f.P(0.0f, 0.16f));
    k.Curve({f.P(0.08f, 0.34f), f.P(0.12f, 0.33f), f.P(0.14f, 0.32f), f.P(0.2f, 0.3f)});
    // A new curve starts at (0.2, 0.3) to keep the armpit a corner, as one curve through both
    // stretches would round it. The outline is mirrored about x = 0.5, so a change on this side
    // needs its twin on the other.
    k.Curve({f.P(0.2f, 0.3f), f.P(0.22f, 0.4f), f.P(0.22f, 0.68f), f.P(0.22f, 1.0f)});
    k.Curve({f.P(0.78f, 1.0f), f.P(0.78f, 0.68f), f.P(0.78f, 0.4f), f.P(0.8f, 0.3f)});
    k.Curve({f.P(0.8f, 0.3f), f.P(0.86f, 0.32f), f.P(0.88f, 0.33f), f.P(0.92f, 0.34f)});
    k.Bezier(f.P(1.0f, 0.16f), f.P(1.0f, 0.14f), f.P(0.7f, 0.08f), f.P(0.64f, 0.08f));
    k.Close();
}

void CDrawObject::AddSymbolFruit(GraphicsPath* pPath, float x, float y, float w, float h, bool bChili)
{
    // The apple and the chili share the top edge, the left side's start, the hollow and the
    // stalk; the apple rounds off at the bottom, the chili's pod swings to its tip.
    const Frame f{x, y, w, h};
    // Both variants use this point as the end of the left side and the start of the next piece, so
    // no joining line appears there.
    const PointF bottom = bChili ? f.P(0.9f, 0.95f) : f.P(0.26f, 0.95f);
    Chain body(pPath);
    body.Bezier(f.P(0.64f, 0.25f), f.P(0.55f, 0.25f), f.P(0.45f, 0.25f), f.P(0.36f, 0.25f));
    body.Bezier(f.P(0.36f, 0.25f), f.P(0.0f, 0.3f), f.P(0.0f, 0.65f), bottom);
    if (bChili) {
        body.Bezier(bottom, f.P(0.6f, 0.65f), f.P(1.0f, 0.3f), f.P(0.64f, 0.25f));
    } else {
        body.Curve({bottom, f.P(0.34f, 1.0f), f.P(0.42f, 1.0f), f.P(0.5f, 0.98f), f.P(0.58f, 1.0f), f.P(0.66f, 1.0f),
                    f.P(0.74f, 0.95f)});
        body.Bezier(f.P(0.74f, 0.95f), f.P(1.0f, 0.65f), f.P(1.0f, 0.3f), f.P(0.64f, 0.25f));
    }
    body.Close();

    Chain hollow(pPath);
    hollow.Bezier(f.P(0.64f, 0.3f), f.P(0.55f, 0.35f), f.P(0.45f, 0.35f), f.P(0.36f, 0.3f));
    // The way back dips to 0.36 instead of 0.35, which makes the hollow a very thin crescent.
    hollow.Bezier(f.P(0.36f, 0.3f), f.P(0.45f, 0.36f), f.P(0.55f, 0.36f), f.P(0.64f, 0.3f));
    AddStalk(pPath, f, false);
}

void CDrawObject::FillSymbolFruit(Graphics* pGraphics, Gdiplus::Brush* pBrush, bool bChili)
{
    // The template receives a builder without a variant flag, so each fruit has its own thin
    // builder, and the one chosen here must match bChili.
    FillSymbolTemplate(pGraphics, pBrush, bChili ? &D::BuildSymbolRedChiliPath : &D::BuildSymbolApplePath);
    // The stalk's way back alone, over the fill: three line widths on the apple, two on the chili.
    const RectF r = ShapeRectF();
    GraphicsPath stalk;
    AddStalk(&stalk, Frame{r.X, r.Y, r.Width, r.Height}, true);
    StrokeSymbolPart(pGraphics, &stalk, (bChili ? 2.0f : 3.0f) * m_fLineWidth);
}

void CDrawObject::BuildSymbolApplePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddSymbolFruit(pPath, x, y, w, h, false);
}

void CDrawObject::FillSymbolApple(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolFruit(pGraphics, pBrush, false);
}

void CDrawObject::BuildSymbolRedChiliPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    AddSymbolFruit(pPath, x, y, w, h, true);
}

void CDrawObject::FillSymbolRedChili(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolFruit(pGraphics, pBrush, true);
}
