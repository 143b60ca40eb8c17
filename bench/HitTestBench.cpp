// Press latency in select mode on a page of 5,000 ellipses: the deselect and pick passes test
// each object's box before building its outline. The baseline builds and tests every outline,
// as a hit test without the box test would.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "bench/BenchViewWindow.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include "core/GeometryHelpers.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
struct Page {
    BenchViewWindow window;
    CZeltoView view;
    CDrawObject* top = nullptr;
    explicit Page(int objects)
    {
        OpenBenchView(view, window, 4000, 5500);
        view.ScrollToPosition(CPoint(4000, 5500));
        for (int i = 0; i < objects; ++i) {
            const int x = int((i * 7919LL) % 3900), y = int((i * 104729LL) % 5400);
            top = new CDrawObject(4, 1, 4, 1.0f, 0, 0, TRUE, 0xFFFFFF, x, y, x + 30 + i % 40, y + 20 + i % 30);
            view.m_objects.AddTail(top);
        }
    }
    // A client point of the page point.
    CPoint Client(CPoint page) { return view.PageToClient(CRect(page, page)).TopLeft(); }
    void Click(CPoint page)
    {
        const CPoint c = Client(page);
        view.OnLButtonDown(MK_LBUTTON, c);
        view.OnLButtonUp(0, c);
    }
};

// Every outline built at its bounds and asked for the point.
int OutlinesHit(CZeltoView& view, CPoint p)
{
    int hits = 0;
    for (POSITION pos = view.m_objects.GetTailPosition(); pos;) {
        auto* shape = static_cast<CDrawObject*>(view.m_objects.GetPrev(pos));
        const CRect& b = shape->m_rcBounds;
        Gdiplus::RectF rect = ToRectF(b);
        Gdiplus::GraphicsPath path;
        shape->BuildPath(&path, rect, 0.0f);
        shape->ApplyPathEffects(&path, &rect);
        hits += path.IsVisible(p.x, p.y) ? 1 : 0;
    }
    return hits;
}

// One walk over the page reading every box: what a pass over the list costs at the least.
int BoxesHit(CZeltoView& view, CPoint p)
{
    int hits = 0;
    for (POSITION pos = view.m_objects.GetTailPosition(); pos;)
        hits += static_cast<CDrawObject*>(view.m_objects.GetPrev(pos))->m_rcBounds.PtInRect(p) ? 1 : 0;
    return hits;
}

// Arguments: where the press lands (0 empty space, 1 the topmost object) and what it is timed
// against (0 every outline, 1 one bare walk of the list, 2 nothing: the press alone).
void BM_Press(benchmark::State& state)
{
    Page page(5000);
    const CPoint at = state.range(0) == 0 ? CPoint(3990, 5490) : page.top->m_rcBounds.CenterPoint();
    const auto click = [&] { page.Click(at); };
    switch (state.range(1)) {
    case 0:
        TimeAgainst(state, click, [&] { benchmark::DoNotOptimize(OutlinesHit(page.view, at)); });
        break;
    case 1:
        TimeAgainst(state, click, [&] { benchmark::DoNotOptimize(BoxesHit(page.view, at)); });
        break;
    default:
        for (auto _ : state)
            click();
        break;
    }
}
BENCHMARK(BM_Press)->ArgsProduct({{0, 1}, {0, 1, 2}})->ArgNames({"topmost", "against"})->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QApplication>(argc, argv);
}
