#pragma once
// The finished outlines of a shape kept between paints, each with everything it was built from:
// a paint that would build the same outline again takes the kept one instead. A copied shape
// starts without any.
#include "platform/gdiplus/GraphicsPath.h"

#include <cstdint>

class CDrawObject;

class KeptOutline {
public:
    using Builder = void (CDrawObject::*)(Gdiplus::GraphicsPath*, float, float, float, float);
    // What a plain common outline is made of: the builder, its rectangle, whether the figure
    // is closed after building, the kind's parameters as they stand after the build (builders
    // correct some in place) and the fill mode the effects set.
    struct Key {
        Builder build = nullptr;
        Gdiplus::RectF rect;
        bool bClose = false;
        int32_t nKind = 0;
        int32_t nStartAngle = 0;
        int32_t nShapeAngle = 0;
        float fAdjust1 = 0.0f;
        float fAdjust2 = 0.0f;
        int32_t nFillMode = 0;
        bool operator==(const Key& o) const;
    };

    KeptOutline() = default;
    KeptOutline(const KeptOutline&) {}
    KeptOutline& operator=(const KeptOutline&)
    {
        Forget();
        return *this;
    }

    // The outline kept for exactly this key; null when there is none.
    const Gdiplus::GraphicsPath* Find(const Key& key) const;
    // Keeps the outline for the key, in place of the oldest one kept.
    void Keep(const Key& key, const Gdiplus::GraphicsPath& path);
    void Forget();

private:
    // A shape builds at most two outlines a paint: the fill's and the stroke's rectangle.
    struct Slot {
        bool bUsed = false;
        Key key;
        Gdiplus::GraphicsPath path;
    };
    Slot m_slots[2];
    int m_next = 0;
};
