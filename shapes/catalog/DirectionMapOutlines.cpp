// 3D Direction Map (group 15, category 68): the outlines of the roads, crossings, bridges,
// river, blocks, house, map pin, compass and façades, and their painter with the fixed map
// colours and the details of each piece.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <vector>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A point as fractions (a, b) of the frame, with page units (dx, dy) added.
struct MapPoint {
    // The page units do not scale with the frame and default to 0, so plain {a, b} entries stay
    // proportional. In a 200 by 300 frame at the origin, {0.1, 8/15, 16, -5} lands on (20 + 16,
    // 160 - 5) = (36, 155).
    float a, b, dx = 0.0f, dy = 0.0f;
};
struct MapFigure {
    std::vector<MapPoint> points;
    // Open figures are the inner edges of blocks and arrows: a segment, or one drawn out and back,
    // which is stroked but encloses no area.
    bool bClosed;
};
// The straight-edged figures of one kind. Kinds 17 and 25 to 28 have no entry, since
// Build3DDirectionMapPath makes them from ellipses, curves or a rectangle.
struct MapKind {
    int32_t nKind;
    std::vector<MapFigure> figures;
};

struct Frame {
    float x, y, w, h;
    PointF operator()(const MapPoint& p) const { return PointF(x + p.a * w + p.dx, y + p.b * h + p.dy); }
};

void AddFigure(GraphicsPath* pPath, const Frame& f, const MapFigure& figure)
{
    std::vector<PointF> points;
    for (const MapPoint& p : figure.points)
        points.push_back(f(p));
    // Without a new figure, AddLines would join these points to the end of a figure left open
    // before, such as the inner edges of the blocks.
    pPath->StartFigure();
    pPath->AddLines(points.data(), int(points.size()));
    if (figure.bClosed)
        pPath->CloseFigure();
}

// A band a third of the frame high, falling to the right: in a frame 300 high it spans 0 to 100 at
// the left edge and 200 to 300 at the right.
const MapFigure kRoadDown = {{{0, 1.0f / 3}, {0, 0}, {1, 2.0f / 3}, {1, 1}}, true};
const MapFigure kRoadUpNarrow = {{{0, 1}, {0, 2.0f / 3}, {1, 0}, {1, 1.0f / 3}}, true};
const MapFigure kBridgeRoad = {{{0, 1.0f / 3}, {0, 0}, {1, 1.0f / 3}, {1, 2.0f / 3}}, true};
// Gable and roof serve twice, in kind 24's outline and when the painter colours them, so one
// change moves both.
const MapFigure kGable = {{{0.4f, 0.5f}, {0.2f, 0}, {0, 0.25f}}, true};
// The roof rises above the frame: with the top at 100 and a height of 80, the corner at -0.5 lies
// at 60. Bounds taken from the frame alone miss it.
const MapFigure kRoof = {{{1, 0}, {0.4f, 0.5f}, {0.2f, 0}, {0.8f, -0.5f}}, true};

// The figures of every kind drawn with straight segments alone, in the order they are added.
const std::vector<MapKind>& MapKinds()
{
    // Built on the first call and shared by all shapes from then on. Kinds 5 and 10 have the same
    // crossing outline; the painter adds the zebra stripes to 10.
    static const std::vector<MapKind> kinds = {
        {1, {kRoadDown}},
        {2, {{{{0, 1}, {0, 0.5f}, {1, 0}, {1, 0.5f}}, true}}},
        {3, {{{{0, 0.25f}, {0, 0}, {0.5f, 0.25f}, {1, 0}, {1, 0.5f}, {0, 1}, {0, 0.5f}, {0.25f, 0.375f}}, true}}},
        {4, {{{{0, 0}, {0.5f, 0.25f}, {1, 0}, {1, 0.25f}, {0.5f, 0.5f}, {0, 0.25f}}, true}}},
        {5,
         {{{{0, 0}, {0.5f, 1.0f / 3}, {1, 0}, {1, 1.0f / 3}, {0.75f, 0.5f}, {1, 2.0f / 3}, {1, 1}, {0.5f, 2.0f / 3},
            {0, 1}, {0, 2.0f / 3}, {0.25f, 0.5f}, {0, 1.0f / 3}},
           true}}},
        {10,
         {{{{0, 0}, {0.5f, 1.0f / 3}, {1, 0}, {1, 1.0f / 3}, {0.75f, 0.5f}, {1, 2.0f / 3}, {1, 1}, {0.5f, 2.0f / 3},
            {0, 1}, {0, 2.0f / 3}, {0.25f, 0.5f}, {0, 1.0f / 3}},
           true}}},
        {6,
         {{{{0, 0}, {0.5f, 1.0f / 3}, {1, 0}, {1, 1.0f / 3}, {0, 1}, {0, 2.0f / 3}, {0.25f, 0.5f}, {0, 1.0f / 3}},
           true}}},
        {7, {{{{1, 1}, {0, 0.5f}, {1, 0}, {1, 1.0f / 3}, {2.0f / 3, 0.5f}, {1, 2.0f / 3}}, true}}},
        {8, {{{{0, 1}, {0, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.625f}}, true}, kBridgeRoad}},
        {9, {kBridgeRoad}},
        {11, {kRoadDown}},
        {12, {kRoadDown}},
        {13, {kRoadUpNarrow}},
        {14, {kRoadUpNarrow}},
        {15, {kRoadDown}},
        {16, {kRoadUpNarrow}},
        {18,
         {{{{0, 0.4f}, {0.5f, 0}, {5.0f / 6, 1.0f / 3}, {1, 0.85f}, {0.75f, 1}, {0.6f, 0.5f}, {0.25f, 0.2f}}, true},
          {{{0.6f, 0.5f}, {5.0f / 6, 1.0f / 3}, {0.6f, 0.5f}}, false}}},
        {19,
         {{{{0.25f, 1}, {0, 0.75f}, {0, 0.25f}, {0.75f, 0}, {1, 0.25f}, {1, 0.75f}}, true},
          {{{0.25f, 1}, {0.25f, 0.5f}}, false},
          {{{0.25f, 0.5f}, {1, 0.25f}}, false},
          {{{0.25f, 0.5f}, {0, 0.25f}}, false}}},
        {20,
         {{{{0, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {0.5f, 1}}, true},
          {{{0.5f, 0.5f}, {0, 0.5f}}, false},
          {{{0.5f, 0.5f}, {0.5f, 1}}, false},
          {{{0.5f, 0.5f}, {1, 0}}, false}}},
        {21,
         {{{{0.4f, 1}, {0, 0.75f}, {0, 0.5f}, {0.4f, 0.75f}}, true},
          {{{0.4f, 0.75f}, {0, 0.5f}, {0.6f, 0}, {1, 0.25f}}, true},
          {{{1, 0.25f}, {1, 0.5f}, {0.4f, 1}, {0.4f, 0.75f}}, true}}},
        {22,
         {{{{0, 0.4f}, {0.5f, 0.8f}, {0.5f, 1}, {0, 0.6f}}, true},
          {{{0, 0.4f}, {0.5f, 0.8f}, {1, 0.4f}, {0.5f, 0}}, true},
          {{{0.5f, 0.8f}, {0.5f, 1}, {1, 0.6f}, {1, 0.4f}}, true}}},
        {23,
         {{{{0, 1}, {0, 0.75f}, {0.5f, 0}, {1, 0}, {1, 0.25f}, {0.5f, 1}}, true},
          {{{0.5f, 0.75f}, {0, 0.75f}}, false},
          {{{0.5f, 0.75f}, {0.5f, 1}}, false},
          {{{0.5f, 0.75f}, {1, 0}}, false}}},
        {24,
         {{{{0.4f, 1}, {0, 0.75f}, {0, 0.25f}, {0.4f, 0.5f}}, true},
          kGable,
          {{{1, 0}, {1, 0.5f}, {0.4f, 1}, {0.4f, 0.5f}}, true},
          kRoof}},
    };
    return kinds;
}

// The railings of the bridges 14 and 15: 20 units tall over their lower edges.
std::vector<MapFigure> Railings(int32_t nKind)
{
    // Each pair is the lower edge of one railing, left end first. Kind 15's edges are kind 14's
    // with the ends' heights exchanged.
    const MapPoint edges14[2][2] = {{{0.2f, 8.0f / 15}, {0.8f, 2.0f / 15}}, {{0.2f, 13.0f / 15}, {0.8f, 7.0f / 15}}};
    const MapPoint edges15[2][2] = {{{0.2f, 2.0f / 15}, {0.8f, 8.0f / 15}}, {{0.2f, 7.0f / 15}, {0.8f, 13.0f / 15}}};
    std::vector<MapFigure> out;
    // The corners go along the lower edge and back along the upper one, so the sides do not cross.
    // In a frame 150 high, 8/15 puts a lower corner at 80 and the upper one at 60, whatever the
    // frame's size does to the slope. Any kind but 14 gets the edges of 15.
    for (const auto& e : nKind == 14 ? edges14 : edges15)
        out.push_back({{e[0], e[1], {e[1].a, e[1].b, 0, -20}, {e[0].a, e[0].b, 0, -20}}, true});
    return out;
}

// A box's four values truncated to whole units.
RectF Truncated(float x, float y, float w, float h)
{
    // Each value is cut by itself, so the far edge can move by more than one unit: x 10.6 and
    // width 20.6 become 10 and 20, ending at 30 instead of 31.2.
    return RectF(std::trunc(x), std::trunc(y), std::trunc(w), std::trunc(h));
}

// The map's fixed colours.
constexpr Gdiplus::ARGB kAsphalt = 0xFF8A8A8A;
constexpr Gdiplus::ARGB kWater = 0xFF58DCF6;
constexpr Gdiplus::ARGB kBridgeSide = 0xFFC0C0C0;
constexpr Gdiplus::ARGB kBridgeEnd = 0xFFD4D4D4;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kRoofRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kPinHole = 0xFF444444;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;

// The water under the bridges 14 and 15.
const MapFigure kWater14 = {{{0, 0.25f}, {0, 0}, {1, 0.75f}, {1, 1}}, true};
// Kind 14's water turned upside down. In both kinds the water slopes against the road, so the two
// cross under the bridge.
const MapFigure kWater15 = {{{0, 1}, {0, 0.75f}, {1, 0}, {1, 0.25f}}, true};
// The side face of the bridges 8 and 9, and their end face.
const MapFigure kBridgeSideFace = {{{0.1f, 8.0f / 15, 16, -5},
                                    {0.1f, 8.0f / 15, 8, 5},
                                    {0.1f, 8.0f / 15},
                                    {0.1f, 11.0f / 30},
                                    {0.8f, 0.6f},
                                    {0.8f, 23.0f / 30},
                                    {0.8f, 23.0f / 30, -8, -2},
                                    {0.8f, 23.0f / 30, -16, -12}},
                                   true};
// Shares the edge from (0.8, 0.6) to (0.8, 23/30) with the side face; move both together or a gap
// opens.
const MapFigure kBridgeEndFace = {{{0.95f, 0.65f}, {0.8f, 0.6f}, {0.8f, 23.0f / 30}}, true};
// The tip is the third point, (0.2, 0.7), so the arrow points down the road towards its lower left
// end.
const MapFigure kOneWayArrow = {{{0.4f, 0.65f},
                                 {0.4f, 11.0f / 15},
                                 {0.2f, 0.7f},
                                 {0.4f, 0.4f},
                                 {0.4f, 29.0f / 60},
                                 {0.8f, 13.0f / 60},
                                 {0.8f, 23.0f / 60}},
                                true};
// The upper-left zebra crossing: its two edges and four bars.
const MapPoint kZebra[6][2] = {
    {{0.475f, 19.0f / 60}, {0.225f, 29.0f / 60}}, {{0.4f, 4.0f / 15}, {0.15f, 13.0f / 30}},
    {{0.275f, 0.45f}, {0.2f, 0.4f}},              {{0.325f, 5.0f / 12}, {0.25f, 11.0f / 30}},
    {{0.375f, 23.0f / 60}, {0.3f, 1.0f / 3}},     {{0.425f, 0.35f}, {0.35f, 0.3f}},
};
// The white openings of the façades 27 and 28: x, y, width, height as fractions of the frame,
// with page units added to y and taken from the height.
struct Opening {
    // dx shifts x as dy shifts y, and dh is negative to shorten. In a 100 by 50 frame at the
    // origin, kind 28's first opening becomes x 1, y 1, width 5, height 48.
    float a, b, fw, fh, dx, dy, dh;
};
// One opening per quarter of the width, alternately in the lower and the upper half, which leaves
// a chequered pattern on the black ground.
constexpr Opening kOpenings27[] = {
    {0, 0.5f, 0.25f, 0.5f, 0, 0, 0},
    {0.25f, 0, 0.25f, 0.5f, 0, 0, 0},
    {0.5f, 0.5f, 0.25f, 0.5f, 0, 0, 0},
    {0.75f, 0, 0.25f, 0.5f, 0, 0, 0},
};
// Upright strips that widen to the right, kept a unit clear of the frame's top and bottom; the
// ground right of 0.6 stays black.
constexpr Opening kOpenings28[] = {
    {0, 0, 0.05f, 1, 1, 1, -2},
    {0.1f, 0, 0.05f, 1, 0, 1, -2},
    {0.2f, 0, 0.1f, 1, 0, 1, -2},
    {0.4f, 0, 0.2f, 1, 0, 1, -2},
};

// The brush and pen the caller lent, recoloured; a missing one is left alone.
void Recolour(Gdiplus::SolidBrush* pBrush, Gdiplus::ARGB argb)
{
    // The colour stays on the lent object after the paint, so each stage of the painter has to set
    // the one it needs.
    if (pBrush)
        pBrush->SetColor(Gdiplus::Color(argb));
}
void Recolour(Gdiplus::Pen* pPen, Gdiplus::ARGB argb)
{
    if (pPen)
        pPen->SetColor(Gdiplus::Color(argb));
}

} // namespace

// Adds the table's figures first, then what the table cannot hold: railings, ellipses, the pin,
// the star and the façade rectangle. It also writes ratios and an angle into the shape, so
// building an outline is not free of side effects.
void CDrawObject::Build3DDirectionMapPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    switch (m_nShapeKind) {
    case 19:
    case 20:
    case 23:
        // These assignments replace whatever ratios the shape held, on every build of these kinds,
        // including the one each paint makes.
        m_fAdjust1 = 0.5f;
        m_fAdjust2 = 0.5f;
        break;
    case 21:
    case 24:
    case 25:
        m_fAdjust1 = 0.5f;
        m_fAdjust2 = 0.15f;
        break;
    default: break;
    }
    for (const MapKind& k : MapKinds())
        if (k.nKind == m_nShapeKind)
            for (const MapFigure& figure : k.figures)
                AddFigure(pPath, f, figure);
    switch (m_nShapeKind) {
    case 14:
    case 15:
        for (const MapFigure& railing : Railings(m_nShapeKind))
            AddFigure(pPath, f, railing);
        pPath->SetFillMode(Gdiplus::FillModeWinding);
        break;
    case 17:
        pPath->AddEllipse(x, y, w, h);
        // Under alternate filling the inner ellipse is a hole and the piece a ring. In a frame 100
        // wide the hole starts at 25 and is 50 wide.
        pPath->AddEllipse(Truncated(x + w / 4, y + h / 4, w / 2, h / 2));
        break;
    case 25: Build3DDirectionMapPin(pPath, x, y, w, h); break;
    case 26: {
        const RectF box = Truncated(x + w / 4, y + h / 4, w / 2, h / 2);
        pPath->AddEllipse(box);
        // The rim between the two ellipses is 4 units wide at any size: a box 50 wide holds an
        // inner ellipse 42 wide.
        pPath->AddEllipse(RectF(box.X + 4, box.Y + 4, box.Width - 8, box.Height - 8));
        // Set just before the star is built, and left on the shape afterwards.
        m_fAdjust2 = 0.2f;
        m_nShapeAngle = 90;
        BuildStarShape5Path(pPath, x, y, w, h);
        break;
    }
    case 27:
    case 28: pPath->AddRectangle(RectF(x, y, w, h)); break;
    default: break;
    }
}

void CDrawObject::Build3DDirectionMapPin(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    // Built in a path of its own so that the arc cannot connect to a figure the caller left open.
    GraphicsPath pin;
    // The upper half of an ellipse in the frame's top half, swept from its left end over the top
    // to its right end at a quarter of the height. The curves then run down to the tip at (0.5, 1)
    // and back up. The arc's box is truncated and the curves are not, so a short line may join
    // them.
    pin.AddArc(Truncated(x, y, w, h / 2), 180.0f, 180.0f);
    pin.AddBezier(f({1, 0.25f}), f({1, 0.5f}), f({0.5f, 0.75f}), f({0.5f, 1}));
    pin.AddBezier(f({0.5f, 1}), f({0.5f, 0.75f}), f({0, 0.5f}), f({0, 0.25f}));
    pin.CloseFigure();
    pPath->AddPath(&pin, FALSE);
    // A fixed 8 units across, whatever the frame. The painter fills the same box with the hole
    // colour, so the two expressions must stay alike.
    pPath->AddEllipse(Truncated(x + w / 2 - 4, y + h / 4 - 4, 8, 8));
}

// Paints from the bottom up: water under the bridges 14 and 15, then the outline in its base
// colours, then each kind's details. The later layers cover the earlier ones, so the order
// matters, and the lent pen and brush come back recoloured.
void CDrawObject::Draw3DDirectionMap(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                                     Gdiplus::SolidBrush* pSolid, Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    // A map piece is always solidly filled in its own colours.
    m_bFilled = 1;
    // Like the flag above, this is written to the shape itself and outlasts the paint.
    m_nFillType = 1;
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const Gdiplus::ARGB fill = Gdiplus::Color::FromCOLORREF(m_clrFill, 0xFF).GetValue();
    // A figure with the path effects applied, filled with the brush and drawn with the pen.
    auto paintFigure = [&](const std::vector<MapFigure>& figures, Gdiplus::Brush* pBrush) {
        // A fresh path per call leaves the main outline untouched, which the gradient kinds fill a
        // second time further down.
        GraphicsPath path;
        for (const MapFigure& figure : figures)
            AddFigure(&path, f, figure);
        ApplyPathEffects(&path, nullptr);
        pGraphics->FillPath(pBrush, &path);
        pGraphics->DrawPath(pPen, &path);
    };
    GraphicsPath path;
    // Water goes first so that the road and its railings cover it where they cross.
    if (m_nShapeKind == 14 || m_nShapeKind == 15) {
        Recolour(pSolid, kWater);
        Recolour(pPen, kWater);
        paintFigure({m_nShapeKind == 14 ? kWater14 : kWater15}, pSolid);
    }
    // Needed after the water too, whose colour would otherwise carry over to the road.
    Recolour(pSolid, kAsphalt);
    Recolour(pPen, kAsphalt);
    // Exceptions to asphalt: kind 12 is kind 1's band as a river, in water colour inside and out;
    // 18 and 25 take the shape's own fill but keep the asphalt outline; 27 and 28 get a black
    // ground for their white openings.
    switch (m_nShapeKind) {
    case 12:
        Recolour(pSolid, kWater);
        Recolour(pPen, kWater);
        break;
    case 18:
    case 25: Recolour(pSolid, fill); break;
    case 27:
    case 28: Recolour(pSolid, kBlack); break;
    default: break;
    }
    FinishEffectedOutline(&path, &CDrawObject::Build3DDirectionMapPath, r);
    pGraphics->FillPath(pSolid, &path);
    pGraphics->DrawPath(pPen, &path);

    switch (m_nShapeKind) {
    case 8:
    case 9: {
        // The pen changes with the brush, so the side face shows no asphalt edge against the road.
        Recolour(pSolid, kBridgeSide);
        Recolour(pPen, kBridgeSide);
        paintFigure({kBridgeSideFace}, pSolid);
        // The end face stays where the frame puts it.
        GraphicsPath end;
        AddFigure(&end, f, kBridgeEndFace);
        Gdiplus::SolidBrush endBrush{Gdiplus::Color(kBridgeEnd)};
        pGraphics->FillPath(&endBrush, &end);
        break;
    }
    case 10: {
        // A pen of its own, 2 units wide, keeps the lent one as it is. The stripes come straight
        // from the frame, without the path effects.
        Gdiplus::Pen zebra(Gdiplus::Color(kWhite), 2.0f);
        // The upper-left crossing, then mirrored through the centre, across the vertical
        // and across the horizontal centre line.
        const bool mirrors[4][2] = {{false, false}, {true, true}, {true, false}, {false, true}};
        for (const auto& m : mirrors)
            for (const auto& line : kZebra) {
                // Mirroring takes a fraction from 1: the first point (0.475, 19/60) becomes
                // (0.525, 19/60) across the vertical centre line and (0.475, 41/60) across the
                // horizontal one. Four passes of six lines draw 24 in all.
                auto at = [&](const MapPoint& p) { return f({m[0] ? 1 - p.a : p.a, m[1] ? 1 - p.b : p.b}); };
                pGraphics->DrawLine(&zebra, at(line[0]), at(line[1]));
            }
        break;
    }
    case 11: {
        Gdiplus::Pen centreLine(Gdiplus::Color(kWhite), 1.0f);
        // Dash lengths count in pen widths; at width 1 that is 8 units drawn and 8 left out.
        const float dashes[] = {8, 8, 8, 8};
        centreLine.SetDashPattern(dashes, 4);
        // Both ends halve the road's edge: 1/6 lies midway between 0 and 1/3 on the left, 5/6
        // midway between 2/3 and 1 on the right.
        pGraphics->DrawLine(&centreLine, f({0, 1.0f / 6}), f({1, 5.0f / 6}));
        break;
    }
    case 14:
    case 15:
        Recolour(pSolid, fill);
        // The railings are already part of the outline; this second painting puts the shape's own
        // fill colour over them, with the asphalt pen around it.
        paintFigure(Railings(m_nShapeKind), pSolid);
        break;
    case 16:
        // Only the brush turns white; the asphalt pen lets the arrow's edge merge with the road.
        Recolour(pSolid, kWhite);
        paintFigure({kOneWayArrow}, pSolid);
        break;
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        // The gradient covers the asphalt body and the inner half of its stroke, so the outline is
        // drawn once more on top.
        pGraphics->FillPath(pGradient, &path);
        pGraphics->DrawPath(pPen, &path);
        // Gable and roof lie over the gradient and must follow it, or it would hide their white
        // and red.
        if (m_nShapeKind == 24) {
            Recolour(pSolid, kWhite);
            paintFigure({kGable}, pSolid);
            Recolour(pSolid, kRoofRed);
            paintFigure({kRoof}, pSolid);
        }
        break;
    case 25: {
        Gdiplus::SolidBrush hole{Gdiplus::Color(kPinHole)};
        pGraphics->FillEllipse(&hole, Truncated(r.X + r.Width / 2 - 4, r.Y + r.Height / 4 - 4, 8, 8));
        break;
    }
    // Kind 26 is not among the exceptions above, so the brush passed on still holds asphalt.
    case 26: FillStarShape5(pGraphics, pSolid); break;
    case 27:
    case 28: {
        Gdiplus::SolidBrush white{Gdiplus::Color(kWhite)};
        // Truncation can leave a unit of black between neighbours: at a width of 90 from 0, kind
        // 27's second opening covers 22 to 44 and the third starts at 45.
        for (const Opening& o : m_nShapeKind == 27 ? std::vector<Opening>(std::begin(kOpenings27), std::end(kOpenings27))
                                                   : std::vector<Opening>(std::begin(kOpenings28), std::end(kOpenings28)))
            pGraphics->FillRectangle(&white, Truncated(r.X + o.a * r.Width + o.dx, r.Y + o.b * r.Height + o.dy,
                                                       o.fw * r.Width, o.fh * r.Height + o.dh));
        break;
    }
    default: break;
    }
}
