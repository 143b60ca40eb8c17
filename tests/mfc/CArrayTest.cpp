/*
 * Checks the MFC-style arrays: the index results of adding and appending, growth past the end, and
 * what calls with bad indexes return. Join turns the contents into one comma-separated string, so
 * empty elements show up as adjacent commas.
 */
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CPtrArray.h"
#include "platform/mfc/CStringArray.h"
#include "mfc/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
QString Join(const CStringArray& a)
{
    QString s;
    for (int i = 0; i < a.GetSize(); ++i)
        s += (i ? QStringLiteral(",") : QString()) + a.GetAt(i).ToQString();
    return s;
}
}

TEST(CArray, AddInsertRemoveAndSize)
{
    CStringArray a;
    EXPECT_EQ(a.Add(u"a"), 0);
    EXPECT_EQ(a.Add(u"c"), 1);
    EXPECT_TRUE(a.InsertAt(1, u"b"));
    EXPECT_TRUE(a.InsertAt(0, u"z", 2));
    EXPECT_EQ(Join(a), "z,z,a,b,c");
    EXPECT_TRUE(a.RemoveAt(0, 2));
    EXPECT_EQ(Join(a), "a,b,c");
    EXPECT_TRUE(a.InsertAt(5, u"f")); // past the end grows with empty strings first
    EXPECT_EQ(Join(a), "a,b,c,,,f");
    EXPECT_TRUE(a.SetSize(2));
    EXPECT_EQ(Join(a), "a,b");
    EXPECT_TRUE(a.SetAtGrow(3, u"d"));
    EXPECT_EQ(Join(a), "a,b,,d");
    EXPECT_EQ(a.GetUpperBound(), 3);
    // The argument refers into the array that is about to shift or reallocate, so its value must
    // survive the move: "d" from index 3 arrives at index 0.
    EXPECT_TRUE(a.InsertAt(0, a.ElementAt(3))); // an element of the array itself
    EXPECT_EQ(Join(a), "d,a,b,,d");
    CStringArray b;
    b.Copy(a);
    EXPECT_EQ(a.Append(b), 5);
    EXPECT_EQ(a.GetSize(), 10);
    // Appending an array to itself must use the size from before the call: it returns 10, the
    // first new index, and ends at 20.
    EXPECT_EQ(a.Append(a), 10);
    EXPECT_EQ(a.GetSize(), 20);
}

TEST(CArray, OutOfRangeReportsFailure)
{
    CStringArray a;
    a.Add(u"x");
    a.Add(u"y");
    EXPECT_EQ(a.GetAt(2), CString());
    EXPECT_EQ(a.GetAt(-1), CString());
    EXPECT_FALSE(a.SetAt(2, u"q"));
    EXPECT_FALSE(a.RemoveAt(2));
    // Index 1 is valid but two elements from there pass the end; nothing is removed, not even the
    // last one.
    EXPECT_FALSE(a.RemoveAt(1, 2));
    EXPECT_FALSE(a.RemoveAt(-1));
    EXPECT_FALSE(a.InsertAt(-1, u"q"));
    EXPECT_FALSE(a.SetSize(-1));
    EXPECT_FALSE(a.SetAtGrow(-1, u"q"));
    a[7] = u"lost"; // writes outside go to a scratch element
    EXPECT_EQ(a.GetSize(), 2);
    // The scratch element reads as empty again, so the lost write does not leak into later reads.
    EXPECT_EQ(a[7], u"");
    EXPECT_EQ(Join(a), "x,y");

    CObArray objects;
    EXPECT_EQ(objects.GetAt(0), nullptr);
    CPtrArray pointers;
    int n = 3;
    pointers.Add(&n);
    EXPECT_EQ(pointers.GetAt(0), &n);
    EXPECT_EQ(pointers.GetAt(1), nullptr);
}
