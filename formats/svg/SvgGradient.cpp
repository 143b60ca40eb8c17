#include "formats/svg/SvgGradient.h"

#include "core/ColorHelpers.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"
#include "platform/mfc/CString.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

COLORREF StopColor(const QString& value)
{
    if (value.contains(u'#'))
        return HexColorFromText(value);
    if (value.contains(QLatin1String("RGB")) || value.contains(QLatin1String("rgb")))
        return RgbFromText(value);
    return ColorFromName(CString(value.trimmed()));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

void SvgGradient::ParseTransform(const QString& text)
{
    const Affine m = ParseTransformList(text);
    if (text.contains(QLatin1String("matrix")) || !m.IsAxisAligned() || m.a != 1 || m.d != 1) {
        m_nTransform = 2;
        const double v[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
        for (int i = 0; i < 6; ++i)
            m_aMatrix[i] = float(v[i]);
    } else if (text.contains(QLatin1String("translate"))) {
        m_nTransform = 1;
        m_fTx = float(m.e);
        m_fTy = float(m.f);
    } else {
        m_nTransform = 0;
    }
}

void SvgGradient::Resolve(const CSvgDocument* document, const QString& id, GradientStops* stops)
{
    if (!document || id.isEmpty())
        return;
    bool percent = false;
    int k = 0;
    for (const auto& d : document->m_definitions) {
        const QString tag = d->m_strTag;
        const bool linear = tag.compare(QLatin1String("linearGradient"), Qt::CaseInsensitive) == 0;
        const bool radial = tag.compare(QLatin1String("radialGradient"), Qt::CaseInsensitive) == 0;
        if ((linear || radial) && d->GetAttributeString(QStringLiteral("id")) == id) {
            m_nKind = linear ? 2 : 4;
            m_nStyle = linear ? 1 : 17;
            for (const CAttribute& a : d->m_attributes) {
                QString value = a.m_value;
                if (value.contains(u'%')) {
                    value.remove(u'%');
                    percent = true;
                }
                const QString name = a.m_strName.toLower();
                const int n = SaturateToInt(LeadingFloat(value));
                if (name == QLatin1String("x1")) m_nX1 = n;
                else if (name == QLatin1String("y1")) m_nY1 = n;
                else if (name == QLatin1String("x2")) m_nX2 = n;
                else if (name == QLatin1String("y2")) m_nY2 = n;
                else if (name == QLatin1String("cx")) m_nCx = n;
                else if (name == QLatin1String("cy")) m_nCy = n;
                else if (name == QLatin1String("fx")) m_nFx = n;
                else if (name == QLatin1String("fy")) m_nFy = n;
                else if (name == QLatin1String("r")) m_nR = n == std::numeric_limits<int>::max() ? n : n + 1;
                else if (name == QLatin1String("gradienttransform")) ParseTransform(a.m_value);
            }
            m_bPercent = percent;
        } else if (tag.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0 &&
                   d->GetAttributeString(QStringLiteral("parentid")) == id && stops) {
            if (k >= GradientStops::kMaxStops)
                continue;   // the table holds ten
            for (const CAttribute& a : d->m_attributes) {
                const QString name = a.m_strName.toLower();
                if (name == QLatin1String("offset")) {
                    QString v = a.m_value;
                    const bool pc = v.contains(u'%');
                    v.remove(u'%');
                    const float f = LeadingFloat(v);
                    stops->aPositions[k] = Clamp01(pc ? f / 100.0f : f);
                } else if (name == QLatin1String("stop-color")) {
                    const COLORREF c = StopColor(a.m_value);
                    stops->aColors[k] = 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
                                        uint32_t(GetBValue(c));
                } else if (name == QLatin1String("stop-opacity")) {
                    stops->aFactors[k] = Clamp01(LeadingFloat(a.m_value)) * 255.0f;
                }
            }
            stops->nCount = k + 1;
            ++k;
        }
    }
    if (m_nKind == 1)
        return;
    auto mapPoint = [&](int& x, int& y) {
        if (m_nTransform == 1) {
            x = SaturateToInt(x + m_fTx);
            y = SaturateToInt(y + m_fTy);
        } else if (m_nTransform == 2) {
            const float* m = m_aMatrix;
            const double nx = double(m[0]) * x + double(m[2]) * y + m[4];
            const double ny = double(m[1]) * x + double(m[3]) * y + m[5];
            x = SaturateToInt(nx);
            y = SaturateToInt(ny);
        }
    };
    if (m_nKind == 2) {
        mapPoint(m_nX1, m_nY1);
        mapPoint(m_nX2, m_nY2);
        if (m_nX1 == 0 && m_nY1 == 0 && m_nX2 == 100 && m_nY2 == 0)
            m_bPercent = true;
        if (m_nX1 == m_nX2)
            m_fAngle = 90.0f;
        else if (m_nY1 == m_nY2)
            m_fAngle = 0.0f;
        else
            m_fAngle = float(std::atan(double(m_nY2 - m_nY1) / double(m_nX2 - m_nX1)) * 180.0 / 3.14159);
        if (stops && stops->nCount >= 3)
            m_nStyle = 15;
    } else {
        mapPoint(m_nCx, m_nCy);
        mapPoint(m_nFx, m_nFy);
    }
    if (stops)
        for (int i = 0; i < stops->nCount && i < GradientStops::kMaxStops; ++i) {
            const uint32_t alpha = uint32_t(SaturateToInt(stops->aFactors[i])) & 0xFF;
            stops->aColors[i] = (stops->aColors[i] & 0x00FFFFFFu) | (alpha << 24);
        }
}
