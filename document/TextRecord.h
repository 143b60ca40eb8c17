#pragma once
// The text's record in the native document file: kind tag 2, 8,972 bytes, no arrays after
// it. The offset map is written once (TextRecord.cpp) for the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CTextObject;
struct StoredFieldLimit;

namespace TextRecord {

constexpr int32_t kTag = 2;
constexpr int32_t kSize = 8972;
// Characters of the text and of the font face the record holds (a terminator takes the
// last place when the text is as long or longer).
constexpr int32_t kTextChars = 4096;
constexpr int32_t kFaceChars = 32;

// Fills a zero-filled record of kSize bytes from the text.
void Write(const CTextObject& text, RecordWriter& record);
// The stored numbers and their ranges, clamped by the file frame before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// Sets the stored fields of `text` from the record; false (with `error`) for a short record.
bool Read(const RecordView& record, CTextObject& text, QString& error);

}
