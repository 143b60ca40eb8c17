#pragma once
// Writes a page, or its selected objects, as an SVG file that viewers show as the page looks
// and that our importer reads back.
#include "platform/mfc/WinTypes.h"

#include <QString>

class CString;
class CSvgDocument;
class CZeltoView;

// The page walk: the visible layers' names and one element per shape, curve, symbol, text
// art and text, a group and its members per chart and table, back to front.
void FillSvgDocument(CSvgDocument& document, CZeltoView& page, BOOL selectedOnly);
// Writes the page at the given size; FALSE with `why` when the file cannot be written (a file
// already there is then left as it was).
BOOL ExportSvgPage(CZeltoView& page, const QString& path, BOOL selectedOnly, int pageWidth, int pageHeight,
                   QString* why = nullptr);
// The document's current page at the document's page size.
BOOL ExportSvgFile(const CString& path, BOOL selectedOnly, QString* why = nullptr);
