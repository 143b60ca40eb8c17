#pragma once
// The user's settings that a page view reads from the profile when it is built. They are
// plain globals of the UI thread, shared with the object constructors and the options.
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

constexpr int kSeriesColorCount = 12;
constexpr int kUndoCapacity = 20;
constexpr int kMinUndoSteps = 2;

// The valid range of a numeric setting: values outside it are brought to the nearest end
// both when a setting is loaded and when an options page stores it.
struct SettingRange {
    int lower;
    int upper;
    constexpr int Clamp(int value) const { return value < lower ? lower : (value > upper ? upper : value); }
};

inline constexpr SettingRange kGridSizeRange{5, 100};
inline constexpr SettingRange kBrushSmoothRange{1, 100};
inline constexpr SettingRange kWallThicknessRange{2, 50};
inline constexpr SettingRange kUndoStepsRange{kMinUndoSteps, kUndoCapacity};
inline constexpr SettingRange kPasteOffsetRange{0, 100};
inline constexpr SettingRange kAutoSaveMinutesRange{1, 1440};
inline constexpr SettingRange kArrowHeadWidthRange{1, 30};
inline constexpr SettingRange kArrowHeadHeightRange{2, 50};
// Ruler units: pixel, millimeter, centimeter, inch, meter.
inline constexpr SettingRange kRulerTypeRange{0, 4};
// The drawing scale is a divisor: never zero or negative.
inline constexpr SettingRange kScaleRange{1, 50000};

struct SeriesColor {
    COLORREF color;
    COLORREF lighter;
};

extern COLORREF g_clrDefaultOutline;
extern COLORREF g_clrTableBackground;
extern COLORREF g_clrTableColHeading;
extern COLORREF g_clrTableRowHeading;
extern COLORREF g_clrTableRowFill1;
extern COLORREF g_clrTableRowFill2;
extern SeriesColor g_aSeriesColors[kSeriesColorCount];
extern int g_nTableShadow;
extern int g_nTableColumnAlignment;
extern int g_nBrushSmooth;
extern int g_nBrushWidth;
extern int g_nCalendarWidth;
extern int g_nCalendarHeight;
extern int g_nCalendarHGap;
extern int g_nCalendarVGap;
extern int g_nArrowHeadWidth;
extern int g_nArrowHeadHeight;
extern BOOL g_bAutoConnector;
extern CString g_strFontFace;
extern int g_nFontSize;
extern int g_nUndoSteps;
extern int g_nPasteOffsetX;
extern int g_nPasteOffsetY;
extern int g_nSmearBrushWidth;
extern BOOL g_bDynamicGuideline;
extern int g_nScreenAngle;
extern int g_nScreenDistance;
extern int g_nRulerType;
extern int g_nScale;
extern int g_nWallThickness;
// Autosave: the folder of the copies and whether a save of a titled document also writes a
// copy (the period, g_nAutoSaveMinutes, belongs to the main frame's timer).
extern CString g_strAutoSavePath;
extern BOOL g_bAutoSaveAfterChange;

// The default series colours, in order.
extern const COLORREF kDefaultSeriesColors[kSeriesColorCount];

// COLOR_SERIES1..12 with their lighter shades (lightness +60 for series 1 to 3, +40 after,
// wrapping modulo 256 as the shade rule has always done).
void LoadSeriesColors();
// The lighter shade of series `index` (0-based) of `color`.
COLORREF LighterSeriesColor(int index, COLORREF color);
// Sets the undo limit, clamped to 2..20.
void SetUndoSteps(int steps);
// A colour kept as three keys of section "SETTING", one channel in the low byte of each
// (255 when missing).
COLORREF ChannelsFromProfile(const QString& red, const QString& green, const QString& blue);
void WriteChannelsToProfile(const QString& red, const QString& green, const QString& blue, COLORREF color);
