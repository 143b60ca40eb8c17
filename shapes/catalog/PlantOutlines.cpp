// Outline builders of Plant (category 6): kinds 1-29.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Half a turn in radians, used by Polar alone. The literal lands one float step below the float
// nearest to pi, so a turn of 360 degrees ends a hair short of where 0 degrees starts.
constexpr float kPi = 3.1415925f;
// Shared by the splines here so that separately added curves bend alike. At 0 a cardinal spline
// would become straight lines between its points; larger values round it more.
constexpr float kTension = 0.5f;

// The frame a builder draws in: design points are fractions of it, with offsets in page units.
struct Frame {
    // Left, top, width and height in page units, y growing downward, so fy = 0 is the top edge and
    // fy = 1 the bottom.
    float x, y, w, h;
    // The offsets are added after scaling and so keep their size when the shape is resized. In a
    // 100 x 200 frame at (10, 20), D(0.5, 0.4, -3) gives (10 + 50 - 3, 20 + 80) = (57, 100).
    PointF D(float fx, float fy, float dx = 0, float dy = 0) const { return PointF(x + fx * w + dx, y + fy * h + dy); }
    float Cx() const { return x + w / 2; }
};

// Because y grows downward, angles run clockwise on the page: 0 points right, 90 down, -90 up.
// Polar((0, 0), 10, 90) is about (0, 10), below the centre. Angles outside 0 to 360 need no
// wrapping.
PointF Polar(PointF c, float r, float degrees)
{
    const float t = degrees * kPi / 180;
    return PointF(c.X + r * std::cos(t), c.Y + r * std::sin(t));
}

// An open cardinal curve continuing the path's open figure.
void Curve(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    // GDI+ links the first point to the open figure's last one with a straight line, which has no
    // length when callers repeat that last point. Each call fits its own spline, so the tangent is
    // not carried over the seam. Builders split an outline into several calls where they want a
    // corner.
    pPath->AddCurve(points.begin(), Gdiplus::INT(points.size()), kTension);
}

// The same points forward and back in one open figure, so that the line encloses no area.
void CurveThereAndBack(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    // Without a new figure, GDI+ would draw a line from the end of whatever was added before to
    // the first point here.
    pPath->StartFigure();
    Curve(pPath, points);
    // The elements of an initializer_list are const, so they are copied before being reversed in
    // place.
    std::vector<PointF> back(points.begin(), points.end());
    std::reverse(back.begin(), back.end());
    // The way back begins on the turning point, where the way out ended. An open cardinal spline
    // gives the same trace in either direction, so the return lies on the first pass.
    pPath->AddCurve(back.data(), Gdiplus::INT(back.size()), kTension);
}

// The spline runs smoothly from the last point to the first, so callers must not repeat the first
// point at the end. The call makes a closed figure of its own and needs no StartFigure.
void ClosedCurve(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->AddClosedCurve(points.begin(), Gdiplus::INT(points.size()), kTension);
}

// Continues the open figure. If p1 is not the figure's current point, a straight line joins the
// two, so chained calls repeat the previous end point.
void Bezier(GraphicsPath* pPath, PointF p1, PointF p2, PointF p3, PointF p4)
{
    pPath->AddBezier(p1, p2, p3, p4);
}

// A Bezier that begins a figure of its own.
void OwnBezier(GraphicsPath* pPath, PointF p1, PointF p2, PointF p3, PointF p4)
{
    pPath->StartFigure();
    pPath->AddBezier(p1, p2, p3, p4);
}

// A NaN or infinity in either coordinate would spread through Polar into every point of a petal,
// so the flower entry point tests its centre with this first.
bool Finite(PointF p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// The 6-unit stem from the stem top `ys` down to the bottom edge.
void AddStemPolygon(GraphicsPath* pPath, const Frame& f, float ys)
{
    // Listed round the outline: top left, top right, bottom right, bottom left. AddPolygon closes
    // it, and the 3-unit offsets hold the width at 6 units in any frame.
    const PointF stem[] = {f.D(0.5f, ys, -3), f.D(0.5f, ys, 3), f.D(0.5f, 1, 3), f.D(0.5f, 1, -3)};
    pPath->AddPolygon(stem, 4);
}

// The stem and the two leaves of the rose and the sun flower.
void AddStandardStemAndLeaves(GraphicsPath* pPath, const Frame& f)
{
    // The stem top at 0.4 of the height is where the rose's cup has its lowest point; moving one
    // means moving the other.
    AddStemPolygon(pPath, f, 0.4f);
    // The left leaf is two separate open figures, lower edge out and upper edge back, which meet
    // at the tip (1/12, 0.45). Its base is shifted by -3 to sit on the stem's left side.
    OwnBezier(pPath, f.D(0.5f, 0.625f, -3), f.D(0.25f, 0.625f), f.D(2.0f / 15, 0.45f), f.D(1.0f / 12, 0.45f));
    OwnBezier(pPath, f.D(1.0f / 12, 0.45f), f.D(0.2f, 0.45f), f.D(0.3f, 0.45f), f.D(0.5f, 0.625f, -3));
    // The right leaf is built the same way from 0.75 of the height, its base shifted by +3 onto
    // the stem's right side.
    OwnBezier(pPath, f.D(0.5f, 0.75f, 3), f.D(0.75f, 0.75f), f.D(0.85f, 0.625f), f.D(0.9f, 0.625f));
    OwnBezier(pPath, f.D(0.9f, 0.625f), f.D(0.75f, 0.625f), f.D(0.55f, 0.625f), f.D(0.5f, 0.75f, 3));
}

// Kinds 1, 2 and 6: n petals from the centre, evenly spread.
void AddRadialPetals(GraphicsPath* pPath, int32_t nKind, PointF c, float r, int32_t n, float a1, float a2)
{
    // Dividing 360 by the whole petal count closes the ring exactly, even when the requested angle
    // does not divide 360. An angle of 50 gives n = 7 and a step of about 51.4. The caller
    // guarantees n of at least 1.
    const float s = 360.0f / float(n);
    // Half the petal's opening in degrees at its shoulder. With n = 8 and a1 = 0.5, kinds 1 and 2
    // get 1.2 * 0.5 * 45 = 27 and kind 6 gets 11.25, a much slimmer petal.
    const float beta = (nKind == 6 ? 0.5f : 1.2f) * a1 * s;
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s;
        // Kind 1 needs just the centre, two shoulders and one tip point, which the spline rounds
        // off.
        if (nKind == 1) {
            ClosedCurve(pPath, {c, Polar(c, rin, t - beta), Polar(c, r, t), Polar(c, rin, t + beta)});
            continue;
        }
        // Kinds 2 and 6 add a narrow neck, 5 degrees either side at 0.3 of the shoulder radius,
        // and list the tip twice. At a doubled point the spline takes one tangent from the side
        // before and another from the side after, so the tip becomes a corner instead of a round
        // end.
        ClosedCurve(pPath, {c, Polar(c, 0.3f * rin, t - 5), Polar(c, rin, t - beta), Polar(c, 0.85f * r, t - 5),
                            Polar(c, r, t), Polar(c, r, t), Polar(c, 0.85f * r, t + 5), Polar(c, rin, t + beta),
                            Polar(c, 0.3f * rin, t + 5)});
    }
}

// Kind 3: n outer petals from the inner radius, n inner ones between them.
void AddRingPetals(GraphicsPath* pPath, PointF c, float r, int32_t n, float a1, float a2)
{
    const float s = 360.0f / float(n);
    const float beta = 0.5f * a1 * s;
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s;
        // a1 works twice here: through beta it sets the angular width, and as a1 * r it sets the
        // radius at which the petal is widest. a2 sets where the petal starts, so the middle of
        // the flower stays open.
        ClosedCurve(pPath, {Polar(c, rin, t), Polar(c, a1 * r, t - beta), Polar(c, r, t), Polar(c, a1 * r, t + beta)});
    }
    // The second pass is turned by half a step: with n = 8 the outer petals lie at 0, 45, 90 and
    // so on, the inner ones at 22.5, 67.5 and so on. Their shoulder and tip stay at 0.5 and 0.6 of
    // the radius whatever the ratios.
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s + s / 2;
        ClosedCurve(pPath, {Polar(c, rin, t), Polar(c, 0.5f * r, t - beta), Polar(c, 0.6f * r, t),
                            Polar(c, 0.5f * r, t + beta)});
    }
}

// Kinds 4 and 5: petals stepped by the angle itself, then twice as many small ones by its half.
void AddSteppedPetals(GraphicsPath* pPath, PointF c, float r, int32_t a, int32_t n, float a1, float a2)
{
    // Derived from the angle a itself, not from 360 / n as in the radial petals, so the petal
    // width follows the stored angle directly.
    const float beta = 1.2f * a1 * float(a);
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        // Steps of a leave the remainder of 360 / a as a wider gap before the first petal. For a =
        // 50 there are 7 petals at 0 to 300, and the last gap is 60 degrees.
        const float t = float(i) * float(a);
        ClosedCurve(pPath, {c, Polar(c, rin, t - beta), Polar(c, r, t), Polar(c, rin, t + beta)});
    }
    // The small petals reach 0.15 w and 0.25 w of a flower w wide.
    const float w = 2 * r;
    // a / 2 is an integer division: a = 45 steps by 22, so the 16 small petals stand at 0, 22, 44
    // up to 330. They are a quarter as wide in angle as the large ones and share their centre.
    for (int32_t j = 0; j < 2 * n; ++j) {
        const float t = float(j) * float(a / 2);
        ClosedCurve(pPath, {c, Polar(c, 0.15f * w, t - beta / 4), Polar(c, 0.25f * w, t),
                            Polar(c, 0.15f * w, t + beta / 4)});
    }
}

// One Lotus petal: base, the controls out, the tip, the controls back.
struct LotusPetal {
    // Points are fractions of the frame, in drawing order: base, two controls out, tip, two
    // controls back. The second Bezier returns to the same base.
    float bx, by, o1x, o1y, o2x, o2y, tx, ty, b1x, b1y, b2x, b2y;
};
// The first entry must stay the upright middle petal, because the filled lotus stops after it. The
// other six are left and right pairs mirrored about x = 0.5, so a change to one needs the same
// change, as 1 - x, in its partner.
constexpr LotusPetal kLotusPetals[] = {
    {0.5f, 0.75f - 1.0f / 15, 0.5f - 2.0f / 15, 0.65f, 1.0f / 3, 0.475f, 0.5f, 0.25f, 2.0f / 3, 0.45f,
     0.5f + 2.0f / 15, 0.65f},
    {0.5f, 0.7f, 0.375f, 0.875f, 0.25f, 0.65f, 1.0f / 6, 0.75f, 0.25f, 0.6f, 0.375f, 0.8f},
    {0.5f, 0.7f, 0.625f, 0.875f, 0.75f, 0.65f, 5.0f / 6, 0.75f, 0.75f, 0.6f, 0.625f, 0.8f},
    {0.5f, 0.7f, 0.375f, 0.7f, 0.25f, 0.55f, 0.125f, 0.5f, 0.25f, 0.5f, 0.375f, 0.65f},
    {0.5f, 0.7f, 0.625f, 0.7f, 0.75f, 0.55f, 0.875f, 0.5f, 0.75f, 0.5f, 0.625f, 0.65f},
    {0.5f, 0.7f, 0.375f, 0.65f, 11.0f / 32, 0.525f, 0.3125f, 0.45f, 0.375f, 0.45f, 0.375f, 0.65f},
    {0.5f, 0.7f, 0.625f, 0.65f, 21.0f / 32, 0.525f, 0.6875f, 0.45f, 0.625f, 0.45f, 0.625f, 0.65f},
};

// The indoor plants: each leaf a nine-point closed curve about the frame's centre.
struct IndoorFrame {
    // Centre of the frame, from which leaf and cluster positions are measured.
    PointF c;
    // The plant's unit of length, called R in the comments below.
    float r;
};

// Half the shorter side serves both directions, so the plant keeps its proportions in an oblong
// frame. A 200 x 100 frame at the origin gives the centre (100, 50) and a radius of 50.
IndoorFrame IndoorOf(float x, float y, float w, float h)
{
    return {PointF(x + w / 2, y + h / 2), std::min(w, h) / 2};
}

// Three leaves at 60 degrees either side of the direction and on it.
void AddLeafCluster(GraphicsPath* pPath, PointF base, float direction, float length,
                    const CDrawObject::PlantLeafProfile& profile)
{
    // The three leaves share one base point. A null path passes through here unharmed because
    // AddPlantLeaf returns on it.
    for (float turn : {-60.0f, 0.0f, 60.0f})
        CDrawObject::AddPlantLeaf(pPath, base, direction + turn, length, profile);
}

// Rings j = 1..5 of radius (1 - j/5) R, each turned by 5j degrees, `places` clusters per ring
// `step` degrees apart.
void AddClusterRings(GraphicsPath* pPath, const IndoorFrame& f, int places, float step,
                     const CDrawObject::PlantLeafProfile& profile)
{
    // Ring 1 lies at 0.8 R and ring 5 at radius 0, so the last clusters all grow from the centre.
    // The 5j turn moves the bases but is left out of the leaf direction, which gives the arms a
    // slight spiral. Three places make 5 * 3 * 3 = 45 leaves.
    for (int j = 1; j <= 5; ++j)
        for (int i = 0; i < places; ++i)
            AddLeafCluster(pPath, Polar(f.c, (1 - float(j) / 5) * f.r, step * float(i) + 5.0f * float(j)),
                           step * float(i), 0.35f * f.r, profile);
}

// Nine rings of 40 small broad leaves, ring k turned by `turns[k]` degrees, leaf i pointing
// `spread` * i degrees.
void AddLeafRings(GraphicsPath* pPath, const IndoorFrame& f, const float (&turns)[9], float spread)
{
    // Radii fall from R to 0.2 R. At 18 degrees a step, 40 leaves go round twice, so leaf 20
    // stands where leaf 0 does. With a spread of 72 it has turned 1440 degrees, four full turns,
    // and repeats leaf 0. With 60 it has turned 1200 and points 120 degrees away from it.
    for (int k = 0; k < 9; ++k)
        for (int i = 0; i < 40; ++i)
            CDrawObject::AddPlantLeaf(pPath, Polar(f.c, (1 - float(k) / 10) * f.r, 18.0f * float(i) + turns[k]),
                                      spread * float(i), 0.15f * f.r, CDrawObject::kPlantLeafBroad);
}

// One turn per ring, outermost first. AddLeafRings takes a reference to an array of exactly nine,
// so a table of another length does not compile.
constexpr float kRingTurns3[9] = {0, 10, 20, 30, 40, 50, 60, 70, 80};
// The sign alternates from ring to ring while the size grows by 6 degrees, so neighbouring rings
// twist opposite ways.
constexpr float kRingTurns5[9] = {0, 6, -12, 18, -24, 30, -36, 42, -48};

// Kind 14's five leaves: length in R and the angles of the eight points after the base.
struct BentLeaf {
    // Scales the whole leaf: 0.8 draws its tip at 0.8 R.
    float length;
    // Absolute page angles, not offsets from a leaf axis, paired by index with kBentLeafRadii.
    float angles[8];
};
// In each row the fourth and fifth angles are equal and fall on the two radii of 1, which doubles
// the tip point and keeps it sharp. The first leaf leaves the centre at -70, reaches its tip at
// -25 and returns along -25 to -30, so it curves to one side.
constexpr BentLeaf kIndoorPlant2Leaves[] = {
    {1.0f, {-70, -55, -35, -25, -25, -25, -25, -30}},
    {1.0f, {-10, 5, 25, 35, 35, 35, 30, 25}},
    {1.0f, {95, 100, 113, 120, 120, 127, 140, 145}},
    {0.8f, {-175, -170, -157, -150, -150, -143, -130, -125}},
    {0.9f, {-125, -120, -107, -100, -100, -93, -80, -75}},
};
// Distances for the way out, the doubled tip and the way back. Being symmetric, they leave the
// bend to the angles alone.
constexpr float kBentLeafRadii[8] = {0.12f, 0.4f, 0.75f, 1, 1, 0.75f, 0.4f, 0.12f};

// Kind 20's clusters: base offset from the centre in R, direction in degrees.
struct PlacedCluster {
    // Unlike the ring-built plants, the direction is independent of where the base lies.
    float bx, by, direction;
};
// Bases reach the rim and the leaves go further. The cluster at (-0.66, -1) points up at -90, so
// its middle leaf ends 1.35 R above the centre, which in a square frame is 0.35 R past the top
// edge. Do not take the frame as the bounds of this outline.
constexpr PlacedCluster kIndoorPlant8Clusters[] = {
    {0.3f, -0.3f, 30},    {-0.3f, 0.3f, 30},    {0.23f, 0.43f, 120},  {0.73f, -0.23f, -60},
    {0.53f, -0.73f, 240}, {0.23f, 0.3f, 100},   {-0.45f, -0.43f, -200}, {-0.63f, -0.3f, 68},
    {-0.23f, -0.73f, 90}, {-0.43f, 0.23f, 130}, {-0.83f, 0.43f, 98},  {-1, -0.7f, 310},
    {-1, 0.2f, 140},      {-0.66f, -1, -90},    {0, -1, 140},         {0, 0, -90},
    {0.8f, 0, 40},        {0.2f, 0.23f, 10},    {0.85f, 0.6f, -20},   {-1, -0.13f, 68},
    {0.73f, -0.63f, 190}, {-0.83f, -0.53f, 80}, {0, -0.13f, 58},      {-0.23f, -0.35f, 0},
};

// A design point of Leaf1 and Leaf8: a 20 x 20 grid from `ox`, counted upward from the bottom.
struct Grid {
    // `ox` is the page position of column 0. It lies inside the frame, so negative gx values are
    // normal and mean points to its left.
    float ox, y, w, h;
    // gy = 20 is the top edge and 0 the bottom. With ox = 100 and a 200 x 100 frame at the origin,
    // g(10, 13.6) is (100 + 100, 100 - 68) = (200, 32).
    PointF operator()(float gx, float gy) const { return PointF(ox + gx * w / 20, y + h - gy * h / 20); }
};

// The counterpart of Curve for points computed at run time. It also continues the open figure, so
// the caller starts and closes it.
void CurveOf(GraphicsPath* pPath, const std::vector<PointF>& points)
{
    pPath->AddCurve(points.data(), Gdiplus::INT(points.size()), kTension);
}

// Coordinates in twentieths of the frame's width and height, turned into page points by Grid.
struct GridPoint {
    float gx, gy;
};
// Runs from the tip at (-1, 19) down the right side to the foot of the stalk at (6.35, 4).
constexpr GridPoint kLeaf1First[] = {
    {-1, 19},      {-0.55f, 18},  {1, 17},       {2, 16},       {2.65f, 16.5f}, {3.1f, 16},     {3.3f, 15},
    {3.65f, 15.5f}, {4.15f, 14.5f}, {4.35f, 13},  {5.5f, 14.5f}, {5.65f, 14.6f}, {5.85f, 14.9f}, {6.25f, 14.4f},
    {6.85f, 15},   {7.15f, 14.8f}, {7.4f, 15.2f}, {8.35f, 16},   {8.75f, 12.6f}, {9.1f, 12.8f},  {8.75f, 12.5f},
    {8.55f, 11},   {9.5f, 11.4f},  {11.55f, 11},  {11.35f, 10.9f}, {10.35f, 9.4f}, {8.75f, 8.4f}, {9.75f, 8},
    {7.75f, 7},    {5.85f, 7.2f},  {7.05f, 4.3f}, {6.35f, 4},
};
// Starts across the stalk from the first list's end and climbs the left side. The last point must
// equal the first one of kLeaf1First, so that closing the figure adds no visible edge.
constexpr GridPoint kLeaf1Second[] = {
    {5.3f, 5.2f},  {4, 6.3f},     {3.3f, 5.5f},  {3, 5.3f},     {0.5f, 5},     {-1, 5.3f},    {-2.3f, 5.3f},
    {-2, 6.3f},    {-2.8f, 6.5f}, {-5.2f, 6.8f}, {-2.8f, 7.8f}, {-3, 8.3f},    {-2, 8.8f},    {-4.5f, 9.4f},
    {-4.2f, 9.7f}, {-6.7f, 11.8f}, {-5.6f, 12.6f}, {-4, 12.4f},  {-4.5f, 13},   {-3, 13.5f},   {-1.5f, 13},
    {-1.8f, 13.6f}, {-2, 14.5f},  {-1.5f, 14.3f}, {-1.8f, 15},  {-2, 15.8f},   {-1.5f, 15.9f}, {-1, 19},
};
// Leaf8's right half from the tip down; the left half mirrors it.
constexpr GridPoint kLeaf8Half[] = {
    {0, 20},       {0.35f, 19},   {0.75f, 18},   {1.3f, 17},    {1.65f, 16.5f}, {2.1f, 15.5f}, {2.75f, 15},
    {2.65f, 14.5f}, {2.35f, 13},  {2.35f, 13},   {4.35f, 13.4f}, {4.65f, 13.6f}, {4.85f, 13.7f}, {5.25f, 13.5f},
    {5.85f, 13.4f}, {7.15f, 13.6f}, {8.4f, 13.8f}, {10, 13.6f},  {10, 13.6f},   {7.1f, 11.8f}, {6.25f, 10.5f},
    {3.55f, 9},    {4.5f, 8.4f},  {5.55f, 8},    {6.05f, 6.9f}, {6.55f, 6.4f}, {6.55f, 6.4f}, {5.55f, 6},
    {4.75f, 5.6f}, {0.85f, 5.8f}, {1.15f, 1.3f}, {0.05f, 1},
};

// The length is deduced from the table, so adding or removing design points needs no other change.
// Order is kept, which matters because the points are an outline.
template <size_t N>
std::vector<PointF> OnGrid(const Grid& g, const GridPoint (&points)[N])
{
    std::vector<PointF> out;
    out.reserve(N);
    for (const GridPoint& p : points)
        out.push_back(g(p.gx, p.gy));
    return out;
}

// A leaflet of Leaf3 and Leaf5: from its stem point (moved `startDx` units) out through two
// points to its tip and back through two more to the stem point (moved `endDx`).
struct Leaflet {
    // Index into the stem array passed to AddLeaflets alongside this table. It is not checked, so
    // it must stay below that array's length.
    int stem;
    // Shifts in page units that put the leaflet's two ends on the edge of a stem drawn with a
    // width.
    float startDx, endDx;
    float o1x, o1y, o2x, o2y, tx, ty, b1x, b1y, b2x, b2y;
};
// Top to bottom in fractions of the frame. Both the leaflets and the stem are drawn from these
// points, so moving one keeps them attached.
constexpr PointF kLeaf3Stem[] = {{0.55f, 0.2f}, {0.57f, 0.4f}, {0.465f, 0.6f}, {0.45f, 0.82f}};
// Leaflets come in pairs, left then right, for each stem point. The -1 and 1 shifts match the
// edges of the two-unit stem; the topmost left leaflet starts on the stem's middle line instead.
constexpr Leaflet kLeaf3Leaflets[] = {
    {0, 0, -1, 0.51f, 0.1f, 0.435f, 0.06f, 0.4f, 0.05f, 0.425f, 0.07f, 0.5f, 0.14f},
    {0, 1, 1, 0.555f, 0.07f, 0.595f, 0.02f, 0.625f, 0, 0.6f, 0.05f, 0.56f, 0.14f},
    {1, -1, -1, 0.54f, 0.3f, 0.465f, 0.24f, 0.45f, 0.24f, 0.465f, 0.25f, 0.5f, 0.3f},
    {1, 1, 1, 0.59f, 0.32f, 0.64f, 0.26f, 0.675f, 0.25f, 0.65f, 0.28f, 0.61f, 0.34f},
    {2, -1, -1, 0.485f, 0.54f, 0.475f, 0.45f, 0.43f, 0.4f, 0.44f, 0.45f, 0.46f, 0.53f},
    {2, 1, 1, 0.5f, 0.54f, 0.56f, 0.5f, 0.625f, 0.5f, 0.59f, 0.52f, 0.505f, 0.56f},
    {3, -1, -1, 0.44f, 0.76f, 0.38f, 0.7f, 0.325f, 0.68f, 0.41f, 0.77f, 0.435f, 0.8f},
    {3, 1, 1, 0.475f, 0.72f, 0.53f, 0.66f, 0.58f, 0.65f, 0.56f, 0.67f, 0.51f, 0.725f},
};
// The last point is not the stem's end: the builder carries the line on to the bottom edge.
constexpr PointF kLeaf5Stem[] = {{0.45f, 0.2f}, {0.45f, 0.35f}, {0.475f, 0.5f}, {0.55f, 0.72f}, {0.675f, 0.95f}};
// The shifts are all 0 because this leaf's stem is a line without width.
constexpr Leaflet kLeaf5Leaflets[] = {
    {0, 0, 0, 0.42f, 0.2f, 0.325f, 0.1f, 0.3f, 0.05f, 0.325f, 0.07f, 0.39f, 0.1f},
    {0, 0, 0, 0.445f, 0.18f, 0.475f, 0.05f, 0.5f, 0, 0.51f, 0.1f, 0.475f, 0.18f},
    {1, 0, 0, 0.36f, 0.32f, 0.31f, 0.22f, 0.28f, 0.17f, 0.375f, 0.24f, 0.415f, 0.3f},
    {1, 0, 0, 0.5f, 0.25f, 0.57f, 0.15f, 0.6f, 0.1f, 0.56f, 0.27f, 0.5f, 0.34f},
    {2, 0, 0, 0.36f, 0.47f, 0.3f, 0.42f, 0.27f, 0.35f, 0.3f, 0.37f, 0.415f, 0.43f},
    {2, 0, 0, 0.525f, 0.42f, 0.63f, 0.35f, 0.68f, 0.3f, 0.66f, 0.38f, 0.575f, 0.47f},
    {3, 0, 0, 0.41f, 0.68f, 0.3f, 0.6f, 0.26f, 0.54f, 0.31f, 0.58f, 0.475f, 0.63f},
    {3, 0, 0, 0.6f, 0.62f, 0.73f, 0.56f, 0.8f, 0.5f, 0.75f, 0.59f, 0.64f, 0.68f},
    {4, 0, 0, 0.5f, 0.93f, 0.3f, 0.8f, 0.25f, 0.78f, 0.46f, 0.82f, 0.6f, 0.91f},
    {4, 0, 0, 0.775f, 0.9f, 0.85f, 0.84f, 0.95f, 0.68f, 0.85f, 0.76f, 0.74f, 0.84f},
};

// Both array lengths are deduced, which lets the two leaves share the code with tables of
// different sizes.
template <size_t S, size_t N>
void AddLeaflets(GraphicsPath* pPath, const Frame& f, const PointF (&stem)[S], const Leaflet (&leaflets)[N])
{
    for (const Leaflet& l : leaflets) {
        const PointF s = stem[l.stem];
        const PointF tip = f.D(l.tx, l.ty);
        pPath->StartFigure();
        // The way out and the way back are separate curves that meet at the tip, so the tip is a
        // corner rather than a rounded bend.
        Curve(pPath, {f.D(s.X, s.Y, l.startDx), f.D(l.o1x, l.o1y), f.D(l.o2x, l.o2y), tip});
        Curve(pPath, {tip, f.D(l.b1x, l.b1y), f.D(l.b2x, l.b2y), f.D(s.X, s.Y, l.endDx)});
        // Joins the two ends on the stem. Where startDx and endDx differ, as in Leaf3's first
        // leaflet with 0 and -1, this adds a one-unit edge; otherwise they coincide.
        pPath->CloseFigure();
    }
}

// The Christmas tree's crown, {fx, dy}: x a fraction of the width, y from the middle height in widths.
constexpr PointF kTreeCrown[] = {
    {0.5f, -0.5f}, {0.375f, -0.4f}, {0.45f, -0.4f}, {0.25f, -0.2f}, {0.4f, -0.2f},
    {0.125f, 0},   {0.3f, 0},       {0, 0.2f},      {1, 0.2f},      {0.7f, 0},
    {0.875f, 0},   {0.6f, -0.2f},   {0.75f, -0.2f}, {0.55f, -0.4f}, {0.625f, -0.4f},
};

} // namespace

// Turns the angle into a whole petal count and hands it to the helper for the kind. An angle of 45
// gives 8 petals, 50 gives 7 and 400 gives 0. Input that fails the checks, or a kind outside 1 to
// 6, leaves the path as it was.
void CDrawObject::AddPlantFlower(GraphicsPath* pPath, int32_t nKind, PointF center, float fRadius, int32_t nAngle,
                                 float fRatio1, float fRatio2)
{
    // An angle beyond 360 either way, or below 1, leaves no petal; nothing is divided by it.
    const int32_t n = nAngle >= 1 ? 360 / nAngle : 0;
    // The helpers rely on this test: some divide 360 by n, and none of them checks the path, the
    // centre or the radius again.
    if (!pPath || n < 1 || !std::isfinite(fRatio1) || !std::isfinite(fRatio2) || !Finite(center) ||
        !std::isfinite(fRadius))
        return;
    // The helpers see the ratios only after CatalogRatio, so each petal formula works on its
    // result and not on the raw arguments.
    const float a1 = CatalogRatio(fRatio1), a2 = CatalogRatio(fRatio2);
    switch (nKind) {
    case 1:
    case 2:
    case 6: AddRadialPetals(pPath, nKind, center, fRadius, n, a1, a2); break;
    case 3: AddRingPetals(pPath, center, fRadius, n, a1, a2); break;
    case 4:
    case 5: AddSteppedPetals(pPath, center, fRadius, nAngle, n, a1, a2); break;
    default: break;
    }
}

// Chooses the builder from m_nShapeKind. Builders append to the path and do not clear it. Kinds
// outside 1 to 29 add nothing. Note that 27 and 29 share one outline while 28 between them has its
// own.
void CDrawObject::BuildPlantKindPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    switch (m_nShapeKind) {
    case 1:
    case 2: BuildPlantFlower1Path(pPath, x, y, w, h); break;
    case 3: BuildPlantFlower3Path(pPath, x, y, w, h); break;
    case 4:
    case 5: BuildPlantFlower4Path(pPath, x, y, w, h); break;
    case 6: BuildPlantFlower6Path(pPath, x, y, w, h); break;
    case 7: BuildPlantRosePath(pPath, x, y, w, h); break;
    case 8: BuildPlantTulipPath(pPath, x, y, w, h); break;
    case 9: BuildPlantCallaLilyPath(pPath, x, y, w, h); break;
    case 10: BuildPlantSunFlowerPath(pPath, x, y, w, h); break;
    case 11: BuildPlantFlower11Path(pPath, x, y, w, h); break;
    case 12: BuildPlantLotusPath(pPath, x, y, w, h); break;
    case 13: BuildPlantIndoorPlant1Path(pPath, x, y, w, h); break;
    case 14: BuildPlantIndoorPlant2Path(pPath, x, y, w, h); break;
    case 15: BuildPlantIndoorPlant3Path(pPath, x, y, w, h); break;
    case 16: BuildPlantIndoorPlant4Path(pPath, x, y, w, h); break;
    case 17: BuildPlantIndoorPlant5Path(pPath, x, y, w, h); break;
    case 18: BuildPlantIndoorPlant6Path(pPath, x, y, w, h); break;
    case 19: BuildPlantIndoorPlant7Path(pPath, x, y, w, h); break;
    case 20: BuildPlantIndoorPlant8Path(pPath, x, y, w, h); break;
    case 21: BuildPlantLeaf1Path(pPath, x, y, w, h); break;
    case 22: BuildPlantLeaf2Path(pPath, x, y, w, h); break;
    case 23: BuildPlantLeaf3Path(pPath, x, y, w, h); break;
    case 24: BuildPlantLeaf4Path(pPath, x, y, w, h); break;
    case 25: BuildPlantLeaf5Path(pPath, x, y, w, h); break;
    case 26: BuildPlantLeaf6Path(pPath, x, y, w, h); break;
    case 27:
    case 29: BuildPlantChristmasTreePath(pPath, x, y, w, h); break;
    case 28: BuildPlantLeaf8Path(pPath, x, y, w, h); break;
    default: break;
    }
}

// The parametric flowers store the default petal angle in the shape before they use it.
int32_t CDrawObject::PlantPetalAngle()
{
    // Writes to the shape, so building a path can change the object. A stored 0 becomes 45, or 8
    // petals, and stays so for later calls. Negative angles are returned unchanged, and
    // AddPlantFlower then draws no petal.
    if (m_nShapeAngle == 0)
        m_nShapeAngle = 45;
    return m_nShapeAngle;
}

void CDrawObject::BuildPlantFlower(GraphicsPath* pPath, int32_t nKind, float x, float y, float w, float h)
{
    // Tested before PlantPetalAngle is reached, so a call with a null path does not store the
    // default angle either.
    if (!pPath)
        return;
    // Kinds 4 and 5 take their outer radius from the width alone.
    const float radius = nKind == 4 || nKind == 5 ? w / 2 : std::min(w, h) / 2;
    // Centres the flower in the frame. Arguments are taken from the shape's current adjustments on
    // each call, so the outline follows them without any cached state.
    AddPlantFlower(pPath, nKind, PointF(x + w / 2, y + h / 2), radius, PlantPetalAngle(), m_fAdjust1, m_fAdjust2);
}

void CDrawObject::BuildPlantFlower1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The kind is passed on from the shape because 1 and 2 have different petals. When called on a
    // shape of another kind this adds nothing.
    if (m_nShapeKind == 1 || m_nShapeKind == 2)
        BuildPlantFlower(pPath, m_nShapeKind, x, y, w, h);
}

void CDrawObject::BuildPlantFlower3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The kind is fixed here and does not depend on m_nShapeKind.
    BuildPlantFlower(pPath, 3, x, y, w, h);
}

void CDrawObject::BuildPlantFlower4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Also serves kind 5. Passing 4 for both is enough, since the radius choice and the petal
    // switch treat the two kinds alike.
    BuildPlantFlower(pPath, 4, x, y, w, h);
}

void CDrawObject::BuildPlantFlower6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Shares AddRadialPetals with kinds 1 and 2; the 6 selects the slimmer opening there.
    BuildPlantFlower(pPath, 6, x, y, w, h);
}

void CDrawObject::BuildPlantRosePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The line on which the heart's arcs and the cup's upper corners lie. The other heights are
    // set close around it, so it cannot be moved alone.
    const float top = 1.0f / 16;
    // The heart: four arcs chained across the top line.
    pPath->StartFigure();
    Curve(pPath, {f.D(0.425f, top), f.D(0.5f, 3.0f / 64), f.D(0.6f, top)});
    Curve(pPath, {f.D(0.6f, top), f.D(0.5f, 5.0f / 64), f.D(0.37f, top)});
    Curve(pPath, {f.D(0.37f, top), f.D(0.5f, 1.0f / 32), f.D(0.68f, top)});
    Curve(pPath, {f.D(0.68f, top), f.D(0.5f, 3.0f / 32), f.D(0.27f, top)});
    // The inner petal.
    pPath->StartFigure();
    Curve(pPath, {f.D(0.77f, top), f.D(0.5f, 1.0f / 64), f.D(0.27f, top)});
    // Both sides of this petal meet at (0.5, 0.4), the foot of the flower, which the cup's curves
    // also use.
    Bezier(pPath, f.D(0.27f, top), f.D(0.5f, 0.15f), f.D(0.25f, 0.35f), f.D(0.5f, 0.4f));
    Bezier(pPath, f.D(0.5f, 0.4f), f.D(0.5f, 0.25f), f.D(0.725f, 3.0f / 32), f.D(0.725f, 3.0f / 32));
    // Adds the short edge from (0.725, 3/32) back to the petal's start at (0.77, 1/16).
    pPath->CloseFigure();
    // The cup.
    OwnBezier(pPath, f.D(0.5f, 0.4f), f.D(0.5f, 0.25f), f.D(0.7f, 3.0f / 32), f.D(0.825f, top));
    // The control at 1.1 of the width, like the one at -0.1 in the next curve, lies outside the
    // frame to pull the side outward. The curve itself stays inside, no further right than about
    // 0.83 of the width.
    Bezier(pPath, f.D(0.825f, top), f.D(0.65f, 3.0f / 32), f.D(1.1f, 0.4f), f.D(0.5f, 0.4f));
    Bezier(pPath, f.D(0.5f, 0.4f), f.D(-0.1f, 0.4f), f.D(0.35f, 3.0f / 32), f.D(0.175f, top));
    Bezier(pPath, f.D(0.175f, top), f.D(0.5f, 5.0f / 64), f.D(0.25f, 0.35f), f.D(0.5f, 0.4f));
    // A filled rose is the flower alone; the stem and leaves belong to the unfilled outline.
    if (!m_bFilled)
        AddStandardStemAndLeaves(pPath, f);
}

void CDrawObject::BuildPlantTulipPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The cup, one open figure.
    pPath->StartFigure();
    // The cup goes clockwise from the top middle, down the right side to (0.5, 0.35) and up the
    // left. It ends on its starting point, so it looks closed without a CloseFigure.
    Curve(pPath, {f.D(0.5f, 0), f.D(5.0f / 9, 0.05f), f.D(9.0f / 16, 1.0f / 15)});
    Curve(pPath, {f.D(9.0f / 16, 1.0f / 15), f.D(5.0f / 8, 1.0f / 35), f.D(2.0f / 3, 1.0f / 40)});
    Bezier(pPath, f.D(2.0f / 3, 1.0f / 40), f.D(7.0f / 12, 0.15f), f.D(1, 0.35f), f.D(0.5f, 0.35f));
    Bezier(pPath, f.D(0.5f, 0.35f), f.D(0, 0.35f), f.D(5.0f / 12, 0.15f), f.D(1.0f / 3, 1.0f / 40));
    Curve(pPath, {f.D(1.0f / 3, 1.0f / 40), f.D(3.0f / 8, 1.0f / 35), f.D(7.0f / 16, 1.0f / 15)});
    Curve(pPath, {f.D(7.0f / 16, 1.0f / 15), f.D(4.0f / 9, 0.05f), f.D(0.5f, 0)});
    // The petal lines, out and back so that they enclose nothing.
    OwnBezier(pPath, f.D(0.5f, 0.35f), f.D(0.5f, 0.15f), f.D(7.0f / 15, 1.0f / 8), f.D(7.0f / 16, 1.0f / 15));
    // The same Bezier with its four points in reverse order, which retraces the line exactly. If a
    // control changes, it must change in both calls.
    Bezier(pPath, f.D(7.0f / 16, 1.0f / 15), f.D(7.0f / 15, 1.0f / 8), f.D(0.5f, 0.15f), f.D(0.5f, 0.35f));
    Bezier(pPath, f.D(0.5f, 0.35f), f.D(0.5f, 0.15f), f.D(8.0f / 15, 1.0f / 8), f.D(9.0f / 16, 1.0f / 15));
    Bezier(pPath, f.D(9.0f / 16, 1.0f / 15), f.D(8.0f / 15, 1.0f / 8), f.D(0.5f, 0.15f), f.D(0.5f, 0.35f));
    if (m_bFilled)
        return;
    // 0.35 is the cup's lowest point, so the stem begins where the flower ends.
    AddStemPolygon(pPath, f, 0.35f);
    // Both leaves grow from the foot of the stem at the bottom edge, without a sideways shift, and
    // each is an outer and an inner edge meeting at the tip.
    OwnBezier(pPath, f.D(0.5f, 1), f.D(0.25f, 7.0f / 8), f.D(3.0f / 8, 5.0f / 8), f.D(0.25f, 0.5f));
    OwnBezier(pPath, f.D(0.25f, 0.5f), f.D(3.0f / 8, 5.0f / 8), f.D(0.45f, 0.75f), f.D(0.5f, 1));
    OwnBezier(pPath, f.D(0.5f, 1), f.D(0.75f, 7.0f / 8), f.D(5.0f / 8, 5.0f / 8), f.D(0.75f, 0.5f));
    OwnBezier(pPath, f.D(0.75f, 0.5f), f.D(5.0f / 8, 5.0f / 8), f.D(0.55f, 0.75f), f.D(0.5f, 1));
}

void CDrawObject::BuildPlantCallaLilyPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The spathe; its last Bezier starts a little right of where the one before ends.
    pPath->StartFigure();
    Curve(pPath, {f.D(0, 1.0f / 40), f.D(0.15f, 1.0f / 40), f.D(0.3f, 0.05f), f.D(0.46f, 0.12f), f.D(0.92f, 0.24f),
                  f.D(1, 0.44f), f.D(0.88f, 0.6f), f.D(0.76f, 0.7f), f.D(0.6f, 0.84f)});
    // This curve and the next are repeated in the throat below, so that the two figures share an
    // edge. Change them in both places.
    Bezier(pPath, f.D(0.6f, 0.84f), f.D(2.0f / 3, 0.7f), f.D(0.84f, 0.6f), f.D(0.84f, 0.44f));
    Bezier(pPath, f.D(0.84f, 0.44f), f.D(0.6f, 0.48f), f.D(0.4f, 0.48f), f.D(0.2f, 0.4f));
    Bezier(pPath, f.D(0.22f, 0.4f), f.D(0.01f, 0.4f), f.D(0.24f, 1.0f / 40), f.D(0, 1.0f / 40));
    pPath->CloseFigure();
    // The throat.
    pPath->StartFigure();
    Bezier(pPath, f.D(0.6f, 0.84f), f.D(2.0f / 3, 0.7f), f.D(0.84f, 0.6f), f.D(0.84f, 0.44f));
    Bezier(pPath, f.D(0.84f, 0.44f), f.D(0.6f, 0.48f), f.D(0.4f, 0.48f), f.D(0.2f, 0.4f));
    // The one-unit shift down keeps the throat's lower edge just clear of the spathe's edge at
    // that end, whatever the frame's size.
    Bezier(pPath, f.D(0.2f, 0.4f, 0, 1), f.D(0.24f, 0.4f, 0, 1), f.D(0.54f, 0.72f), f.D(0.54f, 0.84f));
    Curve(pPath, {f.D(0.54f, 0.84f), f.D(0.52f, 0.86f), f.D(0.54f, 0.88f, 0, 1), f.D(0.66f, 0.88f, 0, 1),
                  f.D(0.68f, 0.86f, 0, 1), f.D(0.66f, 0.78f, 0, 1)});
    pPath->CloseFigure();
    // The spadix.
    CurveThereAndBack(pPath, {f.D(0.84f, 0.44f), f.D(0.55f, 0.42f), f.D(0.28f, 0.34f), f.D(0.21f, 0.2f)});
    // This line and the next branch off at (0.55, 0.42), a point of the first line, so the three
    // look joined although they are separate figures.
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.48f, 0.4f), f.D(0.38f, 0.34f), f.D(0.31f, 0.26f)});
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.48f, 0.4f), f.D(0.42f, 0.34f), f.D(0.38f, 0.28f)});
    if (m_bFilled)
        return;
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.55f, 0.34f), f.D(0.6f, 0.34f), f.D(0.6f, 0.42f, 0, 1.5f)});
    // The stem scales with the frame, unlike the 6-unit ones: from 17/30 to 19/30 it is 1/15 of
    // the width, or 10 units at a width of 150. Its top sits 1.5 units under the throat's lowest
    // design points.
    const PointF stem[] = {f.D(17.0f / 30, 0.88f, 0, 1.5f), f.D(19.0f / 30, 0.88f, 0, 1.5f), f.D(19.0f / 30, 1),
                           f.D(17.0f / 30, 1)};
    pPath->AddPolygon(stem, 4);
}

void CDrawObject::BuildPlantSunFlowerPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The head is round whatever the frame: its radii come from the width.
    const PointF c(f.Cx(), y + h / 4);
    // Tip, shoulder and base radius of a petal. A width of 200 gives 50, 37.5 and 17.5.
    const float rp = w / 4, rm = 0.75f * rp, rb = 0.35f * rp;
    // Two rounds of 12 petals, the second turned by 15 degrees so that its tips fall between those
    // of the first.
    for (float first : {0.0f, 15.0f})
        for (int i = 0; i < 12; ++i) {
            const float a = first + 30.0f * float(i);
            // Each petal ends at the base point where the next begins, so a round is one
            // continuous line with notches at the bases. No figure is started here: the second
            // round is linked to the first, and a figure left open by the caller would be linked
            // too.
            Curve(pPath, {Polar(c, rb, a), Polar(c, rm, a + 7.5f), Polar(c, rp, a + 15), Polar(c, rm, a + 22.5f),
                          Polar(c, rb, a + 30)});
        }
    if (m_bFilled)
        return;
    pPath->AddEllipse(f.Cx() - w / 14, c.Y - w / 14, w / 7, h / 7);
    AddStandardStemAndLeaves(pPath, f);
}

void CDrawObject::BuildPlantFlower11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    const PointF c(f.Cx(), y + 1.2f * h / 4);
    const float rp = w / 4;
    // Six lobes of 60 degrees, each swelling from 0.8 to 1 and back to 0.8 of the radius.
    // Consecutive lobes share an end point, and separate curves leave a notch there.
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * float(i);
        Curve(pPath, {Polar(c, 0.8f * rp, a), Polar(c, 0.95f * rp, a + 15), Polar(c, rp, a + 30),
                      Polar(c, 0.95f * rp, a + 45), Polar(c, 0.8f * rp, a + 60)});
    }
    if (m_bFilled)
        return;
    pPath->AddEllipse(f.Cx() - w / 14, c.Y - w / 14, w / 7, h / 7);
    // The stem bends down from a point of the head.
    const PointF q = Polar(c, 0.8f * rp, 60);
    // Measured from q, not from the frame, so the foot moves with the head. In a 200 x 200 frame
    // q.Y is about 94.6 and the foot lies at about 194.6.
    const float ys = q.Y + 0.5f * h;
    pPath->StartFigure();
    Curve(pPath, {q, PointF(q.X + 0.5f * rp, y + 0.65f * h), PointF(q.X + 0.4f * rp, y + 0.85f * h), PointF(q.X, ys)});
    // The way back shifts just the two middle points, by 3 units, so the stem is thin in the
    // middle and tapers to a point at both ends.
    Curve(pPath, {PointF(q.X, ys), PointF(q.X + 0.4f * rp - 3, y + 0.85f * h),
                  PointF(q.X + 0.5f * rp - 3, y + 0.65f * h), q});
    pPath->CloseFigure();
    // The lower leaf: out from its tip at (0.7, 0.85) to the stem, then back as one closed figure.
    OwnBezier(pPath, f.D(0.7f, 0.85f), f.D(0.575f, 0.85f), f.D(0.55f, 0.7f), f.D(41.0f / 80, 0.65f));
    Bezier(pPath, f.D(41.0f / 80, 0.65f), f.D(0.55f, 0.65f), f.D(49.0f / 80, 0.55f), f.D(0.7f, 0.85f));
    pPath->CloseFigure();
    // The upper leaf's tip takes its height from the stem's starting point, while the leaf's base
    // is a fixed fraction of the frame.
    const PointF t(x + 73.0f / 80 * w, q.Y);
    OwnBezier(pPath, f.D(0.725f, 0.65f), f.D(63.0f / 80, 0.5f), f.D(0.85f, 0.35f), t);
    Bezier(pPath, t, f.D(73.0f / 80, 0.35f), f.D(0.85f, 0.45f), f.D(0.725f, 0.65f));
    pPath->CloseFigure();
}

void CDrawObject::BuildPlantLotusPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    for (const LotusPetal& p : kLotusPetals) {
        // Out to the tip and back to the base are two Beziers of one figure, which gives the petal
        // a pointed tip.
        OwnBezier(pPath, f.D(p.bx, p.by), f.D(p.o1x, p.o1y), f.D(p.o2x, p.o2y), f.D(p.tx, p.ty));
        Bezier(pPath, f.D(p.tx, p.ty), f.D(p.b1x, p.b1y), f.D(p.b2x, p.b2y), f.D(p.bx, p.by));
        pPath->CloseFigure();
        // Filled, the lotus is its upright middle petal alone.
        if (m_bFilled)
            return;
    }
}

// Places the profile's points at distances k1, k2 and 0.75 of the length, turned by alpha1 to
// alpha3 degrees to one side of the direction and then, in reverse order, to the other. The leaf
// is therefore symmetric about its direction. The tip is listed twice to keep it sharp.
void CDrawObject::AddPlantLeaf(GraphicsPath* pPath, PointF base, float fDirection, float fLength,
                               const PlantLeafProfile& profile)
{
    // The indoor plant builders that draw through this method leave their null check to it.
    if (!pPath)
        return;
    const float l = fLength, d = fDirection;
    const PointF points[9] = {base,
                              Polar(base, profile.k1 * l, d - profile.alpha1),
                              Polar(base, profile.k2 * l, d - profile.alpha2),
                              Polar(base, 0.75f * l, d - profile.alpha3),
                              Polar(base, l, d),
                              Polar(base, l, d),
                              Polar(base, 0.75f * l, d + profile.alpha3),
                              Polar(base, profile.k2 * l, d + profile.alpha2),
                              Polar(base, profile.k1 * l, d + profile.alpha1)};
    // A closed figure of its own, so leaves can be added in any number without StartFigure between
    // them.
    pPath->AddClosedCurve(points, 9, kTension);
}

void CDrawObject::BuildPlantIndoorPlant1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const IndoorFrame f = IndoorOf(x, y, w, h);
    // One length serves as leaf length and as distance of the clusters from the centre, which is
    // what makes the two loops fit together.
    const float l = 0.35f * f.r;
    // Each cluster points straight away from the centre. With R = 100, its base is 35 from the
    // centre and its middle tip 70.
    for (int i = 0; i < 5; ++i)
        AddLeafCluster(pPath, Polar(f.c, l, 72.0f * float(i)), 72.0f * float(i), l, kPlantLeafNarrow);
    // Five more leaves run from the centre in the same directions. Their length equals the
    // clusters' distance, so each tip touches a cluster's base and acts as its stalk.
    for (int i = 0; i < 5; ++i)
        AddPlantLeaf(pPath, f.c, 72.0f * float(i), l, kPlantLeafNarrow);
}

void CDrawObject::BuildPlantIndoorPlant2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Needed here because this builder calls the path directly instead of going through
    // AddPlantLeaf.
    if (!pPath)
        return;
    const IndoorFrame f = IndoorOf(x, y, w, h);
    for (const BentLeaf& leaf : kIndoorPlant2Leaves) {
        // Point 0 is the centre, common to all five leaves; the loop fills the remaining eight
        // from the two parallel tables.
        PointF points[9] = {f.c};
        for (int k = 0; k < 8; ++k)
            points[k + 1] = Polar(f.c, kBentLeafRadii[k] * leaf.length * f.r, leaf.angles[k]);
        pPath->AddClosedCurve(points, 9, kTension);
    }
}

void CDrawObject::BuildPlantIndoorPlant3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // A spread of 72 gives the leaves of a ring five directions in turn, whatever their place on
    // it.
    AddLeafRings(pPath, IndoorOf(x, y, w, h), kRingTurns3, 72);
}

void CDrawObject::BuildPlantIndoorPlant4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Three arms, 120 degrees apart.
    AddClusterRings(pPath, IndoorOf(x, y, w, h), 3, 120, kPlantLeafNarrow);
}

void CDrawObject::BuildPlantIndoorPlant5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // A spread of 60 gives six directions in turn, and the alternating turns twist neighbouring
    // rings against each other.
    AddLeafRings(pPath, IndoorOf(x, y, w, h), kRingTurns5, 60);
}

void CDrawObject::BuildPlantIndoorPlant6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const IndoorFrame f = IndoorOf(x, y, w, h);
    AddClusterRings(pPath, f, 3, 120, kPlantLeafNarrow);
    // Nine more clusters at 0.4 R, 0.2 R and the centre, placed at -60, 60 and 180 degrees,
    // between the three arms. They point along 0, 120 and 240, not along their own place. Together
    // with the rings this makes 24 clusters, or 72 leaves.
    for (int p = 3; p <= 5; ++p)
        for (int q = 0; q < 3; ++q)
            AddLeafCluster(pPath, Polar(f.c, (1 - float(p) / 5) * f.r, 120.0f * float(q) - 60), 120.0f * float(q),
                           0.35f * f.r, kPlantLeafNarrow);
}

void CDrawObject::BuildPlantIndoorPlant7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Four of the five places of each ring hold a cluster; the fifth stays empty.
    AddClusterRings(pPath, IndoorOf(x, y, w, h), 4, 72, kPlantLeafWide);
}

void CDrawObject::BuildPlantIndoorPlant8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const IndoorFrame f = IndoorOf(x, y, w, h);
    // Both offsets are scaled by the same radius, so the arrangement is not stretched in an oblong
    // frame.
    for (const PlacedCluster& k : kIndoorPlant8Clusters)
        AddLeafCluster(pPath, PointF(f.c.X + k.bx * f.r, f.c.Y + k.by * f.r), k.direction, 0.35f * f.r,
                       kPlantLeafWide15);
}

void CDrawObject::BuildPlantLeaf1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    // Column 0 is a third of the way across. The design's leftmost point, gx = -6.7, then falls
    // about on the frame's left edge.
    const Grid g{x + w / 3, y, w, h};
    pPath->StartFigure();
    CurveOf(pPath, OnGrid(g, kLeaf1First));
    // The straight link from the end of the first list, (6.35, 4), to the start of this one, (5.3,
    // 5.2), forms the cut end of the stalk. Both curves must stay in one figure for it.
    CurveOf(pPath, OnGrid(g, kLeaf1Second));
    pPath->CloseFigure();
}

void CDrawObject::BuildPlantLeaf2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    pPath->StartFigure();
    // Left edge up to the tip at the top left corner, right edge down, then round the stalk. Each
    // of the three curves starts where the last ended, so the corners are at the tip and where the
    // stalk meets the blade.
    Curve(pPath, {f.D(0.725f, 0.9f), f.D(0.4f, 0.94f), f.D(0.2f, 0.75f), f.D(0.125f, 0.5f), f.D(0.075f, 0.075f),
                  f.D(0, 0)});
    Curve(pPath, {f.D(0, 0), f.D(0.125f, 0.0375f), f.D(0.6f, 0.175f), f.D(0.9f, 0.45f), f.D(0.925f, 0.725f),
                  f.D(0.775f, 0.88f)});
    Curve(pPath, {f.D(0.775f, 0.88f), f.D(0.8125f, 0.96f), f.D(0.875f, 0.99f), f.D(0.8f, 1), f.D(0.75f, 0.94f),
                  f.D(0.725f, 0.9f)});
    pPath->CloseFigure();
}

void CDrawObject::BuildPlantLeaf3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The leaflets close their own figures, so the stem that follows is independent of them.
    AddLeaflets(pPath, f, kLeaf3Stem, kLeaf3Leaflets);
    // The stem, two units wide, left side down and right side up.
    auto s = [&](int i, float dx) { return f.D(kLeaf3Stem[i].X, kLeaf3Stem[i].Y, dx); };
    pPath->StartFigure();
    // The second curve starts two units to the right of where this one ends, and the link between
    // them is the stem's bottom edge. The top is left without an edge.
    Curve(pPath, {s(0, -1), s(1, -1), s(2, -1), s(3, -1), f.D(0.5f, 1, -1)});
    Curve(pPath, {f.D(0.5f, 1, 1), s(3, 1), s(2, 1), s(1, 1), s(0, 1)});
}

void CDrawObject::BuildPlantLeaf4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    pPath->StartFigure();
    // From the tip at the upper right down the upper left edge to the stalk; the next two curves
    // go round the stalk and back along the lower edge to the tip.
    Curve(pPath, {f.D(1, 0.01f), f.D(0.65f, 0.06f), f.D(0.3f, 0.26f), f.D(0.03f, 0.59f), f.D(0.09f, 0.88f)});
    Curve(pPath, {f.D(0.09f, 0.88f), f.D(0.07f, 0.95f), f.D(0.05f, 1), f.D(0.065f, 1), f.D(0.08f, 0.95f),
                  f.D(0.11f, 0.88f)});
    Curve(pPath, {f.D(0.11f, 0.88f), f.D(0.35f, 0.75f), f.D(0.55f, 0.36f), f.D(0.8f, 0.1f), f.D(1, 0.01f)});
    pPath->CloseFigure();
    // The midrib starts between the two ends of the stalk, x = 0.09 and 0.11, and ends on the tip.
    // Drawn out and back, it encloses no area when the leaf is filled.
    CurveThereAndBack(pPath, {f.D(0.1f, 0.88f), f.D(0.15f, 0.75f), f.D(0.385f, 0.35f), f.D(0.685f, 0.11f),
                              f.D(1, 0.01f)});
}

void CDrawObject::BuildPlantLeaf5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    AddLeaflets(pPath, f, kLeaf5Stem, kLeaf5Leaflets);
    auto t = [&](int i) { return f.D(kLeaf5Stem[i].X, kLeaf5Stem[i].Y); };
    // The stem goes through the points the leaflets are attached to and on to the bottom edge. A
    // single spline keeps it smooth at each joint.
    CurveThereAndBack(pPath, {t(0), t(1), t(2), t(3), t(4), f.D(0.69f, 1)});
}

void CDrawObject::BuildPlantLeaf6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    pPath->StartFigure();
    // The top leaflet, two curves that meet at its tip (0.59, 0) and at its base on the stem's
    // upper end.
    Curve(pPath, {f.D(0.55f, 0.43f), f.D(0.475f, 0.4f), f.D(0.425f, 0.34f), f.D(0.42f, 0.15f), f.D(0.565f, 0.02f),
                  f.D(0.59f, 0)});
    Curve(pPath, {f.D(0.59f, 0), f.D(0.6f, 0.04f), f.D(0.69f, 0.14f), f.D(0.7f, 0.24f), f.D(0.63f, 0.38f),
                  f.D(0.55f, 0.43f)});
    pPath->CloseFigure();
    pPath->StartFigure();
    // The left leaflet starts 2 units left of the stem's middle line, just outside the stem edge,
    // which is 1.5 units from it at this height.
    Curve(pPath, {f.D(0.5f, 0.62f, -2), f.D(0.42f, 0.49f), f.D(0.34f, 0.44f), f.D(0.2f, 0.425f), f.D(0.06f, 0.458f),
                  f.D(0.04f, 0.46f)});
    Curve(pPath, {f.D(0.04f, 0.46f), f.D(0.06f, 0.48f), f.D(0.17f, 0.6f), f.D(0.25f, 0.642f), f.D(0.42f, 0.62f),
                  f.D(0.5f, 0.62f, -2)});
    pPath->CloseFigure();
    pPath->StartFigure();
    // The right leaflet is shifted 2 units the other way, leaving the same half-unit clearance.
    Curve(pPath, {f.D(0.5f, 0.62f, 2), f.D(0.58f, 0.49f), f.D(0.66f, 0.44f), f.D(0.8f, 0.425f), f.D(0.94f, 0.458f),
                  f.D(0.96f, 0.46f)});
    Curve(pPath, {f.D(0.96f, 0.46f), f.D(0.94f, 0.48f), f.D(0.83f, 0.6f), f.D(0.75f, 0.642f), f.D(0.58f, 0.64f),
                  f.D(0.5f, 0.62f, 2)});
    pPath->CloseFigure();
    pPath->StartFigure();
    // The stem's left side down and, in the next curve, its right side up. The offsets make it 2
    // units wide at the top and 3 at the foot, and the links between the curves and the closing
    // edge form its two ends.
    Curve(pPath, {f.D(0.55f, 0.43f, -1), f.D(0.525f, 0.5f, -1), f.D(0.5f, 0.62f, -1.5f), f.D(0.475f, 0.92f, -1.5f)});
    Curve(pPath, {f.D(0.475f, 0.92f, 1.5f), f.D(0.5f, 0.62f, 1.5f), f.D(0.525f, 0.5f, 1), f.D(0.55f, 0.43f, 1)});
    pPath->CloseFigure();
}

void CDrawObject::BuildPlantChristmasTreePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    // Sized by the width alone about the frame's middle height.
    const float my = y + h / 2;
    // Centred, since 0.4375 plus half of 1/8 is 0.5. In a 100 x 100 frame the trunk runs from y =
    // 72 to y = 112, past the bottom edge, because the height plays no part in its size.
    pPath->AddRectangle(Gdiplus::RectF(x + 0.4375f * w, my + 0.22f * w, w / 8, 0.4f * w));
    PointF crown[std::size(kTreeCrown)];
    // The second value of each table entry is multiplied by the width too, so the crown keeps its
    // proportions in any frame.
    for (size_t i = 0; i < std::size(kTreeCrown); ++i)
        crown[i] = PointF(x + kTreeCrown[i].X * w, my + kTreeCrown[i].Y * w);
    // Closed as a spline, the crown has rounded tips, and its lower edge bows down from 0.2 to
    // about 0.225 of the width, enough to meet the trunk's top at 0.22.
    pPath->AddClosedCurve(crown, Gdiplus::INT(std::size(crown)), kTension);
}

void CDrawObject::BuildPlantLeaf8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    // Column 0 is the vertical middle of the frame, which makes negating gx a mirror image.
    const Grid g{x + w / 2, y, w, h};
    const std::vector<PointF> right = OnGrid(g, kLeaf8Half);
    std::vector<PointF> left;
    left.reserve(right.size());
    // Walks the half outline backwards, from the stalk up to the tip, so that the left side
    // continues where the right one ended.
    for (auto p = std::rbegin(kLeaf8Half); p != std::rend(kLeaf8Half); ++p)
        left.push_back(g(-p->gx, p->gy));
    pPath->StartFigure();
    CurveOf(pPath, right);
    // The link from gx = 0.05 to gx = -0.05 at the bottom is the stalk's end, 1/200 of the width.
    // The last point is the tip again, so closing adds no visible edge.
    CurveOf(pPath, left);
    pPath->CloseFigure();
}
