// A blend of 1,000 steps between two text arts whose centres lie 1,000 units apart: one paint
// of both objects through a device context as the page view paints (the source paints its
// text and the steps), with the target's outline hidden and shown, against QPainter alone
// replaying what that paint drew in the same run; "ratio" is ours over QPainter.
#include "text/CTextArtObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchReplay.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kDistance = 1000;

void PrepareArt(CTextArtObject& art, int32_t left, COLORREF fill)
{
    art.m_strText = CString("Blend");
    art.m_strFontFace = CString("Liberation Sans");
    art.m_nFontSize = 48;
    art.m_rcBounds = CRect(left, 40, left, 40);
    art.m_bFilled = TRUE;
    art.m_bNoOutline = FALSE;
    art.m_clrFill = fill;
    art.m_clrLine = 0x203040;
}

struct TextBlend {
    explicit TextBlend(bool outlined)
    {
        PrepareArt(*source, 20, 0x2060F0);
        PrepareArt(*target, 20 + kDistance, 0xF06020);
        source->m_bLinkSource = TRUE;
        source->m_strLinkId = CString("B");
        target->m_bLinkTarget = TRUE;
        target->m_strLinkId = CString("B");
        target->m_bNoOutline = outlined ? FALSE : TRUE;
        view.GetObjects().AddTail(source);
        view.GetObjects().AddTail(target);
        // A first paint measures both boxes: from then on the centres are 1,000 apart.
        Paint();
    }
    ~TextBlend()
    {
        view.GetObjects().RemoveAll();
        delete source;
        delete target;
    }
    TextBlend(const TextBlend&) = delete;
    TextBlend& operator=(const TextBlend&) = delete;

    void Paint()
    {
        source->DrawWithEffects(&g);
        target->DrawWithEffects(&g);
    }

    BenchPageView view;
    CTextArtObject* source = new CTextArtObject;
    CTextArtObject* target = new CTextArtObject;
    // The page view paints into premultiplied back buffers.
    Gdiplus::Bitmap bitmap{kDistance + 300, 200, Gdiplus::PixelFormat32bppPARGB};
    Gdiplus::Graphics g{&bitmap};
};

void BM_TextArtBlend(benchmark::State& state)
{
    TextBlend blend(state.range(0) != 0);
    TimeAgainstReplay(state, QSize(kDistance + 300, 200), [&](CDC& dc) {
        blend.source->Draw(&dc);
        blend.target->Draw(&dc);
    });
}

} // namespace

BENCHMARK(BM_TextArtBlend)->Arg(0)->Arg(1)->ArgName("outlined")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
