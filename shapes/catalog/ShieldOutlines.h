// Included inside class CDrawObject: outline builders of Shield (category 59): kinds 1-16.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildShieldPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
