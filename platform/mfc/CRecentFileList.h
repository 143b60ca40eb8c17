#pragma once
// The most-recently-used file list kept in the profile: entries "File1".."FileN" (by the
// entry format) in one section. A path added goes on top; an entry equal to it without
// regard to case is removed first; the list never holds more than its size.
#include "platform/mfc/CString.h"

#include <QStringList>

class CRecentFileList {
public:
    // entryFormat holds one %d, numbered from `start`.
    CRecentFileList(int start, const CString& section, const CString& entryFormat, int size);

    // Replaces the list by the profile's entries (empty ones skipped).
    void ReadList();
    // Writes the list back; the section holds exactly the current entries afterwards.
    void WriteList() const;

    void Add(const CString& path);
    // FALSE for an index out of range.
    bool Remove(int index);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_entries.size()); }
    // The entry at index, empty out of range.
    CString operator[](int index) const;
    const QStringList& Entries() const { return m_entries; }

    CString m_strSectionName;
    CString m_strEntryFormat;

private:
    int m_nStart;
    int m_nSize;
    QStringList m_entries;
};
