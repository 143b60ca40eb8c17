// The list charts (859 to 875): one item per row, t high with gaps of 10, each a marker (a
// numbered or lettered disc, or a bullet of the symbol face) and a rounded bar with the row's
// text. Every paint stores 0 in m_bRowHeadings.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/SolidBrush.h"

#include <iterator>

using Gdiplus::RectF;

namespace {

enum class Marker { Number, Letter, Bullet };

// The bullet codes of the symbol face, kinds 861 to 875.
static constexpr int32_t kBulletCodes[] = {110, 108, 117, 113, 118, 178, 216, 252, 70, 171, 74, 159, 114, 116, 45};
constexpr int32_t kFirstBulletKind = 861;
// The bullets' own colour, whatever the object's colours.
constexpr COLORREF kBulletColor = RGB(0, 128, 128);

int32_t BulletCode(int32_t kind)
{
    const int32_t i = kind - kFirstBulletKind;
    return i >= 0 && i < int32_t(std::size(kBulletCodes)) ? kBulletCodes[i] : kBulletCodes[0];
}

// A path, its copy 3 right and 3 down in the shadow colour, the path filled and outlined.
void PaintListPart(Gdiplus::Graphics& g, const CTableObject& t, const Gdiplus::GraphicsPath& path, COLORREF fill,
                   const Gdiplus::Pen& pen)
{
    Gdiplus::GraphicsPath shadow;
    shadow.AddPath(&path, FALSE);
    Gdiplus::Matrix offset;
    offset.Translate(3.0f, 3.0f);
    shadow.Transform(&offset);
    const Gdiplus::SolidBrush shade(ChartColor(t.m_clrShadow));
    g.FillPath(&shade, &shadow);
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    g.FillPath(&brush, &path);
    g.DrawPath(&pen, &path);
}

// A bar text's horizontal code: 2 far; 0 centre for the number list only; any other near.
Gdiplus::StringAlignment ListAlignment(int32_t code, bool bZeroCentres)
{
    if (code == 2)
        return Gdiplus::StringAlignmentFar;
    if (code == 0 && bZeroCentres)
        return Gdiplus::StringAlignmentCenter;
    return Gdiplus::StringAlignmentNear;
}

void PaintList(CTableObject& t, Gdiplus::Graphics& g, Marker marker)
{
    t.m_bRowHeadings = 0;
    const int32_t n = ChartItemCount(t.m_nRows);
    if (n < 1)
        return;
    const int32_t W = t.m_nGridWidth, H = t.m_nGridHeight;
    const int32_t h = (H - 10 * n + 10) / n;
    // Items of no height have no marker, bar or text to show.
    if (h < 1)
        return;
    const float X = t.m_fGridX, Y = t.m_fGridY, tf = float(h);
    Gdiplus::Pen pen(ChartColor(t.m_clrLine), float(t.m_nLineWidth));
    const ChartFont markerFont{t.m_strColHeadingFont.ToQString(), 0.67f * tf, 0,
                               t.m_clrColHeadingText};
    const ChartFont bulletFont{QStringLiteral("Wingdings"), 0.75f * tf, 0, kBulletColor};
    const ChartFont textFont = ChartContentFont(t);
    const QString bullet = QString(QChar(char16_t(BulletCode(t.m_nTableKind))));
    for (int32_t i = 0; i < n; ++i) {
        const float y = Y + float(i * (h + 10));
        const RectF square(X, y, tf, tf);
        if (marker == Marker::Bullet) {
            DrawChartText(g, bullet, bulletFont, square);
        } else {
            Gdiplus::GraphicsPath disc;
            disc.AddEllipse(square);
            PaintListPart(g, t, disc, t.m_clrColHeading, pen);
            const QString label = marker == Marker::Number ? QString::number(i + 1) : QString(QChar(char16_t(65 + i)));
            DrawChartText(g, label, markerFont, square);
        }
        Gdiplus::GraphicsPath bar;
        bar.AddArc(X + tf + 5, y, tf, tf, 90.0f, 180.0f);
        bar.AddArc(X + float(W - 2 * h), y, tf, tf, -90.0f, 180.0f);
        bar.CloseFigure();
        const TableCellRecord& cell = t.CellOrBlank(i);
        PaintListPart(g, t, bar, cell.clrFill, pen);
        const RectF layout(X + float(h / 2 + h + 5), y, float(W - 3 * h), tf);
        // Vertical codes: 1 centre, 2 far, any other near.
        const Gdiplus::StringAlignment lineAlign = cell.nVAlign == 1   ? Gdiplus::StringAlignmentCenter
                                                   : cell.nVAlign == 2 ? Gdiplus::StringAlignmentFar
                                                                       : Gdiplus::StringAlignmentNear;
        DrawChartText(g, FixedText(cell.szText), textFont, layout,
                      ListAlignment(cell.nAlign, marker == Marker::Number), lineAlign);
    }
}

} // namespace

void CTableObject::DrawNumberListChart(Gdiplus::Graphics* pGraphics) { PaintList(*this, *pGraphics, Marker::Number); }

void CTableObject::DrawAlphabetListChart(Gdiplus::Graphics* pGraphics) { PaintList(*this, *pGraphics, Marker::Letter); }

void CTableObject::DrawSymbolListChart(Gdiplus::Graphics* pGraphics) { PaintList(*this, *pGraphics, Marker::Bullet); }
