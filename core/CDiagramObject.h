#pragma once
// The abstract page object. Every object on a page (image, text, calendar, shape, curve,
// chart, table, symbol, text art, mesh, connector) derives from it and is drawn, reshaped and
// stored through its fields and virtual operations.
//
// The fields are declared in the order the native file counts them: its records address the
// unnamed base fields by their place after a named one, so never reorder, insert or remove a
// field here without mapping every record again.
#include "core/BitmapShadowKey.h"
#include "core/GradientStops.h"
#include "core/ObjectStyleTypes.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <memory>

class CDC;
struct Mesh3D;
namespace Gdiplus {
class Brush;
class Graphics;
class Image;
class PathGradientBrush;
class Pen;
class TextureBrush;
}

class CDiagramObject;
// One rosette motif of the pattern fill: (path, graphics, x, y, row parity, tile counter).
using PatternMotifPainter = void (CDiagramObject::*)(Gdiplus::GraphicsPath*, Gdiplus::Graphics*, int32_t, int32_t,
                                                     int32_t, int32_t);

class CDiagramObject : public CObject {
public:
    // Sets the base defaults and takes page and layer from the current page view (page 0,
    // layer 0 when there is none). Assigns no identifier: every derived constructor gives the
    // object a new one.
    CDiagramObject();
    // Frees the caches, the 3D model and the outline path the base owns.
    ~CDiagramObject() override;

    CDiagramObject& operator=(const CDiagramObject&) = delete;

    // Painting.
    // Paints the object on the view's DC.
    virtual void Draw(CDC* pDC) = 0;
    // Paints into a given surface (exports, images, metafiles); the base paints nothing.
    virtual void DrawToGraphics(Gdiplus::Graphics* pGraphics);
    // Inner paint that a class's Draw calls; the base paints nothing.
    virtual void DrawContent(CDC* pDC);
    // Two slots kept free in the table of operations; nothing calls them.
    virtual void ReservedOperation1(void* pArg);
    virtual int32_t ReservedOperation2(void* pArg);
    // Configures the path-gradient brush of fill type 3 that the caller made on the outline:
    // `rect` null means the bounds; with `count` above 0, `surround` gives the surround
    // colour. The base leaves the brush as made.
    virtual void SetupPathGradient(Gdiplus::PathGradientBrush* pBrush, Gdiplus::RectF* pRect,
                                   Gdiplus::ARGB* pSurround, int32_t count);
    // Clips by the group partner when `m_bClipByObject` is set; the base clips nothing.
    virtual void ApplyClipByGroup(Gdiplus::Graphics* pGraphics);

    // Outline.
    // Adds a flat extrusion of the outline to the path; the base adds nothing.
    virtual void BuildExtrudedPath(Gdiplus::GraphicsPath* pPath);
    // Moves a class's anchor point; the base has none.
    virtual void MoveAnchor(int32_t dx, int32_t dy);
    // Text art builds its outline from its measured text; the base builds nothing.
    virtual void BuildMeasuredTextPath(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);
    // Builds the class's bare geometry over `rect` into the path; the base builds nothing.
    virtual void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float fParam);
    // Reshapes a built path with the object's outline effects; `pRect` may be null. The base
    // leaves the path unchanged.
    virtual void ApplyPathEffects(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF* pRect);
    // Appends the outline, moved by (dx, dy), to the shared symbol record; the base appends
    // nothing.
    virtual void AppendToSymbolBuffer(float dx, float dy);
    // Replaces the stored outline; the base keeps its own.
    virtual void SetPath(Gdiplus::GraphicsPath* pPath);

    // 3D extrusion (3D mode 1).
    // Builds the extrusion mesh from the outline, the depth and the three axis angles and
    // stores it in `m_p3DModel`. Returns null, keeping the previous mesh, when the outline has
    // fewer than 3 or 2,000 or more points, too many figures or would give more than 2,000
    // faces.
    Mesh3D* Build3DModel();
    // The last step of every copy constructor: a copy in 3D mode 1 builds its own mesh from
    // its own outline (the source's is never shared); a failed build leaves it without one.
    // A copy of an object whose mesh waits for its first painting waits as well.
    void Build3DModelOfCopy();
    // After reading: the mesh is built again from the outline, unless the outline is made of
    // glyphs (OutlineNeedsFonts): that one is built when the object is first painted, so that
    // reading a document needs no fonts and no screen.
    void Build3DModelAfterReading();
    // Paints the mesh back to front under a reset world transform and sets the corner points
    // from what it painted; without a mesh it paints nothing. A mesh that waits for its first
    // painting is built first.
    void Draw3DModel(Gdiplus::Graphics* pGraphics);
    // Whether the outline is laid out from a font's glyphs.
    virtual bool OutlineNeedsFonts() const { return false; }
    // Whether an extruded outline gets its front and back caps. Every kind has them; a curve
    // answers its closed flag.
    virtual BOOL Has3DCaps() const;
    // What a raster paint of the whole page may know before painting the object, to pass over
    // objects that later ones paint over: every point its paint can change lies within `reach`
    // of the flattened outline (closed figures, page units) or inside it, and within `clip`
    // (empty: no clip); with `opaque` the outline is one convex figure, at most a quarter unit
    // outside the painted one, inside which the paint leaves one opaque colour on every point at
    // full coverage, whatever lay under it. False
    // when the kind cannot say (the object is painted). Leaves the object as it was.
    struct PaintCover {
        std::vector<Gdiplus::PointF> points;
        std::vector<BYTE> types;
        float reach = 0.0f;
        bool opaque = false;
        Gdiplus::RectF clip;
    };
    virtual bool GetPaintCover(PaintCover& cover);

    // Interactive gradient handles, in page units.
    // Places the start, end and middle handles from the bounds and the fill when any start or
    // end coordinate is still -1 (not placed); placed handles are left alone.
    void InitGradientHandles();
    // Paint the two-colour handles, or the one-per-stop handles of the custom gradient.
    void DrawGradientHandles(Gdiplus::Graphics* pGraphics);
    void DrawCustomGradientHandles(Gdiplus::Graphics* pGraphics);
    // Sets and returns `m_nGradientHandle`: the handle under the point, 0 when none.
    int32_t HitTestGradientHandle(float x, float y);
    // Moves the held handle to the point (with the 3-unit snap to a level or upright guide
    // line); nothing without a held handle.
    void DragGradientHandle(float x, float y);
    void DragTwoColorGradientHandle(float x, float y);
    void DragCustomGradientHandle(float x, float y);
    // Gives the held handle's stop the colour and alpha (0..255).
    void SetGradientHandleColor(COLORREF color, int alpha);

    // Geometry and handles.
    // The area the object covers: by kind, with rotation and transformed corners; a grouped
    // object answers its group rectangle.
    CRect GetBoundingRect() const;
    // The bounds of the eight envelope handles, or `m_rcBounds` with the envelope off.
    CRect GetEnvelopeBounds() const;
    // Moves or resizes the perspective points and envelope handles (and the bounds) to the
    // rectangle (a, b)-(c, d).
    void SetRect(int32_t a, int32_t b, int32_t c, int32_t d);
    // Moves the object, its envelope, corner, warp and gradient points by whole units.
    void OffsetPoints(int32_t dx, int32_t dy);
    // Moves the points kept in page units beside the bounds: a shape's outline corners, the
    // envelope, and a shape's or text art's perspective warp corners.
    void OffsetOutlinePoints(int32_t dx, int32_t dy);
    // Recomputes `m_rcGroup` of every member of this object's group on the current page.
    void UpdateGroupBounds();
    // Recomputes `m_ptCorners` from a finished outline (images: from their bounds); with a
    // null path nothing changes for the other kinds.
    void UpdateCornerPoints(const Gdiplus::GraphicsPath* pPath);
    // Configures a pen from the line style: compound line, dashes, caps, join, miter limit.
    void ApplyLineStyle(Gdiplus::Pen* pPen) const;
    // Draws the object's resize handles when it is selected, at zoom 1, outside exports.
    void DrawTracker(Gdiplus::Graphics* pGraphics) const;
    // Drops the cached effect bitmap, unless the effect is the bitmap shadow.
    void FreeCachedBitmap();
    // True when any outline effect (perspective, rotation, copies, envelope, distortion, 3D)
    // is on.
    bool HasOutlineEffects() const;

    // Effect painters. Each draws with GDI+ into the Graphics it is given and leaves its
    // clip and world transform as it found them.
    // Soft shadow (effect 1) of the finished outline `pPath`: rounded strokes that widen and
    // fade away from the moved copy, filled under a filled object.
    void DrawSoftShadow(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);
    // Bitmap shadow (effect 3): the cached blurred picture of the object, made again when
    // anything it was made from has changed, stretched over the bounds grown by the margin.
    void DrawBitmapShadow(Gdiplus::Graphics* pGraphics);
    // Makes the bitmap-shadow picture in `m_pCacheImage`; raises `m_nShadowOffsetX` to 4.
    void BuildBitmapShadow();
    // (Re)allocates `m_pCacheImage` as a straight-alpha ARGB bitmap; null when it cannot be
    // made.
    void CreateEffectBitmap(int32_t width, int32_t height);
    // Cast shadow (effect 4): the outline warped onto the style's four points and painted in
    // the shadow colour before the body. Leaves the world transform translated for kinds 5,
    // 8 and 10; the caller resets it.
    void DrawCastShadow(Gdiplus::Graphics* pGraphics);
    // Inner glow (effect 6): the filled outline with shadow-coloured strokes fading inwards.
    virtual void DrawInnerGlow(Gdiplus::Graphics* pGraphics);
    // Double line (effect 16): the outline stroked wide in the line colour and narrower in
    // the second fill colour, with an optional white overlay line.
    virtual void DrawDoubleLine(Gdiplus::Graphics* pGraphics);
    // Stepped 3D style (3D mode 3): copies of the outline moved one unit per step from the
    // second fill colour to the fill colour.
    virtual void Draw3DStyle(Gdiplus::Graphics* pGraphics);
    // Radial fill (fill type 4): the path in the opaque fill colour under the disc of the
    // gradient centre and radius coloured by the custom stops.
    void FillRadialGradient(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);
    // Replaces the cached texture brush from `m_strTextureFile` (fill type 5 only); a file
    // that cannot be read, or a field that holds the object's text, gives a brush that paints
    // nothing.
    void ReloadTexture();
    // True when `m_strTextureFile` holds the object's own text rather than a file name: it is
    // then never opened.
    virtual bool TextureFileHoldsText() const { return false; }
    // Gloss (effect 15): a shaded body fill, the style's white highlight and the outline. For
    // fill types 2 and 4 the shading stops are stored in `m_gradient`.
    void DrawGlossEffect(Gdiplus::Graphics* pGraphics);

    // Most steps the stepped 3D style paints, whatever depth a file gives, so that a paint
    // always ends.
    static constexpr int32_t kMax3DSteps = 10000;
    // Most strokes an inward shadow (inner glow, inner-shadow panel) lays, whatever offset a
    // file gives: wider strokes would only cover the same clipped outline again.
    static constexpr int32_t kMaxInwardStrokes = 1000;

    // Pattern fill (fill type 6).
    // Paints the object's pattern into `graphics`: the Back colour and a grid of motifs
    // clipped to the outline, or one percent hatch. A tiled pattern hands the caller's clip
    // back; a hatch leaves the group clip in force.
    void FillPattern(Gdiplus::Graphics& graphics);
    // The rosette motifs: each paints one tile at (x, y) with row parity `r` and tile
    // counter `n` (only the alternating rosettes read it) and leaves `pPath` empty.
    void DrawPatternDaisy(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                          int32_t r, int32_t n);
    void DrawPatternDaisy10(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                            int32_t r, int32_t n);
    void DrawPatternDoubleRosette(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x,
                                  int32_t y, int32_t r, int32_t n);
    void DrawPatternRosette16(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                              int32_t r, int32_t n);
    void DrawPatternRosette20(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                              int32_t r, int32_t n);
    void DrawPatternBouquet(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                            int32_t r, int32_t n);
    void DrawPatternRosette8(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                             int32_t r, int32_t n);
    void DrawPatternStar6(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                          int32_t r, int32_t n);
    void DrawPatternRosette6(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics, int32_t x, int32_t y,
                             int32_t r, int32_t n);
    // One symbol of pattern 53 centred on `c`: sized to the tile width, given the object's
    // perspective, skew and rotation, coloured (and mirrored) by the tile counter's parity.
    void PaintPatternSymbol(Gdiplus::GraphicsPath& path, Gdiplus::Graphics& graphics, const Gdiplus::PointF& c,
                            int64_t n, const Gdiplus::Pen& pen1, const Gdiplus::Pen& pen2,
                            const Gdiplus::Brush& brush1, const Gdiplus::Brush& brush2) const;

    // Outline pipeline. Every operation that changes the path ends by updating the corner
    // points, except FlipPath and RebuildPath.
    // Builds the class's geometry over the bounds and finishes it with the outline effects;
    // a null path does nothing. Curves build from their own points over an empty rectangle.
    void RebuildPath(Gdiplus::GraphicsPath* pPath);
    // Maps the path through the envelope; a common shape's outline becomes the envelope's own.
    void ApplyEnvelope(Gdiplus::GraphicsPath* pPath);
    // Replaces the path by the closed outline of the envelope's four edges.
    void BuildEnvelopeOutline(Gdiplus::GraphicsPath* pPath);
    // Map points in place through one bent edge of the envelope; an edge whose three handles
    // are aligned changes nothing.
    void WarpByTopEdge(Gdiplus::PointF* pPoints, int32_t count) const;
    void WarpByBottomEdge(Gdiplus::PointF* pPoints, int32_t count) const;
    void WarpByLeftEdge(Gdiplus::PointF* pPoints, int32_t count) const;
    void WarpByRightEdge(Gdiplus::PointF* pPoints, int32_t count) const;
    // Moves the grabbed envelope handle to the point as the envelope mode allows.
    void MoveEnvelopeHandle(float x, float y);
    // Warps the path from the bounds onto the four perspective points.
    void ApplyPerspective(Gdiplus::GraphicsPath* pPath);
    // Rotates the path by `m_nRotation` about the rotation centre; 0 does nothing.
    void ApplyRotation(Gdiplus::GraphicsPath* pPath);
    // Mirrors the path by the flip flags and rebuilds it with the alternate fill mode.
    void FlipPath(Gdiplus::GraphicsPath* pPath);
    // Copies presets 1 to 5: row, column, square grid, diamond and triangle.
    void AddArrayCopies(Gdiplus::GraphicsPath* pPath);
    // Copies preset 6: the geometry rebuilt, shifted, grown and turned step by step.
    void AddSpiralCopies(Gdiplus::GraphicsPath* pPath);
    // Copies preset 0: the geometry turned about a pivot step by step.
    void AddPivotRotatedCopies(Gdiplus::GraphicsPath* pPath);
    // The library category of a shape (a common shape's envelope replaces its outline); 0 for
    // the classes that have none.
    virtual int32_t GetLibraryCategory() const;
    // The kind word connectors test: a shape's library category, a table's table kind, 0 for
    // the other classes.
    virtual int32_t GetKindWord() const { return 0; }

    // Most copies that one copies preset makes, whatever count or step a file or the dialog
    // gives: a stored value can neither exhaust memory nor keep a paint from ending.
    static constexpr int32_t kMaxCopyCount = 100;
    static constexpr int32_t kMaxRotatedCopies = 3600;

protected:
    // Field-by-field copy for the derived copy constructors, which then give the copy its new
    // identifier (left empty here). The outline path, the 3D model, the caches, the dragged
    // handles, the miter limit and the texture offset are never copied: they keep their base
    // defaults, so no cache is ever shared.
    CDiagramObject(const CDiagramObject& src);

public:
    CRect m_rcBounds;
    int32_t m_nKind = 0;
    BOOL m_bSelected = FALSE;
    CString m_strName;
    BOOL m_bImageModified = FALSE;
    BOOL m_bLocked = FALSE;
    BOOL m_bNoOutline = FALSE;
    int32_t m_nPage = 0;
    int32_t m_nLayer = 0;
    int32_t m_nPerspective = 0;
    float m_fReflectionSlant = 0.0f;
    int32_t m_nFillType = 0;
    BOOL m_bFilled = FALSE;
    COLORREF m_clrLine = 0;
    COLORREF m_clrFill = 0;
    COLORREF m_clrFill2 = 0;
    COLORREF m_clrLine2 = 0;
    int32_t m_nTextureX = 0;
    int32_t m_nTextureY = 0;
    int32_t m_nGradientMid1 = 0;
    int32_t m_nGradientMid2 = 0;
    int32_t m_nFillMode = 0;
    int32_t m_nCopyPivot = 0;
    int32_t m_nCopyPivotX = 0;
    int32_t m_nCopyPivotY = 0;
    int32_t m_nCopyAngleStep = 0;
    int32_t m_nCopyGrowMode = 0;
    int32_t m_nCopyShift = 0;
    int32_t m_nCopyStartAngle = 0;
    float m_fCopyScale = 0.0f;
    BYTE m_byFillAlpha = 0;
    int32_t m_nGradientDirection = 0;      // fill-style value kept with the fill type
    int32_t m_nGradientStyle = 0;
    CString m_strId;
    int32_t m_bFlipY = 0;                  // the image object's picture mirrored top to bottom
    BOOL m_bFlipH = FALSE;                 // mirror left to right (Flip Horizontally)
    BOOL m_bFlipV = FALSE;                 // mirror top to bottom (Flip Vertically)
    int32_t m_nShadowAlpha = 0;            // shadow alpha as the shadow command last set it
    BOOL m_bOverlayLine = FALSE;
    int32_t m_nOverlayLineStyle = 0;
    int32_t m_nOverlayLineWidth = 1;
    int32_t m_nDashStyle = 0;
    float m_fLineWidth = 0.0f;
    float m_fLine2Width = 0.0f;
    int32_t m_nCompoundLine = 0;
    BYTE m_byLineAlpha = 0;
    int32_t m_nLineCap = 0;
    int32_t m_nLineJoin = 0;
    int32_t m_nMiterLimit = 5;
    float m_fTextValue = 0.0f;             // used by the text and table code
    int32_t m_bDragUndoOpen = 0;           // the view opened an undo recording for a drag
    BYTE m_byFill2Alpha = 0;
    BYTE m_byFill1Alpha = 0;
    Gdiplus::PointF m_ptGradientStart{-1.0f, -1.0f};
    Gdiplus::PointF m_ptGradientEnd{-1.0f, -1.0f};
    Gdiplus::PointF m_ptGradientMid1{0.0f, 0.0f};
    Gdiplus::PointF m_ptGradientMid2{0.0f, 0.0f};
    float m_fGradientRadius = 0.0f;
    Gdiplus::PointF m_ptGradientCenter{-1.0f, -1.0f};
    int32_t m_nGradientHandle = 0;
    BOOL m_bInteractiveFill = FALSE;
    BOOL m_bGradientPointsPlaced = FALSE;
    BOOL m_bClipByObject = FALSE;
    BOOL m_bClipMask = FALSE;
    int32_t m_nClipMode = 0;
    CString m_strGroupId;
    Gdiplus::GraphicsPath m_path;
    int32_t m_nBrushMode = 0;
    int32_t m_nBrushStep = 0;              // the curve's brush stamp spacing
    int32_t m_nBrushValue = 0;             // further brush-stroke setting of the curve
    int32_t m_nPatternTileW = 0;
    int32_t m_nPatternTileH = 0;
    int32_t m_nPatternSetting = 0;         // pattern setting kept with the tile size
    int32_t m_nPatternLineWidth = 4;
    int32_t m_nPattern = 0;
    BOOL m_bGrouped = FALSE;
    CRect m_rcGroup;
    COLORREF m_clrShadow = 0;
    BYTE m_byShadowAlpha = 0;
    int32_t m_nEffect = 0;
    int32_t m_nShadowDir = 0;
    int32_t m_nEffectStyle = 0;
    float m_fShadowDarkness = 1.0f;
    int32_t m_nLightIntensity = 0;
    int32_t m_nLightAngle = 45;
    int32_t m_nLightGradient = 0;
    int32_t m_nRotation = 0;
    CString m_strTextureFile;
    CString m_strPatternSymbolFile;
    int32_t m_nPatternSymbol = 0;
    Mesh3D* m_p3DModel = nullptr;          // owned
    int32_t m_nShadowOffsetX = 0;
    int32_t m_nShadowOffsetY = 0;
    int32_t m_n3DPreset = 0;
    int32_t m_n3DMode = 0;
    BOOL m_b3DOutline = FALSE;
    int32_t m_n3DFill = 0;
    int32_t m_n3DAxisX = 0;
    int32_t m_n3DAxisY = 0;
    int32_t m_n3DAxisZ = 0;
    CPoint m_ptRotateCenter;
    int32_t m_n3DScale = 10;
    float m_f3DDepth = 5.0f;
    float m_fGradientOffsetX = 0.0f;
    float m_fGradientOffsetY = 0.0f;
    float m_fFocusScaleX = 0.0f;
    float m_fFocusScaleY = 0.0f;
    float m_fCastScaleX = 1.0f;
    float m_fCastScaleY = 0.5f;
    int32_t m_nGradientAngle = 90;
    int32_t m_nGradientSteps = 256;
    int32_t m_nStyleSetting1 = 0;          // three settings copied with the object's style
    int32_t m_nStyleSetting2 = 0;
    int32_t m_nStyleSetting3 = 0;
    BOOL m_bLinkSource = FALSE;
    BOOL m_bLinkTarget = FALSE;
    CString m_strLinkId;
    BOOL m_bEnvelopeDragging = FALSE;
    BOOL m_bEditEnvelope = FALSE;
    int32_t m_nEnvelopeMode = 0;
    Gdiplus::PointF m_ptEnvelope[8];
    int32_t m_nEnvelopeHandle = -1;
    Gdiplus::PointF m_ptPerspective[4];
    Gdiplus::PointF m_ptCorners[4];        // top-left, top-right, bottom-left, bottom-right
    // While above zero the corners are given back when a build ends (`KeepStoredOutline`), so
    // `UpdateCornerPoints` skips working them out. Never copied.
    int32_t m_nCornersKept = 0;
    BOOL m_bEditPerspective = FALSE;
    int32_t m_nEditHandle = -1;            // further handle-editing state, reset with the
    int32_t m_nEditHandleState = 0;        // editing flags
    BOOL m_bPatternTransform = FALSE;
    int32_t m_nPatternRotation = 0;
    BOOL m_bPatternMirror = FALSE;
    int32_t m_nPatternOffset = 0;
    int32_t m_nPatternOffsetMode = 0;
    int32_t m_nPatternSkew = 0;
    BOOL m_bPatternSymbolOriginalSize = TRUE;
    BOOL m_bCopyConnect = TRUE;
    BOOL m_bCopyInterior = TRUE;
    int32_t m_nCopyCount = 0;
    int32_t m_nCopyGap = 0;
    int32_t m_nCopyPreset = -1;
    int32_t m_nCopyMirror = 0;
    int32_t m_nCopyTotalAngle = 0;
    // Outline warp of a curve (0 none, 1 pucker, 2 inflate, 3 and 4 twirl, 5 zigzag, 6 wave),
    // its centre (anchor 0 centre, 1..8 around the bounds) with its offset, and two amounts.
    int32_t m_nWarpMode = 0;
    int32_t m_nWarpAnchor = 0;
    int32_t m_nWarpOffsetX = 0;
    int32_t m_nWarpOffsetY = 0;
    float m_fWarpAmount = 0.0f;
    float m_fWarpAmount2 = 0.0f;
    int32_t m_nDistortion = 0;
    int32_t m_nDistortionParam1 = 0;
    int32_t m_nDistortionParam2 = 0;
    int32_t m_nDistortionParam3 = 0;
    float m_fDistortionParam4 = 0.0f;
    float m_fDistortionParam5 = 0.0f;
    GradientStops m_gradient;
    BOOL m_bRepeatFilled = FALSE;
    BOOL m_bRepeatEvenSteps = FALSE;
    float m_fRepeatStep = 0.0f;
    int32_t m_nRepeatCount = 0;
    int32_t m_nRepeatOffsetX = 0;
    int32_t m_nRepeatOffsetY = 0;
    HBITMAP m_hCacheBitmap = nullptr;               // owned
    Gdiplus::Image* m_pCacheImage = nullptr;        // owned
    Gdiplus::TextureBrush* m_pTextureBrush = nullptr; // owned
    int32_t m_nKindValue = 0;              // used by the image, symbol, shape and curve objects

    // Not a stored field: what `m_pCacheImage` was made from (a default key until one is
    // kept). Held apart, made when first kept: most objects never make such a picture.
    const BitmapShadowKey& CacheImageKey() const;
    void KeepCacheImageKey(const BitmapShadowKey& key);
    std::unique_ptr<BitmapShadowKey> m_pCacheImageKey;
    // Not a stored field: the extrusion mesh is to be built when the object is next painted.
    BOOL m_b3DModelDue = FALSE;

protected:
    // The texture brush of fill type 5, made from the texture file when missing.
    Gdiplus::TextureBrush* TextureBrushForFill();
    // Strokes the outline `steps` times in the shadow colour, from width 2 x steps down to 2
    // with round joins and alpha 0, 2, 4, ...: inside a clip to the outline, a shadow that
    // darkens towards the edge.
    void DrawInwardShadowStrokes(Gdiplus::Graphics* pGraphics, const Gdiplus::GraphicsPath* pPath,
                                 int32_t steps) const;
};
