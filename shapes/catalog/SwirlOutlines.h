// Included inside class CDrawObject: Swirl (category 5), its outlines and its painters.
// Appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path; a
// kind outside 1 to 28 appends nothing. `m_path` is left alone.
void BuildSwirlPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The builders of the kinds (25 also serves 28). The square spirals 1, 2, 3, 4 and 7 keep
// their outline's corner points and set `m_nPerspective` to 100; kind 19 keeps A1 at least
// 0.5 and A2 at most 0.6 and leaves its outline in `m_path`; kinds 24 and 27 widen their
// curves by the line width.
void BuildSwirl1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl9Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl10Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl11Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl12Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl13Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl14Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl15Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl16Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl17Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl18Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl19Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl20Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl21Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl22Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl23Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl24Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl25Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl26Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSwirl27Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The figure of the square spirals 1, 3, 4 and 7 from their table row; then the corner
// points and the perspective mode of all five.
void BuildSquareSpiral(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void KeepSpiralState(const Gdiplus::GraphicsPath* pPath);
// The painters: the catalogue's frames without blend outlines; fill type 3 fills with a path
// gradient made from the swirl's own outline.
void FillSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
