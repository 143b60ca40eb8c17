// Painting a mesh fill of 6 x 6 patches over 600 x 400 with every node coloured (target under
// 25 ms a paint): each node its own colour (a soft spot per node), and each node row one
// colour (a stroke bundle along every row), each against QPainter doing like work in the same
// run (radial-gradient spots, and the same widths of round-capped strokes).
#include "editing/CMeshObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "core/ObjectStyleTypes.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using Gdiplus::PointF;

namespace {

constexpr int kPatches = 6;
constexpr float kWidth = 600.0f, kHeight = 400.0f;

PointF Lattice(int r, int c) { return PointF(kWidth * float(c) / kPatches, kHeight * float(r) / kPatches); }

PointF Third(const PointF& a, const PointF& b) { return PointF(a.X + (b.X - a.X) / 3.0f, a.Y + (b.Y - a.Y) / 3.0f); }

// A regular grid whose border nodes are the outline's anchors, clockwise from the top-left.
std::unique_ptr<CMeshObject> GridMesh(bool rowColours)
{
    std::vector<PointF> border;
    for (int c = 0; c < kPatches; ++c)
        border.push_back(Lattice(0, c));
    for (int r = 0; r < kPatches; ++r)
        border.push_back(Lattice(r, kPatches));
    for (int c = kPatches; c > 0; --c)
        border.push_back(Lattice(kPatches, c));
    for (int r = kPatches; r > 0; --r)
        border.push_back(Lattice(r, 0));
    std::vector<PointF> outline{border[0]};
    for (size_t i = 0; i < border.size(); ++i) {
        const PointF& a = border[i];
        const PointF& b = border[(i + 1) % border.size()];
        outline.insert(outline.end(), {Third(a, b), Third(b, a), b});
    }
    auto mesh = std::make_unique<CMeshObject>(outline.data(), int32_t(outline.size()), OBJ_CURVE, 20, 20,
                                              20 + int32_t(kWidth), 20 + int32_t(kHeight));
    mesh->AllocateNodes(kPatches, kPatches);
    for (int r = 0; r <= kPatches; ++r) {
        for (int c = 0; c <= kPatches; ++c) {
            MeshNode& n = mesh->Node(r, c);
            n.ptNode = Lattice(r, c);
            n.ptLeft = Third(n.ptNode, Lattice(r, c - 1));
            n.ptRight = Third(n.ptNode, Lattice(r, c + 1));
            n.ptUp = Third(n.ptNode, Lattice(r - 1, c));
            n.ptDown = Third(n.ptNode, Lattice(r + 1, c));
            n.bColored = TRUE;
            n.nAlpha = 255;
            n.fFocus = 0.0f;
            n.clrColor = rowColours ? RGB(40 * r, 255 - 30 * r, 120) : RGB(30 * r + 5 * c, 255 - 30 * c, 17 * (r + c));
        }
    }
    mesh->m_bFilled = TRUE;
    mesh->m_clrFill = RGB(230, 230, 230);
    return mesh;
}

void Paint(CMeshObject& mesh, QImage& image)
{
    image.fill(0xFFFFFFFF);
    CDC dc;
    dc.AttachImage(&image);
    mesh.Draw(&dc);
    dc.EndPainting();
    benchmark::DoNotOptimize(image.constBits());
}

// The baseline's frame: the same picture, offset and plain fill, then `body`.
template <typename Body>
void PaintBaseline(QImage& image, Body body)
{
    image.fill(0xFFFFFFFF);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(20, 20);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(230, 230, 230));
    body(painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_MeshEveryNodeItsOwnColour(benchmark::State& state)
{
    BenchPageView view;
    auto mesh = GridMesh(false);
    QImage image(640, 440, QImage::Format_ARGB32_Premultiplied);
    const auto spots = [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        for (int r = 0; r <= kPatches; ++r) {
            for (int c = 0; c <= kPatches; ++c) {
                const PointF p = Lattice(r, c);
                const QColor colour(30 * r + 5 * c, 255 - 30 * c, 17 * (r + c));
                QRadialGradient g(p.X, p.Y, kWidth / kPatches);
                g.setColorAt(0, colour);
                g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
                painter.setBrush(g);
                painter.drawEllipse(QPointF(p.X, p.Y), kWidth / kPatches, kHeight / kPatches);
            }
        }
    };
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { Paint(*mesh, image); }, [&] { PaintBaseline(image, spots); });
}
BENCHMARK(BM_MeshEveryNodeItsOwnColour)->Unit(benchmark::kMillisecond);

void BM_MeshEveryRowOneColour(benchmark::State& state)
{
    BenchPageView view;
    auto mesh = GridMesh(true);
    QImage image(640, 440, QImage::Format_ARGB32_Premultiplied);
    const int spread = int(2.0f * kHeight / kPatches);
    const auto bundles = [spread](QPainter& painter) {
        painter.setClipRect(QRectF(0, 0, kWidth, kHeight));
        for (int r = 0; r <= kPatches; ++r) {
            const float y = Lattice(r, 0).Y;
            int a = 0;
            for (int w = spread; w > 3; --w, ++a) {
                painter.setPen(QPen(QColor(40 * r, 255 - 30 * r, 120, a % 256), w, Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(QPointF(0, y), QPointF(kWidth, y));
            }
        }
    };
    TimeAgainstPerIteration(
        state, "qpainter_us", [&] { Paint(*mesh, image); }, [&] { PaintBaseline(image, bundles); });
}
BENCHMARK(BM_MeshEveryRowOneColour)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
