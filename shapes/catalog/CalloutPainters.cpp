// The painters of Callout (category 72) and Cause and Effect (category 31): the body's fill,
// then per kind the leaders, arrows, brackets and markers that tie the box to its anchor, the
// callout's text and the anchor of a selected callout.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;
using Gdiplus::SolidBrush;

namespace {

constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
// The filled arrowhead of the leaders: 8 high, 4 wide.
constexpr float kArrowHeight = 8.0f;
constexpr float kArrowWidth = 4.0f;
// The open arrowhead of kind 50.
constexpr float kOpenArrowSize = 6.0f;
// What an empty timeline marker shows until the user types its own text.
constexpr char16_t kSampleText[] = u"2015-09-26\nDescription";

// The callout's box and anchor as the marks read them.
struct Box {
    float x, y, w, h;
    float cx, cy;
    float ax, ay;
};

Box BoxOf(const RectF& r, const CPoint& anchor)
{
    return {r.X, r.Y, r.Width, r.Height, r.X + 0.5f * r.Width, r.Y + 0.5f * r.Height,
            float(anchor.x), float(anchor.y)};
}

// A whole-unit coordinate moved by a few units, pinned to what an int holds.
int Near(float v, int d) { return ClampToInt(int64_t(TruncToInt(v)) + d); }

// A line on whole units: both ends truncated toward zero.
void Line(Graphics* g, Pen* pen, float x1, float y1, float x2, float y2)
{
    g->DrawLine(pen, TruncToInt(x1), TruncToInt(y1), TruncToInt(x2), TruncToInt(y2));
}

void ToAnchor(Graphics* g, Pen* pen, const Box& b, float x, float y) { Line(g, pen, x, y, b.ax, b.ay); }

// The dot on the anchor: a whole-unit circle of 6 filled and drawn.
void Dot(Graphics* g, Pen* pen, SolidBrush* fill, const Box& b)
{
    const int x = Near(b.ax, -3), y = Near(b.ay, -3);
    g->FillEllipse(fill, x, y, 6, 6);
    g->DrawEllipse(pen, x, y, 6, 6);
}

void FrameRect(Graphics* g, Pen* pen, const Box& b) { g->DrawRectangle(pen, b.x, b.y, b.w, b.h); }

void FillAndFrameRect(Graphics* g, Pen* pen, SolidBrush* fill, const Box& b)
{
    g->FillRectangle(fill, b.x, b.y, b.w, b.h);
    FrameRect(g, pen, b);
}

// The kite hanging below the point, filled and drawn.
void Kite(Graphics* g, Pen* pen, SolidBrush* fill, PointF p)
{
    const PointF pts[4] = {p, {p.X - 3.0f, p.Y + 3.0f}, {p.X, p.Y + 7.0f}, {p.X + 3.0f, p.Y + 3.0f}};
    g->FillPolygon(fill, pts, 4);
    g->DrawPolygon(pen, pts, 4);
}

// The elbow leader of kinds 35 to 42: up or down 30 from the box's middle, across to the
// anchor's column and on to the anchor, as one open figure.
void AddElbowLeader(GraphicsPath* p, const Box& b)
{
    const float edge = b.ay < b.y ? b.y : b.y + b.h;
    const float knee = b.ay < b.y ? b.y - 30.0f : b.y + b.h + 30.0f;
    const PointF pts[3] = {{b.cx, edge}, {b.ax, knee}, {b.ax, b.ay}};
    p->AddLines(pts, 3);
}

// The stem of kinds 43 to 46: straight up or down from the box's middle to the anchor's height.
void AddStem(GraphicsPath* p, const Box& b)
{
    p->AddLine(PointF(b.cx, b.ay < b.y ? b.y : b.y + b.h), PointF(b.cx, b.ay));
}

// Where the anchor lies for kinds 47 and 48.
enum class Facing { Above, Below, Right, Left, Centre };
Facing FacingOf(const Box& b)
{
    const bool bAcross = b.x < b.ax && b.ax < b.x + b.w;
    const bool bAlong = b.y < b.ay && b.ay < b.y + b.h;
    if (b.ay < b.y && bAcross)
        return Facing::Above;
    if (b.ay > b.y + b.h && bAcross)
        return Facing::Below;
    if (b.ax > b.x + b.w && bAlong)
        return Facing::Right;
    if (b.ax < b.x && bAlong)
        return Facing::Left;
    return Facing::Centre;
}

void AddConnector(GraphicsPath* p, const Box& b, Facing facing)
{
    switch (facing) {
    case Facing::Above: p->AddLine(PointF(b.cx, b.y), PointF(b.cx, b.ay)); break;
    case Facing::Below: p->AddLine(PointF(b.cx, b.y + b.h), PointF(b.cx, b.ay)); break;
    case Facing::Right: p->AddLine(PointF(b.x + b.w, b.cy), PointF(b.ax, b.cy)); break;
    case Facing::Left: p->AddLine(PointF(b.x, b.cy), PointF(b.ax, b.cy)); break;
    case Facing::Centre: p->AddLine(PointF(b.cx, b.cy), PointF(b.ax, b.ay)); break;
    }
}

// The half of kind 48's ellipse that faces the anchor: start and sweep by side.
struct HalfArc {
    Facing facing;
    float fStart, fSweep;
};
constexpr HalfArc kHalfArcs[] = {
    {Facing::Above, 0.0f, -180.0f},
    {Facing::Below, 180.0f, -180.0f},
    {Facing::Right, 90.0f, -180.0f},
    {Facing::Left, 90.0f, 180.0f},
};

// The start of kind 48's half arc when the anchor lies off its sides.
float CornerArcStart(const Box& b)
{
    if (b.ax < b.x && b.ay > b.y)
        return 45.0f;
    if (b.ax > b.x && b.ay > b.y)
        return -45.0f;
    if (b.ax < b.x && b.ay < b.y)
        return 135.0f;
    if (b.ax > b.x && b.ay < b.y)
        return 225.0f;
    return 45.0f;
}

// The pen of the leaders' arrows: the received pen's colour and width with the filled cap.
std::unique_ptr<Pen> MakeArrowPen(const Pen* pPen)
{
    Color colour(kBlack);
    if (!pPen || pPen->GetColor(&colour) != Gdiplus::Ok)
        colour = Color(kBlack);
    auto pen = std::make_unique<Pen>(colour, pPen ? pPen->GetWidth() : 1.0f);
    const Gdiplus::AdjustableArrowCap cap(kArrowHeight, kArrowWidth, TRUE);
    pen->SetCustomEndCap(&cap);
    return pen;
}

void GiveArrowCap(Pen* pPen)
{
    if (!pPen)
        return;
    const Gdiplus::AdjustableArrowCap cap(kArrowHeight, kArrowWidth, TRUE);
    pPen->SetCustomEndCap(&cap);
}

// Kinds whose box takes the text only in part of it.
RectF TextRect(int32_t kind, const Box& b)
{
    switch (kind) {
    case 8:
    case 9:
    case 15:
    case 16:
    case 17: return RectF(b.x, b.y, b.w, 0.5f * b.h);
    case 10: return RectF(b.x + b.w / 3.0f, b.y, 2.0f * b.w / 3.0f, b.h);
    case 11: return RectF(b.x, b.y, 2.0f * b.w / 3.0f, b.h);
    case 47:
    case 48: return RectF(b.x - 50.0f, b.ay > b.y + b.h ? b.y - 20.0f : b.y + b.h, b.w + 100.0f, 20.0f);
    case 49:
    case 50:
    case 51: return RectF(b.ax - 50.0f, b.ay - 22.0f, 100.0f, 45.0f);
    default: return RectF(b.x, b.y, b.w, b.h);
    }
}

bool OneOf(int32_t kind, std::initializer_list<int32_t> kinds)
{
    for (int32_t k : kinds)
        if (k == kind)
            return true;
    return false;
}

void DrawCentredText(Graphics* g, const QString& text, float fSize, const RectF& rect)
{
    const Gdiplus::FontFamily family(u"Arial");
    const Gdiplus::Font font(&family, fSize, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const SolidBrush black{Color(kBlack)};
    g->DrawString(text, &font, rect, &format, &black);
}

} // namespace

void CDrawObject::FillCallout(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    // The line callouts are leaders beside their text: they have no body to fill.
    if (m_nShapeKind >= 8 && m_nShapeKind <= 17)
        return;
    FillSteps steps;
    steps.bBlendSteps = false;
    steps.bClip = false;
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildCalloutPath, steps);
}

void CDrawObject::DrawCallout(Graphics* pGraphics, Pen* pPen)
{
    if (!pGraphics)
        return;
    const RectF r = ShapeRectF();
    GraphicsPath path(Gdiplus::FillModeAlternate);
    // The body's outline, as the fill painter finished it.
    FinishCommonOutline(&path, &CDrawObject::BuildCalloutPath, r, false, false);
    if (!m_bFilled)
        DrawShadow(pGraphics, &path);
    SolidBrush fill{Color::FromCOLORREF(m_clrFill, 0xFF)};
    if (m_nShapeKind >= 7 && m_nShapeKind <= 50 && m_nShapeKind != 18)
        DrawCalloutMarks(pGraphics, pPen, &fill, &path);
    else
        pGraphics->DrawPath(pPen, &path);
    DrawCalloutText(pGraphics, pPen, &fill);
    DrawAnchorMarker(pGraphics, pPen);
}

void CDrawObject::DrawCalloutMarks(Graphics* g, Pen* pen, SolidBrush* fill, GraphicsPath* pPath)
{
    const Box b = BoxOf(ShapeRectF(), m_ptAnchor);
    const std::unique_ptr<Pen> arrow = MakeArrowPen(pen);
    switch (m_nShapeKind) {
    case 7:
        FillAndFrameRect(g, pen, fill, b);
        ToAnchor(g, pen, b, b.x, b.cy);
        Dot(g, pen, fill, b);
        break;
    case 8:
        Line(g, pen, b.x + b.w, b.cy, b.x, b.cy);
        ToAnchor(g, pen, b, b.x, b.cy);
        Dot(g, pen, fill, b);
        break;
    case 9:
        Line(g, pen, b.x, b.cy, b.x + b.w, b.cy);
        ToAnchor(g, pen, b, b.x + b.w, b.cy);
        Dot(g, pen, fill, b);
        break;
    case 10:
        Line(g, pen, b.x + b.w / 3.0f, b.cy, b.x, b.cy);
        ToAnchor(g, pen, b, b.x, b.cy);
        break;
    case 11:
        Line(g, pen, b.x + 2.0f * b.w / 3.0f, b.cy, b.x + b.w, b.cy);
        ToAnchor(g, pen, b, b.x + b.w, b.cy);
        break;
    case 12: {
        const Gdiplus::Point pts[7] = {
            {TruncToInt(b.cx), TruncToInt(b.y)},        {TruncToInt(b.x), TruncToInt(b.y)},
            {TruncToInt(b.x), TruncToInt(b.cy)},        {TruncToInt(b.ax), TruncToInt(b.ay)},
            {TruncToInt(b.x), TruncToInt(b.cy)},        {TruncToInt(b.x), TruncToInt(b.y + b.h)},
            {TruncToInt(b.cx), TruncToInt(b.y + b.h)}};
        g->DrawLines(pen, pts, 7);
        break;
    }
    case 13:
        Line(g, arrow.get(), b.ax, b.ay, b.cx, b.y + b.h);
        Line(g, pen, b.x, b.y + b.h, b.x + b.w, b.y + b.h);
        break;
    case 14:
        Line(g, arrow.get(), b.ax, b.ay, b.x, b.cy);
        Line(g, pen, b.x, b.y, b.x, b.y + b.h);
        break;
    case 15:
        Line(g, pen, b.x + b.w, b.cy, b.x, b.cy);
        ToAnchor(g, pen, b, b.x, b.cy);
        break;
    case 16:
        Line(g, pen, b.x, b.cy, b.x + b.w, b.cy);
        ToAnchor(g, pen, b, b.x + b.w, b.cy);
        break;
    case 17:
        Line(g, pen, b.x + b.w, b.cy, b.x, b.cy);
        ToAnchor(g, arrow.get(), b, b.x, b.cy);
        break;
    case 19: {
        // The fish's head, on fractional units.
        GraphicsPath head;
        head.AddLine(PointF(b.x, b.y), PointF(b.x + b.w / 8.0f, b.y + b.h / 4.0f));
        head.AddBezier(PointF(b.x + b.w / 8.0f, b.y + b.h / 4.0f), PointF(b.cx, b.y),
                       PointF(b.x + 3.0f * b.w / 4.0f, b.y), PointF(b.x + b.w, b.cy));
        head.AddBezier(PointF(b.x + b.w, b.cy), PointF(b.x + 3.0f * b.w / 4.0f, b.y + b.h),
                       PointF(b.cx, b.y + b.h), PointF(b.x + b.w / 8.0f, b.y + 3.0f * b.h / 4.0f));
        head.AddLine(PointF(b.x + b.w / 8.0f, b.y + 3.0f * b.h / 4.0f), PointF(b.x, b.y + b.h));
        g->DrawPath(pen, &head);
        break;
    }
    case 20:
        FrameRect(g, pen, b);
        Line(g, pen, b.x, b.cy, b.ax, b.cy);
        break;
    case 21:
        FrameRect(g, pen, b);
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.cx, b.y + b.h);
        break;
    case 22:
        FrameRect(g, pen, b);
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.cx, b.y);
        break;
    case 23:
        GiveArrowCap(pen);
        Line(g, pen, b.x, b.y + b.h, b.ax, b.y + b.h);
        break;
    case 24:
        GiveArrowCap(pen);
        Line(g, pen, b.x + b.w, b.cy, b.ax, b.cy);
        break;
    case 25:
        GiveArrowCap(pen);
        Line(g, pen, b.x, b.cy, b.ax, b.cy);
        break;
    case 26:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.x + b.w, b.y + b.h);
        break;
    case 27:
    case 32:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.cx, b.y + b.h);
        break;
    case 28:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.x, b.y - 40.0f);
        break;
    case 29:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.x + b.w, b.y);
        break;
    case 30:
        FillAndFrameRect(g, pen, fill, b);
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.cx, b.y);
        break;
    case 31:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.x, b.y + b.h + 40.0f);
        break;
    case 33:
        GiveArrowCap(pen);
        ToAnchor(g, pen, b, b.cx, b.y);
        break;
    case 47:
    case 48: DrawCalloutEllipseMarks(g, pen, fill, pPath); break;
    case 49: g->DrawPath(pen, pPath); break;
    case 50: {
        g->DrawPath(pen, pPath);
        if (pen) {
            const Gdiplus::AdjustableArrowCap open(kOpenArrowSize, kOpenArrowSize, FALSE);
            pen->SetCustomEndCap(&open);
        }
        g->DrawLine(pen, b.x + 2.0f, b.cy, b.x + b.w - 2.0f, b.cy);
        break;
    }
    default:
        // Kind 34 shows only its text and frame; 35 to 46 are the timeline's markers.
        if (m_nShapeKind >= 35 && m_nShapeKind <= 46)
            DrawCalloutTimelineMarks(g, pen, fill, pPath);
        break;
    }
}

void CDrawObject::DrawCalloutTimelineMarks(Graphics* g, Pen* pen, SolidBrush* fill, GraphicsPath* pPath)
{
    const Box b = BoxOf(ShapeRectF(), m_ptAnchor);
    pPath->Reset();
    if (m_nShapeKind <= 42) {
        if (m_nShapeKind == 36)
            GiveArrowCap(pen);
        // The square and round heads sit under the leader.
        if (m_nShapeKind == 37)
            g->FillRectangle(fill, Near(b.ax, -3), Near(b.ay, -3), 7, 7);
        if (m_nShapeKind == 38 || m_nShapeKind == 41)
            g->FillEllipse(fill, Near(b.ax, -3), Near(b.ay, -3), 7, 7);
        AddElbowLeader(pPath, b);
        g->DrawPath(pen, pPath);
        if (m_nShapeKind == 35)
            Kite(g, pen, fill, PointF(b.ax, b.ay));
        if (m_nShapeKind == 39) {
            const PointF flag[3] = {{b.ax, b.ay}, {b.ax, b.ay + 8.0f}, {b.ax - 4.0f, b.ay}};
            g->FillPolygon(fill, flag, 3);
            g->DrawPolygon(pen, flag, 3);
        }
        if (m_nShapeKind == 40) {
            g->DrawLine(pen, Near(b.ax, -3), Near(b.ay, -3), Near(b.ax, 3), Near(b.ay, 3));
            g->DrawLine(pen, Near(b.ax, 3), Near(b.ay, -3), Near(b.ax, -3), Near(b.ay, 3));
        }
        return;
    }
    if (m_nShapeKind == 44)
        GiveArrowCap(pen);
    AddStem(pPath, b);
    if (m_nShapeKind == 45) {
        pPath->AddEllipse(b.cx - 3.0f, b.ay - 3.0f, 7.0f, 7.0f);
        g->FillPath(fill, pPath);
    }
    g->DrawPath(pen, pPath);
    if (m_nShapeKind == 43)
        Kite(g, pen, fill, PointF(b.cx, b.ay));
}

void CDrawObject::DrawCalloutEllipseMarks(Graphics* g, Pen* pen, SolidBrush* fill, GraphicsPath* pPath)
{
    const Box b = BoxOf(ShapeRectF(), m_ptAnchor);
    const Facing facing = FacingOf(b);
    pPath->Reset();
    if (m_nShapeKind == 47) {
        AddConnector(pPath, b, facing);
        fill->SetColor(Color(kWhite));
        g->DrawPath(pen, pPath);
        g->FillEllipse(fill, b.x, b.y, b.w, b.h);
        g->DrawEllipse(pen, b.x, b.y, b.w, b.h);
        return;
    }
    for (const HalfArc& half : kHalfArcs)
        if (half.facing == facing) {
            pPath->AddArc(b.x, b.y, b.w, b.h, half.fStart, half.fSweep);
            g->DrawPath(pen, pPath);
            pPath->Reset();
            AddConnector(pPath, b, facing);
            g->DrawPath(pen, pPath);
            return;
        }
    // Off the sides the leader starts at the centre and the body hides its inner part.
    AddConnector(pPath, b, facing);
    g->DrawPath(pen, pPath);
    fill->SetColor(Color(kWhite));
    g->FillEllipse(fill, b.x, b.y, b.w, b.h);
    g->DrawArc(pen, b.x, b.y, b.w, b.h, CornerArcStart(b), 180.0f);
}

void CDrawObject::DrawCalloutText(Graphics* g, Pen* pen, SolidBrush* fill)
{
    const Box b = BoxOf(ShapeRectF(), m_ptAnchor);
    const int32_t kind = m_nShapeKind;
    auto dashedFrame = [&] {
        if (pen)
            pen->SetDashStyle(Gdiplus::DashStyleDash);
        FrameRect(g, pen, b);
    };
    const QString& text = m_strTextureFile.ToQString();
    if (!text.isEmpty()) {
        if (kind == 28 || kind == 31)
            g->FillRectangle(fill, b.x, b.y, b.w, b.h);
        DrawCentredText(g, text, 12.0f, TextRect(kind, b));
        if (kind >= 7 && !OneOf(kind, {18, 19, 46, 47, 51}) && m_bFilled)
            dashedFrame();
        return;
    }
    if (kind >= 7 && !OneOf(kind, {18, 19, 47, 48, 51}))
        dashedFrame();
    if (kind >= 34 && kind <= 45)
        DrawCentredText(g, QString::fromUtf16(kSampleText), 15.0f, RectF(b.x, b.y, b.w, b.h));
}
