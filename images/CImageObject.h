#pragma once
// A picture on a page (kind 1): a bitmap loaded from a file (a metafile for EMF and WMF),
// stretched into its bounds, with the parameters of every adjustment and decoration the image
// commands apply. The document stores the file path and the parameters, never the pixels.
//
// The own fields are declared in the order the image record counts them: never reorder,
// insert or remove one without mapping the record again.
#include "core/CDiagramObject.h"
#include "platform/mfc/CString.h"

#include <QString>

#include <cstdint>
#include <memory>

class CRgn;
class FeatherLayerCache;
class QImage;
class ScaledPictureCache;
namespace Gdiplus {
class Bitmap;
class Graphics;
class GraphicsPath;
class Image;
}

// The edge-fade block: four edge switches (non-zero fades that edge) and the band width, which
// is also the width of the white feather of the ellipse and rounded-rectangle painters.
struct ImageEdgeFade {
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nRight = 0;
    int32_t nBottom = 0;
    int32_t nDepth = 0;
};

// `path` with `suffix` inserted before its last four characters (the extension with its dot).
CString InsertFileSuffix(const CString& path, const QString& suffix);

class CImageObject : public CDiagramObject {
public:
    // Marks the light copy constructor.
    struct LightCopyTag {};

    // For the document reader: every field at its default, bounds (0, 0, 0, 0), shadow
    // 0x808080 at alpha 255, no picture.
    CImageObject();
    // A picture loaded from `path`. EMF and WMF (any case) are metafiles sized to their natural
    // size; other files are bitmaps whose bounds the caller sets. A file that cannot be loaded
    // leaves the picture in its error state (size 0, draws nothing).
    explicit CImageObject(const CString& path);
    // The undo recorder's copy for geometry and creation steps: placement and border without
    // the picture; every adjustment at its default. A source without a picture also lends its
    // path and extension, and the copy is marked modified.
    CImageObject(const CImageObject& src, LightCopyTag);
    // A full copy with a new identifier; with `bClone` and a source picture, a clone of it
    // (never shared), otherwise no picture.
    CImageObject(const CImageObject& src, BOOL bClone);
    ~CImageObject() override;

    CImageObject& operator=(const CImageObject&) = delete;

    // Painting (CImageObjectDraw.cpp).
    // On the view's DC: the picture by its painter, then the perspective overlay or the handles.
    // Without a picture the bounds as a rectangle with the file name in the middle.
    void Draw(CDC* pDC) override;
    // The painter the image type and decorations choose, on a fresh graphics on the DC.
    void DrawContent(CDC* pDC) override;
    // For exports: the picture rotated and stretched into its bounds, no decorations.
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    // The six painters; each leaves the clip it found (the rotated painters their rotation).
    void DrawRotated(Gdiplus::Graphics* pGraphics);
    void DrawPngGif(Gdiplus::Graphics* pGraphics);
    void DrawTornEdge(Gdiplus::Graphics* pGraphics);
    void DrawStandard(Gdiplus::Graphics* pGraphics);
    void DrawInEllipse(Gdiplus::Graphics* pGraphics);
    void DrawInRoundRect(Gdiplus::Graphics* pGraphics);
    // The soft shadow of `pPath` when the shadow is on and its size is not 0.
    void DrawSoftShadow(Gdiplus::Graphics* pGraphics, const Gdiplus::GraphicsPath* pPath) const;
    // The white feather along `pPath` of the edge-fade depth; `bClipped` when the graphics is
    // clipped to the outline (the layer of a repaint then is too).
    void DrawFeather(Gdiplus::Graphics* pGraphics, const Gdiplus::GraphicsPath* pPath, bool bClipped = false) const;
    // Adds the four-sided torn outline, or the one-sided one of `nType` (2 to 6) with tear
    // depth `nSize` (below 1 means 10), to the path. The jitter comes from the C runtime's
    // generator seeded with the tick clock in seconds, so the outline changes each second.
    void BuildTornEdgePath(Gdiplus::GraphicsPath* pPath) const;
    void BuildTornSidePath(Gdiplus::GraphicsPath* pPath, int32_t nType, int32_t nSize) const;
    // The handles of a selected image at zoom 1, outside off-screen rendering.
    void DrawSelectionTracker(Gdiplus::Graphics* pGraphics) const;
    // The perspective quadrilateral, its four handles and its grid.
    void DrawPerspectiveOverlay(Gdiplus::Graphics* pGraphics) const;

    // Drops the picture and loads a new one from `path`; an empty path keeps the picture.
    void LoadImageFile(const CString& path);
    // A picture file dropped on the image: a bitmap loaded from `path`, which also gives the
    // extension, source path and name; clip shape, lock, rotation, bevel, torn edge, shadow
    // and circle fade are cleared.
    void TakePictureFile(const CString& path);
    // The picture (moved out of `source`) and every adjustment and decoration field of
    // `source`, with its fill alpha; placement, identifier and links stay this object's. A
    // live dialog's Cancel puts its copy back so.
    void TakeStateFrom(CImageObject& source);
    // Sets the bounds and puts the perspective points at their corners.
    void PlaceAt(const CRect& bounds);
    // Turns the bitmap a quarter clockwise (+90) or anticlockwise (-90) and swaps the bounds'
    // width and height about their centre.
    void RotateQuarter(int32_t angle);

    // Pixel effects (images/effects/). Each changes the picture only: the calling command
    // records the undo step, counts the change and repaints. Colours in and out are COLORREF.
    // The red, green and blue of the bitmap pixel (x, y), alpha dropped; 0 where none.
    COLORREF PickColorAt(int32_t x, int32_t y) const;
    // Tone and colour (CImageObjectTone.cpp). FALSE without a picture.
    BOOL AdjustBrightnessContrast(int32_t nBrightness, int32_t nContrast);
    void AdjustSaturation(int32_t nAmount);
    // Stores the three gammas, then applies them (not for a metafile, PNG or GIF).
    void SetColorBalance(float fRed, float fGreen, float fBlue);
    // Per-channel gamma; nothing when any gamma is 0 or less.
    void ApplyColorBalance(float fRed, float fGreen, float fBlue);
    // The colour balance's "HSL" sliders, each 0 to 240 with 120 leaving the picture alone:
    // the hue turns by (h - 120) x 1.5 degrees, the saturation is scaled by s / 120, the
    // lightness moves toward black below 120 and toward white above. Not for a metafile, PNG
    // or GIF; the pixels are marked for saving, since nothing rebuilds them on loading.
    void AdjustHueSaturationLightness(int32_t nHue, int32_t nSaturation, int32_t nLightness);
    // Every pixel through the three 256-entry tables, made opaque.
    void ApplyChannelTables(const uint8_t* red, const uint8_t* green, const uint8_t* blue);
    void ConvertToGrayscale();
    // Every pixel takes the alpha m_byFillAlpha.
    void ApplyTransparency();
    void Invert();
    void Sepia(int32_t nStrength);
    void Colorize(COLORREF colour);
    // Levels and noise (CImageObjectLevels.cpp).
    void ApplyThreshold(int32_t nLevel);
    void Posterize(int32_t nLevels);
    void Solarize(int32_t nLevel);
    void Dither();
    void DecreaseColor();
    // Draws three numbers per pixel from the process-wide generator.
    void AddNoise();
    // Fades, bevel and frame (CImageObjectFades.cpp). Fade types: 1 linear to 4 quartic.
    void FadeEdges(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int32_t nDepth, int32_t nType);
    void CircleFade();
    // A circle of the picture about a bitmap point, clear at its centre.
    void InnerFade(int32_t nCentreX, int32_t nCentreY, int32_t nRadius, int32_t nType);
    // Kind 1 a rectangle, 3 an ellipse, 2 the region (which stays the caller's), in page
    // coordinates about the centre; any other kind fades the whole picture.
    void SelectiveFade(int32_t nKind, int32_t nCentreX, int32_t nCentreY, float fHalfWidth, float fHalfHeight,
                       int32_t nType, const CRgn* pRegion);
    void ApplyBevel();
    // Grows the picture by the tile's width on every side, weaving the tile's rows around it.
    void AddFrame(const QImage& tile);
    // Neighbourhood filters (CImageObjectFilters.cpp), each on a working copy but the oil
    // paint. The kernel's rows weigh the rows above, at and below the pixel.
    void Convolve3x3(const int32_t* kernel, int32_t nDivisor, int32_t nBias);
    void BoxBlur();
    void WeightedBlur();
    void Erode(int32_t nSize);
    void Dilate(int32_t nSize);
    void SketchEdges();
    void GrayRelief();
    // In place: each window sees the pixels already painted.
    void OilPaint(float fLevels);
    // Distortions, jitter and smoke (CImageObjectDistort.cpp). Types 0 to 4: pinch, bulge,
    // twirl by the parameter, polar unrolling, saw-tooth shift.
    void Distort(int32_t nType, float fParameter);
    // Two random numbers per pixel, always drawn.
    void Jitter(int32_t nAmount);
    // Only the last pass shows; nothing happens when the noise volume finds no memory.
    void Smoke(int32_t nPasses);
    // The gray of the texture file blended in, weighing at most half (ImageCombining.cpp).
    void BlendTexture(const CString& file, float fStrength);
    // The colour of pixel (4, 4) and the colours just darker made transparent; the picture
    // then comes from a new PNG beside the source.
    void RemoveBackground();
    // The picture reloaded from its file and resampled into the quadrilateral of the
    // perspective points (CImageObjectWarp.cpp); the bounds become the points' box.
    void WarpToPerspective();
    // Selections drawn on the page (CImageObjectSelections.cpp); cleared pixels become
    // transparent white. Crop and trim keep the rest where it was on the page and give the
    // path a "_Crop" or "_Trim" name; the regions stay their owners'.
    void CropToRect(BOOL bEllipse, const CRect& selection);
    void CropToRegion(const CRgn* pRegion, const CRect& box);
    void EraseRectOrEllipse(BOOL bEllipse, const CRect& selection);
    void EraseRegion(const CRgn* pRegion, const CRect& box);
    // A strip sharing three edges with the bounds is cut off; any other rectangle trims nothing.
    void TrimOffStrip(const CRect& strip);
    // Kind 1 the rectangle, 3 its ellipse, 2 the region; blocks of nBlock pixels.
    void PixelateSelection(int32_t nBlock, int32_t nKind, const CRgn* pRegion, const CRect& selection);
    // The recorded adjustments applied again to a freshly loaded picture, in their fixed order
    // (ImageReapply.cpp); PNG, GIF and metafile pictures are left as loaded.
    void ReapplyAdjustments();

    // True for a bitmap (not a metafile) that holds readable pixels.
    bool HasBitmapPixels() const;
    // The picture's pixels; null for a metafile, an error picture or no picture.
    Gdiplus::Bitmap* GetBitmap() const;

    // Own fields, in declaration order.
    CString m_strExtension;
    CString m_strFilePath;
    BOOL m_bTornEdgeMode = FALSE;
    BOOL m_bFlipX = FALSE;
    int32_t m_nBorderStyle = 0;
    int32_t m_nImageType = 0;
    int32_t m_nBrightness = 0;
    int32_t m_nContrast = 0;
    BOOL m_bGrayscale = FALSE;
    int32_t m_nSaturation = 0;
    int32_t m_nTornEdgeType = 0;
    int32_t m_nTornEdgeSize = 0;
    BOOL m_bBeveled = FALSE;
    BOOL m_bTornEdge = FALSE;
    BOOL m_bImageShadow = FALSE;
    BOOL m_bCircleFade = FALSE;
    int32_t m_nImageShadowDir = 0;
    int32_t m_nImageShadowSize = 0;
    int32_t m_nEdgeFadeType = 2;
    BOOL m_bPngGif = FALSE;
    ImageEdgeFade m_edgeFade;
    float m_fGammaR = 1.0f;
    float m_fGammaG = 1.0f;
    float m_fGammaB = 1.0f;
    int32_t m_nClipShape = 0;
    Gdiplus::Image* m_pImage = nullptr;   // owned

    // Not stored: the file the document writer last saved this picture's pixels to, and the
    // version of the pixels it holds, so that saving again unchanged writes no new file.
    struct SavedPicture {
        QString path;
        qint64 version = 0;
    };
    mutable SavedPicture m_savedPicture;
    // Not stored: the pixels show the perspective warp. A perspective added since the picture
    // was loaded is drawn stretched and warped only on the next load.
    BOOL m_bPerspectiveWarped = FALSE;

    // Most strokes a shadow or feather lays, whatever size a file gives: a paint always ends.
    static constexpr int32_t kMaxStrokes = 1000;
    // Most points of a torn outline, whatever bounds it is built on.
    static constexpr int32_t kMaxTornPoints = 200000;

private:
    // Not stored: the picture scaled to the device size it was last drawn at, so that a
    // repaint at the same zoom blits it instead of resampling the whole picture.
    std::unique_ptr<ScaledPictureCache> m_scaled;
    // Not stored: the feather laid once at the size it was last drawn at.
    std::unique_ptr<FeatherLayerCache> m_feather;

    // Every constructor's defaults and registration of the kind.
    void InitImageDefaults();
    // The own fields of `src` but the picture.
    void CopyImageFields(const CImageObject& src);
    // The name from the part of `path` after its last separator.
    void SetNameFromPath(const QString& path);
    // Perspective points at the corners of the bounds.
    void ResetPerspectivePoints();
    // The picture stretched into the rectangle, through the scaled-picture cache when the
    // graphics maps it without rotation.
    void DrawPicture(Gdiplus::Graphics* pGraphics, float x, float y, float w, float h) const;
    // The rotation about the centre (integer halves or float halves) prepended to the world
    // transform.
    void RotateAboutIntegerCentre(Gdiplus::Graphics* pGraphics) const;
    void RotateAboutFloatCentre(Gdiplus::Graphics* pGraphics) const;
    // The feather's strokes themselves.
    void DrawFeatherStrokes(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path) const;
    // The shared steps of the ellipse and rounded-rectangle painters around `outline`.
    void DrawClipped(Gdiplus::Graphics* pGraphics, const Gdiplus::GraphicsPath& outline);
    // The bounds as a rectangle with the name in the middle, for an object without a picture.
    void DrawNoPicture(CDC* pDC) const;
};

// The light copy for the undo recorder's geometry and creation steps; other kinds get their
// full copy. Never null for an image.
CDiagramObject* NewLightImageCopy(const CDiagramObject& image);
