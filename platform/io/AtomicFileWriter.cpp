#include "platform/io/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray Native(const QString& path) { return QFile::encodeName(path); }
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
    const QString folder = QFileInfo(m_target).absolutePath();
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = QStringLiteral("%1/.%2.%3").arg(folder, QFileInfo(m_target).fileName())
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_fd = ::open(Native(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        return FailWithErrno();
    }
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
