#include "platform/gdiplus/PathWidener.h"

namespace Gdiplus {

Status PathWidener::Widen(std::vector<PointF>&, std::vector<BYTE>&, const WidenStyle&)
{
    return NotImplemented;
}

Status PathWidener::WindingOutline(std::vector<PointF>&, std::vector<BYTE>&)
{
    return NotImplemented;
}

} // namespace Gdiplus
