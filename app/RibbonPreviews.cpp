#include "app/RibbonPreviews.h"

#include "app/CPagePresetTargets.h"
#include "app/FramePresets.h"
#include "core/AppFolder.h"
#include "core/CPatternSample.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>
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

// A pattern item: two tiles of the small patterns, and more than one of the large, in dark
// grey on white, on the tile the gallery gives the pattern.
void PaintPattern(const std::shared_ptr<QHash<int, QImage>>& cache, QPainter& p, const QRect& r, int index)
{
    auto it = cache->find(index);
    if (it == cache->end()) {
        CPatternSample sample(index, 56);
        sample.m_clrLine = RGB(40, 40, 40);
        sample.m_clrFill = RGB(255, 255, 255);
        sample.m_clrFill2 = RGB(40, 40, 40);
        sample.m_clrLine2 = RGB(255, 255, 255);
        const std::unique_ptr<Gdiplus::Bitmap> picture = sample.Render();
        it = cache->insert(index, picture ? *picture->GetNativeImage() : QImage());
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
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
// What a preset is shown on: a page of `width` x `height` units holding one selected object,
// the preset run on it as the gallery would run it, then the page drawn without handles and
// scaled into the item.
struct PresetSample {
    int width;
    int height;
    CDiagramObject* (*make)();
    const char16_t* pszText; // the text of the gallery's edit box, if it reads one
};

constexpr COLORREF kSampleLine = RGB(60, 60, 60);
constexpr COLORREF kSampleFill = RGB(120, 170, 230);

// The effects, gradients and quick styles: a filled rectangle in the middle of a square.
CDiagramObject* MakeEffectSample()
{
    return new CDrawObject(4, 1, 1, 1.0f, 0, kSampleLine, TRUE, kSampleFill, 30, 30, 90, 90);
}

// A calligraphy brush on a stroke that swings across the item, so its taper and turns show.
CDiagramObject* MakeBrushSample()
{
    Gdiplus::PointF points[24];
    for (int i = 0; i < 24; ++i) {
        const float t = float(i) / 23.0f;
        points[i] = Gdiplus::PointF(20.0f + 260.0f * t, 40.0f - 22.0f * std::sin(t * 6.2831853f));
    }
    return new CCurveObject(points, 24, CURVE_FREEHAND, 0, 1.0f, 0, RGB(0, 0, 0), RGB(40, 40, 40));
}

constexpr PresetSample kEffectSample{120, 120, &MakeEffectSample, nullptr};
constexpr PresetSample kBrushSample{300, 80, &MakeBrushSample, u"16"};

// The preset `index` of gallery `galleryId` run on the sample; a null image when the preset
// does not apply. The sample page stands in for the current page while it runs, and no
// document hears of it.
QImage PaintPresetSample(UINT galleryId, const PresetSample& kind, int index)
{
    CZeltoView sample;
    CDiagramObject* object = kind.make();
    sample.AppendObject(object);
    sample.SelectObject(object);
    sample.m_pCurrent = object;
    CPageViewServices* previousView = g_pActiveView;
    CZeltoDoc* previousDoc = g_pDoc;
    g_pActiveView = &sample;
    g_pDoc = nullptr;
    CPagePresetTargets targets(&sample);
    PresetInput input;
    input.nGallery = index;
    if (kind.pszText)
        input.strText = CString(kind.pszText);
    QImage image;
    if (RunFramePreset(galleryId, input, targets)) {
        image = QImage(kind.width, kind.height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        sample.DeselectAll();
        sample.m_bOutputRender = TRUE;
        CDC dc;
        dc.AttachImage(&image);
        object->Draw(&dc);
        dc.EndPainting();
    }
    g_pDoc = previousDoc;
    g_pActiveView = previousView;
    return image;
}

void PaintPreset(UINT galleryId, const PresetSample& kind, const std::shared_ptr<QHash<int, QImage>>& cache,
                 QPainter& p, const QRect& r, int index)
{
    auto it = cache->find(index);
    if (it == cache->end())
        it = cache->insert(index, PaintPresetSample(galleryId, kind, index));
    if (it->isNull()) {
        p.drawText(r, Qt::AlignCenter, QString::number(index + 1));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, *it);
}

RibbonPreviewPainter PresetPainter(UINT galleryId, const PresetSample& kind)
{
    auto cache = std::make_shared<QHash<int, QImage>>();
    return [galleryId, &kind, cache](QPainter& p, const QRect& r, int index) {
        PaintPreset(galleryId, kind, cache, p, r, index);
    };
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
    case IDC_DIRECTSTYLE:
        return PresetPainter(galleryId, kEffectSample);
    case IDC_HATCHFILL: {
        auto cache = std::make_shared<QHash<int, QImage>>();
        return [cache](QPainter& p, const QRect& r, int index) { PaintPattern(cache, p, r, index); };
    }
    case IDC_BRUSH:
        return PresetPainter(galleryId, kBrushSample);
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
