#include "shapes/KeptOutline.h"

#include <algorithm>
#include <atomic>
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

namespace {
std::atomic<size_t> g_budget{KeptOutline::kDefaultBudget};
std::atomic<size_t> g_kept{0};

// What a kept path takes: its lists as reserved, and the Qt form made of it, which holds a
// wider element a point.
size_t PathBytes(const Gdiplus::GraphicsPath& path)
{
    constexpr size_t kPerElement = 3 * sizeof(double);
    constexpr size_t kPerList = 64;
    return 3 * kPerList + path.Points().capacity() * sizeof(Gdiplus::PointF) + path.Types().capacity() +
           size_t(std::max(0, path.GetPointCount())) * kPerElement;
}
} // namespace

size_t KeptOutline::SetBudget(size_t bytes) { return g_budget.exchange(bytes); }

size_t KeptOutline::BytesKept() { return g_kept.load(); }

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
    const size_t slotBytes = PathBytes(path) + PathBytes(stored) + (pPart ? PathBytes(*pPart) : 0);
    const size_t before = Bytes();
    const size_t after = m_slots ? before - (*m_slots)[size_t(m_next)].bytes + slotBytes : sizeof(*m_slots) + slotBytes;
    // Past the budget this shape keeps nothing, and gives back what it kept.
    if (g_kept.load() - before + after > g_budget.load()) {
        Forget();
        return;
    }
    if (!m_slots)
        m_slots = std::make_unique<std::array<Slot, 2>>();
    g_kept += after - before;   // wraps back when the shape keeps less than before
    (*m_slots)[size_t(m_next)].bytes = slotBytes;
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

size_t KeptOutline::Bytes() const
{
    return m_slots ? sizeof(*m_slots) + (*m_slots)[0].bytes + (*m_slots)[1].bytes : 0;
}

void KeptOutline::Forget()
{
    g_kept -= Bytes();
    m_slots.reset();
    m_next = 0;
}
