// The widget kinds of the common shapes: scroll bars, track bars, the percent bar, the gauge
// and the sliders, each drawn with its handle at the anchor.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The widgets' fixed colours.
constexpr Gdiplus::ARGB kScrollTrack = 0xFFE1E1E1;
constexpr Gdiplus::ARGB kScrollThumbTop = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kScrollThumbBottom = 0xFFC4C4C4;
constexpr Gdiplus::ARGB kScrollArrow = 0xFF606060;
constexpr Gdiplus::ARGB kDarkGrey = 0xFF808080;
constexpr Gdiplus::ARGB kLightGrey = 0xFFA8A8A8;
constexpr Gdiplus::ARGB kTrackBarTrack = 0xFFE8E8E8;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kPercentUpper = 0xFFF1F1F1;
constexpr Gdiplus::ARGB kPercentLower = 0xFFE1E1E1;
constexpr Gdiplus::ARGB kPercentLevelTop = 0xFFE2FAEA;
constexpr Gdiplus::ARGB kPercentLevelBottom = 0xFF00B300;
constexpr Gdiplus::ARGB kSliderTrack = 0xFFC0C0C0;
constexpr Gdiplus::ARGB kSliderBlue = 0xFF3399FF;
constexpr Gdiplus::ARGB kSliderGreen = 0xFF52F325;
constexpr Gdiplus::ARGB kMarkerRed = 0xFFFF0000;
constexpr float kPi = 3.1415926f;
// Ticks of one turn are all a dial can show: a larger sweep draws no more.
constexpr int64_t kMostGaugeTicks = 181;
// Track ticks beyond this many would lie on top of one another at any zoom.
constexpr int64_t kMostTrackTicks = 100000;

// A linear gradient over the rectangle, gamma corrected, filling the rectangle (left, top,
// width, height); a rectangle without area paints nothing.
void FillGradientRect(Graphics* pGraphics, const RectF& frame, Gdiplus::ARGB from, Gdiplus::ARGB to,
                      Gdiplus::LinearGradientMode mode, const RectF& rect)
{
    // Written as a negated "greater than" so that NaN sizes are turned away along with zero and
    // negative ones. Callers lean on this: the percent bar passes a negative level width when its
    // anchor lies left of the bar, and nothing is painted.
    if (!(frame.Width > 0.0f) || !(frame.Height > 0.0f) || !(rect.Width > 0.0f) || !(rect.Height > 0.0f))
        return;
    // The colours are spread over frame, not over rect. A rect inside the frame shows its own
    // slice of the blend, and one reaching past it meets the brush's default tiling, where the
    // gradient starts again.
    Gdiplus::LinearGradientBrush brush(frame, Color(from), Color(to), mode);
    brush.SetGammaCorrection(TRUE);
    pGraphics->FillRectangle(&brush, rect);
}

// The closed triangle filled dark grey and outlined with the pen.
void DrawArrow(Graphics* pGraphics, const Gdiplus::Pen& pen, const PointF (&pts)[3])
{
    Gdiplus::SolidBrush fill{Color(kScrollArrow)};
    pGraphics->FillPolygon(&fill, pts, 3);
    pGraphics->DrawPolygon(&pen, pts, 3);
}

} // namespace

// Painters call this last so that the diamond lies on top of the handle. The pen keeps whatever
// colour the caller left in it, light grey after a scroll bar and dark grey after a percent bar.
// Without a pen the red fill is still drawn.
void CDrawObject::DrawAnchorMarker(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    if (!m_bSelected)
        return;
    const float ax = float(m_ptAnchor.x);
    const float ay = float(m_ptAnchor.y);
    // Top, right, bottom and left corners, 4 units from the anchor: an anchor at (100, 50) gives
    // (100, 46), (104, 50), (100, 54) and (96, 50).
    const PointF diamond[4] = {{ax, ay - 4.0f}, {ax + 4.0f, ay}, {ax, ay + 4.0f}, {ax - 4.0f, ay}};
    Gdiplus::SolidBrush red{Color(kMarkerRed)};
    pGraphics->FillPolygon(&red, diamond, 4);
    if (pPen)
        pGraphics->DrawPolygon(pPen, diamond, 4);
}

// Paints in layers, each over the one before: track, thumb, arrows, grip lines. The brush
// parameter is unnamed because the colours are fixed, and the outline of the track is left to
// DrawCommonShapeScrollBar.
void CDrawObject::FillCommonShapeScrollBar(Graphics* pGraphics, Gdiplus::Brush*)
{
    const float L = float(m_rcBounds.left), T = float(m_rcBounds.top);
    // One side is widened to 64 bits before subtracting, since the distance between two 32-bit
    // coordinates may not fit in 32 bits: from -2000000000 to 2000000000 is 4000000000.
    const float bw = float(int64_t(m_rcBounds.right) - m_rcBounds.left);
    const float bh = float(int64_t(m_rcBounds.bottom) - m_rcBounds.top);
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float ax = float(m_ptAnchor.x), ay = float(m_ptAnchor.y);
    // Kind 38 is the horizontal one; whatever other kind arrives here is drawn as vertical.
    const bool bHorizontal = m_nShapeKind == 38;

    Gdiplus::SolidBrush track{Color(kScrollTrack)};
    pGraphics->FillRectangle(&track, RectF(L, T, bw, bh));

    Gdiplus::Pen grey(Color(kDarkGrey), 1.0f);
    // The thumb has a fixed length of 50 along the bar, centred on the anchor: an anchor x of 100
    // gives 75 to 125. Across the bar it leaves one unit of track visible on both sides.
    const RectF thumb = bHorizontal ? RectF(ax - 25.0f, T + 1.0f, 50.0f, bh - 2.0f)
                                    : RectF(L + 1.0f, ay - 25.0f, bw - 2.0f, 50.0f);
    // The blend runs across the bar, from top to bottom for the horizontal kind, and is measured
    // over the whole shape rectangle instead of the thumb.
    FillGradientRect(pGraphics, r, kScrollThumbTop, kScrollThumbBottom,
                     bHorizontal ? Gdiplus::LinearGradientModeVertical : Gdiplus::LinearGradientModeHorizontal, thumb);
    pGraphics->DrawRectangle(&grey, thumb);

    const float cx = x + w / 2.0f;
    const float cy = y + h / 2.0f;
    if (bHorizontal) {
        // Both tips sit 3 units inside the ends of the shape and both bases 9 units inside, so an
        // arrow is 6 units long.
        DrawArrow(pGraphics, grey, {PointF(x + 3.0f, cy), PointF(x + 9.0f, cy - 4.0f), PointF(x + 9.0f, cy + 4.0f)});
        DrawArrow(pGraphics, grey,
                  {PointF(x + w - 3.0f, cy), PointF(x + w - 9.0f, cy - 4.0f), PointF(x + w - 9.0f, cy + 4.0f)});
    } else {
        DrawArrow(pGraphics, grey, {PointF(cx, y + 3.0f), PointF(x + w - 6.0f, y + 9.0f), PointF(x + 6.0f, y + 9.0f)});
        DrawArrow(pGraphics, grey,
                  {PointF(cx, y + h - 3.0f), PointF(cx - 4.0f, y + h - 9.0f), PointF(cx + 4.0f, y + h - 9.0f)});
    }

    // The pen that outlined the thumb and the arrows is reused for the grip, so this change has to
    // come after those outlines.
    grey.SetColor(Color(kScrollArrow));
    grey.SetWidth(2.0f);
    // Three grip lines, at -4, 0 and 4 from the anchor: an anchor x of 100 gives 96, 100 and 104.
    // The sum is made in 64 bits and then clamped, so an anchor near the integer limit doesn't
    // wrap round.
    for (int32_t d = -4; d <= 4; d += 4) {
        if (bHorizontal) {
            const int32_t gx = ClampToInt(int64_t(m_ptAnchor.x) + d);
            pGraphics->DrawLine(&grey, gx, TruncToInt(y + 4.0f), gx, TruncToInt(y + h - 5.0f));
        } else {
            const int32_t gy = ClampToInt(int64_t(m_ptAnchor.y) + d);
            pGraphics->DrawLine(&grey, TruncToInt(x + 5.0f), gy, TruncToInt(x + w - 5.0f), gy);
        }
    }
}

void CDrawObject::DrawCommonShapeScrollBar(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    if (pPen) {
        // The new colour stays in the caller's pen, so the anchor marker below is outlined in
        // light grey too.
        pPen->SetColor(Color(kLightGrey));
        pGraphics->DrawRectangle(pPen, RectF(float(m_rcBounds.left), float(m_rcBounds.top),
                                             float(int64_t(m_rcBounds.right) - m_rcBounds.left),
                                             float(int64_t(m_rcBounds.bottom) - m_rcBounds.top)));
    }
    DrawAnchorMarker(pGraphics, pPen);
}

void CDrawObject::BuildCommonShapeTrackBarPath(GraphicsPath* pPath)
{
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    // Half the extent less 2 centres the 5-unit strip: a height of 20 from y = 0 puts it at 8 to
    // 13. The rectangle takes integers, so fractions are truncated, not rounded.
    if (m_nShapeKind == 41)
        pPath->AddRectangle(Gdiplus::Rect(TruncToInt(x + w * 0.5f - 2.0f), TruncToInt(y), 5, TruncToInt(h)));
    else
        pPath->AddRectangle(Gdiplus::Rect(TruncToInt(x), TruncToInt(y + h * 0.5f - 2.0f), TruncToInt(w), 5));
}

// Draws nearly the whole control, outlines and ticks included, with its own grey pen;
// DrawCommonShapeTrackBar has just the marker to add.
void CDrawObject::FillCommonShapeTrackBar(Graphics* pGraphics, Gdiplus::Brush*)
{
    GraphicsPath track;
    BuildCommonShapeTrackBarPath(&track);
    // The track path alone goes through the effects. The handle and the ticks are drawn straight
    // from the coordinates.
    ApplyPathEffects(&track, nullptr);
    Gdiplus::SolidBrush trackFill{Color(kTrackBarTrack)};
    Gdiplus::Pen grey(Color(kLightGrey), 1.0f);
    pGraphics->FillPath(&trackFill, &track);
    pGraphics->DrawPath(&grey, &track);

    const bool bHorizontal = m_nShapeKind == 40;
    const float ax = float(m_ptAnchor.x), ay = float(m_ptAnchor.y);
    // The handle is 8 units along the track and 16 across it, centred on the anchor. Horizontally,
    // an anchor at (100, 50) gives 96 to 104 by 42 to 58.
    const RectF handle = bHorizontal ? RectF(ax - 4.0f, ay - 8.0f, 8.0f, 16.0f) : RectF(ax - 8.0f, ay - 4.0f, 16.0f, 8.0f);
    FillGradientRect(pGraphics, handle, kWhite, kLightGrey,
                     bHorizontal ? Gdiplus::LinearGradientModeHorizontal : Gdiplus::LinearGradientModeVertical, handle);
    pGraphics->DrawRectangle(&grey, handle);

    // Ticks from the left (top) edge every 10 units, stopping before the far edge.
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const int64_t first = bHorizontal ? TruncToInt(x) : TruncToInt(y);
    const float end = bHorizontal ? x + w : y + h;
    int64_t count = 0;
    // The comparison is strict: a bar from 0 to 100 gets ticks at 0, 10 and so on up to 90, ten on
    // each long edge. The 64-bit counter can step past the 32-bit range without overflow, and the
    // cap bounds the loop for huge shapes.
    for (int64_t v = first; float(v) < end && count < kMostTrackTicks; v += 10, ++count) {
        const int32_t p = ClampToInt(v);
        if (bHorizontal) {
            // A tick is drawn on both long edges, reaching 3 units inwards.
            pGraphics->DrawLine(&grey, p, TruncToInt(y), p, TruncToInt(y + 3.0f));
            pGraphics->DrawLine(&grey, p, TruncToInt(y + h), p, TruncToInt(y + h - 3.0f));
        } else {
            pGraphics->DrawLine(&grey, TruncToInt(x), p, TruncToInt(x + 3.0f), p);
            pGraphics->DrawLine(&grey, TruncToInt(x + w), p, TruncToInt(x + w - 3.0f), p);
        }
    }
}

void CDrawObject::DrawCommonShapeTrackBar(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawAnchorMarker(pGraphics, pPen);
}

void CDrawObject::BuildCommonShapePercentBarPath(GraphicsPath* pPath)
{
    const RectF r = ShapeRectF();
    // Position and size are truncated separately, so x = 10.7 with width 99.9 becomes 10 and 99.
    // The fill and the outline both use this path and therefore share the same edges.
    pPath->AddRectangle(Gdiplus::Rect(TruncToInt(r.X), TruncToInt(r.Y), TruncToInt(r.Width), TruncToInt(r.Height)));
}

void CDrawObject::FillCommonShapePercentBar(Graphics* pGraphics, Gdiplus::Brush*)
{
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    GraphicsPath bar;
    BuildCommonShapePercentBarPath(&bar);
    Gdiplus::SolidBrush upper{Color(kPercentUpper)};
    Gdiplus::SolidBrush lower{Color(kPercentLower)};
    pGraphics->FillPath(&upper, &bar);
    // Laid over the full bar to give it two tones, so it must follow the fill of the whole path
    // and come before the level.
    pGraphics->FillRectangle(&lower, TruncToInt(x), TruncToInt(y + h * 0.5f), TruncToInt(w), TruncToInt(h * 0.5f));
    // The level reaches from the bar's left edge to the anchor, over the full height. With the
    // anchor on or left of that edge its width is not positive and FillGradientRect skips it.
    const RectF level(float(TruncToInt(x)), float(TruncToInt(y)), float(TruncToInt(float(m_ptAnchor.x) - x)),
                      float(TruncToInt(h)));
    FillGradientRect(pGraphics, level, kPercentLevelTop, kPercentLevelBottom, Gdiplus::LinearGradientModeVertical,
                     level);
    Gdiplus::Pen grey(Color(kLightGrey), 1.0f);
    // Outlined last, so that the level doesn't cover the border.
    pGraphics->DrawPath(&grey, &bar);
}

QString CDrawObject::CommonShapePercentText() const
{
    const RectF r = ShapeRectF();
    // A bar without width has no level to show as a number.
    if (r.Width == 0.0f)
        return {};
    // A bar from 20 with width 200 and the anchor at 149 gives 129 * 100 / 200 = 64.5, shown as
    // "64%". The number isn't clamped: an anchor at 10 gives "-5%", and one beyond the right edge
    // more than 100.
    const int32_t percent = TruncToInt((float(m_ptAnchor.x) - r.X) * 100.0f / r.Width);
    return QString::asprintf("%d", percent) + QStringLiteral("%");
}

void CDrawObject::DrawCommonShapePercentBar(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    const RectF r = ShapeRectF();
    if (pPen) {
        GraphicsPath bar;
        BuildCommonShapePercentBarPath(&bar);
        pPen->SetColor(Color(kDarkGrey));
        pGraphics->DrawPath(pPen, &bar);
    }
    const QString text = CommonShapePercentText();
    if (!text.isEmpty()) {
        const Gdiplus::FontFamily family(u"Arial");
        const Gdiplus::Font font(&family, 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::StringFormat format;
        // The number sits at the right end of a 15-unit strip directly above the bar, centred
        // vertically in it.
        format.SetAlignment(Gdiplus::StringAlignmentFar);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::SolidBrush black{Color(0xFF000000)};
        pGraphics->DrawString(text, &font, RectF(r.X, r.Y - 15.0f, r.Width, 15.0f), &format, &black);
    }
    DrawAnchorMarker(pGraphics, pPen);
}

void CDrawObject::BuildCommonShapeGaugePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The default goes into the member and not a local, so building the path changes the object
    // and later readers see the sweep that was drawn.
    if (m_nShapeAngle == 0)
        m_nShapeAngle = 180;
    const int32_t S = m_nStartAngle;
    const int32_t N = m_nShapeAngle;
    const float a1 = CatalogRatio(m_fAdjust1);
    const float a2 = CatalogRatio(m_fAdjust2);
    // Half the shorter side, so the dial stays a circle centred in the rectangle whatever its
    // proportions.
    const float r = h < w ? h / 2.0f : w / 2.0f;
    const float cx = x + w / 2.0f;
    const float cy = y + h / 2.0f;

    // The band: the outer arc, the inner arc run backwards, closed.
    const float inset = 0.8f * r * a2;
    // With r = 100 and a2 = 0.5 the inset is 40, which leaves an inner radius of 60.
    pPath->AddArc(cx - r, cy - r, 2.0f * r, 2.0f * r, float(S), float(N));
    GraphicsPath inner;
    inner.AddArc(cx - r + inset, cy - r + inset, 2.0f * r - 2.0f * inset, 2.0f * r - 2.0f * inset, float(S), float(N));
    // Reversed, the inner arc begins at the angle where the outer one ends. The joining line then
    // crosses just the band's end, and CloseFigure adds the other end.
    inner.Reverse();
    pPath->AddPath(&inner, TRUE);
    pPath->CloseFigure();

    // Ticks every 2 degrees, the long ones every 10, each an out-and-back figure of its own.
    const int64_t last = int64_t(S) + std::min<int64_t>(N, 2 * (kMostGaugeTicks - 1));
    // Both ends are included: a sweep of 180 gives 91 ticks, and one of 400 is cut to 360, giving
    // 181. A negative sweep puts last before the start and yields none.
    for (int64_t i = S; i <= last; i += 2) {
        const float theta = float(i) * kPi / 180.0f;
        // Measured from the start angle and not from zero, so the first tick is long whatever the
        // start, and then every fifth one.
        const float k = (i - S) % 10 == 0 ? 14.0f : 7.0f;
        const PointF outer(cx + r * std::cos(theta), cy + r * std::sin(theta));
        const PointF innerPt(cx + (r - k) * std::cos(theta), cy + (r - k) * std::sin(theta));
        // Without a new figure, AddLine would connect this tick to the end of the previous one.
        pPath->StartFigure();
        pPath->AddLine(outer, innerPt);
        pPath->AddLine(innerPt, outer);
    }

    if (m_bFilled)
        return;
    // The needle's direction in degrees: start 180, sweep 180 and a1 = 0.25 give 225.
    const float phi = float(S) + float(N) * a1;
    // The hub's diameter grows with a2 and the width: a width of 200 and a2 = 0.5 give 8 + 2 = 10.
    const float D = 8.0f + 0.02f * a2 * w;
    const RectF hub(cx - D / 2.0f, cy - D / 2.0f, D, D);
    pPath->StartFigure();
    // Runs round the half of the hub facing away from the tip, ending at phi + 90. A line from
    // there to the tip and the closing line back to phi - 90 complete the needle.
    pPath->AddArc(hub, phi - 90.0f, -180.0f);
    PointF last2;
    pPath->GetLastPoint(&last2);
    const float phiRad = phi * kPi / 180.0f;
    // The needle shortens as a2 grows: r = 100 and a2 = 0.5 give 95.
    const float Ln = r - 0.1f * r * a2;
    pPath->AddLine(last2, PointF(cx + Ln * std::cos(phiRad), cy + Ln * std::sin(phiRad)));
    pPath->CloseFigure();
    GraphicsPath half;
    // The other half of the hub, on the needle's side. It is added forwards and then backwards
    // along the same curve, so it completes the circle's outline without enclosing any area.
    half.AddArc(hub, phi - 90.0f, 180.0f);
    pPath->AddPath(&half, FALSE);
    half.Reverse();
    pPath->AddPath(&half, TRUE);
}

void CDrawObject::DrawCommonShapeGauge(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    const RectF r = ShapeRectF();
    GraphicsPath dial;
    // Built before the pen is tested, so a sweep of 0 is stored as 180 even when nothing gets
    // drawn.
    BuildCommonShapeGaugePath(&dial, r.X, r.Y, r.Width, r.Height);
    ApplyPathEffects(&dial, nullptr);
    if (pPen)
        pGraphics->DrawPath(pPen, &dial);
}

void CDrawObject::AppendSliderTrack(GraphicsPath* pPath, int32_t right)
{
    // Starts one unit above the middle of the bounds: from 0 to 20 the 3-unit track covers 9 to
    // 12.
    const int32_t top = ClampToInt(int64_t(m_rcBounds.top) + (int64_t(m_rcBounds.bottom) - m_rcBounds.top) / 2 - 1);
    // This arc goes from the bottom round the left to the top, the next from the top round the
    // right to the bottom. The path joins them along the top edge, and closing the figure adds the
    // bottom edge.
    pPath->AddArc(m_rcBounds.left, top, 3, 3, 90.0f, 180.0f);
    pPath->AddArc(ClampToInt(int64_t(right) - 3), top, 3, 3, -90.0f, 180.0f);
    pPath->CloseFigure();
}

void CDrawObject::FillCommonShapeSlider(Graphics* pGraphics, Gdiplus::Brush*)
{
    GraphicsPath track;
    BuildCommonShapeSliderPath(&track);
    ApplyPathEffects(&track, nullptr);
    Gdiplus::SolidBrush trackFill{Color(m_nShapeKind == 53 ? kWhite : kSliderTrack)};
    pGraphics->FillPath(&trackFill, &track);
    // Kind 50 is a plain track without a level. Kinds 51 and 52 get a blue level over grey, 53 a
    // green one over white.
    if (m_nShapeKind < 51 || m_nShapeKind > 53)
        return;
    GraphicsPath level;
    // The level is the same rounded outline, ended at the anchor instead of the right edge.
    AppendSliderTrack(&level, m_ptAnchor.x);
    Gdiplus::SolidBrush levelFill{Color(m_nShapeKind == 53 ? kSliderGreen : kSliderBlue)};
    pGraphics->FillPath(&levelFill, &level);
}

void CDrawObject::DrawCommonShapeSlider(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    if (pPen) {
        GraphicsPath track;
        BuildCommonShapeSliderPath(&track);
        pGraphics->DrawPath(pPen, &track);
    }
    // Kinds 50 and 51 have a round knob, 14 units wide and centred on the anchor. Its white fill
    // is painted here, after the track's outline, so that the line doesn't show through it.
    if (m_nShapeKind == 50 || m_nShapeKind == 51) {
        const int32_t kx = ClampToInt(int64_t(m_ptAnchor.x) - 7);
        const int32_t ky = ClampToInt(int64_t(m_ptAnchor.y) - 7);
        Gdiplus::SolidBrush white{Color(kWhite)};
        pGraphics->FillEllipse(&white, kx, ky, 14, 14);
        if (pPen)
            pGraphics->DrawEllipse(pPen, kx, ky, 14, 14);
    }
    DrawAnchorMarker(pGraphics, pPen);
}
