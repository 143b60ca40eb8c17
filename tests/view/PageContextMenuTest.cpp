// The popups of the page's context menu and the choice among them.
#include "ToolsFixture.h"

#include "view/PageContextMenu.h"

#include <functional>
#include <set>
#include <span>

namespace {
// Every item has a text and either a command or sub-items, and no command twice in one popup.
void ExpectWellFormed(std::span<const ContextMenuItem> items, std::set<UINT>& seen, const char* popup)
{
    for (const ContextMenuItem& item : items) {
        if (!item.text)
            continue;
        if (!item.items.empty()) {
            EXPECT_EQ(item.id, 0u) << popup << " > " << item.text;
            ExpectWellFormed(item.items, seen, popup);
            continue;
        }
        EXPECT_NE(item.id, 0u) << popup << " > " << item.text;
        EXPECT_TRUE(seen.insert(item.id).second) << popup << " > " << item.text;
    }
}
}

TEST(PageContextMenu, PopupsInTheirPositionsWithWellFormedItems)
{
    const char* const names[] = {"ImageEdit",   "DrawObject", "Table",     "Chart",      "Text",     "CurveObject",
                                 "Calendar",    "Organization", "FormTable", "MultiSelection", "Connector",
                                 "NoSelection", "MeshTool",   "MeshTool1", "PageTab",    "GanttChart", "Timeine"};
    for (int i = 0; i < int(std::size(names)); ++i) {
        const ContextMenuPopup* popup = FindContextMenuPopup(i);
        ASSERT_NE(popup, nullptr) << i;
        EXPECT_STREQ(popup->name, names[i]);
        EXPECT_FALSE(popup->items.empty()) << names[i];
        std::set<UINT> seen;
        ExpectWellFormed(popup->items, seen, names[i]);
    }
    EXPECT_EQ(FindContextMenuPopup(-1), nullptr);
    EXPECT_EQ(FindContextMenuPopup(int(std::size(names))), nullptr);
}

class ContextMenuChoiceTest : public ToolsTest {};

// Every photo effect the page carries is in the picture's popup, or, for the effects that
// take two pictures, in the one of several selected objects. 34029 and 34031 only record a
// step and change no pixel, so no menu offers them.
TEST_F(ContextMenuChoiceTest, EveryPhotoEffectOfThePageIsOnAMenu)
{
    std::set<UINT> offered;
    const std::function<void(std::span<const ContextMenuItem>)> collect = [&](std::span<const ContextMenuItem> items) {
        for (const ContextMenuItem& item : items) {
            offered.insert(item.id);
            collect(item.items);
        }
    };
    collect(FindContextMenuPopup(kMenuImageEdit)->items);
    const std::set<UINT> single = offered;
    offered.clear();
    collect(FindContextMenuPopup(kMenuMultiSelection)->items);
    int carried = 0;
    for (UINT id = 34023; id <= 34090; ++id) {
        if (id == 34029 || id == 34031 || !View().OnCmdMsg(id, CmdMsgKind::Query, nullptr))
            continue;
        ++carried;
        const bool twoPictures = id == 34059 || id == 34060;
        EXPECT_TRUE((twoPictures ? offered : single).count(id)) << id;
    }
    EXPECT_EQ(carried, 36);
}


TEST_F(ContextMenuChoiceTest, TheContextMenuOfOneSelectedTableFollowsItsTableKind)
{
    ToolObject* table = Add(OBJ_TABLE, CRect(10, 10, 50, 50), true);
    View().m_pCurrent = table;
    const struct {
        int32_t tableKind;
        int popup;
    } cases[] = {
        {1, kMenuTable},          {36, kMenuTable},         {37, kMenuFormTable},    {751, kMenuFormTable},
        {752, kMenuTable},        {753, kMenuOrganization}, {917, kMenuOrganization}, {918, kMenuFormTable},
        {920, kMenuFormTable},    {921, kMenuTable},        {1201, kMenuGanttChart}, {1204, kMenuGanttChart},
        {1205, kMenuTable},       {1281, kMenuTimeline},    {1290, kMenuTimeline},   {1291, kMenuTable},
    };
    for (const auto& c : cases) {
        table->facts.nTableKind = c.tableKind;
        EXPECT_EQ(View().ChooseContextMenu(), c.popup) << c.tableKind;
    }
}

TEST(PageContextMenu, TheTextPopupConvertsToHtml)
{
    const ContextMenuPopup* popup = FindContextMenuPopup(kMenuText);
    ASSERT_NE(popup, nullptr);
    bool found = false;
    for (const ContextMenuItem& item : popup->items)
        found = found || (item.text && item.id == 33397u && std::string(item.text) == "Convert to HTML Format");
    EXPECT_TRUE(found);
}
