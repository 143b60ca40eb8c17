#pragma once
// The data a ribbon is built from: categories of panels of controls, the application menu,
// the quick access toolbar and the elements at the right end of the tab row. The bar builds
// every widget from this tree; nothing is wired per control.
#include "platform/mfc/WinTypes.h"

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QRect;

enum class RibbonControlKind {
    Button,       // plain button; large or small
    CheckButton,  // button that shows the check state of its command
    MenuButton,   // drop-down of entries; the button itself only opens it
    SplitButton,  // the button part runs the command, the arrow opens the entries
    Gallery,      // drop-down grid of picture items, then further entries
    ColorButton,  // runs the command with the chosen colour; palette drop-down, then entries
    FontBox,      // editable list of font families
    ComboBox,     // list of text items with a selected index
    EditBox,      // one-line text, with its label in front
    Label,        // text only
    Separator,    // a line between columns (in a panel) or entries (in a menu)
    Group,        // controls side by side without labels
};

// Paints gallery item `index` into `rect`.
using RibbonPreviewPainter = std::function<void(QPainter& painter, const QRect& rect, int index)>;

struct RibbonControlDesc {
    RibbonControlKind kind = RibbonControlKind::Button;
    QString label;     // may hold '&' for the mnemonic; empty shows the image only
    UINT id = 0;       // 0: no command
    QString icon;      // freedesktop icon-theme name; empty for none
    bool large = false;
    QString tooltip;   // empty: the label
    QString description;  // longer text below the tooltip, also the status-bar text
    QString shortcut;  // text shown at the right of a menu entry ("CTRL+B")
    QString keyTip;    // empty: assigned from the label
    int width = 0;     // boxes: width of the field in pixels, 0 for the default
    // Galleries: number of items, columns of the drop-down grid, item size and painter.
    int galleryItems = 0;
    int galleryColumns = 4;
    QSize galleryItemSize{48, 48};
    RibbonPreviewPainter galleryPainter;
    // Drop-down entries (menu, split, gallery and colour buttons), group members, or the
    // nested entries of a menu entry.
    std::vector<RibbonControlDesc> items;
};

struct RibbonPanelDesc {
    QString label;
    UINT launcherId = 0;  // 0: no launcher button in the label row
    std::vector<RibbonControlDesc> controls;
};

struct RibbonCategoryDesc {
    QString label;
    QString keyTip;  // empty: assigned from the label
    std::vector<RibbonPanelDesc> panels;
};

struct RibbonAppMenuDesc {
    QString label;     // text of the application button
    UINT id = 0;       // the application button's own command (not emitted: it opens the menu)
    QString keyTip;
    std::vector<RibbonControlDesc> items;    // entries of the left column
    QString recentLabel;                     // caption of the recent-document list; empty for none
    int recentWidth = 300;
    std::vector<RibbonControlDesc> buttons;  // buttons along the bottom edge
};

struct RibbonDesc {
    RibbonAppMenuDesc appMenu;
    std::vector<RibbonControlDesc> quickAccess;  // small image buttons above the tabs
    std::vector<RibbonControlDesc> tabRowRight;  // elements at the right end of the tab row
    std::vector<RibbonCategoryDesc> categories;
};
