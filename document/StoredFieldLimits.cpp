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

// One little-endian word of the record, checked and written back when it changes.
bool ClampWord(char* word, const StoredFieldLimit& limit)
{
    const quint32 bits = qFromLittleEndian<quint32>(word);
    if (limit.type == StoredNumber::Int32) {
        const int32_t v = int32_t(bits);
        const int32_t c = int32_t(Clamped(double(v), limit));
        if (c == v)
            return false;
        qToLittleEndian<quint32>(quint32(c), word);
        return true;
    }
    float v;
    std::memcpy(&v, &bits, sizeof v);
    const float c = float(Clamped(double(v), limit));
    if (c == v)
        return false;
    quint32 out;
    std::memcpy(&out, &c, sizeof out);
    qToLittleEndian<quint32>(out, word);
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
