// Included inside class CDrawObject: the painter pairs of the common kinds 12 to 49 (the
// widgets aside) and the ways a fill painter of the family may differ from it.

// What a member of the fill-painter family leaves out or changes.
struct FillSteps {
    enum class Fill {
        ByType,         // path gradient (3), radial (4), conical (7), else the brush
        NoConical,      // as ByType, but fill type 7 fills flat with the brush
        RadialOrBrush,  // radial for fill type 4, the brush otherwise
        BrushOnly,      // always the brush
    };
    Fill fill = Fill::ByType;
    bool bBlendSteps = true;           // blend outlines after the repeat copies
    bool bClip = true;                 // clip by group before the fill
    bool bFilledCopies = true;         // filled repeat copies and blend steps after the fill
    bool bCloseBuilt = false;          // close the built outline's last figure before the effects
    bool bWindingBeforeShadow = false; // winding fill mode once the copies are added
    bool bWindingAfterShadow = false;  // winding fill mode once the shadow is painted
};
// The fill family with the given differences. `pRect` null: `m_rcShape`.
void FillCommonShapeSteps(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, OutlineBuilder build,
                          const FillSteps& steps, const Gdiplus::RectF* pRect = nullptr);
// Fills a finished path by fill type as `fill` allows.
void FillPathByType(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, Gdiplus::GraphicsPath* pPath,
                    FillSteps::Fill fill);
// The shaded corner of kinds 28 to 30: the path gets the outline effects and is filled with a
// two-colour linear gradient over `rect` (nothing when the rectangle has no area).
void FillCornerDetail(Gdiplus::Graphics* pGraphics, Gdiplus::GraphicsPath* pPath, const Gdiplus::RectF& rect,
                      Gdiplus::ARGB from, Gdiplus::ARGB to, Gdiplus::LinearGradientMode mode);

void FillCommonShapeCornerTag(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeCornerTag(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeQuatrefoil(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeQuatrefoil(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape14(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape14(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeBalloon(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeBalloon(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeExplosion(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeExplosion(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeHeart(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeHeart(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape18(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape18(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeWireless(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeWireless(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeDanger(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeDanger(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeMusicNote(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeMusicNote(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeWaterDrop(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeWaterDrop(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeCross(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeCross(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeCrescent(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeCrescent(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeNoSign(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeNoSign(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeSpiral(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeSpiral(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Kind 27's fill: the curve with the ellipse, then the ellipse nine times more.
void FillCommonShapeMathCurve(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeMathCurve(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeDocument(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeDocument(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape29(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape29(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShapeCircularTag(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShapeCircularTag(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape31(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kind 31's outline, then its three hidden edges dashed.
void DrawCommonShape31(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Kind 32 without outline effects: the bowl, then its rim filled or stroked by `m_nStartAngle`.
void FillCommonShape32(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape32(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Kind 33: the cone's body, then its top ellipse in the lightened fill colour.
void FillCommonShape33(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
// Kind 33's outline and, unfilled, the far half of its base dashed.
void DrawCommonShape33(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// Kinds 34 to 36: the solid branch shades three faces; any other fill type fills the outline.
void FillCommonShape34(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape34(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape35(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape35(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape36(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape36(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
// The three faces of a cube or prism in the fill colour and two lighter shades, opaque.
void FillSolidFaces(Gdiplus::Graphics* pGraphics, const Gdiplus::PointF (&faces)[3][4]);
// The other fill types of kinds 35 and 36: the outline filled, radial for fill type 4.
void FillSolidOutline(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush, OutlineBuilder build);
void FillCommonShape37(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape37(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape45(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape45(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape46(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape46(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape47(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape47(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape48(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape48(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
void FillCommonShape49(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush);
void DrawCommonShape49(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen);
