// The ElectroMagnetism library (category 52): its outlines and its single paint. Grids of field
// marks, uniform fields, charged plates and a particle with its velocity arrow are drawn here;
// the field lines and the apparatus have their own sources. The figures are drawn in the
// unturned frame; only the outline follows the effects.
#include "shapes/CDrawObject.h"

#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/ElectroMagnetismCanvas.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using catalog::CountWhile;
using catalog::Span;
using catalog::VisibleArea;
using catalog::VisibleSpan;
constexpr auto* I = &catalog::WholeUnit;
constexpr auto* IntBox = &catalog::WholeBox;

namespace {

// The kinds whose outline is kept for selection only.
constexpr int32_t kUnstroked[] = {1, 2, 3, 4, 8, 9, 10, 11, 13, 16, 19, 20};
// The kinds with an anchor, which show its marker while selected.
constexpr int32_t kMarked[] = {7, 18, 20};

// A grid of marks over the frame: the columns and rows of (x0 + i·pitch, y0 + j·pitch) for the
// counts given, only those near the visible area.
template <typename Mark>
void ForEachGridPoint(Graphics* g, double x0, double y0, double pitch, int64_t columns, int64_t rows, Mark mark)
{
    const RectF v = VisibleArea(g);
    const Span cs = VisibleSpan(x0, pitch, columns, v.X, v.X + v.Width, pitch);
    const Span rs = VisibleSpan(y0, pitch, rows, v.Y, v.Y + v.Height, pitch);
    for (int64_t i = cs.first; i <= cs.last; ++i)
        for (int64_t j = rs.first; j <= rs.last; ++j)
            mark(float(x0 + pitch * double(i)), float(y0 + pitch * double(j)));
}

void DrawMarkGrid(electromagnetism::Canvas& c, bool bDots)
{
    const int64_t nx = I(c.w / 8), ny = I(c.h / 8);
    ForEachGridPoint(c.g, c.x, c.y, 24, CountWhile(double(nx), 3), CountWhile(double(ny), 3), [&](float X, float Y) {
        if (bDots) {
            c.g->FillEllipse(&c.fill, X + 2, Y + 2, 4.0f, 4.0f);
            c.g->DrawEllipse(c.pen, X + 2, Y + 2, 4.0f, 4.0f);
        } else {
            c.Line(X, Y, X + 8, Y + 8);
            c.Line(X + 8, Y, X, Y + 8);
        }
    });
}

// Parallel arrows 20 apart across the frame, reversed by the flag.
void DrawUniformField(electromagnetism::Canvas& c, bool bVertical)
{
    c.HeadsOn();
    const RectF v = VisibleArea(c.g);
    if (bVertical) {
        const Span s = VisibleSpan(c.x, 20, I(c.w / 20), v.X, v.X + v.Width, 8);
        for (int64_t i = s.first; i <= s.last; ++i) {
            const float X = float(double(c.x) + 20.0 * double(i));
            c.bUpsideDown ? c.Line(X, c.y + c.h, X, c.y) : c.Line(X, c.y, X, c.y + c.h);
        }
        return;
    }
    const Span s = VisibleSpan(c.y, 20, I(c.h / 20), v.Y, v.Y + v.Height, 8);
    for (int64_t i = s.first; i <= s.last; ++i) {
        const float Y = float(double(c.y) + 20.0 * double(i));
        c.bMirrored ? c.Line(c.x + c.w, Y, c.x, Y) : c.Line(c.x, Y, c.x + c.w, Y);
    }
}

// The leads, the terminal with its plus sign and the earth sign of the plates with a supply.
void DrawSupply(const electromagnetism::Canvas& c)
{
    const float cx = c.cx, y = c.y, h = c.h;
    c.Line(cx, y, cx, y - 15);
    c.Line(cx, y + h, cx, y + h + 15);
    c.g->DrawEllipse(c.pen, cx - 3, y - 22, 7.0f, 7.0f);
    c.Line(cx + 6, y - 17, cx + 15, y - 17);
    c.Line(cx + 10, y - 21, cx + 10, y - 12);
    for (float d : {0.0f, 2.0f, 4.0f})
        c.Line(cx - 6 + d, y + h + 15 + d, cx + 6 - d, y + h + 15 + d);
}

// The particle filled over its outline and its velocity arrow towards the anchor: the first
// side the anchor lies beyond, right first; none while it lies within the particle's box.
void DrawParticle(electromagnetism::Canvas& c, int32_t ax, int32_t ay)
{
    c.HeadsOn();
    c.g->FillEllipse(&c.fill, c.x, c.y, c.w, c.h);
    const int32_t R = I(c.x + c.w), L = I(c.x), T = I(c.y), B = I(c.y + c.h);
    const int32_t mx = I(c.x + c.w / 2), my = I(c.y + c.h / 2);
    if (ax > R)
        c.g->DrawLine(c.pen, R, my, ax, my);
    else if (ay > B)
        c.g->DrawLine(c.pen, mx, B, mx, ay);
    else if (ay < T)
        c.g->DrawLine(c.pen, mx, T, mx, ay);
    else if (ax < L)
        c.g->DrawLine(c.pen, L, my, ax, my);
}

// Crosses or dots cut to the outline, within the clip the paint was given, which is handed
// back afterwards.
void DrawShapedField(electromagnetism::Canvas& c, bool bCrosses)
{
    SavedClip clip(*c.g);
    clip.ClipTo(&c.outline);
    const int64_t X0 = I(c.x + 2), Y0 = I(c.y + 4);
    const int64_t columns = CountWhile(double(c.x) + double(c.w) - double(X0), 20);
    const int64_t rows = CountWhile(double(c.y) + double(c.h) - double(Y0), 20);
    ForEachGridPoint(c.g, double(X0), double(Y0), 20, columns, rows, [&](float X, float Y) {
        const int32_t x = I(X), y = I(Y);
        if (bCrosses) {
            c.g->DrawLine(c.pen, x, y, x + 7, y + 7);
            c.g->DrawLine(c.pen, x + 7, y, x, y + 7);
        } else {
            c.g->FillEllipse(&c.fill, x, y, 3, 3);
            c.g->DrawEllipse(c.pen, x, y, 3, 3);
        }
    });
    clip.Restore();
    if (bCrosses)
        c.g->DrawPath(c.pen, &c.outline);
}

void AddPlates(GraphicsPath* pPath, float x, float y, float w, float h)
{
    pPath->AddRectangle(IntBox(x, y, w, h / 10));
    pPath->AddRectangle(Gdiplus::Rect(I(x), I(y + 9 * h / 10), I(w), I(h / 10)));
}

void AddLead(GraphicsPath* pPath, float X, float Y1, float Y2)
{
    GraphicsPath lead;
    catalog::AddRetraced(lead, PointF(X, Y1), PointF(X, Y2));
    catalog::AppendGroup(pPath, lead);
}

// The pole pieces in perspective: six closed figures, points as fractions of the frame.
void AddPolePieces(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const catalog::Frame f{x, y, w, h};
    GraphicsPath part;
    const auto Close = [&] {
        part.CloseFigure();
        catalog::AppendGroup(pPath, part);
    };
    part.AddLine(f(1, 0), f(1, 0.75f));
    part.AddLine(f(7 / 8.0f, 1), f(7 / 8.0f, 1 / 3.0f));
    Close();
    part.AddLine(f(1, 0), f(6.5f / 8, 0));
    part.AddLine(f(5.5f / 8, 1 / 3.0f), f(7 / 8.0f, 1 / 3.0f));
    Close();
    part.AddLine(f(7 / 8.0f, 1 / 3.0f), f(5.5f / 8, 1 / 3.0f));
    part.AddBezier(f(5.5f / 8, 1 / 3.0f), f(6.5f / 8, 1 / 3.0f), f(6.5f / 8, 1), f(5.5f / 8, 1));
    part.AddLine(f(5.5f / 8, 1), f(7 / 8.0f, 1));
    Close();
    part.AddLine(f(0, 1 / 3.0f), f(1.5f / 8, 1 / 3.0f));
    part.AddBezier(f(1.5f / 8, 1 / 3.0f), f(0.5f / 8, 1 / 3.0f), f(0.5f / 8, 1), f(1.5f / 8, 1));
    part.AddLine(f(1.5f / 8, 1), f(0, 1));
    Close();
    part.AddBezier(f(1.5f / 8, 1 / 3.0f), f(0.5f / 8, 1 / 3.0f), f(0.5f / 8, 1), f(1.5f / 8, 1));
    part.AddBezier(f(2 / 8.0f, 0.75f), f(1 / 8.0f, 0.75f), f(1 / 8.0f, 0), f(2.5f / 8, 0));
    Close();
    part.AddLine(f(1 / 8.0f, 0), f(2.5f / 8, 0));
    part.AddLine(f(1.5f / 8, 1 / 3.0f), f(0, 1 / 3.0f));
    Close();
}

} // namespace

namespace electromagnetism {

Canvas::Canvas(Graphics* pGraphics, Gdiplus::Pen* pPen, GraphicsPath& outlinePath, COLORREF clrFill)
    : g(pGraphics), pen(pPen), outline(outlinePath), fill(Color::FromCOLORREF(clrFill, 255))
{
}

void Canvas::Line(float x1, float y1, float x2, float y2) const
{
    g->DrawLine(pen, x1, y1, x2, y2);
}

void Canvas::Line(const PointF& p, const PointF& q) const
{
    g->DrawLine(pen, p, q);
}

void Canvas::IntLine(float x1, float y1, float x2, float y2) const
{
    g->DrawLine(pen, I(x1), I(y1), I(x2), I(y2));
}

void Canvas::HeadsOn()
{
    arrow.SetWidth(3.0f);
    arrow.SetHeight(3.0f);
    if (pen)
        pen->SetCustomEndCap(&arrow);
}

void Canvas::HeadsOff()
{
    arrow.SetWidth(0.0f);
    arrow.SetHeight(0.0f);
    if (pen)
        pen->SetCustomEndCap(&arrow);
}

void Canvas::SetWidth(float width) const
{
    if (pen)
        pen->SetWidth(width);
}

void Canvas::Label(const char16_t* text, const RectF& layout) const
{
    g->DrawString(text, 1, &labels.font, layout, &labels.format, &labels.black);
}

} // namespace electromagnetism

void CDrawObject::BuildElectroMagnetismPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const float cx = x + w / 2, cy = y + h / 2;
    switch (m_nShapeKind) {
    case 1: case 2: case 3: case 4: case 10: case 11: case 13: case 16: case 17: case 20:
        pPath->AddRectangle(RectF(x, y, w, h));
        break;
    case 7: case 8: case 9: case 23: case 25: pPath->AddEllipse(RectF(x, y, w, h)); break;
    case 5:
        pPath->AddEllipse(cx - 3, y - 22, 7.0f, 7.0f);
        pPath->AddEllipse(cx - 3, y + h + 15, 7.0f, 7.0f);
        AddLead(pPath, cx, y, y - 15);
        AddLead(pPath, cx, y + h, y + h + 15);
        AddPlates(pPath, x, y, w, h);
        break;
    case 6: AddPlates(pPath, x, y, w, h); break;
    case 12: {
        // Each plate cut by a 12-unit gap at mid-height.
        const int32_t pw = I(w / 5), ph = I(h / 2 - 6);
        for (int32_t X : {I(x), I(x + 4 * w / 5)})
            for (int32_t Y : {I(y), I(y + h / 2 + 6)})
                pPath->AddRectangle(Gdiplus::Rect(X, Y, pw, ph));
        break;
    }
    case 19: {
        GraphicsPath frame;
        frame.AddLine(x + w, cy, x + w / 4, y);
        frame.AddLine(x + w / 4, y, x, cy);
        frame.AddLine(x, cy, x + 3 * w / 4, y + h);
        frame.CloseFigure();
        catalog::AppendGroup(pPath, frame);
        break;
    }
    case 21:
        pPath->AddRectangle(RectF(x, y, w, h));
        pPath->AddRectangle(RectF(x + 15, y + 15, w - 30, h - 30));
        break;
    case 22: AddPolePieces(pPath, x, y, w, h); break;
    case 24: case 26: {
        GraphicsPath dome;
        dome.AddArc(I(x), I(y), I(w), I(2 * h), 180.0f, 180.0f);
        dome.CloseFigure();
        catalog::AppendGroup(pPath, dome);
        break;
    }
    default: break;  // 14, 15, 18 and the kinds past 26 have no outline
    }
}

void CDrawObject::DrawElectroMagnetism(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    if (!pGraphics)
        return;
    const int32_t kind = m_nShapeKind;
    GraphicsPath path;
    catalog::BuildAndStrokeOutline(*this, &CDrawObject::BuildElectroMagnetismPath, pGraphics, pPen, path, kUnstroked);

    electromagnetism::Canvas c(pGraphics, pPen, path, m_clrFill);
    c.Take(*this);

    switch (kind) {
    case 1: case 2: DrawMarkGrid(c, kind == 2); break;
    case 3: case 4: DrawUniformField(c, kind == 3); break;
    case 6: DrawSupply(c); break;
    case 7: DrawParticle(c, m_ptAnchor.x, m_ptAnchor.y); break;
    case 8: case 9: case 10: case 11: case 16: electromagnetism::DrawFieldLines(c, kind); break;
    case 13:
        pGraphics->DrawBezier(pPen, PointF(c.x, c.y), PointF(c.x + c.w / 2, c.y), PointF(c.x + c.w, c.cy),
                              PointF(c.x + c.w, c.y + c.h));
        break;
    case 17: case 18: case 19: case 20: case 21: case 22: electromagnetism::DrawApparatus(c, kind); break;
    case 23: case 24: case 25: case 26: DrawShapedField(c, kind <= 24); break;
    default: break;  // 5 and 12 are their stroked outline; 14, 15 and the rest nothing
    }

    catalog::DrawSelectedAnchor(*this, pGraphics, kMarked);
}
