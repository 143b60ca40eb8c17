#include "platform/gdiplus/GraphicsRecorder.h"

namespace Gdiplus {

std::vector<GraphicsCall> GraphicsRecorder::Named(const QString& name) const
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : m_calls)
        if (c.name == name)
            out.push_back(c);
    return out;
}

} // namespace Gdiplus
