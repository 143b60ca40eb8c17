// Included inside class CDrawObject: outline builders of Swirl (category 5).
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildSwirlPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
