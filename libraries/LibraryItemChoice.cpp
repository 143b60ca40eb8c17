/*
 * Maps a library choice to the tool fields of a CZeltoView by one of two routes: fixed rules in
 * the Choose functions, or a data row that ApplyTable finds and ApplyArm writes. ChooseLibraryItem
 * is the entry and branches on the group. Fields that a route does not write keep their value from
 * the previous choice, so the state on the view builds up over choices. Where a group function and
 * a row both write m_nToolGroup, the row is applied later and wins.
 */
#include "libraries/LibraryItemChoice.h"

#include "core/AppFolder.h"
#include "libraries/LibraryItemArms.h"
#include "platform/mfc/FormatText.h"
#include "view/CZeltoView.h"

#include <QDate>

namespace {
// ---------------------------------------------------------------- tool-state writers

void ArmConnector(CZeltoView& v, int32_t mode, int32_t type, int32_t kind)
{
    // m_nToolCategory is left alone here; a caller that needs one writes it itself, as page 0 of
    // ChooseConnectorPage and the table rows do.
    v.m_nToolMode = mode;
    v.m_nToolGroup = 2;
    v.m_nToolConnectorType = type;
    v.m_nToolKind = kind;
}

void ArmShape(CZeltoView& v, int32_t group, int32_t category, int32_t kind)
{
    v.m_nToolMode = 3;
    v.m_nToolGroup = group;
    v.m_nToolCategory = category;
    v.m_nToolKind = kind;
}

void ArmCurve(CZeltoView& v, int32_t category, int32_t kind)
{
    v.m_nToolMode = 2;
    v.m_nToolGroup = 3;
    v.m_nToolCategory = category;
    v.m_nToolKind = kind;
}

void ArmTemplate(CZeltoView& v, int32_t command)
{
    v.m_nToolMode = 14;
    v.m_nToolCommand = command;
}

void ArmPicture(CZeltoView& v, const QString& relative)
{
    v.m_nToolMode = 5;
    v.m_strPendingImage = LibraryFilePath(relative);
}

// One row of a page table for `item`.
void ApplyArm(CZeltoView& v, const ItemArm& row, int32_t item)
{
    // Counted from the row's own first item, so the row must cover `item`. In a row for items
    // 12-20 with values 40-48, item 15 has offset 3 and gets 43.
    const int32_t off = item - row.nFirst;
    const int32_t value = ItemArm::At(row.nValueFirst, row.nValueLast, off);
    const int32_t second = ItemArm::At(row.nKindFirst, row.nKindLast, off);
    switch (row.kind) {
    case ItemArmKind::Template:
        ArmTemplate(v, value);
        break;
    case ItemArmKind::TemplateKeep:
        v.m_nToolMode = 14;
        break;
    case ItemArmKind::Connector:
    case ItemArmKind::Line:
        // The marker is tested on the row because At would pass -2 through as if it were a kind.
        // With it, a connector of type 105 also gets kind 105.
        ArmConnector(v, row.kind == ItemArmKind::Line ? 17 : 2, value, row.nKindFirst == ItemArm::kSameAsType ? value : second);
        if (row.nCategory != ItemArm::kKeep)
            v.m_nToolCategory = row.nCategory;
        break;
    case ItemArmKind::Shape:
        ArmShape(v, second, row.nCategory, value);
        // The colour is written for Filled rows only. Unfilled clears the flag but leaves the last
        // colour, and Keep touches neither.
        if (row.fill == ItemFill::Filled) {
            v.m_bNewShapeFilled = TRUE;
            v.m_clrNewFill = row.clrFill;
        } else if (row.fill == ItemFill::Unfilled) {
            v.m_bNewShapeFilled = FALSE;
        }
        break;
    case ItemArmKind::Curve:
        ArmCurve(v, row.nCategory, second);
        break;
    case ItemArmKind::Text:
        v.m_nToolMode = 6;
        v.m_nTextToolVariant = second;
        break;
    case ItemArmKind::Character:
        v.m_nToolMode = 10;
        v.m_nToolGroup = 20;
        v.m_strToolFontName = CString(u"Symbol");
        v.m_nToolCharCode = value;
        break;
    case ItemArmKind::Symbol:
        v.m_nToolMode = 8;
        v.m_strPendingSymbolFile = LibraryFilePath(QString::fromUtf16(row.pszFile));
        v.m_nPendingSymbolId = value;
        break;
    }
    // Must stay after the switch: the connector, shape, curve and character branches write a group
    // of their own, which this one replaces.
    if (row.nGroup != ItemArm::kKeep)
        v.m_nToolGroup = row.nGroup;
}

// The table row of (group, page) for `item`, applied; false when the page has no table or
// no row for the item.
bool ApplyTable(CZeltoView& v, int32_t group, int32_t page, int32_t item, ItemArmKind* kind = nullptr)
{
    const PageItemArms* table = FindPageItemArms(group, page);
    const ItemArm* row = table ? FindItemArm(*table, item) : nullptr;
    if (!row)
        return false;
    // `kind` is filled only on success; on false neither the view nor the caller's variable has
    // changed.
    ApplyArm(v, *row, item);
    if (kind)
        *kind = row->kind;
    return true;
}

// ---------------------------------------------------------------- groups by rule

void ChooseConnectorPage(CZeltoView& v, int32_t page, int32_t i)
{
    // Item 0 gives type 120 on page 0 and type 103 on page 1, with kind 1 on both. Page 1 keeps
    // the category armed before, and other pages write nothing.
    if (page == 0) {
        v.m_nToolCategory = 2;
        ArmConnector(v, 2, 120 + i, i + 1);
    } else if (page == 1) {
        ArmConnector(v, 2, 103 + i, i + 1);
    }
}

void ChooseCommonShape(CZeltoView& v, int32_t group, int32_t page, int32_t i)
{
    // The cause-and-effect items are callout kinds.
    if (page == 31)
        ArmShape(v, group, 72, i + 19);
    else
        ArmShape(v, group, page, i + 1);
}

struct FloorPlanBase {
    int32_t nPage;
    int32_t nBase;
};
// The kind that item 0 of each page maps to; the items after it count up, so item 3 of page 12 is
// kind 53. Kinds run through all the pages, so a page with more items than the gap to the next
// base would run into that page's kinds: page 11 has room for 49.
constexpr FloorPlanBase kFloorPlanBases[] = {{11, 1}, {12, 50}, {13, 81}, {15, 121}, {16, 161}, {17, 196}, {18, 230}};

void ChooseFloorPlan(CZeltoView& v, int32_t page, int32_t i)
{
    for (const FloorPlanBase& b : kFloorPlanBases)
        if (b.nPage == page)
            ArmShape(v, 6, page, b.nBase + i);
}

struct PictureFolder {
    int32_t nPage;
    const char16_t* pszFolder;
};
constexpr PictureFolder kNetworkFolders[] = {
    {61, u"Icons/Computer/"},
    {62, u"Icons/Network/"},
    {63, u"Icons/Accessory/"},
};

QString NumberedPicture(const char16_t* folder, int32_t i)
{
    // Files are numbered from 1, so item 0 is "1.png". The folder text has to end with "/", since
    // none is added here.
    return QString::fromUtf16(folder) + FormatString(u"%d.png", i + 1);
}

void ChooseNetwork(CZeltoView& v, int32_t page, int32_t i)
{
    v.m_bGestureActive = FALSE;
    v.m_nToolGroup = 7;
    // A page without a folder still gets group 7 but keeps the earlier mode and picture.
    for (const PictureFolder& f : kNetworkFolders)
        if (f.nPage == page)
            ArmPicture(v, NumberedPicture(f.pszFolder, i));
}

void ChooseScience(CZeltoView& v, int32_t page, int32_t i)
{
    v.m_nToolGroup = 8;
    ItemArmKind kind{};
    // The result of ApplyTable has to be tested first: the zero value of `kind` is Template, so
    // without a row the comparison alone would succeed.
    if (ApplyTable(v, 8, page, i, &kind) && kind == ItemArmKind::Template)
        v.m_bGestureActive = FALSE;
}

void ChooseChart(CZeltoView& v, int32_t page, int32_t i)
{
    v.m_bGestureActive = FALSE;
    // Page 1 continues the chart types at 22, so its item 2 is type 24; on other pages the item
    // index is the type.
    v.m_nNewChartType = page == 1 ? i + 22 : i;
    v.m_nToolMode = 16;
    v.m_nToolGroup = 11;
}

void ChooseTable(CZeltoView& v, int32_t i)
{
    v.m_bGestureActive = FALSE;
    // Only item 0 has a special command; item 3 arms command 3.
    v.m_nToolCommand = i == 0 ? 752 : i;
    v.m_nToolMode = 15;
    v.m_nToolGroup = 13;
}

// Text art: style, sub-style, effect and variant by page and item; -1 is not written.
struct TextArtItem {
    int8_t nPage;
    int8_t nItem;
    int8_t nStyle;
    int8_t nSubStyle;
    int8_t nEffect;
    int8_t nVariant;
};
constexpr TextArtItem kTextArtItems[] = {
    {0, 0, 1, 0, 0, -1},    {0, 1, 2, 0, 0, -1},    {0, 2, 3, 0, 0, -1},    {0, 3, 19, 0, 0, -1},
    {0, 4, 20, 0, 0, -1},   {0, 5, 1, 0, 8, -1},    {0, 6, 1, 0, 11, 0},    {0, 7, 1, 0, 11, 1},
    {0, 8, 1, 0, 11, 2},    {0, 9, 1, 0, 12, -1},   {0, 10, 1, 0, 13, -1},  {0, 11, 1, 0, 14, -1},
    {0, 12, 1, 0, 7, -1},
    {1, 0, 22, 11, -1, -1}, {1, 1, 22, 19, -1, -1}, {1, 2, 22, 21, -1, -1}, {1, 3, 22, 26, -1, -1},
    {1, 4, 22, 25, -1, -1}, {1, 5, 22, 13, -1, -1}, {1, 6, 22, 12, -1, -1}, {1, 7, 22, 16, -1, -1},
    {1, 8, 22, 15, -1, -1}, {1, 9, 22, 18, -1, -1}, {1, 10, 22, 17, -1, -1}, {1, 11, 22, 23, -1, -1},
    {1, 12, 22, 24, -1, -1}, {1, 13, 22, 20, -1, -1}, {1, 14, 22, 22, -1, -1}, {1, 15, 22, 30, -1, -1},
    {1, 16, 22, 29, -1, -1}, {1, 17, 22, 27, -1, -1}, {1, 18, 22, 28, -1, -1}, {1, 19, 21, 7, -1, -1},
    {1, 20, 21, 10, -1, -1},
    {2, 0, 4, 0, 0, -1},    {2, 1, 5, 0, 0, -1},    {2, 2, 7, 0, 0, -1},    {2, 3, 8, 0, 0, -1},
    {2, 4, 9, 0, 0, -1},    {2, 5, 10, 0, 0, -1},   {2, 6, 11, 0, 0, -1},   {2, 7, 12, 0, 0, -1},
    {2, 8, 13, 0, 0, -1},   {2, 9, 14, 0, 0, -1},   {2, 10, 15, 0, 0, -1},  {2, 11, 16, 0, 0, -1},
};

void ChooseTextArt(CZeltoView& v, int32_t page, int32_t i)
{
    v.m_nToolMode = 13;
    v.m_nToolGroup = 14;
    for (const TextArtItem& t : kTextArtItems)
        if (t.nPage == page && t.nItem == i) {
            v.m_nNewArtStyle = t.nStyle;
            v.m_nNewArtSubStyle = t.nSubStyle;
            // Only effect and variant are tested for -1; style and sub-style are written for each
            // match. Item 6 of page 0 sets style 1, sub-style 0, effect 11 and variant 0, while
            // page 1 items leave the earlier effect in place.
            if (t.nEffect >= 0)
                v.m_nNewArtEffect = t.nEffect;
            if (t.nVariant >= 0)
                v.m_nNewArtEffectVariant = t.nVariant;
        }
}

// Page 79 is absent because ChooseMap handles it before it searches this table.
constexpr PictureFolder kMapFolders[] = {
    {73, u"Svg/map/Asia/"},          {74, u"SVG/map/Africa/"}, {75, u"Svg/map/NorthAmerica/"},
    {76, u"Svg/map/SouthAmerica/"}, {77, u"Svg/map/Oceanian/"}, {78, u"Svg/map/Eroup/"},
    {80, u"Svg/map/world/"},
};

void ChooseMap(CZeltoView& v, int32_t page, int32_t i, const CStringArray& names, LibraryChoiceState& state)
{
    v.m_bGestureActive = FALSE;
    v.m_nToolGroup = 15;
    if (page == 67) {
        ArmPicture(v, NumberedPicture(u"Icons/DirectionalMap/", i));
        return;
    }
    if (page == 68) {
        ArmShape(v, 15, 68, i + 1);
        return;
    }
    if (page == 79) {
        ArmPicture(v, NumberedPicture(u"Icons/Global/", i));
        return;
    }
    for (const PictureFolder& f : kMapFolders)
        if (f.nPage == page) {
            // The item's name is the file's name; a name the list lacks reads as empty.
            v.m_nToolMode = 9;
            state.strMapFile = LibraryFilePath(QString::fromUtf16(f.pszFolder) + names.GetAt(i).ToQString() + QStringLiteral(".svg"));
            // The same path goes to the pane's state and to the view, so the pane still knows the
            // last map after the view is armed with something else.
            v.m_strPendingFile = state.strMapFile;
        }
}

void ChooseCalendar(CZeltoView& v, int32_t i, LibraryChoiceState& state)
{
    // An empty function counts as false, which selects the local clock. The year is kept in the
    // pane's state as well as on the view.
    state.nYear = state.currentYear ? state.currentYear() : QDate::currentDate().year();
    v.m_nToolMode = 12;
    v.m_nToolGroup = 17;
    v.m_nNewCalendarYear = state.nYear;
    switch (i) {
    case 0:
        v.m_nToolKind = 3;
        v.m_nNewCalendarMonth = 0;
        break;
    case 1:
        v.m_nToolKind = 1;
        v.m_nNewCalendarMonth = 0;
        break;
    default:
        // The layouts "4x3" and the twelve single months.
        if (i <= 14) {
            v.m_nToolKind = 2;
            // Item 2 is month 0, and items 3 to 14 are months 1 to 12. Beyond 14, kind and month
            // stay as they were, though mode, group and year are already written.
            v.m_nNewCalendarMonth = i == 2 ? 0 : i - 2;
        }
        break;
    }
}

void ChooseDiagram(CZeltoView& v, int32_t group, int32_t page, int32_t i)
{
    switch (group) {
    case 9:
        v.m_nToolGroup = 9;
        ApplyTable(v, 9, page, i);
        break;
    case 12:
        v.m_bGestureActive = FALSE;
        v.m_nToolGroup = 12;
        if (page < 22 || page > 113)
            return;
        // Set before the lookup, so an item without a row still arms mode 14 with the command from
        // before; a row that is found may replace the mode.
        v.m_nToolMode = 14;
        ApplyTable(v, 12, page, i);
        break;
    case 18:
        // The table is looked up under 18, but the view gets group 12 unless the row writes
        // another. Group 19 works the same way and also clears m_bGestureActive.
        v.m_nToolGroup = 12;
        ApplyTable(v, 18, page, i);
        break;
    case 19:
        v.m_bGestureActive = FALSE;
        v.m_nToolGroup = 12;
        ApplyTable(v, 19, page, i);
        break;
    default:
        break;
    }
}
}

CString LibraryFilePath(const QString& relative) { return CString(AppPathForRead(relative)); }

void ChooseLibraryItem(CZeltoView& view, int32_t group, int32_t page, int32_t item, const CStringArray& names,
                       LibraryChoiceState& state)
{
    if (item < 0)
        return;
    // Reset for every item of 0 or more, even when the page then matches no rule.
    view.m_nPendingBrushStyle = 0;
    switch (group) {
    case 2: ChooseConnectorPage(view, page, item); break;
    case 3: ArmCurve(view, page, item + 1); break;
    case 5:
        if (page == 9 || page == 10) {
            view.m_nToolCategory = page;
            view.m_nToolKind = item + 1;
            view.m_nToolMode = 2;
            view.m_nToolGroup = 5;
        }
        break;
    case 6: ChooseFloorPlan(view, page, item); break;
    case 7: ChooseNetwork(view, page, item); break;
    case 8: ChooseScience(view, page, item); break;
    case 9:
    case 12:
    case 18:
    case 19: ChooseDiagram(view, group, page, item); break;
    case 11: ChooseChart(view, page, item); break;
    case 13: ChooseTable(view, item); break;
    case 14: ChooseTextArt(view, page, item); break;
    case 15: ChooseMap(view, page, item, names, state); break;
    case 16:
        view.m_nToolMode = 6;
        view.m_nTextToolVariant = item == 0 ? 0 : 1;
        break;
    case 17: ChooseCalendar(view, item, state); break;
    // Groups without a case are passed on as the shape group, with the page as category.
    default: ChooseCommonShape(view, group, page, item); break;
    }
}
