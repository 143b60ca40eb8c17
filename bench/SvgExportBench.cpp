// Exporting a large page as SVG: 5,000 shapes on 5 layers and 10 bar charts of 3 series and 12
// categories, walked, written as text and saved to a file. Target: under 1 s. Against the
// bare cost of writing as many elements with as many attributes through QXmlStreamWriter.
#include "BenchMain.h"
#include "BenchRatio.h"

#include "chart/CGraphObject.h"
#include "document/ExportSvgFile.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

namespace {

constexpr int kShapes = 5000;
constexpr int kLayers = 5;
constexpr int kCharts = 10;

void FillPage(CZeltoView& page)
{
    page.m_nLayers = kLayers;
    for (int l = 0; l < kLayers; ++l)
        page.m_layers[l].szName = CString(QStringLiteral("Layer %1").arg(l + 1));
    page.SetPageSize(1600, 1200);
    for (int i = 0; i < kShapes; ++i) {
        const int x = i % 100 * 16, y = i / 100 * 24;
        // Rectangles, rounded rectangles, ellipses and the catalogue's first kinds by turns.
        auto* shape = new CDrawObject(4, 1, 1 + i % 4, 1.0f + float(i % 3), i % 5, RGB(i % 256, 40, 90), TRUE,
                                      RGB(200, i % 256, 30), x, y, x + 14, y + 20);
        shape->m_nLayer = i % kLayers;
        shape->m_nFillType = 1;
        shape->m_byLineAlpha = 255;
        shape->m_byFillAlpha = 200;
        page.m_objects.AddTail(shape);
    }
    for (int i = 0; i < kCharts; ++i) {
        auto* chart = new CGraphObject();
        chart->m_nChartType = 0;
        chart->m_nSeries = 3;
        chart->m_nCategories = 12;
        chart->CreateDefaultData();
        chart->m_rcBounds = CRect(i * 150, 0, i * 150 + 400, 300);
        chart->m_nLayer = i % kLayers;
        page.m_objects.AddTail(chart);
    }
}

void BM_ExportSvgPage(benchmark::State& state)
{
    CZeltoView page;
    FillPage(page);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("page.svg"));
    const QString bare = dir.filePath(QStringLiteral("bare.svg"));
    qint64 bytes = 0;
    TimeAgainstPerIteration(
        state, "bare_writer_us",
        [&] {
            ExportSvgPage(page, ours, FALSE, 1600, 1200);
            bytes = QFileInfo(ours).size();
        },
        [&] {
            // The same count of elements, each with a style, a layer, a path and an identifier.
            QSaveFile file(bare);
            file.open(QIODevice::WriteOnly);
            QXmlStreamWriter w(&file);
            w.setAutoFormatting(true);
            w.writeStartDocument();
            w.writeStartElement(QStringLiteral("svg"));
            for (int i = 0; i < kShapes + kCharts * 75; ++i) {
                w.writeEmptyElement(QStringLiteral("path"));
                w.writeAttribute(QStringLiteral("style"), QString::asprintf("stroke:#%02x2860;stroke-width:%f;fill:#c8%02x1e;", i % 256, 1.0 + i % 3, i % 256));
                w.writeAttribute(QStringLiteral("layer"), QStringLiteral("Layer 1"));
                w.writeAttribute(QStringLiteral("d"), QString::asprintf("M%f,%f  L %f,%f %f,%f %f,%f Z", 1.0 * i, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0));
                w.writeAttribute(QStringLiteral("ID"), QString::number(i));
            }
            w.writeEndDocument();
            file.commit();
        });
    state.counters["file_kb"] = double(bytes) / 1024.0;
    page.FreeContents();
}
BENCHMARK(BM_ExportSvgPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
