// Laying out and painting a 4,000-character paragraph text (hyphenation justify, hyphenated
// left and plain justify) in a 600-wide frame through the text object's Draw, against Qt
// laying out and drawing the same text with word wrap in the same frame in the same run.
// The ratio row's counters are ours over Qt.
#include "text/CTextObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// 4,000 characters of words from 2 to 15 letters, a paragraph break every 60 words.
QString LongText()
{
    static const char* const kWords[] = {"layout", "of", "hyphenation", "paragraphs", "justified", "a",
                                         "measurement", "typographical", "word", "lines", "spreading",
                                         "interchangeability", "text", "frame", "is"};
    QString text;
    int n = 0;
    while (text.size() < 4000) {
        text += QLatin1String(kWords[n % 15]);
        ++n;
        text += n % 60 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    return text.left(4000);
}

struct TextPage {
    BenchPageView view;
    CTextObject text;
    explicit TextPage(int32_t align, BOOL hyphenate)
    {
        text.m_rcBounds = CRect(10, 10, 610, 2010);
        text.m_strText = CString(LongText());
        text.m_strFontFace = CString("Arial");
        text.m_nFontSize = 16;
        text.m_nAlign = align;
        text.m_bHyphenate = hyphenate;
    }
};

void PaintText(CTextObject& text, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    text.Draw(&dc);
    dc.EndPainting();
}

void PaintQt(const QString& text, QImage& screen)
{
    QPainter p(&screen);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawText(QRectF(10, 10, 600, 2000), Qt::TextWordWrap | Qt::AlignJustify, text);
}

// 73 hyphenation justify, 0 hyphenated left, 72 justify.
void SetUpCase(benchmark::State& state, int32_t& align, BOOL& hyphenate)
{
    align = int32_t(state.range(0));
    hyphenate = align == 0;
}

void BM_TextParagraphs(benchmark::State& state)
{
    int32_t align = 0;
    BOOL hyphenate = FALSE;
    SetUpCase(state, align, hyphenate);
    TextPage page(align, hyphenate);
    QImage screen(640, 2040, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        PaintText(page.text, screen);
}
BENCHMARK(BM_TextParagraphs)->ArgName("align")->Arg(73)->Arg(0)->Arg(72)->Unit(benchmark::kMillisecond);

void BM_TextOverQtRatio(benchmark::State& state)
{
    int32_t align = 0;
    BOOL hyphenate = FALSE;
    SetUpCase(state, align, hyphenate);
    TextPage page(align, hyphenate);
    const QString text = LongText();
    QImage ours(640, 2040, QImage::Format_ARGB32_Premultiplied);
    QImage qt(640, 2040, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(state, "qt_us", [&] { PaintText(page.text, ours); }, [&] { PaintQt(text, qt); });
}
BENCHMARK(BM_TextOverQtRatio)->ArgName("align")->Arg(73)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
