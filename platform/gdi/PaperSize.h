#pragma once
// Windows paper codes (DEVMODE dmPaperSize) and the page sizes they name.
#include <QPageSize>

// The page size of a paper code; false for a code without one (the caller keeps its size).
bool PageSizeForPaperCode(int paperCode, QPageSize* size);
// The paper code of a page size, matched by its id; 0 when no code names it.
int PaperCodeForPageSize(const QPageSize& size);
