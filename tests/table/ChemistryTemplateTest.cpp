// Molecule fragments and chemical formulas as the library panes place them, read off the call
// recorder: label texts and boxes, bond ends, formula pieces and their font sizes.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Puts the object at the origin, so recorded coordinates are the object's own units. A width of 0
// keeps the pane's bounds and ignores the height; with a positive width the height is taken as it
// is, even 0, which the flat formula below relies on.
std::unique_ptr<CTableObject> Sized(int32_t kind, int width = 0, int height = 0)
{
    auto t = charts::Placed(kind);
    if (width > 0)
        t->m_rcBounds = CRect(0, 0, width, height);
    return t;
}

void SetCell(CTableObject& t, int32_t index, const char* text)
{
    // A failed ASSERT leaves SetCell alone: the failure is recorded, but the calling test goes on
    // with the cell unchanged. The check also keeps the write below inside the cell array.
    ASSERT_LT(index, t.m_nRows * t.m_nColumns);
    CopyToFixed(t.m_pCells[index].szText, QString::fromLatin1(text));
}

// Makes a new recording at each call, so a cell or size changed between two calls shows in the
// second. The calls stand in the order they were drawn, and the tests index them by that order.
std::vector<Gdiplus::GraphicsCall> Strings(CTableObject& t)
{
    return charts::Record(t)->recorder.Named(QStringLiteral("DrawString"));
}

std::vector<Gdiplus::GraphicsCall> Lines(CTableObject& t)
{
    return charts::Record(t)->recorder.Named(QStringLiteral("DrawLine"));
}

QStringList TextsOf(const std::vector<Gdiplus::GraphicsCall>& calls)
{
    QStringList texts;
    for (const auto& c : calls)
        texts << c.text;
    return texts;
}

} // namespace

// A closed ring has as many bonds as corners, so one count serves for both labels and lines. Cell
// i belongs to label i: "N" in cell 2 changes the third label and leaves its neighbours at the
// default.
TEST(MoleculeTemplate, RingCornersShowCarbonUnlessACellSaysOtherwise)
{
    const struct {
        int32_t kind, corners;
    } rings[] = {{1231, 6}, {1232, 6}, {1233, 5}};
    for (const auto& r : rings) {
        auto t = Sized(r.kind);
        ASSERT_EQ(TextsOf(Strings(*t)), QStringList(r.corners, QStringLiteral("C"))) << r.kind;
        SetCell(*t, 2, "N");
        QStringList expected(r.corners, QStringLiteral("C"));
        expected[2] = QStringLiteral("N");
        EXPECT_EQ(TextsOf(Strings(*t)), expected) << r.kind;
        EXPECT_EQ(Lines(*t).size(), size_t(r.corners)) << r.kind;
    }
}

TEST(MoleculeTemplate, RingRadiusComesFromTheShorterSideAndStaysCentred)
{
    // 1231's first label stands at -90 degrees, its fourth at 90: both r from the centre.
    const struct {
        int width, height;
        float radius;
    } frames[] = {{80, 80, 40}, {300, 80, 40}, {80, 300, 40}, {200, 120, 60}};
    for (const auto& f : frames) {
        auto t = Sized(1231, f.width, f.height);
        const auto labels = Strings(*t);
        ASSERT_EQ(labels.size(), 6u);
        // For 200 x 120 the centre is (100, 60) and the radius 60, so the two labels are centred
        // at y = 0 and y = 120, on the frame's edges. Their 40 x 30 boxes therefore reach 15 units
        // beyond the frame and do not scale with it.
        const float cx = f.width / 2.0f, cy = f.height / 2.0f;
        for (size_t i : {size_t(0), size_t(3)}) {
            const Gdiplus::RectF& box = labels[i].layout;
            EXPECT_FLOAT_EQ(box.X + box.Width / 2, cx) << f.width << "x" << f.height;
            EXPECT_NEAR(box.Y + box.Height / 2, i == 0 ? cy - f.radius : cy + f.radius, 1e-3) << f.width;
            EXPECT_FLOAT_EQ(box.Width, 40);
            EXPECT_FLOAT_EQ(box.Height, 30);
        }
    }
}

// An empty cell counts as its one-letter default: 11 wide, so the bonds start at 34.5 and 45.5.
// "NH" is 22 wide and moves them to 29 and 51. Kind 1250 keeps its gap of 5 on both sides however
// long the text is.
TEST(MoleculeTemplate, AtomBondsStartWhereTheLabelEnds)
{
    // Text size 11: half a text size rounded down is 5; the nitrogen's label is n x 11 wide.
    const struct {
        int32_t kind;
        const char* text;
        float leftStart, rightStart;
    } cases[] = {
        {1251, "", 40 - 5.5f, 40 + 5.5f},   {1251, "N", 40 - 5.5f, 40 + 5.5f}, {1251, "NH", 40 - 11, 40 + 11},
        {1252, "NH", 40 - 11, 40 + 11},     {1254, "OH", 40 - 11, 40 + 11},    {1250, "", 40 - 5, 40 + 5},
        {1250, "CH3", 40 - 5, 40 + 5},
    };
    for (const auto& c : cases) {
        auto t = Sized(c.kind);
        // The expected starts are worked out for this text size, so another default would make
        // them meaningless.
        ASSERT_EQ(t->m_nCellFontSize, 11);
        SetCell(*t, 0, c.text);
        const auto lines = Lines(*t);
        // The left bond is drawn first and the right one second, both from the label outwards to
        // the frame's edge. Further bonds may follow and are not looked at.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_FLOAT_EQ(lines[0].points[0].X, c.leftStart) << c.kind << " " << c.text;
        EXPECT_FLOAT_EQ(lines[0].points[1].X, 0) << c.kind;
        EXPECT_FLOAT_EQ(lines[1].points[0].X, c.rightStart) << c.kind << " " << c.text;
        EXPECT_FLOAT_EQ(lines[1].points[1].X, 80) << c.kind;
    }
}

TEST(MoleculeTemplate, CCLabelsFollowTheirOwnAnchors)
{
    for (int width : {110, 400}) {
        auto t = Sized(1255, width, 50);
        const auto labels = Strings(*t);
        ASSERT_EQ(TextsOf(labels), (QStringList{QStringLiteral("C "), QStringLiteral("C ")}));
        // At width 110 the labels start at 27.5 and 60, at width 400 at 100 and 205: the left one
        // moves with the quarter of the width, the right one keeps 5 units from the centre.
        const float cx = width / 2.0f;
        EXPECT_FLOAT_EQ(labels[0].layout.X, width / 4.0f);
        EXPECT_FLOAT_EQ(labels[1].layout.X, cx + 5);
        EXPECT_FLOAT_EQ(labels[0].layout.Y, 50 - 11);
        // The double bond stays a text size long about the centre.
        const auto lines = Lines(*t);
        // The last two of the six lines are the double bond, at y = 43 and 47; at width 110 they
        // run from x = 50 to 60.
        ASSERT_EQ(lines.size(), 6u);
        for (size_t i : {size_t(4), size_t(5)}) {
            EXPECT_FLOAT_EQ(lines[i].points[0].X, cx - 5);
            EXPECT_FLOAT_EQ(lines[i].points[1].X, cx + 5);
        }
        EXPECT_FLOAT_EQ(lines[4].points[0].Y, 50 - 5 - 2);
        EXPECT_FLOAT_EQ(lines[5].points[0].Y, 50 - 5 + 2);
    }
}

TEST(MoleculeTemplate, ZeroTextSizeDrawsTheBondsAndNoLabel)
{
    // A negative size must act like zero, and the bonds must not depend on the labels being drawn.
    for (int32_t size : {0, -4}) {
        auto t = Sized(1231);
        t->m_nCellFontSize = size;
        EXPECT_TRUE(Strings(*t).empty());
        EXPECT_EQ(Lines(*t).size(), 6u);
    }
}

TEST(ChemicalFormula, NewSulfuricAcidLowersItsIndicesByAThird)
{
    auto t = Sized(1314); // 85 x 22
    const auto pieces = Strings(*t);
    ASSERT_EQ(TextsOf(pieces), (QStringList{"H", "2", "SO", "4"}));
    // The first index starts at 22 - 7.33 + 2 = 16.67 and does not move the running offset, so
    // "SO" still starts at 22. Two letters of 22 then take the offset to 66, and the last index
    // starts at 58.67. Boxes keep the fraction, 14.67, while the index font is cut to 14.
    const float H = 22, third = H / 3;
    const struct {
        float x, y, w, h, size;
    } expected[] = {
        {0, 0, H, H, 22}, {H - third + 2, third, 2 * H / 3, 2 * H / 3, 14}, {22, 0, 2 * H, H, 22},
        {66 - third, third, 2 * H / 3, 2 * H / 3, 14},
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(pieces[i].layout.X, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(pieces[i].layout.Y, expected[i].y, 1e-4) << i;
        EXPECT_NEAR(pieces[i].layout.Width, expected[i].w, 1e-4) << i;
        EXPECT_NEAR(pieces[i].layout.Height, expected[i].h, 1e-4) << i;
        EXPECT_FLOAT_EQ(pieces[i].fontSize, expected[i].size) << i;
    }
}

TEST(ChemicalFormula, RunningOffsetIsRoundedDownAtEachStep)
{
    // H = 25: "NH" takes p to 50, the index's 3H/4 step to ⌊50 + 18.75⌋ = 68.
    auto t = Sized(1321, 100, 25);
    const auto pieces = Strings(*t);
    ASSERT_EQ(TextsOf(pieces), (QStringList{"NH", "4", "+"}));
    EXPECT_FLOAT_EQ(pieces[1].layout.X, 50 - 25.0f / 3);
    // Without the rounding the sign would start at 43.75 instead of 43.
    EXPECT_FLOAT_EQ(pieces[2].layout.X, 68 - 25);
}

TEST(ChemicalFormula, LettersFollowTheHeightCaptionsTheTextSize)
{
    for (int height : {22, 44}) {
        auto t = Sized(1314, 170, height);
        // Differs from both heights and their index sizes, 14 and 29, so a formula that used the
        // text size would fail here.
        t->m_nCellFontSize = 30;
        const auto pieces = Strings(*t);
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_FLOAT_EQ(pieces[0].fontSize, float(height));
        EXPECT_FLOAT_EQ(pieces[1].fontSize, float(height * 2 / 3));

        auto arrow = Sized(1334, 100, height * 2);
        arrow->m_nCellFontSize = 11;
        SetCell(*arrow, 0, "heat");
        const auto captions = Strings(*arrow);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_FLOAT_EQ(captions[0].fontSize, 11);
    }
}

// An empty cell keeps the default piece, so a later cell can be replaced alone. Brackets come from
// the formula, not the cell: "CO3" in cell 2 gives "(CO3", and its digit stays in the same piece
// instead of becoming an index.
TEST(ChemicalFormula, CellTextsReplaceDefaultPiecesButNotInIons)
{
    const struct {
        int32_t kind;
        std::vector<const char*> cells;
        QStringList shown;
    } cases[] = {
        {1315, {"Cr"}, {"Cr", "2", "(SO", "4", ")", "2"}},
        {1315, {"", "", "SO"}, {"Fe", "2", "(SO", "4", ")", "2"}},
        {1315, {"", "", "CO3"}, {"Fe", "2", "(CO3", "4", ")", "2"}},
        {1316, {"NO"}, {"(NO", "4", ")", "2", "SO", "4"}},
        {1312, {"CaCl"}, {"CaCl", "2"}},
        {1321, {"X"}, {"NH", "4", "+"}},
        {1328, {"X"}, {"PO", "4", "3-"}},
        // Sodium acetate and the hydroxide ion as placed.
        {1317, {}, {"NaC", "2", "H", "3", "O", "2"}},
        {1327, {"X"}, {"OH", "-"}},
        {1337, {}, {"Text"}},
        {1337, {"Pt"}, {"Pt"}},
    };
    for (const auto& c : cases) {
        auto t = Sized(c.kind);
        // Makes room for six cells whatever grid the kind is placed with, so SetCell's bound holds
        // for the cases listed.
        t->ResizeArrays(1, 6);
        for (size_t i = 0; i < c.cells.size(); ++i)
            SetCell(*t, int32_t(i), c.cells[i]);
        EXPECT_EQ(TextsOf(Strings(*t)), c.shown) << c.kind;
    }
}

TEST(ChemicalFormula, TinyHeightLeavesOutOnlyThePiecesWithoutASize)
{
    // H = 1: the index font would be 0 pixels, so the indices go and the letters stay.
    auto t = Sized(1314, 85, 1);
    const auto pieces = Strings(*t);
    EXPECT_EQ(TextsOf(pieces), (QStringList{"H", "SO"}));
    for (const auto& p : pieces)
        EXPECT_GE(p.fontSize, 1);
    // The letter font equals the height, so at 0 the letters go as well.
    auto flat = Sized(1314, 85, 0);
    EXPECT_TRUE(Strings(*flat).empty());
}

TEST(ChemistryTemplates, ATableCutToOneCellPaintsEveryKind)
{
    for (int32_t kind = 1231; kind <= 1346; ++kind) {
        if (kind > 1260 && kind < 1311)
            continue;
        auto t = Sized(kind);
        // Kinds that read cells beyond the first must cope with their absence. Those that draw no
        // text pass by getting through the recording.
        t->ResizeArrays(1, 1);
        const auto strings = Strings(*t);
        // Every missing cell shows its default piece; only captions have none.
        for (const auto& s : strings)
            EXPECT_FALSE(s.text.isEmpty()) << kind;
    }
}
