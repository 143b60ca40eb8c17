#pragma once
// The table's record in the native document file: kind tag 7, 3,252 bytes, followed by the
// row records (1,040 bytes each), the column records (1,044), the cell records (1,080, row by
// row), one merged-range record (8,244) per merged range and one split-piece record (2,128)
// per split piece. The offset maps are written once (TableRecord.cpp) for writer and reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CTableObject;
struct StoredFieldLimit;

namespace TableRecord {

constexpr int32_t kTag = 7;
constexpr int32_t kSize = 3252;
constexpr int32_t kRowSize = 1040;
constexpr int32_t kColumnSize = 1044;
constexpr int32_t kCellSize = 1080;
constexpr int32_t kMergedSize = 8244;
constexpr int32_t kSplitSize = 2128;
constexpr int32_t kRowsOffset = 1060;
constexpr int32_t kColumnsOffset = 1064;
constexpr int32_t kSplitCountOffset = 2124;
constexpr int32_t kMergedCountOffset = 2128;
// The most rows, columns, merged ranges and split pieces a stored table may name.
constexpr int32_t kMaxRows = 100000;
constexpr int32_t kMaxColumns = 10000;
constexpr int32_t kMaxPieces = 100000;

std::span<const StoredFieldLimit> FieldLimits();

// Fills a zero-filled record of kSize bytes from the table and appends its arrays.
void Write(const CTableObject& table, RecordWriter& record, RecordWriter& arrays);
// Sets the stored fields of `table` and reads its arrays from `following`. Returns false
// (with `error`) when the row or column count is out of its limits or more than the bytes
// left hold: nothing of the arrays is read. A merged-range or split-piece count out of its
// limits, or a range or piece outside the grid, sets `error` and keeps the table with what
// was read (true): the file is reported damaged.
bool Read(const RecordView& record, RecordReader& following, CTableObject& table, QString& error);

}
