#pragma once
// The curve's record in the native document file: kind tag 5, 3,424 bytes, followed by one
// 12-byte point entry per point (x, y, type byte, three zero bytes). The offset map is written
// once (CurveRecord.cpp) and used by both the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CCurveObject;
struct StoredFieldLimit;

namespace CurveRecord {

constexpr int32_t kTag = 5;
constexpr int32_t kSize = 3424;
constexpr int32_t kPointEntrySize = 12;
// Where the point count lies in the record.
constexpr int32_t kPointCountOffset = 2156;

std::span<const StoredFieldLimit> FieldLimits();

// Fills a zero-filled record of kSize bytes from the curve and appends its point entries.
void Write(const CCurveObject& curve, RecordWriter& record, RecordWriter& points);
// Sets the stored fields of `curve` from the record and reads its point entries from
// `following`; false (with `error`) when the point count is negative or more than the bytes
// left hold.
bool Read(const RecordView& record, RecordReader& following, CCurveObject& curve, QString& error);

}
