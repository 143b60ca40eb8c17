#pragma once
// Base of the GDI+-shaped images. A raster image keeps its pixels in a QImage in the format
// its PixelFormat names: 32bppARGB = Format_ARGB32 (straight alpha), 32bppPARGB =
// Format_ARGB32_Premultiplied, 32bppRGB = Format_RGB32, 24bppRGB = Format_RGB888.
// A failed load leaves an image in an error state: its status, size 0, and it draws nothing.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Guid.h"
#include "platform/gdiplus/ImageCodec.h"

#include <QImage>
#include <QString>

class IStream;

namespace Gdiplus {

enum ImageType : int32_t { ImageTypeUnknown = 0, ImageTypeBitmap = 1, ImageTypeMetafile = 2 };

enum RotateFlipType : int32_t {
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
    RotateNoneFlipY = Rotate180FlipX,
    Rotate90FlipY = Rotate270FlipX,
    Rotate180FlipY = RotateNoneFlipX,
    Rotate270FlipY = Rotate90FlipX,
    RotateNoneFlipXY = Rotate180FlipNone,
    Rotate90FlipXY = Rotate270FlipNone,
    Rotate180FlipXY = RotateNoneFlipNone,
    Rotate270FlipXY = Rotate90FlipNone,
};

class Image : public StatusHolder {
public:
    // Loads a picture by its content (BMP, JPEG, GIF first frame, PNG, TIFF), converted to
    // 32bppARGB. On failure the image is in its error state (FileNotFound, UnknownImageFormat;
    // Win32Error for a file that cannot be opened or is no regular file of at most 256 MiB).
    explicit Image(const QString& fileName, BOOL useEmbeddedColorManagement = FALSE);
    explicit Image(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    virtual ~Image();

    // A new image loaded from a file or stream; never null (check GetLastStatus).
    static Image* FromFile(const QString& fileName, BOOL useEmbeddedColorManagement = FALSE);
    static Image* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

    // A deep copy in the same format; the caller owns it. An error image clones its state.
    virtual Image* Clone() const;

    ImageType GetType() const { return m_type; }
    virtual UINT GetWidth() const;
    virtual UINT GetHeight() const;
    // PixelFormat32bppARGB and the like; 0 for an error image.
    virtual PixelFormat GetPixelFormat() const;
    // The format the picture was loaded from (ImageFormatPNG...); MemoryBMP when made in memory.
    Status GetRawFormat(GUID* format) const;
    REAL GetHorizontalResolution() const { return m_dpiX; }
    REAL GetVerticalResolution() const { return m_dpiY; }
    // Status of the load or construction: Ok or the reason the image is unusable.
    Status GetImageStatus() const { return m_imageStatus; }
    bool IsValid() const { return m_imageStatus == Ok; }

    // Rotates clockwise and mirrors in place (RotateFlipType 0..7).
    virtual Status RotateFlip(RotateFlipType type);
    // A new 32bppARGB bitmap stretched to exactly w x h (smooth scaling); never null, in the
    // error state (InvalidParameter) for a 0 size or an error image. The caller owns it.
    virtual Image* GetThumbnailImage(UINT width, UINT height, void* callback = nullptr, void* callbackData = nullptr);

    // Encodes with the encoder the CLSID names (GetEncoderClsid). BMP (24-bit) and JPEG drop
    // the alpha and keep the colour; PNG keeps both, even under alpha 0; GIF gets a fixed
    // palette by nearest colour and a transparent index for pixels with alpha below 128.
    // InvalidParameter for a null or unknown encoder, Win32Error when the file cannot be written.
    virtual Status Save(const QString& fileName, const CLSID* clsidEncoder, const EncoderParameters* params = nullptr);
    virtual Status Save(IStream* stream, const CLSID* clsidEncoder, const EncoderParameters* params = nullptr);

    // The pixels, or nullptr for an error image or a metafile.
    QImage* GetNativeImage();
    const QImage* GetNativeImage() const;

protected:
    Image();
    Image(const Image& other);
    Image& operator=(const Image&) = delete;

    // Adopts pixels of a supported format (others are converted to 32bppARGB).
    void SetNativeImage(QImage image, const GUID& rawFormat);
    void SetImageStatus(Status status);
    void LoadFromDevice(class QIODevice* device);
    // The picture encoded by an encoder; the failure is also kept as the last status.
    Status EncodeToBytes(const CLSID* clsidEncoder, const EncoderParameters* params, QByteArray* bytes) const;
    void SetDpi(REAL dpiX, REAL dpiY) { m_dpiX = dpiX; m_dpiY = dpiY; }

    ImageType m_type = ImageTypeBitmap;

private:
    QImage m_image;
    Status m_imageStatus = Ok;
    GUID m_rawFormat = ImageFormatMemoryBMP;
    REAL m_dpiX = 96.0f;
    REAL m_dpiY = 96.0f;
};

// The PixelFormat of a QImage format, 0 when it is none of the four.
PixelFormat PixelFormatOfQImage(QImage::Format format);
// The QImage format of a PixelFormat, Format_Invalid for an unsupported one.
QImage::Format QImageFormatOfPixelFormat(PixelFormat format);

} // namespace Gdiplus
