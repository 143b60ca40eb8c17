#include "platform/io/WholeFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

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
    char* p = nullptr;
    if (size >= 2 * kLargePage) {
        const qint64 rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
        p = static_cast<char*>(std::aligned_alloc(size_t(kLargePage), size_t(rounded)));
        if (p)
            ::madvise(p, size_t(rounded), MADV_HUGEPAGE);  // a hint: without it the pages are small
    } else {
        p = static_cast<char*>(std::malloc(size_t(std::max<qint64>(size, 1))));
    }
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
