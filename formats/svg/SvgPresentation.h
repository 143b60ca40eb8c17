#pragma once
// The look of one imported element: stroke, fill, opacities, caps, joins and a gradient,
// read from its attributes, then its fallbacks, then its class rules.
#include "core/GradientStops.h"
#include "formats/svg/SvgGradient.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

class CDiagramObject;
class CElement;
class CSvgDocument;

struct SvgPresentation {
    float fLineWidth = 1.0f;
    BOOL bNoOutline = TRUE;
    COLORREF clrLine = 0;
    int nLineAlpha = 255;
    int nLineCap = 0;
    int nLineJoin = 0;
    bool bMiterLimit = false;
    int nMiterLimit = 5;
    int nDashStyle = 0;
    BOOL bFilled = FALSE;
    COLORREF clrFill = 0xFFFFFF;
    int nFillAlpha = 255;
    SvgGradient gradient;
    GradientStops stops;

    SvgPresentation();
};

// Reads the presentation values of `element`; `document` supplies class rules and gradients.
SvgPresentation ReadSvgPresentation(const CSvgDocument* document, const CElement& element);

// Which values a builder stores after construction.
enum SvgStores : unsigned {
    kStoreLine = 1,       // cap, join, miter limit, dash, line alpha, fill alpha
    kStoreFillColor = 2,  // fill colour
    kStoreFill = 4,       // fill type 1, outline off, filled
};
void StoreSvgPresentation(CDiagramObject& object, const SvgPresentation& values, unsigned stores);
// Hands a linear or radial gradient to the object: kind, style, angle, stops and the two
// end colours; the caller sets the geometry. Returns whether there was one.
bool HandOverSvgGradient(CDiagramObject& object, const SvgPresentation& values, bool stopAlphas);
