// The HTML editing control: which commands it can run when, what they change, and the HTML
// subset it reads and writes.
#include "platform/ui/CHtmlEditCtrl.h"

#include "text/HtmlTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using htmltest::Select;

namespace {

// The fixed frame around each written document. Doc adds it, so that the expectations show only
// the blocks of the body.
const QString kHead = QStringLiteral("<HTML><HEAD></HEAD><BODY>");
const QString kTail = QStringLiteral("</BODY></HTML>");

// Returns the document as std::string, which gtest prints readably when a comparison fails.
std::string Written(CHtmlEditCtrl& edit)
{
    CString html;
    edit.GetDocumentHTML(html);
    return html.ToQString().toStdString();
}

std::string Doc(const QString& blocks) { return (kHead + blocks + kTail).toStdString(); }


}

TEST(CHtmlEditCtrl, CommandsAreEnabledWhenTheyCanRun)
{
    CHtmlEditCtrl edit;
    edit.SetDocumentHTML(CString("one two"));
    // Paste is expected to be enabled below, so the clipboard needs text before the first query.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // The whole status word is compared, so an unexpected extra bit such as OLECMDF_LATCHED fails
    // as well. An unknown command gives 0, not even OLECMDF_SUPPORTED.
    const struct {
        int id;
        bool withSelection;
        DWORD expected;
    } cases[] = {
        {IDM_COPY, false, OLECMDF_SUPPORTED},
        {IDM_COPY, true, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {IDM_CUT, false, OLECMDF_SUPPORTED},
        {IDM_CUT, true, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {IDM_PASTE, false, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {IDM_BOLD, false, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {IDM_SELECTALL, false, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {IDM_REMOVEFORMAT, true, OLECMDF_SUPPORTED | OLECMDF_ENABLED},
        {12345, true, 0},
    };
    for (const auto& c : cases) {
        // From 0 to 3 selects "one"; from 0 to 0 leaves a bare caret.
        Select(edit, 0, c.withSelection ? 3 : 0);
        EXPECT_EQ(edit.QueryStatus(c.id), c.expected) << c.id << " " << c.withSelection;
    }
    // A read-only control still supports the editing commands but no longer enables them, while
    // copying stays enabled. "one" is selected, so a paste that got through would show in the
    // text.
    edit.setReadOnly(true);
    Select(edit, 0, 3);
    EXPECT_EQ(edit.QueryStatus(IDM_BOLD), OLECMDF_SUPPORTED);
    EXPECT_EQ(edit.QueryStatus(IDM_COPY), OLECMDF_SUPPORTED | OLECMDF_ENABLED);
    EXPECT_FALSE(edit.ExecCommand(IDM_BOLD));
    EXPECT_FALSE(edit.ExecCommand(IDM_PASTE));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("one two"));
}

TEST(CHtmlEditCtrl, StyleCommandsToggleOnTheSelection)
{
    CHtmlEditCtrl edit;
    edit.SetDocumentHTML(CString("one two"));
    Select(edit, 4, 7);
    ASSERT_TRUE(edit.ExecCommand(IDM_BOLD));
    // The latched bit reports that the style is on for the selection; it comes on top of the other
    // bits, hence the mask.
    EXPECT_TRUE(edit.QueryStatus(IDM_BOLD) & OLECMDF_LATCHED);
    ASSERT_TRUE(edit.ExecCommand(IDM_SUPERSCRIPT));
    ASSERT_TRUE(edit.ExecCommand(IDM_FORECOLOR, QColor(255, 0, 0)));
    ASSERT_TRUE(edit.ExecCommand(IDM_FONTNAME, QStringLiteral("Liberation Mono")));
    EXPECT_EQ(edit.GetFontFace(), QStringLiteral("Liberation Mono"));
    // The nesting is fixed and does not follow the order of the commands: FONT is outermost
    // although colour and face were set last, then STRONG, then SUP.
    EXPECT_EQ(Written(edit), Doc("<P>one <FONT color=#FF0000 face=\"Liberation Mono\"><STRONG><SUP>two</SUP></STRONG>"
                                 "</FONT></P>\r\n"));
    // The second run of a toggle takes the style off again; the colour and face stay.
    ASSERT_TRUE(edit.ExecCommand(IDM_BOLD));
    ASSERT_TRUE(edit.ExecCommand(IDM_SUPERSCRIPT));
    EXPECT_FALSE(edit.QueryStatus(IDM_BOLD) & OLECMDF_LATCHED);
    EXPECT_EQ(Written(edit), Doc("<P>one <FONT color=#FF0000 face=\"Liberation Mono\">two</FONT></P>\r\n"));
    // A colour command without a value is refused rather than read as some default colour.
    EXPECT_FALSE(edit.ExecCommand(IDM_FORECOLOR, QVariant()));
    // Remove Format takes everything off the selection and nothing off the rest.
    edit.SetDocumentHTML(CString("<P><STRONG>ab</STRONG><A HREF=\"x.htm\"><EM>cd</EM></A></P>"));
    // The text is "abcd", so 1 to 4 selects "bcd" and cuts the bold run in two: "a" keeps STRONG
    // and "b" loses it. The link survives because it is not formatting; only the EM inside it
    // goes.
    Select(edit, 1, 4);
    ASSERT_TRUE(edit.ExecCommand(IDM_REMOVEFORMAT));
    EXPECT_EQ(Written(edit), Doc("<P><STRONG>a</STRONG>b<A HREF=\"x.htm\">cd</A></P>\r\n"));
}

// Each document is read and written again: the subset comes back as it was written, and
// what a reader would fold (spaces, line separators, markup outside the subset) is written
// so that it survives.
TEST(CHtmlEditCtrl, WritesTheSubsetItReads)
{
    // Here out lists only the body blocks. In the first case the second of two spaces and the
    // space at the start of a line become &nbsp;, since a reader would fold plain ones.
    const struct {
        const char* name;
        QString in;
        QString out;
    } cases[] = {
        {"plain text: one block a line, spaces kept", u"a  b\r\n\r\n c &<>"_qs,
         u"<P>a &nbsp;b</P>\r\n<P></P>\r\n<P>&nbsp;c &amp;&lt;&gt;</P>\r\n"_qs},
        {"every tag in its fixed order",
         u"<P><U><EM><STRONG>a</STRONG></EM></U><S>b</S><SUB>c</SUB><FONT face=\"Liberation Sans\" color=#00ff00>d</FONT></P>"_qs,
         u"<P><STRONG><EM><U>a</U></EM></STRONG><S>b</S><SUB>c</SUB><FONT color=#00FF00 face=\"Liberation Sans\">d</FONT></P>\r\n"_qs},
        {"entities and symbols", u"<P>&copy;&nbsp;&euro; \u2030\u203B\u2103\u00A7</P>"_qs,
         u"<P>\u00A9&nbsp;\u20AC \u2030\u203B\u2103\u00A7</P>\r\n"_qs},
        {"a line break starts a block", u"<P>a<BR>b</P>"_qs, u"<P>a</P>\r\n<P>b</P>\r\n"_qs},
        {"styles outside the subset are dropped", u"<P><span style=\"font-size:30pt\">big</span></P>"_qs,
         u"<P>big</P>\r\n"_qs},
        {"a face with a quote", u"<P><FONT face='a\"b'>x</FONT></P>"_qs,
         u"<P><FONT face=\"a&quot;b\">x</FONT></P>\r\n"_qs},
        {"nothing", u""_qs, u"<P></P>\r\n"_qs},
    };
    for (const auto& c : cases) {
        // A new control for each case, so no text or format is carried over from the one before.
        CHtmlEditCtrl edit;
        edit.SetDocumentHTML(CString(c.in));
        const std::string written = Written(edit);
        EXPECT_EQ(written, Doc(c.out)) << c.name;
        // Reading the written form and writing it again must change nothing. It is compared with
        // what was written, not with the expected text, so this check still means something when
        // the first one fails.
        CHtmlEditCtrl again;
        again.SetDocumentHTML(CString(QString::fromStdString(written)));
        EXPECT_EQ(Written(again), written) << c.name;
    }
}
