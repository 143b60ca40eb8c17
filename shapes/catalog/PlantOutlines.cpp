// Outline builders of Plant (category 6): kinds 1-29.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildPlantKindPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
