/*
 * Creates raster images from sizes, caller memory, files, streams, GDI bitmaps or QImages, and
 * gives pixel, row and rectangle access to them. Constructors here either hand a QImage to the
 * Image base through SetNativeImage or record a failure status, and later methods fetch it with
 * GetNativeImage and test for null. ReadPixel and WritePixel translate between the storage layout
 * and straight ARGB. LockBits and UnlockBits work as a pair through m_lock, which keeps the area,
 * the flags and any converted copy, and which blocks SetPixel and a second lock meanwhile.
 */
#include "platform/gdiplus/Bitmap.h"

#include "platform/gdi/GdiBitmap.h"

#include <QPainter>

#include <cstring>

namespace Gdiplus {

namespace {

// Larger bitmaps are refused rather than risking an allocation the machine cannot make.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

int BytesPerPixel(QImage::Format format)
{
    return format == QImage::Format_RGB888 ? 3 : 4;
}

ARGB ReadPixel(const QImage& image, int x, int y)
{
    const uchar* row = image.constScanLine(y);
    switch (image.format()) {
    case QImage::Format_RGB888: {
        const uchar* p = row + 3 * x;
        return Color::MakeARGB(255, p[0], p[1], p[2]);
    }
    // The top byte of an RGB32 pixel carries no alpha, so it is forced to 255 here.
    case QImage::Format_RGB32:
        return reinterpret_cast<const QRgb*>(row)[x] | 0xFF000000u;
    case QImage::Format_ARGB32_Premultiplied:
        return qUnpremultiply(reinterpret_cast<const QRgb*>(row)[x]);
    default:
        return reinterpret_cast<const QRgb*>(row)[x];
    }
}

// Inverse of ReadPixel, but not lossless for premultiplied storage: 0x80FF0000 is stored as
// 0x80800000 and reads back the same, while 0x00FF0000 is stored as 0 and its red is gone.
void WritePixel(QImage& image, int x, int y, ARGB argb)
{
    uchar* row = image.scanLine(y);
    switch (image.format()) {
    case QImage::Format_RGB888: {
        uchar* p = row + 3 * x;
        p[0] = uchar(argb >> 16);
        p[1] = uchar(argb >> 8);
        p[2] = uchar(argb);
        break;
    }
    case QImage::Format_RGB32:
        reinterpret_cast<QRgb*>(row)[x] = argb | 0xFF000000u;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        reinterpret_cast<QRgb*>(row)[x] = qPremultiply(argb);
        break;
    default:
        reinterpret_cast<QRgb*>(row)[x] = argb;
        break;
    }
}

// The layout LockBits hands out: GDI+'s 24bppRGB lies in memory as blue, green, red.
QImage::Format LockedQImageFormat(PixelFormat format)
{
    // An image stored as RGB888 therefore never matches a 24bppRGB lock, and LockBits takes the
    // converted-copy path for it.
    return format == PixelFormat24bppRGB ? QImage::Format_BGR888 : QImageFormatOfPixelFormat(format);
}

QImage NewImage(INT width, INT height, PixelFormat format)
{
    const QImage::Format qf = QImageFormatOfPixelFormat(format);
    // The product is taken in 64 bits because 65536 x 65536 would wrap in 32. 16384 x 16384 is
    // exactly the limit and still passes.
    if (width <= 0 || height <= 0 || qf == QImage::Format_Invalid || int64_t(width) * height > kMaxPixels)
        return QImage();
    QImage image(width, height, qf);
    if (image.isNull())
        return image;
    // A new QImage has uninitialised pixels. RGB32 needs its top byte set to be opaque black; zero
    // is transparent black with alpha and plain black in RGB888.
    if (qf == QImage::Format_RGB32)
        image.fill(0xFF000000u);
    else
        image.fill(0u);
    return image;
}

} // namespace

Bitmap::Bitmap(INT width, INT height, PixelFormat format)
{
    Create(width, height, format);
}

void Bitmap::Create(INT width, INT height, PixelFormat format)
{
    // Checked here although NewImage checks the same, so that a null image further down can only
    // mean too many pixels or a failed allocation, reported as OutOfMemory.
    if (width <= 0 || height <= 0 || QImageFormatOfPixelFormat(format) == QImage::Format_Invalid) {
        SetImageStatus(InvalidParameter);
        return;
    }
    QImage image = NewImage(width, height, format);
    if (image.isNull()) {
        SetImageStatus(OutOfMemory);
        return;
    }
    SetNativeImage(std::move(image), ImageFormatMemoryBMP);
}

Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0)
{
    const QImage::Format qf = QImageFormatOfPixelFormat(format);
    if (!scan0) {
        Create(width, height, format);
        return;
    }
    // A row must hold all its pixels and be a multiple of 4 bytes: 5 pixels of RGB888 need 15
    // bytes, so the smallest stride accepted is 16.
    if (width <= 0 || height <= 0 || qf == QImage::Format_Invalid || stride < width * BytesPerPixel(qf)
        || stride % 4 != 0) {
        SetImageStatus(InvalidParameter);
        return;
    }
    // This QImage constructor wraps scan0 without copying or freeing it, which is why the caller's
    // memory must stay alive.
    SetNativeImage(QImage(scan0, width, height, stride, qf), ImageFormatMemoryBMP);
}

Bitmap::Bitmap(const QString& fileName, BOOL useEmbeddedColorManagement)
    : Image(fileName, useEmbeddedColorManagement)
{
}

Bitmap::Bitmap(IStream* stream, BOOL useEmbeddedColorManagement) : Image(stream, useEmbeddedColorManagement) {}

Bitmap::Bitmap(HBITMAP hbm, HPALETTE /*hpal*/)
{
    if (!hbm || hbm->Image().isNull()) {
        SetImageStatus(InvalidParameter);
        return;
    }
    // GDI ignores the top byte: the stored colour values stay, alpha becomes opaque.
    const QImage& source = hbm->Image();
    QImage image(source.width(), source.height(), QImage::Format_RGB32);
    if (image.isNull()) {
        SetImageStatus(OutOfMemory);
        return;
    }
    // Copying the raw words keeps the colour channels as stored, where a format conversion could
    // take the alpha into account and change them. Other depths have to be converted.
    if (source.depth() == 32) {
        for (int y = 0; y < source.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < source.width(); ++x)
                to[x] = from[x] | 0xFF000000u;
        }
    } else {
        image = source.convertToFormat(QImage::Format_RGB32);
    }
    SetNativeImage(std::move(image), ImageFormatMemoryBMP);
}

Bitmap::Bitmap(const QImage& image)
{
    if (image.isNull()) {
        SetImageStatus(InvalidParameter);
        return;
    }
    SetNativeImage(image, ImageFormatMemoryBMP);
}

// Only the base is copied; m_lock starts out inactive, so a copy of a locked bitmap is itself
// unlocked.
Bitmap::Bitmap(const Bitmap& other) : Image(other) {}

Bitmap::~Bitmap() = default;

Bitmap* Bitmap::FromFile(const QString& fileName, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(fileName, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(stream, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE hpal)
{
    return new Bitmap(hbm, hpal);
}

Image* Bitmap::Clone() const
{
    return new Bitmap(*this);
}

Bitmap* Bitmap::Clone(const Rect& rect, PixelFormat format) const
{
    const QImage* image = GetNativeImage();
    const QImage::Format qf = QImageFormatOfPixelFormat(format);
    // The sums are 64-bit so that a large X plus Width cannot wrap round and pass as inside.
    if (!image || qf == QImage::Format_Invalid || rect.Width <= 0 || rect.Height <= 0 || rect.X < 0 || rect.Y < 0
        || int64_t(rect.X) + rect.Width > image->width() || int64_t(rect.Y) + rect.Height > image->height()) {
        SetStatus(InvalidParameter);
        return nullptr;
    }
    // Cropping first means only the wanted pixels are converted.
    QImage part = image->copy(rect.X, rect.Y, rect.Width, rect.Height).convertToFormat(qf);
    if (part.isNull()) {
        SetStatus(OutOfMemory);
        return nullptr;
    }
    return new Bitmap(part);
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const
{
    return Clone(Rect(x, y, width, height), format);
}

// Truncation is towards zero and comes before the bounds check: X 1.9 becomes 1, X -0.5 becomes 0
// and is accepted, and Width 0.9 becomes 0 and is refused.
Bitmap* Bitmap::Clone(const RectF& rect, PixelFormat format) const
{
    // Fractional rectangles are taken at whole pixels, as truncating callers expect.
    return Clone(Rect(INT(rect.X), INT(rect.Y), INT(rect.Width), INT(rect.Height)), format);
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const
{
    const QImage* image = GetNativeImage();
    if (!image || !color || x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return SetStatus(InvalidParameter);
    color->SetValue(ReadPixel(*image, x, y));
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color)
{
    QImage* image = GetNativeImage();
    if (!image || x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return SetStatus(InvalidParameter);
    // A write-back at UnlockBits could overwrite a pixel set during the lock. GetPixel has no such
    // test and, during a converted lock, reads the stored pixels, not the caller's edits.
    if (m_lock.active)
        return SetStatus(WrongState);
    WritePixel(*image, x, y, color.GetValue());
    return Ok;
}

Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* lockedData)
{
    QImage* image = GetNativeImage();
    if (!image || !lockedData)
        return SetStatus(InvalidParameter);
    if (m_lock.active)
        return SetStatus(WrongState);
    const QRect full(0, 0, image->width(), image->height());
    const QRect area = rect ? QRect(rect->X, rect->Y, rect->Width, rect->Height) : full;
    const QImage::Format lockedFormat = LockedQImageFormat(format);
    if (area.isEmpty() || !full.contains(area) || lockedFormat == QImage::Format_Invalid
        || !(flags & (ImageLockModeRead | ImageLockModeWrite)))
        return SetStatus(InvalidParameter);

    // Recorded before the conversion because the copy lives in the lock itself; a failed
    // conversion must clear it again, or every later lock would be refused.
    m_lock = Lock{true, area, flags, format, QImage()};
    uchar* first = nullptr;
    INT stride = 0;
    if (lockedFormat == image->format()) {
        // The pointer starts at the area's first pixel, 40 bytes in for x = 10 at 4 bytes a pixel,
        // while the stride remains that of the whole bitmap row. scanLine also detaches shared
        // pixel data, so writes do not reach other QImage copies.
        first = image->scanLine(area.y()) + qsizetype(area.x()) * BytesPerPixel(lockedFormat);
        stride = INT(image->bytesPerLine());
    } else {
        // Another layout: hand out a converted copy and write it back at UnlockBits.
        m_lock.converted = image->copy(area).convertToFormat(lockedFormat);
        if (m_lock.converted.isNull()) {
            m_lock = Lock{};
            return SetStatus(OutOfMemory);
        }
        first = m_lock.converted.bits();
        stride = INT(m_lock.converted.bytesPerLine());
    }
    lockedData->Width = UINT(area.width());
    lockedData->Height = UINT(area.height());
    lockedData->Stride = stride;
    lockedData->PixelFormat = format;
    lockedData->Scan0 = first;
    lockedData->Reserved = 0;
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData* lockedData)
{
    QImage* image = GetNativeImage();
    if (!image || !lockedData)
        return SetStatus(InvalidParameter);
    if (!m_lock.active)
        return SetStatus(WrongState);
    // A direct lock has no copy and its edits are already in the bitmap; a read-only copy is
    // simply dropped.
    if (!m_lock.converted.isNull() && (m_lock.flags & ImageLockModeWrite)) {
        const QImage back = m_lock.converted.convertToFormat(image->format());
        // Only the locked columns are written, since the rest of each row lies outside the area: x
        // = 10 and width 5 in RGB888 replace 15 bytes from offset 30.
        const int bytes = m_lock.rect.width() * BytesPerPixel(image->format());
        for (int y = 0; y < m_lock.rect.height(); ++y) {
            std::memcpy(image->scanLine(m_lock.rect.y() + y) + qsizetype(m_lock.rect.x()) * BytesPerPixel(image->format()),
                        back.constScanLine(y), size_t(bytes));
        }
    }
    // Releases the converted copy too, so a Scan0 pointer the caller kept from it dangles from
    // here on.
    m_lock = Lock{};
    lockedData->Scan0 = nullptr;
    return Ok;
}

BYTE* Bitmap::GetRow(INT y)
{
    QImage* image = GetNativeImage();
    if (!image || y < 0 || y >= image->height())
        return nullptr;
    // The non-const scanLine detaches shared pixels first, so pointers fetched before a detach may
    // refer to the old data. The const overload does not detach.
    return image->scanLine(y);
}

const BYTE* Bitmap::GetRow(INT y) const
{
    const QImage* image = GetNativeImage();
    if (!image || y < 0 || y >= image->height())
        return nullptr;
    return image->constScanLine(y);
}

INT Bitmap::GetStride() const
{
    const QImage* image = GetNativeImage();
    return image ? INT(image->bytesPerLine()) : 0;
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* hbmReturn) const
{
    const QImage* image = GetNativeImage();
    if (!image || !hbmReturn)
        return SetStatus(InvalidParameter);
    QImage opaque(image->width(), image->height(), QImage::Format_RGB32);
    if (opaque.isNull())
        return SetStatus(OutOfMemory);
    // The background's own alpha is ignored. Drawing over it blends: a black pixel of alpha 128 on
    // white comes out near 127.
    opaque.fill(QColor(background.GetR(), background.GetG(), background.GetB()));
    {
        // The inner scope ends the painter before the image it paints on is moved away.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, *image);
    }
    *hbmReturn = new GdiBitmap(std::move(opaque));
    return Ok;
}

Status Bitmap::SetResolution(REAL xdpi, REAL ydpi)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negatives.
    if (!IsValid() || !(xdpi > 0) || !(ydpi > 0))
        return SetStatus(InvalidParameter);
    SetDpi(xdpi, ydpi);
    return Ok;
}

} // namespace Gdiplus
