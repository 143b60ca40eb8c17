// Included inside class CDrawObject: the widget kinds of the common shapes (38 to 43 and 50 to
// 53), drawn as user-interface controls whose handle sits at the anchor. Fixed colours; the
// object's own colours are not used.

// Scroll bars 38 (horizontal) and 39 (vertical): the track over `m_rcBounds`, the thumb at
// the anchor, the arrows and grip over `m_rcShape`.
void FillCommonShapeScrollBar(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeScrollBar(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Track bars 40 (horizontal) and 41 (vertical): a 5-unit track through the middle of
// `m_rcShape`, the handle at the anchor and ticks every 10 units.
void BuildCommonShapeTrackBarPath(Gdiplus::GraphicsPath* pPath);
void FillCommonShapeTrackBar(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeTrackBar(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Percent bar 42: the level up to the anchor and its percentage above the bar.
void BuildCommonShapePercentBarPath(Gdiplus::GraphicsPath* pPath);
void FillCommonShapePercentBar(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapePercentBar(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The percent bar's number as drawn, the level truncated toward zero and followed by "%";
// empty for a bar without width.
QString CommonShapePercentText() const;
// Gauge 43: the dial band from `m_nStartAngle` sweeping `m_nShapeAngle` (0 is stored as 180),
// its ticks, and unless filled the needle at `m_fAdjust1` of the sweep.
void BuildCommonShapeGaugePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void DrawCommonShapeGauge(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Sliders 50, 51 and progress bars 52, 53 over `m_rcBounds`; the outline is the common
// shapes' slider track.
void FillCommonShapeSlider(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeSlider(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The slider's 3-unit track from `m_rcBounds`' left edge to the given right edge.
void AppendSliderTrack(Gdiplus::GraphicsPath* pPath, int32_t right);
// The red diamond on the anchor of a selected shape, outlined with the pen when there is one.
void DrawAnchorMarker(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
