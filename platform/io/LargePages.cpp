#include "platform/io/LargePages.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace {
constexpr size_t kLargePage = size_t(2) << 20;
}

void* AllocateLargePages(size_t size)
{
    if (size < 2 * kLargePage)
        return std::malloc(size > 0 ? size : 1);
    if (size > SIZE_MAX - kLargePage)
        return nullptr;
    const size_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, rounded);
    if (p)
        ::madvise(p, rounded, MADV_HUGEPAGE);  // a hint: without it the pages are small
    return p;
}

QImage LargePagedImage(int width, int height, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (width <= 0 || height <= 0 || depth <= 0)
        return QImage(width, height, format);
    // Rows are padded to whole 32-bit words, as QImage's own.
    const qint64 bytesPerLine = (qint64(width) * depth + 31) / 32 * 4;
    const qint64 size = bytesPerLine * height;
    if (size < qint64(2 * kLargePage) || size > qint64(INT32_MAX) * 4)
        return QImage(width, height, format);
    void* pixels = AllocateLargePages(size_t(size));
    if (!pixels)
        return QImage();
    return QImage(static_cast<uchar*>(pixels), width, height, qsizetype(bytesPerLine), format,
                  [](void* memory) { std::free(memory); }, pixels);
}
