#pragma once
// A tmpfs mounted over a folder while a test runs (root only): a small disk that fills up, or
// a read-only one.
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <unistd.h>

struct MountedDisk {
    QString path;
    bool mounted = false;
    // `options` as mount(8) takes them ("size=64k"), `flags` such as MS_RDONLY.
    explicit MountedDisk(const QString& where, const char* options = "size=64k", unsigned long flags = 0) : path(where)
    {
        QDir().mkpath(path);
        mounted = ::geteuid() == 0 && ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", flags, options) == 0;
    }
    ~MountedDisk()
    {
        if (mounted)
            ::umount(QFile::encodeName(path).constData());
    }
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;
};
