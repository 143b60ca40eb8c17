#include "platform/io/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The new file of a write to `target`: hidden beside it, with a random 8-digit tag.
QString TemporaryName(const QString& target, quint32 tag)
{
    const QFileInfo info(target);
    return QStringLiteral("%1/.%2.%3").arg(info.absolutePath(), info.fileName()).arg(tag, 8, 16, QLatin1Char('0'));
}

// No write bit for anyone, or none for us: the user made the file read-only.
bool IsReadOnly(const QString& target, const struct stat& st)
{
    return (st.st_mode & 0222) == 0 || ::access(Native(target).constData(), W_OK) != 0;
}
}

void AtomicFileWriter::RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QRegularExpression ours(QStringLiteral("^\\.%1\\.[0-9a-f]{8}$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray file = Native(folder.filePath(name));
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        // A writer holds its file locked while it lives: a file no one holds is left over.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(file.constData());
        ::close(fd);
    }
}

AtomicFileWriter::AtomicFileWriter(const QString& path) : m_target(path)
{
    // A link is followed, so the file it names is replaced and the link stays.
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        m_target = info.canonicalFilePath();
}

AtomicFileWriter::~AtomicFileWriter() { Cancel(); }

bool AtomicFileWriter::Fail(const QString& why)
{
    m_failed = true;
    setErrorString(why);
    return false;
}

bool AtomicFileWriter::FailWithErrno() { return Fail(QString::fromLocal8Bit(std::strerror(errno))); }

bool AtomicFileWriter::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return Fail(QStringLiteral("Only a new file can be written"));
    struct stat st {};
    const bool exists = ::stat(Native(m_target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return Fail(QStringLiteral("Not a regular file"));
    // Renaming would replace a read-only file as easily as any other: it stays as it is.
    if (exists && IsReadOnly(m_target, st))
        return Fail(QStringLiteral("The file is read-only"));
    RemoveStaleTemporaries(m_target);
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = TemporaryName(m_target, QRandomGenerator::global()->generate());
        m_fd = ::open(Native(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        return FailWithErrno();
    }
    // Held while the writer lives, so a later cleanup tells a running write from a dead one.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    // The new file keeps the old one's permissions.
    if (exists)
        ::fchmod(m_fd, st.st_mode & 07777);
    m_failed = false;
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFileWriter::readData(char*, qint64) { return -1; }

qint64 AtomicFileWriter::writeData(const char* data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return -1;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            FailWithErrno();
            return -1;
        }
        done += n;
    }
    return done;
}

bool AtomicFileWriter::Commit()
{
    if (m_fd < 0)
        return Fail(errorString().isEmpty() ? QStringLiteral("The file is not open") : errorString());
    if (m_failed) {
        const QString why = errorString();
        Cancel();
        return Fail(why);
    }
    // A disk that fills up may say so only when the data reaches it.
    if (::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
        const int e = errno;
        m_fd = -1;
        Cancel();
        errno = e;
        return FailWithErrno();
    }
    m_fd = -1;
    if (::rename(Native(m_temporary).constData(), Native(m_target).constData()) != 0) {
        const int e = errno;
        Cancel();
        errno = e;
        return FailWithErrno();
    }
    m_temporary.clear();
    QIODevice::close();
    return true;
}

void AtomicFileWriter::Cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(Native(m_temporary).constData());
        m_temporary.clear();
    }
    if (isOpen())
        QIODevice::close();
}
