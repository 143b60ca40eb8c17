#pragma once
// A type-safe printf in the C locale for the wide format strings the system writes.
// Each argument carries its own type, so a conversion never reads the wrong thing:
// %d with a double truncates it, %f with an int widens it, a missing argument prints
// nothing. In these wide formats %s and %S both take any string argument, %c a UTF-16 unit.
// Flags - + space # 0, width and precision (numbers or *), length modifiers (h l ll I64 L
// hh z j t) are read and the modifiers ignored; conversions d i u o x X c C s S f F e E g G
// p and %%.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <string>
#include <concepts>
#include <type_traits>

struct FormatArg {
    enum class Kind { Int, Float, Text, Narrow, Pointer };
    Kind kind = Kind::Int;
    int64_t i = 0;        // Int: the value as passed (sign-extended)
    int bits = 32;        // Int: width after C's promotions (32 or 64)
    bool isUnsigned = false;
    bool isChar = false;  // Int: passed as a character (QChar, char16_t)
    double d = 0.0;       // Float
    QStringView text;     // Text
    const char* narrow = nullptr; // Narrow (UTF-8), may be null
    const void* pointer = nullptr;
};

// Formats with the given arguments; never reads past `count`.
QString FormatText(QStringView format, const FormatArg* args, size_t count);

namespace format_detail {
template <class T>
FormatArg MakeArg(const T& value)
{
    using U = std::remove_cv_t<T>;
    FormatArg a;
    if constexpr (std::is_same_v<U, QChar>) {
        a.i = value.unicode();
        a.isChar = true;
    } else if constexpr (std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>) {
        a.i = int64_t(value);
        a.isChar = true;
    } else if constexpr (std::is_enum_v<U>) {
        return MakeArg(std::underlying_type_t<U>(value));
    } else if constexpr (std::is_integral_v<U>) {
        a.i = int64_t(value);
        a.bits = sizeof(U) > 4 ? 64 : 32;
        // Types narrower than int promote to int, so only wide unsigned ones stay unsigned.
        a.isUnsigned = std::is_unsigned_v<U> && sizeof(U) >= 4;
    } else if constexpr (std::is_floating_point_v<U>) {
        a.kind = FormatArg::Kind::Float;
        a.d = double(value);
    } else if constexpr (std::is_pointer_v<U>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        if constexpr (std::is_same_v<P, char16_t>) {
            a.kind = FormatArg::Kind::Text;
            a.text = value ? QStringView(value) : QStringView();
            if (!value)
                a.kind = FormatArg::Kind::Narrow; // prints "(null)"
        } else if constexpr (std::is_same_v<P, char>) {
            a.kind = FormatArg::Kind::Narrow;
            a.narrow = value;
        } else {
            a.kind = FormatArg::Kind::Pointer;
            a.pointer = static_cast<const void*>(value);
        }
    } else if constexpr (std::is_array_v<T>) {
        return MakeArg(static_cast<const std::remove_extent_t<T>*>(value));
    } else if constexpr (std::is_same_v<U, QString>) {
        a.kind = FormatArg::Kind::Text;
        a.text = value;
    } else if constexpr (std::is_same_v<U, QStringView>) {
        a.kind = FormatArg::Kind::Text;
        a.text = value;
    } else if constexpr (std::is_same_v<U, std::string>) {
        a.kind = FormatArg::Kind::Narrow;
        a.narrow = value.c_str();
    } else if constexpr (requires { { value.ToQString() } -> std::same_as<const QString&>; }) {
        a.kind = FormatArg::Kind::Text;
        a.text = value.ToQString();
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        a.kind = FormatArg::Kind::Pointer;
    } else {
        static_assert(sizeof(T) == 0, "type not supported by FormatText");
    }
    return a;
}
}

// FormatText with arguments of any supported type.
template <class... Args>
QString FormatString(QStringView format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return FormatText(format, nullptr, 0);
    } else {
        const FormatArg list[] = {format_detail::MakeArg(args)...};
        return FormatText(format, list, sizeof...(Args));
    }
}
