// Outline builders of Plant (category 6): kinds 1-29.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildPlantKindPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantFlower4Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantFlower6Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantRosePath(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantTulipPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantCallaLilyPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf1Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf2Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf3Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf4Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf5Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf6Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantChristmasTreePath(Gdiplus::GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf8Path(Gdiplus::GraphicsPath*, float, float, float, float) {}
