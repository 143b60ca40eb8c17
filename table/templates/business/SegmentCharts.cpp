// The "5-Piece" segment charts (833 to 841): a centre box and four outer boxes 60 units from
// it, then block arrows in the four gaps by the arrowhead mode (1 head at the centre, 2 both,
// 3 head at the outer box, any other none). 833 and 836 give every box a heading strip and
// take strips from row and column names; the others show cells 0 to 4 in a gradient, shadow
// or plain style.
#include "table/templates/business/ChartConventions.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <vector>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kSegmentPi = 3.1415925f;
// The boxes beyond this many repeat the four outer places, wholly covered by later ones.
constexpr int32_t kMaxSegmentBoxes = 1000;

enum class Outline { Rectangle, RoundRect, Ellipse };
enum class Style { Gradient, Shadow, Plain };

struct SegmentFrame {
    float cx, cy, bw, bh;
};

// The centre of the box at angle θ (degrees), one box and a 60-unit gap from the centre.
PointF OuterCentre(const SegmentFrame& f, float degrees)
{
    const float a = degrees * kSegmentPi / 180.0f;
    return PointF(f.cx + std::cos(a) * (f.bw + 60), f.cy + std::sin(a) * (f.bh + 60));
}

// The arrow right of the centre box from its edge E, centred on m, in GDI+ x/y order or with
// x and y exchanged for the arrow below.
std::vector<PointF> ArrowOutline(int32_t mode, float E, float m, bool bSwap)
{
    const float a1 = E + 3, a2 = E + 15, a3 = E + 45, a4 = E + 57;
    std::vector<std::pair<float, float>> v;
    if (mode == 1)
        v = {{a2, -8}, {a2, -16}, {a1, 0}, {a2, 16}, {a2, 8}, {a3, 8}, {a3, -8}};
    else if (mode == 2)
        v = {{a2, -8}, {a2, -16}, {a1, 0}, {a2, 16}, {a2, 8}, {a3, 8}, {a3, 16}, {a4, 0}, {a3, -16}, {a3, -8}};
    else
        v = {{a3, 8}, {a3, 16}, {a4, 0}, {a3, -16}, {a3, -8}, {a2, -8}, {a2, 8}};
    std::vector<PointF> points;
    for (const auto& [along, across] : v)
        points.push_back(bSwap ? PointF(m + across, along) : PointF(along, m + across));
    return points;
}

// The four arrows, right, left, below and above, in `fill` outlined with `pen`.
void PaintSegmentArrows(Gdiplus::Graphics& g, const CTableObject& t, const SegmentFrame& f, COLORREF fill,
                        const Gdiplus::Pen& pen)
{
    const int32_t mode = t.m_nTemplateStyle;
    if (mode < 1 || mode > 3)
        return;
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    const std::vector<PointF> right = ArrowOutline(mode, f.cx + f.bw / 2, f.cy, false);
    const std::vector<PointF> below = ArrowOutline(mode, f.cy + f.bh / 2, f.cx, true);
    for (const std::vector<PointF>* arrow : {&right, &below}) {
        for (int turned = 0; turned < 2; ++turned) {
            std::vector<PointF> p = *arrow;
            if (turned)
                for (PointF& q : p)
                    q = PointF(2 * f.cx - q.X, 2 * f.cy - q.Y);
            Gdiplus::GraphicsPath path;
            path.AddLines(p.data(), Gdiplus::INT(p.size()));
            path.CloseFigure();
            g.FillPath(&brush, &path);
            g.DrawPath(&pen, &path);
        }
    }
}

// ---- heading boxes (833, 836) ----

struct HeadingBoxes {
    CTableObject& t;
    Gdiplus::Graphics& g;
    bool bRounded;
    int32_t bw, bh, hs;
    Gdiplus::Pen pen;
    ChartFont heading;
};

// A strip or body outline of 836: rounded top corners for the strip, bottom ones for the body.
void AddRoundedPart(Gdiplus::GraphicsPath& path, int32_t left, int32_t top, int32_t right, int32_t bh, int32_t rc,
                    bool bStrip)
{
    const float d = float(2 * rc);
    if (bStrip) {
        path.AddArc(float(left), float(top), d, d, 180.0f, 90.0f);
        path.AddArc(float(right - 2 * rc), float(top), d, d, 270.0f, 90.0f);
    } else {
        path.AddLine(float(left), float(top + rc), float(right), float(top + rc));
        path.AddArc(float(right - 2 * rc), float(top + bh - 2 * rc), d, d, 0.0f, 90.0f);
        path.AddArc(float(left), float(top + bh - 2 * rc), d, d, 90.0f, 90.0f);
    }
    path.CloseFigure();
}

void PaintHeadingPart(HeadingBoxes& h, const RectF& rect, bool bStrip, int32_t left, int32_t top, COLORREF fill)
{
    Gdiplus::GraphicsPath path;
    if (h.bRounded)
        AddRoundedPart(path, left, top, left + h.bw, h.bh, h.hs, bStrip);
    else
        path.AddRectangle(rect);
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    h.g.FillPath(&brush, &path);
    h.g.DrawPath(&h.pen, &path);
}

// One heading box centred on `c`: the strip with its name, then the body with its cell.
void PaintHeadingBox(HeadingBoxes& h, const PointF& c, const QString& name, const TableCellRecord& cell,
                     bool bCentre)
{
    const float left = c.X - float(h.bw / 2), top = c.Y - float(h.bh / 2);
    const int32_t il = TruncToInt(left), it = TruncToInt(top);
    const RectF strip(left, top, float(h.bw), float(h.hs));
    PaintHeadingPart(h, strip, true, il, it, h.t.m_clrColHeading);
    DrawChartText(h.g, name, h.heading, strip);
    const RectF body(left, top + float(h.hs), float(h.bw), float(3 * h.bh / 4));
    PaintHeadingPart(h, body, false, il, it, cell.clrFill);
    if (bCentre) {
        // The centre body: the cell face and size, regular, in the heading colour.
        const ChartFont font{h.t.m_strCellFont.ToQString(), float(h.t.m_nCellFontSize), 0, h.t.m_clrColHeadingText};
        DrawChartText(h.g, FixedText(cell.szText), font, body);
    } else {
        DrawChartText(h.g, FixedText(cell.szText), ChartContentFont(h.t), body, ChartCellAlignment(cell.nAlign),
                      ChartCellAlignment(cell.nVAlign));
    }
}

void PaintHeadingSegments(CTableObject& t, Gdiplus::Graphics& g, bool bRounded)
{
    // Their heading texts are always bold, and the Font command shows it.
    t.m_bColHeadingBold = 1;
    const int32_t bw = (t.m_nGridWidth - 120) / 3, bh = (t.m_nGridHeight - 120) / 3;
    HeadingBoxes h{t, g, bRounded, bw, bh, bh / 4, Gdiplus::Pen(ChartColor(t.m_clrLine)), ChartColHeadingFont(t)};
    SetChartLinePen(h.pen, t, false);
    const float W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    const SegmentFrame f{t.m_fGridX + W / 2, t.m_fGridY + H / 2, float(bw), float(bh)};
    PaintHeadingBox(h, PointF(f.cx, f.cy), t.RowNameAt(0), t.CellOrBlank(0, 0), true);
    const int32_t rows = ChartItemCount(t.m_nRows), columns = ChartItemCount(t.m_nColumns);
    float theta = 0.0f;
    int32_t boxes = 0;
    for (int32_t i = 1; i < rows && columns > 1 && boxes < kMaxSegmentBoxes; ++i) {
        const int32_t r = t.m_bNoColumnHeadings ? i : i - 1;
        for (int32_t j = 1; j < columns && boxes < kMaxSegmentBoxes; ++j, ++boxes) {
            const QString name = i == 1 ? t.ColumnNameAt(j) : t.RowNameAt(j);
            PaintHeadingBox(h, OuterCentre(f, theta), name, t.CellOrBlank(r, j), false);
            theta += 180.0f;
        }
        theta += 90.0f;
    }
    // The arrows measure from the exact half width, not the whole-number one of the boxes.
    PaintSegmentArrows(g, t, f, t.m_clrColHeading, h.pen);
}

// ---- five-cell boxes (834, 835, 837 to 841) ----

void AddSegmentOutline(Gdiplus::GraphicsPath& path, Outline outline, const RectF& box)
{
    if (outline == Outline::Rectangle)
        path.AddRectangle(box);
    else if (outline == Outline::RoundRect)
        AddChartRoundRect(path, box, 40.0f);
    else
        path.AddEllipse(box);
}

void PaintFiveCellSegments(CTableObject& t, Gdiplus::Graphics& g, Outline outline, Style style)
{
    const float W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    const SegmentFrame f{t.m_fGridX + W / 2, t.m_fGridY + H / 2, (W - 120) / 3, (H - 120) / 3};
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t, true);
    const Gdiplus::Pen rim(Gdiplus::Color(255, 255, 255, 255), 5.0f);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const ChartFont font = ChartContentFont(t);
    // Frames narrower or lower than the gaps leave no box to draw; the arrows stay.
    if (f.bw > 0 && f.bh > 0) {
        for (int32_t k = 0; k < 5; ++k) {
            const PointF c = k == 0 ? PointF(f.cx, f.cy) : OuterCentre(f, float(k - 1) * 90.0f);
            const RectF box(c.X - f.bw / 2, c.Y - f.bh / 2, f.bw, f.bh);
            const TableCellRecord& cell = t.CellOrBlank(k);
            Gdiplus::GraphicsPath path;
            AddSegmentOutline(path, outline, box);
            if (style == Style::Gradient) {
                const Gdiplus::LinearGradientBrush brush(box, ChartShade(cell.clrFill, 60), ChartColor(cell.clrFill),
                                                         90.0f);
                g.FillPath(&brush, &path);
                g.DrawPath(&pen, &path);
            } else {
                if (style == Style::Shadow) {
                    Gdiplus::GraphicsPath moved;
                    AddSegmentOutline(moved, outline, RectF(box.X + 4, box.Y + 4, box.Width, box.Height));
                    g.FillPath(&shadow, &moved);
                }
                const Gdiplus::SolidBrush brush(ChartColor(cell.clrFill));
                g.FillPath(&brush, &path);
                g.DrawPath(style == Style::Shadow ? &rim : &pen, &path);
            }
            DrawChartText(g, FixedText(cell.szText), font, box, ChartCellAlignment(cell.nAlign),
                          ChartCellAlignment(cell.nVAlign));
        }
    }
    PaintSegmentArrows(g, t, f, style == Style::Shadow ? t.m_clrShadow : t.m_clrStripe1, pen);
}

} // namespace

void CTableObject::DrawSegmentChart833(Gdiplus::Graphics* pGraphics) { PaintHeadingSegments(*this, *pGraphics, false); }

void CTableObject::DrawSegmentChart836(Gdiplus::Graphics* pGraphics) { PaintHeadingSegments(*this, *pGraphics, true); }

void CTableObject::DrawSegmentChart834(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::Rectangle, Style::Gradient);
}

void CTableObject::DrawSegmentChart837(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::RoundRect, Style::Gradient);
}

void CTableObject::DrawSegmentChart840(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::Ellipse, Style::Gradient);
}

void CTableObject::DrawSegmentChart835(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::Rectangle, Style::Shadow);
}

void CTableObject::DrawSegmentChart838(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::RoundRect, Style::Shadow);
}

void CTableObject::DrawSegmentChart841(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::Ellipse, Style::Shadow);
}

void CTableObject::DrawSegmentChart839(Gdiplus::Graphics* pGraphics)
{
    PaintFiveCellSegments(*this, *pGraphics, Outline::Ellipse, Style::Plain);
}
