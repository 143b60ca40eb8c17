#pragma once
// The symbol (".sbm") and brush (".bsh") library files: plain runs of fixed-size little-endian
// records, one outline of up to 3,000 GDI+ path points each. Coordinates are stored encoded
// as 100 - 10 v and are decoded while in memory.
//
// A path under the program folder is read through the data layers (user layer first) and
// appended to in the user layer, which starts as a copy of the program's file.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CString.h"

#include <QString>
#include <QStringList>

#include <cstdint>

constexpr int32_t kMaxRecordPoints = 3000;
constexpr int32_t kSymbolRecordSize = 27008;
constexpr int32_t kBrushRecordSize = 27016;

struct SymbolFileRecord {
    int32_t id = 0;
    int32_t count = 0; // points in use, 0..3,000
    Gdiplus::PointF points[kMaxRecordPoints] = {};
    BYTE types[kMaxRecordPoints] = {};
};

struct BrushFileRecord {
    int32_t id = 0;
    int32_t count = 0;
    float width = 0;  // the design box the outline was drawn in
    float height = 0;
    Gdiplus::PointF points[kMaxRecordPoints] = {};
    BYTE types[kMaxRecordPoints] = {};
};

// Filled by ReadSymbolRecord, filled by the symbol writers before AppendSymbolRecord.
extern SymbolFileRecord g_symbolRecord;
// Used by ReadBrushRecord and GetMaxBrushRecordId only.
extern BrushFileRecord g_brushRecord;

// The data folders that hold library record files; a stored path naming one of them is looked
// up there by the part from that folder on.
const QStringList& LibraryRecordFolders();
// The file that a read of `path` opens: for a path under the program folder the user's copy
// when there is one; for a path from another machine that names a library folder, the same
// part of the data folders.
QString RecordFilePathForRead(const CString& path);

// Finds the record with `id` and leaves it, decoded, in g_symbolRecord; returns the bytes
// read (27,008), or 0 when the file cannot be opened (or is no regular file of at most
// 256 MiB: OpenBoundedFile), holds no such record, or the record is damaged (count outside
// 0..3,000, file ending inside it). On a miss the buffer is
// cleared, so nothing stale is drawn.
int32_t ReadSymbolRecord(const CString& path, int32_t id);
// Appends g_symbolRecord (points encoded) at the end of the file, creating it when needed.
// False, with the file as it was, when it cannot be opened or written or the count is
// outside 0..3,000.
bool AppendSymbolRecord(const CString& path);
// The largest id in the file, 0 for a file without records, 1 when it cannot be opened.
int32_t GetMaxSymbolRecordId(const CString& path);

// The count of the brush record with `id` (0 when missing, damaged or unreadable). With
// both width and height given they receive the design box; with both buffers given the
// first count points and types are copied (room for count entries). Without such a record
// nothing is written.
int32_t ReadBrushRecord(const CString& path, int32_t id, Gdiplus::PointF* points, BYTE* types, float* width,
                        float* height);
// Appends `record` (points given decoded) like AppendSymbolRecord.
bool AppendBrushRecord(const CString& path, const BrushFileRecord& record);
// The largest id in the file, never below 0; 0 for a file without records or one that
// cannot be opened.
int32_t GetMaxBrushRecordId(const CString& path);
