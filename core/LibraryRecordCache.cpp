#include "core/LibraryRecordCache.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The most records of each kind kept at once; the least recently used one gives way.
constexpr size_t kKeptRecords = 64;

template <typename Record>
struct CachedRecord {
    QString file;
    int32_t id = 0;
    QDateTime modified;
    qint64 size = -1;
    std::unique_ptr<Record> record; // null: the file holds no such record
};

template <typename Record>
class RecordCache {
public:
    // The entry for the record as the file now is; `read` fills a fresh one (false: none).
    template <typename Read>
    const Record* Find(const CString& path, int32_t id, Read&& read)
    {
        const QString resolved = RecordFilePathForRead(path);
        const QFileInfo info(resolved);
        const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
        const qint64 size = info.exists() ? info.size() : -1;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            CachedRecord<Record>& e = m_entries[i];
            if (e.id != id || e.file != resolved)
                continue;
            if (e.size != size || e.modified != modified) {
                e.record = Load(path, id, read);
                e.size = size;
                e.modified = modified;
            }
            // Most recently used first.
            std::rotate(m_entries.begin(), m_entries.begin() + std::ptrdiff_t(i), m_entries.begin() + std::ptrdiff_t(i) + 1);
            return m_entries.front().record.get();
        }
        if (m_entries.size() >= kKeptRecords)
            m_entries.pop_back();
        CachedRecord<Record> e;
        e.file = resolved;
        e.id = id;
        e.modified = modified;
        e.size = size;
        e.record = Load(path, id, read);
        m_entries.insert(m_entries.begin(), std::move(e));
        return m_entries.front().record.get();
    }

private:
    template <typename Read>
    static std::unique_ptr<Record> Load(const CString& path, int32_t id, Read& read)
    {
        if (path.IsEmpty())
            return nullptr;
        auto record = std::make_unique<Record>();
        return read(path, id, *record) ? std::move(record) : nullptr;
    }

    std::vector<CachedRecord<Record>> m_entries;
};

} // namespace

const BrushFileRecord* CachedBrushRecord(const CString& path, int32_t id)
{
    static RecordCache<BrushFileRecord> cache;
    return cache.Find(path, id, [](const CString& file, int32_t wanted, BrushFileRecord& record) {
        // The record's own arrays have room for any count the reader accepts.
        const int32_t count = ReadBrushRecord(file, wanted, record.points, record.types, &record.width, &record.height);
        if (count <= 0)
            return false;
        record.id = wanted;
        record.count = count;
        return true;
    });
}

const SymbolFileRecord* CachedSymbolRecord(const CString& path, int32_t id)
{
    static RecordCache<SymbolFileRecord> cache;
    return cache.Find(path, id, [](const CString& file, int32_t wanted, SymbolFileRecord& record) {
        if (ReadSymbolRecord(file, wanted) == 0)
            return false;
        record = g_symbolRecord;
        return true;
    });
}
