#pragma once
// A paint device whose drawings become enhanced-metafile records: a QPainter (and so a
// Gdiplus::Graphics made on it) draws into it like into an image. Opaque solid fills and
// strokes stay vectors (paths at 1/16 pixel, with real pens where the stroke is a plain one);
// gradients, textures, translucency, dashes under a stretching transform and pictures become
// picture records clipped to what they cover. Text arrives as glyph outlines. Coordinates
// are pixels of a 96-dpi reference device; the metafile maps 16 logical units to one of them.
#include "platform/gdi/EmfWriter.h"

#include <QPaintDevice>

#include <memory>
#include <vector>

namespace Emf {

class EmfPaintEngine;

class EmfRecordingDevice : public QPaintDevice {
public:
    // A picture of `width` x `height` pixels, its frame that rectangle; with a zero size the
    // frame is the bounds of what is drawn.
    EmfRecordingDevice(int width = 0, int height = 0);
    ~EmfRecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    // The metafile of everything drawn so far (a painter may still be active).
    std::vector<uint8_t> Finish() const;
    // Pixels of the frame, or of what was drawn when the device has no size.
    QRect FrameRect() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width, m_height;
    std::unique_ptr<EmfPaintEngine> m_engine;
};

} // namespace Emf
