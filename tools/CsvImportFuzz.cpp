// libFuzzer target for the CSV table import: any bytes, read as a ".csv" file, must become a
// form table on the page within the import limits or be refused with a message, without a
// crash, a hang or a leak; the table that is made must paint.
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "platform/mfc/AfxMessageBox.h"
#include "table/CTableObject.h"
#include "table/io/CTableTextFile.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* g_pFolder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static QTemporaryDir folder;
    g_pFolder = &folder;
    SetMessageBoxSink([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.flags); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = g_pFolder->filePath("input.csv");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CZeltoDoc doc;
    CZeltoView& page = *doc.GetPage(0);
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    CTableTextFile reader{CString(path)};
    g_pActiveView = previous;
    CTableObject* table = reader.m_pImported;
    if (table) {
        if (page.m_objects.GetCount() != 1 || table->m_nRows < 1 || table->m_nColumns < 1 ||
            !CTableObject::FitsImportLimits(table->m_nRows, table->m_nColumns))
            std::abort();
        page.m_rcPageClip = CRect(0, 0, 64, 64);
        RenderPageImage(page);
    } else if (page.m_objects.GetCount() != 0) {
        std::abort();
    }
    return 0;
}
