/*
 * Carries an edited display text back onto its stored form. The shown text is first matched
 * character by character to the stored one, which gives a table of offsets. Shown and corrected
 * text are then split into tokens, the equal tokens at both ends are set aside, and the middle is
 * aligned by its longest common subsequence. Kept tokens are copied from the stored text through
 * the offsets, changed ones come from the corrected text. If the match fails, the whole corrected
 * text is taken.
 */
#include "text/SpellingCorrections.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// For each character of `shown` (and its end), where it starts in `original`; none when the
// two differ in more than the edit control's own forms of line breaks and spaces.
std::optional<std::vector<qsizetype>> MapShownToOriginal(const QString& original, const QString& shown)
{
    // The extra entry holds the end, so a range may reach the end of the text. Stored "a\r\nb"
    // shown as "a\nb" gives 0, 1, 3, 4.
    std::vector<qsizetype> from(size_t(shown.size()) + 1);
    qsizetype i = 0;
    qsizetype j = 0;
    for (; j < shown.size() && i < original.size(); ++j) {
        from[size_t(j)] = i;
        const QChar o = original[i];
        const QChar s = shown[j];
        if (o == s) {
            ++i;
        } else if (IsLineBreak(o) && IsLineBreak(s)) {
            // "\r\n" is one break in the edit control.
            i += o == u'\r' && i + 1 < original.size() && original[i + 1] == u'\n' ? 2 : 1;
        } else if (o == QChar(0x00A0) && s == u' ') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // Characters left over on either side also count as a mismatch.
    if (j != shown.size() || i != original.size())
        return std::nullopt;
    from[size_t(j)] = i;
    return from;
}

struct Token {
    qsizetype start;
    qsizetype length;
};

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark() || c == u'\'' || c == QChar(0x2019); }

// Words (runs of letters, digits and apostrophes) and every other character alone.
std::vector<Token> Tokens(const QString& s)
{
    // The tokens cover the text without gaps, so "a, b" becomes "a", ",", " " and "b".
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < s.size();) {
        qsizetype end = i + 1;
        if (IsWordChar(s[i]))
            while (end < s.size() && IsWordChar(s[end]))
                ++end;
        tokens.push_back({i, end - i});
        i = end;
    }
    return tokens;
}

QStringView View(const QString& s, const Token& t) { return QStringView(s).mid(t.start, t.length); }

// Corrected text as the stored text writes its line breaks.
QString InStoredBreaks(QString text, const QString& original)
{
    if (original.contains(QStringLiteral("\r\n")))
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The longest comparison the aligner makes before it takes a changed middle whole.
constexpr int64_t kMaxCells = int64_t(4) << 20;

} // namespace

QString ApplySpellingCorrections(const QString& original, const QString& shown, const QString& corrected)
{
    if (shown == corrected)
        return original;
    const auto from = MapShownToOriginal(original, shown);
    if (!from)
        return InStoredBreaks(corrected, original);
    const auto stored = [&](qsizetype shownFrom, qsizetype shownTo) {
        return original.mid((*from)[size_t(shownFrom)], (*from)[size_t(shownTo)] - (*from)[size_t(shownFrom)]);
    };

    const std::vector<Token> a = Tokens(shown);
    const std::vector<Token> b = Tokens(corrected);
    size_t head = 0;
    while (head < a.size() && head < b.size() && View(shown, a[head]) == View(corrected, b[head]))
        ++head;
    size_t tail = 0;
    // Subtracting head keeps a token from being counted at both ends. For "a a" corrected to "a",
    // head is 1 and tail must stay 0, or m would wrap below zero.
    while (tail < a.size() - head && tail < b.size() - head &&
           View(shown, a[a.size() - 1 - tail]) == View(corrected, b[b.size() - 1 - tail]))
        ++tail;
    const size_t n = a.size() - head - tail;
    const size_t m = b.size() - head - tail;
    const qsizetype shownMiddle = head < a.size() ? a[head].start : shown.size();
    const qsizetype shownMiddleEnd = n ? a[head + n - 1].start + a[head + n - 1].length : shownMiddle;
    const qsizetype correctedMiddle = head < b.size() ? b[head].start : corrected.size();
    const qsizetype correctedMiddleEnd = m ? b[head + m - 1].start + b[head + m - 1].length : correctedMiddle;

    QString middle;
    // With one side empty there is nothing to align. The limit of 4,194,304 cells admits 2047
    // tokens on each side.
    if (n == 0 || m == 0 || int64_t(n + 1) * int64_t(m + 1) > kMaxCells) {
        middle = InStoredBreaks(corrected.mid(correctedMiddle, correctedMiddleEnd - correctedMiddle), original);
    } else {
        // Longest common run of tokens: what both share keeps its stored characters, what
        // differs takes the corrected ones.
        std::vector<int32_t> lcs((n + 1) * (m + 1), 0);
        const auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
        // Filled from the end backwards: each cell counts the tokens that can still be kept from
        // there on, and the last row and column stay 0 as the base.
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                lcs[at(i, j)] = View(shown, a[head + i]) == View(corrected, b[head + j])
                                    ? lcs[at(i + 1, j + 1)] + 1
                                    : std::max(lcs[at(i + 1, j)], lcs[at(i, j + 1)]);
        size_t i = 0;
        size_t j = 0;
        QString inserted;
        const auto flush = [&] {
            middle += InStoredBreaks(inserted, original);
            inserted.clear();
        };
        while (i < n || j < m) {
            const Token* x = i < n ? &a[head + i] : nullptr;
            const Token* y = j < m ? &b[head + j] : nullptr;
            if (x && y && View(shown, *x) == View(corrected, *y)) {
                flush();
                middle += stored(x->start, x->start + x->length);
                ++i;
                ++j;
            } else if (y && (!x || lcs[at(i, j + 1)] >= lcs[at(i + 1, j)])) {
                // A tie takes the corrected token first: "teh" to "the" inserts "the", then drops
                // "teh". Testing x first avoids reading a row past the table.
                inserted += View(corrected, *y);
                ++j;
            } else {
                ++i;
            }
        }
        // Corrected tokens after the last kept one are still waiting here.
        flush();
    }
    return stored(0, shownMiddle) + middle + stored(shownMiddleEnd, shown.size());
}
