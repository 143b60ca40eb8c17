// The EPC, fault-tree and TQM symbols, kinds 295..384: one outline function per kind, and the
// text pass that writes cell 0 or draws the marks of the EPC connectors. The body is the whole
// object for these kinds.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

using Body = DiagramBody;

// This is the side of the square arc boxes in the corners, so the corner radius is 6.
constexpr float kFrameCorner = 12.0f;
// Used as 0.5 * size * (1 + cos or sin). With y growing downwards, this angle gives the point
// (0.146W, 0.146H) on the ellipse, and the next one gives (0.854W, 0.854H).
constexpr float kLowerLeft = 3.9269875f;  // 225 degrees
constexpr float kLowerRight = 0.7853975f; // 45 degrees

void Rect(Body& b) { b.p.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, b.W, b.H)); }
void Ellipse(Body& b) { b.p.AddEllipse(0.0f, 0.0f, b.W, b.H); }
void Frame(Body& b) { AddDiagramRoundRect(b.p, 0.0f, 0.0f, b.W, b.H, kFrameCorner); }
// Truncation moves the tips to whole units: a body 101 wide puts the top and bottom tips at x =
// 50, not 50.5.
void IntDiamond(Body& b)
{
    AddDiagramIntFigure(b.p, {{0.5f * b.W, 0.0f}, {b.W, 0.5f * b.H}, {0.5f * b.W, b.H}, {0.0f, 0.5f * b.H}}, true);
}

// A hexagon with flat top and bottom edges over the middle half of the width and its tips at half
// height. With zero offsets a 100 x 40 body gives (25, 0), (75, 0), (100, 20), (75, 40), (25, 40),
// (0, 20).
void Event(Body& b, float dx, float dy)
{
    const float W = b.W, H = b.H;
    AddDiagramIntFigure(b.p,
                        {{0.25f * W + dx, dy}, {0.75f * W + dx, dy}, {W + dx, 0.5f * H + dy}, {0.75f * W + dx, H + dy},
                         {0.25f * W + dx, H + dy}, {0.0f, 0.5f * H + dy}},
                        true);
}

void OrganizationUnit(Body& b)
{
    Ellipse(b);
    const float x = 0.5f * b.W * (1.0f + std::cos(kLowerLeft));
    // A vertical chord near the left side of the ellipse. The sine is negative, so the first y is
    // the upper end, started one unit lower, and the second is its mirror image below the centre.
    // A 100 x 100 body gives x = 14, from y = 15 to y = 85 after truncation.
    AddDiagramIntLine(b.p, x, 0.5f * b.H * (1.0f + std::sin(kLowerLeft)) + 1.0f, x, 0.5f * b.H * (1.0f - std::sin(kLowerLeft)));
}

// A chevron: the last point cuts a notch a quarter of the width deep into the left edge, matching
// the point on the right.
void ProcessGroup(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramIntFigure(b.p, {{0.0f, 0.0f}, {0.75f * W, 0.0f}, {W, 0.5f * H}, {0.75f * W, H}, {0.0f, H}, {0.25f * W, 0.5f * H}},
                        true);
}

void InformationBox(Body& b)
{
    Rect(b);
    AddDiagramIntLine(b.p, 0.1f * b.W, 0.0f, 0.1f * b.W, b.H);
    AddDiagramIntLine(b.p, 0.9f * b.W, b.H, 0.9f * b.W, 0.0f);
}

void Document(Body& b)
{
    // The slanted strokes that follow sit where the right edge meets the wave, at 0.75H. Their
    // lengths are fixed units, not fractions of the body: n = 10 runs from (W - 15, 0.75H - 5) to
    // (W, 0.75H - 15), and n = 1 is the shortest, closest to the corner.
    AddDiagramDocument(b.p, b.W, b.H);
    for (int n = 10; n >= 1; --n)
        AddDiagramLine(b.p, b.W - 1.5f * float(n), 0.75f * b.H - 0.5f * float(n), b.W, 0.75f * b.H - 1.5f * float(n));
}

void AndGate(Body& b)
{
    b.p.StartFigure();
    // The upper half of an ellipse 0.8H high, from (0, 0.4H) over the top to (W, 0.4H). The
    // straight sides are never added explicitly: the path joins the arc's end to the start of the
    // next line, and closing the figure draws the left side.
    b.p.AddArc(0.0f, 0.0f, b.W, 0.8f * b.H, 180.0f, 180.0f);
    b.p.AddLine(b.W, b.H, 0.0f, b.H);
    b.p.CloseFigure();
}

void OrGate(Body& b)
{
    const float W = b.W, H = b.H;
    b.p.StartFigure();
    // The two upper curves meet at (0.5W, 0). The third starts at (W, H), so the path itself adds
    // the right side from 0.5H down, and closing adds the left side. The bottom curve bows
    // upwards, reaching about 0.89H in the middle.
    b.p.AddBezier(0.0f, 0.5f * H, 0.0f, 0.4f * H, 0.4f * W, 0.0f, 0.5f * W, 0.0f);
    b.p.AddBezier(0.5f * W, 0.0f, 0.6f * W, 0.0f, W, 0.4f * H, W, 0.5f * H);
    b.p.AddBezier(W, H, 0.75f * W, 0.85f * H, 0.25f * W, 0.85f * H, 0.0f, H);
    b.p.CloseFigure();
}

// The caret of the priority gates: out and back, so it encloses nothing.
void GateCaret(Body& b)
{
    AddDiagramFigure(b.p, {{0.0f, b.H}, {0.5f * b.W, 0.0f}, {b.W, b.H}, {0.5f * b.W, 0.0f}, {0.0f, b.H}}, false);
}

// A regular hexagon, centred and not stretched to the body: the radius is half the shorter side.
// The first vertex is at -90 degrees, straight up, and the others follow in steps of 60. A 100 x
// 60 body has r = 30 and starts with (50, 0), then about (76, 15).
void Hexagon(Body& b)
{
    const float r = 0.5f * std::min(b.W, b.H), cx = 0.5f * b.W, cy = 0.5f * b.H;
    PointF v[6];
    for (int k = 0; k < 6; ++k) {
        const float a = -1.5707963f + float(k) * 1.0471975333333332f;
        v[k] = PointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    b.p.StartFigure();
    b.p.AddPolygon(v, 6);
}

// The arrow points right: the head takes the last fifth of the width at full height, and the shaft
// is the middle 0.4 of the height.
void TQMBlockArrow(Body& b)
{
    const float W = b.W, H = b.H;
    AddDiagramFigure(b.p,
                     {{W, 0.5f * H}, {0.8f * W, H}, {0.8f * W, 0.7f * H}, {0.0f, 0.7f * H}, {0.0f, 0.3f * H}, {0.8f * W, 0.3f * H},
                      {0.8f * W, 0.0f}},
                     true);
}

// Each line cuts one corner a quarter of the way along both edges. They are separate open figures,
// so the rectangle remains the filled area.
void ExternalOrganization(Body& b)
{
    const float W = b.W, H = b.H;
    Rect(b);
    AddDiagramIntLine(b.p, 0.0f, 0.25f * H, 0.25f * W, 0.0f);
    AddDiagramIntLine(b.p, 0.75f * W, 0.0f, W, 0.25f * H);
    AddDiagramIntLine(b.p, W, 0.75f * H, 0.75f * W, H);
    AddDiagramIntLine(b.p, 0.25f * W, H, 0.0f, 0.75f * H);
}

// The lines cut off the diamond's four tips. At y = 0.125H the diamond spans exactly 0.375W to
// 0.625W, so the ends lie on its edges before truncation; the other three follow by symmetry.
void ExternalProcess(Body& b)
{
    const float W = b.W, H = b.H;
    IntDiamond(b);
    AddDiagramIntLine(b.p, 0.375f * W, 0.125f * H, 0.625f * W, 0.125f * H);
    AddDiagramIntLine(b.p, 0.125f * W, 0.375f * H, 0.125f * W, 0.625f * H);
    AddDiagramIntLine(b.p, 0.375f * W, 0.875f * H, 0.625f * W, 0.875f * H);
    AddDiagramIntLine(b.p, 0.875f * W, 0.375f * H, 0.875f * W, 0.625f * H);
}

void SystemFunction(Body& b)
{
    const auto c = [&](float a) { return 0.5f * b.W * (1.0f + std::cos(a)); };
    const auto s = [&](float a) { return 0.5f * b.H * (1.0f + std::sin(a)); };
    Ellipse(b);
    // 7.0685775 is 45 degrees plus a full turn, so this x equals the one at kLowerRight. The
    // result is two horizontal chords, at 0.146H and 0.854H, of equal length.
    AddDiagramIntLine(b.p, c(kLowerLeft), s(kLowerLeft), c(7.0685775f), s(kLowerLeft));
    AddDiagramIntLine(b.p, c(kLowerRight), s(kLowerRight), c(kLowerLeft), s(kLowerRight));
}

void Delay(Body& b)
{
    b.p.StartFigure();
    // The lines use truncated coordinates while the arc keeps fractions. With W = 101 the line
    // ends at x = 50 and the arc starts at 50.5; being in one figure, they are joined by a short
    // segment, and no gap opens.
    b.p.AddLine(0, 0, int32_t(0.5f * b.W), 0);
    b.p.AddArc(0.0f, 0.0f, b.W, b.H, -90.0f, 180.0f);
    b.p.AddLine(int32_t(0.5f * b.W), int32_t(b.H), 0, int32_t(b.H));
    b.p.CloseFigure();
}

// The X of "Connected issue": arms 5 units either side of the diagonals.
void ConnectedIssue(Body& b)
{
    const float W = b.W, H = b.H;
    // The offset of 5 is in fixed units, so the arms keep their thickness as the body grows. In a
    // 100 x 100 body the upper notch is at (50, 45) and the right one at (55, 50).
    AddDiagramFigure(b.p,
                     {{0.2f * W + 5, 0.2f * H}, {0.5f * W, 0.5f * H - 5}, {0.8f * W - 5, 0.2f * H}, {0.8f * W, 0.2f * H + 5},
                      {0.5f * W + 5, 0.5f * H}, {0.8f * W, 0.8f * H - 5}, {0.8f * W - 5, 0.8f * H}, {0.5f * W, 0.5f * H + 5},
                      {0.2f * W + 5, 0.8f * H}, {0.2f * W, 0.8f * H - 5}, {0.5f * W - 5, 0.5f * H}, {0.2f * W, 0.2f * H + 5}},
                     true);
}

// Kinds share a case when their outline is the same. The calls within a case add their figures in
// order to one path, which is then filled and stroked as a whole. A new kind without a case here
// gets an empty outline, not an error.
void EPCOutline(Body& b, int32_t kind)
{
    const float W = b.W, H = b.H;
    switch (kind) {
    case 295: Event(b, 0.0f, 0.0f); break;
    // The offset leaves the hexagon showing to the right of and below the rectangle that is
    // painted later.
    case 297: Event(b, 10.0f, 5.0f); break;
    case 296: case 304: case 305: case 366: Frame(b); break;
    case 298: OrganizationUnit(b); break;
    case 299: case 300: case 301: case 302: case 306: case 320: case 323: case 365: case 379: case 382: Ellipse(b); break;
    case 303: case 319: case 375: case 376: Rect(b); break;
    case 307: ProcessGroup(b); break;
    case 308: InformationBox(b); break;
    case 309: Document(b); break;
    case 313: AndGate(b); break;
    case 314: OrGate(b); break;
    case 315: case 318: Hexagon(b); break;
    // The caret must be a figure of its own after the gate, or the path would join it to the
    // gate's outline.
    case 316: AndGate(b); GateCaret(b); break;
    case 317: OrGate(b); GateCaret(b); break;
    // The same diamond as IntDiamond, but with fractional coordinates kept, so the two are not
    // interchangeable at odd sizes.
    case 321: AddDiagramFigure(b.p, {{0.0f, 0.5f * H}, {0.5f * W, 0.0f}, {W, 0.5f * H}, {0.5f * W, H}}, true); break;
    // The roof of this pentagon takes the top quarter of the height.
    case 322: AddDiagramFigure(b.p, {{0.0f, 0.25f * H}, {0.5f * W, 0.0f}, {W, 0.25f * H}, {W, H}, {0.0f, H}}, true); break;
    case 324: AddDiagramFigure(b.p, {{0.0f, H}, {0.5f * W, 0.0f}, {W, H}}, true); break;
    case 361: TQMBlockArrow(b); break;
    case 362: AddDiagramIntFigure(b.p, {{0.5f * W, 0.0f}, {W, H}, {0.0f, H}}, true); break;
    case 363: AddDiagramIntFigure(b.p, {{0.5f * W, H}, {0.0f, 0.0f}, {W, 0.0f}}, true); break;
    case 364:
        Rect(b);
        AddDiagramIntLine(b.p, 0.125f * W, 0.0f, 0.125f * W, H);
        AddDiagramIntLine(b.p, 0.875f * W, 0.0f, 0.875f * W, H);
        break;
    case 367: Frame(b); Ellipse(b); break;
    case 368:
        Frame(b);
        AddDiagramIntLine(b.p, 0.0f, H / 6, W, H / 6);
        AddDiagramIntLine(b.p, 0.0f, 5 * H / 6, W, 5 * H / 6);
        break;
    case 369: Frame(b); AddDiagramIntLine(b.p, 0.0f, 0.25f * H, W, 0.25f * H); break;
    case 370: case 371: IntDiamond(b); break;
    case 372: IntDiamond(b); AddDiagramIntLine(b.p, 0.0f, 0.0f, 0.0f, H); break;
    case 373: ExternalOrganization(b); break;
    case 374: ExternalProcess(b); break;
    case 377: Rect(b); AddDiagramIntLine(b.p, 0.0f, 0.25f * H, W, 0.25f * H); break;
    case 378: Ellipse(b); AddDiagramIntLine(b.p, 0.0f, 0.5f * H, W, 0.5f * H); break;
    case 380: SystemFunction(b); break;
    case 381: Delay(b); break;
    case 383: AddDiagramIntFigure(b.p, {{0.0f, 0.0f}, {W, 0.0f}, {W, 0.5f * H}, {0.5f * W, H}, {0.0f, 0.5f * H}}, true); break;
    case 384: ConnectedIssue(b); break;
    default: break; // 310..312, 325..360 and 385 have no frame
    }
}

} // namespace

void CTableObject::BuildEPCPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    // Outline coordinates start at (0, 0), without the grid offset that the text pass adds; this
    // relies on the body being the whole object.
    Body b{*pPath, float(m_nGridWidth), float(m_nGridHeight), *this};
    if (m_nTableKind == 297) {
        // The process path is the event hexagon moved out from under the body rectangle that
        // the shape pass paints over it.
        Rect(b);
        pPath->Reset();
    }
    EPCOutline(b, m_nTableKind);
}

// The kind map sends kinds 295 to 384 here, including those without an outline such as 310, whose
// cell text then shows on its own.
void CTableObject::DrawEPCText(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    const float x0 = m_fGridX, y0 = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    // The writer adds the grid origin itself, so the calls below pass 0, 0; the line helper uses
    // the graphics directly and has to add x0 and y0.
    const DiagramTextWriter writer(*this);
    // The connector marks keep width 1 in the text colour, whatever the border width.
    const Gdiplus::Pen pen(DiagramColor(m_clrCellText), 1.0f);
    // Takes fractions of the body. With the grid at (10, 20) and a size of 80 x 40, line(0.25,
    // 0.75, 0.5, 0.25) runs from (30, 50) to (50, 30).
    const auto line = [&](float a1, float b1, float a2, float b2) {
        g->DrawLine(&pen, x0 + a1 * W, y0 + b1 * H, x0 + a2 * W, y0 + b2 * H);
    };
    // The four connector kinds show a fixed mark and ignore cell 0: the word, a caret with its
    // apex up, the same turned over, and a diagonal cross.
    switch (m_nTableKind) {
    case 299: writer.Draw(g, QStringLiteral("XOR"), 0.0f, 0.0f, W, H); break;
    case 300: line(0.25f, 0.75f, 0.5f, 0.25f); line(0.5f, 0.25f, 0.75f, 0.75f); break;
    case 301: line(0.25f, 0.25f, 0.5f, 0.75f); line(0.5f, 0.75f, 0.75f, 0.25f); break;
    case 302: line(0.25f, 0.25f, 0.75f, 0.75f); line(0.75f, 0.25f, 0.25f, 0.75f); break;
    default: writer.Draw(g, CellTextAt(0), 0.0f, 0.0f, W, H); break;
    }
}
