#include "core/AppFolder.h"
#include "libraries/LibraryItemArms.h"
#include "libraries/LibraryItemChoice.h"
#include "libraries/ShapeLibraryNames.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
constexpr int32_t kAny = -99; // the field is not checked

// The tool state a choice writes, field by field.
struct Armed {
    int32_t mode = kAny, group = kAny, category = kAny, kind = kAny, command = kAny, chart = kAny, connector = kAny;
    int32_t code = kAny, month = kAny, variant = kAny;
    const char16_t* file = nullptr; // the end of the picture, SVG or symbol file armed
};

struct Chooser {
    CZeltoView view;
    int32_t year = 2014;
    CString mapFile;
    std::function<int32_t()> clock = [] { return 2031; };

    void Choose(int32_t group, int32_t page, int32_t item)
    {
        CStringArray names;
        CString title;
        LoadShapeLibraryNames(group, page, names, title);
        // A page load makes the page id the category before any choice.
        view.m_nToolCategory = page;
        LibraryChoiceState state{year, mapFile, clock};
        ChooseLibraryItem(view, group, page, item, names, state);
    }
};

QString ArmedFile(const CZeltoView& v)
{
    switch (v.m_nToolMode) {
    case 5: return v.m_strPendingImage.ToQString();
    case 8: return v.m_strPendingSymbolFile.ToQString();
    case 9: return v.m_strPendingFile.ToQString();
    default: return {};
    }
}

void Expect(const CZeltoView& v, const Armed& a, const std::string& where)
{
    const auto check = [&](int32_t want, int32_t got, const char* field) {
        if (want != kAny) {
            EXPECT_EQ(got, want) << where << " " << field;
        }
    };
    check(a.mode, v.m_nToolMode, "mode");
    check(a.group, v.m_nToolGroup, "group");
    check(a.category, v.m_nToolCategory, "category");
    check(a.kind, v.m_nToolKind, "kind");
    check(a.command, v.m_nToolCommand, "template");
    check(a.chart, v.m_nNewChartType, "chart type");
    check(a.connector, v.m_nToolConnectorType, "connector type");
    check(a.code, v.m_nToolCharCode, "character");
    check(a.month, v.m_nNewCalendarMonth, "month");
    check(a.variant, v.m_nTextToolVariant, "text variant");
    if (a.file) {
        EXPECT_TRUE(ArmedFile(v).endsWith(QString::fromUtf16(a.file), Qt::CaseInsensitive))
            << where << " file " << ArmedFile(v).toStdString();
    }
}

// (group, page, item) and what it arms, worked out by hand from the page tables.
struct Case {
    int32_t group, page, item;
    Armed armed;
};

TEST(LibraryItemChoice, ItemsArmTheirTools)
{
    const Case cases[] = {
        // Connectors and dimension lines keep the page's category unless told.
        {2, 0, 4, {.mode = 2, .group = 2, .category = 2, .kind = 5, .connector = 124}},
        {2, 1, 0, {.mode = 2, .group = 2, .category = 1, .kind = 1, .connector = 103}},
        {3, 3, 11, {.mode = 2, .group = 3, .category = 3, .kind = 12}},
        {4, 1, 0, {.mode = 3, .group = 4, .category = 1, .kind = 1}},
        {4, 3, 27, {.mode = 3, .group = 4, .category = 3, .kind = 28}},
        {4, 31, 0, {.mode = 3, .group = 4, .category = 72, .kind = 19}},
        {4, 31, 14, {.mode = 3, .group = 4, .category = 72, .kind = 33}},
        {10, 6, 2, {.mode = 3, .group = 10, .category = 6, .kind = 3}},
        {5, 10, 3, {.mode = 2, .group = 5, .category = 10, .kind = 4}},
        {6, 12, 0, {.mode = 3, .group = 6, .category = 12, .kind = 50}},
        {6, 18, 19, {.mode = 3, .group = 6, .category = 18, .kind = 249}},
        {7, 62, 2, {.mode = 5, .group = 7, .file = u"Icons/Network/3.png"}},
        {15, 67, 4, {.mode = 5, .group = 15, .file = u"Icons/DirectionalMap/5.png"}},
        {15, 68, 27, {.mode = 3, .group = 15, .category = 68, .kind = 28}},
        {15, 79, 8, {.mode = 5, .group = 15, .file = u"Icons/Global/9.png"}},
        {15, 73, 2, {.mode = 9, .group = 15, .file = u"Svg/map/Asia/CostaRica.svg"}},
        {15, 74, 4, {.mode = 9, .group = 15, .file = u"map/Africa/MoroccoWesternSahara.svg"}},
        {15, 78, 23, {.mode = 9, .group = 15, .file = u"Svg/map/Eroup/.svg"}},
        {15, 80, 0, {.mode = 9, .group = 15, .file = u"Svg/map/world/WorldMap1.svg"}},
        {8, 123, 3, {.mode = 10, .group = 20, .code = 100}},
        {8, 123, 26, {.mode = 10, .group = 20, .code = 65}},
        {8, 122, 18, {.mode = 10, .group = 20, .code = 196}},
        {8, 48, 11, {.mode = 2, .group = 3, .category = 3, .kind = 12}},
        {8, 48, 12, {.mode = 14, .group = 8, .command = 1337}},
        {8, 53, 32, {.mode = 14, .group = 12, .command = 1337}},
        {8, 50, 26, {.mode = 6, .group = 2, .variant = 0}},
        {8, 52, 27, {.mode = 17, .group = 2, .kind = 1, .connector = 136}},
        {8, 55, 36, {.mode = 17, .group = 2, .kind = 1263, .connector = 103}},
        {8, 56, 35, {.mode = 14, .group = 12, .command = 1346}},
        {11, 0, 5, {.mode = 16, .group = 11, .chart = 5}},
        {11, 1, 0, {.mode = 16, .group = 11, .chart = 22}},
        {11, 1, 24, {.mode = 16, .group = 11, .chart = 46}},
        {13, 0, 0, {.mode = 15, .group = 13, .command = 752}},
        {13, 0, 22, {.mode = 15, .group = 13, .command = 22}},
        {17, 17, 3, {.mode = 12, .group = 17, .kind = 2, .month = 1}},
        {17, 17, 14, {.mode = 12, .group = 17, .kind = 2, .month = 12}},
        {17, 17, 0, {.mode = 12, .group = 17, .kind = 3, .month = 0}},
        {17, 17, 1, {.mode = 12, .group = 17, .kind = 1, .month = 0}},
        {17, 17, 2, {.mode = 12, .group = 17, .kind = 2, .month = 0}},
        {16, 0, 3, {.mode = 6, .variant = 1}},
        // Diagram pages: templates keep the page family's group, connectors set group 2.
        {9, 19, 0, {.mode = 14, .group = 9, .command = 37}},
        {9, 29, 12, {.mode = 2, .group = 2, .kind = 487, .connector = 106}},
        {9, 29, 15, {.mode = 2, .group = 2, .kind = 487, .connector = 109}},
        {9, 30, 9, {.mode = 3, .group = 4, .category = 72, .kind = 1}},
        {9, 30, 18, {.mode = 2, .group = 2, .kind = 112, .connector = 111}},
        {9, 35, 9, {.mode = 17, .group = 2, .kind = 440, .connector = 108}},
        {9, 35, 13, {.mode = 8, .group = 9, .file = u"Symbols/Transportation.sbm"}},
        {12, 25, 0, {.mode = 2, .group = 2, .category = 2, .kind = 151, .connector = 151}},
        {12, 27, 30, {.mode = 14, .group = 12, .command = 146}},
        {12, 27, 106, {.mode = 14, .group = 12, .command = 251}},
        {12, 27, 114, {.mode = 2, .group = 2, .category = 2, .kind = 151, .connector = 151}},
        {12, 84, 13, {.mode = 2, .group = 2, .kind = 488, .connector = 108}},
        {12, 89, 24, {.mode = 2, .group = 2, .kind = 605, .connector = 280}},
        {12, 91, 0, {.mode = 14, .group = 12, .command = 611}},
        {12, 91, 35, {.mode = 2, .group = 2, .kind = 611, .connector = 115}},
        {12, 95, 13, {.mode = 2, .group = 2, .kind = 6, .connector = 213}},
        {12, 103, 4, {.mode = 2, .group = 2, .kind = 9, .connector = 215}},
        {12, 105, 35, {.mode = 6, .group = 12, .variant = 0}},
        {12, 112, 12, {.mode = 3, .group = 4, .category = 72, .kind = 49}},
        {18, 83, 9, {.mode = 2, .group = 2, .kind = 487, .connector = 103}},
        {18, 119, 11, {.mode = 3, .group = 4, .category = 72, .kind = 35}},
        {18, 120, 0, {.mode = 14, .group = 12, .command = 1210}},
        {19, 114, 24, {.mode = 3, .group = 4, .category = 1, .kind = 50}},
        {19, 116, 0, {.mode = 14, .group = 12, .command = 1111}},
        {19, 117, 0, {.mode = 14, .group = 12, .command = 1161}},
        {19, 117, 34, {.mode = 14, .group = 12, .command = 1108}},
        {19, 116, 34, {.mode = 14, .group = 12, .command = 1145}},
        {19, 117, 12, {.mode = 14, .group = 12, .command = 1174}},
    };
    for (const Case& c : cases) {
        Chooser ch;
        ch.Choose(c.group, c.page, c.item);
        Expect(ch.view, c.armed, std::to_string(c.group) + "/" + std::to_string(c.page) + " item " + std::to_string(c.item));
    }
}

// The all-in-one BPMN page arms each item as its own page does (the category of a template
// is only the page id the load left there).
TEST(LibraryItemChoice, AllInOneItemsArmAsOnTheirOwnPages)
{
    const int32_t parts[][2] = {{22, 30}, {23, 25}, {24, 51}, {26, 8}, {25, 24}};
    int item = 0;
    for (const auto& [page, count] : parts)
        for (int i = 0; i < count; ++i, ++item) {
            Chooser all, own;
            all.Choose(12, 27, item);
            own.Choose(12, page, i);
            Expect(all.view,
                   {.mode = own.view.m_nToolMode, .group = own.view.m_nToolGroup, .category = own.view.m_nToolMode == 2 ? own.view.m_nToolCategory : kAny,
                    .kind = own.view.m_nToolKind, .command = own.view.m_nToolCommand, .connector = own.view.m_nToolConnectorType},
                   "item " + std::to_string(item));
        }
    EXPECT_EQ(item, 138);
}

// The fill of laboratory items: filled with its colour, then cleared by an unfilled item
// while the colour stays; a page without fill rules keeps both.
TEST(LibraryItemChoice, FillRulesOfScienceItems)
{
    Chooser ch;
    ch.view.m_bNewShapeFilled = FALSE;
    ch.Choose(8, 57, 7);
    EXPECT_TRUE(ch.view.m_bNewShapeFilled);
    EXPECT_EQ(ch.view.m_clrNewFill, COLORREF(0x28CFFF));
    ch.Choose(8, 57, 0);
    EXPECT_FALSE(ch.view.m_bNewShapeFilled);
    EXPECT_EQ(ch.view.m_clrNewFill, COLORREF(0x28CFFF));
    ch.Choose(8, 57, 7);
    ch.Choose(8, 55, 0);
    EXPECT_TRUE(ch.view.m_bNewShapeFilled);
    EXPECT_EQ(ch.view.m_clrNewFill, COLORREF(0x28CFFF));
}

// Use-case items without names arm mode 14 and keep the template armed before.
TEST(LibraryItemChoice, UseCaseItemsWithoutNamesKeepTheTemplate)
{
    Chooser ch;
    ch.Choose(12, 95, 2);
    ASSERT_EQ(ch.view.m_nToolCommand, 663);
    ch.view.m_nToolMode = 0;
    ch.Choose(12, 106, 18);
    EXPECT_EQ(ch.view.m_nToolMode, 14);
    EXPECT_EQ(ch.view.m_nToolCommand, 663);
}

// The calendar year comes from the clock and is kept by the pane; the map path too.
TEST(LibraryItemChoice, CalendarYearAndMapPathAreKept)
{
    Chooser ch;
    ch.Choose(17, 17, 3);
    EXPECT_EQ(ch.view.m_nNewCalendarYear, 2031);
    EXPECT_EQ(ch.year, 2031);
    ch.Choose(15, 77, 1);
    EXPECT_TRUE(ch.mapFile.ToQString().endsWith("Svg/map/Oceanian/NewZealand.svg"));
    EXPECT_EQ(ch.view.m_strPendingFile.ToQString(), ch.mapFile.ToQString());
}

// Pages a group does not know change nothing beyond the group's entry step.
TEST(LibraryItemChoice, UnknownPagesChangeOnlyTheEntryStep)
{
    Chooser ch;
    ch.view.m_nToolMode = 0;
    ch.view.m_bGestureActive = TRUE;
    ch.Choose(15, 70, 0);
    EXPECT_EQ(ch.view.m_nToolMode, 0);
    EXPECT_EQ(ch.view.m_nToolGroup, 15);
    EXPECT_FALSE(ch.view.m_bGestureActive);
    ch.Choose(6, 14, 0);
    EXPECT_EQ(ch.view.m_nToolMode, 0);
    ch.Choose(2, 5, 0);
    EXPECT_EQ(ch.view.m_nToolMode, 0);
    ch.Choose(18, 81, 3);
    EXPECT_EQ(ch.view.m_nToolMode, 0);
    EXPECT_EQ(ch.view.m_nToolGroup, 12);
    // A choice clears the pending brush preset.
    ch.view.m_nPendingBrushStyle = 4;
    ch.Choose(4, 1, 0);
    EXPECT_EQ(ch.view.m_nPendingBrushStyle, 0);
}

// Text art: page 0 item 7 arms effect 11 with variant 1; page 1 leaves effect and variant.
TEST(LibraryItemChoice, TextArtStyles)
{
    Chooser ch;
    ch.Choose(14, 0, 7);
    EXPECT_EQ(ch.view.m_nToolMode, 13);
    EXPECT_EQ(ch.view.m_nToolGroup, 14);
    EXPECT_EQ(ch.view.m_nNewArtStyle, 1);
    EXPECT_EQ(ch.view.m_nNewArtEffect, 11);
    EXPECT_EQ(ch.view.m_nNewArtEffectVariant, 1);
    ch.Choose(14, 1, 18);
    EXPECT_EQ(ch.view.m_nNewArtStyle, 22);
    EXPECT_EQ(ch.view.m_nNewArtSubStyle, 28);
    EXPECT_EQ(ch.view.m_nNewArtEffect, 11);
    EXPECT_EQ(ch.view.m_nNewArtEffectVariant, 1);
    ch.Choose(14, 2, 11);
    EXPECT_EQ(ch.view.m_nNewArtStyle, 16);
    EXPECT_EQ(ch.view.m_nNewArtEffect, 0);
}
}

// Library files are found below the program folder whatever the case of their folders.
TEST(LibraryItemChoice, LibraryFilesAreFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(program + QStringLiteral("/svg/Map/africa"));
    QFile file(program + QStringLiteral("/svg/Map/africa/Angola.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    InitAppFolders(program, dir.filePath(QStringLiteral("user")));
    Chooser ch;
    ch.Choose(15, 74, 0);
    EXPECT_EQ(ch.view.m_strPendingFile.ToQString(), program + QStringLiteral("/svg/Map/africa/Angola.svg"));
    InitAppFolders();
}
