// The Plant category's painters: kinds 1 to 20 with the user's fill, a thin stroke in the line
// colour, and the fixed-colour stems, leaves, petals, centres, seeds and pots on top of it; the
// leaves and the Christmas tree of kinds 21 to 29.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::ARGB;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// These are ARGB values, 0xAARRGGBB with full alpha, while the object's own colours are COLORREFs
// with red in the low byte. Passing one as the other would exchange red and blue.
constexpr ARGB kStemGreen = 0xFF008040;
constexpr ARGB kLeafGreen = 0xFF009600;
constexpr ARGB kPetalRed = 0xFFD70000;
constexpr ARGB kPaleGrey = 0xFFF2F2F2;
constexpr ARGB kLightGrey = 0xFFF0F0F0;
constexpr ARGB kPaleYellow = 0xFFF0F000;
constexpr ARGB kYellow = 0xFFFFFF00;
constexpr ARGB kCentreGreenYellow = 0xFFD7FF00;
constexpr ARGB kCentrePurple = 0xFF6400C8;
constexpr ARGB kSeedGrey = 0xFF535353;
constexpr ARGB kSeedBrown = 0xFF643200;
constexpr ARGB kPotWhite = 0xFFFFFFFF;
constexpr ARGB kPotOlive = 0xFFB9B900;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kTrunkBrown = 0xFFB56C30;

constexpr float kDegToRad = 3.1415926f / 180.0f;

// A point given as fractions of the rectangle, with page units added to y.
struct Frame {
    float x, y, w, h;
    // `dy` is added after scaling, so it stays the same size however tall the rectangle is. With a
    // 200 by 100 rectangle at (10, 20), f(0.5, 0.25, 1) gives x = 10 + 100 = 110 and y = 20 + 25 +
    // 1 = 46.
    PointF operator()(float fx, float fy, float dy = 0.0f) const { return PointF(x + fx * w, y + fy * h + dy); }
};

// How the plain plant kinds and flowers 3 to 6 differ in their fill steps.
enum class PlantStroke { None, Always, UnlessNoOutline };
// One row of switches for `FillByRule`. The rows below are positional, so a new or moved field
// shifts the meaning of each value after it.
struct PlantFillRule {
    CDrawObject::OutlineBuilder build;
    // This one changes the object and outlives the paint, whereas `bWindingPath` touches only the
    // local path.
    bool bWindingFillMode;  // `m_nFillMode` set to 1 on the object first
    bool bShadow;
    bool bClip;
    bool bWindingPath;      // the built path alone filled by the winding rule
    bool bFillCopies;
    PlantStroke stroke;
};
using D = CDrawObject;
constexpr PlantFillRule kPlainPlantRule{&D::BuildPlantPath, false, true, false, true, true, PlantStroke::UnlessNoOutline};
constexpr PlantFillRule kFlower3Rule{&D::BuildPlantPath, true, true, true, false, false, PlantStroke::None};
// Kinds 4 and 5 share this row, so a change here alters both.
constexpr PlantFillRule kFlower4Rule{&D::BuildPlantFlower4Path, true, false, false, false, true, PlantStroke::Always};
constexpr PlantFillRule kFlower6Rule{&D::BuildPlantFlower6Path, false, false, false, false, true, PlantStroke::Always};

// The plant's thin pen: width 1 in the opaque line colour.
Gdiplus::Pen ThinPen(const CDrawObject& shape)
{
    return Gdiplus::Pen(Gdiplus::Color::FromCOLORREF(shape.m_clrLine), 1.0f);
}

// Runs the fill steps in one fixed order: build, shadow, clip, fill, copies and blend steps, then
// the thin stroke. Each later step paints over the earlier ones, so the rule can switch steps off
// but not reorder them.
void FillByRule(CDrawObject& shape, Gdiplus::Graphics* g, Gdiplus::Brush* brush, const PlantFillRule& rule)
{
    // Set before the path is built and not put back here, so the object still holds fill mode 1
    // after the paint.
    if (rule.bWindingFillMode)
        shape.m_nFillMode = 1;
    GraphicsPath path;
    shape.BuildPlantPart(&path, rule.build, false);
    if (rule.bShadow)
        shape.DrawShadow(g, &path);
    // Comes after the shadow, so whatever clip this sets limits the fill and the steps below but
    // not the shadow already drawn.
    if (rule.bClip)
        shape.ApplyClipByGroup(g);
    // Under the alternate rule, an area covered twice by overlapping figures would stay empty.
    // Winding fills it when both figures run the same way round.
    if (rule.bWindingPath)
        path.SetFillMode(Gdiplus::FillModeWinding);
    shape.FillPathByType(g, brush, &path, CDrawObject::FillSteps::Fill::NoConical);
    if (rule.bFillCopies) {
        shape.FillRepeatCopies(g, &path);
        shape.FillBlendSteps(g, &path);
    }
    // With `m_bNoOutline` set, a plain plant gets no thin stroke, while kinds 4 to 6 are still
    // stroked because their rules say Always. Kind 3 gets none in either case.
    if (rule.stroke == PlantStroke::Always || (rule.stroke == PlantStroke::UnlessNoOutline && !shape.m_bNoOutline)) {
        const Gdiplus::Pen thin = ThinPen(shape);
        g->DrawPath(&thin, &path);
    }
}

// A COLORREF is laid out as 0x00BBGGRR, so 0x0000FFFF splits into red 255, green 255 and blue 0,
// which is yellow.
BYTE Red(COLORREF c) { return BYTE(c & 0xFF); }
BYTE Green(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
BYTE Blue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

void FillIn(Graphics* g, GraphicsPath* p, ARGB argb)
{
    Gdiplus::SolidBrush brush{Gdiplus::Color(argb)};
    g->FillPath(&brush, p);
}

// A fixed-colour part: through the path effects (keeping the outline in `m_path`), filled in
// its colour and stroked with the thin pen; the path is emptied for the next part.
void PaintPart(CDrawObject& shape, Graphics* g, GraphicsPath& path, ARGB color)
{
    // Runs before both the fill and the stroke, so the two follow the same altered outline.
    shape.ApplyPathEffectsToPart(&path);
    FillIn(g, &path, color);
    const Gdiplus::Pen thin = ThinPen(shape);
    g->DrawPath(&thin, &path);
    // Callers reuse one path object for part after part; without the reset the next part would
    // paint this one again in its own colour.
    path.Reset();
}

// The flower of kinds 8 and 9 from its catalogue outline, filled with the user's brush.
void FillFlower(CDrawObject& shape, Graphics* g, Gdiplus::Brush* brush, CDrawObject::OutlineBuilder build,
                bool bCopiesFirst)
{
    // A null brush skips only the fill. The outline is still built, along with whatever the build
    // records on the object.
    GraphicsPath path;
    shape.BuildPlantPart(&path, build, bCopiesFirst);
    if (brush)
        g->FillPath(brush, &path);
}

// The outline of kinds 11 and 12 with its shadow, filled with the user's brush and stroked.
void FillStrokedFlower(CDrawObject& shape, Graphics* g, Gdiplus::Brush* brush)
{
    GraphicsPath path;
    shape.BuildPlantPart(&path, &CDrawObject::BuildPlantPath, false);
    // Drawn before the fill so that the body covers the part of the shadow beneath it.
    shape.DrawShadow(g, &path);
    if (brush)
        g->FillPath(brush, &path);
    const Gdiplus::Pen thin = ThinPen(shape);
    g->DrawPath(&thin, &path);
}

// The rose's stem and leaves, each its own figure; the sun flower has the same.
void AddRoseStem(GraphicsPath* p, const RectF& r)
{
    // The stem is 6 units wide whatever the rectangle's width, and runs from 16/40 of the height
    // to the bottom. For a 100 by 200 rectangle at the origin it spans x 47 to 53 and y 80 to 200.
    const float cx = r.X + r.Width / 2.0f;
    const PointF stem[4] = {{cx - 3.0f, r.Y + 16.0f * r.Height / 40.0f},
                            {cx + 3.0f, r.Y + 16.0f * r.Height / 40.0f},
                            {cx + 3.0f, r.Y + r.Height},
                            {cx - 3.0f, r.Y + r.Height}};
    p->AddPolygon(stem, 4);
}

// The leaf leaves the stem's left edge at 25/40 of the height and rises to its tip at w/12 and
// 18/40. The 3 units off the centre must match the half width in `AddRoseStem`, or the leaf would
// come away from the stem or run into it.
void AddRoseLeftLeaf(GraphicsPath* p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float cx = x + w / 2.0f;
    // Starts a figure of its own, so no line is drawn from an open figure the path may already
    // hold.
    p->StartFigure();
    p->AddBezier(PointF(cx - 3.0f, y + 25.0f * h / 40.0f), PointF(x + w / 4.0f, y + 25.0f * h / 40.0f),
                 PointF(x + 0.8f * w / 6.0f, y + 18.0f * h / 40.0f), PointF(x + w / 12.0f, y + 18.0f * h / 40.0f));
    p->AddBezier(PointF(x + w / 12.0f, y + 18.0f * h / 40.0f), PointF(x + 0.2f * w, y + 18.0f * h / 40.0f),
                 PointF(x + 0.3f * w, y + 18.0f * h / 40.0f), PointF(cx - 3.0f, y + 25.0f * h / 40.0f));
    p->CloseFigure();
}

// Joins the stem at 30/40 of the height, lower than the left leaf, so the two are staggered. The
// tip lies at 0.9 of the width and 25/40 of the height.
void AddRoseRightLeaf(GraphicsPath* p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float cx = x + w / 2.0f;
    p->StartFigure();
    p->AddBezier(PointF(cx + 3.0f, y + 30.0f * h / 40.0f), PointF(x + 0.75f * w, y + 30.0f * h / 40.0f),
                 PointF(x + 0.85f * w, y + 25.0f * h / 40.0f), PointF(x + 0.9f * w, y + 25.0f * h / 40.0f));
    p->AddBezier(PointF(x + 0.9f * w, y + 25.0f * h / 40.0f), PointF(x + 0.75f * w, y + 25.0f * h / 40.0f),
                 PointF(x + 0.55f * w, y + 25.0f * h / 40.0f), PointF(cx + 3.0f, y + 30.0f * h / 40.0f));
    p->CloseFigure();
}

// One ring of the sun flower: twelve five-point petals from `fStart` degrees on.
void AddSunFlowerRing(GraphicsPath* p, const PointF& c, float R, float fStart)
{
    // Each petal covers 30 degrees, so twelve close the circle, and the radii are fractions of
    // `R`. With `R` = 40 and a start of 0, the first petal leaves the centre at radius 14, reaches
    // 40 at 15 degrees and is back at 14 at 30 degrees, where the next begins.
    static constexpr float kSteps[5] = {0.0f, 7.5f, 15.0f, 22.5f, 30.0f};
    static constexpr float kRadii[5] = {0.35f, 0.75f, 1.0f, 0.75f, 0.35f};
    for (int32_t i = 0; i < 12; ++i) {
        PointF pts[5];
        for (int32_t k = 0; k < 5; ++k) {
            const float a = (fStart + 30.0f * float(i) + kSteps[k]) * kDegToRad;
            pts[k] = PointF(c.X + kRadii[k] * R * std::cos(a), c.Y + kRadii[k] * R * std::sin(a));
        }
        // No new figure is started between petals. Each curve begins where the last one ended, so
        // the ring becomes one continuous outline and not twelve separate shapes.
        p->AddCurve(pts, 5);
    }
}

// A closed leaf of two Beziers out from `base` to `tip` and back.
struct LotusLeaf {
    // The values are fractions of the rectangle: two control points and the tip on the way out,
    // then two control points for the way back. The base is not stored, since the painter gives
    // the leaves a common one.
    float c1x, c1y, c2x, c2y, tipx, tipy, c3x, c3y, c4x, c4y;
};
// The rows come in mirrored pairs, where each x becomes 1 - x and y is unchanged, as with tips at
// 1/6 and 5/6. Change both rows of a pair to keep the plant symmetrical.
constexpr LotusLeaf kLotusLeaves[] = {
    {0.375f, 0.875f, 0.25f, 0.65f, 1.0f / 6.0f, 0.75f, 0.25f, 0.6f, 0.375f, 0.8f},
    {0.625f, 0.875f, 0.75f, 0.65f, 5.0f / 6.0f, 0.75f, 0.75f, 0.6f, 0.625f, 0.8f},
    {0.375f, 0.7f, 0.25f, 0.55f, 0.125f, 0.5f, 0.25f, 0.5f, 0.375f, 0.65f},
    {0.625f, 0.7f, 0.75f, 0.55f, 0.875f, 0.5f, 0.75f, 0.5f, 0.625f, 0.65f},
    {0.375f, 0.65f, 0.34375f, 0.525f, 0.3125f, 0.45f, 0.375f, 0.45f, 0.375f, 0.65f},
    {0.625f, 0.65f, 0.65625f, 0.525f, 0.6875f, 0.45f, 0.625f, 0.45f, 0.625f, 0.65f},
};

} // namespace

// The channels are compared exactly. Pure white gives a light grey and pure yellow a slightly
// darker yellow, so the swirl still stands out from the petals; a fill of 255, 255, 254 already
// falls through to red.
Gdiplus::ARGB CDrawObject::PlantRosePetalColor(COLORREF clrFill)
{
    if (Red(clrFill) == 255 && Green(clrFill) == 255 && Blue(clrFill) == 255)
        return kLightGrey;
    if (Red(clrFill) == 255 && Green(clrFill) == 255 && Blue(clrFill) == 0)
        return kPaleYellow;
    return kPetalRed;
}

Gdiplus::ARGB CDrawObject::PlantFlower11CentreColor(COLORREF clrFill)
{
    // With red and green full, blue 199 gives the purple centre and blue 200 the green-yellow one.
    // White therefore gets green-yellow, as does a fill whose red or green is below 255.
    if (Red(clrFill) == 255 && Green(clrFill) == 255 && Blue(clrFill) < 200)
        return kCentrePurple;
    return kCentreGreenYellow;
}

// True for yellows of any strength but not for white: blue 254 passes and 255 does not. The limit
// differs from that of the flower 11 centre, so a fill of 255, 255, 220 has a green-yellow centre
// and still gets the seed disc.
bool CDrawObject::PlantSeedsOnDisc(COLORREF clrFill)
{
    return Red(clrFill) == 255 && Green(clrFill) == 255 && Blue(clrFill) != 255;
}

// Builds a part's outline in one of two orders. Callers choose by `bCopiesFirst`, and in this file
// only the calla lily passes true.
void CDrawObject::BuildPlantPart(GraphicsPath* pPath, OutlineBuilder build, bool bCopiesFirst)
{
    const RectF r = ShapeRectF();
    if (!bCopiesFirst) {
        // The family's order: kept between paints like the outline painter's.
        FinishCommonOutline(pPath, build, r, false, true);
        return;
    }
    (this->*build)(pPath, r.X, r.Y, r.Width, r.Height);
    // The copies and blend steps join the path before the effects, so the effects act on the whole
    // set and not on the single outline.
    AddRepeatCopies(pPath);
    AddBlendSteps(pPath);
    ApplyPathEffects(pPath, nullptr);
}

void CDrawObject::DrawPlant(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantPath, true);
}

void CDrawObject::FillPlant(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    // A kind without a case paints nothing and reports nothing. That includes 21 to 29, whose
    // painters further down are not reached from here.
    switch (m_nShapeKind) {
    case 1:
    case 2:
    case 17:
    case 18:
    case 19:
    case 20:
        FillByRule(*this, pGraphics, pBrush, kPlainPlantRule);
        break;
    case 3: FillPlantFlower3(pGraphics, pBrush); break;
    case 4: FillPlantFlower4(pGraphics, pBrush); break;
    case 5: FillPlantFlower5(pGraphics, pBrush); break;
    case 6: FillPlantFlower6(pGraphics, pBrush); break;
    case 7: FillPlantRose(pGraphics, pBrush); break;
    case 8: FillPlantTulip(pGraphics, pBrush); break;
    case 9: FillPlantCallaLily(pGraphics, pBrush); break;
    case 10: FillPlantSunFlower(pGraphics, pBrush); break;
    // The pot goes down first, so the plant and its shadow lie over it.
    case 13:
    case 14:
    case 15:
    case 16:
        // The indoor plants stand in a pot seen from above.
        DrawPlantPot(pGraphics);
        FillByRule(*this, pGraphics, pBrush, kPlainPlantRule);
        break;
    default:
        // Kinds 11 and 12 have painters of their own; the dispatch calls them directly.
        break;
    }
}

void CDrawObject::FillPlantFlower3(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillByRule(*this, pGraphics, pBrush, kFlower3Rule);
}

void CDrawObject::FillPlantFlower4(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillByRule(*this, pGraphics, pBrush, kFlower4Rule);
}

void CDrawObject::FillPlantFlower5(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillByRule(*this, pGraphics, pBrush, kFlower4Rule);
}

void CDrawObject::FillPlantFlower6(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillByRule(*this, pGraphics, pBrush, kFlower6Rule);
}

// Works straight from the rectangle without the path effects, unlike the plant drawn on top of it.
void CDrawObject::DrawPlantPot(Graphics* pGraphics)
{
    // A pot seen from above: a white rim round an olive earth disc, both outlined in black.
    const RectF r = ShapeRectF();
    // The pot takes the middle half of the rectangle, and its rim is 3 units wide at any size. For
    // a 100 by 80 rectangle at the origin the outer ellipse is 50 by 40 at (25, 20) and the inner
    // one 44 by 34 at (28, 23).
    const RectF outer(r.X + r.Width / 4.0f, r.Y + r.Height / 4.0f, r.Width / 2.0f, r.Height / 2.0f);
    const RectF inner(outer.X + 3.0f, outer.Y + 3.0f, outer.Width - 6.0f, outer.Height - 6.0f);
    Gdiplus::Pen black{Gdiplus::Color(kBlack), 1.0f};
    Gdiplus::SolidBrush white{Gdiplus::Color(kPotWhite)};
    Gdiplus::SolidBrush olive{Gdiplus::Color(kPotOlive)};
    pGraphics->FillEllipse(&white, outer);
    pGraphics->DrawEllipse(&black, outer);
    pGraphics->FillEllipse(&olive, inner);
    pGraphics->DrawEllipse(&black, inner);
}

// Paints from back to front through one path: the petals with the user's brush and their copies,
// then the swirl, then the stem and leaves. The path is reset between the parts.
void CDrawObject::FillPlantRose(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float cx = x + w / 2.0f;
    const float rr = w / 2.0f;

    GraphicsPath path;
    BuildPlantPart(&path, &CDrawObject::BuildPlantRosePath, false);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);
    FillRepeatCopies(pGraphics, &path);
    FillBlendSteps(pGraphics, &path);
    path.Reset();

    // Four open curves swirling out from the top of the flower, joined into one closed figure.
    const float yp = y + 4.0f * h / 64.0f;
    // Each curve starts where the one before ended, so changing an end point means changing the
    // next start too. The swings widen as they go: with a width of 200, x runs from 15 left of the
    // centre to 20 right, 26 left, 36 right and 46 left.
    const PointF curves[4][3] = {
        {{cx - 0.15f * rr, yp}, {cx, y + 3.0f * h / 64.0f}, {cx + 0.2f * rr, yp}},
        {{cx + 0.2f * rr, yp}, {cx, y + 5.0f * h / 64.0f}, {cx - 0.26f * rr, yp}},
        {{cx - 0.26f * rr, yp}, {cx, y + 2.0f * h / 64.0f}, {cx + 0.36f * rr, yp}},
        {{cx + 0.36f * rr, yp}, {cx, y + 6.0f * h / 64.0f}, {cx - 0.46f * rr, yp}},
    };
    for (const auto& curve : curves)
        path.AddCurve(curve, 3);
    path.CloseFigure();
    ApplyPathEffectsToPart(&path);
    // Filled directly and not through `PaintPart`, because the swirl has no thin stroke.
    FillIn(pGraphics, &path, PlantRosePetalColor(m_clrFill));
    path.Reset();

    AddRoseStem(&path, r);
    AddRoseLeftLeaf(&path, r);
    AddRoseRightLeaf(&path, r);
    PaintPart(*this, pGraphics, path, kStemGreen);
}

void CDrawObject::FillPlantTulip(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};

    FillFlower(*this, pGraphics, pBrush, &CDrawObject::BuildPlantTulipPath, false);
    GraphicsPath path;

    // 6 units wide like the rose's stem, but starting at 0.35 of the height. It is painted after
    // the flower and so lies over its lower part.
    const PointF stem[4] = {PointF(f.x + f.w / 2.0f - 3.0f, f.y + 0.35f * f.h),
                            PointF(f.x + f.w / 2.0f + 3.0f, f.y + 0.35f * f.h),
                            PointF(f.x + f.w / 2.0f + 3.0f, f.y + f.h), PointF(f.x + f.w / 2.0f - 3.0f, f.y + f.h)};
    path.AddPolygon(stem, 4);
    PaintPart(*this, pGraphics, path, kStemGreen);

    // Two rows make one leaf, the first from the foot to the tip and the second back. The left
    // leaf's tip is at (0.25, 0.5) and the right one's at (0.75, 0.5).
    const PointF leaves[4][4] = {
        {f(0.5f, 1.0f), f(0.25f, 0.875f), f(0.375f, 0.625f), f(0.25f, 0.5f)},
        {f(0.25f, 0.5f), f(0.375f, 0.625f), f(0.45f, 0.75f), f(0.5f, 1.0f)},
        {f(0.5f, 1.0f), f(0.75f, 0.875f), f(0.625f, 0.625f), f(0.75f, 0.5f)},
        {f(0.75f, 0.5f), f(0.625f, 0.625f), f(0.55f, 0.75f), f(0.5f, 1.0f)},
    };
    for (const auto& leaf : leaves) {
        // Each half is an open figure, which a fill closes along the straight line between foot
        // and tip. The halves of a leaf share that line, and the stroke does not draw it.
        path.StartFigure();
        path.AddBezier(leaf[0], leaf[1], leaf[2], leaf[3]);
    }
    PaintPart(*this, pGraphics, path, kStemGreen);
}

void CDrawObject::FillPlantCallaLily(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};

    // The copies go in before the path effects here, the other way round from the tulip.
    FillFlower(*this, pGraphics, pBrush, &CDrawObject::BuildPlantCallaLilyPath, true);
    GraphicsPath path;

    // The pale inside of the spathe.
    path.AddBezier(f(0.6f, 0.84f), f(2.0f / 3.0f, 0.7f), f(0.84f, 0.6f), f(0.84f, 0.44f));
    path.AddBezier(f(0.84f, 0.44f), f(0.6f, 0.48f), f(0.4f, 0.48f), f(0.2f, 0.4f));
    // Starts one unit below the end of the previous curve, so GDI+ bridges the gap with a short
    // line and the three curves remain one figure.
    path.AddBezier(f(0.2f, 0.4f, 1.0f), f(0.24f, 0.4f, 1.0f), f(0.54f, 0.72f), f(0.54f, 0.84f));
    const PointF lip[6] = {f(0.54f, 0.84f),      f(0.52f, 0.86f),      f(0.54f, 0.88f, 1.0f),
                           f(0.66f, 0.88f, 1.0f), f(0.68f, 0.86f, 1.0f), f(0.66f, 0.78f, 1.0f)};
    // The lip begins at (0.54, 0.84), where the last Bezier ended, and closing the figure leads
    // back to the start at (0.6, 0.84).
    path.AddCurve(lip, 6);
    path.CloseFigure();
    PaintPart(*this, pGraphics, path, kPaleGrey);

    // Painted after the pale inside so that it shows in front. Its last point is 1.5 units lower
    // than its first, so the closing line at the foot slants a little.
    const PointF spadix[4] = {f(0.55f, 0.42f), f(0.55f, 0.34f), f(0.6f, 0.34f), f(0.6f, 0.42f, 1.5f)};
    path.AddCurve(spadix, 4);
    path.CloseFigure();
    PaintPart(*this, pGraphics, path, kYellow);

    // This stem scales with the width, from 1.7/3 to 1.9/3 of it, which is a fifteenth: 10 units
    // for a width of 150. It starts 1.5 units below 0.88 of the height.
    const PointF stem[4] = {f(1.7f / 3.0f, 0.88f, 1.5f), f(1.9f / 3.0f, 0.88f, 1.5f), f(1.9f / 3.0f, 1.0f),
                            f(1.7f / 3.0f, 1.0f)};
    path.AddPolygon(stem, 4);
    PaintPart(*this, pGraphics, path, kStemGreen);
}

// Paints the stem, two rings of petals, the leaves and finally the seeds, each over the last. The
// user's brush colours just the petals; with a null brush the rings are still outlined.
void CDrawObject::FillPlantSunFlower(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const PointF c(r.X + r.Width / 2.0f, r.Y + r.Height / 4.0f);
    // Taken from the width alone, so the flower stays round in a tall rectangle. In a 200 by 300
    // rectangle at the origin the centre is (100, 75) and the radius 50.
    const float R = r.Width / 4.0f;
    const Gdiplus::Pen thin = ThinPen(*this);

    GraphicsPath path;
    AddRoseStem(&path, r);
    ApplyPathEffectsToPart(&path);
    // The copies and blend steps are added after the effects and share the stem's fill and stroke.
    // The rings and leaves below go without this step.
    AddRepeatCopies(&path);
    AddBlendSteps(&path);
    FillIn(pGraphics, &path, kStemGreen);
    pGraphics->DrawPath(&thin, &path);

    // The second ring is turned by half a petal. Its tips at 30, 60 degrees and so on fall between
    // those of the first at 15, 45 and so on, which stay visible behind it.
    for (float fStart : {0.0f, 15.0f}) {
        path.Reset();
        AddSunFlowerRing(&path, c, R, fStart);
        ApplyPathEffectsToPart(&path);
        if (pBrush)
            pGraphics->FillPath(pBrush, &path);
        pGraphics->DrawPath(&thin, &path);
    }

    // The leaves are separate parts, each with its own pass through the path effects, fill and
    // stroke, unlike the rose, where they share a path with the stem.
    for (auto addLeaf : {&AddRoseLeftLeaf, &AddRoseRightLeaf}) {
        path.Reset();
        addLeaf(&path, r);
        PaintPart(*this, pGraphics, path, kStemGreen);
    }

    DrawPlantSeedDots(pGraphics, RectF(c.X - r.Width / 14.0f, c.Y - r.Width / 14.0f, r.Width / 7.0f, r.Height / 7.0f));
    // The flower is drawn whole: the dispatch must not stroke the kind's outline over it.
    m_bNoOutline = TRUE;
}

void CDrawObject::FillPlantFlower11(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const Gdiplus::Pen thin = ThinPen(*this);
    FillStrokedFlower(*this, pGraphics, pBrush);
    // In a 3D mode just the stroked body with its shadow is painted; the centre, seeds and leaves
    // are left out, and `m_bNoOutline` keeps its earlier value.
    if (m_n3DMode != 0)
        return;

    // The disc's diameter is `m_fAdjust1` times half the shorter side. With 0.4 in a 200 by 300
    // rectangle at the origin it is 40, centred on (100, 90), so the disc starts at (80, 70).
    const float d = m_fAdjust1 * std::min(r.Width, r.Height) / 2.0f;
    const RectF disc(r.X + r.Width / 2.0f - d / 2.0f, r.Y + 0.3f * r.Height - d / 2.0f, d, d);
    Gdiplus::SolidBrush centre{Gdiplus::Color(PlantFlower11CentreColor(m_clrFill))};
    pGraphics->FillEllipse(&centre, disc);
    DrawPlantSeedDots(pGraphics, disc);

    // The leaves stay upright whatever the outline effects do.
    const float e = 0.2f * r.Width * std::sin(60.0f * kDegToRad);
    GraphicsPath leaves;
    const PointF stalk1[4] = {f(0.6f, 0.3f, e), f(0.725f, 0.65f), f(0.7f, 0.85f), f(0.6f, 0.8f, e)};
    // Runs back up the first curve about 3 units to its left, which gives the stalk its thickness.
    // Both curves meet at the same two ends, so the stalk tapers to a point there.
    const PointF stalk2[4] = {f(0.6f, 0.8f, e), PointF(r.X + 0.7f * r.Width - 3.0f, r.Y + 0.85f * r.Height),
                              PointF(r.X + 0.725f * r.Width - 3.0f, r.Y + 0.65f * r.Height), f(0.6f, 0.3f, e)};
    leaves.AddCurve(stalk1, 4);
    leaves.AddCurve(stalk2, 4);
    leaves.CloseFigure();
    // The lower leaf grows from the stalk at (0.7, 0.85) and the next one from (0.725, 0.65). Both
    // points also lie on the stalk's first curve, so moving the stalk means moving them as well.
    leaves.AddBezier(f(0.7f, 0.85f), f(0.575f, 0.85f), f(0.55f, 0.7f), f(0.5125f, 0.65f));
    leaves.AddBezier(f(0.5125f, 0.65f), f(0.55f, 0.65f), f(0.6125f, 0.55f), f(0.7f, 0.85f));
    leaves.CloseFigure();
    leaves.AddBezier(f(0.725f, 0.65f), f(0.7875f, 0.5f), f(0.85f, 0.35f), f(0.9125f, 0.3f, e));
    leaves.AddBezier(f(0.9125f, 0.3f, e), f(0.9125f, 0.35f), f(0.85f, 0.45f), f(0.725f, 0.65f));
    leaves.CloseFigure();
    FillIn(pGraphics, &leaves, kLeafGreen);
    pGraphics->DrawPath(&thin, &leaves);
    m_bNoOutline = TRUE;
}

void CDrawObject::FillPlantLotus(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const Gdiplus::Pen thin = ThinPen(*this);
    // The body comes first, so the leaves below are painted over it.
    FillStrokedFlower(*this, pGraphics, pBrush);

    // The leaves stay upright whatever the outline effects do.
    GraphicsPath leaves;
    // The leaves fan out from this one point. In a 240 by 200 rectangle at the origin it is (120,
    // 140), and the first leaf's tip is at (40, 150).
    const PointF base = f(0.5f, 0.7f);
    for (const LotusLeaf& l : kLotusLeaves) {
        leaves.AddBezier(base, f(l.c1x, l.c1y), f(l.c2x, l.c2y), f(l.tipx, l.tipy));
        leaves.AddBezier(f(l.tipx, l.tipy), f(l.c3x, l.c3y), f(l.c4x, l.c4y), base);
        // Ends the figure before the next leaf starts from the same base, so each leaf has a
        // separate outline.
        leaves.CloseFigure();
    }
    FillIn(pGraphics, &leaves, kLeafGreen);
    pGraphics->DrawPath(&thin, &leaves);
}

void CDrawObject::DrawPlantSeedDots(Graphics* pGraphics, const RectF& rect)
{
    // Grey dots are the plain case. On a yellow fill the dots turn black and lie on a brown disc,
    // which has to be painted before them.
    ARGB dot = kSeedGrey;
    if (PlantSeedsOnDisc(m_clrFill)) {
        GraphicsPath disc;
        disc.AddEllipse(rect);
        ApplyPathEffectsToPart(&disc);
        FillIn(pGraphics, &disc, kSeedBrown);
        dot = kBlack;
    }
    const PointF c(rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f);
    GraphicsPath dots;
    // Adds a dot 3 units across. Taking 1.5 off each coordinate centres it on the given radius and
    // angle, as an ellipse is placed by its top left corner.
    auto addDot = [&](float radius, float degrees) {
        const float a = degrees * kDegToRad;
        dots.AddEllipse(c.X + radius * std::cos(a) - 1.5f, c.Y + radius * std::sin(a) - 1.5f, 3.0f, 3.0f);
    };
    // One dot in the middle, six round it and twelve further out make 19. The radii use the width
    // alone: a rectangle 30 wide puts the rings at 5 and 10, inside the disc's half width of 15.
    addDot(0.0f, 0.0f);
    for (int32_t i = 0; i < 6; ++i)
        addDot(rect.Width / 6.0f, 60.0f * float(i));
    for (int32_t i = 0; i < 12; ++i)
        addDot(rect.Width / 3.0f, 30.0f * float(i));
    // The dots are gathered in one path, so the effects, copies and blend steps treat them as a
    // unit and one fill and one stroke paint them.
    ApplyPathEffectsToPart(&dots);
    AddRepeatCopies(&dots);
    AddBlendSteps(&dots);
    FillIn(pGraphics, &dots, dot);
    const Gdiplus::Pen thin = ThinPen(*this);
    pGraphics->DrawPath(&thin, &dots);
}

namespace {

// The leaves' fill: the family with the user's brush whatever the fill type.
CDrawObject::FillSteps LeafFillSteps()
{
    // Only the fill choice is overridden; the other steps keep the defaults of `FillSteps`.
    CDrawObject::FillSteps steps;
    steps.fill = CDrawObject::FillSteps::Fill::BrushOnly;
    return steps;
}

} // namespace

// Each leaf kind has a fill and a draw method naming the same builder. Keep the two in step, or
// the stroke would follow a different outline from the fill.
void CDrawObject::FillPlantLeaf1(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf1Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf1(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf1Path, true);
}

void CDrawObject::FillPlantLeaf2(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf2Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf2(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf2Path, true);
}

void CDrawObject::FillPlantLeaf3(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf3Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf3(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf3Path, true);
}

void CDrawObject::FillPlantLeaf4(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf4Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf4(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf4Path, true);
}

void CDrawObject::FillPlantLeaf5(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf5Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf5(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf5Path, true);
}

void CDrawObject::FillPlantLeaf6(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf6Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf6(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf6Path, true);
}

void CDrawObject::FillPlantLeaf8(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildPlantLeaf8Path, LeafFillSteps());
}

void CDrawObject::DrawPlantLeaf8(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantLeaf8Path, true);
}

// Paints the shadow, crown, trunk and copies in that order. A null brush leaves out the crown's
// fill, while the trunk is painted regardless.
void CDrawObject::FillPlantChristmasTree(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    GraphicsPath path;
    BuildPlantPart(&path, &CDrawObject::BuildPlantChristmasTreePath, false);
    DrawShadow(pGraphics, &path);
    ApplyClipByGroup(pGraphics);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);
    // The trunk under the crown, sized by the width alone.
    Gdiplus::SolidBrush trunk{Gdiplus::Color(kTrunkBrown)};
    // The trunk is centred, from 7/16 to 9/16 of the width. For a 160 by 200 rectangle at the
    // origin it is 20 wide and 64 high, at x = 70 and y = 100 + 35.2 = 135.2. It is drawn
    // directly, without the path effects.
    pGraphics->FillRectangle(&trunk, RectF(r.X + 7.0f * r.Width / 16.0f, r.Y + r.Height / 2.0f + 0.22f * r.Width,
                                           r.Width / 8.0f, 0.4f * r.Width));
    // These come after the trunk, so a copy of the crown that reaches it is painted over it.
    FillRepeatCopies(pGraphics, &path);
    FillBlendSteps(pGraphics, &path);
}

void CDrawObject::DrawPlantChristmasTree(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    // Strokes the outline from the crown's builder; the trunk is a separate rectangle added by the
    // fill and has no stroke of its own there.
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildPlantChristmasTreePath, true);
}
