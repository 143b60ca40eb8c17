// Outline builders of The floor-plan group (categories 11-13 and 15-18), on whole-unit rectangles.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildWallAndWindowPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildFurniturePath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildKitchenAndBathroomPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildOfficeLayoutPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildElectricalPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildBuildingCorePath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
void CDrawObject::BuildPlantingPath(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t) {}
