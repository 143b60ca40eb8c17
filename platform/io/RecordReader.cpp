#include "platform/io/RecordReader.h"

#include <cstring>

namespace {
template <typename U> U LoadLE(const char* p)
{
    U u = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
        u |= U(uint8_t(p[i])) << (8 * i);
    return u;
}
}

bool RecordView::Utf16At(qsizetype o, qsizetype width, QString& text) const
{
    if (width < 0 || width > (m_size / 2) || !Has(o, width * 2))
        return false;
    QString s;
    for (qsizetype i = 0; i < width; ++i) {
        const uint16_t u = LoadLE<uint16_t>(m_data + o + 2 * i);
        if (u == 0)
            break;
        s.append(QChar(u));
    }
    text = s;
    return true;
}

bool RecordView::BytesAt(qsizetype o, qsizetype count, QByteArray& bytes) const
{
    if (!Has(o, count))
        return false;
    bytes = QByteArray(m_data + o, count);
    return true;
}

template <typename T, typename Fn> bool RecordReader::Take(qsizetype count, T& out, Fn viewRead)
{
    RecordView view(m_data + m_pos, m_size - m_pos);
    if (count < 0 || count > view.Size() || !viewRead(view, out)) {
        m_failed = true;
        return false;
    }
    m_pos += count;
    return true;
}

bool RecordReader::ReadInt32(int32_t& v) { return Take(4, v, [](const RecordView& r, int32_t& x) { return r.Int32At(0, x); }); }
bool RecordReader::ReadUInt32(uint32_t& v) { return Take(4, v, [](const RecordView& r, uint32_t& x) { return r.UInt32At(0, x); }); }
bool RecordReader::ReadUInt16(uint16_t& v) { return Take(2, v, [](const RecordView& r, uint16_t& x) { return r.UInt16At(0, x); }); }
bool RecordReader::ReadUInt8(uint8_t& v) { return Take(1, v, [](const RecordView& r, uint8_t& x) { return r.UInt8At(0, x); }); }
bool RecordReader::ReadFloat(float& v) { return Take(4, v, [](const RecordView& r, float& x) { return r.FloatAt(0, x); }); }
bool RecordReader::ReadDouble(double& v) { return Take(8, v, [](const RecordView& r, double& x) { return r.DoubleAt(0, x); }); }

bool RecordReader::ReadUtf16(qsizetype width, QString& text)
{
    if (width < 0 || width > Remaining() / 2) {
        m_failed = true;
        return false;
    }
    return Take(width * 2, text, [width](const RecordView& r, QString& s) { return r.Utf16At(0, width, s); });
}

bool RecordReader::ReadBytes(qsizetype count, QByteArray& bytes)
{
    return Take(count, bytes, [count](const RecordView& r, QByteArray& b) { return r.BytesAt(0, count, b); });
}

bool RecordReader::ReadRecord(qsizetype size, RecordView& record)
{
    if (size < 0 || size > Remaining()) {
        m_failed = true;
        return false;
    }
    record = RecordView(m_data + m_pos, size);
    m_pos += size;
    return true;
}

bool RecordReader::Skip(qsizetype count)
{
    if (count < 0 || count > Remaining()) {
        m_failed = true;
        return false;
    }
    m_pos += count;
    return true;
}
