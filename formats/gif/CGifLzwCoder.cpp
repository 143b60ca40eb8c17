/*
 * Codes palette indices as a GIF image data block and hands the bytes to a sink. Compress keeps
 * the longest string already in the table as ent and sends its code to OutputCode when the next
 * pixel breaks it; OutputCode packs bits, PutByte gathers a sub-block and FlushPacket sends it
 * with its length. OutputCode decides the code width from m_nFreeCode, so the order in which codes
 * are written and strings are added must match what a decoder assumes. Each Encode resets the
 * state it uses.
 */
#include "formats/gif/CGifLzwCoder.h"

#include <algorithm>
#include <iterator>

namespace {
// Entry k keeps the low k bits.
constexpr uint32_t kMasks[17] = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F, 0x003F, 0x007F, 0x00FF,
                                 0x01FF, 0x03FF, 0x07FF, 0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF, 0xFFFF};

constexpr int32_t MaxCode(int32_t bits) { return (1 << bits) - 1; }
}

// Negative sides count as 0, and the product is taken in size_t so that large images do not
// overflow int32_t. GIF wants a code size of at least 2, even for two colours.
CGifLzwCoder::CGifLzwCoder(int32_t width, int32_t height, const uint8_t* pixels, int32_t colorDepth)
    : m_nPixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0))), m_pPixels(pixels),
      m_nInitCodeSize(std::max(2, colorDepth))
{
}

void CGifLzwCoder::Encode(GifByteSink& out)
{
    const uint8_t size = uint8_t(m_nInitCodeSize);
    out.Put(&size, 1);
    m_nRemaining = m_pPixels ? m_nPixels : 0;
    m_nCurPixel = 0;
    // One bit wider than the pixels to fit the two control codes: for depth 8, clear is 256, end
    // is 257 and strings start at 258.
    Compress(m_nInitCodeSize + 1, out);
    const uint8_t terminator = 0;
    out.Put(&terminator, 1);
}

int32_t CGifLzwCoder::NextPixel()
{
    if (m_nRemaining == 0)
        return -1;
    --m_nRemaining;
    return m_pPixels[m_nCurPixel++];
}

// Empty is -1 because 0 is a real key, pixel 0 after code 0.
void CGifLzwCoder::ClearHash() { std::fill(std::begin(m_aHash), std::end(m_aHash), -1); }

void CGifLzwCoder::Compress(int32_t initBits, GifByteSink& out)
{
    m_nInitBits = initBits;
    m_bClear = false;
    m_nBits = initBits;
    m_nMaxCode = MaxCode(m_nBits);
    m_nClearCode = 1 << (initBits - 1);
    m_nEndCode = m_nClearCode + 1;
    m_nFreeCode = m_nClearCode + 2;
    m_nPacketLength = 0;
    m_nAccum = 0;
    m_nAccumBits = 0;

    int32_t ent = NextPixel();
    if (ent < 0) {
        // An image of no pixels still gets a well-formed block.
        OutputCode(m_nClearCode, out);
        OutputCode(m_nEndCode, out);
        return;
    }
    // The shift that spreads a pixel over the hash: 8 less the doublings that take the table
    // size to 65536.
    int32_t shift = 0;
    for (int32_t f = kHashSize; f < 65536; f *= 2)
        ++shift;
    // 5003 doubles four times to pass 65536, so shift is 4 and slots stay at or below 4095.
    shift = 8 - shift;
    ClearHash();
    OutputCode(m_nClearCode, out);

    for (int32_t c = NextPixel(); c >= 0; c = NextPixel()) {
        const int32_t key = (c << kMaxBits) + ent;
        int32_t slot = (c << shift) ^ ent;
        bool found = false;
        if (m_aHash[slot] == key) {
            found = true;
        } else if (m_aHash[slot] >= 0) {
            // 5003 is prime, so any step visits the whole table, and with fewer than 4096 strings
            // stored a free slot turns up. Slot 338 steps by 4665 and goes on to 676.
            const int32_t step = slot == 0 ? 1 : kHashSize - slot;
            do {
                slot -= step;
                if (slot < 0)
                    slot += kHashSize;
                if (m_aHash[slot] == key) {
                    found = true;
                    break;
                }
            } while (m_aHash[slot] >= 0);
        }
        if (found) {
            ent = m_aCodes[slot];
            continue;
        }
        OutputCode(ent, out);
        ent = c;
        if (m_nFreeCode < kCodeLimit) {
            // The slot is the free one the probe ended on. Raising m_nFreeCode before OutputCode
            // would widen the codes too early.
            m_aCodes[slot] = m_nFreeCode++;
            m_aHash[slot] = key;
        } else {
            ClearBlock(out);
        }
    }
    OutputCode(ent, out);
    OutputCode(m_nEndCode, out);
}

void CGifLzwCoder::ClearBlock(GifByteSink& out)
{
    ClearHash();
    m_nFreeCode = m_nClearCode + 2;
    m_bClear = true;
    OutputCode(m_nClearCode, out);
}

void CGifLzwCoder::OutputCode(int32_t code, GifByteSink& out)
{
    m_nAccum &= kMasks[m_nAccumBits];
    if (m_nAccumBits > 0)
        m_nAccum |= uint32_t(code) << m_nAccumBits;
    else
        m_nAccum = uint32_t(code);
    m_nAccumBits += m_nBits;
    // Codes 256 and 257 at 9 bits give bytes 0 and 3, with 2 left over in two bits.
    while (m_nAccumBits >= 8) {
        PutByte(uint8_t(m_nAccum & 0xFF), out);
        m_nAccum >>= 8;
        m_nAccumBits -= 8;
    }
    // The width grows after the first code written once the next free code passes the
    // largest one; a clear code goes out at the width in force when the table filled.
    if (m_nFreeCode > m_nMaxCode || m_bClear) {
        if (m_bClear) {
            m_nBits = m_nInitBits;
            m_nMaxCode = MaxCode(m_nBits);
            m_bClear = false;
        } else {
            ++m_nBits;
            // 4096 rather than 4095 at 12 bits: the free code never exceeds it, so the width never
            // reaches 13.
            m_nMaxCode = m_nBits == kMaxBits ? kCodeLimit : MaxCode(m_nBits);
        }
    }
    if (code == m_nEndCode) {
        while (m_nAccumBits > 0) {
            PutByte(uint8_t(m_nAccum & 0xFF), out);
            m_nAccum >>= 8;
            m_nAccumBits -= 8;
        }
        FlushPacket(out);
    }
}

void CGifLzwCoder::PutByte(uint8_t byte, GifByteSink& out)
{
    m_aPacket[m_nPacketLength++] = byte;
    if (m_nPacketLength >= kPacketLimit)
        FlushPacket(out);
}

void CGifLzwCoder::FlushPacket(GifByteSink& out)
{
    // An empty sub-block would read as the block terminator.
    if (m_nPacketLength <= 0)
        return;
    const uint8_t length = uint8_t(m_nPacketLength);
    out.Put(&length, 1);
    out.Put(m_aPacket, size_t(m_nPacketLength));
    m_nPacketLength = 0;
}
