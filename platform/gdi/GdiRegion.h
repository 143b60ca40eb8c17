#pragma once
// The object behind an HRGN: a set of whole pixels (right and bottom edges outside).
#include "platform/gdi/GdiObject.h"

#include <QRegion>

class GdiRegion : public GdiObject {
public:
    GdiRegion() = default;
    explicit GdiRegion(QRegion region) : m_region(std::move(region)) {}

    QRegion& Region() { return m_region; }
    const QRegion& Region() const { return m_region; }

private:
    QRegion m_region;
};
