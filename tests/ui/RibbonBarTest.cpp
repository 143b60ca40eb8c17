/*
 * Tests a ribbon bar built from a descriptor. SampleDesc describes a small ribbon, and the fixture
 * builds and shows a new bar from it for each of its tests, collecting emitted command identifiers
 * in fired. The tests find controls and menu entries by identifier, work them with clicks,
 * triggers and sent events, then compare fired and the bar's getters with what they expect. fired
 * grows until a test clears it, so a comparison also shows that earlier steps emitted nothing
 * more. One test puts the bar in a window with a neighbour, and the last checks the assignment of
 * key tips without a bar.
 */
#include "platform/ui/CRibbonAppMenu.h"
#include "platform/ui/CRibbonBar.h"
#include "platform/ui/CRibbonGalleryGrid.h"
#include "platform/ui/CRibbonKeyTips.h"
#include "platform/ui/CRibbonPanel.h"
#include "platform/ui/RibbonStandardColors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Builds one descriptor. An id of 0 marks a control without a command of its own, and items holds
// the entries of a drop-down or the members of a group.
RibbonControlDesc Control(RibbonControlKind kind, const char* label, UINT id, bool large = false,
                          std::vector<RibbonControlDesc> items = {})
{
    RibbonControlDesc d;
    d.kind = kind;
    d.label = QString::fromUtf8(label);
    d.id = id;
    d.large = large;
    d.items = std::move(items);
    return d;
}

// A small ribbon of every kind of control, numbered 1.. so expectations read plainly.
RibbonDesc SampleDesc()
{
    using K = RibbonControlKind;
    RibbonDesc desc;
    desc.appMenu.label = QStringLiteral("File");
    desc.appMenu.keyTip = QStringLiteral("F");
    // The ampersand marks the mnemonic letter, which the key tip tests expect to see as N.
    desc.appMenu.items = {Control(K::Button, "&New", 1, true), Control(K::Button, "Save As", 2, true)};
    desc.appMenu.recentLabel = QStringLiteral("Recent Documents");
    desc.appMenu.buttons = {Control(K::Button, "Exit", 3)};
    // Identifier 1 is shared with the New entry of the application menu, while 4 exists only here.
    desc.quickAccess = {Control(K::Button, "", 1), Control(K::Button, "", 4)};
    // Style carries identifier 0: it opens its menu but adds no command to the list.
    desc.tabRowRight = {Control(K::MenuButton, "Style", 0, false, {Control(K::Button, "Blue", 5)}),
                        Control(K::Button, "About", 6)};
    desc.tabRowRight[0].keyTip = QStringLiteral("S");

    RibbonControlDesc gallery = Control(K::Gallery, "Shadow", 20, true, {Control(K::Button, "Custom", 21)});
    // 11 items in 4 columns leave the last row one short, and 11 is the first index out of range.
    gallery.galleryItems = 11;
    gallery.galleryColumns = 4;
    RibbonControlDesc colour = Control(K::ColorButton, "Fill", 30, false, {Control(K::Button, "No Fill", 31)});
    // A split button has a command of its own, 40, besides the entries it drops down.
    RibbonControlDesc split = Control(K::SplitButton, "Close", 40, true,
                                      {Control(K::Button, "Open", 41), Control(K::Separator, "", 0),
                                       Control(K::Button, "Reverse", 42)});
    // Flow has both a command and a submenu, while Maps has only a submenu. The submenu test needs
    // this pair.
    RibbonControlDesc menu = Control(K::MenuButton, "Diagram", 0, true,
                                     {Control(K::Button, "Flow", 50, false, {Control(K::Button, "Data Flow", 51)}),
                                      Control(K::Button, "Maps", 0, false, {Control(K::Button, "Asia", 52)})});
    RibbonControlDesc group = Control(K::Group, "", 0, false,
                                      {Control(K::FontBox, "", 60), Control(K::ComboBox, "", 61),
                                       Control(K::Button, "", 62), Control(K::CheckButton, "", 63)});
    RibbonControlDesc edit = Control(K::EditBox, "Width", 70);
    // Index 2 is Reverse, because the separator takes index 1.
    split.items[2].description = QStringLiteral("Turns the path round");
    // An entry without a label, which can only be shown by its tooltip. It has to be added before
    // menu is copied into the panel below; later changes to the local would not reach the ribbon.
    menu.items[0].items.push_back(Control(K::Button, "", 53));
    menu.items[0].items.back().tooltip = QStringLiteral("Bullet 1");

    RibbonCategoryDesc home{QStringLiteral("Home"), {}, {}};
    home.panels.push_back({QStringLiteral("Clipboard"), 0,
                           {Control(K::Button, "Paste", 10, true), Control(K::Button, "Copy", 11),
                            Control(K::Button, "Cut", 12)}});
    // The number after the panel's name is the command of its launcher; the panels with 0 have
    // none.
    home.panels.push_back({QStringLiteral("Effects"), 99, {gallery, colour, split, menu}});
    home.panels.push_back({QStringLiteral("Text"), 0, {group, edit, Control(K::Label, "Note", 0)}});
    RibbonCategoryDesc design{QStringLiteral("Design"), {}, {}};
    // Paste appears again under the same identifier as on Home, which gives the tests a command
    // with two controls.
    design.panels.push_back({QStringLiteral("Selection"), 0, {Control(K::Button, "Paste", 10, true),
                                                               Control(K::Button, "Help", 13, true)}});
    desc.categories = {home, design};
    return desc;
}

class RibbonBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar = std::make_unique<CRibbonBar>(SampleDesc());
        // Connected before the bar is shown, so no command goes unrecorded. The lambda writes into
        // the fixture, which owns the bar.
        QObject::connect(bar.get(), &CRibbonBar::CommandTriggered, [this](UINT id) { fired.push_back(id); });
        bar->resize(1200, bar->sizeHint().height());
        bar->show();
        // Pending layout and show events are handled here, so geometry and grabbed images are
        // settled when a test begins.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // An open menu would take the input of the next test. The active popup is the topmost one,
        // so nested menus close from the innermost outwards.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // The occurrence picks one of several controls with the same identifier: Button(10, 1) is the
    // Paste button on Design. The result is null for a control that is not a tool button, such as
    // a combo box.
    QToolButton* Button(UINT id, int occurrence = 0)
    {
        return qobject_cast<QToolButton*>(bar->ControlWidget(id, occurrence));
    }
    // A press and release at a point in the widget, for widgets such as the gallery grid and the
    // tab bar where the position decides what is hit.
    static void Click(QWidget* widget, QPoint at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // On release the left button is the one that changed but is no longer held, hence NoButton
        // for the buttons still down.
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    // Sends one half of a key stroke straight to the widget, whichever widget has the focus. Tests
    // that need the release send it themselves.
    static void Key(QWidget* to, QEvent::Type type, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent event(type, key, mods, text);
        QApplication::sendEvent(to, &event);
    }
    std::unique_ptr<CRibbonBar> bar;
    std::vector<UINT> fired;
};
}

// Identifiers are listed at their first appearance: New is missing after 4 because quick access
// already gave 1, and the second Paste adds nothing, so Design contributes only 13. Flow's entries
// 51 and 53 come before 52 from Maps.
TEST_F(RibbonBarTest, CommandIdsAreListedOnceInBuildOrder)
{
    // Quick access, application menu, tab row, then the categories; a drop-down's own command
    // comes before its entries and a panel's launcher after its controls.
    EXPECT_EQ(bar->CommandIds(), (std::vector<UINT>{1, 4, 2, 3, 5, 6, 10, 11, 12, 20, 21, 30, 31, 40, 41, 42, 50, 51, 53,
                                                    52, 99, 60, 61, 62, 63, 70, 13}));
    // Several controls have identifier 0, but it is not a command; 7 belongs to nothing in the
    // sample.
    EXPECT_FALSE(bar->HasCommand(0));
    EXPECT_FALSE(bar->HasCommand(7));
}

TEST_F(RibbonBarTest, ClickingAnyControlEmitsItsIdentifier)
{
    struct Case {
        const char* what;
        UINT id;
        std::function<void()> click;
    };
    // One case for each way to a command. Menu entries are triggered through their actions, so no
    // menu has to be open.
    const Case cases[] = {
        {"large button", 10, [&] { Button(10)->click(); }},
        {"small button", 11, [&] { Button(11)->click(); }},
        {"same id on another category", 10, [&] { Button(10, 1)->click(); }},
        {"split button part", 40, [&] { Button(40)->click(); }},
        {"split entry", 42, [&] { bar->Actions(42).front()->trigger(); }},
        {"nested entry", 51, [&] { bar->Actions(51).front()->trigger(); }},
        {"colour button part", 30, [&] { Button(30)->click(); }},
        {"gallery extra entry", 21, [&] { bar->Actions(21).front()->trigger(); }},
        {"quick access", 4, [&] { bar->QuickAccessButtons()[1]->click(); }},
        {"tab row", 6, [&] { Button(6)->click(); }},
        {"application menu entry", 2, [&] { bar->Actions(2).front()->trigger(); }},
        {"application menu button", 3, [&] { Button(3)->click(); }},
        {"panel launcher", 99, [&] { bar->Panels(0)[1]->Launcher()->click(); }},
        {"check button", 63, [&] { Button(63)->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the comparison demands exactly one emission: a click reported
        // twice fails as well as one not reported.
        fired.clear();
        c.click();
        EXPECT_EQ(fired, std::vector<UINT>{c.id});
    }
}

TEST_F(RibbonBarTest, GalleryChoiceSelectsTheItemAndEmits)
{
    // -1 means a gallery with nothing chosen, which differs from std::nullopt, the answer for a
    // control that is no gallery.
    EXPECT_EQ(bar->GallerySelection(20), -1);
    EXPECT_EQ(bar->GalleryItemCount(20), 11);
    // The grid sits inside the button's drop-down menu and can be reached without opening it.
    auto* grid = Button(20)->menu()->findChild<CRibbonGalleryGrid*>();
    ASSERT_NE(grid, nullptr);
    // 11 items in 4 columns: item 6 is row 1, column 2.
    const QRect cell = grid->ItemRect(6);
    // Items 0 and 2 share the first row. Item 6 = 1 * 4 + 2 must then lie lower than item 2 and at
    // the same x.
    EXPECT_EQ(grid->ItemRect(2).y(), grid->ItemRect(0).y());
    EXPECT_GT(cell.y(), grid->ItemRect(2).y());
    EXPECT_EQ(cell.x(), grid->ItemRect(2).x());
    // An index one past the end gives an empty rectangle instead of the unused place in the last
    // row.
    EXPECT_TRUE(grid->ItemRect(11).isEmpty());
    Click(grid, cell.center());
    EXPECT_EQ(fired, std::vector<UINT>{20});
    EXPECT_EQ(bar->GallerySelection(20), 6);

    // Accepted values run from -1 to 10. A refused one returns false and leaves the earlier
    // choice, so 10 is still selected after the tries with 11 and -2.
    EXPECT_TRUE(bar->SetGallerySelection(20, 10));
    EXPECT_EQ(bar->GallerySelection(20), 10);
    EXPECT_FALSE(bar->SetGallerySelection(20, 11));
    EXPECT_FALSE(bar->SetGallerySelection(20, -2));
    EXPECT_EQ(bar->GallerySelection(20), 10);
    EXPECT_TRUE(bar->SetGallerySelection(20, -1));
    EXPECT_EQ(bar->GallerySelection(20), -1);
    // Not a gallery, or no such control: no value.
    EXPECT_EQ(bar->GallerySelection(10), std::nullopt);
    EXPECT_FALSE(bar->SetGallerySelection(12345, 0));
}

TEST_F(RibbonBarTest, ColourChoiceSetsTheColourAndEmits)
{
    EXPECT_EQ(bar->Color(30), COLORREF(0));
    auto* grid = Button(30)->menu()->findChild<CRibbonGalleryGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Count(), 40);
    EXPECT_EQ(grid->Selection(), 0);  // black, the colour a new button starts with
    // Cell 13 is the pure blue of the second row; COLORREF keeps red in the low byte.
    EXPECT_EQ(kRibbonStandardColors[13], COLORREF(0xFF0000));
    // A click on a cell does three things that are checked in turn: it emits the button's command,
    // stores the colour and moves the mark.
    Click(grid, grid->ItemRect(13).center());
    EXPECT_EQ(fired, std::vector<UINT>{30});
    EXPECT_EQ(bar->Color(30), COLORREF(0xFF0000));
    EXPECT_EQ(grid->Selection(), 13);
    // A colour outside the table leaves no cell marked.
    EXPECT_TRUE(bar->SetColor(30, RGB(1, 2, 3)));
    // RGB(1, 2, 3) puts red 1 in the low byte, green 2 above it and blue 3 above that, which gives
    // 0x030201.
    EXPECT_EQ(bar->Color(30), COLORREF(0x030201));
    EXPECT_EQ(grid->Selection(), -1);
    // A control that is not a colour button has no colour to read and refuses one.
    EXPECT_EQ(bar->Color(10), std::nullopt);
    EXPECT_FALSE(bar->SetColor(10, 0));
    QStringList entries;
    // The colour grid is itself an action of the menu, a QWidgetAction without a useful text, so
    // it is skipped along with the separators. What is left is the bar's own "More Colors..."
    // entry followed by the entry from the descriptor.
    for (QAction* a : Button(30)->menu()->actions())
        if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a))
            entries.append(a->text());
    EXPECT_EQ(entries, (QStringList{"More Colors...", "No Fill"}));
}

TEST_F(RibbonBarTest, BoxesHoldTheirValuesAndEmitOnChoice)
{
    EXPECT_TRUE(bar->AddComboItem(61, QStringLiteral("8")));
    EXPECT_TRUE(bar->AddComboItem(61, QStringLiteral("9")));
    // Indexes count from 0, so 1 selects "9" and, with two items, 2 is refused below.
    EXPECT_TRUE(bar->SelectComboItem(61, 1));
    EXPECT_EQ(bar->ComboSelection(61), 1);
    EXPECT_EQ(bar->EditText(61), QStringLiteral("9"));
    EXPECT_FALSE(bar->SelectComboItem(61, 2));
    EXPECT_FALSE(bar->AddComboItem(10, QStringLiteral("x")));
    EXPECT_EQ(bar->ComboSelection(70), std::nullopt);  // an edit box has no items

    auto* combo = qobject_cast<QComboBox*>(bar->ControlWidget(61));
    ASSERT_NE(combo, nullptr);
    // Qt emits activated only when the user picks an item, so the test emits it to act as the
    // user. fired has not been cleared before, so the single entry also shows that filling the
    // list and selecting from code emitted nothing.
    emit combo->activated(0);
    EXPECT_EQ(fired, std::vector<UINT>{61});

    // A family the system may lack keeps its name in the field.
    EXPECT_TRUE(bar->SetEditText(60, QStringLiteral("Arial")));
    EXPECT_EQ(bar->EditText(60), QStringLiteral("Arial"));

    EXPECT_TRUE(bar->SetEditText(70, QStringLiteral("4")));
    EXPECT_EQ(bar->EditText(70), QStringLiteral("4"));
    // The control for an edit box is a widget that contains the line edit, so the field is looked
    // up among its children.
    auto* edit = bar->ControlWidget(70)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    fired.clear();
    // Return is what commits the field: it makes the bar emit the command of the box.
    emit edit->returnPressed();
    EXPECT_EQ(fired, std::vector<UINT>{70});
    EXPECT_EQ(bar->EditText(10), std::nullopt);
}

TEST_F(RibbonBarTest, DisabledCommandsShowDisabledAndDoNotEmit)
{
    // Kept as a reference: the disabled button must look different, and once enabled again it must
    // match this image exactly.
    const QImage enabled = Button(10)->grab().toImage();
    bar->SetCommandEnabled(10, false);
    bar->SetCommandEnabled(61, false);
    // 51 is an entry in a submenu, which shows that disabling reaches nested menu actions and not
    // only widgets.
    bar->SetCommandEnabled(51, false);
    EXPECT_FALSE(bar->IsCommandEnabled(10));
    // Every control of the identifier follows, on every category.
    EXPECT_FALSE(Button(10)->isEnabled());
    EXPECT_FALSE(Button(10, 1)->isEnabled());
    EXPECT_NE(Button(10)->grab().toImage(), enabled);
    EXPECT_FALSE(bar->ControlWidget(61)->isEnabled());
    EXPECT_FALSE(bar->Actions(51).front()->isEnabled());
    // Neither click() on a disabled button nor trigger() on a disabled action emits anything, so
    // fired has to stay empty.
    Button(10)->click();
    bar->Actions(51).front()->trigger();
    EXPECT_TRUE(fired.empty());

    bar->SetCommandEnabled(10, true);
    EXPECT_TRUE(Button(10)->isEnabled());
    EXPECT_EQ(Button(10)->grab().toImage(), enabled);
    Button(10)->click();
    EXPECT_EQ(fired, std::vector<UINT>{10});
    // An unknown identifier counts as not enabled.
    EXPECT_FALSE(bar->IsCommandEnabled(12345));
}

TEST_F(RibbonBarTest, CheckAndTextFollowTheUpdatePassOnly)
{
    bar->SetCommandCheck(11, 1);
    EXPECT_TRUE(Button(11)->isChecked());
    EXPECT_EQ(bar->CommandCheck(11), 1);
    // A click reports the command but leaves the mark to the next update.
    Button(11)->click();
    // A checkable button would normally flip its own mark when clicked. Here the mark may change
    // only through SetCommandCheck, so 11 stays checked and 63 stays unchecked.
    EXPECT_TRUE(Button(11)->isChecked());
    Button(63)->click();
    EXPECT_FALSE(Button(63)->isChecked());
    // 2 is shown as checked too; only 0 takes the mark away.
    bar->SetCommandCheck(11, 2);
    EXPECT_TRUE(Button(11)->isChecked());
    bar->SetCommandCheck(11, 0);
    EXPECT_FALSE(Button(11)->isChecked());

    // Tooltips: the label, the description below it, and an image-only menu row shows its tooltip.
    EXPECT_EQ(Button(12)->toolTip(), QStringLiteral("Cut"));
    // A description turns the tooltip into rich text with the label in bold, while the status tip
    // has the plain description alone.
    EXPECT_EQ(bar->Actions(42).front()->toolTip(), QStringLiteral("<b>Reverse</b><br>Turns the path round"));
    EXPECT_EQ(bar->Actions(42).front()->statusTip(), QStringLiteral("Turns the path round"));
    EXPECT_EQ(bar->Actions(53).front()->text(), QStringLiteral("Bullet 1"));

    bar->SetCommandText(12, QStringLiteral("Cut Out"));
    EXPECT_EQ(Button(12)->text(), QStringLiteral("Cut Out"));
    bar->SetCommandText(10, QStringLiteral("Paste Special"));
    // The action keeps the text on one line; only the face of the large button gets the line
    // break.
    EXPECT_EQ(bar->Actions(10).front()->text(), QStringLiteral("Paste Special"));
    EXPECT_EQ(Button(10)->text(), QStringLiteral("Paste\nSpecial"));  // large labels break at a blank
}

TEST_F(RibbonBarTest, SubmenuWithItsOwnCommandRunsItWhenClicked)
{
    QMenu* menu = nullptr;
    // Diagram has identifier 0, so it can't be looked up by command and is found by its text.
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Diagram"))
            menu = b->menu();
    ASSERT_NE(menu, nullptr);
    int updates = 0;
    QObject::connect(bar.get(), &CRibbonBar::UpdateRequested, [&] { ++updates; });
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(updates, 1);  // states are brought up to date before the entries show
    QAction* flow = bar->Actions(50).front();
    ASSERT_NE(flow->menu(), nullptr);
    // QMenu does not trigger an action that has a submenu when it is clicked, so this checks the
    // bar's own handling of the release. The position is relative to the menu, which receives the
    // event directly.
    QMouseEvent release(QEvent::MouseButtonRelease, menu->actionGeometry(flow).center(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &release);
    EXPECT_EQ(fired, std::vector<UINT>{50});
    // Running the command closes the menu, as with an ordinary entry.
    EXPECT_FALSE(menu->isVisible());

    // A submenu without a command only opens.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    QAction* maps = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Maps"))
            maps = a;
    ASSERT_NE(maps, nullptr);
    fired.clear();
    // The same release over Maps, which has identifier 0, so nothing may be emitted.
    QMouseEvent again(QEvent::MouseButtonRelease, menu->actionGeometry(maps).center(), QPointF(), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &again);
    EXPECT_TRUE(fired.empty());
}

TEST_F(RibbonBarTest, PanelsStackSmallControlsThreeToAColumn)
{
    const std::vector<CRibbonPanel*> panels = bar->Panels(0);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0]->Label(), QStringLiteral("Clipboard"));
    // Only Effects has a launcher command, 99; Clipboard was described with 0 and gets no launcher
    // button.
    EXPECT_EQ(panels[1]->Launcher() != nullptr, true);
    EXPECT_EQ(panels[0]->Launcher(), nullptr);
    // Copy and Cut share the column to the right of the large Paste button.
    const QRect paste = Button(10)->geometry(), copy = Button(11)->geometry(), cut = Button(12)->geometry();
    EXPECT_GE(copy.left(), paste.right());
    EXPECT_EQ(copy.left(), cut.left());
    // Same left edge, and Cut lies lower than Copy: the two small buttons are stacked, not set
    // side by side.
    EXPECT_GT(cut.top(), copy.top());
}

TEST_F(RibbonBarTest, ApplicationMenuListsRecentDocuments)
{
    std::vector<std::pair<int, QString>> chosen;
    QObject::connect(bar.get(), &CRibbonBar::RecentDocumentChosen,
                     [&](int index, const QString& path) { chosen.emplace_back(index, path); });
    bar->SetRecentDocuments({QStringLiteral("/home/u/a.qzp"), QStringLiteral("/tmp/b & c.qzp")});
    ASSERT_NE(bar->AppMenu()->RecentButton(1), nullptr);
    // The label shows the position from 1 as a mnemonic and the file name without its folder.
    EXPECT_EQ(bar->AppMenu()->RecentButton(0)->text(), QStringLiteral("&1 a.qzp"));
    // An ampersand in a file name is doubled, since a single one would mark a mnemonic and not be
    // shown.
    EXPECT_EQ(bar->AppMenu()->RecentButton(1)->text(), QStringLiteral("&2 b && c.qzp"));
    EXPECT_EQ(bar->AppMenu()->RecentButton(2), nullptr);
    bar->AppMenu()->RecentButton(1)->click();
    ASSERT_EQ(chosen.size(), 1u);
    // The signal carries the index from 0 and the full path as it was given, without the doubled
    // ampersand: the button labelled 2 reports 1.
    EXPECT_EQ(chosen[0], std::make_pair(1, QStringLiteral("/tmp/b & c.qzp")));
    // An empty list removes the earlier buttons, so index 0 gives null again.
    bar->SetRecentDocuments({});
    EXPECT_EQ(bar->AppMenu()->RecentButton(0), nullptr);

    bar->AppButton()->click();
    EXPECT_TRUE(bar->AppMenu()->isVisible());
    // Triggering an entry's action also closes the open menu.
    bar->Actions(2).front()->trigger();
    EXPECT_FALSE(bar->AppMenu()->isVisible());
}

TEST_F(RibbonBarTest, MinimisedRibbonShowsPanelsUntilACommandRuns)
{
    EXPECT_TRUE(bar->PanelsShown());
    bar->SetMinimized(true);
    EXPECT_FALSE(bar->PanelsShown());
    QTabBar* tabs = bar->Tabs();
    // Clicking a tab of the minimised ribbon switches to it and shows its panels for the time
    // being; the ribbon itself remains minimised.
    Click(tabs, tabs->tabRect(1).center());
    EXPECT_TRUE(bar->PanelsShown());
    EXPECT_EQ(bar->ActiveCategory(), 1);
    Button(13)->click();
    EXPECT_EQ(fired, std::vector<UINT>{13});
    // The panels go away again once a command has run.
    EXPECT_FALSE(bar->PanelsShown());
    // The button acts as a toggle, so on a minimised ribbon it brings the panels back for good.
    bar->MinimizeButton()->click();
    EXPECT_FALSE(bar->IsMinimized());
    EXPECT_TRUE(bar->PanelsShown());
}

// Needs a window of its own, because the click has to land on a widget beside the ribbon. The
// window owns both children and deletes them.
TEST(RibbonBarWindow, PanelsOverAMinimisedRibbonCloseOnAClickElsewhere)
{
    QWidget window;
    auto* ribbon = new CRibbonBar(SampleDesc(), &window);
    auto* page = new QLabel(QStringLiteral("page"), &window);
    page->setGeometry(0, 300, 200, 100);
    ribbon->resize(1200, ribbon->sizeHint().height());
    window.resize(1200, 400);
    window.show();
    ribbon->SetMinimized(true);
    // Emitting the signal stands in for a click on the first tab and opens the panels over the
    // minimised ribbon.
    emit ribbon->Tabs()->tabBarClicked(0);
    EXPECT_TRUE(ribbon->PanelsShown());
    // One event goes to both widgets, so the two outcomes differ by the receiver and not by the
    // position.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 305), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ribbon->QuickAccessButtons()[0], &press);  // inside the ribbon: stays
    EXPECT_TRUE(ribbon->PanelsShown());
    QApplication::sendEvent(page, &press);
    EXPECT_FALSE(ribbon->PanelsShown());
}

TEST_F(RibbonBarTest, AltShowsKeyTipsAndTypingThemRunsControls)
{
    QWidget* target = Button(11);
    Key(target, QEvent::KeyPress, Qt::Key_Alt, {}, Qt::AltModifier);
    // The tips appear for an Alt pressed and released with no other key in between; the last block
    // of this test covers the other case.
    Key(target, QEvent::KeyRelease, Qt::Key_Alt);
    ASSERT_TRUE(bar->KeyTips()->IsShown());
    // Application button, two quick access buttons, two tabs and the Style menu.
    EXPECT_EQ(bar->KeyTips()->ShownTips(), (QStringList{"F", "1", "2", "H", "D", "S"}));

    // A tab's tip selects its category and replaces the first level of tips with those of the
    // controls on it.
    Key(target, QEvent::KeyPress, Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(bar->ActiveCategory(), 1);
    // The Design category's two buttons: Paste and Help.
    EXPECT_EQ(bar->KeyTips()->ShownTips(), (QStringList{"P", "H"}));
    // Escape goes back one level, and F at the front shows that the first level is up again. The
    // category stays as it was until H is typed.
    Key(target, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(bar->KeyTips()->ShownTips().front(), QStringLiteral("F"));
    Key(target, QEvent::KeyPress, Qt::Key_H, QStringLiteral("h"));
    EXPECT_EQ(bar->ActiveCategory(), 0);
    // P runs Paste on Home, and running a command ends the key tips.
    Key(target, QEvent::KeyPress, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(fired, std::vector<UINT>{10});
    EXPECT_FALSE(bar->KeyTips()->IsShown());

    // The application button's tip opens its menu with tips of its own.
    bar->SetRecentDocuments({QStringLiteral("/tmp/a.qzp")});
    fired.clear();
    bar->ShowKeyTips();
    Key(target, QEvent::KeyPress, Qt::Key_F, QStringLiteral("f"));
    ASSERT_TRUE(bar->AppMenu()->isVisible());
    // The tips are 1 for the recent document, N for New, S for Save As and E for Exit.
    EXPECT_EQ(bar->KeyTips()->ShownTips(), (QStringList{"1", "N", "S", "E"}));
    // From here the keys go to the menu, since an open popup is what receives keyboard input in
    // Qt.
    Key(bar->AppMenu(), QEvent::KeyPress, Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(fired, std::vector<UINT>{2});
    EXPECT_FALSE(bar->AppMenu()->isVisible());
    EXPECT_FALSE(bar->KeyTips()->IsShown());
    // Escape in the menu closes it and goes back to the first level.
    bar->ShowKeyTips();
    Key(target, QEvent::KeyPress, Qt::Key_F, QStringLiteral("f"));
    ASSERT_TRUE(bar->AppMenu()->isVisible());
    Key(bar->AppMenu(), QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(bar->AppMenu()->isVisible());
    EXPECT_EQ(bar->KeyTips()->ShownTips().front(), QStringLiteral("F"));
    // Takes the tips down, so the check below starts with none shown.
    bar->HideKeyTips();
    fired.clear();

    // Alt used as a modifier shows nothing.
    Key(target, QEvent::KeyPress, Qt::Key_Alt, {}, Qt::AltModifier);
    // X typed while Alt is held makes this a shortcut, so the later release of Alt must not bring
    // up the tips.
    Key(target, QEvent::KeyPress, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
    Key(target, QEvent::KeyRelease, Qt::Key_Alt);
    EXPECT_FALSE(bar->KeyTips()->IsShown());
}

// No tip may begin another because a complete tip runs at once: with A and AB both in use, AB
// could never be typed to its end.
TEST(RibbonKeyTips, AssignedTipsAreUniqueAndNeverTheStartOfAnother)
{
    // labels and fixed go together by index. A fixed tip that is not empty wins; an empty one, or
    // an empty list, leaves the tip to be derived from the label.
    struct Case {
        QStringList labels;
        QStringList fixed;
        QStringList expected;
    };
    const Case cases[] = {
        {{"Copy", "Cut", "Paste"}, {}, {"C", "U", "P"}},
        {{"&New", "Opt&ion", "Open"}, {}, {"N", "I", "O"}},
        {{"", "Fill", "Font"}, {"F", "", ""}, {"F", "I", "O"}},
        {{"Home", "Help", "Design"}, {}, {"H", "E", "D"}},
        // Once a letter is a tip of its own, no pair may start with it.
        {{"A", "A", "A"}, {}, {"A", "BA", "BB"}},
        {{"", ""}, {}, {"AA", "AB"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRibbonKeyTips::Assign(c.labels, c.fixed), c.expected) << c.labels.join(',').toStdString();
}
