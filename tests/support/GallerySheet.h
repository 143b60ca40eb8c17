#pragma once
// A sheet of gallery pictures laid out `columns` wide on white, written as PNG only when the
// environment variable ZELTO_GALLERY_PNG names a file: under that name, or with "-part"
// before its suffix when `part` is not empty.
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/ImageCodec.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

inline void WriteGallerySheet(const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& cells, int columns,
                              const char* part = "")
{
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file || cells.empty() || columns < 1)
        return;
    int cellWidth = 1, cellHeight = 1;
    for (const auto& cell : cells) {
        cellWidth = std::max(cellWidth, int(cell->GetWidth()));
        cellHeight = std::max(cellHeight, int(cell->GetHeight()));
    }
    const int rows = int((cells.size() + size_t(columns) - 1) / size_t(columns));
    Gdiplus::Bitmap sheet(columns * cellWidth, rows * cellHeight);
    Gdiplus::Graphics g(&sheet);
    g.Clear(Gdiplus::Color(0xFFFFFFFF));
    for (size_t i = 0; i < cells.size(); ++i)
        g.DrawImage(cells[i].get(), int(i % size_t(columns)) * cellWidth, int(i / size_t(columns)) * cellHeight);
    QString name = QString::fromLocal8Bit(file);
    if (*part) {
        const QFileInfo info(name);
        name = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + QString::fromUtf8(part) +
               QLatin1Char('.') + info.suffix();
    }
    CLSID png;
    Gdiplus::GetEncoderClsid(QStringLiteral("image/png"), &png);
    sheet.Save(name, &png);
}
