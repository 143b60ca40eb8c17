#pragma once
// What the two laboratory libraries share: whole-unit values, the shape's colours made opaque,
// the metal and rubber shading of their gradients, and the diamond of the level handle.
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

namespace lab {

inline int32_t I(float v)
{
    return TruncToInt(v);
}

inline Gdiplus::Color Opaque(COLORREF c)
{
    return Gdiplus::Color::FromCOLORREF(c, 255);
}

// Every darker part of these libraries: the colour's lightness lowered by 40 (0x00RRGGBB).
inline Gdiplus::Color Shade(COLORREF c)
{
    return Gdiplus::Color(0xFF000000 | DarkenColor(c, 40));
}

// Polished metal: the colour at the near edge, the shade in the middle, half-way at the far edge.
inline void SetMetalBlend(Gdiplus::LinearGradientBrush& brush)
{
    static constexpr float kFactors[] = {0.0f, 1.0f, 0.5f};
    static constexpr float kPositions[] = {0.0f, 0.5f, 1.0f};
    brush.SetBlend(kFactors, kPositions, 3);
}

// A rubber hose: the shade at both edges, half-way along the middle.
inline void SetTubeBlend(Gdiplus::LinearGradientBrush& brush)
{
    static constexpr float kFactors[] = {1.0f, 0.5f, 1.0f};
    static constexpr float kPositions[] = {0.0f, 0.5f, 1.0f};
    brush.SetBlend(kFactors, kPositions, 3);
}

// The red diamond that marks the adjustable point.
inline void LevelHandle(Gdiplus::Graphics* g, Gdiplus::Pen* pen, int32_t ax, int32_t ay)
{
    const auto at = [](int32_t v, int d) { return ClampToInt(int64_t(v) + d); };
    const Gdiplus::Point diamond[] = {{ax, at(ay, -4)}, {at(ax, 4), ay}, {ax, at(ay, 4)}, {at(ax, -4), ay}};
    Gdiplus::SolidBrush red(Gdiplus::Color(0xFFFF0000));
    g->FillPolygon(&red, diamond, 4);
    g->DrawPolygon(pen, diamond, 4);
}

} // namespace lab
