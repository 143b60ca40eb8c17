// Included inside class CDrawObject: the shield outlines of kinds 6 to 16 and the painters of
// the block-arrowhead, star, shield, plant and science categories.

// Shield outlines (category 59; kinds 6 to 8 are also the outlines of common kinds 40 to 42).
// Each adds one closed figure over the rectangle, from the two ratios, and leaves a copy of the
// path in `m_path`.
void BuildShield6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield9Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield10Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield11Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield12Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield13Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield14Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield15Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildShield16Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

// The painter pairs of the Block Arrowhead (2), Star Shape (3) and Shield (59) categories.
void FillBlockArrowhead(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawBlockArrowhead(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillStarShape(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawStarShape(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillShield(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawShield(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);

// Star Shape kind 5: every point split into a half filled with the brush and a half in the
// fill colour 30 lighter (fill type 2: the two-colour gradient). A zero angle step becomes 72
// and stays; the point count 360 / step is kept in `m_nPointCount`.
void FillStarShape5(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kind 5's two sets of half points, without outline effects.
void BuildStarShape5Facets(Gdiplus::GraphicsPath* pBrushHalves, Gdiplus::GraphicsPath* pLighterHalves);
// Kind 21: a fan of rays about the centre at (a1 w, a2 h), cut off by the frame's ellipse;
// kind 22: a fan from the centre cut off by the scalloped frame. Neither is filled.
void DrawStarShape21(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void DrawStarShape22(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The frame each fan is cut off by and its rays, both through the outline effects; the rays
// stay in `m_path`.
void BuildStarShape21Fan(Gdiplus::GraphicsPath* pFrame, Gdiplus::GraphicsPath* pRays);
void BuildStarShape22Fan(Gdiplus::GraphicsPath* pFrame, Gdiplus::GraphicsPath* pRays);
// Puts the frame through the outline effects and adds the rays from `centre`.
void AddStarShapeRays(Gdiplus::GraphicsPath* pFrame, Gdiplus::GraphicsPath* pRays, Gdiplus::PointF centre);
static void StrokeStarShapeFan(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const Gdiplus::GraphicsPath& frame,
                               const Gdiplus::GraphicsPath& rays);
// The ring of pies of kind 24 in two alternating colours (fill type 1) or two path gradients
// from white, built over the unturned geometry rectangle.
void FillStarShape24(Gdiplus::Graphics* pGraphics);
void BuildStarShape24Pies(Gdiplus::GraphicsPath* pEven, Gdiplus::GraphicsPath* pOdd);
// The direction of kind 5's gradient halves for a gradient style; horizontal outside 1 to 16.
static Gdiplus::LinearGradientMode StarShape5GradientMode(int32_t nGradientStyle);

// Plants: the pair of kinds 1 to 10 and 13 to 20, and the fill painters of kinds 11 and 12.
void FillPlant(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlant(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantFlower11(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantLotus(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// The leaves (kinds 21 to 26 and 28) and the Christmas tree (27 and 29): the family pair with
// the user's brush only; the tree adds its trunk.
void FillPlantLeaf1(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf1(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf2(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf2(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf3(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf3(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf4(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf4(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf5(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf5(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf6(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf6(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantChristmasTree(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantChristmasTree(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillPlantLeaf8(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawPlantLeaf8(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The parts that `m_path` must not become go through the path effects here.
void ApplyPathEffectsToPart(Gdiplus::GraphicsPath* pPath);
// Builds a plant outline over `m_rcShape`, then the path effects, repeat copies and blend
// outlines (with `bCopiesFirst` the copies and blend outlines come before the effects).
void BuildPlantPart(Gdiplus::GraphicsPath* pPath, OutlineBuilder build, bool bCopiesFirst);
void FillPlantFlower3(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantFlower4(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantFlower5(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantFlower6(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantRose(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantTulip(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantCallaLily(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillPlantSunFlower(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// The pot under indoor plants 1 to 4.
void DrawPlantPot(Gdiplus::Graphics* pGraphics);
// Nineteen dots of diameter 3 in two rings round the centre of `rect`: grey, or black on a
// brown disc when the fill is yellow.
void DrawPlantSeedDots(Gdiplus::Graphics* pGraphics, const Gdiplus::RectF& rect);
// The fixed-colour rules that look at the fill colour (a COLORREF), as opaque ARGB.
static Gdiplus::ARGB PlantRosePetalColor(COLORREF clrFill);
static Gdiplus::ARGB PlantFlower11CentreColor(COLORREF clrFill);
static bool PlantSeedsOnDisc(COLORREF clrFill);

// Science: the brush steps of the geometry, mechanics and laboratory libraries, each
// choosing the brush for its fill painter and then calling its outline painter.
void Paint2DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                     Gdiplus::SolidBrush* pSolid);
void Paint3DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                     Gdiplus::SolidBrush* pSolid);
void PaintMechanics(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                    Gdiplus::SolidBrush* pSolid);
void PaintLabEquipment1(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                        Gdiplus::SolidBrush* pSolid);
void PaintLabEquipment2(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                        Gdiplus::SolidBrush* pSolid);
// The plane and solid geometry painters.
void Fill2DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void Draw2DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void Fill3DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void Draw3DGeometry(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Fill type 1 of a solid: its faces in the fill colour and its shades by kind, else the brush.
void Fill3DGeometryFaces(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, Gdiplus::GraphicsPath* pOutline);
// Fill type 2 of kinds 1, 14, 15 and 20 (and 4 of kind 15): the top or rim face in the fill colour.
void Fill3DGeometryTopFace(Gdiplus::Graphics* pGraphics);
