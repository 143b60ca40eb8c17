/*
 * Serves a byte stream from one QIODevice pointer, which leads either to the object's own QBuffer
 * or to a device the caller owns. Read and Write zero the reported count before any check, so a
 * failed call reports nothing moved.
 */
#include "platform/gdiplus/IODeviceStream.h"

IODeviceStream::IODeviceStream() : m_pDevice(&m_buffer)
{
    m_buffer.open(QIODevice::ReadWrite);
}

IODeviceStream::IODeviceStream(const QByteArray& bytes) : m_pDevice(&m_buffer)
{
    // QBuffer ignores setData while open, so the bytes go in first.
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadWrite);
}

IODeviceStream::IODeviceStream(QIODevice* device) : m_pDevice(device) {}

BOOL IODeviceStream::Read(void* buffer, uint32_t count, uint32_t* read)
{
    if (read)
        *read = 0;
    if (!m_pDevice || !m_pDevice->isReadable() || (!buffer && count))
        return FALSE;
    // At the end of the data this is a success with a count of zero.
    const qint64 n = m_pDevice->read(static_cast<char*>(buffer), qint64(count));
    if (n < 0)
        return FALSE;
    if (read)
        *read = uint32_t(n);
    return TRUE;
}

BOOL IODeviceStream::Write(const void* buffer, uint32_t count, uint32_t* written)
{
    if (written)
        *written = 0;
    if (!m_pDevice || !m_pDevice->isWritable() || (!buffer && count))
        return FALSE;
    const qint64 n = m_pDevice->write(static_cast<const char*>(buffer), qint64(count));
    if (n < 0)
        return FALSE;
    if (written)
        *written = uint32_t(n);
    // A short write returns FALSE but still reports its count.
    return n == qint64(count);
}

BOOL IODeviceStream::Seek(int64_t offset, SeekOrigin origin, uint64_t* position)
{
    if (!m_pDevice || m_pDevice->isSequential())
        return FALSE;
    int64_t base = 0;
    switch (origin) {
    case SeekSet: base = 0; break;
    case SeekCur: base = m_pDevice->pos(); break;
    case SeekEnd: base = m_pDevice->size(); break;
    default: return FALSE;
    }
    // Tested before the sum is formed: from position 4, an offset of -10 is refused.
    if ((offset < 0 && base < -offset) || (offset > 0 && base > INT64_MAX - offset))
        return FALSE;
    if (!m_pDevice->seek(base + offset))
        return FALSE;
    if (position)
        *position = uint64_t(m_pDevice->pos());
    return TRUE;
}

uint64_t IODeviceStream::GetSize() const
{
    return m_pDevice ? uint64_t(std::max<qint64>(0, m_pDevice->size())) : 0;
}
