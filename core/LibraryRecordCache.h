#pragma once
// Library records as their files now are. A page paints many objects that name records of the
// same few library files, on every repaint: a record is read from its file once and again only
// after the file changed (its size or modification time), so repaints read no library.
#include "core/LibraryRecordFiles.h"

// The brush record `id` of the library `path`; null when the file cannot be read, holds no
// such record or the record is damaged (count outside 0..3,000).
const BrushFileRecord* CachedBrushRecord(const CString& path, int32_t id);
// The same for a symbol record.
const SymbolFileRecord* CachedSymbolRecord(const CString& path, int32_t id);
