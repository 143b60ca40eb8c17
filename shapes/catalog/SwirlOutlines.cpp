// Swirl (category 5): the kind dispatcher, the outlines of the 28 curls, spirals and waves,
// and the category's painters.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kPi = 3.1415925f;
// A spiral arm holds at most this many points, whatever the ratios ask for.
constexpr int kMaxSpiralSteps = 1000;

// A point given as fractions (u, v) of the frame, with page units dx and dy added.
struct Unit {
    // The offsets dx and dy are not scaled with the frame. In a frame of 200 x 100 at the origin,
    // f(0.25, 1, 0, -6) is (50, 94); in one twice as high it is (50, 194).
    float X, Y, W, H;
    PointF operator()(float u, float v, float dx = 0.0f, float dy = 0.0f) const
    {
        return PointF(X + u * W + dx, Y + v * H + dy);
    }
};

PointF Midpoint(const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2, (a.Y + b.Y) / 2); }

// The path's last point, or `fallback` when it has none.
PointF LastPointOr(const GraphicsPath& path, const PointF& fallback)
{
    // GetLastPoint reports a failure for a path without points, and the fallback is then used.
    PointF last;
    return path.GetLastPoint(&last) == Gdiplus::Ok ? last : fallback;
}

// A chain of Beziers, each starting where the one before ends, as a figure of its own.
void AddChain(GraphicsPath* pPath, const PointF* points, int count, bool bClosed)
{
    // Without a new figure, the chain would be tied by a straight line to whatever figure the path
    // had left open.
    pPath->StartFigure();
    // AddBeziers takes 3 n + 1 points for n curves, so a chain passed here has 7, 10, 13, 16 or
    // 22. An unclosed chain still repeats its first point as its last, so its ends meet.
    pPath->AddBeziers(points, count);
    if (bClosed)
        pPath->CloseFigure();
}

// Each Bezier built apart and joined to the path's open figure, then the figure closed.
template <size_t N>
void AddBeziersConnected(GraphicsPath* pPath, const PointF (&beziers)[N][4])
{
    // No figure is started here, so the first Bezier also continues a figure the caller left open.
    // The rows must be given in drawing order, each beginning where the one before ends, or the
    // joins show as straight lines.
    for (const auto& b : beziers) {
        GraphicsPath piece;
        piece.AddBezier(b[0], b[1], b[2], b[3]);
        pPath->AddPath(&piece, TRUE);
    }
    pPath->CloseFigure();
}

// The cardinal curve through the points run backwards, joined to the path's open figure.
void AddReversedCurve(GraphicsPath* pPath, const std::vector<PointF>& points)
{
    // Reversing needs a path of its own, as Reverse turns round everything a path holds. The TRUE
    // in AddPath ties the first reversed point to the current end of the figure.
    GraphicsPath piece;
    piece.AddCurve(points.data(), int(points.size()));
    piece.Reverse();
    pPath->AddPath(&piece, TRUE);
}

// The spirals: a square centred on the frame grows or shrinks step by step, is shifted and
// turned, and two of its corners trace the band's edges.
struct StepCorners {
    // Named for where the corners lie before the turn. The bottom left one is not kept, as no arm
    // follows it.
    PointF tl, tr, br;
};

// The turned corners of each step's square of side `sides[i]`, shifted by k a1 i along both
// axes and turned i x `turn` degrees about q. A square with no positive side has no corners of
// its own: the step repeats the one before, so the arms end where the square vanished.
std::vector<StepCorners> SpiralCorners(PointF c, PointF q, const std::vector<float>& sides, float turn, float k,
                                       float a1)
{
    // One entry is made for each side, the repeated ones included, so the callers can index the
    // result by step number.
    std::vector<StepCorners> out;
    out.reserve(sides.size());
    for (size_t i = 0; i < sides.size(); ++i) {
        // Written as a negated test so that a side that is not a number counts as vanished too.
        // When the very first side is zero or negative there is nothing to repeat, and the square
        // shrinks to its centre point.
        if (!(sides[i] > 0.0f) && !out.empty()) {
            out.push_back(out.back());
            continue;
        }
        const float s = std::max(sides[i], 0.0f);
        const float left = c.X - s / 2, top = c.Y - s / 2;
        // The shift is applied before the turn, so the square moves out along a direction that
        // itself rotates, and this winds the corners into a spiral.
        const float d = k * a1 * float(i);
        const float a = float(i) * turn * kPi / 180.0f;
        const float cs = std::cos(a), sn = std::sin(a);
        // A plain rotation about q. With y growing downwards a positive angle turns clockwise on
        // the page.
        auto turned = [&](float x, float y) {
            const float dx = x - q.X, dy = y - q.Y;
            return PointF(q.X + (dx * cs - dy * sn), q.Y + (dx * sn + dy * cs));
        };
        // At step 0 there is neither shift nor turn: a side of 40 about (100, 100) gives (80, 80),
        // (120, 80) and (120, 120).
        out.push_back({turned(left + d, top + d), turned(left + s + d, top + d), turned(left + s + d, top + s + d)});
    }
    return out;
}

enum class Corner { TL, TR };
enum class SpiralJoin { Hook, Curve, Square, Straight };
struct SquareSpiral {
    int32_t nKind;
    int steps;
    float turn;        // degrees per step
    float shift;       // the turning centre: the frame's centre moved by this both ways
    float firstSide;   // the first side in units of A2 m (kind 7: its own rule)
    float sideStep;    // added to the side at every step
    float k;           // the shift per step, in units of A1
    Corner inner;      // the inner arm's corner
    int innerFirst;    // the inner arm's first step, counted from 1
    SpiralJoin join;   // how the figure turns from the outer arm's start to the inner arm's
};
// Steps times turn give the length of a spiral: 108 x 10 and 216 x 5 are three full turns, 72 x 10
// is two. The inner arm's first step sets how far it trails the outer one: step 31 at 10 degrees
// begins 300 degrees later, step 8 begins 70 degrees later.
constexpr SquareSpiral kSquareSpirals[] = {
    {1, 108, 10.0f, 0.0f, 1.0f, -0.4f, 1.2f, Corner::TL, 31, SpiralJoin::Hook},
    {3, 108, 10.0f, 0.0f, 1.0f, -0.8f, 1.1f, Corner::TR, 8, SpiralJoin::Curve},
    {4, 72, 10.0f, 0.0f, 0.5f, -1.2f, 2.0f, Corner::TL, 11, SpiralJoin::Square},
    {7, 216, 5.0f, 20.0f, 0.0f, 0.0f, 2.0f, Corner::TR, 1, SpiralJoin::Straight},
};

// Kind 7's side grows by 0.3 until the turn passes 365 degrees, then shrinks by as much.
float TurningSpiralSide(int i) { return i <= 74 ? 2.0f + 0.3f * float(i) : 24.2f - 0.3f * float(i - 74); }

// One edge of a curl band: a Bezier and two arcs.
struct CurlEdge {
    // The three pieces must meet end to start, since GDI+ bridges a gap between them with a
    // straight line.
    PointF bezier[4];
    RectF arc1;
    float start1, sweep1;
    RectF arc2;
    float start2, sweep2;
};

void AddCurlEdge(GraphicsPath* pPath, const CurlEdge& e)
{
    pPath->AddBezier(e.bezier[0], e.bezier[1], e.bezier[2], e.bezier[3]);
    pPath->AddArc(e.arc1, e.start1, e.sweep1);
    pPath->AddArc(e.arc2, e.start2, e.sweep2);
}

// With this, a band runs out along one edge and back along the other as a single figure.
void AddReversedCurlEdge(GraphicsPath* pPath, const CurlEdge& e)
{
    GraphicsPath piece;
    AddCurlEdge(&piece, e);
    piece.Reverse();
    pPath->AddPath(&piece, TRUE);
}

// The lower curl's edges from (u0, v0): the outer one along the frame's bottom, the inner one
// 0.02 h inside it, both ending in the curl of size r.
CurlEdge LowerOuterEdge(const Unit& f, float a1, float a2, float r, float v0)
{
    // Arc 1 starts at its box's bottom, where the Bezier ends, and its half turn ends at the box's
    // top, where arc 2 starts. With a frame of 200 x 100 at the origin and r = 100 the boxes are
    // (75, 50, 50, 50) and (85, 50, 30, 30), joined at (100, 50).
    const float X = f.X, Y = f.Y, W = f.W, H = f.H;
    return {{f(0, v0), f(0, 1 - a1 / 2), f(0.5f - a2 / 2, 1), f(0.5f, 1)},
            RectF(X + W / 2 - r / 4, Y + H - r / 2, r / 2, r / 2), 90.0f, -180.0f,
            RectF(X + W / 2 - 0.15f * r, Y + H - r / 2, 0.3f * r, 0.3f * r), -90.0f, -225.0f};
}

CurlEdge LowerInnerEdge(const Unit& f, float a1, float a2, float r, float u0, float v0)
{
    // Both arc boxes are the outer edge's, inset by 0.02 H on each side. The bottom of the first
    // then lies at 0.98 H, exactly where this edge's Bezier arrives.
    const float X = f.X, Y = f.Y, W = f.W, H = f.H;
    return {{f(u0, v0), f(0.05f, 1 - a1 / 2), f(0.5f - a2 / 2, 0.98f), f(0.5f, 0.98f)},
            RectF(X + W / 2 - r / 4 + 0.02f * H, Y + 1.02f * H - r / 2, r / 2 - 0.04f * H, r / 2 - 0.04f * H), 90.0f,
            -180.0f,
            RectF(X + W / 2 - 0.15f * r + 0.02f * H, Y + 1.02f * H - r / 2, 0.3f * r - 0.04f * H, 0.3f * r - 0.04f * H),
            -90.0f, -225.0f};
}

// A curve stroked with an opaque black pen of the width, as its outline.
void Widened(GraphicsPath* pPath, float width)
{
    // Widen replaces the whole path by the outline of its stroke, flattened to within 0.25 units,
    // so the callers apply it to a path of their own. The pen's colour has no effect on the
    // geometry.
    const Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), width);
    pPath->Widen(&pen, nullptr, 0.25f);
}

} // namespace

// Appends the outline of the current kind to pPath. FillSwirl and DrawSwirl both hand this method
// on as their builder, so fill and outline get the same geometry. Some kinds also write members of
// the shape while they build.
void CDrawObject::BuildSwirlPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1: BuildSwirl1Path(pPath, x, y, w, h); break;
    case 2: BuildSwirl2Path(pPath, x, y, w, h); break;
    case 3: BuildSwirl3Path(pPath, x, y, w, h); break;
    case 4: BuildSwirl4Path(pPath, x, y, w, h); break;
    case 5: BuildSwirl5Path(pPath, x, y, w, h); break;
    case 6: BuildSwirl6Path(pPath, x, y, w, h); break;
    case 7: BuildSwirl7Path(pPath, x, y, w, h); break;
    case 8: BuildSwirl8Path(pPath, x, y, w, h); break;
    case 9: BuildSwirl9Path(pPath, x, y, w, h); break;
    case 10: BuildSwirl10Path(pPath, x, y, w, h); break;
    case 11: BuildSwirl11Path(pPath, x, y, w, h); break;
    case 12: BuildSwirl12Path(pPath, x, y, w, h); break;
    case 13: BuildSwirl13Path(pPath, x, y, w, h); break;
    case 14: BuildSwirl14Path(pPath, x, y, w, h); break;
    case 15: BuildSwirl15Path(pPath, x, y, w, h); break;
    case 16: BuildSwirl16Path(pPath, x, y, w, h); break;
    case 17: BuildSwirl17Path(pPath, x, y, w, h); break;
    case 18: BuildSwirl18Path(pPath, x, y, w, h); break;
    case 19: BuildSwirl19Path(pPath, x, y, w, h); break;
    case 20: BuildSwirl20Path(pPath, x, y, w, h); break;
    case 21: BuildSwirl21Path(pPath, x, y, w, h); break;
    case 22: BuildSwirl22Path(pPath, x, y, w, h); break;
    case 23: BuildSwirl23Path(pPath, x, y, w, h); break;
    case 24: BuildSwirl24Path(pPath, x, y, w, h); break;
    case 25:
    // Kinds 25 and 28 have the same outline.
    case 28: BuildSwirl25Path(pPath, x, y, w, h); break;
    case 26: BuildSwirl26Path(pPath, x, y, w, h); break;
    case 27: BuildSwirl27Path(pPath, x, y, w, h); break;
    default: break;  // no such swirl: nothing is appended
    }
}

// Call it last, when the outline is complete, because UpdateCornerPoints is given the finished
// path. It changes the shape itself, so building a spiral is not free of side effects.
void CDrawObject::KeepSpiralState(const GraphicsPath* pPath)
{
    UpdateCornerPoints(pPath);
    // A mode no perspective warp uses: the spiral is never warped.
    m_nPerspective = 100;
}

// Turns one table row into a closed band. The sides of the squares give the corners, the corners
// give an inner and an outer arm, and the figure runs in along the inner arm, back along the outer
// one and across the join between their starts.
void CDrawObject::BuildSquareSpiral(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // A kind without a row of its own is drawn as the first row, kind 1.
    const SquareSpiral* row = &kSquareSpirals[0];
    for (const SquareSpiral& candidate : kSquareSpirals)
        if (candidate.nKind == m_nShapeKind)
            row = &candidate;
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float m = std::min(w, h);
    const PointF c(x + w / 2, y + h / 2);
    // Only kind 7 has a shift: its squares are centred on the frame but turn about a point 20
    // units right of and below the centre.
    const PointF q(c.X + row->shift, c.Y + row->shift);

    std::vector<float> sides(size_t(row->steps));
    // The first side scales with the frame but the step added to it is in page units. For kind 4
    // with A2 = 0.5 and m = 200 the side starts at 50 and loses 1.2 a step; it is below zero from
    // step 42 on, so those steps repeat step 41.
    float s = row->firstSide * a2 * m;
    for (int i = 0; i < row->steps; ++i) {
        // Kind 7 takes neither A2 nor the frame's size into account. Its side goes from 2 to 24.2
        // at step 74 and down to 0.2 at step 154; from step 155 it would be negative, and the
        // corners repeat.
        sides[size_t(i)] = row->nKind == 7 ? TurningSpiralSide(i) : s;
        s += row->sideStep;
    }
    const std::vector<StepCorners> corners = SpiralCorners(c, q, sides, row->turn, row->k, a1);
    auto innerCorner = [&](const StepCorners& step) { return row->inner == Corner::TL ? step.tl : step.tr; };
    std::vector<PointF> inner, outer;
    // `innerFirst` counts from 1, hence the minus one. Kind 1 starts at index 30 and keeps 78 of
    // its 108 steps, while the outer arm takes them all.
    for (size_t i = size_t(row->innerFirst - 1); i < corners.size(); ++i)
        inner.push_back(innerCorner(corners[i]));
    for (const StepCorners& step : corners)
        outer.push_back(step.br);
    // Both arms end at the middle of the last square's two corners.
    const PointF end = Midpoint(innerCorner(corners.back()), corners.back().br);
    // Overwriting the last point of both arms with the same one makes them meet in a tip, so the
    // join to the reversed outer arm has no length.
    inner.back() = end;
    outer.back() = end;

    pPath->StartFigure();
    pPath->AddCurve(inner.data(), int(inner.size()));
    AddReversedCurve(pPath, outer);
    // After the reversed outer arm the figure stands at br1. The join must start there and end at
    // in1, the figure's first point.
    const PointF br1 = corners.front().br;
    const PointF in1 = innerCorner(corners[size_t(row->innerFirst - 1)]);
    switch (row->join) {
    case SpiralJoin::Hook:
        // The control offsets of 5 and 10 are page units, so the hook does not grow with the
        // frame.
        pPath->AddBezier(br1, PointF(br1.X - 5, in1.Y), PointF(in1.X + 10, in1.Y), in1);
        break;
    case SpiralJoin::Curve: {
        // The middle point lies halfway between the other two, so the three are on one line and
        // the join runs straight.
        const PointF join[3] = {br1, Midpoint(in1, br1), in1};
        pPath->AddCurve(join, 3);
        break;
    }
    // Both control points are the same corner, straight above or below br1 and level with in1, and
    // this pulls the join towards a right angle.
    case SpiralJoin::Square: pPath->AddBezier(br1, PointF(br1.X, in1.Y), PointF(br1.X, in1.Y), in1); break;
    case SpiralJoin::Straight: break;  // the close draws it
    }
    pPath->CloseFigure();
    KeepSpiralState(pPath);
}

// The row is picked by m_nShapeKind, not by the method called: this one and those of kinds 3, 4
// and 7 do the same and differ by the kind alone.
void CDrawObject::BuildSwirl1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildSquareSpiral(pPath, x, y, w, h);
}

void CDrawObject::BuildSwirl2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The negated tests also turn away a size that is not a number. On this return the path and
    // the shape's spiral state are left untouched.
    if (!(w > 0.0f) || !(h > 0.0f))
        return;
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // One step per 5 degrees of 1080 A2, within what an arm holds.
    int n = 0;
    // A2 = 0.5 asks for 540 degrees and gives 108 steps; A2 = 1 gives 216. A ratio above about
    // 4.63 runs into the cap.
    while (n < kMaxSpiralSteps && 5.0f * float(n) < 1080.0f * a2)
        ++n;
    std::vector<float> sides(static_cast<size_t>(n));
    float s = 2.0f;
    for (float& side : sides) {
        side = s;
        // The sides start at 2 and grow by half of A1 a step: 2, 2.25, 2.5 and so on for A1 = 0.5.
        // The frame's size plays no part and only its centre is used below.
        s += a1 / 2;
    }
    const PointF c(x + w / 2, y + h / 2);
    // These squares turn about their own frame centre. With k = 2 and A1 = 0.5, step i is shifted
    // i units along both axes before its turn.
    const std::vector<StepCorners> corners = SpiralCorners(c, c, sides, 5.0f, 2.0f, a1);
    // Fewer than four steps leave no band between the arms.
    if (n >= 4) {
        std::vector<PointF> inner, outer;
        // The arms stop one and two steps short of the end, which leaves the last corners to shape
        // the rounded tip. With n = 4 the inner arm has 3 points and the outer one 2, the fewest a
        // curve can take.
        for (int i = 0; i + 1 < n; ++i)
            inner.push_back(corners[size_t(i)].tl);
        for (int i = 0; i + 2 < n; ++i)
            outer.push_back(corners[size_t(i)].br);
        pPath->StartFigure();
        pPath->AddCurve(inner.data(), int(inner.size()));
        const size_t last = size_t(n - 1);
        // The tip starts at the inner arm's last point and ends at the outer arm's last point; the
        // two corners between them serve as control points. Changing where an arm stops means
        // changing the indices here.
        pPath->AddBezier(corners[last - 1].tl, corners[last].tl, corners[last - 1].br, corners[last - 2].br);
        AddReversedCurve(pPath, outer);
        pPath->CloseFigure();
    }
    // Reached for a spiral of fewer than four steps as well, with nothing appended to the path.
    KeepSpiralState(pPath);
}

void CDrawObject::BuildSwirl3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildSquareSpiral(pPath, x, y, w, h);
}

void CDrawObject::BuildSwirl4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildSquareSpiral(pPath, x, y, w, h);
}

void CDrawObject::BuildSwirl5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The inner box keeps the frame's left edge and its mid-height: in a frame of 100 x 100 with
    // A1 = 0.2 and A2 = 0.6 it is (0, 10, 60, 80).
    const RectF innerBox(x, y + a1 * h / 2, a2 * w, h - a1 * h);
    pPath->StartFigure();
    // The path may already hold points, so the arc's first one is found by the count taken before
    // it is added.
    const int before = pPath->GetPointCount();
    // Sweeping back 225 degrees from 45 ends at the box's leftmost point, (x, y + h / 2), which is
    // where the outer arc starts, so the two arcs join without a line.
    pPath->AddArc(innerBox, 45.0f, -225.0f);
    // Where the inner arc starts, read back from the path (its box's corner if it could not
    // be added).
    const PointF innerStart =
        pPath->GetPointCount() > before ? pPath->Points()[size_t(before)] : PointF(innerBox.X, innerBox.Y);
    pPath->AddArc(RectF(x, y, w, h), 180.0f, 90.0f);
    const PointF top = LastPointOr(*pPath, PointF(x + w / 2, y));
    // Closes the crescent round the right-hand side, from the top of the frame to the inner arc's
    // start.
    pPath->AddBezier(top, PointF(x + w, y), PointF(x + w, y + h), innerStart);
    pPath->CloseFigure();
}

void CDrawObject::BuildSwirl6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The foot ends 6 page units above the frame's bottom and its last Bezier has both control
    // points on the bottom edge, so the rounding stays as deep in a tall frame as in a low one.
    const PointF chain[16] = {f(0.25f, 1, 0, -6), f(0.25f, 0),     f(a2, 0),           f(1, 0.25f),
                              f(1, 0.5f),         f(0.75f, 0.5f),  f(0.75f, 0.5f),     f(0.75f, 0.45f),
                              f(0.95f, 0.45f),    f(0.95f, 0.25f), f(a2, 0.1f),        f(0.4f, 1 - a1),
                              f(0.4f, 1, 0, -6),  f(0.4f, 1),      f(0.25f, 1),        f(0.25f, 1, 0, -6)};
    AddChain(pPath, chain, 16, false);
}

void CDrawObject::BuildSwirl7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildSquareSpiral(pPath, x, y, w, h);
}

void CDrawObject::BuildSwirl8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Three curves: the outer sweep from the top left to (1, A1), a rounded tip back to (0.8, A1),
    // and the inner sweep home. The tip's control points lie above its ends: for A1 = 0.5 at 0.4
    // of the height.
    const PointF chain[10] = {f(0, 0),           f(0, 1),    f(a2, 1),    f(1, a1),    f(0.98f, 0.8f * a1),
                              f(0.82f, 0.8f * a1), f(0.8f, a1), f(a2, 0.9f), f(0.1f, 0.9f), f(0, 0)};
    AddChain(pPath, chain, 10, true);
}

void CDrawObject::BuildSwirl9Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Two curves, up the left and down the right, that mirror each other about the middle of the
    // width. With A2 = 0.4 the control points lie at 0.3 and 0.1 on the left and at 0.7 and 0.9 on
    // the right.
    const PointF chain[7] = {f(0.5f, 1),
                             f(0.5f - a2 / 2, 1 - a1),
                             f(0.5f - a2, 0.5f - a1 / 2),
                             f(0.5f, 0),
                             f(0.5f + a2, 0.5f - a1 / 2),
                             f(0.5f + a2 / 2, 1 - a1),
                             f(0.5f, 1)};
    AddChain(pPath, chain, 7, false);
}

void CDrawObject::BuildSwirl10Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The middle curve is the tip, 0.1 of the width across from (1, 0.5) to (0.9, 0.5), rounded
    // downwards by its control points at 0.55.
    const PointF chain[10] = {f(0.5f, 1),      f(0, 1 - a1),     f(a2, 0),    f(1, 0.5f),
                              f(0.975f, 0.55f), f(0.925f, 0.55f), f(0.9f, 0.5f), f(a2, 0.1f),
                              f(0.1f * a2, 1 - a1), f(0.5f, 1)};
    AddChain(pPath, chain, 10, false);
}

void CDrawObject::BuildSwirl11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // One curve out from the foot at (1 - A2, 1) to the tip at (1, 0.5) and one back. A2 moves the
    // foot to the left and the control points on A2 to the right.
    const PointF chain[7] = {f(1 - a2, 1),     f(0, 1 - a1),     f(a2, 0),  f(1, 0.5f),
                             f(a2, 1 - a1), f(0.1f, 1 - a1), f(1 - a2, 1)};
    AddChain(pPath, chain, 7, false);
}

void CDrawObject::BuildSwirl12Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Out along one wave and back along another whose control points lie 0.1 A1 lower, which gives
    // the band its thickness. For A1 = 0.5 the way out bends through 0.75 and 0.25 of the height,
    // the way back through 0.3 and 0.8.
    const PointF chain[7] = {f(0, 0.5f),
                             f(a2 / 2, 0.5f + a1 / 2),
                             f(1 - a2 / 2, 0.5f - a1 / 2),
                             f(1, 0.5f),
                             f(1 - a2 / 2, 0.5f - 0.4f * a1),
                             f(a2 / 2, 0.5f + 0.6f * a1),
                             f(0, 0.5f)};
    AddChain(pPath, chain, 7, true);
}

void CDrawObject::BuildSwirl13Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float R = 0.45f * std::min(w, h);
    const PointF c(x + w / 2, y + h / 2);
    const PointF bottom(c.X, c.Y + R);
    GraphicsPath piece;
    // The arc starts at the bottom of the circle and runs counterclockwise for the share A1 of a
    // full turn: A1 = 0.75 ends it at the leftmost point.
    piece.AddArc(RectF(c.X - R, c.Y - R, 2 * R, 2 * R), 90.0f, -360.0f * a1);
    // The tail's control points on rays from the centre, turned by the arc's sweep.
    const float rho = 0.25f * R + 0.75f * a2 * R;
    // For A1 = 1 the two rays point to -135 and -45 degrees, up to the left and up to the right,
    // since y grows downwards.
    const float t1 = -0.75f * kPi * a1, t2 = -0.25f * kPi * a1;
    const PointF p1(c.X + rho * std::cos(t1), c.Y + rho * std::sin(t1));
    const PointF p2(c.X + rho * std::cos(t2), c.Y + rho * std::sin(t2));
    // The tail leads from the arc's end back to its start, so the figure closes at the bottom
    // point.
    piece.AddBezier(LastPointOr(piece, bottom), p1, p2, bottom);
    pPath->AddPath(&piece, TRUE);
    pPath->CloseFigure();
}

void CDrawObject::BuildSwirl14Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a2 = CatalogRatio(m_fAdjust2);
    // The outer curve, the tip and the inner curve back. The tip is A2 / 2 of the width across
    // (from 1 to 0.85 for A2 = 0.3), with its control points drawn in by 3 page units from each
    // side. A1 has no part in this outline.
    const PointF hook[3][4] = {
        {f(0, 1), f(0, 0), f(1, 0), f(1, 0.5f)},
        {f(1, 0.5f), f(1, 0.58f, -3), f(1 - a2 / 2, 0.58f, 3), f(1 - a2 / 2, 0.5f)},
        {f(1 - a2 / 2, 0.5f), f(1 - a2 / 2, a2 / 2), f(a2 / 2, a2 / 2), f(0, 1)},
    };
    AddBeziersConnected(pPath, hook);
}

void CDrawObject::BuildSwirl15Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    pPath->StartFigure();
    pPath->AddBezier(f(a2, a1), f(1 - a2 / 2, a1), f(1 - a2 / 2, 0), f(0.5f, 0));
    pPath->AddBezier(f(0.5f, 0), f(1, 0), f(1, 1), f(a2, 1));
    // The circle spans from A1 h down to the frame's bottom about u = A2. Its left half starts at
    // the bottom, where the second Bezier ended, and ends at the figure's first point: for h = 100
    // and A1 = 0.4 it is 60 across, from 40 to 100.
    const float d = (1 - a1) * h;
    pPath->AddArc(RectF(x + a2 * w - d / 2, y + a1 * h, d, d), 90.0f, 180.0f);
    pPath->CloseFigure();
}

void CDrawObject::BuildSwirl16Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The way back starts with a control point halfway between (A2, A1) and the frame's lower
    // right corner, so both ratios bend the inner edge.
    const PointF chain[7] = {f(1 - a2, 1),  f(0, 1 - a1),    f(a2, 0),    f(1, 0.5f),
                             f(0.5f + a2 / 2, 0.5f + a1 / 2), f(0.1f, 1 - a1), f(1 - a2, 1)};
    AddChain(pPath, chain, 7, false);
}

void CDrawObject::BuildSwirl17Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The second curve is the first turned by half a turn about the frame's centre: the control
    // point (0.5 - A2, 1 - A1 / 2) answers to (0.5 + A2, A1 / 2). Keep the pairs in step when
    // changing one.
    const PointF chain[7] = {f(0.5f, 1),      f(0.5f - a2, 1 - a1 / 2), f(0.5f, a1 / 2),          f(0.5f, 0),
                             f(0.5f + a2, a1 / 2), f(0.5f, 1 - a1 / 2),   f(0.5f, 1)};
    AddChain(pPath, chain, 7, true);
}

void CDrawObject::BuildSwirl18Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Four curves: the outer sweep to (0.95, 0.35), a turn inwards to u = 1 - A2, a second turn to
    // (0.85, 0.5), and the way back to the foot.
    const PointF chain[13] = {f(0.5f, 1),        f(0, 0),           f(0.9f, 0),         f(0.95f, 0.35f),
                              f(1, 0.75f),       f(1 - a2, 0.75f),  f(1 - a2, 0.45f),   f(1 - a2, 0.25f),
                              f(0.85f, 0.25f),   f(0.85f, 0.5f),    f(1, 0.1f),         f(0.1f, 1 - a1),
                              f(0.5f, 1)};
    AddChain(pPath, chain, 13, false);
}

void CDrawObject::BuildSwirl19Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The inner turns need A1 of at least a half and A2 of at most 0.6; the kept values stay.
    if (!(CatalogRatio(m_fAdjust2) <= 0.6f))
        m_fAdjust2 = 0.6f;
    // The limits are written into the shape's own members: A1 = 0.3 becomes 0.5 for good, not just
    // for this outline. The negated tests also replace a ratio that is not a number.
    if (!(CatalogRatio(m_fAdjust1) >= 0.5f))
        m_fAdjust1 = 0.5f;
    const Unit f{x, y, w, h};
    // Read after the limits are applied; earlier reads would draw the outline with the old ratios.
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const PointF chain[13] = {f(1, 0.9f),      f(0, 1),          f(0, 0),          f(0.5f, 0),
                              f(0.9f, 0),      f(0.9f, 0.5f),    f(0.5f, 0.5f),    f(a1 / 2, 0.5f),
                              f(a1 / 2, 0.2f), f(0.5f, 0.2f),    f(a2 / 2, 0.2f),  f(a2 / 2, 0.9f),
                              f(1, 0.9f)};
    AddChain(pPath, chain, 13, false);
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildSwirl20Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // Where the second and third waves meet, as a fraction of the width. A1 = 0.5 and A2 = 0.2
    // give 0.1 + 0.34 = 0.44. With both ratios from 0 to 1 it does not pass 1 - A2 / 2, where the
    // third wave ends.
    const float e = a2 / 2 + 0.85f * a1 * (1 - a2);
    const PointF waves[4][4] = {
        {f(0, 1), f(0, 0), f(1, 0), f(1, 0.5f)},
        {f(1, 0.5f), f(1, 0.75f), f(e, 0.75f), f(e, 0.5f)},
        {f(e, 0.5f), f(0.85f * a1, 0.68f), f(1 - a2 / 2, 0.65f), f(1 - a2 / 2, 0.5f)},
        {f(1 - a2 / 2, 0.5f), f(1 - a2 / 2, a2 / 2), f(a2 / 2, a2 / 2), f(0, 1)},
    };
    AddBeziersConnected(pPath, waves);
}

void CDrawObject::BuildSwirl21Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // A1 moves just the end of the second curve, at (A1, 0.45). A2 moves control points alone, so
    // the other curve ends stay fixed.
    const PointF chain[13] = {f(0, 0.65f),      f(a2 / 4, 0),    f(1, 0),          f(1, 0.5f),
                              f(1, 1),          f(0.15f, 1),     f(a1, 0.45f),     f(0.25f, 0.75f),
                              f(0.65f, 0.85f),  f(0.75f, 0.55f), f(0.75f, 0.15f),  f(0.4f * a2, 0.25f),
                              f(0, 0.65f)};
    AddChain(pPath, chain, 13, true);
}

void CDrawObject::BuildSwirl22Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const PointF chain[22] = {f(0.45f, 1, 0, -6), f(0.45f, 0.5f),  f(0, 0.5f),        f(0, 0.2f),
                              f(0, 0),            f(0.5f, 0),      f(0.5f, 0.25f),    f(0.5f, 0.38f),
                              f(0.25f, 0.38f),    f(0.25f, 0.25f), f(0.25f, 0.34f),   f(0.45f, 0.34f),
                              f(0.45f, 0.25f),    f(0.45f, 0.05f), f(0.06f, 0.03f),   f(0.08f, 0.2f),
                              f(0.12f, 0.45f),    f(0.55f, 0.45f), f(0.55f, 1, 0, -6), f(0.55f, 1),
                              f(0.45f, 1),        f(0.45f, 1, 0, -6)};
    // This outline reads no ratio. It is built apart and added with FALSE, so it stays a figure of
    // its own and is not tied to an open one.
    GraphicsPath piece;
    AddChain(&piece, chain, 22, true);
    pPath->AddPath(&piece, FALSE);
}

void CDrawObject::BuildSwirl23Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    // The foot is a tenth of the width across and ends 6 page units above the bottom; its control
    // points lie 3 units in from each side, so on a frame narrower than 60 units they cross over.
    const PointF chain[16] = {f(0.1f, 1, 0, -6), f(0.1f, 0.05f),  f(0.95f, 0.05f), f(0.95f, 0.25f),
                              f(0.95f, 0.35f),   f(0.75f, 0.35f), f(0.75f, 0.25f), f(0.75f, 0.38f),
                              f(1, 0.38f),       f(1, 0.25f),     f(1, 0),         f(0, 0),
                              f(0, 1, 0, -6),    f(0, 1, 3, 0),   f(0.1f, 1, -3, 0), f(0.1f, 1, 0, -6)};
    GraphicsPath piece;
    AddChain(&piece, chain, 16, true);
    pPath->AddPath(&piece, FALSE);
}

void CDrawObject::BuildSwirl24Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    // Each tendril: an arc, then a curve on from its end, stroked twice the line width.
    const struct {
        RectF arc;
        float start, sweep;
        PointF curve[4];
    } tendrils[2] = {
        {RectF(x, y + 0.4f * h, 0.25f * w, 0.3f * h), 45.0f, 180.0f,
         {f(0.1f, 0.4f), f(0.25f, 0.402f), f(0.4375f, 0.55f), f(0.5f, 1)}},
        {RectF(x + 0.75f * w, y + 0.4f * h, 0.25f * w, 0.3f * h), 135.0f, -180.0f,
         {f(0.9f, 0.4f), f(0.75f, 0.402f), f(0.5625f, 0.55f), f(0.5f, 1)}},
    };
    for (const auto& t : tendrils) {
        GraphicsPath piece;
        piece.AddArc(t.arc, t.start, t.sweep);
        // The curve begins at the arc's actual last point, so arc and curve run on without a gap.
        // The table entry serves as a stand-by for an arc that left no point.
        const PointF curve[5] = {LastPointOr(piece, t.curve[0]), t.curve[0], t.curve[1], t.curve[2], t.curve[3]};
        piece.AddCurve(curve, 5);
        // The piece is widened before it is added: widening pPath itself would also turn the other
        // tendril into the outline of an outline.
        Widened(&piece, 2 * m_fLineWidth);
        pPath->AddPath(&piece, FALSE);
    }
    // The flame between them, as drawn.
    const PointF flame[13] = {f(0.4375f, 0.55f), f(1.0f / 3, 0.25f),       f(0.4375f, 0.15f), f(0.5f, 0),
                              f(0.5625f, 0.15f), f(2.0f / 3, 0.25f),       f(0.5625f, 0.55f), f(0.7f, 0.25f),
                              f(0.5f + 1.0f / 14, 0.15f), f(0.5f, 0),     f(0.5f - 1.0f / 14, 0.15f),
                              f(0.3f, 0.25f),    f(0.4375f, 0.55f)};
    // The flame goes up and down twice between the same three points, (0.4375, 0.55), (0.5, 0) and
    // (0.5625, 0.55), the second time with control points slightly further out. What lies between
    // the two passes is a thin rim.
    AddChain(pPath, flame, 13, false);
}

void CDrawObject::BuildSwirl25Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float r = a2 * w;
    pPath->StartFigure();
    // The outer edge runs from the top left corner into the curl and the reversed inner edge back
    // out to (0.01, 0). The close then draws the tail's end, 0.01 of the width across.
    AddCurlEdge(pPath, LowerOuterEdge(f, a1, a2, r, 0.0f));
    AddReversedCurlEdge(pPath, LowerInnerEdge(f, a1, a2, r, 0.01f, 0.0f));
    pPath->CloseFigure();
}

void CDrawObject::BuildSwirl26Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Unit f{x, y, w, h};
    const float X = x, Y = y, W = w, H = h;
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float r = a2 * w;
    // The upper half mirrors the lower one, top for bottom.
    const CurlEdge upperInner = {
        {f(0.02f, 0.5f), f(0.05f, a1 / 2), f(0.5f - a2 / 2, 0.02f), f(0.5f, 0.02f)},
        RectF(X + W / 2 - r / 4 + 0.02f * H, Y + 0.02f * H, r / 2 - 0.04f * H, r / 2 - 0.04f * H), -90.0f, 180.0f,
        RectF(X + W / 2 - 0.15f * r + 0.02f * H, Y + 0.2f * r + 0.02f * H, 0.3f * r - 0.04f * H, 0.3f * r - 0.04f * H),
        90.0f, 225.0f};
    const CurlEdge upperOuter = {{f(0, 0.5f), f(0, a1 / 2), f(0.5f - a2 / 2, 0), f(0.5f, 0)},
                                 RectF(X + W / 2 - r / 4, Y, r / 2, r / 2), -90.0f, 180.0f,
                                 RectF(X + W / 2 - 0.15f * r, Y + 0.2f * r, 0.3f * r, 0.3f * r), 90.0f, 225.0f};
    pPath->StartFigure();
    // The order makes one closed figure: out along the lower outer edge, back along the lower
    // inner one to (0.02, 0.5), on along the upper inner edge from that same point, and back along
    // the upper outer edge to the start at (0, 0.5).
    AddCurlEdge(pPath, LowerOuterEdge(f, a1, a2, r, 0.5f));
    AddReversedCurlEdge(pPath, LowerInnerEdge(f, a1, a2, r, 0.02f, 0.5f));
    GraphicsPath piece;
    AddCurlEdge(&piece, upperInner);
    pPath->AddPath(&piece, TRUE);
    AddReversedCurlEdge(pPath, upperOuter);
    pPath->CloseFigure();
}

void CDrawObject::BuildSwirl27Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float X = x, W = w;
    // The height only sets this middle line. The size of the curls comes from A2 and the width, so
    // a low frame does not flatten them.
    const float y0 = y + h / 2;
    const float r = CatalogRatio(m_fAdjust2) * w;
    GraphicsPath band;
    // The band's centre line is built from the inside of the left curl outwards, across to the
    // right curl and into it. Each piece starts at the point where the one before ends, so a
    // change to one box has to be carried into its neighbours.
    band.AddBezier(PointF(X + r / 4, y0 - 0.15f * r), PointF(X + r / 8, y0 - 0.15f * r), PointF(X + r / 8, y0 + 0.05f * r),
                   PointF(X + r / 4, y0 + 0.05f * r));
    band.AddArc(RectF(X + 0.1f * r, y0 - 0.25f * r, 0.3f * r, 0.3f * r), 90.0f, -180.0f);
    band.AddArc(RectF(X, y0 - 0.25f * r, 0.5f * r, 0.5f * r), -90.0f, -180.0f);
    band.AddBezier(PointF(X + r / 4, y0 + 0.25f * r), PointF(X + W / 2, y0 + 0.25f * r), PointF(X + W / 2, y0 - r / 8),
                   PointF(X + 3 * W / 4, y0 - r / 8));
    band.AddArc(RectF(X + 3 * W / 4 - r / 8, y0 - r / 8, r / 4, r / 4), -90.0f, 180.0f);
    band.AddArc(RectF(X + 3 * W / 4 - r / 16, y0, r / 8, r / 8), 90.0f, 180.0f);
    band.AddBezier(PointF(X + 3 * W / 4, y0), PointF(X + 0.775f * W, y0), PointF(X + 0.775f * W, y0 + 0.06f * r),
                   PointF(X + 3 * W / 4, y0 + 0.06f * r));
    // Only the band is stroked into its outline: what the path held before stays as it was.
    Widened(&band, 3 * m_fLineWidth);
    pPath->AddPath(&band, FALSE);
}

void CDrawObject::FillSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSteps steps;
    steps.bBlendSteps = false;
    // The builder appends to the path it is given and may change the shape, as kind 19 does with
    // its ratios and the spirals with m_nPerspective, so painting can alter the object.
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildSwirlPath, steps);
}

void CDrawObject::DrawSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildSwirlPath, false, true);
}
