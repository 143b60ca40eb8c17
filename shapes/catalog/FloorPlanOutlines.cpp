// Outline builders of the floor-plan group (categories 11-13 and 15-18) on whole-unit frames:
// the helpers they share and the walls, windows and doors of the "Wall and Window" category.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/FloorPlanFigures.h"
#include "core/ViewSettings.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace floorplan {

namespace {
// The window of the paint being built, in page units; none outside a paint.
thread_local bool t_bWindow = false;
// The order is left, top, right, bottom, as VisibleSteps and CrossVisible index it, and the values
// count only while t_bWindow is set. Being per thread, a window set on one thread does not limit
// another.
thread_local double t_window[4] = {0, 0, 0, 0};
} // namespace

int64_t Times(float ratio, int64_t v)
{
    const double product = double(CDrawObject::CatalogRatio(ratio)) * double(v);
    return int64_t(std::trunc(product));
}

// The old window is saved before the new one overwrites it, so these objects can nest. They must
// end in reverse order on the same thread, as scoped locals do, or the wrong window comes back.
VisibleWindow::VisibleWindow(double left, double top, double right, double bottom) : m_bPrevious(t_bWindow)
{
    std::copy(t_window, t_window + 4, m_previous);
    t_bWindow = true;
    t_window[0] = left;
    t_window[1] = top;
    t_window[2] = right;
    t_window[3] = bottom;
}

VisibleWindow::~VisibleWindow()
{
    t_bWindow = m_bPrevious;
    std::copy(m_previous, m_previous + 4, t_window);
}

// Returns a half-open range of piece numbers. Without a window, or with a step that is not
// positive, the full count is kept and just the cap at the end applies; a negative count gives an
// empty range.
Steps VisibleSteps(bool bAlongX, double origin, double step, double extent, int64_t count)
{
    Steps s{0, std::max<int64_t>(count, 0)};
    if (t_bWindow && step > 0.0) {
        const double lo = t_window[bAlongX ? 0 : 1];
        const double hi = t_window[bAlongX ? 2 : 3];
        // Piece i covers [origin + i step, origin + i step + extent].
        const double first = std::floor((lo - origin - extent) / step);
        // With origin 0, step 8, extent 4 and a window from 50 to 90 the range is 5 to 13, last
        // excluded, though pieces 6 to 11 are the ones that show. It errs outward, so no visible
        // piece is lost.
        const double last = std::ceil((hi - origin) / step) + 1.0;
        // The clamp happens while the values are still doubles, since a far window could give a
        // number too large for the integer. first has to be settled before last, which takes it as
        // its lower bound.
        s.first = std::clamp<double>(first, 0.0, double(s.last));
        s.last = std::clamp<double>(last, double(s.first), double(s.last));
    }
    // The cap comes after the window, so it counts from the first visible piece and not from the
    // start of the wall.
    s.last = std::min(s.last, s.first + kMaxRepeats);
    return s;
}

// Tests the direction across the row, so a row along x is checked against the y bounds. a and b
// may come in either order, and touching the window's edge counts as visible.
bool CrossVisible(bool bAlongX, double a, double b)
{
    if (!t_bWindow)
        return true;
    const double lo = t_window[bAlongX ? 1 : 0];
    const double hi = t_window[bAlongX ? 3 : 2];
    return std::max(a, b) >= lo && std::min(a, b) <= hi;
}

void Plan::Polyline(std::initializer_list<PointF> offsets) const
{
    std::vector<PointF> pts;
    pts.reserve(offsets.size());
    for (const PointF& o : offsets)
        pts.push_back(P(o.X, o.Y));
    out->StartFigure();
    out->AddLines(pts.data(), int(pts.size()));
}

void Plan::Retraced(std::initializer_list<PointF> offsets) const
{
    std::vector<PointF> pts;
    for (const PointF& o : offsets)
        pts.push_back(P(o.X, o.Y));
    // Offsets A, B, C become A, B, C, B, A: the turning point is not repeated and the stroke ends
    // where it began, so a fill finds no area in it.
    for (size_t i = offsets.size(); i-- > 1;)
        pts.push_back(pts[i - 1]);
    out->StartFigure();
    out->AddLines(pts.data(), int(pts.size()));
}

void Plan::Polygon(std::initializer_list<PointF> offsets) const
{
    std::vector<PointF> pts;
    pts.reserve(offsets.size());
    for (const PointF& o : offsets)
        pts.push_back(P(o.X, o.Y));
    out->AddPolygon(pts.data(), int(pts.size()));
}

// Writes the collected To points as one run of lines. A lone first point is held back instead, in
// m_current with m_bPending set: a Bezier can then start there, an arc or the end of the trace
// places it, and further lines put it back at their head.
void Trace::Flush()
{
    if (m_run.empty())
        return;
    if (m_bPending) {
        m_run.insert(m_run.begin(), m_current);
        m_bPending = false;
    } else if (!m_bCurrent && m_run.size() == 1) {
        // A lone first point waits: a Bezier after it starts there.
        m_current = m_run[0];
        m_bCurrent = m_bPending = true;
        m_run.clear();
        return;
    }
    m_p.out->AddLines(m_run.data(), int(m_run.size()));
    m_current = m_run.back();
    m_bCurrent = true;
    m_run.clear();
}

// A line from the point to itself puts it into the path, so that a following arc is joined to it.
// Without this the arc would start the figure and the point would be lost.
void Trace::PlacePending()
{
    if (m_bPending)
        m_p.out->AddLine(m_current, m_current);
    m_bPending = false;
}

// With no point before it, the curve starts at its own end point. m_bPending is cleared because
// the curve itself has placed the waiting point as its start.
Trace& Trace::Bez(double c1a, double c1b, double c2a, double c2b, double ea, double eb)
{
    Flush();
    const PointF end = m_p.P(ea, eb);
    m_p.out->AddBezier(m_bCurrent ? m_current : end, m_p.P(c1a, c1b), m_p.P(c2a, c2b), end);
    m_bPending = false;
    m_current = end;
    m_bCurrent = true;
    return *this;
}

Trace& Trace::Arc(double a, double b, double c, double d, float start, float sweep)
{
    Flush();
    PlacePending();
    m_p.out->AddArc(float(m_p.x + a), float(m_p.y + b), float(c), float(d), start, sweep);
    // The arc's end is read back from the path because a following Bez takes its start from
    // m_current.
    m_p.out->GetLastPoint(&m_current);
    m_bCurrent = true;
    return *this;
}

// End must come first, or waiting points would land in a new figure after the closing. m_bCurrent
// stays set, so a Trace serves one figure and the builders create another for the next.
void Trace::Close()
{
    End();
    m_p.out->CloseFigure();
}

void Trace::End()
{
    Flush();
    PlacePending();
}

} // namespace floorplan

using floorplan::Plan;
using floorplan::Q;

namespace {

// The wall thickness as the builders read it: the setting, never below nothing.
int64_t WallThickness() { return std::clamp(g_nWallThickness, 0, 1000); }

// ---- rooms, spaces, walls, pillars and the beam ----

void AddLRoom(const Plan& p, int64_t bar, int64_t arm)
{
    p.Polygon({{0, 0}, {float(bar), 0}, {float(bar), float(arm)}, {float(p.w), float(arm)}, {float(p.w), float(p.h)}, {0, float(p.h)}});
}

void AddTRoom(const Plan& p, int64_t bar, int64_t arm, int64_t armEnd)
{
    const float b = float(bar), a = float(arm), e = float(armEnd), w = float(p.w), h = float(p.h);
    p.Polygon({{0, 0}, {b, 0}, {b, a}, {w, a}, {w, e}, {b, e}, {b, h}, {0, h}});
}

// A frame up to 5 units high gives a level band 4 units thick, and one up to 5 wide an upright
// band; the height is tested first. A larger frame gives a slanted band from top left to bottom
// right.
void AddWall(const Plan& p)
{
    const float w = float(p.w), h = float(p.h);
    const float my = float(p.h / 2), mx = float(p.w / 2);
    if (p.h <= 5)
        p.Polygon({{0, my - 2}, {w, my - 2}, {w, my + 2}, {0, my + 2}});
    else if (p.w <= 5)
        p.Polygon({{mx - 2, 0}, {mx - 2, h}, {mx + 2, h}, {mx + 2, 0}});
    else
        p.Polygon({{2, 0}, {w, h - 2}, {w - 2, h}, {0, 2}});
}

// ---- windows ----

struct Opening {
    // Held by reference, so the Plan must outlive the Opening. The halves are whole numbers: with
    // a thickness of 5, g2 is 2 and a jamb reaches from h2 - 2 to h2 + 3.
    const Plan& p;
    int64_t w, h, g, g2, w2, h2;
    explicit Opening(const Plan& plan)
        : p(plan), w(plan.w), h(plan.h), g(WallThickness()), g2(WallThickness() / 2), w2(plan.w / 2), h2(plan.h / 2)
    {}
    bool Horizontal() const { return w > h; }
    void LeftJamb(int64_t j) const { p.Rect(0, h2 - g2, j, g); }
    void RightJamb(int64_t j) const { p.Rect(w - j, h2 - g2, j, g); }
    void Jambs(int64_t j) const { LeftJamb(j), RightJamb(j); }
    // The top and bottom jambs of the vertical layout, `d` deep.
    void EndPosts(int64_t d) const
    {
        p.Rect(w2 - g2, 0, g, d);
        p.Rect(w2 - g2, h - d, g, d);
    }
};

void AddWindow1(const Opening& o)
{
    const Plan& p = o.p;
    if (o.Horizontal()) {
        o.LeftJamb(4);
        p.Rect(4, o.h2 - 1, 3, 3);
        o.RightJamb(4);
        p.Rect(o.w - 7, o.h2 - 1, 3, 3);
        p.Line(7, o.h2, o.w - 7, o.h2);
        return;
    }
    p.Rect(o.w2 - o.g2, 0, o.g, 4);
    p.Rect(Q(o.w - 3, 1, 2), 4, 3, 3);
    p.Rect(o.w2 - o.g2, o.h - 4, o.g, 4);
    p.Rect(Q(o.w - 3, 1, 2), o.h - 7, 3, 3);
    p.Line(o.w2, 7, o.w2, o.h - 7);
}

void AddWindow2(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2;
    if (o.Horizontal()) {
        o.LeftJamb(4);
        p.Rect(4, h2 - 2, 3, 2);
        p.Rect(w2 - 1, h2 - 2, 3, 2);
        o.RightJamb(4);
        p.Rect(w - 7, h2 + o.g2 - 2, 3, 2);
        p.Rect(w2 - 1, h2 + o.g2 - 2, 3, 2);
        // The left pane's line lies one unit above the middle and the right pane's one unit below,
        // so the halves appear on two separate tracks.
        p.Line(7, h2 - 1, w2 - 1, h2 - 1);
        p.Line(w - 7, h2 + 1, w2 + 2, h2 + 1);
        return;
    }
    p.Rect(w2 - o.g2, 0, o.g, 4);
    p.Rect(w2 - 2, 4, 3, 2);
    p.Rect(w2 - 2, h2 - 2, 3, 2);
    p.Rect(w2 - o.g2, h - 4, o.g, 4);
    p.Rect(w2 - 1, h - 6, 3, 2);
    p.Rect(w2 - 1, h2, 3, 2);
    p.Line(w2 - 2, 7, w2 - 2, h2 - 2);
    p.Line(w2 + 2, h - 7, w2 + 2, h2 + 2);
}

// Windows 3 to 5: jambs, the pane and the glass line, then `mullions` dividing lines.
void AddPaneWindow(const Opening& o, int mullions)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2, g = o.g, g2 = o.g2;
    if (o.Horizontal()) {
        o.Jambs(4);
        p.Rect(4, h2 - g2, w - 8, g);
        p.Line(4, h2, w - 4, h2);
        if (mullions == 1)
            p.Line(w2, h2 - g2, w2, h2 + g2 - 1);
        if (mullions == 2) {
            p.Line(Q(w, 1, 3), h2 - g2, Q(w, 1, 3), h2 + g2 - 1);
            p.Line(Q(w, 2, 3), h2 - g2, Q(w, 2, 3), h2 + g2 - 1);
        }
        return;
    }
    o.EndPosts(4);
    p.Rect(w2 - g2, 4, g, h - 8);
    p.Line(w2, 4, w2, h - 4);
    if (mullions == 1)
        p.Line(w2 - g2, h2, w2 + g2, h2);
    if (mullions == 2) {
        p.Line(w2 - g2, Q(h, 1, 3), w2 + g2, Q(h, 1, 3));
        p.Line(w2 - g2, Q(h, 2, 3), w2 + g2, Q(h, 2, 3));
    }
}

void AddWindow6(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2, g = o.g, g2 = o.g2;
    if (o.Horizontal()) {
        p.Rect(0, h2 - g2, 4, g - 2);
        p.Rect(w - 4, h2 - g2, 4, g - 2);
        p.Rect(4, h2 - g2, w - 8, g - 2);
        return;
    }
    p.Rect(w2 - g2, 0, g - 2, 4);
    p.Rect(w2 - g2, h - 4, g - 2, 4);
    p.Rect(w2 - g2, 4, g - 2, h - 8);
}

// ---- doors that swing or revolve (always along x) ----

void AddSingleDoor16(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h2 = o.h2;
    o.Jambs(3);
    p.Rect(w - 6, h2 - w + 10, 2, w - 10);
    // The box gives a radius of w - 10, the length of the leaf, around (w - 7, h2): with w = 50
    // the arc goes from (3, h2) to (43, h2 - 40). It may rise well above a shallow frame.
    p.Arc(3, h2 - w + 10, 2 * w - 20, 2 * w - 20, 180, 90);
}

void AddSingleDoor17(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h2 = o.h2;
    o.Jambs(3);
    p.Arc(3, h2 - w, 2 * w - 20, 2 * w, 180, 60);
    PointF end;
    // The leaf starts where the 60 degree arc stopped, so that point is read back from the path.
    // StartFigure then keeps the leaf from becoming part of the arc's figure.
    p.out->GetLastPoint(&end);
    p.out->StartFigure();
    p.out->AddLine(end, p.P(w - 3, h2));
}

void AddSingleDoor18(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h2 = o.h2;
    o.Jambs(4);
    p.Rect(w - 3, h2 - w + 3, 2, w - 3);
    p.Rect(w - 3, h2, 2, w - 3);
    p.Arc(2, h2 - w + 3, 2 * w - 6, 2 * w - 6, 180, 90);
    p.Arc(2, h2 - w + 3, 2 * w - 6, 2 * w - 6, 180, -90);
}

void AddDoubleDoor(const Opening& o, int kind)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h2 = o.h2, w2 = o.w2, w4 = Q(o.w, 1, 4);
    o.LeftJamb(3);
    // Kind 21 hangs the left leaf below the wall line while its right leaf stays above; kinds 19
    // and 20 have both above.
    p.Rect(3, kind == 21 ? h2 : h2 - w2, 2, w2);
    o.RightJamb(3);
    if (kind == 20)
        p.Rect(w - 6, h2 - w4, 2, w4);
    else
        p.Rect(w - 6, h2 - w2, 2, w2);
    if (kind == 20) {
        // The leaves are unequal and their arcs meet at 3w/4 - 2. With w = 80 the left box ends at
        // -50 + 108 = 58, where the right one begins.
        p.Arc(10 - Q(w, 3, 4), h2 - w2, Q(w, 3, 2) - 12, w, 0, -90);
        p.Arc(Q(w, 3, 4) - 2, h2 - w4, w2 - 4, w2, 180, 90);
        return;
    }
    p.Arc(9 - w2, h2 - w2, w - 10, w, 0, kind == 21 ? 90.0f : -90.0f);
    p.Arc(w2, h2 - w2, w - 10, w, 180, 90);
}

void AddRevolvingDoor(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h2 = o.h2, w2 = o.w2;
    o.Jambs(3);
    p.Rect(w2 - 1, h2 - w2 + 4, 3, w - 8);
    p.Rect(4, h2 - 1, w - 8, 3);
    p.Ellipse(4, h2 - w2 + 4, w - 8, w - 8);
}

// ---- sliding and folding doors ----

void AddSlidingDoor(const Opening& o, int kind)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2, g = o.g, g2 = o.g2;
    if (o.Horizontal()) {
        switch (kind) {
        // The leaf covers 0 to 2w/3 while the jambs stand at w/3 and at the right end, so it is
        // drawn slid halfway out past the left jamb.
        case 23:
            p.Rect(Q(w, 1, 3), h2 - g2, 3, g);
            p.Rect(w - 3, h2 - g2, 3, g);
            p.Rect(0, h2 - 1, Q(w, 2, 3), 3);
            break;
        case 24:
            p.Rect(Q(w, 1, 6), h2 - g2, 3, g);
            p.Rect(Q(w, 5, 6), h2 - g2, 3, g);
            p.Rect(0, h2 - 1, Q(w, 1, 3), 3);
            p.Rect(Q(w, 2, 3), h2 - 1, Q(w, 1, 3), 3);
            break;
        case 25:
            o.Jambs(3);
            p.Rect(3, h2 - 2, w2, 2);
            p.Rect(Q(w, 1, 4), h2, w2, 2);
            break;
        default:
            p.Rect(0, h2 - g2, 3, g);
            p.Rect(Q(w, 3, 4) - 3, h2 - g2, 3, g);
            p.Rect(0, h2 - 2, Q(w, 1, 3), 2);
            p.Rect(Q(w, 3, 5), h2, Q(w, 2, 5), 2);
            break;
        }
        return;
    }
    // The same four layouts as above with x and y swapped; a change to one branch needs its
    // counterpart here.
    switch (kind) {
    case 23:
        p.Rect(w2 - g2, Q(h, 1, 3), g, 3);
        p.Rect(w2 - g2, h - 3, g, 3);
        p.Rect(w2 - 1, 0, 3, Q(h, 2, 3));
        break;
    case 24:
        p.Rect(w2 - g2, Q(h, 1, 6), g, 3);
        p.Rect(w2 - g2, Q(h, 5, 6), g, 3);
        p.Rect(w2 - 1, 0, 3, Q(h, 1, 3));
        p.Rect(w2 - 1, Q(h, 2, 3), 3, Q(h, 1, 3));
        break;
    case 25:
        p.Rect(w2 - g2, 0, g, 3);
        p.Rect(w2 - g2, h - 3, g, 3);
        p.Rect(w2 - 2, 3, 2, h2);
        p.Rect(w2, Q(h, 1, 4), 2, h2);
        break;
    default:
        p.Rect(w2 - g2, 0, g, 3);
        p.Rect(w2 - g2, Q(h, 3, 4) - 3, g, 3);
        p.Rect(w2 - 2, 0, 2, Q(h, 1, 3));
        p.Rect(w2, Q(h, 3, 5), 2, Q(h, 2, 5));
        break;
    }
}

PointF F(int64_t a, int64_t b) { return {float(a), float(b)}; }

void AddFoldDoor(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2, g = o.g, g2 = o.g2;
    const int64_t w4 = Q(w, 1, 4), h4 = Q(h, 1, 4);
    if (o.Horizontal()) {
        o.Jambs(3);
        // Two thin strips rise to -h2 at w/4 and come back down at w/2, so the door fills the left
        // half and stands above the frame. With w = 80 it starts at 0, peaks at 20 and returns at
        // 40.
        p.Polygon({F(0, h2 - 2), F(w4, -h2), F(w4 + 2, -h2), F(2, h2 - 2)});
        p.Polygon({F(w4 + 2, -h2), F(w2 + 2, h2 - 2), F(w2, h2 - 2), F(w4, -h2)});
        return;
    }
    p.Rect(w2 - g2, 0, g, 3);
    p.Rect(w2 - g2, h - 3, g, 3);
    p.Polygon({F(w2 - g2, 0), F(-w2, h4), F(2 - w2, h4 + 1), F(w2 - 2, 2)});
    p.Polygon({F(-w2 - 1, h4 + 2), F(w2 - 1, h2 + 1), F(w2, h2 - 1), F(-w2, h4)});
}

void AddBiFoldDoor(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, w2 = o.w2, h2 = o.h2, g = o.g, g2 = o.g2;
    if (o.Horizontal()) {
        const int64_t w8 = Q(w, 1, 8), w4 = Q(w, 1, 4), w78 = Q(w, 7, 8), w34 = Q(w, 3, 4);
        o.Jambs(3);
        p.Polygon({F(0, h2 - 2), F(w8, -h2), F(w8 + 2, -h2), F(2, h2 - 2)});
        p.Polygon({F(w8 + 2, -h2), F(w4 + 2, h2 - 2), F(w4, h2 - 2), F(w8, -h2)});
        // Mirrors the first pair about the middle, so roughly the stretch from w/4 to 3w/4 stays
        // open.
        p.Polygon({F(w, h2 - 2), F(w78, -h2), F(w78 - 2, -h2), F(w - 2, h2 - 2)});
        p.Polygon({F(w78 - 2, -h2), F(w34 - 2, h2 - 2), F(w34, h2 - 2), F(w78, -h2)});
        return;
    }
    const int64_t h8 = Q(h, 1, 8), h4 = Q(h, 1, 4), h78 = Q(h, 7, 8), h34 = Q(h, 3, 4);
    p.Rect(w2 - g2, 0, g, 3);
    p.Rect(w2 - g2, h - 3, g, 3);
    p.Polygon({F(w2 - 2, 0), F(-w2, h8), F(2 - w2, h8 + 2), F(w2 - 2, 3)});
    p.Polygon({F(1 - w2, h8), F(w2, h4 - 1), F(w2, h4 + 2), F(-w2 - 2, h8 + 2)});
    p.Polygon({F(w2 - 2, h), F(-w2, h78), F(-w2, h78 - 3), F(w2 - 2, h - 3)});
    p.Polygon({F(-w2, h78 - 2), F(w2 - 2, h34 - 3), F(w2, h34 - 2), F(1 - w2, h78)});
}

void AddVerticalSlidingDoor(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t w = o.w, h = o.h, g = o.g;
    if (o.Horizontal()) {
        p.Rect(0, h - g, 3, g);
        p.Rect(w - 3, h - g, 3, g);
        p.Polyline({F(3, h), F(3, 0), F(w - 3, 0), F(w - 3, h)});
        p.Polyline({F(3, h), F(3, 0), F(w - 3, 0), F(w - 3, h), F(w - 3, h - g), F(3, h - g)});
        return;
    }
    p.Rect(w - g, 0, g, 3);
    p.Rect(w - g, h - 3, g, 3);
    p.Polyline({F(w, 3), F(0, 3), F(0, h - 3), F(w, h - 3)});
    p.Polyline({F(w, 3), F(0, 3), F(0, h - 3), F(w, h - 3), F(w - g, h - 3), F(w - g, 3)});
}

// ---- long walls: a post or mark every 8 units, only those the paint can show ----

void AddGardenWall(const Opening& o)
{
    const Plan& p = o.p;
    const int64_t n = Q(o.w, 1, 8);
    if (!floorplan::CrossVisible(true, double(p.y) + double(o.h2 - o.g2), double(p.y) + double(o.h2 - o.g2 + o.g)))
        return;
    // The extent is 8, post plus link, where the glass wall passes 4 for its bare marks. A shorter
    // one could drop a link whose post is just out of view.
    const floorplan::Steps s = floorplan::VisibleSteps(true, p.x, 8, 8, n);
    for (int64_t i = s.first; i < s.last; ++i) {
        p.Rect(8 * i, o.h2 - o.g2, 4, o.g);
        // A link leads to the next post, so the last post has none: w = 80 gives 10 posts and 9
        // links.
        if (i < n - 1)
            p.Line(8 * i + 4, o.h2, 8 * i + 8, o.h2);
    }
}

void AddGlassWall(const Opening& o)
{
    const Plan& p = o.p;
    // The outer box is added before the visibility test, so it stays in the path even when the
    // marks are skipped.
    p.Rect(0, o.h2 - o.g2, o.w, o.g);
    if (!floorplan::CrossVisible(true, double(p.y) + double(o.h2 - 1), double(p.y) + double(o.h2 + 2)))
        return;
    const floorplan::Steps s = floorplan::VisibleSteps(true, p.x, 8, 4, Q(o.w, 1, 8));
    for (int64_t i = s.first; i < s.last; ++i)
        p.Rect(8 * i, o.h2 - 1, 4, 3);
}

} // namespace

bool CDrawObject::FloorPlanEffectsKeepPlace() const
{
    // Presets 1 to 6 count as copying by themselves, preset 0 just when a total angle is set.
    // VisibleSteps and CrossVisible compare positions as the builders compute them, with none of
    // the effects tested here applied.
    const bool bCopies = (m_nCopyPreset >= 1 && m_nCopyPreset <= 6) || (m_nCopyPreset == 0 && m_nCopyTotalAngle != 0);
    return !(m_nDistortion >= 1 && m_nDistortion <= 6) && m_nEnvelopeMode == 0 && m_nPerspective != 1 &&
           m_nPerspective != 2 && m_nRotation == 0 && !m_bFlipV && !m_bFlipH && !bCopies && m_n3DMode == 0;
}

void CDrawObject::BuildWallAndWindowPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    const Plan p{pPath, x, y, w, h};
    const Opening o(p);
    const float W = float(w), H = float(h);
    switch (m_nShapeKind) {
    case 1:
    case 4:
    case 32:
    case 35: p.Rect(0, 0, w, h); break;
    case 2:
    case 5: AddLRoom(p, floorplan::Times(m_fAdjust2, w), floorplan::Times(m_fAdjust1, h)); break;
    case 3:
    case 6: {
        const double a1 = double(CatalogRatio(m_fAdjust1));
        // With a first ratio of 0.25 and h = 100 the arm runs from 25 to 75, so it stays centred
        // on the height.
        AddTRoom(p, floorplan::Times(m_fAdjust2, w), floorplan::Times(m_fAdjust1, h),
                 int64_t(std::trunc((1.0 - a1) * double(h))));
        break;
    }
    case 7:
    case 8: AddWall(p); break;
    case 9: p.Arc(0, 0, w, h, 180, 180); break;
    case 10: AddWindow1(o); break;
    case 11: AddWindow2(o); break;
    case 12: AddPaneWindow(o, 0); break;
    case 13: AddPaneWindow(o, 1); break;
    case 14: AddPaneWindow(o, 2); break;
    case 15: AddWindow6(o); break;
    case 16: AddSingleDoor16(o); break;
    case 17: AddSingleDoor17(o); break;
    case 18: AddSingleDoor18(o); break;
    case 19:
    case 20:
    case 21: AddDoubleDoor(o, m_nShapeKind); break;
    case 22: AddRevolvingDoor(o); break;
    case 23:
    case 24:
    case 25:
    case 28: AddSlidingDoor(o, m_nShapeKind); break;
    case 26: AddFoldDoor(o); break;
    case 27: AddBiFoldDoor(o); break;
    case 29: AddVerticalSlidingDoor(o); break;
    case 30: AddGardenWall(o); break;
    case 31: AddGlassWall(o); break;
    case 33: p.Polyline({{0, 0}, {0, H}, {W, H}, {W, 0}}); break;
    case 34: p.Polyline({{0, 0}, {0, H}, {W, H}}); break;
    default: break;
    }
}

