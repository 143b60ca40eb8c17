// Included inside class CDrawObject: outline builders of Tower-block buildings (category 9).
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildBuildingPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
