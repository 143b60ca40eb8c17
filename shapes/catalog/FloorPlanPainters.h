// Included inside class CDrawObject: the painters of the floor-plan group (group 6). Their
// seven categories share one kind numbering, so the painters look at the kind alone; rooms
// take the room colour of the page they are painted on, handed in by the group painter.

// The seven floor-plan categories: pane title, the first kind of the category's numbering,
// the last kind its builder handles, and the builder.
using FloorPlanBuilder = void (CDrawObject::*)(Gdiplus::GraphicsPath*, int32_t, int32_t, int32_t, int32_t);
struct FloorPlanCategory {
    int32_t nCategory;
    const char16_t* pszTitle;
    int32_t nFirstKind;
    int32_t nLastKind;
    FloorPlanBuilder build;
};
static const FloorPlanCategory* FloorPlanCategories(int* pCount);

// The outline the painters draw: a positive odd width or height is made even first (the
// stored outline keeps the odd size), then the category's builder appends the figures.
void BuildFloorPlanPath(Gdiplus::GraphicsPath* pPath, int32_t left, int32_t top, int32_t width, int32_t height);
// Fills the outline: rooms (kinds 1 to 3) in the room colour whatever their own fill, fill
// type 3 with a path gradient of the outline itself, anything else with the brush.
void FillFloorPlan(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, COLORREF clrRoom);
// Strokes the outline and adds the kind's details with the wall, core and thin pens made from
// the wall thickness and the line colour; openings are cut with bands in the room colour.
void DrawFloorPlan(Gdiplus::Graphics* pGraphics, COLORREF clrRoom);
// The room colour of the page being painted: white when no page view paints.
static COLORREF FloorPlanRoomColor();
// The pen widths the stroke painter uses for a wall thickness: the wall pen T, the core pen
// T - 2, never below 0; a thickness outside 0 to 1,000 is taken as the nearest end.
struct FloorPlanPenWidths {
    float fWall;
    float fCore;
};
static FloorPlanPenWidths FloorPlanPens(int32_t nWallThickness);
