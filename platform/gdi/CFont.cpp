#include "platform/gdi/CFont.h"

#include "platform/gdi/CDC.h"
#include "platform/mfc/MulDiv.h"

void SetLogFontFaceName(LOGFONT* logFont, const QString& faceName)
{
    const int n = std::min<int>(int(faceName.size()), 31);
    for (int i = 0; i < 32; ++i)
        logFont->lfFaceName[i] = i < n ? char16_t(faceName[i].unicode()) : u'\0';
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    return Adopt(new GdiFont(*logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const QString& faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    SetLogFontFaceName(&lf, faceName);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, const QString& faceName, CDC* pDC)
{
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    int height = MulDiv(dpi > 0 ? dpi : 96, pointSize, 720);
    if (pDC) {
        // The device height in the DC's logical units.
        CPoint points[2] = {CPoint(0, height), CPoint(0, 0)};
        pDC->DPtoLP(points, 2);
        height = points[0].y - points[1].y;
    }
    LOGFONT lf;
    lf.lfHeight = -std::abs(height);
    SetLogFontFaceName(&lf, faceName);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    const HFONT font = GetFont();
    if (!font || !logFont)
        return 0;
    *logFont = font->GetLogFont();
    return int(sizeof(LOGFONT));
}
