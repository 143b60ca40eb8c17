#include "document/PageImage.h"

#include "document/PagePngWriter.h"

#include "core/CDiagramObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/KeptFillRasters.h"
#include "platform/io/LargePages.h"
#include "view/CZeltoView.h"
#include "view/HiddenObjects.h"

namespace {
// Larger areas come only from damaged bounds; they would not fit in memory anyway.
constexpr int kMaxImageSide = 20000;
constexpr int64_t kMaxImagePixels = int64_t(64) * 1000 * 1000;

CRect OutputArea(const CZeltoView& page)
{
    CRect area = page.m_rcPageClip;
    if (area.IsRectEmpty()) {
        area = page.GetPageRect();
        for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
            CRect bounds = static_cast<const CDiagramObject*>(page.m_objects.GetNext(pos))->m_rcBounds;
            bounds.NormalizeRect();
            area.UnionRect(area, bounds);
        }
    }
    area.InflateRect(2, 2);
    return area;
}

// The objects an output of the page shows, head first.
std::vector<CDiagramObject*> OutputObjects(CZeltoView& page)
{
    std::vector<CDiagramObject*> shown;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        auto* object = static_cast<CDiagramObject*>(page.m_objects.GetNext(pos));
        if (page.IsOnVisibleLayer(*object) && (!page.m_bSelectionOnly || object->m_bSelected))
            shown.push_back(object);
    }
    return shown;
}

// Runs `work` with the page as the active view, which objects consult as they paint.
template <class Work>
void AsActiveView(CZeltoView& page, Work work)
{
    CPageViewServices* const previous = g_pActiveView;
    g_pActiveView = &page;
    work();
    g_pActiveView = previous;
}

// The objects drawn onto `dc` as it is mapped, by the page as the active view.
void DrawEach(CZeltoView& page, const std::vector<CDiagramObject*>& objects, CDC& dc)
{
    AsActiveView(page, [&] {
        for (CDiagramObject* object : objects)
            object->Draw(&dc);
    });
}

// Objects laid fewer times over the picture than this seldom hide one another wholly: looking
// for the hidden ones would cost more than it spares.
constexpr double kMinOverlap = 8.0;

bool g_bPassOverHidden = true;

// The objects less those that later ones paint over on a picture of `area`, which cannot
// change a pixel of it.
std::vector<CDiagramObject*> WithoutHidden(CZeltoView& page, const std::vector<CDiagramObject*>& objects,
                                           const CRect& area)
{
    double laid = 0;
    for (const CDiagramObject* object : objects) {
        CRect bounds = object->m_rcBounds, onPicture;
        bounds.NormalizeRect();
        if (onPicture.IntersectRect(bounds, area))
            laid += double(onPicture.Width()) * double(onPicture.Height());
    }
    if (!g_bPassOverHidden || laid < kMinOverlap * double(area.Width()) * double(area.Height()))
        return objects;
    std::vector<bool> hidden;
    AsActiveView(page, [&] { hidden = HiddenObjects(objects, area.TopLeft(), CSize(area.Width(), area.Height())); });
    std::vector<CDiagramObject*> shown;
    shown.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
        if (!hidden[i])
            shown.push_back(objects[i]);
    return shown;
}

// Runs `draw` with the page marked for output: the objects leave out their handles and
// trackers, and fills are painted once, not kept.
template <class Draw>
void AsOutput(CZeltoView& page, Draw draw)
{
    const BOOL wasOutput = page.m_bOutputRender;
    page.m_bOutputRender = TRUE;
    const Gdiplus::KeptFillRasters::OneOffPaint once;
    draw();
    page.m_bOutputRender = wasOutput;
}
}

QImage RenderPageImage(CZeltoView& page) { return RenderPageArea(page, OutputArea(page)); }

void SetPassOverHiddenObjects(bool on) { g_bPassOverHidden = on; }

size_t PassedOverObjectCount(CZeltoView& page)
{
    const std::vector<CDiagramObject*> objects = OutputObjects(page);
    return objects.size() - WithoutHidden(page, objects, OutputArea(page)).size();
}

QImage RenderPageArea(CZeltoView& page, const CRect& area)
{
    return RenderObjectsArea(page, OutputObjects(page), area, Qt::white);
}

QImage RenderObjectsArea(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area,
                         const QColor& background)
{
    if (area.Width() <= 0 || area.Height() <= 0 || area.Width() > kMaxImageSide || area.Height() > kMaxImageSide ||
        int64_t(area.Width()) * area.Height() > kMaxImagePixels)
        return QImage();
    QImage image = LargePagedImage(area.Width(), area.Height(),
                                   background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    CDC dc;
    dc.AttachImage(&image);
    AsOutput(page, [&] { DrawObjectsAtPixels(page, WithoutHidden(page, objects, area), area, dc); });
    return image;
}

void DrawObjectsForOutput(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area, CDC& dc)
{
    AsOutput(page, [&] { DrawObjectsAtPixels(page, objects, area, dc); });
}

void DrawObjectsAtPixels(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area, CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowOrg(area.left, area.top);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, 1);
    DrawEach(page, objects, dc);
    dc.EndPainting();
}

void DrawPageForPrinting(CZeltoView& page, CDC& dc)
{
    // The printer's own mapping of the page: the objects draw at its resolution, not through
    // a screen-sized picture.
    page.OnPrepareDC(&dc);
    AsOutput(page, [&] { DrawEach(page, OutputObjects(page), dc); });
}

bool SavePageImage(const QImage& image, const QString& path, const char* format)
{
    if (qstricmp(format, "PNG") == 0)
        return WritePagePng(image, path);
    return image.save(path, format);
}
