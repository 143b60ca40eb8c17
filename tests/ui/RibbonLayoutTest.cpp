/*
 * Checks the application's ribbon against a plain-text listing that serves as the reference. The
 * listing is parsed into a flat sequence of labels, names and numbers, and the tree from
 * BuildRibbonDesc is flattened depth first into the same form, so the two can be compared position
 * by position. Further tests hold the identifier table to the listing, pin parts the listing
 * leaves out such as the quick access row and the control kinds, and query the widget that
 * BuildRibbon makes. Each test builds its own data, so they share no state and can run in any
 * order.
 */
#include "app/RibbonLayout.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "ui/RibbonListing.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace {
// Common form for both sides of the comparison. An id of 0 means that no number belongs to the
// item, as with a category, a panel or a menu that only opens.
struct ListedItem {
    QString label;  // empty when the listing gives none
    QString name;   // empty when the listing gives no identifier
    UINT id = 0;
};

// The quoted labels and named numbers of the listing, in order. Remarks in parentheses are
// dropped first; one of them quotes a shortcut text that is not a label.
std::vector<ListedItem> ParseListing(QString text)
{
    // Only remarks opening with "its" or "a" match, so the parentheses inside labels such as "1)"
    // and "a)" survive.
    text.remove(QRegularExpression(QStringLiteral(R"(\s\((?:its|a) [^()]*\))")));
    // The first alternative takes a quoted label with an optional name and number, the second a
    // name and number without a label. Since the label comes first, `"Copy" `ID_EDIT_COPY` 57634`
    // yields one item, not two.
    static const QRegularExpression token(
        QStringLiteral(R"re("([^"]*)"(?:\s+`([A-Za-z0-9_]+)`\s+(\d+))?|`([A-Za-z0-9_]+)`\s+(\d+))re"));
    std::vector<ListedItem> items;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ListedItem item;
        // An unmatched group starts at -1, which tells the alternatives apart even if a quoted
        // label were empty.
        if (m.capturedStart(1) >= 0) {
            item.label = m.captured(1);
            item.name = m.captured(2);
            // For a label alone, such as "Clipboard", groups 2 and 3 are unset, so the name stays
            // empty and the conversion gives 0.
            item.id = m.captured(3).toUInt();
        } else {
            item.name = m.captured(4);
            item.id = m.captured(5).toUInt();
        }
        items.push_back(item);
    }
    return items;
}

// Appends each control before its children, which is the reading order of the listing. Names stay
// empty because only labels and numbers are compared.
void Walk(const std::vector<RibbonControlDesc>& controls, std::vector<ListedItem>& out)
{
    for (const RibbonControlDesc& control : controls) {
        // Separators and unlabelled groups add nothing, as they are mere words in the listing, but
        // the children of a group must still be visited.
        if (!control.label.isEmpty() || control.id != 0)
            out.push_back({control.label, {}, control.id});
        Walk(control.items, out);
    }
}

// Categories, panels and controls of the built description, in the order a reader meets them.
std::vector<ListedItem> WalkDesc(const RibbonDesc& desc)
{
    std::vector<ListedItem> out;
    // Entries come before buttons because the listing ends its opening block with "Opt&ion" and
    // "Exit", which are the menu's buttons.
    Walk(desc.appMenu.items, out);
    Walk(desc.appMenu.buttons, out);
    for (const RibbonCategoryDesc& category : desc.categories) {
        out.push_back({category.label, {}, 0});
        for (const RibbonPanelDesc& panel : category.panels) {
            out.push_back({panel.label, {}, 0});
            Walk(panel.controls, out);
        }
    }
    return out;
}

// Keyed by name because one number may have two names. A repeated name would silently keep its
// last number here; the uniqueness test covers that case.
std::map<QString, UINT> NameTable()
{
    std::map<QString, UINT> names;
    for (const CommandIdName& entry : kCommandIdNames)
        names[QString::fromLatin1(entry.name)] = entry.id;
    return names;
}
}

TEST(RibbonLayout, EveryListedItemIsBuiltWithItsLabelAndIdentifierInOrder)
{
    const std::vector<ListedItem> listed = ParseListing(QString::fromUtf8(kRibbonListing));
    const std::vector<ListedItem> built = WalkDesc(BuildRibbonDesc());
    ASSERT_GT(listed.size(), 400u);  // the parse found the listing, not a fragment of it
    // Bounds the loop when the lengths differ; the size check after it then reports missing or
    // surplus items at the end.
    const size_t n = std::min(listed.size(), built.size());
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("item " + std::to_string(i) + ": \"" + listed[i].label.toStdString() + "\" " +
                     listed[i].name.toStdString());
        EXPECT_EQ(built[i].label, listed[i].label);
        EXPECT_EQ(built[i].id, listed[i].id);
        if (built[i].label != listed[i].label || built[i].id != listed[i].id)
            break;  // one slip shifts everything after it; report the first only
    }
    EXPECT_EQ(built.size(), listed.size());
}

TEST(RibbonLayout, EveryListedNameHasItsNumberInTheHeader)
{
    const std::map<QString, UINT> names = NameTable();
    for (const ListedItem& item : ParseListing(QString::fromUtf8(kRibbonListing))) {
        if (item.name.isEmpty())
            continue;
        SCOPED_TRACE(item.name.toStdString());
        const auto it = names.find(item.name);
        // Must be fatal, since the next line dereferences the iterator.
        ASSERT_NE(it, names.end());
        EXPECT_EQ(it->second, item.id);
    }
}

TEST(RibbonLayout, HeaderNamesAreUniqueAndOnlyTheMapButtonsShareNumbers)
{
    QSet<QString> names;
    std::map<UINT, int> uses;
    for (const CommandIdName& entry : kCommandIdNames) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(entry.name))) << entry.name;
        names.insert(QString::fromLatin1(entry.name));
        EXPECT_GT(entry.id, 0u) << entry.name;
        ++uses[entry.id];
    }
    // The map iterates in ascending order, so the shared numbers come out sorted and can be
    // compared with a fixed list.
    std::vector<UINT> shared;
    for (const auto& [id, count] : uses)
        if (count > 1)
            shared.push_back(id);
    EXPECT_EQ(shared, (std::vector<UINT>{34154, 34462, 34469}));
    EXPECT_EQ(ID_BUTTON3, IDC_AFRICA);
    EXPECT_EQ(ID_BUTTON4, IDC_NORTHAMERICA);
    EXPECT_EQ(ID_BUTTON7, IDC_WORLD);
}

TEST(RibbonLayout, QuickAccessTabRowAndApplicationButton)
{
    const RibbonDesc desc = BuildRibbonDesc();
    std::vector<UINT> quick;
    for (const RibbonControlDesc& button : desc.quickAccess)
        quick.push_back(button.id);
    EXPECT_EQ(quick, (std::vector<UINT>{98, 34065, 99, 57607, 57643, 57644, 107, 57605, 97}));
    for (const RibbonControlDesc& button : desc.quickAccess)
        EXPECT_FALSE(button.tooltip.isEmpty()) << button.id;

    EXPECT_EQ(desc.appMenu.id, 34336u);
    EXPECT_EQ(desc.appMenu.keyTip, QStringLiteral("F"));
    EXPECT_EQ(desc.appMenu.recentLabel, QStringLiteral("Recent Documents"));
    EXPECT_EQ(desc.appMenu.recentWidth, 300);
    ASSERT_EQ(desc.appMenu.buttons.size(), 2u);
    EXPECT_EQ(desc.appMenu.buttons[0].label, QStringLiteral("Opt&ion"));
    EXPECT_EQ(desc.appMenu.buttons[1].id, 57665u);
    // The parser drops the remark about this shortcut, so it is checked here: 926 has it and every
    // other entry has none.
    for (const RibbonControlDesc& item : desc.appMenu.items)
        EXPECT_EQ(item.shortcut, item.id == 926 ? QStringLiteral("CTRL+B") : QString());

    ASSERT_EQ(desc.tabRowRight.size(), 2u);
    const RibbonControlDesc& style = desc.tabRowRight[0];
    EXPECT_EQ(style.label, QStringLiteral("Style"));
    EXPECT_EQ(style.keyTip, QStringLiteral("S"));
    // Display order, not numeric order: 2218 stands before 2217.
    const std::vector<std::pair<QString, UINT>> looks = {
        {"LunaBlue", 2215}, {"ObsidianBlack", 2216}, {"Aqua", 2218}, {"Silver", 2217}, {"Windows7", 2219}};
    ASSERT_EQ(style.items.size(), looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        EXPECT_EQ(style.items[i].label, looks[i].first);
        EXPECT_EQ(style.items[i].id, looks[i].second);
    }
    EXPECT_EQ(desc.tabRowRight[1].label, QStringLiteral("About"));
    EXPECT_EQ(desc.tabRowRight[1].id, 57664u);
}

TEST(RibbonLayout, KindsFollowTheListing)
{
    // A control with entries and an identifier runs its command from the button part.
    struct Case {
        UINT id;
        RibbonControlKind kind;
    };
    const Case cases[] = {
        {IDC_SOLIDFILL, RibbonControlKind::ColorButton},   {IDC_PALATTE, RibbonControlKind::ColorButton},
        {IDC_DEFAULTFILLCOLOR, RibbonControlKind::ColorButton},
        {IDC_OBJECTBORDERWIDTH, RibbonControlKind::Gallery}, {IDC_DIRECTSTYLE, RibbonControlKind::Gallery},
        {IDC_TEXTFONTNAME, RibbonControlKind::FontBox},    {ID_FONTSIZE, RibbonControlKind::ComboBox},
        {IDC_BRUSHWIDTH, RibbonControlKind::EditBox},      {IDC_CLOSECURVEPATH, RibbonControlKind::SplitButton},
        {IDC_CELLAPPEARANCE, RibbonControlKind::SplitButton}, {IDC_TABLE_TITLESHAPE1, RibbonControlKind::SplitButton},
        {IDC_TEXTALIGNLEFT, RibbonControlKind::SplitButton},
    };
    const RibbonDesc desc = BuildRibbonDesc();
    // Keeps the first kind met for each number. A split button may repeat its own number among its
    // entries, as 33534 does; the parent is visited first, so try_emplace preserves its kind.
    std::map<UINT, RibbonControlKind> first;
    // A std::function, captured by reference, lets the lambda call itself on nested items.
    std::function<void(const std::vector<RibbonControlDesc>&)> walk = [&](const std::vector<RibbonControlDesc>& list) {
        for (const RibbonControlDesc& c : list) {
            first.try_emplace(c.id, c.kind);
            walk(c.items);
        }
    };
    for (const RibbonCategoryDesc& category : desc.categories)
        for (const RibbonPanelDesc& panel : category.panels)
            walk(panel.controls);
    for (const Case& c : cases) {
        // Without this, operator[] below would insert a default kind for a missing number.
        ASSERT_TRUE(first.count(c.id)) << c.id;
        EXPECT_EQ(first[c.id], c.kind) << c.id;
    }
}

TEST(RibbonLayout, TheBuiltRibbonCarriesEveryListedCommandUnderItsLabel)
{
    auto bar = std::unique_ptr<CRibbonBar>(BuildRibbon(nullptr));
    ASSERT_EQ(bar->CategoryCount(), 9);
    const QStringList categories = {"Home", "Design", "Effect", "Table", "Chart", "Picture", "Page", "Tools", "Help"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(bar->CategoryLabel(i), categories[i]);
    for (const ListedItem& item : ParseListing(QString::fromUtf8(kRibbonListing))) {
        if (item.id == 0)
            continue;
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_TRUE(bar->HasCommand(item.id));
        // Bullets have no label to look for, and the brush width box is checked for its command
        // only.
        if (item.label.isEmpty() || item.id == IDC_BRUSHWIDTH)
            continue;
        // One number can appear under several labels: 33077 is "Delete Row" in one category and
        // "Remove Branch" in another. It is enough that one of its actions has the listed text.
        QStringList texts;
        for (QAction* action : bar->Actions(item.id))
            texts.append(action->text());
        EXPECT_TRUE(texts.contains(item.label)) << item.label.toStdString();
    }
}

TEST(RibbonLayout, BoxesStartWithTheFontTheSizeListAndTheBrushWidth)
{
    auto bar = std::unique_ptr<CRibbonBar>(BuildRibbon(nullptr));
    EXPECT_EQ(bar->EditText(IDC_TEXTFONTNAME), QStringLiteral("Arial"));
    EXPECT_EQ(bar->EditText(IDC_BRUSHWIDTH), QStringLiteral("4"));
    EXPECT_EQ(bar->ComboSelection(ID_FONTSIZE), 3);
    EXPECT_EQ(bar->EditText(ID_FONTSIZE), QStringLiteral("11"));
    // 8..14 is seven items, 15..297 by threes is 95: 102 in all. Selecting each shows its number.
    struct Case {
        int index;
        int size;
    };
    // The cases straddle the change of step: up to index 6 the size is 8 + index, from 7 on it is
    // 15 + 3 * (index - 7), so index 101 gives 15 + 282 = 297.
    const Case cases[] = {{0, 8}, {3, 11}, {6, 14}, {7, 15}, {8, 18}, {9, 21}, {100, 294}, {101, 297}};
    for (const Case& c : cases) {
        ASSERT_TRUE(bar->SelectComboItem(ID_FONTSIZE, c.index)) << c.index;
        EXPECT_EQ(bar->EditText(ID_FONTSIZE), QString::number(c.size));
        EXPECT_EQ(RibbonFontSizeFromIndex(c.index), c.size);
    }
    // The first index past the end must be refused.
    EXPECT_FALSE(bar->SelectComboItem(ID_FONTSIZE, 102));
}
