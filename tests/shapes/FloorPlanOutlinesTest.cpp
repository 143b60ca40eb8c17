// The floor-plan outlines on their whole-unit frames: polygons, rectangles, lines and arcs at
// the offsets the rules give, figure counts, fill modes and the bound on repeated figures.
#include "shapes/CDrawObject.h"

#include "shapes/catalog/FloorPlanFigures.h"
#include "support/FakePageView.h"
#include "tests/shapes/FloorPlanTestSupport.h"
#include "tests/shapes/ShapeTestSupport.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;


const CDrawObject::FloorPlanCategory& CategoryOf(int32_t kind)
{
    int count = 0;
    const CDrawObject::FloorPlanCategory* categories = CDrawObject::FloorPlanCategories(&count);
    for (int i = count - 1; i > 0; --i)
        if (kind >= categories[i].nFirstKind)
            return categories[i];
    return categories[0];
}

CDrawObject Shape(int32_t kind)
{
    CDrawObject shape(6, CategoryOf(kind).nCategory, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 255, 255), 0, 0,
                      100, 100);
    return shape;
}

// The kind's builder over the frame at (10, 20), as the painters call it.
constexpr int kLeft = 10;
constexpr int kTop = 20;
void Build(CDrawObject& shape, GraphicsPath* path, int32_t w, int32_t h)
{
    (shape.*CategoryOf(shape.m_nShapeKind).build)(path, kLeft, kTop, w, h);
}

// One figure of a path: its points as offsets from the frame's corner, and whether it closes.
struct Fig {
    std::vector<PointF> pts;
    bool closed;
};
std::vector<Fig> Figures(const GraphicsPath& path)
{
    std::vector<Fig> out;
    const auto& types = path.Types();
    const auto& points = path.Points();
    for (size_t i = 0; i < types.size(); ++i) {
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            out.push_back({{}, false});
        out.back().pts.push_back({points[i].X - kLeft, points[i].Y - kTop});
        if (types[i] & Gdiplus::PathPointTypeCloseSubpath)
            out.back().closed = true;
    }
    return out;
}

// A closed rectangle [a, b, c, d] as the path holds it.
Fig R(float a, float b, float c, float d) { return {{{a, b}, {a + c, b}, {a + c, b + d}, {a, b + d}}, true}; }
Fig Closed(std::vector<PointF> pts) { return {std::move(pts), true}; }
Fig Open(std::vector<PointF> pts) { return {std::move(pts), false}; }

std::string Describe(const Fig& f)
{
    std::string s = f.closed ? "closed" : "open";
    for (const PointF& p : f.pts)
        s += " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
    return s;
}

void ExpectFigures(const GraphicsPath& path, const std::vector<Fig>& expected, const std::string& what, float tol = 0.01f)
{
    const std::vector<Fig> got = Figures(path);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].closed, expected[i].closed) << what << " figure " << i;
        ASSERT_EQ(got[i].pts.size(), expected[i].pts.size()) << what << " figure " << i << ": " << Describe(got[i]);
        for (size_t k = 0; k < got[i].pts.size(); ++k) {
            EXPECT_NEAR(got[i].pts[k].X, expected[i].pts[k].X, tol) << what << " figure " << i << ": " << Describe(got[i]);
            EXPECT_NEAR(got[i].pts[k].Y, expected[i].pts[k].Y, tol) << what << " figure " << i << ": " << Describe(got[i]);
        }
    }
}

struct OutlineCase {
    const char* what;
    int32_t kind;
    int32_t w, h;
    int thickness;
    std::vector<Fig> figures;
};

void CheckTable(const std::vector<OutlineCase>& cases)
{
    for (const OutlineCase& c : cases) {
        const WallThickness t(c.thickness);
        CDrawObject shape = Shape(c.kind);
        shape.ApplyKindDefaults();
        GraphicsPath path;
        Build(shape, &path, c.w, c.h);
        ExpectFigures(path, c.figures, c.what);
    }
}

TEST(FloorPlanOutlines, RoomsWallsAndWindows)
{
    CheckTable({
        {"L-Room 200 x 100 turns at 44", 2, 200, 100, 6,
         {Closed({{0, 0}, {100, 0}, {100, 44}, {200, 44}, {200, 100}, {0, 100}})}},
        {"T-Room 200 x 100 turns back at 79", 3, 200, 100, 6,
         {Closed({{0, 0}, {80, 0}, {80, 20}, {200, 20}, {200, 79}, {80, 79}, {80, 100}, {0, 100}})}},
        {"Wall 300 x 4", 7, 300, 4, 6, {Closed({{0, 0}, {300, 0}, {300, 4}, {0, 4}})}},
        {"Wall 4 x 300", 7, 4, 300, 6, {Closed({{0, 0}, {0, 300}, {4, 300}, {4, 0}})}},
        {"Wall 100 x 100", 7, 100, 100, 6, {Closed({{2, 0}, {100, 98}, {98, 100}, {0, 2}})}},
        {"Wall 4 x 4", 8, 4, 4, 6, {Closed({{0, 0}, {4, 0}, {4, 4}, {0, 4}})}},
        {"Window3 at thickness 6", 12, 100, 20, 6,
         {R(0, 7, 4, 6), R(96, 7, 4, 6), R(4, 7, 92, 6), Open({{4, 10}, {96, 10}})}},
        {"Window3 at thickness 10", 12, 100, 20, 10,
         {R(0, 5, 4, 10), R(96, 5, 4, 10), R(4, 5, 92, 10), Open({{4, 10}, {96, 10}})}},
        {"Window3 square is vertical", 12, 40, 40, 6,
         {R(17, 0, 6, 4), R(17, 36, 6, 4), R(17, 4, 6, 32), Open({{20, 4}, {20, 36}})}},
        {"Window5 mullions at thirds", 14, 90, 20, 6,
         {R(0, 7, 4, 6), R(86, 7, 4, 6), R(4, 7, 82, 6), Open({{4, 10}, {86, 10}}), Open({{30, 7}, {30, 12}}),
          Open({{60, 7}, {60, 12}})}},
        {"Garden wall 7 wide", 30, 7, 20, 6, {}},
        {"Garden wall 20 wide", 30, 20, 20, 6, {R(0, 7, 4, 6), Open({{4, 10}, {8, 10}}), R(8, 7, 4, 6)}},
        {"Glass wall 20 wide", 31, 20, 20, 6, {R(0, 7, 20, 6), R(0, 9, 4, 3), R(8, 9, 4, 3)}},
        {"Vertical sliding door", 29, 100, 20, 6,
         {R(0, 14, 3, 6), R(97, 14, 3, 6), Open({{3, 20}, {3, 0}, {97, 0}, {97, 20}}),
          Open({{3, 20}, {3, 0}, {97, 0}, {97, 20}, {97, 14}, {3, 14}})}},
        {"Vertical sliding door, tall", 29, 20, 100, 6,
         {R(14, 0, 6, 3), R(14, 97, 6, 3), Open({{20, 3}, {0, 3}, {0, 97}, {20, 97}}),
          Open({{20, 3}, {0, 3}, {0, 97}, {20, 97}, {14, 97}, {14, 3}})}},
        {"Fold door up to -h/2", 26, 80, 20, 6,
         {R(0, 7, 3, 6), R(77, 7, 3, 6), Closed({{0, 8}, {20, -10}, {22, -10}, {2, 8}}),
          Closed({{22, -10}, {42, 8}, {40, 8}, {20, -10}})}},
        {"Pillar open at the top", 33, 30, 40, 6, {Open({{0, 0}, {0, 40}, {30, 40}, {30, 0}})}},
        {"Kind 36 builds nothing", 36, 100, 20, 6, {}},
    });
}

TEST(FloorPlanOutlines, DoorsReachAboveTheirFrame)
{
    const WallThickness t(6);
    CDrawObject door = Shape(16);
    GraphicsPath path;
    Build(door, &path, 60, 10);
    const std::vector<Fig> got = Figures(path);
    ASSERT_EQ(got.size(), 4u);
    // Jambs 3 wide, the leaf [54, -45, 2, 50], the swing of radius 50 about the hinge (53, 5).
    EXPECT_EQ(Describe(got[0]), Describe(R(0, 2, 3, 6)));
    EXPECT_EQ(Describe(got[1]), Describe(R(57, 2, 3, 6)));
    EXPECT_EQ(Describe(got[2]), Describe(R(54, -45, 2, 50)));
    EXPECT_NEAR(got[3].pts.front().X, 3, 0.01);
    EXPECT_NEAR(got[3].pts.front().Y, 5, 0.01);
    EXPECT_NEAR(got[3].pts.back().X, 53, 0.01);
    EXPECT_NEAR(got[3].pts.back().Y, -45, 0.01);
    // Kind 17's leaf runs from where its 60-degree swing ends to the right jamb.
    CDrawObject open = Shape(17);
    GraphicsPath p17;
    Build(open, &p17, 60, 10);
    const std::vector<Fig> f17 = Figures(p17);
    ASSERT_EQ(f17.size(), 4u);
    const PointF arcEnd = f17[2].pts.back();
    EXPECT_EQ(f17[3].pts.size(), 2u);
    EXPECT_NEAR(f17[3].pts[0].X, arcEnd.X, 0.01);
    EXPECT_NEAR(f17[3].pts[0].Y, arcEnd.Y, 0.01);
    EXPECT_NEAR(f17[3].pts[1].X, 57, 0.01);
    EXPECT_NEAR(f17[3].pts[1].Y, 5, 0.01);
    // The swing stands open above the wall line, left of the hinge.
    EXPECT_LT(arcEnd.Y, -30);
    EXPECT_LT(arcEnd.X, 53);
}

} // namespace

namespace {

size_t FigureCount(const GraphicsPath& path) { return FigureStarts(path).size(); }

// Every kind over empty, inside-out, very long and very tall frames at the thinnest and the
// thickest wall: a bounded number of figures, all at finite points.
TEST(FloorPlanOutlines, AnyFrameGivesBoundedFiniteOutlines)
{
    struct Frame {
        int32_t w, h;
    };
    const Frame frames[] = {{0, 0}, {-40, -30}, {100000, 10}, {10, 100000}, {10000000, 20}, {INT32_MAX, INT32_MAX}};
    for (const int t : {2, 50})
        for (const Frame& f : frames) {
            const WallThickness thickness(t);
            for (int32_t kind = 1; kind <= 249; ++kind) {
                CDrawObject shape = Shape(kind);
                shape.ApplyKindDefaults();
                GraphicsPath path;
                shape.BuildFloorPlanPath(&path, -7, 11, f.w, f.h);
                EXPECT_LE(FigureCount(path), size_t(2 * floorplan::kMaxRepeats + 400)) << kind << " " << f.w << " x " << f.h;
                for (const PointF& p : path.Points())
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind << " " << f.w << " x " << f.h;
            }
        }
}

// A garden wall, a glass wall and an escalator from a file may be millions of units long: the
// figures stop at the cap, and a paint builds only the ones its window can show.
TEST(FloorPlanOutlines, RepeatedFiguresStopAtTheCapAndOutsideTheWindow)
{
    const WallThickness thickness(6);
    struct Case {
        int32_t kind;
        int32_t w, h;
        size_t whole;     // figures with no window
        size_t windowed;  // with the window (0, 0)-(100, 100) over a frame at (10, 20)
    };
    const Case cases[] = {
        // Posts at 10 + 8i for i = 0 to 12 reach into the window, each with its line.
        {30, 8000, 20, 1999, 26},
        {30, 10000000, 20, 2 * 10000, 26},
        {31, 10000000, 20, 10001, 1 + 13},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Shape(c.kind);
        GraphicsPath whole;
        Build(shape, &whole, c.w, c.h);
        EXPECT_EQ(FigureCount(whole), c.whole) << c.kind << " " << c.w;
        const floorplan::VisibleWindow window(0, 0, 100, 100);
        GraphicsPath seen;
        Build(shape, &seen, c.w, c.h);
        EXPECT_EQ(FigureCount(seen), c.windowed) << c.kind << " " << c.w;
        ASSERT_FALSE(seen.Points().empty());
        EXPECT_EQ(seen.Points().front().X, float(kLeft));
    }
    // Above or below the window nothing of the wall's posts is built.
    CDrawObject garden = Shape(30);
    const floorplan::VisibleWindow away(0, 500, 100, 600);
    GraphicsPath none;
    Build(garden, &none, 10000000, 20);
    EXPECT_EQ(FigureCount(none), 0u);
}

} // namespace

namespace {

// The figures of the kind built over w x h at the usual corner.
std::vector<Fig> FiguresOf(int32_t kind, int32_t w, int32_t h)
{
    CDrawObject shape = Shape(kind);
    GraphicsPath path;
    Build(shape, &path, w, h);
    return Figures(path);
}

TEST(FloorPlanOutlines, OfficeTablesStorageAndMachines)
{
    CheckTable({
        {"multi-chair table 200 x 120", 121, 200, 120, 6,
         {R(20, 24, 160, 72), R(0, 40, 20, 40), R(180, 40, 20, 40), R(25, 0, 30, 20), R(65, 0, 30, 20),
          R(105, 0, 30, 20), R(145, 0, 30, 20), R(25, 100, 30, 20), R(65, 100, 30, 20), R(105, 100, 30, 20),
          R(145, 100, 30, 20)}},
        {"multi-chair table 120 x 120 is vertical", 121, 120, 120, 6,
         {R(24, 12, 72, 96), R(39, -8, 40, 20), R(39, 108, 40, 20), R(0, 15, 20, 18), R(0, 39, 20, 18),
          R(0, 63, 20, 18), R(0, 87, 20, 18), R(99, 15, 20, 18), R(99, 39, 20, 18), R(99, 63, 20, 18),
          R(99, 87, 20, 18)}},
        {"storage unit 20 wide", 132, 20, 40, 6,
         {R(0, 0, 18, 40), Open({{16, 0}, {16, 40}}), R(18, 12, 2, 4), R(18, 24, 2, 4)}},
        {"storage unit 200 wide", 132, 200, 40, 6,
         {R(0, 0, 180, 40), Open({{160, 0}, {160, 40}}), R(180, 12, 20, 4), R(180, 24, 20, 4)}},
        {"corner surface 12 wide has depth 4", 136, 12, 40, 6,
         {Closed({{4, 6}, {4, 0}, {0, 0}, {0, 40}, {12, 40}, {12, 36}, {6, 36}})}},
        {"corner surface 30 wide has depth 10", 136, 30, 40, 6,
         {Closed({{10, 12}, {10, 0}, {0, 0}, {0, 40}, {30, 40}, {30, 30}, {18, 30}})}},
        {"kind 120 builds nothing", 120, 100, 100, 6, {}},
        {"kind 157 builds nothing", 157, 100, 100, 6, {}},
    });
    // The round table is a circle on the longer side, overhanging the shorter.
    for (const auto& [w, h, bounds] : {std::tuple{200, 100, Gdiplus::RectF(0, -50, 200, 200)},
                                       std::tuple{100, 200, Gdiplus::RectF(-50, 0, 200, 200)}}) {
        CDrawObject table = Shape(131);
        GraphicsPath path;
        Build(table, &path, w, h);
        const Gdiplus::RectF b = BoundsOf(path);
        EXPECT_NEAR(b.X - kLeft, bounds.X, 0.01) << w;
        EXPECT_NEAR(b.Y - kTop, bounds.Y, 0.01) << w;
        EXPECT_NEAR(b.Width, bounds.Width, 0.01) << w;
        EXPECT_EQ(FigureCount(path), 1u);
    }
    // The first of eight chairs starts on radius 50 at 35 degrees from straight below.
    const std::vector<Fig> round = FiguresOf(130, 100, 100);
    ASSERT_EQ(round.size(), 9u);
    EXPECT_NEAR(round[1].pts[0].X, 78.68, 0.01);
    EXPECT_NEAR(round[1].pts[0].Y, 90.96, 0.01);
    EXPECT_NEAR(std::hypot(round[1].pts[1].X - 50, round[1].pts[1].Y - 50), 55, 0.01);
    EXPECT_EQ(FiguresOf(147, 100, 100).size(), 5u);
    // Ventilation lines 2 apart until two fifths of the width pass 12, then 3.
    struct Vents {
        int32_t kind, w;
        float first, step;
    };
    for (const Vents& v : {Vents{154, 30, 18.5f, 2}, Vents{154, 31, 20.05f, 3}, Vents{156, 44, 3, 3}, Vents{156, 43, 2, 2}}) {
        const std::vector<Fig> f = FiguresOf(v.kind, v.w, 80);
        const size_t lines = v.kind == 154 ? f.size() - 3 : f.size() - 7;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(f[lines + k].pts[0].X, v.first + k * v.step, 0.01) << v.kind << " " << v.w;
    }
    // The duplicator's panel is three spacings wide.
    EXPECT_EQ(Describe(FiguresOf(156, 44, 80).back()), Describe(R(22, 75, 9, 3)));
    EXPECT_EQ(Describe(FiguresOf(156, 43, 80).back()), Describe(R(21, 75, 6, 3)));
}

} // namespace

namespace {

// The x of every point of a figure, and its extent in y.
std::vector<float> Xs(const Fig& f)
{
    std::vector<float> xs;
    for (const PointF& p : f.pts)
        xs.push_back(p.X);
    return xs;
}

TEST(FloorPlanOutlines, FurnitureSofasClosetsAndPiano)
{
    CheckTable({
        // Landscape on 200 x 100: the back line at y 10, seat dividers at 70 and 130.
        {"3-seat sofa 200 x 100", 54, 200, 100, 6,
         {R(0, 0, 200, 100),
          Open({{191, 100}, {191, 10}, {10, 10}, {10, 100}, {10, 10}, {191, 10}, {191, 100}}),
          Open({{70, 10}, {70, 100}}), Open({{130, 10}, {130, 100}})}},
        {"2-seat sofa, portrait", 55, 100, 200, 6,
         {Closed({{90, 0}, {0, 0}, {0, 200}, {90, 200}}),
          Open({{90, 190}, {10, 190}, {10, 10}, {90, 10}, {10, 10}, {10, 190}, {90, 190}}),
          Open({{10, 100}, {90, 100}})}},
        {"square table's chairs", 52, 96, 96, 6,
         {R(12, 12, 72, 72), R(0, 32, 12, 32), Open({{3, 32}, {3, 64}}), R(84, 32, 12, 32), Open({{93, 32}, {93, 64}}),
          R(32, 0, 32, 12), Open({{32, 3}, {64, 3}}), R(32, 84, 32, 12), Open({{32, 93}, {64, 93}})}},
        {"pingpong table", 76, 100, 50, 6,
         {R(0, 0, 100, 50), Open({{0, 25}, {100, 25}}), R(1, 20, 2, 10), R(97, 20, 2, 10)}},
        {"bench and square table are one rectangle", 72, 40, 30, 6, {R(0, 0, 40, 30)}},
        {"kind 49 builds nothing", 49, 100, 100, 6, {}},
        {"kind 79 builds nothing", 79, 100, 100, 6, {}},
    });
    // Kinds 54 and the landscape 55 fill overlapping figures without holes.
    for (const auto& [kind, w, h, mode] : {std::tuple{54, 200, 100, Gdiplus::FillModeWinding},
                                           std::tuple{54, 100, 200, Gdiplus::FillModeWinding},
                                           std::tuple{55, 200, 100, Gdiplus::FillModeWinding},
                                           std::tuple{55, 100, 200, Gdiplus::FillModeAlternate}}) {
        CDrawObject sofa = Shape(kind);
        GraphicsPath path;
        Build(sofa, &path, w, h);
        EXPECT_EQ(path.GetFillMode(), mode) << kind << " " << w;
    }
    // The corner sofa keeps to the square of the shorter side.
    CDrawObject corner = Shape(56);
    GraphicsPath sofa;
    Build(corner, &sofa, 200, 100);
    EXPECT_NEAR(BoundsOf(sofa).Width, 100, 0.01);
    EXPECT_NEAR(BoundsOf(sofa).Height, 100, 0.01);
    EXPECT_EQ(FigureCount(sofa), 8u);
    // Closet hangers: on 60 x 48 eight, at x 6 to 48, each from y 32 up to 16 and back.
    const std::vector<Fig> closet = FiguresOf(69, 60, 48);
    ASSERT_EQ(closet.size(), 3u);
    EXPECT_EQ(closet[2].pts.size(), 32u);
    EXPECT_EQ(closet[2].pts.front().X, 6);
    EXPECT_EQ(closet[2].pts.back().X, 48);
    EXPECT_EQ(closet[2].pts[1].Y, 32);
    EXPECT_EQ(closet[2].pts[2].Y, 16);
    EXPECT_EQ(FiguresOf(69, 8, 8).size(), 2u);
    EXPECT_EQ(FiguresOf(70, 14, 13).size(), 2u);
    EXPECT_EQ(FiguresOf(70, 60, 48).size(), 4u);
    // The grand piano's lid line at 110 - 110 / 5.5 = 90, left of the keyboard at 96.
    const std::vector<Fig> piano = FiguresOf(64, 110, 60);
    ASSERT_EQ(piano.size(), 3u);
    EXPECT_EQ(Xs(piano[1]), (std::vector<float>{90, 90}));
    EXPECT_EQ(Xs(piano[2]), (std::vector<float>{110, 96, 96, 110}));
}

} // namespace

namespace {

Gdiplus::RectF FigureBounds(const Fig& f)
{
    float x0 = f.pts[0].X, y0 = f.pts[0].Y, x1 = x0, y1 = y0;
    for (const PointF& p : f.pts) {
        x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y);
        x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(FloorPlanOutlines, ElectricalSymbols)
{
    CheckTable({
        // Its sides cross: two triangles meeting at the centre.
        {"emergency light", 172, 60, 40, 6, {Closed({{0, 0}, {60, 0}, {0, 40}, {60, 40}})}},
        {"batten", 168, 60, 30, 6, {Open({{0, 10}, {0, 20}}), Open({{60, 10}, {60, 20}}), Open({{0, 15}, {60, 15}})}},
        {"kinds 183 and 187 share a rectangle", 187, 60, 30, 6, {R(0, 0, 60, 30)}},
        {"kind 160 builds nothing", 160, 60, 30, 6, {}},
        {"kind 192 builds nothing", 192, 60, 30, 6, {}},
    });
    // The outlet's circle [20, 20, 80, 80] and its 45-degree ray from radius 40 to 60.
    const std::vector<Fig> outlet = FiguresOf(162, 120, 120);
    ASSERT_EQ(outlet.size(), 5u);
    const Gdiplus::RectF circle = FigureBounds(outlet[0]);
    EXPECT_NEAR(circle.X, 20, 0.01);
    EXPECT_NEAR(circle.Width, 80, 0.01);
    EXPECT_NEAR(outlet[1].pts[0].X, 88.28, 0.01);
    EXPECT_NEAR(outlet[1].pts[0].Y, 88.28, 0.01);
    EXPECT_NEAR(outlet[1].pts[1].X, 102.43, 0.01);
    EXPECT_NEAR(outlet[1].pts[1].Y, 102.43, 0.01);
    EXPECT_EQ(FiguresOf(167, 120, 120).size(), 9u);
    // The multi-light bar's stems at y 100, 233, 366 and 500 on a frame 600 high.
    const std::vector<Fig> bar = FiguresOf(164, 100, 600);
    ASSERT_EQ(bar.size(), 9u);
    const float stems[] = {100, 233, 366, 500};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bar[1 + 2 * i].pts[0].Y, stems[i], 0.01) << i;
        EXPECT_NEAR(bar[1 + 2 * i].pts[0].X, 20, 0.01) << i;
    }
}

TEST(FloorPlanOutlines, KitchenAndBathroomFixtures)
{
    struct Count {
        int32_t kind, w, h;
        size_t figures;
        Gdiplus::FillMode mode;
    };
    // Low frames stop before the handles and leave the fill mode as it was.
    const Count counts[] = {{87, 100, 19, 6, Gdiplus::FillModeAlternate}, {87, 100, 20, 10, Gdiplus::FillModeWinding},
                            {88, 100, 19, 6, Gdiplus::FillModeAlternate}, {97, 100, 19, 4, Gdiplus::FillModeAlternate},
                            {98, 100, 19, 5, Gdiplus::FillModeAlternate}, {100, 100, 19, 4, Gdiplus::FillModeAlternate},
                            {100, 100, 20, 14, Gdiplus::FillModeWinding}, {114, 100, 60, 0, Gdiplus::FillModeWinding},
                            {113, 100, 60, 1, Gdiplus::FillModeWinding}};
    for (const Count& c : counts) {
        CDrawObject shape = Shape(c.kind);
        GraphicsPath path;
        Build(shape, &path, c.w, c.h);
        EXPECT_EQ(FigureCount(path), c.figures) << c.kind << " h " << c.h;
        EXPECT_EQ(path.GetFillMode(), c.mode) << c.kind << " h " << c.h;
    }
    // The bidet's inner rim starts dh down: a tenth of the height, at least 2.
    for (const auto& [h, dh] : {std::pair{10, 2.0f}, std::pair{29, 2.0f}, std::pair{30, 3.0f}}) {
        const std::vector<Fig> bidet = FiguresOf(94, 100, h);
        ASSERT_EQ(bidet.size(), 4u);
        EXPECT_EQ(bidet[1].pts[0].Y, dh) << h;
        EXPECT_EQ(FiguresOf(218, 100, h)[1].pts[0].Y, dh) << h;
    }
    // The basin's bowl reaches 0.8w + dr: dr 4 at height 29, 3 at 30.
    EXPECT_NEAR(FigureBounds(FiguresOf(99, 100, 29)[2]).GetRight(), 84, 0.01);
    EXPECT_NEAR(FigureBounds(FiguresOf(99, 100, 30)[2]).GetRight(), 83, 0.01);
    // The single sink at 100 x 60: drain rings 4 and 3 across about (66, 30), the spout band.
    const std::vector<Fig> sink = FiguresOf(81, 100, 60);
    ASSERT_EQ(sink.size(), 6u);
    for (const auto& [i, d] : {std::pair{2, 4.0f}, std::pair{3, 3.0f}}) {
        const Gdiplus::RectF ring = FigureBounds(sink[i]);
        EXPECT_NEAR(ring.X + ring.Width / 2, 66, 0.01);
        EXPECT_NEAR(ring.Y + ring.Height / 2, 30, 0.01);
        EXPECT_NEAR(ring.Width, d, 0.01);
    }
    EXPECT_EQ(Describe(sink[5]), Describe(Open({{12, 28.5f}, {50, 28.5f}, {50, 31.5f}, {12, 31.5f}})));
}

} // namespace

namespace {

TEST(FloorPlanOutlines, BuildingCoreStairsAndFixtures)
{
    // The escalator: four outline figures, then a step line every 4 units from x 6.
    for (const auto& [w, steps] : {std::pair{40, 8u}, std::pair{12, 1u}, std::pair{11, 0u}}) {
        const std::vector<Fig> f = FiguresOf(205, w, 30);
        ASSERT_EQ(f.size(), 4 + steps) << w;
        for (size_t i = 0; i < steps; ++i)
            EXPECT_EQ(Describe(f[4 + i]), Describe(Open({{float(6 + 4 * i), 1}, {float(6 + 4 * i), 28}}))) << w;
    }
    // The spiral staircase 200 x 300: the line of figure 2 from (100, 298) up to (100, 153).
    {
        const std::vector<Fig> spiral = FiguresOf(200, 200, 300);
        ASSERT_EQ(spiral.size(), 8u);
        EXPECT_TRUE(spiral[1].closed);
        bool bLine = false;
        for (size_t i = 0; i + 1 < spiral[1].pts.size(); ++i)
            bLine |= spiral[1].pts[i].X == 100 && spiral[1].pts[i].Y == 298 && spiral[1].pts[i + 1].X == 100 &&
                     spiral[1].pts[i + 1].Y == 153;
        EXPECT_TRUE(bLine);
        EXPECT_NEAR(FigureBounds(spiral[0]).Width, 200, 0.01);
    }
    // The semicircle staircase 200 x 200: twelve step lines from -90 to 75 degrees, none at 90.
    {
        const std::vector<Fig> semi = FiguresOf(201, 200, 200);
        ASSERT_EQ(semi.size(), 14u);
        EXPECT_EQ(Describe(semi[1]), Describe(Open({{100, 50}, {100, 0}})));
        EXPECT_EQ(semi[12].pts[1].X, 125);
        EXPECT_EQ(semi[12].pts[1].Y, 196);
    }
    // The 90-degree staircase 200 x 200: the 180-degree step and the 135-degree one held on
    // the left edge.
    {
        const std::vector<Fig> quarter = FiguresOf(202, 200, 200);
        ASSERT_EQ(quarter.size(), 12u);
        EXPECT_EQ(Describe(quarter[2]), Describe(Open({{129, 135}, {0, 170}})));
        EXPECT_EQ(Describe(quarter[5]), Describe(Open({{100, 100}, {0, 100}})));
        // Figure 2's line starts where its arc ends, read back: (200, 52), and runs to (160, 0).
        const std::vector<PointF>& inner = quarter[1].pts;
        EXPECT_NEAR(inner[inner.size() - 2].X, 200, 0.01);
        EXPECT_NEAR(inner[inner.size() - 2].Y, 52, 0.01);
        EXPECT_EQ(inner.back().X, 160);
        EXPECT_EQ(inner.back().Y, 0);
    }
    // The countertop sink stops before its plus marks below a height of 20.
    EXPECT_EQ(FiguresOf(217, 100, 19).size(), 5u);
    EXPECT_EQ(FiguresOf(217, 100, 20).size(), 9u);
    EXPECT_EQ(FiguresOf(224, 100, 60).size(), 3u);
    EXPECT_TRUE(FiguresOf(225, 100, 60).empty());
    // The builder leaves the fill mode alone.
    for (int32_t kind = 196; kind <= 224; ++kind) {
        CDrawObject shape = Shape(kind);
        GraphicsPath path;
        Build(shape, &path, 100, 60);
        EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeAlternate) << kind;
        EXPECT_GT(FigureCount(path), 0u) << kind;
    }
}

} // namespace

namespace {

// The same points within a thousandth of a unit (angles a turn apart round differently).
void ExpectSameFigure(const Fig& a, const Fig& b, int32_t kind)
{
    ASSERT_EQ(a.pts.size(), b.pts.size()) << kind;
    for (size_t k = 0; k < a.pts.size(); ++k) {
        EXPECT_NEAR(a.pts[k].X, b.pts[k].X, 0.001) << kind;
        EXPECT_NEAR(a.pts[k].Y, b.pts[k].Y, 0.001) << kind;
    }
}

TEST(FloorPlanOutlines, PlantingLayouts)
{
    // Figure counts, each a closed figure: flowers, leaf layouts, the ellipses, the star.
    const size_t counts[] = {16, 54, 8, 5, 22, 5, 360, 45, 105, 72, 147, 72, 39, 360, 60, 1, 1, 1, 1, 1};
    for (int32_t kind = 230; kind <= 249; ++kind) {
        CDrawObject shape = Shape(kind);
        GraphicsPath path;
        Build(shape, &path, 120, 100);
        EXPECT_EQ(FigureCount(path), counts[kind - 230]) << kind;
        EXPECT_EQ(FigureShapes(path), std::string(counts[kind - 230], 'c')) << kind;
    }
    EXPECT_TRUE(FiguresOf(229, 100, 100).empty());
    EXPECT_TRUE(FiguresOf(250, 100, 100).empty());
    // Kinds 234 and 242 end with seven leaves from the centre, the last two on the first two.
    for (const int32_t kind : {234, 242}) {
        const std::vector<Fig> f = FiguresOf(kind, 100, 100);
        const size_t first = f.size() - 7;
        for (size_t j = first; j < f.size(); ++j) {
            EXPECT_NEAR(f[j].pts[0].X, 50, 0.01) << kind;
            EXPECT_NEAR(f[j].pts[0].Y, 50, 0.01) << kind;
        }
        ExpectSameFigure(f[first + 5], f[first], kind);
        ExpectSameFigure(f[first + 6], f[first + 1], kind);
        // The first centre leaf points straight up, its tip 0.35 R = 17.5 above the centre.
        EXPECT_NEAR(f[first].pts[12].X, 50, 0.01) << kind;
        EXPECT_NEAR(f[first].pts[12].Y, 32.5, 0.01) << kind;
    }
    // Kind 236 is the third indoor plant: leaves i and i + 20 of each ring coincide.
    const std::vector<Fig> plant = FiguresOf(236, 100, 100);
    ASSERT_EQ(plant.size(), 360u);
    ExpectSameFigure(plant[3], plant[23], 236);
    // The star of kind 249 on 101 x 101 about (50, 50), whatever its fields held.
    CDrawObject star = Shape(249);
    star.m_nShapeAngle = 10;
    star.m_fAdjust2 = 0.9f;
    star.m_nPointCount = 12;
    GraphicsPath path;
    Build(star, &path, 101, 101);
    EXPECT_EQ(star.m_nShapeAngle, 72);
    EXPECT_EQ(star.m_fAdjust2, 0.35f);
    EXPECT_EQ(star.m_nPointCount, 5);
    const Gdiplus::RectF b = BoundsOf(path);
    EXPECT_NEAR(b.X + b.Width / 2 - kLeft, 50, 1.5);
    // Its top tip is a short flat at radius 25.25 above the centre.
    EXPECT_TRUE(HasPointNear(path, kLeft + 50 + 25.25f * std::cos(-88 * 3.1415925f / 180),
                             kTop + 50 + 25.25f * std::sin(-88 * 3.1415925f / 180), 0.01f));
}

} // namespace
