// Painting brush strokes as the page view does: 50 artistic curves, each on its own record of
// a 500-record brush library, repainted, against QPainter stroking and filling the same amount
// of plain geometry in the same run ("ratio"). A freehand curve of 1,000 samples in each
// scatter style, and one of 500 points in calligraphy styles 15 (40 shaded passes) and 17 (40
// nested outlines) at width 40, each against QPainter alone replaying what the paint drew.
#include "curves/CCurveObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPaintOnImage.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "bench/BenchReplay.h"
#include "core/LibraryRecordFiles.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Each benchmark prepares its curves and page outside the timed part, then hands the painting to a
// timing helper. Brush and symbol files are written to temporary directories first, because the
// curves find their artwork by file name and record number. The artistic run paints fifty curves
// and compares them with closed polylines that QPainter fills and strokes. The scatter and
// calligraphy runs draw a single long curve, with the benchmark argument choosing its style. The
// temporary directories have to outlive the painting that reads from them.
constexpr int kRecords = 500;
constexpr int kArtisticCurves = 50;
constexpr int kScatterSamples = 1000;

// A leaf of lines and Beziers over a closed band: 3 figures, 16 points, in a 120 x 40 box.
void FillRecord(BrushFileRecord& r, int32_t id)
{
    // The id moves one point down and its mirror point up by 0 to 6, so neighbouring records
    // differ: id 9 gives k = 2 and the points (40, 7) and (40, 33).
    const float k = float(id % 7);
    const Gdiplus::PointF p[] = {{5, 20},  {40, 5 + k}, {80, 8},  {115, 20}, {80, 32},  {40, 35 - k},
                                 {10, 18}, {30, 12},    {50, 12}, {60, 18},  {70, 24},  {90, 24},
                                 {100, 18}, {20, 30},   {60, 28}, {110, 30}};
    // GDI+ point types: 0 starts a figure, 1 ends a line, 3 belongs to a cubic, and 0x80 added to
    // a type closes the figure. The sixteen split into a closed band of 6, a start with two cubics
    // (1 + 6) and an open line of 3. Both tables need the same length, since one count indexes
    // them together.
    const BYTE t[] = {0, 1, 1, 1, 1, 0x81, 0, 3, 3, 3, 3, 3, 3, 0, 1, 1};
    // Library passes the same record in for each id, so it is reset before it is filled.
    r = BrushFileRecord();
    r.id = id;
    r.count = int32_t(std::size(p));
    r.width = 120;
    r.height = 40;
    for (int i = 0; i < r.count; ++i) {
        r.points[i] = p[i];
        r.types[i] = t[i];
    }
}

// Writes ids 1 to kRecords in ascending order when constructed. The directory and its file are
// removed with this object, so declare it before the curves that name the file.
struct Library {
    QTemporaryDir dir;
    QString file;
    Library()
    {
        file = dir.filePath("Artistic.bsh");
        auto record = std::make_unique<BrushFileRecord>();
        for (int id = 1; id <= kRecords; ++id) {
            FillRecord(*record, id);
            AppendBrushRecord(CString(file), *record);
        }
    }
};

// The seed picks a slot in columns of 25 rows and also shifts the phase: seed 27 starts at x =
// 540, y = 90. `points` must be at least 2, because the step divides by points - 1.
std::vector<Gdiplus::PointF> Wave(int seed, int points, float length)
{
    std::vector<Gdiplus::PointF> p;
    const float y0 = float(30 + (seed % 25) * 30), x0 = float(20 + (seed / 25) * 520);
    for (int i = 0; i < points; ++i) {
        const float x = length * float(i) / float(points - 1);
        p.emplace_back(x0 + x, y0 + 12.0f * std::sin(x / 40.0f + float(seed)));
    }
    return p;
}

void StrokePolylines(const std::vector<QPainterPath>& paths, QImage& image, bool fill)
{
    // Starting from white keeps antialiased edges from building up over earlier iterations.
    image.fill(0xFFFFFFFF);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 60), 1.0));
    painter.setBrush(fill ? QBrush(QColor(200, 60, 40)) : QBrush());
    for (const QPainterPath& p : paths)
        painter.drawPath(p);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_ArtisticCurvesOnALargeLibrary(benchmark::State& state)
{
    BenchPageView view;
    Library library;
    std::vector<std::unique_ptr<CCurveObject>> curves;
    std::vector<QPainterPath> plain;
    for (int i = 0; i < kArtisticCurves; ++i) {
        auto p = Wave(i, 80, 480.0f);
        auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_POLYLINE, 0, 1.0f, 0,
                                                RGB(20, 20, 60), RGB(200, 60, 40));
        c->m_nBrushMode = 2;
        c->m_strPatternSymbolFile = CString(library.file);
        // 97 shares no factor with 500, so the fifty curves name fifty different records: i = 0,
        // 1, 6 give 1, 98, 83.
        c->m_nPatternSymbol = 1 + (i * 97) % kRecords; // spread over the whole file
        c->m_nArtisticScaleType = i % 3;
        // Scale type and colorization both follow i % 3, so they change together: only the pairs
        // (0, 1), (1, 2) and (2, 3) are painted.
        c->m_nArtisticColorization = 1 + i % 3;
        c->m_fBrushWidth = 16.0f;
        curves.push_back(std::move(c));
        // The same amount of outline as plain polylines: the record's 16 points spread over the
        // curve, both sides.
        QPainterPath path;
        // Out along the curve 8 above it and back 8 below, which gives a closed band as high as
        // the brush width of 16.
        path.moveTo(p[0].X, p[0].Y);
        for (const auto& q : p)
            path.lineTo(q.X, q.Y - 8);
        for (auto it = p.rbegin(); it != p.rend(); ++it)
            path.lineTo(it->X, it->Y + 8);
        path.closeSubpath();
        plain.push_back(path);
    }
    // Large enough for every wave: the second column ends at x = 540 + 480 = 1020, and the lowest
    // row is centred on y = 750.
    QImage image(1100, 800, QImage::Format_ARGB32_Premultiplied);
    PaintOnImage(curves, image); // the first paint reads the records
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { PaintOnImage(curves, image); }, [&] { StrokePolylines(plain, image, true); });
}
BENCHMARK(BM_ArtisticCurvesOnALargeLibrary)->Unit(benchmark::kMillisecond);

// Puts the same leaf into a brush file and a symbol file, each as record 1, so the style that
// reads symbols draws the same geometry as the others.
struct ScatterLibrary {
    QTemporaryDir dir;
    QString brushes, symbols;
    ScatterLibrary()
    {
        brushes = dir.filePath("Scatter.bsh");
        auto record = std::make_unique<BrushFileRecord>();
        FillRecord(*record, 1);
        AppendBrushRecord(CString(brushes), *record);
        symbols = dir.filePath("Symbols.sbm");
        // AppendSymbolRecord takes only the path; the record goes through this global, which must
        // be filled before the call.
        g_symbolRecord = SymbolFileRecord();
        g_symbolRecord.id = 1;
        g_symbolRecord.count = record->count;
        std::copy(record->points, record->points + record->count, g_symbolRecord.points);
        std::copy(record->types, record->types + record->count, g_symbolRecord.types);
        AppendSymbolRecord(CString(symbols));
    }
};

void BM_ScatterCurveOfAThousandSamples(benchmark::State& state)
{
    BenchPageView view;
    // Static, so the files are written once and serve every style and every repeated call.
    static ScatterLibrary library;
    const int32_t style = int32_t(state.range(0));
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < kScatterSamples; ++i) {
        const float a = float(i) * 0.0125f;
        // A spiral of about two turns (999 * 0.0125 = 12.5 radians). The horizontal radius grows
        // from 60 to about 440 and the vertical one to about 400, which keeps the samples inside
        // the 1000 x 850 page with some room for the brush.
        p.emplace_back(500.0f + (60.0f + 0.38f * float(i)) * std::cos(a), 420.0f + (60.0f + 0.34f * float(i)) * std::sin(a));
    }
    std::vector<std::unique_ptr<CCurveObject>> curves;
    auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_FREEHAND, style, 1.0f, 0,
                                            RGB(20, 60, 20), RGB(90, 200, 90));
    c->m_nBrushMode = 4;
    c->m_fBrushWidth = 24.0f;
    // Style 100 is the one that reads the symbol file; 1 to 21 use the brush file.
    c->m_strPatternSymbolFile = CString(style == 100 ? library.symbols : library.brushes);
    c->m_nPatternSymbol = 1;
    c->m_nBrushStep = 1;
    curves.push_back(std::move(c));
    TimeAgainstReplay(state, QSize(1000, 850), [&](CDC& dc) { curves[0]->Draw(&dc); });
}
BENCHMARK(BM_ScatterCurveOfAThousandSamples)
    ->DenseRange(1, 20)
    ->Arg(21)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

constexpr int kCalligraphyPoints = 500;

void BM_CalligraphyPassesAtWidth40(benchmark::State& state)
{
    BenchPageView view;
    const int32_t style = int32_t(state.range(0));
    std::vector<Gdiplus::PointF> p;
    for (int i = 0; i < kCalligraphyPoints; ++i) {
        const float x = 900.0f * float(i) / float(kCalligraphyPoints - 1);
        // A sine from x = 50 to 950 and between y = 250 and 550, so a stroke 40 wide stays on the
        // 1000 x 800 page.
        p.emplace_back(50.0f + x, 400.0f + 150.0f * std::sin(x / 90.0f));
    }
    std::vector<std::unique_ptr<CCurveObject>> curves;
    auto c = std::make_unique<CCurveObject>(p.data(), int32_t(p.size()), CURVE_FREEHAND, 0, 1.0f, 0,
                                            RGB(20, 20, 60), RGB(60, 90, 200));
    c->m_nBrushMode = 1;
    // The calligraphy style goes in this field; the style argument of the constructor stays 0,
    // unlike in the scatter run.
    c->m_nStrokeStyle = style;
    c->m_fBrushWidth = 40.0f;
    c->m_nBrushStep = 1;
    curves.push_back(std::move(c));
    TimeAgainstReplay(state, QSize(1000, 800), [&](CDC& dc) { curves[0]->Draw(&dc); });
}
BENCHMARK(BM_CalligraphyPassesAtWidth40)->Arg(15)->Arg(17)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
