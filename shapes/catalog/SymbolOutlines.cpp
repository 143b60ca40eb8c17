// Outline builders of Symbol pictograms (category 10).
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildSymbolPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
