// Painting of the calendar: body, title bar, title, weekday row and day numbers.
#include "calendar/CCalendarObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"

#include <QFileInfo>


using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// The flags combine as bits, so bold and italic together give bold italic, and neither gives 0,
// the regular style.
int32_t FontStyleOf(BOOL bold, BOOL italic)
{
    return (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0);
}

// Forces alpha to 255 for lines, bars and text. The fill brushes in PaintMonth take their alpha
// from members instead.
Color Opaque(COLORREF c) { return Color::FromCOLORREF(c, 255); }

}

// ---------------------------------------------------------------- the three paints

void CCalendarObject::Draw(CDC* pDC)
{
    // The year limit holds for this entry point only. DrawContent and DrawToGraphics can be called
    // directly, and there the month test in DrawMonth is what stops a bad value.
    if (!pDC || m_nYear < 2009 || m_nMonth < 1 || m_nMonth > 12)
        return;
    DrawContent(pDC);
    DrawHandles(pDC);
}

void CCalendarObject::DrawContent(CDC* pDC)
{
    if (!pDC)
        return;
    Gdiplus::Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    // The clip has to be set before PaintMonth, since it only limits what is drawn after it.
    ClipToPageClip(graphics, m_rcBounds);
    PaintMonth(&graphics);
}

// Paints with whatever smoothing, text hint and clip the caller has set on its Graphics; unlike
// DrawContent it changes none of them.
void CCalendarObject::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics)
        PaintMonth(pGraphics);
}

void CCalendarObject::DrawHandles(CDC* pDC)
{
    // Handles are an editing aid, so output renders and unselected calendars get none. A grouped
    // calendar shows them around the group's rectangle, not its own.
    if (!pDC || !g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    // Shown at every zoom, on the pixels where the page takes a press on them.
    CMyRectTracker tracker(m_bGrouped ? m_rcGroup : m_rcBounds, CRectTracker::resizeOutside);
    tracker.m_nHandleStyle = 8;
    tracker.DrawHandlesOnDevice(pDC);
}

Gdiplus::TextureBrush* CCalendarObject::TextureForPaint()
{
    const QString path = m_strTextureFile.ToQString();
    const QFileInfo info(path);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    // The brush is kept between paints and reloaded when the path or the file's modification time
    // changes. A missing file has a null time, so its later appearance also triggers a reload.
    // While the brush is null, each call tries again.
    if (!m_pTextureBrush || path != m_textureKeyPath || modified != m_textureKeyTime) {
        m_textureKeyPath = path;
        m_textureKeyTime = modified;
        ReloadTexture();
    }
    return m_pTextureBrush;
}

// Builds the pen and the brushes from the members and hands them to DrawMonth. They live on this
// stack frame, except the texture brush, which stays with the object.
void CCalendarObject::PaintMonth(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    Gdiplus::SolidBrush fill(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    Gdiplus::SolidBrush titleBar(Opaque(m_clrTitleBar));
    // A texture fill that names no file falls back to no fill for good. One whose file is
    // missing on this machine is only skipped: the next save keeps the file's name.
    if (m_nFillType == FILL_TEXTURE && m_strTextureFile.IsEmpty()) {
        m_nFillType = 0;
        m_bFilled = FALSE;
    }
    // This may be null although the fill type is texture; FillBody then paints no body, and the
    // outline is still drawn.
    Gdiplus::TextureBrush* texture = m_nFillType == FILL_TEXTURE ? TextureForPaint() : nullptr;

    const CRect& b = m_rcBounds;
    const RectF area(float(b.left), float(b.top), float(b.Width()), float(b.Height()));
    Color top = Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha);
    Color bottom = Color::FromCOLORREF(m_clrFill, m_byFillAlpha);
    // Style 2 runs the other way: m_clrFill at the top and m_clrFill2 at the bottom, each with its
    // own alpha.
    if (m_nGradientStyle == 2)
        std::swap(top, bottom);
    Gdiplus::LinearGradientBrush gradient(area, top, bottom, Gdiplus::LinearGradientModeVertical);
    // The gradient is laid out over m_rcBounds, while a shadow can move the body off that area;
    // tiling defines the colour there by repeating the gradient.
    gradient.SetWrapMode(Gdiplus::WrapModeTile);
    gradient.SetGammaCorrection(TRUE);
    // The two members are percentages. A factor of 0 means the top colour and 1 the bottom one.
    // With 50 and 25, style 3 is a quarter of the way to the bottom colour halfway down; style 4
    // goes 1, 0.25, 0, so it starts with the bottom colour. The positions must begin at 0 and end
    // at 1.
    if (m_nGradientStyle == 3 || m_nGradientStyle == 4) {
        const float p = float(m_nGradientMid1) / 100.0f;
        const float f = float(m_nGradientMid2) / 100.0f;
        const float positions[] = {0.0f, p, 1.0f};
        const float factors3[] = {0.0f, f, 1.0f};
        const float factors4[] = {1.0f, f, 0.0f};
        gradient.SetBlend(m_nGradientStyle == 3 ? factors3 : factors4, positions, 3);
    }
    DrawMonth(pGraphics, texture, &gradient, &pen, &fill, &titleBar);
}

// ---------------------------------------------------------------- bodies and frames

CRect CCalendarObject::BodyRect() const
{
    // The shadow fills the full bounds, and the body is moved off it. With offsets 4 and 3,
    // direction 1 moves the body 4 left and 3 up, so the shadow shows at the right and bottom.
    CRect rc = m_rcBounds;
    if (m_nEffect != 2 || m_nFrameShape == 0)
        return rc;
    const int32_t x = m_nShadowOffsetX, y = m_nShadowOffsetY;
    switch (m_nShadowDir) {
    case 1: rc.OffsetRect(-x, -y); break;
    case 2: rc.OffsetRect(x, y); break;
    case 3: rc.OffsetRect(x, -y); break;
    case 4: rc.OffsetRect(-x, y); break;
    // Shrinks the body instead of moving it, so the shadow shows on all four sides: offsets 4 and
    // 3 take 8 off the width and 6 off the height.
    case 5: rc.DeflateRect(x, y); break;
    default: break;
    }
    return rc;
}

void CCalendarObject::RotatePath(GraphicsPath* pPath, const CRect& rc) const
{
    if (m_nRotation == 0)
        return;
    Gdiplus::Matrix m;
    // Turns the path by degrees about the centre of rc, so the body stays centred where it was.
    m.RotateAt(float(m_nRotation), Gdiplus::PointF(float(rc.left + rc.right) / 2.0f, float(rc.top + rc.bottom) / 2.0f));
    pPath->Transform(&m);
}

// Gives the fill, the shadow and the outlines of shapes 1 and 2 the same geometry. A change here
// moves them together.
void CCalendarObject::BuildBodyPath(GraphicsPath* pPath, const CRect& rc) const
{
    const int32_t L = rc.left, T = rc.top, W = rc.Width(), H = rc.Height();
    // The height is split into nine rows: two for the title, one for the weekdays and six for the
    // weeks. The division drops the remainder, so up to 8 pixels are left over at the bottom.
    const int32_t R = H / 9;
    switch (m_nFrameShape) {
    case 1:
        pPath->AddRectangle(Gdiplus::Rect(L, T, W, H));
        break;
    case 2: {
        // The corner circles have a diameter of a tenth of the height, cut to whole pixels: 185
        // gives 18. AddArc joins each arc to the one before with a straight line, so the sides
        // need no calls of their own.
        const float d = float(TruncToInt(float(H) * 0.1f));
        pPath->AddArc(float(L), float(T), d, d, 180.0f, 90.0f);
        pPath->AddArc(float(L + W) - d, float(T), d, d, 270.0f, 90.0f);
        pPath->AddArc(float(L + W) - d, float(T + H) - d, d, d, 0.0f, 90.0f);
        pPath->AddArc(float(L), float(T + H) - d, d, d, 90.0f, 90.0f);
        pPath->CloseFigure();
        break;
    }
    case 4:
        // This body leaves out the two title rows: with a height of 180, R is 20 and the body
        // starts 40 down and is 140 high.
        pPath->AddRectangle(Gdiplus::Rect(L, T + 2 * R, W, H - 2 * R));
        break;
    default:
        // Other shapes leave the path empty, so filling or drawing it paints nothing.
        return;
    }
    RotatePath(pPath, rc);
}

void CCalendarObject::FillBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc)
{
    GraphicsPath path;
    BuildBodyPath(&path, rc);
    // For a path gradient pBrush only says whether to fill at all; the colours come from a brush
    // built on this very path. A null pBrush leaves the body unfilled for every fill type.
    if (m_nFillType == FILL_PATH_GRADIENT && pBrush) {
        Gdiplus::PathGradientBrush radial(&path);
        SetupPathGradient(&radial, nullptr, nullptr, 0);
        pGraphics->FillPath(&radial, &path);
        return;
    }
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);
}

void CCalendarObject::FillRectBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc)
{
    FillBody(pGraphics, pBrush, rc);
}

void CCalendarObject::FillRoundBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc)
{
    FillBody(pGraphics, pBrush, rc);
}

void CCalendarObject::FillGridBody(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc)
{
    FillBody(pGraphics, pBrush, rc);
}

void CCalendarObject::SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, RectF*, Gdiplus::ARGB*, int32_t)
{
    if (!pBrush)
        return;
    const CRect& b = m_rcBounds;
    if (m_nGradientDirection == 1) {
        pBrush->SetCenterPoint(Gdiplus::PointF(float(b.left + b.right) / 2.0f, float(b.top + b.bottom) / 2.0f));
        // Styles 1 and 2 put the line colour in the centre and the fill colour at the edge; the
        // other styles reverse them.
        const bool lineInCentre = m_nGradientStyle == 1 || m_nGradientStyle == 2;
        const Color centre = Opaque(lineInCentre ? m_clrLine : m_clrFill);
        Color surround = Opaque(lineInCentre ? m_clrFill : m_clrLine);
        // SetSurroundColors takes the count by pointer and writes back to it, so it needs a
        // variable. One colour serves the whole edge.
        Gdiplus::INT one = 1;
        pBrush->SetCenterColor(centre);
        pBrush->SetSurroundColors(&surround, &one);
    } else if (m_nGradientDirection == 2) {
        pBrush->SetCenterColor(Opaque(m_clrLine));
        // The style picks the corner the line colour spreads from; styles other than 1 to 3 keep
        // the bottom left one.
        Gdiplus::PointF corner(float(b.left), float(b.bottom));
        switch (m_nGradientStyle) {
        case 1: corner = Gdiplus::PointF(float(b.left), float(b.top)); break;
        case 2: corner = Gdiplus::PointF(float(b.right), float(b.top)); break;
        case 3: corner = Gdiplus::PointF(float(b.right), float(b.bottom)); break;
        default: break;
        }
        pBrush->SetCenterPoint(corner);
    }
}

void CCalendarObject::DrawRectFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc)
{
    GraphicsPath path;
    BuildBodyPath(&path, rc);
    pGraphics->DrawPath(pPen, &path);
}

void CCalendarObject::DrawRoundFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc)
{
    GraphicsPath path;
    BuildBodyPath(&path, rc);
    // The inset alignment goes on a copy, because the caller's pen still draws the grid lines
    // below and is used again for later frames.
    Gdiplus::Pen inset(*pPen);
    inset.SetAlignment(Gdiplus::PenAlignmentInset);
    pGraphics->DrawPath(&inset, &path);
    if (!m_bTitleOutsideGrid)
        return;
    const int32_t L = rc.left, T = rc.top, W = rc.Width(), H = rc.Height();
    const int32_t R = H / 9, column = W / 7;
    for (int32_t k = 2; k <= 8; ++k)
        pGraphics->DrawLine(pPen, L, T + k * R, L + W, T + k * R);
    for (int32_t k = 1; k <= 6; ++k)
        pGraphics->DrawLine(pPen, L + k * column, T + 2 * R, L + k * column, T + H);
}

void CCalendarObject::DrawGridFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc)
{
    const int32_t L = rc.left, T = rc.top, W = rc.Width(), H = rc.Height();
    const int32_t R = H / 9, column = W / 7;
    const int32_t top = m_bTitleOutsideGrid ? T + 2 * R : T;
    pGraphics->DrawRectangle(pPen, L, top, W, T + H - top);
    for (int32_t k = m_bTitleOutsideGrid ? 3 : 2; k <= 8; ++k)
        pGraphics->DrawLine(pPen, L, T + k * R, L + W, T + k * R);
    // The column lines start below the title rows in both cases, so they do not cut through the
    // title.
    for (int32_t k = 1; k <= 6; ++k)
        pGraphics->DrawLine(pPen, L + k * column, T + 2 * R, L + k * column, T + H);
}

void CCalendarObject::DrawFrame(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, const CRect& rc)
{
    if (m_bNoOutline)
        return;
    switch (m_nFrameShape) {
    case 1: DrawRectFrame(pGraphics, pPen, rc); break;
    case 2: DrawRoundFrame(pGraphics, pPen, rc); break;
    case 4: DrawGridFrame(pGraphics, pPen, rc); break;
    default: break;
    }
}

void CCalendarObject::FillTitleBar(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, const CRect& rc)
{
    const int32_t L = rc.left, T = rc.top, W = rc.Width(), H = rc.Height();
    // The bar grows with the title font: a height of 180 and a size of 16 give 22.5 + 16, cut to
    // 38.
    const int32_t h = TruncToInt(float(H) * 0.125f + float(m_nTitleFontSize));
    if (m_nFrameShape == 1) {
        pGraphics->FillRectangle(pBrush, L, T, W, h);
        return;
    }
    GraphicsPath path;
    // The top corners are rounded with a fixed 10 pixel circle, whatever the calendar's size; the
    // bottom corners stay square.
    path.AddArc(float(L), float(T), 10.0f, 10.0f, 180.0f, 90.0f);
    path.AddArc(float(L + W - 10), float(T), 10.0f, 10.0f, 270.0f, 90.0f);
    path.AddLine(float(L + W), float(T + h), float(L), float(T + h - 1));
    path.CloseFigure();
    pGraphics->FillPath(pBrush, &path);
}

// ---------------------------------------------------------------- the month

void CCalendarObject::DrawMonth(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pTexture, Gdiplus::Brush* pGradient,
                                Gdiplus::Pen* pPen, Gdiplus::Brush* pFill, Gdiplus::Brush* pTitleBar)
{
    // Columns count from 1, so a result below 1 means there is no place for day 1, and nothing is
    // painted, not even the frame.
    const int32_t firstColumn = GetFirstColumn();
    if (!pGraphics || !pPen || m_nMonth < 1 || m_nMonth > 12 || firstColumn < 1)
        return;
    const bool framed = m_nFrameShape == 1 || m_nFrameShape == 2 || m_nFrameShape == 4;

    // 1. Body and outline; a transparent calendar has no body to fill.
    CRect rc = m_rcBounds;
    // This changes the object, not just this paint: a calendar without a frame shape loses its
    // fill type.
    if (m_nFrameShape == 0)
        m_nFillType = 0;
    if (framed) {
        // Texture and linear gradient apply whether or not m_bFilled is set. Any other type, the
        // path gradient included, needs m_bFilled to get a body.
        Gdiplus::Brush* body = nullptr;
        if (m_nFillType == FILL_TEXTURE)
            body = pTexture;
        else if (m_nFillType == FILL_LINEAR_GRADIENT)
            body = pGradient;
        else if (m_bFilled)
            body = pFill;
        // The shadow must go down first and from the full bounds. From then on rc is the body, so
        // the title, weekdays and days move along with it.
        if (m_nEffect == 2) {
            Gdiplus::SolidBrush shadow(Opaque(m_clrShadow));
            GraphicsPath outline;
            BuildBodyPath(&outline, rc);
            pGraphics->FillPath(&shadow, &outline);
            rc = BodyRect();
        }
        switch (m_nFrameShape) {
        case 1: FillRectBody(pGraphics, body, rc); break;
        case 2: FillRoundBody(pGraphics, body, rc); break;
        default: FillGridBody(pGraphics, body, rc); break;
        }
        DrawFrame(pGraphics, pPen, rc);
    }

    const int32_t L = rc.left, T = rc.top, W = rc.Width(), H = rc.Height();
    const int32_t R = H / 9, column = W / 7;

    // 2-4. Title bar and title.
    if (!m_bTitleBarTransparent && m_nFrameShape != 0 && pTitleBar) {
        FillTitleBar(pGraphics, pTitleBar, rc);
        // The title bar has just covered the upper part of the outline, so the frame is drawn a
        // second time over it.
        DrawFrame(pGraphics, pPen, rc);
    }
    Gdiplus::StringFormat centred;
    centred.SetAlignment(Gdiplus::StringAlignmentCenter);
    centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    {
        const Gdiplus::Font font(m_strTitleFont.ToQString(), float(m_nTitleFontSize),
                                 FontStyleOf(m_bTitleBold, m_bTitleItalic), Gdiplus::UnitPixel);
        Gdiplus::SolidBrush brush(Opaque(m_clrTitleText));
        // The box ends a little above the weekday row: with R at 20 it is 36 high, and the row
        // starts at 40.
        pGraphics->DrawString(GetTitle().ToQString(), &font, RectF(float(L), float(T), float(W), 1.8f * float(R)),
                              &centred, &brush);
    }

    // 5. Weekday bar.
    if (!m_bWeekdayBarTransparent) {
        Gdiplus::SolidBrush bar(Opaque(m_clrWeekdayBar));
        const int32_t inset = m_nFrameShape == 0 ? 6 : 0;
        // Custom names get a taller bar. With R at 20 it runs from 36 to 60 instead of 40 to 60;
        // both end where the weeks begin. The names keep the same row either way.
        if (m_bCustomNames)
            pGraphics->FillRectangle(&bar, L + inset, T + TruncToInt(1.8f * float(R)), W - 2 * inset,
                                     TruncToInt(1.2f * float(R)));
        else
            pGraphics->FillRectangle(&bar, L + inset, T + 2 * R, W - 2 * inset, R);
    }

    // 6. Weekday names.
    {
        const Gdiplus::Font font(m_strWeekdayFont.ToQString(), float(m_nWeekdayFontSize),
                                 FontStyleOf(m_bWeekdayBold, m_bWeekdayItalic), Gdiplus::UnitPixel);
        Gdiplus::SolidBrush brush(Opaque(m_clrWeekdayText));
        for (int32_t c = 0; c < 7; ++c)
            pGraphics->DrawString(GetWeekdayName(c).ToQString(), &font,
                                  RectF(float(L + c * column), float(T + 2 * R), float(column), float(R)), &centred,
                                  &brush);
    }

    // 7. Day numbers.
    const Gdiplus::Font dayFont(m_strDayFont.ToQString(), float(m_nDayFontSize), FontStyleOf(m_bDayBold, m_bDayItalic),
                                Gdiplus::UnitPixel);
    // Bold whatever m_bDayBold says, but used only when holidays are marked by text colour.
    const Gdiplus::Font holidayFont(m_strDayFont.ToQString(), float(m_nDayFontSize), FontStyleOf(TRUE, m_bDayItalic),
                                    Gdiplus::UnitPixel);
    Gdiplus::SolidBrush dayBrush(Opaque(m_clrDayText));
    Gdiplus::SolidBrush holidayBrush(Opaque(m_clrHoliday));
    // An untouched StringFormat aligns to the near edges, which puts the number in the top left
    // corner. Shapes other than 2 and 4 stay centred.
    Gdiplus::StringFormat upLeft;
    const bool atCorner = (m_nFrameShape == 2 || m_nFrameShape == 4) && m_bDayTextUpLeft;
    const Gdiplus::StringFormat* format = atCorner ? &upLeft : &centred;
    // Unlike the weekday loop's column, this one counts from 1, hence the c - 1 in the cell's
    // position.
    int32_t c = firstColumn;
    int32_t y = T + 3 * R + 2;
    const int32_t days = GetDaysInMonth(m_nYear, m_nMonth);
    for (int32_t day = 1; day <= days; ++day) {
        const RectF cell(float(L + (c - 1) * column), float(y), float(column), float(R));
        const QString text = QString::number(day);
        if (IsHoliday(day, m_nMonth)) {
            if (m_bHolidayAsTextColor) {
                pGraphics->DrawString(text, &holidayFont, cell, format, &holidayBrush);
            } else {
                // The fill comes after the frame and covers any grid line it touches; the number
                // must follow it or it would be hidden.
                pGraphics->FillRectangle(&holidayBrush, cell);
                pGraphics->DrawString(text, &dayFont, cell, format, &dayBrush);
            }
        } else {
            pGraphics->DrawString(text, &dayFont, cell, format, &dayBrush);
        }
        // After column 7 the next day starts a new row. A 31-day month starting in column 7 has
        // day 1 alone and days 30 and 31 in the sixth row, the last one the height allows.
        if (++c > 7) {
            c = 1;
            y += R;
        }
    }
}
