#include "document/PngRowDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace {

constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kMaxDistance = 32768;
constexpr int kEndOfBlock = 256;
constexpr size_t kBlockSymbols = size_t(1) << 16;
constexpr int kMaxCodeBits = 15, kMaxLengthCodeBits = 7;
// The order the code length code's lengths are sent in.
constexpr int kLengthCodeOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Coded {
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extra;
};

// Copy lengths 3 to 258: codes 257 to 285 and their extra bits.
Coded LengthCode(int length)
{
    if (length == kMaxMatch)
        return {285, 0, 0};
    const int x = length - kMinMatch;
    if (x < 8)
        return {uint16_t(257 + x), 0, 0};
    const int k = std::bit_width(unsigned(x)) - 1;
    return {uint16_t(257 + 4 * (k - 1) + ((x >> (k - 2)) & 3)), uint8_t(k - 2), uint16_t(x & ((1 << (k - 2)) - 1))};
}

// Distances 1 to 32768: codes 0 to 29 and their extra bits.
Coded DistanceCode(int distance)
{
    const int x = distance - 1;
    if (x < 4)
        return {uint16_t(x), 0, 0};
    const int k = std::bit_width(unsigned(x)) - 1;
    return {uint16_t(2 * k + ((x >> (k - 1)) & 1)), uint8_t(k - 1), uint16_t(x & ((1 << (k - 1)) - 1))};
}

const std::array<Coded, kMaxMatch + 1>& LengthCodes()
{
    static const std::array<Coded, kMaxMatch + 1> codes = [] {
        std::array<Coded, kMaxMatch + 1> c{};
        for (int length = kMinMatch; length <= kMaxMatch; ++length)
            c[size_t(length)] = LengthCode(length);
        return c;
    }();
    return codes;
}

void BuildLengths(const uint32_t* freq, int n, int limit, uint8_t* lengths)
{
    std::fill(lengths, lengths + n, uint8_t(0));
    std::vector<int> used;
    for (int s = 0; s < n; ++s)
        if (freq[s])
            used.push_back(s);
    std::stable_sort(used.begin(), used.end(), [&](int a, int b) { return freq[a] < freq[b]; });
    const size_t leaves = used.size();
    // Huffman's tree: leaves in order of weight, then the joined nodes, which come out in
    // order of weight too; each takes the two lightest left.
    std::vector<uint64_t> weight(2 * leaves - 1);
    std::vector<size_t> parent(2 * leaves - 1, 0);
    for (size_t i = 0; i < leaves; ++i)
        weight[i] = freq[used[i]];
    size_t nextLeaf = 0, nextNode = leaves;
    const auto lightest = [&](size_t made) {
        if (nextLeaf < leaves && (nextNode >= made || weight[nextLeaf] <= weight[nextNode]))
            return nextLeaf++;
        return nextNode++;
    };
    for (size_t made = leaves; made < 2 * leaves - 1; ++made) {
        const size_t a = lightest(made), b = lightest(made);
        weight[made] = weight[a] + weight[b];
        parent[a] = parent[b] = made;
    }
    std::vector<int> depth(2 * leaves - 1, 0);
    for (size_t i = 2 * leaves - 1; i-- > 0;)
        depth[i] = i == 2 * leaves - 2 ? 0 : depth[parent[i]] + 1;
    for (size_t i = 0; i < leaves; ++i)
        lengths[used[i]] = uint8_t(std::min(depth[i], limit));
    // Too deep a tree is cut to the limit, then lengthened and shortened back to a complete
    // code: the sum of 2^(limit - length) must be exactly 2^limit.
    const int64_t whole = int64_t(1) << limit;
    int64_t kraft = 0;
    for (int s : used)
        kraft += int64_t(1) << (limit - lengths[s]);
    while (kraft > whole) {
        // The lightest of the longest codes under the limit grows by a bit.
        int pick = -1;
        for (int s : used)
            if (lengths[s] < limit && (pick < 0 || lengths[s] > lengths[pick]))
                pick = s;
        kraft -= int64_t(1) << (limit - lengths[pick] - 1);
        ++lengths[pick];
    }
    while (kraft < whole) {
        // The heaviest of the longest codes whose shortening still fits loses a bit; one
        // always exists, since the sum is a multiple of its smallest step.
        int pick = -1;
        for (size_t i = leaves; i-- > 0;) {
            const int s = used[i];
            if (lengths[s] > 1 && (int64_t(1) << (limit - lengths[s])) <= whole - kraft &&
                (pick < 0 || lengths[s] > lengths[pick]))
                pick = s;
        }
        kraft += int64_t(1) << (limit - lengths[pick]);
        --lengths[pick];
    }
}

// The canonical codes of the lengths, bit-reversed as the stream sends them.
void BuildCodes(const uint8_t* lengths, int n, uint16_t* codes)
{
    int count[kMaxCodeBits + 1] = {};
    for (int s = 0; s < n; ++s)
        ++count[lengths[s]];
    count[0] = 0;
    int next[kMaxCodeBits + 2] = {};
    for (int bits = 1, code = 0; bits <= kMaxCodeBits; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < n; ++s) {
        const int len = lengths[s];
        if (!len) {
            codes[s] = 0;
            continue;
        }
        const unsigned code = unsigned(next[len]++);
        unsigned reversed = 0;
        for (int i = 0; i < len; ++i)
            reversed |= ((code >> i) & 1u) << (len - 1 - i);
        codes[s] = uint16_t(reversed);
    }
}

// At least two symbols occur, so that every code is a complete one.
void EnsureTwoSymbols(uint32_t* freq, int n)
{
    int used = int(std::count_if(freq, freq + n, [](uint32_t f) { return f != 0; }));
    for (int s = 0; used < 2 && s < n; ++s)
        if (!freq[s]) {
            freq[s] = 1;
            ++used;
        }
}

// The length of the common start of a and b, at most `most` bytes.
int CommonLength(const uint8_t* a, const uint8_t* b, int most)
{
    int n = 0;
    while (n + 8 <= most) {
        uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (const uint64_t diff = x ^ y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + std::countr_zero(diff) / 8;
            else
                return n + std::countl_zero(diff) / 8;
        }
        n += 8;
    }
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

} // namespace

std::vector<uint8_t> HuffmanCodeLengths(std::span<const uint32_t> freq, int limit)
{
    std::vector<uint8_t> lengths(freq.size());
    BuildLengths(freq.data(), int(freq.size()), limit, lengths.data());
    return lengths;
}

PngRowDeflate::PngRowDeflate(qsizetype rowBytes, int pixelBytes, int chunkRows)
    : m_rowBytes(rowBytes), m_pixelBytes(pixelBytes), m_chunkRows(std::max(chunkRows, 1)),
      m_window(size_t(rowBytes) * size_t(m_chunkRows + 1) + kRowSlack)
{
    m_symbols.resize(kBlockSymbols);
    // The stream header: deflate with a 32 KiB window, the fastest level.
    Room(2);
    m_outData[m_outSize++] = char(0x78);
    m_outData[m_outSize++] = char(0x01);
}

void PngRowDeflate::Room(qsizetype bytes)
{
    if (m_out.size() - m_outSize < bytes) {
        m_out.resize(std::max(m_out.size() * 2, m_outSize + std::max<qsizetype>(bytes, qsizetype(1) << 16)));
        m_outData = m_out.data();
    }
}

void PngRowDeflate::Deflate(int rows)
{
    rows = std::clamp(rows, 0, m_chunkRows);
    const uint8_t* window = m_window.data();
    const qsizetype begin = m_rowBytes, end = m_rowBytes * (qsizetype(rows) + 1);
    m_adler = uint32_t(adler32_z(m_adler, window + begin, size_t(end - begin)));
    // Copies reach back into the previous chunk's last row once there is one.
    const qsizetype earliest = m_hasPreviousRow ? 0 : begin;
    const bool rowAbove = m_rowBytes <= kMaxDistance;
    const std::array<Coded, kMaxMatch + 1>& lengths = LengthCodes();
    const uint16_t pixelDistance = DistanceCode(m_pixelBytes).symbol;
    const uint16_t rowDistance = rowAbove ? DistanceCode(int(m_rowBytes)).symbol : 0;
    for (qsizetype p = begin; p < end;) {
        const int most = int(std::min<qsizetype>(kMaxMatch, end - p));
        // Most bytes of an edge match neither pixel: three bytes unlike both are a literal.
        if constexpr (std::endian::native == std::endian::little) {
            if (most >= 4 && p - m_rowBytes >= earliest && rowAbove) {
                uint32_t here, before, above;
                std::memcpy(&here, window + p, 4);
                std::memcpy(&before, window + p - m_pixelBytes, 4);
                std::memcpy(&above, window + p - m_rowBytes, 4);
                if (((here ^ before) & 0xFFFFFFu) && ((here ^ above) & 0xFFFFFFu)) {
                    m_symbols[m_symbolCount++] = window[p];
                    ++m_litFreq[window[p]];
                    ++p;
                    if (m_symbolCount == kBlockSymbols)
                        FlushBlock(false);
                    continue;
                }
            }
        }
        int best = 0, bestDistance = 0;
        if (p - m_pixelBytes >= earliest) {
            best = CommonLength(window + p, window + p - m_pixelBytes, most);
            bestDistance = m_pixelBytes;
        }
        if (rowAbove && best < most && p - m_rowBytes >= earliest) {
            const int up = CommonLength(window + p, window + p - m_rowBytes, most);
            if (up > best) {
                best = up;
                bestDistance = int(m_rowBytes);
            }
        }
        if (best >= kMinMatch) {
            m_symbols[m_symbolCount++] = 0x80000000u | (uint32_t(best) << 15) | uint32_t(bestDistance - 1);
            ++m_litFreq[lengths[size_t(best)].symbol];
            ++m_distFreq[bestDistance == m_pixelBytes ? pixelDistance : rowDistance];
            p += best;
        } else {
            m_symbols[m_symbolCount++] = window[p];
            ++m_litFreq[window[p]];
            ++p;
        }
        if (m_symbolCount == kBlockSymbols)
            FlushBlock(false);
    }
    if (rows > 0) {
        std::memmove(m_window.data(), m_window.data() + end - m_rowBytes, size_t(m_rowBytes));
        m_hasPreviousRow = true;
    }
}

void PngRowDeflate::FlushBlock(bool final)
{
    m_litFreq[kEndOfBlock] = 1;
    EnsureTwoSymbols(m_litFreq.data(), int(m_litFreq.size()));
    EnsureTwoSymbols(m_distFreq.data(), int(m_distFreq.size()));
    uint8_t litLengths[286], distLengths[30];
    BuildLengths(m_litFreq.data(), 286, kMaxCodeBits, litLengths);
    BuildLengths(m_distFreq.data(), 30, kMaxCodeBits, distLengths);
    int litCount = 286, distCount = 30;
    while (litCount > 257 && !litLengths[litCount - 1])
        --litCount;
    while (distCount > 1 && !distLengths[distCount - 1])
        --distCount;

    // Both code lengths as one sequence, runs of zeros as codes 17 and 18.
    uint8_t all[286 + 30];
    std::copy(litLengths, litLengths + litCount, all);
    std::copy(distLengths, distLengths + distCount, all + litCount);
    const int total = litCount + distCount;
    struct LengthSymbol {
        uint8_t symbol, extra;
    };
    std::vector<LengthSymbol> sequence;
    uint32_t lengthFreq[19] = {};
    for (int i = 0; i < total;) {
        int run = 1;
        if (all[i] == 0)
            while (i + run < total && all[i + run] == 0 && run < 138)
                ++run;
        if (all[i] == 0 && run >= 11) {
            sequence.push_back({18, uint8_t(run - 11)});
        } else if (all[i] == 0 && run >= 3) {
            sequence.push_back({17, uint8_t(run - 3)});
        } else {
            run = 1;
            sequence.push_back({all[i], 0});
        }
        ++lengthFreq[sequence.back().symbol];
        i += run;
    }
    EnsureTwoSymbols(lengthFreq, 19);
    uint8_t lengthLengths[19];
    BuildLengths(lengthFreq, 19, kMaxLengthCodeBits, lengthLengths);
    uint16_t lengthCodes[19];
    BuildCodes(lengthLengths, 19, lengthCodes);
    int lengthCount = 19;
    while (lengthCount > 4 && !lengthLengths[kLengthCodeOrder[lengthCount - 1]])
        --lengthCount;

    // Every symbol takes at most 48 bits; the code lengths fewer than 800 bytes.
    Room(qsizetype(m_symbolCount) * 6 + 1024);
    Bits(final ? 1 : 0, 1);
    Bits(2, 2);  // dynamic Huffman codes
    Bits(uint32_t(litCount - 257), 5);
    Bits(uint32_t(distCount - 1), 5);
    Bits(uint32_t(lengthCount - 4), 4);
    for (int i = 0; i < lengthCount; ++i)
        Bits(lengthLengths[kLengthCodeOrder[i]], 3);
    for (const LengthSymbol& l : sequence) {
        Bits(lengthCodes[l.symbol], lengthLengths[l.symbol]);
        if (l.symbol == 17)
            Bits(l.extra, 3);
        else if (l.symbol == 18)
            Bits(l.extra, 7);
    }

    uint16_t litCodes[286], distCodes[30];
    BuildCodes(litLengths, 286, litCodes);
    BuildCodes(distLengths, 30, distCodes);
    const std::array<Coded, kMaxMatch + 1>& lengthTable = LengthCodes();
    for (size_t i = 0; i < m_symbolCount; ++i) {
        const uint32_t s = m_symbols[i];
        if (!(s & 0x80000000u)) {
            Bits(litCodes[s], litLengths[s]);
            continue;
        }
        const Coded length = lengthTable[(s >> 15) & 0x1FF];
        const Coded distance = DistanceCode(int(s & 0x7FFF) + 1);
        // Each code with its extra bits at once: at most 15 + 13 bits.
        Bits(litCodes[length.symbol] | uint32_t(length.extra) << litLengths[length.symbol],
             litLengths[length.symbol] + length.extraBits);
        Bits(distCodes[distance.symbol] | uint32_t(distance.extra) << distLengths[distance.symbol],
             distLengths[distance.symbol] + distance.extraBits);
    }
    Bits(litCodes[kEndOfBlock], litLengths[kEndOfBlock]);
    m_symbolCount = 0;
    m_litFreq.fill(0);
    m_distFreq.fill(0);
}

QByteArray PngRowDeflate::Finish()
{
    FlushBlock(true);
    Room(8);
    while (m_bitCount > 0) {
        m_outData[m_outSize++] = char(m_bitBuffer);
        m_bitBuffer >>= 8;
        m_bitCount = std::max(m_bitCount - 8, 0);
    }
    m_bitBuffer = 0;
    for (int shift = 24; shift >= 0; shift -= 8)
        m_outData[m_outSize++] = char(m_adler >> shift);
    m_out.truncate(m_outSize);
    m_outData = nullptr;
    return std::move(m_out);
}
