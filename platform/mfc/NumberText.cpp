#include "platform/mfc/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

namespace {
bool IsBlank(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

std::string Ascii(const QString& text)
{
    std::string s;
    s.reserve(size_t(text.size()));
    for (QChar c : text)
        s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x7f');
    return s;
}

int32_t ParseInt(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(char16_t(s[i])))
        ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        neg = s[i++] == '-';
    int64_t v = 0;
    bool saturated = false;
    for (; i < s.size() && IsDigit(char16_t(s[i])); ++i) {
        if (!saturated) {
            v = v * 10 + (s[i] - '0');
            if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1)
                saturated = true;
        }
    }
    if (neg)
        v = -v;
    if (saturated || v > std::numeric_limits<int32_t>::max())
        return neg ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

// The power of ten of a decimal number's leading nonzero digit: 0 for "5", -1 for "0.5", 3 for
// "1e3". Tells an overflow from an underflow.
long DecimalMagnitude(const std::string& s)
{
    long leading = 0;
    bool seenNonZero = false, afterPoint = false;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        const char c = s[i];
        if (c == '.') {
            afterPoint = true;
        } else if (IsDigit(char16_t(c))) {
            if (!seenNonZero && c != '0') {
                seenNonZero = true;
                if (afterPoint)
                    --leading;
            } else if (seenNonZero && !afterPoint) {
                ++leading;
            } else if (!seenNonZero && afterPoint) {
                --leading;
            }
        }
    }
    const long exponent = i < s.size() ? std::strtol(s.c_str() + i + 1, nullptr, 10) : 0;
    return leading + exponent;
}

double ParseFloat(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(char16_t(s[i])))
        ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(char16_t(s[i]))) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(char16_t(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0.0;
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && IsDigit(char16_t(s[j]))) {
            while (j < s.size() && IsDigit(char16_t(s[j])))
                ++j;
            end = j;
        }
    }
    const char* first = s.data() + start;
    if (*first == '+')
        ++first;
    double v = 0.0;
    std::from_chars(first, s.data() + end, v, std::chars_format::general);
    return v;
}
}

int32_t _wtoi(const QString& text) { return ParseInt(Ascii(text)); }
double _wtof(const QString& text) { return ParseFloat(Ascii(text)); }
int32_t atoi_c(const char* text) { return text ? ParseInt(text) : 0; }
double atof_c(const char* text) { return text ? ParseFloat(text) : 0.0; }

bool ParseWholeInt32(const QString& text, int32_t& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (qsizetype k = i; k < t.size(); ++k)
        if (!IsDigit(t[k].unicode()))
            return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    value = int32_t(v);
    return true;
}

bool ParseWholeDouble(const QString& text, double& value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < t.size() && IsDigit(t[i].unicode())) { ++i; ++digits; }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && IsDigit(t[i].unicode())) { ++i; ++digits; }
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        qsizetype expDigits = 0;
        while (i < t.size() && IsDigit(t[i].unicode())) { ++i; ++expDigits; }
        if (expDigits == 0)
            return false;
    }
    if (i != t.size())
        return false;
    const std::string s = Ascii(t);
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    double v = 0.0;
    const auto r = std::from_chars(first, s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no number.
        if (DecimalMagnitude(s) > 0)
            return false;
        v = 0.0;
    } else if (r.ec != std::errc() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}
