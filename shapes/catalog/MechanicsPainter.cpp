// The Mechanics library (category 121): its fill and its painter, which strokes the outline
// where the kind shows it and draws the textbook figures live from the frame and the anchor:
// hatched supports, angles in whole degrees, pulleys, springs, liquids, loads and turning
// arrows. The figures are drawn in the unturned frame; only the outline follows the effects.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/MechanicsCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
// Paints an object in layers: the outline with its effects is built and, for most kinds, stroked;
// a canvas is set up on that same path; the kind's figure is drawn over it; the anchor marker
// comes last. The fill is a separate entry that builds the outline with the same builder, so both
// agree on the shape. Supports and angles are drawn here, while the other families are reached
// through the functions declared with the canvas. Flips are handled inside the figures, by
// choosing other edges and stroke directions.
constexpr auto* I = &catalog::WholeUnit;
using catalog::CountWhile;
using catalog::DrawHatch;
using catalog::Hatch;

namespace {

// The kinds whose outline is kept for selection and the fill but not stroked.
constexpr int32_t kUnstroked[] = {1, 2, 3, 4, 10, 13, 14, 16, 17, 24, 25, 27, 28, 29, 38, 39, 40, 45, 46};
// The kinds that show the anchor marker while selected.
constexpr int32_t kMarked[] = {5, 7, 10, 12, 13, 14, 24, 25, 26, 27, 32};

void DrawIntCircle(const mechanics::Canvas& c, float x, float y, float d)
{
    // x and y are the corner of the circle's box, not its centre, and d is the diameter.
    c.g->DrawEllipse(c.pen, I(x), I(y), I(d), I(d));
}

void DrawGround(const mechanics::Canvas& c)
{
    const float Y = c.bUpsideDown ? c.y + c.h : c.y;
    c.Line(c.x, Y, c.x + c.w, Y);
    // The strokes cross the frame's full height, so the hatch fits whether the ground line is at
    // the top or at the bottom.
    DrawHatch(c.g, c.pen, Hatch{{c.x + 8, c.y}, {-8, c.h}, {8, 0}}, CountWhile(c.w, 8, 1));
}

void DrawWall(const mechanics::Canvas& c)
{
    const float X = c.bMirrored ? c.x : c.x + c.w;
    c.Line(X, c.y, X, c.y + c.h);
    // The strokes run from the wall line to the opposite edge, so their horizontal sign changes
    // with the side the wall stands on.
    DrawHatch(c.g, c.pen, Hatch{{X, c.y}, {c.bMirrored ? c.w : -c.w, 8}, {0, 8}}, CountWhile(c.h, 8, 1));
}

void DrawOutsideCorner(const mechanics::Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    const int64_t across = CountWhile(w, 10, 0), down = CountWhile(h, 10, 1);
    // Upside down is tested first, so an object that is both flipped and mirrored takes this form.
    // In the three forms the side hatch starts 10 units away from the corner, where the other
    // hatch has its own stroke.
    if (c.bUpsideDown) {
        c.Line(x, y, x + w, y);
        c.Line(x + w, y, x + w, y + h);
        DrawHatch(c.g, c.pen, Hatch{{x + 10, y}, {-10, 15}, {10, 0}}, across);
        DrawHatch(c.g, c.pen, Hatch{{x + w, y + 10}, {-10, 10}, {0, 10}}, down);
    } else if (c.bMirrored) {
        c.Line(x, y + h, x + w, y + h);
        DrawHatch(c.g, c.pen, Hatch{{x, y + h}, {-10, 15}, {10, 0}}, across);
        c.Line(x, y + h, x, y);
        DrawHatch(c.g, c.pen, Hatch{{x, y + h - 10}, {-10, 10}, {0, -10}}, down);
    } else {
        c.Line(x, y + h, x + w, y + h);
        c.Line(x + w, y + h, x + w, y);
        DrawHatch(c.g, c.pen, Hatch{{x + w, y + h}, {10, 15}, {-10, 0}}, across);
        DrawHatch(c.g, c.pen, Hatch{{x + w, y + h - 10}, {10, 10}, {0, -10}}, down);
    }
}

void DrawPinnedCorner(const mechanics::Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    c.Line(x, y, x + w, y);
    if (!c.bMirrored) {
        c.Line(x + w, y, x + w, y + h);
        c.Line(x + w, y, x + w + 15, y - 15);
        // The box starts 5 right and 25 above the corner, which puts the centre of the 20 unit
        // circle at the end of the 15 unit link.
        DrawIntCircle(c, x + w + 5, y - 25, 20);
        DrawHatch(c.g, c.pen, Hatch{{x + 10, y}, {-10, 15}, {10, 0}}, CountWhile(w, 10, 0));
        DrawHatch(c.g, c.pen, Hatch{{x + w, y + 10}, {-10, 10}, {0, 10}}, CountWhile(h, 10, 1));
        return;
    }
    c.Line(x, y, x, y + h);
    c.Line(x, y, x - 15, y - 15);
    DrawIntCircle(c, x - 25, y - 25, 20);
    DrawHatch(c.g, c.pen, Hatch{{x + 10, y}, {10, 15}, {10, 0}}, CountWhile(w, 10, 1));
    c.Line(x, y + h, x, y);
    DrawHatch(c.g, c.pen, Hatch{{x, y}, {10, 10}, {0, 10}}, CountWhile(h, 10, 1));
}

// The hinge and its two link bars to the wall or the ground.
void DrawRigidSupport(const mechanics::Canvas& c, int32_t kind)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx, cy = c.cy;
    if (kind == 28) {
        const float X = c.bMirrored ? x + w : x, out = c.bMirrored ? 10.0f : -10.0f;
        // `hinge` is the left edge of the circle's box and `pivot` its centre: with x = 0 and w =
        // 100 they are 80 and 90, or 0 and 10 when mirrored.
        const float hinge = c.bMirrored ? x : x + w - w / 5, pivot = c.bMirrored ? x + w / 10 : x + w - w / 10;
        c.Line(X, y, X, y + h);
        DrawHatch(c.g, c.pen, Hatch{{X, y}, {out, 10}, {0, 10}}, CountWhile(h, 10, 1));
        DrawIntCircle(c, hinge, cy - w / 10, w / 5);
        c.Line(pivot, cy - w / 10, X, cy - h / 6);
        c.Line(pivot, cy + w / 10, X, cy + h / 6);
        return;
    }
    const float Y = c.bUpsideDown ? y : y + h, foot = c.bUpsideDown ? y : y + h;
    const float hinge = c.bUpsideDown ? y + h - w / 5 : y, pivot = c.bUpsideDown ? y + h - w / 10 : y + w / 10;
    c.Line(x, Y, x + w, Y);
    // Upside down, the strokes start 10 above the line and end on it; otherwise they start on it
    // and go down. Either way the hatch stays outside the frame.
    DrawHatch(c.g, c.pen, Hatch{{x + 10, c.bUpsideDown ? y - 10 : y + h}, {-10, 10}, {10, 0}}, CountWhile(w, 10, 1));
    DrawIntCircle(c, cx - w / 10, hinge, w / 5);
    c.Line(cx - w / 10, pivot, cx - w / 5, foot);
    c.Line(cx + w / 10, pivot, cx + w / 5, foot);
}

// The arc round a corner of the base and the angle written beside it: round the left corner
// sweeping up, or round the right one.
void DrawAngleMark(const mechanics::Canvas& c, int32_t degrees, bool bLeftCorner)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    RectF layout;
    if (bLeftCorner) {
        // The box is centred on the left corner (x, y + h), so the arc starts on the base, 50 from
        // the corner. The sweep is negated because positive angles run clockwise; a negative angle
        // therefore opens downward.
        c.g->DrawArc(c.pen, I(x - 50), I(c.cy), 100, I(h), 0.0f, -float(degrees));
        layout = RectF(x + 50, y + h - 20, 60, 20);
    } else {
        c.g->DrawArc(c.pen, I(x + w - 50), I(c.cy), 100, I(h), 180.0f, float(degrees));
        layout = RectF(x + w - 70, y + h - 20, 60, 20);
    }
    const std::string digits = std::to_string(degrees);
    // The string holds digits and perhaps a minus sign, so widening it byte by byte is a correct
    // conversion.
    const std::u16string text(digits.begin(), digits.end());
    c.g->DrawString(text.c_str(), int(text.size()), &c.labels.font, layout, &c.labels.format, &c.labels.black);
}

} // namespace

namespace mechanics {

// The canvas keeps the caller's graphics, pen and path without owning them, so they must outlive
// it. The colour is made opaque, since a COLORREF carries no alpha.
Canvas::Canvas(Graphics* pGraphics, Gdiplus::Pen* pPen, GraphicsPath& outlinePath, COLORREF clrFill)
    : g(pGraphics), pen(pPen), outline(outlinePath), fill(Color::FromCOLORREF(clrFill, 255))
{
    labels.format.SetAlignment(Gdiplus::StringAlignmentNear);
}

void Canvas::Line(float x1, float y1, float x2, float y2) const
{
    g->DrawLine(pen, x1, y1, x2, y2);
}

void Canvas::IntLine(float x1, float y1, float x2, float y2) const
{
    g->DrawLine(pen, I(x1), I(y1), I(x2), I(y2));
}

void Canvas::SetCaps(Gdiplus::LineCap start, Gdiplus::LineCap end) const
{
    // A null pen is tolerated here, because the figures set caps without checking first.
    if (pen) {
        pen->SetStartCap(start);
        pen->SetEndCap(end);
    }
}

int32_t AngleDegrees(float rise, float run)
{
    if (run == 0.0f)
        return rise > 0.0f ? 90 : rise < 0.0f ? -90 : 0;
    const float q = rise / run;
    // Infinite sides can give a quotient that is not a number, and converting that to an integer
    // is undefined.
    if (std::isnan(q))
        return 0;
    // The shortened pi lifts results slightly: equal sides give just over 45, which truncates to
    // 45. 100 over 200 gives 26.57 and reads 26, and -100 over 200 reads -26, as the cut goes
    // toward zero.
    const double degrees = std::atan(double(q)) * 180.0 / double(3.14159f);
    return int32_t(degrees);
}

void DrawSupport(Canvas& c, int32_t kind)
{
    switch (kind) {
    case 1: DrawGround(c); break;
    case 2: DrawWall(c); break;
    case 3: DrawOutsideCorner(c); break;
    case 4: DrawPinnedCorner(c); break;
    default: DrawRigidSupport(c, kind); break;
    }
}

void DrawAngle(Canvas& c, int32_t kind)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h;
    switch (kind) {
    case 5: DrawAngleMark(c, AngleDegrees(h, w), true); break;
    case 6: DrawAngleMark(c, AngleDegrees(h, w), false); break;
    default:
        // The slope follows the anchor; mirrored, it rises to the right corner and shows the
        // frame's own angle.
        c.Line(x + w, y + h, x, y + h);
        if (c.bMirrored) {
            c.IntLine(x + w, y + h, c.ax, c.ay);
            DrawAngleMark(c, AngleDegrees(h, w), false);
        } else {
            c.IntLine(x, y + h, c.ax, c.ay);
            // The rise is taken upward from the base: with the corner at (100, 300) and the anchor
            // at (200, 200) both sides are 100 and the mark reads 45.
            DrawAngleMark(c, AngleDegrees(y + h - c.ay, c.ax - x), true);
        }
        break;
    }
}

} // namespace mechanics

// The brush fills the outline with the effects applied, so the fill turns with the object. Kinds
// without an outline get no fill from here.
void CDrawObject::FillMechanics(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    if (!pGraphics || !pBrush)
        return;
    const RectF r = ShapeRectF();
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildMechanicsPath, r);
    pGraphics->FillPath(pBrush, &path);
}

void CDrawObject::DrawMechanics(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    if (!pGraphics)
        return;
    const int32_t kind = m_nShapeKind;
    GraphicsPath path;
    // The path is built even for the kinds that are not stroked, because figures such as the
    // filled outline read it from the canvas afterwards.
    catalog::BuildAndStrokeOutline(*this, &CDrawObject::BuildMechanicsPath, pGraphics, pPen, path, kUnstroked);

    mechanics::Canvas c(pGraphics, pPen, path, m_clrFill);
    // The frame and the anchor have to be taken over before the dispatch, as the figures read
    // their positions from the canvas.
    c.Take(*this);

    switch (kind) {
    case 1: case 2: case 3: case 4: case 28: case 29: mechanics::DrawSupport(c, kind); break;
    case 5: case 6: case 13: mechanics::DrawAngle(c, kind); break;
    case 10: case 11: case 12: mechanics::DrawCeilingFigure(c, kind); break;
    case 14: case 24: mechanics::DrawRamp(c, kind); break;
    case 16: case 17: case 18: mechanics::DrawSpring(c, kind); break;
    case 20: case 21: mechanics::DrawFilledOutline(c); break;
    case 25: case 26: case 27: mechanics::DrawLiquid(c, kind); break;
    case 32: case 37:
        // A turned object keeps the slider and the circles of its outline only.
        if (m_nRotation == 0)
            mechanics::DrawWhiteOverlay(c, kind);
        break;
    case 38: case 39: case 40: mechanics::DrawLoad(c, kind); break;
    case 41: case 42: case 43: case 44: mechanics::DrawCylinder(c, kind); break;
    case 45: case 46: mechanics::DrawSpin(c, kind); break;
    default: break;  // the rest are their stroked outline, or nothing
    }

    // Comes after the figure so that no fill covers the marker.
    catalog::DrawSelectedAnchor(*this, pGraphics, kMarked);
}
