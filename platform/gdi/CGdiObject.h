#pragma once
// MFC-style owner of a GDI handle: the object is freed with the wrapper unless detached.
#include "platform/gdi/GdiObject.h"

class CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // Takes a stock object (GetStockObject); FALSE for an unknown index or when one is held.
    BOOL CreateStockObject(int index);
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

protected:
    // Takes a new object; FALSE (and the object freed) when one is already held.
    BOOL Adopt(GdiObject* object);

    HGDIOBJ m_hObject = nullptr;
};
