/*
 * Moves table texts between CTableObject and a file, all within the constructor; the caller reads
 * the outcome from the members afterwards. Import reads the whole file, splits it into lines,
 * tests the limits, and only then creates and appends a table. Export builds the lines once
 * through BuildLines, and the file type picks the writer that encodes them. m_nType must be set
 * before either path starts, as both return early on a type they do not handle.
 */
#include "table/io/CTableTextFile.h"

#include "platform/db/CsvText.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/io/BoundedFile.h"
#include "platform/mfc/AfxMessageBox.h"
#include "table/CTableObject.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

CTableTextFile::CTableTextFile(const CString& path) : m_strPath(path), m_nType(FileType(path))
{
    Import();
}

// Without bExport the given table is only stored; Import creates its own and reports it in
// m_pImported.
CTableTextFile::CTableTextFile(CTableObject* pTable, const CString& path, BOOL bExport)
    : m_strPath(path), m_nType(FileType(path)), m_pTable(pTable)
{
    if (bExport)
        Export();
    else
        Import();
}

int32_t CTableTextFile::FileType(const CString& path)
{
    // "DATA.CSV" gives 3, while "a.text" ends in "text" and gives 0.
    const QString tail = path.ToQString().right(4);
    if (tail.compare(QLatin1String(".csv"), Qt::CaseInsensitive) == 0)
        return 3;
    if (tail.compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0)
        return 2;
    return 0;
}

void CTableTextFile::Import()
{
    if (m_nType == 0)
        return;
    const QString path = m_strPath.ToQString();
    const QString name = QFileInfo(path).fileName();
    QFile file;
    QString why;
    if (!OpenBoundedFile(file, path, kMaxFileSize, &why)) {
        AfxMessageBox(CString(QStringLiteral("The file %1 cannot be read: %2").arg(name, why)), MB_OK | MB_ICONWARNING);
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll can return part of the data when reading fails, so the error is tested before the
    // bytes are used.
    if (file.error() != QFileDevice::NoError) {
        AfxMessageBox(CString(QStringLiteral("The file %1 cannot be read: %2").arg(name, file.errorString())),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    bool more = false;
    const QStringList lines = ReadCsvLines(bytes, CTableObject::kImportMaxRows, &more);
    if (lines.isEmpty()) {
        AfxMessageBox(CString(QStringLiteral("The file %1 holds no table data.").arg(name)), MB_OK | MB_ICONWARNING);
        return;
    }
    m_nRows = int32_t(lines.size());
    // The first line alone fixes the width. If it has three columns, a later line with two fields
    // leaves its third cell as created.
    m_nColumns = CsvColumnCount(lines.front());
    // At most kImportMaxRows lines are read, so the row count by itself cannot show that the file
    // was longer; `more` does.
    if (more || !CTableObject::FitsImportLimits(m_nRows, m_nColumns)) {
        AfxMessageBox(CString(QStringLiteral("The file %1 holds more than a table can take (%2 rows, %3 columns, "
                                             "%4 cells).")
                                  .arg(name)
                                  .arg(CTableObject::kImportMaxRows)
                                  .arg(CTableObject::kImportMaxColumns)
                                  .arg(CTableObject::kImportMaxCells)),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Filled after the limits pass: a file refused for its size leaves its counts in the members
    // but no lines.
    for (const QString& line : lines)
        m_astrLines.Add(CString(line));
    AfxMessageBox(CString(QStringLiteral("rows=%1, columns=%2").arg(m_nRows).arg(m_nColumns)), MB_OK);

    CTableObject* table = CTableObject::CreateImportedTable(m_nRows, m_nColumns);
    if (!table)
        return;
    for (int32_t r = 0; r < m_nRows; ++r) {
        // Fields past the first line's column count have no cell in this row.
        const QStringList fields = SplitCsvFields(lines[r], m_nColumns);
        for (int32_t c = 0; c < int32_t(fields.size()); ++c)
            CopyToFixed(table->CellAt(r, c)->szText, fields[c]);
    }
    // The append deletes a table it cannot place, so m_pImported is set only after success.
    if (CTableObject::AppendImportedTable(table))
        m_pImported = table;
}

CStringArray CTableTextFile::BuildLines(const CTableObject& table)
{
    CStringArray lines;
    // A table without arrays yields no lines, and exporting it writes zero bytes.
    if (!table.HasArrays())
        return lines;
    for (int32_t r = 0; r < table.m_nRows; ++r) {
        QString line;
        for (int32_t c = 0; c < table.m_nColumns; ++c) {
            line += FixedText(table.CellAt(r, c)->szText);
            // Cells "a" and "b" become "a,b" plus the line end; the last column gets the line end
            // in place of a comma.
            line += c + 1 < table.m_nColumns ? QStringLiteral(",") : QStringLiteral("\r\n");
        }
        lines.Add(CString(line));
    }
    return lines;
}

void CTableTextFile::Export()
{
    // Returning here leaves m_bWritten FALSE.
    if (!m_pTable || (m_nType != 2 && m_nType != 3))
        return;
    m_nRows = m_pTable->m_nRows;
    m_nColumns = m_pTable->m_nColumns;
    // Both writers take their text from m_astrLines, so it is built before they run.
    m_astrLines = BuildLines(*m_pTable);
    m_bWritten = m_nType == 3 ? WriteCsv() : WriteText();
}

BOOL CTableTextFile::WriteCsv() const
{
    QByteArray bytes;
    for (int i = 0; i < m_astrLines.GetSize(); ++i) {
        const QString line = m_astrLines.GetAt(i).ToQString();
        // Only the low byte is kept: U+00E9 is written as E9.
        for (const QChar c : line)
            bytes.append(char(c.unicode() & 0xFF));
    }
    // A file that cannot be created ends the export without a word.
    AtomicFileWriter out(m_strPath.ToQString());
    // A short write counts as failure, so Commit is reached only when all bytes were accepted.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return FALSE;
    return out.Commit();
}

BOOL CTableTextFile::WriteText() const
{
    QByteArray bytes;
    // A table of 40000 rows writes its first 32767 lines, while m_nRows still says 40000.
    const int lines = std::min(m_astrLines.GetSize(), int(kMaxTextLines));
    for (int i = 0; i < lines; ++i) {
        const QString line = m_astrLines.GetAt(i).ToQString();
        for (const QChar c : line) {
            // Low byte first: "A", U+0041, is written as 41 00.
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
    }
    AtomicFileWriter out(m_strPath.ToQString());
    // A failure to open, write or commit ends in the one message below.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.Commit())
        return TRUE;
    AfxMessageBox(CString(QStringLiteral("%1 cannot be written: %2")
                              .arg(QFileInfo(m_strPath.ToQString()).fileName(), out.errorString())),
                  MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
