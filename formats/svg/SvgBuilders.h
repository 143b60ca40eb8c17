#pragma once
// The SVG builders: each makes at most one page object from one collected element and places
// it on the view's page in the open import step.
#include "document/ImportFrame.h"

#include <QString>

class CSvgDocument;
class CElement;
class CPageViewServices;
namespace Xml {
class Node;
}

void ImportSvgRect(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgRoundRect(CSvgDocument& document, const CElement& element, CPageViewServices& view);
// "rect": the round rectangle when it has "rx" or "ry", else the rectangle.
void ImportSvgRectOrRoundRect(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgCircle(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgEllipse(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgPolygon(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgPolyline(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgLine(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgPath(CSvgDocument& document, const CElement& element, CPageViewServices& view);
void ImportSvgText(CSvgDocument& document, const CElement& element, CPageViewServices& view);
// A "text" element's content: its text with white space collapsed, a line break where a
// "tspan" starts a line of its own.
QString SvgTextContent(const Xml::Node& text);

// The builders by tag ("image" and every other tag build nothing).
inline constexpr ImportTagRow<CSvgDocument> kSvgImportRows[] = {
    {"rect", &ImportSvgRectOrRoundRect}, {"circle", &ImportSvgCircle},     {"ellipse", &ImportSvgEllipse},
    {"polygon", &ImportSvgPolygon},      {"polyline", &ImportSvgPolyline}, {"line", &ImportSvgLine},
    {"path", &ImportSvgPath},            {"text", &ImportSvgText},
};

// Builds every element of a loaded document onto the view as one creation step, freeing each
// element once built: the document's element list is left empty.
void BuildSvgDocument(CSvgDocument& document, CPageViewServices& view);
