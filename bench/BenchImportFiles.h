#pragma once
// What the import benchmarks share: the large input file each generates once per run, kept in
// a temporary folder of its own, and the timed import of it onto a fresh page.
#include "platform/mfc/CString.h"
#include "view/CZeltoView.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// The benchmark program's folder for generated inputs, removed when the program ends.
inline const QTemporaryDir& BenchInputFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// The path of `name` in that folder, written from `bytes()` on first use.
inline QString GeneratedInput(const QString& name, const std::function<QByteArray()>& bytes)
{
    const QString path = BenchInputFolder().filePath(name);
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes());
    }
    return path;
}

// Times `import` of the file at `path` onto an empty page of 800 x 1100 each iteration; the
// page's objects are freed outside the timing. Counts the objects one import placed.
inline void TimeImportOntoPage(benchmark::State& state, const QString& path,
                               const std::function<void(CZeltoView& page, const CString& path)>& import)
{
    qint64 objects = 0;
    for (auto _ : state) {
        CZeltoView page;
        page.SetPageSize(800, 1100);
        import(page, CString(path));
        objects = page.m_objects.GetCount();
        state.PauseTiming();
        page.FreeContents();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(objects);
}
