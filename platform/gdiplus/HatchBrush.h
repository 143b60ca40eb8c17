#pragma once
// An 8x8 two-colour pattern fixed to device pixels: the world transform neither scales nor
// turns it, and its phase follows the target's pixel grid (plus the rendering origin).
#include "platform/gdiplus/Brush.h"

#include <array>
#include <string_view>

namespace Gdiplus {

enum HatchStyle : int32_t {
    HatchStyleHorizontal = 0, HatchStyleVertical, HatchStyleForwardDiagonal, HatchStyleBackwardDiagonal,
    HatchStyleCross, HatchStyleDiagonalCross, HatchStyle05Percent, HatchStyle10Percent, HatchStyle20Percent,
    HatchStyle25Percent, HatchStyle30Percent, HatchStyle40Percent, HatchStyle50Percent, HatchStyle60Percent,
    HatchStyle70Percent, HatchStyle75Percent, HatchStyle80Percent, HatchStyle90Percent,
    HatchStyleLightDownwardDiagonal, HatchStyleLightUpwardDiagonal, HatchStyleDarkDownwardDiagonal,
    HatchStyleDarkUpwardDiagonal, HatchStyleWideDownwardDiagonal, HatchStyleWideUpwardDiagonal,
    HatchStyleLightVertical, HatchStyleLightHorizontal, HatchStyleNarrowVertical, HatchStyleNarrowHorizontal,
    HatchStyleDarkVertical, HatchStyleDarkHorizontal, HatchStyleDashedDownwardDiagonal,
    HatchStyleDashedUpwardDiagonal, HatchStyleDashedHorizontal, HatchStyleDashedVertical, HatchStyleSmallConfetti,
    HatchStyleLargeConfetti, HatchStyleZigZag, HatchStyleWave, HatchStyleDiagonalBrick, HatchStyleHorizontalBrick,
    HatchStyleWeave, HatchStylePlaid, HatchStyleDivot, HatchStyleDottedGrid, HatchStyleDottedDiamond,
    HatchStyleShingle, HatchStyleTrellis, HatchStyleSphere, HatchStyleSmallGrid, HatchStyleSmallCheckerBoard,
    HatchStyleLargeCheckerBoard, HatchStyleOutlinedDiamond, HatchStyleSolidDiamond,
    HatchStyleTotal = 53,
};

class HatchBrush : public Brush {
public:
    // A style outside 0..52 makes an invalid brush that fills nothing.
    HatchBrush(HatchStyle style, const Color& foreColor, const Color& backColor = Color(0xFF000000u));
    Brush* Clone() const override { return new HatchBrush(*this); }

    HatchStyle GetHatchStyle() const { return m_style; }
    Status GetForegroundColor(Color* color) const;
    Status GetBackgroundColor(Color* color) const;
    bool IsValid() const { return m_valid; }

    // The style's 8 rows of 8 pixels, top to bottom: '#' foreground, '.' background, '+' a
    // quarter and 'x' most of the way to the foreground; empty rows for an invalid style.
    static std::array<std::string_view, 8> PatternRows(int style);
    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;

private:
    HatchStyle m_style;
    Color m_fore;
    Color m_back;
    bool m_valid;
};

} // namespace Gdiplus
