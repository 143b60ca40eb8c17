// Identity, fields, constructors and destructor of the basic shape.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "core/ObjectId.h"
#include "platform/gdiplus/Image.h"

// Gives a shape its starting state on each way into existence. The two ordinary constructors take
// a fresh identifier and run SetStyleDefaults, and the longer one then overwrites part of that
// with its arguments, so the defaults must come first. The copy constructor skips the defaults and
// builds on the base class's copy. NewFromShapeTool turns a dragged rectangle and the tool's
// settings into a call of the longer constructor.
void CDrawObject::SetStyleDefaults()
{
    m_nKind = OBJ_SHAPE;
    m_rcBounds = CRect(0, 0, 0, 0);
    m_rcShape = CRect(0, 0, 0, 0);
    // Without a current page view the outline colour is the setting's default, black.
    m_clrLine = g_pActiveView ? g_pActiveView->GetDefaultOutlineColor() : 0;
    m_clrFill = 0x7F7F7F;
    // COLORREF runs 0x00BBGGRR, so this is red 216, green 228, blue 248, a pale blue.
    m_clrFill2 = 0xF8E4D8;
    m_clrLine2 = 0xFFFFFF;
    m_clrShadow = 0x7F7F7F;
    m_byFillAlpha = 255;
    m_byLineAlpha = 255;
    m_byShadowAlpha = 255;
    m_byFill2Alpha = 255;
    m_byFill1Alpha = 255;
    m_fLineWidth = 1.0f;
    m_fLine2Width = 2.0f;
    m_nDashStyle = 0;
    m_nCompoundLine = 0;
    m_nLineCap = 0;
    m_nLineJoin = 0;
    m_bFilled = FALSE;
    m_nFillType = 0;
    m_nFillMode = 0;
    m_nGradientStyle = 1;
    m_nGradientMid1 = 50;
    m_nGradientMid2 = 50;
    m_nGradientAngle = 0;  // not the base's 90
    // Offsets are fractions of half the extent, measured from the centre: ConicalCircle puts
    // offset 0.5 on a shape 100 wide at 50 + 50 * 0.5 = 75.
    m_fGradientOffsetX = 0.0f;
    m_fGradientOffsetY = 0.0f;
    m_fFocusScaleX = 0.0f;
    m_fFocusScaleY = 0.0f;
    m_nPatternTileW = 40;
    m_nPatternTileH = 40;
    m_nPatternLineWidth = 4;
    m_strPatternSymbolFile.Empty();
    m_nPatternSymbol = -1;
    m_strTextureFile.Empty();
    m_strGroupId.Empty();
    m_strLinkId.Empty();
    m_nEffect = 0;
    m_nShadowDir = 0;
    m_nEffectStyle = 0;
    m_nShadowOffsetX = 0;
    m_nShadowOffsetY = 0;
    m_fShadowDarkness = 1.0f;
    m_n3DPreset = 1;
    m_n3DMode = 0;
    m_n3DFill = 0;
    m_n3DAxisX = 0;
    m_n3DAxisY = 0;
    m_n3DAxisZ = 0;
    m_n3DScale = 10;
    m_f3DDepth = 5.0f;
    m_nRotation = 0;
    m_ptRotateCenter = CPoint(0, 0);
    m_bFlipH = FALSE;
    m_bFlipV = FALSE;
    m_bSelected = FALSE;
    m_bLocked = FALSE;
    m_bNoOutline = FALSE;
    m_bGrouped = FALSE;
    m_rcGroup = CRect(0, 0, 0, 0);
    m_bClipByObject = FALSE;
    m_bClipMask = FALSE;
    m_nClipMode = 0;
    m_bLinkSource = FALSE;
    m_bLinkTarget = FALSE;
    m_nEnvelopeMode = 0;
    for (Gdiplus::PointF& p : m_ptEnvelope)
        p = Gdiplus::PointF(0.0f, 0.0f);
    for (Gdiplus::PointF& p : m_ptPerspective)
        p = Gdiplus::PointF(0.0f, 0.0f);
    m_nDistortion = 0;
    m_nDistortionParam1 = 0;
    m_nDistortionParam2 = 0;
    m_nDistortionParam3 = 0;
    // Its meaning depends on m_nDistortion: ApplyTwist reads degrees and returns at once on 0,
    // ApplyZigzag reads a step length, ApplyPuckerBloat a scale factor.
    m_fDistortionParam4 = 0.0f;
    m_fDistortionParam5 = 0.0f;
    m_bRepeatFilled = FALSE;
    m_fRepeatStep = 0.0f;
    m_nRepeatCount = 0;
    m_nRepeatOffsetX = 0;
    m_nRepeatOffsetY = 0;
    m_bRepeatEvenSteps = TRUE;
    // The base fields left to the class: the shadow alpha copy, the gradient steps and the
    // three style settings; the handle editing reset as the view's editing commands reset it.
    m_nShadowAlpha = 100;
    // The same count FillConicalSectors falls back to when it finds 2 steps or fewer.
    m_nGradientSteps = 256;
    m_nStyleSetting1 = 0;
    m_nStyleSetting2 = 10;
    m_nStyleSetting3 = 1;
    m_bEditPerspective = FALSE;
    m_bEditEnvelope = FALSE;
    m_bEnvelopeDragging = FALSE;
    m_nEditHandle = 0;
    m_nEditHandleState = -1;
    m_bOverlayLine = FALSE;
}

CDrawObject::CDrawObject()
{
    m_strId = NewGuidString();
    // Leaves the identity alone, so group 4, category 1 and kind 1 come from the initialisers in
    // the class.
    SetStyleDefaults();
}

CDrawObject::CDrawObject(int32_t nGroup, int32_t nCategory, int32_t nKind, float fLineWidth, int32_t nDashStyle,
                         COLORREF clrLine, BOOL bFilled, COLORREF clrFill, int32_t left, int32_t top, int32_t right,
                         int32_t bottom)
{
    m_strId = NewGuidString();
    SetStyleDefaults();
    m_nGroup = nGroup;
    m_nCategory = nCategory;
    m_nShapeKind = nKind;
    m_rcBounds = CRect(left, top, right, bottom);
    m_rcShape = m_rcBounds;
    m_fLineWidth = fLineWidth;
    m_nDashStyle = nDashStyle;
    m_clrLine = clrLine;
    m_bFilled = bFilled;
    m_clrFill = clrFill;
    m_nPattern = 1;
    // Integer division drops a half: left 10 and right 25 give 10 + 15 / 2 = 17.
    m_ptRotateCenter = CPoint(left + (right - left) / 2, top + (bottom - top) / 2);
    // Corners go row by row, top left, top right, bottom left, bottom right, not round the
    // outline.
    m_ptPerspective[0] = Gdiplus::PointF(float(left), float(top));
    m_ptPerspective[1] = Gdiplus::PointF(float(right), float(top));
    m_ptPerspective[2] = Gdiplus::PointF(float(left), float(bottom));
    m_ptPerspective[3] = Gdiplus::PointF(float(right), float(bottom));
    // Below the shape, two fifths along its width.
    m_ptAnchor = CPoint(TruncToInt(float(left) + float(right - left) * 0.4f), bottom + 20);
    // Runs once identity and bounds are set; whatever it stores replaces the values assigned
    // above.
    ApplyKindDefaults();
    // The top left corner stays put and the longer side is cut: 100 x 60 becomes 60 x 60.
    if (m_nShapeKind == 3) {
        const int32_t w = m_rcBounds.Width();
        const int32_t h = m_rcBounds.Height();
        if (w > h)
            m_rcBounds.right = m_rcBounds.left + h;
        else if (h > w)
            m_rcBounds.bottom = m_rcBounds.top + w;
    }
}

// Members of this class that the body does not assign take their initialisers, so a new field is
// lost on copying unless a line is added here. That is wanted for m_pLensImage: a shared pointer
// would be deleted twice.
CDrawObject::CDrawObject(const CDrawObject& src) : CDiagramObject(src)
{
    m_strId = NewGuidString();
    // What a copy does not carry over: the name, the settings only curves, text and images
    // use, the link, the editing state; the outline path and caches are never copied.
    m_strName.Empty();
    m_bImageModified = FALSE;
    m_bFlipY = 0;
    m_fTextValue = 0.0f;
    m_bDragUndoOpen = 0;
    m_nBrushMode = 0;
    m_nBrushStep = 0;
    m_nBrushValue = 0;
    m_bCopyConnect = TRUE;
    // With the link cleared, AddBlendSteps and FillBlendSteps return early for the copy.
    m_bLinkSource = FALSE;
    m_bLinkTarget = FALSE;
    m_strLinkId.Empty();
    m_bEnvelopeDragging = FALSE;
    m_bEditEnvelope = FALSE;
    m_bEditPerspective = FALSE;
    m_nEditHandle = 0;
    m_nEditHandleState = -1;

    m_nGroup = src.m_nGroup;
    m_nCategory = src.m_nCategory;
    m_nShapeKind = src.m_nShapeKind;
    m_rcShape = src.m_rcBounds;
    m_bKindDefaults = src.m_bKindDefaults;
    m_nStartAngle = src.m_nStartAngle;
    m_nShapeAngle = src.m_nShapeAngle;
    m_fAdjust1 = src.m_fAdjust1;
    m_fAdjust2 = src.m_fAdjust2;
    // The anchor is in page coordinates like the bounds, so shifting a copy also takes a
    // MoveAnchor.
    m_ptAnchor = src.m_ptAnchor;
    m_fSpare1 = src.m_fSpare1;
    m_fSpare2 = src.m_fSpare2;
    m_nPolygonPoints = src.m_nPolygonPoints;
    m_nPointCount = src.m_nPointCount;
    // A copy gets its own 3D model, never the original's.
    Build3DModelOfCopy();
}

CDrawObject::~CDrawObject()
{
    // Needs the full Image type from the include above, since the class header only
    // forward-declares it.
    delete m_pLensImage;
    m_pLensImage = nullptr;
}

CDrawObject* CDrawObject::NewFromShapeTool(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Requires an active view, whereas SetStyleDefaults also copes with none.
    return NewFromShapeTool(g_pActiveView->GetShapeToolState(), left, top, right, bottom);
}

CDrawObject* CDrawObject::NewFromShapeTool(const CPageViewServices::ShapeToolState& tool, int32_t left, int32_t top,
                                           int32_t right, int32_t bottom)
{
    // A negative width counts as under 3: left 100 and right 40 give right 105, so a leftward drag
    // keeps its size only if its sides are swapped beforehand.
    if (right - left < 3)
        right = left + 5;
    else if (bottom - top < 3)
        bottom = top + 5;
    auto* pShape = new CDrawObject(tool.nGroup, tool.nCategory, tool.nKind, float(tool.nLineWidth), tool.nDashStyle,
                                   tool.clrLine, tool.bFilled, tool.clrFill, left, top, right, bottom);
    pShape->m_ptRotateCenter = CPoint(left + (right - left) / 2, top + (bottom - top) / 2);
    // The constructor takes a single fill colour, so this group's own is put in afterwards.
    if (pShape->m_nGroup == 6)
        pShape->m_clrFill = tool.clrFloorPlanFill;
    return pShape;
}
