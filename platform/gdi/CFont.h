#pragma once
// MFC-style font from a logical font.
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiFont.h"

class CDC;

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, const QString& faceName);
    // A font of `pointSize` tenths of a point at pDC's vertical resolution (the screen's 96
    // without a DC), its height given in pDC's logical units.
    BOOL CreatePointFont(int pointSize, const QString& faceName, CDC* pDC = nullptr);

    HFONT GetFont() const { return dynamic_cast<HFONT>(m_hObject); }
    operator HFONT() const { return GetFont(); }
    int GetLogFont(LOGFONT* logFont) const;
};

// Copies a face name into a LOGFONT, cut to 31 characters and terminated.
void SetLogFontFaceName(LOGFONT* logFont, const QString& faceName);
