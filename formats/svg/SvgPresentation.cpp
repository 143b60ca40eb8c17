#include "formats/svg/SvgPresentation.h"

#include "core/CDiagramObject.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"

#include <algorithm>

namespace {

int AlphaOf(float opacity) { return SaturateToInt(std::clamp(opacity, 0.0f, 1.0f) * 255.0f); }

// Numbers are our own export's codes; the SVG words map onto the page objects' codes. The
// first value of a property counts, so a word that our export writes after its number for
// viewers never replaces the number.
int CapOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("butt")) return 0;
    if (t == QLatin1String("round")) return 1;
    if (t == QLatin1String("square")) return 2;
    return std::clamp(LeadingInt(t), 0, 3);
}

int JoinOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("miter") || t == QLatin1String("arcs")) return 0;
    if (t == QLatin1String("bevel")) return 1;
    if (t == QLatin1String("round")) return 2;
    if (t == QLatin1String("miter-clip")) return 3;
    return std::clamp(LeadingInt(t), 0, 3);
}

} // namespace

SvgPresentation::SvgPresentation()
{
    for (int i = 0; i < GradientStops::kMaxStops; ++i) {
        stops.aColors[i] = 0xFF000000u;
        stops.aPositions[i] = 0.0f;
        stops.aFactors[i] = 255.0f;
    }
    stops.nCount = 0;
}

SvgPresentation ReadSvgPresentation(const CSvgDocument* document, const CElement& e)
{
    SvgPresentation v;
    const QString cls = e.GetAttributeString(QStringLiteral("class"));
    auto classHas = [&](const char* p) {
        return document && !cls.isEmpty() && document->HasClassProperty(cls, QLatin1String(p));
    };
    auto classText = [&](const char* p) { return document->GetClassString(cls, QLatin1String(p)); };

    if (e.HasAttribute(QStringLiteral("stroke-width")))
        v.fLineWidth = e.GetFloatAttribute(QStringLiteral("stroke-width"));
    else if (classHas("stroke-width"))
        v.fLineWidth = document->GetClassFloat(cls, QStringLiteral("stroke-width"));
    v.fLineWidth = std::clamp(v.fLineWidth, 0.0f, 1000.0f);

    v.bNoOutline = e.IsStrokeNone();
    if (e.HasAttribute(QStringLiteral("stroke"))) {
        v.clrLine = e.GetColorAttribute(QStringLiteral("stroke"));
    } else if (e.HasAttribute(QStringLiteral("color"))) {
        CElement probe;
        probe.AddAttribute(QStringLiteral("stroke"), e.GetAttributeString(QStringLiteral("color")));
        v.clrLine = probe.GetColorAttribute(QStringLiteral("stroke"));
    } else if (classHas("stroke")) {
        v.clrLine = document->GetClassColor(cls, QStringLiteral("stroke"));
        v.bNoOutline = classText("stroke").contains(QLatin1String("none"));
    }
    // A stroke of width 0 draws nothing.
    if (v.fLineWidth == 0.0f)
        v.bNoOutline = TRUE;

    if (e.HasAttribute(QStringLiteral("stroke-opacity")))
        v.nLineAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("stroke-opacity")));
    else if (e.HasAttribute(QStringLiteral("opacity")))
        v.nLineAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("opacity")));
    else if (classHas("stroke-opacity"))
        v.nLineAlpha = AlphaOf(document->GetClassFloat(cls, QStringLiteral("stroke-opacity")));

    if (e.HasAttribute(QStringLiteral("stroke-linecap")))
        v.nLineCap = CapOf(e.GetAttributeString(QStringLiteral("stroke-linecap")));
    else if (classHas("stroke-linecap"))
        v.nLineCap = CapOf(classText("stroke-linecap"));
    if (e.HasAttribute(QStringLiteral("stroke-linejoin")))
        v.nLineJoin = JoinOf(e.GetAttributeString(QStringLiteral("stroke-linejoin")));
    else if (classHas("stroke-linejoin"))
        v.nLineJoin = JoinOf(classText("stroke-linejoin"));
    if (e.HasAttribute(QStringLiteral("stroke-miterlimit"))) {
        v.bMiterLimit = true;
        v.nMiterLimit = std::max(1, e.GetIntAttribute(QStringLiteral("stroke-miterlimit")));
    } else if (classHas("stroke-miterlimit")) {
        v.bMiterLimit = true;
        v.nMiterLimit = std::max(1, SaturateToInt(document->GetClassFloat(cls, QStringLiteral("stroke-miterlimit"))));
    }
    // Our own export writes the dash style's number before the standard dash list, which
    // does not say which style it came from.
    if (e.HasAttribute(QStringLiteral("stroke-dash")))
        v.nDashStyle = std::max(0, LeadingInt(e.GetAttributeString(QStringLiteral("stroke-dash"))));
    else
        v.nDashStyle = e.GetDashStyle();

    if (e.HasAttribute(QStringLiteral("fill-opacity")))
        v.nFillAlpha = AlphaOf(e.GetFloatAttribute(QStringLiteral("fill-opacity")));
    else if (classHas("fill-opacity"))
        v.nFillAlpha = AlphaOf(document->GetClassFloat(cls, QStringLiteral("fill-opacity")));
    // An element's overall opacity fades its fill as well as its outline.
    if (e.HasAttribute(QStringLiteral("opacity")))
        v.nFillAlpha = v.nFillAlpha * AlphaOf(e.GetFloatAttribute(QStringLiteral("opacity"))) / 255;

    v.bFilled = e.IsFilled();
    if (v.bFilled && e.HasPlainFill()) {
        v.clrFill = e.GetColorAttribute(QStringLiteral("fill"));
    } else if (v.bFilled) {
        v.gradient.Resolve(document, e.GetFillUrlId(), &v.stops);
    } else if (classHas("fill")) {
        // A class rule's fill counts over an element that is not filled.
        v.bFilled = !classText("fill").contains(QLatin1String("none"));
        if (v.bFilled)
            v.clrFill = document->GetClassColor(cls, QStringLiteral("fill"));
    } else if (!e.HasAttribute(QStringLiteral("fill"))) {
        // SVG fills black where no fill is given.
        v.bFilled = TRUE;
        v.clrFill = 0;
    }
    return v;
}

void StoreSvgPresentation(CDiagramObject& o, const SvgPresentation& v, unsigned stores)
{
    if (stores & kStoreLine) {
        o.m_nLineCap = v.nLineCap;
        o.m_nLineJoin = v.nLineJoin;
        if (v.bMiterLimit)
            o.m_nMiterLimit = v.nMiterLimit;
        o.m_nDashStyle = v.nDashStyle;
        o.m_byLineAlpha = BYTE(v.nLineAlpha);
        o.m_byFillAlpha = BYTE(v.nFillAlpha);
    }
    if (stores & kStoreFill) {
        o.m_nFillType = 1;
        o.m_bNoOutline = v.bNoOutline;
        o.m_bFilled = v.bFilled;
    }
    if (stores & kStoreFillColor)
        o.m_clrFill = v.clrFill;
}

bool HandOverSvgGradient(CDiagramObject& o, const SvgPresentation& v, bool stopAlphas)
{
    const bool has = v.gradient.m_nKind == 2 || v.gradient.m_nKind == 4;
    if (has) {
        o.m_nFillType = v.gradient.m_nKind;
        o.m_nGradientStyle = v.gradient.m_nStyle;
        if (v.gradient.m_nKind == 2)
            o.m_nGradientAngle = SaturateToInt(v.gradient.m_fAngle);
        o.m_gradient = v.stops;
        o.m_clrFill2 = ArgbToColorref(v.stops.aColors[0]);
        o.m_clrFill = ArgbToColorref(v.stops.aColors[1]);
        if (stopAlphas && v.gradient.m_nKind == 2) {
            o.m_byFill2Alpha = BYTE(SaturateToInt(v.stops.aFactors[0]) & 0xFF);
            o.m_byFill1Alpha = BYTE(SaturateToInt(v.stops.aFactors[1]) & 0xFF);
        }
    }
    o.m_gradient = v.stops;
    return has;
}
