// Included inside class CDrawObject: 3D Direction Map (group 15, category 68), its outlines
// and its painter.
// Appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path; a
// kind outside 1 to 28 appends nothing. Kinds 19 to 21 and 23 to 26 store fixed ratios, 26
// also its angle step; 14 and 15 turn the path to winding filling.
void Build3DDirectionMapPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The map pin of kind 25: its body and the hole's circle.
void Build3DDirectionMapPin(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Paints a map piece in its fixed colours with its details; the pen and the solid brush keep
// the last colour given. Stores filled = 1 and fill type 1 each time.
void Draw3DDirectionMap(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                        Gdiplus::Graphics* pGraphics);
