#pragma once
// Excel 97-2003 workbooks (.xls) through freexl: the sheets, and each sheet's cells with a
// header row, as the Excel providers read them. A sheet whose stored dimensions pass the
// caps is refused before its cells are visited.
#include "platform/db/TableSource.h"

#include <memory>
#include <vector>

class XlsSource : public TableSource {
public:
    ~XlsSource() override;

    static std::unique_ptr<TableSource> Open(const QString& path, QString* error);

    QStringList ListTables() const override;

    // The most cells of a sheet's stored dimensions that are visited.
    static constexpr qint64 kMaxGrid = qint64(8) << 20;

protected:
    bool ReadTable(const QString& name, TableData& out, QString* error) override;

private:
    XlsSource() = default;

    struct Sheet {
        QString listed;
        unsigned short index = 0;
    };
    const void* m_pHandle = nullptr;
    std::vector<Sheet> m_sheets;
};
