// Page repaints through the view's double-buffered OnDraw: a full 1,000-object page at zoom
// 1 and 4, and a 100 x 100 clip box on a 10,000-object page, where objects outside the box
// must cost next to nothing; and a full repaint of a page of 10,000 common shapes (kinds 1
// to 11, solid, outlined) at zoom 1 on a 1920 x 1080 window (target: under 150 ms of
// processor time). On the same page, the kept picture against that full repaint: moving one
// shape to new places, dragging one with the mouse, scrolling by 100 pixels and a selection
// click.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "bench/BenchViewWindow.h"
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/VirtualKey.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/KeptFillRasters.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include "core/GeometryHelpers.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {
// A filled and outlined box drawn through Graphics, like the simplest shape.
class BoxObject : public CDiagramObject {
public:
    explicit BoxObject(const CRect& r)
    {
        m_nKind = 4;
        m_rcBounds = r;
        m_fLineWidth = 1.0f;
    }
    void Draw(CDC* pDC) override
    {
        Gdiplus::Graphics g(pDC);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush fill(Gdiplus::Color(0xFF80A0C0u));
        Gdiplus::Pen pen(Gdiplus::Color(0xFF203040u), 1.0f);
        const Gdiplus::RectF r = ToRectF(m_rcBounds);
        g.FillEllipse(&fill, r);
        g.DrawRectangle(&pen, r);
    }
};

struct Page {
    BenchViewWindow window;
    CZeltoView view;
    // Objects scattered over a page of `width` x `height` units.
    Page(int objects, int width, int height)
    {
        OpenBenchView(view, window, width, height);
        for (int i = 0; i < objects; ++i) {
            const int x = int((i * 7919LL) % (width - 60)), y = int((i * 104729LL) % (height - 60));
            view.m_objects.AddTail(new BoxObject(CRect(x, y, x + 20 + i % 30, y + 15 + i % 25)));
        }
    }
};

void Repaint(CZeltoView& view, QImage& screen, const QRect& clip)
{
    CDC dc;
    dc.AttachImage(&screen);
    const QRegion region(clip);
    dc.SelectClipRegion(&region);
    view.OnPrepareDC(&dc);
    view.OnDraw(&dc);
}

void BM_FullRepaint(benchmark::State& state)
{
    Page page(1000, 800, 1100);
    page.view.m_dZoom = double(state.range(0));
    page.view.ScrollToPosition(CPoint(int(700 * page.view.m_dZoom), int(1000 * page.view.m_dZoom)));
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Repaint(page.view, screen, screen.rect());
}
BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_SmallClipOnLargePage(benchmark::State& state)
{
    Page page(10000, 4000, 5500);
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Repaint(page.view, screen, QRect(400, 300, 100, 100));
}
BENCHMARK(BM_SmallClipOnLargePage)->Unit(benchmark::kMillisecond);

// 10,000 common shapes of the eleven first kinds in many sizes and colours over a 1900 x 1060 page.
struct Shapes10000Page {
    BenchViewWindow window;
    CZeltoView view;
    QImage screen{1920, 1080, QImage::Format_ARGB32_Premultiplied};

    Shapes10000Page()
    {
        OpenBenchView(view, window, 1900, 1060);
        for (int i = 0; i < 10000; ++i) {
            const int x = int((i * 7919LL) % 1850), y = int((i * 104729LL) % 1020);
            auto* shape = new CDrawObject(4, 1, 1 + i % 11, 1.0f, 0, RGB(0x20, 0x30, 0x40), TRUE,
                                          RGB(0x40 + i * 37 % 0xB0, 0x60 + i * 91 % 0x90, 0x80 + i * 53 % 0x70), x, y,
                                          x + 16 + i % 30, y + 12 + i % 25);
            view.m_objects.AddTail(shape);
        }
    }
};

void BM_FullRepaintShapes10000(benchmark::State& state)
{
    Shapes10000Page page;
    for (auto _ : state)
        Repaint(page.view, page.screen, page.screen.rect());
}
BENCHMARK(BM_FullRepaintShapes10000)->Unit(benchmark::kMillisecond);

// The page of 10,000 shapes as the window shows it: the kept picture brought up to date and
// copied onto the screen, against a full repaint of the same page in the same iterations.
struct KeptShapesPage : Shapes10000Page {
    QImage window{1920, 1080, QImage::Format_ARGB32_Premultiplied};
    // The page's top-left corner 10 pixels in from the client's.
    CPoint home{1890, 1050};

    KeptShapesPage()
    {
        view.ScrollToPosition(home);
        Show();
    }
    // As the window does: it shows only what was painted again (a scroll moves the pixels
    // on the screen as the kept picture moves its own).
    void Show()
    {
        const QImage& kept = view.PaintKept();
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : view.GetKeptPicture().LastPaintedAreas())
            painter.drawImage(r.topLeft(), kept, r);
    }
    void FullRepaint() { Repaint(view, screen, screen.rect()); }
    CPoint CentreOf(int index)
    {
        POSITION pos = view.m_objects.FindIndex(index);
        const CRect b = static_cast<CDiagramObject*>(view.m_objects.GetAt(pos))->m_rcBounds;
        return view.PageToClient(CRect(b.CenterPoint(), b.CenterPoint())).TopLeft();
    }
};

// Where a moved shape goes next: along lanes of 40 steps of 7 units, each lane 5 units below
// the last and run the other way, so that no position comes twice in a run and every move
// paints the shape where it was not kept before.
struct FreshSteps {
    int taken = 0;
    CPoint Next()
    {
        const int lane = taken / 40, inLane = taken % 40;
        ++taken;
        if (inLane == 0 && lane > 0)
            return CPoint(0, 5);
        return CPoint(lane % 2 == 0 ? 7 : -7, 0);
    }
};

// Moving one selected shape to a new place and showing the page (target: 1/20 of the full
// repaint); with kept fills on, as the window paints, and off.
void BM_KeptMoveOneShape(benchmark::State& state)
{
    std::optional<Gdiplus::KeptFillRasters::OneOffPaint> withoutKeptFills;
    if (state.range(0) == 0)
        withoutKeptFills.emplace();
    KeptShapesPage page;
    auto* shape = static_cast<CDiagramObject*>(page.view.m_objects.GetAt(page.view.m_objects.FindIndex(5000)));
    page.view.SelectObject(shape);
    page.Show();
    FreshSteps steps;
    TimeAgainstPerIteration(
        state, "full_us",
        [&] {
            const CPoint step = steps.Next();
            page.view.MoveSelection(step.x, step.y);
            page.Show();
        },
        [&] { page.FullRepaint(); });
}
// Seven repetitions: the two medians differ by less than the load moves one of them.
BENCHMARK(BM_KeptMoveOneShape)->ArgName("kept_fills")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(7);

// One shape dragged with the mouse as a user drags it: a press on it, ten moves of a few
// pixels to places it never stood, the release, the page shown after each of them through
// the view's own handlers (the tracker outline drawn and erased on the way), against one full
// repaint of the page; with kept fills on and off.
void BM_DragOneShape(benchmark::State& state)
{
    std::optional<Gdiplus::KeptFillRasters::OneOffPaint> withoutKeptFills;
    if (state.range(0) == 0)
        withoutKeptFills.emplace();
    KeptShapesPage page;
    constexpr int kIndex = 5001, kMoves = 10;
    FreshSteps steps;
    TimeAgainstPerIteration(
        state, "full_us",
        [&] {
            CPoint at = page.CentreOf(kIndex);
            page.view.OnLButtonDown(MK_LBUTTON, at);
            page.Show();
            for (int i = 0; i < kMoves; ++i) {
                at += steps.Next();
                page.view.OnMouseMove(MK_LBUTTON, at);
                page.Show();
            }
            page.view.OnLButtonUp(0, at);
            page.Show();
        },
        [&] { page.FullRepaint(); });
    state.counters["events"] = double(kMoves + 2);
}
BENCHMARK(BM_DragOneShape)->ArgName("kept_fills")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Scrolling by 100 pixels, down and back up (target: 1/10 of the full repaint).
void BM_KeptScroll100(benchmark::State& state)
{
    KeptShapesPage page;
    bool down = true;
    TimeAgainstPerIteration(
        state, "full_us",
        [&] {
            page.view.ScrollToPosition(CPoint(page.home.x, page.home.y + (down ? 100 : 0)));
            // The window moves its own pixels as the kept picture does.
            KeptPagePicture::ShiftPixels(page.window, 0, down ? -100 : 100);
            down = !down;
            page.Show();
        },
        [&] { page.FullRepaint(); });
}
BENCHMARK(BM_KeptScroll100)->Unit(benchmark::kMillisecond);

// A click that selects one topmost rectangle, then the other (target: 1/20 of the full repaint).
void BM_KeptSelectionClick(benchmark::State& state)
{
    KeptShapesPage page;
    // Kind 1 (a rectangle) every eleventh shape: the two topmost rectangles.
    const CPoint at[2] = {page.CentreOf(9999), page.CentreOf(9988)};
    int which = 0;
    TimeAgainstPerIteration(
        state, "full_us",
        [&] {
            page.view.OnLButtonDown(MK_LBUTTON, at[which]);
            page.view.OnLButtonUp(0, at[which]);
            which = 1 - which;
            page.Show();
        },
        [&] { page.FullRepaint(); });
}
BENCHMARK(BM_KeptSelectionClick)->Unit(benchmark::kMillisecond);

// The same repaint with every fill painted by the raster engine, as a one-off paint does.
void BM_FullRepaintShapes10000WithoutKeptFills(benchmark::State& state)
{
    const Gdiplus::KeptFillRasters::OneOffPaint once;
    BM_FullRepaintShapes10000(state);
}
BENCHMARK(BM_FullRepaintShapes10000WithoutKeptFills)->Unit(benchmark::kMillisecond);

// The same repaint with no fill kept yet from an earlier paint of the page, as on its first paint.
void BM_FirstPaintShapes10000(benchmark::State& state)
{
    Shapes10000Page page;
    for (auto _ : state) {
        Gdiplus::KeptFillRasters::Forget();
        Repaint(page.view, page.screen, page.screen.rect());
    }
}
BENCHMARK(BM_FirstPaintShapes10000)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QApplication>(argc, argv);
}
