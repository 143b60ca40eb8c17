// libFuzzer target for the Excel 2007 workbook reader: any bytes must open or be refused with
// a message, and every sheet of a workbook that opens must read or be refused, without a
// crash, a hang or a leak, and within the reader's caps.
#include "platform/db/XlsxSource.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    auto source = XlsxSource::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (!source) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    for (const QString& table : source->ListTables()) {
        error.clear();
        if (!source->OpenTable(table, &error)) {
            if (error.isEmpty())
                std::abort();
            continue;
        }
        if (source->ColumnNames().size() > TableSource::kMaxColumns || source->RecordCount() > TableSource::kMaxRecords)
            std::abort();
        for (source->MoveFirst(); !source->AtEnd(); source->Next())
            (void)source->ValueText(0);
    }
    return 0;
}
