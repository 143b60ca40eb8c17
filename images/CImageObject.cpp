/*
 * Builds, copies and alters a picture object around one owned pointer, m_pImage, which may be
 * null. Each constructor first runs InitImageDefaults, then fills in bounds and picture, and puts
 * the perspective points at the corners only once the bounds are known. Files are read through
 * LoadPicture, which hands back an object even on failure, so a null pointer means that no load
 * was tried or that the picture was moved away. Copies either leave the picture out, clone it or
 * take it over, so two objects never delete the same one.
 */
#include "images/CImageObject.h"

#include "images/ImageKind.h"
#include "images/FeatherLayerCache.h"
#include "images/ScaledPictureCache.h"
#include "core/ObjectId.h"
#include "platform/gdi/EnhMetaFile.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/io/PathUtil.h"

#include <QFileInfo>

namespace {

// Larger files are not taken for pictures: a document may name any path.
constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;

// The picture in `path`, or one in its error state when the path names no regular file of a
// bounded size or no readable picture.
Gdiplus::Image* LoadPicture(const CString& path)
{
    const QFileInfo info(path.ToQString());
    // Tested before the file is opened for detection, so a folder or an oversized file is never
    // read; exactly 1 << 30 bytes still passes.
    if (!info.isFile() || info.size() > kMaxPictureFileBytes)
        return new Gdiplus::Bitmap(QString());
    // Metafiles are known by their content, whatever their name.
    const int32_t kind = Emf::DetectMetafileKindOfFile(path.ToQString());
    if (kind == Emf::kKindEmf || kind == Emf::kKindWmf)
        return new Gdiplus::Metafile(path.ToQString());
    return Gdiplus::Bitmap::FromFile(path.ToQString());
}

bool IsExtension(const CString& ext, const char* name) { return ext.ToQString().compare(name, Qt::CaseInsensitive) == 0; }

}

// Sets what the in-class initializers don't cover. Every call draws a new identifier and gives the
// object its own empty caches, so a copy never shares drawing results with its source.
void CImageObject::InitImageDefaults()
{
    RegisterImageKind();
    m_nKind = OBJ_IMAGE;
    m_strId = NewGuidString();
    m_byFillAlpha = 255;
    m_scaled = std::make_unique<ScaledPictureCache>();
    m_feather = std::make_unique<FeatherLayerCache>();
}

void CImageObject::SetNameFromPath(const QString& path)
{
    // The name is what follows the last separator; a path with none after its first
    // character leaves the name as it is.
    const qsizetype slash = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    // "C:\pics\a.png" has its last separator at 7, so the name is "a.png"; "/a.png" has it at 0
    // and changes nothing.
    if (slash > 0)
        m_strName = CString(path.mid(slash + 1));
}

// The points run row by row, top left, top right, bottom left, bottom right, not around the
// outline.
void CImageObject::ResetPerspectivePoints()
{
    const float l = float(m_rcBounds.left), t = float(m_rcBounds.top);
    const float r = float(m_rcBounds.right), b = float(m_rcBounds.bottom);
    m_ptPerspective[0] = Gdiplus::PointF(l, t);
    m_ptPerspective[1] = Gdiplus::PointF(r, t);
    m_ptPerspective[2] = Gdiplus::PointF(l, b);
    m_ptPerspective[3] = Gdiplus::PointF(r, b);
}

CImageObject::CImageObject()
{
    InitImageDefaults();
    m_rcBounds = CRect(0, 0, 0, 0);
    ResetPerspectivePoints();
    m_clrShadow = 0x808080;
    m_byShadowAlpha = 255;
    m_clrLine = 0;
    m_fLineWidth = 0.0f;
    m_nRotation = 0;
    m_nPerspective = 0;
}

CImageObject::CImageObject(const CString& path)
{
    InitImageDefaults();
    const QString p = path.ToQString();
    // The last three characters, without the dot: "photo.jpeg" gives "peg". The tests below
    // therefore only suit three-letter extensions.
    m_strExtension = CString(p.right(3));
    m_pImage = LoadPicture(path);
    if (IsExtension(m_strExtension, "emf") || IsExtension(m_strExtension, "wmf")) {
        m_nImageType = 2;
        m_rcBounds = CRect(0, 0, int32_t(m_pImage->GetWidth()), int32_t(m_pImage->GetHeight()));
    } else {
        m_nImageType = 1;
        m_bPngGif = IsExtension(m_strExtension, "png") || IsExtension(m_strExtension, "gif");
    }
    ResetPerspectivePoints();
    m_strFilePath = path;
    m_strTextureFile = path;
    SetNameFromPath(p);
}

CImageObject::CImageObject(const CImageObject& src, LightCopyTag)
{
    InitImageDefaults();
    m_rcBounds = src.m_rcBounds;
    m_nPage = src.m_nPage;
    m_nLayer = src.m_nLayer;
    m_nPerspective = src.m_nPerspective;
    m_nBorderStyle = src.m_nBorderStyle;
    m_clrLine = src.m_clrLine;
    m_fLineWidth = src.m_fLineWidth;
    m_nEffect = src.m_nEffect;
    m_strTextureFile = src.m_strTextureFile;
    m_bPngGif = src.m_bPngGif;
    m_nImageType = src.m_nImageType;
    m_bTornEdgeMode = src.m_bTornEdgeMode;
    m_strName = src.m_strName;
    ResetPerspectivePoints();
    // Only a source without a picture passes on its path; otherwise the copy has neither picture
    // nor path.
    if (!src.m_pImage) {
        m_strExtension = CString(src.m_strFilePath.ToQString().right(3));
        m_strFilePath = src.m_strFilePath;
        m_bImageModified = TRUE;
    }
}

CImageObject::CImageObject(const CImageObject& src, BOOL bClone) : CDiagramObject(src)
{
    // Has to follow the base copy, so that the new identifier replaces whatever that copy brought
    // along.
    InitImageDefaults();
    // The perspective drag is the view's state of the moment, not the picture's.
    m_bEditPerspective = FALSE;
    m_nEditHandle = -1;
    m_nEditHandleState = 0;
    CopyImageFields(src);
    if (bClone && src.m_pImage)
        m_pImage = src.m_pImage->Clone();
}

// Defined here, where the cache classes are complete, because the unique_ptr members need that to
// destroy them.
CImageObject::~CImageObject() { delete m_pImage; }

// Leaves out m_pImage, so each caller decides on ownership itself. A new adjustment field must be
// added here too, or full copies and TakeStateFrom lose it.
void CImageObject::CopyImageFields(const CImageObject& src)
{
    m_strExtension = src.m_strExtension;
    m_strFilePath = src.m_strFilePath;
    m_bTornEdgeMode = src.m_bTornEdgeMode;
    m_bFlipX = src.m_bFlipX;
    m_nBorderStyle = src.m_nBorderStyle;
    m_nImageType = src.m_nImageType;
    m_nBrightness = src.m_nBrightness;
    m_nContrast = src.m_nContrast;
    m_bGrayscale = src.m_bGrayscale;
    m_nSaturation = src.m_nSaturation;
    m_nTornEdgeType = src.m_nTornEdgeType;
    m_nTornEdgeSize = src.m_nTornEdgeSize;
    m_bBeveled = src.m_bBeveled;
    m_bTornEdge = src.m_bTornEdge;
    m_bImageShadow = src.m_bImageShadow;
    m_bCircleFade = src.m_bCircleFade;
    m_nImageShadowDir = src.m_nImageShadowDir;
    m_nImageShadowSize = src.m_nImageShadowSize;
    m_nEdgeFadeType = src.m_nEdgeFadeType;
    m_bPngGif = src.m_bPngGif;
    m_edgeFade = src.m_edgeFade;
    m_fGammaR = src.m_fGammaR;
    m_fGammaG = src.m_fGammaG;
    m_fGammaB = src.m_fGammaB;
    m_nClipShape = src.m_nClipShape;
    m_bPerspectiveWarped = src.m_bPerspectiveWarped;
}

void CImageObject::TakeStateFrom(CImageObject& source)
{
    // Without this test the picture would be deleted and the pointer then cleared.
    if (&source == this)
        return;
    CopyImageFields(source);
    m_byFillAlpha = source.m_byFillAlpha;
    m_bImageModified = source.m_bImageModified;
    delete m_pImage;
    m_pImage = source.m_pImage;
    // The source's destructor deletes its pointer, so it must let go of the picture here.
    source.m_pImage = nullptr;
}

void CImageObject::LoadImageFile(const CString& path)
{
    if (path.IsEmpty())
        return;
    delete m_pImage;
    m_pImage = LoadPicture(path);
    // The flag describes the pixels, and these are fresh from the file.
    m_bPerspectiveWarped = FALSE;
}

void CImageObject::TakePictureFile(const CString& path)
{
    // LoadImageFile ignores an empty path as well, but the resets below would still run without
    // this return.
    if (path.IsEmpty())
        return;
    m_nImageType = 1;
    LoadImageFile(path);
    m_nClipShape = 0;
    m_bLocked = FALSE;
    m_nRotation = 0;
    m_bBeveled = FALSE;
    m_bTornEdge = FALSE;
    m_bImageShadow = FALSE;
    m_bCircleFade = FALSE;
    m_nImageShadowDir = 0;
    const QString p = path.ToQString();
    m_strExtension = CString(p.right(3));
    m_strFilePath = path;
    SetNameFromPath(p);
}

// Moves bounds and points together; assigning m_rcBounds alone would leave the points at the old
// corners.
void CImageObject::PlaceAt(const CRect& bounds)
{
    m_rcBounds = bounds;
    ResetPerspectivePoints();
}

void CImageObject::RotateQuarter(int32_t angle)
{
    if (m_pImage && angle == 90)
        m_pImage->RotateFlip(Gdiplus::Rotate90FlipNone);
    else if (m_pImage && angle == -90)
        m_pImage->RotateFlip(Gdiplus::Rotate270FlipNone);
    // `b` refers to the bounds themselves, so centre and halves are worked out before the
    // assignment. (10, 20, 110, 60) has centre (60, 40) and halves 50 and 20, and becomes (40,
    // -10, 80, 90). Halves are whole numbers, so an odd side comes out one shorter.
    const CRect& b = m_rcBounds;
    const int32_t cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    const int32_t hw = (b.right - b.left) / 2, hh = (b.bottom - b.top) / 2;
    m_rcBounds = CRect(cx - hh, cy - hw, cx + hh, cy + hw);
}

Gdiplus::Bitmap* CImageObject::GetBitmap() const
{
    if (m_nImageType == 2 || !m_pImage || !m_pImage->IsValid())
        return nullptr;
    // The image type follows the file's extension but the loaded class follows its content, so the
    // cast also gives null for a metafile under another extension. The object keeps ownership of
    // the result.
    return dynamic_cast<Gdiplus::Bitmap*>(m_pImage);
}

bool CImageObject::HasBitmapPixels() const { return GetBitmap() != nullptr; }

// Null tells the caller that the object is of another kind; otherwise the caller owns the new
// copy.
CDiagramObject* NewLightImageCopy(const CDiagramObject& object)
{
    const auto* image = dynamic_cast<const CImageObject*>(&object);
    if (!image)
        return nullptr;
    return new CImageObject(*image, CImageObject::LightCopyTag{});
}
