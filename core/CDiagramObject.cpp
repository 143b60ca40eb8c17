/*
 * Holds the life cycle of the base page object and the do-nothing defaults of its virtual
 * operations. Construction sets the base state, copying starts from that same state and then takes
 * over the source's settings, and destruction frees the raw pointers and the bitmap handle the
 * object owns. The outline, mesh and caches stay out of the copy, which therefore has to get its
 * own. The key of the cached shadow picture is kept on the heap beside the picture and is replaced
 * through KeepCacheImageKey.
 */
#include "core/CDiagramObject.h"

#include "core/CPageViewServices.h"
#include "core/Mesh3D.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/TextureBrush.h"

CDiagramObject::CDiagramObject()
{
    // With the alternate rule, a figure nested inside another is left as a hole: a point inside
    // two figures is crossed an even number of times and stays unfilled.
    m_path.SetFillMode(Gdiplus::FillModeAlternate);
    // Without a current page view (a reader or a tool working headless) the object starts on
    // page 0, layer 0 instead of failing.
    if (g_pActiveView) {
        // Only a starting value: the copy constructor runs this code too and then overwrites both
        // fields with the source's page and layer.
        m_nPage = g_pActiveView->GetPageIndex();
        m_nLayer = g_pActiveView->GetCurrentLayer();
    }
}

// Delegating to the default constructor first gives each member not listed below a defined value,
// above all null for the owned pointers; copying those would make two destructors free the same
// memory. The list is written by hand, so a new field that is not added here silently takes its
// default in every copy. Once the delegated constructor has finished, the destructor also runs if
// a later assignment throws, so what the object owns is still released.
CDiagramObject::CDiagramObject(const CDiagramObject& src) : CDiagramObject()
{
    m_rcBounds = src.m_rcBounds;
    m_nKind = src.m_nKind;
    // The mesh pointer is not copied, only the note that a build is pending, so a copy made before
    // the first painting still gets its mesh later.
    m_b3DModelDue = src.m_b3DModelDue;
    m_bSelected = src.m_bSelected;
    // The name may be shared by source and copy, but `m_strId` may not, which is why it is missing
    // from this list.
    m_strName = src.m_strName;
    m_bImageModified = src.m_bImageModified;
    m_bLocked = src.m_bLocked;
    m_bNoOutline = src.m_bNoOutline;
    m_nPage = src.m_nPage;
    m_nLayer = src.m_nLayer;
    m_nPerspective = src.m_nPerspective;
    m_fReflectionSlant = src.m_fReflectionSlant;
    m_nFillType = src.m_nFillType;
    m_bFilled = src.m_bFilled;
    m_clrLine = src.m_clrLine;
    m_clrFill = src.m_clrFill;
    m_clrFill2 = src.m_clrFill2;
    m_clrLine2 = src.m_clrLine2;
    m_nGradientMid1 = src.m_nGradientMid1;
    m_nGradientMid2 = src.m_nGradientMid2;
    m_nFillMode = src.m_nFillMode;
    m_nCopyPivot = src.m_nCopyPivot;
    m_nCopyPivotX = src.m_nCopyPivotX;
    m_nCopyPivotY = src.m_nCopyPivotY;
    m_nCopyAngleStep = src.m_nCopyAngleStep;
    m_nCopyGrowMode = src.m_nCopyGrowMode;
    m_nCopyShift = src.m_nCopyShift;
    m_nCopyStartAngle = src.m_nCopyStartAngle;
    m_fCopyScale = src.m_fCopyScale;
    m_byFillAlpha = src.m_byFillAlpha;
    m_nGradientDirection = src.m_nGradientDirection;
    m_nGradientStyle = src.m_nGradientStyle;
    m_bFlipY = src.m_bFlipY;
    m_bFlipH = src.m_bFlipH;
    m_bFlipV = src.m_bFlipV;
    m_nShadowAlpha = src.m_nShadowAlpha;
    m_bOverlayLine = src.m_bOverlayLine;
    m_nOverlayLineStyle = src.m_nOverlayLineStyle;
    m_nOverlayLineWidth = src.m_nOverlayLineWidth;
    m_nDashStyle = src.m_nDashStyle;
    m_fLineWidth = src.m_fLineWidth;
    m_fLine2Width = src.m_fLine2Width;
    m_nCompoundLine = src.m_nCompoundLine;
    m_byLineAlpha = src.m_byLineAlpha;
    m_nLineCap = src.m_nLineCap;
    m_nLineJoin = src.m_nLineJoin;
    m_fTextValue = src.m_fTextValue;
    m_bDragUndoOpen = src.m_bDragUndoOpen;
    m_byFill2Alpha = src.m_byFill2Alpha;
    m_byFill1Alpha = src.m_byFill1Alpha;
    m_ptGradientStart = src.m_ptGradientStart;
    m_ptGradientEnd = src.m_ptGradientEnd;
    m_ptGradientMid1 = src.m_ptGradientMid1;
    m_ptGradientMid2 = src.m_ptGradientMid2;
    m_fGradientRadius = src.m_fGradientRadius;
    m_ptGradientCenter = src.m_ptGradientCenter;
    m_bInteractiveFill = src.m_bInteractiveFill;
    m_bGradientPointsPlaced = src.m_bGradientPointsPlaced;
    m_bClipByObject = src.m_bClipByObject;
    m_bClipMask = src.m_bClipMask;
    m_nClipMode = src.m_nClipMode;
    // The copy starts with the source's group identifier, so it counts as a member of the same
    // group until the caller assigns another.
    m_strGroupId = src.m_strGroupId;
    m_nBrushMode = src.m_nBrushMode;
    m_nBrushStep = src.m_nBrushStep;
    m_nBrushValue = src.m_nBrushValue;
    m_nPatternTileW = src.m_nPatternTileW;
    m_nPatternTileH = src.m_nPatternTileH;
    m_nPatternSetting = src.m_nPatternSetting;
    m_nPatternLineWidth = src.m_nPatternLineWidth;
    m_nPattern = src.m_nPattern;
    m_bGrouped = src.m_bGrouped;
    m_rcGroup = src.m_rcGroup;
    m_clrShadow = src.m_clrShadow;
    m_byShadowAlpha = src.m_byShadowAlpha;
    m_nEffect = src.m_nEffect;
    m_nShadowDir = src.m_nShadowDir;
    m_nEffectStyle = src.m_nEffectStyle;
    m_fShadowDarkness = src.m_fShadowDarkness;
    m_nLightIntensity = src.m_nLightIntensity;
    m_nLightAngle = src.m_nLightAngle;
    m_nLightGradient = src.m_nLightGradient;
    m_nRotation = src.m_nRotation;
    // Only the file name is taken over; `m_pTextureBrush` stays null, and the copy makes its own
    // brush from this name when it needs one.
    m_strTextureFile = src.m_strTextureFile;
    m_strPatternSymbolFile = src.m_strPatternSymbolFile;
    m_nPatternSymbol = src.m_nPatternSymbol;
    m_nShadowOffsetX = src.m_nShadowOffsetX;
    m_nShadowOffsetY = src.m_nShadowOffsetY;
    m_n3DPreset = src.m_n3DPreset;
    m_n3DMode = src.m_n3DMode;
    m_b3DOutline = src.m_b3DOutline;
    m_n3DFill = src.m_n3DFill;
    m_n3DAxisX = src.m_n3DAxisX;
    m_n3DAxisY = src.m_n3DAxisY;
    m_n3DAxisZ = src.m_n3DAxisZ;
    m_ptRotateCenter = src.m_ptRotateCenter;
    m_n3DScale = src.m_n3DScale;
    m_f3DDepth = src.m_f3DDepth;
    m_fGradientOffsetX = src.m_fGradientOffsetX;
    m_fGradientOffsetY = src.m_fGradientOffsetY;
    m_fFocusScaleX = src.m_fFocusScaleX;
    m_fFocusScaleY = src.m_fFocusScaleY;
    m_fCastScaleX = src.m_fCastScaleX;
    m_fCastScaleY = src.m_fCastScaleY;
    m_nGradientAngle = src.m_nGradientAngle;
    m_nGradientSteps = src.m_nGradientSteps;
    m_nStyleSetting1 = src.m_nStyleSetting1;
    m_nStyleSetting2 = src.m_nStyleSetting2;
    m_nStyleSetting3 = src.m_nStyleSetting3;
    m_bLinkSource = src.m_bLinkSource;
    m_bLinkTarget = src.m_bLinkTarget;
    m_strLinkId = src.m_strLinkId;
    m_bEnvelopeDragging = src.m_bEnvelopeDragging;
    m_bEditEnvelope = src.m_bEditEnvelope;
    m_nEnvelopeMode = src.m_nEnvelopeMode;
    // Built-in arrays cannot be assigned as a whole, so the points go over one by one; the bound
    // must follow the array size in the class.
    for (int i = 0; i < 8; ++i)
        m_ptEnvelope[i] = src.m_ptEnvelope[i];
    for (int i = 0; i < 4; ++i) {
        m_ptPerspective[i] = src.m_ptPerspective[i];
        // The corners are normally worked out from a finished outline, but the copy's `m_path` is
        // still empty here, so the source's values serve until the outline is built.
        m_ptCorners[i] = src.m_ptCorners[i];
    }
    m_bEditPerspective = src.m_bEditPerspective;
    // These two editing fields are copied, while the held gradient handle and envelope handle fall
    // back to 0 and -1, meaning none is held.
    m_nEditHandle = src.m_nEditHandle;
    m_nEditHandleState = src.m_nEditHandleState;
    m_bPatternTransform = src.m_bPatternTransform;
    m_nPatternRotation = src.m_nPatternRotation;
    m_bPatternMirror = src.m_bPatternMirror;
    m_nPatternOffset = src.m_nPatternOffset;
    m_nPatternOffsetMode = src.m_nPatternOffsetMode;
    m_nPatternSkew = src.m_nPatternSkew;
    m_bPatternSymbolOriginalSize = src.m_bPatternSymbolOriginalSize;
    m_bCopyConnect = src.m_bCopyConnect;
    m_bCopyInterior = src.m_bCopyInterior;
    m_nCopyCount = src.m_nCopyCount;
    m_nCopyGap = src.m_nCopyGap;
    m_nCopyPreset = src.m_nCopyPreset;
    m_nCopyMirror = src.m_nCopyMirror;
    m_nCopyTotalAngle = src.m_nCopyTotalAngle;
    m_nWarpMode = src.m_nWarpMode;
    m_nWarpAnchor = src.m_nWarpAnchor;
    m_nWarpOffsetX = src.m_nWarpOffsetX;
    m_nWarpOffsetY = src.m_nWarpOffsetY;
    m_fWarpAmount = src.m_fWarpAmount;
    m_fWarpAmount2 = src.m_fWarpAmount2;
    m_nDistortion = src.m_nDistortion;
    m_nDistortionParam1 = src.m_nDistortionParam1;
    m_nDistortionParam2 = src.m_nDistortionParam2;
    m_nDistortionParam3 = src.m_nDistortionParam3;
    m_fDistortionParam4 = src.m_fDistortionParam4;
    m_fDistortionParam5 = src.m_fDistortionParam5;
    m_gradient = src.m_gradient;
    m_bRepeatFilled = src.m_bRepeatFilled;
    m_bRepeatEvenSteps = src.m_bRepeatEvenSteps;
    m_fRepeatStep = src.m_fRepeatStep;
    m_nRepeatCount = src.m_nRepeatCount;
    m_nRepeatOffsetX = src.m_nRepeatOffsetX;
    m_nRepeatOffsetY = src.m_nRepeatOffsetY;
    m_nKindValue = src.m_nKindValue;
}

// Releases what the raw members own; `m_path`, the strings and the picture key clean up after
// themselves. Derived parts are already destroyed at this point, so nothing here may rely on an
// override.
CDiagramObject::~CDiagramObject()
{
    delete m_pCacheImage;
    m_pCacheImage = nullptr;
    // A GDI handle goes back through DeleteObject, never `delete`, and unlike `delete` on a null
    // pointer the call is guarded by a test.
    if (m_hCacheBitmap) {
        DeleteObject(m_hCacheBitmap);
        m_hCacheBitmap = nullptr;
    }
    delete m_pTextureBrush;
    m_pTextureBrush = nullptr;
    // The class header only forward-declares Mesh3D; its full definition must be included here for
    // `delete` to run the right destructor.
    delete m_p3DModel;
    m_p3DModel = nullptr;
}

// From here on, the defaults have empty bodies instead of being pure virtual, so a kind overrides
// only the operations it supports and callers need not test the kind first.
void CDiagramObject::DrawToGraphics(Gdiplus::Graphics*) {}
void CDiagramObject::DrawContent(CDC*) {}
void CDiagramObject::ReservedOperation1(void*) {}
int32_t CDiagramObject::ReservedOperation2(void*) { return 0; }
// The result is a reference: to one default key shared by all objects while none is kept, later to
// this object's own key. Fetch it again after the first KeepCacheImageKey, since an earlier
// reference still points at the shared default.
const BitmapShadowKey& CDiagramObject::CacheImageKey() const
{
    static const BitmapShadowKey none;
    return m_pCacheImageKey ? *m_pCacheImageKey : none;
}

void CDiagramObject::KeepCacheImageKey(const BitmapShadowKey& key)
{
    // An existing key is overwritten in place, so references to it stay valid and show the new
    // values; only the first call allocates.
    if (m_pCacheImageKey)
        *m_pCacheImageKey = key;
    else
        m_pCacheImageKey = std::make_unique<BitmapShadowKey>(key);
}

void CDiagramObject::SetupPathGradient(Gdiplus::PathGradientBrush*, Gdiplus::RectF*, Gdiplus::ARGB*, int32_t) {}
void CDiagramObject::ApplyClipByGroup(Gdiplus::Graphics*) {}
void CDiagramObject::BuildExtrudedPath(Gdiplus::GraphicsPath*) {}
void CDiagramObject::MoveAnchor(int32_t, int32_t) {}
void CDiagramObject::BuildMeasuredTextPath(Gdiplus::Graphics*, Gdiplus::GraphicsPath*) {}
void CDiagramObject::BuildPath(Gdiplus::GraphicsPath*, Gdiplus::RectF, float) {}
void CDiagramObject::ApplyPathEffects(Gdiplus::GraphicsPath*, Gdiplus::RectF*) {}
// False leaves the cover argument untouched, so a caller must not read it then.
bool CDiagramObject::GetPaintCover(PaintCover&) { return false; }
void CDiagramObject::AppendToSymbolBuffer(float, float) {}
void CDiagramObject::SetPath(Gdiplus::GraphicsPath*) {}
