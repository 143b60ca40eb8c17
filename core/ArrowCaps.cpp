#include "core/ArrowCaps.h"

#include "platform/gdiplus/AdjustableArrowCap.h"

void ApplyArrowCapCode(Gdiplus::Pen& pen, bool start, int32_t code, int32_t width, int32_t length, float notchInset,
                       float kiteInset)
{
    Gdiplus::AdjustableArrowCap cap(8.0f, 4.0f, TRUE);
    auto place = [&] { start ? pen.SetCustomStartCap(&cap) : pen.SetCustomEndCap(&cap); };
    switch (code) {
    case 1:
        cap.SetWidth(0.0f);
        cap.SetHeight(0.0f);
        place();
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        cap.SetWidth(float(width));
        cap.SetHeight(float(length));
        if (code == 3)
            cap.SetFillState(FALSE);
        if (code == 4)
            cap.SetMiddleInset(notchInset);
        if (code == 5)
            cap.SetMiddleInset(kiteInset);
        place();
        break;
    case 6: start ? pen.SetStartCap(Gdiplus::LineCapRoundAnchor) : pen.SetEndCap(Gdiplus::LineCapRoundAnchor); break;
    default: break;
    }
}
