#pragma once
// An arrow head for line ends: a triangle whose tip is the line's end point, `height` pen
// widths long and `width` pen widths across its base, the base optionally notched towards the
// tip by the middle inset. Filled, it is painted in the pen's brush; open, its two barbs are
// stroked with the pen. Either way the line under it ends in a triangle cap height / width pen
// widths short of the tip, where the head is as wide as the pen. Height or width 0 draws no head.
#include "platform/gdiplus/CustomLineCap.h"

namespace Gdiplus {

class AdjustableArrowCap : public CustomLineCap {
public:
    AdjustableArrowCap(REAL height, REAL width, BOOL isFilled = TRUE);

    CustomLineCap* Clone() const override;

    Status SetHeight(REAL height);
    REAL GetHeight() const { return m_height; }
    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }
    Status SetMiddleInset(REAL middleInset);
    REAL GetMiddleInset() const { return m_middleInset; }
    Status SetFillState(BOOL isFilled);
    BOOL IsFilled() const { return m_filled; }

private:
    void Rebuild();

    REAL m_height = 0;
    REAL m_width = 0;
    REAL m_middleInset = 0;
    BOOL m_filled = TRUE;
};

} // namespace Gdiplus
