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

namespace {

bool IsMeasuringType(int32_t t) { return t >= 120 && t <= 132; }

// The length a dimension line shows: along x or y for the stepped types, else end to end.
float MeasuredLength(int32_t t, const CPoint* route)
{
    if (t == 122 || t == 124)
        return std::fabs(float(route[3].x - route[2].x));
    if (t == 123 || t == 125)
        return std::fabs(float(route[3].y - route[2].y));
    return Distance(route[0], route[1]);
}

// Page units are pixels at 96 to the inch: 0 inches, 1 millimetres, otherwise pixels.
CString MeasureText(float length, int unit)
{
    CString text;
    switch (unit) {
    case 0: text.Format(CString("%.3f"), length / 96.0f); break;
    case 1: text.Format(CString("%.3f"), length * 0.2645833194255829f); break;
    default: text.Format(CString("%d"), int32_t(length)); break;
    }
    return text;
}

} // namespace

void CConnector::UpdateMeasureText()
{
    // Only the types with a length rule measure; the other labels, the angle dimensions'
    // included, are the user's text and stay as they are, and so does a typed label.
    if (!IsMeasuringType(m_nConnectorType) || m_bUserLabel)
        return;
    m_strLabel = MeasureText(MeasuredLength(m_nConnectorType, m_aRoute),
                             g_pActiveView ? g_pActiveView->GetMeasureUnit() : 2);
}

bool CConnector::IsMeasuredLabel() const
{
    if (!IsMeasuringType(m_nConnectorType))
        return false;
    const float length = MeasuredLength(m_nConnectorType, m_aRoute);
    for (int unit = 0; unit <= 2; ++unit)
        if (m_strLabel == MeasureText(length, unit))
            return true;
    return false;
}
