// The readers of an element's "transform" attributes: SVG transform lists, composed.
#include "formats/CElement.h"
#include "formats/NumberScan.h"

#include <array>
#include <cmath>

namespace {

struct TransformFunction {
    QString name;
    std::vector<float> args;
};

// "name(args) name(args)" with blanks or commas between; reading stops at anything else.
std::vector<TransformFunction> ParseFunctions(const QString& text)
{
    std::vector<TransformFunction> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i].isSpace() || text[i] == u','))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && text[i].isLetter())
            ++i;
        if (i == nameStart)
            break;
        TransformFunction f{text.mid(nameStart, i - nameStart), {}};
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n || text[i] != u'(')
            break;
        const qsizetype close = text.indexOf(u')', i + 1);
        // A short text reads only what is there.
        const qsizetype end = close < 0 ? n : close;
        f.args = ScanNumbers(QStringView(text).mid(i + 1, end - i - 1));
        out.push_back(std::move(f));
        if (close < 0)
            break;
        i = close + 1;
    }
    return out;
}

float Arg(const TransformFunction& f, size_t k, float fallback = 0.0f) { return k < f.args.size() ? f.args[k] : fallback; }

// One function as a map; an unknown name or a matrix without its six numbers gives none.
bool FunctionMap(const TransformFunction& f, Affine& m)
{
    const double kDeg = 3.14159265358979323846 / 180.0;
    if (f.name == QLatin1String("matrix")) {
        if (f.args.size() < 6)
            return false;
        m = {f.args[0], f.args[1], f.args[2], f.args[3], f.args[4], f.args[5]};
    } else if (f.name == QLatin1String("translate")) {
        if (f.args.empty())
            return false;
        m = Affine::Translate(Arg(f, 0), Arg(f, 1));
    } else if (f.name == QLatin1String("scale")) {
        if (f.args.empty())
            return false;
        m = Affine::Scale(Arg(f, 0), Arg(f, 1, Arg(f, 0)));
    } else if (f.name == QLatin1String("rotate")) {
        if (f.args.empty())
            return false;
        const double cx = Arg(f, 1), cy = Arg(f, 2);
        m = Affine::Translate(cx, cy) * Affine::Rotate(Arg(f, 0)) * Affine::Translate(-cx, -cy);
    } else if (f.name == QLatin1String("skewX")) {
        if (f.args.empty())
            return false;
        m = {1, 0, std::tan(Arg(f, 0) * kDeg), 1, 0, 0};
    } else if (f.name == QLatin1String("skewY")) {
        if (f.args.empty())
            return false;
        m = {1, std::tan(Arg(f, 0) * kDeg), 0, 1, 0, 0};
    } else {
        return false;
    }
    return true;
}

} // namespace

Affine ParseTransformList(const QString& text)
{
    Affine total;
    for (const TransformFunction& f : ParseFunctions(text)) {
        Affine m;
        if (!FunctionMap(f, m))
            break;
        total = total * m;
    }
    // A singular or overflowing map would draw nothing sensible: it draws as read without it.
    const double values[] = {total.a, total.b, total.c, total.d, total.e, total.f};
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > 1e15)
            return Affine();
    return total;
}

void CElement::SumTranslations(float* x, float* y) const
{
    float sx = 0.0f, sy = 0.0f;
    for (const CAttribute& a : m_attributes) {
        if (a.m_strName != QLatin1String("transform"))
            continue;
        for (const TransformFunction& f : ParseFunctions(a.m_value))
            if (f.name == QLatin1String("translate")) {
                sx += Arg(f, 0);
                sy += Arg(f, 1);
            }
    }
    if (x)
        *x = sx;
    if (y)
        *y = sy;
}

void CElement::GetTransformValues(int32_t function, float* first, float* second, float* third) const
{
    static const char* const kNames[] = {"translate", "rotate", "scale", "skewX", "skewY"};
    if (function < 1 || function > 5)
        return;
    const QString text = GetAttributeString(QStringLiteral("transform"));
    for (const TransformFunction& f : ParseFunctions(text)) {
        if (f.name != QLatin1String(kNames[function - 1]))
            continue;
        float* out[] = {first, second, third};
        for (size_t k = 0; k < 3 && k < f.args.size(); ++k)
            if (out[k])
                *out[k] = f.args[k];
        return;
    }
}

void CElement::GetMatrixTransform(float* a, float* b, float* c, float* d, float* e, float* f) const
{
    const QString text = GetAttributeString(QStringLiteral("transform"));
    for (const TransformFunction& fn : ParseFunctions(text)) {
        if (fn.name != QLatin1String("matrix"))
            continue;
        float* out[] = {a, b, c, d, e, f};
        for (size_t k = 0; k < 6 && k < fn.args.size(); ++k)
            if (out[k])
                *out[k] = fn.args[k];
        return;
    }
}

Affine CElement::GetTransformMatrix() const
{
    // The elements of one group share its transform texts: the last few read are kept.
    struct Parsed {
        QString text;
        Affine map;
    };
    thread_local std::array<Parsed, 4> recent;
    thread_local size_t next = 0;
    const auto parsed = [&](const QString& text) {
        for (const Parsed& p : recent)
            if (p.text.size() == text.size() && p.text == text && !p.text.isNull())
                return p.map;
        Parsed& slot = recent[next++ % recent.size()];
        slot = {text, ParseTransformList(text)};
        return slot.map;
    };
    Affine total;
    for (const CAttribute& a : m_attributes)
        if (a.m_strName.compare(QLatin1String("transform"), Qt::CaseInsensitive) == 0)
            total = parsed(a.m_value) * total;
    return total;
}
