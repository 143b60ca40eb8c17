// Page setup and the Find / Find Next commands of the document.
#include "CommandFixture.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "platform/gdi/PrintDialogs.h"
#include "resources/CommandIds.h"
#include "text/CSearchPhotoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QPageLayout>

namespace {
// A page object with searchable text, standing in for the text kind.
class TextMark : public CDiagramObject {
public:
    explicit TextMark(const char* text) : m_strText(text)
    {
        m_strId = NewGuidString();
        m_nKind = OBJ_TEXT;
    }
    void Draw(CDC*) override {}
    CString m_strText;
};

// A failed cast gives null, which tells the search that the object has no text to look at.
CString* TextOf(CDiagramObject& object)
{
    auto* mark = dynamic_cast<TextMark*>(&object);
    return mark ? &mark->m_strText : nullptr;
}

class Search : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        // The access function is set through a free function, not on the document, so it would
        // outlast this test if TearDown did not clear it.
        SetSearchableTextAccess(&TextOf);
    }
    void TearDown() override
    {
        SetSearchableTextAccess(nullptr);
        DocumentCommands::TearDown();
    }
    // Texts join the tail of the first page's list, so the order of the AddText calls is the order
    // in which the tests expect matches.
    TextMark* AddText(const char* text)
    {
        auto* mark = new TextMark(text);
        m_doc->GetPage(0)->m_objects.AddTail(mark);
        return mark;
    }
    // This only prepares a search; the test still has to send ID_FIND_REPLACE_OK. OnSearch runs
    // first so that nothing it resets can wipe the fields set after it.
    void Find(const char* text, bool replace = false, const char* with = "")
    {
        m_doc->OnSearch();
        m_doc->m_search.strFind = CString(text);
        m_doc->m_search.bReplace = replace;
        m_doc->m_search.strReplace = CString(with);
    }
};
}

TEST(TextMatchesFind, CaseAndWholeWords)
{
    struct Case {
        const char* text;
        const char* find;
        bool matchCase, wholeWord, expected;
    };
    // A whole word needs a boundary on both sides: the "cat" in "concatenate" has n and e beside
    // it and fails, while a space, full stop or comma will do. An empty find text matches nothing
    // rather than everything.
    const Case cases[] = {
        {"A Cat sat", "cat", false, false, true},
        {"A Cat sat", "cat", true, false, false},
        {"concatenate", "cat", false, true, false},
        {"the cat.", "cat", false, true, true},
        {"a cat, a dog", "cat", false, true, true},
        {"cat", "cat", false, true, true},            // the start and the end are boundaries
        {"cats and a cat", "cat", false, true, false}, // only the first occurrence is judged
        {"anything", "", false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMatchesFind(QString::fromLatin1(c.text), QString::fromLatin1(c.find), c.matchCase, c.wholeWord),
                  c.expected)
            << c.text << " / " << c.find;
}

TEST_F(Search, FindSelectsTheFirstMatchAndFindNextWalksOn)
{
    // A text without a match stands first, so a search that simply took the head of the list would
    // fail.
    AddText("no match");
    TextMark* first = AddText("A Cat");
    TextMark* second = AddText("cat food");
    Find("cat");
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    EXPECT_EQ(m_doc->m_pLastFound, first);
    EXPECT_EQ(first->m_bSelected, 1);
    // Find Next arrives through the tabs while OK went to the document; both must work from the
    // same m_pLastFound. The selection moves along with it, so the earlier match is deselected.
    m_tabs->SendCommand(ID_FIND_REPLACE_NEXT);
    EXPECT_EQ(m_doc->m_pLastFound, second);
    EXPECT_EQ(first->m_bSelected, 0);
    EXPECT_EQ(second->m_bSelected, 1);
    // No third match exists, so this step must end with the message, which is the latest entry in
    // m_asked.
    m_tabs->SendCommand(ID_FIND_REPLACE_NEXT);
    EXPECT_EQ(m_profile.m_asked.back(), "Zelto has reached the end of the document");
}

TEST_F(Search, FindNextAfterTheMatchWasDeletedEndsSafely)
{
    TextMark* found = AddText("cat");
    AddText("cat again");
    Find("cat");
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    ASSERT_EQ(m_doc->m_pLastFound, found);
    // Deleting the object has to clear m_pLastFound as well, or the next Find Next would start
    // from an object that is gone.
    m_doc->GetPage(0)->DeleteObject(found);
    EXPECT_EQ(m_doc->m_pLastFound, nullptr);
    m_doc->SendCommand(ID_FIND_REPLACE_NEXT);
    // Both ending the search and going on to "cat again" are accepted; only a return to the
    // deleted object is ruled out.
    EXPECT_TRUE(m_doc->m_pLastFound == nullptr || m_doc->m_pLastFound != found);

    // A match on a page that is no longer current is not touched either.
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    ASSERT_NE(m_doc->m_pLastFound, nullptr);
    m_tabs->OnAddPage();
    // The count is taken after the page is added, so the one extra message can only come from Find
    // Next.
    const size_t asked = m_profile.m_asked.size();
    m_doc->SendCommand(ID_FIND_REPLACE_NEXT);
    EXPECT_EQ(m_profile.m_asked.size(), asked + 1);
    EXPECT_EQ(m_doc->m_pLastFound, nullptr);
}

TEST_F(Search, ReplaceTakesTheTextAsTypedInEveryTextObject)
{
    // Replacing compares exact case even though Find sets no case option: "Cat" stays and only the
    // lower-case "cat" changes. Finding is looser, as "cat" selects "A Cat" in the test above.
    TextMark* a = AddText("Cat and cat");
    TextMark* b = AddText("cat");
    Find("cat", true, "dog");
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    EXPECT_EQ(a->m_strText.ToQString(), "Cat and dog");
    EXPECT_EQ(b->m_strText.ToQString(), "dog");
    EXPECT_FALSE(m_doc->IsModified());
    // Without the dialog's search nothing is done.
    m_doc->m_search.bDialogOpen = false;
    // The second text reads "dog" by now, so a search that still ran would turn it into "cow".
    m_doc->m_search.strFind = CString("dog");
    m_doc->m_search.strReplace = CString("cow");
    m_doc->SendCommand(ID_FIND_REPLACE_OK);
    EXPECT_EQ(b->m_strText.ToQString(), "dog");
}

TEST_F(Search, TheDialogSendsFindAndFindNextWithItsFields)
{
    TextMark* first = AddText("Cat one");
    TextMark* second = AddText("cat two");
    m_tabs->SendCommand(IDC_SEARCH);
    CSearchPhotoDialog* dlg = m_doc->GetSearchDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->ReplaceEdit()->isEnabled());
    // The spaces around the word must be trimmed, since "Cat one" does not contain them and is
    // still expected as the match.
    dlg->FindBox()->setEditText("  cat ");
    dlg->OkButton()->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(m_doc->m_pLastFound, first);
    EXPECT_EQ(dlg->FindBox()->count(), 1) << "the text joins the box's list";
    // Opening the dialog again starts afresh: the last match and the typed text are gone, but the
    // list of earlier texts stays.
    m_tabs->SendCommand(IDC_SEARCH);
    EXPECT_EQ(m_doc->m_pLastFound, nullptr);
    EXPECT_TRUE(dlg->FindBox()->currentText().isEmpty());
    EXPECT_EQ(dlg->FindBox()->count(), 1);
    dlg->FindBox()->setEditText("cat");
    dlg->MatchCaseBox()->setChecked(true);
    // With case matching on, "Cat one" is passed over and the second text is the first hit. Unlike
    // OK, Find Next leaves the dialog open for another step.
    dlg->FindNextButton()->click();
    EXPECT_EQ(m_doc->m_pLastFound, second);
    EXPECT_TRUE(dlg->isVisible());

    // Replace: the box enables the edit; OK replaces in every text object.
    dlg->ReplaceBox()->click();
    EXPECT_TRUE(dlg->ReplaceEdit()->isEnabled());
    dlg->ReplaceEdit()->setText("dog");
    dlg->OkButton()->click();
    EXPECT_EQ(first->m_strText.ToQString(), "Cat one");
    EXPECT_EQ(second->m_strText.ToQString(), "dog two");
}

TEST_F(DocumentCommands, PageSetupTakesThePrintableAreaOrKeepsEverythingWhenCancelled)
{
    m_doc->m_nPaperSize = 9;
    // The runner stands in for the dialog, and returning false means it was cancelled; the paper
    // size set above must survive that.
    SetPageSetupDialogRunner([](QPrinter&) { return false; });
    m_doc->SendCommand(IDC_PAGESETUP);
    EXPECT_EQ(m_doc->m_nPaperSize, 9);
    EXPECT_EQ(m_doc->m_nPageWidth, 800);
    EXPECT_EQ(m_doc->m_nPageHeight, 1100);

    // A second page is needed to show that the new size reaches more than the first one.
    MakePages(2);
    SetPageSetupDialogRunner([](QPrinter& printer) {
        // The 5 mm margins come off both sides: 213 - 10 = 203 and 277 - 10 = 267 mm. Divided by
        // 25.4 and multiplied by 100, these give about 799.2 and 1051.2, stored as 799 and 1051.
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(213, 277), QPageSize::Millimeter), QPageLayout::Portrait,
                                          QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        return true;
    });
    m_doc->SendCommand(IDC_PAGESETUP);
    // The runner is dropped only after the command has used it, so that later tests do not inherit
    // this one.
    SetPageSetupDialogRunner(nullptr);
    // 203 x 267 mm printable: 799 x 1,051 hundredths of an inch, on every page.
    EXPECT_EQ(m_doc->m_nPageWidth, 799);
    EXPECT_EQ(m_doc->m_nPageHeight, 1051);
    EXPECT_FALSE(m_doc->m_bLandscape);
    EXPECT_EQ(m_doc->GetPage(1)->GetPageSize(), CSize(799, 1051));
}
