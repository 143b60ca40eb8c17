// The extrusion of warped text art: a back copy of the outline and a side face joining every
// outline segment to its back copy.
#include "text/CTextArtObject.h"

#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;

namespace {

constexpr BYTE kTypeMask = Gdiplus::PathPointTypePathTypeMask;

// Calls `face` with each side face of the outline, figure by figure: a quadrilateral per line
// segment, two Beziers joined by straight edges per Bezier segment, and the face that closes
// the figure.
template <class Face>
void WalkSideFaces(const std::vector<PointF>& F, const std::vector<PointF>& B, const std::vector<BYTE>& types,
                   Face&& face)
{
    const size_t n = F.size();
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end + 1 < n && (types[end + 1] & kTypeMask) != Gdiplus::PathPointTypeStart)
            ++end;
        for (size_t j = start + 1; j <= end;) {
            Gdiplus::GraphicsPath side;
            if ((types[j] & kTypeMask) == Gdiplus::PathPointTypeBezier && j + 2 <= end) {
                side.AddBezier(F[j - 1], F[j], F[j + 1], F[j + 2]);
                side.AddBezier(B[j + 2], B[j + 1], B[j], B[j - 1]);
                j += 3;
            } else {
                const PointF quad[4] = {F[j - 1], F[j], B[j], B[j - 1]};
                side.AddLines(quad, 4);
                ++j;
            }
            side.CloseFigure();
            face(side);
        }
        Gdiplus::GraphicsPath closing;
        const PointF quad[4] = {F[end], F[start], B[start], B[end]};
        closing.AddLines(quad, 4);
        closing.CloseFigure();
        face(closing);
        start = end + 1;
    }
}

// The back copy of the front points: scaled by `scale` tenths about (left, top) and moved by
// the axis values.
std::vector<PointF> BackCopy(const std::vector<PointF>& F, float left, float top, int32_t scale, int32_t axisX,
                             int32_t axisY)
{
    const float s = float(scale) / 10.0f;
    std::vector<PointF> B(F.size());
    for (size_t i = 0; i < F.size(); ++i)
        B[i] = PointF(left + float(axisX) + s * (F[i].X - left), top + float(axisY) + s * (F[i].Y - top));
    return B;
}

} // namespace

void CTextArtObject::DrawExtrusion(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::SolidBrush back(Color::FromCOLORREF(m_clrFill2, 255));
    const Gdiplus::Pen mainPen(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    const Gdiplus::Pen sidePen(Color::FromCOLORREF(m_clrFill2, 255), 1.0f);

    Gdiplus::GraphicsPath front;
    if (pPath) {
        front.AddPath(pPath, FALSE);
    } else {
        const TextArtFace face(*this, m_nAlign);
        const Gdiplus::RectF box = MeasureLayoutBox(g, face.family, face.format);
        AddTextToPath(front, face.family, FontStyleWord(false), box, face.format);
        if (m_nRotation != 0) {
            Gdiplus::Matrix turn;
            turn.RotateAt(float(m_nRotation), PointF(box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f));
            front.Transform(&turn);
        }
    }
    ApplyTextPathEffects(&front);

    // The back copy: scaled about the box's top-left corner and moved by the axis values.
    const std::vector<PointF>& F = front.Points();
    const std::vector<BYTE>& types = front.Types();
    const std::vector<PointF> B =
        BackCopy(F, float(m_rcBounds.left), float(m_rcBounds.top), m_n3DScale, m_n3DAxisX, m_n3DAxisY);
    const Gdiplus::GraphicsPath backPath(B.data(), types.data(), Gdiplus::INT(B.size()), front.GetFillMode());
    g.FillPath(&back, &backPath);

    WalkSideFaces(F, B, types, [&](const Gdiplus::GraphicsPath& side) {
        if (m_bFilled) {
            g.FillPath(&back, &side);
            g.DrawPath(&sidePen, &side);
        } else {
            // Unfilled text extrudes as a wire frame.
            g.DrawPath(&mainPen, &side);
        }
    });
    // The front face over the sides, so the text reads in front of its depth.
    const Gdiplus::SolidBrush face(Color::FromCOLORREF(m_clrFill, 255));
    g.FillPath(&face, &front);
    if (!m_bNoOutline)
        g.DrawPath(&mainPen, &front);
}

void CTextArtObject::BuildExtrudedPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    // Laid out in the stored box, as the outline of hit tests and exports is.
    const TextArtFace face(*this, m_nAlign);
    Gdiplus::RectF box = ToRectF(m_rcBounds);
    box.Width = WidenedWidth(box.Width);
    Gdiplus::GraphicsPath front;
    AddTextToPath(front, face.family, FontStyleWord(false), box, face.format);
    ApplyTextPathEffects(&front);
    const std::vector<PointF>& F = front.Points();
    const std::vector<PointF> B =
        BackCopy(F, float(m_rcBounds.left), float(m_rcBounds.top), m_n3DScale, m_n3DAxisX, m_n3DAxisY);
    WalkSideFaces(F, B, front.Types(), [pPath](const Gdiplus::GraphicsPath& side) { pPath->AddPath(&side, FALSE); });
    pPath->AddPath(&front, FALSE);
    UpdateCornerPoints(pPath);
}
