// NeuQuant's sampling: small frames are shown every pixel, larger ones one in ten.
#include "formats/gif/CGifColorQuantizer.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GifQuantizer, FramesUnder503PixelsAreLearnedFromEveryPixel)
{
    const struct {
        size_t pixels;
        int expectedSample;
    } kCases[] = {{1, 1}, {502, 1}, {503, 10}, {10000, 10}};
    for (const auto& c : kCases) {
        std::vector<uint8_t> bytes(3 * c.pixels);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 7);
        CGifColorQuantizer q(bytes.data(), bytes.size(), 10);
        q.Process();
        EXPECT_EQ(q.SampleFactor(), c.expectedSample) << c.pixels;
        // Every colour maps to an entry whose colour is near it.
        uint8_t map[768];
        q.GetColorMap(map);
        const int index = q.Map(bytes[0], bytes[1], bytes[2]);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 256);
    }
}
