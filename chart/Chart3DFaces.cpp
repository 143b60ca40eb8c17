/*
 * Builds and paints the faces of 3D chart bodies from integer coordinates: a front rectangle, the
 * top and side of a block, and a column turned so that one edge faces the viewer. The block and
 * column functions work out the corner points and hand them to the gradient or solid face helpers,
 * which fill first and stroke the outline over the fill. A block's front is not drawn with its top
 * and side, so a caller paints it separately. No state is kept between calls; graphics, colours
 * and pens come from the caller.
 */
#include "chart/Chart3DFaces.h"

#include "core/ColorHelpers.h"
#include "chart/ChartPaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

namespace {

// Widens the result so that the corner arithmetic is done in 64 bits; the range is still that of
// ChartTrunc.
int64_t ChartTruncWide(double v) { return ChartTrunc(v); }

} // namespace

COLORREF ChartFaceShade(COLORREF color, int32_t amount)
{
    // COLORREF holds red in the low byte, the HLS helpers take 0x00RRGGBB.
    const int32_t rgb = int32_t(GetRValue(color)) << 16 | int32_t(GetGValue(color)) << 8 | GetBValue(color);
    const int32_t hls = RGBToHLS(rgb);
    // A positive amount darkens: 100 less 30 gives 70, and 20 less 30 stops at 0. There is no
    // upper limit, so the result must not pass 255, where it would run into the next byte.
    int32_t lightness = (hls & 0xFF) - amount;
    if (lightness < 0)
        lightness = 0;
    const int32_t shade = HLSToRGB((hls & 0xFFFF00) | lightness);
    return RGB((shade >> 16) & 0xFF, (shade >> 8) & 0xFF, shade & 0xFF);
}

// GDI+ does not draw rectangles of negative size, so a bar running the other way is turned round:
// a top of 200 with a height of -50 becomes a top of 150 with a height of 50.
Gdiplus::RectF FrontRect(int64_t x, int64_t top, int64_t w, int64_t h)
{
    if (h < 0) {
        top += h;
        h = -h;
    }
    if (w < 0) {
        x += w;
        w = -w;
    }
    return Gdiplus::RectF(float(x), float(top), float(w), float(h));
}

void DrawFrontFace(Gdiplus::Graphics* pGraphics, const Gdiplus::RectF& rect, Gdiplus::Color fill,
                   const Gdiplus::Pen& outline)
{
    const Gdiplus::SolidBrush brush(fill);
    pGraphics->FillRectangle(&brush, rect);
    pGraphics->DrawRectangle(&outline, rect);
}

// `on` sets where the gradient runs, independently of the polygon, so several faces can share one
// run. Parts of the face outside it get the gradient repeated.
void DrawGradientFace(Gdiplus::Graphics* pGraphics, const Gdiplus::Point (&face)[4], const Gdiplus::RectF& on,
                      Gdiplus::Color from, Gdiplus::Color to, bool vertical, bool gamma, const Gdiplus::Pen& outline)
{
    Gdiplus::LinearGradientBrush brush(on, from, to,
                                       vertical ? Gdiplus::LinearGradientModeVertical
                                                : Gdiplus::LinearGradientModeHorizontal);
    brush.SetWrapMode(Gdiplus::WrapModeTile);
    if (gamma)
        brush.SetGammaCorrection(TRUE);
    pGraphics->FillPolygon(&brush, face, 4);
    pGraphics->DrawPolygon(&outline, face, 4);
}

void DrawSolidFace(Gdiplus::Graphics* pGraphics, const Gdiplus::Point (&face)[4], Gdiplus::Color fill,
                   const Gdiplus::Pen& outline)
{
    const Gdiplus::SolidBrush brush(fill);
    pGraphics->FillPolygon(&brush, face, 4);
    pGraphics->DrawPolygon(&outline, face, 4);
}

void DrawBlockTopAndSide(Gdiplus::Graphics* pGraphics, int64_t x, int64_t top, int64_t foot, int64_t w, int64_t d,
                         const Gdiplus::RectF& topOn, Gdiplus::Color c, Gdiplus::Color back, const Gdiplus::Pen& outline)
{
    // The depth goes right and up by d. For x 10, top 50, w 20 and d 8 the corners are (10, 50),
    // (30, 50), (38, 42) and (18, 42).
    const Gdiplus::Point topFace[] = {FacePoint(x, top), FacePoint(x + w, top), FacePoint(x + w + d, top - d),
                                      FacePoint(x + d, top - d)};
    DrawGradientFace(pGraphics, topFace, topOn, back, c, true, true, outline);
    const Gdiplus::Point side[] = {FacePoint(x + w, top), FacePoint(x + w + d, top - d), FacePoint(x + w + d, foot - d),
                                   FacePoint(x + w, foot)};
    // Exactly the side's bounds: it starts at the raised back corner, so the height is the body's
    // plus d.
    const Gdiplus::RectF sideOn(float(x + w), float(top - d), float(d), float(foot - top + d));
    DrawGradientFace(pGraphics, side, sideOn, c, back, false, false, outline);
}

void DrawTurnedColumn(Gdiplus::Graphics* pGraphics, int64_t x, int64_t top, int64_t foot, int32_t w, Gdiplus::Color c,
                      Gdiplus::Color shade, const Gdiplus::Pen& outline)
{
    const double mid = double(x) + 0.5 * w;
    const int64_t mx = ChartTruncWide(mid), ml = ChartTruncWide(mid - 1);
    const int64_t hw = ChartTruncWide(0.5 * w + 5);
    // The area starts just left of the middle and covers the right half; the left half gets its
    // colours from the tiled repeat. With x 100 and w 40 it spans 119 to 144, and the repeat
    // before it spans 94 to 119.
    const Gdiplus::RectF on(float(ml), float(top - 10), float(hw), float(foot - top + 10));
    const Gdiplus::Point left[] = {FacePoint(x, top - 10), FacePoint(mx, top), FacePoint(mx, foot), FacePoint(x, foot - 10)};
    // The colours are swapped between the left and right faces, so both are at `c` by the middle
    // edge and move towards `shade` outwards.
    DrawGradientFace(pGraphics, left, on, shade, c, false, false, outline);
    // The top is a diamond 20 high whose front corner is at `top`, so the column reaches 20 above
    // the value passed in.
    const Gdiplus::Point diamond[] = {FacePoint(x, top - 10), FacePoint(mx, top), FacePoint(x + w, top - 10),
                                      FacePoint(mx, top - 20)};
    DrawSolidFace(pGraphics, diamond, c, outline);
    const Gdiplus::Point right[] = {FacePoint(mx, top), FacePoint(x + w, top - 10), FacePoint(x + w, foot - 10),
                                    FacePoint(mx, foot)};
    DrawGradientFace(pGraphics, right, on, c, shade, false, false, outline);
}
