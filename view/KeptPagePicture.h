#pragma once
// The pixels a page view painted last, kept between paints at the current zoom and scroll
// position. A paint then redraws only what changed since: the areas handed in, the old and
// new painted extents of the objects named as changed, and the strip a scroll uncovered.
// Whatever the picture depends on as a whole (client size, zoom, page, colours, tool mode)
// is its key; a different key repaints everything.
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/Colorref.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CDiagramObject;

// What a whole picture is painted for.
struct KeptPictureKey {
    CSize client;
    double dZoom = 1.0;
    CSize page;
    COLORREF clrWallpaper = 0;
    COLORREF clrBackground = 0;
    COLORREF clrFloorPlanFill = 0;
    int32_t bGrid = 0;
    int32_t nRulerType = 0;
    int32_t nToolMode = 0;
    bool bButtonGuide = false;
    int32_t bPageClip = 0;
    CRect rcPageClip;
    bool operator==(const KeptPictureKey&) const = default;
};

class KeptPagePicture {
public:
    // Everything is painted again at the next paint.
    void InvalidateAll() { m_bAll = true; }
    bool IsAllInvalid() const { return m_bAll || m_image.isNull(); }
    // Nothing changed since the last paint, which was painted for `key`.
    bool IsCurrentFor(const KeptPictureKey& key) const
    {
        return !IsAllInvalid() && key == m_key && m_areas.empty() && m_changed.empty() && m_removed.empty();
    }
    // `area` (client pixels) is painted again.
    void InvalidateArea(const QRect& area);
    // `object` changed, or is about to: the area its pixels covered when last painted and
    // the area it covers at the next paint are painted again, as are the objects whose
    // painting reads it. The pointer is only looked at while the page lists it.
    void ObjectChanged(const CDiagramObject* object);
    // `object` leaves the page: the pixels it left are painted again.
    void ObjectRemoved(const CDiagramObject* object);
    // Where `object` was painted last (page units); empty when it was not.
    CRect KeptExtent(const CDiagramObject* object) const;
    // The kept pixels; null before the first paint.
    const QImage& Image() const { return m_image; }
    // The areas (client pixels) the last paint painted again, and how many pixels they hold
    // (areas painted twice count twice).
    const std::vector<QRect>& LastPaintedAreas() const { return m_lastPainted; }
    int64_t LastPaintedPixels() const;
    void SetLastPaintedAreas(std::vector<QRect> areas) { m_lastPainted = std::move(areas); }

    // Used by the page view's paint: takes the state the picture is painted for. Returns
    // false when the whole picture must be painted (a new key, a first paint, or everything
    // invalidated); with a scroll of a kept picture the pixels move and the uncovered strips
    // join the areas to paint.
    bool Prepare(const KeptPictureKey& key, CPoint scroll);
    QImage& Target() { return m_image; }
    // A bitmap of the picture's size and format to paint an area on before it is copied in.
    QImage& Scratch();
    // The areas handed in so far (client pixels) and the objects named as changed; the paint
    // adds the object areas and clears both with Painted.
    std::vector<QRect>& Areas() { return m_areas; }
    const std::unordered_set<const CDiagramObject*>& Changed() const { return m_changed; }
    // The page-unit areas of objects that left the page.
    const std::vector<CRect>& RemovedExtents() const { return m_removed; }
    // Records where `object` was painted now (page units).
    void KeepExtent(const CDiagramObject* object, const CRect& extent) { m_extents[object] = extent; }
    // A whole paint records every object again.
    void ForgetExtents() { m_extents.clear(); }
    void Painted();
    // The window was told to show `area` (client pixels) again; what a paint repaints
    // beyond the areas told must be told after it.
    void Told(const QRect& area);
    void ToldAll() { m_bToldAll = true; }
    // The parts of `areas` the window was not told of.
    QRegion Untold(const std::vector<QRect>& areas) const;

    // Merges overlapping or touching areas so that each is painted once; with more than
    // `limit` left, their common bounds.
    static std::vector<QRect> MergeAreas(std::vector<QRect> areas, size_t limit);
    // Moves the rows and columns of `image` by (dx, dy), leaving the uncovered pixels as they were.
    static void ShiftPixels(QImage& image, int dx, int dy);
    // Copies `area` of `from` into `to`, two images of one size and format.
    static void CopyPixels(const QImage& from, QImage& to, const QRect& area);

private:
    QImage m_image;
    QImage m_scratch;
    KeptPictureKey m_key;
    CPoint m_scroll;
    bool m_bAll = true;
    std::vector<QRect> m_areas;
    std::unordered_set<const CDiagramObject*> m_changed;
    std::vector<CRect> m_removed;
    std::unordered_map<const CDiagramObject*, CRect> m_extents;
    std::vector<QRect> m_told;
    bool m_bToldAll = false;
    std::vector<QRect> m_lastPainted;
};
