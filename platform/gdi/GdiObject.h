#pragma once
// Base of the objects behind GDI handles (bitmaps, pens, brushes, regions).
#include "platform/gdi/GdiTypes.h"

class GdiObject {
public:
    virtual ~GdiObject() = default;
    // Stock objects live for the whole program; DeleteObject leaves them alone.
    bool IsStock() const { return m_bStock; }
    void MarkStock() { m_bStock = true; }

protected:
    GdiObject() = default;
    GdiObject(const GdiObject&) = default;
    GdiObject& operator=(const GdiObject&) = default;

private:
    bool m_bStock = false;
};

// Frees the object behind a handle; FALSE for a null handle. Stock objects stay.
BOOL DeleteObject(HGDIOBJ object);
// The stock pen, brush or font (WHITE_BRUSH..NULL_PEN, the fonts); nullptr for another index.
HGDIOBJ GetStockObject(int index);
