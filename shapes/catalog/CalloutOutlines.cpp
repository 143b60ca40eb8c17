// Outline builders of Callout (category 72) and Cause and Effect (category 31), one builder for both.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildCalloutPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
