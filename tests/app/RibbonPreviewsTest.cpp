// The pictures of the effect, gradient, quick-style, pattern and brush galleries: each item is
// the preset itself on a sample shape or stroke, so different presets look different and none
// is a bare number.
#include "AppTestSupport.h"

#include "app/RibbonPreviews.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"
#include "resources/CommandIds.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace {
QImage PaintItem(const RibbonPreviewPainter& painter, int index, QSize size = QSize(48, 48))
{
    QImage image(size, QImage::Format_ARGB32);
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

TEST(RibbonPreviews, EffectStylePatternAndBrushGalleriesShowThePresetOnASample)
{
    TestProfile profile;
    const struct {
        UINT id;
        const char* name;
        int items;
        QSize size = QSize(48, 48);
        int painted = 300;      // pixels a sample covers at least
        QSet<int> blank = {}; // items that show only their background
    } galleries[] = {
        {IDC_DRAWHARDSHADOW, "shadow", 11},
        {IDC_BEVELSHADOW, "bevel", 8},
        {IDC_GLOSSYEFFECT, "gloss", 8},
        {IDC_3DEFFECT, "3D", 12},
        {IDC_PATHGRADIENTFILL, "gradient", 25},
        {IDC_DIRECTSTYLE, "quick style", 30},
        // The symbol pattern without its symbol file, and pattern 64, which has no motif.
        {IDC_HATCHFILL, "pattern", 74, QSize(28, 28), 60, {53, 64}},
        {IDC_BRUSH, "brush", 12, QSize(150, 40), 300},
    };
    // A sheet of every item, each gallery from a new row, written on request.
    constexpr int kSheetWidth = 30 * 50;
    QImage sheet(kSheetWidth, 16 * 50, QImage::Format_ARGB32);
    sheet.fill(Qt::lightGray);
    QPainter sheetPainter(&sheet);
    int top = 0;
    for (const auto& g : galleries) {
        const RibbonPreviewPainter painter = GalleryPreviewPainter(g.id);
        ASSERT_TRUE(bool(painter)) << g.name;
        QSet<QByteArray> looks;
        const int columns = kSheetWidth / (g.size.width() + 2);
        for (int i = 0; i < g.items; ++i) {
            const QImage item = PaintItem(painter, i, g.size);
            sheetPainter.drawImage(QPoint(i % columns * (g.size.width() + 2), top + i / columns * 50), item);
            if (g.blank.contains(i))
                EXPECT_EQ(PaintedPixels(item), 0) << g.name << " item " << i;
            else
                EXPECT_GT(PaintedPixels(item), g.painted) << g.name << " item " << i;
            looks.insert(QByteArray(reinterpret_cast<const char*>(item.constBits()), int(item.sizeInBytes())));
        }
        // Most presets differ from each other.
        EXPECT_GE(looks.size(), g.items / 2) << g.name;
        top += (g.items + columns - 1) / columns * 50;
    }
    sheetPainter.end();
    if (qEnvironmentVariableIsSet("ZELTO_SCREENSHOT_DIR"))
        sheet.save(qEnvironmentVariable("ZELTO_SCREENSHOT_DIR") + QStringLiteral("/gallery-previews.png"));
}

// Drawing the pictures runs the presets on a page of their own: the open document is not
// marked changed, and the current page and its selection keep what they had.
TEST(RibbonPreviews, DrawingThePicturesLeavesTheOpenDocumentAlone)
{
    TestProfile profile;
    CZeltoDoc doc;
    CZeltoDoc* previousDoc = g_pDoc;
    CPageViewServices* previousView = g_pActiveView;
    g_pDoc = &doc;
    CZeltoView* page = doc.GetPage(0);
    g_pActiveView = page;
    Gdiplus::PointF points[] = {{10, 10}, {60, 40}, {120, 20}};
    auto* curve = new CCurveObject(points, 3, CURVE_FREEHAND, 0, 1.0f, 0, RGB(0, 0, 0), RGB(255, 255, 255));
    page->AppendObject(curve);
    page->SelectObject(curve);
    page->m_pCurrent = curve;
    doc.SetModifiedFlag(FALSE);
    for (UINT id : {IDC_BRUSH, IDC_HATCHFILL, IDC_DIRECTSTYLE})
        for (int i = 0; i < 3; ++i)
            PaintItem(GalleryPreviewPainter(id), i);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(g_pActiveView, page);
    EXPECT_EQ(curve->m_nBrushMode, 0);
    EXPECT_EQ(curve->m_nFillType, 0);
    EXPECT_EQ(page->GetUndoIndex(), 0);
    g_pActiveView = previousView;
    g_pDoc = previousDoc;
}
