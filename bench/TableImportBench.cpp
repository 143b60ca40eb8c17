// Importing table data: a 10,000 x 10 CSV file through the CSV import, and the same data as
// an Excel 2007 workbook through the workbook reader and the table the import dialogs build,
// each against reading the file's bytes and splitting them into lines. The targets are 2 s
// (CSV) and 3 s (workbook) an import; "peak_rss_MB" is the process's peak memory so far, so
// run one benchmark per process (--benchmark_filter) for its own figure.
#include "BenchImportFiles.h"
#include "BenchMain.h"
#include "BenchPageView.h"
#include "BenchRatio.h"

#include "platform/db/TableSource.h"
#include "platform/mfc/AfxMessageBox.h"
#include "table/CTableObject.h"
#include "table/io/CTableTextFile.h"
#include "tests/support/XlsxWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 10;

QString Text(int r, int c) { return c % 2 ? QString::number(r * 10 + c) : QStringLiteral("item %1-%2").arg(r).arg(c); }

QString CsvPath()
{
    return GeneratedInput("data.csv", [] {
        QByteArray bytes;
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                bytes += Text(r, c).toLatin1();
                bytes += c + 1 < kColumns ? "," : "\r\n";
            }
        }
        return bytes;
    });
}

QString XlsxPath()
{
    const QString path = BenchInputFolder().filePath("data.xlsx");
    if (!QFile::exists(path)) {
        QByteArray rows;
        QStringList shared;
        for (int r = 0; r < kRows; ++r) {
            std::vector<QByteArray> cells;
            for (int c = 0; c < kColumns; ++c) {
                const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r + 1);
                if (c % 2) {
                    cells.push_back("r=\"" + ref + "\"><v>" + Text(r, c).toLatin1() + "</v>");
                } else {
                    cells.push_back("r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(shared.size()) + "</v>");
                    shared.append(Text(r, c));
                }
            }
            rows += XlsxRow(r + 1, cells);
        }
        WriteZipParts(path, WorkbookParts({{"Data", rows}}, shared));
    }
    return path;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void DeleteObjects(BenchPageView& view)
{
    CObList& list = view.GetObjects();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        delete static_cast<CDiagramObject*>(list.GetNext(pos));
    list.RemoveAll();
}

qsizetype ReadAndSplit(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().split('\r').size();
}

void BM_ImportCsv10000x10(benchmark::State& state)
{
    const QString path = CsvPath();
    BenchPageView view;
    const MessageBoxSink previous = SetMessageBoxSink([](const MessageBoxRequest&) { return IDOK; });
    TimeAgainstPerIteration(
        state, "read_us",
        [&] {
            CTableTextFile file{CString(path)};
            benchmark::DoNotOptimize(file.m_pImported);
            DeleteObjects(view);
        },
        [&] { benchmark::DoNotOptimize(ReadAndSplit(path)); });
    SetMessageBoxSink(previous);
    ReportPeakMemory(state);
}
BENCHMARK(BM_ImportCsv10000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportXlsx10000x10(benchmark::State& state)
{
    const QString path = XlsxPath();
    BenchPageView view;
    TimeAgainstPerIteration(
        state, "read_us",
        [&] {
            // What the sheet dialog does: open, read the sheet, take every column, build.
            auto source = TableSource::Open(TableSource::Kind::Excel12, path);
            const QString sheet = source->ListTables().front();
            source->OpenTable(sheet);
            const QStringList names = source->ColumnNames();
            source->Select(sheet, names);
            CTableObject* table = CTableObject::CreateImportedTable(source->RecordCount() + 1, int(names.size()));
            for (int j = 0; j < names.size(); ++j)
                CopyToFixed(table->CellAt(0, j)->szText, names[j]);
            int k = 1;
            for (source->MoveFirst(); !source->AtEnd(); source->Next(), ++k)
                for (int j = 0; j < names.size(); ++j)
                    CopyToFixed(table->CellAt(k, j)->szText, source->ValueText(j));
            CTableObject::AppendImportedTable(table);
            DeleteObjects(view);
        },
        [&] { benchmark::DoNotOptimize(ReadAndSplit(path)); });
    ReportPeakMemory(state);
}
BENCHMARK(BM_ImportXlsx10000x10)->Unit(benchmark::kMillisecond)->Iterations(3);

}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
