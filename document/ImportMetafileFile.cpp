#include "document/ImportMetafileFile.h"

#include "formats/metafile/CMetafileImport.h"
#include "formats/metafile/MetafileBuilders.h"
#include "platform/mfc/CString.h"
#include "view/CZeltoView.h"

void ImportMetafileInto(CZeltoView& view, const CString& path)
{
    CMetafileImport reader;
    reader.Import(path);
    // The elements stay; the loaded metafile and its path go before the building starts.
    reader.Clear();
    MetafileImportPage page;
    page.layerIndex = [&view](const QString& name) { return view.GetLayerIndex(CString(name)); };
    RunImportFrame(view, page, reader.m_elements, kMetafileImportRows);
}

void ImportMetafileObjects(const CString& path)
{
    ImportOntoActivePage(path, [](CZeltoView& view, const CString& p) {
        ImportMetafileInto(view, p);
        return BOOL(TRUE);
    });
}
