// The database diagram symbols of the Chen, Martin, object-relationship, entity-relationship,
// Express-G and ORM panes, kinds 476..607: outlines at integer points (the cloud and the
// crossed circle in floating point) and the entity tables painted over the fill with their
// header band, column lines and light row lines.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Rect;

namespace {

// Path and integer size shared by the outline helpers, which append figures measured from the
// origin. Halves and quarters drop their remainder, so a width of 101 puts the centre at 50.
struct IntBody {
    Gdiplus::GraphicsPath& p;
    int32_t w;
    int32_t h;
};

// Must agree with kBand in ERDTexts.cpp, where the attribute rows start. The first rule below it
// sits at 40, which is this 25 plus one text row of 15, so a change here has to move that rule
// too.
constexpr int32_t kHeaderBand = 25;

bool In(int32_t kind, int32_t first, int32_t last) { return kind >= first && kind <= last; }

void Box(IntBody& b, int32_t x, int32_t y, int32_t w, int32_t h) { b.p.AddRectangle(Rect(x, y, w, h)); }
void Body(IntBody& b) { Box(b, 0, 0, b.w, b.h); }
void Oval(IntBody& b) { b.p.AddEllipse(0, 0, b.w, b.h); }
void Diamond(IntBody& b)
{
    const Gdiplus::Point v[] = {{b.w / 2, 0}, {b.w, b.h / 2}, {b.w / 2, b.h}, {0, b.h / 2}};
    b.p.StartFigure();
    b.p.AddPolygon(v, 4);
}
void Line(IntBody& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Cuts the line off from a figure that is still open; otherwise GDI+ would add a joining
    // stroke from the last point to x1, y1.
    b.p.StartFigure();
    b.p.AddLine(x1, y1, x2, y2);
}
// An open line out and back again: strokes, never fills.
void Retraced(IntBody& b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const Gdiplus::Point v[] = {{x1, y1}, {x2, y2}, {x1, y1}};
    b.p.StartFigure();
    b.p.AddLines(v, 3);
}
// The diameter stays 30 whatever the body's size, so a body narrower than 30 is overhung on both
// sides: width 20 starts the circle at x = -5.
void CircleTab(IntBody& b) { b.p.AddEllipse(b.w / 2 - 15, 0, 30, 30); }
void Capsule(IntBody& b, int32_t h, int32_t y0) { AddDiagramCapsule(b.p, float(b.w), float(h), float(y0)); }

void OpenPolyline(IntBody& b, std::initializer_list<Gdiplus::Point> points)
{
    b.p.StartFigure();
    b.p.AddLines(points.begin(), int32_t(points.size()));
}

// Role boxes of the ORM fact types: the upper half split into `n` boxes.
void RoleBoxes(IntBody& b, int32_t n)
{
    Box(b, 0, 0, b.w, b.h / 2);
    // Multiplying before dividing keeps the rounding from adding up: width 100 in three boxes
    // gives 33 and 66. DrawERDText takes the same quotients, so the role names start at these
    // dividers.
    for (int32_t k = 1; k < n; ++k)
        Retraced(b, k * b.w / n, 0, k * b.w / n, b.h / 2);
}

// The circle of radius W/2 about the centre, crossed by two diagonals.
void CrossedCircle(IntBody& b)
{
    const float W = float(b.w), H = float(b.h);
    Oval(b);
    const auto at = [&](float a) { return Gdiplus::PointF(0.5f * W + 0.5f * W * std::cos(a), 0.5f * H + 0.5f * W * std::sin(a)); };
    const auto diagonal = [&](float a1, float a2) {
        b.p.StartFigure();
        b.p.AddLine(at(a1), at(a2));
    };
    // The two angles of a pair lie half a turn apart, so each chord runs through the centre.
    diagonal(0.7853975f, 3.9269875f);
    diagonal(-0.7853975f, 2.3561925f);
}

bool IsRectangleKind(int32_t k)
{
    return k == 476 || k == 477 || k == 481 || In(k, 491, 494) || k == 498 || In(k, 508, 517) || k == 520 ||
           In(k, 526, 529) || k == 533 || k == 534 || k == 561 || k == 565 || k == 570;
}

bool IsEllipseKind(int32_t k)
{
    return k == 483 || k == 485 || k == 486 || k == 500 || k == 532 || k == 535 || k == 537 || k == 539 || k == 566 ||
           k == 567 || k == 581 || k == 582 || In(k, 589, 592) || k == 594 || k == 595;
}

void ERDOutline(IntBody& b, int32_t k)
{
    const int32_t w = b.w, h = b.h;
    // The two kind sets are tested first, so a kind listed in either never reaches the switch,
    // even if a case is added for it.
    if (IsRectangleKind(k))
        return Body(b);
    if (IsEllipseKind(k))
        return Oval(b);
    switch (k) {
    case 478: case 530: case 531: Diamond(b); break;
    case 479: {
        Diamond(b);
        const Gdiplus::Point v[] = {{w / 2, 5}, {w - 8, h / 2}, {w / 2, h - 5}, {8, h / 2}};
        b.p.StartFigure();
        b.p.AddPolygon(v, 4);
        break;
    }
    case 480: Body(b); Diamond(b); break;
    case 482: Body(b); Box(b, 5, 5, w - 10, h - 10); break;
    case 484: Oval(b); b.p.AddEllipse(5, 5, w - 10, h - 10); break;
    case 536: b.p.AddEllipse(5, 5, w - 10, h - 10); Oval(b); break;
    case 487: AddDiagramCloud(b.p, float(w), float(h)); break;
    case 499: AddDiagramRoundRect(b.p, 0.0f, 0.0f, float(w), float(h), 16.0f); break;
    case 501: OpenPolyline(b, {{0, h}, {w / 2, 0}, {w, h}, {0, h}}); break;
    case 504: {
        const int32_t x = 3 * w / 4;
        // One stroke draws a bracket open to the right with a stem to the left. It runs back over
        // its own segments, so it encloses no area to fill; width 100 puts the upright at x = 75.
        OpenPolyline(b, {{w, h}, {x, h}, {x, h / 2}, {0, h / 2}, {x, h / 2}, {x, 0}, {w, 0}, {x, 0}, {x, h}});
        break;
    }
    case 518: CircleTab(b); Line(b, 0, h, w, h); break;
    case 519: case 538: CircleTab(b); Line(b, 0, h - 8, w, h - 8); Line(b, 0, h, w, h); break;
    case 540: case 571: case 572: Capsule(b, h, 0); break;
    // The 15 unit strip is left free by DrawERDText, which narrows the text to W - 15 here and
    // starts it at x = 15 for the mirrored 564.
    case 562: case 563: Body(b); Line(b, w - 15, 0, w - 15, h); break;
    case 564: Body(b); Line(b, 15, 0, 15, h); break;
    case 568: Body(b); Line(b, 0, h / 2, w, h / 2); break;
    case 569:
        Body(b);
        Capsule(b, h / 2, h / 4);
        // Alternate filling would count the capsule inside the rectangle as a hole. Winding keeps
        // it filled as long as both figures run the same way round; the mode applies to the whole
        // path.
        b.p.SetFillMode(Gdiplus::FillModeWinding);
        break;
    case 583: Box(b, 0, 0, w, h / 2); break;
    case 584: Box(b, 0, 0, w, h / 2); Retraced(b, w / 2, 0, w / 2, h / 2); break;
    case 585: Box(b, 0, 0, w / 2, h); Retraced(b, 0, h / 2, w / 2, h / 2); break;
    case 586: RoleBoxes(b, 3); break;
    case 587: RoleBoxes(b, 4); break;
    case 588: CrossedCircle(b); break;
    default: break; // the cardinality texts, the Martin gaps and 596..607 have no outline
    }
}

// The light lines under the attribute rows of the three-column entity stop at the largest
// table a document holds.
int64_t RowLinesOf(int32_t rows) { return std::clamp<int64_t>(int64_t(rows) - 2, 0, CTableObject::kImportMaxRows); }

} // namespace

void CTableObject::BuildERDPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    IntBody b{*pPath, m_nGridWidth, m_nGridHeight};
    ERDOutline(b, m_nTableKind);
}

void CTableObject::DrawERDStrokes(Gdiplus::Graphics* g, Gdiplus::GraphicsPath*, Gdiplus::Pen*)
{
    if (!g)
        return;
    const int32_t k = m_nTableKind, w = m_nGridWidth, h = m_nGridHeight;
    const Gdiplus::Pen pen(DiagramColor(m_clrLine), float(m_nLineWidth));
    const Gdiplus::SolidBrush fill(DiagramColor(m_clrFill));
    const Gdiplus::SolidBrush heading(DiagramColor(m_clrColHeading));
    const Rect body(0, 0, w, h), band(0, 0, w, kHeaderBand);
    // The entity tables repaint a solid body over any gradient and put the header band on it.
    const auto table = [&](bool strokeFirst) {
        // Stroking first lets the fill cover the half of the border that falls inside the body;
        // stroking after the fill leaves the border at its full width. The band follows in both
        // cases, since the body fill would hide it.
        if (strokeFirst)
            g->DrawRectangle(&pen, body);
        g->FillRectangle(&fill, body);
        if (!strokeFirst)
            g->DrawRectangle(&pen, body);
        g->FillRectangle(&heading, band);
        g->DrawRectangle(&pen, band);
    };
    if (k == 476 || k == 516 || k == 517 || k == 526 || k == 529) {
        table(false);
    } else if (k == 477 || k == 527) {
        table(true);
        g->DrawLine(&pen, 40, kHeaderBand, 40, h);
        g->DrawLine(&pen, 0, 40, w, 40);
    } else if (k == 528) {
        table(true);
        g->DrawLine(&pen, 40, kHeaderBand, 40, h);
        // Splits what is left of the 40 unit column two to one, as the texts do: width 190 leaves
        // 150, so the divider stands at 40 + 300 / 3 = 140.
        const int32_t x2 = 40 + (2 * w - 80) / 3;
        g->DrawLine(&pen, x2, kHeaderBand, x2, h);
        g->DrawLine(&pen, 0, 40, w, 40);
        const Gdiplus::Pen grey(Gdiplus::Color(255, 235, 235, 235), 1.0f);
        // Row 0 is the entity name and the rule at 40 already closes row 1, hence rows - 2. Five
        // rows give three lines, at 55, 70 and 85.
        const int64_t lines = RowLinesOf(m_nRows);
        for (int64_t i = 0; i < lines; ++i) {
            const float y = float(55 + 15 * i);
            g->DrawLine(&grey, 0.0f, y, float(w), y);
        }
    } else if (k == 520) {
        g->FillRectangle(&fill, body);
        const Rect left(0, 0, w / 2, h);
        g->FillRectangle(&fill, left);
        g->DrawRectangle(&pen, left);
    } else if (k == 532) {
        g->DrawLine(&pen, 0, h / 2, w, h / 2);
    } else if (k == 570) {
        // A path of its own keeps the capsule a mere stroke over the body, where kind 569 has it
        // in the outline itself. Height 80 gives a capsule 40 high from y = 20.
        Gdiplus::GraphicsPath capsule;
        AddDiagramCapsule(capsule, float(w), float(h / 2), float(h / 4));
        g->DrawPath(&pen, &capsule);
    } else if (k == 593 || k == 594) {
        // Kind 594 gets a dot of half the size, centred in its oval outline: width 40 puts it from
        // 10 to 30. Kind 593 has no outline in ERDOutline, so this dot is the whole symbol.
        const Rect dot = k == 593 ? body : Rect(w / 4, h / 4, w / 2, h / 2);
        const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        g->FillEllipse(&black, dot);
        g->DrawEllipse(&pen, dot);
    }
}
