// Painting an extruded outline against painting the same outline flat, in the same loop, and
// the painter's selection sort against std::sort on the same depths. The "ratio" counter is
// ours / baseline.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "core/CDiagramObject.h"
#include "core/Extrusion3D.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using namespace Gdiplus;

namespace {

// A closed polygon of `n` points on a circle filling the 600 x 600 bounds.
GraphicsPath CirclePolygon(int n)
{
    std::vector<PointF> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.141592653589793 * i / n;
        pts.emplace_back(float(300.0 + 280.0 * std::cos(a)), float(300.0 + 280.0 * std::sin(a)));
    }
    GraphicsPath path;
    path.AddPolygon(pts.data(), n);
    return path;
}

class PolygonObject : public CDiagramObject {
public:
    explicit PolygonObject(int n) : m_outline(CirclePolygon(n)) { m_nKind = OBJ_SHAPE; }
    void Draw(CDC*) override {}
    void BuildPath(GraphicsPath* pPath, RectF, float) override { pPath->AddPath(&m_outline, FALSE); }

    GraphicsPath m_outline;
};

void BM_Draw3DModel(benchmark::State& state)
{
    PolygonObject obj(int(state.range(0)));
    obj.m_rcBounds = CRect(0, 0, 600, 600);
    obj.m_bFilled = TRUE;
    obj.m_n3DFill = 2;
    obj.m_f3DDepth = 80.0f;
    obj.m_n3DAxisX = 20;
    obj.m_n3DAxisY = 30;
    obj.m_fLineWidth = 1.0f;
    obj.Build3DModel();
    Bitmap bitmap(640, 640, PixelFormat32bppPARGB);
    TimeAgainst(
        state,
        [&] {
            Graphics g(&bitmap);
            obj.Draw3DModel(&g);
        },
        [&] {
            Graphics g(&bitmap);
            SolidBrush brush(Color(255, 40, 90, 160));
            Pen pen(Color(255, 0, 0, 0), 1.0f);
            g.FillPath(&brush, &obj.m_outline);
            g.DrawPath(&pen, &obj.m_outline);
        });
}
BENCHMARK(BM_Draw3DModel)->Arg(100)->Arg(1998)->Unit(benchmark::kMillisecond);

void BM_OrderFaces(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<float> z(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        z[size_t(i)] = float((i * 7919) % n);
    std::vector<int32_t> order(static_cast<size_t>(n));
    TimeAgainst(
        state,
        [&] {
            OrderFacesFarthestFirst(z.data(), n, order.data());
            benchmark::DoNotOptimize(order.data());
        },
        [&] {
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](int32_t x, int32_t y) { return z[size_t(x)] > z[size_t(y)]; });
            benchmark::DoNotOptimize(order.data());
        });
}
BENCHMARK(BM_OrderFaces)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
