// Included inside class CDrawObject: outline builders of Science and education (group 8). 2D Geometry and Math Curve take whole-unit rectangles.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void Build2DGeometryPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void Build3DGeometryPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildMathCurvePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildElectroMagnetismPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildElectricCircuitPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildOpticsPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildMoleculePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildLabEquipment1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildLabEquipment2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildMechanicsPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void Build3DStructurePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The Molecule painter: the outline stroked, then the inner bond lines in the unturned frame.
void DrawMolecule(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The Optics painters: the closed bodies filled; the visible outlines stroked with each kind's
// details (hatching, arrowheads, focal marks, rays) in the unturned frame.
void FillOptics(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawOptics(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The Electric Circuit painter: the outline stroked for the kinds that show it, then the
// symbol or apparatus picture in the unturned frame; the only paint of the category.
void DrawElectricCircuit(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The first laboratory library: liquid up to the level handle, metal stands and clamps, plugs;
// then the outline stroked with scales, stopcocks, bulbs, flames and particles in the unturned frame.
void FillLabEquipment1(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawLabEquipment1(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The second laboratory library: liquid up to the level handle in the flasks and funnels,
// rubber hoses shaded; then the outline stroked, glass tubes as hollow double-walled lines to
// the anchor, adaptor feet, funnel taps and the stopcock's bands.
void FillLabEquipment2(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawLabEquipment2(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The Mechanics painters: the outline filled with the chosen brush; then the outline stroked
// where the kind shows it, with hatching, angles, pulleys, springs, liquids, loads and turning
// arrows drawn in the unturned frame.
void FillMechanics(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawMechanics(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The ElectroMagnetism painter: the outline stroked for the kinds that show it, then the field
// marks, field lines and apparatus in the unturned frame; the only paint of the category.
void DrawElectroMagnetism(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
