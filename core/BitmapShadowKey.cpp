#include "core/BitmapShadowKey.h"

namespace {

bool SameStops(const GradientStops& a, const GradientStops& b)
{
    const int32_t n = a.UsedCount();
    if (n != b.UsedCount())
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (a.aColors[i] != b.aColors[i] || a.aPositions[i] != b.aPositions[i] || a.aFactors[i] != b.aFactors[i])
            return false;
    return true;
}

} // namespace

bool BitmapShadowKey::operator==(const BitmapShadowKey& o) const
{
    return outline == o.outline && rcBounding == o.rcBounding && nMargin == o.nMargin && nBlurRadius == o.nBlurRadius &&
           nEffectStyle == o.nEffectStyle && bFilled == o.bFilled && bNoOutline == o.bNoOutline &&
           nFillType == o.nFillType && clrFill == o.clrFill && clrFill2 == o.clrFill2 && clrLine == o.clrLine &&
           byFillAlpha == o.byFillAlpha && byFill1Alpha == o.byFill1Alpha && byFill2Alpha == o.byFill2Alpha &&
           byLineAlpha == o.byLineAlpha && fLineWidth == o.fLineWidth && nGradientStyle == o.nGradientStyle &&
           fFocusScaleX == o.fFocusScaleX && fFocusScaleY == o.fFocusScaleY &&
           fGradientOffsetX == o.fGradientOffsetX && fGradientOffsetY == o.fGradientOffsetY &&
           ptGradientCenter.X == o.ptGradientCenter.X && ptGradientCenter.Y == o.ptGradientCenter.Y &&
           fGradientRadius == o.fGradientRadius && SameStops(gradient, o.gradient);
}
