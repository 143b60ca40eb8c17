/*
 * Decodes fields and point arrays from one metafile record and appends little-endian values to a
 * byte vector. Scalar reads go through U32 and U16, which check bounds before the raw GetU32 and
 * GetU16 touch memory. The point readers check a whole array once, then decode it unchecked
 * through AppendPoints.
 */
#include "platform/gdi/EmfRecord.h"

#include <cstring>

namespace Emf {

// No bounds check here: the caller must guarantee four readable bytes. Assembling from single
// bytes works at any alignment and on any host byte order.
uint32_t GetU32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

uint32_t EmfRecord::U32(size_t offset) const { return Has(offset, 4) ? GetU32(m_data + offset) : Fail<uint32_t>(); }
uint16_t EmfRecord::U16(size_t offset) const { return Has(offset, 2) ? GetU16(m_data + offset) : Fail<uint16_t>(); }

float EmfRecord::F32(size_t offset) const
{
    // Copies the bit pattern rather than converting the number; a failed read gives zero bits,
    // hence 0.0f.
    const uint32_t bits = U32(offset);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

RectL EmfRecord::Rect(size_t offset) const { return {I32(offset), I32(offset + 4), I32(offset + 8), I32(offset + 12)}; }

XForm EmfRecord::Transform(size_t offset) const
{
    return {F32(offset), F32(offset + 4), F32(offset + 8), F32(offset + 12), F32(offset + 16), F32(offset + 20)};
}

namespace {
// Trusts count, so callers must first prove that the bytes are there.
void AppendPoints(const uint8_t* p, size_t count, bool sixteen, std::vector<PointL>& points)
{
    points.reserve(points.size() + count);
    for (size_t i = 0; i < count; ++i) {
        if (sixteen) {
            // The int16_t cast restores the sign before widening: 0xFFFF becomes -1, not 65535.
            points.push_back({int16_t(GetU16(p)), int16_t(GetU16(p + 2))});
            p += 4;
        } else {
            points.push_back({int32_t(GetU32(p)), int32_t(GetU32(p + 4))});
            p += 8;
        }
    }
}
} // namespace

bool EmfRecord::ReadPoints(size_t countOffset, size_t pointsOffset, bool sixteen, std::vector<PointL>& points) const
{
    points.clear();
    if (!Has(countOffset, 4))
        return false;
    const uint64_t count = U32(countOffset);
    const uint64_t bytes = count * (sixteen ? 4u : 8u);
    // Has with zero bytes proves pointsOffset <= m_size, so the subtraction cannot wrap. The
    // 64-bit product cannot overflow either.
    if (!Has(pointsOffset, 0) || bytes > m_size - pointsOffset)
        return false;
    AppendPoints(m_data + pointsOffset, size_t(count), sixteen, points);
    return true;
}

bool EmfRecord::ReadPolyPoints(bool sixteen, std::vector<uint32_t>& counts, std::vector<PointL>& points) const
{
    counts.clear();
    points.clear();
    constexpr size_t kFigures = 24, kTotal = 28, kCounts = 32;
    if (!Has(kFigures, 8))
        return false;
    const uint64_t figures = U32(kFigures), total = U32(kTotal);
    // Has above guarantees at least 32 bytes, so this subtraction cannot wrap.
    if (figures * 4 > m_size - kCounts)
        return false;
    const size_t pointsOffset = kCounts + size_t(figures) * 4;
    if (total * (sixteen ? 4u : 8u) > m_size - pointsOffset)
        return false;
    // Summed in 64 bits so that huge counts cannot wrap round to match total. Checking before
    // filling leaves both vectors empty on failure.
    uint64_t sum = 0;
    for (size_t i = 0; i < figures; ++i)
        sum += GetU32(m_data + kCounts + i * 4);
    if (sum != total)
        return false;
    counts.reserve(size_t(figures));
    for (size_t i = 0; i < figures; ++i)
        counts.push_back(GetU32(m_data + kCounts + i * 4));
    AppendPoints(m_data + pointsOffset, size_t(total), sixteen, points);
    return true;
}

// Lowest byte first: 0x01020304 is appended as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 24));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutI32(std::vector<uint8_t>& out, int32_t v) { PutU32(out, uint32_t(v)); }
void PutF32(std::vector<uint8_t>& out, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutU32(out, bits);
}

} // namespace Emf
