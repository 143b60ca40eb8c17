// The dynamic guide of node editing: while a node is dragged it shows the direction and
// length of the curve's last segment, snapped to a preferred angle when it lies near one.
#include "curves/CCurveObject.h"

#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/StringFormat.h"
#include "core/RulerType.h"
#include "core/ViewSettings.h"

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kPi = 3.1415925f;

// The guide of a preferred angle: where its line ends and how its label turns.
enum class GuideEnd { Slope30Down, Slope30Up, Diagonal, AntiDiagonal, BackDown, BackUp, Down, Up, Left, Right };

struct GuideSnap {
    // Compared with the result of SegmentAngle, which runs clockwise from +x.
    int32_t angle;
    GuideEnd end;
    // Kept apart from the angle so that a label can be turned less than its line: 225 turns it by
    // 45 and 180 not at all.
    float rotation;
    // Differs from angle in the 360 row, which shows 0. That row is needed because a segment just
    // above +x measures about 358, far from 0 in plain subtraction.
    int32_t shown;   // the angle the label shows
};

// The preferred angles in the order they are tried.
constexpr GuideSnap kGuideSnaps[] = {
    {30, GuideEnd::Slope30Down, 30.0f, 30},   {330, GuideEnd::Slope30Up, -30.0f, 330},
    {45, GuideEnd::Diagonal, 45.0f, 45},      {315, GuideEnd::AntiDiagonal, -45.0f, 315},
    {135, GuideEnd::BackDown, 135.0f, 135},   {225, GuideEnd::BackUp, 45.0f, 225},
    {90, GuideEnd::Down, 90.0f, 90},          {270, GuideEnd::Up, -90.0f, 270},
    {180, GuideEnd::Left, 0.0f, 180},         {0, GuideEnd::Right, 0.0f, 0},
    {360, GuideEnd::Right, 0.0f, 0},
};

// The direction of the segment in degrees, clockwise from +x with y pointing down.
float SegmentAngle(float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0, dy = y1 - y0;
    const float toDegrees = 180.0f / kPi;
    // Level and upright segments go first, so both differences are nonzero in the divisions below.
    // Two equal points give 0.
    if (y0 == y1)
        return x1 > x0 ? 0.0f : (x0 > x1 ? 180.0f : 0.0f);
    if (x0 == x1)
        return y0 > y1 ? 270.0f : 90.0f;
    if (x1 > x0 && y1 > y0)
        return std::atan(std::fabs(dy / dx)) * toDegrees;
    // Each quadrant adds its starting angle to an atan between 0 and 90. Here and in the last
    // quadrant the quotient is turned over, so that the angle grows from the y axis: dx = -17.3
    // and dy = 10 give 60 + 90 = 150.
    if (x0 > x1 && y1 > y0)
        return std::atan(std::fabs(dx / dy)) * toDegrees + 90.0f;
    if (x0 > x1 && y0 > y1)
        return std::atan(std::fabs(dy / dx)) * toDegrees + 180.0f;
    return std::atan(std::fabs(dx / dy)) * toDegrees + 270.0f;
}

PointF GuideEndPoint(GuideEnd end, float x0, float y0, float x1, float y1)
{
    // The slanted guides keep the segment's width and work out y from the exact angle, so the line
    // shows the preferred direction and may miss the dragged point. A segment from (0, 0) to (100,
    // 55) measures 28.8 degrees and its guide ends at (100, 57.7).
    const float dx = x1 - x0, adx = std::fabs(dx);
    const float tan30 = std::tan(30.0f * kPi / 180.0f);
    switch (end) {
    case GuideEnd::Slope30Down: return PointF(x0 + dx, y0 + tan30 * dx);
    case GuideEnd::Slope30Up: return PointF(x0 + dx, y0 - tan30 * dx);
    case GuideEnd::Diagonal: return PointF(x0 + dx, y0 + dx);
    case GuideEnd::AntiDiagonal: return PointF(x0 + dx, y0 - dx);
    // The segment runs left here, so the width is used without its sign: dx = -40 ends the guide
    // 40 left of and 40 below the start.
    case GuideEnd::BackDown: return PointF(x0 - adx, y0 + adx);
    case GuideEnd::BackUp: return PointF(x0 - adx, y0 - adx);
    // The upright and level guides keep the start's x or y, which makes them exactly straight, and
    // run 10 units past the last point.
    case GuideEnd::Down: return PointF(x0, y1 + 10.0f);
    case GuideEnd::Up: return PointF(x0, y1 - 10.0f);
    case GuideEnd::Left: return PointF(x1 - 10.0f, y0);
    case GuideEnd::Right: return PointF(x1 + 10.0f, y0);
    }
    return PointF(x1, y1);
}

// The label's outline in the box centred above (mx, my), turned about the box's centre.
void DrawGuideLabel(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, const QString& text, float mx, float my,
                    float rotation)
{
    const Gdiplus::FontFamily family(QStringLiteral("Arial"));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // The box's lower edge lies at my, so an unturned label sits above its line. The turn below is
    // about (mx, my - 10).
    const RectF box(mx - 50.0f, my - 20.0f, 100.0f, 20.0f);
    GraphicsPath label;
    // Taking the text as a path lets it be turned without touching the transform of graphics; the
    // pen then draws its letters hollow.
    label.AddString(text, &family, Gdiplus::FontStyleRegular, 10.0f, box, &format);
    if (rotation != 0.0f) {
        Gdiplus::Matrix turn;
        turn.RotateAt(rotation, PointF(box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f));
        label.Transform(&turn);
    }
    graphics.DrawPath(&pen, &label);
}

} // namespace

// Converts pixels at 96 to the inch: 96 pixels give 25 in millimetres (25.4 cut off), 2.54 in
// centimetres and 1.00 in inches. The leading comma parts the length from the angle before it, and
// an unlisted ruler type adds no text.
QString CCurveObject::SegmentLengthText(float length, int32_t rulerType)
{
    // The ruler setting counts its units from 0; the guide shows the length in the same unit.
    switch (rulerType) {
    case RULER_PIXEL: return QString::asprintf(", %d", TruncToInt(length));
    case RULER_MILLIMETER: return QString::asprintf(", %d", TruncToInt(length * 0.26458332f));
    case RULER_CENTIMETER: return QString::asprintf(", %6.2f", double(length * 0.026458334f));
    case RULER_INCH: return QString::asprintf(", %6.2f", double(length / 96.0f));
    case RULER_METER: return QString::asprintf(", %6.2f", double(length * 0.00026458333f));
    default: return QString();
    }
}

void CCurveObject::DrawSegmentGuide(Gdiplus::Graphics& graphics)
{
    // The setting, node editing and a held left button must all be there; the view pointer is
    // tested before it is used.
    if (!g_bDynamicGuideline || !m_bEditNodes || !g_pActiveView || !g_pActiveView->IsLButtonDown())
        return;
    Gdiplus::Pen pen(Gdiplus::Color(0xFF0000FF), 1.0f);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int32_t n = m_pPoints ? m_nPoints : 0;
    // An arc is measured along its chord, from the first point to the last. For three points that
    // skips the middle one, which the rule for other kinds would use as the start.
    if (m_nCurveKind == CURVE_ARC_CW || m_nCurveKind == CURVE_ARC_CCW) {
        if (n == 2 || n == 3) {
            x0 = m_pPoints[0].X, y0 = m_pPoints[0].Y;
            x1 = m_pPoints[n - 1].X, y1 = m_pPoints[n - 1].Y;
        }
    } else if (n >= 2) {
        x0 = m_pPoints[n - 2].X, y0 = m_pPoints[n - 2].Y;
        x1 = m_pPoints[n - 1].X, y1 = m_pPoints[n - 1].Y;
    }
    // Length and angle come from the real segment, so the label gives the true length even when
    // the line is drawn at a preferred angle.
    const float length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    const float angle = SegmentAngle(x0, y0, x1, y1);
    // Angle and length are switched by separate settings, so the label may hold either, both or
    // neither.
    const auto labelFor = [&](int32_t shown) {
        QString text;
        if (g_nScreenAngle)
            text = QString::asprintf("%d", shown) + QChar(0x00B0);
        if (g_nScreenDistance)
            text += SegmentLengthText(length, g_nRulerType);
        return text;
    };
    for (const GuideSnap& snap : kGuideSnaps) {
        // The limit is exclusive: 32.9 snaps to 30 and 33 does not. The preferred angles lie at
        // least 15 apart, so no more than one row can match.
        if (std::fabs(angle - float(snap.angle)) >= 3.0f)
            continue;
        const PointF end = GuideEndPoint(snap.end, x0, y0, x1, y1);
        graphics.DrawLine(&pen, PointF(x0, y0), end);
        // Placed at the middle of the drawn guide, not of the segment itself.
        DrawGuideLabel(graphics, pen, labelFor(snap.shown), (x0 + end.X) / 2.0f, (y0 + end.Y) / 2.0f, snap.rotation);
        return;
    }
    // Away from the preferred angles no line is drawn. The label shows the angle with its fraction
    // cut off, 72.8 as 72, but is turned by the full value.
    DrawGuideLabel(graphics, pen, labelFor(TruncToInt(angle)), (x0 + x1) / 2.0f, (y0 + y1) / 2.0f, angle);
}
