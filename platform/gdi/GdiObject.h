#pragma once
// Base of the objects behind GDI handles (bitmaps, pens, brushes, regions).
#include "platform/gdi/GdiTypes.h"

class GdiObject {
public:
    virtual ~GdiObject() = default;

protected:
    GdiObject() = default;
    GdiObject(const GdiObject&) = default;
    GdiObject& operator=(const GdiObject&) = default;
};

// Frees the object behind a handle; FALSE for a null handle.
BOOL DeleteObject(HGDIOBJ object);
