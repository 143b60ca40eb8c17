#include "shapes/KeptOutline.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <cstddef>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<KeptOutline::Key> && std::is_standard_layout_v<KeptOutline::Key>);
// Every byte belongs to a field: the fields after the builder are all four bytes wide, and
// the filler makes them whole eight-byte steps.
static_assert(sizeof(KeptOutline::Key) == offsetof(KeptOutline::Key, nTailFiller) + sizeof(int32_t));
static_assert(offsetof(KeptOutline::Key, nTailFiller) % alignof(KeptOutline::Key) != 0,
              "without the filler the key would hold no padding: remove it");
static_assert(offsetof(KeptOutline::Key, rect) == sizeof(KeptOutline::Builder));

bool KeptOutline::Key::operator==(const Key& o) const
{
    return std::memcmp(this, &o, sizeof(Key)) == 0;
}

KeptOutline::Built KeptOutline::Find(const Key& key) const
{
    if (!m_slots)
        return {};
    for (const Slot& slot : *m_slots)
        if (slot.bUsed && slot.key == key)
            return {&slot.path, &slot.stored, slot.corners, &slot.part};
    return {};
}

void KeptOutline::Keep(const Key& key, const Gdiplus::GraphicsPath& path, const Gdiplus::GraphicsPath& stored,
                       const Gdiplus::PointF (&corners)[4], const Gdiplus::GraphicsPath* pPart)
{
    if (!m_slots)
        m_slots = std::make_unique<std::array<Slot, 2>>();
    Slot& slot = (*m_slots)[size_t(m_next)];
    m_next = (m_next + 1) % 2;
    slot.bUsed = true;
    slot.key = key;
    slot.path = path;
    slot.stored = stored;
    std::copy(std::begin(corners), std::end(corners), slot.corners);
    if (pPart)
        slot.part = *pPart;
    else
        slot.part.Reset();
    // Made once here, the Qt forms are shared with every copy the next paints take.
    slot.path.ToQPainterPath();
    slot.part.ToQPainterPath();
}

void KeptOutline::Forget()
{
    m_slots.reset();
    m_next = 0;
}
