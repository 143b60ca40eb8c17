#pragma once
// The graphics one object's Draw paints with on a device context. Every object starts from the
// state of a graphics just made on the DC (world transform, clip, page unit, hints and last
// status as new) and leaves the DC's painter with the transform, clip, hints and composition
// it had, but the DC keeps one graphics for all the objects of a page: making one per object
// and saving the painter's whole state around it cost more than many a shape's fill. An object
// drawn while another's Draw holds the DC's graphics gets one of its own.
#include "platform/gdiplus/Graphics.h"

#include <QPainter>
#include <QTransform>

#include <memory>

class CDC;

namespace Gdiplus {

class ObjectGraphics {
public:
    explicit ObjectGraphics(CDC* dc);
    ~ObjectGraphics();
    ObjectGraphics(const ObjectGraphics&) = delete;
    ObjectGraphics& operator=(const ObjectGraphics&) = delete;

    Graphics& operator*() const { return *m_graphics; }
    Graphics* operator->() const { return m_graphics; }

private:
    CDC* m_dc = nullptr;          // set when the DC's own graphics is in use
    Graphics* m_graphics = nullptr;
    std::unique_ptr<Graphics> m_own;
    // The painter as the object found it.
    QTransform m_transform;
    QPainter::RenderHints m_hints;
    QPainter::CompositionMode m_mode = QPainter::CompositionMode_SourceOver;
};

} // namespace Gdiplus
