#pragma once
// The 81 ready-made multi-stop gradients of the "Custom Fill Selection" dialog, in list order.
#include "core/GradientStops.h"

#include <cstdint>

struct GradientPreset {
    const char* pszName;
    int32_t nFillType;    // 2 linear, 3 path gradient, 4 radial, 7 conical
    int32_t nStyle;       // the gradient style the preset returns
    int32_t nBlock;       // its stop block in kGradientPresetBlocks, -1 none (conical)
};

struct GradientPresetBlock {
    int32_t nCount;
    uint32_t aColors[GradientStops::kMaxStops];
    float aPositions[GradientStops::kMaxStops];
    float fLastFactor;    // the factor of the last stop; every other stop in use has 1
};

extern const GradientPreset g_gradientPresets[81];
extern const GradientPresetBlock kGradientPresetBlocks[69];

constexpr int32_t kGradientPresetCount = 81;

// The stop block preset `index` loads (colour slots beyond the count opaque black); false for a
// preset without one or an index out of 0..80.
bool GradientPresetStops(int32_t index, GradientStops& stops);
