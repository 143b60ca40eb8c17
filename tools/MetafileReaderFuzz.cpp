// libFuzzer target for the metafile reader: any bytes, taken as an EMF or a (placeable) WMF
// by their content, must read, build onto a page, play as a picture and paint without a
// crash, a hang or a leak, within the reader's point cap. Message boxes are answered with
// their default, as nobody is there to press a button.
#include "document/PageImage.h"
#include "formats/metafile/CMetafileImport.h"
#include "formats/metafile/MetafileBuilders.h"
#include "platform/gdi/EmfPlayer.h"
#include "platform/gdi/WmfTranslation.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/CZeltoView.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    SetMessageBoxSink([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.flags); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    std::unique_ptr<Emf::EnhMetaFile> emf;
    switch (Emf::DetectMetafileKind(bytes.data(), bytes.size())) {
    case Emf::kKindEmf: emf = Emf::EnhMetaFile::FromBytes(bytes); break;
    case Emf::kKindWmf: emf = Emf::ConvertWmfBytes(bytes.data(), bytes.size()); break;
    default: return 0;
    }
    if (!emf)
        return 0;
    // The picture at a thumbnail's size.
    {
        Gdiplus::Bitmap canvas(48, 48);
        Gdiplus::Graphics g(&canvas);
        Emf::PlayEnhMetaFile(&g, *emf, Gdiplus::RectF(0, 0, 48, 48));
    }
    CMetafileImport reader;
    emf->ForEachRecord([&](const Emf::EmfRecord& r) {
        reader.HandleRecord(r);
        return true;
    });
    size_t points = 0;
    for (const auto& e : reader.m_elements)
        points += size_t(e->GetAttributeString(QStringLiteral("points")).count(u',')) / 2;
    if (points > CMetafileImport::kMaxPoints)
        std::abort();
    // Building is fuzzed on drawings of a size a run can afford; reading on every input.
    if (reader.m_elements.size() > 20000)
        return 0;
    CZeltoView page;
    page.SetPageSize(800, 1100);
    MetafileImportPage layers;
    RunImportFrame(page, layers, reader.m_elements, kMetafileImportRows);
    if (page.GetUndoIndex() != 1)
        std::abort();
    page.m_rcPageClip = CRect(0, 0, 64, 64);
    RenderPageImage(page);
    return 0;
}
