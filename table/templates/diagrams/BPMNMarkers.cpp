// The BPMN markers, one builder each, in their boxes; and the painter that fills the markers
// BPMN draws solid in the line colour.
#include "table/CTableObject.h"
#include "table/templates/diagrams/BPMNFigures.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Segments joined into the current figure, as GDI+ joins consecutive lines.
void AddSegments(Gdiplus::GraphicsPath& p, std::initializer_list<std::pair<PointF, PointF>> segments)
{
    // No figure is started here, so the first segment also joins whatever the caller drew last.
    // Where one segment ends away from the start of the next, GDI+ adds the linking line, and
    // Manual, Rule and Condition rely on those links for their upright edges.
    for (const auto& [a, b] : segments)
        p.AddLine(a, b);
}

void SubProcess(Gdiplus::GraphicsPath& p, float x, float y)
{
    p.AddRectangle(RectF(x, y, 12, 12));
    // These corners pass through AddDiagramIntFigure and land on whole units, while the rectangle
    // above keeps any fraction: a symbol 101 wide puts a BottomCentre box at x = 44.5.
    AddDiagramIntFigure(p, {{x - 1, y + 13}, {x - 1, y}, {x - 1, y + 1}, {x + 11, y + 1}, {x + 11, y}, {x + 11, y + 13},
                     {x + 12, y + 13}, {x, y + 13}}, false);
    // The upright and the crossbar of the plus, each 10 long and 1 thick, crossing in the middle
    // of the 12 by 12 box.
    AddDiagramIntFigure(p, {{x + 5, y + 1}, {x + 5, y + 11}, {x + 6, y + 11}, {x + 6, y + 1}}, false);
    AddDiagramIntFigure(p, {{x + 1, y + 6}, {x + 11, y + 6}, {x + 11, y + 7}, {x + 1, y + 7}}, false);
}

void Loop(Gdiplus::GraphicsPath& p, const RectF& r)
{
    p.StartFigure();
    // Starts at the bottom of the box and runs counterclockwise, ending at 90 - 345 = -255, which
    // is 105 degrees: a 15 degree gap remains beside the start.
    p.AddArc(r, 90.0f, -345.0f);
    PointF e;
    p.GetLastPoint(&e);
    // The arrowhead hangs on the arc's real end point and returns to it, so the next arc can carry
    // on from there without a stray link.
    const PointF head[] = {e, {e.X - 6, e.Y + 3}, {e.X - 1, e.Y}, {e.X, e.Y - 6}, e};
    p.AddLines(head, 5);
    // Retraces the first arc backwards, from 105 to 450 degrees, which is the bottom again. The
    // pen ends where it began, so the open figure gains no chord across the gap.
    p.AddArc(r, 105.0f, 345.0f);
}

void ParallelInstances(Gdiplus::GraphicsPath& p, float x, float y)
{
    // Each value is the right edge of a bar 1 wide and 12 tall, so the bars cover 1 to 2, 5 to 6
    // and 9 to 10. The top edge stays undrawn because the figure is left open.
    for (float bar : {2.0f, 6.0f, 10.0f})
        AddDiagramFigure(p, {{x + bar, y}, {x + bar, y + 12}, {x + bar - 1, y + 12}, {x + bar - 1, y}}, false);
}

void Compensation(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    // One figure holds both left-pointing triangles. It passes through the centre of the box
    // between them and ends there, so it is closed without CloseFigure and can be filled as it
    // stands by DrawBPMNMarkers.
    AddDiagramFigure(p, {{x + 0.5f * w, y + 0.5f * h}, {x + 0.5f * w, y + h}, {x, y + 0.5f * h}, {x + 0.5f * w, y},
                         {x + 0.5f * w, y + 0.5f * h}, {x + 0.5f * w + 1, y + 0.5f * h}, {x + w, y}, {x + w, y + h},
                         {x + 0.5f * w, y + 0.5f * h}},
                     false);
}

void AdHoc(Gdiplus::GraphicsPath& p, float x, float y)
{
    p.StartFigure();
    p.AddBezier(x, y + 6, x + 3, y, x + 9, y + 12, x + 12, y + 6);
    // The same wave 1 lower and run from right to left, so that GDI+ links the two at the right
    // end with a short upright instead of a line across the marker.
    p.AddBezier(x + 12, y + 7, x + 9, y + 13, x + 3, y + 1, x, y + 7);
}

void Human(Gdiplus::GraphicsPath& p, float x, float y)
{
    // Concentric rings around (x + 8, y + 2) with radii 4, 3, 2, 1 and 0: a pen 1 wide leaves no
    // gap between them, so the head looks solid. It rises 2 above the box.
    p.AddEllipse(x + 4, y - 2, 8.0f, 8.0f);
    p.AddEllipse(x + 5, y - 1, 6.0f, 6.0f);
    p.AddEllipse(x + 6, y, 4.0f, 4.0f);
    p.AddEllipse(x + 7, y + 1, 2.0f, 2.0f);
    p.AddEllipse(x + 8, y + 2, 0.0f, 0.0f);
    const PointF shoulders[] = {{x, y + 16}, {x, y + 10}, {x + 3.2f, y + 7}, {x + 12.8f, y + 7}, {x + 16, y + 10}, {x + 16, y + 16}};
    p.StartFigure();
    p.AddClosedCurve(shoulders, 6, 0.5f);
    AddDiagramLine(p, x + 4, y + 16, x + 4, y + 12);
    AddDiagramLine(p, x + 12, y + 16, x + 12, y + 12);
}

void Script(Gdiplus::GraphicsPath& p, float x, float y)
{
    p.StartFigure();
    p.AddBezier(x + 4, y, x, y + 4, x + 4, y + 12, x, y + 16);
    p.AddLine(x, y + 16, x + 12, y + 16);
    p.AddBezier(x + 12, y + 16, x + 16, y + 12, x + 12, y + 4, x + 16, y);
    p.AddLine(x + 16, y, x + 4, y);
    for (float k : {4.0f, 8.0f, 12.0f})
        AddDiagramLine(p, x + 4, y + k, x + 12, y + k);
}

void Manual(Gdiplus::GraphicsPath& p, float x, float y)
{
    p.StartFigure();
    // The outline of a hand in one stroke: the links between segments form the finger tips and the
    // gaps between fingers, and the slanted link from (4, 2.2) to (0, 4) forms the back of the
    // hand. CloseFigure then cuts the lower left corner from (0, 13.6) to (1.6, 16).
    AddSegments(p, {{{x + 1.6f, y + 16}, {x + 12, y + 16}},
                    {{x + 12, y + 13.6f}, {x + 6, y + 13.6f}},
                    {{x + 6, y + 12.6f}, {x + 15, y + 12.6f}},
                    {{x + 15, y + 11.2f}, {x + 6, y + 11.2f}},
                    {{x + 6, y + 10.2f}, {x + 15, y + 10.2f}},
                    {{x + 15, y + 7.8f}, {x + 6, y + 7.8f}},
                    {{x + 6, y + 7.8f}, {x + 20, y + 7.8f}},
                    {{x + 20, y + 5.4f}, {x + 16.0f / 3, y + 5.4f}},
                    {{x + 16.0f / 3, y + 4.6f}, {x + 11, y + 4.6f}},
                    {{x + 11, y + 2.2f}, {x + 4, y + 2.2f}},
                    {{x, y + 4}, {x, y + 13.6f}}});
    p.CloseFigure();
}

// Draws a gear of eight teeth from fractions of half the box's shorter side. For a 16 by 16 box g
// is 8, so the roots lie at radius 4.8, the tips at 6.8, and the hub is a circle 3.84 across.
void Service(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float g = 0.5f * std::min(r.Width, r.Height);
    const float gx = r.X + 0.5f * r.Width, gy = r.Y + 0.5f * r.Height;
    // Angles are degrees from the middle of a tooth, radii are fractions of g. The first row
    // climbs from root to tip, the second descends. The outer angles must stay at 22.5 either
    // side, half the 45 degree pitch, so that each tooth ends exactly where the next begins.
    static constexpr struct {
        float angle, radius;
    } kTooth[2][3] = {{{-22.5f, 0.6f}, {-11.25f, 0.65f}, {-4.5f, 0.85f}}, {{6.75f, 0.85f}, {11.25f, 0.65f}, {22.5f, 0.6f}}};
    p.StartFigure();
    for (int i = 0; i < 8; ++i) {
        const float t = float(i) * 45.0f;
        for (const auto& flank : kTooth) {
            PointF pts[3];
            for (int k = 0; k < 3; ++k) {
                // GDI+ has y pointing down and zero degrees to the right, so subtracting 90 puts
                // the first tooth at the top.
                const float a = (t - 90.0f + flank[k].angle) * 3.14159f / 180.0f;
                pts[k] = PointF(gx + flank[k].radius * g * std::cos(a), gy + flank[k].radius * g * std::sin(a));
            }
            p.AddCurve(pts, 3, 0.5f);
        }
    }
    p.CloseFigure();
    const float hub = 0.48f * g;
    p.AddEllipse(gx - 0.5f * hub, gy - 0.5f * hub, hub, hub);
}

void Rule(Gdiplus::GraphicsPath& p, float x, float y)
{
    p.StartFigure();
    // Four strokes 1 apart shade the header band. They stay in one figure, so the links back to
    // the left run inside the band as well.
    for (float k : {0.0f, 1.0f, 2.0f, 3.0f})
        p.AddLine(x, y + k, x + 16, y + k);
    const PointF frame[] = {{x + 16, y + 4}, {x + 16, y + 16}, {x, y + 16}, {x, y + 4}};
    p.AddLines(frame, 4);
    // The two row lines run in opposite directions so that the links fall on the frame: down the
    // left side from 4 to 8, then down the right side from 8 to 12.
    AddSegments(p, {{{x, y + 8}, {x + 16, y + 8}}, {{x + 16, y + 12}, {x, y + 12}}});
    const PointF column[] = {{x, y + 16}, {x + 8, y + 16}, {x + 8, y}};
    p.AddLines(column, 3);
}

// The rectangle of an envelope and the tip of its flap.
struct Envelope {
    RectF r;
    float tipY;
};

// The tip is taken from the whole box in both forms, not from the reduced rectangle. In an event
// box 40 high at y = 0 the envelope spans 10 to 30 and the tip is at 24.
Envelope EnvelopeIn(const RectF& box, bool eventForm)
{
    const float tipY = box.Y + 0.6f * box.Height;
    if (!eventForm)
        return {box, tipY};
    return {RectF(box.X + 0.25f * box.Width, box.Y + 0.25f * box.Height, 0.5f * box.Width, 0.5f * box.Height), tipY};
}

void EnvelopeLines(Gdiplus::GraphicsPath& p, const Envelope& e)
{
    const float l = e.r.X, t = e.r.Y, rgt = e.r.X + e.r.Width, b = e.r.Y + e.r.Height, tipX = e.r.X + 0.5f * e.r.Width;
    // A single figure: around the rectangle, down the flap to the tip and up to the far corner,
    // then back over the flap to the start, so no link crosses the envelope.
    AddDiagramFigure(p, {{l, t}, {rgt, t}, {rgt, b}, {l, b}, {l, t}, {tipX, e.tipY}, {rgt, t}, {tipX, e.tipY}, {l, t}}, false);
}

// The envelope's area in strokes one unit apart: across the flap from its top edge to its
// tip, then down the body from 2 below the flap edge, from the middle outward.
void SolidEnvelope(Gdiplus::GraphicsPath& p, const Envelope& e, CTableObject& table)
{
    const float l = e.r.X, t = e.r.Y, w = e.r.Width, b = e.r.Y + e.r.Height, cx = e.r.X + 0.5f * w;
    const float depth = e.tipY - t;
    // Both values are divisors below. The negated tests also turn away NaN, which a plain <= 0
    // would let through.
    if (!(depth > 0.0f) || !(w > 0.0f))
        return;
    // The y of the flap's edge above x: tipY in the middle, rising evenly to t at both sides.
    const auto edgeAt = [&](float x) { return t + depth * (1.0f - std::fabs(x - cx) / (0.5f * w)); };
    // The scan needs about depth rows plus w columns, so their sum is the estimate. Beyond the
    // limit the same two areas, with the same gap of 2, go to the table's solid ink as filled
    // figures and p receives nothing, so a caller looking only at p sees no envelope.
    if (!DiagramScanFits(depth + w)) {
        Gdiplus::GraphicsPath ink;
        AddDiagramFigure(ink, {{l, t}, {l + w, t}, {cx, e.tipY}}, true);
        AddDiagramFigure(ink, {{l, t + 2}, {cx, e.tipY + 2}, {l + w, t + 2}, {l + w, b}, {l, b}}, true);
        AddDiagramSolidInk(table, ink);
        return;
    }
    // In a 16 by 16 task box depth is 9.6, giving ten rows, j = 0 to 9, whose half width shrinks
    // from 8 to 0.5.
    for (float j = 0.0f; j <= depth; j += 1.0f) {
        const float half = 0.5f * w * (1.0f - j / depth);
        AddDiagramLine(p, cx - half, t + j, cx + half, t + j);
    }
    // The middle column is drawn once on its own. The loop then adds pairs to either side, 1 to 8
    // for a width of 16, which makes 17 columns.
    AddDiagramLine(p, cx, edgeAt(cx) + 2, cx, b);
    for (float i = 1.0f; i <= 0.5f * w; i += 1.0f)
        for (float x : {cx - i, cx + i})
            AddDiagramLine(p, x, edgeAt(x) + 2, x, b);
}

void Timer(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float R = 0.5f * std::min(r.Width, r.Height);
    const float gx = r.X + 0.5f * r.Width, gy = r.Y + 0.5f * r.Height;
    // The insets are fixed units, not fractions: in a box 40 across the face has radius 14, the
    // ticks run from 14 in to 12 and the hands are 7 long.
    const float face = R - 6;
    p.StartFigure();
    p.AddArc(gx - face, gy - face, 2 * face, 2 * face, 0.0f, 360.0f);
    p.CloseFigure();
    for (int degrees = 0; degrees <= 360; degrees += 30) {
        const float a = float(degrees) * 3.1415926f / 180.0f;
        const PointF outer(gx + face * std::cos(a), gy + face * std::sin(a));
        const PointF inner(gx + (R - 8) * std::cos(a), gy + (R - 8) * std::sin(a));
        // Out and back along the same tick, ending on the face. The pass for 360 degrees repeats
        // the one for 0.
        AddDiagramFigure(p, {outer, inner, outer}, false);
    }
    AddDiagramLine(p, gx, gy, gx, gy - face / 2);
    AddDiagramLine(p, gx, gy, gx + face / 2, gy);
}

// Markers whose corners are fractions of their box: one figure through the corners.
struct Corner {
    float fx, fy;
};
// A list that repeats its first corner at the end is already a complete outline and is passed with
// closed = false; kLink does not repeat it and needs closed = true.
static constexpr Corner kError[] = {{0.15f, 0.75f},   {0.4f, 0.125f}, {0.6f, 0.375f}, {0.8125f, 0.1875f},
                                    {0.7f, 0.875f},   {0.4f, 0.5625f}, {0.15f, 0.75f}};
static constexpr Corner kEscalation[] = {{0.5f, 0.125f}, {0.875f, 0.875f}, {0.5f, 0.5f}, {0.125f, 0.875f}, {0.5f, 0.125f}};
static constexpr Corner kLink[] = {{0.25f, 0.375f}, {0.625f, 0.375f}, {0.625f, 0.25f}, {0.875f, 0.5f},
                                   {0.625f, 0.75f}, {0.625f, 0.625f}, {0.25f, 0.625f}};
static constexpr Corner kMultiple[] = {{0.5f, 0.2f}, {0.8f, 0.4f}, {0.7f, 0.8f}, {0.3f, 0.8f}, {0.2f, 0.4f}, {0.5f, 0.2f}};

// N is deduced from the table, so adding a corner needs no separate count to be kept in step.
template <size_t N>
void Corners(Gdiplus::GraphicsPath& p, const RectF& r, const Corner (&corners)[N], bool closed)
{
    PointF points[N];
    for (size_t i = 0; i < N; ++i)
        points[i] = PointF(r.X + corners[i].fx * r.Width, r.Y + corners[i].fy * r.Height);
    p.StartFigure();
    p.AddLines(points, int32_t(N));
    if (closed)
        p.CloseFigure();
}

void Cancel(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float a = r.X + 0.2f * r.Width, b = r.X + 0.8f * r.Width, c = r.Y + 0.2f * r.Height, d = r.Y + 0.8f * r.Height;
    const float gx = r.X + 0.5f * r.Width, gy = r.Y + 0.5f * r.Height;
    // The arms reach from 20% to 80% of the box, but their thickness is fixed by the offsets of 3.
    // In a 40 by 40 box at the origin the top left arm is cut between (11, 8) and (8, 11), and the
    // upper notch is at (20, 17).
    AddDiagramFigure(p, {{a + 3, c}, {gx, gy - 3}, {b - 3, c}, {b, c + 3}, {gx + 3, gy}, {b, d - 3}, {b - 3, d}, {gx, gy + 3},
                         {a + 3, d}, {a, d - 3}, {gx - 3, gy}, {a, c + 3}},
                     true);
}

void Condition(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float l = x + 0.25f * w, rt = x + 0.75f * w;
    AddDiagramFigure(p, {{l, y + 0.125f * h}, {rt, y + 0.125f * h}, {rt, y + 0.875f * h}, {l, y + 0.875f * h}, {l, y + 0.125f * h}},
                     false);
    // The lines continue the open figure of the page frame and alternate in direction, so every
    // link lies on the frame's left or right edge.
    AddSegments(p, {{{l, y + 0.25f * h}, {rt, y + 0.25f * h}},
                    {{rt, y + 0.375f * h}, {l, y + 0.375f * h}},
                    {{l, y + 0.625f * h}, {rt, y + 0.625f * h}},
                    {{rt, y + 0.75f * h}, {l, y + 0.75f * h}}});
}

void Signal(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    // The base is 3 wider on each side than half the box: a box 24 across gives a base from 3 to
    // 21, at three quarters of the height.
    AddDiagramFigure(p, {{x + 0.5f * w, y}, {x + 0.75f * w + 3, y + 0.75f * h}, {x + 0.25f * w - 3, y + 0.75f * h}, {x + 0.5f * w, y}},
                     false);
}

void Parallel(Gdiplus::GraphicsPath& p, const RectF& r)
{
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float gx = x + 0.5f * w, gy = y + 0.5f * h;
    // The plus is 4 thick at any size and reaches from 20% to 80% of the box. It runs clockwise,
    // as Cancel does, which matters when DrawBPMNMarkers fills both together.
    AddDiagramFigure(p, {{x + 0.2f * w, gy - 2}, {gx - 2, gy - 2}, {gx - 2, y + 0.2f * h}, {gx + 2, y + 0.2f * h}, {gx + 2, gy - 2},
                         {x + 0.8f * w, gy - 2}, {x + 0.8f * w, gy + 2}, {gx + 2, gy + 2}, {gx + 2, y + 0.8f * h},
                         {gx - 2, y + 0.8f * h}, {gx - 2, gy + 2}, {x + 0.2f * w, gy + 2}},
                     true);
}

// The event circle of diameter h centred on the box, and circles inset from it.
void Circles(Gdiplus::GraphicsPath& p, const RectF& r, std::initializer_list<float> insets)
{
    const RectF circle(r.X + 0.5f * r.Width - 0.5f * r.Height, r.Y, r.Height, r.Height);
    for (float inset : insets)
        p.AddEllipse(circle.X + inset, circle.Y + inset, circle.Width - 2 * inset, circle.Height - 2 * inset);
}

} // namespace

// Gives the box in units from the symbol's own top left corner; the grid's offset is not included.
// For a 40 by 40 symbol E is the whole square, Event3 is (3, 3, 34, 34), Q is (5, 5, 30, 30) and
// QuarterGrown3 is (2, 2, 36, 36).
RectF BPMNBoxRect(BPMNBox box, float W, float H)
{
    const float cx = 0.5f * W;
    const RectF E(cx - 0.5f * H, 0.0f, H, H);
    const RectF Q(cx - 0.375f * H, 0.125f * H, 0.75f * H, 0.75f * H);
    // Each side moves in by d, so the size drops by 2d; a negative d grows the box.
    const auto inset = [](RectF r, float d) {
        r.Inflate(-d, -d);
        return r;
    };
    switch (box) {
    case BPMNBox::BottomCentre: return RectF(cx - 6, H - 14, 12, 12);
    case BPMNBox::BottomLeft: return RectF(cx - 14, H - 14, 12, 12);
    case BPMNBox::BottomRight: return RectF(cx + 2, H - 14, 12, 12);
    case BPMNBox::TopLeft: return RectF(3, 3, 16, 16);
    case BPMNBox::ServiceCorner: return RectF(1, 1, 16, 16);
    case BPMNBox::Event: return E;
    case BPMNBox::Event3: return inset(E, 3);
    case BPMNBox::Quarter: return Q;
    case BPMNBox::Quarter3: return inset(Q, 3);
    case BPMNBox::QuarterGrown1: return inset(Q, -1);
    case BPMNBox::QuarterGrown3: return inset(Q, -3);
    case BPMNBox::Centre: return RectF(cx - 0.25f * H - 1, 0.25f * H - 1, 0.5f * H + 2, 0.5f * H + 2);
    case BPMNBox::Escalation: return RectF(cx - 0.5f * H + 3, 3, H - 6, H - 10);
    case BPMNBox::CompensationEvent: return RectF(0.25f * W - 3, 0.25f * H, 0.5f * W, 0.5f * H);
    case BPMNBox::Transaction: return RectF(cx - 6, H - 17, 12, 12);
    // Ends at H - 18, which is 2 above the 16 high bottom band that DrawBPMNText fills for the
    // choreographies.
    case BPMNBox::Choreography: return RectF(cx - 6, H - 30, 12, 12);
    case BPMNBox::Body: return RectF(0, 0, W, H);
    case BPMNBox::Pentagon: return RectF(cx - 0.25f * H, 0.25f * H, 0.5f * H, 0.5f * H);
    }
    return RectF();
}

// Appends the marker to whatever p already holds, so calls can be combined. Builders given only
// r.X and r.Y draw at a fixed size and ignore the box's width and height. The table matters only
// to the solid envelopes, which may send their area to its solid ink instead of p.
void AddBPMNMarker(Gdiplus::GraphicsPath& p, BPMNMarker marker, const RectF& r, CTableObject& table)
{
    using M = BPMNMarker;
    switch (marker) {
    case M::None: break;
    case M::SubProcess: SubProcess(p, r.X, r.Y); break;
    case M::Loop: Loop(p, r); break;
    case M::ParallelInstances: ParallelInstances(p, r.X, r.Y); break;
    case M::Compensation: Compensation(p, r); break;
    case M::AdHoc: AdHoc(p, r.X, r.Y); break;
    case M::Human: Human(p, r.X, r.Y); break;
    case M::Script: Script(p, r.X, r.Y); break;
    case M::Manual: Manual(p, r.X, r.Y); break;
    case M::Service: Service(p, r); break;
    case M::Rule: Rule(p, r.X, r.Y); break;
    case M::TaskEnvelope: EnvelopeLines(p, EnvelopeIn(r, false)); break;
    case M::EventEnvelope: EnvelopeLines(p, EnvelopeIn(r, true)); break;
    case M::SolidTaskEnvelope: SolidEnvelope(p, EnvelopeIn(r, false), table); break;
    case M::SolidEventEnvelope: SolidEnvelope(p, EnvelopeIn(r, true), table); break;
    case M::Timer: Timer(p, r); break;
    case M::Error: Corners(p, r, kError, false); break;
    case M::Cancel: Cancel(p, r); break;
    case M::Escalation: Corners(p, r, kEscalation, false); break;
    case M::Condition: Condition(p, r); break;
    case M::Link: Corners(p, r, kLink, true); break;
    case M::Signal: Signal(p, r); break;
    case M::Multiple: Corners(p, r, kMultiple, false); break;
    case M::Parallel: Parallel(p, r); break;
    case M::Circle: Circles(p, r, {0.0f}); break;
    case M::Circles03: Circles(p, r, {0.0f, 3.0f}); break;
    case M::Circles012: Circles(p, r, {0.0f, 1.0f, 2.0f}); break;
    case M::Circles02: Circles(p, r, {0.0f, 2.0f}); break;
    case M::Circles0123: Circles(p, r, {0.0f, 1.0f, 2.0f, 3.0f}); break;
    case M::Ellipse: p.AddEllipse(r); break;
    }
}

namespace {

// Kinds first to last, both included, share a marker and its box. The ranges in the table do not
// overlap, so their order is free; an overlap would let the earlier row win.
struct SolidMarker {
    int16_t first;
    int16_t last;
    BPMNMarker marker;
    BPMNBox box;
    BPMNMarker second = BPMNMarker::None; // a second marker filled together with the first
    BPMNBox secondBox = BPMNBox::Body;
};

using M = BPMNMarker;
using B = BPMNBox;
static constexpr SolidMarker kSolidMarkers[] = {
    {148, 148, M::Link, B::TopLeft},
    {163, 163, M::Link, B::TopLeft},
    {184, 184, M::Error, B::Event3},
    {186, 186, M::Cancel, B::Event3},
    {253, 253, M::Cancel, B::Event3},
    {189, 190, M::Escalation, B::Escalation},
    {193, 194, M::Compensation, B::CompensationEvent},
    {198, 198, M::Link, B::Quarter},
    {201, 202, M::Signal, B::Quarter3},
    {205, 206, M::Multiple, B::Quarter},
    {209, 209, M::Ellipse, B::Centre},
    {252, 252, M::Parallel, B::QuarterGrown1},
    {254, 254, M::Parallel, B::QuarterGrown3, M::Cancel, B::Event3},
};

} // namespace

void CTableObject::DrawBPMNMarkers(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath*, Gdiplus::Pen* pPen)
{
    if (!pGraphics || !pPen)
        return;
    const auto it = std::find_if(std::begin(kSolidMarkers), std::end(kSolidMarkers), [this](const SolidMarker& s) {
        return m_nTableKind >= s.first && m_nTableKind <= s.last;
    });
    // A kind without a row has no solid marker, and nothing is drawn for it.
    if (it == std::end(kSolidMarkers))
        return;
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    Gdiplus::GraphicsPath marker;
    AddBPMNMarker(marker, it->marker, BPMNBoxRect(it->box, W, H), *this);
    if (it->second != BPMNMarker::None) {
        AddBPMNMarker(marker, it->second, BPMNBoxRect(it->secondBox, W, H), *this);
        // The plus and the cross overlap in the middle. The default alternate mode would leave
        // that overlap empty; with winding it stays filled, because both outlines run clockwise
        // and their counts add up instead of cancelling.
        marker.SetFillMode(Gdiplus::FillModeWinding);
    }
    Gdiplus::Color color;
    pPen->GetColor(&color);
    const Gdiplus::SolidBrush brush(color);
    pGraphics->FillPath(&brush, &marker);
}
