// The popups of the page's context menu and the choice among them.
#include "ToolsFixture.h"

#include "view/PageContextMenu.h"

#include <set>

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
