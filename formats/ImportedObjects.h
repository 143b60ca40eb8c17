#pragma once
// What the DXF and metafile builders share: their elements carry only their own style
// attributes (no classes, no gradients, a fill read as a plain colour), and each builder
// makes one common shape, curve or text and places it on the layer the element names.
#include "formats/svg/SvgPresentation.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <QString>

#include <functional>
#include <vector>

class CCurveObject;
class CDiagramObject;
class CDrawObject;
class CElement;
class CPageViewServices;

// What the builders ask of the page beyond the page-view services: the index of the layer
// of a name (compared without regard to case), the current layer when none has it.
struct ImportPage {
    std::function<int32_t(const QString&)> layerIndex;
};

enum ImportedStyleReading : unsigned {
    kFillWheneverPresent = 1,   // the polyline and line builders read "fill" even when unfilled
    kCurveFallbacks = 2,        // the curve builders: "color", "opacity" and a white fill
};
// The element's presentation: its fill colour starts light grey (white with the fallbacks).
SvgPresentation ReadImportedStyle(const CElement& element, unsigned reading = 0);

// A page coordinate of an element as a whole number within the import's world.
int32_t WholeImported(float v);
std::vector<Gdiplus::PointF> ImportedPoints(const CElement& element);
Gdiplus::PointF ImportedPoint(const CElement& element, const char* x, const char* y);

// Cap, join, miter limit, dash, line and fill alpha and fill colour, which every builder stores.
void StoreImportedLine(CDiagramObject& object, const SvgPresentation& style);
// Places the object on the layer of the element's "layer" in the open step.
void PlaceImported(ImportPage& page, const CElement& element, CPageViewServices& view, CDiagramObject* object);
CDrawObject* MakeImportedShape(int32_t kind, const SvgPresentation& style, int32_t l, int32_t t, int32_t r, int32_t b);
// A whole ellipse of the element's "cx", "cy", "rx" and "ry", filled as the style says.
CDrawObject* MakeImportedEllipse(const CElement& element, const SvgPresentation& style);
CCurveObject* MakeImportedCurve(std::vector<Gdiplus::PointF>& points, int32_t kind, const SvgPresentation& style);

// The builders both importers have; `fillType` stores fill type 1 on a filled object, as the
// metafile builders do.
void BuildImportedRect(ImportPage& page, const CElement& element, CPageViewServices& view, bool fillType);
void BuildImportedCircle(ImportPage& page, const CElement& element, CPageViewServices& view, bool fillType);
// A closed outline, filled as the element says, without an outline unless it has a stroke.
void BuildImportedPolygon(ImportPage& page, const CElement& element, CPageViewServices& view, bool fillType);
// Closed when "isclosed" says so (its bit 1) or its ends meet after truncation.
void BuildImportedPolyline(ImportPage& page, const CElement& element, CPageViewServices& view);
void BuildImportedLine(ImportPage& page, const CElement& element, CPageViewServices& view);
// An open curve of `kind` (spline, Bezier chain) with the curve fallbacks.
void BuildImportedCurve(ImportPage& page, const CElement& element, CPageViewServices& view, int32_t kind,
                        bool fillType);
// A text frame at the element's top-left corner, of "rectwidth" by "rectheight" (200 by 20
// without them); `fitText` fits a frame the element does not size to the text on one line.
void BuildImportedText(ImportPage& page, const CElement& element, CPageViewServices& view, bool fitText = false);
