#pragma once
// The values of SVG presentation properties as the SVG and CSS colour and length grammars
// define them: a value outside the grammar is invalid, and an invalid value is ignored, so the
// inherited or initial one applies.
#include "platform/mfc/Colorref.h"

#include <QString>
#include <QStringView>

class CElement;

struct SvgColor {
    COLORREF rgb = 0;
    int alpha = 255;   // 0 to 255
};

// #rgb, #rgba, #rrggbb, #rrggbbaa, rgb() and rgba() (numbers or percentages, commas or
// blanks, an alpha), hsl() and hsla(), "transparent" and the colour keywords, in any case.
// False for anything else, "currentColor" and "inherit" among them.
bool ParseSvgColor(QStringView text, SvgColor& out);

// A "fill" or "stroke" value.
struct SvgPaint {
    enum Kind { kInvalid, kNone, kColor, kCurrentColor, kUrl, kInherit } kind = kInvalid;
    SvgColor color;        // kColor
    QString id;            // kUrl: the id without "#" and quotes
    Kind fallback = kInvalid;   // kUrl: what follows the url(), kNone, kColor or kCurrentColor when given
    SvgColor fallbackColor;
};
SvgPaint ParseSvgPaint(QStringView text);

// An opacity: a number or a percentage, clamped to 0..1; false when neither.
bool ParseSvgOpacity(QStringView text, float& out);

// What percentages and font-relative units of a length refer to.
struct SvgLengthBasis {
    double width = 100, height = 100;   // the viewport
    double fontSize = 16;
};
enum class SvgAxis { kX, kY, kOther };
// A number with an optional unit (px, mm, cm, in, pt, pc, Q, em, ex, ch, rem, vw, vh, vmin,
// vmax or %), in user units; false for an unknown unit, trailing text or no number.
bool ParseSvgLength(QStringView text, SvgAxis axis, const SvgLengthBasis& basis, double& out);

// The first value of the property among the element's attributes (its own first, then its
// groups', nearest first) that `parse` accepts; "inherit" and invalid values pass on to the
// next. False when none is accepted. `name` is a QString or a QLatin1StringView (no copy made).
template <class Name, class Parse>
bool FirstValidValue(const CElement& element, const Name& name, Parse&& parse);

#include "formats/CElement.h"

template <class Name, class Parse>
bool FirstValidValue(const CElement& element, const Name& name, Parse&& parse)
{
    for (const CAttribute& a : element.m_attributes) {
        if (a.m_strName.size() != name.size() || a.m_strName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QStringView v = QStringView(a.m_value).trimmed();
        if (v.compare(QLatin1String("inherit"), Qt::CaseInsensitive) == 0)
            continue;
        if (parse(v))
            return true;
    }
    return false;
}

// The element's own length attribute in user units, within the import's world; `fallback`
// when it is absent or invalid (then `given`, when asked, is false).
float SvgLengthAttribute(const CElement& element, const char* name, SvgAxis axis, const SvgLengthBasis& basis,
                         float fallback = 0.0f, bool* given = nullptr);
