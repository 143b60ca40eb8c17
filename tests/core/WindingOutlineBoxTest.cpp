// The outline box found without the outline equals the box of the outline itself wherever it
// answers, and declines where only the outline can tell.
#include "core/WindingOutlineBox.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The box of the points of the path's winding outline, or of its own points when the outline
// has none (as the corner update takes it).
OutlineBox BoxOfOutline(const GraphicsPath& path)
{
    // Outline rewrites the path it is called on, so it works on a copy. The caller's path stays
    // whole for the fallback below and for any later use.
    GraphicsPath flat(path);
    flat.Outline(nullptr, 0.25f);
    const GraphicsPath& source = flat.GetPointCount() > 0 ? flat : path;
    // Start from an inverted box so that the first finite point replaces all four sides. A path
    // without points would leave it inverted.
    OutlineBox b{1e30f, 1e30f, -1e30f, -1e30f};
    for (const PointF& p : source.Points()) {
        b.minX = std::min(b.minX, p.X), b.maxX = std::max(b.maxX, p.X);
        b.minY = std::min(b.minY, p.Y), b.maxY = std::max(b.maxY, p.Y);
    }
    return b;
}

// Answers or declines as the row says; an answer equals the outline's box exactly.
void ExpectSameBox(const GraphicsPath& path, bool answers, const std::string& name)
{
    OutlineBox fast{};
    // The flatness 0.25 must match the one in BoxOfOutline. A curve flattened with another
    // tolerance gets other points, and the exact comparison below would fail.
    const bool found = FindWindingOutlineBox(path, 0.25f, fast);
    EXPECT_EQ(found, answers) << name;
    // After a decline there is no box to compare; whether declining was right is already checked
    // above.
    if (!found)
        return;
    const OutlineBox full = BoxOfOutline(path);
    // The sides are compared as exact floats, without a tolerance, so the shortcut has to arrive
    // at the very coordinates that the outline has.
    EXPECT_EQ(fast.minX, full.minX) << name;
    EXPECT_EQ(fast.minY, full.minY) << name;
    EXPECT_EQ(fast.maxX, full.maxX) << name;
    EXPECT_EQ(fast.maxY, full.maxY) << name;
}

// A sine wave of 200 points, 3 units apart in x, with y between 60 and 140 before the offset. The
// seed moves both the start and the phase: Stroke(7) runs from x 7 to 604. The wave has about
// three periods, so several crests compete for the top and bottom sides.
std::vector<PointF> Stroke(int seed, float dx = 0, float dy = 0)
{
    std::vector<PointF> p;
    for (int i = 0; i < 200; ++i)
        p.emplace_back(dx + float(i * 3 + seed % 40), dy + 100.0f + 40.0f * std::sin(float(i + seed) * 0.1f));
    return p;
}

// Adds one closed figure; repeated calls on the same path add further figures, whose windings add
// up.
void Polygon(GraphicsPath& path, std::initializer_list<PointF> points)
{
    const std::vector<PointF> p(points);
    path.AddPolygon(p.data(), int(p.size()));
}

} // namespace

TEST(WindingOutlineBox, EqualsTheOutlinesBoxOnRepresentativeShapes)
{
    struct Row {
        const char* name;
        // False means the search must decline; the row then has no box to compare.
        bool answers;
        std::function<void(GraphicsPath&)> build;
    };
    // The spike row runs out to x -20 and back along the same line, so the spike encloses nothing
    // although its tip is the leftmost point.
    const Row rows[] = {
        {"open freehand stroke", true, [](GraphicsPath& p) { const auto s = Stroke(7); p.AddCurve(s.data(), 200); }},
        {"far from the origin", true,
         [](GraphicsPath& p) { const auto s = Stroke(3, 5e4f, -3e4f); p.AddCurve(s.data(), 200); }},
        {"closed freehand stroke", true,
         [](GraphicsPath& p) { const auto s = Stroke(11); p.AddClosedCurve(s.data(), 200); }},
        {"ellipse", true, [](GraphicsPath& p) { p.AddEllipse(10.0f, 20.0f, 100.0f, 50.0f); }},
        {"rectangle (sides held by edges)", true, [](GraphicsPath& p) { p.AddRectangle(Gdiplus::RectF(-5, 3, 40, 20)); }},
        {"bow tie (crossing itself)", true, [](GraphicsPath& p) { Polygon(p, {{0, 0}, {40, 35}, {45, 2}, {3, 30}}); }},
        {"pentagram (two tips hold the bottom)", true,
         [](GraphicsPath& p) { Polygon(p, {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}); }},
        {"square with a hole", true,
         [](GraphicsPath& p) {
             // The inner square runs the opposite way round, so its winding of -1 cancels the
             // outer +1 and leaves a real hole. The box still comes from the outer square alone.
             Polygon(p, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
             Polygon(p, {{20, 20}, {20, 80}, {80, 80}, {80, 20}});
         }},
        {"arc of 300 degrees", true, [](GraphicsPath& p) { p.AddArc(0.0f, 0.0f, 80.0f, 60.0f, 20.0f, 300.0f); }},
        {"copies side by side", true,
         [](GraphicsPath& p) {
             // The sides come from different figures: left, top and bottom from the first ellipse,
             // right (70) from the second.
             p.AddEllipse(0.0f, 0.0f, 30.0f, 30.0f);
             p.AddEllipse(40.0f, 5.0f, 30.0f, 20.0f);
         }},
        {"thin spike past the area", false,
         [](GraphicsPath& p) { Polygon(p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {-20, 5}, {0, 5}}); }},
        {"zigzag (many points on each side)", true,
         [](GraphicsPath& p) {
             std::vector<PointF> z;
             // 200 points lie on y 0 and 200 on y 1, while left and right are held by one end
             // point each.
             for (int i = 0; i < 400; ++i)
                 z.emplace_back(float(i), float(i % 2));
             p.AddLines(z.data(), int(z.size()));
         }},
        {"two figures meeting at the leftmost corner", false,
         [](GraphicsPath& p) {
             // Both triangles have their leftmost point at (0, 0) but run in opposite directions.
             // Near that corner the second lies inside the first, so their windings cancel there.
             Polygon(p, {{0, 0}, {10, -5}, {10, 5}});
             Polygon(p, {{0, 0}, {10, 1}, {20, -3}});
         }},
        {"figures cancelling", false,
         [](GraphicsPath& p) {
             // The same square in both directions: the winding is 0 everywhere, so no area is left
             // to outline.
             Polygon(p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
             Polygon(p, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
         }},
        {"a line beside an area", false,
         [](GraphicsPath& p) {
             // The line encloses no area, yet a box of the raw points would start at x -50 instead
             // of at the triangle's 0.
             p.AddLine(-50.0f, 0.0f, -40.0f, 0.0f);
             Polygon(p, {{0, 0}, {10, 0}, {5, 8}});
         }},
        {"a single Bezier", false, [](GraphicsPath& p) { p.AddBezier(0.0f, 0.0f, 10.0f, 20.0f, 30.0f, 20.0f, 40.0f, 0.0f); }},
        {"points in a row", false, [](GraphicsPath& p) { Polygon(p, {{0, 0}, {5, 5}, {10, 10}}); }},
        {"a side through three points", true, [](GraphicsPath& p) { Polygon(p, {{0, 0}, {10, 0}, {20, 0}, {10, 8}}); }},
        {"not a number", false, [](GraphicsPath& p) { Polygon(p, {{0, 0}, {NAN, 0}, {5, 8}}); }},
        {"empty", false, [](GraphicsPath&) {}},
    };
    for (const Row& row : rows) {
        // The builders only append, so each row needs a new path.
        GraphicsPath path;
        row.build(path);
        ExpectSameBox(path, row.answers, row.name);
    }
}

TEST(WindingOutlineBox, EqualsTheOutlinesBoxOnRandomStrokes)
{
    // The fixed seed repeats the same generator sequence on each run, so a failing k can be
    // reproduced with the same standard library.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> step(-12.0f, 12.0f);
    int answered = 0;
    for (int k = 0; k < 60; ++k) {
        std::vector<PointF> p{{500, 500}};
        for (int i = 1; i < 120; ++i)
            p.emplace_back(p.back().X + step(random), p.back().Y + step(random));
        // k % 3 selects the kind of path, which gives 20 polylines, 20 open curves and 20 closed
        // curves.
        GraphicsPath path;
        if (k % 3 == 0)
            path.AddLines(p.data(), int(p.size()));
        else if (k % 3 == 1)
            path.AddCurve(p.data(), int(p.size()));
        else
            path.AddClosedCurve(p.data(), int(p.size()));
        OutlineBox fast{};
        // Declining is allowed for a single stroke. The count checked after the loop limits it to
        // 9 of the 60, so a search that declined everything could not pass.
        if (!FindWindingOutlineBox(path, 0.25f, fast))
            continue;
        ++answered;
        const OutlineBox full = BoxOfOutline(path);
        EXPECT_EQ(fast.minX, full.minX) << k;
        EXPECT_EQ(fast.minY, full.minY) << k;
        EXPECT_EQ(fast.maxX, full.maxX) << k;
        EXPECT_EQ(fast.maxY, full.maxY) << k;
    }
    // Random strokes are held at single corners nearly always.
    EXPECT_GT(answered, 50);
}
