#pragma once
// Colour values of HTML font tags: "r,g,b", "#RRGGBB", or a name from the table of the 140
// keyword colours and 39 Windows system colours, looked up without regard to case. A system
// colour is stored as its index with the top bit set and read from the system when used.
#include "platform/mfc/Colorref.h"

#include <QString>

#include <span>

class CXNamedColors {
public:
    struct NamedColor {
        const char* name;
        COLORREF value;
    };
    static constexpr COLORREF kSystemColorFlag = 0x80000000u;

    CXNamedColors() = default;
    explicit CXNamedColors(const QString& value) { ParseColor(value); }

    // Sets the colour from a value text; 0 (black) when nothing matches.
    void ParseColor(const QString& value);
    // The colour as a COLORREF, a system colour read through GetSysColor.
    COLORREF GetRGB() const;
    bool IsSystemColor() const { return (m_color & kSystemColorFlag) != 0; }

    // The table in its order: the keyword colours A to Z, then the system colours.
    static std::span<const NamedColor> Table();

    COLORREF m_color = 0;
};
