#pragma once
// Paints a list of page objects as the page view does, through a device context on a white
// picture.
#include "platform/gdi/CDC.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

template <typename Object>
void PaintOnImage(std::vector<std::unique_ptr<Object>>& objects, QImage& image)
{
    image.fill(0xFFFFFFFF);
    CDC dc;
    dc.AttachImage(&image);
    for (auto& o : objects)
        o->Draw(&dc);
    dc.EndPainting();
    benchmark::DoNotOptimize(image.constBits());
}
