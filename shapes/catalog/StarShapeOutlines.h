// Included inside class CDrawObject: outline builders of Star Shape (category 3): kinds 1-20 and 23-28; kinds 21 and 22 are drawn whole by their painters.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildStarShapeKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
