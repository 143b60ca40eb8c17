// Painting a 4,000-character HTML text (bold, italic, coloured and faced runs, scripts,
// entities, a paragraph every few sentences) in a 600-wide frame through the text object's
// Draw, which reads the HTML again on every paint, against Qt reading the same HTML into a
// QTextDocument and drawing it in the same frame in the same run. The ratio row's counters
// are ours over Qt.
#include "text/CTextObject.h"

#include "bench/BenchMain.h"
#include "bench/BenchPageView.h"
#include "bench/BenchRatio.h"
#include "platform/gdi/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// The BODY of the document: sentences of plain and styled runs, cut to leave room for the
// markers round it, 4,000 characters in all.
QString LongHtml()
{
    static const char* const kSentences[] = {
        "Plain words run on <STRONG>in bold</STRONG> and <EM>in italic</EM> across the frame. ",
        "A <FONT color=#C00000>red phrase</FONT> and a <FONT color=Navy face=\"Liberation Serif\">navy serif</FONT> one. ",
        "E = mc<SUP>2</SUP> and H<SUB>2</SUB>O &amp; &copy; &euro; &#8364; signs. ",
        "<U>Underlined words</U> and <S>struck</S> ones end the sentence. ",
    };
    const QString head = QStringLiteral("<HTML><HEAD></HEAD><BODY><P>");
    const QString tail = QStringLiteral("</P>\r\n</BODY></HTML>");
    QString body;
    for (int n = 0; body.size() < 4000; ++n) {
        body += QLatin1String(kSentences[n % 4]);
        if (n % 6 == 5)
            body += QStringLiteral("</P>\r\n<P>");
    }
    // Cut at a tag boundary so the last run is whole.
    body.truncate(4000 - head.size() - tail.size());
    body.truncate(body.lastIndexOf(QStringLiteral(". ")) + 2);
    while (head.size() + body.size() + tail.size() < 4000)
        body += u' ';
    return head + body + tail;
}

struct HtmlPage {
    BenchPageView view;
    CTextObject text;
    HtmlPage()
    {
        text.m_rcBounds = CRect(10, 10, 610, 2010);
        text.m_nTextMode = 3;
        text.m_strText = CString(LongHtml());
        text.m_strFontFace = CString("Arial");
        text.m_nFontSize = 16;
    }
};

void PaintText(CTextObject& text, QImage& screen)
{
    CDC dc;
    dc.AttachImage(&screen);
    text.Draw(&dc);
    dc.EndPainting();
}

void PaintQt(const QString& html, QImage& screen)
{
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.setTextWidth(600);
    QPainter p(&screen);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(10, 10);
    document.drawContents(&p, QRectF(0, 0, 600, 2000));
}

void BM_HtmlText(benchmark::State& state)
{
    HtmlPage page;
    QImage screen(640, 2040, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    for (auto _ : state)
        PaintText(page.text, screen);
    // What was painted, so that a text that drew nothing cannot pass for a fast one.
    int inked = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            inked += screen.pixel(x, y) != 0xFFFFFFFFu;
    state.counters["chars"] = double(page.text.m_strText.GetLength());
    state.counters["inked_px"] = double(inked);
}
BENCHMARK(BM_HtmlText)->Unit(benchmark::kMillisecond);

void BM_HtmlTextOverQtRatio(benchmark::State& state)
{
    HtmlPage page;
    const QString html = page.text.m_strText.ToQString();
    QImage ours(640, 2040, QImage::Format_ARGB32_Premultiplied);
    QImage qt(640, 2040, QImage::Format_ARGB32_Premultiplied);
    TimeAgainstPerIteration(state, "qt_us", [&] { PaintText(page.text, ours); }, [&] { PaintQt(html, qt); });
}
BENCHMARK(BM_HtmlTextOverQtRatio)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QGuiApplication>(argc, argv); }
