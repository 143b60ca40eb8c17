// Included inside class CDrawObject: outline builders of 3D Direction Map (group 15, category 68).
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void Build3DDirectionMapPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
