#pragma once
// How each object kind is stored in the native document file: one record writer and one
// reader per kind, found by the kind tag. A new kind adds its case to FindObjectRecordCodec;
// the file frame (header, page records, object loop) does not change.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>

class CDiagramObject;
class CZeltoView;

// What a kind's reader may need beyond its bytes.
struct ObjectReadContext {
    QString documentFolder;   // where the file lies: stored paths are relinked against it
};

struct ObjectRecordCodec {
    int32_t tag;
    int32_t recordSize;
    // Fills `record` (zero-filled, recordSize bytes) from the object and appends the kind's
    // arrays, if any, to `arrays`; false when the object is not of the kind's class.
    bool (*write)(const CDiagramObject& object, RecordWriter& record, RecordWriter& arrays);
    // A new object built by the kind's default constructor and filled from `record`; the
    // kind's arrays are read from `following`. Null when the record or its arrays are
    // damaged, with `error` saying why.
    CDiagramObject* (*read)(const RecordView& record, RecordReader& following, const ObjectReadContext& context,
                            QString& error);
    // Runs once the object stands on its page; null when the kind needs nothing.
    void (*afterPlaced)(CDiagramObject& object, CZeltoView& page);
};

// The codec of a kind tag, or null when no reader and writer exist for it.
const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag);
