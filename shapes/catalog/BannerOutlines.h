// Included inside class CDrawObject: outline builders of Banner (category 4).
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildBannerPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
