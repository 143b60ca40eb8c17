/*
 * Implements the string operations on one QString, mostly by bringing the arguments into range and
 * then calling Qt, whose own handling of negative or oversized values differs. Searching and
 * cutting return new values, while trimming, case mapping and replacing change the string in
 * place. The trimming methods share TrimWith and differ only in the ends and the test they pass.
 */
#include "platform/mfc/CString.h"

#include <algorithm>

namespace {
// The C runtime's iswspace for the units a text can hold: tab to carriage return, space,
// and the Unicode spaces.
bool IsSpace(char16_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r') || QChar(c).isSpace();
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

template <class Pred>
void TrimWith(QString& s, bool left, bool right, Pred inSet)
{
    // Only moves two indexes until the final cut, so a string with nothing to trim is not copied.
    // If every unit matches, begin reaches end and the result is empty.
    qsizetype begin = 0, end = s.size();
    if (left)
        while (begin < end && inSet(s[begin].unicode()))
            ++begin;
    if (right)
        while (end > begin && inSet(s[end - 1].unicode()))
            --end;
    if (begin > 0 || end < s.size())
        s = s.mid(begin, end - begin);
}

// Half of a surrogate pair has no case of its own, so it passes through unchanged.
char16_t Lower(char16_t c) { return QChar::isSurrogate(c) ? c : char16_t(QChar::toLower(char32_t(c))); }
char16_t Upper(char16_t c) { return QChar::isSurrogate(c) ? c : char16_t(QChar::toUpper(char32_t(c))); }
}

bool CString::SetAt(int index, char16_t ch)
{
    if (index < 0 || index >= GetLength())
        return false;
    m_s[index] = QChar(ch);
    return true;
}

// The clamp matters for a negative count, which must give an empty string; QString::left would
// return the whole text.
CString CString::Left(int count) const { return m_s.left(Clamp(count, 0, GetLength())); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // The order matters, since the count's limit depends on the clamped start. Mid(3, 10) of
    // "abcde" becomes start 3, count 2, and gives "de".
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return m_s.mid(first, count);
}

CString CString::Right(int count) const { return m_s.right(Clamp(count, 0, GetLength())); }

// With the digits as the set, "12ab3" gives "12": the run ends at the first unit outside the set.
CString CString::SpanIncluding(const CString& set) const
{
    int n = 0;
    while (n < GetLength() && set.m_s.contains(m_s[n]))
        ++n;
    return Left(n);
}

CString CString::SpanExcluding(const CString& set) const
{
    int n = 0;
    while (n < GetLength() && !set.m_s.contains(m_s[n]))
        ++n;
    return Left(n);
}

int CString::Find(char16_t ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    return int(m_s.indexOf(QChar(ch), start));
}

int CString::Find(const CString& sub, int start) const
{
    if (start < 0)
        start = 0;
    // Unlike the single-unit search, a start equal to the length is let through, so an empty text
    // can still be found at the very end.
    if (start > GetLength())
        return -1;
    return int(m_s.indexOf(sub.m_s, start));
}

int CString::ReverseFind(char16_t ch) const { return int(m_s.lastIndexOf(QChar(ch))); }

int CString::FindOneOf(const CString& set) const
{
    for (int i = 0; i < GetLength(); ++i)
        if (set.m_s.contains(m_s[i]))
            return i;
    return -1;
}

int CString::Replace(char16_t oldCh, char16_t newCh)
{
    int n = 0;
    for (qsizetype i = 0; i < m_s.size(); ++i)
        if (m_s[i].unicode() == oldCh) {
            m_s[i] = QChar(newCh);
            ++n;
        }
    return n;
}

int CString::Replace(const CString& oldText, const CString& newText)
{
    // An empty search text would match at the same position forever, and the loop below would not
    // advance.
    if (oldText.IsEmpty())
        return 0;
    QString out;
    int n = 0;
    qsizetype from = 0;
    // The search goes on after the matched text and never looks into inserted text: replacing "aa"
    // by "b" in "aaa" gives "ba" and returns 1. The string stays untouched until the end, so
    // either argument may be this same string.
    for (qsizetype at; (at = m_s.indexOf(oldText.m_s, from)) >= 0; from = at + oldText.m_s.size()) {
        out += QStringView(m_s).mid(from, at - from);
        out += newText.m_s;
        ++n;
    }
    if (n > 0) {
        out += QStringView(m_s).mid(from);
        m_s = out;
    }
    return n;
}

int CString::Remove(char16_t ch)
{
    const qsizetype before = m_s.size();
    m_s.remove(QChar(ch));
    return int(before - m_s.size());
}

int CString::Insert(int index, char16_t ch) { return Insert(index, CString(QChar(ch))); }

int CString::Insert(int index, const CString& text)
{
    // Without the clamp, QString would fill the gap with spaces when the index lies past the end.
    // Inserting "c" at 9 in "ab" gives "abc".
    m_s.insert(Clamp(index, 0, GetLength()), text.m_s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A negative index becomes 0 without shortening the count, so Delete(-2, 3) still removes
    // three units.
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_s.remove(index, Clamp(count, 0, GetLength() - index));
    return GetLength();
}

CString& CString::Trim() { TrimWith(m_s, true, true, IsSpace); return *this; }
CString& CString::Trim(char16_t ch) { TrimWith(m_s, true, true, [ch](char16_t c) { return c == ch; }); return *this; }
CString& CString::Trim(const CString& set)
{
    TrimWith(m_s, true, true, [&set](char16_t c) { return set.m_s.contains(QChar(c)); });
    return *this;
}
CString& CString::TrimLeft() { TrimWith(m_s, true, false, IsSpace); return *this; }
CString& CString::TrimLeft(char16_t ch) { TrimWith(m_s, true, false, [ch](char16_t c) { return c == ch; }); return *this; }
CString& CString::TrimLeft(const CString& set)
{
    TrimWith(m_s, true, false, [&set](char16_t c) { return set.m_s.contains(QChar(c)); });
    return *this;
}
CString& CString::TrimRight() { TrimWith(m_s, false, true, IsSpace); return *this; }
CString& CString::TrimRight(char16_t ch) { TrimWith(m_s, false, true, [ch](char16_t c) { return c == ch; }); return *this; }
CString& CString::TrimRight(const CString& set)
{
    TrimWith(m_s, false, true, [&set](char16_t c) { return set.m_s.contains(QChar(c)); });
    return *this;
}

// One unit maps to one unit, so a letter whose capital form needs two, such as the German sharp s,
// stays as it is.
CString& CString::MakeUpper()
{
    for (qsizetype i = 0; i < m_s.size(); ++i)
        m_s[i] = QChar(Upper(m_s[i].unicode()));
    return *this;
}

CString& CString::MakeLower()
{
    for (qsizetype i = 0; i < m_s.size(); ++i)
        m_s[i] = QChar(Lower(m_s[i].unicode()));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

int CString::Compare(const CString& other) const
{
    const int c = QStringView(m_s).compare(other.m_s, Qt::CaseSensitive);
    // Reduces Qt's result to exactly -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const CString& other) const
{
    const qsizetype n = std::min(m_s.size(), other.m_s.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Mapping to lower case also decides the order of other signs: an underscore sorts before
        // "A" here, but after it in Compare.
        const char16_t a = Lower(m_s[i].unicode()), b = Lower(other.m_s[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    // When the shared part is equal, the shorter string comes first.
    return m_s.size() == other.m_s.size() ? 0 : (m_s.size() < other.m_s.size() ? -1 : 1);
}

// Callers begin with start 0 and pass the updated value back until it is -1. For "a,,b" split at
// commas, the first call returns "a" and sets start to 2, the second skips a comma, returns "b"
// and sets start to 5, and the third finds 5 past the end and sets -1. Runs of delimiters
// therefore yield no empty tokens.
CString CString::Tokenize(const CString& set, int& start) const
{
    if (start >= 0 && start < GetLength()) {
        // With no delimiters the whole remainder is one token, and the next call reports the end.
        if (set.IsEmpty()) {
            CString rest = Mid(start);
            start = GetLength();
            return rest;
        }
        const int skip = Mid(start).SpanIncluding(set).GetLength();
        const int from = start + skip;
        if (from < GetLength()) {
            const int length = Mid(from).SpanExcluding(set).GetLength();
            // Steps over the delimiter that ended the token. After the last token this may pass
            // the length, which the check at the top accepts as the end.
            start = from + length + 1;
            return Mid(from, length);
        }
    }
    start = -1;
    return {};
}
