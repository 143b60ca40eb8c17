#pragma once
// The fill galleries' entries on the current page view (g_pActiveView): each gives its current
// object a fill as one modification step and repaints; nothing without a current object of a
// kind it takes.
#include "platform/mfc/CString.h"

#include <cstdint>

class CDiagramObject;

// A pattern fill of `pattern` in tiles of the given size, for a shape, curve, symbol or text art.
void ApplyHatchFill(int32_t pattern, int32_t tileWidth, int32_t tileHeight);
// A texture fill of the picture file, for a current object of any kind.
void ApplyTextureFill(const CString& path);

// Drops the object's cached texture brush; the next paint builds it again from the file.
void DropTextureBrush(CDiagramObject& o);
