/*
 * Builds small elements in memory, without a file or parser, and checks how CElement turns
 * attribute text into strings, numbers, colours, style values and point lists. With() makes a
 * fresh element for each case, so no test leans on another. Absent, malformed and overflowing text
 * has fixed results here too.
 */
#include "formats/CElement.h"

#include <gtest/gtest.h>

namespace {

CElement With(std::initializer_list<std::pair<const char*, const char*>> attrs)
{
    CElement e(QStringLiteral("rect"));
    for (const auto& [n, v] : attrs)
        e.AddAttribute(QString::fromUtf8(n), QString::fromUtf8(v));
    return e;
}

TEST(ElementModel, FirstAttributeOfANameWins)
{
    // Both pairs are stored: the second fill is still at index 1 after the write. Reading finds
    // the name in another case, while writing needs its exact case and changes the first match
    // alone.
    CElement e = With({{"fill", "red"}, {"fill", "blue"}});
    EXPECT_EQ(e.GetAttributeString("FILL"), "red");
    EXPECT_FALSE(e.SetAttributeString("FILL", "green"));
    EXPECT_TRUE(e.SetAttributeString("fill", "green"));
    EXPECT_EQ(e.GetAttributeString("fill"), "green");
    EXPECT_EQ(e.m_attributes[1].m_value, "blue");
}

TEST(ElementModel, NumbersReadInTheCLocaleAndStayFinite)
{
    // The integer reading stops at the first character that cannot continue it, so "1e2" gives 1
    // where the float gives 100. Beyond the range the integer stays at 2147483647, but the float
    // of "1e400" becomes 0.
    struct Case {
        const char* text;
        int32_t asInt;
        float asFloat;
    } const cases[] = {
        {"12.9", 12, 12.9f}, {"abc", 0, 0.0f},      {"  -3px", -3, -3.0f}, {"1e2", 1, 100.0f},
        {"1e400", 1, 0.0f},  {"nan", 0, 0.0f},      {"inf", 0, 0.0f},      {"99999999999", 2147483647, 1e11f},
        {"3,5", 3, 3.0f},
    };
    for (const Case& c : cases) {
        const CElement e = With({{"width", c.text}});
        EXPECT_EQ(e.GetIntAttribute("width"), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(e.GetFloatAttribute("width"), c.asFloat) << c.text;
    }
    // An absent or empty attribute gives -1, unlike unreadable text such as "abc", which gives 0.
    EXPECT_EQ(With({}).GetIntAttribute("width"), -1);
    EXPECT_EQ(With({{"width", ""}}).GetIntAttribute("width"), -1);
}

TEST(ElementModel, FillAndStrokeColours)
{
    // COLORREF keeps red in its low byte: "#f80" doubles to FF, 88, 00 and is held as 0x0088FF.
    // The 0 expected for "none" is also the value of black.
    struct Case {
        const char* name;
        const char* text;
        COLORREF expected;
    } const cases[] = {
        {"fill", "#f80", 0x0088FF},      {"fill", "#FF8800", 0x0088FF}, {"fill", "#ff880080", 0},
        {"fill", "NONE", 0},             {"fill", "Red", 0x0000FF},     {"fill", "url(#g1)", 0},
        {"stroke", "#00ff00", 0x00FF00}, {"stroke", "none", 0},
        // A short stroke reads only the three digits it has.
        {"stroke", "#0f0", 0x00FF00},    {"stroke", "#1", 0},
        {"fill", "rgb(255,0,0)", 0x0000FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(With({{c.name, c.text}}).GetColorAttribute(c.name), c.expected) << c.name << " " << c.text;
    // The component keeps its low byte: 300 - 256 = 44.
    EXPECT_EQ(RgbFromText("rgb(300,0,0)"), COLORREF(44));
    EXPECT_EQ(RgbFromText("rgb(1,2)"), RGB(1, 255, 2));
    EXPECT_EQ(HexColorFromText("#ab"), COLORREF(0xFFFFFF));
    EXPECT_EQ(HexColorFromText("#f00"), COLORREF(0x0000FF));
}

TEST(ElementModel, PresentationTests)
{
    EXPECT_EQ(With({{"fill", "url( #g1 )"}}).GetFillUrlId(), "g1");
    // Presence decides, not the value: a radius of 0 still counts.
    EXPECT_TRUE(With({{"rx", "0"}}).HasCornerRadius());
    EXPECT_FALSE(With({{"RX", "0"}}).HasCornerRadius());
    EXPECT_TRUE(With({}).IsStrokeNone());
    EXPECT_FALSE(With({{"color", "red"}}).IsStrokeNone());
    EXPECT_TRUE(With({{"fill", ""}}).IsFilled());
    EXPECT_FALSE(With({{"fill", "none"}}).IsFilled());
    EXPECT_EQ(With({{"style", "stroke-dasharray:none;"}}).GetDashStyle(), 0);
    EXPECT_EQ(With({{"style", "stroke-dasharray:5,3;"}}).GetDashStyle(), 5);
    EXPECT_EQ(With({{"style", "stroke-dasharray:5"}}).GetDashStyle(), 0);
    EXPECT_EQ(With({{"style", "stroke-linecap:round"}}).GetStyleInt("stroke-linecap"), 2);
    EXPECT_EQ(With({{"style", "a:1"}}).GetStyleInt("width"), 1);
    EXPECT_EQ(CElement::ParseLineJoin("clip"), 3);
    EXPECT_EQ(CElement::ParseLineCap("Round"), 0);
}

TEST(ElementModel, PointListsReadEveryPairAndDropALoneNumber)
{
    // A second point or a minus sign starts a new number, so "0.5.5 -1-2" holds four. The 50
    // without a partner is dropped.
    struct Case {
        const char* text;
        std::vector<Gdiplus::PointF> expected;
    } const cases[] = {
        {"10,20 30,40 50", {{10, 20}, {30, 40}}},
        {"10,20 30,40 ", {{10, 20}, {30, 40}}},
        {"1e1,2\t3\n4", {{10, 2}, {3, 4}}},
        {"0.5.5 -1-2", {{0.5f, 0.5f}, {-1, -2}}},
        {"%f,%f,", {}},
    };
    for (const Case& c : cases) {
        std::vector<Gdiplus::PointF> points;
        EXPECT_EQ(With({{"points", c.text}}).GetPointsAttribute(points), int32_t(c.expected.size())) << c.text;
        EXPECT_EQ(points, c.expected) << c.text;
    }
    // The list grows past any fixed table.
    QString many;
    for (int i = 0; i < 12000; ++i)
        many += QStringLiteral("%1,%2 ").arg(i).arg(i);
    CElement big(QStringLiteral("polygon"));
    big.AddAttribute("points", many);
    std::vector<Gdiplus::PointF> points;
    EXPECT_EQ(big.GetPointsAttribute(points), 12000);
}

TEST(ElementModel, PointTypeLists)
{
    std::vector<BYTE> types;
    // A type counts once a comma follows it, hence 2 here and 3 with the trailing comma.
    EXPECT_EQ(With({{"pathtype", "0,1,1"}}).GetPathTypes(types), 2);
    EXPECT_EQ(With({{"pathtype", "0,1,1,"}}).GetPathTypes(types), 3);
    EXPECT_EQ(With({{"pathtype", "0,1,1,0,1,"}}).GetClosedPathTypes(types), 5);
    // 0x80 is the GDI+ close flag. It is added to the last point before a new start (0) and to the
    // final point: 1 becomes 0x81.
    EXPECT_EQ(types, (std::vector<BYTE>{0, 1, 0x81, 0, 0x81}));
}

} // namespace
