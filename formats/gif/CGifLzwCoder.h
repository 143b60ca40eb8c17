#pragma once
// The variable-length LZW coding of one GIF image data block: codes from 9 to 12 bits packed
// least significant bit first into sub-blocks of at most 254 bytes, the string table an
// open-addressing hash of 5003 slots, a clear code once all codes up to 4095 are taken.
#include <cstddef>
#include <cstdint>

// Where the coder's bytes go.
class GifByteSink {
public:
    virtual ~GifByteSink() = default;
    virtual void Put(const uint8_t* data, size_t size) = 0;
};

class CGifLzwCoder {
public:
    static constexpr int kMaxBits = 12;
    static constexpr int kCodeLimit = 1 << kMaxBits; // 4096
    static constexpr int kHashSize = 5003;
    static constexpr int kPacketLimit = 254;

    // `pixels` holds width x height palette indices of `colorDepth` bits, row by row; it stays
    // the caller's.
    CGifLzwCoder(int32_t width, int32_t height, const uint8_t* pixels, int32_t colorDepth);

    // Writes the whole image data block: the initial code size, the sub-blocks and the block
    // terminator.
    void Encode(GifByteSink& out);

private:
    void Compress(int32_t initBits, GifByteSink& out);
    void OutputCode(int32_t code, GifByteSink& out);
    void ClearBlock(GifByteSink& out);
    void ClearHash();
    void PutByte(uint8_t byte, GifByteSink& out);
    void FlushPacket(GifByteSink& out);
    // The next palette index, -1 after the last.
    int32_t NextPixel();

    size_t m_nPixels;
    const uint8_t* m_pPixels;
    int32_t m_nInitCodeSize;
    size_t m_nRemaining = 0;
    size_t m_nCurPixel = 0;

    int32_t m_nBits = 0;       // current code width
    int32_t m_nMaxCode = 0;    // largest code for the current width
    int32_t m_aHash[kHashSize] = {};
    int32_t m_aCodes[kHashSize] = {};
    int32_t m_nFreeCode = 0;   // next free code
    bool m_bClear = false;
    int32_t m_nInitBits = 0;
    int32_t m_nClearCode = 0;
    int32_t m_nEndCode = 0;

    uint32_t m_nAccum = 0;
    int32_t m_nAccumBits = 0;
    int32_t m_nPacketLength = 0;
    uint8_t m_aPacket[256] = {};
};
