// The floor-plan painters: the kind numbering, the evened frame, the pens, the room colour of
// the painted page, and the details of the kinds whose look comes from them, probed at the
// points the rules give. Set ZELTO_GALLERY_PNG to a file name to get the sheet.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/FloorPlanTestSupport.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>

namespace {

// A grey floor, so that white rooms and bands show.
constexpr Gdiplus::ARGB kFloor = 0xFF808080;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kGreenRoom = 0xFF00FF00;
constexpr Gdiplus::ARGB kDarkGreen = 0xFF005000;
constexpr Gdiplus::ARGB kCentreYellow = 0xFFB9B900;
constexpr int kSheet = 340;


int32_t CategoryOf(int32_t kind)
{
    int count = 0;
    const CDrawObject::FloorPlanCategory* categories = CDrawObject::FloorPlanCategories(&count);
    for (int i = count - 1; i >= 0; --i)
        if (kind >= categories[i].nFirstKind)
            return categories[i].nCategory;
    return 11;
}

// A floor-plan shape over the rectangle, red lines, its fill the given colour.
CDrawObject FloorPlan(int32_t kind, CRect r, COLORREF fill = RGB(255, 0, 0))
{
    CDrawObject shape(6, CategoryOf(kind), kind, 1.0f, 0, RGB(255, 0, 0), TRUE, fill, r.left, r.top, r.right,
                      r.bottom);
    shape.m_rcBounds = r;
    shape.m_rcShape = r;
    shape.m_nFillType = 1;
    shape.m_byFillAlpha = 255;
    return shape;
}

std::unique_ptr<Gdiplus::Bitmap> PaintOnFloor(CDrawObject& shape, int size = kSheet)
{
    auto cell = std::make_unique<Gdiplus::Bitmap>(size, size);
    Gdiplus::Graphics g(cell.get());
    g.Clear(Gdiplus::Color(kFloor));
    shape.DrawToGraphics(&g);
    return cell;
}

TEST(FloorPlanPainters, KindNumberingRunsAcrossTheSevenCategories)
{
    struct Row {
        int32_t category;
        const char* title;
        int32_t first, last;
    };
    const Row rows[] = {{11, "Wall and Window", 1, 35},   {12, "Furniture", 50, 78},
                        {13, "Kitchen and Bathroom", 81, 113}, {15, "Office Layout", 121, 156},
                        {16, "Electrical", 161, 191},     {17, "Building Core", 196, 224},
                        {18, "Plant", 230, 249}};
    int count = 0;
    const CDrawObject::FloorPlanCategory* categories = CDrawObject::FloorPlanCategories(&count);
    ASSERT_EQ(count, 7);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(categories[i].nCategory, rows[i].category);
        EXPECT_EQ(QString::fromUtf16(categories[i].pszTitle), QString::fromUtf8(rows[i].title));
        EXPECT_EQ(categories[i].nFirstKind, rows[i].first);
        EXPECT_EQ(categories[i].nLastKind, rows[i].last);
    }
}

TEST(FloorPlanPainters, PenWidthsFollowTheWallThicknessAndNeverGoBelowNothing)
{
    struct Case {
        int32_t thickness;
        float wall, core;
    };
    const Case cases[] = {{6, 6, 4}, {2, 2, 0}, {1, 1, 0}, {0, 0, 0}, {-7, 0, 0}, {50, 50, 48},
                          {INT_MAX, 1000, 998}, {INT_MIN, 0, 0}};
    for (const Case& c : cases) {
        const CDrawObject::FloorPlanPenWidths w = CDrawObject::FloorPlanPens(c.thickness);
        EXPECT_EQ(w.fWall, c.wall) << c.thickness;
        EXPECT_EQ(w.fCore, c.core) << c.thickness;
    }
    // Painting with any thickness ends and paints.
    FakePageView view;
    for (int t : {-5, 0, 1, 2, INT_MAX}) {
        const WallThickness thickness(t);
        CDrawObject wall = FloorPlan(7, CRect(10, 20, 310, 30));
        PaintOnFloor(wall);
    }
}

TEST(FloorPlanPainters, OddSizesAreEvenedForPaintingButStoredWhole)
{
    FakePageView view;
    const WallThickness thickness(2);
    CDrawObject room = FloorPlan(1, CRect(10, 10, 111, 51));
    Gdiplus::GraphicsPath painted;
    room.BuildFloorPlanPath(&painted, 10, 10, 101, 41);
    EXPECT_EQ(BoundsOf(painted).Width, 100.0f);
    EXPECT_EQ(BoundsOf(painted).Height, 40.0f);
    Gdiplus::GraphicsPath stored;
    room.BuildPath(&stored, Gdiplus::RectF(10, 10, 101, 41), 0.0f);
    EXPECT_EQ(BoundsOf(room.m_path).Width, 101.0f);
    // A negative size is passed on as it is.
    Gdiplus::GraphicsPath flipped;
    room.BuildFloorPlanPath(&flipped, 110, 50, -101, -41);
    EXPECT_EQ(BoundsOf(flipped).Width, 101.0f);
    // The wall pen 2 wide on the painted right edge x = 110 covers columns 109 and 110.
    const auto cell = PaintOnFloor(room);
    EXPECT_NE(PixelAt(*cell, 109, 30), kFloor);
    EXPECT_EQ(PixelAt(*cell, 111, 30), kFloor);
}

TEST(FloorPlanPainters, RoomsTakeThePagesRoomColourWhateverTheirOwnFill)
{
    const WallThickness thickness(6);
    {
        FakePageView view;
        CDrawObject room = FloorPlan(1, CRect(20, 20, 120, 100), RGB(255, 0, 0));
        EXPECT_EQ(PixelAt(*PaintOnFloor(room), 70, 60), 0xFFFFFFFFu);
        // Fill type 3 is no exception for rooms.
        room.m_nFillType = 3;
        EXPECT_EQ(PixelAt(*PaintOnFloor(room), 70, 60), 0xFFFFFFFFu);
        view.m_clrFloorPlanFill = RGB(0, 255, 0);
        for (int32_t kind : {1, 2, 3}) {
            CDrawObject shape = FloorPlan(kind, CRect(20, 20, 120, 100));
            EXPECT_EQ(PixelAt(*PaintOnFloor(shape), 24 + 6, 90), kGreenRoom) << kind;
        }
        // The wall: a black edge one unit wide each side of a 4-unit core in the line colour.
        const auto cell = PaintOnFloor(room);
        EXPECT_EQ(PixelAt(*cell, 17, 60), kBlack);
        EXPECT_EQ(PixelAt(*cell, 18, 60), kRed);
        EXPECT_EQ(PixelAt(*cell, 21, 60), kRed);
        EXPECT_EQ(PixelAt(*cell, 22, 60), kBlack);
        EXPECT_EQ(PixelAt(*cell, 23, 60), kGreenRoom);
        // The no-outline flag does not keep the walls away.
        room.m_bNoOutline = TRUE;
        EXPECT_EQ(PixelAt(*PaintOnFloor(room), 17, 60), kBlack);
    }
    // With no page view painting, rooms are white and nothing fails.
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = nullptr;
    CDrawObject lone = FloorPlan(1, CRect(20, 20, 120, 100), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(*PaintOnFloor(lone), 70, 60), 0xFFFFFFFFu);
    g_pActiveView = previous;
}

TEST(FloorPlanPainters, OtherKindsFillByTypeAndSpacesAreAlwaysPatterned)
{
    FakePageView view;
    const WallThickness thickness(6);
    // A space set to a solid fill is turned back to the pattern by the group painter.
    CDrawObject space = FloorPlan(4, CRect(20, 20, 120, 100), RGB(0, 0, 255));
    space.m_nFillType = 1;
    PaintOnFloor(space);
    EXPECT_EQ(space.m_nFillType, 6);
    EXPECT_EQ(space.m_clrLine2, RGB(0, 0, 255));
    EXPECT_TRUE(space.m_bFilled);
}

TEST(FloorPlanPainters, Window1CutsABandTwoUnitsThickerThanTheWallInTheRoomColour)
{
    FakePageView view;
    view.m_clrFloorPlanFill = RGB(0, 255, 0);
    const WallThickness thickness(6);
    // Along x: band (20, 20 + 10 - 3 - 1 = 26, 100, 8).
    CDrawObject window = FloorPlan(10, CRect(20, 20, 120, 40));
    const auto cell = PaintOnFloor(window);
    EXPECT_EQ(PixelAt(*cell, 60, 25), kFloor);
    EXPECT_EQ(PixelAt(*cell, 60, 26), kGreenRoom);
    EXPECT_EQ(PixelAt(*cell, 60, 33), kGreenRoom);
    EXPECT_EQ(PixelAt(*cell, 60, 34), kFloor);
    // Along y (tall): the band runs down the middle, T + 2 wide: columns 26 to 33.
    CDrawObject tall = FloorPlan(10, CRect(20, 20, 40, 120));
    const auto t = PaintOnFloor(tall);
    EXPECT_EQ(PixelAt(*t, 25, 60), kFloor);
    EXPECT_EQ(PixelAt(*t, 26, 60), kGreenRoom);
    EXPECT_EQ(PixelAt(*t, 33, 60), kGreenRoom);
    EXPECT_EQ(PixelAt(*t, 34, 60), kFloor);
    // A door is always along x, 3 in from each end (its outline drawn in the room colour, so
    // that only the band's ends tell).
    CDrawObject door = FloorPlan(16, CRect(20, 20, 40, 120));
    door.m_clrLine = RGB(0, 255, 0);
    door.m_bFilled = FALSE;
    const auto d = PaintOnFloor(door);
    EXPECT_EQ(PixelAt(*d, 22, 66), kFloor);
    EXPECT_EQ(PixelAt(*d, 23, 66), kGreenRoom);
    EXPECT_EQ(PixelAt(*d, 36, 66), kGreenRoom);
    EXPECT_EQ(PixelAt(*d, 37, 66), kFloor);
    // Kinds 36 and 37 have no outline but show their band.
    for (int32_t kind : {36, 37}) {
        CDrawObject bare = FloorPlan(kind, CRect(20, 20, 120, 40));
        EXPECT_EQ(PixelAt(*PaintOnFloor(bare), 60, 30), kGreenRoom) << kind;
    }
    // An inset band of a window along y shorter than two walls cuts nothing: no pixel shows the
    // room colour (the outline is drawn in the floor's grey).
    CDrawObject shortWindow = FloorPlan(12, CRect(20, 20, 28, 30));
    shortWindow.m_clrLine = RGB(128, 128, 128);
    shortWindow.m_bFilled = FALSE;
    const auto w = PaintOnFloor(shortWindow);
    int room = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 40; ++x)
            room += PixelAt(*w, x, y) == kGreenRoom;
    EXPECT_EQ(room, 0);
}

TEST(FloorPlanPainters, WallShowsOnlyItsCentreLine)
{
    FakePageView view;
    const WallThickness thickness(6);
    CDrawObject wall = FloorPlan(7, CRect(10, 20, 310, 30));
    const auto cell = PaintOnFloor(wall);
    // The centre line y = 25: black rows 22 and 27, the 4-unit core in the line colour.
    EXPECT_EQ(PixelAt(*cell, 150, 21), kFloor);
    EXPECT_EQ(PixelAt(*cell, 150, 22), kBlack);
    EXPECT_EQ(PixelAt(*cell, 150, 23), kRed);
    EXPECT_EQ(PixelAt(*cell, 150, 26), kRed);
    EXPECT_EQ(PixelAt(*cell, 150, 27), kBlack);
    EXPECT_EQ(PixelAt(*cell, 150, 28), kFloor);
    // The rectangle itself is not drawn.
    EXPECT_EQ(PixelAt(*cell, 150, 20), kFloor);
    EXPECT_EQ(PixelAt(*cell, 150, 29), kFloor);
    // The inner wall: only the core, T - 2 wide, in the line colour.
    CDrawObject inner = FloorPlan(8, CRect(10, 20, 310, 30));
    const auto i = PaintOnFloor(inner);
    EXPECT_EQ(PixelAt(*i, 150, 22), kFloor);
    EXPECT_EQ(PixelAt(*i, 150, 23), kRed);
    EXPECT_EQ(PixelAt(*i, 150, 26), kRed);
    EXPECT_EQ(PixelAt(*i, 150, 27), kFloor);
}

TEST(FloorPlanPainters, GardenWallDashes)
{
    FakePageView view;
    const WallThickness thickness(6);
    // The dashes are 4 wide about y = 30, so row 28 shows them above the outline's 1-unit line
    // between the posts; the columns between two posts tell each dash.
    auto dashAt = [](CDrawObject& shape, int x) { return PixelAt(*PaintOnFloor(shape), x, 28) == kRed; };
    for (int right : {25, 26, 33}) {
        CDrawObject narrow = FloorPlan(30, CRect(10, 20, right, 40));
        EXPECT_FALSE(dashAt(narrow, 16)) << right;
    }
    CDrawObject one = FloorPlan(30, CRect(10, 20, 34, 40));
    EXPECT_TRUE(dashAt(one, 16));
    EXPECT_FALSE(dashAt(one, 24));
    CDrawObject two = FloorPlan(30, CRect(10, 20, 42, 40));
    EXPECT_TRUE(dashAt(two, 16));
    EXPECT_TRUE(dashAt(two, 24));
    EXPECT_FALSE(dashAt(two, 32));
}

TEST(FloorPlanPainters, ElectricalMarksAndPlantingDrawings)
{
    FakePageView view;
    // The fluorescent triangle (70, 20), (70, 40), (50, 40) in black.
    CDrawObject fluores = FloorPlan(169, CRect(10, 10, 70, 50));
    EXPECT_EQ(PixelAt(*PaintOnFloor(fluores), 66, 36), kBlack);
    // The checked frame: two black quarters over its own fill.
    CDrawObject checked = FloorPlan(183, CRect(10, 10, 70, 50));
    const auto c = PaintOnFloor(checked);
    EXPECT_EQ(PixelAt(*c, 20, 20), kBlack);
    EXPECT_EQ(PixelAt(*c, 55, 20), kRed);
    EXPECT_EQ(PixelAt(*c, 55, 40), kBlack);
    // The emergency sign's hourglass: black in its upper triangle, the sign's own fill beside
    // its waist.
    CDrawObject sign = FloorPlan(173, CRect(10, 10, 90, 90));
    const auto s = PaintOnFloor(sign);
    EXPECT_EQ(PixelAt(*s, 40, 33), kBlack);
    EXPECT_EQ(PixelAt(*s, 33, 50), kRed);
    // A flower's yellow centre in its white ring, showing between the light green leaves
    // filled over them; nothing of them outside the ring's box (30, 30)-(70, 70).
    CDrawObject flower = FloorPlan(234, CRect(10, 10, 90, 90));
    const auto f = PaintOnFloor(flower);
    int yellow = 0, white = 0, outside = 0;
    for (int y = 0; y < kSheet; ++y)
        for (int x = 0; x < kSheet; ++x) {
            const Gdiplus::ARGB c = PixelAt(*f, x, y);
            const bool bCentre = c == kCentreYellow || c == 0xFFFFFFFFu;
            yellow += c == kCentreYellow;
            white += c == 0xFFFFFFFFu;
            outside += bCentre && (x < 30 || x > 70 || y < 30 || y > 70);
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(white, 20);
    EXPECT_EQ(outside, 0);
    // The seven-branch plant's upward spoke, in dark green.
    CDrawObject plant = FloorPlan(246, CRect(10, 10, 90, 90));
    const auto p = PaintOnFloor(plant);
    int green = 0;
    for (int x = 48; x <= 51; ++x)
        green += PixelAt(*p, x, 30) == kDarkGreen;
    EXPECT_GT(green, 0);
    // Kind 247 keeps nine branches in its point count.
    CDrawObject nine = FloorPlan(247, CRect(10, 10, 90, 90));
    nine.m_nPointCount = 3;
    PaintOnFloor(nine);
    EXPECT_EQ(nine.m_nPointCount, 9);
}

// The kinds whose look comes from their details, one cell each.
TEST(FloorPlanPainters, GalleryOfDetailKinds)
{
    FakePageView view;
    view.m_clrFloorPlanFill = RGB(255, 255, 255);
    const WallThickness thickness(6);
    const int32_t kinds[] = {1,   2,   3,   7,   8,   10,  11,  12,  15,  16,  22,  23,  30,  36,  37,
                             166, 169, 170, 171, 173, 183, 187, 234, 235, 236, 237, 245, 246, 247, 248};
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind : kinds) {
        const bool bLong = kind >= 7 && kind <= 37;
        CDrawObject shape = FloorPlan(kind, bLong ? CRect(10, 50, 130, 70) : CRect(10, 10, 130, 110));
        if (kind == 2 || kind == 3)
            shape.ApplyKindDefaults();
        cells.push_back(PaintOnFloor(shape, 140));
        int ink = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x)
                ink += PixelAt(*cells.back(), x, y) != kFloor;
        EXPECT_GT(ink, 20) << kind;
    }
    gallery::WriteSheet(cells, 8, "floor-plan");
}

} // namespace

namespace {

// Every number of the numbering and beyond, over frames without area, turned inside out or
// far larger than the page, paints and ends; painting keeps the frame, and a second paint
// gives the same pixels.
// The kinds come in blocks of 16, one test each, so that the test runner's shards share them.
class FloorPlanSweep : public ::testing::TestWithParam<int32_t> {};

TEST_P(FloorPlanSweep, AnyKindOverAnyFramePaintsTheSameAndKeepsItsFrame)
{
    FakePageView view;
    const CRect frames[] = {CRect(10, 10, 10, 10), CRect(60, 60, 10, 10), CRect(-500000, -500000, 500000, 500000),
                            CRect(INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2), CRect(0, 0, 3, 1)};
    const int32_t first = GetParam();
    for (int32_t kind = first; kind < first + 16 && kind <= 251; ++kind)
        for (const CRect& r : frames) {
            CDrawObject shape = FloorPlan(kind, r);
            const auto first = PaintOnFloor(shape, 64);
            const auto second = PaintOnFloor(shape, 64);
            SCOPED_TRACE(testing::Message() << "kind " << kind << " frame " << r.left << "," << r.top << "," << r.right
                                            << "," << r.bottom);
            EXPECT_EQ(shape.m_rcBounds, r);
            EXPECT_EQ(shape.m_rcShape, r);
            EXPECT_TRUE(gallery::SamePixels(*first, *second));
        }
}
INSTANTIATE_TEST_SUITE_P(FloorPlanPainters, FloorPlanSweep, ::testing::Range(-1, 252, 16));

} // namespace
