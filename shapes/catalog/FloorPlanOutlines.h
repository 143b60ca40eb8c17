// Included inside class CDrawObject: outline builders of The floor-plan group (categories 11-13 and 15-18), on whole-unit rectangles.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildWallAndWindowPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildFurniturePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildKitchenAndBathroomPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildOfficeLayoutPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildElectricalPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildBuildingCorePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
void BuildPlantingPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
// The five-pointed star of planting kind 249; it stores its angle 72, second ratio 0.35 and
// point count 5 in the shape on every build.
void BuildPlantingStar(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h);
// Whether the path effects leave the outline where the builders put it (no distortion,
// envelope, perspective, turn, flip, copies or 3D warp), so that a paint may build only the
// repeated figures its window can show.
bool FloorPlanEffectsKeepPlace() const;
