// Included inside class CDrawObject: Swirl (category 5), its outlines and its painters.
// Appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path; a
// kind outside 1 to 28 appends nothing. `m_path` is left alone.
void BuildSwirlPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The painters: the catalogue's frames without blend outlines; fill type 3 fills with a path
// gradient made from the swirl's own outline.
void FillSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
