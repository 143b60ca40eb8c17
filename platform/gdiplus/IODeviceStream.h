#pragma once
// IStream over a QIODevice (a file, a socket buffer) or over bytes in memory.
#include "platform/gdiplus/IStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

class IODeviceStream : public IStream {
public:
    // A growable memory stream, empty or holding `bytes`, positioned at the start.
    IODeviceStream();
    explicit IODeviceStream(const QByteArray& bytes);
    // A stream over an open device that the caller keeps alive.
    explicit IODeviceStream(QIODevice* device);

    BOOL Read(void* buffer, uint32_t count, uint32_t* read) override;
    BOOL Write(const void* buffer, uint32_t count, uint32_t* written) override;
    BOOL Seek(int64_t offset, SeekOrigin origin, uint64_t* position) override;
    uint64_t GetSize() const override;

    QIODevice* GetDevice() const { return m_pDevice; }
    // The bytes of a memory stream (empty for a device stream).
    QByteArray GetBytes() const { return m_buffer.data(); }

private:
    QBuffer m_buffer;
    QIODevice* m_pDevice;
};
