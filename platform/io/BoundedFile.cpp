#include "platform/io/BoundedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenBoundedFile(QFile& file, const QString& path, qint64 maxSize, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (file.isOpen())
        file.close();
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"));
    // Without O_NONBLOCK, opening a FIFO waits for a writer; the kind is checked on the open
    // descriptor, so the name cannot be swapped for another file in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("Not a regular file"));
    }
    if (st.st_size > maxSize) {
        ::close(fd);
        return fail(QStringLiteral("The file is larger than %1 bytes").arg(maxSize));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}
