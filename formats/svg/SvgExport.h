#pragma once
// Writing a page as SVG. The page walk (document/ExportSvgFile) fills a CSvgDocument with one
// element per object, chart and table members directly after their group, gradient
// definitions and the visible layers' names; ExportSvgDocument then writes the file.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/WinTypes.h"

#include <QString>

class CDiagramObject;
class CElement;
class CGraphObject;
class CSvgDocument;
class CTableObject;
namespace Gdiplus {
class GraphicsPath;
}

// The root's namespaces and the two comments before it.
inline constexpr char kSvgNamespace[] = "http://www.w3.org/2000/svg";
inline constexpr char kXlinkNamespace[] = "http://www.w3.org/1999/xlink";

// Builds the document (declaration, the doctype and creator comments, the "svg" root with
// the page size, "defs", one group per visible layer holding its elements, chart and table
// groups holding their members) and writes it to `path` as UTF-8. A failed write leaves any
// file already there as it was and returns FALSE with `why` set.
BOOL ExportSvgDocument(CSvgDocument* document, const QString& path, int pageWidth, int pageHeight,
                       QString* why = nullptr);
// The document's text as ExportSvgDocument writes it.
QByteArray SvgDocumentBytes(const CSvgDocument& document, int pageWidth, int pageHeight);

// Fills the element of a shape, curve, symbol, text-art or text object: "style", "layer",
// the text attributes of a text, the geometry, "ID".
void ExportSvgObject(CDiagramObject* object, CElement* element, CSvgDocument* document);
// "style" and "layer"; a gradient fill also adds its definition and stops to the document.
// A text art's letters are built here unless the caller passes them.
void ExportSvgStyle(CDiagramObject* object, CSvgDocument* document, CElement* element,
                    const Gdiplus::GraphicsPath* letters = nullptr);
void ExportSvgTextAttributes(CDiagramObject* object, CElement* element);
void ExportSvgCurveOutline(CDiagramObject* object, CElement* element);
void ExportSvgShapeOutline(CDiagramObject* object, CElement* element);
void ExportSvgSymbolOutline(CDiagramObject* object, CElement* element);
void ExportSvgTextArtOutline(CDiagramObject* object, CElement* element, const Gdiplus::GraphicsPath* letters = nullptr);
// SVG path data of GDI+ points and point types, every point moved by `offset`: "M" and the
// first point, " M", " L " and " C " where the command changes, "Z" after a closing point.
QString SvgTypedPathData(const Gdiplus::GraphicsPath& path, Gdiplus::PointF offset = {});

// The table's picture after its group: designs 1 to 18, and the form table (kind 752).
void ExportSvgTableDesign(CTableObject* table, CSvgDocument* document);
void ExportSvgTable(CTableObject* table, CSvgDocument* document);
// The chart's picture after its group, for the flat types the export draws (0, 1, 12, 13,
// 14, 16, 18, 21); other types leave the group empty.
void ExportSvgChart(CDiagramObject* chart, CSvgDocument* document);
