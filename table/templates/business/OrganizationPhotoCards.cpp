// The nine photo cards of the organisation charts: one procedure, a box, the photo of cell 0
// and one or two texts styled by their own cells, laid out per kind from a table.
#include "table/templates/business/OrganizationPhotoCards.h"

#include "core/AppFolder.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/io/PathUtil.h"
#include "table/templates/business/ChartConventions.h"

#include <QDir>

using Gdiplus::RectF;

namespace {

// A length of the card, c + w W + h H, from the body's width W and height H.
struct Length {
    float c, w, h;
};
// A rectangle of the card relative to the body's top-left corner.
struct CardRect {
    Length x, y, width, height;
};

enum class Face { Row, Content };

struct CardText {
    CardRect rect;
    const char16_t* fallback; // drawn when the cell is empty; null: the kind has no such text
    Face face;
};

struct CardLayout {
    int16_t kind;
    float corner;        // 0: a plain rectangle, else the r of the rounded box
    bool bPhotoSquare;   // the square inset by d from the left, top and bottom
    CardRect photo;      // when not a square
    CardText first;      // cell (1, 0)
    CardText second;     // cell (2, 0)
    bool bHeaderLine;    // 911: a line under the header band
};

constexpr Length L(float c, float w = 0, float h = 0) { return {c, w, h}; }
constexpr CardRect kNone{};
constexpr CardText kNoText{kNone, nullptr, Face::Row};

// The photo squares' texts: right of the square, over the rest of the body.
constexpr CardText kDetails{{L(0, 0, 1), L(0), L(0, 1, -1), L(0, 0, 1)}, u"Wrtie details here", Face::Content};
constexpr CardText kNameBeside{{L(0, 0, 1), L(0), L(0, 1, -1), L(0, 0, 0.5f)}, u"Name and Title", Face::Row};
constexpr CardText kDepartmentBeside{{L(0, 0, 1), L(0, 0, 0.5f), L(0, 1, -1), L(0, 0, 0.5f)}, u"Department",
                                     Face::Content};
constexpr CardText kNameOnTop{{L(0), L(0), L(0, 1), L(0, 0, 0.3f)}, u"Name and Title", Face::Row};
constexpr CardRect kPhotoUnderName{L(0, 0.2f), L(0, 0, 0.35f), L(0, 0.6f), L(0, 0, 0.55f)};

static constexpr CardLayout kCards[] = {
    {903, 0, true, kNone, kDetails, kNoText, false},
    {904, 0, true, kNone, kNameBeside, kDepartmentBeside, false},
    {905, 0, false, {L(0, 0, 0.2f), L(10), L(0, 1, -0.4f), L(-10, 0, 0.6f)},
     {{L(0), L(0, 0, 0.6f), L(0, 1), L(0, 0, 0.2f)}, u"Name and Title", Face::Row},
     {{L(0), L(0, 0, 0.8f), L(0, 1), L(0, 0, 0.2f)}, u"Department", Face::Content}, false},
    {906, 0, false, kPhotoUnderName, kNameOnTop, kNoText, false},
    {907, 12, true, kNone, kDetails, kNoText, false},
    {908, 12, true, kNone, kNameBeside, kDepartmentBeside, false},
    {909, 12, false, {L(0, 0, 0.2f), L(3), L(0, 1, -0.4f), L(-6, 0, 0.6f)},
     {{L(0), L(0, 0, 0.6f), L(0, 1), L(0, 0, 0.15f)}, u"Name and Title", Face::Row},
     {{L(0), L(0, 0, 0.75f), L(0, 1), L(0, 0, 0.25f)}, u"Department", Face::Content}, false},
    {910, 12, false, kPhotoUnderName, kNameOnTop, kNoText, false},
    {911, 16, false, {L(5), L(5, 0, 0.25f), L(-10, 0, 0.75f), L(-10, 0, 0.75f)},
     {{L(0), L(0), L(0, 1), L(0, 0, 0.25f)}, u"Department", Face::Row},
     {{L(5, 0, 0.75f), L(0, 0, 0.25f), L(-10, 1, -0.75f), L(0, 0, 0.75f)}, u"Name and Title", Face::Content}, true},
};

const CardLayout* CardOf(int32_t kind)
{
    for (const CardLayout& c : kCards)
        if (c.kind == kind)
            return &c;
    return nullptr;
}

float Eval(const Length& l, float W, float H) { return l.c + l.w * W + l.h * H; }

RectF Place(const CardRect& r, float X, float Y, float W, float H)
{
    return RectF(X + Eval(r.x, W, H), Y + Eval(r.y, W, H), Eval(r.width, W, H), Eval(r.height, W, H));
}

// The photo square's inset: the test is "greater than", so H of 40 gives 4 and 30 gives 2.
float PhotoInset(float H) { return H > 40 ? 8.0f : H > 30 ? 4.0f : 2.0f; }

bool IsDrivePath(const QString& path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter();
}

void DropPhoto(CTableObject& t)
{
    if (t.m_hCacheBitmap)
        DeleteObject(t.m_hCacheBitmap);
    t.m_hCacheBitmap = nullptr;
    t.m_strPhotoCachePath.clear();
}

// The photo of cell 0, decoded once per path and kept with its transparency. A cell naming
// another file replaces the picture at the next paint; a file that is missing or does not
// decode leaves nothing cached, so it is tried again at the next paint.
void DrawPhoto(CTableObject& t, Gdiplus::Graphics& g, const RectF& rect)
{
    const TableCellRecord* cell = t.CellAt(0, 0);
    const QString path = ResolvePhotoCardPath(cell ? FixedText(cell->szText) : QString());
    if (t.m_hCacheBitmap && t.m_strPhotoCachePath != path)
        DropPhoto(t);
    if (!t.m_hCacheBitmap) {
        const Gdiplus::Bitmap decoded(path);
        const QImage* pixels = decoded.GetNativeImage();
        if (!decoded.IsValid() || !pixels || pixels->isNull())
            return;
        t.m_hCacheBitmap = new GdiBitmap(pixels->convertToFormat(QImage::Format_ARGB32_Premultiplied));
        t.m_strPhotoCachePath = path;
    }
    Gdiplus::Bitmap picture(t.m_hCacheBitmap->Image());
    g.DrawImage(&picture, rect);
}

void DrawCardText(const CTableObject& t, Gdiplus::Graphics& g, const CardText& text, int32_t row, const RectF& rect,
                  COLORREF color)
{
    if (!text.fallback)
        return;
    const TableCellRecord* cell = t.CellAt(row, 0);
    QString s = cell ? FixedText(cell->szText) : QString();
    if (s.isEmpty())
        s = QString::fromUtf16(text.fallback);
    const bool byRow = text.face == Face::Row;
    DrawCellStyledText(g, s, cell, byRow ? t.m_strRowHeadingFont.ToQString() : t.m_strCellFont.ToQString(),
                       byRow ? t.m_nRowHeadingFontSize : t.m_nCellFontSize, color, rect);
}

void PaintCard(CTableObject& t, Gdiplus::Graphics& g, const CardLayout& card)
{
    const float X = t.m_fGridX, Y = t.m_fGridY, W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t);
    if (!t.m_bNoFill) {
        Gdiplus::GraphicsPath box;
        if (card.corner > 0)
            AddChartRoundRect(box, RectF(X, Y, W, H), card.corner);
        else
            box.AddRectangle(RectF(X, Y, W, H));
        const Gdiplus::SolidBrush fill(ChartColor(t.m_clrFill));
        g.FillPath(&fill, &box);
        g.DrawPath(&pen, &box);
        if (card.bHeaderLine)
            g.DrawLine(&pen, X, Y + 0.25f * H, X + W, Y + 0.25f * H);
    }
    if (card.bPhotoSquare) {
        const float d = PhotoInset(H);
        DrawPhoto(t, g, RectF(X + d, Y + d, H - 2 * d, H - 2 * d));
    } else {
        DrawPhoto(t, g, Place(card.photo, X, Y, W, H));
    }
    // The single text of 903 and 907 starts from the content colour, every other text from
    // the row-heading colour.
    const bool singleContentText = !card.second.fallback && card.first.face == Face::Content;
    const COLORREF firstColor = singleContentText ? t.m_clrCellText : t.m_clrRowHeadingText;
    DrawCardText(t, g, card.first, 1, Place(card.first.rect, X, Y, W, H), firstColor);
    DrawCardText(t, g, card.second, 2, Place(card.second.rect, X, Y, W, H), t.m_clrRowHeadingText);
}

void PaintCardOfKind(CTableObject& t, Gdiplus::Graphics* g, int32_t kind)
{
    if (const CardLayout* card = CardOf(kind); card && g)
        PaintCard(t, *g, *card);
}

} // namespace

QString ResolvePhotoCardPath(const QString& stored)
{
    if (stored.isEmpty())
        return AppPathForRead(QStringLiteral("\\head.png"));
    // "\Photos\a.png" names a file of the program's folders, as the data folders' own names do;
    // "\\server\share" and "/home/..." are absolute.
    const bool folderName = stored.startsWith(QLatin1Char('\\')) && !stored.startsWith(QStringLiteral("\\\\"));
    const QString path = ToSlashes(stored);
    if (!folderName && (IsDrivePath(path) || QDir::isAbsolutePath(path)))
        return QDir::cleanPath(path);
    return AppPathForRead(path);
}

void CTableObject::DrawOrganizationChart903(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 903); }
void CTableObject::DrawOrganizationChart904(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 904); }
void CTableObject::DrawOrganizationChart905(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 905); }
void CTableObject::DrawOrganizationChart906(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 906); }
void CTableObject::DrawOrganizationChart907(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 907); }
void CTableObject::DrawOrganizationChart908(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 908); }
void CTableObject::DrawOrganizationChart909(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 909); }
void CTableObject::DrawOrganizationChart910(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 910); }
void CTableObject::DrawOrganizationChart911(Gdiplus::Graphics* g) { PaintCardOfKind(*this, g, 911); }
