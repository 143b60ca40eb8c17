// The pattern fill of page objects (fill type 6): the Back colour and a grid of motifs clipped
// to the outline, or one percent hatch over the outline.
#include "core/CDiagramObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/LibraryRecordCache.h"
#include "core/PatternMotifs.h"
#include "core/PatternPathHelpers.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/HatchBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int32_t kSymbolPattern = 53;
constexpr int32_t kFirstHatch = 55;
constexpr int32_t kLastHatch = 63;

// A tiny tile on a huge object would keep a paint busy for minutes: past this many painted
// tiles the rest of the grid keeps the background only.
constexpr int64_t kMaxPatternTiles = 250000;

// The percent hatch style of each hatch pattern, from 55 on.
struct HatchRow {
    int32_t pattern;
    Gdiplus::HatchStyle style;
};
static constexpr HatchRow kHatchStyles[] = {
    {55, Gdiplus::HatchStyle20Percent}, {56, Gdiplus::HatchStyle25Percent}, {57, Gdiplus::HatchStyle30Percent},
    {58, Gdiplus::HatchStyle40Percent}, {59, Gdiplus::HatchStyle50Percent}, {60, Gdiplus::HatchStyle60Percent},
    {61, Gdiplus::HatchStyle70Percent}, {62, Gdiplus::HatchStyle75Percent}, {63, Gdiplus::HatchStyle80Percent}};

// The rosette painter of patterns 18 to 26, null for any other number.
PatternMotifPainter RosettePainter(int32_t pattern)
{
    switch (pattern) {
    case 18: return &CDiagramObject::DrawPatternDaisy;
    case 19: return &CDiagramObject::DrawPatternDaisy10;
    case 20: return &CDiagramObject::DrawPatternDoubleRosette;
    case 21: return &CDiagramObject::DrawPatternRosette16;
    case 22: return &CDiagramObject::DrawPatternRosette20;
    case 23: return &CDiagramObject::DrawPatternBouquet;
    case 24: return &CDiagramObject::DrawPatternRosette8;
    case 25: return &CDiagramObject::DrawPatternStar6;
    case 26: return &CDiagramObject::DrawPatternRosette6;
    default: return nullptr;
    }
}

Color Opaque(COLORREF c)
{
    return Color::FromCOLORREF(c);
}

// The symbol `id` of `file` as the file now is; an empty record when there is none.
const SymbolFileRecord& LoadPatternSymbol(const CString& file, int32_t id)
{
    static const SymbolFileRecord kNone;
    const SymbolFileRecord* record = CachedSymbolRecord(file, id);
    return record ? *record : kNone;
}

// The next grid coordinate: the tile step, or for the symbol pattern a step and a quarter,
// added in floating point and truncated.
int64_t Advance(int64_t v, uint32_t step, bool symbol)
{
    if (!symbol)
        return v + int64_t(step);
    const double next = double(v) + (double(step) + 0.25 * double(step));
    return int64_t(next);
}

} // namespace

void CDiagramObject::FillPattern(Gdiplus::Graphics& graphics)
{
    Gdiplus::Pen pen(Opaque(m_clrLine), m_fLineWidth);
    const Gdiplus::Pen pen1(Opaque(m_clrFill), 1.0f);
    const Gdiplus::Pen pen2(Opaque(m_clrFill2), 1.0f);
    const Gdiplus::SolidBrush brush1(Opaque(m_clrFill));
    const Gdiplus::SolidBrush brush2(Opaque(m_clrFill2));
    const Gdiplus::SolidBrush back(Opaque(m_clrLine2));

    GraphicsPath path(Gdiplus::FillModeAlternate);
    BuildPath(&path,
              ToRectF(m_rcBounds),
              0.0f);
    ApplyPathEffects(&path, nullptr);

    // Clip-group members that the group shows only as a cut-out get no pattern at all.
    if (m_bClipByObject && ((m_bClipMask == 1 && (m_nClipMode == 1 || m_nClipMode == 4)) ||
                            (m_bClipMask != 1 && m_nClipMode == 5)))
        return;

    // The corner points move only with a resize; a shape or text art that is not warped
    // is tiled over its bounds, so the pattern follows every move (align, group, nudge).
    PointF corners[4];
    std::copy(m_ptPerspective, m_ptPerspective + 4, corners);
    if ((m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART) && m_nPerspective != 1 && m_nPerspective != 2) {
        CRect box = m_rcBounds;
        box.NormalizeRect();
        corners[0] = PointF(float(box.left), float(box.top));
        corners[1] = PointF(float(box.right), float(box.top));
        corners[2] = PointF(float(box.left), float(box.bottom));
        corners[3] = PointF(float(box.right), float(box.bottom));
    }
    const PointF* q = corners;
    const float left = std::min(q[0].X, q[2].X);
    const float right = std::max(q[1].X, q[3].X);
    const float top = std::min(q[0].Y, q[1].Y);
    const float bottom = std::max(q[2].Y, q[3].Y);
    int32_t xs = TruncToInt(left);
    int32_t ys = TruncToInt(top);
    int32_t xe = TruncToInt(left + (right - left));
    int32_t ye = TruncToInt(top + (bottom - top));
    // A curve's outline is built at its own origin: its grid ends at the corner box's size.
    if (m_nKind == OBJ_CURVE) {
        xe = TruncToInt(right - left);
        ye = TruncToInt(bottom - top);
    }

    if (m_nPattern != kSymbolPattern)
        m_nPatternOffset = 0;
    if (m_nPatternOffsetMode == 1)
        xs = m_nPatternOffset;
    else if (m_nPatternOffsetMode == 2)
        ys = m_nPatternOffset;

    const SymbolFileRecord* symbol = nullptr;
    if (m_nPattern == kSymbolPattern)
        symbol = &LoadPatternSymbol(m_strPatternSymbolFile, m_nPatternSymbol);

    if (m_nPattern >= kFirstHatch && m_nPattern <= kLastHatch) {
        const Gdiplus::HatchBrush hatch(kHatchStyles[m_nPattern - kFirstHatch].style, Opaque(m_clrFill2),
                                        Opaque(m_clrFill));
        ApplyClipByGroup(&graphics);
        graphics.FillPath(&hatch, &path);
        return;
    }

    // Only the part of the outline the target shows can receive motifs. What it shows is taken
    // before the outline joins the clip: the bounds of a clip made of a many-figure outline
    // cost far more to work out, and the outline's own bounds cut the area down as well.
    Gdiplus::RectF outline;
    path.GetBounds(&outline);
    Gdiplus::RectF visible;
    bool shown = true;
    if (graphics.GetVisibleClipBounds(&visible) == Gdiplus::Ok)
        shown = Gdiplus::RectF::Intersect(outline, outline, visible);
    // Within the caller's clip (a cropped page, a clip group), which the fill hands back.
    SavedClip clip(graphics);
    clip.ClipTo(&path);
    graphics.FillPath(&back, &path);
    path.Reset();

    // A tile without width or height would never advance the grid.
    if (m_nPatternTileW < 1 || m_nPatternTileH < 1 || !shown) {
        clip.Restore();
        return;
    }
    const uint32_t w = uint32_t(m_nPatternTileW);
    const uint32_t h = uint32_t(m_nPatternTileH);

    GraphicsPath symbolPath;
    if (symbol && symbol->count > 0) {
        GraphicsPath loaded(symbol->points, symbol->types, symbol->count);
        symbolPath.AddPath(&loaded, FALSE);
    }

    const bool symbolGrid = m_nPattern == kSymbolPattern;
    const PatternMotifPainter rosette = RosettePainter(m_nPattern);

    // On the regular grid, tiles too far from the visible outline for their motif to reach it
    // (an offset start far away, an object larger than the view) are counted, not painted: the
    // tile counter and the row parity come out as if they had been.
    const bool regular = !symbolGrid;
    const int64_t lineReach = std::max<int64_t>(0, TruncToInt(m_fLineWidth)) + 16;
    const int64_t reachX = 2 * int64_t(w) + lineReach;
    const int64_t reachY = 2 * int64_t(h) + lineReach;
    const int64_t outlineLeft = TruncToInt(outline.X);
    const int64_t outlineTop = TruncToInt(outline.Y);
    const int64_t outlineRight = TruncToInt(outline.X + outline.Width);
    const int64_t outlineBottom = TruncToInt(outline.Y + outline.Height);
    const int64_t rows = ye > ys ? (int64_t(ye) - ys + h - 1) / h : 0;
    int64_t n = 0;
    int64_t x = xs;
    int64_t firstRow = 0;
    if (regular && xe > xs && outlineLeft - reachX - xs > 0) {
        const int64_t columns = std::min<int64_t>((outlineLeft - reachX - xs) / w, (int64_t(xe) - xs + w - 1) / w);
        x += columns * int64_t(w);
        n += columns * rows;
    }
    if (regular && outlineTop - reachY - ys > 0)
        firstRow = std::min<int64_t>((outlineTop - reachY - ys) / h, rows);

    int64_t painted = 0;
    for (; x < xe && painted < kMaxPatternTiles; x = Advance(x, w, symbolGrid)) {
        if (regular && x > outlineRight + reachX)
            break;
        int32_t r = int32_t(firstRow % 2);
        n += firstRow;
        int64_t row = firstRow;
        for (int64_t y = ys + firstRow * int64_t(h); y < ye && painted < kMaxPatternTiles;
             y = Advance(y, h, symbolGrid), ++row) {
            if (regular && y > outlineBottom + reachY) {
                n += rows - row;
                break;
            }
            const int32_t tx = int32_t(x);
            const int32_t ty = int32_t(y);
            if (rosette) {
                (this->*rosette)(&path, &graphics, tx, ty, r, int32_t(n));
            } else if (symbolGrid) {
                if (symbolPath.GetPointCount() > 0) {
                    const PointF c(float(tx) + float(uint32_t(r) * w / 2), float(ty));
                    GraphicsPath tile;
                    tile.AddPath(&symbolPath, FALSE);
                    PaintPatternSymbol(tile, graphics, c, n, pen1, pen2, brush1, brush2);
                }
            } else {
                PatternTile tile{graphics, path, pen, brush2, tx, ty, w, h};
                PaintTileMotif(m_nPattern, tile);
            }
            ++n;
            ++painted;
            r ^= 1;
        }
    }
    clip.Restore();
}

void CDiagramObject::PaintPatternSymbol(GraphicsPath& path, Gdiplus::Graphics& graphics, const PointF& c,
                                        int64_t n, const Gdiplus::Pen& pen1, const Gdiplus::Pen& pen2,
                                        const Gdiplus::Brush& brush1, const Gdiplus::Brush& brush2) const
{
    Gdiplus::Matrix move;
    move.Translate(c.X, c.Y);
    path.Transform(&move);
    ScalePathToWidth(path, c.X, c.Y, float(uint32_t(m_nPatternTileW)));

    if (m_nPerspective == 2 && m_bPatternTransform) {
        RectF bounds;
        path.GetBounds(&bounds);
        PointF dest[4];
        MapPerspectiveToBox(dest, *this, c.X, c.Y, bounds.Width, bounds.Height);
        path.Warp(dest, 4, bounds, nullptr, Gdiplus::WarpModePerspective, 0.25f);
    }
    if (m_nPatternSkew != 0) {
        RectF b;
        path.GetBounds(&b);
        const float s = float(m_nPatternSkew);
        const PointF dest[4] = {{b.X + s, b.Y}, {b.X + b.Width + s, b.Y}, {b.X, b.Y + b.Height},
                                {b.X + b.Width, b.Y + b.Height}};
        path.Warp(dest, 4, b, nullptr, Gdiplus::WarpModePerspective, 0.25f);
    }
    const int32_t angle = m_nPatternRotation != 0 ? m_nPatternRotation
                          : (m_nRotation != 0 && m_bPatternTransform) ? m_nRotation
                                                                      : 0;
    if (angle != 0) {
        Gdiplus::Matrix turn;
        turn.RotateAt(float(angle), c);
        path.Transform(&turn);
    }
    if (n % 2 != 0) {
        graphics.FillPath(&brush1, &path);
        graphics.DrawPath(&pen1, &path);
    } else {
        if (m_bPatternMirror)
            MirrorPathHorizontally(path);
        graphics.FillPath(&brush2, &path);
        graphics.DrawPath(&pen2, &path);
    }
}
