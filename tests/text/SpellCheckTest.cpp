/*
 * Tests the spelling check at two levels. The first fixture puts a recording engine behind the
 * spelling dialog and looks at how the engine is configured, which texts of the page it is offered
 * and in what order, and how corrections are written back to the objects. The second runs the
 * hunspell engine on a bare edit control with a small dictionary written to a temporary folder,
 * and answers its word dialog through a dialog runner. Engine, lexicon folder and dialog runner
 * are set through global functions, so each fixture undoes what it set.
 */
#include "view/DocumentPageFixture.h"

#include "chart/CGraphObject.h"
#include "platform/mfc/CDialog.h"
#include "platform/spelling/CSpellWordDlg.h"
#include "platform/spelling/HunspellEngine.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CSpellCheckDlg.h"
#include "support/DialogScreenshot.h"
#include "text/CTextObject.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

namespace {

// Records every call; a check offers the text to `correct` and writes the result back.
class RecordingEngine : public SpellEngine {
public:
    // Holds references to the caller's lists, so both must outlive the engine. Without a correct
    // function the edit control is left untouched.
    explicit RecordingEngine(std::vector<QString>& calls, std::vector<QString>& texts,
                             std::function<QString(const QString&)> correct = {})
        : m_calls(calls), m_texts(texts), m_correct(std::move(correct))
    {
    }
    void SetAutoCorrect(int on) override { m_calls.push_back(QStringLiteral("AutoCorrect %1").arg(on)); }
    void SetRegTreeName(const char* n) override { m_calls.push_back(QStringLiteral("RegTree ") + n); }
    void SetMainLexFiles(const char* f) override { m_calls.push_back(QStringLiteral("MainFiles ") + f); }
    void SetUserLexFiles(const char* f) override { m_calls.push_back(QStringLiteral("UserFiles ") + f); }
    void SetMainLexPath(const char* p) override { m_calls.push_back(QStringLiteral("MainPath ") + p); }
    void SetUserLexPath(const char* p) override { m_calls.push_back(QStringLiteral("UserPath ") + p); }
    int16_t CheckCtrl(QWidget*, QTextEdit* edit) override
    {
        // Records the text before correcting it, so the list shows what the dialog offered and not
        // what it got back.
        m_texts.push_back(edit->toPlainText());
        if (m_correct)
            edit->setPlainText(m_correct(edit->toPlainText()));
        return 0;
    }
    void OptionsDlg(QWidget*) override {}
    void EditLexDlg(QWidget*) override {}

private:
    std::vector<QString>& m_calls;
    std::vector<QString>& m_texts;
    std::function<QString(const QString&)> m_correct;
};

class SpellCheck : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        // A fixed folder makes the two lexicon paths in the expected configuration the same on
        // every machine.
        CSpellCheckDlg::SetLexiconFolder(QStringLiteral("/lexicons/"));
    }
    void TearDown() override
    {
        // Drops the engine while the lists it refers to still exist, as they are members of this
        // fixture.
        SetSpellEngine(nullptr);
        CSpellCheckDlg::SetLexiconFolder(QString());
        DocumentPage::TearDown();
    }
    // Installs a new engine each time, but the lists carry on. A test that checks several pages in
    // turn has to clear m_texts itself.
    void UseRecorder(std::function<QString(const QString&)> correct = {})
    {
        SetSpellEngine(std::make_unique<RecordingEngine>(m_calls, m_texts, std::move(correct)));
    }
    // Mode 1 is text that gets checked; the walk test uses mode 3 for a text that must be passed
    // over.
    CTextObject* AddText(const QString& s, int mode = 1)
    {
        auto* t = new CTextObject();
        t->m_strText = CString(s);
        t->m_nTextMode = mode;
        m_view->AppendObject(t);
        return t;
    }
    CTableObject* AddTable(int rows, int columns)
    {
        auto* t = new CTableObject();
        t->m_nTableKind = 1;
        t->m_nRows = rows;
        t->m_nColumns = columns;
        // A table without rows or columns gets no cells but keeps its title, which the edge-page
        // test expects to be offered.
        if (rows > 0 && columns > 0)
            t->CreateDefaultCells();
        t->m_strTitle = CString(QStringLiteral("Title"));
        m_view->AppendObject(t);
        return t;
    }
    // Calls the dialog's handlers directly, without running the dialog. With stopFirst the stop
    // request is already there when the walk begins, and the edge-page test expects the walk to
    // end after the first text instead of offering none.
    void Start(bool stopFirst = false)
    {
        CSpellCheckDlg dlg(m_view);
        SaveDialogScreenshot(dlg, "spell-check.png");
        if (stopFirst)
            dlg.OnStop();
        dlg.OnStart();
    }
    std::vector<QString> m_calls;
    std::vector<QString> m_texts;
};

// Objects are visited in the order they were added. A table offers its title, column names, row
// names and then cells; a chart offers its title, categories and series. The text in mode 3 and
// the plain shape must leave no entry, so ten strings are expected from five objects.
TEST_F(SpellCheck, ConfiguresTheEngineThenWalksThePageByKind)
{
    UseRecorder();
    AddText(QStringLiteral("first"));
    AddText(QStringLiteral("<b>html</b>"), 3);
    CTableObject* table = AddTable(1, 2);
    CopyToFixed(table->m_pColumns[0].szName, QStringLiteral("C1"));
    CopyToFixed(table->m_pColumns[1].szName, QStringLiteral("C2"));
    CopyToFixed(table->m_pRows[0].szName, QStringLiteral("R1"));
    CopyToFixed(table->CellAt(0, 0)->szText, QStringLiteral("a"));
    CopyToFixed(table->CellAt(0, 1)->szText, QStringLiteral("b"));
    auto* chart = new CGraphObject();
    chart->m_strTitle = CString(QStringLiteral("Chart"));
    chart->m_nCategories = 1;
    chart->m_astrCategories.Add(CString(QStringLiteral("Q1")));
    chart->m_nSeries = 1;
    CopyToFixed(chart->m_series[0].szName, ChartSeries::kNameLength, QStringLiteral("S1"));
    m_view->AppendObject(chart);
    m_view->AppendObject(new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10));
    Start();
    const std::vector<QString> config = {
        QStringLiteral("AutoCorrect 1"),
        QStringLiteral("RegTree SoftwareZelto 1.0ZeltoSpelling"),
        QStringLiteral("MainFiles ssceam.tlx,ssceam2.clx,accent.tlx,tech.tlx"),
        QStringLiteral("UserFiles userdic.tlx,correct.tlx"),
        QStringLiteral("MainPath /lexicons/"),
        QStringLiteral("UserPath /lexicons/"),
    };
    // Compares the whole list, so a setting made twice, left out or moved fails as well.
    EXPECT_EQ(m_calls, config);
    const std::vector<QString> walk = {"first", "Title", "C1", "C2", "R1", "a", "b", "Chart", "Q1", "S1"};
    EXPECT_EQ(m_texts, walk);
}

TEST_F(SpellCheck, EdgePagesOfferOnlyWhatTheyHave)
{
    struct Case {
        const char* what;
        // Stored as a function because the page is cleared at the start of each row; objects added
        // while the table is built would be gone by then.
        std::function<void()> build;
        bool stopFirst;
        std::vector<QString> offered;
    };
    const Case cases[] = {
        {"table without rows", [&] { AddTable(0, 0); }, false, {QStringLiteral("Title")}},
        {"shapes only", [&] { m_view->AppendObject(new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10)); }, false, {}},
        {"stop before start", [&] { AddText(QStringLiteral("one")); AddText(QStringLiteral("two")); }, true, {QStringLiteral("one")}},
    };
    for (const Case& c : cases) {
        m_view->ClearPage();
        m_texts.clear();
        UseRecorder();
        c.build();
        Start(c.stopFirst);
        EXPECT_EQ(m_texts, c.offered) << c.what;
    }
}

// Each text comes back as 700 letters. Column and row names keep 254 of them, a cell 511 and a
// series name 149, while the text object's string has no fixed size and keeps all 700.
TEST_F(SpellCheck, OverLongCorrectionsAreCutToTheirFields)
{
    UseRecorder([](const QString&) { return QString(700, QChar('z')); });
    CTableObject* table = AddTable(1, 1);
    auto* chart = new CGraphObject();
    chart->m_nSeries = 1;
    m_view->AppendObject(chart);
    CTextObject* text = AddText(QStringLiteral("t"));
    Start();
    EXPECT_EQ(FixedText(table->m_pColumns[0].szName).size(), 254);
    EXPECT_EQ(FixedText(table->m_pRows[0].szName).size(), 254);
    EXPECT_EQ(FixedText(table->CellAt(0, 0)->szText).size(), 511);
    EXPECT_EQ(FixedText(chart->m_series[0].szName, ChartSeries::kNameLength).size(), 149);
    EXPECT_EQ(text->m_strText.GetLength(), 700);
}

TEST_F(SpellCheck, ACorrectionChangesOnlyItsWordAndMarksTheDocument)
{
    // A stand-in engine that corrects one word in the edit control.
    UseRecorder([](QString shown) { return shown.replace(QStringLiteral("mispeled"), QStringLiteral("misspelled")); });
    // The texts hold what a round trip through QTextEdit loses: "\r\n" comes back as "\n" and a
    // no-break space as a plain space. Writing the control's text back whole would change them, so
    // only the corrected word may differ. The last text has nothing to correct and must stay
    // exactly as it is.
    const QString texts[] = {
        QStringLiteral("First mispeled paragraph\r\nSecond paragraph\r\nThird paragraph\r\nFourth paragraph makes the"),
        QStringLiteral("Breaks as\nmispeled\nnewlines"),
        QStringLiteral("A trailing break after mispeled\r\n"),
        QStringLiteral("mispeled\r\n\r\nmispeled, twice\u00A0and\ttabbed"),
        QStringLiteral("Nothing\r\nto correct\r\n"),
    };
    std::vector<CTextObject*> objects;
    for (const QString& t : texts)
        objects.push_back(AddText(t));
    CTableObject* table = AddTable(1, 1);
    CopyToFixed(table->CellAt(0, 0)->szText, QStringLiteral("cell mispeled\r\nsecond line"));
    // Tools > Spelling: Start, then Close.
    const auto checkAndClose = [this] {
        // Plays the user when OnSpellingCheck opens its dialog: it clicks Start, then closes. The
        // cast relies on that being the only dialog opened while this runner is set.
        SetDialogRunner([](CDialog& d) {
            static_cast<CSpellCheckDlg&>(d).StartButton()->click();
            d.accept();
        });
        m_view->OnSpellingCheck();
        SetDialogRunner({});
    };
    // Adding the objects may already have marked the document, so the flag is cleared to let the
    // check alone set it.
    m_doc->SetModifiedFlag(FALSE);
    checkAndClose();
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->m_strText.ToQString(), QString(texts[i]).replace(QStringLiteral("mispeled"), QStringLiteral("misspelled")))
            << i;
    EXPECT_EQ(FixedText(table->CellAt(0, 0)->szText), QStringLiteral("cell misspelled\r\nsecond line"));
    EXPECT_TRUE(m_doc->IsModified()) << "the corrections are changes to save";
    EXPECT_EQ(m_view->GetUndoIndex(), 0) << "and no undo step";

    // A check that changes nothing leaves the document as it was.
    m_doc->SetModifiedFlag(FALSE);
    // The first pass has already replaced the misspelled words, so the engine now hands every text
    // back as it was shown.
    checkAndClose();
    EXPECT_FALSE(m_doc->IsModified());
}

// The hunspell engine over a dictionary the test writes.
class HunspellCheck : public ::testing::Test {
public:
    void SetUp() override
    {
        // The word list starts with its entry count, 4, as the hunspell format requires. Each test
        // gets a new temporary folder, so words added by one test are unknown to the next.
        Write(QStringLiteral("test.aff"), "SET UTF-8\nTRY esianrtolcdugmfphbyvkw\n");
        Write(QStringLiteral("test.dic"), "4\nhello\nworld\nthere\ngood\n");
        const QByteArray folder = m_dir.path().toLocal8Bit();
        m_engine.SetUserLexFiles("userdic.tlx,correct.tlx");
        m_engine.SetMainLexPath(folder.constData());
        m_engine.SetUserLexPath(folder.constData());
    }
    void TearDown() override { SetDialogRunner({}); }
    void Write(const QString& name, const char* text)
    {
        QFile f(m_dir.filePath(name));
        // A failed assertion here ends only Write, not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Checks `text` answering each unknown word with `choice` (and `replacement`).
    QString Check(const QString& text, CSpellWordDlg::Choice choice, const QString& replacement = QString())
    {
        m_asked.clear();
        // The runner stays installed after Check returns, until the next call or TearDown replaces
        // it. The choice and the replacement are therefore copied into it, as references to the
        // parameters would dangle.
        SetDialogRunner([&, choice, replacement](CDialog& d) {
            auto& dlg = static_cast<CSpellWordDlg&>(d);
            m_asked.push_back(dlg.m_strWord);
            SaveDialogScreenshot(dlg, "spell-word.png");
            // Without a replacement the dialog's own suggestion stays in the field; the ignore and
            // add cases pass none.
            if (!replacement.isEmpty())
                dlg.ReplacementEdit()->setText(replacement);
            dlg.Choose(choice);
        });
        QTextEdit edit;
        edit.setPlainText(text);
        // A negative result counts as failure, while the exact value is left open.
        EXPECT_GE(m_engine.CheckCtrl(nullptr, &edit), 0);
        return edit.toPlainText();
    }
    QTemporaryDir m_dir;
    HunspellEngine m_engine;
    std::vector<QString> m_asked;
};

// The number of dialogs separates the choices where the resulting text cannot. Ignoring "wrld"
// asks at both places and ignoring all asks once, yet both leave the text alone; changing all
// corrects two places after one question.
TEST_F(HunspellCheck, ChangeChangeAllIgnoreAndAdd)
{
    using C = CSpellWordDlg;
    struct Case {
        QString text;
        C::Choice choice;
        QString replacement;
        QString result;
        size_t asked;
    };
    const Case cases[] = {
        {QStringLiteral("helo world"), C::kChange, QStringLiteral("hello"), QStringLiteral("hello world"), 1},
        {QStringLiteral("helo helo"), C::kChangeAll, QStringLiteral("hello"), QStringLiteral("hello hello"), 1},
        {QStringLiteral("wrld good wrld"), C::kIgnore, QString(), QStringLiteral("wrld good wrld"), 2},
        {QStringLiteral("wrld good wrld"), C::kIgnoreAll, QString(), QStringLiteral("wrld good wrld"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.text, c.choice, c.replacement), c.result) << c.text.toStdString();
        EXPECT_EQ(m_asked.size(), c.asked) << c.text.toStdString();
    }
}

TEST_F(HunspellCheck, AddKeepsTheWordInTheUserLexicon)
{
    EXPECT_EQ(Check(QStringLiteral("zelto there"), CSpellWordDlg::kAdd), QStringLiteral("zelto there"));
    // Only "zelto" is asked about, since "there" is in the dictionary. Adding a word leaves the
    // text as it was.
    EXPECT_EQ(m_asked, std::vector<QString>{QStringLiteral("zelto")});
    // The added word goes to the first file in the user list, as UTF-8.
    QFile user(m_dir.filePath(QStringLiteral("userdic.tlx")));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(user.readAll()).trimmed(), QStringLiteral("zelto"));
    // A new engine set up on the same folder knows the word.
    HunspellEngine fresh;
    const QByteArray folder = m_dir.path().toLocal8Bit();
    fresh.SetUserLexFiles("userdic.tlx,correct.tlx");
    fresh.SetMainLexPath(folder.constData());
    fresh.SetUserLexPath(folder.constData());
    EXPECT_TRUE(fresh.IsKnown(QStringLiteral("zelto")));
    // Shows that the new engine learned that one word and does not simply accept everything.
    EXPECT_FALSE(fresh.IsKnown(QStringLiteral("zeltoo")));
}

} // namespace
