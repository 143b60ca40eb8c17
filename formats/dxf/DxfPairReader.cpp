#include "formats/dxf/DxfPairReader.h"

#include "formats/NumberScan.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// Windows-1252's own characters for 0x80..0x9F; the five holes stay as their byte values.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kBinarySentinel[] = "AutoCAD Binary DXF";

bool IsCBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A code line as a number: optional minus, digits without a leading zero (except "0").
// Writers pad code lines with blanks on both sides ("  0 "), so blanks after it count too.
int32_t ParseCode(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    size_t i = 0;
    const bool negative = !line.empty() && line[0] == '-';
    if (negative)
        ++i;
    const size_t digits = line.size() - i;
    if (digits == 0 || digits > 6 || (digits > 1 && line[i] == '0'))
        return DxfPairReader::kNoCode;
    int32_t value = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9')
            return DxfPairReader::kNoCode;
        value = value * 10 + (line[i] - '0');
    }
    return negative ? -value : value;
}

// "AC1021" and later name UTF-8 files.
bool IsUtf8Version(std::string_view v)
{
    if (v.size() < 6 || v.substr(0, 2) != "AC")
        return false;
    int32_t n = 0;
    for (size_t i = 2; i < 6; ++i) {
        if (v[i] < '0' || v[i] > '9')
            return false;
        n = n * 10 + (v[i] - '0');
    }
    return n >= 1021;
}

} // namespace

QString DecodeDxfText(std::string_view bytes, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        d[i] = (c >= 0x80 && c < 0xA0) ? QChar(kCp1252High[c - 0x80]) : QChar(char16_t(c));
    }
    return out;
}

float DxfLeadingFloat(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsCBlank(text[i]))
        ++i;
    if (i < text.size() && text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-')
        ++i;
    double value = 0;
    const char* first = text.data() + i;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end == first)
        return 0.0f;
    return FiniteOrZero(value);
}

int32_t DxfLeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsCBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            break;
    }
    return SaturateToInt(double(negative ? -value : value));
}

DxfPairReader::DxfPairReader(QByteArray data) : m_data(std::move(data)) {}

bool DxfPairReader::IsBinaryDxf(const QByteArray& data)
{
    return data.startsWith(QByteArrayView(kBinarySentinel, qsizetype(std::strlen(kBinarySentinel))));
}

bool DxfPairReader::ReadDxfLine(std::string_view& line)
{
    const qsizetype size = m_data.size();
    if (m_pos >= size)
        return false;
    const char* d = m_data.constData();
    qsizetype p = m_pos;
    while (p < size && d[p] == ' ')
        ++p;
    const qsizetype start = p;
    while (p < size && d[p] != '\r' && d[p] != '\n')
        ++p;
    line = std::string_view(d + start, size_t(p - start));
    if (p < size && d[p] == '\r')
        ++p;
    if (p < size && d[p] == '\n')
        ++p;
    m_pos = p;
    return true;
}

bool DxfPairReader::Next()
{
    std::string_view code, value;
    if (m_bAtEnd || !ReadDxfLine(code) || !ReadDxfLine(value)) {
        m_bAtEnd = true;
        m_nCode = kNoCode;
        m_value = std::string_view();
        return false;
    }
    m_nCode = ParseCode(code);
    m_value = value;
    if (m_bVersionNext && m_nCode == 1)
        m_bUtf8 = IsUtf8Version(value);
    m_bVersionNext = m_nCode == 9 && value == "$ACADVER";
    return true;
}

QString DxfPairReader::Text() const { return DecodeDxfText(m_value, m_bUtf8); }

QString DxfPairReader::RepeatedText() const
{
    if (m_repeatedBytes.data() == nullptr || m_repeatedBytes != m_value || m_bRepeatedUtf8 != m_bUtf8) {
        m_repeatedBytes = m_value;
        m_bRepeatedUtf8 = m_bUtf8;
        m_repeatedText = Text();
    }
    return m_repeatedText;
}

float DxfPairReader::Float() const { return DxfLeadingFloat(m_value); }

int32_t DxfPairReader::Int() const { return DxfLeadingInt(m_value); }
