#pragma once
// NeuQuant neural-net colour quantisation (Anthony Dekker, 1994) with the published integer
// arithmetic and constants: 256 neurons learn from one pixel in `sample`, then become a
// palette searched by its green index.
#include <cstddef>
#include <cstdint>

class CGifColorQuantizer {
public:
    static constexpr int kNetSize = 256;

    // `pixels` holds `length` bytes of red, green, blue triples; it stays the caller's and must
    // live as long as the quantizer. `sample` is 1 to 30 (1 is the slowest and best).
    CGifColorQuantizer(const uint8_t* pixels, size_t length, int32_t sample);

    // Learns, unbiases and indexes the network; call once before the lookups.
    void Process();
    // Entry k of the palette (red, green, blue) is the neuron that had index k before the sort.
    void GetColorMap(uint8_t (&map)[3 * kNetSize]) const;
    // The palette index nearest to a colour by the sum of absolute differences.
    int32_t Map(int32_t red, int32_t green, int32_t blue) const;

    int32_t SampleFactor() const { return m_nSample; }

private:
    void InitNet();
    void Learn();
    void UnbiasNet();
    void BuildIndex();
    int32_t Contest(int32_t c0, int32_t c1, int32_t c2);
    void AlterSingle(int32_t alpha, int32_t i, int32_t c0, int32_t c1, int32_t c2);
    void AlterNeighbours(int32_t rad, int32_t i, int32_t c0, int32_t c1, int32_t c2);

    int32_t m_aNetwork[kNetSize][4] = {};
    int32_t m_aNetIndex[256] = {};
    int32_t m_aBias[kNetSize] = {};
    int32_t m_aFreq[kNetSize] = {};
    int32_t m_aRadPower[kNetSize >> 3] = {};
    int32_t m_nAlphaDec = 0;
    const uint8_t* m_pPixels;
    size_t m_nLength;
    int32_t m_nSample;
};
