// The curve's bevel effects 7 to 14: a widened ridge, three blurred bitmap faces kept on the
// curve while its size stays, lit facets, a path-gradient face, the inner glow and an inner
// shadow.
#include "curves/CCurveObject.h"

#include "core/BlurFilters.h"
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/SavedClip.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Paints the curve's bevel effects, picking one painter by effect number and falling back to a
// plain fill and stroke for a warped outline or an unlisted number. The bitmap painters share one
// route: the picture held in m_hCacheBitmap is reused while its size matches the bounding box,
// otherwise it is painted, blurred and stored before it fills the outline. Facets, the bitmap face
// and the inner shadow get their raised top by drawing the outline's points towards a centre. The
// painters build the outline after moving the graphics' origin, so path coordinates are in the
// curve's own units.
Color Opaque(COLORREF c) { return Color::FromCOLORREF(c); }

// A bevel width as the painters use it: within the strokes an inward shadow ever lays.
int32_t BevelWidth(int32_t stored) { return std::clamp(stored, -CDiagramObject::kMaxInwardStrokes, CDiagramObject::kMaxInwardStrokes); }

// Where the lit face of the soft bevel moves by the light angle, in bevel widths.
struct LightShift {
    // The angle is compared for equality, so 225 finds a row and 226 finds none. sx and sy are
    // multiplied by the bevel width: at 315 with width 6 the face moves by (-6, 6), left and down.
    int32_t angle, sx, sy;
};
constexpr LightShift kLightShifts[] = {{180, 1, 0}, {225, 1, 1}, {270, 0, 1}, {315, -1, 1}, {0, -1, 0}};

// A COLORREF with its HLS lightness byte moved by `delta`, wrapping as a byte.
COLORREF ShiftLightness(COLORREF c, int32_t delta)
{
    // A COLORREF holds red in its low byte, while the converter is given red in the high one, so
    // the bytes are swapped here and swapped back on return.
    const int32_t rgb = (int32_t(GetRValue(c)) << 16) | (int32_t(GetGValue(c)) << 8) | int32_t(GetBValue(c));
    int32_t hls = RGBToHLS(rgb);
    // The sum is cut to a byte before it is merged, so it cannot carry into the other two HLS
    // components: lightness 240 moved by 40 gives 24, not 280.
    hls = (hls & ~0xFF) | int32_t(BYTE((hls & 0xFF) + delta));
    const int32_t back = HLSToRGB(hls);
    return RGB((back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF);
}

} // namespace

// Moves each outline point straight towards the centre by a fixed distance, which is not a
// parallel offset: sides facing the centre squarely move in further than slanted ones. A negative
// distance moves points outwards, and one longer than a point's way to the centre carries it past.
// The optional vectors receive the points before the move and their types, matching the result
// index by index.
GraphicsPath CCurveObject::InsetOutline(const GraphicsPath& path, float distance, const PointF& centre,
                                            std::vector<PointF>* outer, std::vector<BYTE>* types)
{
    GraphicsPath filled(path);
    // Outline works on the copy and may change the number of points, so a caller that needs
    // matching outer points must take them from `outer`, not from the path it passed in.
    filled.Outline(nullptr, 0.25f);
    std::vector<PointF> points = filled.Points();
    const std::vector<BYTE> kinds = filled.Types();
    if (outer)
        *outer = points;
    if (types)
        *types = kinds;
    for (PointF& p : points) {
        const float dx = centre.X - p.X, dy = centre.Y - p.Y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // A point on the centre has no direction to move in: it stays.
        if (length > 0.0f && std::isfinite(length)) {
            // With the centre at (50, 50), a point at (10, 50) and distance 5, dx and length are
            // both 40, so X becomes 10 + 5 / 40 * 40 = 15 and Y stays.
            p.X += distance / length * dx;
            p.Y += distance / length * dy;
        }
    }
    return GraphicsPath(points.data(), kinds.data(), int(points.size()));
}

void CCurveObject::DrawBevelEffect(Graphics& graphics)
{
    // A warped outline has no bevel: it paints as a plain fill and stroke.
    if (m_nWarpMode != 0) {
        DrawFillAndStroke(graphics);
        return;
    }
    switch (m_nEffect) {
    case 7: DrawBevelRidge(graphics); break;
    case 8: DrawBevelSoftBitmap(graphics); break;
    case 9: DrawBevelFacets(graphics); break;
    case 10: DrawBevelPathGradient(graphics); break;
    case 11: DrawBevelInnerBlur(graphics); break;
    case 12: DrawInnerGlow(&graphics); break;
    case 13: DrawBevelBitmapFace(graphics); break;
    case 14: DrawBevelInnerShadow(graphics); break;
    default: DrawFillAndStroke(graphics); break;
    }
}

// Fills two bands with opposed gradients along the light angle: a wide one running from fill to
// shadow colour, then an inset one running back. The opposition is what makes the edge look
// raised.
void CCurveObject::DrawBevelRidge(Graphics& graphics)
{
    TranslateToOrigin(graphics);
    const int32_t width = BevelWidth(m_nShadowOffsetX);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    // The gradient box reaches past the widened outline, which extends one width to each side.
    // Width 10 on a curve 100 wide gives d = 22 and a box from -22 to 122.
    const float d = float(width) * 2.2f;
    const RectF box(-d, -d, w + 2.0f * d, h + 2.0f * d);
    const float angle = float(m_nLightAngle);

    GraphicsPath ridge;
    {
        GraphicsPath scratch;
        BuildPath(&scratch);
        scratch.Widen(2.0f * float(width), nullptr, 0.25f);
        ridge.AddPath(&scratch, FALSE);
    }
    Gdiplus::LinearGradientBrush outer(box, Opaque(m_clrFill), Opaque(m_clrShadow), angle, FALSE);
    outer.SetWrapMode(Gdiplus::WrapModeTile);
    outer.SetGammaCorrection(TRUE);
    graphics.FillPath(&outer, &ridge);

    // Without the reset the second fill would cover the wide band again.
    ridge.Reset();
    {
        GraphicsPath scratch;
        BuildPath(&scratch);
        Pen inset(Opaque(m_clrShadow), float(width));
        inset.SetAlignment(Gdiplus::PenAlignmentInset);
        scratch.Widen(inset.GetWidenStyle(), nullptr, 0.25f);
        ridge.AddPath(&scratch, FALSE);
        ridge.CloseFigure();
    }
    Gdiplus::LinearGradientBrush inner(box, Opaque(m_clrShadow), Opaque(m_clrFill), angle, FALSE);
    inner.SetGammaCorrection(TRUE);
    // These styles fold the gradient: the shadow colour stands at both ends and the fill colour in
    // the middle.
    if (m_nGradientStyle == 3 || m_nGradientStyle == 4) {
        const float factors[3] = {0.0f, 1.0f, 0.0f};
        const float positions[3] = {0.0f, 0.5f, 1.0f};
        inner.SetBlend(factors, positions, 3);
    }
    ApplyPathEffects(&ridge);
    graphics.FillPath(&inner, &ridge);
}

// Tells whether the kept bitmap can be used again. Size is the one thing compared; colours, light
// angle and bevel width play no part. A bitmap of another size is deleted and its handle cleared,
// so a new one can be stored without leaking it.
bool CCurveObject::BevelBitmapFits(int32_t width, int32_t height)
{
    if (!m_hCacheBitmap)
        return false;
    const QImage& image = m_hCacheBitmap->Image();
    if (image.width() == width && image.height() == height)
        return true;
    DeleteObject(m_hCacheBitmap);
    m_hCacheBitmap = nullptr;
    return false;
}

// Needs a bitmap in m_hCacheBitmap, which is dereferenced without a test; PaintBevelBitmap calls
// this after finding or building one.
void CCurveObject::FillWithBevelBitmap(Graphics& graphics, GraphicsPath& path)
{
    // The kept pixels are opaque already: shared, not copied, on every repaint.
    const QImage& kept = m_hCacheBitmap->Image();
    Gdiplus::Bitmap picture = kept.format() == QImage::Format_RGB32 ? Gdiplus::Bitmap(kept)
                                                                    : Gdiplus::Bitmap(m_hCacheBitmap, nullptr);
    // An outline within the picture needs no tiling: the picture is drawn at once inside it.
    RectF box;
    path.GetBounds(&box);
    const QImage* pixels = picture.GetNativeImage();
    if (pixels && box.X >= 0.0f && box.Y >= 0.0f && box.X + box.Width <= float(pixels->width()) &&
        box.Y + box.Height <= float(pixels->height())) {
        SavedClip clip(graphics);
        clip.ClipTo(&path);
        graphics.DrawImage(&picture, 0, 0);
        clip.Restore();
        return;
    }
    // An outline reaching outside the picture, for instance starting at X = -1, is filled with the
    // picture repeated.
    Gdiplus::TextureBrush brush(&picture, Gdiplus::WrapModeTile);
    graphics.FillPath(&brush, &path);
}

// Paints the unblurred picture, turns it into an HBITMAP held by the curve and blurs that in
// place. On failure it returns false and stores nothing.
bool CCurveObject::BuildBevelBitmap(GraphicsPath& path, int32_t width, int32_t height, bool innerBlur)
{
    Gdiplus::Bitmap picture(width, height, Gdiplus::PixelFormat32bppRGB);
    if (!picture.IsValid())
        return false;
    const int32_t d = BevelWidth(m_nShadowOffsetX);
    {
        // The inner scope ends the drawing on the picture before GetHBITMAP reads it.
        Graphics g(&picture);
        Gdiplus::SolidBrush ground(Opaque(m_clrShadow));
        g.FillRectangle(&ground, 0, 0, width, height);
        // Must come before m_pTextureBrush is read for the face brush.
        PrepareTexture();
        Gdiplus::SolidBrush face(Opaque(m_clrFill));
        Gdiplus::Brush* faceBrush = m_nFillType == 5 && m_pTextureBrush ? static_cast<Gdiplus::Brush*>(m_pTextureBrush)
                                                                        : &face;
        if (innerBlur) {
            g.FillPath(faceBrush, &path);
            Pen rim(Opaque(m_clrShadow), 2.0f);
            g.DrawPath(&rim, &path);
            // The rim above is drawn unclipped and shows on both sides of the outline. From here
            // the clip hides the outer half of the edge stroke, so a width of 10 shows as 5.
            g.SetClip(&path);
            Pen edge(Opaque(m_clrLine), float(BevelWidth(m_nShadowOffsetY)));
            g.DrawPath(&edge, &path);
        } else {
            // Turns a percentage into an alpha: 50 gives 127.5, cut to 127.
            const float level = float(m_nLightIntensity) / 100.0f * 255.0f;
            Gdiplus::SolidBrush highlight(Color(BYTE(TruncToInt(level)), 255, 255, 255));
            g.FillPath(&highlight, &path);
            g.SetClip(&path);
            // An angle without a table row keeps this shift, the same as for 225.
            int32_t sx = 1, sy = 1;
            for (const LightShift& l : kLightShifts)
                if (l.angle == m_nLightAngle)
                    sx = l.sx, sy = l.sy;
            GraphicsPath lit(path);
            Gdiplus::Matrix shift;
            shift.Translate(float(sx * d), float(sy * d));
            lit.Transform(&shift);
            // The shifted face leaves a strip of the white highlight uncovered on the side it
            // moved away from; a shift right and down leaves it at the top left.
            g.FillPath(faceBrush, &lit);
            Pen rim(Opaque(m_clrShadow), float(d));
            g.DrawPath(&rim, &lit);
        }
    }
    HBITMAP hbm = nullptr;
    if (picture.GetHBITMAP(Opaque(m_clrLine), &hbm) != Gdiplus::Ok || !hbm)
        return false;
    m_hCacheBitmap = hbm;
    ++m_nBevelBitmapBuilds;
    // A blur wider than the picture changes nothing more.
    const int32_t radius = std::min(std::abs(d), std::max(width, height));
    GaussianBlurBitmap(PixelViewOf(*m_hCacheBitmap), float(radius), m_nEffectStyle);
    return true;
}

// Returns false when nothing was painted, which lets the caller restore its state and paint
// plainly. The size check runs first, and a build follows when it fails.
bool CCurveObject::PaintBevelBitmap(Graphics& graphics, GraphicsPath& path, bool innerBlur)
{
    const CRect box = GetBoundingRect();
    const int32_t width = box.Width(), height = box.Height();
    // A curve without area has no bitmap to make.
    if (width < 1 || height < 1)
        return false;
    if (!BevelBitmapFits(width, height) && !BuildBevelBitmap(path, width, height, innerBlur))
        return false;
    FillWithBevelBitmap(graphics, path);
    return true;
}

void CCurveObject::DrawBevelSoftBitmap(Graphics& graphics) { DrawBevelBitmapOnly(graphics, false); }

void CCurveObject::DrawBevelInnerBlur(Graphics& graphics) { DrawBevelBitmapOnly(graphics, true); }

void CCurveObject::DrawBevelBitmapOnly(Graphics& graphics, bool innerBlur)
{
    // Saved before the origin moves, so the plain fallback starts from the caller's transform.
    const Gdiplus::GraphicsState state = graphics.Save();
    TranslateToOrigin(graphics);
    GraphicsPath path;
    BuildPath(&path);
    if (PaintBevelBitmap(graphics, path, innerBlur))
        return;
    // No area for a bitmap: the curve is painted plainly.
    graphics.Restore(state);
    DrawFillAndStroke(graphics);
}

void CCurveObject::DrawBevelBitmapFace(Graphics& graphics)
{
    const Gdiplus::GraphicsState state = graphics.Save();
    TranslateToOrigin(graphics);
    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    const PointF centre(float(m_rcBounds.Width()) / 2.0f, float(m_rcBounds.Height()) / 2.0f);
    // The blurred picture fills the whole outline first; this smaller face then covers its middle,
    // leaving a blurred band around it.
    GraphicsPath face = InsetOutline(path, float(BevelWidth(m_nShadowOffsetX)), centre);
    if (!PaintBevelBitmap(graphics, path, false)) {
        graphics.Restore(state);
        DrawFillAndStroke(graphics);
        return;
    }
    Gdiplus::SolidBrush fill(Opaque(m_clrFill));
    graphics.FillPath(&fill, &face);
    Pen line(Opaque(m_clrLine), 1.0f);
    graphics.DrawPath(&line, &face);
}

// Joins each outer segment to its inset counterpart as one facet, painted in a shade that changes
// from facet to facet, then paints the inset top over them.
void CCurveObject::DrawBevelFacets(Graphics& graphics)
{
    TranslateToOrigin(graphics);
    const float w = float(m_rcBounds.Width()), h = float(m_rcBounds.Height());
    const PointF centre = m_bGrouped ? PointF(float(m_rcGroup.Width()) / 2.0f, float(m_rcGroup.Height()) / 2.0f)
                                     : PointF(w / 2.0f, h / 2.0f);
    const Color light = Opaque(ShiftLightness(m_clrFill, 40));

    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    std::vector<PointF> o;
    std::vector<BYTE> types;
    GraphicsPath top = InsetOutline(path, float(BevelWidth(m_nShadowOffsetX)), centre, &o, &types);
    const std::vector<PointF>& in = top.Points();
    const size_t n = o.size();
    // The facets pair both lists by index, so unequal or empty lists paint nothing.
    if (n == 0 || in.size() != n)
        return;

    COLORREF shade = m_clrShadow;
    const int32_t step = m_nCurveKind == CURVE_POLYLINE ? 30 : 2;
    auto paintFacet = [&](GraphicsPath& facet) {
        Gdiplus::SolidBrush brush(Opaque(shade));
        Pen pen(Opaque(shade), 1.0f);
        graphics.FillPath(&brush, &facet);
        graphics.DrawPath(&pen, &facet);
    };
    for (size_t j = 1; j < n;) {
        if (types[j] == Gdiplus::PathPointTypeStart) {
            ++j;
            continue;
        }
        GraphicsPath facet;
        size_t advance = 1;
        // A Bezier segment takes three points. The outer curve runs forwards and the inner one
        // backwards, so they close into one band: j = 1 uses points 0 to 3, and the next facet
        // starts at j = 4.
        if ((types[j] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier && j + 2 < n) {
            facet.AddBezier(o[j - 1], o[j], o[j + 1], o[j + 2]);
            facet.AddBezier(in[j + 2], in[j + 1], in[j], in[j - 1]);
            facet.CloseFigure();
            advance = 3;
        } else {
            const PointF quad[4] = {o[j - 1], o[j], in[j], in[j - 1]};
            facet.AddPolygon(quad, 4);
        }
        paintFacet(facet);
        // Changed after painting, so the first facet has the plain shadow colour. For a polyline
        // with n = 5 the lightness offsets of the four facets are 0, 30, 60 and 30, and the
        // closing facet is back at 0.
        shade = ShiftLightness(shade, j > n / 2 ? -step : step);
        j += advance;
    }
    GraphicsPath closing;
    const PointF last[4] = {o[n - 1], o[0], in[0], in[n - 1]};
    closing.AddLines(last, 4);
    closing.CloseFigure();
    paintFacet(closing);

    if (m_nEffectStyle == 8) {
        Gdiplus::SolidBrush fill(Opaque(m_clrFill));
        graphics.FillPath(&fill, &top);
    } else {
        Gdiplus::LinearGradientBrush face(RectF(0.0f, 0.0f, w, h), Opaque(m_clrFill), light, float(m_nLightAngle), FALSE);
        face.SetWrapMode(Gdiplus::WrapModeTile);
        face.SetGammaCorrection(TRUE);
        // A factor of 1 means the lighter colour, so `lit` brightens both ends and `dim`, used for
        // style 9, brightens the middle.
        const float lit[3] = {1.0f, 0.0f, 1.0f};
        const float dim[3] = {0.0f, 1.0f, 0.0f};
        const float positions[3] = {0.0f, 0.5f, 1.0f};
        face.SetBlend(m_nEffectStyle == 9 ? dim : lit, positions, 3);
        graphics.FillPath(&face, &top);
    }
    Pen rim(Opaque(m_clrFill), 1.0f);
    graphics.DrawPath(&rim, &top);
}

void CCurveObject::DrawBevelPathGradient(Graphics& graphics)
{
    TranslateToOrigin(graphics);
    GraphicsPath path;
    BuildPath(&path);
    ApplyPathEffects(&path);
    switch (m_nEffectStyle) {
    case 10: m_fFocusScaleX = m_fFocusScaleY = 0.85f; break;
    case 11: m_fFocusScaleX = m_fFocusScaleY = 0.75f; break;
    case 12: m_fFocusScaleX = m_fFocusScaleY = 0.65f; break;
    default: break;
    }
    // These values are stored in the curve itself, so they remain set after the paint, as do the
    // focus scales chosen above.
    m_fGradientOffsetX = 0.0f;
    m_fGradientOffsetY = 0.0f;
    m_nFillType = 3;
    m_nGradientStyle = 23;
    // A face from the fill colour at the centre to the shadow colour at the rim, drawn in by
    // the focus scales.
    Gdiplus::PathGradientBrush brush(&path);
    brush.SetCenterColor(Opaque(m_clrFill));
    const Gdiplus::INT rim = brush.GetPointCount();
    // Holds at least one colour even if the brush reports no points.
    const std::vector<Color> surround(size_t(std::max(rim, 1)), Opaque(m_clrShadow));
    Gdiplus::INT count = rim;
    brush.SetSurroundColors(surround.data(), &count);
    brush.SetFocusScales(m_fFocusScaleX, m_fFocusScaleY);
    graphics.FillPath(&brush, &path);
    Pen line(Opaque(m_clrLine), 1.0f);
    graphics.DrawPath(&line, &path);
}

void CCurveObject::DrawBevelInnerShadow(Graphics& graphics)
{
    Gdiplus::SolidBrush fill(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    PrepareTexture();
    Gdiplus::Brush* faceBrush = m_nFillType == 5 && m_pTextureBrush ? static_cast<Gdiplus::Brush*>(m_pTextureBrush)
                                                                    : &fill;
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL)
        graphics.TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));
    GraphicsPath path;
    BuildPath(&path, ToRectF(m_rcBounds), 0.0f);
    ApplyPathEffects(&path);
    GraphicsPath kept(path);
    // Negative offsets become 0 here, which skips the shadow loop and leaves the face uninset.
    const int32_t d = std::clamp(m_nShadowOffsetX, 0, CDiagramObject::kMaxInwardStrokes);

    SavedClip clip(graphics);
    clip.ClipTo(&kept);
    graphics.FillPath(faceBrush, &kept);
    Pen shadow(Opaque(m_clrShadow), 1.0f);
    shadow.SetLineJoin(Gdiplus::LineJoinRound);
    // Strokes go from wide and faint to narrow and stronger, and their overlap darkens towards the
    // outline. For d = 4 the widths are 8, 6, 4, 2 with alphas 0, 2, 4, 6; the clip keeps the
    // inner half of each.
    for (int32_t k = d; k >= 1; --k) {
        shadow.SetColor(Color::FromCOLORREF(m_clrShadow, BYTE(2 * (d - k))));
        shadow.SetWidth(float(2 * k));
        graphics.DrawPath(&shadow, &path);
    }
    // The clip ends before the line is drawn, or the outer half of its stroke would be cut off.
    clip.Restore();
    Pen line(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), 1.0f);
    graphics.DrawPath(&line, &kept);
    const PointF centre(float(m_rcBounds.Width()) / 2.0f, float(m_rcBounds.Height()) / 2.0f);
    GraphicsPath face = InsetOutline(path, float(d), centre);
    graphics.FillPath(&fill, &face);
    graphics.DrawPath(&line, &face);
    graphics.ResetTransform();
}
