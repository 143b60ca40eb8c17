#pragma once
// A table's texts in a comma-separated file. Importing reads a ".csv" file into a new form
// table on the current page; exporting writes a table's cells, row by row, to ".csv" (one
// byte per character) or ".txt" (UTF-16LE, no byte-order mark). The constructor does the work.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>

class CTableObject;

class CTableTextFile {
public:
    // Imports `path` when it is a ".csv" or ".txt" path: the counts are shown, then the new table is appended to the current
    // page view and made current. A file that cannot be read, holds no line or passes the
    // import limits gives one message and adds nothing.
    explicit CTableTextFile(const CString& path);
    // With `bExport` set, writes `pTable` to `path` by the path's type.
    CTableTextFile(CTableObject* pTable, const CString& path, BOOL bExport);

    // 3 for ".csv", 2 for ".txt", 0 for anything else (the last four characters, any case).
    static int32_t FileType(const CString& path);
    // The lines an export writes: each row's cell texts joined by "," and ended by "\r\n".
    static CStringArray BuildLines(const CTableObject& table);

    // The largest file read: a CSV file beyond it is refused.
    static constexpr qint64 kMaxFileSize = qint64(256) << 20;
    // A ".txt" export keeps at most this many lines.
    static constexpr int32_t kMaxTextLines = 32767;

    CString m_strPath;
    int32_t m_nType = 0;
    CTableObject* m_pTable = nullptr;
    int32_t m_nRows = 0;
    int32_t m_nColumns = 0;
    CStringArray m_astrLines;
    // The table an import appended (owned by the page), null when none was made.
    CTableObject* m_pImported = nullptr;
    // Whether the export's file was written whole.
    BOOL m_bWritten = FALSE;

private:
    void Import();
    void Export();
    BOOL WriteCsv() const;
    BOOL WriteText() const;
};
