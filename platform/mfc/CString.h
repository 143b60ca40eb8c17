#pragma once
// A UTF-16 string with MFC's CString operations over QString. Positions and counts are
// UTF-16 units; out-of-range arguments are clamped as MFC clamps them, and reads past the
// end give 0 instead of asserting. Format uses our own C-locale formatter (FormatText).
#include "platform/mfc/FormatText.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

class CString {
public:
    CString() = default;
    CString(const QString& s) : m_s(s) {}
    CString(QString&& s) : m_s(std::move(s)) {}
    CString(QStringView s) : m_s(s.toString()) {}
    CString(const char16_t* s) : m_s(s ? QString::fromUtf16(s) : QString()) {}
    // Narrow text is taken as UTF-8.
    CString(const char* s) : m_s(s ? QString::fromUtf8(s) : QString()) {}
    CString(QChar ch, int repeat = 1) : m_s(repeat > 0 ? QString(repeat, ch) : QString()) {}
    CString(const char16_t* s, int length) : m_s(s && length > 0 ? QString::fromUtf16(s, length) : QString()) {}

    const QString& ToQString() const { return m_s; }
    operator const QString&() const { return m_s; }
    // The text as a NUL-terminated UTF-16 array, valid while the string is unchanged.
    const char16_t* GetString() const { return reinterpret_cast<const char16_t*>(m_s.utf16()); }

    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.isEmpty(); }
    void Empty() { m_s.clear(); }
    // The unit at index, 0 outside the string.
    char16_t GetAt(int index) const { return index >= 0 && index < GetLength() ? m_s[index].unicode() : char16_t(0); }
    char16_t operator[](int index) const { return GetAt(index); }
    // Replaces the unit at index; FALSE (nothing changed) outside the string.
    bool SetAt(int index, char16_t ch);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    // The leading run of units that are (Including) or are not (Excluding) in the set.
    CString SpanIncluding(const CString& set) const;
    CString SpanExcluding(const CString& set) const;

    // Index of the first occurrence at or after start; -1 when absent or start is past the end.
    int Find(char16_t ch, int start = 0) const;
    int Find(const CString& sub, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(const CString& set) const;

    // Case-sensitive replacement of every occurrence, left to right; returns how many.
    int Replace(char16_t oldCh, char16_t newCh);
    int Replace(const CString& oldText, const CString& newText);
    // Removes every occurrence of ch; returns how many.
    int Remove(char16_t ch);
    // Inserts at index (clamped to 0..length); returns the new length.
    int Insert(int index, char16_t ch);
    int Insert(int index, const CString& text);
    // Deletes up to count units from index; returns the new length.
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char16_t ch);
    CString& Trim(const CString& set);
    CString& TrimLeft();
    CString& TrimLeft(char16_t ch);
    CString& TrimLeft(const CString& set);
    CString& TrimRight();
    CString& TrimRight(char16_t ch);
    CString& TrimRight(const CString& set);

    // Unit-by-unit case mapping (the length never changes).
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Ordinal comparison of UTF-16 units: negative, 0 or positive.
    int Compare(const CString& other) const;
    // Comparison with both sides mapped to lower case unit by unit.
    int CompareNoCase(const CString& other) const;

    // The next token after `start` delimited by any unit of the set; start becomes -1 and the
    // result empty when no token is left.
    CString Tokenize(const CString& set, int& start) const;

    template <class... Args>
    void Format(const CString& format, const Args&... args) { m_s = FormatString(format.m_s, args...); }
    template <class... Args>
    void AppendFormat(const CString& format, const Args&... args) { m_s += FormatString(format.m_s, args...); }

    CString& operator+=(const CString& o) { m_s += o.m_s; return *this; }
    CString& operator+=(const QString& o) { m_s += o; return *this; }
    CString& operator+=(const char16_t* o) { m_s += CString(o).m_s; return *this; }
    CString& operator+=(const char* o) { m_s += QString::fromUtf8(o ? o : ""); return *this; }
    CString& operator+=(QChar ch) { m_s += ch; return *this; }
    CString& operator+=(char16_t ch) { m_s += QChar(ch); return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const QString& b) { return CString(a.m_s + b); }
    friend CString operator+(const QString& a, const CString& b) { return CString(a + b.m_s); }
    friend CString operator+(const CString& a, const char16_t* b) { return a + CString(b); }
    friend CString operator+(const char16_t* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(const CString& a, QChar b) { return CString(a.m_s + b); }
    friend CString operator+(QChar a, const CString& b) { return CString(a + b.m_s); }
    friend CString operator+(const CString& a, char16_t b) { return CString(a.m_s + QChar(b)); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const QString& b) { return a.m_s == b; }
    friend bool operator==(const QString& a, const CString& b) { return a == b.m_s; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.m_s == CString(b).m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == CString(b).m_s; }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }

private:
    QString m_s;
};

// Lets CString be a key of QHash and QSet.
inline size_t qHash(const CString& s, size_t seed = 0) noexcept { return qHash(s.ToQString(), seed); }
