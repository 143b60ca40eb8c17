// libFuzzer target for the comma-separated text the CSV table import reads: any bytes must
// split into lines and fields within the limits asked for, without a crash, a hang or a leak;
// no line is empty, a line break stays in a line only as "\r\n" after a quote opened it, a
// field keeps a quote only where the line doubles one, a row never gets more fields than
// asked, and the fields written back quoted, as spreadsheets write them, read as they were.
#include "platform/db/CsvText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {
// The import's row limit, and a column limit small enough that rows get cut.
constexpr int kMaxLines = 100000;
constexpr int kMaxFields = 64;

// A break kept inside a line is a quoted one: written "\r\n", with a quote before it.
bool BreaksAreQuoted(const QString& line)
{
    const qsizetype firstQuote = line.indexOf(QLatin1Char('"'));
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\r')) {
            if (firstQuote < 0 || firstQuote > i || i + 1 >= line.size() || line[i + 1] != QLatin1Char('\n'))
                return false;
            ++i;
        } else if (line[i] == QLatin1Char('\n')) {
            return false;
        }
    }
    return true;
}

// Each field quoted, its quotes doubled, joined by commas.
QString QuotedLine(const QStringList& fields)
{
    QStringList quoted;
    for (QString field : fields)
        quoted.append(QLatin1Char('"') + field.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"'));
    return quoted.join(QLatin1Char(','));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool more = false;
    const QStringList lines = ReadCsvLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), kMaxLines, &more);
    if (lines.size() > kMaxLines || (more && lines.size() != kMaxLines))
        std::abort();
    if (lines.isEmpty())
        return 0;
    const int columns = CsvColumnCount(lines.front());
    if (columns < 1)
        std::abort();
    for (const QString& line : lines) {
        if (line.isEmpty() || !BreaksAreQuoted(line))
            std::abort();
        const int wanted = columns < kMaxFields ? columns : kMaxFields;
        const QStringList fields = SplitCsvFields(line, wanted);
        if (fields.isEmpty() || fields.size() > wanted)
            std::abort();
        const bool doubled = line.contains(QLatin1String("\"\""));
        for (const QString& field : fields)
            if (!doubled && field.contains(QLatin1Char('"')))
                std::abort();
        if (SplitCsvFields(QuotedLine(fields), wanted) != fields)
            std::abort();
    }
    return 0;
}
