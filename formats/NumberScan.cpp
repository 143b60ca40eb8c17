/*
 * Reads numbers from text and narrows doubles so that NaN, infinite or oversized values end as 0
 * or at a limit. NumberScanner keeps its place in m_pos: ScanNumbers calls Next until it fails,
 * and NextFlag falls back on Next when no bare 0 or 1 stands there. Next settles the syntax
 * itself, copying accepted characters to an ASCII string that from_chars only converts.
 */
#include "formats/NumberScan.h"

#include "platform/mfc/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }
} // namespace

float FiniteOrZero(double value)
{
    // Checked before narrowing, because converting a double beyond the float range is undefined;
    // 1e39 gives 0.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return 0.0f;
    return float(value);
}

int32_t SaturateToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

float ClampImportCoordinate(double value)
{
    // std::clamp would hand NaN back unchanged; infinities do end at the limits.
    if (std::isnan(value))
        return 0.0f;
    return float(std::clamp(value, -kMaxImportCoordinate, kMaxImportCoordinate));
}

float LeadingFloat(QStringView text) { return FiniteOrZero(_wtof(text.toString())); }

int32_t LeadingInt(QStringView text) { return _wtoi(text.toString()); }

void NumberScanner::SkipSeparators()
{
    while (!AtEnd() && (IsBlank(m_text[m_pos]) || m_text[m_pos] == u','))
        ++m_pos;
}

bool NumberScanner::Next(float& value)
{
    while (!AtEnd() && IsBlank(m_text[m_pos]))
        ++m_pos;
    // Only one comma is taken, so "1,,2" yields 1 and then stops at the second comma.
    if (!AtEnd() && m_text[m_pos] == u',') {
        ++m_pos;
        while (!AtEnd() && IsBlank(m_text[m_pos]))
            ++m_pos;
    }
    const qsizetype start = m_pos;
    qsizetype i = m_pos;
    std::string s;
    // from_chars takes no leading "+".
    if (i < m_text.size() && (m_text[i] == u'+' || m_text[i] == u'-')) {
        if (m_text[i] == u'-')
            s.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < m_text.size() && IsDigit(m_text[i])) {
        s.push_back(char(m_text[i++].unicode()));
        digits = true;
    }
    if (i < m_text.size() && m_text[i] == u'.') {
        s.push_back('.');
        ++i;
        while (i < m_text.size() && IsDigit(m_text[i])) {
            s.push_back(char(m_text[i++].unicode()));
            digits = true;
        }
    }
    // A lone sign or point is no number: the position stays on it, past the separators already
    // skipped, and `value` is untouched.
    if (!digits) {
        m_pos = start;
        return false;
    }
    // An exponent counts only when digits follow it ("1e" is 1 and an "e").
    if (i < m_text.size() && (m_text[i] == u'e' || m_text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string e = "e";
        if (j < m_text.size() && (m_text[j] == u'+' || m_text[j] == u'-'))
            e.push_back(char(m_text[j++].unicode()));
        if (j < m_text.size() && IsDigit(m_text[j])) {
            while (j < m_text.size() && IsDigit(m_text[j]))
                e.push_back(char(m_text[j++].unicode()));
            s += e;
            i = j;
        }
    }
    m_pos = i;
    double d = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), d);
    // The characters are consumed all the same, so "1e999" counts as a number of value 0 and
    // scanning goes on.
    if (result.ec != std::errc())
        d = 0.0; // out of range
    value = FiniteOrZero(d);
    return true;
}

bool NumberScanner::NextFlag(bool& flag)
{
    SkipSeparators();
    if (AtEnd())
        return false;
    const QChar c = m_text[m_pos];
    // Takes a single character, so "0150" gives the flags 0 and 1 and leaves 50 for Next.
    if (c == u'0' || c == u'1') {
        flag = c == u'1';
        ++m_pos;
        return true;
    }
    float v = 0.0f;
    if (!Next(v))
        return false;
    flag = v != 0.0f;
    return true;
}

std::vector<float> ScanNumbers(QStringView text)
{
    std::vector<float> out;
    NumberScanner scan(text);
    float v = 0.0f;
    while (scan.Next(v))
        out.push_back(v);
    return out;
}
