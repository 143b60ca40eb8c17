// The scatter brush: where the stamps fall (samples, step, the first 1,000 points), how they
// shrink, the record and symbol stamps, the built-in figures' points and the styles' choice.
#include "BrushTestSupport.h"

#include "curves/PathArrays.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/SolidBrush.h"
#include "tests/curves/CurveTestSupport.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstring>

using brushtest::ExpectNear;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A freehand curve of `count` points 10 apart along y = 100.
std::unique_ptr<CCurveObject> Scatter(int32_t style, int count, int32_t kind = CURVE_FREEHAND)
{
    // Point i lies at x = 10 + 10 * i, so the tests can read a stamp's sample number from its x:
    // 40 is sample 3.
    std::vector<PointF> p;
    for (int i = 0; i < count; ++i)
        p.emplace_back(10.0f + 10.0f * float(i), 100.0f);
    auto curve = curvetest::CurveOf(kind, p);
    curve->m_rcBounds = CRect(0, 0, 10 * count + 20, 200);
    curve->m_nBrushMode = 4;
    curve->m_nStrokeStyle = style;
    // Stamps of 20 on points 10 apart overlap their neighbours, which the fill tests rely on.
    curve->m_fBrushWidth = 20.0f;
    return curve;
}

// The path's figures as point lists.
std::vector<std::vector<PointF>> Figures(const GraphicsPath& path)
{
    const std::vector<PointF> points = PathPointsOf(path);
    const std::vector<BYTE> types = PathTypesOf(path);
    std::vector<std::vector<PointF>> figures;
    for (size_t i = 0; i < points.size(); ++i) {
        // The low three bits hold the point type and 0 starts a figure. Flags above them are
        // masked off, so 0x81, a line that closes its figure, does not count as a start. A path
        // begins with a start point, so back() has a figure to add to.
        if ((types[i] & 7) == 0)
            figures.emplace_back();
        figures.back().push_back(points[i]);
    }
    return figures;
}

RectF Bounds(const std::vector<PointF>& points)
{
    // The points are joined by straight lines, so control points of curved figures count towards
    // the box as well.
    GraphicsPath path;
    path.AddLines(points.data(), Gdiplus::INT(points.size()));
    RectF box;
    path.GetBounds(&box);
    return box;
}

PointF Centre(const RectF& r) { return PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f); }

// The stamps of one call of `stamp` on the curve's outline (its points as lines).
GraphicsPath Stamps(CCurveObject& curve, void (CCurveObject::*stamp)(GraphicsPath&))
{
    // The path begins as the curve's outline and the stamper works on it in place. The tests rely
    // on the three possible results: stamps, the untouched outline, or an empty path.
    GraphicsPath path;
    path.AddLines(curve.m_pPoints, curve.m_nPoints);
    (curve.*stamp)(path);
    return path;
}

bool HasPointNear(const GraphicsPath& path, const PointF& at, float tolerance)
{
    // The tolerance applies to x and y separately, and the control points of curves are searched
    // too.
    for (const PointF& p : PathPointsOf(path))
        if (std::fabs(p.X - at.X) <= tolerance && std::fabs(p.Y - at.Y) <= tolerance)
            return true;
    return false;
}

// Gives each test its own temporary folder with a brush file, holding the square as record 3 and
// an empty record 4, and a symbol file holding a triangle as record 5. A test may therefore append
// to a file without disturbing the others.
class ScatterRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_brushes = m_dir.filePath("Scatter.bsh");
        // A 10 x 10 square.
        brushtest::WriteBrushFile(m_brushes, {{3, 10, 10, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 1, 1, 0x81}},
                                              {4, 0, 10, {{0, 0}, {10, 0}}, {0, 1}}});
        m_symbols = m_dir.filePath("Symbols.sbm");
        // This record is a global that outlives the test, so it is reset before it is filled.
        g_symbolRecord = SymbolFileRecord();
        g_symbolRecord.id = 5;
        g_symbolRecord.count = 3;
        g_symbolRecord.points[0] = {0, 0};
        g_symbolRecord.points[1] = {8, 0};
        g_symbolRecord.points[2] = {4, 6};
        g_symbolRecord.types[0] = 0;
        g_symbolRecord.types[1] = 1;
        // 0x81 is a line point (1) with the close flag (0x80), which joins the triangle back to
        // its first point.
        g_symbolRecord.types[2] = 0x81;
        // The call takes a file name but no record: it writes g_symbolRecord, which must be
        // complete by now.
        ASSERT_TRUE(AppendSymbolRecord(CString(m_symbols)));
    }

    std::unique_ptr<CCurveObject> OnRecord(int32_t style, int count, const QString& file, int32_t id)
    {
        auto curve = Scatter(style, count);
        // File and id are merely stored here; a wrong one shows when a stamper tries to read the
        // record.
        curve->m_strPatternSymbolFile = CString(file);
        curve->m_nPatternSymbol = id;
        return curve;
    }

    // The folder and its files are deleted with the fixture, after each test.
    QTemporaryDir m_dir;
    QString m_brushes;
    QString m_symbols;
};

} // namespace

TEST(ScatterBrush, AFreehandCurveStampsAtItsFirstThousandPoints)
{
    auto curve = Scatter(1, 2500);
    const auto figures = Figures(Stamps(*curve, &CCurveObject::DrawScatterFigures));
    ASSERT_EQ(figures.size(), 1000u);
    // The last stamp belongs to point 999, at x = 10000. Neighbouring floats are about 0.001 apart
    // there, hence the wider tolerance.
    ExpectNear(Centre(Bounds(figures.back())), {10.0f + 10.0f * 999.0f, 100.0f}, 1e-2f, "the last stamp");
}

TEST(ScatterBrush, AStepStampsEveryKthSampleAndShrinkingRunsAtEverySample)
{
    // A stamp shrinks before it is placed, so width 5 starts at 4.8. Skipped samples shrink it
    // too: with step 3, sample 3 has 5 - 4 * 0.2 = 4.2 and sample 6 would have 3.6 but is held at
    // 4. That floor also raises a width of 3 to 4.
    const struct {
        int32_t kind;
        uint32_t step;
        bool shrink;
        float width;
        std::vector<float> sizes; // of the stamps, in order
        std::vector<float> at;    // their x
    } rows[] = {
        {CURVE_FREEHAND, 3, false, 20, {20, 20, 20}, {10, 40, 70}},
        {CURVE_FREEHAND, 1, true, 5, {4.8f, 4.6f, 4.4f, 4.2f, 4, 4, 4}, {10, 20, 30, 40, 50, 60, 70}},
        {CURVE_FREEHAND, 3, true, 5, {4.8f, 4.2f, 4}, {10, 40, 70}},
        {CURVE_FREEHAND, 0, false, 20, {20, 20, 20, 20, 20, 20, 20}, {10, 20, 30, 40, 50, 60, 70}}, // step 0 as 1
        {CURVE_FREEHAND, 1, true, 3, {4, 4, 4, 4, 4, 4, 4}, {10, 20, 30, 40, 50, 60, 70}},
        {CURVE_POLYLINE, 1, true, 10, {8, 6, 4, 4}, {10, 20, 30, 40}}, // polyline samples every 10
    };
    for (const auto& row : rows) {
        auto curve = Scatter(1, 7, row.kind);
        // A polyline is sampled along its edges and not at its points: one edge of 30 at width 10
        // gives samples at x = 10, 20, 30 and 40.
        if (row.kind == CURVE_POLYLINE) {
            std::vector<PointF> p = {{10, 100}, {40, 100}};
            curve->SetPointsAndTypes(2, p.data(), nullptr);
        }
        curve->m_nBrushStep = int32_t(row.step);
        curve->m_bBrushShrink = row.shrink;
        curve->m_fBrushWidth = row.width;
        const auto figures = Figures(Stamps(*curve, &CCurveObject::DrawScatterFigures));
        // Stops the test on a wrong count, because the loop below indexes sizes and at by stamp
        // number.
        ASSERT_EQ(figures.size(), row.sizes.size()) << row.step << " " << row.width;
        for (size_t k = 0; k < figures.size(); ++k) {
            const RectF box = Bounds(figures[k]);
            EXPECT_NEAR(box.Width, row.sizes[k], 1e-4f) << "stamp " << k;
            EXPECT_NEAR(Centre(box).X, row.at[k], 1e-3f) << "stamp " << k;
        }
    }
}

TEST(ScatterBrush, SpotChecksOfTheFigures)
{
    const float w = 20.0f;
    // Sample 1 is checked and not sample 0, because a figure that turns with its sample number is
    // still unturned at 0.
    const PointF p(20.0f, 100.0f); // sample 1
    const struct {
        int32_t style;
        PointF at;
        const char* what;
    } rows[] = {
        {2, {p.X + 0.2f * w + 0.05f * w, p.Y + 0.2f * w}, "the last dot of the diagonal row"},
        {3, {p.X - 0.5f * w, p.Y + 0.5f * w}, "the leaf's tip, turned by 120 at sample 1"},
        {8, {p.X, p.Y - 0.2f * w - 0.05f * w}, "the top dot of the column"},
        {9, {p.X - w / 16.0f, p.Y + w / 4.0f}, "the trunk's top-left corner"},
        {9, {p.X, p.Y - 0.5f * w}, "the crown's top"},
        {10, {p.X + 0.5f * w * std::cos(45.0f * 3.14159f / 180.0f), p.Y + 0.5f * w * std::sin(45.0f * 3.14159f / 180.0f)},
         "a petal's tip at 45 degrees"},
        {11, {p.X + 0.25f * w, p.Y}, "the heart's right end"},
        {15, {p.X + 0.3f * w * std::cos(22.5f * 3.14159f / 180.0f), p.Y + 0.3f * w * std::sin(22.5f * 3.14159f / 180.0f)},
         "an inner petal's tip"},
        {17, {p.X + 0.5f * w, p.Y - 0.6f * w}, "the spike's top"},
        {18, {p.X + w / 3.0f, p.Y - 0.6f * w}, "the right blade's tip"},
        {19, {p.X + w / 12.0f, p.Y - 1.8f * w}, "the tallest blade's tip"},
    };
    for (const auto& row : rows) {
        auto curve = Scatter(row.style, 3);
        const GraphicsPath path = Stamps(*curve, &CCurveObject::DrawScatterFigures);
        PointF at = row.at;
        if (row.style == 3) {
            // Turned by 120 degrees about the sample.
            const float a = 120.0f * 3.14159f / 180.0f, dx = at.X - p.X, dy = at.Y - p.Y;
            // The table gives the tip unturned, at (-10, 10) from the sample. Turned by 120
            // degrees it lies at about (-3.66, -13.66), that is at (16.34, 86.34).
            at = PointF(p.X + dx * std::cos(a) - dy * std::sin(a), p.Y + dx * std::sin(a) + dy * std::cos(a));
        }
        EXPECT_TRUE(HasPointNear(path, at, 0.01f)) << row.style << ": " << row.what;
    }
}

TEST(ScatterBrush, TheWaveSkipsSampleZeroAndTheBowLiesRightOfItsSample)
{
    auto wave = Scatter(4, 3);
    const auto waves = Figures(Stamps(*wave, &CCurveObject::DrawScatterFigures));
    // Three samples give two waves, so waves[0] belongs to sample 1. Its start, 10 below the
    // sample before the turn, ends up at about (11.34, 95).
    ASSERT_EQ(waves.size(), 2u);
    // The wave's start (0, 0.5 w) at sample 1, turned by 120 degrees about it.
    ExpectNear(waves[0][0], {20.0f - 10.0f * std::sin(120.0f * 3.14159f / 180.0f), 95.0f}, 1e-3f, "sample 1");

    auto bow = Scatter(17, 1);
    // The box is taken over all the points, whatever figures they belong to. It runs from the
    // sample at x = 10 to 30, one full width to its right, where a centred stamp would run from 0
    // to 20.
    const RectF box = Bounds(PathPointsOf(Stamps(*bow, &CCurveObject::DrawScatterFigures)));
    EXPECT_NEAR(box.X, 10.0f, 1e-3f);
    EXPECT_NEAR(box.GetRight(), 30.0f, 1e-3f);
}

TEST(ScatterBrush, TheGlyphStylesDrawAnInstalledFacesCharacter)
{
    for (int32_t style : {6, 7}) {
        auto curve = Scatter(style, 2);
        curve->m_fBrushWidth = 40.0f;
        const auto path = Stamps(*curve, &CCurveObject::DrawScatterFigures);
        ASSERT_GT(path.GetPointCount(), 0) << style;
        RectF box;
        path.GetBounds(&box);
        // The outline depends on the font the machine provides, so size and place are checked
        // loosely.
        EXPECT_GT(box.Width, 10.0f) << style;
        EXPECT_LT(box.X, 30.0f) << style << ": the first glyph about sample 0";
        // The glyphs of the two samples are one outline moved by the samples' spacing.
        const auto figures = Figures(path);
        ASSERT_EQ(figures.size() % 2, 0u) << style;
        // Both samples draw the same character, so the second half of the figures is the second
        // glyph, and figures[half] matches figures[0].
        const size_t half = figures.size() / 2;
        ExpectNear(figures[half][0] - figures[0][0], {10, 0}, 1e-3f, "same glyph");
    }
}

TEST(ScatterBrush, StylesChooseFiguresSymbolsOrRecords)
{
    // Style 0 keeps the curve's own outline; so do the figure styles in the record's stamper.
    for (int32_t style : {0, 5, 100}) {
        auto curve = Scatter(style, 4);
        // Four points mean the outline was kept. Style 100 belongs to DrawScatterSymbol, so the
        // record stamper leaves it alone as well.
        EXPECT_EQ(PathPointsOf(Stamps(*curve, &CCurveObject::DrawScatterRecord)).size(), 4u) << style;
    }
    // The figure stamper leaves other styles alone too.
    auto record = Scatter(21, 4);
    EXPECT_EQ(PathPointsOf(Stamps(*record, &CCurveObject::DrawScatterFigures)).size(), 4u);
    // A curve kind without samples stamps nothing at all.
    auto arc = Scatter(1, 4, CURVE_BSPLINE);
    // The result here is an empty path and not the four outline points: a chosen style without
    // samples loses the outline, while a style the stamper does not handle keeps it.
    EXPECT_EQ(Stamps(*arc, &CCurveObject::DrawScatterFigures).GetPointCount(), 0);
}

TEST_F(ScatterRecords, RecordStampsTakeTheStampSizeCentredOnTheirSample)
{
    // Negative styles and those above 100 also stamp records. When shrinking, the first stamp has
    // already lost 2: 30 becomes 28, while 5 would become 3 and is held at 4.
    const struct {
        int32_t style;
        bool shrink;
        float width;
        float size;
    } rows[] = {
        {21, false, 20, 20}, {-4, false, 20, 20}, {99, true, 5, 4}, {101, true, 30, 28},
    };
    for (const auto& row : rows) {
        auto curve = OnRecord(row.style, 3, m_brushes, 3);
        curve->m_bBrushShrink = row.shrink;
        curve->m_fBrushWidth = row.width;
        const auto figures = Figures(Stamps(*curve, &CCurveObject::DrawScatterRecord));
        ASSERT_EQ(figures.size(), 3u) << row.style;
        const RectF first = Bounds(figures[0]);
        EXPECT_NEAR(first.Width, row.size, 1e-3f) << row.style;
        ExpectNear(Centre(first), {10, 100}, 1e-3f, "centred on sample 0");
    }
    // With a step of 3 every stamp sits on a multiple of 3, so the turn is always 0.
    auto turned = OnRecord(21, 7, m_brushes, 3);
    turned->m_bScatterRotate = TRUE;
    turned->m_nBrushStep = 3;
    // Points 0 and 1 are the ends of the square's top edge, so equal y values mean no turn.
    // Samples 0, 3 and 6 turn by 0, 360 and 720 degrees.
    for (const auto& figure : Figures(Stamps(*turned, &CCurveObject::DrawScatterRecord)))
        EXPECT_NEAR(figure[1].Y, figure[0].Y, 1e-3f) << "an unturned top edge";
    turned->m_nBrushStep = 1;
    const auto figures = Figures(Stamps(*turned, &CCurveObject::DrawScatterRecord));
    ASSERT_EQ(figures.size(), 7u);
    // At 120 degrees the top edge, 20 long, rises or falls by about 17, far more than the limit of
    // 1.
    EXPECT_GT(std::fabs(figures[1][1].Y - figures[1][0].Y), 1.0f) << "sample 1 turned by 120";
}

TEST_F(ScatterRecords, MissingOrEmptyRecordsKeepTheOutline)
{
    // 9 is not in the file, 4 is the empty record and -1 is no valid id. A brush record that
    // cannot be used leaves the outline in place, whereas a failed symbol read empties the path.
    for (int32_t id : {9, 4, -1}) {
        auto curve = OnRecord(21, 4, m_brushes, id);
        EXPECT_EQ(PathPointsOf(Stamps(*curve, &CCurveObject::DrawScatterRecord)).size(), 4u) << id;
    }
}

TEST_F(ScatterRecords, SymbolStampsStepByTwoAtLeastAndAFailedReadStampsNothing)
{
    auto curve = OnRecord(100, 5, m_symbols, 5);
    curve->m_nBrushStep = 1;
    const auto figures = Figures(Stamps(*curve, &CCurveObject::DrawScatterSymbol));
    // Stamping changes the curve itself: the step of 1 is overwritten with 2, so it reads as 2
    // afterwards.
    EXPECT_EQ(curve->m_nBrushStep, 2) << "the raised step is stored";
    ASSERT_EQ(figures.size(), 3u) << "samples 0, 2 and 4";
    ExpectNear(Centre(Bounds(figures[1])), {30, 100}, 1e-3f, "sample 2");
    // The triangle is 8 wide and 6 high in the file; its width is scaled to the stamp size.
    EXPECT_NEAR(Bounds(figures[1]).Width, 20.0f, 1e-3f);

    // The first pair asks an existing file for an id it lacks, the second names a file that does
    // not exist.
    for (const auto& [file, id] : {std::pair{m_symbols, 6}, std::pair{m_dir.filePath("none.sbm"), 5}}) {
        auto missing = OnRecord(100, 5, file, id);
        EXPECT_EQ(Stamps(*missing, &CCurveObject::DrawScatterSymbol).GetPointCount(), 0) << id;
    }
}

TEST(ScatterBrush, TheStampsAreFilledAndStrokedTogether)
{
    auto curve = Scatter(1, 3);
    curve->m_clrFill = RGB(0, 128, 0);
    curve->m_byFillAlpha = 100;
    GraphicsPath path;
    path.AddLines(curve->m_pPoints, curve->m_nPoints);
    const auto calls = brushtest::Paint(*curve, &CCurveObject::DrawScatterBrush, path);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "FillPath");
    // The alpha of 100 is 0x64. Translucent stamps go into a single fill, so the colour is not
    // laid twice where they overlap.
    EXPECT_EQ(calls[0].brushColor, 0x64008000u);
    EXPECT_EQ(calls[1].name, "DrawPath");
    // With winding fill, overlapping stamps that run the same way round stay solid; alternate fill
    // would leave holes there. The mode and the stamps can be read from path because the painter
    // changes the caller's path.
    EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeWinding);
    EXPECT_EQ(Figures(path).size(), 3u);
}

// Opaque stamps are filled one by one, each with its own figures together, then stroked as one
// path; the page shows what one fill of them all shows.
TEST(ScatterBrush, OpaqueStampsAreFilledOneByOneThenStrokedTogether)
{
    auto curve = Scatter(10, 3); // a flower: eight petals and a heart a stamp
    curve->m_clrFill = RGB(0, 128, 0);
    curve->m_byFillAlpha = 255;
    GraphicsPath path;
    path.AddLines(curve->m_pPoints, curve->m_nPoints);
    const auto calls = brushtest::Paint(*curve, &CCurveObject::DrawScatterBrush, path);
    // One fill for each of the three stamps, then one stroke for them all.
    ASSERT_EQ(calls.size(), 4u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(calls[k].name, "FillPath") << k;
        EXPECT_EQ(calls[k].brushColor, 0xFF008000u);
        EXPECT_EQ(Figures(GraphicsPath(calls[k].points.data(), calls[k].types.data(),
                                       Gdiplus::INT(calls[k].points.size()))).size(),
                  9u)
            << "a whole stamp";
        ExpectNear(Centre(Bounds(calls[k].points)), {10.0f + 10.0f * float(k), 100.0f}, 0.5f, "on its sample");
    }
    EXPECT_EQ(calls[3].name, "DrawPath");
    // The caller's path still collects all the stamps, 3 times 9 figures, although they were
    // filled separately.
    EXPECT_EQ(Figures(path).size(), 27u);

    // The same page as one fill of all stamps.
    Gdiplus::Bitmap one(80, 140), each(80, 140);
    for (Gdiplus::Bitmap* target : {&one, &each}) {
        Gdiplus::Graphics graphics(target);
        graphics.Clear(Gdiplus::Color(0xFFFFFFFFu));
        GraphicsPath outline;
        outline.AddLines(curve->m_pPoints, curve->m_nPoints);
        // One bitmap is painted by DrawScatterBrush, the other by hand with the same stamps, fill
        // mode, colour and pen but a single fill, so the fills are what differs.
        if (target == &each) {
            Gdiplus::Pen pen = brushtest::OutlinePenOf(*curve);
            curve->DrawScatterBrush(pen, outline, graphics);
        } else {
            curve->DrawScatterFigures(outline);
            outline.SetFillMode(Gdiplus::FillModeWinding);
            Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF008000u));
            graphics.FillPath(&brush, &outline);
            Gdiplus::Pen pen = brushtest::OutlinePenOf(*curve);
            graphics.DrawPath(&pen, &outline);
        }
    }
    int differing = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 80; ++x) {
            Gdiplus::Color a, b;
            one.GetPixel(x, y, &a);
            each.GetPixel(x, y, &b);
            const int d = std::abs(int(a.GetG()) - int(b.GetG())) + std::abs(int(a.GetR()) - int(b.GetR()));
            // Differences of up to 24 in red and green together are ignored: a partly covered edge
            // pixel shared by two stamps is blended twice when they are filled one by one.
            differing += d > 24 ? 1 : 0;
        }
    EXPECT_LT(differing, 10) << "only antialiased edge pixels may differ";
}

TEST(BrushSamplePoints, ByCurveKind)
{
    // A polyline edge is cut into equal pieces and its end point is added last. Width 2 still
    // gives pieces of 5. An edge of 12 at width 6.9 is cut in two, and so is one of 20 at width 8.
    // An edge shorter than the width, such as the one of 3, gives its start alone.
    const struct {
        int32_t kind;
        std::vector<PointF> points;
        float width;
        std::vector<PointF> samples;
    } rows[] = {
        {CURVE_POLYLINE, {{0, 0}, {20, 0}}, 2, {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}}}, // every 5
        {CURVE_POLYLINE, {{0, 0}, {20, 0}}, 8, {{0, 0}, {10, 0}, {20, 0}}},                // 20 / 8: 2
        {CURVE_POLYLINE, {{0, 0}, {3, 0}, {3, 12}}, 6.9f, {{0, 0}, {3, 0}, {3, 6}, {3, 12}}}, // short: its start
        {CURVE_POLYLINE, {{7, 7}}, 5, {{7, 7}}},
        {CURVE_POLYLINE, {}, 5, {}},
        {CURVE_FREEHAND, {{0, 0}, {20, 0}}, 5, {}},
        {CURVE_CLOUD, {{0, 0}, {20, 0}, {20, 20}}, 5, {}},
    };
    for (const auto& row : rows) {
        auto curve = curvetest::CurveOf(row.kind, row.points);
        curve->m_fBrushWidth = row.width;
        // The path stays empty, so the polyline samples can come from nothing but the curve's own
        // points and width.
        GraphicsPath path;
        // GetBrushSamplePoints receives a bare pointer and no size, so the caller must provide
        // kBrushSampleCapacity points.
        std::vector<PointF> buffer(CCurveObject::kBrushSampleCapacity);
        const int32_t n = curve->GetBrushSamplePoints(&path, buffer.data());
        ASSERT_EQ(size_t(n), row.samples.size()) << row.kind << " " << row.width;
        for (size_t i = 0; i < row.samples.size(); ++i)
            ExpectNear(buffer[i], row.samples[i], 1e-4f, "sample");
    }
}

TEST(BrushSamplePoints, TheBufferHoldsAThousand)
{
    auto polyline = curvetest::CurveOf(CURVE_POLYLINE, {{0, 0}, {10000, 0}});
    polyline->m_fBrushWidth = 5.0f;
    // The extra element past the capacity holds a marker that shows a write beyond the end.
    std::vector<PointF> buffer(CCurveObject::kBrushSampleCapacity + 1, PointF(-1, -1));
    // 10,000 units in steps of 5 would give 2,001 samples. The first 1,000 are kept, which ends
    // them at 999 * 5 = 4995.
    EXPECT_EQ(polyline->GetBrushSamplePoints(nullptr, buffer.data()), 1000);
    ExpectNear(buffer[999], {4995, 0}, 1e-2f, "the thousandth sample");
    ExpectNear(buffer[1000], {-1, -1}, 0.0f, "nothing past the buffer");

    // Outlined kinds take the flattened outline of the path, at most 1,000 of its points.
    auto spline = curvetest::CurveOf(CURVE_SPLINE, {{0, 0}, {50, 40}, {100, 0}});
    EXPECT_EQ(spline->GetBrushSamplePoints(nullptr, buffer.data()), 0) << "no path, no samples";
    GraphicsPath wavy;
    // 400 ellipses pass the limit as soon as each flattens to three points or more.
    for (int i = 0; i < 400; ++i)
        wavy.AddEllipse(60.0f * float(i), 0.0f, 50.0f, 50.0f);
    EXPECT_EQ(spline->GetBrushSamplePoints(&wavy, buffer.data()), 1000);
}

// A symbol record claiming more points than a record holds is refused: nothing is stamped.
TEST_F(ScatterRecords, ASymbolRecordOfTooManyPointsStampsNothing)
{
    QByteArray record(27008, '\0');
    // The id is 6 and the claimed point count 4,000; the rest of the record stays zero.
    const int32_t head[2] = {6, 4000};
    std::memcpy(record.data(), head, sizeof head); // little-endian, as the file stores it
    QFile f(m_symbols);
    // Appending keeps the good record 5 in the file, ahead of the bad one.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(record);
    // Closing writes out the buffered data before the stamper opens the file by its name.
    f.close();
    auto curve = OnRecord(100, 5, m_symbols, 6);
    EXPECT_EQ(Stamps(*curve, &CCurveObject::DrawScatterSymbol).GetPointCount(), 0);
    // The good record must still stamp, which shows that the refusal concerns record 6 and not the
    // whole file.
    auto good = OnRecord(100, 5, m_symbols, 5);
    EXPECT_GT(Stamps(*good, &CCurveObject::DrawScatterSymbol).GetPointCount(), 0);
}
