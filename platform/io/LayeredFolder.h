#pragma once
// A read-only program folder with a writable user folder laid over it under the same
// relative names: reads try the user folder first, every write goes to the user folder,
// and listings merge both (user entries win), sorted without case as NTFS lists them.
#include <QString>
#include <QStringList>

class LayeredFolder {
public:
    LayeredFolder() = default;
    LayeredFolder(QString programFolder, QString userFolder);

    const QString& ProgramFolder() const { return m_program; }
    const QString& UserFolder() const { return m_user; }

    // The existing file or folder for `relative`, user layer first, with a case-insensitive
    // fallback per path element; the user-layer path when neither layer has it.
    QString ResolveRead(const QString& relative) const;
    // The user-layer path for `relative`, its parent folders created.
    QString ResolveWrite(const QString& relative) const;
    // Names of the files in folder `relative` matching any of `patterns` ("*.sbm"), merged
    // from both layers, sorted case-insensitively; "." and ".." never appear.
    QStringList ListFiles(const QString& relative, const QStringList& patterns) const;
    // Names of the sub-folders, merged and sorted the same way; links to folders are skipped.
    QStringList ListFolders(const QString& relative) const;

private:
    QString m_program;
    QString m_user;
};
