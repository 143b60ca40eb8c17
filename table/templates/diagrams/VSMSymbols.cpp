// The value stream map symbols, kinds 431..475: outlines (open figures that run out and back
// along an edge enclose no area, so only the closed parts take the fill), the extra painting
// between fill and stroke (white boxes, repainted rear cards, the diagonal hatch, the darker
// inner ring, the arrow-headed arc) and the texts, some of them below the symbol.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

using Body = DiagramBody;

// The cards' cut corner and the saw-tooth roof of kind 434 also end at this height, and
// DrawVSMText starts body texts there, so a change moves outline and text together.
constexpr float kBand = 20.0f;       // the header band of the process boxes
// At 10 units a line, 4096 lines reach x = 40950, which bounds the drawing work for an extremely
// wide symbol.
constexpr int64_t kMaxHatchLines = 4096;

void Rect(Body& b) { b.p.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, b.W, b.H)); }
// Position and size are truncated separately, so the right edge can fall short of the truncated
// sum: x = 25.75 and w = 51.5 give 25 + 51 = 76, not 77.
void IntRect(Body& b, float x, float y, float w, float h)
{
    b.p.AddRectangle(Gdiplus::Rect(TruncToInt(x), TruncToInt(y), TruncToInt(w), TruncToInt(h)));
}
// An open line out to (x2, y) and back, at integer points.
void IntRetraced(Body& b, float y)
{
    // GDI+ closes an open figure when it fills it. Going back over the same points keeps the
    // enclosed area at zero.
    AddDiagramIntFigure(b.p, {{0.0f, y}, {b.W, y}, {0.0f, y}}, false);
}

// The band on top takes the fill; the open run round the body below does not.
void ProcessBox(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramIntFigure(b.p, {{0, 0}, {W, 0}, {W, kBand}, {0, kBand}}, true);
    // Runs down the left side, along the bottom and up the right side, then retraces every point.
    // Without the way back the fill would close the figure and cover the body.
    AddDiagramIntFigure(b.p, {{0, kBand}, {0, H}, {W, H}, {W, kBand}, {W, H}, {0, H}, {0, kBand}}, false);
}

// The three-unit bar of the inventory triangles from y1 to y2.
void InventoryBar(Body& b, float y1, float y2)
{
    const float m = 0.5f * b.W;
    // One zigzag makes three vertical strokes a unit apart: down at m - 1, up at m, down at m + 1.
    AddDiagramIntFigure(b.p, {{m - 1, y1}, {m - 1, y2}, {m, y2}, {m, y1}, {m + 1, y1}, {m + 1, y2}}, false);
}

void InventoryArch(Body& b)
{
    // Truncating once and reusing the values makes the sides and the curve meet at identical
    // points.
    const int32_t W = TruncToInt(b.W), H = TruncToInt(b.H), top = TruncToInt(2 * b.H / 3);
    b.p.StartFigure();
    b.p.AddLine(0, H, 0, top);
    // Both control points sit at y = 0, but the curve rises only to a quarter of top: with H = 60,
    // top is 40 and the crown lies at y = 10.
    b.p.AddBezier(0, top, 0, 0, W, 0, W, top);
    b.p.AddLine(W, top, W, H);
    b.p.CloseFigure();
    IntRetraced(b, 0.8f * b.H);
    InventoryBar(b, b.H / 3, 0.8f * b.H);
}

// The boxes inside the material-flow arrow, width (2W/3 - 16)/3 truncated.
void MaterialBoxes(Body& b)
{
    // The 16 is four gaps of 4 units. For W = 120 the shaft is 80 long and w is 21, so the boxes
    // start at 4, 29 and 54 and the last ends at 75.
    const int32_t w = TruncToInt((2 * b.W / 3 - 16) / 3);
    for (int32_t k = 0; k < 3; ++k)
        IntRect(b, float(4 * (k + 1) + k * w), 3 * b.H / 8, float(w), b.H / 4);
}

void MaterialFlow(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p,
                     {{0, 0.25f * H}, {2 * W / 3, 0.25f * H}, {2 * W / 3, 0}, {W, 0.5f * H}, {2 * W / 3, H},
                      {2 * W / 3, 0.75f * H}, {0, 0.75f * H}},
                     true);
    // DrawVSMStrokes calls MaterialBoxes again to paint the boxes white, so both passes get the
    // same positions.
    MaterialBoxes(b);
}

void Card(Body& b, float dx, float dy)
{
    const float W = b.W, H = b.H;
    // The top right corner is cut from (W - 30, 0) to (W, kBand); dx and dy shift the whole card
    // without resizing it.
    AddDiagramIntFigure(b.p, {{dx, dy}, {W - 30 + dx, dy}, {W + dx, kBand + dy}, {W + dx, H + dy}, {dx, H + dy}}, true);
}

void StackedCards(Body& b)
{
    // The front card comes last, 6 left and 6 down, so the stack reaches outside the grid box.
    // DrawVSMStrokes repaints the front card with the same offsets, which must stay equal.
    Card(b, 0, 0);
    Card(b, -3, 3);
    Card(b, -6, 6);
}

void KanbanPost(Body& b)
{
    // The tray takes the upper two thirds, the post the rest. Each figure runs along an edge and
    // returns one unit beside it, so the fill gets thin walls and leaves the tray's inside empty.
    const float W = b.W, H = b.H, s = 2 * H / 3;
    AddDiagramIntFigure(b.p, {{0, 0}, {0, s}, {W, s}, {W, 0}, {W - 1, 0}, {W - 1, s - 1}, {1, s - 1}, {1, 0}}, false);
    AddDiagramIntFigure(b.p, {{0.5f * W, s}, {0.5f * W, H}, {0.5f * W + 1, H}, {0.5f * W + 1, s}}, false);
    AddDiagramIntFigure(b.p, {{0.25f * W, H}, {0.75f * W, H}, {0.75f * W, H - 1}, {0.25f * W, H - 1}}, false);
}

void Supermarket(Body& b)
{
    const float W = b.W, H = b.H;
    // The frame is a one-unit wall along the top, right and bottom; the left side stays open.
    AddDiagramIntFigure(b.p, {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, H - 1}, {W - 1, H - 1}, {W - 1, 1}, {0, 1}}, false);
    for (const float y : {H / 3, 2 * H / 3})
        AddDiagramIntFigure(b.p, {{0, y}, {W, y}, {W, y + 1}, {0, y + 1}}, false);
}

void FIFOLine(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramIntLine(b.p, 0, 0, W, 0);
    AddDiagramIntLine(b.p, 0, H, W, H);
    // Each third of the lane holds one shape. For W = 120 the box spans 2..38, the ellipse 42..78
    // and the triangle 80..118.
    IntRect(b, 2, 2, W / 3 - 4, H - 4);
    b.p.AddEllipse(TruncToInt(W / 3 + 2), 2, TruncToInt(W / 3 - 4), TruncToInt(H - 4));
    AddDiagramFigure(b.p, {{2 * W / 3, H - 4}, {5 * W / 6, 2}, {W - 2, H - 4}}, true);
}

// Twenty spikes, the first pointing up.
void KaizenBurst(Body& b)
{
    const float cx = 0.5f * b.W, cy = 0.5f * b.H;
    // A twentieth of pi, or 9 degrees: twenty spikes with two steps each make the full turn.
    constexpr float kStep = 0.15707963f;
    b.p.StartFigure();
    float t = 0.0f;
    for (int i = 0; i < 20; ++i) {
        // Subtracting half of pi turns angle 0 to the top. With W = H = 100 the first tip is (50,
        // 0) and the first notch, at radius 30, about (54.7, 20.4).
        const PointF outer(cx + 0.5f * b.W * std::cos(t - 1.5707963f), cy + 0.5f * b.H * std::sin(t - 1.5707963f));
        t += kStep;
        const PointF inner(cx + 0.3f * b.W * std::cos(t - 1.5707963f), cy + 0.3f * b.H * std::sin(t - 1.5707963f));
        t += kStep;
        // GDI+ joins consecutive lines of one figure, so the edge from each notch to the next tip
        // needs no call of its own.
        b.p.AddLine(outer, inner);
    }
    b.p.CloseFigure();
}

// Two crossed thick diagonals and a ring, twice across the width.
void LoadLeveling(Body& b)
{
    const float W = b.W, H = b.H, q = W / 4;
    Rect(b);
    for (const float dx : {0.0f, W / 2}) {
        // Each half of the width has its cross in the first quarter and its ring in the second. A
        // diagonal is a sliver one unit wide, and the ring is two ellipses one unit apart.
        AddDiagramIntFigure(b.p, {{dx + 2, 2}, {dx + q - 4, H - 4}, {dx + q - 3, H - 4}, {dx + 3, 2}}, false);
        AddDiagramIntFigure(b.p, {{dx + 2, H - 4}, {dx + q - 4, 2}, {dx + q - 3, 2}, {dx + 3, H - 4}}, false);
        b.p.AddEllipse(TruncToInt(dx + q + 2), 2, TruncToInt(q - 4), TruncToInt(H - 4));
        b.p.AddEllipse(TruncToInt(dx + q + 3), 3, TruncToInt(q - 6), TruncToInt(H - 6));
    }
    // Under the alternate rule the gap between the two ellipses lies inside two figures, the
    // rectangle and the outer ellipse, and would stay unfilled.
    b.p.SetFillMode(Gdiplus::FillModeWinding);
}

void Warehouse(Body& b)
{
    const float W = b.W, H = b.H, d = 0.75f * W;
    Rect(b);
    AddDiagramIntLine(b.p, 0, H / 3, W, H / 3);
    // The door is 10 wide and 20 high, standing on the ground line at three quarters of the width;
    // the next figure is its handle, near the right edge.
    AddDiagramIntFigure(b.p, {{d, H}, {d, H - 20}, {d + 10, H - 20}, {d + 10, H}}, false);
    AddDiagramIntFigure(b.p, {{d + 8, H - 11}, {d + 8, H - 9}, {d + 9, H - 9}, {d + 9, H - 11}}, false);
}

void VSMOutline(Body& b, int32_t kind)
{
    const float W = b.W, H = b.H;
    switch (kind) {
    case 431: case 447: ProcessBox(b); break;
    case 432: case 456: Rect(b); break;
    case 433: ProcessBox(b); IntRetraced(b, H - 10); break;
    case 434:
        // Each tooth climbs over a third of the width and drops straight down: for W = 90 the roof
        // runs (0, 20), (30, 0), (30, 20), (60, 0), (60, 20), (90, 0).
        AddDiagramIntFigure(b.p, {{0, kBand}, {W / 3, 0}, {W / 3, kBand}, {2 * W / 3, 0}, {2 * W / 3, kBand}, {W, 0}, {W, H}, {0, H}},
                            true);
        break;
    case 435:
        AddDiagramIntFigure(b.p, {{0, H}, {0.5f * W, 0}, {W, H}}, true);
        InventoryBar(b, 0.25f * H, 0.75f * H);
        break;
    case 436: InventoryArch(b); break;
    case 438: MaterialFlow(b); break;
    case 448: AddDiagramIntFigure(b.p, {{0, 0.5f * H}, {W, 0.5f * H}, {W, H}, {W, 0.5f * H}, {0, 0.5f * H}}, false); break;
    case 449: AddDiagramIntFigure(b.p, {{0, 0.5f * H}, {W, 0.5f * H}, {W, 0}, {W, 0.5f * H}, {0, 0.5f * H}}, false); break;
    case 450:
        // The halves use integer division, so an odd width of 101 gives a box from 50 to 100.
        b.p.AddRectangle(Gdiplus::Rect(TruncToInt(W) / 2, 0, TruncToInt(W) / 2, TruncToInt(H)));
        AddDiagramFigure(b.p, {{0, 0.5f * H}, {W, 0.5f * H}, {0, 0.5f * H}}, false);
        break;
    case 451:
        Rect(b);
        for (const float f : {0.25f, 0.5f, 0.75f})
            IntRetraced(b, f * H);
        break;
    case 452: case 455: Card(b, 0, 0); break;
    case 453: case 454: StackedCards(b); break;
    case 457:
        AddDiagramIntFigure(b.p, {{0, 0}, {W, 0}, {W, H}, {W - 10, H}, {W - 10, 10}, {10, 10}, {10, H}, {0, H}}, true);
        break;
    case 458:
        IntRect(b, W / 4, 0, W / 2, 3 * H / 4);
        IntRect(b, 0, 3 * H / 4, W, H / 4);
        break;
    case 459: AddDiagramIntFigure(b.p, {{0, 0}, {W, 0}, {0.5f * W, H}}, true); break;
    case 460: KanbanPost(b); break;
    case 461: Supermarket(b); break;
    case 462:
        AddDiagramIntFigure(b.p, {{0, 0}, {W, 0}, {W, H}, {0, H}}, true);
        AddDiagramIntLine(b.p, 0, H / 3, W, H / 3);
        AddDiagramIntLine(b.p, 0, 2 * H / 3, W, 2 * H / 3);
        break;
    case 463: FIFOLine(b); break;
    case 466: KaizenBurst(b); break;
    case 467: AddDiagramCylinder(b.p, W, H, 0.25f); break;
    case 468: LoadLeveling(b); break;
    case 469:
        b.p.AddEllipse(0.0f, 0.0f, W, H);
        b.p.AddEllipse(8.0f, 8.0f, W - 16, H - 16);
        break;
    case 470:
        // Three quarters round and back again: an arc that encloses nothing.
        b.p.StartFigure();
        // The sweep of -270 ends at 90 degrees, the bottom, where the second arc starts and
        // returns to 0.
        b.p.AddArc(0.0f, 0.0f, W, H, 0.0f, -270.0f);
        b.p.AddArc(0.0f, 0.0f, W, H, 90.0f, 270.0f);
        break;
    case 471: Warehouse(b); break;
    case 472:
        b.p.StartFigure();
        // Goes from the right over the top to the left, then back one unit further in, leaving a
        // thin band over the upper half.
        b.p.AddArc(0.0f, 0.0f, W, H, 0.0f, -180.0f);
        b.p.AddArc(1.0f, 1.0f, W - 2, H - 2, 180.0f, 180.0f);
        b.p.AddEllipse(5.0f, 5.0f, W - 10, H - 10);
        break;
    default: break; // 437, 439..446, 464, 465 and 473..475 have no outline
    }
}

// Diagonal lines from upper right to lower left, 10 apart, in the darkened fill, clipped to
// `area`; the clip the painter was given comes back afterwards.
void Hatch(const CTableObject& t, Gdiplus::Graphics* g, const Gdiplus::GraphicsPath& area)
{
    const Gdiplus::Pen pen(Gdiplus::Color(0xFF000000 | DarkenColor(t.m_clrFill, 40)), 1.0f);
    // Widening before the subtraction keeps extreme bounds from overflowing 32 bits; a negative
    // width ends up as zero lines through the clamp below.
    const int64_t w = int64_t(t.m_rcBounds.right) - t.m_rcBounds.left;
    const float h = float(int64_t(t.m_rcBounds.bottom) - t.m_rcBounds.top);
    // Lines start every 10 units while x < w + 50; past the limit the symbol is wider than
    // any hatch is drawn for.
    const int64_t lines = std::clamp<int64_t>((w + 50 + 9) / 10, 0, kMaxHatchLines);
    SavedClip clip(*g);
    clip.ClipTo(&area);
    for (int64_t i = 0; i < lines; ++i) {
        const float x = float(10 * i);
        // The lower end lies 50 units left of the upper one, so lines starting up to 50 beyond the
        // right edge still cross the symbol. For w = 100 that makes 15 lines, the last from x =
        // 140 to 90.
        g->DrawLine(&pen, x, 0.0f, x - 50.0f, h + 10.0f);
    }
    clip.Restore();
}

} // namespace

// Appends the outline in symbol coordinates, with the origin at (0, 0) and the grid size as
// extent. Kinds without an outline leave the path as it was.
void CTableObject::BuildVSMPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    Body b{*pPath, float(m_nGridWidth), float(m_nGridHeight), *this};
    VSMOutline(b, m_nTableKind);
}

// Expects the full outline in pOutline. Several kinds stroke it here and then replace it with the
// part being painted, so on return the path may hold just that part.
void CTableObject::DrawVSMStrokes(Gdiplus::Graphics* g, Gdiplus::GraphicsPath* pOutline, Gdiplus::Pen* pPen)
{
    if (!g || !pOutline || !pPen)
        return;
    const int32_t kind = m_nTableKind;
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    Body b{*pOutline, W, H, *this};
    const Gdiplus::SolidBrush fill(DiagramColor(m_clrFill));
    // The stroke has to come before the reset, since afterwards the old outline is gone.
    const auto restart = [&] {
        g->DrawPath(pPen, pOutline);
        pOutline->Reset();
    };
    switch (kind) {
    case 438: {
        restart();
        MaterialBoxes(b);
        const Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFF));
        g->FillPath(&white, pOutline);
        break;
    }
    case 447:
        restart();
        // Holding just the body below the band, the path keeps the hatch out of the header.
        AddDiagramFigure(*pOutline, {{0, kBand}, {W, kBand}, {W, H}, {0, H}}, true);
        Hatch(*this, g, *pOutline);
        break;
    case 453:
    case 454:
        restart();
        // Filling the front card again covers the lines of the rear cards that show through it;
        // for kind 454 the same path then bounds the hatch.
        Card(b, -6, 6);
        g->FillPath(&fill, pOutline);
        if (kind == 454)
            Hatch(*this, g, *pOutline);
        break;
    case 455:
    case 456: Hatch(*this, g, *pOutline); break;
    case 469: {
        restart();
        // The inset of 8 must match the inner ellipse of VSMOutline, or the dark disc and its
        // stroked edge part.
        pOutline->AddEllipse(8.0f, 8.0f, W - 16, H - 16);
        const Gdiplus::SolidBrush dark(Gdiplus::Color(0xFF000000 | DarkenColor(m_clrFill, 40)));
        g->FillPath(&dark, pOutline);
        break;
    }
    case 470: {
        Gdiplus::Pen pen(DiagramColor(m_clrLine), 2.0f);
        const Gdiplus::AdjustableArrowCap tail(0.0f, 0.0f, TRUE);
        const Gdiplus::AdjustableArrowCap head(6.0f, 6.0f, TRUE);
        pen.SetCustomStartCap(&tail);
        pen.SetCustomEndCap(&head);
        // The arc starts at the right, passes over the top and left and ends at the bottom, where
        // the end cap puts the arrow head.
        g->DrawArc(&pen, 0.0f, 0.0f, W, H, 0.0f, -270.0f);
        break;
    }
    default: break;
    }
}

void CTableObject::DrawVSMText(Gdiplus::Graphics* g)
{
    const int32_t kind = m_nTableKind;
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    const DiagramTextWriter writer(*this);
    // Every cell is read through the bounds-checked accessor: a table with fewer cells than a
    // symbol has texts shows the rest empty.
    const auto cell = [&](int64_t index, float x, float y, float w, float h) { writer.Draw(g, CellTextAt(index), x, y, w, h); };
    // These labels start 5 units under the symbol. Some kinds listed here have no outline, so the
    // label is all they show.
    const bool below = (kind >= 435 && kind <= 442) || (kind >= 457 && kind <= 465) || (kind >= 467 && kind <= 472);
    if (kind == 431 || kind == 433 || kind == 447) {
        cell(0, 0, 0, W, kBand);
        cell(1, 0, kBand, W, H - kBand);
    } else if (kind == 434) {
        cell(0, 0, kBand, W, H - kBand);
    } else if (below) {
        // A narrow symbol's label gets 60 units, starting 10 left of the symbol.
        if (W >= 60)
            cell(0, 0, H + 5, W, H);
        else
            cell(0, -10, H + 5, 60, H);
    } else if (kind == 448 || kind == 449) {
        cell(0, 0, 0, W, 0.5f * H);
    } else if (kind == 450) {
        cell(0, 0, 0, 0.5f * W, 0.5f * H);
        cell(1, 0.5f * W, 0, 0.5f * W, 0.5f * H);
        cell(2, 0.5f * W, 0.5f * H, 0.5f * W, 0.5f * H);
    } else if (kind == 451) {
        // The four quarters match the lines that kind 451 draws at 0.25, 0.5 and 0.75 of the
        // height.
        for (int64_t k = 0; k < 4; ++k)
            cell(k, 0, float(k) * 0.25f * H, W, 0.25f * H);
    } else if (kind == 453 || kind == 454) {
        // Shifted left with the front card of the stack and started below its cut corner.
        cell(0, -8, kBand, W - 8, H - kBand);
    } else {
        cell(0, 0, 0, W, H);
    }
}
