// The painters of the floor-plan group: the outline dispatch with its evened frame, the fill,
// and the stroke with each kind's details (double walls, opening bands in the room colour,
// dashed fixtures, electrical marks, planting drawings).
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/FloorPlanFigures.h"
#include "core/ViewSettings.h"

#include <algorithm>
#include <cmath>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SolidBrush;

namespace {

using D = CDrawObject;
// BuildFloorPlanPath finds its row by category number, while IsStrokedKind tests the kind ranges,
// both ends included. The ranges must therefore stay apart from each other, and a longer range
// also widens the set of kinds that get a default stroke.
constexpr D::FloorPlanCategory kCategories[] = {
    {11, u"Wall and Window", 1, 35, &D::BuildWallAndWindowPath},
    {12, u"Furniture", 50, 78, &D::BuildFurniturePath},
    {13, u"Kitchen and Bathroom", 81, 113, &D::BuildKitchenAndBathroomPath},
    {15, u"Office Layout", 121, 156, &D::BuildOfficeLayoutPath},
    {16, u"Electrical", 161, 191, &D::BuildElectricalPath},
    {17, u"Building Core", 196, 224, &D::BuildBuildingCorePath},
    {18, u"Plant", 230, 249, &D::BuildPlantingPath},
};

constexpr float kPi = 3.1415925f;
// A COLORREF carries no alpha, unlike the ARGB constants below, so it has to pass through
// Color::FromCOLORREF with an alpha before a brush can use it.
constexpr COLORREF kWhiteRoom = 0xFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kCentreYellow = 0xFFB9B900;
constexpr ARGB kLightGreen = 0xFF00DC00;
constexpr ARGB kDarkGreen = 0xFF005000;
constexpr int32_t kMaxWallThickness = 1000;
// A garden wall's dashes stop here, so that no stored width keeps a paint from ending.
constexpr int32_t kMaxGardenDashes = 10000;
// GDI+ measures dash patterns in pen widths, so these lengths are whole units only while the pen
// is 1 wide.
constexpr Gdiplus::REAL kDash22[] = {2.0f, 2.0f, 2.0f, 2.0f};
constexpr Gdiplus::REAL kDashDot3212[] = {3.0f, 2.0f, 1.0f, 2.0f};

float Rad(float fDegrees) { return fDegrees * kPi / 180.0f; }

// (num x v) / den on whole units, worked out wide so that no size overflows it.
int32_t Share(int32_t v, int num, int den) { return int32_t(int64_t(v) * num / den); }

// What one stroke paint works with: the evened frame, the effected outline, the pens and the
// room brush, all made for this paint only.
struct Paint {
    // Not const, because the nine-branch plant writes its point count into the shape while
    // painting.
    CDrawObject& shape;
    Graphics* g;
    GraphicsPath* outline;
    // Black and T wide. Stroked first, it shows as the two edges of a double wall once the core
    // pen has covered its middle.
    Pen* wall;
    // In the line colour and T - 2 wide: with T = 6 it covers 4 units and leaves 1 unit of the
    // wall pen on either side.
    Pen* core;
    // In the line colour and 1 wide at the start. The detail functions change its dash, cap, width
    // or colour without restoring them, which works because the pen lasts for one paint and one
    // detail function.
    Pen* thin;
    SolidBrush* room;
    // Left, top and evened size of the frame, then the wall thickness clamped to 0 to 1,000.
    int32_t L, Tp, W, H, T;
    float HalfW() const { return float(W) / 2.0f; }
    float HalfH() const { return float(H) / 2.0f; }
    // A square frame counts as running along y here, whereas AddCentreLine gives a square a line
    // along x.
    bool AlongX() const { return W > H; }
};

// A figure of its own, moved by the path effects like the outline, without becoming the
// shape's stored outline.
void Effect(Paint& p, GraphicsPath* part) { p.shape.ApplyPathEffectsToPart(part); }

void DefaultStroke(Paint& p) { p.g->DrawPath(p.thin, p.outline); }

// ---- walls, windows and doors ----

enum class Band { Full, Inset, Framed, Door, Straight };

// For a frame at 0, 0 of 100 x 20 with T = 6, the wall covers y 7 to 13. Full gives y 6 to 14, one
// unit past each face so that the black edges go too; Inset gives y 7 to 13 and x 4 to 96; Door
// gives y 6 to 14 and x 3 to 97.
RectF BandRect(const Paint& p, Band band)
{
    const float halfT = float(p.T / 2);
    const float T = float(p.T);
    const float L = float(p.L), Tp = float(p.Tp), W = float(p.W), H = float(p.H);
    // Doors and straight bands lie along x whatever the proportions of the frame, so Straight
    // differs from Full only when the frame is not wider than high.
    const bool bAlongX = p.AlongX() || band == Band::Door || band == Band::Straight;
    const float yMid = Tp + p.HalfH(), xMid = L + p.HalfW();
    switch (band) {
    case Band::Full:
    case Band::Straight:
        return bAlongX ? RectF(L, yMid - halfT - 1.0f, W, T + 2.0f) : RectF(xMid - halfT - 1.0f, Tp, T + 2.0f, H);
    case Band::Inset:
        return bAlongX ? RectF(L + 4.0f, yMid - halfT, W - 8.0f, T) : RectF(xMid - halfT, Tp + T, T, H - 2.0f * T);
    case Band::Framed:
        return bAlongX ? RectF(L + 4.0f, yMid - halfT - 1.0f, W - 8.0f, T + 2.0f)
                       : RectF(xMid - halfT - 1.0f, Tp + T, T + 2.0f, H - 2.0f * T);
    case Band::Door: return RectF(L + 3.0f, yMid - halfT - 1.0f, W - 6.0f, T + 2.0f);
    }
    return RectF();
}

// The band a window or door cuts out of the wall under it. A band shorter than nothing (a
// window along y shorter than two wall thicknesses) cuts nothing.
void CutBand(Paint& p, Band band, bool bWholeUnits)
{
    RectF r = BandRect(p, band);
    // Only the position across the wall is made whole. A positive size has been evened, so its
    // middle is whole already; a negative odd size is what still gives a half here.
    if (bWholeUnits) {
        if (p.AlongX() || band == Band::Door || band == Band::Straight)
            r.Y = float(TruncToInt(r.Y));
        else
            r.X = float(TruncToInt(r.X));
    }
    // An Inset band along y with H = 10 and T = 6 has height 10 - 12 = -2 and stops here. So does
    // an Inset band with T = 0, while a Full one is still 2 units thick.
    if (!(r.Width > 0.0f && r.Height > 0.0f))
        return;
    // The band takes the same path effects as the outline, so the gap stays on the wall when the
    // shape is turned or distorted.
    GraphicsPath part;
    part.AddRectangle(r);
    Effect(p, &part);
    p.g->FillPath(p.room, &part);
}

void DrawRoom(Paint& p)
{
    // The order matters: the core pen must come second, or the wider black stroke would hide it.
    p.g->DrawPath(p.wall, p.outline);
    p.g->DrawPath(p.core, p.outline);
}

void AddCentreLine(const Paint& p, GraphicsPath* line)
{
    if (p.H > p.W)
        line->AddLine(p.L + p.W / 2, p.Tp, p.L + p.W / 2, p.Tp + p.H);
    else
        line->AddLine(p.L, p.Tp + p.H / 2, p.L + p.W, p.Tp + p.H / 2);
}

void DrawWall(Paint& p)
{
    // The wall is drawn from its own centre line, not from the outline, so the line needs the path
    // effects applied separately.
    GraphicsPath line;
    AddCentreLine(p, &line);
    Effect(p, &line);
    p.g->DrawPath(p.wall, &line);
    p.g->DrawPath(p.core, &line);
}

void DrawInnerWall(Paint& p)
{
    // FloorPlanPens clamps its argument, so a thickness of 1 gives width 0 instead of -1. With T =
    // 6 the line is 4 wide, in the line colour and without black edges.
    const float fWidth = D::FloorPlanPens(p.T - 2).fWall;
    p.core->SetWidth(fWidth);
    p.wall->SetWidth(fWidth);
    GraphicsPath line;
    AddCentreLine(p, &line);
    Effect(p, &line);
    p.g->DrawPath(p.core, &line);
}

void DrawArcWall(Paint& p) { p.g->DrawPath(p.core, p.outline); }
// In this and the band functions below, the band is filled before the outline is stroked; the
// other way round, the room colour would cover the lines of the window or door.
void DrawWindow1(Paint& p) { CutBand(p, Band::Full, true), DefaultStroke(p); }
void DrawFullBand(Paint& p) { CutBand(p, Band::Full, false), DefaultStroke(p); }
void DrawInsetBand(Paint& p) { CutBand(p, Band::Inset, false), DefaultStroke(p); }
void DrawDoorBand(Paint& p) { CutBand(p, Band::Door, false), DefaultStroke(p); }
void DrawStraightBand(Paint& p) { CutBand(p, Band::Straight, false), DefaultStroke(p); }

void DrawWindow6(Paint& p)
{
    p.thin->SetDashPattern(kDash22, 4);
    CutBand(p, Band::Framed, true);
    DefaultStroke(p);
}

void DrawGardenWall(Paint& p)
{
    DefaultStroke(p);
    // One dash for every eight units past the first sixteen: 24 units wide gives one, from
    // L + 4 to L + 8.
    const int32_t n = std::min(p.W / 8, kMaxGardenDashes);
    // The dashes use the core pen, so they are T - 2 thick. A width under 24 gives n - 2 of 0 or
    // less and no dash.
    const int32_t y = p.Tp + p.H / 2;
    for (int32_t i = 0; i < n - 2; ++i)
        p.g->DrawLine(p.core, p.L + 4 + 8 * i, y, p.L + 8 + 8 * i, y);
}

void DrawGlassWall(Paint& p)
{
    // The core pen still holds the shape's line colour, so the glass is filled in that colour.
    Color line;
    p.core->GetColor(&line);
    SolidBrush glass{line};
    p.g->FillPath(&glass, p.outline);
    DefaultStroke(p);
}

void DrawPillar(Paint& p)
{
    p.thin->SetDashPattern(kDash22, 4);
    DefaultStroke(p);
}

void DrawBeam(Paint& p)
{
    p.thin->SetWidth(2.0f);
    DefaultStroke(p);
    // The width goes back to 1 before the pattern is set, so that the centre line reads as 3, 2, 1
    // and 2 units instead of twice that.
    p.thin->SetWidth(1.0f);
    p.thin->SetDashPattern(kDashDot3212, 4);
    p.g->DrawLine(p.thin, p.L, p.Tp + p.H / 2, p.L + p.W, p.Tp + p.H / 2);
}

// Openings that no library item offers: the band alone, straight on the page.
void DrawBareOpening(Paint& p)
{
    const RectF r = BandRect(p, Band::Straight);
    p.g->FillRectangle(p.room, r);
    DefaultStroke(p);
}

// ---- kitchen and bathroom ----

struct BoundsFrame {
    int32_t left, top, w, h;
};
// Reads `m_rcBounds`, not the evened frame in Paint, so an odd width or height stays odd. The
// subtraction is made in 64 bits because two distant 32-bit edges can overflow it.
BoundsFrame BoundsOf(const CDrawObject& shape)
{
    const CRect& b = shape.m_rcBounds;
    return {b.left, b.top, ClampToInt(int64_t(b.right) - b.left), ClampToInt(int64_t(b.bottom) - b.top)};
}

void DrawStoveHoods(Paint& p)
{
    // The outline is stroked while the pen is still solid; only the inner rectangle, 3 units
    // inside the bounds, is dashed.
    DefaultStroke(p);
    p.thin->SetDashStyle(Gdiplus::DashStyleDash);
    const BoundsFrame b = BoundsOf(p.shape);
    p.g->DrawRectangle(p.thin, b.left + 3, b.top + 3, b.w - 6, b.h - 6);
}

void DrawDashedFixture(Paint& p)
{
    // Here the dash style comes first, so the outline itself is dashed.
    p.thin->SetDashStyle(Gdiplus::DashStyleDash);
    DefaultStroke(p);
}

void DrawWashMachine(Paint& p)
{
    DefaultStroke(p);
    p.thin->SetDashStyle(Gdiplus::DashStyleDash);
    const BoundsFrame b = BoundsOf(p.shape);
    // For bounds of 80 x 80 the ellipse runs from 22 to 78 across and from 10 to 70 down, leaving
    // 2 units at the right edge.
    p.g->DrawEllipse(p.thin, float(b.left + b.w / 4 + 2), float(b.top + b.h / 8), 0.75f * float(b.w) - 4.0f,
                     0.75f * float(b.h));
}

void DrawBenchtop(Paint& p)
{
    DefaultStroke(p);
    DefaultStroke(p);
}

// ---- electrical ----

void FillBlackPolygon(Paint& p, const Gdiplus::Point* pts, int count, Gdiplus::FillMode mode)
{
    GraphicsPath mark(mode);
    mark.AddPolygon(pts, count);
    SolidBrush black{Color(kBlack)};
    p.g->FillPath(&black, &mark);
}

void DrawDownlight(Paint& p)
{
    // Stroked before the arrow cap is set, so that open figures of the outline get no arrowheads.
    DefaultStroke(p);
    p.thin->SetEndCap(Gdiplus::LineCapArrowAnchor);
    // With W = 100 and H = 40 the arrows lie at y 10 and 30 and run from x 20 + 20 = 40 to 100.
    // The start depends on half the height as well as on the width.
    for (const int32_t y : {p.Tp + p.H / 2 - p.H / 4, p.Tp + p.H / 4 + p.H / 2})
        p.g->DrawLine(p.thin, p.L + p.H / 2 + p.W / 5, y, p.L + p.W, y);
}

void DrawFluorescentTriangle(Paint& p, int32_t top, int32_t base)
{
    // A right-angled triangle against the right edge. With H = 80 the two callers below pass y 20
    // to 60 and y 30 to 50.
    const Gdiplus::Point pts[3] = {{p.L + p.W, top}, {p.L + p.W, base}, {p.L + Share(p.W, 2, 3), base}};
    FillBlackPolygon(p, pts, 3, Gdiplus::FillModeAlternate);
    DefaultStroke(p);
}

void DrawModularFluores(Paint& p) { DrawFluorescentTriangle(p, p.Tp + p.H / 4, p.Tp + p.H / 4 + p.H / 2); }
void DrawModularFluores2(Paint& p)
{
    DrawFluorescentTriangle(p, p.Tp + Share(p.H, 3, 8), p.Tp + Share(p.H, 3, 8) + p.H / 4);
}

void DrawPullLight(Paint& p)
{
    DefaultStroke(p);
    p.thin->SetEndCap(Gdiplus::LineCapArrowAnchor);
    const int32_t x = p.L + Share(p.W, 3, 4);
    p.g->DrawLine(p.thin, x, p.Tp, x, p.Tp + p.H / 4 + 3);
}

void DrawBlackFixture(Paint& p)
{
    SolidBrush black{Color(kBlack)};
    p.g->FillPath(&black, p.outline);
    DefaultStroke(p);
}

void DrawEmergencySign(Paint& p)
{
    const int32_t x1 = p.L + p.W / 4, x2 = p.L + p.W / 2, y1 = p.Tp + p.H / 4, y2 = p.Tp + p.H / 4 + p.H / 2;
    // The point order makes the polygon cross itself, giving two triangles that meet at a point:
    // with W = H = 40 they span x 10 to 20 and y 10 to 30 and touch at 15, 20. Swapping the last
    // two points would give a solid rectangle.
    const Gdiplus::Point pts[4] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    FillBlackPolygon(p, pts, 4, Gdiplus::FillModeAlternate);
    DefaultStroke(p);
}

void DrawCheckedFrame(Paint& p)
{
    SolidBrush black{Color(kBlack)};
    // The two quarters meet at the centre and reach the far edges exactly because positive sizes
    // have been made even.
    p.g->FillRectangle(&black, p.L, p.Tp, p.W / 2, p.H / 2);
    p.g->FillRectangle(&black, p.L + p.W / 2, p.Tp + p.H / 2, p.W / 2, p.H / 2);
    DefaultStroke(p);
}

void DrawStackedFrame(Paint& p)
{
    const int32_t x = p.L + p.W / 2, yEnd = p.Tp + Share(p.H, 2, 3);
    // The stem goes into the outline itself, which belongs to this paint, and is stroked once as
    // part of `detail`.
    p.outline->AddLine(x, p.Tp, x, yEnd);
    GraphicsPath detail;
    detail.AddPath(p.outline, FALSE);
    // Each bar is 2 units lower and 2 units shorter at both ends than the one before. With W = 60
    // and H = 30 they run from 20 to 40 at y 20, 22 to 38 at y 22 and 24 to 36 at y 24.
    for (const int32_t k : {0, 2, 4}) {
        detail.StartFigure();
        detail.AddLine(p.L + p.W / 3 + k, yEnd + k, p.L + Share(p.W, 2, 3) - k, yEnd + k);
    }
    p.g->DrawPath(p.thin, &detail);
}

// ---- planting ----

PointF At(PointF centre, float fRadius, float fRadians)
{
    // Takes radians. As y grows downwards, a positive angle turns clockwise and -90 degrees points
    // up.
    return PointF(centre.X + fRadius * std::cos(fRadians), centre.Y + fRadius * std::sin(fRadians));
}

// A small circle of the planting drawings: a 2 x 2 ellipse about the point.
void AddDot(GraphicsPath* d, PointF at) { d->AddEllipse(at.X - 1.0f, at.Y - 1.0f, 2.0f, 2.0f); }

// A line traced out and back, so that it encloses nothing.
void AddTwig(GraphicsPath* d, PointF from, PointF to)
{
    // Without a new figure, GDI+ would join this twig to the end of the previous one with a line.
    d->StartFigure();
    const PointF pts[3] = {from, to, from};
    d->AddLines(pts, 3);
}

float PlantRadius(const Paint& p) { return float(std::min(p.W, p.H)) / 2.0f; }

void DrawPlantDetail(Paint& p, GraphicsPath* detail)
{
    // The effects run once over the finished detail. The callers do not stroke the outline, so the
    // ellipse built for these kinds shows only through its fill.
    Effect(p, detail);
    p.thin->SetColor(Color(kDarkGreen));
    p.thin->SetWidth(1.0f);
    p.g->DrawPath(p.thin, detail);
}

void DrawGreenOutline(Paint& p)
{
    p.thin->SetColor(Color(kDarkGreen));
    DefaultStroke(p);
}

void DrawFlower(Paint& p)
{
    SolidBrush fill{Color(kLightGreen)};
    p.g->FillPath(&fill, p.outline);
    DrawGreenOutline(p);
}

void DrawFlowerCentre(Paint& p)
{
    // Winding fill keeps figures that overlap in the same direction solid; the other kinds keep
    // the fill mode their builder left.
    if (p.shape.m_nShapeKind == 236)
        p.outline->SetFillMode(Gdiplus::FillModeWinding);
    SolidBrush brush{Color(kWhite)};
    Pen black{Color(kBlack), 1.0f};
    const float x = float(p.L + p.W / 4), y = float(p.Tp + p.H / 4);
    const float w = float(p.W / 2), h = float(p.H / 2);
    // The centre is painted before the leaves, so the green lies over it. With W = H = 40 the
    // white disc spans 10 to 30 and the yellow one 13 to 27.
    p.g->FillEllipse(&brush, x, y, w, h);
    p.g->DrawEllipse(&black, x, y, w, h);
    brush.SetColor(Color(kCentreYellow));
    p.g->FillEllipse(&brush, x + 3.0f, y + 3.0f, w - 6.0f, h - 6.0f);
    p.g->DrawEllipse(&black, x + 3.0f, y + 3.0f, w - 6.0f, h - 6.0f);
    brush.SetColor(Color(kLightGreen));
    p.g->FillPath(&brush, p.outline);
    DrawGreenOutline(p);
}

void DrawNeedleRings(Paint& p)
{
    const float R = PlantRadius(p);
    const PointF centre(float(p.L) + p.HalfW(), float(p.Tp) + p.HalfH());
    GraphicsPath detail;
    // Nine rings, from R down to 0.2 R. The offsets alternate in sign and grow: 0, 6, -12, 18
    // degrees and so on.
    for (int i = 0; i < 9; ++i) {
        const float rho = R * (1.0f - float(i) / 10.0f);
        const float offset = float(6 * i * (i % 2 == 1 ? 1 : -1));
        // Forty steps of 18 degrees go round twice. Places j and j + 20 share a base, but their
        // needles point 120 degrees apart, since 20 x 60 = 1,200 = 3 x 360 + 120.
        for (int j = 0; j < 40; ++j) {
            const PointF base = At(centre, rho, Rad(float(j * 18) + offset));
            const float phi = Rad(float(j * 60));
            detail.StartFigure();
            detail.AddLine(base, PointF(base.X + 0.15f * R * std::cos(phi), base.Y + 0.15f * R * std::sin(phi)));
        }
    }
    DrawPlantDetail(p, &detail);
}

PointF WholeCentre(const Paint& p) { return PointF(float(p.L + p.W / 2), float(p.Tp + p.H / 2)); }

void DrawSevenBranchPlant(Paint& p)
{
    const float r = PlantRadius(p);
    const PointF c = WholeCentre(p);
    GraphicsPath detail;
    for (int j = 0; j < 7; ++j) {
        // Branch 0 points straight up, and the others follow at sevenths of a turn.
        const float beta = float(j) * 2.0f * kPi / 7.0f - kPi / 2.0f;
        const PointF tip = At(c, r, beta);
        AddTwig(&detail, c, tip);
        AddDot(&detail, tip);
        const PointF outer = At(c, 0.75f * r, beta);
        AddDot(&detail, outer);
        for (const float s : {1.0f, -1.0f}) {
            const PointF end = At(c, 0.9f * r, beta + s * Rad(16.0f));
            AddTwig(&detail, outer, end);
            AddDot(&detail, end);
        }
        const PointF middle = At(c, 0.45f * r, beta);
        for (const float s : {1.0f, -1.0f})
            for (const float reach : {0.55f, 0.25f}) {
                // From 0.45 r, one pair of twigs leads outwards to 0.55 r and the other back
                // inwards to 0.25 r.
                const PointF end = At(c, reach * r, beta + s * Rad(12.0f));
                AddTwig(&detail, middle, end);
                AddDot(&detail, end);
            }
    }
    DrawPlantDetail(p, &detail);
}

void DrawNineBranchPlant(Paint& p)
{
    // This is stored in the shape, so painting kind 247 overwrites whatever point count it held.
    p.shape.m_nPointCount = 9;
    const int32_t n = p.shape.m_nPointCount;
    const float r = PlantRadius(p);
    const PointF c = WholeCentre(p);
    GraphicsPath detail;
    for (int32_t i = 0; i < n; ++i) {
        const float beta = float(i) * 2.0f * kPi / float(n) - kPi / 2.0f;
        AddTwig(&detail, c, At(c, r, beta));
        for (const float s : {1.0f, -1.0f}) {
            AddTwig(&detail, At(c, 0.75f * r, beta), At(c, 0.95f * r, beta + s * Rad(12.0f)));
            AddTwig(&detail, At(c, 0.6f * r, beta), At(c, 0.75f * r, beta + s * Rad(30.0f)));
            // Only this pair, which starts at the centre, ends in dots; the two pairs above are
            // bare twigs.
            const PointF end = At(c, 0.55f * r, beta + s * Rad(30.0f));
            AddTwig(&detail, c, end);
            AddDot(&detail, end);
        }
    }
    DrawPlantDetail(p, &detail);
}

// The leaf of the leaf rings: eight points round its base, by angle from the leaf's direction
// and reach in parts of R.
struct LeafPoint {
    float fDegrees;
    float fReach;
};
// The tip at 0 degrees is listed twice so that the curve forms a corner there instead of rounding
// it off.
constexpr LeafPoint kLeaf[] = {{-35.0f, 0.05f}, {-20.0f, 0.05f}, {-10.0f, 0.1125f}, {0.0f, 0.15f},
                               {0.0f, 0.15f},   {10.0f, 0.1125f}, {20.0f, 0.05f},  {35.0f, 0.05f}};

void DrawLeafRings(Paint& p)
{
    const float R = PlantRadius(p);
    const float cy = float(p.Tp) + p.HalfH();
    GraphicsPath detail;
    // The whole set of rings is drawn twice, 3 units to the left and 3 to the right of the centre.
    for (const float dx : {-3.0f, 3.0f}) {
        const PointF centre(float(p.L) + p.HalfW() + dx, cy);
        for (int i = 0; i < 10; ++i) {
            const float rho = R * (1.0f - float(i) / 10.0f);
            for (int j = 0; j < 40; ++j) {
                const PointF base = At(centre, rho, Rad(float(j * 18 + 10 * i)));
                // A leaf's direction advances by 72 degrees a place while its base advances by 18,
                // so the leaves do not simply point away from the centre.
                const float phi = float(j * 72);
                PointF pts[9] = {base};
                for (int k = 0; k < 8; ++k)
                    pts[k + 1] = At(base, kLeaf[k].fReach * R, Rad(phi + kLeaf[k].fDegrees));
                detail.AddClosedCurve(pts, 9, 0.5f);
            }
        }
    }
    DrawPlantDetail(p, &detail);
}

// ---- the detail table ----

using Detail = void (*)(Paint&);
// Both ends of the range are included. The function has to stroke the outline itself if it wants
// it, since DrawFloorPlan adds nothing after a match.
struct KindDetail {
    int32_t nFirst;
    int32_t nLast;
    Detail draw;
};
// DrawFloorPlan takes the first row that matches, so the ranges must not overlap. A kind inside a
// category but not listed, such as 4 or 33, gets the plain thin stroke.
constexpr KindDetail kDetails[] = {
    {1, 3, DrawRoom},
    {7, 7, DrawWall},
    {8, 8, DrawInnerWall},
    {9, 9, DrawArcWall},
    {10, 10, DrawWindow1},
    {11, 11, DrawFullBand},
    {12, 14, DrawInsetBand},
    {15, 15, DrawWindow6},
    {16, 21, DrawDoorBand},
    {22, 22, DrawStraightBand},
    {23, 28, DrawFullBand},
    {29, 29, DrawStraightBand},
    {30, 30, DrawGardenWall},
    {31, 31, DrawGlassWall},
    {32, 32, DrawPillar},
    {35, 35, DrawBeam},
    {36, 37, DrawBareOpening},
    {106, 106, DrawStoveHoods},
    {110, 111, DrawDashedFixture},
    {112, 112, DrawWashMachine},
    {113, 113, DrawBenchtop},
    {166, 166, DrawDownlight},
    {169, 169, DrawModularFluores},
    {170, 170, DrawModularFluores2},
    {171, 171, DrawPullLight},
    {172, 172, DrawBlackFixture},
    {173, 173, DrawEmergencySign},
    {176, 177, DrawBlackFixture},
    {183, 183, DrawCheckedFrame},
    {187, 187, DrawStackedFrame},
    {230, 233, DrawFlower},
    {234, 237, DrawFlowerCentre},
    {238, 244, DrawGreenOutline},
    {245, 245, DrawNeedleRings},
    {246, 246, DrawSevenBranchPlant},
    {247, 247, DrawNineBranchPlant},
    {248, 248, DrawLeafRings},
    {249, 249, DrawGreenOutline},
};

// Kinds that belong to a category or are one of the bare openings take the default stroke
// when the table lists nothing for them; the numbers between the categories draw nothing.
bool IsStrokedKind(int32_t kind)
{
    // Kinds 36 and 37 have a row in the detail table, so in practice this admits 38 and 39. Kind
    // 40 lies in no category and is refused.
    if (kind >= 36 && kind <= 39)
        return true;
    for (const D::FloorPlanCategory& c : kCategories)
        if (kind >= c.nFirstKind && kind <= c.nLastKind)
            return true;
    return false;
}

// The frame of `m_rcShape` as whole units, its sizes worked out wide.
struct Frame {
    int32_t L, Tp, W, H;
};
Frame EvenFrame(const CRect& r)
{
    Frame f{r.left, r.top, ClampToInt(int64_t(r.right) - r.left), ClampToInt(int64_t(r.bottom) - r.top)};
    // Left and top stay put, so a width of 101 becomes 100 by moving the right edge; zero and
    // negative sizes are kept.
    if (f.W > 0 && f.W % 2 == 1)
        --f.W;
    if (f.H > 0 && f.H % 2 == 1)
        --f.H;
    return f;
}

// The outline of one paint: where the path effects leave it in place, repeated figures the
// device cannot show (the posts of a wall kilometres long) are not built.
void BuildPaintedOutline(CDrawObject& shape, Graphics* g, GraphicsPath* path, const Frame& f)
{
    RectF clip;
    // If the effects move the outline or the clip cannot be read, the visible part is unknown here
    // and the outline is built whole.
    if (shape.FloorPlanEffectsKeepPlace() && g->GetVisibleClipBounds(&clip) == Gdiplus::Ok) {
        // The margin keeps figures whose strokes reach into view from just outside: a thickness of
        // 6 gives 28 units on each side.
        const double margin = 2.0 * std::clamp(g_nWallThickness, 0, kMaxWallThickness) + 16.0;
        // `window` is not passed to the build, so it can act only by existing while the build
        // runs; keep both in one scope.
        const floorplan::VisibleWindow window(double(clip.X) - margin, double(clip.Y) - margin,
                                              double(clip.X) + clip.Width + margin,
                                              double(clip.Y) + clip.Height + margin);
        shape.BuildFloorPlanPath(path, f.L, f.Tp, f.W, f.H);
    } else {
        shape.BuildFloorPlanPath(path, f.L, f.Tp, f.W, f.H);
    }
    shape.ApplyPathEffects(path, nullptr);
}

} // namespace

const CDrawObject::FloorPlanCategory* CDrawObject::FloorPlanCategories(int* pCount)
{
    // The count is optional; the table is static, so callers must not free it.
    if (pCount)
        *pCount = int(std::size(kCategories));
    return kCategories;
}

COLORREF CDrawObject::FloorPlanRoomColor()
{
    return g_pActiveView ? g_pActiveView->GetFloorPlanFill() : kWhiteRoom;
}

CDrawObject::FloorPlanPenWidths CDrawObject::FloorPlanPens(int32_t nWallThickness)
{
    const int32_t T = std::clamp(nWallThickness, 0, kMaxWallThickness);
    return {float(T), float(std::max(T - 2, 0))};
}

void CDrawObject::BuildFloorPlanPath(GraphicsPath* pPath, int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (!pPath)
        return;
    // The painters pass sizes that are already even, so this serves callers with a raw rectangle
    // and keeps their outline equal to the painted one.
    if (width > 0 && width % 2 == 1)
        --width;
    if (height > 0 && height % 2 == 1)
        --height;
    // Chosen by category, not by kind; a category outside the table leaves the path as it was.
    for (const FloorPlanCategory& c : kCategories)
        if (c.nCategory == m_nCategory) {
            (this->*c.build)(pPath, left, top, width, height);
            return;
        }
}

void CDrawObject::FillFloorPlan(Graphics* pGraphics, Gdiplus::Brush* pBrush, COLORREF clrRoom)
{
    if (!pGraphics)
        return;
    // The same frame and outline steps as in DrawFloorPlan, so that fill and stroke coincide.
    const Frame f = EvenFrame(m_rcShape);
    GraphicsPath path;
    BuildPaintedOutline(*this, pGraphics, &path, f);
    // With the alternate mode, places covered by two figures would stay unfilled.
    path.SetFillMode(Gdiplus::FillModeWinding);
    if (m_nShapeKind >= 1 && m_nShapeKind <= 3) {
        // Every room of a page shows the page's room colour.
        SolidBrush room{Color::FromCOLORREF(clrRoom, 0xFF)};
        pGraphics->FillPath(&room, &path);
    } else if (m_nFillType == 3) {
        // The gradient takes its boundary from the path, so it is made after the path effects have
        // been applied.
        Gdiplus::PathGradientBrush gradient(&path);
        SetupPathGradient(&gradient, nullptr, nullptr, 0);
        pGraphics->FillPath(&gradient, &path);
    } else if (pBrush) {
        pGraphics->FillPath(pBrush, &path);
    }
}

void CDrawObject::DrawFloorPlan(Graphics* pGraphics, COLORREF clrRoom)
{
    if (!pGraphics)
        return;
    const Frame f = EvenFrame(m_rcShape);
    GraphicsPath path;
    BuildPaintedOutline(*this, pGraphics, &path, f);
    const FloorPlanPenWidths widths = FloorPlanPens(g_nWallThickness);
    const Color line = Color::FromCOLORREF(m_clrLine, 0xFF);
    SolidBrush room{Color::FromCOLORREF(clrRoom, 0xFF)};
    Pen wall{Color(kBlack), widths.fWall};
    Pen core{line, widths.fCore};
    Pen thin{line, 1.0f};
    // Paint holds pointers to these locals and must not outlive the call. T is clamped with the
    // same limits as the pens, so bands and walls agree on the thickness.
    Paint p{*this, pGraphics, &path, &wall, &core, &thin, &room,
            f.L, f.Tp, f.W, f.H, std::clamp(g_nWallThickness, 0, kMaxWallThickness)};
    for (const KindDetail& d : kDetails)
        if (m_nShapeKind >= d.nFirst && m_nShapeKind <= d.nLast) {
            d.draw(p);
            return;
        }
    if (IsStrokedKind(m_nShapeKind))
        DefaultStroke(p);
}
