#pragma once
// Little-endian reader for fixed-layout records read from outside files. Every read is
// checked against the bytes left: a short read returns false, leaves the output unchanged
// and marks the reader failed; nothing is invented.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A bounds-checked window on one fixed-size record, read by explicit offsets.
class RecordView {
public:
    RecordView() = default;
    RecordView(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    qsizetype Size() const { return m_size; }
    // Inline: a record of a few hundred fields is read field by field.
    bool Int32At(qsizetype offset, int32_t& v) const { return Load(offset, v); }
    bool UInt32At(qsizetype offset, uint32_t& v) const { return Load(offset, v); }
    bool Int16At(qsizetype offset, int16_t& v) const { return Load(offset, v); }
    bool UInt16At(qsizetype offset, uint16_t& v) const { return Load(offset, v); }
    bool UInt8At(qsizetype offset, uint8_t& v) const { return Load(offset, v); }
    bool FloatAt(qsizetype offset, float& v) const { return Load(offset, v); }
    bool DoubleAt(qsizetype offset, double& v) const { return Load(offset, v); }
    // A fixed UTF-16 array: the units up to the first NUL, or all `width` when none.
    bool Utf16At(qsizetype offset, qsizetype width, QString& text) const;
    bool BytesAt(qsizetype offset, qsizetype count, QByteArray& bytes) const;

    // Unchecked-looking accessors for fields known to lie inside: 0 / empty when outside.
    int32_t Int32(qsizetype offset) const { int32_t v = 0; Int32At(offset, v); return v; }
    uint8_t UInt8(qsizetype offset) const { uint8_t v = 0; UInt8At(offset, v); return v; }
    float Float(qsizetype offset) const { float v = 0; FloatAt(offset, v); return v; }
    double Double(qsizetype offset) const { double v = 0; DoubleAt(offset, v); return v; }
    QString Utf16(qsizetype offset, qsizetype width) const { QString s; Utf16At(offset, width, s); return s; }

private:
    bool Has(qsizetype offset, qsizetype count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_size && count <= m_size - offset;
    }
    // The little-endian value of T's size at `offset`, bit for bit.
    template <typename T> bool Load(qsizetype offset, T& v) const
    {
        using U = std::conditional_t<sizeof(T) == 1, uint8_t,
                                     std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        static_assert(sizeof(U) == sizeof(T));
        if (!Has(offset, qsizetype(sizeof(T))))
            return false;
        U u = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            u |= U(uint8_t(m_data[offset + qsizetype(i)])) << (8 * i);
        std::memcpy(&v, &u, sizeof(T));
        return true;
    }
    const char* m_data = nullptr;
    qsizetype m_size = 0;
};

// Sequential reader over a byte buffer (the buffer must outlive the reader).
class RecordReader {
public:
    explicit RecordReader(const QByteArray& data) : m_data(data.constData()), m_size(data.size()) {}
    RecordReader(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    bool ReadInt32(int32_t& v);
    bool ReadUInt32(uint32_t& v);
    bool ReadUInt16(uint16_t& v);
    bool ReadUInt8(uint8_t& v);
    bool ReadFloat(float& v);
    bool ReadDouble(double& v);
    bool ReadUtf16(qsizetype width, QString& text);
    bool ReadBytes(qsizetype count, QByteArray& bytes);
    // The next `size` bytes as a record view.
    bool ReadRecord(qsizetype size, RecordView& record);
    bool Skip(qsizetype count);

    qsizetype Position() const { return m_pos; }
    qsizetype Remaining() const { return m_size - m_pos; }
    bool AtEnd() const { return m_pos >= m_size; }
    // True once any read ran past the end.
    bool Failed() const { return m_failed; }

private:
    template <typename T, typename Fn> bool Take(qsizetype count, T& out, Fn viewRead);
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_failed = false;
};
