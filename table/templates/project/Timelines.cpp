// Timelines and intervals 1281..1291: a bar (flat, shaded or a tube) between two dates with
// dated ticks below it, an interval box that states its date range and caption, or a chevron.
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "table/templates/business/ChartConventions.h"
#include "table/templates/project/ProjectDates.h"
#include "table/templates/project/TimelineLayout.h"

#include <algorithm>
#include <memory>

using Gdiplus::Color;
using Gdiplus::RectF;

namespace {

constexpr float kMaxPenWidth = 1000.0f;

// The five shading stops of the tubes: dark edges, the fill a third of the way down.
constexpr int32_t kTubeDarken[5] = {60, 30, 0, 30, 60};
constexpr float kTubePositions[5] = {0.0f, 0.117f, 0.3124f, 0.516f, 1.0f};

enum class Body : uint8_t { Flat, Vertical, Horizontal, Tube, OpenTube, Chevron };
enum class Marks : uint8_t { Ends, Months, Range, Caption };

struct TimelineKind {
    int32_t kind;
    Body body;
    Marks marks;
};

static constexpr TimelineKind kTimelineKinds[] = {
    {1281, Body::Flat, Marks::Ends},        {1282, Body::Flat, Marks::Months},
    {1283, Body::Vertical, Marks::Ends},    {1284, Body::Vertical, Marks::Months},
    {1285, Body::Tube, Marks::Ends},        {1286, Body::Tube, Marks::Months},
    {1287, Body::Horizontal, Marks::Ends},  {1288, Body::Flat, Marks::Range},
    {1289, Body::Vertical, Marks::Range},   {1290, Body::OpenTube, Marks::Range},
    {1291, Body::Chevron, Marks::Caption},
};

const TimelineKind* KindOf(int32_t kind)
{
    for (const TimelineKind& k : kTimelineKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

Color Shade(COLORREF fill, int32_t darken)
{
    return darken == 0 ? ChartColor(fill) : Color(0xFF000000u | DarkenColor(fill, darken));
}

// What one paint of a timeline works with.
struct Painter {
    Painter(CTableObject& table, Gdiplus::Graphics* graphics)
        : t(table), g(graphics), x0(TruncToInt(table.m_fGridX)), y0(TruncToInt(table.m_fGridY)),
          W(table.m_nGridWidth), H(table.m_nGridHeight), dates(TimelineDatesOf(table, ProjectToday()))
    {
        if (table.m_nCellFontSize >= 1)
            font = std::make_unique<Gdiplus::Font>(table.m_strCellFont.ToQString(),
                                                   float(std::min(table.m_nCellFontSize, kMaxChartFontSize)),
                                                   Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        centred.SetAlignment(Gdiplus::StringAlignmentCenter);
        centred.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }

    CTableObject& t;
    Gdiplus::Graphics* g;
    int32_t x0, y0, W, H;
    TimelineDates dates;
    std::unique_ptr<Gdiplus::Font> font;
    Gdiplus::StringFormat centred;
    Gdiplus::SolidBrush black{Color(255, 0, 0, 0)};

    RectF Area() const { return RectF(float(x0), float(y0), float(W), float(H)); }

    void Text(const QString& text, const RectF& box)
    {
        if (font && !text.isEmpty())
            g->DrawString(text, font.get(), box, &centred, &black);
    }
    void Tick(const Gdiplus::Pen& pen, float x) { g->DrawLine(&pen, x, float(y0 + H), x, float(y0 + H) + 10.0f); }
    void DateLabel(const SYSTEMTIME& date, float left, float top)
    {
        Text(DateText(dates.style, date), RectF(left, top, 80.0f, 20.0f));
    }
    float Below() const { return float(y0 + H) + 10.0f; }
};

// The tube from its two half ellipses and the lines along its top and bottom.
void AddTubeOutline(Gdiplus::GraphicsPath& path, float x0, float y0, float W, float H)
{
    const float e = 0.6f * H;
    path.AddArc(x0, y0, e, H, 90.0f, 180.0f);
    path.AddLine(x0 + 0.3f * H, y0, x0 + W - 0.3f * H, y0);
    path.AddArc(x0 + W - e, y0, e, H, -90.0f, -180.0f);
    path.AddLine(x0 + W - 0.3f * H, y0 + H, x0 + 0.3f * H, y0 + H);
    path.CloseFigure();
}

// Fills and strokes the body; the tubes store their shading stops on the way.
void PaintBody(Painter& p, Body body, const Gdiplus::Pen& frame, const Gdiplus::Pen& tube)
{
    const COLORREF F = p.t.m_clrFill;
    const RectF area = p.Area();
    const Gdiplus::SolidBrush flat(ChartColor(F));
    switch (body) {
    case Body::Flat:
        p.g->FillRectangle(&flat, area);
        p.g->DrawRectangle(&frame, area);
        break;
    case Body::Vertical:
    case Body::Horizontal: {
        Gdiplus::LinearGradientBrush shade(area, ChartShade(F, 50), ChartColor(F),
                                           body == Body::Vertical ? Gdiplus::LinearGradientModeVertical
                                                                  : Gdiplus::LinearGradientModeHorizontal);
        shade.SetGammaCorrection(TRUE);
        p.g->FillRectangle(&shade, area);
        p.g->DrawRectangle(&frame, area);
        break;
    }
    case Body::Tube:
    case Body::OpenTube: {
        GradientStops& stops = p.t.m_gradient;
        Color colors[5];
        for (int32_t i = 0; i < 5; ++i) {
            colors[i] = Shade(F, kTubeDarken[i]);
            stops.aColors[i] = colors[i].GetValue();
            stops.aPositions[i] = kTubePositions[i];
        }
        stops.nCount = 5;
        Gdiplus::LinearGradientBrush shading(area, colors[0], colors[4], 90.0f);
        shading.SetInterpolationColors(colors, kTubePositions, 5);
        shading.SetGammaCorrection(TRUE);
        Gdiplus::GraphicsPath outline;
        AddTubeOutline(outline, area.X, area.Y, area.Width, area.Height);
        p.g->FillPath(&shading, &outline);
        p.g->DrawPath(&tube, &outline);
        if (body == Body::Tube) {
            const float e = 0.6f * area.Height;
            const RectF face(area.X + area.Width - e, area.Y, e, area.Height);
            p.g->FillEllipse(&flat, face);
            p.g->DrawEllipse(&tube, face);
        }
        break;
    }
    case Body::Chevron: {
        const int32_t x0 = p.x0, y0 = p.y0, W = p.W, H = p.H;
        auto at = [&](int64_t x, int64_t y) { return Gdiplus::Point(ClampToInt(x), ClampToInt(y)); };
        const Gdiplus::Point chevron[] = {at(x0 + W / 5, y0 + H / 2),       at(x0, y0),
                                          at(x0 + int64_t(W) * 4 / 5, y0),  at(int64_t(x0) + W, y0 + H / 2),
                                          at(x0 + int64_t(W) * 4 / 5, int64_t(y0) + H), at(x0, int64_t(y0) + H)};
        Gdiplus::LinearGradientBrush shade(area, ChartShade(F, 50), ChartColor(F), Gdiplus::LinearGradientModeVertical);
        shade.SetGammaCorrection(TRUE);
        p.g->FillPolygon(&shade, chevron, 6);
        p.g->DrawPolygon(&frame, chevron, 6);
        break;
    }
    }
}

void EndMarks(Painter& p, bool tube, const Gdiplus::Pen& pen)
{
    const float left = float(p.x0), right = float(int64_t(p.x0) + p.W);
    if (tube) {
        p.Tick(pen, left + 10);
        p.Tick(pen, right - 10);
        p.DateLabel(p.dates.start, left - 20, p.Below());
        p.DateLabel(p.dates.end, right - 40, p.Below());
        return;
    }
    p.Tick(pen, left);
    p.Tick(pen, right);
    p.DateLabel(p.dates.start, left - 40, p.Below());
    p.DateLabel(p.dates.end, right - 40, p.Below());
}

void MonthMarks(Painter& p, bool tube, const Gdiplus::Pen& pen)
{
    const RectF visible = VisibleWorldArea(*p.g, 80.0f);
    const auto marks = TimelineMonthMarks(p.dates.start, p.dates.end, p.x0, p.W, double(visible.X),
                                          double(visible.GetRight()));
    const float right = float(int64_t(p.x0) + p.W);
    // Without a month to walk the start keeps its own tick.
    const bool walked = (int64_t(p.dates.end.wYear) - p.dates.start.wYear) * 12 + p.dates.end.wMonth -
                            p.dates.start.wMonth >= 1;
    if (!walked) {
        EndMarks(p, tube, pen);
        return;
    }
    for (const TimelineMark& m : marks) {
        const float x = float(m.x);
        if (!tube) {
            p.Tick(pen, x);
            p.DateLabel(m.date, x - 40, p.Below());
        } else if (m.k == 0) {
            p.Tick(pen, x + 10);
            p.DateLabel(m.date, x - 40, p.Below());
        } else {
            Gdiplus::GraphicsPath ring;
            ring.AddArc(x, float(p.y0), 20.0f, float(p.H), 90.0f, 180.0f);
            p.g->DrawPath(&pen, &ring);
            p.DateLabel(m.date, x - 40, float(p.y0 + p.H));
        }
    }
    p.Tick(pen, tube ? right - 10 : right);
    p.DateLabel(p.dates.end, right - 40, p.Below());
}

} // namespace

void CTableObject::DrawTimeline(Gdiplus::Graphics* pGraphics)
{
    const TimelineKind* kind = KindOf(m_nTableKind);
    if (!pGraphics || !kind)
        return;
    Painter p(*this, pGraphics);
    const Gdiplus::Pen frame(Color(255, 0, 0, 0), std::clamp(float(m_nLineWidth), 0.0f, kMaxPenWidth));
    const Gdiplus::Pen tube(Shade(m_clrFill, 60), 1.0f);
    PaintBody(p, kind->body, frame, tube);
    const bool tubular = kind->body == Body::Tube || kind->body == Body::OpenTube;
    const Gdiplus::Pen& pen = tubular ? tube : frame;
    const float x0 = float(p.x0), y0 = float(p.y0), W = float(p.W), H = float(p.H);
    switch (kind->marks) {
    case Marks::Ends:
        EndMarks(p, tubular, pen);
        break;
    case Marks::Months:
        MonthMarks(p, tubular, pen);
        break;
    case Marks::Range:
        p.Text(DateText(p.dates.style, p.dates.start) + QStringLiteral(" - ") + DateText(p.dates.style, p.dates.end),
               RectF(x0, y0, kind->body == Body::OpenTube ? W - 20 : W, 20));
        p.Text(CellTextAt(3), RectF(x0, y0 + 20, W, H - 20));
        break;
    case Marks::Caption:
        p.Text(CellTextAt(0), RectF(x0 + float(p.W / 5), y0, float(int64_t(p.W) * 3 / 5), H));
        break;
    }
}
