#pragma once
// The mesh's record in the native document file: kind tag 10, 612 bytes, followed by the
// (rows + 1) x (columns + 1) node records of 64 bytes in element order and then one 12-byte
// entry per outline point (x, y, four bytes the reader skips). The offset map is written once
// (MeshRecord.cpp) for the writer and the reader.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CMeshObject;
struct StoredFieldLimit;

namespace MeshRecord {

constexpr int32_t kTag = 10;
constexpr int32_t kSize = 612;
constexpr int32_t kNodeSize = 64;
constexpr int32_t kOutlineEntrySize = 12;

std::span<const StoredFieldLimit> FieldLimits();

// Fills a zero-filled record of kSize bytes from the mesh and appends its nodes and outline.
void Write(const CMeshObject& mesh, RecordWriter& record, RecordWriter& arrays);
// Sets the stored fields of `mesh` from the record and reads its nodes and outline from
// `following`; false (with `error`) for negative rows or columns, more than 10,000 nodes, more
// than 1,000 outline points or more bytes than the file holds.
bool Read(const RecordView& record, RecordReader& following, CMeshObject& mesh, QString& error);

}
