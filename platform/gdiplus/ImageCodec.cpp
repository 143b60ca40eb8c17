/*
 * Keeps one table of the built-in encoders and answers lookups from it by MIME type, by file
 * extension and by CLSID. The two name lookups return a table index and hand out the CLSID, which
 * GetEncoderFormat turns into the raw format that encoder writes. The table is built on the first
 * call and is constant afterwards, so references and indexes into it stay good.
 */
#include "platform/gdiplus/ImageCodec.h"

#include <QFileInfo>

namespace Gdiplus {

namespace {

constexpr CLSID kClsidBmp{0x5A7A0100, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr CLSID kClsidJpeg{0x5A7A0100, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr CLSID kClsidGif{0x5A7A0100, 3, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr CLSID kClsidPng{0x5A7A0100, 4, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

} // namespace

const std::vector<ImageCodecInfo>& GetImageEncoders()
{
    static const std::vector<ImageCodecInfo> encoders{
        {kClsidBmp, ImageFormatBMP, "Built-in BMP Codec", "BMP", "*.BMP;*.DIB;*.RLE", "image/bmp"},
        {kClsidJpeg, ImageFormatJPEG, "Built-in JPEG Codec", "JPEG", "*.JPG;*.JPEG;*.JPE;*.JFIF", "image/jpeg"},
        {kClsidGif, ImageFormatGIF, "Built-in GIF Codec", "GIF", "*.GIF", "image/gif"},
        {kClsidPng, ImageFormatPNG, "Built-in PNG Codec", "PNG", "*.PNG", "image/png"},
    };
    return encoders;
}

int GetEncoderClsid(const QString& mimeType, CLSID* clsid)
{
    const std::vector<ImageCodecInfo>& encoders = GetImageEncoders();
    for (size_t i = 0; i < encoders.size(); ++i) {
        // The comparison minds case: "image/png" gives 3, "image/PNG" gives -1 and leaves *clsid
        // as it was.
        if (encoders[i].MimeType == mimeType) {
            if (clsid)
                *clsid = encoders[i].Clsid;
            return int(i);
        }
    }
    return -1;
}

int GetEncoderClsidForFileName(const QString& fileName, CLSID* clsid)
{
    // Only the part after the last dot counts: "a.b.jpe" becomes "*.JPE", a JPEG entry, so the
    // result is 1.
    const QString pattern = "*." + QFileInfo(fileName).suffix().toUpper();
    if (pattern == "*.")
        return -1;
    const std::vector<ImageCodecInfo>& encoders = GetImageEncoders();
    for (size_t i = 0; i < encoders.size(); ++i) {
        // Splitting first compares whole entries; a plain substring search would let "*.JP" match
        // "*.JPG".
        if (encoders[i].FilenameExtension.split(';').contains(pattern)) {
            if (clsid)
                *clsid = encoders[i].Clsid;
            return int(i);
        }
    }
    return -1;
}

GUID GetEncoderFormat(const CLSID& clsid)
{
    for (const ImageCodecInfo& info : GetImageEncoders()) {
        if (info.Clsid == clsid)
            return info.FormatID;
    }
    return ImageFormatUndefined;
}

} // namespace Gdiplus
