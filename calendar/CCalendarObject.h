#pragma once
// The calendar page object (kind 3): one month of one year drawn as a title, a row of weekday
// names and a grid of day numbers inside a frame, with public holidays marked.
//
// The own fields are declared in the order the calendar's file record counts them (a text or
// a list counting as one word there): never reorder them without mapping the record again.
#include "core/CDiagramObject.h"
#include "platform/mfc/CStringArray.h"

#include <QDateTime>
#include <QString>

class CCalendarObject : public CDiagramObject {
public:
    CCalendarObject();
    // Every setting and the three lists of `src`, with a new identifier.
    CCalendarObject(const CCalendarObject& src);
    ~CCalendarObject() override;

    // Painting (CCalendarObjectDraw.cpp).
    // Paints nothing unless the year is 2009 or later and the month lies in 1..12.
    void Draw(CDC* pDC) override;
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    void DrawContent(CDC* pDC) override;
    // Handles only when the view is not exporting, the calendar is selected and the zoom's
    // integer part is 1.
    void DrawHandles(CDC* pDC);
    void DrawMonth(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pTexture, Gdiplus::Brush* pGradient,
                   Gdiplus::Pen* pPen, Gdiplus::Brush* pFill, Gdiplus::Brush* pTitleBar);

    // Date rules.
    // Days of the month: 0 outside 1..12, February 29 in leap years.
    static int32_t GetDaysInMonth(int32_t year, int32_t month);
    // "January" .. "December" for 1..12, empty otherwise.
    static CString GetMonthName(int32_t month);
    // The weekday of the first day of the month, 1 Sunday .. 7 Saturday; -1 when the date lies
    // outside the convertible range.
    static int32_t GetFirstWeekday(int32_t year, int32_t month);
    // The grid column (1..7) of the month's first day, -1 when it has none.
    int32_t GetFirstColumn() const;
    BOOL IsHoliday(int32_t day, int32_t month) const;
    // The month's name: the own name when own names are used and the list holds it, else the
    // built-in English name.
    CString MonthNameOf(int32_t month) const;
    // The title: the month name, with a blank and the year when asked for.
    CString GetTitle() const;
    // The name shown in weekday column 0..6.
    CString GetWeekdayName(int32_t column) const;

    // Centre point and colours of the path-gradient body (fill type 3).
    void SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, Gdiplus::RectF* pRect, Gdiplus::ARGB* pSurround,
                           int32_t count) override;

    int32_t m_nYear = 2009;
    int32_t m_nMonth = 1;
    CStringArray m_astrMonthNames;     // own names, entry 0 January
    CStringArray m_astrWeekdayNames;   // own names, entry 0 Monday .. 6 Sunday
    CStringArray m_astrHolidays;       // "January-1" and the like
    COLORREF m_clrDayText = 0;
    COLORREF m_clrTitleText = 0;
    COLORREF m_clrWeekdayText = 0;
    COLORREF m_clrWeekdayBar = RGB(209, 218, 229);
    COLORREF m_clrHoliday = RGB(209, 218, 229);
    COLORREF m_clrTitleBar = RGB(214, 228, 248);
    BOOL m_bTitleBarTransparent = TRUE;
    BOOL m_bWeekdayBarTransparent = FALSE;
    BOOL m_bHolidayAsTextColor = FALSE;
    BOOL m_bCustomNames = FALSE;
    BOOL m_bTitleWithYear = FALSE;
    int32_t m_nWeekdayNameStyle = 0;
    BOOL m_bSundayFirst = FALSE;
    BOOL m_bDayTextUpLeft = FALSE;
    BOOL m_bTitleOutsideGrid = FALSE;
    BOOL m_bTitleItalic = FALSE;
    BOOL m_bTitleBold = FALSE;
    BOOL m_bWeekdayItalic = FALSE;
    BOOL m_bWeekdayBold = FALSE;
    BOOL m_bDayItalic = FALSE;
    BOOL m_bDayBold = FALSE;
    CString m_strDayFont = CString("Arial");
    CString m_strTitleFont = CString("Arial");
    CString m_strWeekdayFont = CString("Arial");
    int32_t m_nTitleFontSize = 14;
    int32_t m_nWeekdayFontSize = 11;
    int32_t m_nDayFontSize = 10;
    int32_t m_nFrameShape = 2;

private:
    // Pen, brushes and DrawMonth, shared by the screen and the given-surface paints.
    void PaintMonth(Gdiplus::Graphics* pGraphics);
    // The tiled texture of the texture file, loaded again only when the path or the file's
    // modification time changes; null when there is none or it cannot be read.
    Gdiplus::TextureBrush* TextureForPaint();
    // The body outline of frame shapes 1, 2 and 4 within `rc`, rotated.
    void BuildBodyPath(Gdiplus::GraphicsPath* pPath, const CRect& rc) const;
    void RotatePath(Gdiplus::GraphicsPath* pPath, const CRect& rc) const;
    void FillRectBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc);
    void FillRoundBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc);
    void FillGridBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc);
    void FillBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc);
    void DrawRectFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc);
    void DrawRoundFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc);
    void DrawGridFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc);
    void DrawFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc);
    void FillTitleBar(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc);
    // The rectangle everything after the body is painted in: the bounds, displaced by the
    // drop shadow's direction when the shadow effect is on.
    CRect BodyRect() const;

    QString m_textureKeyPath;
    QDateTime m_textureKeyTime;
};
