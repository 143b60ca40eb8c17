/*
 * Trains a line of 256 neurons on sampled pixels, then uses them as a palette and answers
 * nearest-colour queries against it. The constructor spreads the neurons along the greys; Process
 * then learns, unbiases and sorts, in that order, because each stage rewrites m_aNetwork into the
 * form the next one reads. While learning, the channels are held times 16; afterwards they are
 * plain 0..255 values with the neuron's old position in column 3. Map returns that old position,
 * which is also the slot GetColorMap writes the colour to, so the two agree although the rows have
 * been sorted.
 */
#include "formats/gif/CGifColorQuantizer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {
// The published constants, unchanged.
constexpr int32_t kPrime1 = 499;
constexpr int32_t kPrime2 = 491;
constexpr int32_t kPrime3 = 487;
constexpr int32_t kPrime4 = 503;
constexpr size_t kMinPictureBytes = 3 * kPrime4; // 1509
constexpr int32_t kMaxNetPos = CGifColorQuantizer::kNetSize - 1;
constexpr int32_t kNetBiasShift = 4;
constexpr int32_t kCycles = 100;
constexpr int32_t kIntBiasShift = 16;
// Frequencies and biases are fixed point with 65536 as one whole, so kBeta (64) is 1/1024 of it.
constexpr int32_t kIntBias = 1 << kIntBiasShift;
constexpr int32_t kGammaShift = 10;
constexpr int32_t kBetaShift = 10;
constexpr int32_t kBeta = kIntBias >> kBetaShift;
constexpr int32_t kBetaGamma = kIntBias << (kGammaShift - kBetaShift);
constexpr int32_t kInitRad = CGifColorQuantizer::kNetSize >> 3; // 32
constexpr int32_t kRadiusBiasShift = 6;
constexpr int32_t kRadiusBias = 1 << kRadiusBiasShift;
constexpr int32_t kInitRadius = kInitRad * kRadiusBias;
constexpr int32_t kRadiusDec = 30;
constexpr int32_t kAlphaBiasShift = 10;
// A learning rate of 1024 is a full move onto the colour.
constexpr int32_t kInitAlpha = 1 << kAlphaBiasShift;
constexpr int32_t kRadBiasShift = 8;
constexpr int32_t kRadBias = 1 << kRadBiasShift;
constexpr int32_t kAlphaRadBShift = kAlphaBiasShift + kRadBiasShift;
constexpr int32_t kAlphaRadBias = 1 << kAlphaRadBShift;
}

// A trailing partial triple is dropped: 1000 bytes count as 999. Null pixels give length 0, so
// Learn returns at once and the palette stays the grey ramp.
CGifColorQuantizer::CGifColorQuantizer(const uint8_t* pixels, size_t length, int32_t sample)
    : m_pPixels(pixels), m_nLength(pixels ? length - length % 3 : 0), m_nSample(std::clamp(sample, 1, 30))
{
    InitNet();
}

void CGifColorQuantizer::InitNet()
{
    for (int32_t i = 0; i < kNetSize; ++i) {
        int32_t* p = m_aNetwork[i];
        p[0] = p[1] = p[2] = (i << (kNetBiasShift + 8)) / kNetSize;
        // Equal shares of 256 each, which together make kIntBias.
        m_aFreq[i] = kIntBias / kNetSize;
        m_aBias[i] = 0;
    }
}

void CGifColorQuantizer::Process()
{
    Learn();
    UnbiasNet();
    BuildIndex();
}

void CGifColorQuantizer::UnbiasNet()
{
    // The truncating divisions in AlterSingle can leave a neuron just short of its colour: 1599
    // stands for 100 and (1599 + 8) >> 4 gives 100, where a plain shift gives 99.
    for (int32_t i = 0; i < kNetSize; ++i) {
        // Rounded rather than truncated, so that a picture of few colours maps back exactly.
        for (int32_t j = 0; j < 3; ++j)
            m_aNetwork[i][j] = std::min((m_aNetwork[i][j] + (1 << (kNetBiasShift - 1))) >> kNetBiasShift, 255);
        m_aNetwork[i][3] = i;
    }
}

void CGifColorQuantizer::GetColorMap(uint8_t (&map)[3 * kNetSize]) const
{
    // The inverse of the sort: index[k] is the row that now holds the neuron once at position k.
    int32_t index[kNetSize] = {};
    for (int32_t i = 0; i < kNetSize; ++i)
        index[m_aNetwork[i][3]] = i;
    for (int32_t k = 0; k < kNetSize; ++k) {
        const int32_t* n = m_aNetwork[index[k]];
        map[3 * k] = uint8_t(std::clamp(n[0], 0, 255));
        map[3 * k + 1] = uint8_t(std::clamp(n[1], 0, 255));
        map[3 * k + 2] = uint8_t(std::clamp(n[2], 0, 255));
    }
}

// A selection sort by green that fills m_aNetIndex on the way. With sorted greens 10, 10, 10, 20,
// entry 10 becomes (0 + 3) >> 1 = 1, the middle of its run, and entries 11 to 19 become 3, the
// first row with a larger green.
void CGifColorQuantizer::BuildIndex()
{
    int32_t previous = 0;
    int32_t start = 0;
    for (int32_t i = 0; i < kNetSize; ++i) {
        int32_t smallest = i;
        int32_t smallValue = m_aNetwork[i][1];
        for (int32_t j = i + 1; j < kNetSize; ++j) {
            if (m_aNetwork[j][1] < smallValue) {
                smallest = j;
                smallValue = m_aNetwork[j][1];
            }
        }
        if (i != smallest)
            std::swap(m_aNetwork[i], m_aNetwork[smallest]);
        // Green values are 0..255 after unbiasing.
        smallValue = std::clamp(smallValue, 0, 255);
        if (smallValue != previous) {
            m_aNetIndex[previous] = (start + i) >> 1;
            for (int32_t j = previous + 1; j < smallValue; ++j)
                m_aNetIndex[j] = i;
            previous = smallValue;
            start = i;
        }
    }
    m_aNetIndex[previous] = (start + kMaxNetPos) >> 1;
    for (int32_t j = previous + 1; j < 256; ++j)
        m_aNetIndex[j] = kMaxNetPos;
}

int32_t CGifColorQuantizer::Map(int32_t c0, int32_t c1, int32_t c2) const
{
    // Above 765, the largest distance between two 0..255 colours, so for such input the first row
    // looked at is taken.
    int32_t bestDistance = 1000;
    int32_t best = -1;
    int32_t i = m_aNetIndex[std::clamp(c1, 0, 255)];
    int32_t j = i - 1;
    // Outward from the entry of the green value; a direction stops once green alone is as
    // far as the best found.
    auto consider = [&](const int32_t* p, int32_t distance) {
        // A green above the largest in the net starts at row 255 with a negative difference, hence
        // the abs.
        distance = std::abs(distance) + std::abs(p[0] - c0);
        if (distance < bestDistance) {
            distance += std::abs(p[2] - c2);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = p[3];
            }
        }
    };
    while (i < kNetSize || j >= 0) {
        if (i < kNetSize) {
            const int32_t* p = m_aNetwork[i];
            const int32_t distance = p[1] - c1;
            if (distance >= bestDistance) {
                // Rows are sorted by green, so those further on this side cannot be nearer.
                i = kNetSize;
            } else {
                ++i;
                consider(p, distance);
            }
        }
        if (j >= 0) {
            const int32_t* p = m_aNetwork[j];
            const int32_t distance = c1 - p[1];
            if (distance >= bestDistance) {
                j = -1;
            } else {
                --j;
                consider(p, distance);
            }
        }
    }
    return std::max(best, 0);
}

int32_t CGifColorQuantizer::Contest(int32_t c0, int32_t c1, int32_t c2)
{
    // The neuron nearest the colour moves towards it; the one nearest after the bias against
    // neurons that win often is the one the learning alters. The distances come first (with
    // the biases as they were), then every frequency and bias decays: loops without a running
    // best, which the compiler can do several neurons at a time.
    int32_t distance[kNetSize];
    int32_t biasDistance[kNetSize];
    for (int32_t i = 0; i < kNetSize; ++i) {
        const int32_t* n = m_aNetwork[i];
        const int32_t d = std::abs(n[0] - c0) + std::abs(n[1] - c1) + std::abs(n[2] - c2);
        distance[i] = d;
        // The shift by 12 brings the bias to colour units: a first win lowers it by 65536, which
        // makes the neuron look 16 further away, one whole channel step.
        biasDistance[i] = d - (m_aBias[i] >> (kIntBiasShift - kNetBiasShift));
    }
    for (int32_t i = 0; i < kNetSize; ++i) {
        const int32_t betaFreq = m_aFreq[i] >> kBetaShift;
        m_aFreq[i] -= betaFreq;
        m_aBias[i] += betaFreq << kGammaShift;
    }
    // The first of equal distances wins, as a running best would have it.
    int32_t bestPos = 0;
    int32_t bestBiasPos = 0;
    for (int32_t i = 1; i < kNetSize; ++i) {
        if (distance[i] < distance[bestPos])
            bestPos = i;
        if (biasDistance[i] < biasDistance[bestBiasPos])
            bestBiasPos = i;
    }
    m_aFreq[bestPos] += kBeta;
    m_aBias[bestPos] -= kBetaGamma;
    return bestBiasPos;
}

void CGifColorQuantizer::AlterSingle(int32_t alpha, int32_t i, int32_t c0, int32_t c1, int32_t c2)
{
    int32_t* n = m_aNetwork[i];
    // Moves alpha/1024 of the way: 512 halves the gap. Division truncates towards zero, so gaps of
    // either sign shrink alike; a shift would round negative ones down.
    n[0] -= (alpha * (n[0] - c0)) / kInitAlpha;
    n[1] -= (alpha * (n[1] - c1)) / kInitAlpha;
    n[2] -= (alpha * (n[2] - c2)) / kInitAlpha;
}

void CGifColorQuantizer::AlterNeighbours(int32_t rad, int32_t i, int32_t c0, int32_t c1, int32_t c2)
{
    // Both bounds are exclusive. For i = 10 and rad = 32 the rows moved are 11 to 41 and 9 down to
    // 0.
    const int32_t lo = std::max(i - rad, -1);
    const int32_t hi = std::min(i + rad, kNetSize);
    int32_t j = i + 1;
    int32_t k = i - 1;
    int32_t q = 0;
    auto move = [&](int32_t* p, int32_t a) {
        p[0] -= (a * (p[0] - c0)) / kAlphaRadBias;
        p[1] -= (a * (p[1] - c1)) / kAlphaRadBias;
        p[2] -= (a * (p[2] - c2)) / kAlphaRadBias;
    };
    while (j < hi || k > lo) {
        // Strength 0 belongs to the neuron itself, which AlterSingle has moved, so the neighbours
        // start at 1.
        const int32_t a = m_aRadPower[++q];
        if (j < hi)
            move(m_aNetwork[j++], a);
        if (k > lo)
            move(m_aNetwork[k--], a);
    }
}

void CGifColorQuantizer::Learn()
{
    if (m_nLength < 3)
        return;
    if (m_nLength < kMinPictureBytes)
        m_nSample = 1;
    m_nAlphaDec = 30 + (m_nSample - 1) / 3;
    const size_t samplePixels = m_nLength / (3 * size_t(m_nSample));
    // At least 1, as the loop below takes a remainder by it.
    const size_t delta = std::max<size_t>(samplePixels / kCycles, 1);
    int32_t alpha = kInitAlpha;
    int32_t radius = kInitRadius;
    int32_t rad = radius >> kRadiusBiasShift;
    if (rad <= 1)
        rad = 0;
    auto setRadPower = [&] {
        // Strength falls off as a parabola: at r = 16 of 32 it is 192/256 of alpha. A rad of 0
        // skips the loop and so the division by zero.
        for (int32_t r = 0; r < rad; ++r)
            m_aRadPower[r] = alpha * (((rad * rad - r * r) * kRadBias) / (rad * rad));
    };
    setRadPower();

    // Striding by a prime number of pixels that does not divide the length reaches each pixel once
    // before any repeats, so samples come from all over the picture.
    size_t step;
    if (m_nLength < kMinPictureBytes)
        step = 3;
    else if (m_nLength % kPrime1 != 0)
        step = 3 * kPrime1;
    else if (m_nLength % kPrime2 != 0)
        step = 3 * kPrime2;
    else if (m_nLength % kPrime3 != 0)
        step = 3 * kPrime3;
    else
        step = 3 * kPrime4;

    size_t pos = 0;
    for (size_t shown = 1; shown <= samplePixels; ++shown) {
        const uint8_t* p = m_pPixels + pos;
        const int32_t c0 = int32_t(p[0]) << kNetBiasShift;
        const int32_t c1 = int32_t(p[1]) << kNetBiasShift;
        const int32_t c2 = int32_t(p[2]) << kNetBiasShift;
        const int32_t j = Contest(c0, c1, c2);
        AlterSingle(alpha, j, c0, c1, c2);
        if (rad)
            AlterNeighbours(rad, j, c0, c1, c2);
        // The step is never longer than the data, so one subtraction is enough to wrap.
        pos += step;
        // The step is a multiple of 3 and the length too, so the wrap keeps whole triples.
        if (pos >= m_nLength)
            pos -= m_nLength;
        if (shown % delta == 0) {
            // The first decay at sample 1 takes alpha from 1024 to 990 and radius from 2048 to
            // 1980, which makes rad 30.
            alpha -= alpha / m_nAlphaDec;
            radius -= radius / kRadiusDec;
            rad = radius >> kRadiusBiasShift;
            if (rad <= 1)
                rad = 0;
            setRadPower();
        }
    }
}
