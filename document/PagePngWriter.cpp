#include "document/PagePngWriter.h"

#include "document/PngRowDeflate.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Rows are converted and coded a few at a time, so the converted copy stays in the cache.
constexpr int kChunkRows = 16;
// IDAT chunks hold at most this much of the stream each.
constexpr qsizetype kMostChunkData = qsizetype(1) << 20;

// A chunk: its length, type, data and the CRC of type and data.
bool WriteChunk(QFile& file, const char type[4], const char* data, qsizetype size)
{
    uchar head[8];
    qToBigEndian<quint32>(quint32(size), head);
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32_z(0, head + 4, 4);
    if (size > 0)  // a null buffer would restart the CRC
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(data), size_t(size));
    uchar tail[4];
    qToBigEndian<quint32>(quint32(crc), tail);
    return file.write(reinterpret_cast<const char*>(head), 8) == 8 && (size == 0 || file.write(data, size) == size) &&
           file.write(reinterpret_cast<const char*>(tail), 4) == 4;
}

// The rows as 8-bit RGB (or RGBA) without filtering: the coder's copies of the pixel before
// and the pixel above do what the filters would.
QByteArray ImageData(const QImage& rows, bool alpha)
{
    const int width = rows.width(), height = rows.height(), pixelBytes = alpha ? 4 : 3;
    PngRowDeflate deflate(1 + qsizetype(width) * pixelBytes, pixelBytes, kChunkRows);
    for (int y = 0; y < height;) {
        const int count = std::min(deflate.ChunkRows(), height - y);
        for (int i = 0; i < count; ++i, ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
            uint8_t* out = deflate.Row(i);
            *out++ = 0;  // filter: none
            if (alpha) {
                for (int x = 0; x < width; ++x, out += 4) {
                    out[0] = uint8_t(qRed(in[x]));
                    out[1] = uint8_t(qGreen(in[x]));
                    out[2] = uint8_t(qBlue(in[x]));
                    out[3] = uint8_t(qAlpha(in[x]));
                }
            } else if constexpr (std::endian::native == std::endian::little) {
                // Red, green and blue as the first three bytes of a word written a byte
                // short of the next: its fourth byte goes into the row's slack.
                for (int x = 0; x < width; ++x, out += 3) {
                    const uint32_t rgb = qbswap(uint32_t(in[x]) << 8);
                    std::memcpy(out, &rgb, 4);
                }
            } else {
                for (int x = 0; x < width; ++x, out += 3) {
                    out[0] = uint8_t(qRed(in[x]));
                    out[1] = uint8_t(qGreen(in[x]));
                    out[2] = uint8_t(qBlue(in[x]));
                }
            }
        }
        deflate.Deflate(count);
    }
    return deflate.Finish();
}

bool WritePng(QFile& file, const QImage& rows, bool alpha)
{
    uchar header[13];
    qToBigEndian<quint32>(quint32(rows.width()), header);
    qToBigEndian<quint32>(quint32(rows.height()), header + 4);
    // Eight bits a channel, RGB or RGBA, deflate, adaptive filtering, no interlace.
    const uchar rest[5] = {8, uchar(alpha ? 6 : 2), 0, 0, 0};
    std::memcpy(header + 8, rest, 5);
    const QByteArray stream = ImageData(rows, alpha);
    if (file.write("\x89PNG\r\n\x1a\n", 8) != 8 || !WriteChunk(file, "IHDR", reinterpret_cast<const char*>(header), 13))
        return false;
    for (qsizetype at = 0; at < stream.size(); at += kMostChunkData)
        if (!WriteChunk(file, "IDAT", stream.constData() + at, std::min(kMostChunkData, stream.size() - at)))
            return false;
    return WriteChunk(file, "IEND", nullptr, 0);
}

} // namespace

bool WritePagePng(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format want = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage rows = image.format() == want ? image : image.convertToFormat(want);
    if (rows.isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = WritePng(file, rows, alpha) && file.flush();
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}
