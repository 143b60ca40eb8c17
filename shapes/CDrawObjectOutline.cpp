// The shape's outline: the builder dispatch by category, the chain of outline effects, the
// path-gradient set-up and the flat extrusion.
#include "shapes/CDrawObject.h"

#include "core/CornerBox.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "shapes/KeepStoredOutline.h"

#include <algorithm>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// This is the gap between 1.0f and the next float. A width or height no larger than this counts as
// empty.
constexpr float kFloatEpsilon = 1.1920929e-07f;


// `m_path` receives a copy of a built path (nothing to do when it is that path).
void CopyInto(GraphicsPath& target, const GraphicsPath* pSource)
{
    // When both are the same object, Reset would wipe the points before AddPath could read them.
    if (&target == pSource)
        return;
    // Reset also puts the fill mode back to alternate, and AddPath brings over points but not the
    // fill mode. A winding source therefore ends up alternate here, unlike at the end of
    // ApplyPathEffects, which copies the mode itself.
    target.Reset();
    target.AddPath(pSource, FALSE);
}

} // namespace

// Dispatches on the category alone, appends the outline to the caller's path, then stores a copy
// in m_path and recomputes the corner points. The path is not cleared first, so callers pass an
// empty one. The last parameter is ignored.
void CDrawObject::BuildPath(GraphicsPath* pPath, RectF rect, float)
{
    const float x = rect.X;
    const float y = rect.Y;
    const float w = rect.Width;
    const float h = rect.Height;
    // Written as "not greater than" so that a NaN size is rejected too. An early return leaves
    // m_path and the corner points from the previous build in place.
    if (!pPath || !(w > kFloatEpsilon) || !(h > kFloatEpsilon))
        return;
    // The floor-plan builders and two science builders work on whole units.
    const int32_t ix = TruncToInt(x);
    const int32_t iy = TruncToInt(y);
    const int32_t iw = TruncToInt(w);
    const int32_t ih = TruncToInt(h);
    switch (m_nCategory) {
    case 1: BuildCommonShapePath(pPath, x, y, w, h); break;
    case 2: BuildBlockArrowheadPath(pPath, x, y, w, h); break;
    case 3: BuildStarShapePath(pPath, x, y, w, h); break;
    case 4: BuildBannerPath(pPath, x, y, w, h); break;
    case 5: BuildSwirlPath(pPath, x, y, w, h); break;
    case 6: BuildPlantPath(pPath, x, y, w, h); break;
    case 9: BuildBuildingPath(pPath, x, y, w, h); break;
    case 10: BuildSymbolPath(pPath, x, y, w, h); break;
    case 11: BuildWallAndWindowPath(pPath, ix, iy, iw, ih); break;
    case 12: BuildFurniturePath(pPath, ix, iy, iw, ih); break;
    case 13: BuildKitchenAndBathroomPath(pPath, ix, iy, iw, ih); break;
    case 15: BuildOfficeLayoutPath(pPath, ix, iy, iw, ih); break;
    case 16: BuildElectricalPath(pPath, ix, iy, iw, ih); break;
    case 17: BuildBuildingCorePath(pPath, ix, iy, iw, ih); break;
    case 18: BuildPlantingPath(pPath, ix, iy, iw, ih); break;
    case 31: BuildCalloutPath(pPath, x, y, w, h); break;
    case 48: Build2DGeometryPath(pPath, ix, iy, iw, ih); break;
    case 49: Build3DGeometryPath(pPath, x, y, w, h); break;
    case 50: BuildMathCurvePath(pPath, ix, iy, iw, ih); break;
    case 52: BuildElectroMagnetismPath(pPath, x, y, w, h); break;
    case 53: BuildElectricCircuitPath(pPath, x, y, w, h); break;
    case 54: BuildOpticsPath(pPath, x, y, w, h); break;
    case 55: BuildMoleculePath(pPath, x, y, w, h); break;
    case 57: BuildLabEquipment2Path(pPath, x, y, w, h); break;
    case 58: BuildLabEquipment1Path(pPath, x, y, w, h); break;
    case 59: BuildShieldPath(pPath, x, y, w, h); break;
    case 68: Build3DDirectionMapPath(pPath, x, y, w, h); break;
    case 72: BuildCalloutPath(pPath, x, y, w, h); break;
    case 121: BuildMechanicsPath(pPath, x, y, w, h); break;
    case 124: Build3DStructurePath(pPath, x, y, w, h); break;
    default: break;  // no builder: the outline is empty
    }
    // Runs for an unlisted category too, so m_path then takes whatever the caller's path already
    // held instead of keeping an older shape.
    CopyInto(m_path, pPath);
    UpdateCornerPoints(pPath);
}

// Like the star and plant builders below, this one stores the outline in m_path itself, so m_path
// is current even when the builder is called without BuildPath. It does not touch the corner
// points; BuildPath does that afterwards.
void CDrawObject::BuildBlockArrowheadPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBlockArrowheadKindPath(pPath, x, y, w, h);
    CopyInto(m_path, pPath);
}

void CDrawObject::BuildStarShapePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildStarShapeKindPath(pPath, x, y, w, h);
    CopyInto(m_path, pPath);
}

void CDrawObject::BuildPlantPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildPlantKindPath(pPath, x, y, w, h);
    CopyInto(m_path, pPath);
}

// Changes the path in place in a fixed order: distortion, envelope, perspective, rotation, flip,
// copies, 3D warp, fill mode. The steps do not commute, so reordering them changes the picture.
// The result also replaces m_path. pRect only sets the source rectangle of the 3D warp; the
// earlier steps never receive it.
void CDrawObject::ApplyPathEffects(GraphicsPath* pPath, RectF* pRect)
{
    if (!pPath)
        return;
    switch (m_nDistortion) {
    case 1:
    case 2:
        ApplyPuckerBloat(pPath);
        break;
    case 3:
    case 4:
        // Repeat copies scale the outline step by step; a twist would turn each step again.
        if (m_fRepeatStep == 0.0f) {
            ApplyTwist(pPath);
            UpdateCornerPoints(pPath);
        }
        break;
    case 5:
    case 6:
        ApplyZigzag(pPath);
        break;
    default:
        break;
    }
    if (m_nEnvelopeMode != 0)
        ApplyEnvelope(pPath);
    if (m_nPerspective == 1 || m_nPerspective == 2)
        ApplyPerspective(pPath);
    // Rotation comes before the flip. Mirroring a turned outline in one axis reverses the sense of
    // the turn, so swapping these two would lean the shape the other way.
    if (m_nRotation != 0)
        ApplyRotation(pPath);
    if (m_bFlipV || m_bFlipH)
        FlipPath(pPath);

    const RectF ref = pRect ? *pRect : ToRectF(m_rcShape);
    // Preset 0 is not "off": it selects the pivot-rotated copies, and only values outside 0 to 6
    // skip this step. Copies are added before the 3D warp, so they are warped together with the
    // original.
    switch (m_nCopyPreset) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        AddArrayCopies(pPath);
        break;
    case 6:
        AddSpiralCopies(pPath);
        break;
    case 0:
        AddPivotRotatedCopies(pPath);
        break;
    default:
        break;
    }

    if (m_n3DMode != 0) {
        const int32_t p = m_n3DPreset;
        const float d = m_f3DDepth;
        const float X = ref.X;
        const float Y = ref.Y;
        const float W = ref.Width;
        const float H = ref.Height;
        // These presets pull the sides in by d, lower the left edge by 2d and raise the right edge
        // by 2d. For a 100 by 50 rectangle at the origin with d = 10, the corners go to (10, 20),
        // (90, -20), (10, 70) and (90, 30). Warp expects them as top left, top right, bottom left,
        // bottom right.
        if (p == 5 || p == 10 || p == 13 || p == 18) {
            const PointF dest[4] = {{X + d, Y + 2.0f * d}, {X + W - d, Y - 2.0f * d},
                                    {X + d, Y + H + 2.0f * d}, {X + W - d, Y + H - 2.0f * d}};
            // Warp flattens the path while transforming it, so curves become short line segments
            // and later code finds no Bezier points for these presets.
            pPath->Warp(dest, 4, ref, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        } else if (p == 6 || p == 9 || p == 14 || p == 17) {
            // The opposite slant: the left edge rises by 2d and the right edge drops by 2d.
            // Presets in neither group keep the outline unwarped.
            const PointF dest[4] = {{X + d, Y - 2.0f * d}, {X + W - d, Y + 2.0f * d},
                                    {X + d, Y + H - 2.0f * d}, {X + W - d, Y + H + 2.0f * d}};
            pPath->Warp(dest, 4, ref, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        }
    }
    if (m_nFillMode != 0)
        pPath->SetFillMode(Gdiplus::FillModeWinding);
    // When the caller passed m_path itself the result is already in place, and resetting it would
    // lose the outline.
    if (pPath != &m_path) {
        m_path.Reset();
        m_path.AddPath(pPath, FALSE);
        m_path.SetFillMode(pPath->GetFillMode());
    }
}

// For extra pieces of a shape that need the same effects but must not become its stored outline.
// ApplyPathEffects overwrites m_path, so the guard has to be a named object created before the
// call and alive until after it.
void CDrawObject::ApplyPathEffectsToPart(GraphicsPath* pPath)
{
    const KeepStoredOutline keep(*this);
    ApplyPathEffects(pPath, nullptr);
}

// Acts only on the path-gradient fill type, and within it only on styles 15 (custom stops) and 17
// (two colours). With other styles the brush keeps the settings it came with. Without pRect it
// measures from m_rcBounds, not from m_rcShape as the effects do.
void CDrawObject::SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, RectF* pRect, Gdiplus::ARGB* pSurround,
                                    int32_t count)
{
    if (!pBrush || m_nFillType != FILL_PATH_GRADIENT)
        return;
    const RectF ref = pRect ? *pRect : ToRectF(m_rcBounds);
    // The inner glow and the soft bevel paint the outline moved to the origin.
    const float k = (m_nEffect == EFFECT_INNER_GLOW || m_nEffect == EFFECT_SOFT_BEVEL) ? 0.0f : 1.0f;
    if (m_nGradientStyle == 15) {
        pBrush->SetCenterPoint(m_ptGradientCenter);
        const int32_t n = m_gradient.UsedCount();
        if (n > 0) {
            // A fixed buffer, so UsedCount must never exceed kMaxStops.
            Color colors[GradientStops::kMaxStops];
            for (int32_t i = 0; i < n; ++i)
                colors[i] = Color(m_gradient.aColors[i]);
            // In a path gradient, position 0 is the boundary and 1 the centre, so the first stop
            // colours the edge of the shape.
            pBrush->SetInterpolationColors(colors, m_gradient.aPositions, n);
        }
    } else if (m_nGradientStyle == 17) {
        // The factor k drops the rectangle's position but keeps its half size and the offset. With
        // X = 100, Width = 80 and an offset of 10, the centre is at 150 normally and at 50 for an
        // outline moved to the origin.
        pBrush->SetCenterPoint(PointF(k * ref.X + ref.Width / 2.0f + m_fGradientOffsetX,
                                      k * ref.Y + ref.Height / 2.0f + m_fGradientOffsetY));
        pBrush->SetCenterColor(Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha));
        // count only tells whether a colour was supplied; just the first entry of pSurround is
        // read.
        Color surround = (count > 0 && pSurround) ? Color(*pSurround) : Color::FromCOLORREF(m_clrFill, m_byFill1Alpha);
        // SetSurroundColors takes the count by pointer and writes back to it, so it needs a
        // variable. A single colour applies to the whole boundary.
        Gdiplus::INT one = 1;
        pBrush->SetSurroundColors(&surround, &one);
        pBrush->SetFocusScales(m_fFocusScaleX, m_fFocusScaleY);
    }
}

// Leaves the front outline in the path, followed by one closed figure for each side face. The back
// outline supplies points for the sides but is not added itself. m_path keeps the front alone if
// it is a separate object, since it was filled before the faces were appended.
void CDrawObject::BuildExtrudedPath(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    BuildPath(pPath, ToRectF(m_rcShape), 0.0f);
    ApplyPathEffects(pPath, nullptr);
    // Copied now because the path grows with each face added below, while the loops must see only
    // the front.
    const std::vector<PointF> front = pPath->Points();
    const std::vector<BYTE> types = pPath->Types();
    // The corners of the front outline, figure by figure, and of every face.
    CornerBox corners;
    // A figure runs from one start point to the next. Types start, line, line, start, line give
    // the ranges 0 to 3 and 3 to 5, ends excluded. The mask strips flags such as the close bit
    // before comparing.
    for (size_t start = 0; start < front.size();) {
        size_t end = start + 1;
        while (end < front.size() && (types[end] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeStart)
            ++end;
        GraphicsPath figure(front.data() + start, types.data() + start, int32_t(end - start));
        UpdateCornerPoints(&figure);
        corners.Add(m_ptCorners);
        start = end;
    }

    // The back face: the outline scaled about the rectangle's corner and moved along the axis.
    GraphicsPath backPath(*pPath);
    const float left = float(m_rcShape.left);
    const float top = float(m_rcShape.top);
    // The scale is stored in tenths: 8 means 0.8.
    const float s = float(m_n3DScale) / 10.0f;
    Matrix m;
    // Moves the corner to the origin, scales, then moves back plus the axis offset; the appended
    // order makes the steps run as written. With left = 100, scale 0.8 and axis 30, x = 150
    // becomes 50, then 40, then 170.
    m.Translate(-left, -top);
    m.Scale(s, s, Gdiplus::MatrixOrderAppend);
    m.Translate(float(m_n3DAxisX) + left, float(m_n3DAxisY) + top, Gdiplus::MatrixOrderAppend);
    backPath.Transform(&m);
    const std::vector<PointF> back = backPath.Points();

    // Both faces are walked together, never past the shorter one.
    const int32_t n = int32_t(std::min(front.size(), back.size()));
    for (int32_t i = 1; i < n;) {
        GraphicsPath face;
        // A Bezier segment takes three points after the current one, so the index advances by 3
        // and all three must lie within both faces.
        if (types[size_t(i)] == Gdiplus::PathPointTypeBezier && i + 2 < n) {
            face.AddBezier(front[size_t(i - 1)], front[size_t(i)], front[size_t(i + 1)], front[size_t(i + 2)]);
            // The back curve runs in reverse, so the two curves and the straight joins between
            // them go once round the face without crossing.
            face.AddBezier(back[size_t(i + 2)], back[size_t(i + 1)], back[size_t(i)], back[size_t(i - 1)]);
            face.CloseFigure();
            i += 3;
        } else {
            const PointF quad[4] = {front[size_t(i - 1)], front[size_t(i)], back[size_t(i)], back[size_t(i - 1)]};
            face.AddPolygon(quad, 4);
            ++i;
        }
        pPath->AddPath(&face, FALSE);
        UpdateCornerPoints(&face);
        corners.Add(m_ptCorners);
    }
    // The loop pairs each point with its predecessor, which leaves out the side from the last
    // point back to the first. It is added here.
    if (n >= 2) {
        GraphicsPath face;
        const PointF closing[4] = {front[size_t(n - 1)], front[0], back[0], back[size_t(n - 1)]};
        face.AddLines(closing, 4);
        face.CloseFigure();
        pPath->AddPath(&face, FALSE);
        UpdateCornerPoints(&face);
        corners.Add(m_ptCorners);
    }
    // UpdateCornerPoints was called for each figure and face in turn, so m_ptCorners describes
    // just the latest one until the collected result replaces it.
    corners.Store(m_ptCorners);
}
