#pragma once
// Little-endian record writer for fixed-layout files. Fields go to explicit offsets in a
// zero-filled record, or are appended in order; C++ structs are never copied to a file.
#include <QByteArray>
#include <QString>
#include <cstdint>

class RecordWriter {
public:
    // An empty stream, or a fixed record of `size` zero bytes.
    explicit RecordWriter(qsizetype size = 0);

    // Writes at `offset`, growing the buffer with zeros when the field lies past its end.
    void SetInt32(qsizetype offset, int32_t v);
    void SetUInt32(qsizetype offset, uint32_t v);
    void SetInt16(qsizetype offset, int16_t v);
    void SetUInt16(qsizetype offset, uint16_t v);
    void SetUInt8(qsizetype offset, uint8_t v);
    void SetFloat(qsizetype offset, float v);
    void SetDouble(qsizetype offset, double v);
    void SetBytes(qsizetype offset, const QByteArray& bytes);
    // A fixed array of `width` UTF-16 units: the text cut to width - 1 units, a NUL, zeros after.
    void SetUtf16(qsizetype offset, const QString& text, qsizetype width);

    // Appends at the end.
    void AppendInt32(int32_t v) { SetInt32(m_data.size(), v); }
    void AppendUInt32(uint32_t v) { SetUInt32(m_data.size(), v); }
    void AppendUInt16(uint16_t v) { SetUInt16(m_data.size(), v); }
    void AppendUInt8(uint8_t v) { SetUInt8(m_data.size(), v); }
    void AppendFloat(float v) { SetFloat(m_data.size(), v); }
    void AppendDouble(double v) { SetDouble(m_data.size(), v); }
    void AppendUtf16(const QString& text, qsizetype width) { SetUtf16(m_data.size(), text, width); }
    void AppendZeros(qsizetype count);
    void Append(const QByteArray& bytes) { m_data.append(bytes); }
    void Append(const RecordWriter& record) { m_data.append(record.m_data); }

    qsizetype Size() const { return m_data.size(); }
    const QByteArray& Data() const { return m_data; }

private:
    char* Field(qsizetype offset, qsizetype size);
    QByteArray m_data;
};
