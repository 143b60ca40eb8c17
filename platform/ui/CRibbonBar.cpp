/*
 * Builds a ribbon from a description and ties its widgets to command numbers. One command can have
 * several actions and controls: m_actions and m_byId list them by number, m_state holds the
 * enabled and check state they share, and m_controls owns the control records. User input goes
 * through Trigger, which emits CommandTriggered, and the program answers through the SetCommand
 * functions and the setters for colours, galleries and boxes. The constructor builds the rows from
 * top to bottom and assigns the tab key tips once all fixed tips are known. A minimised ribbon can
 * show its panels for a moment, which m_peeking records.
 */
#include "platform/ui/CRibbonBar.h"

#include "platform/ui/CHotFontCombo.h"
#include "platform/ui/CRibbonAppMenu.h"
#include "platform/ui/CRibbonGalleryGrid.h"
#include "platform/ui/CRibbonKeyTips.h"
#include "platform/ui/CRibbonPanel.h"
#include "platform/ui/RibbonStandardColors.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

// What the bar remembers about one control. The records are held by unique_ptr in m_controls, so
// the raw pointers in m_byId and in the signal handlers stay valid while that vector grows. Which
// pointers are set depends on the kind: buttons have button and action, boxes have combo or edit,
// and a label has just its widget.
struct CRibbonBar::Control {
    RibbonControlKind kind;
    UINT id = 0;
    int category = -1;  // -1: application menu, quick access toolbar or tab row
    QString label;
    QString keyTip;
    // The outermost widget. For an edit box that is the holder of both label and field, so
    // enabling and key tip placement cover the two together.
    QWidget* widget = nullptr;
    QToolButton* button = nullptr;
    QAction* action = nullptr;
    // The image without the colour bar. UpdateColorIcon starts from it each time, so bars of
    // earlier colours do not pile up.
    QIcon icon;
    // Stays null for a gallery described without items, so the gallery functions test it before
    // use.
    CRibbonGalleryGrid* gallery = nullptr;
    CRibbonGalleryGrid* colors = nullptr;  // the standard colours of a colour button
    COLORREF color = 0;
    QComboBox* combo = nullptr;  // combo and font boxes
    QLineEdit* edit = nullptr;
};

namespace {
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
// Set in Register alone, so an action without this property belongs to no command.
constexpr const char* kIdProperty = "ribbonCommandId";
constexpr const char* kLargeProperty = "ribbonLarge";
constexpr const char* kTipProperty = "ribbonTip";  // the tooltip's plain text

// Large buttons break a long label over two lines at the blank nearest its middle.
QString LargeButtonText(const QString& label)
{
    // Labels of up to eight characters stay on one line even when they contain a blank.
    if (label.size() < 9)
        return label;
    int best = -1;
    // "Save As Other" has 13 characters, so its middle is 6; the blanks at 4 and 7 lie 2 and 1
    // away, and the label becomes "Save As" over "Other". On a tie the earlier blank wins, because
    // the comparison is strict.
    for (int i = 0; i < label.size(); ++i)
        if (label[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - label.size() / 2) < std::abs(best - label.size() / 2)))
            best = i;
    if (best < 0)
        return label;
    QString out = label;
    out[best] = QLatin1Char('\n');
    return out;
}

// A submenu entry with a command of its own runs it when clicked (Qt only opens submenus).
class SubmenuClick : public QObject {
public:
    using QObject::QObject;

protected:
    // Watches a menu for mouse releases over an entry that has both a submenu and a command
    // number. Other events, disabled entries and submenus without a command return false and go on
    // to Qt's own handling.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        QAction* action = menu ? menu->actionAt(mouse->position().toPoint()) : nullptr;
        if (!action || !action->menu() || !action->property(kIdProperty).isValid() || !action->isEnabled())
            return false;
        // Closes the open popups from the innermost outwards before the command runs, so a dialog
        // it opens does not compete with a menu that still holds the mouse.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        action->trigger();
        return true;
    }
};

// The names after '#' are object names and must match the setObjectName calls, such as
// ribbonPanels and ribbonAppButton in this file; a renamed widget would lose its look without any
// error.
const char* kStyleSheet = R"(
CRibbonBar { background: #f3f3f3; }
QStackedWidget#ribbonPanels { background: #fafafa; border-top: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }
QFrame#ribbonPanel { border-right: 1px solid #dadada; }
QLabel#ribbonPanelLabel { color: #555555; }
QLabel#ribbonKeyTip { background: #fffbd6; border: 1px solid #8a8a8a; padding: 0px 3px; color: black; }
QToolButton#ribbonAppButton { background: #2b579a; color: white; padding: 2px 12px; border: none; }
)";
}

// Builds quick access row, tab row and panel pages in that order, which is also the order of the
// records in m_controls and of the occurrences ControlWidget counts. The tab signals are connected
// after the pages exist, when tab bar and stack both stand at the first one.
CRibbonBar::CRibbonBar(const RibbonDesc& desc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ribbonBar"));
    // A QWidget subclass does not paint the background from its style sheet without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* quickRow = new QHBoxLayout;
    m_pQuickRow = quickRow;
    quickRow->setContentsMargins(4, 1, 4, 1);
    quickRow->setSpacing(0);
    for (const RibbonControlDesc& item : desc.quickAccess) {
        // The cast relies on the item being of a kind that CreateButton handles; a box, group or
        // label must not appear in the quick access description.
        auto* button = static_cast<QToolButton*>(CreateControl(item, this, -1, true));
        quickRow->addWidget(button);
        m_quickAccess.push_back(button);
    }
    quickRow->addStretch(1);
    outer->addLayout(quickRow);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 2, 0);
    tabRow->setSpacing(2);
    // Has to run before the next line, since it creates m_appButton, and before the key tips are
    // assigned, since it sets m_appKeyTip.
    BuildAppMenu(desc.appMenu);
    tabRow->addWidget(m_appButton);
    m_tabs = new QTabBar(this);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    for (const RibbonControlDesc& item : desc.tabRowRight) {
        QWidget* widget = CreateControl(item, this, -1);
        tabRow->addWidget(widget);
        m_tabRowRight.emplace_back(widget, item.keyTip);
    }
    m_minimizeButton = new QToolButton(this);
    m_minimizeButton->setAutoRaise(true);
    m_minimizeButton->setArrowType(Qt::UpArrow);
    m_minimizeButton->setToolTip(tr("Minimize the Ribbon"));
    connect(m_minimizeButton, &QToolButton::clicked, this, [this] { SetMinimized(!m_minimized); });
    tabRow->addWidget(m_minimizeButton);
    outer->addLayout(tabRow);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("ribbonPanels"));
    QStringList labels, fixed;
    for (size_t i = 0; i < desc.categories.size(); ++i) {
        const RibbonCategoryDesc& category = desc.categories[i];
        m_tabs->addTab(category.label);
        m_stack->addWidget(BuildCategory(category, int(i)));
        labels.append(category.label);
        fixed.append(category.keyTip);
    }
    // The application button's and tab row's fixed tips are reserved before the tabs get theirs.
    QStringList reservedLabels = labels, reservedFixed = fixed;
    // The application button takes place 0, so the tabs start at 1, followed by the right-hand
    // controls and the quick access digits. With three tabs, two controls on the right and one
    // quick button the list has 7 entries, and mid(1, 3) takes out those of the tabs.
    reservedLabels.prepend(QString());
    reservedFixed.prepend(m_appKeyTip);
    for (const auto& [widget, tip] : m_tabRowRight) {
        reservedLabels.append(QString());
        reservedFixed.append(tip);
    }
    for (size_t i = 0; i < m_quickAccess.size() && i < 9; ++i) {
        reservedLabels.append(QString());
        reservedFixed.append(QString::number(i + 1));
    }
    m_tabKeyTips = CRibbonKeyTips::Assign(reservedLabels, reservedFixed).mid(1, labels.size());
    outer->addWidget(m_stack);
    connect(m_tabs, &QTabBar::currentChanged, m_stack, &QStackedWidget::setCurrentIndex);
    connect(m_tabs, &QTabBar::currentChanged, this, &CRibbonBar::FitPanels);
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // On a minimised ribbon a click on a tab shows the panels, and a second click on the same
        // tab hides them. A click on another tab leaves them open while the page changes. The
        // index is -1 for a click beside the tabs.
        if (m_minimized && index >= 0) {
            m_peeking = !(m_peeking && index == m_tabs->currentIndex());
            m_stack->setVisible(m_peeking);
        }
    });
    connect(m_tabs, &QTabBar::tabBarDoubleClicked, this, [this](int) { SetMinimized(!m_minimized); });

    // The callback works out the tips afresh whenever it is called, so they follow the current
    // layout and the quick access buttons present at that moment.
    m_keyTips = new CRibbonKeyTips(this, [this] { return TopKeyTips(); });
    // Installed on the application because the click that ends peeking lands on some other widget,
    // whose events would not pass through the bar.
    qApp->installEventFilter(this);
}

bool CRibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    // Panels shown over a minimised ribbon go away on a click anywhere else in the window.
    if (m_peeking && event->type() == QEvent::MouseButtonPress && !QApplication::activePopupWidget()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Clicks in other windows, on the bar itself or on anything inside it leave the panels
        // open. The event is not consumed, so the widget that was clicked still reacts to it.
        if (widget && widget->window() == window() && widget != this && !isAncestorOf(widget)) {
            m_peeking = false;
            m_stack->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Defined here, where Control is a complete type, because destroying the unique_ptrs in m_controls
// needs its full definition.
CRibbonBar::~CRibbonBar() = default;

// Makes the action behind a button or menu entry. The tooltip is the described one or else the
// label; it is also kept as plain text in a property, because the visible tooltip may become
// markup when there is a description. An id of 0 leaves the action unregistered, so triggering it
// emits no command.
QAction* CRibbonBar::MakeAction(const RibbonControlDesc& desc, QObject* parent)
{
    auto* action = new QAction(desc.label, parent);
    if (!desc.icon.isEmpty())
        action->setIcon(QIcon::fromTheme(desc.icon));
    QString tip = desc.tooltip.isEmpty() ? desc.label : desc.tooltip;
    tip.remove(QLatin1Char('&'));
    action->setProperty(kTipProperty, tip);
    if (desc.description.isEmpty()) {
        action->setToolTip(tip);
    } else {
        // The text is escaped because the tooltip is rich text: a '<' in a label would otherwise
        // start a tag.
        action->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(tip.toHtmlEscaped(), desc.description.toHtmlEscaped()));
        action->setStatusTip(desc.description);
    }
    // Lets SetCommandText know later that a new label needs the two-line form as well.
    action->setProperty(kLargeProperty, desc.large);
    if (desc.large)
        action->setIconText(LargeButtonText(desc.label));
    if (desc.kind == RibbonControlKind::CheckButton)
        action->setCheckable(true);
    if (desc.id != 0)
        Register(desc.id, action);
    return action;
}

// Adds one more action to a command. The state is created on the first registration, and m_idOrder
// then lists the number once, however many actions or controls follow. A click on any of the
// actions ends in Trigger with the same id.
void CRibbonBar::Register(UINT id, QAction* action)
{
    action->setProperty(kIdProperty, id);
    if (!m_state.contains(id)) {
        m_state.insert(id, CommandState{});
        m_idOrder.push_back(id);
    }
    m_actions[id].append(action);
    connect(action, &QAction::triggered, this, [this, id, action] {
        // The update pass owns the check mark; a click must not flip it.
        if (action->isCheckable())
            action->setChecked(m_state.value(id).check != 0);
        Trigger(id);
    });
}

// Stores the record in m_controls, which owns it, and returns a raw pointer for the caller to
// complete. A control without an id is kept for its key tip but cannot be found by number.
CRibbonBar::Control* CRibbonBar::AddControl(const RibbonControlDesc& desc, int category, QWidget* widget)
{
    auto control = std::make_unique<Control>();
    control->kind = desc.kind;
    control->id = desc.id;
    control->category = category;
    control->label = desc.label;
    control->keyTip = desc.keyTip;
    control->widget = widget;
    Control* raw = control.get();
    m_controls.push_back(std::move(control));
    if (desc.id != 0) {
        m_byId[desc.id].append(raw);
        // Boxes and labels have no action and so never pass through Register; their state entry is
        // made here. For a button the entry already exists and is left alone.
        if (!m_state.contains(desc.id)) {
            m_state.insert(desc.id, CommandState{});
            m_idOrder.push_back(desc.id);
        }
    }
    return raw;
}

void CRibbonBar::Trigger(UINT id)
{
    // Boxes, galleries and colour grids call this directly and not through an action, so the
    // enabled state has to be tested here too.
    if (!m_state.value(id).enabled)
        return;
    for (const std::vector<CRibbonPanel*>& panels : m_panels)
        for (CRibbonPanel* panel : panels)
            panel->ClosePopup();
    // Choosing a command ends a temporary look at the panels. This comes before the signal, so the
    // handler finds the ribbon already folded.
    if (m_minimized && m_peeking) {
        m_peeking = false;
        m_stack->hide();
    }
    emit CommandTriggered(id);
}

// Picks the builder for a kind. Separators get no record, and neither does a group itself, though
// its members do. A kind outside the list gives null.
QWidget* CRibbonBar::CreateControl(const RibbonControlDesc& desc, QWidget* parent, int category, bool iconOnly)
{
    switch (desc.kind) {
    case RibbonControlKind::Button:
    case RibbonControlKind::CheckButton:
    case RibbonControlKind::MenuButton:
    case RibbonControlKind::SplitButton:
    case RibbonControlKind::Gallery:
    case RibbonControlKind::ColorButton:
        return CreateButton(desc, parent, category, iconOnly);
    case RibbonControlKind::FontBox:
    case RibbonControlKind::ComboBox:
    case RibbonControlKind::EditBox:
        return CreateBox(desc, parent, category);
    case RibbonControlKind::Group:
        return CreateGroup(desc, parent, category);
    case RibbonControlKind::Label: {
        auto* label = new QLabel(desc.label, parent);
        AddControl(desc, category, label);
        return label;
    }
    case RibbonControlKind::Separator: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    }
    return nullptr;
}

// Builds a tool button with its action and, where the kind or the description calls for one, a
// drop-down menu. The menu may start with a gallery or colour grid; the described items follow it
// after a separator.
QWidget* CRibbonBar::CreateButton(const RibbonControlDesc& desc, QWidget* parent, int category, bool iconOnly)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    QAction* action = MakeAction(desc, button);
    Control* control = AddControl(desc, category, button);
    control->button = button;
    control->action = action;
    // Taken before UpdateColorIcon paints over the action's image.
    control->icon = action->icon();

    const bool hasIcon = !action->icon().isNull();
    // On the quick access row iconOnly wins over large, so a command that is large on its panel
    // still gets a 16 pixel image there.
    if (desc.large && !iconOnly) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeIcon, kLargeIcon));
        button->setMinimumHeight(66);
    } else {
        button->setIconSize(QSize(kSmallIcon, kSmallIcon));
        const bool noText = iconOnly || desc.label.isEmpty();
        button->setToolButtonStyle(noText ? Qt::ToolButtonIconOnly
                                          : hasIcon ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
    }

    // A gallery without items is a plain button: its command needs no index.
    const bool gallery = desc.kind == RibbonControlKind::Gallery && desc.galleryItems > 0;
    // Menu and colour buttons get a menu even with no items, while the other kinds need items or a
    // filled gallery. A split button without items thus stays a plain button.
    const bool dropDown = !desc.items.empty() || gallery || desc.kind == RibbonControlKind::ColorButton ||
                          desc.kind == RibbonControlKind::MenuButton;
    if (dropDown) {
        auto* menu = new QMenu(button);
        if (gallery) {
            auto* grid = new CRibbonGalleryGrid(desc.galleryItems, desc.galleryColumns, desc.galleryItemSize,
                                                desc.galleryPainter, menu);
            auto* holder = new QWidgetAction(menu);
            holder->setDefaultWidget(grid);
            menu->addAction(holder);
            control->gallery = grid;
            const UINT id = desc.id;
            // The grid reports a choice itself and not as a menu entry, so the menu has to be
            // closed by hand. The command signal does not carry the index; a listener reads it
            // with GallerySelection.
            connect(grid, &CRibbonGalleryGrid::ItemChosen, this, [this, menu, id](int) {
                menu->close();
                Trigger(id);
            });
            if (!desc.items.empty())
                menu->addSeparator();
        } else if (desc.kind == RibbonControlKind::ColorButton) {
            auto* grid = new CRibbonGalleryGrid(kRibbonStandardColorCount, kRibbonColorColumns, QSize(18, 18),
                                                [](QPainter& p, const QRect& r, int index) {
                                                    p.fillRect(r, ColorrefToQColor(kRibbonStandardColors[index]));
                                                    p.setPen(Qt::gray);
                                                    p.drawRect(r.adjusted(0, 0, -1, -1));
                                                },
                                                menu);
            auto* holder = new QWidgetAction(menu);
            holder->setDefaultWidget(grid);
            menu->addAction(holder);
            control->colors = grid;
            // Marks the starting colour in the grid before the handler is connected.
            grid->SetSelection(RibbonStandardColorIndex(control->color));
            connect(grid, &CRibbonGalleryGrid::ItemChosen, this, [this, menu, control](int index) {
                menu->close();
                ChooseColor(control, kRibbonStandardColors[index]);
            });
            QAction* more = menu->addAction(tr("More Colors..."));
            connect(more, &QAction::triggered, this, [this, control] {
                const QColor chosen = QColorDialog::getColor(ColorrefToQColor(control->color), this);
                // Cancelling the dialog returns an invalid colour, which leaves the current one in
                // place and triggers nothing.
                if (chosen.isValid())
                    ChooseColor(control, QColorToColorref(chosen));
            });
            if (!desc.items.empty())
                menu->addSeparator();
            UpdateColorIcon(control);
        }
        FillMenu(menu, desc.items);
        button->setMenu(menu);
        // Split and colour buttons run their command on the main part and open the menu from the
        // arrow. The others open the menu wherever they are clicked.
        const bool split = desc.kind == RibbonControlKind::SplitButton || desc.kind == RibbonControlKind::ColorButton;
        button->setPopupMode(split ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    }
    button->setDefaultAction(action);
    return button;
}

// Builds an edit, combo or font box. None of them has an action: the field's own signal calls
// Trigger, and the listener reads the value with EditText or ComboSelection.
QWidget* CRibbonBar::CreateBox(const RibbonControlDesc& desc, QWidget* parent, int category)
{
    QWidget* field = nullptr;
    QWidget* outer = nullptr;
    Control* control = nullptr;
    QString tip = desc.tooltip.isEmpty() ? desc.label : desc.tooltip;
    tip.remove(QLatin1Char('&'));
    const UINT id = desc.id;
    if (desc.kind == RibbonControlKind::EditBox) {
        auto* edit = new QLineEdit;
        // A missing width falls back to a default for the kind: 60 for an edit box, 150 for a font
        // box and 50 for other combo boxes.
        edit->setFixedWidth(desc.width > 0 ? desc.width : 60);
        connect(edit, &QLineEdit::returnPressed, this, [this, id] { Trigger(id); });
        field = edit;
        outer = new QWidget(parent);
        auto* row = new QHBoxLayout(outer);
        row->setContentsMargins(2, 0, 0, 0);
        if (!desc.label.isEmpty()) {
            auto* label = new QLabel(desc.label, outer);
            // Makes a mnemonic in the label move the focus to the field.
            label->setBuddy(edit);
            row->addWidget(label);
        }
        edit->setParent(outer);
        row->addWidget(edit);
        control = AddControl(desc, category, outer);
        control->edit = edit;
    } else {
        QComboBox* combo = nullptr;
        if (desc.kind == RibbonControlKind::FontBox) {
            auto* fonts = new CHotFontCombo(parent);
            fonts->FillFontList();
            combo = fonts;
            combo->setFixedWidth(desc.width > 0 ? desc.width : 150);
        } else {
            combo = new QComboBox(parent);
            combo->setFixedWidth(desc.width > 0 ? desc.width : 50);
        }
        // Sent when the user picks an item and not when code changes the index, so SelectComboItem
        // and SetEditText do not trigger the command.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id](int) { Trigger(id); });
        field = outer = combo;
        control = AddControl(desc, category, combo);
        control->combo = combo;
    }
    field->setToolTip(tip);
    return outer;
}

QWidget* CRibbonBar::CreateGroup(const RibbonControlDesc& desc, QWidget* parent, int category)
{
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Members are recorded under the category, so they get enabled states and key tips like
    // controls outside a group. One without a label shows its image alone.
    for (const RibbonControlDesc& member : desc.items)
        row->addWidget(CreateControl(member, group, category, member.label.isEmpty()));
    return group;
}

// Fills a menu and calls itself for submenus. An item with items of its own becomes a submenu and,
// if it has an id, a command as well.
void CRibbonBar::FillMenu(QMenu* menu, const std::vector<RibbonControlDesc>& items)
{
    // Asks for fresh command states just before the menu appears, so its entries are up to date
    // when seen.
    connect(menu, &QMenu::aboutToShow, this, &CRibbonBar::UpdateRequested);
    bool clickableSubmenu = false;
    for (const RibbonControlDesc& item : items) {
        if (item.kind == RibbonControlKind::Separator) {
            menu->addSeparator();
            continue;
        }
        if (item.items.empty()) {
            QAction* action = MakeAction(item, menu);
            // A menu row has no room for an image-only look: it shows the tooltip instead.
            if (item.label.isEmpty())
                action->setText(action->property(kTipProperty).toString());
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut));
            // The shortcut is only shown here; the shell's accelerators own the key.
            action->setShortcutContext(Qt::WidgetShortcut);
            menu->addAction(action);
            continue;
        }
        auto* sub = new QMenu(item.label, menu);
        if (!item.icon.isEmpty())
            sub->setIcon(QIcon::fromTheme(item.icon));
        QAction* entry = menu->addMenu(sub);
        if (item.id != 0) {
            Register(item.id, entry);
            clickableSubmenu = true;
        }
        FillMenu(sub, item.items);
    }
    // One filter per menu is enough, since it looks up the entry under the mouse. Each level of
    // the recursion has its own flag, so a submenu's entries do not affect its parent. The menu
    // owns the filter.
    if (clickableSubmenu)
        menu->installEventFilter(new SubmenuClick(menu));
}

// Builds the page of one tab and appends its panels to m_panels. The calls must come in tab order,
// because the place in that vector serves as the category index later.
QWidget* CRibbonBar::BuildCategory(const RibbonCategoryDesc& desc, int category)
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    // The left and right margins of 2 add up to the 4 pixels FitPanels subtracts; the two have to
    // change together.
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(0);
    std::vector<CRibbonPanel*> panels;
    for (const RibbonPanelDesc& panelDesc : desc.panels) {
        auto* panel = new CRibbonPanel(panelDesc.label, page);
        for (const RibbonControlDesc& controlDesc : panelDesc.controls) {
            if (controlDesc.kind == RibbonControlKind::Separator) {
                panel->AddSeparator();
                continue;
            }
            QWidget* widget = CreateControl(controlDesc, panel, category);
            if (controlDesc.large)
                panel->AddLarge(widget);
            else
                panel->AddSmall(widget);
        }
        // The launcher is a registered action without a control record, so it follows the enabled
        // state of its command but gets no key tip from CategoryKeyTips.
        if (panelDesc.launcherId != 0) {
            RibbonControlDesc launcher;
            launcher.id = panelDesc.launcherId;
            launcher.label = panelDesc.label;
            launcher.icon = QStringLiteral("arrow-down");
            panel->SetLauncher(MakeAction(launcher, panel));
        }
        row->addWidget(panel);
        panels.push_back(panel);
    }
    row->addStretch(1);
    m_panels.push_back(std::move(panels));
    return page;
}

// Creates the application button and its drop-down. Entries and bottom buttons are recorded with
// category -1, which they share with the quick access and tab row controls.
void CRibbonBar::BuildAppMenu(const RibbonAppMenuDesc& desc)
{
    m_appKeyTip = desc.keyTip;
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("ribbonAppButton"));
    m_appButton->setText(desc.label);
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_appMenu = new CRibbonAppMenu(desc.recentLabel, desc.recentWidth, this);
    for (const RibbonControlDesc& item : desc.items) {
        if (item.kind == RibbonControlKind::Separator) {
            m_appMenu->AddSeparator();
            continue;
        }
        QAction* action = MakeAction(item, m_appMenu);
        QToolButton* entry = m_appMenu->AddEntry(action, item.shortcut);
        Control* control = AddControl(item, -1, entry);
        control->button = entry;
        control->action = action;
    }
    for (const RibbonControlDesc& item : desc.buttons) {
        QAction* action = MakeAction(item, m_appMenu);
        QToolButton* button = m_appMenu->AddBottomButton(action);
        Control* control = AddControl(item, -1, button);
        control->button = button;
        control->action = action;
    }
    connect(m_appButton, &QToolButton::clicked, this, [this] {
        // Comes before Popup so that the entries already show their current state when the menu
        // opens.
        emit UpdateRequested();
        m_appMenu->Popup(m_appButton);
    });
    connect(m_appMenu, &CRibbonAppMenu::RecentDocumentChosen, this, &CRibbonBar::RecentDocumentChosen);
}

// The user's way to a new colour. The colour is stored before Trigger, so a listener that calls
// Color gets the new value.
void CRibbonBar::ChooseColor(Control* control, COLORREF color)
{
    control->color = color;
    control->colors->SetSelection(RibbonStandardColorIndex(color));
    UpdateColorIcon(control);
    Trigger(control->id);
}

void CRibbonBar::UpdateColorIcon(Control* control)
{
    // The button's image gets a bar of the current colour along its bottom edge.
    const int size = control->button->iconSize().width();
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The bar is a fifth of the height but at least 3 pixels. A 16 pixel image gets a bar of 3 and
    // 13 rows for the picture; a 32 pixel one gets 6 and 26.
    const int bar = std::max(3, size / 5);
    if (!control->icon.isNull())
        control->icon.paint(&p, QRect(0, 0, size, size - bar));
    p.fillRect(QRect(0, size - bar, size, bar), ColorrefToQColor(control->color));
    // Painting must have ended before the pixmap is copied into the icon.
    p.end();
    control->action->setIcon(QIcon(pixmap));
}

// Gives the first control of that kind in order of creation. The kind matters because the same
// command may also stand on the bar as a plain button, which has neither gallery nor colour.
CRibbonBar::Control* CRibbonBar::Find(UINT id, RibbonControlKind kind) const
{
    for (Control* control : m_byId.value(id))
        if (control->kind == kind)
            return control;
    return nullptr;
}

// A control it returns has a combo or an edit field, so callers that find one missing can rely on
// the other.
CRibbonBar::Control* CRibbonBar::FindBox(UINT id) const
{
    for (Control* control : m_byId.value(id))
        if (control->combo || control->edit)
            return control;
    return nullptr;
}

// Stores the state and passes it to all actions and boxes of the command. Buttons and menu entries
// follow their action; boxes have none and are set through their widget. An unknown id is ignored.
void CRibbonBar::SetCommandEnabled(UINT id, bool enabled)
{
    auto it = m_state.find(id);
    if (it == m_state.end())
        return;
    if (it->enabled == enabled)
        return;  // the update pass sets every command on every idle: change only what changed
    it->enabled = enabled;
    for (QAction* action : m_actions.value(id))
        action->setEnabled(enabled);
    for (Control* control : m_byId.value(id))
        if (control->combo || control->edit)
            control->widget->setEnabled(enabled);
}

void CRibbonBar::SetCommandCheck(UINT id, int check)
{
    auto it = m_state.find(id);
    if (it == m_state.end())
        return;
    if (it->check == check)
        return;
    it->check = check;
    for (QAction* action : m_actions.value(id)) {
        // An action becomes checkable the first time its command is checked, so commands that are
        // never checked keep the look of plain buttons. Any value other than 0 shows as checked,
        // while CommandCheck returns the exact value.
        if (check != 0)
            action->setCheckable(true);
        action->setChecked(check != 0);
    }
}

// Changes the label but not the stored tooltip text, so CommandLabel and the tips keep the
// described wording.
void CRibbonBar::SetCommandText(UINT id, const QString& text)
{
    for (QAction* action : m_actions.value(id)) {
        action->setText(text);
        if (action->property(kLargeProperty).toBool())
            action->setIconText(LargeButtonText(text));
    }
}

void CRibbonBar::SetCommandDescription(UINT id, const QString& description)
{
    for (QAction* action : m_actions.value(id)) {
        // A description that is already there stays, whether it came from the ribbon's own
        // description or from an earlier call.
        if (!action->statusTip().isEmpty())
            continue;
        // Starts from the plain text and not from the current tooltip, which may hold markup that
        // would then be escaped into view.
        const QString tip = action->property(kTipProperty).toString();
        action->setStatusTip(description);
        action->setToolTip(QStringLiteral("<b>%1</b><br>%2").arg(tip.toHtmlEscaped(), description.toHtmlEscaped()));
    }
}

bool CRibbonBar::IsCommandEnabled(UINT id) const
{
    // The second test makes an unknown number read as disabled, whatever a default state would
    // say.
    return m_state.value(id).enabled && m_state.contains(id);
}

int CRibbonBar::CommandCheck(UINT id) const
{
    return m_state.value(id).check;
}

// No value means that the command has no gallery with items, which differs from any answer about
// the selection itself.
std::optional<int> CRibbonBar::GallerySelection(UINT id) const
{
    const Control* control = Find(id, RibbonControlKind::Gallery);
    if (!control || !control->gallery)
        return std::nullopt;
    return control->gallery->Selection();
}

bool CRibbonBar::SetGallerySelection(UINT id, int index)
{
    const Control* control = Find(id, RibbonControlKind::Gallery);
    return control && control->gallery && control->gallery->SetSelection(index);
}

std::optional<int> CRibbonBar::GalleryItemCount(UINT id) const
{
    const Control* control = Find(id, RibbonControlKind::Gallery);
    if (!control || !control->gallery)
        return std::nullopt;
    return control->gallery->Count();
}

std::optional<COLORREF> CRibbonBar::Color(UINT id) const
{
    const Control* control = Find(id, RibbonControlKind::ColorButton);
    if (!control)
        return std::nullopt;
    return control->color;
}

// The program's way to set the colour: the same steps as ChooseColor but without Trigger, so no
// command goes out.
bool CRibbonBar::SetColor(UINT id, COLORREF color)
{
    Control* control = Find(id, RibbonControlKind::ColorButton);
    if (!control)
        return false;
    control->color = color;
    control->colors->SetSelection(RibbonStandardColorIndex(color));
    UpdateColorIcon(control);
    return true;
}

bool CRibbonBar::AddComboItem(UINT id, const QString& text)
{
    const Control* control = FindBox(id);
    if (!control || !control->combo)
        return false;
    control->combo->addItem(text);
    return true;
}

bool CRibbonBar::SelectComboItem(UINT id, int index)
{
    const Control* control = FindBox(id);
    // An index of -1 is accepted and clears the selection. With three items the valid range is -1
    // to 2.
    if (!control || !control->combo || index < -1 || index >= control->combo->count())
        return false;
    control->combo->setCurrentIndex(index);
    return true;
}

std::optional<int> CRibbonBar::ComboSelection(UINT id) const
{
    const Control* control = FindBox(id);
    if (!control || !control->combo)
        return std::nullopt;
    return control->combo->currentIndex();
}

std::optional<QString> CRibbonBar::EditText(UINT id) const
{
    const Control* control = FindBox(id);
    if (!control)
        return std::nullopt;
    return control->edit ? control->edit->text() : control->combo->currentText();
}

// Puts a text into a box according to its kind. Edit fields and editable combo boxes take any
// text, a fixed list takes just a text it contains and otherwise returns false without changing
// anything.
bool CRibbonBar::SetEditText(UINT id, const QString& text)
{
    const Control* control = FindBox(id);
    if (!control)
        return false;
    if (control->edit) {
        control->edit->setText(text);
    } else if (auto* font = qobject_cast<CHotFontCombo*>(control->combo)) {
        // A family the system lacks leaves the list without a selection, its name in the field.
        font->m_strFace = CString(text);
        // The search ignores case, so "arial" selects "Arial", and gives -1 for an absent family.
        // The text is set afterwards because changing the index rewrites the field.
        font->setCurrentIndex(font->findText(text, Qt::MatchFixedString));
        font->setEditText(text);
    } else if (control->combo->isEditable()) {
        control->combo->setEditText(text);
    } else {
        const int index = control->combo->findText(text);
        if (index < 0)
            return false;
        control->combo->setCurrentIndex(index);
    }
    return true;
}

void CRibbonBar::SetRecentDocuments(const QStringList& paths)
{
    m_appMenu->SetRecentDocuments(paths);
}

int CRibbonBar::CategoryCount() const
{
    return m_tabs->count();
}

// The commands in the order of the row. A button whose action has no id contributes 0.
std::vector<UINT> CRibbonBar::QuickAccessCommands() const
{
    std::vector<UINT> ids;
    for (QToolButton* button : m_quickAccess)
        if (QAction* action = button->defaultAction())
            ids.push_back(action->property(kIdProperty).toUInt());
    return ids;
}

bool CRibbonBar::AddQuickAccessCommand(const RibbonControlDesc& desc)
{
    const std::vector<UINT> ids = QuickAccessCommands();
    // A command can stand on the row once, and an id of 0 is refused because it could be neither
    // triggered nor removed again by number.
    if (desc.id == 0 || !m_pQuickRow || std::find(ids.begin(), ids.end(), desc.id) != ids.end())
        return false;
    auto* button = static_cast<QToolButton*>(CreateControl(desc, this, -1, true));
    // A command without an image of its own takes the one it has elsewhere on the bar.
    if (QAction* action = button->defaultAction(); action && action->icon().isNull()) {
        // The list already includes the new button's own action, but that one has no image and is
        // passed over.
        for (QAction* other : m_actions.value(desc.id))
            if (!other->icon().isNull()) {
                action->setIcon(other->icon());
                break;
            }
        // A command with no image anywhere shows its label, so its button is not a blank.
        if (action->icon().isNull()) {
            if (action->text().isEmpty())
                action->setText(action->property(kTipProperty).toString());
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
    }
    // Before the stretch that ends the row.
    m_pQuickRow->insertWidget(int(m_quickAccess.size()), button);
    m_quickAccess.push_back(button);
    return true;
}

// Takes the first button with this command off the row. The command's state stays, as do its
// actions and controls elsewhere on the bar.
bool CRibbonBar::RemoveQuickAccessCommand(UINT id)
{
    for (auto it = m_quickAccess.begin(); it != m_quickAccess.end(); ++it) {
        QAction* action = (*it)->defaultAction();
        if (!action || action->property(kIdProperty).toUInt() != id)
            continue;
        QToolButton* button = *it;
        m_quickAccess.erase(it);
        // Without this, the next state change would reach an action that dies with its button.
        m_actions[id].removeAll(action);
        // The control goes with its button, so nothing reaches the deleted widgets.
        QList<Control*>& byId = m_byId[id];
        for (auto c = m_controls.begin(); c != m_controls.end(); ++c)
            if ((*c)->button == button) {
                // The pointer leaves the list before the next line frees the record it points to.
                byId.removeAll(c->get());
                m_controls.erase(c);
                break;
            }
        // Hidden at once but deleted later, so a removal that starts from the button's own signal
        // can still return through it.
        button->hide();
        button->deleteLater();
        return true;
    }
    return false;
}

// Gives the plain tooltip text of the first action that has any, which is the label without its
// ampersands when no tooltip was described. A command that has only boxes gives an empty string.
QString CRibbonBar::CommandLabel(UINT id) const
{
    for (QAction* action : m_actions.value(id)) {
        const QString tip = action->property(kTipProperty).toString();
        if (!tip.isEmpty())
            return tip;
    }
    return QString();
}

QString CRibbonBar::CategoryLabel(int index) const
{
    return m_tabs->tabText(index);
}

int CRibbonBar::ActiveCategory() const
{
    return m_tabs->currentIndex();
}

// Makes the panels of one page fit the width. It runs for a page when that becomes current and for
// the current page on a resize; pages out of sight wait for their turn.
void CRibbonBar::FitPanels(int index)
{
    if (index < 0 || index >= int(m_panels.size()) || !m_stack)
        return;
    const std::vector<CRibbonPanel*>& panels = m_panels[size_t(index)];
    // The page's side margins.
    const int available = m_stack->width() - 4;
    auto needed = [&panels] {
        int width = 0;
        for (CRibbonPanel* panel : panels)
            width += panel->sizeHint().width();
        return width;
    };
    // All panels open again first, so a wider window brings back what a narrower one folded.
    for (CRibbonPanel* panel : panels)
        panel->SetCollapsed(false);
    // Folds from the right and measures again after each step. With panels of 300, 200 and 150 in
    // 600 pixels the total of 650 is too wide; if the last shrinks to 60, the total is 560 and the
    // other two stay open. Panels that would save no room are skipped.
    for (auto it = panels.rbegin(); it != panels.rend() && needed() > available; ++it)
        if ((*it)->CollapsingSavesRoom())
            (*it)->SetCollapsed(true);
}

void CRibbonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize that arrives before the tabs exist passes -1, which FitPanels turns away.
    FitPanels(m_tabs ? m_tabs->currentIndex() : -1);
}

void CRibbonBar::SetActiveCategory(int index)
{
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

std::vector<CRibbonPanel*> CRibbonBar::Panels(int index) const
{
    return index >= 0 && size_t(index) < m_panels.size() ? m_panels[size_t(index)] : std::vector<CRibbonPanel*>{};
}

// Either direction ends peeking, so panels shown for a moment do not outlive the change of mode.
void CRibbonBar::SetMinimized(bool minimized)
{
    m_minimized = minimized;
    m_peeking = false;
    m_stack->setVisible(!minimized);
    m_minimizeButton->setArrowType(minimized ? Qt::DownArrow : Qt::UpArrow);
    m_minimizeButton->setToolTip(minimized ? tr("Expand the Ribbon") : tr("Minimize the Ribbon"));
}

bool CRibbonBar::PanelsShown() const
{
    // Asks for the stack's own hidden flag, so the answer also holds while the window itself is
    // not on screen. It is true while peeking too.
    return !m_stack->isHidden();
}

void CRibbonBar::ShowKeyTips()
{
    m_keyTips->Show(TopKeyTips(), true);
}

void CRibbonBar::HideKeyTips()
{
    m_keyTips->Hide();
}

// Occurrences count from 0 in order of creation, so a command on the quick access row has that
// button first if it was there from the start. For an edit box the result is the holder with the
// label.
QWidget* CRibbonBar::ControlWidget(UINT id, int occurrence) const
{
    const QList<Control*> controls = m_byId.value(id);
    return occurrence >= 0 && occurrence < controls.size() ? controls[occurrence]->widget : nullptr;
}

QRect CRibbonBar::RectIn(QWidget* widget) const
{
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

// Tips of the first level: application button, up to nine quick access digits, tabs and the
// right-hand controls. Running the tip of the application button or of a tab leads on to a second
// level.
std::vector<RibbonKeyTip> CRibbonBar::TopKeyTips()
{
    std::vector<RibbonKeyTip> tips;
    tips.push_back({m_appKeyTip.isEmpty() ? QStringLiteral("F") : m_appKeyTip.toUpper(), RectIn(m_appButton), [this] {
                        // The click comes first because it opens the menu, and the tips of the
                        // next line are placed by the positions of its buttons.
                        m_appButton->click();
                        m_keyTips->Show(AppMenuKeyTips(), false, m_appMenu);
                    }});
    for (size_t i = 0; i < m_quickAccess.size() && i < 9; ++i) {
        QToolButton* button = m_quickAccess[i];
        tips.push_back({QString::number(i + 1), RectIn(button), [button] { button->click(); }});
    }
    for (int i = 0; i < m_tabs->count(); ++i)
        tips.push_back({m_tabKeyTips.value(i), m_tabs->tabRect(i).translated(m_tabs->mapTo(this, QPoint(0, 0))),
                        [this, i] {
                            SetActiveCategory(i);
                            // The panels of a minimised ribbon must be visible before tips can be
                            // placed on their controls.
                            if (m_minimized) {
                                m_peeking = true;
                                m_stack->show();
                            }
                            m_keyTips->Show(CategoryKeyTips(i), false);
                        }});
    for (const auto& [widget, tip] : m_tabRowRight) {
        if (tip.isEmpty())
            continue;
        auto* button = qobject_cast<QToolButton*>(widget);
        // showMenu does not return until the menu is closed. The zero timer lets the tip's handler
        // finish first and opens the menu from the event loop.
        tips.push_back({tip.toUpper(), RectIn(widget), [button] {
                            if (button && button->menu())
                                QTimer::singleShot(0, button, &QToolButton::showMenu);
                            else if (button)
                                button->click();
                        }});
    }
    return tips;
}

std::vector<RibbonKeyTip> CRibbonBar::AppMenuKeyTips()
{
    // Recent documents answer to their digits, the entries and buttons to their letters.
    QStringList labels, fixed;
    std::vector<QToolButton*> buttons;
    // Stops at the first null, so it takes at most nine documents and fewer when the list is
    // shorter.
    for (int i = 0; i < 9 && m_appMenu->RecentButton(i); ++i) {
        buttons.push_back(m_appMenu->RecentButton(i));
        labels.append(QString());
        fixed.append(QString::number(i + 1));
    }
    // Category -1 also covers quick access and tab row controls; the test of the button's window
    // keeps those outside the drop-down away.
    for (const std::unique_ptr<Control>& control : m_controls)
        if (control->category == -1 && control->button && control->button->window() == m_appMenu) {
            buttons.push_back(control->button);
            labels.append(control->label);
            fixed.append(control->keyTip);
        }
    const QStringList assigned = CRibbonKeyTips::Assign(labels, fixed);
    std::vector<RibbonKeyTip> tips;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QToolButton* button = buttons[i];
        // Measured in the menu and not in the bar, since these tips are shown on m_appMenu.
        tips.push_back({assigned[int(i)], QRect(button->mapTo(m_appMenu, QPoint(0, 0)), button->size()),
                        [button] { button->click(); }});
    }
    return tips;
}

std::vector<RibbonKeyTip> CRibbonBar::CategoryKeyTips(int category)
{
    std::vector<Control*> controls;
    QStringList labels, fixed;
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (control->category != category || !control->widget)
            continue;
        controls.push_back(control.get());
        // Key letters come from the label. A button with just an image falls back on its tooltip
        // text and a combo box on its field's tooltip, so they can get a letter as well.
        QString label = control->label;
        if (label.isEmpty() && control->action)
            label = control->action->property(kTipProperty).toString();
        else if (label.isEmpty() && control->combo)
            label = control->combo->toolTip();
        labels.append(label);
        fixed.append(control->keyTip);
    }
    const QStringList assigned = CRibbonKeyTips::Assign(labels, fixed);
    std::vector<RibbonKeyTip> tips;
    for (size_t i = 0; i < controls.size(); ++i) {
        Control* control = controls[i];
        // A button that is all menu opens it, while a split button is clicked and runs its main
        // command. A combo box takes the focus and drops down its list; an edit field gets its
        // text selected, ready to be typed over.
        tips.push_back({assigned[int(i)], RectIn(control->widget), [control] {
                            if (control->button && control->button->popupMode() == QToolButton::InstantPopup &&
                                control->button->menu())
                                QTimer::singleShot(0, control->button, &QToolButton::showMenu);
                            else if (control->button)
                                control->button->click();
                            else if (control->combo) {
                                control->combo->setFocus();
                                QTimer::singleShot(0, control->combo, &QComboBox::showPopup);
                            } else if (control->edit) {
                                control->edit->setFocus();
                                control->edit->selectAll();
                            }
                        }});
    }
    return tips;
}
