#pragma once
// What the fixed object records of the native document file have no place for, kept in one
// block after the last object entry so that every record stays as it is: a chart's series
// values and category count and the chart settings past its record, a calendar's
// title-with-year flag, fill alphas, gradient blend positions and drop shadow, a table's title
// text colour, text alignment and title bar height, a text art's and a symbol's gradient,
// light and line settings, and a mesh's outline and fill alpha.
//
// Block: int32 kTag, int32 version, int32 payload length L, then L bytes. Version 1 payload:
// int32 entry count, then per entry int32 object index (the object's place among the file's
// object entries, from 0), int32 field key, int32 byte count and the field's bytes. A file
// without the block reads as its records say; a later version's block is passed over whole.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CDiagramObject;

namespace ObjectSupplements {

// No object kind has this tag; the bytes "SUPP".
constexpr int32_t kTag = 0x50505553;
constexpr int32_t kVersion = 1;
// The block's own header: tag, version and payload length.
constexpr qsizetype kHeaderSize = 12;

// Collects the fields of the objects written, in file order.
class Writer {
public:
    // `index` is the object's place among the object entries written so far.
    void Add(const CDiagramObject& object, int32_t index);
    // The whole block, or nothing when no object had a field to keep.
    QByteArray Block() const;

private:
    RecordWriter m_entries;
    int32_t m_nEntries = 0;
};

// Applies the `size` bytes of a version-1 payload at `data` to `objects` (the file's objects in entry order; null for one
// that was not placed). Every count and length is checked against the payload and every
// number is brought into its range before it is used; false, with `error`, for a payload that
// does not hold together, after which the objects keep what their records gave them.
bool ApplyPayload(const char* data, qsizetype size, std::span<CDiagramObject* const> objects, QString& error);

}
