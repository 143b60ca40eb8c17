#pragma once
// A raster image with pixel access. Pixel values are straight ARGB whatever the storage;
// bulk effects use the row accessor instead of per-pixel calls.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdiplus/Image.h"

namespace Gdiplus {

enum ImageLockMode : UINT {
    ImageLockModeRead = 0x0001,
    ImageLockModeWrite = 0x0002,
    ImageLockModeUserInputBuf = 0x0004,
};

// The locked pixels of LockBits: Scan0 points at the first row, rows Stride bytes apart.
struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    INT Stride = 0;
    Gdiplus::PixelFormat PixelFormat = 0;
    void* Scan0 = nullptr;
    uintptr_t Reserved = 0;
};

class Bitmap : public Image {
public:
    // A bitmap of w x h pixels, cleared to transparent black (0x00000000), or to opaque black
    // for the RGB formats. Invalid size or format leaves the error state (InvalidParameter).
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    // Over caller-owned pixels (rows `stride` bytes apart) that must outlive the bitmap;
    // with a null scan0 the bitmap allocates its own.
    Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
    explicit Bitmap(const QString& fileName, BOOL useEmbeddedColorManagement = FALSE);
    explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    // Copies a GDI bitmap as 32bppRGB (its alpha is lost).
    Bitmap(HBITMAP hbm, HPALETTE hpal);
    // Adopts a QImage; formats other than the four are converted to 32bppARGB.
    explicit Bitmap(const QImage& image);
    Bitmap(const Bitmap& other);
    ~Bitmap() override;

    static Bitmap* FromFile(const QString& fileName, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE hpal);

    Image* Clone() const override;
    // A copy of a rectangle in the given format; nullptr when the rectangle is not inside
    // the bitmap or the format is unsupported. The caller owns it.
    Bitmap* Clone(const Rect& rect, PixelFormat format) const;
    Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format) const;
    Bitmap* Clone(const RectF& rect, PixelFormat format) const;

    // Straight ARGB of one pixel; outside the bitmap InvalidParameter and *color unchanged.
    Status GetPixel(INT x, INT y, Color* color) const;
    // Stores straight ARGB (premultiplied or alpha dropped as the format needs);
    // outside the bitmap InvalidParameter and no change.
    Status SetPixel(INT x, INT y, const Color& color);

    // Gives access to a rectangle (null: all) in the requested format. In the bitmap's own
    // format Scan0 points into the pixels; in another format the data is a converted copy
    // that UnlockBits writes back when ImageLockModeWrite was asked for. One lock at a time
    // (WrongState otherwise).
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* lockedData);
    Status UnlockBits(BitmapData* lockedData);

    // Row y of the pixels in the bitmap's own format, nullptr outside; rows GetStride apart.
    BYTE* GetRow(INT y);
    const BYTE* GetRow(INT y) const;
    INT GetStride() const;

    // A GDI bitmap of the picture composited over an opaque background (RGB32).
    // The caller frees it with DeleteObject.
    Status GetHBITMAP(const Color& background, HBITMAP* hbmReturn) const;

    Status SetResolution(REAL xdpi, REAL ydpi);

private:
    void Create(INT width, INT height, PixelFormat format);

    struct Lock {
        bool active = false;
        QRect rect;
        UINT flags = 0;
        PixelFormat format = 0;
        QImage converted; // empty when the lock points into the bitmap itself
    };
    Lock m_lock;
};

} // namespace Gdiplus
