#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "app/FrameCommandTables.h"
#include "core/CPageViewServices.h"
#include "core/ObjectStyleTypes.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <set>

namespace {
// A page view that carries out a few forwarded commands and records what reaches it.
class RecordingPage : public CZeltoView {
public:
    void OnRecord(UINT id) { log.push_back(id); }
    const MessageMap* GetMessageMap() const override { return &s_map; }
    static const MessageMap s_map;
    std::vector<UINT> log;
};
const MessageEntry kRecordingPageEntries[] = {
    CommandRangeEntry<&RecordingPage::OnRecord>(32996, 32997),  // Copy, Paste
    CommandRangeEntry<&RecordingPage::OnRecord>(952, 952),      // Cut
    CommandRangeEntry<&RecordingPage::OnRecord>(IDC_MIRROROBJECT, IDC_MIRROROBJECT),
    CommandRangeEntry<&RecordingPage::OnRecord>(IDC_TABLE_INSERTROW, IDC_TABLE_INSERTROW),
    CommandRangeEntry<&RecordingPage::OnRecord>(33075, 33075),  // Insert Column
    CommandRangeEntry<&RecordingPage::OnRecord>(33210, 33210),  // Select All
};
const MessageMap RecordingPage::s_map = MakeMessageMap(kRecordingPageEntries, &CZeltoView::s_messageMap);

CDiagramObject* AddObject(CZeltoView& page, int32_t kind, bool selected)
{
    auto* o = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), 10, 10, 60, 60);
    o->m_nKind = kind;  // the tests read only the kind tag
    o->m_bSelected = selected ? TRUE : FALSE;
    page.m_objects.AddTail(o);
    page.m_pCurrent = o;
    return o;
}

class FrameRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_frame = std::make_unique<CMainFrame>(&m_doc);
        ASSERT_TRUE(m_frame->OnCreate());
    }
    void TearDown() override
    {
        g_pActiveView = m_previous;
        m_page.m_pCurrent = nullptr;
        m_page.m_objects.RemoveAll();
        for (CDiagramObject* o : m_owned)
            delete o;
        m_frame.reset();
        g_pDoc = nullptr;
    }
    // Makes the recording page the current page.
    void UseRecordingPage()
    {
        m_previous = g_pActiveView;
        g_pActiveView = &m_page;
    }
    CDiagramObject* Add(int32_t kind, bool selected)
    {
        m_owned.push_back(AddObject(m_page, kind, selected));
        return m_owned.back();
    }
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        m_frame->OnCmdMsg(id, CmdMsgKind::Update, &ui);
        return ui.m_bEnabled;
    }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    RecordingPage m_page;
    CPageViewServices* m_previous = nullptr;
    std::vector<CDiagramObject*> m_owned;
};

TEST(FrameCommandTables, ForwardListsAndFirstRuleWins)
{
    const auto same = FrameForwardSameIds();
    EXPECT_EQ(same.size(), 264u);
    EXPECT_EQ(std::set<UINT>(same.begin(), same.end()).size(), 264u);
    EXPECT_EQ(FrameForwardOther().size(), 16u);
    EXPECT_EQ(FrameForwardedAs(ID_EDIT_COPY), std::optional<UINT>(32996));
    EXPECT_EQ(FrameForwardedAs(57603), std::optional<UINT>(ID_SAVE_POST));
    EXPECT_EQ(FrameForwardedAs(IDC_TABLE_INSERTCOL), std::optional<UINT>(33075));
    EXPECT_EQ(FrameForwardedAs(IDC_ZOOMIN), std::optional<UINT>(IDC_ZOOMIN));
    EXPECT_EQ(FrameForwardedAs(IDC_LAYERMANAGER), std::nullopt);
    // Copy (32996) is tested by the selection, not by the clipboard test that follows it.
    ASSERT_NE(FindFrameEnableRule(32996), nullptr);
    EXPECT_EQ(FindFrameEnableRule(32996)->test, EnableTest::AnySelected);
    ASSERT_NE(FindFrameEnableRule(IDC_GROUPOBJECTS), nullptr);
    EXPECT_EQ(FindFrameEnableRule(IDC_GROUPOBJECTS)->test, EnableTest::MoreThanOneSelected);
    ASSERT_NE(FindFrameEnableRule(IDC_LAYERMANAGER), nullptr);
    EXPECT_EQ(FindFrameEnableRule(IDC_LAYERMANAGER)->test, EnableTest::Always);
}

TEST(FrameCommandTables, TestsOnPageFixtures)
{
    RecordingPage page;
    const struct {
        EnableTest test;
        int32_t kind;  // of the current object, 0 none
        int selected;  // how many objects are selected (the current one first)
        bool expected;
    } rows[] = {
        {EnableTest::Table, 7, 1, true},
        {EnableTest::Table, 4, 1, false},
        {EnableTest::Table, 0, 0, false},
        {EnableTest::TextOrShape, 2, 0, true},
        {EnableTest::TextOrShape, 5, 0, false},
        {EnableTest::MoreThanOneSelected, 4, 2, true},
        {EnableTest::MoreThanOneSelected, 4, 1, false},
        {EnableTest::ExactlyOneSelected, 4, 1, true},
        {EnableTest::ExactlyOneSelected, 4, 2, false},
        {EnableTest::ShapeOrCurveAndTwoSelected, 5, 2, true},
        {EnableTest::ShapeOrCurveAndTwoSelected, 5, 3, false},
        {EnableTest::ShapeOrCurveAndTwoSelected, 8, 2, false},
        {EnableTest::ShapeCurveSymbolTextArt, 9, 0, true},
        {EnableTest::ShapeCurveSymbolTextArt, 1, 0, false},
        {EnableTest::CurrentNotImage, 1, 0, false},
        {EnableTest::CurrentNotImage, 3, 0, true},
        {EnableTest::CurrentOrSelection, 0, 0, false},
        {EnableTest::Rotatable, 11, 0, false},
        {EnableTest::Rotatable, 1, 0, true},
        {EnableTest::PageHasObjects, 0, 0, false},
        {EnableTest::PageHasObjects, 4, 0, true},
        {EnableTest::Always, 0, 0, true},
    };
    std::vector<CDiagramObject*> owned;
    for (const auto& row : rows) {
        page.m_pCurrent = nullptr;
        page.m_objects.RemoveAll();
        for (CDiagramObject* o : owned)
            delete o;
        owned.clear();
        if (row.kind)
            owned.push_back(AddObject(page, row.kind, row.selected > 0));
        for (int i = 1; i < row.selected; ++i) {
            owned.push_back(AddObject(page, 4, true));
            page.m_pCurrent = owned.front();
        }
        EXPECT_EQ(EvaluateEnableTest(row.test, &page).enable, std::optional<bool>(row.expected))
            << int(row.test) << " kind " << row.kind << " selected " << row.selected;
    }
    page.m_pCurrent = nullptr;
    page.m_objects.RemoveAll();
    for (CDiagramObject* o : owned)
        delete o;
    // No page: nothing the page must hold.
    EXPECT_EQ(EvaluateEnableTest(EnableTest::AnySelected, nullptr).enable, std::optional<bool>(false));
}

TEST_F(FrameRouting, ForwardersReachTheCurrentPageUnderTheirIdentifiers)
{
    UseRecordingPage();
    // (The file commands reach the document through the tab view before the frame.)
    for (UINT id : {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, IDC_TABLE_INSERTCOL})
        m_frame->OnCommand(id);
    EXPECT_EQ(m_page.log, (std::vector<UINT>{32996, 952, 32997, 33075}));
    // Mirror needs a current object.
    m_page.log.clear();
    m_frame->OnCommand(IDC_MIRROROBJECT);
    EXPECT_TRUE(m_page.log.empty());
    Add(4, true);
    m_frame->OnCommand(IDC_MIRROROBJECT);
    EXPECT_EQ(m_page.log, std::vector<UINT>{IDC_MIRROROBJECT});
}

TEST_F(FrameRouting, ForwardersShowDisabledWhereThePageCannotCarryThemOut)
{
    // The page of the first tab has no Rename Selected Photo File of its own: it is off. Copy
    // it carries out, so Copy's accelerator is on; Save As Image too.
    m_frame->RunUpdatePass();
    for (QAction* a : m_frame->Accelerators()) {
        if (a->data().toUInt() == ID_EDIT_COPY) {
            EXPECT_TRUE(a->isEnabled());
        }
    }
    EXPECT_FALSE(Enabled(32858));
    EXPECT_TRUE(Enabled(IDC_SAVEIMAGE));
    EXPECT_FALSE(Enabled(IDC_TABLE_INSERTROW));
    // Zoom is carried out by every page.
    EXPECT_TRUE(Enabled(IDC_ZOOMIN));

    UseRecordingPage();
    // Copy of the recording page: enabled with a selection (its test), not without.
    EXPECT_FALSE(Enabled(32996));
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));  // no test of its own: the page can carry it out
    Add(4, true);
    EXPECT_TRUE(Enabled(32996));
    // A table command follows the table test once the page carries it out.
    EXPECT_FALSE(Enabled(IDC_TABLE_INSERTROW));
    m_page.m_pCurrent->m_nKind = 7;
    EXPECT_TRUE(Enabled(IDC_TABLE_INSERTROW));
    // Select All is off on an empty page.
    m_page.m_pCurrent = nullptr;
    m_page.m_objects.RemoveAll();
    EXPECT_FALSE(Enabled(33210));
    m_page.m_objects.AddTail(m_owned.front());
    EXPECT_TRUE(Enabled(33210));
    // Commands the frame carries out itself keep their own state.
    EXPECT_TRUE(Enabled(IDC_LAYERMANAGER));
}

// The effect dialogs are carried out by the frame: on a filled shape every one is on, and on an
// image that is not selected those with a test of the object are off.
TEST_F(FrameRouting, EffectDialogCommandsFollowTheirTests)
{
    UseRecordingPage();
    CDiagramObject* o = Add(OBJ_SHAPE, true);
    o->m_nFillType = 1;
    o->m_bFilled = TRUE;
    const struct {
        UINT id;
        bool onImage;
    } rows[] = {
        {IDC_DRAWSOFTSHADOW, false}, {722, false},          {IDC_BEVELSHADOWCUSTOM, true}, {IDC_3DEXTRUDE, false},
        {IDC_3DFANCY, true},         {IDC_DRAWCASTSHADOW, false}, {IDC_PARAMETERS, true},   {IDC_REMOVESHADOW, true},
        {263, false},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Enabled(row.id)) << row.id;
    o->m_nKind = OBJ_IMAGE;
    o->m_bSelected = FALSE;
    for (const auto& row : rows)
        EXPECT_EQ(Enabled(row.id), row.onImage) << row.id;
}

TEST_F(FrameRouting, PasteFollowsBothClipboards)
{
    UseRecordingPage();
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Enabled(32997));
    // The ribbon's Paste has no test of its own: the page can carry it out.
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    // Text on the system clipboard alone enables Paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_TRUE(Enabled(32997));
    QGuiApplication::clipboard()->clear();
    // So does an object on the document's own clipboard.
    auto* copied = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), 10, 10, 60, 60);
    m_doc.CopyToClipboard(*copied);
    delete copied;
    EXPECT_TRUE(Enabled(32997));
    m_doc.ClearObjectClipboard();
    EXPECT_FALSE(Enabled(32997));
}
}
