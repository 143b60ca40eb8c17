// The default shape parameters a shape gets from the tool, by category and kind.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"

#include <gtest/gtest.h>

namespace {

// One expected row: the category and kind go into the constructor, the other five values are read
// back from the finished shape. The floats are compared exactly, so an entry has to be the same
// float the shape stores; a rounded one fails.
struct KindCase {
    int32_t category;
    int32_t kind;
    // Compared with m_bKindDefaults. Zero does not mean the numbers are zero too: kind 16 of
    // category 1 has flag 0 and still gets angle 180 with 0.2 and 0.4.
    int32_t flag;
    int32_t start;
    int32_t angle;
    float adjust1;
    float adjust2;
};

// Rows read off the defaults list, one or more per category, with its gaps and limits.
constexpr KindCase kCases[] = {
    {1, 1, 1, 0, 360, 0.0f, 0.0f},
    {1, 3, 1, 0, 360, 0.13f, 0.5f},
    {1, 16, 0, 0, 180, 0.2f, 0.4f},
    {1, 19, 1, -45, 90, 0.85f, 0.25f},
    {1, 21, 1, 225, 90, 0.0f, 0.5f},
    {1, 22, 0, 0, 0, 0.65f, 0.65f},
    {1, 25, 1, 0, 0, 0.0f, 0.85f},
    {1, 30, 1, 0, 280, 0.2f, 0.15f},
    {1, 42, 1, 0, 0, 0.65f, 0.65f},
    {1, 43, 0, 0, 0, 0.0f, 0.0f},
    {2, 14, 0, 0, 0, 0.0f, 0.0f},
    {2, 15, 1, 0, 0, 0.15f, 0.65f},
    {2, 28, 1, 0, 0, 0.85f, 0.85f},
    {3, 7, 1, 45, 45, 0.74f, 0.74f},
    {3, 21, 1, 30, 10, 0.4f, 0.6f},
    {3, 24, 1, 45, 6, 0.3f, 0.3f},
    {3, 25, 0, 0, 0, 0.0f, 0.0f},
    {4, 9, 1, 0, 0, 0.7f, 0.95f},
    {4, 17, 1, 0, 0, 0.9f, 0.5f},
    {5, 6, 1, 0, 0, 1.0f, 1.0f},
    {5, 28, 1, 0, 0, 0.4f, 0.6f},
    {5, 0, 0, 0, 0, 0.0f, 0.0f},
    {5, 29, 0, 0, 0, 0.0f, 0.0f},
    {6, 3, 1, 0, 0, 0.85f, 0.25f},
    {6, 12, 1, 0, 0, 0.55f, 0.55f},
    {6, 13, 0, 0, 0, 0.0f, 0.0f},
    {9, 1, 1, 180, 360, 0.15f, 0.025f},
    {9, 16, 1, 180, 360, 0.1f, 0.025f},
    {10, 13, 1, 180, 360, 0.5f, 0.165f},
    {10, 14, 1, 180, 45, 0.5f, 0.15f},
    {10, 30, 1, 180, 180, 0.65f, 0.7f},
    {11, 1, 0, 0, 0, 0.0f, 0.0f},
    {11, 2, 1, 0, 0, 0.45f, 0.5f},
    {11, 7, 0, 0, 0, 0.0f, 0.0f},
    {48, 1, 0, 0, 0, 0.0f, 0.0f},
    {49, 1, 1, 0, 0, 0.0f, 0.3f},
    {49, 3, 1, 0, 45, 0.5f, 0.6f},
    {49, 9, 1, 0, 180, 0.2f, 0.4f},
    {49, 22, 1, 0, 45, 0.5f, 0.5f},
    {50, 9, 1, 0, 0, 0.75f, 0.0f},
    {50, 26, 1, 0, 0, 0.5f, 0.0f},
    {52, 1, 0, 0, 0, 0.0f, 0.0f},
    {57, 1, 0, 0, 0, 0.0f, 0.0f},
    {57, 25, 1, 0, 45, 0.45f, 0.1f},
    {58, 6, 1, 0, 45, 0.45f, 0.8f},
    {58, 10, 0, 0, 0, 0.0f, 0.0f},
    {59, 12, 1, 0, 0, 0.3f, 0.95f},
    {59, 16, 1, 0, 0, 0.3f, 0.45f},
    {124, 1, 0, 0, 0, 0.0f, 0.0f},
};

TEST(KindDefaultsTest, ToolShapesGetTheirKindsParameters)
{
    FakePageView view;
    for (const KindCase& c : kCases) {
        // The other arguments are the same for each row, so a difference between rows can come
        // only from category and kind.
        CDrawObject shape(4, c.category, c.kind, 1.0f, 0, 0, FALSE, 0x00AA00, 0, 0, 100, 100);
        // The five checks below print no row of their own; this trace adds it to their failure
        // messages until the loop body ends.
        SCOPED_TRACE(::testing::Message() << "category " << c.category << " kind " << c.kind);
        EXPECT_EQ(shape.m_bKindDefaults, c.flag);
        EXPECT_EQ(shape.m_nStartAngle, c.start);
        EXPECT_EQ(shape.m_nShapeAngle, c.angle);
        EXPECT_EQ(shape.m_fAdjust1, c.adjust1);
        EXPECT_EQ(shape.m_fAdjust2, c.adjust2);
    }
}

TEST(KindDefaultsTest, OpenSpacesOfWallAndWindowArePatternFilled)
{
    FakePageView view;
    for (int32_t kind : {4, 5, 6}) {
        // Built filled, with a colour that must come back unchanged in m_clrLine2.
        CDrawObject shape(6, 11, kind, 1.0f, 0, 0, TRUE, 0x3366CC, 0, 0, 100, 100);
        EXPECT_EQ(shape.m_nFillType, FILL_PATTERN) << kind;
        EXPECT_EQ(shape.m_nPattern, 4);
        EXPECT_EQ(shape.m_nPatternTileW, 10);
        EXPECT_EQ(shape.m_nPatternTileH, 10);
        EXPECT_EQ(shape.m_clrLine2, 0x3366CCu);
    }
    // Kind 3 lies just below the range and takes the same arguments, which ties the pattern to the
    // kinds and not to category 11 as a whole.
    CDrawObject wall(6, 11, 3, 1.0f, 0, 0, TRUE, 0x3366CC, 0, 0, 100, 100);
    EXPECT_EQ(wall.m_nFillType, 0);
    EXPECT_EQ(wall.m_nPattern, 1);
    EXPECT_EQ(wall.m_nPatternTileW, 40);
}

TEST(KindDefaultsTest, StoredAndCopiedShapesKeepTheirOwnParameters)
{
    FakePageView view;
    CDrawObject tool(4, 1, 19, 1.0f, 0, 0, FALSE, 0, 0, 0, 50, 50);
    // The constructor gave 90 and 0.85 here. A copy that applied the defaults again would bring
    // those back in place of 33 and 0.125.
    tool.m_nShapeAngle = 33;
    tool.m_fAdjust1 = 0.125f;
    CDrawObject copy(tool);
    EXPECT_EQ(copy.m_nShapeAngle, 33);
    EXPECT_EQ(copy.m_fAdjust1, 0.125f);
    EXPECT_EQ(copy.m_nStartAngle, -45);

    // Category and kind are assigned after construction, and that must not bring in the defaults:
    // the start angle stays 0, although the row for kind 19 says -45.
    CDrawObject read;
    read.m_nCategory = 1;
    read.m_nShapeKind = 19;
    read.m_nShapeAngle = 7;
    CDrawObject readCopy(read);
    EXPECT_EQ(readCopy.m_nShapeAngle, 7);
    EXPECT_EQ(readCopy.m_nStartAngle, 0);
}

} // namespace
