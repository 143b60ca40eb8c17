#pragma once
// Premultiplied pixels with clear, opaque and translucent ones mixed, for tests of blending,
// where any rounding shows against them.
#include <QImage>

#include <random>

inline QImage RandomPremultipliedImage(int width, int height, std::mt19937& random)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int kind = int(random() % 4);
            const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            const auto channel = [&] { return a == 0 ? 0u : uint32_t(random() % (a + 1)); };
            image.setPixel(x, y, a << 24 | channel() << 16 | channel() << 8 | channel());
        }
    return image;
}
