// The marker edits of the connector commands.
#include "connectors/CConnector.h"

#include <utility>

void CConnector::RemoveArrowhead()
{
    const int32_t p = m_nSelectedPoint;
    if (p == 0) {
        m_nStartMarker = 1;
    } else if (p > 0 && p == RouteCount() - 1) {
        m_nEndMarker = 1;
    } else {
        // An inner point, or none: both ends.
        m_nStartMarker = 1;
        m_nEndMarker = 1;
    }
}

void CConnector::ReverseArrowheads()
{
    std::swap(m_nStartMarker, m_nEndMarker);
    std::swap(m_nStartMarkerWidth, m_nEndMarkerWidth);
    std::swap(m_nStartMarkerLength, m_nEndMarkerLength);
}
