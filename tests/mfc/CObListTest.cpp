#include "platform/mfc/CObList.h"

#include <string>
#include <gtest/gtest.h>

namespace {
struct Item : CObject {
    explicit Item(char n) : name(n) {}
    char name;
};

std::string Forward(const CObList& list)
{
    std::string s;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        s += static_cast<Item*>(list.GetNext(pos))->name;
    return s;
}

std::string Backward(const CObList& list)
{
    std::string s;
    for (POSITION pos = list.GetTailPosition(); pos;)
        s += static_cast<Item*>(list.GetPrev(pos))->name;
    return s;
}

struct Fixture {
    Item a{'A'}, b{'B'}, c{'C'}, d{'D'};
    CObList list;
    POSITION pa, pb, pc, pd;
    Fixture() : pa(list.AddTail(&a)), pb(list.AddTail(&b)), pc(list.AddTail(&c)), pd(list.AddTail(&d)) {}
};
}

TEST(CObList, WalkBothWaysAndEnds)
{
    Fixture f;
    EXPECT_EQ(Forward(f.list), "ABCD");
    EXPECT_EQ(Backward(f.list), "DCBA");
    EXPECT_EQ(f.list.GetCount(), 4);
    EXPECT_EQ(f.list.GetHead(), &f.a);
    EXPECT_EQ(f.list.GetTail(), &f.d);
    POSITION pos = f.pd;
    EXPECT_EQ(f.list.GetNext(pos), &f.d);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(f.list.GetNext(pos), nullptr); // past the end stays null
    pos = f.pa;
    EXPECT_EQ(f.list.GetPrev(pos), &f.a);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(f.list.FindIndex(2), f.pc);
    EXPECT_EQ(f.list.FindIndex(4), nullptr);
    EXPECT_EQ(f.list.FindIndex(-1), nullptr);
}

TEST(CObList, PositionsSurviveOtherChanges)
{
    Fixture f;
    // Move B behind its successor: remember the node after it, remove it, insert after that node.
    POSITION after = f.pb;
    f.list.GetNext(after);
    ASSERT_EQ(after, f.pc);
    EXPECT_TRUE(f.list.RemoveAt(f.pb));
    POSITION nb = f.list.InsertAfter(after, &f.b);
    EXPECT_EQ(Forward(f.list), "ACBD");
    EXPECT_EQ(Backward(f.list), "DBCA");
    // Every other position still names its element.
    EXPECT_EQ(f.list.GetAt(f.pa), &f.a);
    EXPECT_EQ(f.list.GetAt(f.pc), &f.c);
    EXPECT_EQ(f.list.GetAt(f.pd), &f.d);
    EXPECT_EQ(f.list.GetAt(nb), &f.b);

    Item e{'E'}, g{'G'};
    POSITION pe = f.list.InsertBefore(f.pa, &e);
    f.list.AddHead(&g);
    EXPECT_EQ(Forward(f.list), "GEACBD");
    EXPECT_EQ(f.list.GetAt(pe), &e);
    EXPECT_EQ(f.list.RemoveHead(), &g);
    EXPECT_EQ(f.list.RemoveTail(), &f.d);
    EXPECT_EQ(Forward(f.list), "EACB");
    EXPECT_EQ(f.list.GetAt(f.pc), &f.c);
    EXPECT_TRUE(f.list.SetAt(f.pc, &f.d));
    EXPECT_EQ(Forward(f.list), "EADB");
}

TEST(CObList, RefusesDeadAndForeignPositions)
{
    Fixture f;
    ASSERT_TRUE(f.list.RemoveAt(f.pb));
    EXPECT_FALSE(f.list.RemoveAt(f.pb));
    EXPECT_EQ(f.list.GetAt(f.pb), nullptr);
    EXPECT_FALSE(f.list.SetAt(f.pb, &f.a));
    POSITION dead = f.pb;
    EXPECT_EQ(f.list.GetNext(dead), nullptr);
    EXPECT_EQ(dead, nullptr);
    EXPECT_EQ(f.list.InsertAfter(f.pb, &f.b), nullptr);

    CObList other;
    Item x{'X'};
    POSITION px = other.AddTail(&x);
    EXPECT_EQ(f.list.GetAt(px), nullptr);
    EXPECT_FALSE(f.list.RemoveAt(px));
    EXPECT_EQ(Forward(f.list), "ACD");
    EXPECT_EQ(other.GetCount(), 1);
    // A null position inserts at the head (before) or tail (after), as the framework does.
    f.list.InsertBefore(nullptr, &f.b);
    f.list.InsertAfter(nullptr, &x);
    EXPECT_EQ(Forward(f.list), "BACDX");

    // A position a walk was just handed stays refused once its element goes, however the
    // walk goes on: by the removed element's own position, or by one of another list.
    POSITION step = f.list.GetHeadPosition();
    f.list.GetNext(step);  // step is now A's successor
    ASSERT_TRUE(f.list.RemoveAt(step));
    EXPECT_EQ(f.list.GetNext(step), nullptr);
    EXPECT_EQ(step, nullptr);
    POSITION tail = f.list.GetTailPosition();
    ASSERT_TRUE(f.list.RemoveTail());
    EXPECT_EQ(f.list.GetPrev(tail), nullptr);
    POSITION foreign = other.GetHeadPosition();
    EXPECT_EQ(f.list.GetNext(foreign), nullptr);

    CObList empty;
    EXPECT_EQ(empty.RemoveHead(), nullptr);
    EXPECT_EQ(empty.RemoveTail(), nullptr);
    EXPECT_EQ(empty.GetHead(), nullptr);
    EXPECT_EQ(empty.GetHeadPosition(), nullptr);
}

TEST(CObList, FindByPointerAndCopyLists)
{
    Fixture f;
    f.list.AddTail(&f.b);
    const POSITION second = f.list.GetTailPosition();
    EXPECT_EQ(f.list.Find(&f.b), f.pb);
    EXPECT_EQ(f.list.Find(&f.b, f.pb), second);
    EXPECT_EQ(f.list.Find(&f.b, second), nullptr);
    Item z{'Z'};
    EXPECT_EQ(f.list.Find(&z), nullptr);

    CObList copy;
    copy.AddTail(&z);
    copy.AddTail(f.list);
    copy.AddHead(f.list);
    EXPECT_EQ(Forward(copy), "ABCDBZABCDB");
    // Pointers are not owned: clearing leaves the objects alone.
    copy.RemoveAll();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(f.b.name, 'B');
    f.list.AddTail(f.list);
    EXPECT_EQ(Forward(f.list), "ABCDBABCDB");
}
