// The pictures of the effect, gradient and quick-style galleries: each item is the preset
// itself on a sample shape, so different presets look different and none is a bare number.
#include "AppTestSupport.h"

#include "app/RibbonPreviews.h"
#include "resources/CommandIds.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {
QImage PaintItem(const RibbonPreviewPainter& painter, int index)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter(p, image.rect(), index);
    return image;
}

// Pixels that are not white: a painted sample covers hundreds, an item number a few dozen.
int PaintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return count;
}
}

TEST(RibbonPreviews, EffectAndStyleGalleriesShowThePresetOnASampleShape)
{
    TestProfile profile;
    const struct {
        UINT id;
        const char* name;
        int items;
    } galleries[] = {
        {IDC_DRAWHARDSHADOW, "shadow", 11}, {IDC_BEVELSHADOW, "bevel", 8},          {IDC_GLOSSYEFFECT, "gloss", 8},
        {IDC_3DEFFECT, "3D", 12},           {IDC_PATHGRADIENTFILL, "gradient", 25}, {IDC_DIRECTSTYLE, "quick style", 30},
    };
    // A sheet of every item, one gallery a row, written on request.
    QImage sheet(30 * 50, int(std::size(galleries)) * 50, QImage::Format_ARGB32);
    sheet.fill(Qt::lightGray);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const auto& g : galleries) {
        const RibbonPreviewPainter painter = GalleryPreviewPainter(g.id);
        ASSERT_TRUE(bool(painter)) << g.name;
        QSet<QByteArray> looks;
        for (int i = 0; i < g.items; ++i) {
            const QImage item = PaintItem(painter, i);
            sheetPainter.drawImage(QPoint(i * 50, row * 50), item);
            EXPECT_GT(PaintedPixels(item), 300) << g.name << " item " << i;
            looks.insert(QByteArray(reinterpret_cast<const char*>(item.constBits()), int(item.sizeInBytes())));
        }
        // Most presets differ from each other.
        EXPECT_GE(looks.size(), g.items / 2) << g.name;
        ++row;
    }
    sheetPainter.end();
    if (qEnvironmentVariableIsSet("ZELTO_SCREENSHOT_DIR"))
        sheet.save(qEnvironmentVariable("ZELTO_SCREENSHOT_DIR") + QStringLiteral("/gallery-previews.png"));
}
