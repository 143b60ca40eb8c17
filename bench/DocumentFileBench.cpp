// Saving and opening a large document: 50 pages with 100 shapes each (5,000 shapes, about
// 17 MB). The counter gives the file size.
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPages = 50;
constexpr int kShapesPerPage = 100;

std::unique_ptr<CZeltoDoc> LargeDocument()
{
    auto doc = std::make_unique<CZeltoDoc>();
    for (int p = 1; p < kPages; ++p)
        doc->AddPage();
    for (int p = 0; p < kPages; ++p) {
        CZeltoView& page = *doc->GetPage(p);
        page.m_strPageName = CString(QString("Page %1").arg(p + 1));
        for (int i = 0; i < kShapesPerPage; ++i) {
            const int x = (i % 10) * 70, y = (i / 10) * 90;
            auto* shape = new CDrawObject(4, 1, 1 + i % 20, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 120, 40), x, y,
                                          x + 60, y + 80);
            shape->m_nPage = p;
            page.m_objects.AddTail(shape);
        }
    }
    return doc;
}

void BM_SaveDocument(benchmark::State& state)
{
    const std::unique_ptr<CZeltoDoc> doc = LargeDocument();
    QTemporaryDir dir;
    const CString path(dir.filePath("large.qzp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->WriteDocumentFile(path));
    state.counters["file_MB"] = double(QFile(path.ToQString()).size()) / 1e6;
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path(dir.filePath("large.qzp"));
    LargeDocument()->WriteDocumentFile(path);
    for (auto _ : state) {
        CZeltoDoc doc;
        benchmark::DoNotOptimize(doc.ReadDocumentFile(path).nObjectsRead);
    }
    state.counters["file_MB"] = double(QFile(path.ToQString()).size()) / 1e6;
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
