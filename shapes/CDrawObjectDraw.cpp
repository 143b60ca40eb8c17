// Painting of the shape. The drawing pipeline (effects, pens and brushes, the painters by
// group and category) comes with its own step; until then a shape paints nothing.
#include "shapes/CDrawObject.h"

void CDrawObject::Draw(CDC*) {}
