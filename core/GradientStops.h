#pragma once
// The custom multi-stop gradient of a page object (gradient style 15). Stored and copied as
// one block; files and dialogs may carry any count, so readers go through UsedCount().
#include "platform/mfc/WinTypes.h"

#include <cstdint>

struct GradientStops {
    static constexpr int32_t kMaxStops = 10;

    uint32_t aColors[kMaxStops];   // ARGB stop colours
    float aPositions[kMaxStops];   // 0..1 along the gradient
    float aFactors[kMaxStops];     // blend factors
    int32_t nCount = 0;            // stops in use

    GradientStops()
    {
        for (int32_t i = 0; i < kMaxStops; ++i) {
            aColors[i] = 0xFF000000;
            aPositions[i] = 0.0f;
            aFactors[i] = 0.0f;
        }
    }

    // The number of stops that may be read: nCount limited to 0..10, so a damaged file or a
    // dialog never makes a painter read past the arrays or before them.
    int32_t UsedCount() const { return nCount < 0 ? 0 : (nCount > kMaxStops ? kMaxStops : nCount); }
};
