#include "core/ViewSettings.h"

#include "core/ColorHelpers.h"
#include "core/ViewProfileKeys.h"
#include "platform/mfc/FormatText.h"
#include "platform/mfc/Profile.h"


COLORREF g_clrDefaultOutline = 0;
COLORREF g_clrTableBackground = 0xFFFFFF;
COLORREF g_clrTableColHeading = 0xE6E0B0;
COLORREF g_clrTableRowHeading = 0xE6E0B0;
COLORREF g_clrTableRowFill1 = 9985324;
COLORREF g_clrTableRowFill2 = 2764187;
SeriesColor g_aSeriesColors[kSeriesColorCount] = {};
int g_nTableShadow = 0;
int g_nTableColumnAlignment = 0;
int g_nBrushSmooth = 30;
int g_nBrushWidth = 8;
int g_nCalendarWidth = 150;
int g_nCalendarHeight = 120;
int g_nCalendarHGap = 0;
int g_nCalendarVGap = 0;
int g_nArrowHeadWidth = 8;
int g_nArrowHeadHeight = 4;
BOOL g_bAutoConnector = TRUE;
CString g_strFontFace = CString("Arial");
int g_nFontSize = 16;
int g_nUndoSteps = 10;
int g_nPasteOffsetX = 10;
int g_nPasteOffsetY = 10;
int g_nSmearBrushWidth = 20;
BOOL g_bDynamicGuideline = FALSE;
int g_nScreenAngle = 0;
int g_nScreenDistance = 0;
int g_nRulerType = 0;
int g_nScale = 1;
int g_nWallThickness = 6;
CString g_strAutoSavePath;
BOOL g_bAutoSaveAfterChange = TRUE;

const COLORREF kDefaultSeriesColors[kSeriesColorCount] = {
    0x0000EA, 0x61C100, 0x00E6E6, 0xAE5700, 0x17AA94, 0x757500,
    0x7D415D, 0xA08727, 0x1D6CCB, 0x359576, 0x2A2D9B, 0x985D2C,
};

COLORREF LighterSeriesColor(int index, COLORREF color)
{
    // The HLS helpers work on 0x00RRGGBB; series colours are COLORREFs.
    const int32_t rgb = (int32_t(GetRValue(color)) << 16) | (int32_t(GetGValue(color)) << 8) | GetBValue(color);
    const int32_t hls = RGBToHLS(rgb);
    const int step = index < 3 ? 60 : 40;
    const int32_t lighter = (hls & ~0xFF) | ((hls + step) & 0xFF);
    const int32_t back = HLSToRGB(lighter);
    return RGB((back >> 16) & 0xFF, (back >> 8) & 0xFF, back & 0xFF);
}

void LoadSeriesColors()
{
    for (int i = 0; i < kSeriesColorCount; ++i) {
        const QString key = FormatString(ViewKey::SeriesColorFormat, i + 1);
        const COLORREF c = COLORREF(GetProfileInt(kSectionSetting, key, int32_t(kDefaultSeriesColors[i])));
        g_aSeriesColors[i] = {c, LighterSeriesColor(i, c)};
    }
}

void SetUndoSteps(int steps)
{
    g_nUndoSteps = kUndoStepsRange.Clamp(steps);
}

COLORREF ChannelsFromProfile(const QString& red, const QString& green, const QString& blue)
{
    // Each key holds one channel in its low byte.
    return RGB(GetProfileInt(kSectionSetting, red, 255) & 0xFF, GetProfileInt(kSectionSetting, green, 255) & 0xFF,
               GetProfileInt(kSectionSetting, blue, 255) & 0xFF);
}

void WriteChannelsToProfile(const QString& red, const QString& green, const QString& blue, COLORREF color)
{
    WriteProfileInt(kSectionSetting, red, GetRValue(color));
    WriteProfileInt(kSectionSetting, green, GetGValue(color));
    WriteProfileInt(kSectionSetting, blue, GetBValue(color));
}
