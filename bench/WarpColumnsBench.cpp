// The column envelopes of warped text art on a text about 2,000 pixels wide: WarpColumns moving
// every outline point by its column's rule in one pass, against the column loop (each column
// of the box in turn, moving the points that fall in it) in the same run. Both give the same
// points, checked before timing; "ratio" is the pass over the loop.
#include "text/CTextArtObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// The outline points of a text about 2,000 pixels wide and its measured box.
struct WideText {
    BenchPageView view;
    CTextArtObject art;
    std::vector<Gdiplus::PointF> points;
    Gdiplus::RectF box;

    explicit WideText(int32_t sub)
    {
        art.m_strText = CString("Warped words across the page in one long line");
        art.m_strFontFace = CString("Liberation Sans");
        art.m_nFontSize = 96;
        art.m_bBold = FALSE;
        art.m_nArtSubStyle = sub;
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics g(&recorder, 100, 100);
        const TextArtFace face(art, 1, Gdiplus::StringFormatFlagsNoWrap);
        box = art.MeasureLayoutBox(g, face.family, face.format);
        Gdiplus::GraphicsPath path;
        art.AddTextToPath(path, face.family, 0, box, face.format);
        points = path.Points();
    }
};

// Each column of the box in turn: the points of that column moved by its rule.
void ColumnLoop(const CTextArtObject& art, std::vector<Gdiplus::PointF>& points, const Gdiplus::RectF& box)
{
    const int32_t first = int32_t(box.X);
    const int32_t last = int32_t(box.X + box.Width) - 1;
    for (int32_t i = first; i <= last; ++i)
        for (Gdiplus::PointF& p : points)
            if (int32_t(std::trunc(p.X)) == i)
                art.WarpColumns(&p, 1, box.X, box.Y, box.Width, box.Height);
}

void BM_WarpColumns(benchmark::State& state)
{
    WideText text(int32_t(state.range(0)));
    std::vector<Gdiplus::PointF> pass = text.points, loop = text.points;
    text.art.WarpColumns(pass.data(), int32_t(pass.size()), text.box.X, text.box.Y, text.box.Width,
                         text.box.Height);
    ColumnLoop(text.art, loop, text.box);
    if (pass != loop) {
        state.SkipWithError("the pass and the column loop disagree");
        return;
    }
    std::vector<Gdiplus::PointF> work;
    TimeAgainstPerIteration(
        state, "loop_us",
        [&] {
            work = text.points;
            text.art.WarpColumns(work.data(), int32_t(work.size()), text.box.X, text.box.Y, text.box.Width,
                                 text.box.Height);
            benchmark::DoNotOptimize(work.data());
        },
        [&] {
            work = text.points;
            ColumnLoop(text.art, work, text.box);
            benchmark::DoNotOptimize(work.data());
        });
    state.counters["width"] = text.box.Width;
    state.counters["points"] = double(text.points.size());
}
BENCHMARK(BM_WarpColumns)->Arg(15)->Arg(19)->Arg(23)->Arg(27)->Arg(29)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
