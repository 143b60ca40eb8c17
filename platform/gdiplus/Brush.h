#pragma once
// Base of the GDI+-shaped brushes. Every brush turns itself into a Qt brush laid out in device
// space, so Graphics can fill any area under any world transform the same way.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QBrush>
#include <QRectF>
#include <QTransform>

namespace Gdiplus {

class Brush : public StatusHolder {
public:
    virtual ~Brush() = default;
    // A deep copy; the caller owns it.
    virtual Brush* Clone() const = 0;
    BrushType GetType() const { return m_type; }

    // The brush's pattern in device coordinates, for an area whose device bounds are
    // `deviceBounds` when drawn under `worldToDevice`. An invalid brush gives Qt::NoBrush.
    virtual QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const = 0;

protected:
    explicit Brush(BrushType type) : m_type(type) {}
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;

private:
    BrushType m_type;
};

} // namespace Gdiplus
