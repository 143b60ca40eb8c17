// Painting a 1920 x 1080 page of 1,000 common shapes (kinds 1 to 11; mixed/1: solid,
// linear-gradient, path-gradient and no fill, some with a drop shadow; mixed/0: all solid and
// without shadow) through each shape's own Draw, against
// filling and stroking the same finished outlines with raw QPainter and like brushes in the
// same run. The ratio row's counters are ours over raw, by processor time and by wall time.
#include "shapes/CDrawObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kShapes = 1000;

QColor QColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The shapes on a grid of 40 x 25 cells of 48 x 43, and for the baseline their outlines with
// the brush a plain painter would give each.
struct Page {
    BenchPageView view;
    std::vector<std::unique_ptr<CDrawObject>> shapes;
    std::vector<QPainterPath> outlines;
    std::vector<QBrush> brushes;  // Qt::NoBrush for an unfilled shape
    std::vector<QPainterPath> shadows;

    // `bMixed` false: every shape solid-filled and without shadow.
    explicit Page(bool bMixed)
    {
        for (int i = 0; i < kShapes; ++i) {
            const int32_t l = (i % 40) * 48 + 4, t = (i / 40) * 43 + 4;
            const int32_t kind = 1 + i % 11;
            auto s = std::make_unique<CDrawObject>(4, 1, kind, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE,
                                                   RGB(0x80, 0xA0, 0xC0), l, t, l + 40, t + 35);
            s->m_clrFill2 = RGB(0xF0, 0xE0, 0x40);
            switch (bMixed ? i % 10 : 9) {
            case 0: s->m_nFillType = 2; break;           // linear gradient
            case 1: s->m_nFillType = 2; break;
            case 2:                                        // two-colour path gradient
                s->m_nFillType = 3;
                s->m_nGradientStyle = 17;
                break;
            case 3: s->m_bFilled = FALSE; break;          // outline only
            default: break;                               // solid
            }
            if (bMixed && i % 7 == 0) {
                s->m_nEffect = 2;
                s->m_nShadowDir = 1;
                s->m_nShadowOffsetX = 3;
                s->m_nShadowOffsetY = 3;
            }
            // The finished outline, as the painters build it.
            Gdiplus::GraphicsPath path;
            s->m_rcShape = s->m_rcBounds;
            s->BuildPath(&path, s->ShapeRectF(), 0.0f);
            s->ApplyPathEffects(&path, nullptr);
            const QPainterPath outline = path.ToQPainterPath();
            outlines.push_back(outline);
            shadows.push_back(s->m_nEffect == 2 ? outline.translated(3, 3) : QPainterPath());
            const QRectF box = outline.boundingRect();
            if (!s->m_bFilled && s->m_nFillType != 2) {
                brushes.emplace_back(Qt::NoBrush);
            } else if (s->m_nFillType == 2) {
                QLinearGradient ramp(box.topLeft(), box.topRight());
                ramp.setColorAt(0, QColorOf(s->m_clrFill2));
                ramp.setColorAt(1, QColorOf(s->m_clrFill));
                brushes.emplace_back(ramp);
            } else if (s->m_nFillType == 3) {
                QRadialGradient glow(box.center(), box.width() / 2);
                glow.setColorAt(0, QColorOf(s->m_clrFill2));
                glow.setColorAt(1, QColorOf(s->m_clrFill));
                brushes.emplace_back(glow);
            } else {
                brushes.emplace_back(QColorOf(s->m_clrFill));
            }
            shapes.push_back(std::move(s));
        }
    }
};

void PaintShapes(Page& page, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    for (auto& s : page.shapes)
        s->Draw(&dc);
    dc.EndPainting();
}

void PaintRaw(const Page& page, QImage& screen)
{
    const QPen pen(QColor(0x20, 0x30, 0x40), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QBrush shadow(QColor(0x7F, 0x7F, 0x7F));
    QPainter p(&screen);
    p.setRenderHint(QPainter::Antialiasing);
    // Graphics puts pixel centres on whole coordinates as GDI+ does, so smooth edges sit half
    // a pixel off Qt's grid; the baseline draws the same outlines at the same device places.
    p.translate(0.5, 0.5);
    for (size_t i = 0; i < page.outlines.size(); ++i) {
        if (!page.shadows[i].isEmpty())
            p.fillPath(page.shadows[i], shadow);
        if (page.brushes[i].style() != Qt::NoBrush)
            p.fillPath(page.outlines[i], page.brushes[i]);
        p.strokePath(page.outlines[i], pen);
    }
}

void BM_ShapePage(benchmark::State& state)
{
    Page page(state.range(0) != 0);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintShapes(page, screen);
}
BENCHMARK(BM_ShapePage)->ArgName("mixed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RawQPainterPage(benchmark::State& state)
{
    Page page(state.range(0) != 0);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintRaw(page, screen);
}
BENCHMARK(BM_RawQPainterPage)->ArgName("mixed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ShapePageOverRawRatio(benchmark::State& state)
{
    Page page(state.range(0) != 0);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    RunAgainstBaseline(state, [&] { PaintShapes(page, screen); }, [&] { PaintRaw(page, screen); });
}
BENCHMARK(BM_ShapePageOverRawRatio)->ArgName("mixed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
