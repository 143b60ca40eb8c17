#pragma once
// The arrowheads that curves and connectors put on their line ends by code: 1 none (a cap of
// no size), 2 filled arrow, 3 open arrow, 4 notched, 5 kite, 6 round anchor. Sizes count in pen
// widths; the two kinds of object work out the insets of 4 and 5 each in their own way.
#include "platform/gdiplus/Pen.h"

#include <cstdint>

// Sets the start or end cap of `pen` for `code`; any other code leaves the cap as it is.
void ApplyArrowCapCode(Gdiplus::Pen& pen, bool start, int32_t code, int32_t width, int32_t length, float notchInset,
                       float kiteInset);
