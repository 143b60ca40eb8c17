// Thirty 1280 x 720 frames written as one animated GIF (each frame quantised and LZW-coded)
// against the platform's single-frame GIF writer saving the same thirty as separate files.
// "peak_mb" is how far the process's peak memory rose while ours ran, beyond the frames.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "formats/gif/CGifAnimationWriter.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/GifEncoder.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

namespace {
constexpr int kFrames = 30;

// A gradient ground with a disc moving across it.
std::vector<QImage> MakeFrames()
{
    std::vector<QImage> frames;
    for (int f = 0; f < kFrames; ++f) {
        QImage image(1280, 720, QImage::Format_ARGB32);
        for (int y = 0; y < 720; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < 1280; ++x)
                row[x] = qRgb(x * 255 / 1279, y * 255 / 719, (x + y + 20 * f) % 256);
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(240, 200, 40));
        painter.drawEllipse(QPointF(100 + 35 * f, 360), 90, 90);
        frames.push_back(image);
    }
    return frames;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_AnimatedGif30Frames(benchmark::State& state)
{
    const std::vector<QImage> frames = MakeFrames();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movie.gif"));
    auto ours = [&] {
        CGifAnimationWriter writer;
        writer.m_nDelay = 5;
        writer.m_nRepeat = 0;
        writer.Start(path);
        for (const QImage& frame : frames)
            writer.AddFrame(new Gdiplus::Bitmap(frame));
        benchmark::DoNotOptimize(writer.Finish());
    };
    // The peak that one run of ours adds, before the baseline has run at all.
    const long before = PeakKilobytes();
    ours();
    state.counters["peak_mb"] = double(PeakKilobytes() - before) / 1024.0;
    TimeAgainstPerIteration(
        state, "giflib_us", ours,
        [&] {
            for (const QImage& frame : frames) {
                QBuffer bytes;
                bytes.open(QIODevice::WriteOnly);
                benchmark::DoNotOptimize(Gdiplus::GifEncoder::Write(frame, &bytes));
            }
        });
}
BENCHMARK(BM_AnimatedGif30Frames)->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
