/*
 * Keeps one recorder pointer per thread, null until set, and picks logged calls out by name as
 * copies.
 */
#include "platform/gdiplus/GraphicsRecorder.h"

namespace Gdiplus {

namespace {
thread_local GraphicsRecorder* t_dcRecorder = nullptr;
}

// Only the pointer is stored, so reset it to null before the recorder dies.
void GraphicsRecorder::SetDCRecorder(GraphicsRecorder* recorder) { t_dcRecorder = recorder; }
GraphicsRecorder* GraphicsRecorder::DCRecorder() { return t_dcRecorder; }

std::vector<GraphicsCall> GraphicsRecorder::Named(const QString& name) const
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : m_calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

} // namespace Gdiplus
