#pragma once
// Where an object can change pixels or take a press: the rule the repaint uses to pass over
// objects outside the area it paints, and the press to pass over objects it cannot hit.
#include "platform/mfc/CRect.h"

class CDiagramObject;
class CDrawObject;

// Everything an object may paint, in page units: its bounding rectangle and what its kind
// paints beyond it, grown by the pen, the handles and the shadow, blur and glow margins.
// A shape's callout pointer reaches out to its anchor.
CRect PaintedExtent(const CDiagramObject& object);
// The same for an object already known as a shape (`shape` is the object) or not (null).
CRect PaintedExtent(const CDiagramObject& object, const CDrawObject* shape);
