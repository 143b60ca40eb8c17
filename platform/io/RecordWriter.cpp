#include "platform/io/RecordWriter.h"

#include <cstring>

namespace {
template <typename T> void StoreLE(char* p, T v)
{
    using U = std::make_unsigned_t<T>;
    U u;
    std::memcpy(&u, &v, sizeof u);
    for (size_t i = 0; i < sizeof u; ++i)
        p[i] = char((u >> (8 * i)) & 0xFF);
}
}

RecordWriter::RecordWriter(qsizetype size) : m_data(size, '\0') {}

char* RecordWriter::Field(qsizetype offset, qsizetype size)
{
    if (offset + size > m_data.size())
        m_data.append(offset + size - m_data.size(), '\0');
    return m_data.data() + offset;
}

void RecordWriter::SetInt32(qsizetype o, int32_t v) { StoreLE(Field(o, 4), v); }
void RecordWriter::SetUInt32(qsizetype o, uint32_t v) { StoreLE(Field(o, 4), v); }
void RecordWriter::SetInt16(qsizetype o, int16_t v) { StoreLE(Field(o, 2), v); }
void RecordWriter::SetUInt16(qsizetype o, uint16_t v) { StoreLE(Field(o, 2), v); }
void RecordWriter::SetUInt8(qsizetype o, uint8_t v) { *Field(o, 1) = char(v); }

void RecordWriter::SetFloat(qsizetype o, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    StoreLE(Field(o, 4), bits);
}

void RecordWriter::SetDouble(qsizetype o, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    StoreLE(Field(o, 8), bits);
}

void RecordWriter::SetBytes(qsizetype o, const QByteArray& bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(Field(o, bytes.size()), bytes.constData(), size_t(bytes.size()));
}

void RecordWriter::SetUtf16(qsizetype o, const QString& text, qsizetype width)
{
    if (width <= 0)
        return;
    char* p = Field(o, width * 2);
    qsizetype n = qMin(text.size(), width - 1);
    // Never leave half of a surrogate pair at the cut.
    if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    for (qsizetype i = 0; i < width; ++i)
        StoreLE(p + 2 * i, uint16_t(i < n ? text.at(i).unicode() : 0));
}

void RecordWriter::AppendZeros(qsizetype count)
{
    if (count > 0)
        m_data.append(count, '\0');
}
