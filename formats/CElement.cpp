#include "formats/CElement.h"

#include "core/ColorHelpers.h"
#include "formats/NumberScan.h"
#include "formats/StyleDeclarations.h"
#include "platform/mfc/CString.h"

#include <cstdlib>
#include <limits>

namespace {

int HexDigit(QChar c)
{
    // Upper-cased first; digits are not validated, as the stored colours are read.
    const int u = c.toUpper().unicode();
    return u >= 'A' ? u - 55 : u - 48;
}

COLORREF LongForm(QStringView six)
{
    const int r = (HexDigit(six[0]) * 16 + HexDigit(six[1])) & 0xFF;
    const int g = (HexDigit(six[2]) * 16 + HexDigit(six[3])) & 0xFF;
    const int b = (HexDigit(six[4]) * 16 + HexDigit(six[5])) & 0xFF;
    return RGB(r, g, b);
}

COLORREF ShortForm(QStringView three)
{
    return RGB((HexDigit(three[0]) * 17) & 0xFF, (HexDigit(three[1]) * 17) & 0xFF, (HexDigit(three[2]) * 17) & 0xFF);
}

COLORREF WordOrRgb(const QString& text)
{
    if (text.contains(QLatin1String("rgb")) || text.contains(QLatin1String("RGB")))
        return RgbFromText(text);
    return ColorFromName(CString(text));
}

// Reads the digits of a comma list into types; a number after the last comma is not stored.
int32_t ReadTypeList(const QString& text, std::vector<BYTE>& types)
{
    types.clear();
    if (text.isEmpty())
        return 0;
    bool seen = false;
    uint32_t value = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            seen = true;
            value = (value * 10 + uint32_t(c.unicode() - '0')) & 0xFFFFu;
        } else if (c == u',' && seen) {
            types.push_back(BYTE(value & 0xFF));
            value = 0;
        }
    }
    return int32_t(types.size());
}

} // namespace

void CElement::AddAttribute(const QString& name, const QString& value) { m_attributes.emplace_back(name, value); }

BOOL CElement::SetAttributeString(const QString& name, const QString& value)
{
    for (CAttribute& a : m_attributes)
        if (a.m_strName == name) {
            a.m_value = value;
            return TRUE;
        }
    return FALSE;
}

namespace {
// Names folded character by character match only at the same length.
template <class Name>
const CAttribute* FindIn(const std::vector<CAttribute>& attributes, const Name& name)
{
    for (const CAttribute& a : attributes)
        if (a.m_strName.size() == name.size() && a.m_strName.compare(name, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}
}

const CAttribute* CElement::FindAttribute(const QString& name) const { return FindIn(m_attributes, name); }

const CAttribute* CElement::FindAttribute(QLatin1StringView name) const { return FindIn(m_attributes, name); }

QString CElement::GetAttributeString(const QString& name) const
{
    const CAttribute* a = FindAttribute(name);
    return a ? a->m_value : QString();
}

int32_t CElement::GetIntAttribute(const QString& name) const
{
    const QString text = GetAttributeString(name);
    return text.isEmpty() ? -1 : LeadingInt(text);
}

float CElement::GetFloatAttribute(const QString& name) const
{
    const QString text = GetAttributeString(name);
    return text.isEmpty() ? 0.0f : LeadingFloat(text);
}

BOOL CElement::GetBoolAttribute(const QString& name) const
{
    return GetAttributeString(name).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

BOOL CElement::HasFillAttribute() const { return !GetAttributeString(QStringLiteral("fill")).isEmpty(); }

BOOL CElement::IsFilled() const
{
    return HasAttribute(QStringLiteral("fill")) && !GetAttributeString(QStringLiteral("fill")).contains(QLatin1String("none"));
}

BOOL CElement::HasPlainFill() const
{
    const QString fill = GetAttributeString(QStringLiteral("fill"));
    return !fill.isEmpty() && !fill.contains(QLatin1String("url"));
}

QString CElement::GetFillUrlId() const
{
    const QString fill = GetAttributeString(QStringLiteral("fill"));
    if (!fill.contains(QLatin1String("url")))
        return QString();
    const qsizetype hash = fill.indexOf(u'#');
    const qsizetype close = fill.lastIndexOf(u')');
    if (hash < 0 || close < hash)
        return QString();
    QString id;
    for (qsizetype i = hash + 1; i < close; ++i)
        if (fill[i] != u'#' && fill[i] != u')')
            id += fill[i];
    return id.trimmed();
}

BOOL CElement::IsStrokeNone() const
{
    if (HasAttribute(QStringLiteral("stroke")))
        return GetAttributeString(QStringLiteral("stroke")).contains(QLatin1String("none"));
    if (HasAttribute(QStringLiteral("color")))
        return GetAttributeString(QStringLiteral("color")).contains(QLatin1String("none"));
    return TRUE;
}

BOOL CElement::HasCornerRadius() const
{
    for (const CAttribute& a : m_attributes)
        if (a.m_strName == QLatin1String("rx") || a.m_strName == QLatin1String("ry"))
            return TRUE;
    return FALSE;
}

BOOL CElement::HasMatrixTransform() const
{
    return GetAttributeString(QStringLiteral("transform")).contains(QLatin1String("matrix"));
}

BOOL CElement::IsClosedPath() const
{
    const QString d = GetAttributeString(QStringLiteral("d"));
    return d.contains(u'z') || d.contains(u'Z');
}

int32_t CElement::GetDashStyle() const
{
    const QString style = GetAttributeString(QStringLiteral("style"));
    static const QString key = QStringLiteral("stroke-dasharray:");
    const qsizetype at = style.indexOf(key);
    if (at < 0)
        return 0;
    const qsizetype start = at + key.size();
    const qsizetype end = style.indexOf(u';', start);
    if (end < 0)
        return 0;
    const QString value = style.mid(start, end - start);
    if (value == QLatin1String("none") || value.isEmpty())
        return 0;
    return LeadingInt(value);
}

static QString StyleValue(const QString& style, const QString& property, bool& found)
{
    found = false;
    const qsizetype at = style.indexOf(property);
    if (style.isEmpty() || at < 0)
        return QString();
    found = true;
    qsizetype start = at + property.size();
    const qsizetype colon = style.indexOf(u':', start);
    if (colon >= 0)
        start = colon + 1;
    const qsizetype end = style.indexOf(u';', start);
    return end < 0 ? style.mid(start) : style.mid(start, end - start);
}

int32_t CElement::GetStyleInt(const QString& property) const
{
    if (!HasAttribute(QStringLiteral("style")))
        return 0;
    bool found = false;
    const QString value = StyleValue(GetAttributeString(QStringLiteral("style")), property, found);
    if (!found)
        return 1;
    int32_t v = 0;
    if (property == QLatin1String("stroke-linecap"))
        v = ParseLineCap(value);
    else if (property == QLatin1String("stroke-linejoin"))
        v = ParseLineJoin(value);
    else
        v = LeadingInt(value);
    return v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(v);
}

QString CElement::GetStyleString(const QString& property) const
{
    bool found = false;
    return StyleValue(GetAttributeString(QStringLiteral("style")), property, found);
}

COLORREF CElement::GetColorAttribute(const QString& name) const
{
    const QString text = GetAttributeString(name).trimmed();
    if (name == QLatin1String("fill")) {
        if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            return 0;
        if (text.size() == 4 && text[0] == u'#')
            return ShortForm(QStringView(text).mid(1));
        if (text.size() == 7 && text[0] == u'#')
            return LongForm(QStringView(text).mid(1));
        if (text.startsWith(u'#'))
            return 0;
        return WordOrRgb(text);
    }
    if (name == QLatin1String("stroke")) {
        const qsizetype hash = text.indexOf(u'#');
        if (hash >= 0) {
            // Only what is there is read: six digits, or the three of the short form.
            const QStringView rest = QStringView(text).mid(hash + 1);
            if (rest.size() >= 6)
                return LongForm(rest);
            if (rest.size() >= 3)
                return ShortForm(rest);
            return 0;
        }
        return WordOrRgb(text);
    }
    return 0;
}

int32_t CElement::GetPointsAttribute(std::vector<Gdiplus::PointF>& points) const
{
    points.clear();
    const std::vector<float> numbers = ScanNumbers(GetAttributeString(QStringLiteral("points")));
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return int32_t(points.size());
}

int32_t CElement::GetPathTypes(std::vector<BYTE>& types) const
{
    return ReadTypeList(GetAttributeString(QStringLiteral("pathtype")), types);
}

int32_t CElement::GetClosedPathTypes(std::vector<BYTE>& types) const
{
    const int32_t n = ReadTypeList(GetAttributeString(QStringLiteral("pathtype")), types);
    if (n == 0)
        return 0;
    for (int32_t i = 1; i < n; ++i)
        if (types[size_t(i)] == 0)
            types[size_t(i) - 1] ^= 0x80;
    types[size_t(n) - 1] ^= 0x80;
    return n;
}

int32_t CElement::GetSolidOrPatternFill() const
{
    const QString text = GetAttributeString(QStringLiteral("solidorpatternfill"));
    return text.isEmpty() ? 0 : LeadingInt(text);
}

namespace {
struct WordCode {
    const char* word;
    int32_t code;
};
constexpr WordCode kJoinWords[] = {{"miter", 0}, {"bevel", 1}, {"round", 2}, {"clip", 3}};
constexpr WordCode kCapWords[] = {{"butt", 0}, {"square", 1}, {"round", 2}, {"triangle", 3}};

template <size_t N>
int32_t CodeOf(const WordCode (&table)[N], const QString& word)
{
    for (const WordCode& w : table)
        if (word == QLatin1String(w.word))
            return w.code;
    return 0;
}
} // namespace

int32_t CElement::ParseLineJoin(const QString& word) { return CodeOf(kJoinWords, word); }
int32_t CElement::ParseLineCap(const QString& word) { return CodeOf(kCapWords, word); }

void CElement::AddStyleDeclarations(const QString& body)
{
    for (const StyleDeclaration& d : ParseStyleDeclarations(body))
        AddAttribute(d.name, d.value);
}

COLORREF RgbFromText(const QString& text)
{
    uint32_t comp[3] = {255, 255, 255};
    uint32_t buffer = 0;
    int commas = 0;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            buffer = (buffer * 10 + uint32_t(c.unicode() - '0')) & 0xFFFFFFu;
        } else if (c == u',') {
            if (commas < 3)
                comp[commas] = buffer;
            ++commas;
            buffer = 0;
        } else if (c == u')') {
            comp[2] = buffer;
        }
    }
    return RGB(int(comp[0] & 0xFF), int(comp[1] & 0xFF), int(comp[2] & 0xFF));
}

COLORREF HexColorFromText(const QString& text)
{
    QString t = text;
    while (t.startsWith(u'#'))
        t.remove(0, 1);
    while (t.endsWith(u'#'))
        t.chop(1);
    t = t.trimmed();
    if (t.size() == 3)
        return ShortForm(t);
    if (t.size() < 6)
        return 0xFFFFFF;
    return LongForm(t);
}
