#pragma once
// How each object kind is stored in the native document file: one record writer and one
// reader per kind, found by the kind tag, and the table of stored numbers that are checked
// before the reader builds anything from them. A new kind adds its case to
// FindObjectRecordCodec and its field-limit table (StoredFieldLimits.h); the file frame
// (header, page records, object loop, the validation step) does not change.
#include "document/StoredFieldLimits.h"
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

class CDiagramObject;
class CObList;
class CZeltoView;

// What a kind's writer may need beyond the object: where the file goes. Pictures that differ
// from their files are written beside it.
struct ObjectWriteContext {
    QString documentFolder;   // empty when the document is not written to a file
    // The objects of the page being written (connectors store their ends' objects' bounds);
    // null: the active page.
    const CObList* pPageObjects = nullptr;
    // A file the record needs and that cannot be written (an edited picture) says why here;
    // the writer then returns false and the save fails.
    QString* pFailure = nullptr;
};

// What a kind's reader may need beyond its bytes.
struct ObjectReadContext {
    QString documentFolder;   // where the file lies: stored paths are relinked against it
};

struct ObjectRecordCodec {
    int32_t tag;
    int32_t recordSize;
    // Fills `record` (zero-filled, recordSize bytes) from the object and appends the kind's
    // arrays, if any, to `arrays`; false when the object is not of the kind's class.
    bool (*write)(const CDiagramObject& object, RecordWriter& record, RecordWriter& arrays,
                  const ObjectWriteContext& context);
    // A new object built by the kind's default constructor and filled from `record`; the
    // kind's arrays are read from `following`. Null when the record or its arrays are
    // damaged, with `error` saying why; an object with `error` set when part of its arrays
    // was dropped: it is placed and the file is reported damaged.
    CDiagramObject* (*read)(const RecordView& record, RecordReader& following, const ObjectReadContext& context,
                            QString& error);
    // Runs once the object stands on its page; null when the kind needs nothing.
    void (*afterPlaced)(CDiagramObject& object, CZeltoView& page);
    // The record's stored numbers and their ranges: every listed field is clamped into its
    // range before `read` sees the record (ValidateObjectRecord).
    std::span<const StoredFieldLimit> limits;
};

// The validation step of every object record, run by the file frame before the kind's reader:
// a copy of `record` with each field the codec lists clamped into its range. `clamped` (when
// given) counts the words that changed.
QByteArray ValidateObjectRecord(const ObjectRecordCodec& codec, const RecordView& record, int* clamped = nullptr);
// The same without a copy where it can: `record` itself when every listed field lies in its
// range, else the clamped copy, kept in `storage`.
RecordView CheckedObjectRecord(const ObjectRecordCodec& codec, const RecordView& record, QByteArray& storage);

// The texture and pattern-symbol (brush) files a read object names, relinked against the
// document's folder, and its extrusion mesh, which is not stored, built again.
void FinishReadObject(CDiagramObject& object, const ObjectReadContext& context);

// The writer most kinds' codecs use: the object, when it is a `Kind`, filled into the record by
// `write(kind, record)` or, for kinds with arrays, `write(kind, record, arrays)`.
template <class Kind, auto write>
bool WriteKindObject(const CDiagramObject& object, RecordWriter& record, [[maybe_unused]] RecordWriter& arrays,
                     const ObjectWriteContext&)
{
    const auto* kind = dynamic_cast<const Kind*>(&object);
    if (!kind)
        return false;
    if constexpr (std::is_invocable_v<decltype(write), const Kind&, RecordWriter&, RecordWriter&>)
        write(*kind, record, arrays);
    else
        write(*kind, record);
    return true;
}

// Whether a read object's stored paths are relinked and its extrusion built again
// (FinishReadObject), or it is taken as read.
enum class ReadFinish { Relink, AsRead };

// The reader most kinds' codecs use: a `Kind` built by its default constructor, filled by
// `read(record, kind, error)` or, for kinds with arrays, `read(record, following, kind, error)`,
// and finished. Null when `read` refuses; a read that keeps the object with `error` set (part
// of its arrays dropped) returns it.
template <class Kind, auto read, ReadFinish finish = ReadFinish::Relink>
CDiagramObject* ReadKindObject(const RecordView& record, [[maybe_unused]] RecordReader& following,
                               [[maybe_unused]] const ObjectReadContext& context, QString& error)
{
    auto kind = std::make_unique<Kind>();
    bool filled = false;
    if constexpr (std::is_invocable_v<decltype(read), const RecordView&, RecordReader&, Kind&, QString&>)
        filled = read(record, following, *kind, error);
    else
        filled = read(record, *kind, error);
    if (!filled)
        return nullptr;
    if constexpr (finish == ReadFinish::Relink)
        FinishReadObject(*kind, context);
    return kind.release();
}

// The codec of a kind tag, or null when no reader and writer exist for it.
const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag);
