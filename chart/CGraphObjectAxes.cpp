// The axes of the flat charts (lines or plot box, floor, grid, value numbers), the value-axis
// numbers of the middle-zero and horizontal charts, and the box of the 3D-axis charts.
#include "chart/CGraphObject.h"

#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <vector>

using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The value-axis numbers in drawing order: the value as fifths of the range above the bottom
// (the top is T itself), the height above the base as a fraction of the plot height, and
// whether it is one of the minor numbers.
struct AxisNumber {
    float fFifths;
    double fHeight;
    bool bMinor;
    bool bTop;
};
// The heights belong to the texts' top edges, so a number starts somewhat above the line it
// labels. In DrawAxes the 4.0 entry has its top 0.01 + 0.736 = 0.746 of the plot height above the
// floor, while the fourth major grid line lies at about 0.72. Value and height are separate
// columns, so an entry must be changed in both.
constexpr AxisNumber kAxisNumbers[] = {
    {5.0f, 0.92, false, true},  {4.5f, 0.824, true, false}, {4.0f, 0.736, false, false},
    {3.5f, 0.648, true, false}, {3.0f, 0.56, false, false}, {2.5f, 0.472, true, false},
    {2.0f, 0.384, false, false}, {1.5f, 0.296, true, false}, {1.0f, 0.208, false, false},
    {0.0f, 0.04, false, false}, {0.5f, 0.128, true, false},
};

// The percentage types, which label their own 0-100 scale.
constexpr int32_t kPercentageTypes[] = {9, 20, 32, 33, 38};
// The stacked types, whose category sums count toward the data maximum.
constexpr int32_t kStackedTypes[] = {8, 19, 30, 37};

// The array's length is deduced from the argument, so a type added to either list above is found
// without any other change.
template <size_t N>
bool IsOneOf(int32_t type, const int32_t (&types)[N])
{
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

// The heights of the major grid lines and, with the minor grid, the lines halfway between.
std::vector<int32_t> GridHeights(int32_t base, int32_t step, BOOL minor)
{
    std::vector<int32_t> ys;
    // There is no fifth line, because it would fall on the top of the plot, which the callers draw
    // as a tick or an edge. A step of 54 gives 54, 108, 162 and 216 above the base, and the minor
    // grid adds 27, 81, 135, 189 and 243.
    for (int32_t k = 1; k <= 4; ++k)
        ys.push_back(ChartClampSum(base, -int64_t(k) * step));
    if (minor) {
        // The odd multiples are formed in 64 bits and halved last, so an odd step loses at most
        // half a unit per line: 55 gives 27, 82, 137, 192 and 247.
        for (int64_t a : {int64_t(step), 3 * int64_t(step), 5 * int64_t(step), 7 * int64_t(step)})
            ys.push_back(ChartClampSum(base, -(a / 2)));
        ys.push_back(ChartClampSum(base, -(9 * int64_t(step) / 2)));
    }
    return ys;
}

// The text of the value-axis font, drawn with its top-left corner at a point.
struct AxisText {
    Gdiplus::Font font;
    Gdiplus::StringFormat format;
    Gdiplus::SolidBrush brush;
    AxisText(const CGraphObject& chart)
        : font(ChartFont(chart.m_strAxisLabelFont, chart.m_nAxisLabelFontSize)),
          format(ChartFormat(Gdiplus::StringAlignmentNear)), brush(ChartColor(chart.m_clrAxisLabel))
    {
    }
    // Measures with the same font and format that Draw uses, so the result can place a text
    // against the axis before it is drawn.
    float Width(Gdiplus::Graphics* g, const CString& text) const
    {
        return MeasureChartText(g, text.ToQString(), font, RectF(0.0f, 0.0f, 200.0f, 200.0f), &format).Width;
    }
    void Draw(Gdiplus::Graphics* g, const CString& text, float x, float y) const
    {
        g->DrawString(text.ToQString(), &font, PointF(x, y), &format, &brush);
    }
};

// The eleven numbers of a value axis whose texts start at `x` (left of the axis at xa) and
// whose tops stand trunc(k U) above `base`.
void DrawAxisNumbers(const CGraphObject& chart, Gdiplus::Graphics* g, int32_t xa, int32_t base, int32_t U,
                     const ChartValueScale& scale)
{
    const AxisText text(chart);
    // Only the top number is measured, and all the numbers share the left edge it yields. With the
    // axis at 60 and a width of 24 they start at 26; a number longer than the top one comes nearer
    // the axis than 10 units.
    const float w = text.Width(g, chart.FormatAxisNumber(scale.fTop, scale.bInteger));
    const float x = float(xa) - w - 10.0f;
    for (const AxisNumber& n : kAxisNumbers) {
        if (n.bMinor && !chart.m_bShowMinorGrid)
            continue;
        // The top is taken as it is, without the rounding of a sum, and so matches the text
        // measured above. With a bottom of 0 and a range of 50, the 3.5 entry gives 35.
        const float v = n.bTop ? scale.fTop : scale.fBottom + n.fFifths * scale.fRange / 5.0f;
        // The offset is widened before it is negated, because the lowest 32-bit value has no
        // positive counterpart.
        const int32_t top = ChartClampSum(base, -int64_t(ChartTrunc(n.fHeight * U)));
        text.Draw(g, chart.FormatAxisNumber(v, scale.bInteger), x, float(top));
    }
}

// The outline goes on after the fill, in the pen's current colour. Panels that share an edge paint
// over each other's outline there, so the order of the calls decides which one shows.
void FillAndOutline(Gdiplus::Graphics* g, const Point (&points)[4], COLORREF fill, const Gdiplus::Pen& pen)
{
    Gdiplus::GraphicsPath path;
    path.AddPolygon(points, 4);
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    g->FillPath(&brush, &path);
    g->DrawPath(&pen, &path);
}

Point At(double x, double y) { return Point(ChartTrunc(x), ChartTrunc(y)); }

// The point at weight `a` of p and 1 - a of q.
Point Between(const Point& p, const Point& q, double a)
{
    // With p at 100 and q at 0, a weight of 0.8 gives 80: a high weight lies near p. Callers must
    // pass the ends of opposite edges in the same direction.
    return At(a * p.X + (1.0 - a) * q.X, a * p.Y + (1.0 - a) * q.Y);
}

} // namespace

// Works in stages and leaves early: types 16 to 18 get axis lines only, the percentage types also
// get the grid, and the rest go on to the value numbers. The plot stands 0.9 U high, from 0.05 U
// to 0.95 U below y0.
void CGraphObject::DrawAxes(Gdiplus::Graphics* pGraphics, int32_t x0, int32_t y0, int32_t V, int32_t U)
{
    const int32_t xa = ChartClampSum(x0, ChartTrunc(0.1 * V));
    const int32_t ya = ChartClampSum(y0, ChartTrunc(0.95 * U));
    const int32_t yt = ChartClampSum(y0, ChartTrunc(0.05 * U));
    // The right end is measured from m_fMoveX, not from x0 like the other three positions.
    const int32_t xe = ChartClampSum(TruncToInt(m_fMoveX), V);
    const Gdiplus::Pen axis(ChartColor(m_clrAxis), float(m_nAxisLineWidth));

    if (m_nCoordinateStyle != 0) {
        pGraphics->DrawRectangle(&axis, xa, ChartTrunc(ya - 0.9 * U), ChartTrunc(0.8 * V), ChartTrunc(0.9 * U));
    } else if (m_nChartType == 34 || m_nChartType == 35 || m_nChartType == 36) {
        // The floor is 15 units deep per series, so three series give 45. The clamp keeps a count
        // outside the valid range from turning the floor inside out or stretching it without
        // limit.
        const int32_t d = 15 * std::clamp(m_nSeries, 0, kMaxSeries);
        // Front edge first, then the back edge from right to left, so the four points run round
        // the outline. The back edge is shifted right and up by d.
        const Point floor[] = {Point(xa, ya), Point(xe - d, ya), Point(xe, ya - d), Point(xa + d, ya - d)};
        const Gdiplus::SolidBrush grey(ChartColor(0xA8A8A8));
        pGraphics->FillPolygon(&grey, floor, 4);
        pGraphics->DrawLine(&axis, xa, ya, xa, yt);
        pGraphics->DrawLine(&axis, xa, yt, xa - 3, yt);
    } else {
        pGraphics->DrawLine(&axis, xa, ya, xe, ya);
        pGraphics->DrawLine(&axis, xe, ya - 3, xe, ya);
        pGraphics->DrawLine(&axis, xa, ya, xa, yt);
        pGraphics->DrawLine(&axis, xa - 3, yt, xa, yt);
    }
    if (m_nChartType == 16 || m_nChartType == 17 || m_nChartType == 18)
        return;

    const std::vector<int32_t> grid = GridHeights(ya, ChartTrunc(0.9 * U / 5.0), m_bShowMinorGrid);
    const Gdiplus::Pen tick(ChartColor(m_clrAxis), 1.0f);
    Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
    // The plot box takes either full lines across its 0.8 V or, for style 5, ticks pointing
    // inwards; a style that is neither leaves it without a grid. Without the box, ticks always
    // point outwards and the gridline style is not consulted.
    if (m_nCoordinateStyle != 0 && ChartDashStyle(m_nGridlineStyle, dash)) {
        Gdiplus::Pen line(ChartColor(m_clrGridline), 1.0f);
        line.SetDashStyle(dash);
        const int32_t xr = ChartTrunc(xa + 0.8 * V);
        for (int32_t y : grid)
            pGraphics->DrawLine(&line, xa, y, xr, y);
    } else if (m_nCoordinateStyle != 0 && m_nGridlineStyle == 5) {
        for (int32_t y : grid)
            pGraphics->DrawLine(&tick, xa, y, xa + 3, y);
    } else if (m_nCoordinateStyle == 0) {
        for (int32_t y : grid)
            pGraphics->DrawLine(&tick, xa, y, xa - 3, y);
    }

    // These types stop here because fifths of the data range would be wrong beside bands that fill
    // 0 to 100 %. DrawPercentageScale writes the numbers for types 9 and 20.
    if (IsOneOf(m_nChartType, kPercentageTypes))
        return;
    const ChartValueScale scale = GetValueScale(IsOneOf(m_nChartType, kStackedTypes));
    DrawAxisNumbers(*this, pGraphics, xa, ChartClampSum(ya, -int64_t(ChartTrunc(0.01 * U))), U, scale);
}

// Numbers an axis whose zero lies halfway up the 0.9 U plot. With refY at 400 and U at 200, zero
// is at 310, T starts at 216, the 0 at 306 and -T at 400.
void CGraphObject::DrawMidZeroValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, float B, BOOL bInteger)
{
    const ChartPlot plot = GetPlotRect();
    const int32_t U = plot.nHeight;
    const int32_t xa = ChartClampSum(plot.x0, ChartTrunc(0.1 * plot.nWidth));
    const double yr = double(refY) - ChartTrunc(0.45 * U);
    const AxisText text(*this);
    const char16_t* format = u"%0.1f";
    const float w = text.Width(pGraphics, FormatAxisNumber(T, bInteger, format));
    // The negative numbers start 5 units further left, which gives the minus sign room before the
    // digits.
    const float xUp = float(xa) - w, xDown = xUp - 5.0f;
    // From the top down to zero, then the negative fifths, each at its height about yr.
    const struct {
        float value;
        double dy;
    } rows[] = {
        {T, -0.47},
        {B + 4.0f * (T - B) / 5.0f, -0.38},
        {B + 3.0f * (T - B) / 5.0f, -0.29},
        {B + 2.0f * (T - B) / 5.0f, -0.2},
        {B + (T - B) / 5.0f, -0.1},
    };
    for (const auto& r : rows)
        text.Draw(pGraphics, FormatAxisNumber(r.value, bInteger, format), xUp, float(yr - ChartTrunc(-r.dy * U)));
    // Zero is requested as an integer whatever bInteger says, and without the one-decimal format
    // of its neighbours.
    text.Draw(pGraphics, FormatAxisNumber(0.0f, TRUE), xUp, float(yr - ChartTrunc(0.02 * U)));
    const struct {
        float fifths;
        double dy;
    } below[] = {{1.0f, 0.05}, {2.0f, 0.15}, {3.0f, 0.25}, {4.0f, 0.35}, {5.0f, 0.45}};
    for (const auto& r : below) {
        // The lower half mirrors T alone: T = 50 gives -10, -20, -30, -40 and -50. The equality
        // test is exact because the table holds the literal 5.0f.
        const float v = r.fifths == 5.0f ? -T : -r.fifths * T / 5.0f;
        text.Draw(pGraphics, FormatAxisNumber(v, bInteger, format), xDown, float(yr + r.dy * U));
    }
}

// The horizontal counterpart: zero lies one half-length h right of the axis start, and each offset
// is a fraction of h. With x0 = 0 and a width of 500, h is 205 and zero is at 255, so -T starts at
// 50 and T at about 447.
void CGraphObject::DrawHorizontalMidZeroValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, BOOL bInteger)
{
    const ChartPlot plot = GetPlotRect();
    const double h = 0.41 * plot.nWidth;
    const double xz = double(ChartClampSum(plot.x0, ChartTrunc(0.1 * plot.nWidth))) + h;
    const float y = float(int64_t(refY) + ChartTrunc(0.04 * plot.nHeight) + 10);
    const AxisText text(*this);
    // The offsets mark where a text begins, not its middle. They therefore lean left of the true
    // fifths: 0.16 instead of 0.2 on the right, -0.25 instead of -0.2 on the left.
    const struct {
        float fifths;
        double dx;
    } rows[] = {{5.0f, 0.94},   {4.0f, 0.75},   {3.0f, 0.55},   {2.0f, 0.37},   {1.0f, 0.16},
                {-1.0f, -0.25}, {-2.0f, -0.45}, {-3.0f, -0.65}, {-4.0f, -0.84}, {-5.0f, -1.0}};
    for (const auto& r : rows) {
        const float v = r.fifths == 5.0f ? T : r.fifths == -5.0f ? -T : r.fifths * T / 5.0f;
        text.Draw(pGraphics, FormatAxisNumber(v, bInteger), float(xz + r.dx * h), y);
    }
    text.Draw(pGraphics, FormatAxisNumber(0.0f, bInteger), float(xz - 3.0), y);
}

void CGraphObject::DrawHorizontalValueLabels(Gdiplus::Graphics* pGraphics, int32_t refY, float T, float B,
                                             BOOL bInteger)
{
    const ChartPlot plot = GetPlotRect();
    const double V = plot.nWidth;
    // The chart type is tested before the series count, so types 11 and 31 keep 0.12 even with a
    // single series.
    const double f = (m_nChartType == 11 || m_nChartType == 31) ? 0.12 : m_nSeries == 1 ? 0.1 : 0.04;
    const float y = float(int64_t(ChartTrunc(f * plot.nHeight)) + refY + 10);
    const double xa = ChartClampSum(plot.x0, ChartTrunc(0.1 * V));
    const float R = T - B;
    const AxisText text(*this);
    const struct {
        float fifths;
        // Fractions of the whole plot width, about 0.16 per fifth. With x0 = 0 and a width of 500
        // the axis is at 50, so the third fifth starts at 50 + 235 - 5 = 280 and B at 47.
        double dx;
    } rows[] = {{5.0f, 0.78}, {4.0f, 0.63}, {3.0f, 0.47}, {2.0f, 0.32}, {1.0f, 0.16}};
    for (const auto& r : rows) {
        const float v = r.fifths == 5.0f ? T : B + r.fifths * R / 5.0f;
        text.Draw(pGraphics, FormatAxisNumber(v, bInteger), float(xa + r.dx * V - 5.0), y);
    }
    text.Draw(pGraphics, FormatAxisNumber(B, bInteger), float(xa - 3.0), y);
}

// Type 39 is drawn whole in the first branch, which ignores x0 and y0 and returns without numbers,
// since Draw3DScatter writes those itself. The other types share the open box below.
void CGraphObject::DrawBoxAxes(Gdiplus::Graphics* pGraphics, int32_t x0, int32_t y0, int32_t V, int32_t U)
{
    Gdiplus::Pen pen(ChartColor(m_clrAxis), float(m_nAxisLineWidth));
    const Gdiplus::Color grey = ChartColor(0x808080);
    if (m_nChartType == 39) {
        // The corner cube, centred in the chart whatever the legend.
        const int32_t cx = m_rcBounds.Width() / 2, cy = m_rcBounds.Height() / 2;
        // The walls are 5 U / 12 high, so one fifth is U / 12. Draw3DScatter places its ticks with
        // the same twelfths of its H2, which it passes here as U, so a change to these fractions
        // must be made there too.
        const int32_t g = V / 2, u = U / 12, u6 = U / 6, u4 = U / 4, u3 = U / 3, u5 = 5 * U / 12, u2 = U / 2;
        const Point leftWall[] = {Point(cx - g, cy - u3), Point(cx - g, cy + u), Point(cx, cy - u), Point(cx, cy - u2)};
        const Point rightWall[] = {Point(cx, cy - u), Point(cx, cy - u2), Point(cx + g, cy - u4), Point(cx + g, cy + u6)};
        const Point A(cx - g, cy + u), B(cx, cy - u), C(cx + g, cy + u6), D(cx - V / 12, cy + u5);
        const Point floor[] = {A, B, C, D};
        FillAndOutline(pGraphics, leftWall, 0xE1E1E1, pen);
        FillAndOutline(pGraphics, rightWall, 0xE1E1E1, pen);
        FillAndOutline(pGraphics, floor, 0xC4C4C4, pen);
        pen.SetColor(grey);
        pen.SetDashStyle(Gdiplus::DashStyleDash);
        // Level lines, one per inner fifth of the wall. Each ends on the corner edge at the height
        // where the matching line of the right wall begins, so the pair reads as one line bent
        // round the corner.
        const int32_t leftLines[][4] = {{cx - g, cy, cx, cy - u6},
                                        {cx - g, cy - u, cx, cy - u4},
                                        {cx - g, cy - u6, cx, cy - u3},
                                        {cx - g, cy - u4, cx, cy - u5}};
        const int32_t rightLines[][4] = {{cx, cy - u6, cx + g, cy + u},
                                         {cx, cy - u4, cx + g, cy},
                                         {cx, cy - u3, cx + g, cy - u},
                                         {cx, cy - u5, cx + g, cy - u6}};
        for (const auto& l : leftLines)
            pGraphics->DrawLine(&pen, l[0], l[1], l[2], l[3]);
        for (const auto& l : rightLines)
            pGraphics->DrawLine(&pen, l[0], l[1], l[2], l[3]);
        // Lines joining the points at the same fifth of two opposite edges.
        const auto joinFifths = [&](const Point& p1, const Point& q1, const Point& p2, const Point& q2) {
            for (double a : {0.8, 0.6, 0.4, 0.2}) {
                const Point s = Between(p1, q1, a), e = Between(p2, q2, a);
                pGraphics->DrawLine(&pen, s, e);
            }
        };
        // Top edge against bottom edge, both from the outer side to the corner. Reversing one of
        // the pairs would make the lines cross.
        joinFifths(leftWall[0], leftWall[3], leftWall[1], leftWall[2]);
        joinFifths(rightWall[1], rightWall[2], rightWall[0], rightWall[3]);
        joinFifths(A, D, B, C);
        joinFifths(A, B, D, C);
        // The three edges meeting at B are drawn last and solid, otherwise the dashed lines would
        // break them up.
        pen.SetDashStyle(Gdiplus::DashStyleSolid);
        pGraphics->DrawLine(&pen, B, A);
        pGraphics->DrawLine(&pen, B, C);
        pGraphics->DrawLine(&pen, B, Point(cx, cy - u2));
        return;
    }

    // The open box of types 40 to 45: depth runs right and up by a fixed offset.
    const bool deep = m_nChartType == 44 || m_nChartType == 45;
    // The floor and back arrays below repeat these depths as literals, so both places must change
    // together.
    const double dx = deep ? 45 : 20, dy = deep ? 45 : 15;
    const double xa = ChartClampSum(x0, ChartTrunc(0.15 * V));
    const double ya = ChartClampSum(y0, ChartTrunc(0.95 * U));
    const double Hb = 0.9 * U, Vb = 0.75 * V;
    const Point leftWall[] = {At(xa, ya - Hb), At(xa, ya), At(xa + dx, ya - dy), At(xa + dx, ya - Hb - dy)};
    FillAndOutline(pGraphics, leftWall, 0xC4C4C4, pen);
    if (deep) {
        // Front and back edges have the same length: with Vb at 300 the front runs from 0 to 275
        // and the back from 45 to 320, measured from xa.
        const Point floor[] = {At(xa, ya), At(xa + 45, ya - 45), At(xa + Vb + 20, ya - 45), At(xa + Vb - 25, ya)};
        const Point back[] = {At(xa + 45, ya - Hb - 45), At(xa + Vb + 20, ya - Hb - 45), At(xa + Vb + 20, ya - 45),
                              At(xa + 45, ya - 45)};
        FillAndOutline(pGraphics, floor, 0x808080, pen);
        FillAndOutline(pGraphics, back, 0xE1E1E1, pen);
    } else {
        const Point floor[] = {At(xa, ya), At(xa + 20, ya - 15), At(xa + Vb, ya - 15), At(xa + Vb - 20, ya)};
        const Point back[] = {At(xa + 20, ya - Hb - 15), At(xa + Vb, ya - Hb - 15), At(xa + Vb, ya - 15),
                              At(xa + 20, ya - 15)};
        FillAndOutline(pGraphics, floor, 0x808080, pen);
        FillAndOutline(pGraphics, back, 0xE1E1E1, pen);
    }
    // The panels were outlined in the axis colour; the inner edges are now redrawn in grey, and
    // the pen stays grey for the grid.
    pen.SetColor(grey);
    pGraphics->DrawLine(&pen, At(xa, ya), At(xa + dx, ya - dy));
    pGraphics->DrawLine(&pen, At(xa + dx, ya - dy), At(xa + dx, ya - Hb - dy));
    pGraphics->DrawLine(&pen, At(xa + Vb, ya - dy), At(xa + dx, ya - dy));

    const int32_t xr = ChartClampSum(ChartTrunc(xa + 0.75 * V), deep ? 20 : 0);
    Gdiplus::DashStyle dash = Gdiplus::DashStyleSolid;
    const bool lines = ChartDashStyle(m_nGridlineStyle, dash);
    for (int32_t y : GridHeights(int32_t(ya), ChartTrunc(0.9 * U / 5.0), m_bShowMinorGrid)) {
        // Each grid height first climbs the left wall along the depth offset, so its line on the
        // back wall lies dy higher than y.
        pGraphics->DrawLine(&pen, At(xa, y), At(xa + dx, y - dy));
        if (lines)
            pGraphics->DrawLine(&pen, At(xa + dx, y - dy), At(xr, y - dy));
        else if (m_nGridlineStyle == 5)
            pGraphics->DrawLine(&pen, At(xa + dx, y - dy), At(xa + 3, y - dy));
    }

    if (m_nChartType == 43 || m_nChartType < 40 || m_nChartType > 45)
        return;
    const ChartValueScale scale = GetValueScale(m_nChartType == 42);
    // The base ends up about 0.01 U below the floor, where DrawAxes puts it 0.01 U above. With U
    // at 300 that is 3 units below.
    const int32_t Z = ChartClampSum(ChartTrunc(ya + 0.02 * U), -int64_t(ChartTrunc(0.01 * U)));
    DrawAxisNumbers(*this, pGraphics, int32_t(xa), Z, U, scale);
}
