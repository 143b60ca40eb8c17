#pragma once
// The ranges the stored numbers of an object record must lie in before any object, outline or
// mesh is built from them. Each record kind lists its checked fields in one table of rows
// (offset, number of words, type, range) next to its layout; the file frame clamps every
// listed field of a record into its range before the kind's reader sees the record, so a
// value no builder can draw opens as the nearest one that it can (and is saved so). Kinds,
// enumerations, flags, colours and angles are not listed: they stay as stored, since the
// painters define what an out-of-range kind or style draws.
#include "platform/io/RecordReader.h"

#include <QByteArray>

#include <cstdint>
#include <span>

enum class StoredNumber : uint8_t { Int32, Float };

struct StoredFieldLimit {
    int32_t offset;   // byte offset of the first word
    int32_t words;    // consecutive 32-bit words under the same range
    StoredNumber type;
    double minimum;
    double maximum;
};

namespace StoredRange {

// Page coordinates: the largest page side (100,000) times 10,000 in either direction, so that
// the difference of two of them still fits an int.
inline constexpr double kCoordinate = 1.0e9;
// Anchor points are dragged far outside the page: nearly the whole int range.
inline constexpr double kAnchor = 2.1e9;
// Widths, depths, offsets, tile sizes and radii: ten times the largest page side.
inline constexpr double kSize = 1.0e6;
// Pen widths: ten inches. Wider pens over outlines of many points take the painter seconds.
inline constexpr double kLineWidth = 1000.0;
// Shadow offsets, which are also blur radii and the stroke count of soft shadows and glows:
// a little above the most the shadow dialogs offer (150).
inline constexpr double kShadow = 200.0;
// Ratios, scales and the other plain factors the outline builders multiply by.
inline constexpr double kFactor = 1.0e6;

inline constexpr StoredNumber kInt = StoredNumber::Int32;
inline constexpr StoredNumber kFloat = StoredNumber::Float;

constexpr StoredFieldLimit Coordinates(int32_t offset, int32_t words, StoredNumber type = StoredNumber::Int32)
{
    return {offset, words, type, -kCoordinate, kCoordinate};
}
constexpr StoredFieldLimit Anchor(int32_t offset) { return {offset, 2, StoredNumber::Int32, -kAnchor, kAnchor}; }
constexpr StoredFieldLimit Sizes(int32_t offset, int32_t words, StoredNumber type)
{
    return {offset, words, type, -kSize, kSize};
}
constexpr StoredFieldLimit Factors(int32_t offset, int32_t words)
{
    return {offset, words, StoredNumber::Float, -kFactor, kFactor};
}
constexpr StoredFieldLimit LineWidth(int32_t offset, StoredNumber type)
{
    return {offset, 1, type, -kLineWidth, kLineWidth};
}
constexpr StoredFieldLimit ShadowOffsets(int32_t offset)
{
    return {offset, 2, StoredNumber::Int32, -kShadow, kShadow};
}
// Gradient stop positions and blend factors.
constexpr StoredFieldLimit Fractions(int32_t offset, int32_t words) { return {offset, words, StoredNumber::Float, 0.0, 1.0}; }

} // namespace StoredRange

// A stored outline point coordinate as the nearest one an outline can be built from: within
// the coordinate range, NaN as 0.
inline float ClampStoredCoordinate(float v)
{
    if (v != v)
        return 0.0f;
    return v < float(-StoredRange::kCoordinate) ? float(-StoredRange::kCoordinate)
         : v > float(StoredRange::kCoordinate)  ? float(StoredRange::kCoordinate)
                                                 : v;
}

// Clamps every field `limits` lists in `record` into its range: a value above or below goes to
// the nearer end, NaN to 0 (or the end nearer 0). Rows beyond the record are skipped. Returns
// how many words changed.
int ClampStoredFields(QByteArray& record, std::span<const StoredFieldLimit> limits);
// True when clamping would change none of the fields `limits` lists in `record`.
bool StoredFieldsInRange(const RecordView& record, std::span<const StoredFieldLimit> limits);
