// Painting of the image object: the six painters, the torn outlines, the soft shadow, the
// feather, the handles and the perspective overlay.
#include "images/CImageObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "images/FeatherLayerCache.h"
#include "images/ScaledPictureCache.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/MsvcRand.h"
#include "platform/mfc/SystemTime.h"

#include <algorithm>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Where the soft shadow's copy of the outline moves, per direction, in steps of 0.35 x size:
// 0 right and down, 1 left and down, 2 left and up, 3 right and up, 4 not at all (a halo).
struct ShadowDirection {
    // These are signs only: DrawSoftShadow multiplies them by the distance, and a positive dy
    // moves the copy down.
    float dx;
    float dy;
};
// The position in this table is the value of m_nImageShadowDir, so the order of the entries has to
// stay.
constexpr ShadowDirection kShadowDirections[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 0}};

// The sizes are plain differences of the edges, so an inverted rectangle comes out with a negative
// width or height.
RectF BoundsF(const CRect& r)
{
    return RectF(float(r.left), float(r.top), float(r.right - r.left), float(r.bottom - r.top));
}

// Torn outlines seed the generator with the clock in seconds on every build.
void SeedTornJitter() { MsvcSrand(GetTickCount() / 1000); }

// A jitter of -4..5 for the four-sided outline.
int32_t FrameJitter()
{
    // The random number, 0 to 32767, is scaled to 0 to 10; odd results turn negative and the half
    // is cut toward zero. So 8 gives 4, 9 gives -4, 1 gives 0, and 5 comes only from 32767 itself.
    int32_t r = TruncToInt(float(MsvcRand()) / 32767.0f * 10.0f);
    if (r % 2 != 0)
        r = -r;
    return r / 2;
}

// A jitter of up to half the tear depth for the one-sided outlines.
int32_t SideJitter(int32_t depth)
{
    // The product is taken in 64 bits because a depth of 100000 times 32767 no longer fits in 32.
    // With a depth of 10 the outcome runs from -4 (from 9) to 5 (from 10).
    int32_t r = int32_t(int64_t(depth) * MsvcRand() / 32767);
    if (r % 2 != 0)
        r = -r;
    return r / 2;
}

// The outline's points; a run along a side stops at the point limit, so bounds of any size
// give a finite outline.
struct TornPoints {
    std::vector<PointF> points;
    // The loops ask this before each step, but corner points are added without asking, so a list
    // may end slightly past the limit.
    bool Full() const { return points.size() >= size_t(CImageObject::kMaxTornPoints); }
    void Add(int32_t x, int32_t y) { points.emplace_back(float(x), float(y)); }
};

}

// ---------------------------------------------------------------------------- entry points

void CImageObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    if (!m_pImage) {
        // An empty frame is resized from its handles as a picture is.
        DrawNoPicture(pDC);
        Graphics graphics(pDC);
        DrawSelectionTracker(&graphics);
        return;
    }
    // The content goes first so that the handles or the perspective overlay lie on top of it; the
    // two are never shown together.
    DrawContent(pDC);
    // DrawContent works on a Graphics of its own, so the page unit has to be set again on this
    // one.
    Graphics graphics(pDC);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    if (m_bEditPerspective)
        DrawPerspectiveOverlay(&graphics);
    else
        DrawSelectionTracker(&graphics);
}

// The frame takes the pen and brush currently selected in the DC.
void CImageObject::DrawNoPicture(CDC* pDC) const
{
    pDC->Rectangle(m_rcBounds);
    if (m_strName.IsEmpty())
        return;
    const QString name = m_strName.ToQString();
    const CSize text = pDC->GetTextExtent(name);
    // Half of the spare room goes on each side. A name wider than the frame makes the difference
    // negative and overhangs both sides equally: 140 wide in a frame of 100 starts 20 to the left
    // of it.
    pDC->TextOut(m_rcBounds.left + (m_rcBounds.Width() - text.cx) / 2,
                 m_rcBounds.top + (m_rcBounds.Height() - text.cy) / 2, name);
}

void CImageObject::DrawContent(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
    // The page clip is set before the state is saved, so the Restore at the end takes back only
    // what a painter changed.
    ClipToPageClip(graphics, m_rcBounds);
    // A painter's rotation or clip never reaches the next object.
    const Gdiplus::GraphicsState state = graphics.Save();
    // Type 2 goes straight to the rotated painter. For type 1 the first match wins: the PNG/GIF
    // flag comes before torn edges, and those before the clip shapes, so a torn image with
    // m_nClipShape 2 is drawn torn and not as an ellipse. Other types draw nothing.
    switch (m_nImageType) {
    case 2:
        DrawToGraphics(&graphics);
        break;
    case 1:
        if (m_bPngGif)
            DrawPngGif(&graphics);
        else if (m_bTornEdgeMode)
            DrawTornEdge(&graphics);
        else if (m_nClipShape == 2)
            DrawInEllipse(&graphics);
        else if (m_nClipShape == 1)
            DrawInRoundRect(&graphics);
        else
            DrawStandard(&graphics);
        break;
    default:
        break;
    }
    graphics.Restore(state);
}

void CImageObject::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics || !m_pImage)
        return;
    // DrawRotated leaves the transform alone at angle 0, so one left on the graphics has to be
    // cleared here.
    pGraphics->ResetTransform();
    DrawRotated(pGraphics);
}

// ---------------------------------------------------------------------------- painters

void CImageObject::RotateAboutIntegerCentre(Graphics* pGraphics) const
{
    // Integer halves drop the odd unit: with left 0 and width 101 the centre is 50, where
    // RotateAboutFloatCentre takes 50.5. Swapping the two would shift odd-sized pictures.
    const int32_t cx = m_rcBounds.left + m_rcBounds.Width() / 2;
    const int32_t cy = m_rcBounds.top + m_rcBounds.Height() / 2;
    Gdiplus::Matrix m;
    // Each call is prepended to the matrix, so a point meets them in reverse: the centre moves to
    // the origin, the turn is made, and the centre moves back.
    m.Translate(float(cx), float(cy));
    m.Rotate(float(m_nRotation));
    m.Translate(float(-cx), float(-cy));
    pGraphics->SetTransform(&m);
}

void CImageObject::RotateAboutFloatCentre(Graphics* pGraphics) const
{
    // Multiples of 90, negative ones included, get no transform at all; the other angles turn the
    // drawing.
    if (m_nRotation == 0 || m_nRotation % 90 == 0) {
        pGraphics->ResetTransform();
        return;
    }
    const float cx = float(m_rcBounds.left) + float(m_rcBounds.Width()) * 0.5f;
    const float cy = float(m_rcBounds.top) + float(m_rcBounds.Height()) * 0.5f;
    Gdiplus::Matrix m;
    m.Translate(cx, cy);
    m.Rotate(float(m_nRotation));
    m.Translate(-cx, -cy);
    pGraphics->SetTransform(&m);
}

void CImageObject::DrawPicture(Graphics* pGraphics, float x, float y, float w, float h) const
{
    if (!m_pImage)
        return;
    // The cache is optional. On a hit the picture is drawn at the aligned rectangle instead of the
    // requested one, so that its pixels land one to one; on null the full picture is resampled
    // below.
    if (m_scaled) {
        RectF aligned;
        if (Gdiplus::Image* scaled = m_scaled->Lookup(*m_pImage, *pGraphics, RectF(x, y, w, h), &aligned)) {
            pGraphics->DrawImage(scaled, aligned);
            return;
        }
    }
    pGraphics->DrawImage(m_pImage, RectF(x, y, w, h));
}

void CImageObject::DrawRotated(Graphics* pGraphics)
{
    // Any angle but 0 turns the drawing here, quarter turns included, unlike in DrawPngGif.
    if (m_nRotation != 0)
        RotateAboutIntegerCentre(pGraphics);
    const CRect& b = m_rcBounds;
    DrawPicture(pGraphics, float(b.left), float(b.top), float(b.Width()), float(b.Height()));
}

void CImageObject::DrawPngGif(Graphics* pGraphics)
{
    // Quarter turns of a bitmap are made in its pixels.
    if (m_nRotation % 90 != 0)
        RotateAboutIntegerCentre(pGraphics);
    const CRect& b = m_rcBounds;
    DrawPicture(pGraphics, float(b.left), float(b.top), float(b.Width()), float(b.Height()));
}

void CImageObject::DrawTornEdge(Graphics* pGraphics)
{
    const RectF bounds = BoundsF(m_rcBounds);
    GraphicsPath outline;
    // With m_bTornEdge off the path stays empty as well, and the picture is then drawn whole,
    // without shadow or border.
    if (m_bTornEdge) {
        if (m_nTornEdgeType == 1)
            BuildTornEdgePath(&outline);
        else
            BuildTornSidePath(&outline, m_nTornEdgeType, m_nTornEdgeSize);
    }
    // A type that names no outline would clip the whole picture away.
    if (outline.GetPointCount() == 0) {
        DrawPicture(pGraphics, bounds.X, bounds.Y, bounds.Width, bounds.Height);
        return;
    }
    // The shadow has to come before the clip, which would cut away the part that lies outside the
    // outline.
    DrawSoftShadow(pGraphics, &outline);
    const Gdiplus::GraphicsState clipped = pGraphics->Save();
    pGraphics->SetClip(&outline, Gdiplus::CombineModeIntersect);
    DrawPicture(pGraphics, bounds.X, bounds.Y, bounds.Width, bounds.Height);
    // The clip is lifted before the border is drawn, or only the inner half of the pen's width
    // would show.
    pGraphics->Restore(clipped);
    if (m_nBorderStyle != 0) {
        Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine), m_fLineWidth);
        pGraphics->DrawPath(&pen, &outline);
    }
}

void CImageObject::DrawStandard(Graphics* pGraphics)
{
    const RectF bounds = BoundsF(m_rcBounds);
    GraphicsPath outline;
    if (m_nPerspective != 0) {
        // Corners 0-1 and 2-3 are opposite edges, so the walk goes 0, 1, 3, 2. AddLine joins 1 to
        // 3 and CloseFigure joins 2 to 0; taking them in numeric order would make the outline
        // cross itself.
        outline.AddLine(m_ptPerspective[0], m_ptPerspective[1]);
        outline.AddLine(m_ptPerspective[3], m_ptPerspective[2]);
        outline.CloseFigure();
    } else {
        outline.AddRectangle(bounds);
    }
    RotateAboutFloatCentre(pGraphics);
    DrawSoftShadow(pGraphics, &outline);
    DrawPicture(pGraphics, bounds.X, bounds.Y, bounds.Width, bounds.Height);
    // Written as a negated comparison, the test turns away a NaN width along with zero and
    // negative ones.
    if (!(m_fLineWidth > 0.0f) || m_nBorderStyle == 0)
        return;
    if (m_nBorderStyle == 1) {
        Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine), m_fLineWidth);
        pGraphics->DrawPath(&pen, &outline);
        return;
    }
    // The mat: a white band as wide as the line around the picture, outlined thinly.
    const float lw = m_fLineWidth;
    GraphicsPath mat;
    // A line width of 3 around a picture of 100 by 80 gives a mat of 106 by 86.
    mat.AddRectangle(RectF(bounds.X - lw, bounds.Y - lw, bounds.Width + 2.0f * lw, bounds.Height + 2.0f * lw));
    Gdiplus::SolidBrush white{Color(Color::White)};
    // The fill covers the whole rectangle, picture included, which is why the picture is drawn a
    // second time at the end.
    pGraphics->FillPath(&white, &mat);
    Gdiplus::Pen thin(Color::FromCOLORREF(m_clrLine), 1.0f);
    pGraphics->DrawPath(&thin, &mat);
    DrawPicture(pGraphics, bounds.X, bounds.Y, bounds.Width, bounds.Height);
}

void CImageObject::DrawInEllipse(Graphics* pGraphics)
{
    GraphicsPath outline;
    outline.AddEllipse(BoundsF(m_rcBounds));
    DrawClipped(pGraphics, outline);
}

void CImageObject::DrawInRoundRect(Graphics* pGraphics)
{
    const CRect& b = m_rcBounds;
    const int32_t w = b.Width(), h = b.Height();
    // The arcs' box is a tenth of the shorter side. For 200 by 100 it is 10, so w1 is 190, h1 is
    // 90 and the corners have a radius of 5. Below a shorter side of 10 it truncates to 0.
    const float d = 0.1f * float(std::min(w, h));
    const int32_t w1 = TruncToInt(float(w) - d), h1 = TruncToInt(float(h) - d), s = TruncToInt(d);
    GraphicsPath outline;
    if (s > 0) {
        // The arcs run clockwise from the top left corner. AddArc links each to the one before
        // with a straight side, and CloseFigure supplies the left side.
        outline.AddArc(b.left, b.top, s, s, 180.0f, 90.0f);
        outline.AddArc(b.left + w1, b.top, s, s, 270.0f, 90.0f);
        outline.AddArc(b.left + w1, b.top + h1, s, s, 0.0f, 90.0f);
        outline.AddArc(b.left, b.top + h1, s, s, 90.0f, 90.0f);
        outline.CloseFigure();
    } else {
        // Corners smaller than a unit: the arcs would vanish and take the picture with them.
        outline.AddRectangle(BoundsF(b));
    }
    DrawClipped(pGraphics, outline);
}

void CImageObject::DrawClipped(Graphics* pGraphics, const GraphicsPath& outline)
{
    const RectF bounds = BoundsF(m_rcBounds);
    // The outline is in unrotated coordinates, so the rotation must be in place before the shadow,
    // the clip and the border use it.
    RotateAboutFloatCentre(pGraphics);
    DrawSoftShadow(pGraphics, &outline);
    const Gdiplus::GraphicsState clipped = pGraphics->Save();
    pGraphics->SetClip(&outline, Gdiplus::CombineModeIntersect);
    DrawPicture(pGraphics, bounds.X, bounds.Y, bounds.Width, bounds.Height);
    // With a border the clip is lifted early, so the pen shows at full width and the feather falls
    // on both sides of the outline. Either way the saved state is restored exactly once.
    const bool border = m_fLineWidth > 0.0f && m_nBorderStyle != 0;
    if (border) {
        pGraphics->Restore(clipped);
        Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine), m_fLineWidth);
        pGraphics->DrawPath(&pen, &outline);
    }
    // Without a border the clip is still the outline: only the inner half of the feather shows.
    DrawFeather(pGraphics, &outline, !border);
    if (!border)
        pGraphics->Restore(clipped);
}

void CImageObject::DrawFeather(Graphics* pGraphics, const GraphicsPath* pPath, bool bClipped) const
{
    const int32_t n = m_edgeFade.nDepth;
    if (n <= 0 || !pPath || !pGraphics)
        return;
    // The cache may run this on the Graphics of its own layer, so the strokes must draw only on
    // the one they are handed.
    auto strokes = [this, pPath](Graphics& g) { DrawFeatherStrokes(g, *pPath); };
    if (m_feather && m_feather->Draw(*pGraphics, *pPath, n, bClipped, strokes))
        return;
    DrawFeatherStrokes(*pGraphics, *pPath);
}

void CImageObject::DrawFeatherStrokes(Graphics& graphics, const GraphicsPath& path) const
{
    const int32_t n = m_edgeFade.nDepth;
    Gdiplus::Pen pen(Color(Color::White), 1.0f);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    // The widest strokes lie under the narrower ones; past the stroke limit they are left out.
    for (int32_t k = std::max(0, n - kMaxStrokes); k < n; ++k) {
        // A depth of 3 gives widths 6, 4 and 2 with alphas 0, 1 and 2. The strokes overlap, so the
        // white builds up toward the outline and fades out at the depth.
        pen.SetWidth(float(2 * (n - k)));
        pen.SetColor(Color(BYTE(k & 0xFF), 255, 255, 255));
        graphics.DrawPath(&pen, &path);
    }
}

void CImageObject::DrawSoftShadow(Graphics* pGraphics, const GraphicsPath* pPath) const
{
    const int32_t n = m_nImageShadowSize;
    if (!m_bImageShadow || n <= 0 || !pPath)
        return;
    // A direction outside 0 to 4 falls back to entry 0, right and down, which also keeps the index
    // inside the table.
    const ShadowDirection dir =
        m_nImageShadowDir >= 0 && m_nImageShadowDir <= 4 ? kShadowDirections[m_nImageShadowDir] : kShadowDirections[0];
    // A size of 20 moves the copy by about 7 units, so direction 1 puts it 7 to the left and 7
    // down.
    const float o = 0.35f * float(n);
    // The move is made on a copy because the callers go on to use the same outline for the clip or
    // the border.
    GraphicsPath copy(*pPath);
    Gdiplus::Matrix move;
    move.Translate(dir.dx * o, dir.dy * o);
    copy.Transform(&move);
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha), 1.0f);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    // As in the feather, wide strokes go first: a size of 3 gives widths 6, 4 and 2. The outline
    // is only stroked, never filled.
    for (int32_t i = std::max(0, n - kMaxStrokes); i < n; ++i) {
        pen.SetWidth(float(2 * (n - i)));
        pen.SetColor(Color::FromCOLORREF(m_clrShadow, BYTE((m_byShadowAlpha + i) & 0xFF)));
        pGraphics->DrawPath(&pen, &copy);
    }
}

// ---------------------------------------------------------------------------- torn outlines

void CImageObject::BuildTornEdgePath(GraphicsPath* pPath) const
{
    if (!pPath)
        return;
    // Builds within the same second repeat the same tear for the same bounds; a repaint in a later
    // second may tear differently.
    SeedTornJitter();
    const int32_t L = m_rcBounds.left, T = m_rcBounds.top, W = m_rcBounds.Width(), H = m_rcBounds.Height();
    // The insets leave room for the jitter of -4 to 5: left points fall between L + 1 and L + 10,
    // right ones between L + W - 11 and L + W - 2, so the tear stays inside the bounds.
    const int32_t xL = L + 5, yT = T + 5, xR = L + W - 6, yB = T + H - 6;
    TornPoints t;
    t.Add(xL, yT);
    // The walk goes down the left side, along the bottom, up the right side and back along the
    // top, with a point every 10 units.
    for (int32_t y = T + 15; y < yB && !t.Full(); y += 10)
        t.Add(xL + FrameJitter(), y);
    t.Add(xL, yB);
    for (int32_t x = L + 15; x < xR && !t.Full(); x += 10)
        t.Add(x, yB - FrameJitter());
    t.Add(xR, yB);
    for (int32_t y = yB; y > yT && !t.Full(); y -= 10)
        t.Add(xR - FrameJitter(), y);
    t.Add(xR, yT);
    // The last top point is dropped so that the closing edge runs into the first corner without a
    // tiny step. With L 0 and W 100 the points go from 94 down to 14, and 14 is removed. The flag
    // keeps the corner at xR from being popped when the loop added nothing.
    bool topSide = false;
    for (int32_t x = xR; x > xL && !t.Full(); x -= 10) {
        t.Add(x, yT + FrameJitter());
        topSide = true;
    }
    if (topSide)
        t.points.pop_back();
    pPath->AddPolygon(t.points.data(), Gdiplus::INT(t.points.size()));
}

void CImageObject::BuildTornSidePath(GraphicsPath* pPath, int32_t nType, int32_t nSize) const
{
    if (!pPath)
        return;
    SeedTornJitter();
    // A size below 1 counts as a depth of 10.
    const int32_t a = nSize < 1 ? 10 : nSize;
    const int32_t L = m_rcBounds.left, T = m_rcBounds.top;
    const int32_t R = L + m_rcBounds.Width(), B = T + m_rcBounds.Height();
    TornPoints t;
    switch (nType) {
    case 2:
        // The right side is torn from top to bottom. At depth 10 its points lie between R - 15 and
        // R - 6.
        t.Add(L, T);
        for (int32_t y = T; y < B && !t.Full(); y += 10)
            t.Add(R - a - SideJitter(a), y);
        t.Add(R - a, B);
        t.Add(L, B);
        break;
    case 3:
        // The top is torn from left to right, so the walk starts at the bottom right corner and
        // goes round by the left.
        t.Add(R, B);
        t.Add(L, B);
        for (int32_t x = L; x < R && !t.Full(); x += 10)
            t.Add(x, T + a + SideJitter(a));
        t.Add(R, T + a / 2);
        break;
    case 4: {
        t.Add(L, T);
        t.Add(R, T);
        // The right side leans inward by 2.5 units for every 10 down: at T + 90, k is 10 and x is
        // R - 25 plus the jitter. x outlives the loop because the bottom corner is set from the
        // last point.
        int32_t x = R;
        int32_t k = 1;
        for (int32_t y = T; y < B && !t.Full(); y += 10, ++k) {
            x = TruncToInt(float(R) - 2.5f * float(k) + float(SideJitter(a)));
            t.Add(x, y);
        }
        t.Add(x - 2, B);
        t.Add(L, B);
        break;
    }
    case 5:
        // The bottom is torn from right to left, following on from the top right corner.
        t.Add(L, T);
        t.Add(R, T);
        for (int32_t x = R; x > L && !t.Full(); x -= 10)
            t.Add(x, B - a + SideJitter(a));
        t.Add(L, B - a / 2);
        break;
    case 6:
        // The left side is torn from bottom to top, and the polygon closes along the top edge.
        t.Add(R, T);
        t.Add(R, B);
        for (int32_t y = B; y > T && !t.Full(); y -= 10)
            t.Add(L + a - SideJitter(a), y);
        t.Add(L + a, T);
        break;
    default:
        // Nothing is added for an unknown type; DrawTornEdge recognises the empty path and draws
        // the picture unclipped.
        return;
    }
    pPath->AddPolygon(t.points.data(), Gdiplus::INT(t.points.size()));
}

// ---------------------------------------------------------------------------- handles

void CImageObject::DrawSelectionTracker(Graphics* pGraphics) const
{
    // Handles belong to the active view alone: without one, during its output rendering, or on an
    // unselected image, nothing is drawn.
    if (!pGraphics || !g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    // Rotated bounds give their box; a grouped image the group's rectangle.
    const CRect rc = GetBoundingRect();
    // The rectangle already allows for the rotation, so a transform left on the graphics would
    // apply it twice.
    pGraphics->ResetTransform();
    CMyRectTracker tracker(rc, CRectTracker::resizeOutside);
    tracker.m_nHandleStyle = 8;
    tracker.m_nHandleSize = 6;
    // Shown at every zoom, on the pixels where the page takes a press on them.
    tracker.DrawHandlesOnDevice(pGraphics);
}

void CImageObject::DrawPerspectiveOverlay(Graphics* pGraphics) const
{
    if (!pGraphics)
        return;
    pGraphics->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    pGraphics->SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
    pGraphics->SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
    Gdiplus::Pen pen(Color(0xFF0080FF), 1.0f);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
    const PointF* p = m_ptPerspective;
    GraphicsPath quad;
    // The corners are taken as 0, 1, 3, 2, the same walk as in DrawStandard.
    quad.AddLine(p[0], p[1]);
    quad.AddLine(p[3], p[2]);
    quad.CloseFigure();
    pGraphics->DrawPath(&pen, &quad);

    auto mid = [](const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f); };
    // In mode 2 the handles sit at the middles of the edges 0-1, 1-3, 0-2 and 2-3; in the other
    // modes they sit on the corners themselves.
    const PointF handles[4] = {
        m_nPerspective == 2 ? mid(p[0], p[1]) : p[0], m_nPerspective == 2 ? mid(p[1], p[3]) : p[1],
        m_nPerspective == 2 ? mid(p[0], p[2]) : p[2], m_nPerspective == 2 ? mid(p[2], p[3]) : p[3]};
    for (const PointF& c : handles)
        pGraphics->DrawRectangle(&pen, RectF(c.X - 4.0f, c.Y - 4.0f, 8.0f, 8.0f));

    auto lerp = [](const PointF& a, const PointF& b, float t) {
        return PointF(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
    };
    // Seven lines each way, at eighths of opposite edges, split the quad into 8 by 8 cells; i of 4
    // joins the middles.
    for (int i = 1; i <= 7; ++i) {
        const float t = float(i) / 8.0f;
        pGraphics->DrawLine(&pen, lerp(p[0], p[1], t), lerp(p[2], p[3], t));
        pGraphics->DrawLine(&pen, lerp(p[0], p[2], t), lerp(p[1], p[3], t));
    }
}
