#pragma once
// The shape's record in the native document file: kind tag 4, 3,364 bytes, no arrays after
// it. Every stored field of the shape and of its base object has its own offset; the map is
// written once (ShapeRecord.cpp) and used by both the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

struct StoredFieldLimit;
class CDrawObject;

namespace ShapeRecord {

constexpr int32_t kTag = 4;
constexpr int32_t kSize = 3364;

// The stored numbers checked before a shape is built, with their ranges.
std::span<const StoredFieldLimit> FieldLimits();

// Fills a zero-filled record of kSize bytes from the shape.
void Write(const CDrawObject& shape, RecordWriter& record);
// Sets the stored fields of `shape` from the record; false (with `error`) when a stored
// count is out of its range.
bool Read(const RecordView& record, CDrawObject& shape, QString& error);

}
