#include "platform/mfc/CRecentFileList.h"

#include "platform/mfc/Profile.h"

CRecentFileList::CRecentFileList(int start, const CString& section, const CString& entryFormat, int size)
    : m_strSectionName(section), m_strEntryFormat(entryFormat), m_nStart(start), m_nSize(size > 0 ? size : 0)
{
}

void CRecentFileList::ReadList()
{
    m_entries.clear();
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = GetProfileString(m_strSectionName, FormatString(m_strEntryFormat.ToQString(), m_nStart + i));
        if (!path.trimmed().isEmpty() && m_entries.size() < m_nSize)
            m_entries << path;
    }
}

void CRecentFileList::WriteList() const
{
    DeleteProfileSection(m_strSectionName);
    for (int i = 0; i < int(m_entries.size()); ++i)
        WriteProfileString(m_strSectionName, FormatString(m_strEntryFormat.ToQString(), m_nStart + i), m_entries[i]);
}

void CRecentFileList::Add(const CString& path)
{
    if (path.ToQString().trimmed().isEmpty() || m_nSize == 0)
        return;
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
        if (path.CompareNoCase(m_entries[i]) == 0)
            m_entries.removeAt(i);
    m_entries.prepend(path);
    while (m_entries.size() > m_nSize)
        m_entries.removeLast();
}

bool CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= int(m_entries.size()))
        return false;
    m_entries.removeAt(index);
    return true;
}

CString CRecentFileList::operator[](int index) const
{
    return index >= 0 && index < int(m_entries.size()) ? CString(m_entries[index]) : CString();
}
