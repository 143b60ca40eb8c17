#pragma once
// The DXF builders: each makes at most one page object from one element of the DXF reader
// and places it on the page layer its "layer" names, in the open import step.
#include "document/ImportFrame.h"
#include "formats/ImportedObjects.h"

class CElement;
class CPageViewServices;

// The DXF builders ask of the page only its layers by name.
using DxfImportPage = ImportPage;

void ImportDxfRect(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfArc(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfCircle(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfEllipse(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfSolid(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfPolyline(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfSpline(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfLine(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfText(DxfImportPage& page, const CElement& element, CPageViewServices& view);
// A measuring connector (types 120, 123, 127); it becomes the page's current object.
void ImportDxfDimension(DxfImportPage& page, const CElement& element, CPageViewServices& view);
void ImportDxfHatch(DxfImportPage& page, const CElement& element, CPageViewServices& view);

// The builders by tag; other tags ("point", "xline", "mline", "leader") build nothing.
inline constexpr ImportTagRow<DxfImportPage> kDxfImportRows[] = {
    {"rect", &ImportDxfRect},         {"arc", &ImportDxfArc},
    {"circle", &ImportDxfCircle},     {"ellipse", &ImportDxfEllipse},
    {"solid", &ImportDxfSolid},       {"trace", &ImportDxfSolid},
    {"polyline", &ImportDxfPolyline}, {"spline", &ImportDxfSpline},
    {"line", &ImportDxfLine},         {"text", &ImportDxfText},
    {"mtext", &ImportDxfText},        {"attributetext", &ImportDxfText},
    {"attdeftext", &ImportDxfText},   {"dimension", &ImportDxfDimension},
    {"hatch", &ImportDxfHatch},
};
