#include "document/PageImage.h"

#include "document/PagePngWriter.h"

#include "core/CDiagramObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/KeptFillRasters.h"
#include "platform/gdiplus/ScanFill.h"
#include "platform/io/LargePages.h"
#include "view/CZeltoView.h"
#include "view/DrawWithinMemory.h"
#include "view/HiddenObjects.h"

#include <QDir>

#include <algorithm>
#include <cstdint>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// The raster engine places what it paints on a fixed-point grid that ends here.
constexpr int64_t kMaxPaintedSide = (int64_t(1) << 23) - 1;
// A picture takes at most this share of the machine's memory, and of what the process may map:
// writing it holds a copy or two more.
constexpr int64_t kMemoryShare = 8;

// What each format's file can describe: JPEG and GIF keep their sides in 16 bits (the JPEG
// coder stops at 65,500), BMP its size in 32 bits.
struct FormatLimit {
    const char* format;
    int64_t maxSide;
    int64_t maxBytes;
};
constexpr FormatLimit kFormatLimits[] = {
    {"PNG", kMaxPaintedSide, INT64_MAX}, {"JPEG", 65500, INT64_MAX}, {"JPG", 65500, INT64_MAX},
    {"GIF", 65535, INT64_MAX},           {"BMP", kMaxPaintedSide, INT32_MAX},
};

const FormatLimit& LimitOf(const char* format)
{
    for (const FormatLimit& limit : kFormatLimits)
        if (format && qstricmp(format, limit.format) == 0)
            return limit;
    return kFormatLimits[0];
}

bool FormatTakes(const FormatLimit& limit, const CRect& area)
{
    const int64_t w = int64_t(area.right) - area.left, h = int64_t(area.bottom) - area.top;
    return w > 0 && h > 0 && w <= limit.maxSide && h <= limit.maxSide && w * h * 4 <= limit.maxBytes;
}

int64_t HeldBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    int64_t bytes = pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize / kMemoryShare : int64_t(1) << 30;
    rlimit mapped{};
    if (::getrlimit(RLIMIT_AS, &mapped) == 0 && mapped.rlim_cur != RLIM_INFINITY)
        bytes = std::min(bytes, int64_t(mapped.rlim_cur / kMemoryShare));
    return bytes;
}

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
            DrawWithinMemory(*object, &dc);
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
// trackers, and fills are painted once, not kept, opaque ones scan-converted by our own fill.
template <class Draw>
void AsOutput(CZeltoView& page, Draw draw)
{
    const BOOL wasOutput = page.m_bOutputRender;
    page.m_bOutputRender = TRUE;
    const Gdiplus::KeptFillRasters::OneOffPaint once;
    const Gdiplus::ScanFill::WholePicture whole;
    draw();
    page.m_bOutputRender = wasOutput;
}
}

QString PageOnlyMessage(const QString& path, const QString& leftOut)
{
    return QStringLiteral("%1 holds the page only.\n%2").arg(QDir::toNativeSeparators(path), leftOut);
}

bool PagePictureFits(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPaintedSide && height <= kMaxPaintedSide &&
           width * height * 4 <= HeldBytes();
}

QImage RenderPageImage(CZeltoView& page, QString* pLeftOut, const char* format)
{
    if (pLeftOut)
        pLeftOut->clear();
    const FormatLimit& limit = LimitOf(format);
    const CRect area = OutputArea(page);
    if (FormatTakes(limit, area)) {
        QImage image = RenderPageArea(page, area);
        if (!image.isNull())
            return image;
    }
    // Too large a drawing (far objects, bounds clamped at the limits) still gives the page.
    CRect own = page.GetPageRect();
    own.InflateRect(2, 2);
    if (own == area || !FormatTakes(limit, own))
        return QImage();
    QImage image = RenderPageArea(page, own);
    if (image.isNull() || !pLeftOut)
        return image;
    const std::vector<CDiagramObject*> shown = OutputObjects(page);
    int outside = 0;
    for (const CDiagramObject* object : shown) {
        CRect bounds = object->m_rcBounds;
        bounds.NormalizeRect();
        CRect inside;
        outside += !inside.IntersectRect(bounds, own) || !(inside == bounds);
    }
    *pLeftOut = QStringLiteral("The drawing spans %1 x %2 units from (%3, %4), more than one %5 picture can hold: "
                               "the picture shows the page alone, %6 x %7, and leaves out what lies past it (%8 of "
                               "%9 objects reach past the page).")
                    .arg(int64_t(area.right) - area.left)
                    .arg(int64_t(area.bottom) - area.top)
                    .arg(area.left)
                    .arg(area.top)
                    .arg(QString::fromLatin1(limit.format))
                    .arg(own.Width())
                    .arg(own.Height())
                    .arg(outside)
                    .arg(shown.size());
    return image;
}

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

QImage RenderPageAreaAliased(CZeltoView& page, const CRect& area)
{
    return RenderObjectsArea(page, OutputObjects(page), area, Qt::white, false);
}

QImage RenderObjectsArea(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area,
                         const QColor& background, bool smooth)
{
    if (!PagePictureFits(int64_t(area.right) - area.left, int64_t(area.bottom) - area.top))
        return QImage();
    QImage image = LargePagedImage(area.Width(), area.Height(),
                                   background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(background);
    CDC dc;
    dc.AttachImage(&image);
    dc.SetSmoothingAllowed(smooth);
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
