#include "document/StoredFieldLimits.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

double Clamped(double v, const StoredFieldLimit& limit)
{
    if (std::isnan(v))
        v = 0.0;
    return std::clamp(v, limit.minimum, limit.maximum);
}

// The number a stored word holds, as its limit reads it.
double StoredValue(quint32 bits, const StoredFieldLimit& limit)
{
    if (limit.type == StoredNumber::Int32)
        return double(int32_t(bits));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return double(f);
}

// The stored bits of a word clamped into the limit's range.
quint32 ClampedBits(quint32 bits, const StoredFieldLimit& limit)
{
    if (limit.type == StoredNumber::Int32)
        return quint32(int32_t(Clamped(StoredValue(bits, limit), limit)));
    const float v = float(StoredValue(bits, limit));
    const float c = float(Clamped(double(v), limit));
    if (c == v)
        return bits;
    quint32 out;
    std::memcpy(&out, &c, sizeof out);
    return out;
}

// One little-endian word of the record, checked and written back when it changes.
bool ClampWord(char* word, const StoredFieldLimit& limit)
{
    const quint32 bits = qFromLittleEndian<quint32>(word);
    const quint32 clamped = ClampedBits(bits, limit);
    if (clamped == bits)
        return false;
    qToLittleEndian<quint32>(clamped, word);
    return true;
}

} // namespace

int ClampStoredFields(QByteArray& record, std::span<const StoredFieldLimit> limits)
{
    int changed = 0;
    for (const StoredFieldLimit& limit : limits) {
        for (int32_t w = 0; w < limit.words; ++w) {
            const qsizetype at = qsizetype(limit.offset) + 4 * qsizetype(w);
            if (at < 0 || at + 4 > record.size())
                break;
            changed += ClampWord(record.data() + at, limit) ? 1 : 0;
        }
    }
    return changed;
}

bool StoredFieldsInRange(const RecordView& record, std::span<const StoredFieldLimit> limits)
{
    for (const StoredFieldLimit& limit : limits) {
        for (int32_t w = 0; w < limit.words; ++w) {
            quint32 bits = 0;
            if (!record.UInt32At(qsizetype(limit.offset) + 4 * qsizetype(w), bits))
                break;
            // A value inside the range clamps to itself; only one outside (or NaN) needs the
            // clamp to tell.
            const double v = StoredValue(bits, limit);
            if (!(v >= limit.minimum && v <= limit.maximum) && ClampedBits(bits, limit) != bits)
                return false;
        }
    }
    return true;
}
