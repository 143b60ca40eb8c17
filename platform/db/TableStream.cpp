#include "platform/db/TableStream.h"

#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

namespace {

constexpr char kMagic[] = "ZTR1";
constexpr char kEndMark[] = "ZEND";
constexpr uint8_t kList = 0, kTable = 1, kError = 2;
// The sheets a workbook may list.
constexpr uint32_t kMaxTables = 65535;

void AppendText(RecordWriter& out, const QString& text)
{
    const QString cut = text.left(TableSource::kMaxTextLength);
    out.AppendUInt32(uint32_t(cut.size()));
    for (const QChar c : cut)
        out.AppendUInt16(c.unicode());
}

RecordWriter Begin(uint8_t kind)
{
    RecordWriter out;
    out.Append(QByteArray(kMagic, 4));
    out.AppendUInt8(kind);
    return out;
}

QByteArray Finish(RecordWriter& out)
{
    out.Append(QByteArray(kEndMark, 4));
    return out.Data();
}

bool ReadText(RecordReader& in, QString& text)
{
    uint32_t length = 0;
    if (!in.ReadUInt32(length) || length > uint32_t(TableSource::kMaxTextLength) || qsizetype(length) * 2 > in.Remaining())
        return false;
    QByteArray units;
    if (!in.ReadBytes(qsizetype(length) * 2, units))
        return false;
    text.resize(qsizetype(length));
    for (qsizetype i = 0; i < qsizetype(length); ++i)
        text[i] = QChar(char16_t(uint8_t(units[2 * i]) | (uint8_t(units[2 * i + 1]) << 8)));
    return true;
}

// A count of items of at least `itemBytes` each that the bytes left can hold, up to `limit`.
bool ReadCount(RecordReader& in, uint32_t limit, qsizetype itemBytes, uint32_t& count)
{
    return in.ReadUInt32(count) && count <= limit && qsizetype(count) <= in.Remaining() / itemBytes;
}

bool ReadTexts(RecordReader& in, uint32_t limit, QStringList& texts)
{
    uint32_t count = 0;
    if (!ReadCount(in, limit, 4, count))
        return false;
    texts.reserve(qsizetype(count));
    for (uint32_t i = 0; i < count; ++i) {
        QString text;
        if (!ReadText(in, text))
            return false;
        texts.append(std::move(text));
    }
    return true;
}

bool ReadTableData(RecordReader& in, TableSource::TableData& data)
{
    if (!ReadTexts(in, uint32_t(TableSource::kMaxColumns), data.columns))
        return false;
    uint32_t records = 0;
    if (!ReadCount(in, uint32_t(TableSource::kMaxRecords), 4, records))
        return false;
    qint64 values = data.columns.size();
    data.records.reserve(records);
    for (uint32_t r = 0; r < records; ++r) {
        QStringList record;
        if (!ReadTexts(in, uint32_t(data.columns.size()), record))
            return false;
        values += record.size();
        if (values > TableSource::kMaxValues)
            return false;
        data.records.push_back(std::move(record));
    }
    data.values = values;
    return true;
}

}

namespace TableStream {

QByteArray WriteList(const QStringList& tables)
{
    RecordWriter out = Begin(kList);
    out.AppendUInt32(uint32_t(tables.size()));
    for (const QString& t : tables)
        AppendText(out, t);
    return Finish(out);
}

QByteArray WriteTable(const TableSource::TableData& data)
{
    RecordWriter out = Begin(kTable);
    out.AppendUInt32(uint32_t(data.columns.size()));
    for (const QString& c : data.columns)
        AppendText(out, c);
    out.AppendUInt32(uint32_t(data.records.size()));
    for (const QStringList& record : data.records) {
        out.AppendUInt32(uint32_t(record.size()));
        for (const QString& v : record)
            AppendText(out, v);
    }
    return Finish(out);
}

QByteArray WriteError(const QString& message)
{
    RecordWriter out = Begin(kError);
    AppendText(out, message);
    return Finish(out);
}

bool Read(const QByteArray& bytes, Reply& reply)
{
    reply = Reply();
    RecordReader in(bytes);
    QByteArray magic;
    uint8_t kind = 0;
    if (!in.ReadBytes(4, magic) || magic != QByteArray(kMagic, 4) || !in.ReadUInt8(kind))
        return false;
    bool ok = false;
    switch (kind) {
    case kList:
        reply.kind = Reply::Kind::List;
        ok = ReadTexts(in, kMaxTables, reply.tables);
        break;
    case kTable:
        reply.kind = Reply::Kind::Table;
        ok = ReadTableData(in, reply.data);
        break;
    case kError:
        reply.kind = Reply::Kind::Error;
        ok = ReadText(in, reply.message);
        break;
    default:
        break;
    }
    QByteArray end;
    if (!ok || !in.ReadBytes(4, end) || end != QByteArray(kEndMark, 4) || !in.AtEnd()) {
        reply = Reply();
        return false;
    }
    return true;
}

}
