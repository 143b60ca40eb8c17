// Included inside class CDrawObject: the Math Curve library (category 50). The whole paint of
// a kind: the axes with their labels, the graph through the anchor in the object's pen, and
// the anchor marker of a selected object; all over `m_rcBounds`.
void DrawMathCurve(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The axes of kinds 1 to 18 (through the middle) and 25 (along the bottom, "p(X)").
void DrawMathCurveAxes(Gdiplus::Graphics* pGraphics);
// The graph of kinds 1 to 19 and 21 to 26 in the pen.
void DrawMathCurveGraph(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
