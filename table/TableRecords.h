#pragma once
// The records of a table's three arrays and its two lists. The row, column and cell records
// have a fixed size and are stored in the document as they are; their texts are fixed
// UTF-16 arrays written only through CopyToFixed, which truncates.
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QString>

#include <cstdint>

constexpr int kTableNameChars = 255;
constexpr int kTableCellTextChars = 512;

// Copies `text` into a fixed array of `capacity` units: at most capacity - 1 units, then a
// terminator; the rest of the array is cleared.
void CopyToFixed(char16_t* target, int capacity, const QString& text);
template <int N>
void CopyToFixed(char16_t (&target)[N], const QString& text)
{
    CopyToFixed(target, N, text);
}
template <int N>
void CopyToFixed(char16_t (&target)[N], const CString& text)
{
    CopyToFixed(target, N, text.ToQString());
}
// The text of a fixed array: the units up to the first terminator.
QString FixedText(const char16_t* text, int capacity);
template <int N>
QString FixedText(const char16_t (&text)[N])
{
    return FixedText(text, N);
}

struct TableRowRecord {
    float fHeight = 0.0f;
    int32_t nSubType = 0;
    BOOL bHighlight = FALSE;
    char16_t szName[kTableNameChars] = {};
    char16_t szMajor[kTableNameChars] = {};
    int32_t nHeadingStyle = 0;
    COLORREF clrHeadingText = 0;
};

struct TableColumnRecord {
    float fWidth = 0.0f;
    int32_t nSubType = 0;
    int32_t nAlign = 0;
    BOOL bHighlight = FALSE;
    char16_t szName[kTableNameChars] = {};
    char16_t szMajor[kTableNameChars] = {};
    int32_t nHeadingStyle = 0;
    COLORREF clrHeadingText = 0;
};

struct TableCellRecord {
    int32_t nStyle = 0;
    COLORREF clrText = 0;
    COLORREF clrFill = 0xFFFFFF;
    char16_t szText[kTableCellTextChars] = {};
    BOOL bFill = FALSE;
    int32_t nAlign = 0;
    int32_t nVAlign = 1;
    BOOL bOwnAlign = FALSE;
    BOOL bUnderline = FALSE;
    BOOL bSymbol = FALSE;
    int32_t nSymbolFont = 0;
    int32_t nCharCode = 0;
    int32_t nSymbolSize = 0;
    int32_t nRow = 0;
    int32_t nColumn = 0;
};

// One merged range of cells.
class MergedCell : public CObject {
public:
    MergedCell() = default;
    ~MergedCell() override = default;

    int32_t m_nStyle = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrFill = 0xFFFFFF;
    int32_t m_nAlign = 1;
    int32_t m_nVAlign = 1;
    int32_t m_nFontSize = 10;
    int32_t m_nSymbolSize = 0;
    CString m_strText;
    BOOL m_bFill = FALSE;
    BOOL m_bUnderline = FALSE;
    int32_t m_nFirstRow = -1;
    int32_t m_nFirstColumn = -1;
    int32_t m_nLastRow = -1;
    int32_t m_nLastColumn = -1;
};

// One piece of a split cell; the defaults are those a piece read from a file starts with.
class SplitCell : public CObject {
public:
    SplitCell() = default;
    ~SplitCell() override = default;

    int32_t m_nStyle = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrFill = 0xFFFFFF;
    CString m_strText;
    int32_t m_nAlign = 1;
    int32_t m_nVAlign = 1;
    int32_t m_nFontSize = 10;
    BOOL m_bFill = FALSE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bLast = FALSE;
    int32_t m_nOrientation = 0;
    BOOL m_bSymbol = FALSE;
    int32_t m_nSymbolFont = 0;
    int32_t m_nCharCode = 0;
    int32_t m_nSymbolSize = 0;
    int32_t m_nRow = -1;
    int32_t m_nColumn = -1;
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
};
