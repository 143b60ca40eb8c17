// Outline builders of Star Shape (category 3): kinds 1-20 and 23-28; kinds 21 and 22 are drawn whole by their painters.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildStarShapeKindPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
