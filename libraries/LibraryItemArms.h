#pragma once
// What each item of the diagram and science pages arms, as data: rows of item ranges, each
// with the tool it arms and the values it hands over. A range such as items 0-11, template
// 611-622 maps item 0 to 611, item 1 to 612 and so on; a range of one value gives every item
// of the range that value.
#include "platform/mfc/Colorref.h"

#include <cstdint>
#include <span>

enum class ItemArmKind : uint8_t {
    Template,     // mode 14 with a template kind
    TemplateKeep, // mode 14, the template kind armed before stays
    Connector,    // mode 2, group 2, connector type and kind
    Line,         // the same with mode 17, placed at the click point
    Shape,        // mode 3 with group, category and kind
    Curve,        // mode 2, group 3, category and kind
    Text,         // mode 6 with a text-tool variant
    Character,    // mode 10, group 20, a character of the "Symbol" font
    Symbol,       // mode 8, a record of a symbol library file
};

enum class ItemFill : uint8_t { Keep, Filled, Unfilled };

struct ItemArm {
    static constexpr int32_t kKeep = -1;       // the field stays as it was
    static constexpr int32_t kSameAsType = -2; // a connector's kind is its type
    int16_t nFirst;
    int16_t nLast;
    ItemArmKind kind;
    int32_t nValueFirst; // template, connector type, shape kind, character code, record index
    int32_t nValueLast;
    int32_t nKindFirst;  // connector kind; shape group; curve kind; text variant
    int32_t nKindLast;
    int32_t nCategory;   // shape or curve category, connector category; kKeep
    int32_t nGroup;      // group written besides the tool's own; kKeep
    ItemFill fill;
    COLORREF clrFill;
    const char16_t* pszFile; // symbol library file below the program folder

    // The value of a range for `item`: grows with the item when the range spans values.
    static constexpr int32_t At(int32_t first, int32_t last, int32_t offset) { return last > first ? first + offset : first; }
};

struct PageItemArms {
    int32_t nGroup;
    int32_t nPage;
    int32_t nItems;
    std::span<const ItemArm> rows;
};

// The table of a page that arms by table; null for pages that arm by rule.
const PageItemArms* FindPageItemArms(int32_t group, int32_t page);
std::span<const PageItemArms> AllPageItemArms();
// The row that covers `item`; null when none does.
const ItemArm* FindItemArm(const PageItemArms& page, int32_t item);
