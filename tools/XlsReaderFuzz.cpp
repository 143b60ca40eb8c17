// libFuzzer target for Excel 97-2003 workbooks: any bytes, read as an ".xls" file by the same
// reader the table reader program runs, here in this process so that the fuzzer sees what it
// reaches, must list and read its sheets within the caps or be refused with a message; every
// sheet read must come back whole through the stream the program hands to the editor. The
// same bytes also go to the stream check, which must refuse or accept them within the caps.
#include "tools/FuzzTableWalk.h"
#include "platform/db/TableStream.h"
#include "platform/db/XlsSource.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* g_pFolder = nullptr;

bool WithinCaps(const TableStream::Reply& reply)
{
    return reply.data.columns.size() <= TableSource::kMaxColumns && reply.data.records.size() <= size_t(TableSource::kMaxRecords);
}

// The table the reader program would write for `source`'s open table reads back as it was.
void CheckStreamed(const TableSource& source)
{
    TableStream::Reply reply;
    if (!TableStream::Read(TableStream::WriteTable(source.Data()), reply) || reply.kind != TableStream::Reply::Kind::Table ||
        reply.data.columns != source.Data().columns || reply.data.records != source.Data().records)
        std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir folder;
    g_pFolder = &folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TableStream::Reply reply;
    if (TableStream::Read(bytes, reply) && !WithinCaps(reply))
        std::abort();

    const QString path = g_pFolder->filePath("input.xls");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(bytes);
    }
    QString error;
    std::unique_ptr<TableSource> source = XlsSource::Open(path, &error);
    if (source) {
        TableStream::Reply list;
        if (!TableStream::Read(TableStream::WriteList(source->ListTables()), list) || list.tables != source->ListTables())
            std::abort();
    }
    return WalkOpenedTableSource(source, error, CheckStreamed);
}
