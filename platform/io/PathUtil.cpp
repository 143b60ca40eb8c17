#include "platform/io/PathUtil.h"

#include "platform/io/LayeredFolder.h"

#include <QFileInfo>
#include <QStringList>

QString ToSlashes(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString JoinUnder(const QString& base, const QString& relative)
{
    QStringList parts;
    const QStringList pieces = ToSlashes(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        if (piece == QLatin1String("."))
            continue;
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(piece);
    }
    QString b = ToSlashes(base);
    while (b.size() > 1 && b.endsWith(QLatin1Char('/')))
        b.chop(1);
    if (parts.isEmpty())
        return b;
    if (b.isEmpty())
        return parts.join(QLatin1Char('/'));
    if (b == QLatin1String("/"))
        return b + parts.join(QLatin1Char('/'));
    return b + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString FileNameOf(const QString& path)
{
    const QString p = ToSlashes(path);
    const qsizetype cut = p.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? p : p.mid(cut + 1);
}

QString RelinkStoredPath(const QString& storedPath, const QString& documentFolder)
{
    const QString converted = ToSlashes(storedPath);
    if (converted.isEmpty() || QFileInfo(converted).isFile())
        return converted;
    const QString name = FileNameOf(converted);
    if (!name.isEmpty() && !documentFolder.isEmpty()) {
        const QString beside = JoinUnder(documentFolder, name);
        if (QFileInfo(beside).isFile())
            return beside;
    }
    return converted;
}

QString LibraryPartOf(const QString& storedPath, const QStringList& folders)
{
    const QStringList parts = ToSlashes(storedPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The last element is the file itself, never a folder.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        for (const QString& folder : folders)
            if (parts[i].compare(folder, Qt::CaseInsensitive) == 0)
                return parts.mid(i).join(QLatin1Char('/'));
    return {};
}

QString RelinkStoredPath(const QString& storedPath, const QString& documentFolder, const LayeredFolder& library,
                         const QStringList& folders)
{
    const QString converted = ToSlashes(storedPath);
    if (converted.isEmpty() || QFileInfo(converted).isFile())
        return converted;
    const QString part = LibraryPartOf(converted, folders);
    if (!part.isNull()) {
        const QString resolved = library.ResolveRead(part);
        if (QFileInfo(resolved).isFile())
            return resolved;
    }
    return RelinkStoredPath(storedPath, documentFolder);
}
