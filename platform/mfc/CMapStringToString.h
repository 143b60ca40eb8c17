#pragma once
// A case-sensitive map from string to string. Iteration (GetStartPosition, GetNextAssoc)
// runs in key order, so results never depend on hashing.
#include "platform/mfc/CString.h"
#include "platform/mfc/Position.h"

#include <map>

class CMapStringToString {
public:
    explicit CMapStringToString(int blockSize = 10);

    int GetCount() const { return int(m_map.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_map.empty(); }

    // True and the value when the key is present; value is left alone otherwise.
    bool Lookup(const CString& key, CString& value) const;
    // Adds or replaces.
    void SetAt(const CString& key, const CString& value);
    // The value for key, added empty when missing.
    CString& operator[](const CString& key);
    bool RemoveKey(const CString& key);
    void RemoveAll() { m_map.clear(); }

    POSITION GetStartPosition() const;
    // Gives the entry at pos and moves pos to the next one (null after the last).
    void GetNextAssoc(POSITION& pos, CString& key, CString& value) const;

private:
    using Map = std::map<QString, CString>;
    static POSITION PositionOf(const Map::value_type& entry)
    {
        return reinterpret_cast<POSITION>(const_cast<Map::value_type*>(&entry));
    }
    Map m_map;
};
