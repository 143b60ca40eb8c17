#include "chart/Chart3DFaces.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

COLORREF ChartFaceShade(COLORREF color, int32_t amount)
{
    // COLORREF holds red in the low byte, the HLS helpers take 0x00RRGGBB.
    const int32_t rgb = int32_t(GetRValue(color)) << 16 | int32_t(GetGValue(color)) << 8 | GetBValue(color);
    const int32_t hls = RGBToHLS(rgb);
    int32_t lightness = (hls & 0xFF) - amount;
    if (lightness < 0)
        lightness = 0;
    const int32_t shade = HLSToRGB((hls & 0xFFFF00) | lightness);
    return RGB((shade >> 16) & 0xFF, (shade >> 8) & 0xFF, shade & 0xFF);
}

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
