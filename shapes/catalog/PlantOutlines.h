// Included inside class CDrawObject: outline builders of Plant (category 6): kinds 1-29.
// Each appends the outline of the shape's kind (`m_nShapeKind`) over the rectangle to the path.
void BuildPlantKindPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Parametric flowers (kinds 1 to 6) from the petal angle and the two ratios; the petal angle
// 0 is stored as 45 before use.
void BuildPlantFlower1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantFlower3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantFlower4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantFlower6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Drawn flowers (kinds 7 to 12): the bloom, and when the shape is not filled its stem and leaves.
void BuildPlantRosePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantTulipPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantCallaLilyPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantSunFlowerPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantFlower11Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLotusPath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Indoor plants seen from above (kinds 13 to 20): nine-point leaves about the frame's centre.
void BuildPlantIndoorPlant1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant7Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantIndoorPlant8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
// Leaves of kinds 21 to 26 and 28 and the Christmas tree of kinds 27 and 29: cardinal curves
// through fixed design points scaled to the rectangle; they read nothing of the shape.
void BuildPlantLeaf1Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf2Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf3Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf4Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf5Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf6Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantChristmasTreePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);
void BuildPlantLeaf8Path(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h);

// The parametric flower of kinds 1 to 6 about `center`: `fRadius` is the outer radius (half
// the width for kinds 4 and 5), `nAngle` the petal angle in degrees, the ratios the petal
// width and the inner radius. An angle that leaves fewer than one petal, or a ratio that is
// not finite, appends nothing. Also drawn by the floor-plan planting kinds.
// The petal angle, 0 stored as 45 first.
int32_t PlantPetalAngle();
// The parametric flower of the kind over the frame, from the shape's angle and ratios.
void BuildPlantFlower(Gdiplus::GraphicsPath* pPath, int32_t nKind, float x, float y, float w, float h);
static void AddPlantFlower(Gdiplus::GraphicsPath* pPath, int32_t nKind, Gdiplus::PointF center, float fRadius,
                           int32_t nAngle, float fRatio1, float fRatio2);

// The shape of a nine-point leaf: the angles of its first three points off the axis (degrees)
// and the fractions of the length at which the first two lie.
struct PlantLeafProfile {
    float alpha1, alpha2, alpha3;
    float k1, k2;
};
static constexpr PlantLeafProfile kPlantLeafNarrow{35, 20, 10, 0.3f * 0.4f, 0.4f};
static constexpr PlantLeafProfile kPlantLeafBroad{35, 20, 10, 1.0f / 3, 1.0f / 3};
static constexpr PlantLeafProfile kPlantLeafWide{45, 30, 20, 0.12f, 0.4f};
static constexpr PlantLeafProfile kPlantLeafWide15{45, 30, 15, 0.12f, 0.4f};
// One leaf, a closed cardinal curve of nine points from `base` along `fDirection` degrees,
// `fLength` long, with its tip point doubled for a sharp end. Also drawn by the floor-plan
// planting kinds.
static void AddPlantLeaf(Gdiplus::GraphicsPath* pPath, Gdiplus::PointF base, float fDirection, float fLength,
                         const PlantLeafProfile& profile);
