#pragma once
// A log of Graphics calls for painter tests: each drawing call with its path in world units,
// the world-to-device transform, the pen and brush as resolved, the clip bounds and any text;
// each state call (transforms, clips, Save and Restore, hints) with the state it leaves.
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Pen.h"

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
};

class GraphicsRecorder {
public:
    void Add(GraphicsCall call) { m_calls.push_back(std::move(call)); }
    const std::vector<GraphicsCall>& Calls() const { return m_calls; }
    // The calls with this name, in order.
    std::vector<GraphicsCall> Named(const QString& name) const;
    void Clear() { m_calls.clear(); }

private:
    std::vector<GraphicsCall> m_calls;
};

} // namespace Gdiplus
