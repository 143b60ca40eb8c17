// Included inside class CDrawObject: the painters of Callout (category 72) and Cause and
// Effect (category 31): the body's fill, then the kind's leaders, markers, text and, when the
// callout is selected, its anchor.
void FillCallout(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCallout(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The leaders and markers of kinds 7 to 50 (not 18); the path holds the effected outline and
// is worked in by the kinds that build their marks in it.
void DrawCalloutMarks(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::SolidBrush* pFill,
                      Gdiplus::GraphicsPath* pPath);
void DrawCalloutTimelineMarks(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::SolidBrush* pFill,
                              Gdiplus::GraphicsPath* pPath);
void DrawCalloutEllipseMarks(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::SolidBrush* pFill,
                             Gdiplus::GraphicsPath* pPath);
// The callout's text, or for empty timeline markers the sample text, and the dashed frame.
void DrawCalloutText(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::SolidBrush* pFill);
// Callouts keep their text where other shapes name their texture file.
bool TextureFileHoldsText() const override { return m_nCategory == 31 || m_nCategory == 72; }
