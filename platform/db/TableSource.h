#pragma once
// Table data from workbooks and databases: a source opened by kind and path lists its
// tables (worksheets as "Name$", sorted), opens one and offers its column names and its
// records one at a time, each value as text in the user's locale. The path is only ever an
// argument: no query or connection text is built from a path, sheet, table or column name.
// Every reader bounds what it takes from the file; a failure returns false with a message.
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TableSource {
public:
    // Excel 97-2003 workbooks (.xls), Excel 2007 workbooks (.xlsx), Access databases (.mdb).
    enum class Kind { Excel8, Excel12, Access };

    // The workbook kind of a path: Excel12 when its last character is "x" in either case.
    static Kind WorkbookKind(const QString& path);

    // Opens `path` as `kind`; null with `error` set when the file cannot be read.
    static std::unique_ptr<TableSource> Open(Kind kind, const QString& path, QString* error = nullptr);
    using Opener = std::function<std::unique_ptr<TableSource>(Kind, const QString&, QString*)>;
    // Replaces how Open makes sources (an empty opener restores the file readers); returns the
    // previous one.
    static Opener SetOpener(Opener opener);

    virtual ~TableSource() = default;

    // The tables or worksheets, in the order the dialogs list them.
    virtual QStringList ListTables() const = 0;
    // Reads the table `name` (as listed): its column names and records, the first record
    // current. False with `error` set when it cannot be read; the previous table is gone then.
    bool OpenTable(const QString& name, QString* error = nullptr);
    // Opens `table` keeping only `columns`, in their order (names compared without case); a
    // name the table lacks fails with `error` set.
    bool Select(const QString& table, const QStringList& columns, QString* error = nullptr);
    void Close();

    QStringList ColumnNames() const { return m_data.columns; }
    int RecordCount() const { return int(m_data.records.size()); }
    void MoveFirst() { m_nCurrent = 0; }
    void Next()
    {
        if (m_nCurrent < RecordCount())
            ++m_nCurrent;
    }
    bool AtEnd() const { return m_nCurrent >= RecordCount(); }
    // The value of `column` in the current record; empty for a null value or past the end.
    QString ValueText(int column) const;

    // What a reader may hand over at most: a source beyond it is refused.
    static constexpr int kMaxColumns = 16384;
    static constexpr int kMaxRecords = 1048576;
    static constexpr qint64 kMaxValues = 2000000;
    static constexpr int kMaxTextLength = 32767;
    // The largest workbook or database file opened.
    static constexpr qint64 kMaxFileSize = qint64(256) << 20;

    // A number as the source shows it: whole numbers plainly, others with up to 15
    // significant digits and the locale's decimal mark, no group separators.
    static QString NumberText(double value);
    // A date (and a time when it has one) in the locale's short formats.
    static QString DateTimeText(double oleDate);

    // One table's data as a reader hands it over; records may be shorter than the columns.
    struct TableData {
        QStringList columns;
        std::vector<QStringList> records;
        qint64 values = 0;
    };
    // The open table's data as read.
    const TableData& Data() const { return m_data; }

protected:
    // Fills `out` with the table `name`; false with `error` set when it cannot.
    virtual bool ReadTable(const QString& name, TableData& out, QString* error) = 0;
    // Header names as the providers give them: an empty name is "F" and its 1-based column.
    static void NameEmptyColumns(QStringList& columns);
    // A sheet's non-empty cells by row number, each row's cells as (0-based column, text).
    using SheetCells = std::map<int, std::vector<std::pair<int, QString>>>;
    // The used range of a sheet read with a header row: its first row names the columns,
    // every row below it up to the last used one is a record; false when it is too large.
    static bool TableFromSheet(const SheetCells& cells, TableData& out, QString* error);

private:
    TableData m_data;
    int m_nCurrent = 0;
};
