#include "shapes/KeptOutline.h"

bool KeptOutline::Key::operator==(const Key& o) const
{
    // Exact float comparison: a rectangle or parameter that moved by any amount builds anew.
    return build == o.build && rect.X == o.rect.X && rect.Y == o.rect.Y && rect.Width == o.rect.Width &&
           rect.Height == o.rect.Height && bClose == o.bClose && nKind == o.nKind && nStartAngle == o.nStartAngle &&
           nShapeAngle == o.nShapeAngle && fAdjust1 == o.fAdjust1 && fAdjust2 == o.fAdjust2 && nFillMode == o.nFillMode;
}

const Gdiplus::GraphicsPath* KeptOutline::Find(const Key& key) const
{
    for (const Slot& slot : m_slots)
        if (slot.bUsed && slot.key == key)
            return &slot.path;
    return nullptr;
}

void KeptOutline::Keep(const Key& key, const Gdiplus::GraphicsPath& path)
{
    Slot& slot = m_slots[m_next];
    m_next = (m_next + 1) % 2;
    slot.bUsed = true;
    slot.key = key;
    slot.path = path;
    // Made once here, the Qt forms are shared with every copy the next paints take.
    slot.path.ToQPainterPath();
}

void KeptOutline::Forget()
{
    for (Slot& slot : m_slots) {
        slot.bUsed = false;
        slot.path.Reset();
    }
    m_next = 0;
}
