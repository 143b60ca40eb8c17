// libFuzzer target for the native document reader: any bytes must read without a crash, a
// hang or a leak; a refused file must leave the open document as it was; a file that reads
// must paint (a corner of each page) and save, and what it saves must read again.
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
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
    CZeltoDoc doc;
    doc.GetPage(0)->m_strPageName = CString("Open");
    const DocumentReadResult r =
        doc.ReadDocumentData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (r.status != DocumentReadResult::Status::Ok) {
        if (r.bReplacedDocument || doc.GetPageCount() != 1 || doc.GetPage(0)->m_strPageName.ToQString() != "Open")
            std::abort();
        return 0;
    }
    // A small corner of each page keeps a run fast; every object is still drawn into it.
    for (int i = 0; i < doc.GetPageCount(); ++i) {
        CZeltoView& page = *doc.GetPage(i);
        page.m_rcPageClip = CRect(0, 0, 64, 64);
        RenderPageImage(page);
    }
    CZeltoDoc again;
    if (again.ReadDocumentData(doc.BuildDocumentData()).status != DocumentReadResult::Status::Ok)
        std::abort();
    return 0;
}
