/*
 * Cuts the text at each ";" and each piece at its first ":", so a value may hold further colons;
 * repeated names stay as separate entries.
 */
#include "formats/StyleDeclarations.h"

#include <QStringList>

std::vector<StyleDeclaration> ParseStyleDeclarations(const QString& text)
{
    std::vector<StyleDeclaration> out;
    for (const QString& piece : text.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = piece.indexOf(u':');
        if (colon <= 0)
            continue;
        StyleDeclaration d{piece.left(colon).trimmed(), piece.mid(colon + 1).trimmed()};
        if (d.name.isEmpty())
            continue;
        // 10 is the length of "!important"; trimming again turns "red !important" into "red".
        if (d.value.endsWith(QLatin1String("!important"), Qt::CaseInsensitive))
            d.value = d.value.chopped(10).trimmed();
        out.push_back(d);
    }
    return out;
}
