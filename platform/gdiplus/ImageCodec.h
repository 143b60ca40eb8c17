#pragma once
// The image encoders and formats, named by CLSIDs and GUIDs of our own (stable values that
// callers compare and pass back, never written to files).
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Guid.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Gdiplus {

// Raw formats of loaded images (Image::GetRawFormat).
inline constexpr GUID ImageFormatUndefined{0x5A7A0000, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatMemoryBMP{0x5A7A0000, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatBMP{0x5A7A0000, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatEMF{0x5A7A0000, 3, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatWMF{0x5A7A0000, 4, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatJPEG{0x5A7A0000, 5, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatPNG{0x5A7A0000, 6, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatGIF{0x5A7A0000, 7, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr GUID ImageFormatTIFF{0x5A7A0000, 8, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Encoder parameters; JPEG honours EncoderQuality (one UINT 0..100), the rest is ignored.
inline constexpr GUID EncoderQuality{0x5A7A0001, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
enum EncoderParameterValueType : int32_t { EncoderParameterValueTypeLong = 4 };

struct EncoderParameter {
    GUID Guid;
    UINT NumberOfValues = 0;
    UINT Type = 0;
    void* Value = nullptr;
};

struct EncoderParameters {
    UINT Count = 0;
    EncoderParameter Parameter[1];
};

struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    QString CodecName;
    QString FormatDescription;
    QString FilenameExtension; // "*.BMP;*.DIB;*.RLE"
    QString MimeType;          // "image/bmp"
};

// The encoders: BMP, JPEG, GIF, PNG, in that order.
const std::vector<ImageCodecInfo>& GetImageEncoders();
// Index of the encoder for a MIME type ("image/png") with its CLSID in *clsid; -1 when none.
int GetEncoderClsid(const QString& mimeType, CLSID* clsid);
// The encoder for a file name's extension (".bmp", ".dib", ".jpg", ".jpeg", ".jpe", ".gif",
// ".png", without case); -1 when none.
int GetEncoderClsidForFileName(const QString& fileName, CLSID* clsid);
// The format an encoder writes, or ImageFormatUndefined for an unknown CLSID.
GUID GetEncoderFormat(const CLSID& clsid);

} // namespace Gdiplus
