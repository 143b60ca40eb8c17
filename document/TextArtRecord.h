#pragma once
// The text art's record in the native document file: kind tag 9, 3,208 bytes, no arrays after
// it. The offset map is written once (TextArtRecord.cpp) for the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CTextArtObject;
struct StoredFieldLimit;

namespace TextArtRecord {

constexpr int32_t kTag = 9;
constexpr int32_t kSize = 3208;
// Characters the text, face, texture file, link and group identifier arrays hold (a
// terminator takes the last place when a text is as long or longer).
constexpr int32_t kTextChars = 256;
constexpr int32_t kFaceChars = 32;
constexpr int32_t kTextureChars = 255;
constexpr int32_t kLinkChars = 300;
constexpr int32_t kGroupChars = 256;

// Fills a zero-filled record of kSize bytes from the text art.
void Write(const CTextArtObject& art, RecordWriter& record);
// The stored numbers and their ranges, clamped by the file frame before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// Sets the stored fields of `art` from the record; false (with `error`) for a short record or
// a gradient with more stops than it holds.
bool Read(const RecordView& record, CTextArtObject& art, QString& error);

}
