/*
 * Settles the program and user folders and resolves relative paths through the LayeredFolder built
 * from them. An empty g_strAppFolder means not yet set up, so the first path request runs
 * InitAppFolders with the defaults unless it was called before with chosen folders.
 */
#include "core/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString g_strAppFolder;

namespace {
LayeredFolder g_folders;

QString DefaultProgramFolder()
{
    const QString fromEnv = qEnvironmentVariable("ZELTO_PROGRAM_FOLDER");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // applicationDirPath needs an application object, so without one this step is passed over.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/data");
        if (QFileInfo(beside).isDir())
            return beside;
    }
#ifdef ZELTO_SOURCE_DIR
    return QStringLiteral(ZELTO_SOURCE_DIR "/resources/data");
#else
    return QDir::currentPath();
#endif
}

QString DefaultUserFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Zelto");
}
}

void InitAppFolders(const QString& programFolder, const QString& userFolder)
{
    g_strAppFolder = programFolder.isEmpty() ? DefaultProgramFolder() : programFolder;
    g_folders = LayeredFolder(g_strAppFolder, userFolder.isEmpty() ? DefaultUserFolder() : userFolder);
}

const LayeredFolder& AppFolders()
{
    if (g_strAppFolder.isEmpty())
        InitAppFolders();
    return g_folders;
}

QString AppPathForRead(const QString& relative) { return AppFolders().ResolveRead(relative); }
QString AppPathForWrite(const QString& relative) { return AppFolders().ResolveWrite(relative); }

QStringList PictureFoldersFor(const QString& preferred)
{
    QStringList folders;
    // A preferred folder counts only if it exists and can be written to.
    if (!preferred.isEmpty() && QFileInfo(preferred).isDir() && QFileInfo(preferred).isWritable())
        folders << QDir(preferred).absolutePath();
    // The file name only serves to resolve a path, and absolutePath drops it again. This folder is
    // added last in every case, so the list is never empty.
    folders << QFileInfo(AppPathForWrite(QStringLiteral("\\Images\\picture.png"))).absolutePath();
    return folders;
}
