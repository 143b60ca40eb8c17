// Included inside class CDrawObject: outline builders of Block Arrowhead (category 2): the 28 kinds, shaft and head from the adjustment ratios.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildBlockArrowheadKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
