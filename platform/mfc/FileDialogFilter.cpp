/*
 * Splits a filter string into pairs of description and patterns and builds one Qt filter from each
 * pair that has patterns. Pairs without patterns are dropped, so the 1-based indexes of the two
 * lookup functions count entries of the resulting list, not pairs of the source string.
 */
#include "platform/mfc/FileDialogFilter.h"

namespace {
void AddPattern(QStringList& patterns, const QString& pattern)
{
    if (!pattern.isEmpty() && !patterns.contains(pattern))
        patterns << pattern;
}

// A trailing "(...)" that lists patterns is replaced by ours; other brackets are text.
QString Description(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        const QString inner = text.mid(open + 1);
        // Without a '(' open is -1 and inner is the whole text, hence the open >= 0 test. "Images
        // (*.png)" becomes "Images", while "Data (old)" stays.
        if (open >= 0 && (inner.contains(QLatin1Char('*')) || inner.contains(QLatin1Char('.'))))
            text = text.left(open).trimmed();
    }
    return text;
}
}

QStringList QtFiltersFromFilterString(const QString& filter)
{
    const QStringList fields = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Fields are taken in twos; an unpaired last field is ignored.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QStringList patterns;
        for (const QString& raw : fields[i + 1].split(QLatin1Char(';'))) {
            const QString p = raw.trimmed();
            if (p == QLatin1String("*.*") || p == QLatin1String("*")) {
                AddPattern(patterns, QStringLiteral("*"));
                continue;
            }
            // "*.Jpg" yields *.jpg, *.JPG and *.Jpg, but "*.png" only two entries, because
            // AddPattern drops duplicates.
            AddPattern(patterns, p.toLower());
            AddPattern(patterns, p.toUpper());
            AddPattern(patterns, p);
        }
        if (patterns.isEmpty())
            continue; // a description without patterns (or the final "||")
        const QString description = Description(fields[i]);
        filters << (description.isEmpty() ? QString() : description + QLatin1Char(' ')) + QLatin1Char('(') +
                       patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QString FilterForIndex(const QStringList& filters, int index)
{
    if (filters.isEmpty())
        return {};
    return index >= 1 && index <= filters.size() ? filters[index - 1] : filters.front();
}

int IndexOfFilter(const QStringList& filters, const QString& filter)
{
    const qsizetype i = filters.indexOf(filter);
    return i < 0 ? 0 : int(i) + 1;
}
