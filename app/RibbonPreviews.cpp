#include "app/RibbonPreviews.h"

#include "app/CPagePresetTargets.h"
#include "app/FramePresets.h"
#include "core/AppFolder.h"
#include "platform/gdi/CDC.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>

namespace {
// Dash arrays in pen widths of the custom dash styles 5..21.
struct DashRow {
    int style;
    int count;
    qreal dashes[6];
};
constexpr DashRow kDashes[] = {
    {5, 4, {2, 2, 2, 2}},      {6, 4, {3, 3, 3, 3}},       {7, 4, {4, 4, 4, 4}},      {8, 4, {5, 5, 5, 5}},
    {9, 4, {10, 10, 10, 10}},  {10, 4, {8, 16, 8, 16}},    {11, 4, {10, 3, 10, 3}},   {12, 4, {10, 4, 10, 4}},
    {13, 4, {12, 3, 12, 3}},   {14, 4, {10, 1, 1, 1}},     {15, 4, {15, 1, 1, 1}},    {16, 4, {20, 1, 1, 1}},
    {17, 6, {15, 1, 1, 1, 1, 1}}, {18, 6, {20, 1, 1, 1, 1, 1}}, {19, 4, {1, 3, 1, 3}}, {20, 4, {1, 5, 1, 5}},
    {21, 4, {1, 8, 1, 8}},
};

void PaintLineWidth(QPainter& p, const QRect& r, int index)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::number(index + 1));
    const int width = index + 1;
    p.fillRect(QRect(r.left() + 24, r.center().y() - width / 2, r.width() - 28, width), Qt::black);
}

void PaintDashStyle(QPainter& p, const QRect& r, int index)
{
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
    static constexpr Qt::PenStyle kStandard[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                                 Qt::DotLine};
    if (index < 5) {
        pen.setStyle(kStandard[index]);
    } else {
        for (const DashRow& row : kDashes)
            if (row.style == index)
                pen.setDashPattern(QList<qreal>(row.dashes, row.dashes + row.count));
    }
    p.setPen(pen);
    const int y = r.center().y();
    p.drawLine(r.left() + 4, y, r.right() - 4, y);
}

void PaintTexture(const std::shared_ptr<QHash<int, QImage>>& cache, QPainter& p, const QRect& r, int index)
{
    auto it = cache->find(index);
    if (it == cache->end())
        it = cache->insert(index, QImage(AppPathForRead(TextureGalleryFile(index))));
    if (it->isNull()) {
        p.setPen(Qt::gray);
        p.drawText(r, Qt::AlignCenter, QString::number(index + 1));
        return;
    }
    p.drawImage(r, *it);
}
}

QString TextureGalleryFile(int index)
{
    if (index < 0)
        return {};
    if (index <= 12)
        return QStringLiteral("\\Textures\\Granite\\%1.bmp").arg(index + 1);
    if (index <= 17)
        return QStringLiteral("\\Textures\\Stone\\%1.jpg").arg(index);
    return QStringLiteral("\\Textures\\Marble\\%1.bmp").arg(index);
}

int TextureGalleryItemCount(int fixedItems)
{
    int count = fixedItems;
    while (count < 1000 && QFileInfo::exists(AppPathForRead(TextureGalleryFile(count))))
        ++count;
    return count;
}

namespace {
// The sample the effect presets are shown on: a filled rectangle in the middle of a square
// of this many page units, drawn without handles and scaled into the item.
constexpr int kSampleSize = 120;
constexpr int kSampleInset = 30;
constexpr COLORREF kSampleLine = RGB(60, 60, 60);
constexpr COLORREF kSampleFill = RGB(120, 170, 230);

// The preset `index` of gallery `galleryId` run on the sample shape of a page of its own,
// then the shape drawn as the page would draw it; a null image when the preset does not
// apply.
QImage PaintPresetSample(UINT galleryId, int index)
{
    CZeltoView sample;
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, kSampleLine, TRUE, kSampleFill, kSampleInset, kSampleInset,
                                  kSampleSize - kSampleInset, kSampleSize - kSampleInset);
    sample.AppendObject(shape);
    sample.SelectObject(shape);
    sample.m_pCurrent = shape;
    CPagePresetTargets targets(&sample);
    PresetInput input;
    input.nGallery = index;
    if (!RunFramePreset(galleryId, input, targets))
        return QImage();
    QImage image(kSampleSize, kSampleSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    sample.DeselectAll();
    sample.m_bOutputRender = TRUE;
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &sample;
    {
        CDC dc;
        dc.AttachImage(&image);
        shape->Draw(&dc);
        dc.EndPainting();
    }
    g_pActiveView = previous;
    return image;
}

void PaintPreset(UINT galleryId, const std::shared_ptr<QHash<int, QImage>>& cache, QPainter& p, const QRect& r, int index)
{
    auto it = cache->find(index);
    if (it == cache->end())
        it = cache->insert(index, PaintPresetSample(galleryId, index));
    if (it->isNull()) {
        p.drawText(r, Qt::AlignCenter, QString::number(index + 1));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, *it);
}
}

RibbonPreviewPainter GalleryPreviewPainter(UINT galleryId)
{
    switch (galleryId) {
    case IDC_DRAWHARDSHADOW:
    case IDC_BEVELSHADOW:
    case IDC_GLOSSYEFFECT:
    case IDC_3DEFFECT:
    case IDC_PATHGRADIENTFILL:
    case IDC_DIRECTSTYLE: {
        auto cache = std::make_shared<QHash<int, QImage>>();
        return [galleryId, cache](QPainter& p, const QRect& r, int index) { PaintPreset(galleryId, cache, p, r, index); };
    }
    case IDC_OBJECTBORDERWIDTH:
        return PaintLineWidth;
    case IDC_OBJECTBORDERTYPE:
        return PaintDashStyle;
    case IDC_TEXTUREFILL0: {
        auto cache = std::make_shared<QHash<int, QImage>>();
        return [cache](QPainter& p, const QRect& r, int index) { PaintTexture(cache, p, r, index); };
    }
    default:
        return {};
    }
}
