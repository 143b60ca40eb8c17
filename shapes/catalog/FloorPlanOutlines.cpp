// Outline builders of The floor-plan group (categories 11-13 and 15-18), on whole-unit rectangles.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/GraphicsPath.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildWallAndWindowPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Rooms and spaces so far; the walls, windows and doors of the category follow.
    if (!pPath)
        return;
    const int32_t bar = TruncToInt(CatalogRatio(m_fAdjust2) * float(w));
    const int32_t arm = TruncToInt(CatalogRatio(m_fAdjust1) * float(h));
    const int32_t armEnd = TruncToInt((1.0f - CatalogRatio(m_fAdjust1)) * float(h));
    auto at = [&](int32_t dx, int32_t dy) { return Gdiplus::Point(ClampToInt(int64_t(x) + dx), ClampToInt(int64_t(y) + dy)); };
    switch (m_nShapeKind) {
    case 1:
    case 4: pPath->AddRectangle(Gdiplus::Rect(x, y, w, h)); break;
    case 2:
    case 5: {
        const Gdiplus::Point pts[6] = {at(0, 0), at(bar, 0), at(bar, arm), at(w, arm), at(w, h), at(0, h)};
        pPath->AddPolygon(pts, 6);
        break;
    }
    case 3:
    case 6: {
        const Gdiplus::Point pts[8] = {at(0, 0),   at(bar, 0),      at(bar, arm), at(w, arm),
                                       at(w, armEnd), at(bar, armEnd), at(bar, h),   at(0, h)};
        pPath->AddPolygon(pts, 8);
        break;
    }
    default: break;
    }
}
void CDrawObject::BuildFurniturePath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildKitchenAndBathroomPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildOfficeLayoutPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildElectricalPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildBuildingCorePath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildPlantingPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
