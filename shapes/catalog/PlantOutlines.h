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
