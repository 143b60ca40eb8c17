// Laying a spelling check's result onto the stored text: the words that changed are taken,
// every other stored character stays, whatever form the edit control showed it in.
#include "text/SpellingCorrections.h"

#include <gtest/gtest.h>

#include <QTextEdit>

namespace {

// What a plain-text edit control shows of `text`.
QString Shown(const QString& text)
{
    QTextEdit edit;
    edit.setAcceptRichText(false);
    edit.setPlainText(text);
    return edit.toPlainText();
}

} // namespace

TEST(SpellingCorrections, OnlyTheChangedWordsReplaceTheStoredOnes)
{
    struct Case {
        const char* what;
        QString original;
        // The engine's edit of what the control showed: every `from` becomes `to`.
        QString from, to;
        QString expected;
    };
    const Case cases[] = {
        {"one word among paragraphs", "One mispeled\r\nTwo\r\nThree", "mispeled", "misspelled",
         "One misspelled\r\nTwo\r\nThree"},
        {"newline breaks", "a\nteh\nb", "teh", "the", "a\nthe\nb"},
        {"a trailing break", "word teh\r\n", "teh", "the", "word the\r\n"},
        {"the first and last words", "teh middle teh", "teh", "the", "the middle the"},
        {"a word split in two", "alot\r\nmore", "alot", "a lot", "a lot\r\nmore"},
        {"a word joined across a break", "some thing\r\nelse", "some thing", "something", "something\r\nelse"},
        {"a lone carriage return", "x\rteh", "teh", "the", "x\rthe"},
        {"no-break spaces and tabs", QString::fromUtf8("teh\u00A0word\tteh"), "teh", "the",
         QString::fromUtf8("the\u00A0word\tthe")},
        {"nothing corrected", "stays\r\nas\r\nit was", "absent", "gone", "stays\r\nas\r\nit was"},
        {"an empty text", "", "a", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = Shown(c.original);
        const QString corrected = QString(shown).replace(c.from, c.to);
        EXPECT_EQ(ApplySpellingCorrections(c.original, shown, corrected), c.expected);
    }
}

TEST(SpellingCorrections, AShownTextThatIsNotTheStoredOneTakesTheCorrectionWithStoredBreaks)
{
    // Not the stored text in another form: the corrected text is taken whole, its line
    // breaks written as the stored text writes them.
    EXPECT_EQ(ApplySpellingCorrections(QStringLiteral("a\r\nb"), QStringLiteral("x\ny"), QStringLiteral("x\nz")),
              QStringLiteral("x\r\nz"));
    EXPECT_EQ(ApplySpellingCorrections(QStringLiteral("a\nb"), QStringLiteral("x\ny"), QStringLiteral("x\nz")),
              QStringLiteral("x\nz"));
}
