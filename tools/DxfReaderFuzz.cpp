// libFuzzer target for the DXF import: any bytes must read and build onto a page without a
// crash, a hang or a leak, within the reader's caps, and the page must paint; a binary DXF
// is refused with nothing read.
#include "document/ImportDxfFile.h"
#include "document/PageImage.h"
#include "formats/dxf/CDxfReader.h"
#include "formats/dxf/DxfPairReader.h"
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
    CDxfReader reader(800, 1100, 0);
    const BOOL read = reader.ReadBytes(bytes);
    if (!read && (!DxfPairReader::IsBinaryDxf(bytes) || !reader.m_elements.empty()))
        std::abort();
    if (reader.m_elements.size() > CDxfReader::kMaxDrawingElements)
        std::abort();
    // Building is fuzzed on drawings of a size a run can afford; reading on every input.
    if (reader.m_elements.size() > 20000)
        return 0;
    CZeltoView page;
    page.SetPageSize(800, 1100);
    BuildDxfDrawing(page, reader);
    if (page.m_nLayers > 10 || page.GetUndoIndex() != 1)
        std::abort();
    page.m_rcPageClip = CRect(0, 0, 64, 64);
    RenderPageImage(page);
    return 0;
}
