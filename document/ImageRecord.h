#pragma once
// The image's record in the native document file: kind tag 1, 1,276 bytes, no arrays after
// it. The record names the picture's file and its replayed adjustments; the pixels stay in
// the file. The offset map is written once (ImageRecord.cpp) for the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CDiagramObject;
class CImageObject;
struct ObjectReadContext;
struct ObjectWriteContext;
struct StoredFieldLimit;

namespace ImageRecord {

constexpr int32_t kTag = 1;
constexpr int32_t kSize = 1276;
// Characters of the source path the record holds (the terminator takes the last place).
constexpr int32_t kPathChars = 256;

// Fills a zero-filled record of kSize bytes from the image.
void Write(const CImageObject& image, RecordWriter& record);
// The stored numbers and their ranges, clamped by the file frame before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// Sets the stored fields of `image` from the record; false (with `error`) for a short record.
bool Read(const RecordView& record, CImageObject& image, QString& error);

// The forms the kind table of the document file calls.
// A bitmap whose pixels differ from its file (or whose path is longer than the record holds)
// is first saved as a new PNG file beside the document, else in the user's data folder; the
// record names that file and stores the replayed adjustments as done.
bool WriteObject(const CDiagramObject& object, RecordWriter& record, RecordWriter& arrays,
                 const ObjectWriteContext& context);
// Reads the image, relinks its source path against the document's folder and loads the
// picture from it; a picture that cannot be loaded leaves the image in its error state.
CDiagramObject* ReadObject(const RecordView& record, RecordReader& following, const ObjectReadContext& context,
                           QString& error);

}
