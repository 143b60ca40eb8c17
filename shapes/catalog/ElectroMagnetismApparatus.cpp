// The ElectroMagnetism apparatus: a coil on its core, rails with a meter and a sliding rod, two
// open frames with a strip let into one side, the transformer's windings and the pole pieces
// with their wire loop.
#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/ElectroMagnetismCanvas.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;
using Gdiplus::RectF;
using catalog::CountWhile;
using catalog::Span;
using catalog::VisibleArea;
using catalog::VisibleSpan;

namespace electromagnetism {

namespace {

constexpr auto* I = &catalog::WholeUnit;
// The strip's short sides stand at 35° (and 215°) whatever the frame's proportions.
constexpr float kStripAngle = 0.6108652f;
constexpr float kStripAngleBack = 3.7524576f;

PointF Along(const PointF& e, const PointF& f, float t)
{
    return PointF(e.X + t * (f.X - e.X), e.Y + t * (f.Y - e.Y));
}

PointF Offset(const PointF& p, float angle)
{
    return PointF(p.X + 5 * std::cos(angle), p.Y + 5 * std::sin(angle));
}

// The side from e to f with a strip 10 wide in place of its middle half.
void DrawStrippedSide(Canvas& c, const PointF& e, const PointF& f)
{
    const PointF a = Along(e, f, 0.25f), b = Along(e, f, 0.75f);
    c.Line(e, a);
    c.Line(b, f);
    c.outline.Reset();
    c.outline.AddLine(Offset(a, kStripAngleBack), Offset(a, kStripAngle));
    c.outline.AddLine(Offset(b, kStripAngle), Offset(b, kStripAngleBack));
    c.outline.CloseFigure();
    c.g->DrawPath(c.pen, &c.outline);
}

void DrawCoil(const Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.g->DrawRectangle(c.pen, I(x), I(y), I(w), I(h));
    // Turns 12 apart from x + 4 while p < x + w - 21; the one at x + 4 itself is left out, and
    // the last carries the second lead.
    const double p0 = I(x + 4);
    const int64_t count = CountWhile(double(x) + double(w) - 21 - p0, 12);
    const RectF v = VisibleArea(c.g);
    const Span s = VisibleSpan(p0, 12, count, v.X, v.X + v.Width, 12);
    for (int64_t k = s.first; k <= s.last; ++k) {
        const float p = float(p0 + 12.0 * double(k));
        if (p == x + 4)
            continue;
        const bool bLast = k == count - 1;
        const PointF turn[] = {{p, y}, {p + 3, y - 3}, {p + 6, y + h}, bLast ? PointF(p + 6, y + h + 30) : PointF(p + 9, y + h)};
        c.g->DrawCurve(c.pen, turn, 4);
    }
    c.Line(x + 16, y + h, x + 16, y + h + 30);
}

void DrawRails(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cy = c.cy, m = x + 3 * w / 4;
    c.Line(x, y, m, y);
    c.Line(m, y, m, y + h / 3);
    c.g->DrawRectangle(c.pen, I(m - 5), I(y + h / 3), 11, I(h / 3));
    c.Line(m, y + 2 * h / 3, m, y + h);
    c.Line(m, y + h, x, y + h);
    c.Line(m, y, x + w, y);
    c.Line(x + w, y, x + w, cy - 12);
    c.Line(m, y + h, x + w, y + h);
    c.Line(x + w, y + h, x + w, cy + 12);
    c.g->DrawEllipse(c.pen, I(x + w - 12), I(cy - 12), 25, 25);
    c.Label(u"V", RectF(x + w - 12, cy - 12, 25, 25));
    const double X0 = I(x + 2), Y0 = I(y + 6);
    const int64_t columns = CountWhile(double(m) - 30 - X0, 20), rows = CountWhile(double(y) + double(h) - 9 - Y0, 20);
    const RectF v = VisibleArea(c.g);
    const Span cs = VisibleSpan(X0, 20, columns, v.X, v.X + v.Width, 20);
    const Span rs = VisibleSpan(Y0, 20, rows, v.Y, v.Y + v.Height, 20);
    for (int64_t i = cs.first; i <= cs.last; ++i)
        for (int64_t j = rs.first; j <= rs.last; ++j) {
            const int32_t X = I(float(X0 + 20.0 * double(i))), Y = I(float(Y0 + 20.0 * double(j)));
            c.g->DrawLine(c.pen, X, Y, X + 7, Y + 7);
            c.g->DrawLine(c.pen, X + 7, Y, X, Y + 7);
        }
    // The rod follows the anchor wherever it is.
    c.SetWidth(3.0f);
    c.g->DrawLine(c.pen, I(c.ax), I(y), I(c.ax), I(y + h));
}

void DrawFlatFrame(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cy = c.cy;
    const PointF A(x + w, cy), B(x + w / 4, y), C(x, cy), D(x + 3 * w / 4, y + h);
    c.Line(A, B);
    DrawStrippedSide(c, B, C);
    c.Line(C, D);
    c.SetWidth(3.0f);
    c.Line(Along(C, D, 0.25f), Along(B, A, 0.25f));
    c.SetWidth(1.0f);
    if (c.pen)
        c.pen->SetDashStyle(Gdiplus::DashStyleDash);
    c.Line(x + 3 * w / 4, y + h, x + w / 2, y + h);
    c.Line(x + w, cy, x + 3 * w / 4, cy);
}

void DrawUprightFrame(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.Line(x + w, y, x + w / 6, y);
    DrawStrippedSide(c, PointF(x + w / 6, y), PointF(x, y + h));
    c.Line(x, y + h, x + 5 * w / 6, y + h);
    // The rod slides with the anchor, parallel to the left side; a frame without width has none.
    if (w != 0.0f) {
        const float t = (c.ax - x) / w;
        c.SetWidth(3.0f);
        c.Line(x + t * 5 * w / 6, y + h, x + w / 6 + t * 5 * w / 6, y);
    }
    c.SetWidth(1.0f);
    const double X0 = I(x + w / 6);
    const RectF v = VisibleArea(c.g);
    const Span s = VisibleSpan(X0, 20, CountWhile(double(x) + double(w) - X0, 20), v.X, v.X + v.Width, 8);
    const auto Pieces = [&](bool bUpper) {
        for (int64_t i = s.first; i <= s.last; ++i) {
            const int32_t X = I(float(X0 + 20.0 * double(i)));
            if (!bUpper)
                c.g->DrawLine(c.pen, X, I(y + h), X, I(y + h + 30));
            else if (c.bUpsideDown)
                c.g->DrawLine(c.pen, X, I(c.cy) - 10, X, I(y - 30));
            else
                c.g->DrawLine(c.pen, X, I(y - 30), X, I(c.cy - 10));
        }
    };
    // The field points down, or up when the shape is upside down; the heads go on halfway.
    Pieces(!c.bUpsideDown);
    c.HeadsOn();
    Pieces(c.bUpsideDown);
}

// One winding: turns 6 apart from `first` while j < `end`, then its two leads; returns the
// first position past the turns.
int64_t DrawWinding(const Canvas& c, float X, float inner, int64_t first, double end)
{
    const int64_t count = CountWhile(end - double(first), 6);
    const RectF v = VisibleArea(c.g);
    const Span s = VisibleSpan(double(first), 6, count, v.Y, v.Y + v.Height, 8);
    for (int64_t k = s.first; k <= s.last; ++k) {
        const float j = float(first + 6 * k);
        c.g->DrawBezier(c.pen, PointF(X, j), PointF(X, j + 2), PointF(inner, j + 4), PointF(inner, j + 6));
    }
    return first + 6 * count;
}

void DrawTransformer(const Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    const int64_t J = DrawWinding(c, x - 1, x + 16, I(y + h / 4), double(y) + 3.0 * double(h) / 4);
    c.Line(x - 30, y + h / 4, x, y + h / 4);
    c.g->DrawLine(c.pen, I(x), ClampToInt(J), I(x - 30), ClampToInt(J));
    // The secondary starts 6 lower and stops 12 earlier, so it has fewer turns.
    const int64_t J2 = DrawWinding(c, x + w + 1, x + w - 16, I(y + h / 4 + 6), double(y) + 3.0 * double(h) / 4 - 12);
    c.Line(x + w + 30, y + h / 4 + 6, x + w, y + h / 4 + 6);
    c.g->DrawLine(c.pen, I(x + w), ClampToInt(J2), I(x + w + 30), ClampToInt(J2));
}

// A closed figure in the temporary path, filled in the fill colour and stroked.
void FillAndStroke(Canvas& c)
{
    c.outline.CloseFigure();
    c.g->FillPath(&c.fill, &c.outline);
    c.g->DrawPath(c.pen, &c.outline);
}

void DrawPolePiecesWithLoop(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx, cy = c.cy;
    const float a = x + 3 * w / 8, b = x + w / 4, B = y + h;
    c.SetWidth(3.0f);
    const PointF loop[][2] = {
        {{a, y + h / 3}, {x + 5 * w / 8 + 6, y + h / 3}}, {{x + 5 * w / 8 + 6, y + h / 3}, {cx, y + 3 * h / 4}},
        {{cx, y + 3 * h / 4}, {a, y + 3 * h / 4}},         {{a, y + 3 * h / 4}, {b - 8, B + 52}},
        {{a, y + h / 3}, {b - 6, y + 3 * h / 4}},         {{b - 6, y + 3 * h / 4}, {a - 6, y + 3 * h / 4}},
        {{a - 6, y + 3 * h / 4}, {b - 3, B + 20}},
    };
    for (const auto& l : loop)
        c.Line(l[0], l[1]);
    c.SetWidth(1.0f);
    // The first ring's side joins the pole pieces still in the path, filled with them.
    c.g->DrawEllipse(c.pen, a - 37, B + 14, 20.0f, 20.0f);
    c.g->DrawEllipse(c.pen, a - 35, B + 16, 16.0f, 16.0f);
    c.outline.AddArc(a - 36, B + 12, 20.0f, 20.0f, 200.0f, 180.0f);
    c.outline.AddArc(a - 30, B, 20.0f, 20.0f, 20.0f, -180.0f);
    FillAndStroke(c);
    c.outline.Reset();
    c.g->DrawEllipse(c.pen, b - 15, B + 50, 20.0f, 20.0f);
    c.g->DrawEllipse(c.pen, b - 13, B + 52, 16.0f, 16.0f);
    c.outline.AddArc(b - 15, B + 50, 20.0f, 20.0f, 200.0f, 180.0f);
    c.outline.AddArc(b - 9, B + 35, 20.0f, 20.0f, 20.0f, -180.0f);
    FillAndStroke(c);
    const PointF contacts[][4] = {
        {{b - 5, B + 50}, {a, B + 60}, {a + 8, B + 45}, {b + 2, B + 35}},
        {{b, B + 12}, {a, B + 20}, {a + 6, B + 6}, {b + 6, B}},
    };
    for (const auto& q : contacts) {
        c.outline.Reset();
        c.outline.AddLine(q[0], q[1]);
        c.outline.AddLine(q[2], q[3]);
        FillAndStroke(c);
    }
    c.HeadsOn();
    c.g->DrawArc(c.pen, cx, y + h / 8, 30.0f, 25.0f, 0.0f, -180.0f);
    // The left pole's top face once more, over the loop.
    c.outline.Reset();
    c.outline.AddLine(x + w / 8, y, x + 2.5f * w / 8, y);
    c.outline.AddLine(x + 1.5f * w / 8, y + h / 3, x, y + h / 3);
    FillAndStroke(c);
    c.Label(u"N", RectF(x + 3, cy, w / 16, 20));
    c.Label(u"S", RectF(x + 6.5f * w / 8 - 4, cy, w / 16, 20));
}

} // namespace

void DrawApparatus(Canvas& c, int32_t kind)
{
    switch (kind) {
    case 17: DrawCoil(c); break;
    case 18: DrawRails(c); break;
    case 19: DrawFlatFrame(c); break;
    case 20: DrawUprightFrame(c); break;
    case 21: DrawTransformer(c); break;
    default: DrawPolePiecesWithLoop(c); break;
    }
}

} // namespace electromagnetism
