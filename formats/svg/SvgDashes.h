#pragma once
// The dash patterns the page's pens draw, in line widths (a line under one unit wide counts
// as one), which the SVG export writes as dash lists and the import matches a list against.
#include <cstdint>
#include <vector>

struct SvgDashPattern {
    int32_t nStyle;
    int nCount;
    float afDashes[6];
};
inline constexpr SvgDashPattern kSvgDashPatterns[] = {
    {1, 2, {3, 1}},          {2, 4, {3, 1, 1, 1}},   {3, 6, {3, 1, 1, 1, 1, 1}}, {4, 2, {1, 1}},
    {5, 4, {2, 2, 2, 2}},    {6, 4, {3, 3, 3, 3}},   {7, 4, {4, 4, 4, 4}},       {8, 4, {5, 5, 5, 5}},
    {9, 4, {10, 10, 10, 10}}, {10, 4, {8, 16, 8, 16}}, {11, 4, {10, 3, 10, 3}},   {12, 4, {10, 4, 10, 4}},
    {13, 4, {12, 3, 12, 3}}, {14, 4, {10, 1, 1, 1}}, {15, 4, {15, 1, 1, 1}},     {16, 4, {20, 1, 1, 1}},
    {17, 6, {15, 1, 1, 1, 1, 1}}, {18, 6, {20, 1, 1, 1, 1, 1}}, {19, 4, {1, 3, 1, 3}}, {20, 4, {1, 5, 1, 5}},
    {21, 4, {1, 8, 1, 8}},
};

// The dash style whose pattern is nearest a dash list in page units: by its dashes per
// period and the lengths of its long dashes, short dashes and gaps in line widths. 0 (solid)
// for an empty list or one that sums to nothing.
int32_t NearestDashStyle(const std::vector<float>& dashes, float lineWidth);
