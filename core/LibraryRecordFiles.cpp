#include "core/LibraryRecordFiles.h"

#include "core/AppFolder.h"
#include "platform/io/BoundedFile.h"
#include "platform/io/PathUtil.h"
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

SymbolFileRecord g_symbolRecord;
BrushFileRecord g_brushRecord;

namespace {

struct RecordLayout {
    int32_t size;
    int32_t points; // offset of the 3,000 (x, y) pairs
    int32_t types;  // offset of the 3,000 type bytes
};
constexpr RecordLayout kSymbolLayout{kSymbolRecordSize, 8, 24008};
constexpr RecordLayout kBrushLayout{kBrushRecordSize, 16, 24016};

float EncodeCoordinate(float v)
{
    return float(100.0 - 10.0 * double(v));
}

float DecodeCoordinate(float s)
{
    return float((double(s) - 100.0) * double(-0.1f));
}

// The part of `path` below the program folder, null when it lies elsewhere.
QString ProgramRelative(const QString& path)
{
    const QString base = QDir::cleanPath(ToSlashes(AppFolders().ProgramFolder()));
    const QString clean = QDir::cleanPath(ToSlashes(path));
    if (!base.isEmpty() && clean.startsWith(base + QLatin1Char('/')))
        return clean.mid(base.size() + 1);
    return {};
}

// A document from another machine names its library file the Windows way
// ("C:\...\Brushes\Artistic\Artistic.bsh"): the part from the library folder on is looked up
// in the data folders.
QString PathForRead(const CString& path)
{
    const QString relative = ProgramRelative(path);
    if (!relative.isNull())
        return AppPathForRead(relative);
    return RelinkStoredPath(path, QString(), AppFolders(), LibraryRecordFolders());
}

// The program folder is read-only: a library there is extended through a user copy, so the
// records it already holds stay visible.
QString PathForAppend(const CString& path)
{
    const QString relative = ProgramRelative(path);
    if (relative.isNull())
        return ToSlashes(path);
    const QString target = AppPathForWrite(relative);
    if (!QFileInfo::exists(target)) {
        const QString existing = AppPathForRead(relative);
        if (existing != target && QFileInfo(existing).isFile())
            QFile::copy(existing, target);
    }
    return target;
}

enum class Scan { Found, Missing, Damaged, Unreadable };

// Reads whole records from the start until one has `id`. A record cut short by the end of
// the file, or one whose count does not fit the buffer, is damaged.
Scan FindRecord(const CString& path, const RecordLayout& layout, int32_t id, QByteArray& record)
{
    QFile file;
    if (!OpenBoundedFile(file, PathForRead(path)))
        return Scan::Unreadable;
    // The search ends with the bytes the file had when it was opened. Only the id of each
    // record is read until one matches: a large library is skipped through, not read.
    const qint64 size = file.size();
    for (qint64 at = 0; at < size; at += layout.size) {
        if (size - at < layout.size)
            return Scan::Damaged;
        QByteArray head;
        if (!file.seek(at) || (head = file.read(4)).size() != 4)
            return Scan::Damaged;
        if (RecordView(head.constData(), head.size()).Int32(0) != id)
            continue;
        if (!file.seek(at) || (record = file.read(layout.size)).size() != layout.size)
            return Scan::Damaged;
        const int32_t count = RecordView(record.constData(), record.size()).Int32(4);
        return count >= 0 && count <= kMaxRecordPoints ? Scan::Found : Scan::Damaged;
    }
    return Scan::Missing;
}

// Points and types of a checked record; only the points in use are decoded.
void ReadOutline(const RecordView& view, const RecordLayout& layout, int32_t count, Gdiplus::PointF* points,
                 BYTE* types)
{
    for (int32_t i = 0; i < kMaxRecordPoints; ++i) {
        const float x = view.Float(layout.points + 8 * i);
        const float y = view.Float(layout.points + 8 * i + 4);
        points[i] = i < count ? Gdiplus::PointF(DecodeCoordinate(x), DecodeCoordinate(y)) : Gdiplus::PointF(x, y);
        types[i] = view.UInt8(layout.types + i);
    }
}

void WriteOutline(RecordWriter& writer, const RecordLayout& layout, int32_t count, const Gdiplus::PointF* points,
                  const BYTE* types)
{
    for (int32_t i = 0; i < kMaxRecordPoints; ++i) {
        const Gdiplus::PointF p = points[i];
        writer.SetFloat(layout.points + 8 * i, i < count ? EncodeCoordinate(p.X) : p.X);
        writer.SetFloat(layout.points + 8 * i + 4, i < count ? EncodeCoordinate(p.Y) : p.Y);
        writer.SetUInt8(layout.types + i, types[i]);
    }
}

// Adds one record at the end. A file that ends inside a record is first padded to a whole
// record, so the new one can be found. A failed write leaves the file as it was.
bool AppendRecord(const CString& path, const RecordLayout& layout, const QByteArray& record)
{
    const QString target = PathForAppend(path);
    const bool existed = QFileInfo::exists(target);
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 oldSize = file.size();
    const qint64 padding = (layout.size - oldSize % layout.size) % layout.size;
    QByteArray bytes(padding, '\0');
    bytes.append(record);
    const bool written = file.seek(oldSize) && file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        if (existed)
            file.resize(oldSize);
        file.close();
        if (!existed)
            file.remove();
    }
    return written;
}

// The largest id among the whole records of the file; `unreadable` when it cannot be opened.
int32_t MaxRecordId(const CString& path, const RecordLayout& layout, int32_t unreadable)
{
    QFile file;
    if (!OpenBoundedFile(file, PathForRead(path)))
        return unreadable;
    int32_t largest = 0;
    const qint64 records = file.size() / layout.size;
    for (qint64 i = 0; i < records; ++i) {
        QByteArray id;
        if (!file.seek(i * layout.size) || (id = file.read(4)).size() != 4)
            break;
        largest = std::max(largest, RecordView(id.constData(), id.size()).Int32(0));
    }
    return largest;
}

}

const QStringList& LibraryRecordFolders()
{
    static const QStringList folders{QStringLiteral("Brushes"), QStringLiteral("Symbols")};
    return folders;
}

QString RecordFilePathForRead(const CString& path)
{
    return PathForRead(path);
}

int32_t ReadSymbolRecord(const CString& path, int32_t id)
{
    QByteArray bytes;
    if (FindRecord(path, kSymbolLayout, id, bytes) != Scan::Found) {
        g_symbolRecord = SymbolFileRecord();
        return 0;
    }
    const RecordView view(bytes.constData(), bytes.size());
    g_symbolRecord.id = view.Int32(0);
    g_symbolRecord.count = view.Int32(4);
    ReadOutline(view, kSymbolLayout, g_symbolRecord.count, g_symbolRecord.points, g_symbolRecord.types);
    return kSymbolRecordSize;
}

bool AppendSymbolRecord(const CString& path)
{
    const SymbolFileRecord& record = g_symbolRecord;
    if (record.count < 0 || record.count > kMaxRecordPoints)
        return false;
    RecordWriter writer(kSymbolRecordSize);
    writer.SetInt32(0, record.id);
    writer.SetInt32(4, record.count);
    WriteOutline(writer, kSymbolLayout, record.count, record.points, record.types);
    return AppendRecord(path, kSymbolLayout, writer.Data());
}

int32_t GetMaxSymbolRecordId(const CString& path)
{
    return MaxRecordId(path, kSymbolLayout, 1);
}

int32_t ReadBrushRecord(const CString& path, int32_t id, Gdiplus::PointF* points, BYTE* types, float* width,
                        float* height)
{
    QByteArray bytes;
    if (FindRecord(path, kBrushLayout, id, bytes) != Scan::Found) {
        g_brushRecord = BrushFileRecord();
        return 0;
    }
    const RecordView view(bytes.constData(), bytes.size());
    BrushFileRecord& record = g_brushRecord;
    record.id = view.Int32(0);
    record.count = view.Int32(4);
    record.width = view.Float(8);
    record.height = view.Float(12);
    ReadOutline(view, kBrushLayout, record.count, record.points, record.types);
    if (width && height) {
        *width = record.width;
        *height = record.height;
    }
    if (points && types) {
        std::copy(record.points, record.points + record.count, points);
        std::copy(record.types, record.types + record.count, types);
    }
    return record.count;
}

bool AppendBrushRecord(const CString& path, const BrushFileRecord& record)
{
    if (record.count < 0 || record.count > kMaxRecordPoints)
        return false;
    RecordWriter writer(kBrushRecordSize);
    writer.SetInt32(0, record.id);
    writer.SetInt32(4, record.count);
    writer.SetFloat(8, record.width);
    writer.SetFloat(12, record.height);
    WriteOutline(writer, kBrushLayout, record.count, record.points, record.types);
    return AppendRecord(path, kBrushLayout, writer.Data());
}

int32_t GetMaxBrushRecordId(const CString& path)
{
    return std::max(0, MaxRecordId(path, kBrushLayout, 0));
}
