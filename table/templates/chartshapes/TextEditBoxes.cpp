// The 2D shape entry and the nine text-edit boxes 957..965: an outline with rounded corners
// cut from corner boxes, separators across it, a shadow copy 3 pixels right and down, a shaded
// or flat body with coloured bands, then the title, footer and body texts.
#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/business/ChartConventions.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Rect;
using Gdiplus::RectF;

namespace {

// Corners clockwise from the top-left, as bits of a rounding mask.
enum Corner : uint8_t { kTopLeft = 1, kTopRight = 2, kBottomRight = 4, kBottomLeft = 8, kAllCorners = 15 };

enum class CornerBoxes : uint8_t {
    Squares,   // two squares of side H at the ends: each rounds both corners of its side
    Thirds,    // four boxes of W/3 x H/2 in the corners
    None       // a plain rectangle
};

struct TextEditBoxKind {
    int16_t kind;
    CornerBoxes boxes;
    uint8_t rounded;
    uint8_t bands; // 0 one text in the whole box, 1 title and body, 2 header, body and footer
};

static constexpr TextEditBoxKind kTextEditBoxes[] = {
    {957, CornerBoxes::Squares, kTopLeft | kBottomRight, 0},
    {958, CornerBoxes::Squares, kTopRight | kBottomLeft, 0},
    {959, CornerBoxes::Thirds, kTopLeft | kTopRight, 1},
    {960, CornerBoxes::Thirds, kAllCorners, 1},
    {961, CornerBoxes::Thirds, kAllCorners, 2},
    {962, CornerBoxes::Thirds, kTopLeft | kBottomRight, 1},
    {963, CornerBoxes::Thirds, kTopRight | kBottomLeft, 1},
    {964, CornerBoxes::None, 0, 1},
    {965, CornerBoxes::None, 0, 2},
};

// The whole-pixel corner boxes of a kind (top-left, top-right, bottom-right, bottom-left) and
// the edges between them.
struct CornerFrame {
    Rect boxes[4];
    int32_t left, top, right, bottom;
};

CornerFrame FrameOf(CornerBoxes kind, const ShapeArea& a)
{
    const auto I = [](float v) { return TruncToInt(v); };
    CornerFrame f{};
    f.left = I(a.x);
    f.top = I(a.y);
    f.right = I(a.x + a.w);
    f.bottom = I(a.y + a.h);
    if (kind == CornerBoxes::Squares) {
        const Rect left(I(a.x), I(a.y), I(a.h), I(a.h)), right(I(a.x + a.w - a.h), I(a.y), I(a.h), I(a.h));
        f.boxes[0] = f.boxes[3] = left;
        f.boxes[1] = f.boxes[2] = right;
    } else {
        const int32_t w = I(a.w / 3), h = I(a.h / 2);
        const int32_t farX = I(a.x + 2 * a.w / 3), lowY = I(a.y + a.h / 2);
        f.boxes[0] = Rect(I(a.x), I(a.y), w, h);
        f.boxes[1] = Rect(farX, I(a.y), w, h);
        f.boxes[2] = Rect(farX, lowY, w, h);
        f.boxes[3] = Rect(I(a.x), lowY, w, h);
    }
    return f;
}

// A closed figure from the top-left corner clockwise: a quarter of the ellipse in a corner's
// box where `rounded` says so, else the corner itself; the path's joins are the straight edges.
void AddCornerFigure(GraphicsPath& path, const CornerFrame& f, uint8_t rounded, int32_t top, int32_t bottom)
{
    static constexpr float kStart[] = {180.0f, 270.0f, 0.0f, 90.0f};
    const Gdiplus::Point corners[] = {{f.left, top}, {f.right, top}, {f.right, bottom}, {f.left, bottom}};
    for (int32_t i = 0; i < 4; ++i) {
        if (rounded & (1 << i))
            path.AddArc(f.boxes[i], kStart[i], 90.0f);
        else
            path.AddLine(corners[i], corners[i]);
    }
    path.CloseFigure();
}

// A line across the full width at `y`, an open figure of its own.
void AddSeparator(GraphicsPath& path, const ShapeArea& a, float y)
{
    path.StartFigure();
    path.AddLine(TruncToInt(a.x), TruncToInt(y), TruncToInt(a.x + a.w), TruncToInt(y));
}

// The band between `top` and `bottom` (whole pixels), rounded at the outline's corners on its side.
void FillBand(Graphics& g, const TextEditBoxKind& k, const CornerFrame& f, const ShapeArea& a, bool footer,
              COLORREF fill, const Gdiplus::Pen& pen)
{
    GraphicsPath band;
    const float bandTop = footer ? a.y + 3 * a.h / 4 : a.y;
    if (k.boxes == CornerBoxes::None) {
        band.AddRectangle(Rect(TruncToInt(a.x), TruncToInt(bandTop), TruncToInt(a.w), TruncToInt(a.h / 4)));
    } else {
        const uint8_t side = footer ? (kBottomRight | kBottomLeft) : (kTopLeft | kTopRight);
        const int32_t top = footer ? TruncToInt(bandTop) : f.top;
        const int32_t bottom = footer ? f.bottom : TruncToInt(a.y + a.h / 4);
        AddCornerFigure(band, f, k.rounded & side, top, bottom);
    }
    const Gdiplus::SolidBrush brush(ChartColor(fill));
    g.FillPath(&brush, &band);
    g.DrawPath(&pen, &band);
}

const TextEditBoxKind* TextEditBoxOf(int32_t kind)
{
    for (const TextEditBoxKind& k : kTextEditBoxes)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

void DrawTextEditBox(CTableObject& t, Graphics& g, const TextEditBoxKind& k)
{
    const ShapeArea a = ShapeAreaOf(t);
    const CornerFrame frame = FrameOf(k.boxes, a);
    GraphicsPath path(Gdiplus::FillModeAlternate);
    if (k.boxes == CornerBoxes::None)
        path.AddRectangle(a.Rect());
    else
        AddCornerFigure(path, frame, k.rounded, frame.top, frame.bottom);
    if (k.bands >= 1)
        AddSeparator(path, a, a.y + a.h / 4);
    if (k.bands == 2)
        AddSeparator(path, a, a.y + 3 * a.h / 4);

    const Gdiplus::SolidBrush fill(ChartColor(t.m_clrFill));
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    Gdiplus::LinearGradientBrush shaded(a.Rect(), FillShade(t, 40), ChartColor(t.m_clrFill),
                                        Gdiplus::LinearGradientModeVertical);
    shaded.SetGammaCorrection(TRUE);
    const Gdiplus::Pen pen(ChartColor(t.m_clrLine), float(t.m_nLineWidth));
    Gdiplus::Matrix offset;
    offset.Translate(3.0f, 3.0f);

    GraphicsPath copy(path);
    copy.Transform(&offset);
    g.FillPath(&shadow, &copy);
    if (t.m_bGradientFill)
        g.FillPath(&shaded, &path);
    else
        g.FillPath(&fill, &path);
    g.DrawPath(&pen, &path);
    // Cells a resized box no longer has read as blank: white fill, no text.
    if (!t.m_bGradientFill && k.bands >= 1) {
        FillBand(g, k, frame, a, false, t.CellOrBlank(0).clrFill, pen);
        if (k.bands == 2)
            FillBand(g, k, frame, a, true, t.CellOrBlank(2).clrFill, pen);
    }

    const ChartFont font = ChartContentFont(t);
    const auto aligned = [&](int64_t index, const RectF& layout) {
        const TableCellRecord& cell = t.CellOrBlank(index);
        DrawChartText(g, t.CellTextAt(index), font, layout, ChartCellAlignment(cell.nAlign),
                      ChartCellAlignment(cell.nVAlign));
    };
    if (k.bands == 0) {
        aligned(0, a.Rect());
        return;
    }
    DrawChartText(g, t.CellTextAt(0), font, RectF(a.x, a.y, a.w, a.h / 4));
    if (k.bands == 2)
        DrawChartText(g, t.CellTextAt(2), font, RectF(a.x, a.y + 3 * a.h / 4, a.w, a.h / 4));
    aligned(1, RectF(a.x, a.y + a.h / 4, a.w, k.bands == 2 ? a.h / 2 : 3 * a.h / 4));
}

using ShapeDrawer = void (CTableObject::*)(Graphics*);
static constexpr ShapeDrawer kButtonDrawers[] = {
    &CTableObject::Draw2DShape966, &CTableObject::Draw2DShape967, &CTableObject::Draw2DShape968,
    &CTableObject::Draw2DShape969, &CTableObject::Draw2DShape970, &CTableObject::Draw2DShape971,
    &CTableObject::Draw2DShape972, &CTableObject::Draw2DShape973, &CTableObject::Draw2DShape974,
    &CTableObject::Draw2DShape975, &CTableObject::Draw2DShape976, &CTableObject::Draw2DShape977,
    &CTableObject::Draw2DShape978, &CTableObject::Draw2DShape979, &CTableObject::Draw2DShape980,
};

} // namespace

void CTableObject::Draw2DShape(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    if (const TextEditBoxKind* k = TextEditBoxOf(m_nTableKind)) {
        DrawTextEditBox(*this, *pGraphics, *k);
        return;
    }
    const int32_t index = m_nTableKind - 966;
    if (index >= 0 && index < int32_t(std::size(kButtonDrawers)))
        (this->*kButtonDrawers[index])(pGraphics);
}
