#pragma once
// The four standard 3 x 3 kernels of the effect commands, row by row, with their divisor and
// bias.
#include <cstdint>

struct ConvolutionKernel {
    int32_t weights[9];
    int32_t divisor;
    int32_t bias;
};

inline constexpr ConvolutionKernel kEmbossKernel{{0, 0, -1, 0, 0, 0, 1, 0, 0}, -1, 127};
inline constexpr ConvolutionKernel kEdgeKernel{{-1, -1, -1, -1, 8, -1, -1, -1, -1}, -1, 255};
inline constexpr ConvolutionKernel kSharpenKernel{{-1, -1, -1, -1, 15, -1, -1, -1, -1}, 7, 0};
inline constexpr ConvolutionKernel kSoftenKernel{{1, 1, 1, 1, 8, 1, 1, 1, 1}, 16, 0};
