// Painting an extruded outline against painting the same outline flat, in the same loop, and
// the painter's selection sort against std::sort on the same depths. The "ratio" counter is
// ours / baseline.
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
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

using namespace Gdiplus;

namespace {

using Clock = std::chrono::steady_clock;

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

double Since(Clock::time_point t0, Clock::time_point t1) { return std::chrono::duration<double, std::nano>(t1 - t0).count(); }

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
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            Graphics g(&bitmap);
            obj.Draw3DModel(&g);
        }
        const auto t1 = Clock::now();
        {
            Graphics g(&bitmap);
            SolidBrush brush(Color(255, 40, 90, 160));
            Pen pen(Color(255, 0, 0, 0), 1.0f);
            g.FillPath(&brush, &obj.m_outline);
            g.DrawPath(&pen, &obj.m_outline);
        }
        const auto t2 = Clock::now();
        oursNs += Since(t0, t1);
        baseNs += Since(t1, t2);
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}
BENCHMARK(BM_Draw3DModel)->Arg(100)->Arg(1998)->Unit(benchmark::kMillisecond);

void BM_OrderFaces(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<float> z(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        z[size_t(i)] = float((i * 7919) % n);
    std::vector<int32_t> order(static_cast<size_t>(n));
    double oursNs = 0, baseNs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        OrderFacesFarthestFirst(z.data(), n, order.data());
        benchmark::DoNotOptimize(order.data());
        const auto t1 = Clock::now();
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return z[size_t(a)] > z[size_t(b)]; });
        benchmark::DoNotOptimize(order.data());
        const auto t2 = Clock::now();
        oursNs += Since(t0, t1);
        baseNs += Since(t1, t2);
    }
    state.counters["ratio"] = baseNs > 0 ? oursNs / baseNs : 0.0;
}
BENCHMARK(BM_OrderFaces)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
