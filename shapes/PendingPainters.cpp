// Painters of steps still to come: each paints nothing until its step is written.
#include "shapes/CDrawObject.h"

void CDrawObject::FillCommonShapeCornerTag(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeCornerTag(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeQuatrefoil(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeQuatrefoil(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape14(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape14(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeBalloon(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeBalloon(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeExplosion(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeExplosion(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeHeart(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeHeart(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape18(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape18(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeWireless(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeWireless(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeDanger(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeDanger(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeMusicNote(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeMusicNote(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeWaterDrop(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeWaterDrop(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeCross(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeCross(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeCrescent(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeCrescent(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeNoSign(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeNoSign(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeSpiral(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeSpiral(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeMathCurve(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeMathCurve(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeDocument(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeDocument(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape29(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape29(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeCircularTag(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeCircularTag(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape31(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape31(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape32(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape32(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape33(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape33(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape34(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape34(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape35(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape35(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape36(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape36(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape37(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape37(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeScrollBar(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeScrollBar(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeTrackBar(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeTrackBar(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapePercentBar(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapePercentBar(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape45(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape45(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape46(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape46(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape47(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape47(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape48(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape48(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShape49(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShape49(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCommonShapeSlider(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCommonShapeSlider(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::DrawCommonShapeGauge(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillBlockArrowhead(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawBlockArrowhead(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillStarShape(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawStarShape(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillBanner(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawBanner(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillSwirl(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawSwirl(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillBuilding(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawBuilding(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillSymbol(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawSymbol(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillCallout(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawCallout(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillShield(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawShield(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlant(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlant(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf1(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf1(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf2(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf2(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf3(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf3(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf4(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf4(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf5(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf5(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf6(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf6(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantChristmasTree(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantChristmasTree(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantLeaf8(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawPlantLeaf8(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillFloorPlan(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawFloorPlan(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillOptics(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawOptics(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::FillPlantFlower11(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::FillPlantLotus(Gdiplus::Graphics*, Gdiplus::Brush*) {}
void CDrawObject::DrawMathCurve(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::DrawElectroMagnetism(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::DrawElectricCircuit(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::DrawMolecule(Gdiplus::Graphics*, Gdiplus::Pen*) {}
void CDrawObject::Paint2DGeometry(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::Paint3DGeometry(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::PaintLabEquipment1(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::PaintLabEquipment2(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::PaintMechanics(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::Draw3DStructure(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
void CDrawObject::Draw3DDirectionMap(Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*, Gdiplus::Graphics*) {}
void CDrawObject::DrawReflection(Gdiplus::Graphics*) {}
void CDrawObject::DrawBevelBands(Gdiplus::Graphics*) {}
void CDrawObject::DrawSoftBevel(Gdiplus::Graphics*) {}
void CDrawObject::DrawGradientButton(Gdiplus::Graphics*) {}
void CDrawObject::DrawBlurredEdge(Gdiplus::Graphics*) {}
void CDrawObject::DrawSoftBevelInset(Gdiplus::Graphics*) {}
void CDrawObject::DrawInnerShadowPanel(Gdiplus::Graphics*) {}
void CDrawObject::DrawRoundBevel(Gdiplus::Graphics*) {}
void CDrawObject::FillConicalGradient(Gdiplus::GraphicsPath*, Gdiplus::Graphics*) {}
void CDrawObject::AddRepeatCopies(Gdiplus::GraphicsPath*) {}
void CDrawObject::AddBlendSteps(Gdiplus::GraphicsPath*) {}
void CDrawObject::FillRepeatCopies(Gdiplus::Graphics*, Gdiplus::GraphicsPath*) {}
void CDrawObject::FillBlendSteps(Gdiplus::Graphics*, Gdiplus::GraphicsPath*) {}
