// The artistic brush: a brush record written by the test bent along straight and L-shaped
// strokes by the three scale types, its figures painted by colorization, the failures that
// paint nothing, and the record read once while its file stays as it was.
#include "BrushTestSupport.h"

#include "core/AppFolder.h"
#include "core/ColorHelpers.h"
#include "curves/PathArrays.h"
#include "tests/curves/CurveTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using brushtest::ExpectNear;
using brushtest::Outline;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Three figures: a closed run of lines (its closing line expanded too), a closed Bezier and
// an open Bezier last. All lie in (10, 10) .. (86, 20), inside the 100 x 40 design box.
Outline Figures(int32_t id, float width, float height)
{
    return {id,
            width,
            height,
            {{10, 10}, {30, 10}, {30, 20}, {70, 12}, {76, 12}, {80, 18}, {86, 18}, {40, 12}, {45, 11}, {55, 19}, {60, 18}},
            {0, 1, 0x81, 0, 3, 3, 0x83, 0, 3, 3, 3}};
}

// An open run whose first segment is 3 units long.
Outline ShortStart(int32_t id) { return {id, 60, 20, {{10, 10}, {13, 10}, {40, 10}}, {0, 1, 1}}; }

class ArtisticBrush : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_file = m_dir.filePath("Artistic.bsh");
        brushtest::WriteBrushFile(m_file, {Figures(1, 100, 40), Figures(2, 0, 40), Figures(3, 100, 0), ShortStart(4)});
    }

    // A curve of brush mode 2 on record `id`, filled in a red of alpha 200.
    std::unique_ptr<CCurveObject> Curve(std::vector<PointF> stroke, int32_t id, int32_t scaleType)
    {
        auto curve = curvetest::CurveOf(CURVE_POLYLINE, stroke);
        curve->m_rcBounds = CRect(0, 0, 200, 100);
        curve->m_nBrushMode = 2;
        curve->m_strPatternSymbolFile = CString(m_file);
        curve->m_nPatternSymbol = id;
        curve->m_nArtisticScaleType = scaleType;
        curve->m_clrFill = RGB(200, 40, 40);
        curve->m_byFillAlpha = 200;
        curve->m_bClosed = TRUE;
        return curve;
    }

    // The renderer's calls for the curve's own points as the outline path.
    std::vector<GraphicsCall> Paint(CCurveObject& curve)
    {
        GraphicsPath outline;
        outline.AddLines(curve.m_pPoints, curve.m_nPoints);
        GraphicsPath path;
        path.AddPath(&outline, FALSE);
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 1000, 1000);
            Gdiplus::Pen pen = brushtest::OutlinePenOf(curve);
            curve.DrawBrushStroke(pen, path, graphics);
        }
        EXPECT_EQ(PathPointsOf(path), PathPointsOf(outline)) << "the outline path is only read";
        std::vector<GraphicsCall> drawn;
        for (const GraphicsCall& call : recorder.Calls())
            if (call.name == "FillPath" || call.name == "DrawPath")
                drawn.push_back(call);
        return drawn;
    }

    QTemporaryDir m_dir;
    QString m_file;
};

const std::vector<PointF> kStraight = {{0, 50}, {200, 50}};
const std::vector<PointF> kL = {{0, 0}, {100, 0}, {100, 100}};

} // namespace

// The Bezier scale types keep the expanded record as it is: the shape is moved to a margin of
// 5, its design box of 100 x 40 spans the stroke's length (g = 2 on a stroke of 200) and its
// height is scaled by the square of the width percent.
TEST_F(ArtisticBrush, StretchMapsTheExpandedFiguresAlongAStraightStroke)
{
    auto curve = Curve(kStraight, 1, 1);
    curve->m_nArtisticWidthPercent = 50;
    curve->m_nArtisticColorization = 1;
    const auto calls = Paint(*curve);
    EXPECT_EQ(curve->m_fBrushWidth, 20.0f) << "50 percent of the height 40 is written back";
    EXPECT_FALSE(curve->m_bClosed);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "FillPath");
    EXPECT_EQ(calls[1].name, "FillPath");
    EXPECT_EQ(calls[2].name, "DrawPath") << "the open last figure is stroked whatever the colorization";
    // Figure one: two lines of six points each and the closing line back to its start.
    ASSERT_EQ(calls[0].points.size(), 19u);
    // Moved point (u, v) lands at (2u, 50 + (v - 20) / 4).
    const struct {
        size_t figure, index;
        PointF at;
    } points[] = {
        {0, 0, {10, 46.25f}},   {0, 1, {18, 46.25f}},   {0, 6, {50, 46.25f}},   {0, 7, {50, 46.75f}},
        {0, 12, {50, 48.75f}},  {0, 13, {42, 48.25f}},  {0, 18, {10, 46.25f}},  {1, 0, {130, 46.75f}},
        {1, 3, {162, 48.25f}},  {2, 0, {70, 46.75f}},   {2, 3, {110, 48.25f}},
    };
    for (const auto& p : points)
        ExpectNear(calls[p.figure].points[p.index], p.at, 1e-3f, "mapped point");
    EXPECT_EQ(calls[0].types.back(), 0x83) << "closed figures stay closed";
    EXPECT_EQ(calls[0].brushColor, 0xC8C82828u);
    EXPECT_EQ(calls[2].penColor, 0xC8C82828u) << "the pen takes the paint colour";
}

// Along an L the points past the corner follow the second leg, displaced the documented way:
// d * (sin a, cos a) on a curve at least as wide as tall, a vertical leg's angle being 90
// taken as radians.
TEST_F(ArtisticBrush, StretchFollowsBothLegsOfAnLShapedStroke)
{
    auto curve = Curve(kL, 1, 1);
    curve->m_rcBounds = CRect(0, 0, 100, 100);
    curve->m_nArtisticWidthPercent = 50;
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 3u);
    const float s = std::sin(90.0f), c = std::cos(90.0f);
    ExpectNear(calls[0].points[0], {10, -3.75f}, 1e-3f, "first leg, moved across by d = -3.75");
    ExpectNear(calls[1].points[0], {100 - 3.25f * s, 30 - 3.25f * c}, 1e-3f, "second leg at 130 of 200");
    ExpectNear(calls[2].points[3], {100 - 1.75f * s, 10 - 1.75f * c}, 1e-3f, "second leg at 110 of 200");
    ExpectNear(calls[2].points[0], {70, -3.25f}, 1e-3f, "first leg at 70");
    // A curve taller than wide displaces along (cos a, sin a).
    curve->m_rcBounds = CRect(0, 0, 100, 101);
    const auto tall = Paint(*curve);
    ExpectNear(tall[0].points[0], {10 - 3.75f, 0}, 1e-3f, "first leg, moved along (cos 0, sin 0)");
    ExpectNear(tall[1].points[0], {100 - 3.25f * c, 30 - 3.25f * s}, 1e-3f, "second leg");
}

// Fixed ends: points before the head's end keep their own distance from the stroke's start,
// points past the tail's start their own distance from its end, the middle is stretched.
TEST_F(ArtisticBrush, FixedEndsKeepTheHeadAndTailLengths)
{
    auto curve = Curve(kStraight, 1, 2);
    const struct {
        int32_t start, end;
        size_t figure, index;
        float x;
    } rows[] = {
        {0, 0, 0, 0, 105},   // defaults: all in the tail, 200 - (100 - 5)
        {0, 0, 1, 3, 181},   // moved x 81: 200 - 19
        {20, 40, 0, 0, 5},   // head: its own x
        {20, 40, 0, 6, 30},  // moved x 25, middle: 2 * 25 - 20
        {20, 40, 2, 0, 50},  // moved x 35, middle
        {20, 40, 1, 0, 165}, // moved x 65, tail: 200 - 35
    };
    for (const auto& row : rows) {
        curve->m_nArtisticStart = row.start;
        curve->m_nArtisticEnd = row.end;
        const auto calls = Paint(*curve);
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_NEAR(calls[row.figure].points[row.index].X, row.x, 1e-3f) << row.start << " " << row.index;
    }
    EXPECT_EQ(curve->m_fBrushWidth, 40.0f) << "100 percent of the height";
    // A head longer than the stroke leaves its point at its record place.
    curve->m_nArtisticStart = 300;
    curve->m_nArtisticEnd = 300;
    auto shortCurve = Curve({{0, 50}, {3, 50}}, 1, 2);
    shortCurve->m_nArtisticStart = 300;
    shortCurve->m_nArtisticEnd = 300;
    const auto calls = Paint(*shortCurve);
    ASSERT_EQ(calls.size(), 3u);
    ExpectNear(calls[1].points[0], {65, 7}, 1e-3f, "past the stroke: the moved record point");
}

// The smooth type spans the design box too, but strokes splines through the expanded points
// and scales the height to the brush width: moved points keep their spacing times g across
// the stroke's length and times brush width / height across it.
TEST_F(ArtisticBrush, SmoothSplinesTheFiguresAndScalesTheHeightToTheBrushWidth)
{
    auto curve = Curve(kStraight, 1, 0);
    curve->m_fBrushWidth = 8.0f;
    curve->m_nArtisticColorization = 0;
    const auto calls = Paint(*curve);
    EXPECT_EQ(curve->m_fBrushWidth, 8.0f) << "the smooth type keeps the brush width";
    ASSERT_EQ(calls.size(), 3u);
    for (const GraphicsCall& call : calls)
        EXPECT_EQ(call.name, "DrawPath") << "colorization 0 strokes every figure";
    // The first figure's expanded points 0, 6 and 12 are (10, 10), (30, 10) and (30, 20); each
    // is an anchor of the spline the shape was smoothed into and again of the painted spline.
    const std::vector<PointF>& p = calls[0].points;
    ASSERT_EQ(p.size(), 3u * (3u * 19u + 1u) + 1u);
    ExpectNear(PointF(p[54].X - p[0].X, p[54].Y - p[0].Y), {40, 0}, 1e-3f, "20 along becomes 40");
    ExpectNear(PointF(p[108].X - p[54].X, p[108].Y - p[54].Y), {0, 2}, 1e-3f, "10 across becomes 10 * 8 / 40");
    EXPECT_EQ(calls[0].types.back(), 0x83);
}

TEST_F(ArtisticBrush, OnlyTheSmoothTypeDropsSegmentsShorterThanFive)
{
    const struct {
        int32_t scaleType;
        size_t points;
    } rows[] = {
        {0, 3u * 18u + 1u}, // the 3-unit line dropped: 7 expanded points, splined twice
        {1, 13u},           // both lines kept: 13 points as Beziers
        {2, 13u},
    };
    for (const auto& row : rows) {
        auto curve = Curve(kStraight, 4, row.scaleType);
        const auto calls = Paint(*curve);
        ASSERT_EQ(calls.size(), 1u) << row.scaleType;
        EXPECT_EQ(calls[0].points.size(), row.points) << row.scaleType;
    }
}

TEST_F(ArtisticBrush, ColorizationFillsDarkerOrLighterFigureByFigure)
{
    const COLORREF fill = RGB(200, 40, 40);
    const Gdiplus::ARGB paint = 0xC8C82828u;
    const Gdiplus::ARGB darker = 0xC8000000u | (DarkenColor(fill, 10) & 0xFFFFFFu);
    const Gdiplus::ARGB lighter = 0xC8000000u | (LightenColor(fill, 10) & 0xFFFFFFu);
    const struct {
        int32_t colorization;
        const char* names;
        Gdiplus::ARGB second;
    } rows[] = {
        {0, "DDD", 0},
        {1, "FFD", paint},
        {2, "FFD", darker},
        {3, "FFD", lighter},
        {4, "D", 0}, // nothing but the open last figure
    };
    for (const auto& row : rows) {
        auto curve = Curve(kStraight, 1, 1);
        curve->m_nArtisticColorization = row.colorization;
        const auto calls = Paint(*curve);
        std::string names;
        for (const GraphicsCall& call : calls)
            names += call.name == "FillPath" ? 'F' : 'D';
        EXPECT_EQ(names, row.names) << row.colorization;
        if (row.second != 0) {
            ASSERT_EQ(calls.size(), 3u);
            EXPECT_EQ(calls[0].brushColor, paint);
            EXPECT_EQ(calls[1].brushColor, row.second) << row.colorization;
        }
    }
}

TEST_F(ArtisticBrush, MissingRecordsAndEmptyDesignBoxesPaintNothing)
{
    const struct {
        const char* what;
        QString file;
        int32_t id;
        int32_t scaleType;
    } rows[] = {
        {"missing file", QStringLiteral("/nowhere/Artistic.bsh"), 1, 0},
        {"a new curve's id", QString(), -1, 1},
        {"id not in the file", QString(), 9, 2},
        {"zero width", QString(), 2, 0},
        {"zero height", QString(), 3, 1},
        {"scale type 3", QString(), 1, 3},
        {"scale type -1", QString(), 1, -1},
    };
    for (const auto& row : rows) {
        auto curve = Curve(kStraight, row.id, row.scaleType);
        if (!row.file.isEmpty())
            curve->m_strPatternSymbolFile = CString(row.file);
        EXPECT_TRUE(Paint(*curve).empty()) << row.what;
    }
}

// The record is kept by file, size, modification time and id: a repaint reads nothing while
// the file is as it was, and the next paint after a change reads it again.
TEST_F(ArtisticBrush, TheRecordIsReadAgainOnlyWhenItsFileChanges)
{
    auto curve = Curve(kStraight, 1, 1);
    curve->m_nArtisticWidthPercent = 50;
    const QDateTime stamp = QFileInfo(m_file).lastModified();
    ASSERT_EQ(Paint(*curve)[0].points.size(), 19u);

    // Same size and time, another design width: the kept record still paints.
    brushtest::WriteBrushFile(m_file, {Figures(1, 50, 40), Figures(2, 0, 40), Figures(3, 100, 0), ShortStart(4)});
    {
        QFile f(m_file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    ExpectNear(Paint(*curve)[0].points[0], {10, 46.25f}, 1e-3f, "kept record");

    {
        QFile f(m_file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp.addSecs(10), QFileDevice::FileModificationTime));
    }
    // Read again: the box is now the shape's own 86 wide, so g = 200 / 86.
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[0].points[0].X, 5.0f * 200.0f / 86.0f, 1e-3f) << "re-read record";
}

// A document from another machine names the library the Windows way; the brush paints from the
// same library file of the data folders.
TEST_F(ArtisticBrush, AWindowsLibraryPathPaintsFromTheDataFolders)
{
    QTemporaryDir program;
    const QString file = program.filePath("Brushes/Artistic/Artistic.bsh");
    QDir().mkpath(QFileInfo(file).absolutePath());
    brushtest::WriteBrushFile(file, {Figures(1, 100, 40)});
    InitAppFolders(program.path(), m_dir.filePath("user"));
    auto curve = Curve(kStraight, 1, 1);
    curve->m_strPatternSymbolFile = CString("C:\\Program Files\\Zelto\\Brushes\\Artistic\\Artistic.bsh");
    EXPECT_EQ(Paint(*curve).size(), 3u);
    curve->m_strPatternSymbolFile = CString("C:\\Program Files\\Zelto\\Brushes\\Artistic\\Other.bsh");
    EXPECT_TRUE(Paint(*curve).empty());
    InitAppFolders();
}

// A figure of many straight segments expands past a thousand points: each segment adds six.
TEST_F(ArtisticBrush, AFigureOfManyLinesExpandsInFull)
{
    Outline zigzag{5, 100, 40, {}, {}};
    for (int i = 0; i <= 400; ++i) {
        zigzag.points.emplace_back(10.0f + 0.2f * float(i), i % 2 == 0 ? 10.0f : 30.0f);
        zigzag.types.push_back(i == 0 ? 0 : 1);
    }
    brushtest::WriteBrushFile(m_file, {zigzag});
    auto curve = Curve(kStraight, 5, 1);
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].points.size(), 400u * 6u + 1u);
}
