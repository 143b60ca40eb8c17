// Included inside class CDrawObject: the building facades (category 9, kinds 1-16). Every kind
// is drawn from path figures in the geometry rectangle; windows, bands and floor lines come
// from the floor count F = int(1 / `m_fAdjust2`) and the bay count B = int(1 / `m_fAdjust1`).

// Appends the figures of `m_nShapeKind` over the rectangle to the path; kinds outside 1 to 16
// and rectangles without area append nothing.
void BuildBuildingPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Side-face towers (1, 2, 4) and perspective blocks (3, 5, 6).
void BuildBuilding1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Corner towers (7 to 12): their windows join the outline only when the shape is not filled.
void BuildBuilding7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding9Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding10Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding11Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding12Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Rounded-corner towers (13, 14) and clock towers (15, 16).
void BuildBuilding13Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding14Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding15Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildBuilding16Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

// The painters: the outline painter strokes everything the builder gives; the fill painter
// calls the kind's own.
void FillBuilding(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawBuilding(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The plain fill of kinds 1, 2, 4, 5, 6, 13, 14 and 15: the outline filled even-odd, so the
// windows stay open.
void FillBuilding1(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding2(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding4(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding5(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding6(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding13(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding14(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding15(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kind 3: the plain fill, then the entrance canopy's parts filled and stroked on top.
void FillBuilding3(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kinds 7 to 12: the body filled, then every window, strip or band solid in the line colour.
void FillBuilding7(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding8(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding9(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding10(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding11(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuilding12(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillBuildingWindows(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kind 16: the plain fill, then the dial and the window filled again over their holes.
void FillBuilding16(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);

// The floor and bay counts. A ratio of exactly 0 is first stored as 0.01 (floors first); a
// ratio that is not finite counts as the kind's default; both counts are held to ±200.
void GuardBuildingRatios();
int32_t BuildingFloorCount() const;
int32_t BuildingBayCount() const;
// Where the window groups go: appended to an outline, or (with a graphics) each passed through
// the path effects and filled with the brush on its own.
struct BuildingGroupSink {
    Gdiplus::GraphicsPath* pOutline = nullptr;
    Gdiplus::Graphics* pGraphics = nullptr;
    Gdiplus::Brush* pBrush = nullptr;
};
// The windows, strips and bands of kinds 7 to 12, given to the sink one group at a time (each
// sloping window, each band alone; a face's upright windows and a row of strips together).
// `bFillPainter` picks the fill painter's variants of kinds 8 and 11.
void AddBuildingWindowGroups(float x, float y, float w, float h, bool bFillPainter, const BuildingGroupSink& sink);
// Hands the group to the sink and empties it.
void EmitBuildingGroup(Gdiplus::GraphicsPath* pGroup, const BuildingGroupSink& sink);
// Kind 3's entrance canopy, part 0 to 4, into the path.
static void AddBuilding3CanopyPart(Gdiplus::GraphicsPath* pPath, int32_t nPart, float x, float y, float w, float h);
// Kind 16's dial and tall window, each a closed figure.
static void AddBuilding16Dial(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
static void AddBuilding16Window(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// The building outline of the shape over `m_rcShape`, with the path effects, in a path of the
// alternate fill mode.
void BuildBuildingOutline(Gdiplus::GraphicsPath* pPath);
// The body part of every fill painter: outline, effects, shadow and fill with the brush.
void FillBuildingBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// The kind's default ratios of new shapes; zeros when it has none.
struct KindRatios {
    float fAdjust1 = 0.0f;
    float fAdjust2 = 0.0f;
};
static KindRatios KindDefaultRatios(int32_t nCategory, int32_t nKind);
