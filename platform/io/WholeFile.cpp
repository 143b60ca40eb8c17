#include "platform/io/WholeFile.h"

#include "platform/io/LargePages.h"

#include <cstdint>
#include <cstdlib>

namespace {
constexpr qint64 kLargePage = qint64(2) << 20;
}

void WholeFile::Free::operator()(char* p) const { std::free(p); }

bool WholeFile::Read(QFile& file, qint64 size, QString& error)
{
    m_data.reset();
    m_size = 0;
    if (size < 0 || size > qint64(PTRDIFF_MAX) - kLargePage) {
        error = QStringLiteral("The file is too large to read");
        return false;
    }
    char* p = static_cast<char*>(AllocateLargePages(size_t(size)));
    if (!p) {
        error = QStringLiteral("There is not enough memory to read the file");
        return false;
    }
    m_data.reset(p);
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(p + done, size - done);
        if (n <= 0) {
            error = n < 0 ? file.errorString() : QStringLiteral("The file ended before its %1 bytes").arg(size);
            m_data.reset();
            return false;
        }
        done += n;
    }
    m_size = qsizetype(size);
    return true;
}
