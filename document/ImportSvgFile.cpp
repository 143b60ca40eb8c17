#include "document/ImportSvgFile.h"

#include "document/CZeltoDoc.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "platform/mfc/CString.h"
#include "view/CZeltoView.h"

BOOL ImportSvgFileInto(CPageViewServices& view, const CString& path, QString* why)
{
    CSvgDocument document;
    const BOOL loaded = ImportSvgDocument(&document, path);
    BuildSvgDocument(document, view);
    if (!loaded && why)
        *why = document.ErrorText();
    return loaded;
}

void ImportSvgFile(const CString& path)
{
    ImportOntoActivePage(path, [](CZeltoView& page, const CString& file) { return ImportSvgFileInto(page, file); });
}
