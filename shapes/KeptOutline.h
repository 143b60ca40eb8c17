#pragma once
// The finished outlines of a shape kept between paints, each with everything it was built from:
// a paint that would build the same outline again takes the kept one instead, with the stored
// outline and corner points the build left. A copied shape starts without any.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/CRect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CDrawObject;

class KeptOutline {
public:
    using Builder = void (CDrawObject::*)(Gdiplus::GraphicsPath*, float, float, float, float);
    // What a common outline is made of: the builder, its rectangle, whether the figure is
    // closed after building, every field the builders and the outline effects read (the
    // kind's parameters as they stand after the build, since builders correct some in place)
    // and the fill mode the effects set. Keys compare bit for bit, so they hold no padding:
    // any change, even of a float's sign of zero, builds anew.
    struct Key {
        Builder build = nullptr;
        Gdiplus::RectF rect;
        int32_t bClose = 0;
        CRect rcBounds, rcShape, rcGroup;
        int32_t nKind = 0, nGroup = 0, nCategory = 0, nShapeKind = 0;
        int32_t nStartAngle = 0, nShapeAngle = 0;
        float fAdjust1 = 0.0f, fAdjust2 = 0.0f;
        int32_t nFillMode = 0, nPolygonPoints = 0;
        int32_t bFilled = 0, bGrouped = 0, bFlipH = 0, bFlipV = 0;
        CPoint ptAnchor;
        int32_t nDistortion = 0, nDistortionParam1 = 0, nDistortionParam2 = 0, nDistortionParam3 = 0;
        float fDistortionParam4 = 0.0f, fDistortionParam5 = 0.0f;
        int32_t nEnvelopeMode = 0;
        Gdiplus::PointF ptEnvelope[8];
        int32_t nPerspective = 0;
        Gdiplus::PointF ptPerspective[4];
        int32_t nRotation = 0;
        CPoint ptRotateCenter;
        int32_t nCopyPreset = 0, nCopyCount = 0, nCopyGap = 0, nCopyMirror = 0, bCopyInterior = 0, bCopyConnect = 0;
        int32_t nCopyAngleStep = 0, nCopyTotalAngle = 0, nCopyStartAngle = 0, nCopyShift = 0, nCopyGrowMode = 0;
        float fCopyScale = 0.0f;
        int32_t nCopyPivot = 0, nCopyPivotX = 0, nCopyPivotY = 0;
        int32_t n3DMode = 0, n3DPreset = 0, n3DScale = 0, n3DAxisX = 0, n3DAxisY = 0;
        float f3DDepth = 0.0f;
        float fRepeatStep = 0.0f;
        int32_t nRepeatCount = 0, nRepeatOffsetX = 0, nRepeatOffsetY = 0, bRepeatEvenSteps = 0, bRepeatFilled = 0;
        // The line width: the swirls' stroked bands are part of their outline.
        float fLineWidth = 0.0f;
        // The corner points as the build found them: a build that does not set them leaves
        // them as they were.
        Gdiplus::PointF ptCornersBefore[4];
        // The stars' point count, which their builders store (after the build, like the
        // parameters).
        int32_t nPointCount = 0;
        // Fills what would be padding after the last field (the key is aligned to the
        // builder's eight bytes): copies do not keep padding, and keys compare bit for bit.
        // Always zero; the assert beside operator== says whether it is still needed.
        int32_t nTailFiller = 0;
        bool operator==(const Key& o) const;
    };

    KeptOutline() = default;
    KeptOutline(const KeptOutline&) {}
    KeptOutline& operator=(const KeptOutline&)
    {
        Forget();
        return *this;
    }
    ~KeptOutline() { Forget(); }

    // The outlines every shape keeps take this many bytes together at most: past it a shape
    // paints without keeping, and a page of a million shapes takes no more memory to paint
    // than to hold. SetBudget gives the budget it replaces.
    static constexpr size_t kDefaultBudget = size_t(256) << 20;
    static size_t SetBudget(size_t bytes);
    // What the kept outlines of every shape take now.
    static size_t BytesKept();

    // What a build left: the finished outline, and the stored outline and corner points; for
    // a painter that builds two paths at once, the second one in `pPart`.
    struct Built {
        const Gdiplus::GraphicsPath* pPath = nullptr;
        const Gdiplus::GraphicsPath* pStored = nullptr;
        const Gdiplus::PointF* pCorners = nullptr;
        const Gdiplus::GraphicsPath* pPart = nullptr;
    };
    // The outline kept for exactly this key; null paths when there is none.
    Built Find(const Key& key) const;
    // Keeps the outline (and the second path, if any) for the key, in place of the oldest one
    // kept.
    void Keep(const Key& key, const Gdiplus::GraphicsPath& path, const Gdiplus::GraphicsPath& stored,
              const Gdiplus::PointF (&corners)[4], const Gdiplus::GraphicsPath* pPart = nullptr);
    void Forget();

private:
    // A shape builds at most two outlines a paint: the fill's and the stroke's rectangle, or
    // its outline and the paths a painter builds beside it.
    struct Slot {
        bool bUsed = false;
        Key key;
        Gdiplus::GraphicsPath path;
        Gdiplus::GraphicsPath stored;
        Gdiplus::PointF corners[4];
        Gdiplus::GraphicsPath part;
        size_t bytes = 0;
    };
    // Made when the first outline is kept: a shape read, exported or printed and never kept
    // carries no room for them.
    std::unique_ptr<std::array<Slot, 2>> m_slots;
    int m_next = 0;
    // What this shape's slots count against the budget.
    size_t Bytes() const;
};
