#pragma once
// Comma-separated text as the table import reads it: a line ends at a carriage return, a line
// feed or both together, except inside quotes, where the break stays in the field (as "\r\n");
// the end of the data ends the last line. The text is UTF-8, with or without a byte-order
// mark, or Windows-1252 when its bytes are not UTF-8 (as one-byte exports write it). A field
// that opens with a quote ends at its closing quote, and a doubled quote inside it is one
// quote character. Elsewhere fields follow the quote count: a quote adds one and is dropped;
// a comma ends the field when the count is 0 or 2 (then it starts again at 0); any other
// comma belongs to the field.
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
