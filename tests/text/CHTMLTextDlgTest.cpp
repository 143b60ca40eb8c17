// The HTML text editor driven through its controls: what goes in and comes out, the length
// checks, text files, the symbol buttons and the toolbar; and Convert to HTML Format.
#include "HtmlTestSupport.h"
#include "TextLayoutFixture.h"

#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CColorDialog.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "text/CHTMLTextDlg.h"
#include "text/CHtmlEditCtrlEx.h"
#include "view/DocumentPageFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>

using namespace htmltest;
using namespace textfixture;

namespace {


// The dialog raises this message when it opens and again for a file it loads, so the tests count
// it along with the message they are after.
const QString kOnlyText = QStringLiteral("HTML format only support text, do not support CSS and Image.");

// DoModal calls the installed runner, so steps plays the user's part and must end the dialog with
// accept, reject or a click on a button. The runner is a shared setting: it is put back after
// DoModal, and because it holds steps by reference it must not outlive this call.
int RunDialog(CHTMLTextDlg& dialog, const std::function<void()>& steps)
{
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

void Trigger(CHTMLTextDlg& dialog, int id) { dialog.ToolbarAction(id)->trigger(); }


}

TEST(CHTMLTextDlg, PlainTextComesBackAsAWholeDocument)
{
    Messages messages;
    CHTMLTextDlg dialog;
    // The break goes in as CR LF, shows in the editor as a single line feed, and comes out as the
    // end of one paragraph and the start of the next.
    dialog.m_strHtml = CString("Two words\r\nand more");
    const int result = RunDialog(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HTMLText Editor"));
        EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("Two words\nand more"));
        EXPECT_TRUE(dialog.Editor()->m_bContextMenu);
        QStringList captions;
        for (const CHTMLTextDlg::SymbolButton& s : CHTMLTextDlg::kSymbolButtons)
            captions << dialog.Button(s.id)->text();
        EXPECT_EQ(captions.join(QString()), QStringLiteral("\u00A9\u2030\u203B\u2103\u00A7"));
        EXPECT_FALSE(dialog.Button(CHTMLTextDlg::IDC_MORE_SYMBOLS)->isEnabled());
        QTest::mouseClick(dialog.Button(IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, IDOK);
    // 25 characters open the document, each line adds 9 of tags and line end to its text, and 14
    // close it. Lines of 9 and 8 characters so make 25 + 18 + 17 + 14 = 74.
    EXPECT_EQ(dialog.m_strHtml.ToQString(),
              QStringLiteral("<HTML><HEAD></HEAD><BODY><P>Two words</P>\r\n<P>and more</P>\r\n</BODY></HTML>"));
    EXPECT_EQ(messages.texts, std::vector<QString>{kOnlyText});
}

// The written document has 48 characters round the text: 4,047 letters make 4,095.
TEST(CHTMLTextDlg, OkTakesAt4095CharactersAndStaysOpenFrom4096)
{
    // The limit is on the written document and not on the letters seen, so one letter more, 4,048
    // + 48 = 4,096, turns a text that is taken into one that is refused.
    for (const int letters : {4047, 4048}) {
        Messages messages;
        CHTMLTextDlg dialog;
        dialog.m_strHtml = CString(QString(letters, u'a'));
        bool open = false;
        const int result = RunDialog(dialog, [&] {
            dialog.accept();
            // After a refused OK the result is still 0, so the dialog has not ended, and m_strHtml
            // keeps the 4,048 letters it came with; a written document would be 48 longer.
            open = !dialog.result() && dialog.m_strHtml.GetLength() == letters;
            if (open)
                dialog.reject();
        });
        if (letters == 4047) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dialog.m_strHtml.GetLength(), 4095);
            EXPECT_EQ(messages.texts.size(), 1u);
        } else {
            EXPECT_TRUE(open);
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(messages.texts.size(), 2u);
            EXPECT_EQ(messages.texts[1], QStringLiteral("Text is too long to fit in one TextObject, please make it shorter."));
        }
    }
}

TEST(CHTMLTextDlg, APasteBeyondTheLimitIsReportedAndStays)
{
    Messages messages;
    CHTMLTextDlg dialog;
    dialog.m_strHtml = CString("x");
    RunDialog(dialog, [&] {
        QApplication::clipboard()->setText(QString(100, u'b'));
        Trigger(dialog, CHTMLTextDlg::ID_PASTE);
        EXPECT_EQ(messages.texts.size(), 1u);
        QApplication::clipboard()->setText(QString(4100, u'c'));
        Trigger(dialog, CHTMLTextDlg::ID_PASTE);
        ASSERT_EQ(messages.texts.size(), 2u);
        EXPECT_EQ(messages.texts[1], QStringLiteral("Text is too long to fit in one Text object, please make it shorter."));
        // The warning does not take the paste back: 1 + 100 + 4,100 = 4,201 characters are in the
        // editor, and it is left to OK to refuse them.
        EXPECT_EQ(dialog.Editor()->toPlainText().size(), 1 + 100 + 4100);
        dialog.reject();
    });
}

// A file with a byte-order mark is UTF-8; one without is Windows-1252.
TEST(CHTMLTextDlg, TextFilesAreDecodedByTheirMark)
{
    QTemporaryDir dir;
    // The literals are split where a hex escape is followed by a character that is itself a hex
    // digit, as it would be read into the escape. The ansi case uses 0x80, 0x93 and 0x94, the euro
    // sign and curly quotes in Windows-1252 but control characters in Latin-1, so it tells the two
    // apart.
    const struct {
        const char* name;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"mark.txt", QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9 \xE2\x82\xAC 5"), QStringLiteral("Caf\u00E9 \u20AC 5")},
        {"ansi.txt", QByteArray("Caf\xE9 \x80 \x93" "5\x94"), QStringLiteral("Caf\u00E9 \u20AC \u201C5\u201D")},
        {"tags.txt", QByteArray("<P><STRONG>bold</STRONG></P>"), QStringLiteral("bold")},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // Returning true with a path in chosen acts as a user who picked the file. The runner
        // holds path by reference, so it is replaced at the end of each pass, before path goes.
        const FileDialogRunner previous = SetFileDialogRunner([&](FileDialogRequest& r) {
            EXPECT_EQ(r.filters, QStringList({QStringLiteral("TEXT files (*.txt *.TXT)"), QStringLiteral("All Files (*)")}));
            r.chosen = {path};
            return true;
        });
        Messages messages;
        CHTMLTextDlg dialog;
        RunDialog(dialog, [&] {
            Trigger(dialog, CHTMLTextDlg::ID_OPEN);
            EXPECT_EQ(dialog.Editor()->toPlainText(), c.shown) << c.name;
            dialog.reject();
        });
        SetFileDialogRunner(previous);
        // One message comes from opening the empty dialog and one from loading the file, also when
        // the file already holds tags.
        EXPECT_EQ(messages.texts, std::vector<QString>(2, kOnlyText)) << c.name;
    }
    // The marker read one byte a character, as a caller may hand it in, is dropped too.
    Messages messages;
    CHTMLTextDlg dialog;
    dialog.m_strHtml = CString(QStringLiteral("\u00EF\u00BB\u00BFtext"));
    RunDialog(dialog, [&] {
        EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("text"));
        dialog.reject();
    });
}

TEST(CHTMLTextDlg, SymbolButtonsInsertAtTheCaret)
{
    Messages messages;
    CHTMLTextDlg dialog;
    dialog.m_strHtml = CString("ab");
    // The chooser is held by the class and not by one dialog, so it is put back after the run;
    // otherwise it would stay in force for later tests.
    const CHTMLTextDlg::SymbolChooser previous =
        CHTMLTextDlg::SetSymbolChooser([](QWidget*, QString& character) {
            character = QStringLiteral("\u03A9");
            return true;
        });
    RunDialog(dialog, [&] {
        // An empty selection puts the caret between a and b. Each insertion leaves the caret
        // behind the new sign, so the signs line up in the order of the clicks.
        Select(*dialog.Editor(), 1, 1);
        for (const CHTMLTextDlg::SymbolButton& s : CHTMLTextDlg::kSymbolButtons)
            QTest::mouseClick(dialog.Button(s.id), Qt::LeftButton);
        QTest::mouseClick(dialog.Button(CHTMLTextDlg::IDC_MORE_SYMBOLS), Qt::LeftButton);
        EXPECT_EQ(dialog.Editor()->toPlainText(), QStringLiteral("a\u00A9\u2030\u203B\u2103\u00A7\u03A9b"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HTMLText Editor"));
        dialog.reject();
    });
    CHTMLTextDlg::SetSymbolChooser(previous);
}

TEST(CHTMLTextDlg, ToolbarFormatsTheSelection)
{
    Messages messages;
    CHTMLTextDlg dialog;
    dialog.m_strHtml = CString("one two three");
    const ColorDialogRunner previousColor = SetColorDialogRunner([](QColor& color, bool) {
        color = QColor(0, 0, 255);
        return true;
    });
    QString offeredFace;
    const FontDialogRunner previousFont = SetFontDialogRunner([&](QFont& font) {
        offeredFace = font.family();
        font.setFamily(QStringLiteral("Liberation Mono"));
        return true;
    });
    const int result = RunDialog(dialog, [&] {
        Select(*dialog.Editor(), 0, 3);
        Trigger(dialog, CHTMLTextDlg::ID_BOLD);
        Trigger(dialog, CHTMLTextDlg::ID_UNDERLINE);
        Select(*dialog.Editor(), 4, 7);
        Trigger(dialog, CHTMLTextDlg::ID_ITALIC);
        Trigger(dialog, CHTMLTextDlg::ID_TEXT_COLOR);
        Trigger(dialog, CHTMLTextDlg::ID_SUBSCRIPT);
        Select(*dialog.Editor(), 8, 13);
        Trigger(dialog, CHTMLTextDlg::ID_SUPERSCRIPT);
        Trigger(dialog, CHTMLTextDlg::ID_FONT_NAME);
        const QString screenshots = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
        if (!screenshots.isEmpty())
            dialog.grab().save(screenshots + QStringLiteral("/html-text-editor.png"));
        dialog.accept();
    });
    SetColorDialogRunner(previousColor);
    SetFontDialogRunner(previousFont);
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(offeredFace.isEmpty());
    // The nesting does not follow the order of the commands: "two" was made italic before it got
    // its colour, yet FONT stands outside EM. The spaces between the words were not selected and
    // stay outside the tags.
    EXPECT_EQ(dialog.m_strHtml.ToQString(),
              QStringLiteral("<HTML><HEAD></HEAD><BODY><P><STRONG><U>one</U></STRONG> <FONT color=#0000FF><EM><SUB>two"
                             "</SUB></EM></FONT> <FONT face=\"Liberation Mono\"><SUP>three</SUP></FONT></P>\r\n"
                             "</BODY></HTML>"));

    // The formatted result is fed to a second dialog, so the editor has to read the markup it
    // wrote. No selection is made: clearing works on the whole document.
    CHTMLTextDlg cleared;
    cleared.m_strHtml = dialog.m_strHtml;
    RunDialog(cleared, [&] {
        Trigger(cleared, CHTMLTextDlg::ID_CLEAR_FORMAT);
        cleared.accept();
    });
    EXPECT_TRUE(cleared.m_bFormatCleared);
    EXPECT_EQ(cleared.m_strHtml.ToQString(),
              QStringLiteral("<HTML><HEAD></HEAD><BODY><P>one two three</P>\r\n</BODY></HTML>"));
}

TEST(CHtmlEditCtrlEx, WithoutContextMenusTheRightButtonGoesToTheParent)
{
    struct Parent : QWidget {
        int requests = 0;
        void contextMenuEvent(QContextMenuEvent*) override { ++requests; }
    } parent;
    auto* edit = new CHtmlEditCtrlEx(&parent);
    edit->resize(200, 100);
    parent.resize(200, 100);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(edit->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(parent.requests, 1);
    // A request made with the keyboard, sent straight to the viewport, is not passed on, so the
    // count stays at 1.
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit->viewport(), &keyboard);
    EXPECT_EQ(parent.requests, 1);
}

// The editor's document, written and drawn, gives the runs and styles the editor shows.
TEST(CHTMLTextDlg, WhatTheEditorShowsIsWhatTheTextDraws)
{
    CHtmlEditCtrl edit;
    edit.SetDocumentHTML(CString("plain bold italic under strike blue face sup sub \u00A9\u2030\u203B\u2103\u00A7"));
    const struct {
        int from, to, command;
        QVariant value;
    } steps[] = {
        {6, 10, IDM_BOLD, {}},           {11, 17, IDM_ITALIC, {}},
        {18, 23, IDM_UNDERLINE, {}},     {30, 34, IDM_FORECOLOR, QColor(0, 0, 255)},
        {35, 39, IDM_FONTNAME, QStringLiteral("Liberation Mono")},
        {40, 43, IDM_SUPERSCRIPT, {}},   {44, 47, IDM_SUBSCRIPT, {}},
    };
    for (const auto& s : steps) {
        Select(edit, s.from, s.to);
        ASSERT_TRUE(edit.ExecCommand(s.command, s.value)) << s.command;
    }
    // Strike is read from the document's own markup.
    QString html;
    {
        CString written;
        edit.GetDocumentHTML(written);
        html = QString(written.ToQString()).replace(QStringLiteral("strike"), QStringLiteral("<S>strike</S>"));
    }
    edit.SetDocumentHTML(CString(html));

    // The common form of a run: editor fragments and DrawString calls are both turned into it, and
    // the two lists are then compared entry by entry.
    struct Shown {
        QString text;
        int style;
        Gdiplus::ARGB color;
        QString face;
        int script;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    const QTextBlock block = edit.document()->begin();
    // A fragment is a stretch of characters with one format, so each ought to match one DrawString
    // call. Only the first block is walked, as the text is a single paragraph.
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        // The bits are those of GDI+ FontStyle, 1 bold, 2 italic and 4 underline, so they can be
        // compared with fontStyle directly.
        const int style = (f.fontWeight() >= QFont::DemiBold ? 1 : 0) | (f.fontItalic() ? 2 : 0) |
                          (f.fontUnderline() ? 4 : 0);
        const bool colored = f.hasProperty(QTextFormat::ForegroundBrush);
        const QStringList faces = f.fontFamilies().toStringList();
        const int script = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                           : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                        : 0;
        // A run without a colour of its own counts as opaque black. The alpha is set to FF because
        // the whole ARGB value is compared; blue becomes 0xFF0000FF.
        shown.push_back({it.fragment().text(), style,
                         colored ? 0xFF000000u | (f.foreground().color().rgb() & 0xFFFFFFu) : 0xFF000000u,
                         faces.isEmpty() ? QStringLiteral("Liberation Serif") : faces.front(), script});
    }
    ASSERT_GE(shown.size(), 9u);

    CString written;
    edit.GetDocumentHTML(written);
    CTextObject text;
    text.m_strFontFace = CString("Liberation Serif");
    text.m_nFontSize = 20;
    // 3,000 is wide enough to keep the text on one line. The loop below takes a Y above 0 for a
    // subscript, which a second line would upset.
    text.m_rcBounds = CRect(0, 0, 3000, 200);
    text.SetHtmlText(written);
    std::vector<Shown> drawn;
    for (const Gdiplus::GraphicsCall& c :
         Record([&](Gdiplus::Graphics* g) { text.DrawHtmlText(g); }, QStringLiteral("DrawString"))) {
        // Scripts are drawn at 0.6 of the size, a subscript lowered by as much.
        const bool small = c.fontSize < 20.0f;
        // At size 20 a script is drawn at 12, so the size tells a script from normal text, and Y
        // tells a lowered subscript from a superscript.
        const int script = !small ? 0 : c.layout.Y > 0.0f ? 2 : 1;
        drawn.push_back({c.text, small ? 0 : c.fontStyle, c.brushColor, c.fontFamily, script});
    }
    for (Shown& s : shown)
        if (s.script)
            s.style = 0; // the small font takes the object's style
    EXPECT_EQ(drawn.size(), shown.size());
    for (size_t i = 0; i < std::min(drawn.size(), shown.size()); ++i) {
        EXPECT_EQ(drawn[i].text, shown[i].text) << i;
        EXPECT_EQ(drawn[i].style, shown[i].style) << i;
        EXPECT_EQ(drawn[i].color, shown[i].color) << i;
        EXPECT_EQ(drawn[i].script, shown[i].script) << i;
        if (!drawn[i].script) {
            EXPECT_EQ(drawn[i].face, shown[i].face) << i;
        }
    }
}

namespace {
// Clears the dialog runner after each test, also when an ASSERT has left it early. The runner set
// last holds a local variable of the test by reference and must not be called once the test is
// over.
class ConvertToHtml : public DocumentPage {
public:
    void TearDown() override
    {
        SetDialogRunner({});
        DocumentPage::TearDown();
    }
};
}

TEST_F(ConvertToHtml, OkMakesTheTextHtmlWithItsWordsInTheBodyCancelKeepsIt)
{
    Messages messages;
    auto* text = new CTextObject();
    text->m_strText = CString("Hello there\r\nworld");
    text->m_rcBounds = CRect(10, 10, 300, 100);
    m_view->m_objects.AddTail(text);
    m_view->m_pCurrent = text;
    // The conversion changes the object without moving the undo position; the index is compared
    // again after OK.
    const int undoIndex = m_view->m_nUndoIndex;

    SetDialogRunner([](CDialog& d) { d.reject(); });
    m_view->OnConvertToHtml();
    EXPECT_EQ(text->m_nTextMode, 1);
    EXPECT_EQ(text->m_strText.ToQString(), QStringLiteral("Hello there\r\nworld"));
    EXPECT_FALSE(m_doc->IsModified());

    SetDialogRunner([](CDialog& d) { d.accept(); });
    // This run goes through command 33397 and not the direct call, which also checks that the
    // command leads to the same conversion.
    m_view->OnCmdMsg(33397, CmdMsgKind::Execute, nullptr);
    EXPECT_EQ(text->m_nTextMode, 3);
    const QString html = text->m_strText.ToQString();
    const qsizetype body = html.indexOf(QStringLiteral("<BODY>")), end = html.indexOf(QStringLiteral("</BODY>"));
    ASSERT_GE(body, 0);
    const QString inside = html.mid(body, end - body);
    for (const char* word : {"Hello", "there", "world"})
        EXPECT_TRUE(inside.contains(QLatin1String(word))) << word;
    EXPECT_EQ(m_view->m_nUndoIndex, undoIndex);
    EXPECT_TRUE(m_doc->IsModified());

    // Not a text object: nothing opens.
    bool opened = false;
    SetDialogRunner([&](CDialog& d) {
        opened = true;
        d.reject();
    });
    m_view->m_pCurrent = nullptr;
    m_view->OnConvertToHtml();
    EXPECT_FALSE(opened);
}
