#pragma once
// A log of Graphics calls for painter tests: each drawing call with its path in world units,
// the world-to-device transform, the pen and brush as resolved, the clip bounds and any text;
// each state call (transforms, clips, Save and Restore, hints) with the state it leaves.
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Pen.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

namespace Gdiplus {

struct GraphicsCall {
    QString name;                 // "FillPath", "DrawLine", "DrawString", "SetClip", "Save", ...
    std::vector<PointF> points;   // the call's path in world units (GDI+ point arrays)
    std::vector<BYTE> types;
    QTransform worldToDevice;
    bool hasPen = false;
    ARGB penColor = 0;
    REAL penWidth = 0;
    INT dashStyle = 0;
    bool hasBrush = false;
    INT brushType = -1;
    ARGB brushColor = 0;          // solid brushes, a gradient's first colour, Clear's colour
    // The call's mode or number: SetClip's combine mode, the state of Save and Restore, the
    // mode of SetSmoothingMode and the other hints, SetPageUnit's unit; -1 for the rest.
    INT value = -1;
    QRectF clipBounds;            // device clip bounds; null when unclipped
    // Copies of the pen and brush as they were at the call, for every other setting
    // (caps, joins, compound arrays, blends...); null when the call takes none.
    std::shared_ptr<const Pen> pen;
    std::shared_ptr<const Brush> brush;
    QString text;
    // DrawString: the font as given (family name, size in its unit, style), the layout
    // rectangle (zero-sized at a point) and the format's alignments and flags (a null format
    // records near, near, 0).
    QString fontFamily;
    REAL fontSize = 0;
    INT fontStyle = 0;
    INT fontUnit = 0;
    RectF layout;
    INT alignment = 0;
    INT lineAlignment = 0;
    INT formatFlags = 0;
    REAL fontEm = 0;              // the em size in world units the text is laid out at
    // What a replay with QPainter alone needs: the device transform the call paints under (the
    // grid shift of smooth drawing included), whether it is smoothed, the device clip (the DC's
    // own included), the path's fill mode and, for images, the pixels and where their source
    // rectangle lands in world units.
    QTransform deviceTransform;
    bool antialias = false;
    bool clipped = false;
    QPainterPath deviceClip;
    INT fillMode = 0;
    QImage image;
    QRectF imageSource;
    QTransform imageToWorld;
};

class GraphicsRecorder {
public:
    void Add(GraphicsCall call) { m_calls.push_back(std::move(call)); }
    const std::vector<GraphicsCall>& Calls() const { return m_calls; }
    // The calls with this name, in order.
    std::vector<GraphicsCall> Named(const QString& name) const;
    void Clear() { m_calls.clear(); }
    // While one is set on this thread, every graphics made on a device context also logs its
    // calls there, so that a benchmark can replay a paint with QPainter alone.
    static void SetDCRecorder(GraphicsRecorder* recorder);
    static GraphicsRecorder* DCRecorder();

private:
    std::vector<GraphicsCall> m_calls;
};

} // namespace Gdiplus
