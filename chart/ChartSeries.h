#pragma once
// One data series of a chart: its colour, the dash style of its line, its name and its values,
// one per category.
#include "platform/mfc/Colorref.h"

#include <cstdint>

struct ChartSeries {
    static constexpr int kNameLength = 150;   // the name array, terminator included

    COLORREF clr = 0;
    int32_t nLineStyle = 0;        // 0 solid, 1 dash, 2 dash-dot, 3 dash-dot-dot, 4 dot
    char16_t szName[kNameLength] = {};
    float* pValues = nullptr;      // owned by the chart while the series is in use
    int32_t nValues = 0;           // length of pValues
};
