// HTML text: the BODY of the text's HTML document drawn by the HTML renderer.
#include "text/CTextObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/mfc/AfxMessageBox.h"
#include "text/CXHtmlDraw.h"

namespace {

// The settings record of the text object's HTML text.
HtmlDrawSettings SettingsOf(const CTextObject& t)
{
    HtmlDrawSettings s;
    s.m_clrText = t.m_clrLine;
    s.m_clrBackground = t.m_clrFill;
    s.m_bTransparent = TRUE;
    s.m_bBold = t.m_bBold;
    s.m_bItalic = t.m_bItalic;
    s.m_nUnderline = t.m_bUnderline;
    // HTML text is always near-aligned, whatever the object's alignment.
    s.m_nAlign = 0;
    s.m_rcDraw = t.m_rcBounds;
    s.m_fPenWidth = t.m_fLineWidth;
    s.m_nFontSize = t.m_nFontSize;
    s.m_pszFontFace = t.m_strFontFace.ToQString();
    s.m_fLineSpacing = t.m_fLineSpacing;
    s.m_bParagraphIndent = t.m_bParagraphIndent;
    s.m_nParagraphIndent = t.m_nParagraphIndent;
    s.m_nFirstLineIndent = t.m_nFirstLineIndent;
    s.m_bFirstLineIndent = t.m_bFirstLineIndent;
    s.m_bParagraphSpacing = t.m_bParagraphSpacing;
    s.m_fParagraphSpacing = t.m_fParagraphSpacing;
    return s;
}

} // namespace

bool CTextObject::IsHtmlTextTooLong() const
{
    return m_nTextMode == 3 && m_strText.GetLength() >= kMaxHtmlText;
}

void CTextObject::ReportHtmlTextTooLong()
{
    AfxMessageBox(CString("The text is too long to be drawn in HTML format, please make it shorter."));
}

void CTextObject::SetHtmlText(const CString& html)
{
    m_strText = html;
    m_nTextMode = 3;
    if (IsHtmlTextTooLong())
        ReportHtmlTextTooLong();
}

void CTextObject::DrawHtmlText(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    if (m_rcBounds.Width() < 150)
        m_rcBounds.right = m_rcBounds.left + 150;
    // The user hears of a text too long to draw when it is set or read, not on every paint.
    if (m_strText.GetLength() >= kMaxHtmlText)
        return;
    HtmlDrawSettings settings = SettingsOf(*this);
    const QString& text = m_strText.ToQString();
    // Only what lies between the upper-case BODY markers is drawn.
    const qsizetype b = text.indexOf(QStringLiteral("<BODY>"));
    const qsizetype e = text.indexOf(QStringLiteral("</BODY>"));
    if (b >= 0 && e - b - 6 > 0) {
        CXHtmlDraw renderer;
        renderer.DrawHtml(settings, *pGraphics, text.mid(b + 6, e - b - 6));
    }
    if (m_bBorder) {
        Gdiplus::Pen pen(Gdiplus::Color(OpaqueColor(m_clrLine)), m_fLineWidth > 0 ? m_fLineWidth : 1.0f);
        pen.SetLineJoin(Gdiplus::LineJoinRound);
        pGraphics->DrawRectangle(&pen, Gdiplus::RectF(float(m_rcBounds.left), float(m_rcBounds.top),
                                                      float(m_rcBounds.Width()), float(m_rcBounds.Height())));
    }
}
