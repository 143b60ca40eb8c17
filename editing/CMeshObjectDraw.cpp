// Painting a mesh: the plain fill, the node colours as stroke bundles along the grid curves and
// soft spots on lone nodes, the outline, and in mesh edit mode the grid overlay.
#include "editing/CMeshObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "core/ReducedDetailLayer.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The side of a node or outline marker, in mesh units. Markers are centred on their point, so one
// at (10, 10) covers 8 to 12 both ways.
constexpr float kSquare = 4.0f;
// A run paints one stroke per unit of its spread: nodes stored far apart must not keep a paint
// from ending.
constexpr float kMaxRunSpread = 4000.0f;

Color Opaque(BYTE r, BYTE g, BYTE b) { return Color(255, r, g, b); }

void DrawSquare(Graphics& graphics, const Gdiplus::Pen& pen, const PointF& p)
{
    graphics.DrawRectangle(&pen, p.X - kSquare / 2.0f, p.Y - kSquare / 2.0f, kSquare, kSquare);
}

void FillSquare(Graphics& graphics, const Gdiplus::Brush& brush, const PointF& p)
{
    graphics.FillRectangle(&brush, p.X - kSquare / 2.0f, p.Y - kSquare / 2.0f, kSquare, kSquare);
}

// The bundle of one run: strokes of falling width along the grid curve, each a little more
// opaque, with round caps (cap value 2, whatever the object's own cap). With `group` above 1,
// each `group` strokes in a row are drawn as one of their middle width, as opaque as they are
// over each other.
void PaintStrokeBundle(Graphics& graphics, const GraphicsPath& path, COLORREF color, float spread, int32_t alpha,
                       int32_t step, int32_t group = 1)
{
    // Kept in 64 bits so that counting up from a stored alpha near the top of the int32 range
    // cannot overflow.
    int64_t a = alpha;
    // Strokes run from the widest to the narrowest and stop at width 3 or less. A spread of 10
    // with step 3 gives widths 10, 7 and 4. The step must be at least 1 or the loop would not end;
    // PaintRun clamps it before calling.
    for (int32_t w = TruncToInt(std::min(spread, kMaxRunSpread)); w > 3;) {
        int32_t widest = w, narrowest = w;
        double clear = 1.0;
        // Takes up to `group` strokes off the bundle; the last group is shorter when the widths
        // run out first.
        for (int32_t k = 0; k < group && w > 3; ++k, w -= step, ++a) {
            narrowest = w;
            // Layers let through the product of what each lets through. Alphas 51 and 52 leave 0.8
            // * 0.796 = 0.637 clear, so the one stroke that replaces them gets opacity 93.
            clear *= 1.0 - double(a % 256) / 255.0;
        }
        // The inner loop has already stepped `a` past this stroke, hence a - 1 for a single one.
        // Opacity wraps at 256: the stroke after 255 has 0.
        const BYTE opacity = group == 1 ? BYTE((a - 1) % 256) : BYTE(std::lround(255.0 * (1.0 - clear)));
        Gdiplus::Pen pen(Color::FromCOLORREF(color, opacity), float(group == 1 ? widest : (widest + narrowest) / 2));
        pen.SetStartCap(Gdiplus::LineCapRound);
        pen.SetEndCap(Gdiplus::LineCapRound);
        graphics.DrawPath(&pen, &path);
    }
}

// How many strokes the bundle of a run of `spread` draws.
int64_t BundleStrokes(float spread, int32_t step)
{
    // Must give the same count as the loop in PaintStrokeBundle: spread 10 and step 3 give (10 -
    // 4) / 3 + 1 = 3. The step is raised to 1 here because BundleGroup passes the stored value
    // before PaintRun has clamped it.
    const int32_t widest = TruncToInt(std::min(spread, kMaxRunSpread));
    return widest > 3 ? (int64_t(widest) - 4) / std::max(step, 1) + 1 : 0;
}

// Bundles draw their curve once per stroke, and a stroke costs about one unit per curve piece
// and per 64 device pixels of its length. A well-formed mesh comes to some hundred thousand
// units; a damaged one with long or far-flung runs, to thousands of strokes each along a
// thousand pieces or a billion pixels. Past the budget, strokes next to each other are drawn
// together.
constexpr double kBundleWork = 1.0e6;
constexpr double kBundlePixelsPerUnit = 64.0;

// Brings the run's starting alpha and step into range, as stored values.
void ClampRunIntensity(int32_t& alpha, int32_t& step)
{
    // A negative alpha would make the remainder by 256 negative and the opacity meaningless.
    if (alpha < 0)
        alpha = 0;
    // With a step of 0 or less the stroke width would never fall and the bundle would not end.
    if (step < 1)
        step = 1;
}

} // namespace

void CMeshObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    ClipToPageClip(graphics, m_rcBounds);
    DrawBody(graphics);
    // In mesh edit mode the node markers take the place of the selection handles. The tracker
    // comes last because it resets the transform that DrawBody leaves translated.
    if (m_bSelected && !m_bMeshEdit)
        DrawTracker(graphics);
}

void CMeshObject::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    // DrawBody adds its translation to whatever transform is set, so it has to start from the
    // identity here.
    pGraphics->ResetTransform();
    DrawBody(*pGraphics, false);
}

void CMeshObject::DrawBody(Graphics& graphics, bool overlay)
{
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    // Outline and nodes are relative to the corner of the bounds. Prepending applies the offset
    // before any scale already set, so it is scaled along with the points. The translation is not
    // undone here; whoever draws next must allow for it.
    graphics.TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top), Gdiplus::MatrixOrderPrepend);
    GraphicsPath outline;
    AddOutlinePath(&outline);
    if (m_bFilled)
        graphics.FillPath(&brush, &outline);
    // Painted over the plain fill and under the outline stroke, so the colours hide the fill but
    // not the line.
    PaintNodeColors(outline, graphics);
    if (!m_bNoOutline)
        graphics.DrawPath(&pen, &outline);
    // Pictures, prints and exports show the mesh, not its editing frames and node handles.
    const bool output = g_pActiveView && g_pActiveView->IsOutputRender();
    if (overlay && m_bMeshEdit && !output)
        DrawEditOverlay(graphics);
}

// The one place that decides which nodes form a run and which stand alone. The measuring passes
// (SpotPixels, BundleGroup) and the painting both go through it, so estimates match what is drawn.
// `run` is also called with s == e for a single node, which its users skip. The grid must exist.
template <class Run, class Spot>
void CMeshObject::VisitNodeColors(Run run, Spot spot) const
{
    const int32_t R = m_nRows, C = m_nColumns;
    // Runs of neighbours with equal colour words, along each node row and then each column.
    const auto runs = [&](bool rows, int32_t lines, int32_t length) {
        // Lets one loop serve both directions: `line` is the row or column being followed and `k`
        // the position along it.
        const auto node = [&](int32_t line, int32_t k) -> const MeshNode& { return rows ? Node(line, k) : Node(k, line); };
        for (int32_t line = 0; line <= lines; ++line) {
            bool open = false;
            int32_t s = 0, e = 0;
            for (int32_t k = 0; k <= length; ++k) {
                const MeshNode& n = node(line, k);
                if (!open) {
                    // bColored matters only where a run starts; after that the colour word alone
                    // decides whether it goes on. Four coloured nodes with colours A A B B give
                    // the runs 0..1 and 2..3.
                    if (n.bColored) {
                        open = true;
                        s = e = k;
                    }
                } else if (n.clrColor == node(line, k - 1).clrColor) {
                    e = k;
                } else {
                    run(rows, line, s, e);
                    // The node that ends one run may itself begin the next, if it is coloured.
                    open = n.bColored != FALSE;
                    s = e = k;
                }
            }
            // A run that reaches the end of the line has no differing node to close it.
            if (open)
                run(rows, line, s, e);
        }
    };
    runs(true, R, C);
    runs(false, C, R);
    for (int32_t r = 0; r <= R; ++r) {
        for (int32_t c = 0; c <= C; ++c) {
            const MeshNode& n = Node(r, c);
            if (!n.bColored)
                continue;
            // Neighbours are compared by colour word only, as in the runs. One equal neighbour on
            // any side is enough to rule out a spot.
            const bool joined = (c > 0 && Node(r, c - 1).clrColor == n.clrColor) ||
                                (c < C && Node(r, c + 1).clrColor == n.clrColor) ||
                                (r > 0 && Node(r - 1, c).clrColor == n.clrColor) ||
                                (r < R && Node(r + 1, c).clrColor == n.clrColor);
            if (!joined)
                spot(r, c);
        }
    }
}

// Estimates from the bounding box of each spot's boundary curve, without painting anything.
// `pixelsPerUnit` is per square unit here, since it multiplies an area.
double CMeshObject::SpotPixels(const Gdiplus::RectF& visible, double pixelsPerUnit) const
{
    double units = 0;
    VisitNodeColors([](bool, int32_t, int32_t, int32_t) {},
                    [&](int32_t r, int32_t c) {
                        GraphicsPath path;
                        SpotBoundary(r, c, path);
                        Gdiplus::RectF box;
                        path.GetBounds(&box);
                        units += ReducedDetail::AreaWithin(box, visible);
                    });
    return units * pixelsPerUnit;
}

void CMeshObject::PaintNodeColors(const GraphicsPath& outline, Graphics& graphics)
{
    if (!HasGrid())
        return;
    // Strokes and spots reach beyond the mesh, so the outline cuts them off. Setting the clip
    // before asking for the visible bounds also limits those bounds to the mesh.
    graphics.SetClip(&outline, Gdiplus::CombineModeReplace);
    Gdiplus::RectF visible;
    const double pixelsPerUnit = ReducedDetail::PixelsPerUnit(graphics);
    // Stays at full detail when the visible bounds cannot be had or are empty, so the spots are
    // then painted directly.
    double detail = 1.0;
    if (graphics.GetVisibleClipBounds(&visible) == Gdiplus::Ok && visible.Width > 0 && visible.Height > 0
        && pixelsPerUnit > 0) {
        const double meshPixels = double(visible.Width) * double(visible.Height) * pixelsPerUnit;
        detail = ReducedDetail::DetailFor(SpotPixels(visible, pixelsPerUnit), meshPixels);
    }
    // BundleGroup measures lengths, so the pixels per square unit become pixels per unit: 4 turns
    // into 2.
    const int32_t group = BundleGroup(std::sqrt(pixelsPerUnit));
    // All runs are painted before any spot, so the spots lie on top where they overlap.
    VisitNodeColors([&](bool rows, int32_t line, int32_t s, int32_t e) { PaintRun(graphics, rows, line, s, e, group); },
                    [](int32_t, int32_t) {});
    // Takes the Graphics as a parameter so that the same painting can go straight to the target or
    // into the reduced layer.
    const auto paintSpots = [this](Graphics& g) {
        VisitNodeColors([](bool, int32_t, int32_t, int32_t) {}, [&](int32_t r, int32_t c) { PaintNodeSpot(g, r, c); });
    };
    if (detail >= 1.0)
        paintSpots(graphics);
    else
        ReducedDetail::PaintLayer(graphics, visible, detail, &outline, paintSpots);
    // The outline stroke and the edit markers drawn afterwards lie partly outside the outline and
    // must not be cut by it.
    graphics.ResetClip();
}

void CMeshObject::PaintRowRun(Graphics& graphics, int32_t r, int32_t s, int32_t e)
{
    // The default group of 1 applies, so every stroke of the bundle is drawn on its own.
    PaintRun(graphics, true, r, s, e);
}

void CMeshObject::PaintColumnRun(Graphics& graphics, int32_t c, int32_t s, int32_t e)
{
    PaintRun(graphics, false, c, s, e);
}

// A run along node row `line` (or column), from node `s` to node `e`. Its spread is the
// largest distance across it between the grid lines on either side (twice the one inside on
// a border line).
float CMeshObject::RunChain(bool rows, int32_t line, int32_t s, int32_t e, std::vector<PointF>& chain) const
{
    const int32_t last = rows ? m_nRows : m_nColumns;
    const auto node = [&](int32_t across, int32_t k) -> const MeshNode& {
        return rows ? Node(across, k) : Node(k, across);
    };
    // Spread is measured across the run: in Y for a row, in X for a column.
    const auto cross = [&](int32_t across, int32_t k) { return rows ? node(across, k).ptNode.Y : node(across, k).ptNode.X; };
    // Starts the chain afresh, as callers may reuse the vector. Each step adds two handles and a
    // node, so a run of n steps gives 3n + 1 points, the count AddBeziers needs.
    chain.assign(1, node(line, s).ptNode);
    float spread = 0.0f;
    for (int32_t k = s; k < e; ++k) {
        const MeshNode& from = node(line, k);
        const MeshNode& to = node(line, k + 1);
        chain.insert(chain.end(), {rows ? from.ptRight : from.ptDown, rows ? to.ptLeft : to.ptUp, to.ptNode});
        const float w = line == 0      ? 2.0f * std::fabs(cross(1, k) - cross(0, k))
                        : line == last ? 2.0f * std::fabs(cross(line, k) - cross(line - 1, k))
                                       : std::fabs(cross(line + 1, k) - cross(line - 1, k));
        spread = std::max(spread, w);
    }
    return spread;
}

void CMeshObject::PaintRun(Graphics& graphics, bool rows, int32_t line, int32_t s, int32_t e, int32_t group)
{
    // A single node has no curve to stroke; it is left to the spots.
    if (s == e || !HasGrid())
        return;
    std::vector<PointF> chain;
    const float spread = RunChain(rows, line, s, e, chain);
    GraphicsPath path;
    path.AddBeziers(chain.data(), Gdiplus::INT(chain.size()));
    const int32_t first = s;
    const MeshNode& start = rows ? Node(line, first) : Node(first, line);
    // References to the members: clamping while painting changes the object's stored values. Rows
    // use the horizontal pair, columns the vertical one.
    int32_t& alpha = rows ? m_nHorzFillAlpha : m_nVertFillAlpha;
    int32_t& step = rows ? m_nHorzFillStep : m_nVertFillStep;
    ClampRunIntensity(alpha, step);
    PaintStrokeBundle(graphics, path, start.clrColor, spread, alpha, step, group);
}

// Adds up the cost of all bundles in the mesh and derives one group size for them, so every run is
// thinned alike.
int32_t CMeshObject::BundleGroup(double pixelsPerUnit) const
{
    double work = 0;
    std::vector<PointF> chain;
    VisitNodeColors(
        [&](bool rows, int32_t line, int32_t s, int32_t e) {
            if (s == e)
                return;
            const float spread = RunChain(rows, line, s, e, chain);
            double length = 0;
            // Sums the sides of the control polygon, which is never shorter than the curve, so the
            // cost is not underestimated.
            for (size_t i = 1; i < chain.size(); ++i)
                length += std::hypot(double(chain[i].X) - chain[i - 1].X, double(chain[i].Y) - chain[i - 1].Y);
            // Ten points are three curve pieces; at 640 device pixels long, a stroke costs 3 + 640
            // / 64 = 13 units.
            const double perStroke = double(chain.size() / 3) + length * pixelsPerUnit / kBundlePixelsPerUnit;
            work += double(BundleStrokes(spread, rows ? m_nHorzFillStep : m_nVertFillStep)) * perStroke;
        },
        [](int32_t, int32_t) {});
    // Written as a negated test so that a NaN sum from damaged coordinates also gives 1.
    if (!(work > kBundleWork))
        return 1;
    // A cost of 2.5 million units gives groups of 3. The cap keeps the conversion to int in range
    // even for an infinite cost, and is enough to merge a whole bundle, which has at most 3997
    // strokes.
    return int32_t(std::min(std::ceil(work / kBundleWork), double(kMaxRunSpread)));
}

void CMeshObject::SpotBoundary(int32_t r, int32_t c, GraphicsPath& path) const
{
    const MeshNode& n = Node(r, c);
    // Left, up, right, down: going round in this order keeps the curve a loop about the node. On a
    // border, where the neighbour is absent, the node's own handle on that side stands in.
    const PointF boundary[4] = {
        c > 0 ? Node(r, c - 1).ptNode : n.ptLeft,
        r > 0 ? Node(r - 1, c).ptNode : n.ptUp,
        c < m_nColumns ? Node(r, c + 1).ptNode : n.ptRight,
        r < m_nRows ? Node(r + 1, c).ptNode : n.ptDown,
    };
    path.AddClosedCurve(boundary, 4, 1.0f);
}

void CMeshObject::PaintNodeSpot(Graphics& graphics, int32_t r, int32_t c)
{
    if (!HasGrid())
        return;
    const MeshNode& n = Node(r, c);
    GraphicsPath path;
    SpotBoundary(r, c, path);
    Gdiplus::PathGradientBrush brush(&path);
    brush.SetCenterColor(Color::FromCOLORREF(n.clrColor, BYTE(n.nAlpha & 0xFF)));
    // The same colour at alpha 0, so only the opacity fades toward the boundary and no other hue
    // mixes in.
    Color surround = Color::FromCOLORREF(n.clrColor, 0);
    // A single surround colour holds for the whole boundary.
    Gdiplus::INT count = 1;
    brush.SetSurroundColors(&surround, &count);
    // Negative node coordinates are pulled to 0, the left or top edge of the bounds.
    brush.SetCenterPoint(PointF(std::max(n.ptNode.X, 0.0f), std::max(n.ptNode.Y, 0.0f)));
    // The node's colour stays at full strength inside the boundary scaled by this factor about the
    // centre, and fades from there outward.
    brush.SetFocusScales(n.fFocus, n.fFocus);
    graphics.FillPath(&brush, &path);
}

void CMeshObject::DrawEditOverlay(Graphics& graphics)
{
    if (!HasGrid())
        return;
    for (int32_t r = 0; r < m_nRows; ++r)
        for (int32_t c = 0; c < m_nColumns; ++c)
            DrawPatchFrame(graphics, r, c);
    const Gdiplus::Pen black(Opaque(0, 0, 0), 0.5f);
    // Every third outline point is an anchor on the curve; the two between are handles, shown only
    // around the selected outline point.
    for (int32_t i = 0; i < m_nOutlinePoints; i += 3)
        DrawSquare(graphics, black, m_aOutline[i]);
}

void CMeshObject::DrawPatchFrame(Graphics& graphics, int32_t r, int32_t c)
{
    if (!HasGrid() || r < 0 || r >= m_nRows || c < 0 || c >= m_nColumns)
        return;
    Gdiplus::Pen dashed(Opaque(155, 125, 0), 0.5f);
    dashed.SetDashStyle(Gdiplus::DashStyleDash);
    const Gdiplus::Pen black(Opaque(0, 0, 0), 0.5f);
    const Gdiplus::SolidBrush fill(Opaque(0, 0, 0));
    const MeshNode& tl = Node(r, c);
    const MeshNode& tr = Node(r, c + 1);
    const MeshNode& br = Node(r + 1, c + 1);
    const MeshNode& bl = Node(r + 1, c);
    // Border edges are shown by the outline stroke.
    if (r > 0)
        graphics.DrawBezier(&dashed, tl.ptNode, tl.ptRight, tr.ptLeft, tr.ptNode);
    // Right edge of an inner patch. Edges are drawn clockwise, so each takes the handles of its
    // two nodes that face each other.
    if (c < m_nColumns - 1)
        graphics.DrawBezier(&dashed, tr.ptNode, tr.ptDown, br.ptUp, br.ptNode);
    if (r < m_nRows - 1)
        graphics.DrawBezier(&dashed, br.ptNode, br.ptLeft, bl.ptRight, bl.ptNode);
    if (c > 0)
        graphics.DrawBezier(&dashed, bl.ptNode, bl.ptUp, tl.ptDown, tl.ptNode);
    for (const MeshNode* n : {&tl, &tr, &br, &bl})
        DrawSquare(graphics, black, n->ptNode);
    // Mode 1 is a selected node. Its handles are drawn from whichever patches have it as a corner;
    // the first selected corner is enough.
    if (m_nSelMode == 1) {
        const struct {
            const MeshNode& node;
            int32_t r, c;
        } corners[] = {{tl, r, c}, {tr, r, c + 1}, {br, r + 1, c + 1}, {bl, r + 1, c}};
        for (const auto& k : corners) {
            if (k.node.bSelected) {
                DrawNodeHandles(graphics, k.r, k.c);
                break;
            }
        }
    }
    if (m_nSelMode == 2 && m_nSelPatchRow == r && m_nSelPatchColumn == c)
        for (const MeshNode* n : {&tl, &tr, &br, &bl})
            FillSquare(graphics, fill, n->ptNode);
    const int32_t n = m_nOutlinePoints, i = m_nSelOutlinePoint;
    // Fewer than four points make no Bezier segment, and a selection index outside the outline
    // must not be used to read it.
    if (n < 4 || i < 0 || i >= n)
        return;
    const PointF* p = m_aOutline;
    // An anchor is selected: show the handles on both sides. The closing point repeats the first,
    // so with 13 points both anchor 0 and anchor 12 have handles 11 and 1.
    if (i % 3 == 0) {
        graphics.DrawLine(&dashed, p[OutlineBefore(i)], p[i]);
        graphics.DrawLine(&dashed, p[i], p[OutlineAfter(i)]);
        FillSquare(graphics, fill, p[OutlineBefore(i)]);
        FillSquare(graphics, fill, p[OutlineAfter(i)]);
    } else if (i % 3 == 1) {
        // The handle after an anchor is selected: show it and its partner across the anchor. For i
        // = 4 that is anchor 3 and handle 2; for i = 1, anchor 0 and handle 11 of 13 points.
        graphics.DrawLine(&dashed, p[i], p[i - 1]);
        graphics.DrawLine(&dashed, p[i - 1], p[OutlineBefore(i - 1)]);
        FillSquare(graphics, fill, p[i]);
        FillSquare(graphics, fill, p[OutlineBefore(i - 1)]);
    } else if (i + 1 < n) {
        // The handle before an anchor, with its partner beyond: for i = 11 of 13 points, anchor 12
        // and handle 1. The check on i + 1 covers an outline whose last point is a handle.
        graphics.DrawLine(&black, p[i], p[i + 1]);
        graphics.DrawLine(&black, p[i + 1], p[OutlineAfter(i + 1)]);
        FillSquare(graphics, fill, p[i]);
        FillSquare(graphics, fill, p[OutlineAfter(i + 1)]);
    }
}

void CMeshObject::DrawNodeHandles(Graphics& graphics, int32_t r, int32_t c)
{
    // Node indices run up to and including m_nRows and m_nColumns, one further than the patch
    // indices in DrawPatchFrame.
    if (!HasGrid() || r < 0 || r > m_nRows || c < 0 || c > m_nColumns)
        return;
    const MeshNode& n = Node(r, c);
    if (!n.bSelected)
        return;
    const Gdiplus::SolidBrush fill(Opaque(0, 0, 0));
    Gdiplus::Pen grey(Opaque(128, 128, 128), 0.5f);
    grey.SetDashStyle(Gdiplus::DashStyleDash);
    FillSquare(graphics, fill, n.ptNode);
    const auto handle = [&](const PointF& from, const PointF& to) {
        graphics.DrawLine(&grey, from, to);
        FillSquare(graphics, fill, to);
    };
    // A handle that points off the grid bounds no grid curve, so border nodes show none on that
    // side.
    if (c > 0)
        handle(n.ptNode, n.ptLeft);
    if (r > 0)
        handle(n.ptNode, n.ptUp);
    if (c < m_nColumns)
        handle(n.ptNode, n.ptRight);
    if (r < m_nRows)
        handle(n.ptNode, n.ptDown);
    // The neighbours' handles that face the node.
    if (c > 0)
        handle(Node(r, c - 1).ptNode, Node(r, c - 1).ptRight);
    // These handles shape the same grid curves from their other ends, so both ends of each curve
    // meeting the node are visible.
    if (r > 0)
        handle(Node(r - 1, c).ptNode, Node(r - 1, c).ptDown);
    if (c < m_nColumns)
        handle(Node(r, c + 1).ptNode, Node(r, c + 1).ptLeft);
    if (r < m_nRows)
        handle(Node(r + 1, c).ptNode, Node(r + 1, c).ptUp);
}

void CMeshObject::DrawTracker(Graphics& graphics) const
{
    if (!g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    CRect rect = GetBoundingRect();
    rect.NormalizeRect();
    // DrawBody has left the Graphics moved to the mesh's corner, and the rectangle must not be
    // shifted by that again.
    graphics.ResetTransform();
    CMyRectTracker tracker(rect, CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 8;
    tracker.m_nHandleStyle = 5;
    tracker.m_nHandleMask = 8;
    // Shown at every zoom, on the pixels where the page takes a press on them.
    tracker.DrawHandlesOnDevice(&graphics);
}
