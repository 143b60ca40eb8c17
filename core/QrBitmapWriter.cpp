#include "core/QrBitmapWriter.h"

#include "platform/io/PathUtil.h"
#include "platform/io/RecordWriter.h"

#include <QFile>

#include <qrencode.h>

#include <memory>

namespace {

constexpr const char* kDefaultText = "https://www.example.com/";
constexpr int kDefaultModuleSize = 5;
constexpr int kHeaderSize = 54;

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The 14-byte file header and the 40-byte information header of a top-down 24-bit image.
QByteArray BmpHeader(int side, int rowBytes)
{
    RecordWriter header(kHeaderSize);
    header.SetUInt8(0, 'B');
    header.SetUInt8(1, 'M');
    header.SetUInt32(2, uint32_t(kHeaderSize + side * rowBytes));
    header.SetUInt32(10, kHeaderSize);
    header.SetUInt32(14, 40);
    header.SetInt32(18, side);
    header.SetInt32(22, -side); // negative height: rows stored top row first
    header.SetUInt16(26, 1);
    header.SetUInt16(28, 24);
    return header.Data();
}

int WriteSymbol(const QRcode& code, int moduleSize, const QString& path)
{
    const int side = moduleSize * code.width;
    const int rowBytes = (3 * side + 3) / 4 * 4;
    // White everywhere, the row padding included.
    QByteArray pixels(qsizetype(side) * rowBytes, char(0xFF));
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            if (!(code.data[y * code.width + x] & 1))
                continue;
            for (int row = y * moduleSize; row < (y + 1) * moduleSize; ++row)
                std::fill_n(pixels.data() + qsizetype(row) * rowBytes + 3 * x * moduleSize, 3 * moduleSize, '\0');
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    const QByteArray header = BmpHeader(side, rowBytes);
    const bool written = file.write(header) == header.size() && file.write(pixels) == pixels.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return -1;
    }
    return 1;
}

}

int WriteQrBitmap(const char* text, int moduleSize, const char* path)
{
    if (moduleSize < 1 || moduleSize > 8)
        moduleSize = kDefaultModuleSize;
    // Without a path there is nowhere sensible to write: a fixed fallback name would land
    // in whatever the current folder happens to be.
    if (!path || !*path)
        return -1;
    const std::unique_ptr<QRcode, QrCodeDeleter> code(QRcode_encodeString8bit(text ? text : kDefaultText, 0, QR_ECLEVEL_H));
    if (!code || code->width <= 0)
        return -1;
    return WriteSymbol(*code, moduleSize, ToSlashes(QString::fromUtf8(path)));
}

int WriteQrBitmap(const QString& text, int moduleSize, const QString& path)
{
    return WriteQrBitmap(text.toUtf8().constData(), moduleSize, path.isEmpty() ? nullptr : path.toUtf8().constData());
}
