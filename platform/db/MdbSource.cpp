#include "platform/db/MdbSource.h"

#include "platform/io/BoundedFile.h"

#include <QFile>

#include <mdbtools.h>

#include <algorithm>
#include <vector>

namespace {

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

MdbCatalogEntry* FindTable(MdbHandle* mdb, const QString& name)
{
    if (!mdb->catalog)
        return nullptr;
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && QString::fromUtf8(entry->object_name) == name)
            return entry;
    }
    return nullptr;
}

}

MdbSource::~MdbSource()
{
    if (m_pMdb)
        mdb_close(static_cast<MdbHandle*>(m_pMdb));
}

std::unique_ptr<TableSource> MdbSource::Open(const QString& path, QString* error)
{
    {
        QFile probe;
        QString why;
        if (!OpenBoundedFile(probe, path, kMaxFileSize, &why)) {
            SetError(error, QStringLiteral("The database cannot be opened: %1").arg(why));
            return nullptr;
        }
    }
    std::unique_ptr<MdbSource> source(new MdbSource);
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb) {
        SetError(error, QStringLiteral("The database is damaged or is not an Access database."));
        return nullptr;
    }
    source->m_pMdb = mdb;
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        SetError(error, QStringLiteral("The database's list of tables cannot be read."));
        return nullptr;
    }
    for (guint i = 0; i < mdb->catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        const QString name = QString::fromUtf8(entry->object_name);
        if (entry->object_type == MDB_TABLE && !name.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
            source->m_tables.append(name);
    }
    std::sort(source->m_tables.begin(), source->m_tables.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return source;
}

bool MdbSource::ReadTable(const QString& name, TableData& out, QString* error)
{
    auto* mdb = static_cast<MdbHandle*>(m_pMdb);
    MdbCatalogEntry* entry = m_tables.contains(name) ? FindTable(mdb, name) : nullptr;
    MdbTableDef* table = entry ? mdb_read_table(entry) : nullptr;
    if (!table) {
        SetError(error, QStringLiteral("The table %1 cannot be read.").arg(name));
        return false;
    }
    bool ok = mdb_read_columns(table) != nullptr && table->num_cols <= unsigned(kMaxColumns);
    const unsigned columns = ok ? table->num_cols : 0;
    std::vector<std::vector<char>> buffers(columns);
    std::vector<int> lengths(columns, 0);
    for (unsigned j = 0; j < columns; ++j) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, j));
        out.columns.append(QString::fromUtf8(column->name));
        buffers[j].assign(mdb->bind_size + 1, '\0');
        mdb_bind_column(table, int(j + 1), buffers[j].data(), &lengths[j]);
    }
    if (ok)
        mdb_rewind_table(table);
    qint64 values = columns;
    while (ok && mdb_fetch_row(table)) {
        if (int(out.records.size()) >= kMaxRecords || (values += columns) > kMaxValues) {
            SetError(error, QStringLiteral("The table %1 holds more data than can be imported.").arg(name));
            ok = false;
            break;
        }
        QStringList record;
        record.reserve(columns);
        for (unsigned j = 0; j < columns; ++j) {
            const int length = std::clamp(lengths[j], 0, int(mdb->bind_size));
            QString text = QString::fromUtf8(buffers[j].data(), length);
            if (text.size() > kMaxTextLength)
                text.truncate(kMaxTextLength);
            record.append(text);
        }
        out.records.push_back(std::move(record));
    }
    if (!ok && error && error->isEmpty())
        *error = QStringLiteral("The table %1 cannot be read.").arg(name);
    out.values = values;
    mdb_free_tabledef(table);
    return ok;
}
