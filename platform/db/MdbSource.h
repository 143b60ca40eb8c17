#pragma once
// Access databases (.mdb) through mdbtools' libmdb: the user tables (not the "MSys" system
// tables), each with its column names and rows as text.
#include "platform/db/TableSource.h"

#include <memory>


class MdbSource : public TableSource {
public:
    ~MdbSource() override;

    static std::unique_ptr<TableSource> Open(const QString& path, QString* error);

    QStringList ListTables() const override { return m_tables; }

protected:
    bool ReadTable(const QString& name, TableData& out, QString* error) override;

private:
    MdbSource() = default;

    void* m_pMdb = nullptr;
    QStringList m_tables;
};
