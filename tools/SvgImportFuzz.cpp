// libFuzzer target for the SVG import: any bytes must load (or be refused with a reason and
// nothing collected) and build onto a page without a crash, a hang or a leak, within the
// reader's caps, and the page must paint.
#include "document/PageImage.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CSvgDocument document;
    const BOOL loaded = ImportSvgDocumentFromBytes(&document, bytes);
    if (!loaded && (!document.m_elements.empty() || document.ErrorText().isEmpty()))
        std::abort();
    if (document.m_elements.size() > CSvgDocument::kMaxElements)
        std::abort();
    // Building is fuzzed on drawings of a size a run can afford; reading on every input.
    if (document.m_elements.size() > 20000)
        return 0;
    CZeltoView page;
    page.SetPageSize(800, 1100);
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    BuildSvgDocument(document, page);
    g_pActiveView = previous;
    if (page.GetUndoIndex() != 1)
        std::abort();
    page.m_rcPageClip = CRect(0, 0, 64, 64);
    RenderPageImage(page);
    return 0;
}
