#pragma once
// Brings an SVG drawing onto a page: one creation step, whatever the file gives.
#include "platform/mfc/WinTypes.h"

class CPageViewServices;
class CString;
class QString;

// Imports the file onto `view` as one step (an unreadable file gives an empty step); FALSE
// when the file could not be read.
BOOL ImportSvgFileInto(CPageViewServices& view, const CString& path, QString* why = nullptr);
// Imports the file onto the document's active page and repaints it.
void ImportSvgFile(const CString& path);
