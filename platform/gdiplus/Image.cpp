/*
 * Loads, holds, turns, scales and encodes a picture kept as one QImage. Both loading constructors
 * end in LoadFromDevice, which passes the decoded pixels to SetNativeImage or records a failure
 * through SetImageStatus; a failed load therefore leaves an object with a status and no pixels.
 * Both Save overloads go through EncodeToBytes, so the whole encoding is in memory before a file
 * or stream is touched. m_imageStatus tells whether the picture itself is usable, while SetStatus
 * reports the outcome of single calls as well.
 */
#include "platform/gdiplus/Image.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/GifEncoder.h"
#include "platform/gdiplus/IStream.h"
#include "platform/io/BoundedFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace Gdiplus {

namespace {

// Maps the reader's format name to a GUID. LoadFromDevice refuses an undefined result, so a format
// Qt can decode but this list lacks does not load.
GUID RawFormatOfReader(const QByteArray& format)
{
    if (format == "bmp")
        return ImageFormatBMP;
    if (format == "jpeg" || format == "jpg")
        return ImageFormatJPEG;
    if (format == "png")
        return ImageFormatPNG;
    if (format == "gif")
        return ImageFormatGIF;
    if (format == "tif" || format == "tiff")
        return ImageFormatTIFF;
    return ImageFormatUndefined;
}

// Everything from the stream's position to its end; false when a read fails.
bool ReadAll(IStream* stream, QByteArray* bytes)
{
    char chunk[65536];
    for (;;) {
        // Reset on each round, so a stream that succeeds without setting the count is taken as
        // ended.
        uint32_t n = 0;
        if (!stream->Read(chunk, sizeof chunk, &n))
            return false;
        if (n == 0)
            return true;
        bytes->append(chunk, qsizetype(n));
    }
}

// Returns 0 to 100, or -1, which QImageWriter takes as its default quality. Only the first
// parameter is looked at, whatever Count says, and its Value is read as a UINT; 150 becomes 100.
int JpegQuality(const EncoderParameters* params)
{
    if (!params)
        return -1;
    for (UINT i = 0; i < params->Count && i < 1; ++i) {
        const EncoderParameter& p = params->Parameter[i];
        if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Value)
            return int(std::min<UINT>(*static_cast<const UINT*>(p.Value), 100));
    }
    return -1;
}

// Encodes in the format the encoder writes; false when it cannot.
bool Encode(const QImage& image, const GUID& format, const EncoderParameters* params, QIODevice* device)
{
    if (format == ImageFormatGIF)
        return GifEncoder::Write(image, device);
    QImageWriter writer(device, QByteArray());
    if (format == ImageFormatBMP) {
        writer.setFormat("bmp");
    } else if (format == ImageFormatJPEG) {
        writer.setFormat("jpeg");
        writer.setQuality(JpegQuality(params));
    } else if (format == ImageFormatPNG) {
        writer.setFormat("png");
    } else {
        // TIFF ends here too: it can be loaded but not written.
        return false;
    }
    return writer.write(image);
}

} // namespace

// The counterpart of QImageFormatOfPixelFormat; a format added to one belongs in the other. The 0
// for an unlisted format makes SetNativeImage convert the pixels.
PixelFormat PixelFormatOfQImage(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32: return PixelFormat32bppARGB;
    case QImage::Format_ARGB32_Premultiplied: return PixelFormat32bppPARGB;
    case QImage::Format_RGB32: return PixelFormat32bppRGB;
    case QImage::Format_RGB888: return PixelFormat24bppRGB;
    default: return 0;
    }
}

QImage::Format QImageFormatOfPixelFormat(PixelFormat format)
{
    switch (format) {
    case PixelFormat32bppARGB: return QImage::Format_ARGB32;
    case PixelFormat32bppPARGB: return QImage::Format_ARGB32_Premultiplied;
    case PixelFormat32bppRGB: return QImage::Format_RGB32;
    case PixelFormat24bppRGB: return QImage::Format_RGB888;
    default: return QImage::Format_Invalid;
    }
}

Image::Image() = default;

// Copies the pixels at once instead of sharing them, so the two images can be changed apart. The
// picture's status comes along, but the base starts afresh.
Image::Image(const Image& other)
    : StatusHolder(), m_type(other.m_type), m_image(other.m_image.copy()), m_imageStatus(other.m_imageStatus),
      m_rawFormat(other.m_rawFormat), m_dpiX(other.m_dpiX), m_dpiY(other.m_dpiY)
{
    // A null copy of a picture that has pixels means the allocation failed.
    if (!other.m_image.isNull() && m_image.isNull())
        SetImageStatus(OutOfMemory);
}

Image::Image(const QString& fileName, BOOL /*useEmbeddedColorManagement*/)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.exists()) {
        SetImageStatus(FileNotFound);
        return;
    }
    // Only a regular file of bounded size: a device or a FIFO would never end the read.
    if (!OpenBoundedFile(file, fileName)) {
        SetImageStatus(Win32Error);
        return;
    }
    LoadFromDevice(&file);
}

Image::Image(IStream* stream, BOOL /*useEmbeddedColorManagement*/)
{
    // The stream is read whole because QImageReader needs a QIODevice. An empty stream passes this
    // step and fails later as an unknown format.
    QByteArray bytes;
    if (!stream || !ReadAll(stream, &bytes)) {
        SetImageStatus(InvalidParameter);
        return;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LoadFromDevice(&buffer);
}

Image::~Image() = default;

void Image::LoadFromDevice(QIODevice* device)
{
    QImageReader reader(device);
    // The content decides, not the file name: a PNG named .jpg loads as PNG. This has to be set
    // before the format is asked for.
    reader.setDecideFormatFromContent(true);
    const GUID raw = RawFormatOfReader(reader.format());
    QImage image;
    if (raw == ImageFormatUndefined || !reader.read(&image) || image.isNull()) {
        SetImageStatus(UnknownImageFormat);
        return;
    }
    // Loaded pictures are operated on as straight ARGB.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) {
        SetImageStatus(OutOfMemory);
        return;
    }
    // Dots per metre become dots per inch: 3780 gives about 96. If either axis lacks a resolution,
    // both keep their earlier values.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        SetDpi(REAL(image.dotsPerMeterX() * 0.0254), REAL(image.dotsPerMeterY() * 0.0254));
    SetNativeImage(std::move(argb), raw);
}

Image* Image::FromFile(const QString& fileName, BOOL useEmbeddedColorManagement)
{
    // A failed load still returns an object, so the caller checks its status rather than for null,
    // and deletes it either way.
    return new Bitmap(fileName, useEmbeddedColorManagement);
}

Image* Image::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(stream, useEmbeddedColorManagement);
}

Image* Image::Clone() const
{
    return new Image(*this);
}

void Image::SetNativeImage(QImage image, const GUID& rawFormat)
{
    // Afterwards the picture has one of the four mapped formats or is null. A null image stays
    // null through the conversion and is recorded as OutOfMemory.
    if (PixelFormatOfQImage(image.format()) == 0)
        image = image.convertToFormat(QImage::Format_ARGB32);
    m_image = std::move(image);
    m_rawFormat = rawFormat;
    m_imageStatus = m_image.isNull() ? OutOfMemory : Ok;
    if (m_imageStatus != Ok)
        SetStatus(m_imageStatus);
}

// A failure also drops the pixels, so no half-usable picture remains. Passing Ok changes only the
// picture's status, not the pixels or the last call's status.
void Image::SetImageStatus(Status status)
{
    m_imageStatus = status;
    if (status != Ok) {
        m_image = QImage();
        SetStatus(status);
    }
}

UINT Image::GetWidth() const
{
    return IsValid() ? UINT(m_image.width()) : 0;
}

UINT Image::GetHeight() const
{
    return IsValid() ? UINT(m_image.height()) : 0;
}

PixelFormat Image::GetPixelFormat() const
{
    return IsValid() ? PixelFormatOfQImage(m_image.format()) : 0;
}

Status Image::GetRawFormat(GUID* format) const
{
    if (!format || !IsValid())
        return SetStatus(InvalidParameter);
    *format = m_rawFormat;
    return Ok;
}

QImage* Image::GetNativeImage()
{
    // Points at the member itself, so edits through it change this picture, and it must not
    // outlive the object.
    return IsValid() && !m_image.isNull() ? &m_image : nullptr;
}

const QImage* Image::GetNativeImage() const
{
    return IsValid() && !m_image.isNull() ? &m_image : nullptr;
}

Status Image::RotateFlip(RotateFlipType type)
{
    if (!IsValid() || type < RotateNoneFlipNone || type > Rotate270FlipX)
        return SetStatus(InvalidParameter);
    // The low two bits count clockwise quarter turns and the next bit asks for a left-right
    // mirror. Type 5 is one turn and a mirror; type 6 is a half turn and a mirror, which amounts
    // to a top-bottom flip.
    const int quarterTurns = int(type) & 3;
    const bool flipX = (int(type) & 4) != 0;
    // Quarter turns are exact pixel moves; the rotation comes first, then the mirror.
    QImage result = quarterTurns ? m_image.transformed(QTransform().rotate(90.0 * quarterTurns)) : m_image;
    if (flipX)
        result = result.mirrored(true, false);
    // The result is still a local here, so a failed turn leaves the picture as it was.
    if (result.isNull())
        return SetStatus(OutOfMemory);
    // A transform may return another format; converting back keeps the pixel format callers have
    // seen.
    if (result.format() != m_image.format())
        result = result.convertToFormat(m_image.format());
    m_image = std::move(result);
    return Ok;
}

Image* Image::GetThumbnailImage(UINT width, UINT height, void* /*callback*/, void* /*callbackData*/)
{
    // The caller owns the returned bitmap on every path, failures included, and reads the outcome
    // from its status.
    auto* thumbnail = new Bitmap(INT(width), INT(height), PixelFormat32bppARGB);
    if (!IsValid()) {
        thumbnail->SetImageStatus(InvalidParameter);
        SetStatus(InvalidParameter);
        return thumbnail;
    }
    if (!thumbnail->IsValid())
        return thumbnail;
    // The aspect ratio is not kept: 200 by 100 asked for as 50 by 50 is squeezed. Smooth scaling
    // can return premultiplied pixels, hence the second conversion to straight ARGB.
    const QImage scaled = m_image.convertToFormat(QImage::Format_ARGB32)
                              .scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    thumbnail->SetNativeImage(scaled, ImageFormatMemoryBMP);
    return thumbnail;
}

// An invalid picture or an encoder without a known format gives InvalidParameter; an encoder that
// fails gives GenericError.
Status Image::EncodeToBytes(const CLSID* clsidEncoder, const EncoderParameters* params, QByteArray* bytes) const
{
    if (!IsValid() || !clsidEncoder)
        return SetStatus(InvalidParameter);
    const GUID format = GetEncoderFormat(*clsidEncoder);
    if (format == ImageFormatUndefined)
        return SetStatus(InvalidParameter);
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    return Encode(m_image, format, params, &buffer) ? Ok : SetStatus(GenericError);
}

Status Image::Save(const QString& fileName, const CLSID* clsidEncoder, const EncoderParameters* params)
{
    if (fileName.isEmpty())
        return SetStatus(InvalidParameter);
    // Encode in memory first: a failed encoding must not leave a truncated file behind.
    QByteArray bytes;
    if (const Status s = EncodeToBytes(clsidEncoder, params, &bytes); s != Ok)
        return s;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return SetStatus(Win32Error);
    // QFile buffers writes, so an error such as a full disk may show only at the flush.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return SetStatus(Win32Error);
    return Ok;
}

Status Image::Save(IStream* stream, const CLSID* clsidEncoder, const EncoderParameters* params)
{
    if (!stream)
        return SetStatus(InvalidParameter);
    QByteArray bytes;
    if (const Status s = EncodeToBytes(clsidEncoder, params, &bytes); s != Ok)
        return s;
    uint32_t written = 0;
    // The size is tested before the cast, which would otherwise wrap for data past 32 bits. The
    // written count is not compared: the stream itself must return FALSE for a short write, as
    // IODeviceStream does.
    if (bytes.size() > qsizetype(UINT32_MAX) || !stream->Write(bytes.constData(), uint32_t(bytes.size()), &written))
        return SetStatus(Win32Error);
    return Ok;
}

} // namespace Gdiplus
