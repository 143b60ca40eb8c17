#pragma once
// The metafile builders: each makes at most one page object from one element of the
// metafile reader and places it on the page in the open import step.
#include "document/ImportFrame.h"
#include "formats/ImportedObjects.h"

// One import's page, and whether it has warned about a broken path already.
struct MetafileImportPage : ImportPage {
    bool bWarned = false;
};

void ImportMetafileRect(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafileEllipse(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafileCircle(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafilePolygon(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafilePolyline(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafileBezier(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafileLine(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
// A typed curve; fewer than 2 points, or types that do not match the points, show
// "oooops, something wrong!" (once an import) and build nothing.
void ImportMetafilePath(MetafileImportPage& page, const CElement& element, CPageViewServices& view);
void ImportMetafileText(MetafileImportPage& page, const CElement& element, CPageViewServices& view);

inline constexpr ImportTagRow<MetafileImportPage> kMetafileImportRows[] = {
    {"rect", &ImportMetafileRect},         {"ellipse", &ImportMetafileEllipse},
    {"circle", &ImportMetafileCircle},     {"polygon", &ImportMetafilePolygon},
    {"polyline", &ImportMetafilePolyline}, {"besier", &ImportMetafileBezier},
    {"line", &ImportMetafileLine},         {"path", &ImportMetafilePath},
    {"text", &ImportMetafileText},
};
