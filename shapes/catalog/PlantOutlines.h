// Included inside class CDrawObject: outline builders of Plant (category 6): kinds 1-29.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildPlantKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
