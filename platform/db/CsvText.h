#pragma once
// Comma-separated text as the table import reads it, byte by byte: a carriage return ends a
// line, line feeds are dropped wherever they stand (a file of line feeds alone is one line),
// the end of the data ends the last line, and bytes are Windows-1252 text. Fields follow the
// quote count: a quote adds one and is dropped; a comma ends the field when the count is 0
// or 2 (then it starts again at 0); any other comma belongs to the field.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines before the first empty one, at most `maxLines` of them; `more` (when given) tells
// whether a further non-empty line was left unread because of the limit.
QStringList ReadCsvLines(const QByteArray& bytes, int maxLines, bool* more = nullptr);
// One more than the commas of the line, quoted ones included.
int CsvColumnCount(const QString& line);
// The fields of a line, at most `maxFields` (later fields are dropped).
QStringList SplitCsvFields(const QString& line, int maxFields);
