#pragma once
// A byte stream that images load from and save to, after the COM stream interface.
// Implementations return S_OK-style results as Status-free booleans: the image layer turns
// failures into its own status codes.
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class IStream {
public:
    enum SeekOrigin { SeekSet = 0, SeekCur = 1, SeekEnd = 2 };

    virtual ~IStream() = default;
    // Reads up to `count` bytes; the number read goes to *read (may be null). FALSE on error.
    virtual BOOL Read(void* buffer, uint32_t count, uint32_t* read) = 0;
    // Writes `count` bytes; the number written goes to *written (may be null). FALSE on error.
    virtual BOOL Write(const void* buffer, uint32_t count, uint32_t* written) = 0;
    // Moves the position; the new position goes to *position (may be null). FALSE when the
    // result would be negative or the device cannot seek.
    virtual BOOL Seek(int64_t offset, SeekOrigin origin, uint64_t* position) = 0;
    // Total size in bytes.
    virtual uint64_t GetSize() const = 0;

protected:
    IStream() = default;
    IStream(const IStream&) = default;
    IStream& operator=(const IStream&) = default;
};
