// One repaint of a page of 500 mixed connectors, each with a label, drawn as the page view
// draws them: through a device context on the page bitmap, ends placed, renderer by type,
// markers, label. The baseline strokes the same routes with a raw QPainter on the same
// bitmap; "ours_ms" is the time of the whole repaint (the target is under 30 ms).
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "connectors/CConnector.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct Page {
    std::vector<std::unique_ptr<CConnector>> connectors;
    explicit Page(int count)
    {
        struct Kind {
            int32_t type;
            int32_t sourceShape;
            int points;
        };
        static constexpr Kind kKinds[] = {
            {102, 0, 2}, {103, 0, 2},   {103, 23, 2}, {103, 1263, 2}, {104, 0, 2}, {105, 0, 2},
            {106, 0, 2}, {107, 0, 2},   {108, 0, 2},  {110, 0, 2},    {112, 0, 2}, {114, 0, 2},
            {115, 0, 4}, {116, 0, 4},   {117, 0, 4},  {118, 0, 4},    {119, 0, 2}, {152, 0, 2},
            {155, 0, 2}, {159, 0, 2},   {166, 0, 2},  {172, 0, 2},    {257, 0, 2}, {122, 0, 2},
        };
        for (int i = 0; i < count; ++i) {
            const Kind& k = kKinds[size_t(i) % std::size(kKinds)];
            const int x = 20 + int((i * 7919LL) % (kWidth - 260)), y = 40 + int((i * 104729LL) % (kHeight - 200));
            std::vector<CPoint> p = {{x, y}, {x + 80 + i % 120, y + 40 + i % 90}};
            if (k.points == 4)
                p = {{x, y}, {x + 60, y}, {x + 60, y + 70}, {x + 180, y + 70}};
            auto c = std::make_unique<CConnector>(p.data(), int32_t(p.size()), k.sourceShape, k.type, nullptr,
                                                  nullptr);
            c->m_strLabel = CString(QStringLiteral("Label %1").arg(i));
            if (i % 3 == 0)
                c->m_nEndMarker = 7 + i % 12;
            connectors.push_back(std::move(c));
        }
    }
};

void BM_RepaintFiveHundredConnectors(benchmark::State& state)
{
    Page page(500);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto ours = [&] {
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        for (auto& c : page.connectors)
            c->Draw(&dc);
        dc.EndPainting();
        dc.DeleteDC();
    };
    // The routes the first paint left stored, stroked plainly.
    ours();
    std::vector<QPolygon> routes;
    for (auto& c : page.connectors) {
        QPolygon route;
        for (int32_t i = 0; i < c->m_nRoutePoints; ++i)
            route << QPoint(c->m_aRoute[i].x, c->m_aRoute[i].y);
        routes.push_back(route);
    }
    auto base = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        for (const QPolygon& route : routes)
            painter.drawPolyline(route);
    };
    const AgainstTimes t = TimeAgainst(state, ours, base);
    const double n = double(state.iterations());
    state.counters["ours_ms"] = t.oursNs / n / 1e6;
    state.counters["qpainter_ms"] = t.baseNs / n / 1e6;
}
BENCHMARK(BM_RepaintFiveHundredConnectors)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
