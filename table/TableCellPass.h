#pragma once
// What the text passes of the grid designs share: the fonts of one pass made once each, the
// fill of a filled cell, and one cell's symbol or text in its rectangle.
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

class CTableObject;
struct TableCellRecord;
namespace Gdiplus {
class Graphics;
}

// The fonts of one pass, made once each.
class PassFonts {
public:
    const Gdiplus::Font* Get(const QString& face, float size, int32_t style);

private:
    std::map<std::tuple<QString, float, int32_t>, std::unique_ptr<Gdiplus::Font>> m_fonts;
};

// A stored style code (1 bold, 2 italic, 3 both) as a font style; other values regular.
int32_t TableFontStyle(int32_t code);
// The style of a face's bold and italic switches.
int32_t TableFaceStyle(BOOL bold, BOOL italic);

// A text in its rectangle in an opaque colour; nothing for an empty text.
void DrawTableText(Gdiplus::Graphics* g, const QString& s, const Gdiplus::Font* font, const Gdiplus::RectF& r,
                   const Gdiplus::StringFormat& f, COLORREF color);

// The whole-unit rectangle of a filled cell, filled and outlined.
void FillTableCell(Gdiplus::Graphics* g, const Gdiplus::RectF& r, COLORREF fill, const Gdiplus::Pen& pen);

// What every cell of a text pass is drawn with: the cell font, its sizes and styles, the
// outline pen of filled cells, and the font and colour of a cell without a style of its own.
struct TableCellPass {
    // The table's own cell font and colour for plain texts.
    explicit TableCellPass(const CTableObject& t);
    // Plain texts in the cell face with these bold and italic switches, in `plainColor`.
    TableCellPass(const CTableObject& t, BOOL bold, BOOL italic, COLORREF plainColor);
    PassFonts fonts;
    QString face;
    float size;
    const Gdiplus::Font* defaultFont;
    Gdiplus::Pen pen;
    COLORREF defaultColor;
};

// Whether the cell is drawn as a plain text: no symbol and no style, colour, underline or
// size of its own.
bool IsPlainTableCell(const TableCellRecord& c);

// One cell in its rectangle: its fill, then its symbol, or its text in the pass's font, or in
// its own style and colour when it has one.
void DrawTableCell(Gdiplus::Graphics* g, TableCellPass& pass, const TableCellRecord& c, const Gdiplus::RectF& r,
                   const Gdiplus::StringFormat& format);
