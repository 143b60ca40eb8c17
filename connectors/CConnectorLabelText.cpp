// Label texts that a connector computes: the angle between the legs of an angle dimension and
// the measured length of a dimension line, in the unit the page shows.
#include "connectors/CConnector.h"

#include "core/CPageViewServices.h"

#include <cmath>

namespace {

float Distance(const CPoint& a, const CPoint& b)
{
    const float dx = float(b.x - a.x), dy = float(b.y - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

float CConnector::UpdateAngleText()
{
    const float angle = AngleSweep();
    m_strLabel.Format(CString("%.2f"), angle);
    return angle;
}

void CConnector::UpdateMeasureText()
{
    const int32_t t = m_nConnectorType;
    // Only the types with a length rule measure; the other labels, the angle dimensions'
    // included, are the user's text and stay as they are.
    if (t < 120 || t > 132)
        return;
    float length;
    if (t == 122 || t == 124)
        length = std::fabs(float(m_aRoute[3].x - m_aRoute[2].x));
    else if (t == 123 || t == 125)
        length = std::fabs(float(m_aRoute[3].y - m_aRoute[2].y));
    else
        length = Distance(m_aRoute[0], m_aRoute[1]);
    // Page units are pixels at 96 to the inch.
    switch (g_pActiveView ? g_pActiveView->GetMeasureUnit() : 2) {
    case 0: m_strLabel.Format(CString("%.3f"), length / 96.0f); break;
    case 1: m_strLabel.Format(CString("%.3f"), length * 0.2645833194255829f); break;
    default: m_strLabel.Format(CString("%d"), int32_t(length)); break;
    }
}
