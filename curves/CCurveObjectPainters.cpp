// The painters of the curve kinds: the fill family (interior by fill type, then the plain
// outline), the stroke family (outline, brush stroke, arrowheads), the straight line, the angle
// with its label, the arrowhead caps and the Bezier tool's handles.
#include "curves/CCurveObject.h"

#include "core/ArrowCaps.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cmath>
#include <memory>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

// How a member of the fill family differs from the common steps.
struct CCurveObject::FillVariant {
    bool typedPath;        // built from the typed points
    bool shadowDirMoves;   // the gradient box moves up and left with a shadow direction
};

// How a member of the stroke family differs from the common steps. Every member builds its
// outline with BuildPath, which also reverses and revolves a typed path.
struct CCurveObject::StrokeVariant {
    bool modelOnly3D;      // 3D mode 1 paints the model alone
    // Arrowheads go onto the pen, provided the curve has its start or its end switch set.
    bool arrows;
    int32_t noPlainAt;     // the plain stroke is skipped at exactly this many points (0: never)
    int32_t plainFrom;     // the plain stroke needs at least this many points
    bool bezierHandles;    // the Bezier tool's handles follow
    bool blendSteps;       // the outline carries the blend steps
};

namespace {

// Of these three rows, the first alone lets a shadow direction shift the gradient box, and the
// last alone takes its outline from BuildTypedPath.
constexpr CCurveObject::FillVariant kFillCurve{false, true};
constexpr CCurveObject::FillVariant kFillClosedCurve{false, false};
constexpr CCurveObject::FillVariant kFillTypedPath{true, false};

constexpr CCurveObject::StrokeVariant kStrokeCurve{true, true, 0, 0, false, true};
// With exactly two points the plain stroke is left out, and what shows is the handle pair of the
// first node when m_bBezierHandles is set.
constexpr CCurveObject::StrokeVariant kStrokeBezierChain{true, true, 2, 0, true, true};
// A single point gets no plain stroke here. Brush modes 1 to 5 are chosen before this limit is
// looked at and so are not held back by it.
constexpr CCurveObject::StrokeVariant kStrokeBSpline{true, true, 0, 2, false, true};
// With modelOnly3D off, 3D mode 1 does not end this painter early: it strokes the outline as in
// the other modes, and the arrow switches leave the pen alone.
constexpr CCurveObject::StrokeVariant kStrokeTypedPath{false, false, 0, 0, false, true};
constexpr CCurveObject::StrokeVariant kStrokeShapeCurve{true, true, 0, 0, false, false};

constexpr float kPi = 3.1415925f;

float Degrees(float radians) { return radians * 180.0f / kPi; }

} // namespace

// Moves the drawing origin to the top left of the group's rectangle for a grouped curve, otherwise
// of the curve's own, so that the painters can work in local coordinates. The shift stays on the
// graphics afterwards; DrawSegmentGuide counts on it when it runs after a painter.
void CCurveObject::TranslateToOrigin(Graphics& graphics) const
{
    const CRect& origin = m_bGrouped ? m_rcGroup : m_rcBounds;
    graphics.TranslateTransform(float(origin.left), float(origin.top));
}

// Leaves in path the outline to paint: the built curve, then its effects, then the repeat copies.
// Effects come before the copies, so the outline saved for SetPath carries the effects but not the
// copies.
void CCurveObject::BuildPaintedOutline(GraphicsPath& path, bool typedPath)
{
    if (typedPath) {
        BuildTypedPath(&path);
        // Built past the outline step that keeps the corners the bounding rectangle is read
        // from: without them the page would neither repaint nor hit the curve where it lies.
        if (m_n3DMode != 1)
            UpdateCornerPoints(&path);
    } else
        BuildPath(&path);
    ApplyPathEffects(&path);
    // A zero step, a zero count or m_bRepeatFilled each keep the copies out of the outline.
    if (m_fRepeatStep == 0.0f || m_nRepeatCount == 0 || m_bRepeatFilled)
        return;
    // The copies rebuild the outline; the stored page outline stays the curve's own.
    GraphicsPath own;
    // Saved before AddRepeatCopies changes path. AddPath brings over the figures but not the fill
    // mode, so that is copied separately.
    own.AddPath(&path, FALSE);
    own.SetFillMode(path.GetFillMode());
    AddRepeatCopies(&path);
    SetPath(&own);
}

// Makes the texture brush on the first paint that needs it and does nothing on later ones. While a
// brush exists, a changed file name, offset or bounding rectangle is not picked up here; the old
// brush has to be released and the pointer cleared first.
void CCurveObject::PrepareTexture()
{
    if (m_pTextureBrush || m_nFillType != 5 || m_strTextureFile.IsEmpty())
        return;
    // Kept on the curve: loading is slow. A file that cannot be read leaves no brush.
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromFile(m_strTextureFile));
    if (!image || !image->IsValid() || image->GetWidth() == 0)
        return;
    // The raw pointer belongs to the curve and outlives this paint, while the image is released
    // when the function returns. The rectangle picks the part of the picture to tile: it starts at
    // the texture offset and has the size of the bounds.
    m_pTextureBrush = new Gdiplus::TextureBrush(image.get(), Gdiplus::WrapModeTile,
                                                RectF(float(m_nTextureX), float(m_nTextureY),
                                                      float(m_rcBounds.Width()), float(m_rcBounds.Height())));
}

void CCurveObject::FillCurve(Graphics& graphics, Pen& pen) { PaintFillFamily(graphics, pen, kFillCurve); }
void CCurveObject::FillClosedCurve(Graphics& graphics, Pen& pen) { PaintFillFamily(graphics, pen, kFillClosedCurve); }
void CCurveObject::FillTypedPath(Graphics& graphics, Pen& pen) { PaintFillFamily(graphics, pen, kFillTypedPath); }

// Paints in a fixed order: interior, repeat copies, blend steps, then the outline, which therefore
// lies on top. The one path built at the start serves the brushes and the final stroke alike.
void CCurveObject::PaintFillFamily(Graphics& graphics, Pen& pen, const FillVariant& variant)
{
    TranslateToOrigin(graphics);
    // Each 3D mode replaces the whole painting: no fill, clip or outline of the steps below is
    // applied. The translation has already been made, so the 3D painters start from the same
    // origin.
    switch (m_n3DMode) {
    case 1: Draw3DModel(&graphics); return;
    case 2: DrawRevolved(graphics); return;
    case 3: Draw3DStyle(&graphics); return;
    default: break;
    }
    GraphicsPath path;
    BuildPaintedOutline(path, variant.typedPath);
    // Added before any brush uses the path, so that the interior and the outline both include the
    // steps.
    AddBlendSteps(&path);

    Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    // The gradient brushes are made only for the fill types that paint with them.
    const auto fillLinear = [&] {
        const Color c1 = Color::FromCOLORREF(m_clrFill, m_byFill1Alpha);
        const Color c2 = Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha);
        // A factor of 0 gives the first colour and 1 the second. The default is an even ramp;
        // style 12 ends on the first colour again (0, 0.5, 0), and style 9 has the second colour
        // at both ends (1, 0.5, 1).
        float factors[3] = {0.0f, 0.5f, 1.0f};
        float positions[3] = {0.0f, 0.5f, 1.0f};
        if (m_nGradientStyle == 12)
            factors[2] = 0.0f;
        else if (m_nGradientStyle == 9)
            factors[0] = factors[2] = 1.0f;
        // The second middle value sets how much of the second colour the middle has: 100 with
        // style 12 gives 0, 1, 0. The neutral value 50 leaves the factor at 0.5.
        if (m_nGradientMid2 != 50)
            factors[1] = float(m_nGradientMid2) / 100.0f;
        // The first middle value moves the middle along the gradient: 25 puts it at 0.25, while 0
        // or less keeps it at 0.5. It must not exceed 100, because blend positions have to rise
        // from 0 to 1.
        if (m_nGradientMid1 >= 1)
            positions[1] = float(m_nGradientMid1) / 100.0f;

        const int32_t w = m_rcBounds.Width(), h = m_rcBounds.Height();
        const int32_t ox = m_nShadowOffsetX, oy = m_nShadowOffsetY;
        // The brush tiles, so the box reaches past the bounds to keep the repeat from showing
        // inside them. With a width of 100 and an x offset of 3 it runs from -8 to 108.
        Gdiplus::Rect box(-ox - 5, -oy - 5, w + 2 * ox + 10, h + 2 * oy + 10);
        // Only the position moves; the size stays. With no shadow offset the box then runs from
        // -10 to exactly the width.
        if (variant.shadowDirMoves && m_nShadowDir != 0) {
            box.X -= 5;
            box.Y -= 5;
        }
        // Perspective discards the box above, margins included, and takes the rectangle around the
        // four corners. They are read in the order top left, top right, bottom left, bottom right.
        if (m_nPerspective != 0) {
            const PointF* q = m_ptPerspective;
            const int32_t left = TruncToInt(std::min(q[0].X, q[2].X)), top = TruncToInt(std::min(q[0].Y, q[1].Y));
            const int32_t right = TruncToInt(std::max(q[1].X, q[3].X)), bottom = TruncToInt(std::max(q[2].Y, q[3].Y));
            box = Gdiplus::Rect(left, top, right - left, bottom - top);
        }
        Gdiplus::LinearGradientBrush linear(box, c1, c2, float(static_cast<uint32_t>(m_nGradientAngle)), FALSE);
        linear.SetWrapMode(Gdiplus::WrapModeTile);
        linear.SetGammaCorrection(TRUE);
        linear.SetBlend(factors, positions, 3);
        // Turns the gradient about the centre of the same rectangle that TranslateToOrigin uses: a
        // 200 by 100 frame turns it about (100, 50).
        if (m_nRotation != 0) {
            const CRect& frame = m_bGrouped ? m_rcGroup : m_rcBounds;
            Gdiplus::Matrix turn;
            turn.RotateAt(float(m_nRotation), PointF(float(frame.Width()) / 2.0f, float(frame.Height()) / 2.0f));
            linear.SetTransform(&turn);
        }
        // Style 15 replaces the two colours and their blend with the curve's own stops. The clamp
        // keeps the loop inside the colors array; with fewer than two stops the two-colour blend
        // stays. GDI+ wants the first position to be 0 and the last 1.
        if (m_nGradientStyle == 15) {
            const int32_t count = std::clamp(m_gradient.UsedCount(), 0, GradientStops::kMaxStops);
            if (count >= 2) {
                Color colors[GradientStops::kMaxStops];
                for (int32_t i = 0; i < count; ++i)
                    colors[i] = Color(m_gradient.aColors[i]);
                linear.SetInterpolationColors(colors, m_gradient.aPositions, count);
            }
        }
        graphics.FillPath(&linear, &path);
    };
    // Must come before the switch, since type 5 paints with the brush it leaves. For other fill
    // types it returns at once.
    PrepareTexture();
    ApplyClipByGroup(&graphics);

    switch (m_nFillType) {
    case 2: fillLinear(); break;
    case 3: {
        // Made from the finished path, so the gradient follows the outline with any repeat copies
        // and blend steps in it.
        Gdiplus::PathGradientBrush radial(&path);
        SetupPathGradient(&radial, nullptr, nullptr, 0);
        graphics.FillPath(&radial, &path);
        break;
    }
    case 4: FillRadialGradient(&graphics, &path); break;
    case 5:
        // Without a brush the interior stays empty, but the later steps and the outline are still
        // painted.
        if (m_pTextureBrush)
            graphics.FillPath(m_pTextureBrush, &path);
        break;
    case 6: FillPattern(graphics); break;
    default:
        // m_bFilled matters for the solid fill alone; types 2 to 6 paint whatever it says.
        if (m_bFilled)
            graphics.FillPath(&solid, &path);
        break;
    }
    FillRepeatCopies(&graphics);
    FillBlendSteps(graphics, path);
    if (!m_bNoOutline)
        graphics.DrawPath(&pen, &path);
}

void CCurveObject::StrokeCurve(Graphics& graphics, Pen& pen) { PaintStrokeFamily(graphics, pen, kStrokeCurve); }
// Shares the row of StrokeCurve, so any difference in shape has to come from BuildPath and not
// from the painting steps.
void CCurveObject::StrokeSplineCurve(Graphics& graphics, Pen& pen) { PaintStrokeFamily(graphics, pen, kStrokeCurve); }
void CCurveObject::StrokeBezierChain(Graphics& graphics, Pen& pen) { PaintStrokeFamily(graphics, pen, kStrokeBezierChain); }
void CCurveObject::StrokeBSpline(Graphics& graphics, Pen& pen) { PaintStrokeFamily(graphics, pen, kStrokeBSpline); }
void CCurveObject::StrokeArcCurve(Graphics& graphics, Pen& pen)
{
    PaintStrokeFamily(graphics, pen, kStrokeCurve);
    // Also reached when 3D mode 1 has painted just the model, because that early return leaves
    // PaintStrokeFamily and not this method.
    DrawSegmentGuide(graphics);
}
void CCurveObject::StrokeTypedPath(Graphics& graphics, Pen& pen) { PaintStrokeFamily(graphics, pen, kStrokeTypedPath); }
void CCurveObject::StrokeShapeCurve(Graphics& graphics, Pen& pen)
{
    PaintStrokeFamily(graphics, pen, kStrokeShapeCurve);
    DrawSegmentGuide(graphics);
}

// Only 3D mode 1 is treated apart here; modes 2 and 3 go on to the outline.
void CCurveObject::PaintStrokeFamily(Graphics& graphics, Pen& pen, const StrokeVariant& variant)
{
    TranslateToOrigin(graphics);
    if (variant.modelOnly3D && m_n3DMode == 1) {
        Draw3DModel(&graphics);
        return;
    }
    GraphicsPath path;
    BuildPaintedOutline(path);
    if (variant.blendSteps)
        AddBlendSteps(&path);
    // The caps have to be on the pen before any of the strokes below. It is the caller's pen, and
    // it keeps them after the return.
    if (variant.arrows && (m_bStartArrow || m_bEndArrow))
        ApplyArrowheads(pen);
    // A missing point array counts as no points. For example, n = 2 turns plain off for the Bezier
    // chain and n = 3 turns it on; for the B-spline n = 1 turns it off.
    const int32_t n = m_pPoints ? m_nPoints : 0;
    const bool plain = !(variant.noPlainAt != 0 && n == variant.noPlainAt) && n >= variant.plainFrom;
    if (m_nBrushMode == 5)
        DrawLineEffect(graphics, pen, path);
    else if (m_nBrushMode >= 1 && m_nBrushMode <= 4)
        DrawBrushStroke(pen, path, graphics);
    else if (plain)
        graphics.DrawPath(&pen, &path);
    // Drawn last, over the stroke, and in every brush mode.
    if (variant.bezierHandles && m_bBezierHandles)
        DrawBezierToolHandles(graphics);
}

// A line takes neither repeat copies nor blend steps, and its pen is used with the caps the caller
// gave it. 3D mode 2 ends the painting before the guide.
void CCurveObject::DrawLineCurve(Graphics& graphics, Pen& pen)
{
    TranslateToOrigin(graphics);
    if (m_n3DMode == 2) {
        DrawRevolved(graphics);
        return;
    }
    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    graphics.DrawPath(&pen, &path);
    DrawSegmentGuide(graphics);
}

void CCurveObject::DrawAngleCurve(Graphics& graphics, Pen& pen)
{
    TranslateToOrigin(graphics);
    GraphicsPath path;
    BuildPath(&path);
    graphics.DrawPath(&pen, &path);
    // The label needs both legs: three points.
    if (!m_bSelected || !m_pPoints || m_nPoints < 3)
        return;
    const PointF& p0 = m_pPoints[0];
    const PointF& p1 = m_pPoints[1];
    // The length of the first leg scales the label box, which is centred on the vertex p1. A leg
    // of 100 gives a box of 40 by 40 that starts 20 left of and 20 above the vertex.
    const float leg = std::sqrt((p1.X - p0.X) * (p1.X - p0.X) + (p1.Y - p0.Y) * (p1.Y - p0.Y));
    const RectF label(p1.X - 0.15f * leg - 5.0f, p1.Y - 0.15f * leg - 5.0f, 0.3f * leg + 10.0f, 0.3f * leg + 10.0f);
    const float angle = MeasureCurveAngle();
    CString text;
    // Adding 0.5 before the cut rounds to the nearest degree: 44.6 shows as 45.
    text.Format("%d", TruncToInt(angle + 0.5f));
    Gdiplus::Font font(QStringLiteral("Arial"), 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush black(Color(0xFF000000u));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    graphics.DrawString(text.ToQString(), &font, label, &format, &black);
}

// Takes the direction from the vertex p1 to p0 as g and from p1 to p2 as m, in degrees with y
// pointing down, and works from their difference. For (100, 0), (0, 0), (100, 100), g is 0 and m
// is 45, so the result is 45.
float CCurveObject::MeasureCurveAngle() const
{
    if (!m_pPoints || m_nPoints < 3)
        return 0.0f;
    const PointF& p0 = m_pPoints[0];
    const PointF& p1 = m_pPoints[1];
    const PointF& p2 = m_pPoints[2];
    float g;
    // Level and upright legs get fixed values. An upright leg has to be caught before the atan,
    // where its x difference would be a zero divisor.
    if (p0.Y == p1.Y && p1.X > p0.X)
        g = -180.0f;
    else if (p0.Y == p1.Y && p1.X < p0.X)
        g = 0.0f;
    else if (p1.X == p0.X && p0.Y > p1.Y)
        g = 90.0f;
    else if (p1.X == p0.X && p0.Y < p1.Y)
        g = -90.0f;
    else
        g = Degrees(std::atan((p1.Y - p0.Y) / (p1.X - p0.X)));
    float m;
    if (p1.Y == p2.Y && p1.X < p2.X)
        m = 0.0f;
    else if (p1.Y == p2.Y && p1.X > p2.X)
        m = -180.0f;
    else if (p1.X == p2.X && p1.Y > p2.Y)
        m = -90.0f;
    else if (p1.X == p2.X && p1.Y < p2.Y)
        m = 90.0f;
    else
        m = Degrees(std::atan((p2.Y - p1.Y) / (p2.X - p1.X)));
    const float d = m - g;
    if (m < 0.0f && g < 0.0f)
        return std::fabs(d);
    // The atan stays between -90 and 90 and cannot tell a direction from its opposite, hence the
    // 180. With p2 at (-100, 100) in the example above, m is -45, d is -45 and the result is 135.
    return d < 0.0f ? d + 180.0f : d;
}

void CCurveObject::ApplyArrowheads(Pen& pen) const
{
    auto fit = [&](bool start, int32_t style, int32_t w, int32_t h) {
        if (style >= 1 && style <= 6) {
            // The start measures by height with whole-number division, the end by width with a
            // fractional half: a size of 9 passes 3 and -4 for the start, 3 and -4.5 for the end.
            // Styles outside 1 to 9 leave that end's cap as it was.
            ApplyArrowCapCode(pen, start, style, w, h, start ? float(h / 3) : float(w / 3),
                              start ? -float(h / 2) : -(float(w) * 0.5f));
            return;
        }
        // Codes 7 to 9 leave a custom cap of no size on the end.
        if (style >= 7 && style <= 9)
            start ? pen.SetStartCap(Gdiplus::LineCapCustom) : pen.SetEndCap(Gdiplus::LineCapCustom);
    };
    // Called when either switch is set: both ends take the heads of their styles.
    fit(true, m_nStartArrow, m_nStartArrowWidth, m_nStartArrowHeight);
    fit(false, m_nEndArrow, m_nEndArrowWidth, m_nEndArrowHeight);
}

void CCurveObject::DrawBezierToolHandles(Graphics& graphics)
{
    const int32_t n = m_pPoints ? m_nPoints : 0;
    if (n < 2)
        return;
    const PointF* p = m_pPoints;
    // A pen of its own, so the dashes and the arrow cap do not reach the caller's pen.
    Pen pen(Color(0xFF0080FFu), 1.0f);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
    const Gdiplus::AdjustableArrowCap head(4.0f, 4.0f, TRUE);
    pen.SetCustomEndCap(&head);
    // A lone node has one control point, so the opposite handle is mirrored through the node: p0
    // (10, 10) and p1 (30, 20) give (-10, 0).
    if (n == 2) {
        graphics.DrawLine(&pen, p[0], p[1]);
        graphics.DrawLine(&pen, p[0], PointF(2.0f * p[0].X - p[1].X, 2.0f * p[0].Y - p[1].Y));
    } else {
        // The last node is the point before the last, with a control point on either side. With
        // five points, lines run from p[3] to p[4] and to p[2]. At least three points are certain
        // here, so n - 3 is not negative.
        graphics.DrawLine(&pen, p[n - 2], p[n - 1]);
        graphics.DrawLine(&pen, p[n - 2], p[n - 3]);
    }
    // Nodes sit at every third index, with control points between them; five points give circles
    // at 0 and 3.
    for (int32_t i = 0; i < n; i += 3)
        graphics.DrawEllipse(&pen, p[i].X - 2.0f, p[i].Y - 2.0f, 4.0f, 4.0f);
}
