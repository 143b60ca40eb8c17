// libFuzzer target for the native document reader: any bytes must read without a crash, a
// hang or a leak, and a refused file must leave the open document as it was.
#include "document/CZeltoDoc.h"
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
    if (r.status != DocumentReadResult::Status::Ok &&
        (r.bReplacedDocument || doc.GetPageCount() != 1 || doc.GetPage(0)->m_strPageName.ToQString() != "Open"))
        std::abort();
    return 0;
}
