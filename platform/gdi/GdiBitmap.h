#pragma once
// The object behind an HBITMAP: its pixels. Screen-compatible bitmaps are ARGB32
// premultiplied, device-independent sections RGB32.
#include "platform/gdi/GdiObject.h"

#include <QImage>

class GdiBitmap : public GdiObject {
public:
    GdiBitmap() = default;
    explicit GdiBitmap(QImage image) : m_image(std::move(image)) {}

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};
