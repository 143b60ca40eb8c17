#include "platform/db/CsvText.h"

#include "platform/io/Windows1252.h"

QStringList ReadCsvLines(const QByteArray& bytes, int maxLines, bool* more)
{
    QStringList lines;
    if (more)
        *more = false;
    QByteArray line;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    // Returns false when reading stops: an empty line, or a line beyond the limit.
    auto endLine = [&]() {
        if (line.isEmpty())
            return false;
        if (lines.size() >= maxLines) {
            if (more)
                *more = true;
            return false;
        }
        lines.append(DecodeWindows1252(line.constData(), line.size()));
        line.clear();
        return true;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\n')
            continue;
        if (c == '\r') {
            if (!endLine())
                return lines;
            continue;
        }
        line.append(c);
    }
    endLine();
    return lines;
}

int CsvColumnCount(const QString& line)
{
    return 1 + int(line.count(QLatin1Char(',')));
}

QStringList SplitCsvFields(const QString& line, int maxFields)
{
    QStringList fields;
    QString field;
    int quotes = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            ++quotes;
            continue;
        }
        if (c == QLatin1Char(',') && (quotes == 0 || quotes == 2)) {
            if (fields.size() < maxFields)
                fields.append(field);
            field.clear();
            quotes = 0;
            continue;
        }
        field.append(c);
    }
    if (fields.size() < maxFields)
        fields.append(field);
    return fields;
}
