// Included inside class CDrawObject: outline builders of Symbol pictograms (category 10).
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildSymbolPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
