/*
 * Gathers decoded page images and a resolution in one static queue, then paints them as pages of a
 * PDF. I2PDF_AddImage and I2PDF_SetDPI only change that queue; I2PDF_MakePDF takes the images out
 * of it, checks its arguments and draws through an AtomicFileWriter that is committed last.
 * Failures of the writing step go through Fail, which fills the caller's buffer and supplies the
 * non-zero result.
 */
#include "platform/pdf/Image2Pdf.h"

#include "platform/io/AtomicFileWriter.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <cstring>
#include <vector>

namespace {
struct PdfQueue {
    std::vector<QImage> images;
    int dpi = 96;
};

PdfQueue& Queue()
{
    static PdfQueue queue;
    return queue;
}

int Fail(char* error, int size, const QString& text)
{
    // One byte is kept for the terminator: a size of 10 takes at most 9 bytes of text. A null or
    // zero-sized buffer gets no message, but the call still reports failure.
    if (error && size > 0) {
        const QByteArray bytes = text.toUtf8();
        const int n = std::min<int>(int(bytes.size()), size - 1);
        std::memcpy(error, bytes.constData(), size_t(n));
        error[n] = '\0';
    }
    return 1;
}

QPageSize PageSizeOf(const QImage& image, int dpi)
{
    // A point is 1/72 inch, so an image 960 pixels wide at 96 dpi gives 960 * 72 / 96 = 720
    // points, or 10 inches.
    const QSizeF points(image.width() * 72.0 / dpi, image.height() * 72.0 / dpi);
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
}
}

int I2PDF_AddImage(const char* path)
{
    if (!path)
        return 1;
    QImage image(QString::fromUtf8(path));
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return 1;
    Queue().images.push_back(std::move(image));
    return 0;
}

int I2PDF_SetDPI(int dpi)
{
    Queue().dpi = dpi > 0 ? dpi : 96;
    return 0;
}

int I2PDF_MakePDF(const char* path, int option, char* error, int size)
{
    (void)option;
    std::vector<QImage> images;
    // The swap comes before the checks, so a call that fails also empties the queue. The
    // resolution stays for the next document.
    images.swap(Queue().images);
    const int dpi = Queue().dpi;
    if (!path || !*path)
        return Fail(error, size, QStringLiteral("No PDF file name was given."));
    if (images.empty())
        return Fail(error, size, QStringLiteral("There are no pages to write."));
    // Replaced whole or not at all, also when the disk fills up while the PDF is written.
    AtomicFileWriter file(QString::fromUtf8(path));
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, size, file.errorString());
    {
        // This scope ends the painter and the writer before Commit, so the PDF's closing data has
        // reached the file by then.
        QPdfWriter writer(&file);
        writer.setResolution(dpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // A page takes the size that is set when it starts: the first before begin, the later ones
        // before newPage.
        writer.setPageSize(PageSizeOf(images.front(), dpi));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.Cancel();
            return Fail(error, size, QStringLiteral("The PDF could not be started."));
        }
        for (size_t i = 0; i < images.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(PageSizeOf(images[i], dpi));
                writer.newPage();
            }
            // The writer runs at the same dpi the page size was computed with, so one image pixel
            // is one device unit and the image fills its page.
            painter.drawImage(QRect(0, 0, images[i].width(), images[i].height()), images[i]);
        }
        painter.end();
    }
    if (!file.Commit())
        return Fail(error, size, file.errorString());
    return 0;
}
