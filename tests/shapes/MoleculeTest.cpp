// The Molecule library: outline figures and inner bond lines by kind, rings kept regular in
// any rectangle, inner lines that ignore the path effects, and a gallery of every kind at
// 120 x 80 and 80 x 120. Set ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kM = gallery::kMargin;

CDrawObject Molecule(int32_t kind, int w = 120, int h = 80)
{
    return gallery::ScienceShape(55, kind, w, h, false);
}

GraphicsPath Build(CDrawObject& shape, float w, float h)
{
    GraphicsPath path;
    shape.BuildMoleculePath(&path, 0, 0, w, h);
    return path;
}

class MoleculeTest : public ::testing::Test {
protected:
    std::vector<GraphicsCall> Lines(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        shape.DrawMolecule(&m_graphics, &pen);
        return m_recorder.Named(QStringLiteral("DrawLine"));
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 400, 400};
};

TEST_F(MoleculeTest, FiguresAndBondLinesByKind)
{
    const struct {
        int32_t kind;
        const char* figures;
        size_t lines;
    } cases[] = {
        {1, "c", 3}, {2, "c", 3}, {3, "c", 2}, {4, "c", 0}, {5, "c", 0}, {6, "c", 0}, {10, "c", 6},
        {11, "cc", 8}, {12, "c", 9}, {13, "ccc", 9}, {14, "ccc", 10}, {15, "cc", 7}, {16, "cco", 12},
        {17, "co", 4}, {18, "co", 4}, {19, "co", 4}, {20, "co", 4}, {21, "c", 7},
        // The first figure of kind 22 stays open.
        {22, "oc", 8},
        // Items that make other objects, and kinds past the list.
        {7, "", 0}, {8, "", 0}, {9, "", 0}, {23, "", 0}, {0, "", 0},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Molecule(c.kind);
        shape.m_nShapeKind = c.kind;
        EXPECT_EQ(FigureShapes(Build(shape, 120, 80)), c.figures) << c.kind;
        EXPECT_EQ(Lines(shape).size(), c.lines) << c.kind;
    }
}

TEST_F(MoleculeTest, RingsStayRegularInAWideRectangle)
{
    // Kinds 1 to 6: one ring of radius min(w, h)/2 about the centre.
    CDrawObject benzene = Molecule(1);
    RectF b = BoundsOf(Build(benzene, 300, 100));
    EXPECT_NEAR(b.X, 150 - 50 * std::sqrt(3.0f) / 2, 0.01f);
    EXPECT_NEAR(b.Width, 50 * std::sqrt(3.0f), 0.01f);
    EXPECT_NEAR(b.Y, 0, 0.01f);
    EXPECT_NEAR(b.Height, 100, 0.01f);
    // Kind 10 keeps the radius and spreads its centres with w.
    CDrawObject naphthalene = Molecule(10);
    b = BoundsOf(Build(naphthalene, 300, 100));
    EXPECT_NEAR(b.X, 75 - 50 * std::sqrt(3.0f) / 2, 0.01f);
    EXPECT_NEAR(b.X + b.Width, 225 + 50 * std::sqrt(3.0f) / 2, 0.01f);
    // Kind 1's first inner bond on the ring 5 smaller: 330 to 30 degrees.
    CDrawObject shape = Molecule(1, 100, 100);
    const auto lines = Lines(shape);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].points[0].X, kM + 50 + 45 * std::cos(30 * 3.14159265f / 180), 0.01f);
    EXPECT_NEAR(lines[0].points[0].Y, kM + 50 - 22.5f, 0.01f);
    EXPECT_NEAR(lines[0].points[1].Y, kM + 50 + 22.5f, 0.01f);
    // Kind 12's top ring lines are inset 6 and moved 2 down: T 240→300 at ρ − 6 = h/3 − 6.
    CDrawObject phenanthrene = Molecule(12, 120, 90);
    const auto twelve = Lines(phenanthrene);
    ASSERT_EQ(twelve.size(), 9u);
    EXPECT_NEAR(twelve[7].points[0].Y, kM + 30 - 24 * std::sqrt(3.0f) / 2 + 2, 0.01f);
    // The indene's five-ring starts at the hexagon's 330° vertex P = (w/4 + 0.433013h, h/4).
    CDrawObject indene = Molecule(17);
    EXPECT_TRUE(HasPointNear(Build(indene, 120, 80), 30 + 0.433013f * 80, 20, 0.01f));
}

TEST_F(MoleculeTest, InnerLinesIgnoreThePathEffects)
{
    CDrawObject plain = Molecule(10);
    CDrawObject turned = Molecule(10);
    turned.m_nRotation = 90;
    const auto a = Lines(plain);
    const auto b = Lines(turned);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].points, b[i].points) << i;
    EXPECT_FALSE(SamePath(plain.m_path, turned.m_path));
}

TEST_F(MoleculeTest, DegenerateAndFarFramesStayFinite)
{
    const CRect frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {-2000000000, 0, 2000000000, 3}, {50, 50, 10, 10}};
    for (int32_t kind = 1; kind <= 22; ++kind)
        for (const CRect& f : frames) {
            CDrawObject shape = Molecule(kind);
            shape.m_rcShape = f;
            const auto lines = Lines(shape);
            EXPECT_LE(lines.size(), 12u) << kind;
            for (const GraphicsCall& call : m_recorder.Calls())
                for (const PointF& p : call.points)
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind;
        }
}

TEST(MoleculeGalleryTest, EveryKindDrawsItsRings)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    // Probes: the benzene ring's top vertex and its empty centre.
    const struct {
        int32_t kind;
        int x, y;
        bool bInk;
    } probes[] = {{1, 60, 0, true}, {1, 60, 40, false}, {10, 90, 40, false}, {15, 60, 39, true}};
    for (int32_t kind = 1; kind <= 22; ++kind)
        for (bool bWide : {true, false}) {
            CDrawObject shape = Molecule(kind, bWide ? 120 : 80, bWide ? 80 : 120);
            cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
            EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, kind < 7 || kind > 9) << kind;
            if (bWide)
                for (const auto& p : probes)
                    if (p.kind == kind) {
                        EXPECT_EQ(PixelAt(*cells.back(), kM + p.x, kM + p.y) != gallery::kPaper, p.bInk)
                            << kind << " at " << p.x << "," << p.y;
                    }
        }
    gallery::WriteSheet(cells, 8, "molecules");
}

} // namespace
