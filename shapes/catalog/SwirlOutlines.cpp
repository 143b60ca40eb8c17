// Swirl (category 5): the kind dispatcher, the outlines and the category's painters.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildSwirlPath(Gdiplus::GraphicsPath*, float, float, float, float) {}

void CDrawObject::FillSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSteps steps;
    steps.bBlendSteps = false;
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildSwirlPath, steps);
}

void CDrawObject::DrawSwirl(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildSwirlPath, false, true);
}
