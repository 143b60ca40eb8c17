// Saving and opening a large document: 50 pages with 100 shapes each (5,000 shapes, about
// 17 MB). The counters give the file size and how far the resident memory rose above where
// it stood before the save or open, against the file size (Linux: the peak is reset first).
#include "bench/BenchMain.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 where there is none.
double StatusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) * 1024.0;
    return 0;
}

// Resets the peak resident size to the current one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs `work` once and returns how far the peak resident size rose above the start.
template <class Work>
double PeakGrowth(Work&& work)
{
    const double before = StatusBytes("VmRSS");
    ResetPeak();
    work();
    return StatusBytes("VmHWM") - before;
}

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
    const double file = double(QFile(path.ToQString()).size());
    state.counters["file_MB"] = file / 1e6;
    state.counters["peak_per_file"] = PeakGrowth([&] { doc->WriteDocumentFile(path); }) / file;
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
    const double file = double(QFile(path.ToQString()).size());
    state.counters["file_MB"] = file / 1e6;
    state.counters["peak_per_file"] = PeakGrowth([&] {
        CZeltoDoc doc;
        benchmark::DoNotOptimize(doc.ReadDocumentFile(path).nObjectsRead);
    }) / file;
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QApplication>(argc, argv);
}
