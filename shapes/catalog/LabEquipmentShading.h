#pragma once
// What the two laboratory libraries share: whole-unit values, the shape's colours made opaque,
// the metal and rubber shading of their gradients, the stopcock's figures and the diamond of
// the level handle.
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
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

// A stopcock seen from the side, left to right: a stub, a capsule, the barrel, a capsule, a
// stub and the handle; offsets from the tap's centre c and its top s, in whole units.
struct StopcockSizes {
    float stubLeft, stubTop, stubW, stubH;
    float capsuleLeft, capsuleTop, capsuleBottom, capsule;
    float barrelLeft, barrelTop, barrelW, barrelH;
    float capsuleRight, stubRight;
    float handleLeft, handleTop, handleW, handleH;
};

// A capsule of two half-circle arcs on boxes `size` wide at `top` and `bottom`, closed.
inline void AddCapsule(Gdiplus::GraphicsPath& p, float left, float top, float bottom, float size)
{
    p.AddArc(I(left), I(top), I(size), I(size), 180.0f, 180.0f);
    p.AddArc(I(left), I(bottom), I(size), I(size), 0.0f, 180.0f);
    p.CloseFigure();
}

inline void AddStopcock(Gdiplus::GraphicsPath& p, float c, float s, const StopcockSizes& k)
{
    const auto capsule = [&](float left) { AddCapsule(p, c + left, s + k.capsuleTop, s + k.capsuleBottom, k.capsule); };
    p.AddRectangle(Gdiplus::Rect(I(c + k.stubLeft), I(s + k.stubTop), I(k.stubW), I(k.stubH)));
    capsule(k.capsuleLeft);
    p.AddRectangle(Gdiplus::Rect(I(c + k.barrelLeft), I(s + k.barrelTop), I(k.barrelW), I(k.barrelH)));
    capsule(k.capsuleRight);
    p.AddRectangle(Gdiplus::Rect(I(c + k.stubRight), I(s + k.stubTop), I(k.stubW), I(k.stubH)));
    p.AddEllipse(I(c + k.handleLeft), I(s + k.handleTop), I(k.handleW), I(k.handleH));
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
