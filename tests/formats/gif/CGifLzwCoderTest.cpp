// The LZW coder read back by a decoder written here from the GIF89a rules: every code at the
// width a reader expects, the clear code first and again at 12 bits when the table is full.
#include "formats/gif/CGifLzwCoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
struct Bytes : GifByteSink {
    std::vector<uint8_t> data;
    void Put(const uint8_t* p, size_t n) override { data.insert(data.end(), p, p + n); }
};

struct Code {
    int value;
    int width;
    int nextFree; // the reader's next free code when the code was read
};

struct DecodeResult {
    bool ok = false;
    int minimumCodeSize = 0;
    std::vector<int> blockSizes;
    std::vector<Code> codes;
    std::vector<uint8_t> pixels;
};

DecodeResult Decode(const std::vector<uint8_t>& block)
{
    DecodeResult r;
    size_t at = 0;
    if (block.empty())
        return r;
    r.minimumCodeSize = block[at++];
    std::vector<uint8_t> stream;
    while (at < block.size()) {
        const int n = block[at++];
        if (n == 0)
            break;
        r.blockSizes.push_back(n);
        if (at + size_t(n) > block.size())
            return r;
        stream.insert(stream.end(), block.begin() + long(at), block.begin() + long(at + size_t(n)));
        at += size_t(n);
    }
    if (at != block.size())
        return r; // bytes after the terminator
    const int clear = 1 << r.minimumCodeSize, end = clear + 1;
    std::vector<std::vector<uint8_t>> table;
    auto reset = [&] {
        table.assign(size_t(clear + 2), {});
        for (int i = 0; i < clear; ++i)
            table[size_t(i)] = {uint8_t(i)};
    };
    reset();
    int width = r.minimumCodeSize + 1;
    size_t bit = 0;
    int previous = -1;
    for (;;) {
        if (bit + size_t(width) > stream.size() * 8)
            return r;
        int code = 0;
        for (int k = 0; k < width; ++k, ++bit)
            code |= ((stream[bit / 8] >> (bit % 8)) & 1) << k;
        r.codes.push_back({code, width, int(table.size())});
        if (code == clear) {
            reset();
            width = r.minimumCodeSize + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        // A full table takes nothing but a clear code.
        if (table.size() >= 4096 && previous >= 0)
            return r;
        std::vector<uint8_t> entry;
        if (code < int(table.size()) && (code < clear || code > end)) {
            entry = table[size_t(code)];
            if (previous >= 0) {
                std::vector<uint8_t> added = table[size_t(previous)];
                added.push_back(entry[0]);
                table.push_back(added);
            }
        } else if (code == int(table.size()) && previous >= 0) {
            entry = table[size_t(previous)];
            entry.push_back(entry[0]);
            table.push_back(entry);
        } else {
            return r;
        }
        r.pixels.insert(r.pixels.end(), entry.begin(), entry.end());
        previous = code;
        if (int(table.size()) == (1 << width) && width < 12)
            ++width;
    }
    r.ok = true;
    return r;
}

DecodeResult EncodeAndDecode(const std::vector<uint8_t>& pixels, int width, int height)
{
    Bytes out;
    CGifLzwCoder(width, height, pixels.data(), 8).Encode(out);
    return Decode(out.data);
}
}

TEST(GifLzw, CodesWidenAsAReaderExpectsAndAFullTableIsCleared)
{
    // Noise makes a new string at nearly every pixel: the table fills several times.
    std::vector<uint8_t> pixels(200 * 300);
    uint32_t seed = 7;
    for (uint8_t& p : pixels) {
        seed = seed * 1664525u + 1013904223u;
        p = uint8_t(seed >> 24);
    }
    const DecodeResult r = EncodeAndDecode(pixels, 200, 300);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.minimumCodeSize, 8);
    EXPECT_EQ(r.pixels, pixels);
    ASSERT_FALSE(r.codes.empty());
    EXPECT_EQ(r.codes.front().value, 256);
    EXPECT_EQ(r.codes.front().width, 9);
    EXPECT_EQ(r.codes.back().value, 257);
    // Every clear after the first comes at 12 bits on a full table, and the next code after
    // it is read at 9 bits.
    int clears = 0;
    bool widths[13] = {};
    for (size_t i = 0; i < r.codes.size(); ++i) {
        widths[r.codes[i].width] = true;
        if (i == 0 || r.codes[i].value != 256)
            continue;
        ++clears;
        EXPECT_EQ(r.codes[i].width, 12);
        EXPECT_EQ(r.codes[i].nextFree, 4096);
        ASSERT_LT(i + 1, r.codes.size());
        EXPECT_EQ(r.codes[i + 1].width, 9);
    }
    EXPECT_GE(clears, 2);
    for (int w = 9; w <= 12; ++w)
        EXPECT_TRUE(widths[w]) << w;
    // Sub-blocks of 254 bytes, the last one shorter or equal.
    ASSERT_GT(r.blockSizes.size(), 2u);
    for (size_t i = 0; i + 1 < r.blockSizes.size(); ++i)
        EXPECT_EQ(r.blockSizes[i], 254);
    EXPECT_LE(r.blockSizes.back(), 254);
}

TEST(GifLzw, SmallAndUniformImagesCodeAndDecode)
{
    const struct {
        const char* name;
        std::vector<uint8_t> pixels;
    } kCases[] = {
        {"one pixel", {42}},
        {"a flat run", std::vector<uint8_t>(5000, 3)},
        {"two colours", {0, 1, 0, 1, 0, 1, 1, 1, 0, 0}},
        {"every index once", [] {
             std::vector<uint8_t> v(256);
             for (int i = 0; i < 256; ++i)
                 v[size_t(i)] = uint8_t(i);
             return v;
         }()},
    };
    for (const auto& c : kCases) {
        const DecodeResult r = EncodeAndDecode(c.pixels, int(c.pixels.size()), 1);
        ASSERT_TRUE(r.ok) << c.name;
        EXPECT_EQ(r.pixels, c.pixels) << c.name;
        EXPECT_EQ(r.codes.front().value, 256) << c.name;
    }
    // No pixels still gives a block a reader accepts.
    const DecodeResult none = EncodeAndDecode({}, 0, 0);
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.pixels.empty());
}
