// Included inside class CDrawObject: Banner (category 4), its outlines and its painters.
// Appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path and
// leaves a copy of the whole path in `m_path`; a kind outside 1 to 20 appends nothing.
void BuildBannerPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The builders of the kinds (7 also serves 12, 10 also 11). With p = A1 w the central panel
// and q = A2 h, the tails take the rest of the width; kind 9 raises A2 to 0.2 and keeps it.
void BuildBanner1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner9Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner10Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner13Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner14Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner15Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner16Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner17Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner18Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner19Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBanner20Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The painters: the catalogue's stroke frame; the fill frame without fill types, group clip,
// filled copies or blend steps, each kind filled with the brush received and shaded.
void FillBanner(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawBanner(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The fill by kind over a finished outline: folds in the shade colour (through the path
// effects), the scrolls' rolls in gradients to white over whole-unit strips (without them).
void FillBannerShading(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, Gdiplus::GraphicsPath* pOutline);
// The folds of kinds 1, 2, 5 to 7, 9 and 10 through the path effects (the stored outline and
// corner points stay as they were); other kinds have none.
void BuildBannerFolds(Gdiplus::GraphicsPath* pFolds, Gdiplus::GraphicsPath* pUnused);
// The scrolls of kinds 3 and 4: the two rolls (`bVertical`: top and bottom), then the sheet.
void FillBannerRolls(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, bool bVertical);
// The folds' colour: the fill colour's red, green and blue each less 88, wrapping, opaque.
static Gdiplus::ARGB BannerShadeColor(COLORREF clrFill);
