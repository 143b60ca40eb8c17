#pragma once
// The outline an object is drawn with, in page coordinates: what the editing commands turn
// into curves, chains and clip outlines.
#include "platform/gdiplus/GraphicsPath.h"

class CDiagramObject;

// A text art's stored outline; for the other kinds the outline rebuilt now, moved onto the
// page for the kinds whose points are relative to their bounds.
Gdiplus::GraphicsPath DrawnOutlineOf(CDiagramObject& o);
