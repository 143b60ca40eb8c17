// libFuzzer target for the Excel 2007 workbook reader: any bytes must open or be refused with
// a message, and every sheet of a workbook that opens must read or be refused, without a
// crash, a hang or a leak, and within the reader's caps.
#include "tools/FuzzTableWalk.h"
#include "platform/db/XlsxSource.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    auto source = XlsxSource::FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    return WalkOpenedTableSource(source, error);
}
