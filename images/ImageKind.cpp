/*
 * Connects images to the per-kind tables through which other code reads facts and runs pixel
 * edits. RegisterImageKind stores a reader function and a table of operations under OBJ_IMAGE.
 * Each entry receives a plain CDiagramObject and casts it to CImageObject before acting.
 */
#include "images/ImageKind.h"

#include "images/CImageObject.h"
#include "platform/gdi/CRgn.h"
#include "core/ObjectFacts.h"
#include "core/ObjectEditOps.h"

namespace {
ObjectFacts ImageFacts(const CDiagramObject& object)
{
    // An object of another class gets the default facts.
    ObjectFacts facts;
    if (const auto* image = dynamic_cast<const CImageObject*>(&object)) {
        facts.bHasPicture = image->m_pImage != nullptr;
        facts.nImageType = image->m_nImageType;
    }
    return facts;
}

// The pixel edits the view's image tools reach through the kind.
const ObjectEditOps kImageOps = [] {
    ObjectEditOps ops;
    ops.pickColorAt = [](CDiagramObject& o, int32_t x, int32_t y) -> COLORREF {
        const auto* image = dynamic_cast<const CImageObject*>(&o);
        // The 0 returned for an object that is not an image is the same value as black.
        return image ? image->PickColorAt(x, y) : 0;
    };
    ops.applyTransparency = [](CDiagramObject& o, BYTE alpha) {
        if (auto* image = dynamic_cast<CImageObject*>(&o)) {
            // ApplyTransparency takes no argument, so the alpha has to be stored first.
            image->m_byFillAlpha = alpha;
            image->ApplyTransparency();
        }
    };
    ops.eraseRectOrEllipse = [](CDiagramObject& o, BOOL ellipse, const CRect& rect) {
        if (auto* image = dynamic_cast<CImageObject*>(&o))
            image->EraseRectOrEllipse(ellipse, rect);
    };
    ops.eraseRegion = [](CDiagramObject& o, const std::vector<CPoint>& outline, const CRect& box) {
        auto* image = dynamic_cast<CImageObject*>(&o);
        // The region lives only for this call. ALTERNATE leaves holes where an outline crosses
        // itself, and if no region can be made nothing is erased.
        CRgn region;
        if (image && region.CreatePolygonRgn(outline.data(), int(outline.size()), ALTERNATE))
            image->EraseRegion(&region, box);
    };
    ops.trimOffStrip = [](CDiagramObject& o, const CRect& strip) {
        if (auto* image = dynamic_cast<CImageObject*>(&o))
            image->TrimOffStrip(strip);
    };
    return ops;
}();
}

void RegisterImageKind()
{
    SetObjectFactsReader(OBJ_IMAGE, &ImageFacts);
    // The table is registered by address, so it has to have static lifetime.
    SetObjectEditOps(OBJ_IMAGE, &kImageOps);
}
