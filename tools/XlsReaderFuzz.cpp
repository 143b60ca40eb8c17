// libFuzzer target for Excel 97-2003 workbooks read through the table reader program: any
// bytes, read as an ".xls" file, must list and read its sheets within the caps or be refused
// with a message, whatever the reader program does with them (a library crash in it is a
// message here, never a crash). The same bytes also go to the stream check, which must refuse
// or accept them within the caps.
#include "tools/FuzzTableWalk.h"
#include "platform/db/ChildTableSource.h"
#include "platform/db/TableStream.h"

#include <QCoreApplication>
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
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir folder;
    g_pFolder = &folder;
    if (ChildTableSource::ProgramPath().isEmpty())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TableStream::Reply reply;
    if (TableStream::Read(bytes, reply) &&
        (reply.data.columns.size() > TableSource::kMaxColumns || reply.data.records.size() > size_t(TableSource::kMaxRecords)))
        std::abort();

    const QString path = g_pFolder->filePath("input.xls");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes);
    }
    QString error;
    auto source = TableSource::Open(TableSource::Kind::Excel8, path, &error);
    return WalkOpenedTableSource(source, error);
}
