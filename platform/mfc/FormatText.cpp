/*
 * Walks a printf format once, copying plain text and parsing each % sequence into a Conversion,
 * which FormatOne passes to the code for its letter. Arguments are drawn from one Args cursor
 * strictly from left to right, so a * width or precision must be read before the value it applies
 * to. The formatters look at the kind stored in the argument, so a mismatched letter converts the
 * value instead of misreading memory. Their results go through Emit, which alone applies the
 * width.
 */
#include "platform/mfc/FormatText.h"

#include <charconv>
#include <cmath>
#include <algorithm>

namespace {
// One parsed % sequence. A width of 0 means no padding.
struct Conversion {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1; // -1: none given
    char16_t conv = 0;
};

bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Reads digits; saturates so a huge width cannot overflow.
int ReadNumber(QStringView f, qsizetype& i)
{
    int n = 0;
    while (i < f.size() && IsDigit(f[i].unicode())) {
        // The cap is applied after each digit, so the product stays near one million; further
        // digits are still consumed.
        n = std::min(n * 10 + (f[i].unicode() - '0'), 100000);
        ++i;
    }
    // Without digits the result is 0, so "%.f" means precision 0, as in C.
    return n;
}

// A forward-only cursor over the caller's array, which it does not own and which must outlive it.
// At the end Next returns null and stays there.
class Args {
public:
    Args(const FormatArg* args, size_t count) : m_args(args), m_count(count) {}
    size_t Remaining() const { return m_count - m_next; }
    const FormatArg* Next() { return m_next < m_count ? &m_args[m_next++] : nullptr; }
    int NextInt()
    {
        const FormatArg* a = Next();
        if (!a)
            return 0;
        if (a->kind == FormatArg::Kind::Int)
            return int(int32_t(a->i));
        // The limit keeps the value inside int, where the cast is defined. Unsuitable arguments
        // count as 0 but are still used up.
        if (a->kind == FormatArg::Kind::Float && std::isfinite(a->d) && std::fabs(a->d) < 1e9)
            return int(a->d);
        return 0;
    }

private:
    const FormatArg* m_args;
    size_t m_count;
    size_t m_next = 0;
};

// Pads body (already holding sign and prefix in `head`) to the width.
void Emit(QString& out, const Conversion& s, const QString& head, const QString& body, bool zeroAllowed)
{
    const qsizetype len = head.size() + body.size();
    const qsizetype pad = s.width > len ? s.width - len : 0;
    // The - flag is tested first and therefore wins over 0, as in C.
    if (s.left) {
        out += head;
        out += body;
        out.append(QString(pad, QLatin1Char(' ')));
    } else if (s.zero && zeroAllowed) {
        // Zeros go between head and body: -42 at width 6 becomes -00042, not 000-42.
        out += head;
        out.append(QString(pad, QLatin1Char('0')));
        out += body;
    } else {
        out.append(QString(pad, QLatin1Char(' ')));
        out += head;
        out += body;
    }
}

QString SignOf(bool negative, const Conversion& s)
{
    if (negative)
        return QStringLiteral("-");
    if (s.plus)
        return QStringLiteral("+");
    if (s.space)
        return QStringLiteral(" ");
    return {};
}

QString Digits(uint64_t v, int base, bool upper)
{
    // The longest result is a 64-bit value in octal with 22 digits, so to_chars has room for the
    // bases used here.
    char buf[72];
    auto r = std::to_chars(buf, buf + sizeof buf, v, base);
    QString t = QString::fromLatin1(buf, r.ptr - buf);
    return upper ? t.toUpper() : t;
}

void FormatInteger(QString& out, const Conversion& s, const FormatArg* a)
{
    int64_t value = 0;
    int bits = 32;
    bool isUnsigned = false;
    if (a && a->kind == FormatArg::Kind::Int) {
        value = a->i;
        bits = a->bits;
        isUnsigned = a->isUnsigned;
    } else if (a && a->kind == FormatArg::Kind::Float) {
        // Truncation toward zero, with NaN and out-of-range values made 0 rather than undefined.
        if (std::isfinite(a->d) && std::fabs(a->d) < 9.2e18)
            value = int64_t(a->d);
        bits = 64;
    } else if (a && a->kind == FormatArg::Kind::Pointer) {
        value = int64_t(reinterpret_cast<uintptr_t>(a->pointer));
        bits = 64;
        isUnsigned = true;
    }
    // Shifting a 64-bit value by 64 is undefined, so that width has its own case. For 32 bits the
    // mask cuts the sign extension: -1 under %x gives ffffffff, not sixteen f's.
    const uint64_t mask = bits >= 64 ? ~uint64_t(0) : ((uint64_t(1) << bits) - 1);
    bool negative = false;
    uint64_t magnitude = 0;
    int base = 10;
    const bool isSignedConv = s.conv == 'd' || s.conv == 'i';
    if (isSignedConv) {
        int64_t v = bits >= 64 ? value : int64_t(int32_t(value));
        // An unsigned argument keeps its value under %d too: 4294967295 is printed in full, not as
        // -1.
        if (isUnsigned)
            magnitude = uint64_t(value) & mask;
        else {
            negative = v < 0;
            // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude
            // has no positive int64_t.
            magnitude = negative ? uint64_t(0) - uint64_t(v) : uint64_t(v);
        }
    } else {
        magnitude = uint64_t(value) & mask;
        base = s.conv == 'o' ? 8 : (s.conv == 'x' || s.conv == 'X') ? 16 : 10;
    }
    // As in C, zero with precision 0 has no digits; sign and padding are still written.
    QString body = (s.precision == 0 && magnitude == 0) ? QString() : Digits(magnitude, base, s.conv == 'X');
    if (s.precision > body.size())
        body.prepend(QString(s.precision - body.size(), QLatin1Char('0')));
    QString head = isSignedConv ? SignOf(negative, s) : QString();
    if (s.alt && base == 16 && magnitude != 0)
        head = s.conv == 'X' ? QStringLiteral("0X") : QStringLiteral("0x");
    // This runs after the precision zeros, so one of them can serve as the octal prefix: 8 gives
    // 010 both with %#o and with %#.3o.
    if (s.alt && base == 8 && !body.startsWith(QLatin1Char('0')))
        body.prepend(QLatin1Char('0'));
    // An explicit precision switches the 0 flag off: %05.3d of 7 gives two spaces and 007.
    Emit(out, s, head, body, s.precision < 0);
}

// Fixed or scientific digits of |v| with the given precision, C-locale, correctly rounded.
std::string Chars(double v, std::chars_format fmt, int precision)
{
    // The largest double has 309 digits before the point, so 400 extra characters cover them
    // together with the point or an exponent.
    std::string buf(size_t(precision) + 400, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt, precision);
    buf.resize(size_t(r.ptr - buf.data()));
    return buf;
}

// Removes trailing zeros of the fraction (and a bare point) before any exponent.
void StripZeros(std::string& t)
{
    const size_t point = t.find('.');
    if (point == std::string::npos)
        return;
    size_t e = t.find_first_of("eE");
    size_t end = e == std::string::npos ? t.size() : e;
    size_t cut = end;
    // The cut stops just after the point, and then the point goes as well: 1.500e+10 becomes
    // 1.5e+10 and 2.000 becomes 2. Text without a point has already returned, so 100 keeps its
    // zeros.
    while (cut > point + 1 && t[cut - 1] == '0')
        --cut;
    if (cut == point + 1)
        --cut;
    t.erase(cut, end - cut);
}

void FormatFloat(QString& out, const Conversion& s, const FormatArg* a)
{
    double v = 0.0;
    if (a && a->kind == FormatArg::Kind::Float)
        v = a->d;
    else if (a && a->kind == FormatArg::Kind::Int)
        v = a->isUnsigned ? double(uint64_t(a->i)) : double(a->i);
    const bool upper = s.conv == 'F' || s.conv == 'E' || s.conv == 'G';
    // The sign is split off so that Emit can put zeros behind it. signbit, unlike v < 0, also sees
    // the minus of -0.0; NaN is shown without one.
    const bool negative = std::signbit(v) && !std::isnan(v);
    const double mag = std::fabs(v);
    if (!std::isfinite(v)) {
        QString body = std::isnan(v) ? QStringLiteral("nan") : QStringLiteral("inf");
        // The final false keeps the 0 flag from producing text such as 00inf.
        Emit(out, s, SignOf(negative, s), upper ? body.toUpper() : body, false);
        return;
    }
    // The upper limit also bounds the buffer that Chars allocates.
    const int precision = s.precision < 0 ? 6 : (s.precision > 300 ? 300 : s.precision);
    std::string t;
    const char16_t c = char16_t(QChar(s.conv).toLower().unicode());
    if (c == 'f') {
        t = Chars(mag, std::chars_format::fixed, precision);
        if (s.alt && precision == 0)
            t += '.';
    } else if (c == 'e') {
        t = Chars(mag, std::chars_format::scientific, precision);
        if (s.alt && precision == 0)
            t.insert(t.begin() + 1, '.');
    } else {
        // %g: scientific when the exponent is below -4 or not below the precision.
        const int p = precision == 0 ? 1 : precision;
        const std::string sci = Chars(mag, std::chars_format::scientific, p - 1);
        // The exponent is read from the rounded text, so a carry counts. 9.9999996 with p = 6
        // gives 1.00000e+01, hence x = 1; the fixed form 10.0000 then strips to 10.
        const int x = std::atoi(sci.c_str() + sci.find('e') + 1);
        if (x < -4 || x >= p)
            t = sci;
        else
            t = Chars(mag, std::chars_format::fixed, p - 1 - x);
        if (!s.alt)
            StripZeros(t);
        else if (t.find('.') == std::string::npos) {
            // The point that # demands goes before an exponent if there is one: %#.1g gives "5."
            // for 5 and "1.e+10" for 1e10.
            const size_t e = t.find('e');
            t.insert(t.begin() + std::ptrdiff_t(e == std::string::npos ? t.size() : e), '.');
        }
    }
    QString body = QString::fromLatin1(t.data(), qsizetype(t.size()));
    if (upper)
        body = body.toUpper();
    Emit(out, s, SignOf(negative, s), body, true);
}

QString TextOf(const FormatArg* a)
{
    if (!a)
        return {};
    switch (a->kind) {
    case FormatArg::Kind::Text:
        return a->text.toString();
    case FormatArg::Kind::Narrow:
        // Null wide strings arrive here too, because MakeArg stores them as Narrow with a null
        // pointer.
        return a->narrow ? QString::fromUtf8(a->narrow) : QStringLiteral("(null)");
    case FormatArg::Kind::Int:
        if (a->isChar)
            return QString(QChar(char16_t(a->i)));
        return a->isUnsigned ? QString::number(uint64_t(a->i)) : QString::number(a->i);
    case FormatArg::Kind::Float:
        // This re-enters FormatText with a Float argument, which goes to FormatFloat, so the
        // recursion is one level deep.
        return FormatString(u"%g", a->d);
    case FormatArg::Kind::Pointer:
        return {};
    }
    return {};
}

void FormatOne(QString& out, const Conversion& s, Args& args)
{
    // A copy, because s is const and the %p case changes a flag.
    Conversion conv = s;
    switch (s.conv) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'f': case 'F': case 'e': case 'E':
    case 'g': case 'G': case 'c': case 'C': case 's': case 'S': case 'p':
        // FormatText has already taken the * arguments by now. "%*d" with a single argument spends
        // it on the width and prints nothing, not even padding.
        if (args.Remaining() == 0)
            return; // a missing argument prints nothing
        break;
    default:
        // An unknown letter prints nothing and leaves the arguments where they are.
        return;
    }
    switch (s.conv) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        FormatInteger(out, conv, args.Next());
        break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        FormatFloat(out, conv, args.Next());
        break;
    case 'c': case 'C': {
        const FormatArg* a = args.Next();
        QString body;
        // An integer is taken as a character code, so 65 prints A; other kinds give the first unit
        // of their text.
        if (a && a->kind == FormatArg::Kind::Int)
            body = QString(QChar(char16_t(a->i)));
        else if (a)
            body = TextOf(a).left(1);
        Emit(out, conv, {}, body, false);
        break;
    }
    case 's': case 'S': {
        QString body = TextOf(args.Next());
        // The precision counts UTF-16 units: %.3s of abcdef prints abc.
        if (conv.precision >= 0 && conv.precision < body.size())
            body.truncate(conv.precision);
        Emit(out, conv, {}, body, false);
        break;
    }
    case 'p': {
        const FormatArg* a = args.Next();
        const uint64_t v = a && a->kind == FormatArg::Kind::Pointer ? uint64_t(reinterpret_cast<uintptr_t>(a->pointer))
                           : a && a->kind == FormatArg::Kind::Int ? uint64_t(a->i) : 0;
        QString body = Digits(v, 16, true);
        // Digits returns 1 to 16 characters here, so the count cannot be negative. Address 0x1A2B
        // prints as 0000000000001A2B, without a prefix.
        body.prepend(QString(16 - body.size(), QLatin1Char('0')));
        conv.zero = false;
        Emit(out, conv, {}, body, false);
        break;
    }
    default:
        break;
    }
}
}

QString FormatText(QStringView f, const FormatArg* list, size_t count)
{
    QString out;
    out.reserve(f.size() + 16);
    Args args(list, count);
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar ch = f[i++];
        if (ch != QLatin1Char('%')) {
            out += ch;
            continue;
        }
        // Only two adjacent signs make a literal percent; "%5%" reaches FormatOne as an unknown
        // conversion.
        if (i < f.size() && f[i] == QLatin1Char('%')) {
            out += ch;
            ++i;
            continue;
        }
        Conversion s;
        // Flags may come in any order. A leading 0 is consumed here, so for %08d ReadNumber sees
        // only the 8.
        for (; i < f.size(); ++i) {
            const char16_t c = f[i].unicode();
            if (c == '-') s.left = true;
            else if (c == '+') s.plus = true;
            else if (c == ' ') s.space = true;
            else if (c == '#') s.alt = true;
            else if (c == '0') s.zero = true;
            else break;
        }
        if (i < f.size() && f[i] == QLatin1Char('*')) {
            ++i;
            s.width = args.NextInt();
            if (s.width < 0) {
                s.left = true;
                // The range is tested before negating, because -INT_MIN would overflow.
                s.width = s.width < -100000 ? 100000 : -s.width;
            }
        } else {
            s.width = ReadNumber(f, i);
        }
        if (i < f.size() && f[i] == QLatin1Char('.')) {
            ++i;
            if (i < f.size() && f[i] == QLatin1Char('*')) {
                ++i;
                const int p = args.NextInt();
                // A negative * precision counts as none given, so the default of the conversion
                // applies.
                s.precision = p < 0 ? -1 : (p > 100000 ? 100000 : p);
            } else {
                s.precision = ReadNumber(f, i);
            }
        }
        // Length modifiers do not matter: every argument knows its own type.
        while (i < f.size()) {
            const char16_t c = f[i].unicode();
            if (c == 'h' || c == 'l' || c == 'L' || c == 'z' || c == 'j' || c == 't' || c == 'w') {
                ++i;
            } else if (c == 'I') {
                ++i;
                if (i + 1 < f.size() && ((f[i] == QLatin1Char('6') && f[i + 1] == QLatin1Char('4')) ||
                                         (f[i] == QLatin1Char('3') && f[i + 1] == QLatin1Char('2'))))
                    i += 2;
            } else {
                break;
            }
        }
        if (i >= f.size())
            break; // a lone '%' at the end prints nothing
        s.conv = f[i++].unicode();
        FormatOne(out, s, args);
    }
    return out;
}
