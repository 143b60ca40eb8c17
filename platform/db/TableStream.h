#pragma once
// The stream the table reader program hands back to the editor: a list of tables, one table's
// data or an error text, little-endian, counted and closed by an end mark. The reading side
// trusts nothing of it: every count is checked against the table-data limits and against the
// bytes there are, and a stream that ends early or runs on past its end mark is refused.
#include "platform/db/TableSource.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TableStream {

QByteArray WriteList(const QStringList& tables);
QByteArray WriteTable(const TableSource::TableData& data);
QByteArray WriteError(const QString& message);

// What a stream holds once read.
struct Reply {
    enum class Kind { List, Table, Error };
    Kind kind = Kind::Error;
    QStringList tables;
    TableSource::TableData data;
    QString message;
};

// Reads a whole stream into `reply`; false when it breaks any rule of the layout or a limit.
bool Read(const QByteArray& bytes, Reply& reply);

}
