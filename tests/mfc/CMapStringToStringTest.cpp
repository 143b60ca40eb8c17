/*
 * Exercises a string map through insertion, lookup, iteration by POSITION and removal.
 * GetNextAssoc fills key and value and advances the position, which becomes null after the last
 * pair.
 */
#include "platform/mfc/CMapStringToString.h"
#include "mfc/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(CMapStringToString, LookupSetAtAndIteration)
{
    CMapStringToString map;
    CString value = u"untouched";
    EXPECT_FALSE(map.Lookup(u"0A", value));
    EXPECT_EQ(value, u"untouched");
    map.SetAt(u"0A", u"0001101");
    map.SetAt(u"1A", u"0011001");
    map.SetAt(u"0A", u"0001101!");
    map[u"0B"] = u"0100111";
    // Four writes but three keys: the second write to 0A replaced its value.
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_TRUE(map.Lookup(u"0A", value));
    EXPECT_EQ(value, u"0001101!");
    EXPECT_FALSE(map.Lookup(u"0a", value)); // keys are case-sensitive

    QStringList keys;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        keys << key.ToQString() + "=" + value.ToQString();
    }
    EXPECT_EQ(keys, (QStringList{"0A=0001101!", "0B=0100111", "1A=0011001"}));
    EXPECT_TRUE(map.RemoveKey(u"0B"));
    EXPECT_FALSE(map.RemoveKey(u"0B"));
    EXPECT_EQ(map.GetCount(), 2);
    POSITION stale = map.GetStartPosition();
    map.RemoveAll();
    // The position was taken before RemoveAll; using it now only sets it to null, which ends a
    // walk.
    map.GetNextAssoc(stale, key, value);
    EXPECT_EQ(stale, nullptr);
}
