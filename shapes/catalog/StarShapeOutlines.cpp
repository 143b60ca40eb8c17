// Star Shape (category 3): the kind dispatcher and the outlines of the star polygons, rays,
// beads, facets, petals, spiral arms, rings, gears, the ring of pies and the snowflakes.
// Kinds 21 and 22 are drawn whole by their painters.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The evenly spread kinds turn in radians with this pi; degrees become radians with the
// other; the spiral sweeps of kinds 11 and 15 use the shortest.
constexpr float kPiEven = 3.1415926f;
constexpr float kDegree = 3.1415925f / 180.0f;
constexpr float kPiSpiral = 3.14159f;

// Kind defaults of the angle step: 45 unless listed.
struct StepDefault {
    int32_t nKind;
    int32_t nStep;
};
// The step is an angle in degrees and fixes the number of points as 360 / step: 72 gives 5, 90
// gives 4, 10 gives 36, and the fallback of 45 gives 8.
constexpr StepDefault kStepDefaults[] = {{5, 72}, {17, 90}, {23, 10}, {24, 10}};

int32_t DefaultStep(int32_t nKind)
{
    for (const StepDefault& d : kStepDefaults)
        if (d.nKind == nKind)
            return d.nStep;
    return 45;
}

// The star's centre and radius over the frame, and its points by direction and distance.
struct Star {
    // The radius comes from the shorter side, so the circle fits the frame and is centred along
    // the longer side: a 200 by 100 frame gives radius 50 about (x + 100, y + 50).
    PointF c;
    float R;
    Star(float x, float y, float w, float h) : c(x + w / 2, y + h / 2), R(std::min(w, h) / 2) {}
    // Angle 0 points right, and since y grows downwards in GDI+, larger angles turn clockwise on
    // the screen.
    PointF At(float radians, float r) const { return PointF(c.X + r * std::cos(radians), c.Y + r * std::sin(radians)); }
    PointF AtDegrees(float degrees, float r) const { return At(degrees * kDegree, r); }
    void Circle(GraphicsPath* pPath, float r) const { pPath->AddEllipse(c.X - r, c.Y - r, 2 * r, 2 * r); }
};

// Even spacing: point i of n, the first straight up, in radians.
float Even(int32_t i, int32_t n) { return 2.0f * kPiEven * float(i) / float(n) - kPiEven / 2.0f; }
// Half the even spacing, in radians.
float HalfGap(int32_t n) { return kPiEven / float(n); }

// One closed figure of straight segments through the points.
void AddClosedLines(GraphicsPath* pPath, const std::vector<PointF>& points)
{
    // A step above 360 makes the point count 0 and leaves the builders with no points; leaving
    // here keeps an empty array out of AddLines and the path's current figure as it is.
    if (points.empty())
        return;
    // Without a new figure, AddLines would draw a connecting line from the end of a figure still
    // open in the path.
    pPath->StartFigure();
    pPath->AddLines(points.data(), int(points.size()));
    pPath->CloseFigure();
}

// One open figure of straight segments through the points.
void AddOpenLines(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->StartFigure();
    pPath->AddLines(points.begin(), int(points.size()));
}

// Star polygon: outer points at Ro, inner points at Ri half a gap on, closed.
void AddStarPolygon(GraphicsPath* pPath, const Star& star, int32_t n, float Ro, float Ri)
{
    // With n = 8 the outer points lie at -90, -45, 0 degrees and so on, and the inner ones at
    // -67.5, -22.5, so the outline alternates between the two radii.
    std::vector<PointF> points;
    points.reserve(size_t(n) * 2);
    for (int32_t i = 0; i < n; ++i) {
        points.push_back(star.At(Even(i, n), Ro));
        points.push_back(star.At(Even(i, n) + HalfGap(n), Ri));
    }
    AddClosedLines(pPath, points);
}

// The four-point ray of kinds 2 and 3 at `theta` degrees.
void AddRay(GraphicsPath* pPath, const Star& star, float theta, float beta, float a1, float a2)
{
    // The ray runs from its inner tip at a2 along one side to the outer tip at the full radius and
    // back along the other side. `a1` sets how far out the two side points lie, while `beta` is
    // their angle off the axis in degrees.
    AddClosedLines(pPath, {star.AtDegrees(theta, a2 * star.R), star.AtDegrees(theta - beta, a1 * star.R),
                           star.AtDegrees(theta, star.R), star.AtDegrees(theta + beta, a1 * star.R)});
}

// A point clamped coordinate by coordinate into the frame.
PointF Clamped(PointF p, float x, float y, float w, float h)
{
    // The frame's width and height must not be negative, because std::clamp needs a low bound no
    // greater than the high one.
    return PointF(std::clamp(p.X, x, x + w), std::clamp(p.Y, y, y + h));
}

float Distance(const PointF& a, const PointF& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// The snowflakes' arm pieces: a branch (b, delta, t) and a dot of diameter 3.
struct Branch {
    // `b` is where the branch leaves the spoke and `t` how far its two ends lie from the star's
    // centre, both as fractions of the radius; `delta` is the ends' angle off the spoke in
    // degrees, seen from the centre.
    float b, delta, t;
};
void AddBranch(GraphicsPath* pPath, const Star& star, float theta, const Branch& br, PointF* pT1 = nullptr,
               PointF* pT2 = nullptr)
{
    const PointF B = star.AtDegrees(theta, br.b * star.R);
    const PointF T1 = star.AtDegrees(theta + br.delta, br.t * star.R);
    const PointF T2 = star.AtDegrees(theta - br.delta, br.t * star.R);
    // Returning to B between the two ends keeps both twigs in one open figure with no line across
    // from T1 to T2.
    AddOpenLines(pPath, {B, T1, B, T2, B});
    if (pT1)
        *pT1 = T1;
    if (pT2)
        *pT2 = T2;
}
// The dot's size is in path units and does not grow with the frame.
void AddDot(GraphicsPath* pPath, const PointF& p) { pPath->AddEllipse(p.X - 1.5f, p.Y - 1.5f, 3.0f, 3.0f); }

// The six arms of a snowflake, each started with its spoke, then `arm` adds the rest; built
// apart and appended as it stands.
template <typename Arm>
void AddSnowflake(GraphicsPath* pPath, const Star& star, Arm arm)
{
    // The arms start at -90 degrees, straight up, and follow 60 degrees apart.
    GraphicsPath flake;
    for (int i = 0; i < 6; ++i) {
        const float theta = 60.0f * float(i) - 90.0f;
        // The spoke runs out and back, so its figure ends at the centre where it began.
        AddOpenLines(&flake, {star.c, star.AtDegrees(theta, star.R), star.c});
        arm(&flake, theta);
    }
    // FALSE keeps the first spoke from being joined to a figure the target path may still have
    // open.
    pPath->AddPath(&flake, FALSE);
}

} // namespace

// Replaces a missing or negative step with the default and stores it in the shape, so building an
// outline can change the shape. The result is at least 1, which the builders rely on when they
// divide 360 by it. Once stored, the value wins over any later default: a shape that took 72 as
// kind 5 keeps 72 when built as another kind.
int32_t CDrawObject::StarAngleStep(int32_t nDefault)
{
    if (m_nShapeAngle <= 0)
        m_nShapeAngle = nDefault;
    return m_nShapeAngle;
}

void CDrawObject::AddStarPies(GraphicsPath* pEven, GraphicsPath* pOdd, float x, float y, float w, float h,
                              int32_t nStep)
{
    // A step of at least one degree gives at most 360 pies.
    const int64_t step = std::max<int64_t>(nStep, 1);
    // The count is rounded up so that the pies go all the way round: a step of 45 gives 8, a step
    // of 50 gives 8 as well, the last one overlapping the first. The 64-bit sum cannot overflow
    // even for the largest step.
    const int64_t count = std::max<int64_t>(1, (360 + step - 1) / step);
    // Half a step is taken off so that the first pie is centred on angle 0: with a step of 45 it
    // spans -22.5 to 22.5 degrees. Even and odd pies go to separate paths so that a caller can
    // treat them differently, but both pointers may name the same path.
    for (int64_t k = 0; k < count; ++k)
        (k % 2 == 0 ? pEven : pOdd)->AddPie(x, y, w, h, -float(step) / 2 + float(k * step), float(step));
}

void CDrawObject::BuildStarShapeKindPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    using Builder = void (CDrawObject::*)(GraphicsPath*, float, float, float, float);
    // The table is indexed by kind - 1, so its order must follow the kind numbers. Kinds 13 and 14
    // share one builder, which looks at the kind itself, and the null entries hold the places of
    // kinds 21 and 22.
    static constexpr std::array<Builder, 28> kBuilders = {
        &CDrawObject::BuildStarShape1Path,  &CDrawObject::BuildStarShape2Path,  &CDrawObject::BuildStarShape3Path,
        &CDrawObject::BuildStarShape4Path,  &CDrawObject::BuildStarShape5Path,  &CDrawObject::BuildStarShape6Path,
        &CDrawObject::BuildStarShape7Path,  &CDrawObject::BuildStarShape8Path,  &CDrawObject::BuildStarShape9Path,
        &CDrawObject::BuildStarShape10Path, &CDrawObject::BuildStarShape11Path, &CDrawObject::BuildStarShape12Path,
        &CDrawObject::BuildStarShape13Path, &CDrawObject::BuildStarShape13Path, &CDrawObject::BuildStarShape15Path,
        &CDrawObject::BuildStarShape16Path, &CDrawObject::BuildStarShape17Path, &CDrawObject::BuildStarShape18Path,
        &CDrawObject::BuildStarShape19Path, &CDrawObject::BuildStarShape20Path, nullptr,
        nullptr,                            &CDrawObject::BuildStarShape23Path, &CDrawObject::BuildStarShape24Path,
        &CDrawObject::BuildStarShape25Path, &CDrawObject::BuildStarShape26Path, &CDrawObject::BuildStarShape27Path,
        &CDrawObject::BuildStarShape28Path,
    };
    // The range check must come before the table lookup; a kind outside 1 to 28 or a null path
    // appends nothing.
    if (!pPath || m_nShapeKind < 1 || m_nShapeKind > 28)
        return;
    if (const Builder builder = kBuilders[size_t(m_nShapeKind - 1)])
        (this->*builder)(pPath, x, y, w, h);
}

void CDrawObject::BuildStarShape1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Integer division drops the remainder, so a step of 50 gives 7 points; Even then spreads
    // those 7 over the full turn, about 51.4 degrees apart, and no gap is left.
    const int32_t n = 360 / StarAngleStep(DefaultStep(1));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    AddStarPolygon(pPath, star, n, star.R, CatalogRatio(m_fAdjust2) * star.R);
}

void CDrawObject::BuildStarShape9Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(9));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    AddStarPolygon(pPath, star, n, star.R, a2 * star.R);
    // The circle's radius is a share of the inner radius, so it shrinks along with the star's
    // notches: with a1 = a2 = 0.5 and R = 100 the notches lie at 50 and the circle at 25.
    star.Circle(pPath, a1 * a2 * star.R);
}

void CDrawObject::BuildStarShape10Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(10));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    AddStarPolygon(pPath, star, n, star.R, a2 * star.R);
    // The second star is the first one scaled by a1 about the same centre, with its points in the
    // same directions.
    AddStarPolygon(pPath, star, n, a1 * star.R, a1 * a2 * star.R);
}

void CDrawObject::BuildStarShape8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(8));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a2 = CatalogRatio(m_fAdjust2);
    std::vector<PointF> points;
    for (int32_t i = 0; i < n; ++i) {
        // `mu` is the direction midway between two tips. The notch there has a bump: with n = 8,
        // a2 = 0.5 and R = 100, the tip at -90 degrees is followed by radius 25 at -78.75, 60 at
        // -67.5 and 25 at -56.25, before the next tip at -45.
        const float mu = Even(i, n) + HalfGap(n);
        points.push_back(star.At(Even(i, n), star.R));
        points.push_back(star.At(mu - HalfGap(n) / 2, a2 * a2 * star.R));
        points.push_back(star.At(mu, 1.2f * a2 * star.R));
        points.push_back(star.At(mu + HalfGap(n) / 2, a2 * a2 * star.R));
    }
    AddClosedLines(pPath, points);
}

void CDrawObject::BuildStarShape17Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(17));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Gives four points for each tip: the tip itself, a low point, the middle point of the notch
    // at a2 and another low point at a1 * a2. The facet loop below depends on this order and on
    // the group size of four.
    auto outline = [&](float scale) {
        std::vector<PointF> points;
        for (int32_t i = 0; i < n; ++i) {
            const float mu = Even(i, n) + HalfGap(n);
            points.push_back(star.At(Even(i, n), scale * star.R));
            points.push_back(star.At(mu - HalfGap(n) / 2, scale * a1 * a2 * star.R));
            points.push_back(star.At(mu, scale * a2 * star.R));
            points.push_back(star.At(mu + HalfGap(n) / 2, scale * a1 * a2 * star.R));
        }
        return points;
    };
    AddClosedLines(pPath, outline(1.0f));
    // The shading facets: two triangles from the centre per point, 0.8 of the outline.
    const std::vector<PointF> inner = outline(0.8f);
    // In each group one triangle spans the tip and the low point after it, the other the notch's
    // middle and the low point after that, so every second sector between neighbouring directions
    // is a facet.
    for (size_t i = 0; i + 3 < inner.size(); i += 4) {
        AddClosedLines(pPath, {star.c, inner[i], inner[i + 1]});
        AddClosedLines(pPath, {star.c, inner[i + 2], inner[i + 3]});
    }
}

void CDrawObject::BuildStarShape7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(7));
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The rays leave from a movable centre, not the frame's middle: a2 shifts it across and a1
    // down, and ratios of 1 put it exactly in the middle.
    const PointF c7(x + 0.5f * a2 * w, y + 0.5f * a1 * h);
    // The frame's diagonal is at most about 1.42 times its longer side, so a ray of 1.5 times that
    // side from a centre within the frame ends outside it and the clamp has something to cut.
    const float L = 1.5f * std::max(w, h);
    auto along = [&](float theta, float r) {
        return PointF(c7.X + r * std::cos(theta), c7.Y + r * std::sin(theta));
    };
    std::vector<PointF> points;
    for (int32_t i = 0; i < n; ++i) {
        const float theta = Even(i, n);
        // Clamping works on each coordinate separately, so the clamped point may lie off the ray;
        // its distance is taken and measured along the ray again, then clamped once more. In a 100
        // by 100 frame at the origin with its centre at (50, 50), a ray at -60 degrees clamps to
        // the corner (100, 0), K is 70.7, and the tip ends near (85.4, 0).
        const float K = Distance(c7, Clamped(along(theta, L), x, y, w, h));
        points.push_back(Clamped(along(theta, K), x, y, w, h));
        points.push_back(along(theta + HalfGap(n), 0.2f * K));
    }
    AddClosedLines(pPath, points);
}

void CDrawObject::BuildStarShape2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(2));
    const int32_t n = 360 / s;
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // `beta` is half the ray's angular width; at a1 = 1 it is half a step, so neighbouring rays
    // meet at their side points.
    const float beta = a1 * float(s) / 2;
    for (int32_t i = 0; i < n; ++i) {
        // This kind counts in whole steps from angle 0, so its first ray points right, and a step
        // that does not divide 360 leaves a wider last gap: 7 rays at 50 degrees leave 60 after
        // the last.
        const float theta = float(s) * float(i);
        AddRay(pPath, star, theta, beta, a1, a2);
        // A stem joins the ray's inner tip to the centre.
        AddOpenLines(pPath, {star.AtDegrees(theta, a2 * star.R), star.c});
    }
}

void CDrawObject::BuildStarShape3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(3));
    const int32_t n = 360 / s;
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float beta = a1 * float(s) / 2;
    for (int32_t i = 0; i < n; ++i)
        AddRay(pPath, star, float(s) * float(i), beta, a1, a2);
    // The circle passes through the inner tips of the rays, where kind 2 has its stems.
    star.Circle(pPath, a2 * star.R);
}

void CDrawObject::BuildStarShape4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(4));
    const int32_t n = 360 / s;
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a2 = CatalogRatio(m_fAdjust2);
    // Written as a negated comparison so that a ratio that is not a number also stops here. The
    // point count has already been stored by then.
    if (!(a2 * star.R < star.R))
        return;
    // The beads shrink by a fifth each time, so the distances between them add up to less than 80
    // units however many there are. On a larger star `d` would never reach the radius, and this
    // limit is what ends the loop.
    constexpr int kMostBeads = 21;
    for (int32_t i = 0; i < n; ++i) {
        const float theta = float(s) * float(i);
        float radius = 10.0f, d = a2 * star.R;
        for (int bead = 0;;) {
            const PointF p = star.AtDegrees(theta, d);
            pPath->AddEllipse(p.X - radius, p.Y - radius, 2 * radius, 2 * radius);
            radius *= 0.8f;
            if (++bead == kMostBeads)
                break;
            // The radius has already been reduced here, so the advance is the next bead's
            // diameter. With R = 100 and a2 = 0.5 the beads sit at 50, 66, 78.8, 89.04 and 97.23,
            // and the next distance, about 103.8, ends the row.
            d += 2 * radius;
            if (!(d < star.R))
                break;
        }
    }
}

void CDrawObject::BuildStarShape18Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(18));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    for (int32_t i = 0; i < n; ++i) {
        // `G` lies behind the tip by between one half gap at a1 = 0 and two at a1 = 1, where it
        // falls in the previous tip's direction. With n = 8 and a1 = 0.5 it is 33.75 degrees back.
        const PointF G = star.At(Even(i, n) - (1 + a1) * HalfGap(n), a2 * star.R);
        // Going to the tip and back to G makes a closed figure with no area, which shows as a
        // slanted line when stroked.
        AddClosedLines(pPath, {G, star.At(Even(i, n), star.R), G});
    }
}

void CDrawObject::BuildStarShape23Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(23));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float rho = std::sqrt(w * h + w * w);
    pPath->AddRectangle(RectF(x, y, w, h));
    // Gathering the wedges in two paths puts the even ones before the odd ones in the result. Each
    // wedge covers half a gap and leaves the other half open: with n = 36 the first spans -90 to
    // -85 degrees and the next starts at -80.
    GraphicsPath even, odd;
    for (int32_t i = 0; i < n; ++i)
        AddClosedLines(i % 2 == 0 ? &even : &odd,
                       {star.c, Clamped(star.At(Even(i, n), rho), x, y, w, h),
                        Clamped(star.At(Even(i, n) + HalfGap(n), rho), x, y, w, h)});
    pPath->AddPath(&even, FALSE);
    pPath->AddPath(&odd, FALSE);
}

void CDrawObject::BuildStarShape5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(5));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a2 = CatalogRatio(m_fAdjust2);
    std::vector<PointF> points;
    for (int32_t i = 0; i < n; ++i) {
        const PointF O = star.At(Even(i, n), star.R);
        const PointF A = star.At(Even(i, n) - HalfGap(n), a2 * star.R);
        const PointF B = star.At(Even(i, n) + HalfGap(n), a2 * star.R);
        // Each point contributes two triangles sharing the edge from the centre to the tip O. Each
        // sequence starts at the centre, so the line from the previous B back to it closes the
        // triangle before; the centre added after the loop does this for the last one.
        for (const PointF& p : {star.c, A, O, star.c, O, B})
            points.push_back(p);
    }
    points.push_back(star.c);
    // With no points the list still holds the centre alone, too few for a line, so the count is
    // tested and not the list.
    if (n > 0) {
        // The facets are lines only: one open figure, nothing closed.
        pPath->StartFigure();
        pPath->AddLines(points.data(), int(points.size()));
    }
}

void CDrawObject::BuildStarShape6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(6));
    const int32_t n = 360 / s;
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a2 = CatalogRatio(m_fAdjust2);
    const float half = float(s) / 2, quarter = float(s) / 4;
    pPath->StartFigure();
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(s) * float(i);
        // The tip point twice makes the petal sharp.
        const PointF petal[] = {star.AtDegrees(t - half, a2 * star.R), star.AtDegrees(t - quarter, 0.75f * star.R),
                                star.AtDegrees(t, star.R),         star.AtDegrees(t, star.R),
                                star.AtDegrees(t + quarter, 0.75f * star.R), star.AtDegrees(t + half, a2 * star.R)};
        // Each petal ends at the angle and radius where the next begins, so the curves run on in
        // one figure. With a step that does not divide 360, CloseFigure bridges the rest with a
        // straight line: at 50 degrees, from 325 to 335.
        pPath->AddCurve(petal, 6);
    }
    pPath->CloseFigure();
}

void CDrawObject::BuildStarShape12Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(12));
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The spacing is worked out again from the whole count, so petals stay even when the step does
    // not divide 360; the test avoids dividing by a count of 0. `beta` can exceed half the
    // spacing: at 45 degrees and a1 = 0.5 it is 27 against 22.5, and neighbouring petals overlap.
    const float sigma = n > 0 ? 360.0f / float(n) : 0.0f, beta = 1.2f * a1 * sigma;
    for (int32_t i = 0; i < n; ++i) {
        const float phi = sigma * float(i);
        // The fixed 5 degrees keep the petal slim near its root and tip, while `beta` sets its
        // width at the a2 radius.
        const PointF petal[] = {star.c,
                                star.AtDegrees(phi - 5, 0.3f * a2 * star.R),
                                star.AtDegrees(phi - beta, a2 * star.R),
                                star.AtDegrees(phi - 5, 0.85f * star.R),
                                star.AtDegrees(phi, star.R),
                                star.AtDegrees(phi, star.R),
                                star.AtDegrees(phi + 5, 0.85f * star.R),
                                star.AtDegrees(phi + beta, a2 * star.R),
                                star.AtDegrees(phi + 5, 0.3f * a2 * star.R)};
        pPath->AddClosedCurve(petal, 9);
    }
}

void CDrawObject::BuildStarShape16Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(16));
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float sigma = n > 0 ? 360.0f / float(n) : 0.0f, beta = 1.2f * a1 * sigma;
    for (int32_t i = 0; i < n; ++i) {
        const float phi = sigma * float(i);
        // The tip appears only once here, so the curve rounds it.
        const PointF petal[] = {star.c, star.AtDegrees(phi - beta, a2 * star.R), star.AtDegrees(phi, star.R),
                                star.AtDegrees(phi + beta, a2 * star.R)};
        pPath->AddClosedCurve(petal, 4);
    }
}

void CDrawObject::BuildStarShape11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(11));
    m_nPointCount = n;
    // Clears whatever the caller had already put in the path and sets its fill mode back to the
    // default.
    pPath->Reset();
    const Star star(x, y, w, h);
    const float r0 = CatalogRatio(m_fAdjust1) * star.R;
    // A full a2 of 1 winds the arm through two turns; 0.5 gives one.
    const float sweep = CatalogRatio(m_fAdjust2) * 4 * kPiSpiral;
    for (int32_t i = 0; i < n; ++i) {
        PointF arm[21];
        for (int j = 0; j <= 20; ++j) {
            const float f = float(j) / 20;
            // The arm unwinds from r0 at the angle of its tip plus the whole sweep out to the tip
            // itself at the full radius, angle and distance both changing evenly over 20 steps.
            arm[j] = star.At(Even(i, n) + sweep * (1 - f), r0 + (star.R - r0) * f);
        }
        // A path of its own for each arm keeps GDI+ from drawing a line from the end of one arm to
        // the start of the next.
        GraphicsPath piece;
        piece.AddCurve(arm, 21);
        pPath->AddPath(&piece, FALSE);
    }
}

void CDrawObject::BuildStarShape15Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(15));
    const int32_t n = 360 / s;
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float r0 = CatalogRatio(m_fAdjust1) * star.R;
    const float sweep = CatalogRatio(m_fAdjust2) * 2 * kPiSpiral;
    const float sigma = float(s) * kDegree;
    for (int32_t i = 0; i < n; ++i) {
        const float phi = Even(i, n);
        PointF inward[21], outward[21];
        for (int k = 0; k <= 20; ++k) {
            const float f = float(k) / 20;
            // The inward edge turns by sigma more than the outward one, so both meet at the same
            // point on r0. With sigma 45 and sweep 90 degrees it goes from phi to phi + 135, and
            // the outward edge returns from there to phi + 45, where the next blade starts.
            inward[k] = star.At(phi + (sweep + sigma) * f, star.R - (star.R - r0) * f);
            outward[k] = star.At(phi + sigma + sweep * (1 - f), r0 + (star.R - r0) * f);
        }
        GraphicsPath blade;
        blade.AddCurve(inward, 21);
        blade.AddCurve(outward, 21);
        // TRUE joins the blades into one continuous figure, which is closed once after the loop.
        pPath->AddPath(&blade, TRUE);
    }
    if (n > 0)
        pPath->CloseFigure();
}

void CDrawObject::BuildStarShape13Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(m_nShapeKind));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Kind 13's teeth run one way round, kind 14's the other.
    const float turn = m_nShapeKind == 14 ? 1.0f : -1.0f;
    std::vector<PointF> points;
    for (int32_t i = 0; i < n; ++i) {
        const float theta = turn * 2.0f * kPiEven * float(i) / float(n) - kPiEven / 2.0f;
        // Both points share one direction, so each tooth has a straight radial edge and a slanted
        // edge running to the next tip; the sign of `turn` decides which way the slant leans.
        points.push_back(star.At(theta, star.R));
        points.push_back(star.At(theta, a2 * star.R));
    }
    AddClosedLines(pPath, points);
    star.Circle(pPath, a1 * a2 * star.R);
}

void CDrawObject::BuildStarShape19Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t s = StarAngleStep(DefaultStep(19));
    const int32_t n = 360 / s;
    const int32_t half = s / 2;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float root = a2 * star.R;
    const RectF rootBox(star.c.X - root, star.c.Y - root, 2 * root, 2 * root);
    const RectF tipBox(star.c.X - star.R, star.c.Y - star.R, 2 * star.R, 2 * star.R);
    GraphicsPath gear;
    // Root and tip arcs take alternate steps, so n steps make about n / 2 teeth, and AddArc draws
    // the flanks as lines between arc ends. With a step of 45, half is 22: root 0 to 24 degrees,
    // flank to 46, tip 46 to 68, flank to the next root at 90.
    for (int32_t i = 0; i < n; i += 2) {
        gear.AddArc(rootBox, float(i * s), float(half + 2));
        gear.AddArc(tipBox, float((i + 1) * s + 1), float(half));
    }
    gear.CloseFigure();
    star.Circle(&gear, a1 * a2 * star.R);
    pPath->AddPath(&gear, FALSE);
}

void CDrawObject::BuildStarShape20Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = 360 / StarAngleStep(DefaultStep(20));
    m_nPointCount = n;
    const Star star(x, y, w, h);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The tooth's share of the turn, in radians.
    const float sigma = n > 0 ? 2.0f * HalfGap(n) : 0.0f;
    pPath->StartFigure();
    for (int32_t i = 0; i < n; ++i) {
        const float t = Even(i, n);
        // The rising and falling curves are linked by a straight line that forms the tooth's top,
        // slightly off centre: with n = 8 it runs from -4.5 to 6.75 degrees about t. The top lies
        // at 0.85 of the radius whatever the ratios are, and only the root follows a2.
        const PointF rising[] = {star.At(t - sigma / 2, a2 * star.R), star.At(t - sigma / 4, 0.65f * star.R),
                                 star.At(t - 0.1f * sigma, 0.85f * star.R)};
        const PointF falling[] = {star.At(t + 0.15f * sigma, 0.85f * star.R), star.At(t + sigma / 4, 0.65f * star.R),
                                  star.At(t + sigma / 2, a2 * star.R)};
        pPath->AddCurve(rising, 3);
        pPath->AddCurve(falling, 3);
    }
    pPath->CloseFigure();
    star.Circle(pPath, a1 * a2 * star.R);
}

void CDrawObject::BuildStarShape24Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // One path receives both even and odd pies, in turn round the frame's ellipse.
    AddStarPies(pPath, pPath, x, y, w, h, StarAngleStep(DefaultStep(24)));
}

void CDrawObject::BuildStarShape25Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The snowflakes have six arms whatever the shape's angle, which they neither read nor store.
    m_nPointCount = 6;
    const Star star(x, y, w, h);
    AddSnowflake(pPath, star, [&](GraphicsPath* p, float theta) { AddBranch(p, star, theta, {0.6f, 24.0f, 0.9f}); });
}

void CDrawObject::BuildStarShape26Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    m_nPointCount = 6;
    const Star star(x, y, w, h);
    AddSnowflake(pPath, star, [&](GraphicsPath* p, float theta) {
        AddDot(p, star.AtDegrees(theta, star.R));
        // With the one on the spoke's end, each arm gets five dots, so the flake has 30.
        for (const Branch& br : {Branch{0.75f, 16.0f, 0.9f}, Branch{0.45f, 12.0f, 0.55f}}) {
            PointF T1, T2;
            AddBranch(p, star, theta, br, &T1, &T2);
            AddDot(p, T1);
            AddDot(p, T2);
        }
    });
}

void CDrawObject::BuildStarShape27Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    m_nPointCount = 6;
    const Star star(x, y, w, h);
    AddSnowflake(pPath, star, [&](GraphicsPath* p, float theta) {
        AddBranch(p, star, theta, {0.75f, 12.0f, 0.95f});
        AddBranch(p, star, theta, {0.6f, 30.0f, 0.75f});
        // These points lie midway between arms, so neighbours share them: V1 of the arm at -90
        // degrees and V2 of the arm at -30 are both at -60.
        const PointF V1 = star.AtDegrees(theta + 30, 0.55f * star.R), V2 = star.AtDegrees(theta - 30, 0.55f * star.R);
        AddOpenLines(p, {star.c, V1, star.c, V2, star.c});
        AddDot(p, V1);
        AddDot(p, V2);
    });
}

void CDrawObject::BuildStarShape28Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    m_nPointCount = 6;
    const Star star(x, y, w, h);
    AddSnowflake(pPath, star, [&](GraphicsPath* p, float theta) {
        // In these three branches `t` is greater than `b`, so the twigs point outwards.
        for (const Branch& br : {Branch{0.8f, 12.0f, 0.95f}, Branch{0.6f, 20.0f, 0.75f}, Branch{0.3f, 15.0f, 0.55f}})
            AddBranch(p, star, theta, br);
    });
}
