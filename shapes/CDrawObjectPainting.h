// Included inside class CDrawObject: the drawing pipeline, its dispatch by group, category
// and kind, and the painter pairs it calls. A fill painter takes the graphics and the brush the
// dispatch chose; an outline painter the graphics and the line pen.

// Paints the body only into a surface the caller owns (print, export, lens recording): no
// lens, no effect types, no handles.
void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
// Makes the drawing tools from the style fields and paints the body.
void DrawBody(Gdiplus::Graphics* pGraphics);
// The body painter of both: `bOutput` turns the gradient about `m_rcShape` and gives it the
// slant of a sheared 3D preset.
void PaintBodyWithTools(Gdiplus::Graphics* pGraphics, bool bOutput);
// Effects 7 to 14: a render style, or the plain body for a distorted outline.
void DrawRenderStyle(Gdiplus::Graphics* pGraphics);
// Effect 9 on kinds other than 3 and 4: lit side faces between the outline and its inset,
// and a top face with a lit gradient.
void DrawBevel(Gdiplus::Graphics* pGraphics);
// The magnified page content under the shape, clipped to its outline.
void DrawLens(Gdiplus::Graphics* pGraphics);

// Render styles. Each builds the outlines it needs itself.
// Effect 5, before the body: the outline mirrored below the shape, fading out downwards.
void DrawReflection(Gdiplus::Graphics* pGraphics);
// Effect 7: two gradient bands between the outline and its insets; the middle stays unpainted.
void DrawBevelBands(Gdiplus::Graphics* pGraphics);
// Effect 8: the outline filled from a lit, blurred picture, made again only when its size or
// what it was made from has changed.
void DrawSoftBevel(Gdiplus::Graphics* pGraphics);
// Effect 9 on kinds 3 and 4: 91 pairs of ring pieces either side of the light angle, each one
// lightness step lighter, and the lit top face.
void DrawRoundBevel(Gdiplus::Graphics* pGraphics);
// Effect 10: a path-gradient fill (a ring on kinds 3 and 4) and a thin outline; the shape
// keeps the path-gradient settings it shows.
void DrawGradientButton(Gdiplus::Graphics* pGraphics);
// Effect 11: the shape with a blurred edge in the shadow colour, from the cached picture.
void DrawBlurredEdge(Gdiplus::Graphics* pGraphics);
// Effect 13: the soft bevel, then a flat face inset by half the offset.
void DrawSoftBevelInset(Gdiplus::Graphics* pGraphics);
// Effect 14: an inner shadow fading inwards from the edge, then a flat inset face.
void DrawInnerShadowPanel(Gdiplus::Graphics* pGraphics);
// The bevels' top face: flat for effect style 8, else a lit gradient over `gradientRect` at
// the light angle; then a thin edge in the fill colour.
void FillBevelTopFace(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pFace, const Gdiplus::RectF& gradientRect);
// The colour (ARGB, alpha ignored) with its HLS lightness raised by `step`, wrapping, opaque.
static Gdiplus::ARGB LightenedArgb(Gdiplus::ARGB color, int step);
// BuildPath and ApplyPathEffects over `rect`, the rectangle handed to the effects too when
// `bOwnRect` (else they use `m_rcShape`).
void BuildStyleOutline(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, bool bOwnRect);
// Fills the outline from the blurred picture of the soft bevel (or, with `bBlurredEdge`, of
// the blurred edge) over the bounding rectangle grown by 6, made when missing or stale; false
// when no picture can be made.
bool FillFromStylePicture(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath, bool bBlurredEdge);

// Fill type 7. The conical gradient: a fan of 2N - 1 pie slices about the gradient centre from
// the fill colour at the gradient angle to the second colour opposite it, clipped to the outline
// within the caller's clip, which it hands back. Styles 19 to 21 paint mirrored sectors.
void FillConicalGradient(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics);
// Styles 19 (four sectors), 20 (two) and 21 (three), each from the fill colour at its centre
// to the second colour at its edges; a step count of 0, 1 or 2 becomes 256 on the shape.
void FillConicalSectors(Gdiplus::GraphicsPath* pPath, Gdiplus::Graphics* pGraphics);
// The square about the gradient centre (the bounds' centre moved by the gradient offsets as
// fractions of the half sizes) with the given radius.
Gdiplus::RectF ConicalCircle(float radius) const;
// Works out the corners of the finished outline where the bounds read them (outline effects),
// as a paint leaves them.
void SettleOutlineCorners();
// The rectangle the two-colour linear gradient spans: the rotated and envelope bounds, moved
// by a drop shadow's direction and grown by the shadow offset and 5.
Gdiplus::RectF GetGradientRect() const;
// The blend of the two-colour gradient by the gradient style, or the custom stops of style 15.
void SetupGradientBlend(Gdiplus::LinearGradientBrush* pBrush) const;

// The dispatch of the body by group, then category, then kind.
void PaintByGroup(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                  Gdiplus::Graphics* pGraphics);
void PaintBasicShape(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                     Gdiplus::Graphics* pGraphics);
void PaintSymbolLibrary(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                        Gdiplus::Graphics* pGraphics);
void PaintPlant(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                Gdiplus::Graphics* pGraphics);
void PaintFloorPlan(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                    Gdiplus::Graphics* pGraphics);
void PaintScience(Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient, Gdiplus::SolidBrush* pSolid,
                  Gdiplus::Graphics* pGraphics);
// Category 1 of group 4: each kind's pair.
void PaintCommonShape(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::LinearGradientBrush* pGradient,
                      Gdiplus::SolidBrush* pSolid);

// How a family chooses its brush before its fill painter and whether it asks for the outline.
enum class PaintRule {
    Standard,         // pattern, texture, gradient, or the solid brush when filled; outline unless off
    NoPattern,        // as Standard, but fill type 6 takes the solid brush when filled
    GradientOrSolid,  // only the gradient (fill type 2) or the solid brush when filled
    Widget,           // fixed colours: fill and outline painters always, no brush
    OutlineOnly,      // pattern fill only, then the outline unless off
};
using FillPainter = void (CDrawObject::*)(Gdiplus::Graphics*, Gdiplus::Brush*);
using OutlinePainter = void (CDrawObject::*)(Gdiplus::Graphics*, Gdiplus::Pen*);
using OutlineBuilder = void (CDrawObject::*)(Gdiplus::GraphicsPath*, float, float, float, float);
struct PaintTools {
    Gdiplus::Graphics* pGraphics;
    Gdiplus::Pen* pPen;
    Gdiplus::LinearGradientBrush* pGradient;
    Gdiplus::SolidBrush* pSolid;
};
void PaintPair(const PaintTools& tools, FillPainter fill, OutlinePainter outline, PaintRule rule);

// The shadow of effects 1 (soft) and 2 (drop) under a finished outline; the path is unchanged.
void DrawShadow(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath);

// The painter family of the common shapes: build, effects, copies, shadow, clip, fill by type.
// `bConical` false: fill type 7 fills flat with the brush. `pRect` null: `m_rcShape`.
void FillCommonShapeFamily(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, OutlineBuilder build,
                           bool bConical, const Gdiplus::RectF* pRect = nullptr);
// Build, effects, copies (and blend steps when asked), the shadow when unfilled, the stroke.
// A null pen strokes nothing; with `bNullPenFails` (the catalogue's painters) it still goes
// to the draw call, whose failure the graphics keeps as its last status.
void DrawCommonShapeFamily(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, OutlineBuilder build,
                           bool bBlendSteps, bool bNullPenFails = false);
// `m_rcShape` as the float rectangle the painters hand their builders.
Gdiplus::RectF ShapeRectF() const;
// The family's finished outline of `build` over `r`: built, closed when `bClose`, warped by
// the effects, with its copies and, when asked, the blend steps. A common kind's outline
// (without a blend link) is kept between paints while nothing it is made of changes;
// `m_path` and `m_ptCorners` end as a rebuild leaves them.
void FinishCommonOutline(Gdiplus::GraphicsPath* pPath, OutlineBuilder build, const Gdiplus::RectF& r, bool bClose,
                         bool bBlendSteps);
// The outline of `build` over `r` warped by the effects, without repeat copies or blend steps
// (painters that fill it bare, or add the copies after): kept as the family's outline is
// while the shape has no repeat copies, which it would otherwise leave out.
void FinishEffectedOutline(Gdiplus::GraphicsPath* pPath, OutlineBuilder build, const Gdiplus::RectF& r);
// Whether the stroked outline gets repeat copies added (`AddRepeatCopies`).
bool HasRepeatCopies() const;
// Everything the outline of `build` over `r` is made of, as the shape stands now.
KeptOutline::Key KeptOutlineKey(OutlineBuilder build, const Gdiplus::RectF& r, bool bClose) const;
// Two paths a painter builds together beside its outline, over `m_rcShape`.
using PartsBuilder = void (CDrawObject::*)(Gdiplus::GraphicsPath* pFirst, Gdiplus::GraphicsPath* pSecond);
// The paths of `build` into the two empty paths, kept between paints like an outline for the
// kinds whose outlines are kept. `bStoresOutline`: the build leaves the second path in `m_path`
// and sets the corner points, which a kept one then puts back; otherwise it touches neither.
void BuildKeptParts(Gdiplus::GraphicsPath* pFirst, Gdiplus::GraphicsPath* pSecond, PartsBuilder build,
                    bool bStoresOutline);

void FillCommonShape1To5(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape1To5(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeRectangle(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillCommonShapeRoundRectangle(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillCommonShapeCircle(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillCommonShapeEllipse(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillCommonShapePentagon(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void FillCommonShapeRaceTrack(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeRaceTrack(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeRhombus(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeRhombus(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeTriangle(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeTriangle(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeHexagon(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeHexagon(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeParallelogram(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeParallelogram(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeOctagon(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeOctagon(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);

#include "shapes/CommonShapeFigurePainters.h"
#include "shapes/CategoryPainters.h"
