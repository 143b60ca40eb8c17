#pragma once
// Memory for large buffers laid out in 2 MiB pages where the system offers them, so that the
// kernel maps a large buffer in a few steps rather than one step per 4 KiB page.
#include <QImage>

#include <cstddef>

// At least `size` bytes, freed with std::free; null when the memory cannot be had. Sizes under
// two large pages are allocated as usual.
void* AllocateLargePages(size_t size);

// A new picture (uninitialised, as QImage's own) whose pixels lie in such memory when it is large;
// null when the memory cannot be had.
QImage LargePagedImage(int width, int height, QImage::Format format);
