/*
 * Pins down the string class one operation at a time, largely with tables of inputs and expected
 * results. Indexes and counts out of range are clamped or refused. Editing methods change the
 * string in place and return a length, a count or the string itself, so a test that needs the
 * source again works on a copy. The last tests cover the exchange with QString and use as a hash
 * key.
 */
#include "platform/mfc/CString.h"
#include "mfc/QtPrinters.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
QString Q(const char16_t* s) { return QString::fromUtf16(s); }
// Accepts a CString only through its implicit conversion to QString, which is what the call
// checks.
int TakesQString(const QString& s) { return int(s.size()); }
}

TEST(CString, LeftMidRightClamp)
{
    const CString s(u"Hello");
    struct Case { CString got; const char16_t* expected; };
    // A negative start becomes 0 and keeps its count: Mid(-1, 2) gives "He". A count past the end
    // is cut, so Mid(3, 10) gives "lo", and a negative count gives nothing. SpanIncluding stops at
    // the first character not in its set, here 'o'.
    const Case cases[] = {
        {s.Left(-1), u""}, {s.Left(0), u""}, {s.Left(3), u"Hel"}, {s.Left(10), u"Hello"},
        {s.Mid(-2), u"Hello"}, {s.Mid(2), u"llo"}, {s.Mid(5), u""}, {s.Mid(9), u""},
        {s.Mid(1, 3), u"ell"}, {s.Mid(3, 10), u"lo"}, {s.Mid(1, -1), u""}, {s.Mid(-1, 2), u"He"},
        {s.Mid(7, 2), u""},
        {s.Right(2), u"lo"}, {s.Right(9), u"Hello"}, {s.Right(-3), u""},
        {s.SpanIncluding(u"leH"), u"Hell"}, {s.SpanExcluding(u"o"), u"Hell"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, Q(c.expected));
}

TEST(CString, FindAndReverseFind)
{
    const CString s(u"abcabc");
    EXPECT_EQ(s.Find(u'c'), 2);
    EXPECT_EQ(s.Find(u'c', 3), 5);
    EXPECT_EQ(s.Find(u'z'), -1);
    // A start past the end, 7 for a length of 6, finds nothing; a negative start counts as 0.
    EXPECT_EQ(s.Find(u'a', 7), -1);
    EXPECT_EQ(s.Find(u'a', -4), 0);
    EXPECT_EQ(s.Find(u"bc", 2), 4);
    EXPECT_EQ(s.Find(u"abc", 6), -1);
    EXPECT_EQ(s.Find(u"BC"), -1);
    EXPECT_EQ(s.ReverseFind(u'b'), 4);
    EXPECT_EQ(s.ReverseFind(u'z'), -1);
    EXPECT_EQ(s.FindOneOf(u"xc"), 2);
    EXPECT_EQ(s.FindOneOf(u"xyz"), -1);
    EXPECT_EQ(CString().ReverseFind(u'a'), -1);
}

TEST(CString, ReplaceCountsOccurrences)
{
    struct Case { const char16_t* text; const char16_t* from; const char16_t* to; int count; const char16_t* result; };
    // Matches are taken from the left and don't overlap: "aaa" holds one "aa" and leaves "a".
    // Replacement text is not searched again, so "-" to "--" ends after two. An empty search text
    // changes nothing and counts 0.
    const Case cases[] = {
        {u"a-b-c", u"-", u"--", 2, u"a--b--c"},
        {u"aaaa", u"aa", u"b", 2, u"bb"},
        {u"aaa", u"aa", u"", 1, u"a"},
        {u"abc", u"x", u"y", 0, u"abc"},
        {u"abc", u"", u"y", 0, u"abc"},
        {u"Aa", u"a", u"x", 1, u"Ax"},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count);
        EXPECT_EQ(s, Q(c.result));
    }
    CString s(u"banana");
    EXPECT_EQ(s.Replace(u'a', u'o'), 3);
    EXPECT_EQ(s, u"bonono");
    EXPECT_EQ(s.Remove(u'o'), 3);
    EXPECT_EQ(s, u"bnn");
}

TEST(CString, TrimVariants)
{
    CString s(u"  \t hi there \n");
    EXPECT_EQ(CString(s).TrimLeft(), u"hi there \n");
    EXPECT_EQ(CString(s).TrimRight(), u"  \t hi there");
    EXPECT_EQ(s.Trim(), u"hi there");
    EXPECT_EQ(CString(u"xyhixy").Trim(u"xy"), u"hi");
    EXPECT_EQ(CString(u"**a*b**").Trim(u'*'), u"a*b");
    EXPECT_EQ(CString(u"**a**").TrimLeft(u'*'), u"a**");
    EXPECT_EQ(CString(u"--a--").TrimRight(CString(u"-")), u"--a");
    EXPECT_EQ(CString(u"   ").Trim(), u"");
}

TEST(CString, CaseAndComparison)
{
    EXPECT_EQ(CString(u"Hello").CompareNoCase(u"hELLO"), 0);
    EXPECT_LT(CString(u"abc").CompareNoCase(u"ABD"), 0);
    EXPECT_GT(CString(u"b").CompareNoCase(u"A"), 0);
    EXPECT_LT(CString(u"ab").CompareNoCase(u"ABC"), 0);
    // Both sides fold to lower case, so '_' (0x5F) sorts before letters.
    EXPECT_LT(CString(u"_").CompareNoCase(u"A"), 0);
    EXPECT_LT(CString(u"B").Compare(u"a"), 0);
    EXPECT_EQ(CString(u"a").Compare(u"a"), 0);
    EXPECT_EQ(CString(u"Stra\u00DFe 1").MakeUpper(), Q(u"STRA\u00DFE 1")); // the length never changes
    EXPECT_EQ(CString(u"\u00C4BC").MakeLower(), Q(u"\u00E4bc"));
    EXPECT_EQ(CString(u"abc").MakeReverse(), u"cba");
}

TEST(CString, InsertDeleteAndAccess)
{
    CString s(u"abc");
    EXPECT_EQ(s.Insert(1, u"XY"), 5);
    EXPECT_EQ(s, u"aXYbc");
    // The index is clamped, -3 to the front and 99 to the end, and the new length is returned.
    EXPECT_EQ(s.Insert(-3, u'Z'), 6);
    EXPECT_EQ(s.Insert(99, u'W'), 7);
    EXPECT_EQ(s, u"ZaXYbcW");

    struct Case { int index; int count; const char16_t* result; };
    // An index of -1 counts as 0, a count of 10 from index 4 stops at the end, and a start at the
    // length or a count of zero or less removes nothing.
    const Case cases[] = {{2, 2, u"abef"}, {4, 10, u"abcd"}, {-1, 1, u"bcdef"}, {6, 1, u"abcdef"},
                          {2, 0, u"abcdef"}, {2, -3, u"abcdef"}};
    for (const Case& c : cases) {
        CString d(u"abcdef");
        EXPECT_EQ(d.Delete(c.index, c.count), int(Q(c.result).size()));
        EXPECT_EQ(d, Q(c.result));
    }

    CString t(u"ab");
    EXPECT_EQ(t.GetLength(), 2);
    EXPECT_FALSE(t.IsEmpty());
    EXPECT_EQ(t.GetAt(1), u'b');
    EXPECT_EQ(t.GetAt(-1), 0);
    EXPECT_EQ(t.GetAt(2), 0);
    EXPECT_TRUE(t.SetAt(0, u'x'));
    EXPECT_FALSE(t.SetAt(2, u'y'));
    EXPECT_EQ(t, u"xb");
    t.Empty();
    EXPECT_TRUE(t.IsEmpty());
}

TEST(CString, TokenizeWalksTokens)
{
    const CString s(u"  a, b,,c ");
    int pos = 0;
    QStringList tokens;
    // Runs of separators are skipped, so ",," yields no empty token. The call that finds no
    // further token sets pos to -1, which is why pos is tested before t is stored.
    for (CString t = s.Tokenize(u", ", pos); pos != -1; t = s.Tokenize(u", ", pos))
        tokens << t;
    EXPECT_EQ(tokens, (QStringList{"a", "b", "c"}));
    int start = 99;
    EXPECT_TRUE(s.Tokenize(u",", start).IsEmpty());
    EXPECT_EQ(start, -1);
}

TEST(CString, QStringInterplay)
{
    const QString q = QStringLiteral("K\u00F6ln");
    CString c = q;
    EXPECT_EQ(c.GetLength(), 4);
    EXPECT_EQ(TakesQString(c), 4);
    QString back = c;
    EXPECT_EQ(back, q);
    EXPECT_TRUE(c == q);
    EXPECT_TRUE(q == c);
    EXPECT_EQ(CString("K\xC3\xB6ln"), q); // narrow text is UTF-8
    EXPECT_EQ(c + u"!" + QStringLiteral("?"), Q(u"K\u00F6ln!?"));
    CString d;
    d += u"x";
    d += QChar(u'y');
    d += "z";
    EXPECT_EQ(d, u"xyz");
    // The buffer is terminated: the element after the three characters is zero.
    EXPECT_EQ(d.GetString()[3], 0);
    EXPECT_TRUE(CString(u"a") < CString(u"b"));
    EXPECT_TRUE(CString(u"a") != CString(u"b"));
}

TEST(CString, WorksAsSetKey)
{
    // The two equal strings must hash alike to merge into one element.
    QSet<CString> set{CString(u"a"), CString(u"b"), CString(u"a")};
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(CString(u"b")));
}
