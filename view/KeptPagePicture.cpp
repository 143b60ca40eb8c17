#include "view/KeptPagePicture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void KeptPagePicture::InvalidateArea(const QRect& area)
{
    if (!m_bAll && !area.isEmpty())
        m_areas.push_back(area.normalized());
}

void KeptPagePicture::ObjectChanged(const CDiagramObject* object)
{
    if (!object || m_bAll)
        return;
    // Past a few hundred the whole picture is cheaper painted again.
    constexpr size_t kMostChanged = 256;
    if (m_changed.size() >= kMostChanged) {
        m_bAll = true;
        return;
    }
    m_changed.insert(object);
}

void KeptPagePicture::ObjectRemoved(const CDiagramObject* object)
{
    m_changed.erase(object);
    const auto it = m_extents.find(object);
    if (it == m_extents.end())
        return;
    if (!m_bAll)
        m_removed.push_back(it->second);
    m_extents.erase(it);
}

CRect KeptPagePicture::KeptExtent(const CDiagramObject* object) const
{
    const auto it = m_extents.find(object);
    return it == m_extents.end() ? CRect(0, 0, 0, 0) : it->second;
}

bool KeptPagePicture::Prepare(const KeptPictureKey& key, CPoint scroll)
{
    const QSize size(std::max(0, key.client.cx), std::max(0, key.client.cy));
    if (m_image.size() != size) {
        // The format of the memory bitmaps the objects have always painted on.
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_bAll = true;
    }
    if (!(key == m_key)) {
        m_key = key;
        m_bAll = true;
    }
    const int dx = m_scroll.x - scroll.x, dy = m_scroll.y - scroll.y;
    m_scroll = scroll;
    if (m_bAll)
        return false;
    if (dx == 0 && dy == 0)
        return true;
    if (std::abs(dx) >= size.width() || std::abs(dy) >= size.height()) {
        m_bAll = true;
        return false;
    }
    ShiftPixels(m_image, dx, dy);
    for (QRect& r : m_areas)
        r.translate(dx, dy);
    for (QRect& r : m_told)
        r.translate(dx, dy);
    // The strips the moved pixels no longer cover.
    const int w = size.width(), h = size.height();
    if (dx > 0)
        m_areas.emplace_back(0, 0, dx, h);
    else if (dx < 0)
        m_areas.emplace_back(w + dx, 0, -dx, h);
    if (dy > 0)
        m_areas.emplace_back(0, 0, w, dy);
    else if (dy < 0)
        m_areas.emplace_back(0, h + dy, w, -dy);
    return true;
}

QImage& KeptPagePicture::Scratch()
{
    if (m_scratch.size() != m_image.size() || m_scratch.format() != m_image.format())
        m_scratch = QImage(m_image.size(), m_image.format());
    return m_scratch;
}

void KeptPagePicture::CopyPixels(const QImage& from, QImage& to, const QRect& area)
{
    const QRect r = area.intersected(to.rect()).intersected(from.rect());
    if (r.isEmpty() || from.format() != to.format())
        return;
    const int bpp = to.depth() / 8;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * bpp, from.constScanLine(y) + r.left() * bpp, size_t(r.width()) * size_t(bpp));
}

void KeptPagePicture::Told(const QRect& area)
{
    if (!m_bToldAll && !area.isEmpty())
        m_told.push_back(area);
}

QRegion KeptPagePicture::Untold(const std::vector<QRect>& areas) const
{
    QRegion painted;
    for (const QRect& r : areas)
        painted += r;
    if (m_bToldAll)
        return QRegion();
    // Past a few dozen areas told, the window is told the whole painted area again rather
    // than the region worked out.
    constexpr size_t kMostTold = 64;
    if (m_told.size() > kMostTold)
        return painted;
    for (const QRect& r : m_told)
        painted -= r;
    return painted;
}

int64_t KeptPagePicture::LastPaintedPixels() const
{
    int64_t n = 0;
    for (const QRect& r : m_lastPainted)
        n += int64_t(r.width()) * r.height();
    return n;
}

void KeptPagePicture::Painted()
{
    m_bAll = false;
    m_areas.clear();
    m_changed.clear();
    m_removed.clear();
    m_told.clear();
    m_bToldAll = false;
}

std::vector<QRect> KeptPagePicture::MergeAreas(std::vector<QRect> areas, size_t limit)
{
    std::erase_if(areas, [](const QRect& r) { return r.isEmpty(); });
    const auto bounds = [&areas] {
        QRect all;
        for (const QRect& r : areas)
            all = all.united(r);
        return std::vector<QRect>{all};
    };
    if (areas.size() > 4 * limit)
        return bounds();
    // Touching areas merge too when one box costs no more than the two: two strips side by
    // side paint as one box, the two strips of a slanted scroll apart.
    const auto area = [](const QRect& r) { return int64_t(r.width()) * r.height(); };
    const auto meet = [&](const QRect& a, const QRect& b) {
        return a.adjusted(-1, -1, 1, 1).intersects(b) && area(a.united(b)) <= area(a) + area(b);
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                if (!meet(areas[i], areas[j]))
                    continue;
                areas[i] = areas[i].united(areas[j]);
                areas.erase(areas.begin() + std::ptrdiff_t(j));
                merged = true;
                break;
            }
    }
    return areas.size() > limit ? bounds() : areas;
}

void KeptPagePicture::ShiftPixels(QImage& image, int dx, int dy)
{
    const int w = image.width(), h = image.height();
    if (image.isNull() || std::abs(dx) >= w || std::abs(dy) >= h || (dx == 0 && dy == 0))
        return;
    const int bpp = image.depth() / 8;
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    const int rows = h - std::abs(dy), cols = w - std::abs(dx);
    const int srcX = std::max(0, -dx), dstX = std::max(0, dx);
    // Rows are walked away from the side they move to, so that no source row is overwritten first.
    for (int i = 0; i < rows; ++i) {
        const int row = dy > 0 ? rows - 1 - i : i;
        const int srcY = row + std::max(0, -dy), dstY = row + std::max(0, dy);
        std::memmove(bits + dstY * stride + dstX * bpp, bits + srcY * stride + srcX * bpp, size_t(cols) * size_t(bpp));
    }
}
