// Included inside class CDrawObject: outline builders of Callout (category 72) and Cause and Effect (category 31), one builder for both.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildCalloutPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
