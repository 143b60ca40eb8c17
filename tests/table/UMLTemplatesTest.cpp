// The UML symbols as placed from their panes: the class and stereotype compartments with their
// prefix rules, the keyword and caption texts, the outline lines and fixed-size marks, the
// shaded and black symbols, and the page view's point test of the sequence participants.
#include "tests/table/ChartFixture.h"

#include "core/ColorHelpers.h"
#include "support/PixelAt.h"
#include "table/TableKind.h"
#include "view/CZeltoView.h"
#include "core/ObjectEditOps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QString> TextsOf(CTableObject& t)
{
    std::vector<QString> texts;
    for (const Gdiplus::GraphicsCall& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawString")))
        texts.push_back(call.text);
    return texts;
}

Gdiplus::GraphicsCall TextCall(CTableObject& t, const QString& text)
{
    for (const Gdiplus::GraphicsCall& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawString")))
        if (call.text == text)
            return call;
    ADD_FAILURE() << "no text " << text.toStdString() << " for kind " << t.m_nTableKind;
    return {};
}

void SetCell(CTableObject& t, int32_t row, const char* text) { CopyToFixed(t.CellAt(row, 0)->szText, QString::fromUtf8(text)); }

// The ys of the horizontal stroke lines of the outline: out-and-back runs across the width.
std::vector<float> AcrossLines(CTableObject& t)
{
    std::vector<float> ys;
    const float W = float(t.m_nGridWidth);
    for (const Gdiplus::GraphicsCall& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawPath")))
        for (size_t i = 0; i + 2 < call.points.size(); ++i) {
            const Gdiplus::PointF& a = call.points[i];
            const Gdiplus::PointF& b = call.points[i + 1];
            const Gdiplus::PointF& c = call.points[i + 2];
            if (a.X == 0 && b.X == W && c.X == 0 && a.Y == b.Y && b.Y == c.Y && call.types[i] == Gdiplus::PathPointTypeStart)
                ys.push_back(a.Y);
        }
    return ys;
}

} // namespace

TEST(UMLTexts, ANewClassShowsOnlyItsName)
{
    auto t = charts::Placed(612);
    ASSERT_EQ(t->m_nRows, 5);
    ASSERT_EQ(t->m_nClipFirst, 2);
    EXPECT_EQ(TextsOf(*t), (std::vector<QString>{QStringLiteral("Class")}));
    EXPECT_EQ(AcrossLines(*t), (std::vector<float>{30}));
    const Gdiplus::GraphicsCall name = TextCall(*t, QStringLiteral("Class"));
    EXPECT_EQ(name.fontStyle, Gdiplus::FontStyleBold);
    EXPECT_EQ(name.layout.Height, 30.0f);
}

TEST(UMLTexts, AttributeAndOperationPrefixes)
{
    // Two attribute rows (1, 2) and two operation rows (3, 4).
    const struct {
        const char* rows[4];
        const char* shown[4]; // null: nothing drawn in that row
    } cases[] = {
        {{"name", "+id", "run()", "-stop()"}, {"- name", "+id", "+ run()", "-stop()"}},
        {{"  padded ", "  +kept", "  go", "  -halt"}, {"- padded", "+kept", "+ go", "-halt"}},
        {{"   ", "", "", ""}, {"attribute", nullptr, "operation", nullptr}},
        {{"a", "", "", "op"}, {"- a", nullptr, "operation", "+ op"}},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(612);
        for (int r = 0; r < 4; ++r)
            SetCell(*t, r + 1, c.rows[r]);
        const auto painted = charts::Record(*t);
        std::vector<std::pair<QString, float>> got;
        for (const Gdiplus::GraphicsCall& call : painted->recorder.Named(QStringLiteral("DrawString")))
            got.push_back({call.text, call.layout.Y});
        std::vector<std::pair<QString, float>> expected{{QStringLiteral("Class"), 0.0f}};
        for (int r = 0; r < 4; ++r)
            if (c.shown[r])
                expected.push_back({QString::fromUtf8(c.shown[r]), 30.0f + 15.0f * float(r)});
        EXPECT_EQ(got, expected) << c.rows[0];
        for (const Gdiplus::GraphicsCall& call : painted->recorder.Named(QStringLiteral("DrawString")))
            if (call.text != QStringLiteral("Class")) {
                EXPECT_EQ(call.alignment, Gdiplus::StringAlignmentNear);
            }
    }
}

TEST(UMLOutlines, TheClassLineUnderTheAttributesFollowsTheirCount)
{
    const struct {
        int32_t attributes;
        float secondLine;
    } cases[] = {{0, 30}, {1, 45}, {2, 60}, {3, 75}, {4, 90}, {9, 90}, {-3, 30}};
    for (const auto& c : cases) {
        auto t = charts::Placed(612);
        SetCell(*t, 1, "x");
        t->m_nClipFirst = c.attributes;
        // Beyond the rows the count stops at the last row; a negative count is none.
        EXPECT_EQ(AcrossLines(*t), (std::vector<float>{30, c.secondLine})) << c.attributes;
    }
    // The stereotype box: its head line at 40 and, with cell 2 filled, 15 n + 25 below it.
    auto s = charts::Placed(613);
    EXPECT_EQ(AcrossLines(*s), (std::vector<float>{40}));
    SetCell(*s, 2, "x");
    EXPECT_EQ(AcrossLines(*s), (std::vector<float>{40, 70}));
}

TEST(UMLOutlines, TheAltFragmentRaisesItsFirstOperandTo30)
{
    const struct {
        float stored, kept;
    } cases[] = {{20, 30}, {0, 30}, {45, 45}, {30, 30}};
    for (const auto& c : cases) {
        auto t = charts::Placed(690);
        t->m_pRows[0].fHeight = c.stored;
        EXPECT_EQ(AcrossLines(*t), (std::vector<float>{c.kept})) << c.stored;
        EXPECT_EQ(t->m_pRows[0].fHeight, c.kept) << "the raised height is kept";
    }
}

TEST(UMLTexts, StylesKeywordsAndCaptions)
{
    const struct {
        int32_t kind;
        const char* cell0;
        const char* text;
        int32_t style;
        Gdiplus::RectF layout; // relative to the body; Width 0: not checked
    } cases[] = {
        {624, "", "Object", Gdiplus::FontStyleBold | Gdiplus::FontStyleUnderline, {0, 0, 120, 30}},
        {708, "", ": Multi-Object", Gdiplus::FontStyleUnderline, {0, 0, 100, 50}},
        {706, "A", ": A", Gdiplus::FontStyleUnderline, {0, 0, 100, 50}},
        {614, "", "\u00ABinterface\u00BB", 0, {0, 0, 120, 20}},
        {614, "", "Interface", Gdiplus::FontStyleBold, {0, 20, 120, 20}},
        {617, "", "Primitive Type", Gdiplus::FontStyleBold, {0, 20, 120, 20}},
        {613, "", "\u00ABstereotype\u00BB", 0, {0, 0, 120, 20}},
        {693, "", "{S}", 0, {0, 0, 60, 20}},
        {693, "x > 0", "{x > 0}", 0, {0, 0, 60, 20}},
        {704, "", "{d..t}", 0, {0, 0, 60, 20}},
        {651, "start", "start", Gdiplus::FontStyleBold, {-20, 20, 60, 20}},
        {647, "ok?", "ok?", Gdiplus::FontStyleBold, {-40, 40, 120, 20}},
        {659, "pin", "pin", Gdiplus::FontStyleBold, {-24, 20, 68, 20}},
        {667, "", "State", Gdiplus::FontStyleBold, {2, 0, 116, 20}},
        {684, "", "Actor", 0, {-40, 80, 125, 15}},
        {686, "", "Object", 0, {-30, 60, 140, 15}},
        {628, "", "Object", 0, {0, 40, 60, 40}},
        {690, "", "alt", 0, {0, 0, 30, 15}},
        {619, "", "Diagram", 0, {0, 0, 150, 30}},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        SetCell(*t, 0, c.cell0);
        const Gdiplus::GraphicsCall call = TextCall(*t, QString::fromUtf8(c.text));
        EXPECT_EQ(call.fontStyle, c.style) << c.kind << " " << c.text;
        EXPECT_EQ(call.layout.X, c.layout.X) << c.kind << " " << c.text;
        EXPECT_EQ(call.layout.Y, c.layout.Y) << c.kind << " " << c.text;
        EXPECT_EQ(call.layout.Width, c.layout.Width) << c.kind << " " << c.text;
        EXPECT_EQ(call.layout.Height, c.layout.Height) << c.kind << " " << c.text;
    }
}

TEST(UMLTexts, RowsAndAttributeCountsBeyondTheTableReadNothing)
{
    // Counts larger than the table, a table cut to one row and cells the layout reads past
    // the array: the defaults stand, no row past the table is drawn.
    auto t = charts::Placed(612);
    SetCell(*t, 1, "a");
    t->m_nClipFirst = 1000;
    EXPECT_EQ(TextsOf(*t), (std::vector<QString>{QStringLiteral("Class"), QStringLiteral("- a")}));
    t->m_nRows = 1;
    EXPECT_EQ(TextsOf(*t), (std::vector<QString>{QStringLiteral("Class")}));
    auto s = charts::Placed(613);
    s->m_nRows = 2;
    s->m_nClipFirst = 50;
    EXPECT_EQ(TextsOf(*s), (std::vector<QString>{QStringLiteral("\u00ABstereotype\u00BB"), QStringLiteral("Class")}));
    auto f = charts::Placed(690);
    f->m_nRows = 0;
    EXPECT_EQ(TextsOf(*f), (std::vector<QString>{QStringLiteral("alt")}));
}

namespace {

QRgb Pixel(const Gdiplus::Bitmap& b, float x, float y) { return PixelAt(b, int(x), int(y)); }

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 && std::abs(qBlue(a) - qBlue(b)) <= 3;
}

QRgb Opaque(DWORD rgb) { return 0xFF000000 | rgb; }

} // namespace

TEST(UMLStrokes, NodeFacesAreShadedAndSmallSymbolsBlack)
{
    // A blue node: the right side darker by 15, the top lighter by 20 in HLS, the front plain.
    auto node = charts::Placed(636);
    node->m_clrFill = RGB(40, 80, 200);
    node->m_nFillType = 0;
    const auto painted = charts::Paint(*node, 140, 140);
    EXPECT_TRUE(Near(Pixel(*painted, 50, 80), Opaque(0x2850C8))) << std::hex << Pixel(*painted, 50, 80);
    EXPECT_TRUE(Near(Pixel(*painted, 112, 80), Opaque(DarkenColor(node->m_clrFill, 15))));
    EXPECT_TRUE(Near(Pixel(*painted, 60, 7), Opaque(LightenColor(node->m_clrFill, 20))));
    // The second node item shows no shaded faces.
    auto plain = charts::Placed(640);
    plain->m_clrFill = RGB(40, 80, 200);
    EXPECT_TRUE(Near(Pixel(*charts::Paint(*plain, 140, 140), 112, 60), Opaque(0x2850C8)));
    // Initial node and fork bars are black whatever the fill.
    for (int32_t kind : {651, 655, 656, 672, 674, 678, 679}) {
        auto t = charts::Placed(kind);
        t->m_clrFill = RGB(255, 255, 0);
        const auto bitmap = charts::Paint(*t, 80, 80);
        EXPECT_EQ(Pixel(*bitmap, float(t->m_nGridWidth / 2), float(t->m_nGridHeight / 2)), 0xFF000000u) << kind;
    }
    // A node narrower than its depth turns its faces inside out, without a fault.
    for (const CRect frame : {CRect(0, 0, 10, 10), CRect(0, 0, 5, 200), CRect(0, 0, 200, 5), CRect(0, 0, 0, 0)}) {
        node->m_rcBounds = frame;
        EXPECT_FALSE(charts::Record(*node)->recorder.Calls().empty());
    }
}

TEST(UMLStrokes, FoldedCornerComponentIconAndRefilledObjects)
{
    auto note = charts::Placed(622);
    note->m_clrFill = RGB(255, 255, 0);
    note->m_nLineWidth = 1;
    const auto painted = charts::Paint(*note, 140, 140);
    EXPECT_EQ(Pixel(*painted, 110, 10), 0xFFD7D7D7u) << "the folded corner";
    EXPECT_EQ(Pixel(*painted, 116, 2), 0xFFFFFFFFu) << "the notch itself is paper";
    auto component = charts::Placed(631);
    component->m_clrFill = RGB(255, 255, 255);
    const auto icon = charts::Paint(*component, 140, 140);
    EXPECT_EQ(Pixel(*icon, 98, 25), 0xFFFFC300u) << "the amber icon";
    EXPECT_EQ(Pixel(*icon, 88, 16), 0xFFFFC300u) << "its upper tab";
    // Communication objects never show the gradient.
    auto object = charts::Placed(706);
    object->m_clrFill = RGB(255, 0, 0);
    object->m_clrFill2 = RGB(0, 0, 255);
    object->m_nFillType = 2;
    object->m_bGradientFill = TRUE;
    const auto refilled = charts::Paint(*object, 140, 140);
    EXPECT_EQ(Pixel(*refilled, 10, 25), 0xFFFF0000u);
    EXPECT_EQ(Pixel(*refilled, 90, 25), 0xFFFF0000u);
}

TEST(UMLOutlines, SequenceParticipantsAreHitInsideTheirHeadsOnly)
{
    RegisterTableKind();
    CZeltoView view;
    const auto hit = GetObjectEditOps(OBJ_TABLE).hitTest;
    ASSERT_NE(hit, nullptr);
    const struct {
        int32_t kind;
        CPoint page; // the participant lies at (100, 50)
        bool selects;
    } cases[] = {
        // The actor 45 wide: its head circle (11, 0, 22, 20).
        {684, {122, 60}, true},
        {684, {102, 52}, false}, // in the bounds, beside the head
        {684, {122, 90}, false}, // on the body's stroke line
        {684, {122, 300}, false}, // on the lifeline
        // The object's head: the full width, 60 high.
        {685, {101, 51}, true},
        {685, {198, 108}, true},
        {685, {150, 112}, false},
        {685, {150, 400}, false},
        {686, {150, 80}, true},
        {686, {150, 400}, false},
        {687, {137, 70}, true},
        {688, {142, 70}, true},
        {688, {142, 300}, false},
        // Other tables by their bounds.
        {612, {215, 135}, true},
        {612, {221, 135}, false},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind, 100, 50);
        EXPECT_EQ(hit(view, *t, c.page) != FALSE, c.selects) << c.kind << " at " << c.page.x << ", " << c.page.y;
    }
}
