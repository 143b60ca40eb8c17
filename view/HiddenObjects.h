#pragma once
// Objects a whole-page raster paint may pass over: every pixel they could change is painted
// over later by opaque solid fills at full coverage, which leave the same colour whatever lay
// under them, so the picture comes out the same without them.
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CSize.h"

#include <vector>

class CDiagramObject;

// For each of `objects` (painted head first, one page unit a pixel, page point `origin` on
// pixel (0, 0), onto a picture of `size` pixels, by the active view), whether later ones paint
// over all it could change. The objects' kinds say what they know
// (`CDiagramObject::GetPaintCover`); an object that cannot say is never passed over and hides
// nothing.
std::vector<bool> HiddenObjects(const std::vector<CDiagramObject*>& objects, CPoint origin, CSize size);
