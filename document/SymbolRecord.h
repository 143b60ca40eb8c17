#pragma once
// The symbol's record in the native document file: kind tag 8, 2,128 bytes, followed by one
// 12-byte point entry per outline point (x, y, type byte, three zero bytes). The offset map is
// written once (SymbolRecord.cpp) for the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CSymbolObject;
struct StoredFieldLimit;

namespace SymbolRecord {

constexpr int32_t kTag = 8;
constexpr int32_t kSize = 2128;
constexpr int32_t kPointEntrySize = 12;
// Where the point count lies in the record.
constexpr int32_t kPointCountOffset = 1576;
// Characters the face, texture file and group identifier arrays hold (a terminator takes the
// last place when a text is as long or longer).
constexpr int32_t kFaceChars = 50;
constexpr int32_t kTextureChars = 256;
constexpr int32_t kGroupChars = 256;

std::span<const StoredFieldLimit> FieldLimits();

// Fills a zero-filled record of kSize bytes from the symbol and appends its point entries.
void Write(const CSymbolObject& symbol, RecordWriter& record, RecordWriter& points);
// Sets the stored fields of `symbol` from the record and reads its point entries from
// `following`; false (with `error`) for a short record, a point count outside 0..3,000 or
// beyond the bytes left, or a gradient with more stops than it holds.
bool Read(const RecordView& record, RecordReader& following, CSymbolObject& symbol, QString& error);

}
