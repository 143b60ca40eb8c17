#pragma once
// Tables and free functions of the page view's editing commands.
#include <cstdint>

// The "Freehand Draw Smoothing" presets: each command sets the page's smoothing step, the
// least distance in page units between the points a freehand stroke keeps.
struct SmoothingPreset {
    int32_t nCommand;
    const char* pszMenuText;
    int32_t nValue;
};

static constexpr SmoothingPreset kSmoothingPresets[] = {
    {33630, "0", 0},    {33958, "1", 1},    {33959, "3", 3},    {33613, "5", 5},
    {33614, "10", 10},  {33615, "20", 20},  {33616, "30", 30},  {33617, "50", 50},
    {33618, "80", 80},  {33633, "100", 100}, {34011, "120", 120}, {34012, "150", 150},
};

// "No 3D Effect" of the 3D dialogs: the current object of the active page loses its 3D mode
// (and its extruded model, except a text art's) in one modification step.
void ClearCurrent3DEffect();
