// The painter pairs of the common kinds 12 to 49 (the widgets and the solids aside), and the
// fill family they and kinds 1 to 11 share.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::ARGB;
using Gdiplus::Brush;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Fill = CDrawObject::FillSteps::Fill;

namespace {

// Fill-family members that differ only in these steps.
CDrawObject::FillSteps Steps(Fill fill, bool bBlendSteps = true, bool bClip = true)
{
    // The switches not set here keep the defaults of FillSteps; callers that need the winding,
    // closing or copy switches set them on the returned value.
    CDrawObject::FillSteps steps;
    steps.fill = fill;
    steps.bBlendSteps = bBlendSteps;
    steps.bClip = bClip;
    return steps;
}

// The fill colour with 30 added to its lightness, opaque. Unlike the cube's shades the cone's
// top stops at full lightness rather than wrapping to a dark colour.
ARGB ConeTopColor(COLORREF fill)
{
    // COLORREF keeps red in its lowest byte, while RGBToHLS is handed red in the highest of the
    // three, so the channels are repacked first.
    const int32_t rgb = int32_t((DWORD(GetRValue(fill)) << 16) | (DWORD(GetGValue(fill)) << 8) | GetBValue(fill));
    const int32_t hls = RGBToHLS(rgb);
    // Lightness is the lowest byte of the packed value. A lightness of 240 would become 270 and
    // spill into the neighbouring component, so it stops at 255.
    const int32_t lightness = std::min((hls & 0xFF) + 30, 255);
    // The mask carries the two other components over unchanged.
    return 0xFF000000u | ARGB(HLSToRGB((hls & 0xFFFF00) | lightness));
}

} // namespace

// Chooses how one path is filled from the stored fill type and the limits of the caller. Type 3
// uses a path gradient, 7 a conical and 4 a radial one; everything else uses pBrush. The gradient
// branches never touch pBrush, so they still paint when it is null, while the last branch then
// paints nothing.
void CDrawObject::FillPathByType(Graphics* pGraphics, Brush* pBrush, GraphicsPath* pPath, Fill fill)
{
    if (fill == Fill::ByType || fill == Fill::NoConical) {
        if (m_nFillType == 3) {
            // The path-gradient brush is made only for the fill type that uses it.
            Gdiplus::PathGradientBrush gradient(pPath);
            SetupPathGradient(&gradient, nullptr, nullptr, 0);
            pGraphics->FillPath(&gradient, pPath);
            return;
        }
        // NoConical lets type 7 fall through to the plain brush.
        if (m_nFillType == 7 && fill == Fill::ByType) {
            FillConicalGradient(pPath, pGraphics);
            return;
        }
    }
    // This test lies outside the block above so that RadialOrBrush reaches it as well: that mode
    // skips types 3 and 7 but still honours 4.
    if (m_nFillType == 4 && fill != Fill::BrushOnly) {
        FillRadialGradient(pGraphics, pPath);
        return;
    }
    if (pBrush)
        pGraphics->FillPath(pBrush, pPath);
}

// The shared fill sequence: finish the outline, paint the shadow, clip, fill, then paint the
// copies. The switches in steps leave parts out or alter them, but the order is fixed. A null
// pRect means the object's own rectangle.
void CDrawObject::FillCommonShapeSteps(Graphics* pGraphics, Brush* pBrush, OutlineBuilder build,
                                       const FillSteps& steps, const RectF* pRect)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    FinishCommonOutline(&path, build, pRect ? *pRect : ShapeRectF(), steps.bCloseBuilt, steps.bBlendSteps);
    // Set before DrawShadow, so the shadow is painted from a winding path as well.
    if (steps.bWindingBeforeShadow)
        path.SetFillMode(Gdiplus::FillModeWinding);
    DrawShadow(pGraphics, &path);
    // Set after DrawShadow, so only the fills below use winding and the shadow keeps the mode the
    // outline came with.
    if (steps.bWindingAfterShadow)
        path.SetFillMode(Gdiplus::FillModeWinding);
    // Applied after the shadow, so this clip cannot cut off what DrawShadow has just painted.
    if (steps.bClip)
        ApplyClipByGroup(pGraphics);
    FillPathByType(pGraphics, pBrush, &path, steps.fill);
    // These two run after the main fill and so paint over it. A painter that sets the switch to
    // false gets the main fill alone.
    if (steps.bFilledCopies) {
        FillRepeatCopies(pGraphics, &path);
        FillBlendSteps(pGraphics, &path);
    }
}

// Shades a small detail, such as a fold or curl, over a shape that is already filled. The path is
// changed in place, so the caller's copy carries the effects afterwards. The rectangle only places
// the gradient and is not passed to ApplyPathEffects.
void CDrawObject::FillCornerDetail(Graphics* pGraphics, GraphicsPath* pPath, const RectF& rect, ARGB from, ARGB to,
                                   Gdiplus::LinearGradientMode mode)
{
    ApplyPathEffects(pPath, nullptr);
    // A gradient over no area cannot be made: a corner of no size is left unshaded.
    if (!(rect.Width > 0.0f && rect.Height > 0.0f))
        return;
    Gdiplus::LinearGradientBrush gradient(rect, Color(from), Color(to), mode);
    // Where the path reaches beyond the rectangle the gradient repeats.
    gradient.SetWrapMode(Gdiplus::WrapModeTile);
    pGraphics->FillPath(&gradient, pPath);
}

// ---- pairs that differ from the family only in their steps ----

void CDrawObject::FillCommonShapeCornerTag(Graphics* g, Brush* b)
{
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShapeCornerTagPath, Steps(Fill::ByType, false));
}

void CDrawObject::DrawCommonShapeCornerTag(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeCornerTagPath, false);
}

void CDrawObject::FillCommonShapeQuatrefoil(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeQuatrefoilPath, false);
}

void CDrawObject::DrawCommonShapeQuatrefoil(Graphics* pGraphics, Pen* pPen)
{
    // The only outline painter that never paints a shadow, filled or not.
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // The builder may store a default step in the object, so this outline painter can change state
    // as the fill does.
    BuildCommonShapeQuatrefoilPath(&path, r.X, r.Y, r.Width, r.Height);
    ApplyPathEffects(&path, nullptr);
    // The additions go into the same path after the effects, so the single DrawPath below strokes
    // everything with one pen.
    AddRepeatCopies(&path);
    AddBlendSteps(&path);
    if (pPen)
        pGraphics->DrawPath(pPen, &path);
}

void CDrawObject::FillCommonShape14(Graphics* g, Brush* b)
{
    // The last argument turns off the clip step for this kind.
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShape14Path, Steps(Fill::ByType, false, false));
}

void CDrawObject::DrawCommonShape14(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape14Path, false);
}

void CDrawObject::FillCommonShapeBalloon(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeBalloonPath, true);
}

void CDrawObject::DrawCommonShapeBalloon(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeBalloonPath, true);
}

void CDrawObject::FillCommonShapeExplosion(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeExplosionPath, true);
}

void CDrawObject::DrawCommonShapeExplosion(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeExplosionPath, true);
}

void CDrawObject::FillCommonShapeHeart(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeHeartPath, false);
}

void CDrawObject::DrawCommonShapeHeart(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeHeartPath, true);
}

void CDrawObject::FillCommonShape18(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShape18Path, true);
}

void CDrawObject::DrawCommonShape18(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape18Path, true);
}

void CDrawObject::FillCommonShapeWireless(Graphics* g, Brush* b)
{
    // BrushOnly ignores the fill type, so gradient types 3, 4 and 7 also use the given brush. The
    // arcs are open figures; GDI+ fills each as if its chord closed it.
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShapeWirelessPath, Steps(Fill::BrushOnly));
}

void CDrawObject::DrawCommonShapeWireless(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeWirelessPath, true);
}

void CDrawObject::FillCommonShapeDanger(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeDangerPath, true);
}

void CDrawObject::DrawCommonShapeDanger(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeDangerPath, true);
}

void CDrawObject::FillCommonShapeMusicNote(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeMusicNotePath, true);
}

void CDrawObject::DrawCommonShapeMusicNote(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeMusicNotePath, true);
}

void CDrawObject::FillCommonShapeWaterDrop(Graphics* g, Brush* b)
{
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShapeWaterDropPath, Steps(Fill::ByType, false));
}

void CDrawObject::DrawCommonShapeWaterDrop(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeWaterDropPath, false);
}

void CDrawObject::FillCommonShapeCross(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeCrossPath, true);
}

void CDrawObject::DrawCommonShapeCross(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeCrossPath, true);
}

void CDrawObject::FillCommonShapeCrescent(Graphics* g, Brush* b)
{
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShapeCrescentPath, Steps(Fill::ByType, false));
}

void CDrawObject::DrawCommonShapeCrescent(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeCrescentPath, false);
}

void CDrawObject::FillCommonShapeNoSign(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeNoSignPath, true);
}

void CDrawObject::DrawCommonShapeNoSign(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeNoSignPath, true);
}

void CDrawObject::FillCommonShapeSpiral(Graphics* g, Brush* b)
{
    // The brush is used whatever the fill type. The blend switch is off here, although the outline
    // painter below passes true to its own family call.
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShapeSpiralPath, Steps(Fill::BrushOnly, false));
}

void CDrawObject::DrawCommonShapeSpiral(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeSpiralPath, true);
}

void CDrawObject::DrawCommonShapeMathCurve(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeMathCurvePath, true);
}

void CDrawObject::DrawCommonShapeDocument(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeDocumentPath, true);
}

void CDrawObject::DrawCommonShape29(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape29Path, true);
}

void CDrawObject::DrawCommonShapeCircularTag(Graphics* g, Pen* p)
{
    // The builder itself looks at m_bFilled: for a filled tag it supplies only the rim, so the
    // curve of the peel is stroked on an unfilled tag alone.
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeCircularTagPath, true);
}

void CDrawObject::FillCommonShape31(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShape31Path, false);
}

void CDrawObject::FillCommonShape37(Graphics* g, Brush* b)
{
    // The segments overlap: winding keeps their overlaps filled.
    FillSteps steps = Steps(Fill::BrushOnly);
    // The builder selects winding only for a nonzero m_nFillMode; this switch applies it
    // regardless, and early enough for the shadow to use it too.
    steps.bWindingBeforeShadow = true;
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShape37Path, steps);
}

void CDrawObject::DrawCommonShape37(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape37Path, true);
}

void CDrawObject::FillCommonShape45(Graphics* g, Brush* b)
{
    // The numbers in painter and builder names do not run in step: painter 45 uses builder 44,
    // painter 46 uses builder 43 and painter 48 uses builder 46. Pairing them by equal numbers
    // would draw different shapes.
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShape44Path, Steps(Fill::BrushOnly));
}

void CDrawObject::DrawCommonShape45(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape44Path, true);
}

void CDrawObject::FillCommonShape46(Graphics* g, Brush* b)
{
    FillSteps steps;
    // Only the shadow is painted with the mode the outline came with; the arc itself is filled in
    // winding mode.
    steps.bWindingAfterShadow = true;
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShape43Path, steps);
}

void CDrawObject::DrawCommonShape46(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape43Path, true);
}

void CDrawObject::FillCommonShape47(Graphics* g, Brush* b)
{
    // RadialOrBrush honours fill type 4 only; types 3 and 7 get the plain brush.
    FillCommonShapeSteps(g, b, &CDrawObject::BuildCommonShape47Path, Steps(Fill::RadialOrBrush, false));
}

void CDrawObject::DrawCommonShape47(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape47Path, false);
}

void CDrawObject::FillCommonShape48(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShape46Path, true);
}

void CDrawObject::DrawCommonShape48(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShape46Path, true);
}

void CDrawObject::FillCommonShape49(Graphics* g, Brush* b)
{
    FillCommonShapeFamily(g, b, &CDrawObject::BuildCommonShapeCloudPath, true);
}

void CDrawObject::DrawCommonShape49(Graphics* g, Pen* p)
{
    DrawCommonShapeFamily(g, p, &CDrawObject::BuildCommonShapeCloudPath, true);
}

// ---- painters with details of their own ----

void CDrawObject::FillCommonShapeMathCurve(Graphics* pGraphics, Brush* pBrush)
{
    // This painter goes its own way instead of through FillCommonShapeSteps, and it calls neither
    // DrawShadow nor ApplyClipByGroup itself.
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    BuildCommonShapeMathCurvePath(&path, r.X, r.Y, r.Width, r.Height);
    ApplyPathEffects(&path, nullptr);
    // The first fill takes the curve with the ellipse; the ellipse alone is filled nine times
    // more, so a translucent brush deepens inside it.
    for (int32_t i = 0; i < 10; ++i) {
        // The ellipse is rebuilt on every pass and given the same effects as the curve, so the two
        // stay aligned. With a brush of 10 percent opacity, ten passes bring the ellipse to about
        // 65 percent.
        GraphicsPath ellipse;
        ellipse.AddEllipse(r);
        ApplyPathEffects(&ellipse, nullptr);
        path.AddPath(&ellipse, FALSE);
        FillPathByType(pGraphics, pBrush, &path, Fill::ByType);
        // Emptying the path drops the curve after the first pass, which is why later passes hold
        // the ellipse alone.
        path.Reset();
    }
}

void CDrawObject::FillCommonShapeDocument(Graphics* pGraphics, Brush* pBrush)
{
    // The page is filled first because the fold is shaded over it.
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildCommonShapeDocumentPath, Steps(Fill::BrushOnly));
    const RectF r = ShapeRectF();
    const float a2 = m_fAdjust2;
    GraphicsPath fold;
    AddDocumentFold(&fold, r.X, r.Y, r.Width, r.Height);
    // The fold comes back open. Closing it adds the line between its two ends, which is the cut
    // edge of the page.
    fold.CloseFigure();
    // The box starts left of the fold's furthest point: with r.Width = 100 and a2 = 0.5 it spans
    // 80 to 100 and the fold reaches 82.5. The gradient is horizontal, so the fold may hang below
    // the box without changing shade. With a2 = 0 the box has no width and nothing is shaded.
    FillCornerDetail(pGraphics, &fold,
                     RectF(r.X + r.Width * (1.0f - 0.4f * a2), r.Y, 0.4f * r.Width * a2, 0.1f * r.Width * a2),
                     0xFF808080, 0xFFFFFFFF, Gdiplus::LinearGradientModeHorizontal);
}

void CDrawObject::FillCommonShape29(Graphics* pGraphics, Brush* pBrush)
{
    FillSteps steps = Steps(Fill::BrushOnly);
    // bCloseBuilt is handed to FinishCommonOutline; with bFilledCopies off, FillRepeatCopies and
    // FillBlendSteps are skipped for this kind.
    steps.bCloseBuilt = true;
    steps.bFilledCopies = false;
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildCommonShape29Path, steps);
    const RectF r = ShapeRectF();
    const float a1 = m_fAdjust1;
    GraphicsPath curl;
    AddDocumentCurl(&curl, r.X, r.Y, r.Width, r.Height);
    curl.CloseFigure();
    // The box is exactly the cut corner, a1 of the width by a1 of the height, shaded from grey at
    // its inner corner to white at its outer one. With a1 = 0 it has no area and FillCornerDetail
    // leaves it alone.
    FillCornerDetail(pGraphics, &curl,
                     RectF(r.X + r.Width - a1 * r.Width, r.Y + r.Height - a1 * r.Height, a1 * r.Width, a1 * r.Height),
                     0xFF808080, 0xFFFFFFFF, Gdiplus::LinearGradientModeForwardDiagonal);
}

void CDrawObject::FillCommonShapeCircularTag(Graphics* pGraphics, Brush* pBrush)
{
    // For a filled tag the builder adds the rim only, so the peel is made below and painted over
    // this fill.
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildCommonShapeCircularTagPath, Steps(Fill::BrushOnly));
    const RectF r = ShapeRectF();
    GraphicsPath rim;
    // The rim is built again just to obtain the peel points; the path itself is not painted. The
    // sweep was clamped the first time, so the points agree with the rim already filled.
    const TagPeel peel = BuildCircularTagRim(&rim, r.X, r.Y, r.Width, r.Height);
    GraphicsPath curl;
    curl.AddBezier(peel.P, peel.Ca, peel.Cb, peel.Q);
    curl.CloseFigure();
    // The left edge has to count the control points, because case 3 moves them left of both ends
    // by a quarter of the radius. On the right the ends are enough, since no case puts a control
    // point beyond the further one.
    const float left = std::min({peel.P.X, peel.Ca.X, peel.Cb.X, peel.Q.X});
    const float top = std::min({peel.P.Y, peel.Ca.Y, peel.Cb.Y, peel.Q.Y});
    const RectF shade(left, top, std::max(peel.P.X, peel.Q.X) - left, std::fabs(peel.P.Y - peel.Q.Y));
    // Case 3 has a nearly upright chord, so its shading runs straight across; the slanting cases
    // are shaded along the diagonal.
    FillCornerDetail(pGraphics, &curl, shade, 0xFFA8A8A8, 0xFFFFFFFF,
                     peel.nCase == 3 ? Gdiplus::LinearGradientModeHorizontal
                                     : Gdiplus::LinearGradientModeForwardDiagonal);
}

void CDrawObject::DrawCommonShape31(Graphics* pGraphics, Pen* pPen)
{
    // The outline comes first because the dash style set below stays on the pen and would
    // otherwise dash the visible edges as well.
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShape31Path, true);
    if (!pPen)
        return;
    // The same limits as in BuildCommonShape31Path, so the hidden corner is computed from the base
    // depth the outline uses.
    m_fAdjust2 = std::clamp(m_fAdjust2, 0.2f, 0.5f);
    const RectF r = ShapeRectF();
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    const float yb = r.Y + r.Height - r.Height * a2;
    const float d = r.Height * (1.0f - a2) * a1 * 0.8f;
    // P is the back left corner of the base, level with the back right corner at yb. The three
    // dashed edges all meet here: one up to the back of the top face, one forward to the front
    // left corner and one across to the right.
    const PointF P(r.X + r.Width / 2.0f - r.Width * a1 / 2.0f, yb);
    // The hidden edges are dashed; the pen stays dashed for the rest of this paint.
    pPen->SetDashStyle(Gdiplus::DashStyleDash);
    pGraphics->DrawLine(pPen, PointF(r.X + r.Width / 2.0f - 0.375f * r.Width * a1, r.Y + 0.75f * d), P);
    pGraphics->DrawLine(pPen, P, PointF(r.X, r.Y + r.Height));
    pGraphics->DrawLine(pPen, P, PointF(r.X + r.Width, yb));
}

void CDrawObject::FillCommonShape32(Graphics* pGraphics, Brush* pBrush)
{
    // No outline effects: the bowl is filled as built.
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // This must come before the angle test below, since the builder turns angles other than 0 into
    // 180.
    BuildCommonShape32Path(&path, r.X, r.Y, r.Width, r.Height);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);
    if (m_nStartAngle != 0)
        return;
    // At angle 0 the opening is painted over the bowl, using the same rim rectangle as the builder
    // so that the edges meet.
    GraphicsPath rim(Gdiplus::FillModeAlternate);
    rim.AddEllipse(BowlRim(r.X, r.Y, r.Width, r.Height));
    if (m_nFillType == 3 || m_nFillType == 4) {
        // The null brush does no harm: only types 3 and 4 get here, and under NoConical both take
        // a gradient branch that does not use it.
        FillPathByType(pGraphics, nullptr, &rim, Fill::NoConical);
        return;
    }
    // Other fill types show the inside in the second fill colour, not with the brush used for the
    // bowl.
    Gdiplus::SolidBrush inside(Color::FromCOLORREF(m_clrFill2));
    pGraphics->FillPath(&inside, &rim);
}

void CDrawObject::DrawCommonShape32(Graphics* pGraphics, Pen* pPen)
{
    if (!pPen)
        return;
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // The builder reduces the start angle to 0 or 180, so the code below has just two cases to
    // handle.
    BuildCommonShape32Path(&path, r.X, r.Y, r.Width, r.Height);
    pGraphics->DrawPath(pPen, &path);
    const RectF rim = BowlRim(r.X, r.Y, r.Width, r.Height);
    if (m_nStartAngle == 180) {
        // Seen from below: the far half of the rim is hidden, dashed when nothing covers it.
        if (m_bFilled)
            return;
        pPen->SetDashStyle(Gdiplus::DashStyleDash);
        pGraphics->DrawArc(pPen, rim, 180.0f, 180.0f);
        return;
    }
    // The same upper half of the rim as the dashed arc above, swept the other way and stroked with
    // the pen as it came in.
    pGraphics->DrawArc(pPen, rim, 0.0f, -180.0f);
}

void CDrawObject::FillCommonShape33(Graphics* pGraphics, Brush* pBrush)
{
    // The body is built here and not by BuildCommonShape33Path, so the clamp and the sizes below
    // repeat that builder's and must change together with it. For h = 100, a1 = 0.5 and a2 = 0.3
    // the base ellipse is 30 high and the top one 28.
    m_fAdjust2 = std::clamp(m_fAdjust2, 0.2f, 0.5f);
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float a1 = m_fAdjust1;
    const float hb = h * m_fAdjust2, ht = h * (1.0f - m_fAdjust2) * a1 * 0.8f;
    const float cx = x + w / 2.0f;

    // The body reaches 5 above the base's ends so the top ellipse covers its upper edge.
    GraphicsPath path(Gdiplus::FillModeAlternate);
    path.AddArc(x, y + h - hb, w, hb, 0.0f, 180.0f);
    PointF end;
    // The base arc sweeps from right to left, so this is its left end, at half the height of the
    // base ellipse. Both sides take their lower level from it.
    path.GetLastPoint(&end);
    path.AddLine(PointF(end.X, end.Y - 5.0f), PointF(cx - a1 * w / 2.0f, y + ht / 2.0f - 2.0f));
    path.AddLine(PointF(cx + a1 * w / 2.0f, y + ht / 2.0f - 2.0f), PointF(x + w, end.Y - 5.0f));
    path.CloseFigure();
    ApplyPathEffects(&path, nullptr);
    AddRepeatCopies(&path);
    AddBlendSteps(&path);
    // The shadow comes from the body alone, with its copies and blend steps already in the path;
    // the top is added afterwards and casts none of its own here.
    DrawShadow(pGraphics, &path);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);

    // The path is reused for the top ellipse. It has to be emptied first, or the body would be
    // filled again in the lighter colour.
    path.Reset();
    path.AddEllipse(cx - a1 * w / 2.0f, y, a1 * w, ht);
    ApplyPathEffects(&path, nullptr);
    ApplyClipByGroup(pGraphics);
    // The top takes its colour from m_clrFill, not from the brush, so it is painted even when
    // pBrush is null.
    Gdiplus::SolidBrush top{Color(ConeTopColor(m_clrFill))};
    pGraphics->FillPath(&top, &path);
    FillRepeatCopies(pGraphics, &path);
    FillBlendSteps(pGraphics, &path);
}

void CDrawObject::DrawCommonShape33(Graphics* pGraphics, Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildCommonShape33Path, true);
    // On a filled cone the back of the base is hidden by the body, so the dashed line is left to
    // unfilled ones.
    if (m_bFilled || !pPen)
        return;
    const RectF r = ShapeRectF();
    pPen->SetDashStyle(Gdiplus::DashStyleDash);
    // The negative sweep from 0 follows the upper half of the base ellipse, the part the outline
    // omits. It is drawn last because the pen stays dashed.
    pGraphics->DrawArc(pPen, RectF(r.X, r.Y + r.Height - r.Height * m_fAdjust2, r.Width, r.Height * m_fAdjust2), 0.0f,
                       -180.0f);
}
