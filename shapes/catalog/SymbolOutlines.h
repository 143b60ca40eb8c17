// Included inside class CDrawObject: the Symbol pictograms (category 10), kinds 1 to 30. Each
// kind has an outline builder, which appends its figures over the rectangle (x, y, w, h), and a
// fill painter; the category has one outline painter.

// The builder of `m_nShapeKind` (1 to 30; any other kind appends nothing), then a copy of the
// path in `m_path`.
void BuildSymbolPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The fill painter of `m_nShapeKind`; any other kind paints nothing.
void FillSymbol(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// The outline with the path effects and repeat copies, the shadow when unfilled, stroked.
void DrawSymbol(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);

// The builders, in kind order. The puzzles cap both ratios at 0.25, the scale stores 180 for
// a zero sweep, the watch 360 for any other, the balloon 0.2 for a step that cannot end and
// the steps 0.1 and 0.25 for missing ratios; the mobile phone's round rectangles replace
// `m_path` on the way.
void BuildSymbolCupPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolUmbrellaPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolSmokingPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolTrolleyPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolMonitorPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolMobilePhonePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolTelephonePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolCoffeePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolPuzzle1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolPuzzle2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolScalePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolWatchPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolBalloonPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolGiftBoxPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolCameraPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolFirePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolBowlingBallPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolHandbagPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolTShirtPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolApplePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolRedChiliPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolBalancePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolToolPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolStepsPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolTruckPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolCandlePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolKeyPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolCrownPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolManPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildSymbolRunPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

// The fill painters, in kind order. The umbrella, monitor and balloon paint in the object's
// own colours and ignore the brush; the umbrella, monitor, balloon and gift box draw no shadow.
void FillSymbolCup(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolUmbrella(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolSmoking(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolTrolley(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolMonitor(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolMobilePhone(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolTelephone(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolCoffee(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolPuzzle1(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolPuzzle2(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolScale(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolWatch(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolBalloon(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolGiftBox(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolCamera(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolFire(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolBowlingBall(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolHandbag(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolTShirt(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolApple(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolRedChili(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolBalance(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolTool(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolSteps(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolTruck(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolCandle(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolKey(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolCrown(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolMan(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillSymbolRun(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);

// The fill painters' shared steps. The template: the kind's outline over `m_rcShape` with the
// path effects, its shadow, filled with the brush (by the winding rule when asked). Returns
// nothing; a null brush fills nothing.
void FillSymbolTemplate(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, OutlineBuilder build,
                        bool bWinding = false);
// A part through the path effects, then filled in the opaque colour or stroked with a pen of
// the opaque line colour `factor` line widths wide (`width` units for the second form).
void FillSymbolPart(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath, Gdiplus::ARGB color);
void StrokeSymbolPart(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath, float fWidth);
// The pen of a stroked part: the opaque line colour, the width given, joins that never reach
// beyond a retraced line's end.
Gdiplus::Pen SymbolPartPen(float fWidth) const;
// The object's colours as the parts use them: opaque, whatever the alpha fields say.
Gdiplus::ARGB SymbolLineArgb() const;
Gdiplus::ARGB SymbolFillArgb() const;
Gdiplus::ARGB SymbolFill2Argb() const;
// The step count of the staircase from its stored ratio: the integer part of 1 / A2 worked
// in double, at most kMostSymbolSteps; 0 or less draws no step.
static int32_t SymbolStepCount(float fStep);
// The number of gores a balloon of the (positive) step has, at most kMostBalloonGores.
static int32_t BalloonGoreCount(float fStep);
static constexpr int32_t kMostSymbolSteps = 1000;
static constexpr int32_t kMostBalloonGores = 64;
// The apple (kind 20) or the chili (21) with its hollow and stalk; and its fill: the template,
// then the stalk's last Bezier stroked over it.
void AddSymbolFruit(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h, bool bChili);
void FillSymbolFruit(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, bool bChili);
