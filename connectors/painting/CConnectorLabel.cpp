// The connector's label: on the device context drawn as text, turned with the first segment
// for the straight and dimension types, with the stereotype words of the dependency
// relations; into a caller's Graphics drawn as filled glyph outlines, with a white box behind
// dimension texts.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"
#include "connectors/painting/ConnectorLabelFont.h"
#include "connectors/painting/RoutePaint.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <cmath>
#include <cstdlib>
#include <span>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The words of the stereotyped relations, by source-shape code 1..30 (spelt as shown).
constexpr const char* kStereotypes[] = {
    "object flow", "control flow", "info. flow", "apply",       "include",    "extend",
    "invoke",      "precede",      "merge",      "import",      "use",        "substitute",
    "abstraction", "role binding", "occurence",  "represent",   "delegate",   "allocate",
    "depend",      "refine",       "derive",     "verify",      "satisfy",    "trace",
    "copy",        "deploy",       "communication path", "control/object flow", "transition", "associate",
};
static_assert(std::size(kStereotypes) == 30);

constexpr QChar kLeftGuillemet(0x00AB);
constexpr QChar kRightGuillemet(0x00BB);
constexpr QChar kDiameter(0x00D8);
constexpr QChar kDegree(0x00BA);

// How the graphics-target painter lays out the glyph outlines of a label: turned by the
// stored angle, upright (storing -90), or not at all; with a white box behind them or not.
// Types without a look get plain text.
enum class Turn : uint8_t { None, Stored, Upright };
struct LabelLook {
    TypeSpan types;
    Turn turn;
    bool box;
};

// With a stored label box: the box is the measured text at its top-left corner.
constexpr LabelLook kBoxedLooks[] = {
    {{103, 105}, Turn::Stored, true},
    {{120, 121}, Turn::Stored, true},
    {{138, 140}, Turn::Stored, true},
    {{172, 173}, Turn::Stored, true},
    {{106, 107}, Turn::Upright, false},
    {{110, 111}, Turn::Upright, false},
    {123, Turn::Upright, true},
    {125, Turn::Upright, false},
    {122, Turn::None, true},
    {137, Turn::None, true},
    {124, Turn::None, false},
    {126, Turn::Stored, false},
    {{133, 135}, Turn::None, true},
};

// With no stored box: the box is made twice as wide as the text about the bounds' centre.
constexpr LabelLook kCentredLooks[] = {
    {{120, 121}, Turn::Stored, true},
    {{138, 140}, Turn::Stored, true},
    {122, Turn::None, true},
    {124, Turn::None, true},
    {137, Turn::None, true},
    {{123, 123}, Turn::Upright, true},
    {125, Turn::Upright, true},
    {136, Turn::Upright, true},
    {126, Turn::Stored, false},
    {{133, 135}, Turn::None, false},
};

const LabelLook* FindLook(std::span<const LabelLook> looks, int32_t type)
{
    for (const LabelLook& look : looks)
        if (type >= look.types.from && type <= look.types.to)
            return &look;
    return nullptr;
}

PointF Centre(const RectF& r) { return PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f); }

} // namespace

float CConnector::FirstSegmentAngle() const
{
    const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
    if (p1.x == p0.x)
        return -90.0f;
    if (p1.y == p0.y)
        return 0.0f;
    return std::atan(float(p1.y - p0.y) / float(p1.x - p0.x)) * 180.0f / 3.14159f;
}

namespace {

// The types whose screen label shows even without a text of its own.
bool ShowsEmptyLabel(int32_t type) { return IsOneOf(type, {200, 201, 202, 203, 207, 208, 213, 214, 215, 216}); }

} // namespace

bool CConnector::ShowsLabel() const
{
    return !m_strLabel.IsEmpty() || (m_nConnectorType >= 213 && m_nConnectorType <= 216);
}

void CConnector::DrawLabel(CDC* pDC)
{
    if (!pDC || (m_strLabel.IsEmpty() && !ShowsEmptyLabel(m_nConnectorType)))
        return;
    Graphics graphics(pDC);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    PaintLabel(graphics);
}

void CConnector::PaintLabel(Graphics& graphics)
{
    const int32_t t = m_nConnectorType;
    const bool stereotyped = t >= 213 && t <= 216;
    if (m_strLabel.IsEmpty() && !ShowsEmptyLabel(t))
        return;
    QString text = m_strLabel.ToQString();
    // The prefixes go into the drawn text only.
    if (t >= 127 && t <= 129)
        text.prepend(QLatin1Char('R'));
    else if (t >= 130 && t <= 132)
        text.prepend(kDiameter);
    RectF layout(float(m_rcLabel.left), float(m_rcLabel.top), float(m_rcLabel.right - m_rcLabel.left),
                 float(m_rcLabel.bottom - m_rcLabel.top));
    if (layout.Width < 120.0f)
        layout.Width = 120.0f;
    // Messages write between their ends; ends closer than that keep the box.
    if ((t == 221 || t == 222) && std::abs(m_aRoute[0].x - m_aRoute[1].x) > 10) {
        const CPoint p0 = m_aRoute[0], p1 = m_aRoute[1];
        layout.X = float(std::min(p0.x, p1.x) + 5);
        layout.Width = float(std::abs(p0.x - p1.x) - 10);
    }

    bool turn = false;
    if (IsOneOf(t, {104, 105, 120, 121, 126, 128, 131, 138, 139, 140})) {
        m_fLabelAngle = FirstSegmentAngle();
        turn = true;
    } else if (IsOneOf(t, {123, 125, 136})) {
        m_fLabelAngle = -90.0f;
        turn = true;
    } else if (t >= 133 && t <= 135) {
        // The text drawn is the one read above; the stored label catches up for the next paint.
        UpdateAngleText();
        turn = true;
    } else if (stereotyped) {
        const int32_t code = m_nSourceShape;
        if (code >= 1 && code <= 30)
            text = QString::fromLatin1(kStereotypes[code - 1]);
        if (code == 27 || code == 28) {
            layout.X -= 15.0f;
            layout.Width += 30.0f;
            layout.Y -= 10.0f;
            layout.Height += 20.0f;
        }
        text = kLeftGuillemet + text + kRightGuillemet;
    }

    const auto font = ConnectorLabelFont::Get(m_strFontFace.ToQString(), m_nFontSize, LabelFontStyle());
    Gdiplus::SolidBrush brush{Color::FromCOLORREF(m_clrText, 255)};
    const Gdiplus::StringFormat format;
    const Gdiplus::GraphicsState state = graphics.Save();
    if (turn) {
        Gdiplus::Matrix rotation;
        rotation.RotateAt(m_fLabelAngle, Centre(layout));
        graphics.MultiplyTransform(&rotation);
    }
    graphics.DrawString(text, &font->Font(), layout, &format, &brush);
    graphics.Restore(state);
}

int32_t CConnector::LabelFontStyle() const
{
    int32_t style = 0;
    if (m_bLabelItalic)
        style |= 2;
    if (m_bLabelBold)
        style |= 1;
    if (m_bLabelUnderline && m_nLabelUnderlineKind != 72)
        style |= 4;
    return style;
}

void CConnector::DrawLabelToGraphics(Graphics* pGraphics)
{
    if (!pGraphics || m_strLabel.IsEmpty())
        return;
    Graphics& graphics = *pGraphics;
    const int32_t t = m_nConnectorType;
    const auto font = ConnectorLabelFont::Get(m_strFontFace.ToQString(), m_nFontSize, LabelFontStyle());
    // The texts are brought up to date before they are measured and drawn.
    UpdateMeasureText();
    if (t >= 133 && t <= 135)
        UpdateAngleText();
    QString text = m_strLabel.ToQString();
    if (t >= 130 && t <= 132)
        text.prepend(kDegree);

    RectF box;
    const LabelLook* look;
    if (!m_rcLabel.IsRectEmpty()) {
        const Gdiplus::SizeF size = text.isEmpty() ? Gdiplus::SizeF(120.0f, 10.0f) : font->Measure(graphics, text);
        box = RectF(float(m_rcLabel.left), float(m_rcLabel.top), size.Width, size.Height);
        look = FindLook(kBoxedLooks, t);
    } else {
        const CRect& b = m_rcBounds;
        // Measured as laid out in the bounds, where a narrow connector wraps it.
        Gdiplus::SizeF size(120.0f, 10.0f);
        if (!text.isEmpty()) {
            RectF measured;
            const Gdiplus::StringFormat format;
            graphics.MeasureString(text, &font->Font(),
                                   RectF(float(b.left), float(b.top), float(b.Width()), float(b.Height())), &format,
                                   &measured);
            size = Gdiplus::SizeF(measured.Width, measured.Height);
        }
        const float cx = float(b.left) + float(b.right - b.left) * 0.5f;
        const float cy = float(b.top) + float(b.bottom - b.top) * 0.5f;
        m_rcLabel = CRect(int32_t(cx - size.Width), int32_t(cy - size.Height / 2.0f), int32_t(cx + size.Width),
                          int32_t(cy + size.Height / 2.0f));
        box = RectF(float(m_rcLabel.left), float(m_rcLabel.top), float(m_rcLabel.Width()), float(m_rcLabel.Height()));
        look = FindLook(kCentredLooks, t);
    }

    Gdiplus::SolidBrush brush{Color::FromCOLORREF(m_clrText, 255)};
    const Gdiplus::StringFormat format;
    if (!look) {
        graphics.DrawString(text, &font->Font(), box, &format, &brush);
        return;
    }
    if (look->turn == Turn::Upright)
        m_fLabelAngle = -90.0f;
    Gdiplus::Matrix rotation;
    if (look->turn != Turn::None)
        rotation.RotateAt(m_fLabelAngle, Centre(box));
    if (look->box) {
        GraphicsPath frame;
        frame.AddRectangle(box);
        frame.Transform(&rotation);
        Gdiplus::SolidBrush white{Color(route_paint::kWhite)};
        graphics.FillPath(&white, &frame);
    }
    GraphicsPath glyphs;
    glyphs.AddString(text, &font->Family(), font->Style(), font->EmSize(), box, &format);
    glyphs.Transform(&rotation);
    graphics.FillPath(&brush, &glyphs);
}
