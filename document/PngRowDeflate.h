#pragma once
// The zlib stream of a PNG picture's rows, made for drawings: each position is matched only
// against the pixel before it and the pixel above it, so a flat colour and a row repeated from
// the one above become long copies, and everything else is coded byte by byte with Huffman codes
// made for each block. Many times faster than a general compressor on such pictures, at about
// the same size. Rows are given a chunk at a time, each starting with its filter byte.
#include <QByteArray>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Huffman code lengths of at most `limit` bits for the symbols of nonzero frequency, forming a
// complete code (the lengths' sum of 2^-length is exactly 1); at least two symbols must occur.
std::vector<uint8_t> HuffmanCodeLengths(std::span<const uint32_t> freq, int limit);

class PngRowDeflate {
public:
    // Rows of `rowBytes` bytes (the filter byte and the pixels) of `pixelBytes` bytes a pixel,
    // taken up to `chunkRows` at a time.
    PngRowDeflate(qsizetype rowBytes, int pixelBytes, int chunkRows);

    // Row `i` of the next chunk, to be filled before Deflate; a row may be written up to
    // kRowSlack bytes past its end (into the next row, or spare bytes after the last).
    static constexpr qsizetype kRowSlack = 8;
    // Row `i` of the next chunk, to be filled before Deflate.
    uint8_t* Row(int i) { return m_window.data() + m_rowBytes * (qsizetype(i) + 1); }
    int ChunkRows() const { return m_chunkRows; }
    // Codes the first `rows` rows of the chunk.
    void Deflate(int rows);
    // The whole stream: header, blocks and checksum.
    QByteArray Finish();

private:
    void FlushBlock(bool final);
    // Appends `count` bits (at most 32) of `value`; room for them was made beforehand.
    void Bits(uint32_t value, int count)
    {
        m_bitBuffer |= uint64_t(value) << m_bitCount;
        m_bitCount += count;
        if (m_bitCount >= 32) {
            for (int i = 0; i < 4; ++i)
                m_outData[m_outSize++] = char(m_bitBuffer >> (8 * i));
            m_bitBuffer >>= 32;
            m_bitCount -= 32;
        }
    }
    void Room(qsizetype bytes);

    qsizetype m_rowBytes;
    int m_pixelBytes;
    int m_chunkRows;
    // The previous chunk's last row, then the chunk's rows.
    std::vector<uint8_t> m_window;
    bool m_hasPreviousRow = false;
    uint32_t m_adler = 1;

    // A literal is its byte; a copy has the top bit set, its length above bit 15 and its
    // distance less one below.
    std::vector<uint32_t> m_symbols;
    size_t m_symbolCount = 0;
    std::array<uint32_t, 286> m_litFreq{};
    std::array<uint32_t, 30> m_distFreq{};

    // Sized ahead of what is written: resizing a QByteArray leaves the new bytes untouched.
    QByteArray m_out;
    char* m_outData = nullptr;
    qsizetype m_outSize = 0;
    uint64_t m_bitBuffer = 0;
    int m_bitCount = 0;
};
