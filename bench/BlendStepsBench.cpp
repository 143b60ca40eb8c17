// Blend steps between two shapes whose centres lie 2,000 units apart (2,000 steps), for a
// rectangle (4 points) and a balloon (Beziers), outlined and filled. The baseline in the same
// run is the plain way to make as many paths: the outline copied and moved by a matrix each
// step (and, for the fill, each filled with a solid brush); "ratio" is ours over it.
#include "shapes/CDrawObject.h"

#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/SolidBrush.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kDistance = 2000;

struct BlendPair {
    explicit BlendPair(int32_t kind)
    {
        const int32_t category = kind == 1 ? 124 : 1;
        source = new CDrawObject(4, category, kind, 1.0f, 0, 0, FALSE, 0xF0CAA6, 0, 0, 120, 80);
        target = new CDrawObject(4, category, kind, 1.0f, 0, 0, FALSE, 0x406080, kDistance + 30, 20, kDistance + 90, 60);
        source->m_rcShape = source->m_rcBounds;
        source->m_bLinkSource = TRUE;
        source->m_strLinkId = CString("B");
        target->m_bLinkTarget = TRUE;
        target->m_strLinkId = CString("B");
        // Unoutlined steps: the fill alone is what the baseline does.
        target->m_bNoOutline = TRUE;
        view.GetObjects().AddTail(source);
        view.GetObjects().AddTail(target);
        source->BuildPath(&outline, Gdiplus::RectF(0, 0, 120, 80), 0.0f);
        source->ApplyPathEffects(&outline, nullptr);
    }
    ~BlendPair()
    {
        view.GetObjects().RemoveAll();
        delete source;
        delete target;
    }
    BlendPair(const BlendPair&) = delete;
    BlendPair& operator=(const BlendPair&) = delete;

    BenchPageView view;
    CDrawObject* source = nullptr;
    CDrawObject* target = nullptr;
    Gdiplus::GraphicsPath outline;
};

// The baseline: the outline copied and moved one unit further each step.
void MovedCopies(const Gdiplus::GraphicsPath& outline, Gdiplus::GraphicsPath& out, Gdiplus::Graphics* pFill)
{
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, 200, 100, 50));
    for (int32_t k = 1; k <= kDistance; ++k) {
        Gdiplus::GraphicsPath step(outline);
        Gdiplus::Matrix m;
        m.Translate(float(k), 0.0f);
        step.Transform(&m);
        if (pFill)
            pFill->FillPath(&brush, &step);
        else
            out.AddPath(&step, FALSE);
    }
}

void BM_AddBlendSteps(benchmark::State& state)
{
    BlendPair pair(int32_t(state.range(0)));
    TimeAgainst(
        state,
        [&] {
            Gdiplus::GraphicsPath path(pair.outline);
            pair.source->AddBlendSteps(&path);
            benchmark::DoNotOptimize(path.GetPointCount());
        },
        [&] {
            Gdiplus::GraphicsPath copies(pair.outline);
            MovedCopies(pair.outline, copies, nullptr);
            benchmark::DoNotOptimize(copies.GetPointCount());
        });
}

void BM_FillBlendSteps(benchmark::State& state)
{
    BlendPair pair(int32_t(state.range(0)));
    Gdiplus::Bitmap bitmap(kDistance + 200, 200);
    Gdiplus::Graphics g(&bitmap);
    Gdiplus::GraphicsPath unused;
    TimeAgainst(
        state, [&] { pair.source->FillBlendSteps(&g, &pair.outline); },
        [&] { MovedCopies(pair.outline, unused, &g); });
}

} // namespace

// Kind 1 of category 124 is a rectangle; kind 15 of the common shapes a balloon.
BENCHMARK(BM_AddBlendSteps)->Arg(1)->Arg(15)->ArgName("kind")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBlendSteps)->Arg(1)->Arg(15)->ArgName("kind")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
