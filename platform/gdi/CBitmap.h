#pragma once
// MFC-style owner of an HBITMAP. The bitmap is freed with the object unless detached.
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiBitmap.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    // A bitmap of w x h pixels for pDC's device: ARGB32 premultiplied, cleared to transparent
    // black. FALSE for a non-positive or huge
    // size, or when the object already holds a bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    // A 32-bit device-independent section (RGB32), cleared to black.
    BOOL CreateDIBSection(int width, int height);

    HBITMAP GetSafeBitmap() const { return dynamic_cast<HBITMAP>(m_hObject); }
    operator HBITMAP() const { return GetSafeBitmap(); }
    // Size and layout of the bitmap; 0 without one.
    int GetBitmap(BITMAP* info) const;

    // The pixels, or nullptr without a bitmap.
    QImage* GetImage() { return GetSafeBitmap() ? &GetSafeBitmap()->Image() : nullptr; }
    const QImage* GetImage() const { return GetSafeBitmap() ? &GetSafeBitmap()->Image() : nullptr; }
};
