// Flood Fill over a page of 500 outlined shapes spread over 4,000 x 4,000 units: the picture of
// the page's visible layers, drawn by each object, then thresholded. The baseline draws the
// same outlines with a raw QPainter into a picture of the same size ("ratio" is ours / Qt's).
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "bench/BenchViewWindow.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 500;
constexpr int kSide = 4000;

CRect ShapeBox(int i)
{
    if (i == 0)
        return CRect(0, 0, kSide, kSide); // the frame that spans the area
    const int x = int((i * 7919LL) % (kSide - 300)), y = int((i * 104729LL) % (kSide - 300));
    return CRect(x, y, x + 60 + i % 240, y + 40 + i % 200);
}

void BM_FloodFill500Objects(benchmark::State& state)
{
    BenchViewWindow window;
    CZeltoView view;
    OpenBenchView(view, window, kSide, kSide);
    for (int i = 0; i < kObjects; ++i) {
        const CRect r = ShapeBox(i);
        // Rectangles and ellipses by turns.
        view.m_objects.AddTail(new CDrawObject(4, 1, i % 2 ? 1 : 4, 2.0f, 0, 0, FALSE, 0xFFFFFF, r.left, r.top,
                                               r.right, r.bottom));
    }
    TimeAgainst(
        state,
        [&] {
            view.OnFloodFill();
            benchmark::DoNotOptimize(view.m_pFloodImage.get());
            view.m_nToolMode = 0;
        },
        [&] {
            QImage picture(kSide + 4, kSide + 4, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 2.0));
            painter.translate(2, 2);
            for (int i = 0; i < kObjects; ++i) {
                const CRect r = ShapeBox(i);
                const QRectF box(r.left, r.top, r.Width(), r.Height());
                if (i % 2)
                    painter.drawRect(box);
                else
                    painter.drawEllipse(box);
            }
            painter.end();
            benchmark::DoNotOptimize(picture.bits());
        });
}
BENCHMARK(BM_FloodFill500Objects)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
