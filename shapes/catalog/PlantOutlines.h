// Included inside class CDrawObject: outline builders of Plant (category 6): kinds 1-29.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildPlantKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Flowers of kinds 4 and 5, of kind 6; the rose (7), the tulip with its stem and leaves (8)
// and the calla lily's spathe (9).
void BuildPlantFlower4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantFlower6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantRosePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantTulipPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantCallaLilyPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Leaves of kinds 21 to 26 and 28 and the Christmas tree of kinds 27 and 29: cardinal curves
// through fixed design points scaled to the rectangle; they read nothing of the shape.
void BuildPlantLeaf1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantChristmasTreePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
