#pragma once
// Code-to-Unicode tables of the Windows symbol faces (Symbol, Wingdings, Wingdings 2 and 3,
// Webdings). Their characters are drawn with the Unicode characters of an installed face;
// never with the faces' own outlines.
#include <QString>

namespace Gdiplus {

class SymbolFaceMap {
public:
    enum class Face { None, Symbol, Wingdings, Wingdings2, Wingdings3, Webdings };

    // The symbol face a family name names (case-insensitive), or None.
    static Face FaceOf(const QString& name);
    // The Unicode character drawing `code` of `face`; 0 draws nothing. Codes in the private
    // range U+F020..U+F0FF stand for 0x20..0xFF; other codes above 0xFF are already Unicode.
    static char32_t Map(Face face, char32_t code);
};

} // namespace Gdiplus
