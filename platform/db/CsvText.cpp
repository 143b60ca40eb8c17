#include "platform/db/CsvText.h"

#include "platform/io/Windows1252.h"

#include <QStringDecoder>

namespace {

bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Only the data's first bytes can be a byte-order mark; on a later line U+FEFF is text,
// which QString::fromUtf8 would drop, leaving an empty line behind.
QString LineFromUtf8(const QByteArray& line)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(line);
}

} // namespace

QStringList ReadCsvLines(const QByteArray& bytes, int maxLines, bool* more)
{
    QStringList lines;
    if (more)
        *more = false;
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const bool utf8 = IsUtf8(data);
    QByteArray line;
    // Returns false when reading stops: an empty line, or a line beyond the limit.
    auto endLine = [&]() {
        if (line.isEmpty())
            return false;
        if (lines.size() >= maxLines) {
            if (more)
                *more = true;
            return false;
        }
        lines.append(utf8 ? LineFromUtf8(line) : DecodeWindows1252(line.constData(), line.size()));
        line.clear();
        return true;
    };
    const char* p = data.data();
    const qsizetype n = data.size();
    bool quoted = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '"')
            quoted = !quoted;
        if (c != '\r' && c != '\n') {
            line.append(c);
            continue;
        }
        if (c == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        if (quoted) {
            line.append("\r\n");
            continue;
        }
        if (!endLine())
            return lines;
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
    // A field that opens with a quote is quoted: inside it a doubled quote is one quote
    // character and a single one closes it, as spreadsheets write them. Outside that, and in
    // fields that open without a quote, each quote counts and is dropped.
    bool inQuoted = false;
    int quotes = 0;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        if (inQuoted) {
            if (c != QLatin1Char('"')) {
                field.append(c);
            } else if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                field.append(c);
                ++i;
            } else {
                inQuoted = false;
                quotes = 2;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (quotes == 0 && field.isEmpty())
                inQuoted = true;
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
