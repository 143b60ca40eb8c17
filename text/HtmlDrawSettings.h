#pragma once
// What a text object hands the HTML renderer: colours, the frame, the base font and the
// paragraph settings. The renderer writes back the first-line indent it measured, the
// underline count, whether a link was closed and the address of the last link.
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QString>

#include <cstdint>

struct HtmlDrawSettings {
    COLORREF m_clrText = COLORREF(-1);
    COLORREF m_clrAnchor = 0xFF0000;
    COLORREF m_clrBackground = COLORREF(-1);
    // Kept in the colour state, never painted.
    COLORREF m_clrTextBackground = COLORREF(-1);
    // When FALSE the renderer fills and outlines its rectangle.
    BOOL m_bTransparent = TRUE;
    // The style of the small font of subscripts and superscripts.
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    int32_t m_nUnderline = 0;
    BOOL m_bAnchorVisited = FALSE;
    // 0 near, 1 centre, 2 far; 72 also drops the font's underline.
    int32_t m_nAlign = 0;
    QString m_pszUrl;
    CRect m_rcDraw;
    float m_fPenWidth = 1.0f;
    COLORREF m_clrBorder = 0xFF0000;
    BOOL m_bNoBorder = FALSE;
    // Em size in pixels.
    int32_t m_nFontSize = 16;
    QString m_pszFontFace;
    float m_fLineSpacing = 1.0f;
    BOOL m_bParagraphIndent = FALSE;
    int32_t m_nParagraphIndent = 20;
    int32_t m_nFirstLineIndent = 36;
    BOOL m_bFirstLineIndent = TRUE;
    BOOL m_bParagraphSpacing = FALSE;
    // Extra space before a paragraph, in line heights.
    float m_fParagraphSpacing = 1.0f;
};
