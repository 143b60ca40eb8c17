#include "platform/io/LayeredFolder.h"

#include "platform/io/PathUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <utility>

namespace {
// Walks `relative` below `base`, matching each element without case when the exact one is absent.
QString FindNoCase(const QString& base, const QString& relative)
{
    const QString exact = JoinUnder(base, relative);
    if (QFileInfo::exists(exact))
        return exact;
    QString at = JoinUnder(base, QString());
    const QStringList parts = ToSlashes(JoinUnder(QString(), relative)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString next = JoinUnder(at, part);
        if (QFileInfo::exists(next)) {
            at = next;
            continue;
        }
        QString found;
        const QStringList entries = QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty())
            return {};
        at = JoinUnder(at, found);
    }
    return at;
}

QStringList MergeSorted(const QStringList& user, const QStringList& program)
{
    QMap<QString, QString> byFolded;
    for (const QString& n : program)
        byFolded.insert(n.toLower(), n);
    for (const QString& n : user)
        byFolded.insert(n.toLower(), n);
    return byFolded.values();
}
}

LayeredFolder::LayeredFolder(QString programFolder, QString userFolder)
    : m_program(std::move(programFolder)), m_user(std::move(userFolder))
{
}

QString LayeredFolder::ResolveRead(const QString& relative) const
{
    for (const QString& base : {m_user, m_program}) {
        if (base.isEmpty())
            continue;
        const QString found = FindNoCase(base, relative);
        if (!found.isEmpty())
            return found;
    }
    return JoinUnder(m_user, relative);
}

QString LayeredFolder::ResolveWrite(const QString& relative) const
{
    const QString path = JoinUnder(m_user, relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QStringList LayeredFolder::ListFiles(const QString& relative, const QStringList& patterns) const
{
    auto list = [&](const QString& base) {
        if (base.isEmpty())
            return QStringList();
        const QString dir = FindNoCase(base, relative);
        if (dir.isEmpty())
            return QStringList();
        return QDir(dir).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot);
    };
    return MergeSorted(list(m_user), list(m_program));
}

QStringList LayeredFolder::ListFolders(const QString& relative) const
{
    auto list = [&](const QString& base) {
        QStringList out;
        if (base.isEmpty())
            return out;
        const QString dir = FindNoCase(base, relative);
        if (dir.isEmpty())
            return out;
        const QFileInfoList infos = QDir(dir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo& fi : infos)
            if (!fi.isSymLink())
                out.append(fi.fileName());
        return out;
    };
    return MergeSorted(list(m_user), list(m_program));
}
