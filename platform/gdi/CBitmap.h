#pragma once
// MFC-style owner of an HBITMAP. The bitmap is freed with the object unless detached.
#include "platform/gdi/GdiBitmap.h"

class CDC;

class CBitmap {
public:
    CBitmap() = default;
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // A bitmap of w x h pixels in the format of pDC's device (ARGB32 premultiplied; RGB32 for
    // a device without alpha), cleared to transparent black. FALSE for a non-positive or huge
    // size, or when the object already holds a bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    // A 32-bit device-independent section (RGB32), cleared to black.
    BOOL CreateDIBSection(int width, int height);

    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    BOOL DeleteObject();

    HBITMAP GetSafeHandle() const { return m_hBitmap; }
    operator HBITMAP() const { return m_hBitmap; }
    // Size and layout of the bitmap; 0 without one.
    int GetBitmap(BITMAP* info) const;

    // The pixels, or nullptr without a bitmap.
    QImage* GetImage() { return m_hBitmap ? &m_hBitmap->Image() : nullptr; }
    const QImage* GetImage() const { return m_hBitmap ? &m_hBitmap->Image() : nullptr; }

private:
    HBITMAP m_hBitmap = nullptr;
};
