#include "platform/mfc/CMapStringToString.h"

CMapStringToString::CMapStringToString(int) {}

bool CMapStringToString::Lookup(const CString& key, CString& value) const
{
    auto it = m_map.find(key.ToQString());
    if (it == m_map.end())
        return false;
    value = it->second;
    return true;
}

void CMapStringToString::SetAt(const CString& key, const CString& value) { m_map[key.ToQString()] = value; }

CString& CMapStringToString::operator[](const CString& key) { return m_map[key.ToQString()]; }

bool CMapStringToString::RemoveKey(const CString& key) { return m_map.erase(key.ToQString()) > 0; }

POSITION CMapStringToString::GetStartPosition() const { return m_map.empty() ? nullptr : PositionOf(*m_map.begin()); }

void CMapStringToString::GetNextAssoc(POSITION& pos, CString& key, CString& value) const
{
    if (!pos)
        return;
    // Positions are entry addresses; look the key up again so a stale one cannot be followed.
    const auto* entry = reinterpret_cast<const Map::value_type*>(pos);
    auto it = m_map.begin();
    for (; it != m_map.end() && &*it != entry; ++it) {
    }
    if (it == m_map.end()) {
        pos = nullptr;
        return;
    }
    key = it->first;
    value = it->second;
    ++it;
    pos = it == m_map.end() ? nullptr : PositionOf(*it);
}
