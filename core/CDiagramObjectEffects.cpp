// Effect painters of page objects: soft, bitmap and cast shadows, inner glow, double line,
// the stepped 3D style, gloss and the radial fill. Each paints nothing until its step is
// written.
#include "core/CDiagramObject.h"

void CDiagramObject::DrawSoftShadow(Gdiplus::Graphics*, Gdiplus::GraphicsPath*) {}
void CDiagramObject::DrawBitmapShadow(Gdiplus::Graphics*) {}
void CDiagramObject::DrawCastShadow(Gdiplus::Graphics*) {}
void CDiagramObject::DrawInnerGlow(Gdiplus::Graphics*) {}
void CDiagramObject::DrawDoubleLine(Gdiplus::Graphics*) {}
void CDiagramObject::Draw3DStyle(Gdiplus::Graphics*) {}
void CDiagramObject::DrawGlossEffect(Gdiplus::Graphics*) {}
void CDiagramObject::FillRadialGradient(Gdiplus::Graphics*, Gdiplus::GraphicsPath*) {}
