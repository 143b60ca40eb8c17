// Page pictures written as PNG read back pixel for pixel, with and without alpha, and a file
// that cannot be written is reported and left behind nowhere.
#include "document/PagePngWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

QImage Pattern(QImage::Format format)
{
    QImage image(37, 23, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 7) & 0xFF, (y * 11) & 0xFF, (x * y) & 0xFF, 255 - ((x + y) * 5 & 0xFF)));
    return image;
}

TEST(PagePngWriterTest, PicturesReadBackAsWritten)
{
    QTemporaryDir dir;
    const struct {
        QImage::Format format;
        QImage::Format compareAs;
    } cases[] = {
        {QImage::Format_RGB32, QImage::Format_RGB32},
        {QImage::Format_ARGB32, QImage::Format_ARGB32},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32},
        {QImage::Format_RGB888, QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        const QImage image = Pattern(c.format);
        const QString path = dir.filePath(QString("page-%1.png").arg(int(c.format)));
        ASSERT_TRUE(WritePagePng(image, path)) << int(c.format);
        const QImage back(path, "PNG");
        ASSERT_FALSE(back.isNull()) << int(c.format);
        EXPECT_EQ(back.hasAlphaChannel(), image.hasAlphaChannel()) << int(c.format);
        EXPECT_EQ(back.convertToFormat(c.compareAs), image.convertToFormat(c.compareAs)) << int(c.format);
    }
}

TEST(PagePngWriterTest, AnUnwritablePathFailsAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/page.png");
    EXPECT_FALSE(WritePagePng(Pattern(QImage::Format_RGB32), path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(WritePagePng(QImage(), dir.filePath("empty.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.png")));
}

} // namespace
