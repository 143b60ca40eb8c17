// Pictures and drawings from files: the Insert Image command, files placed at a point, and
// pictures that fill the object they are dropped on.
#include "view/CZeltoView.h"

#include "core/FloatToInt.h"
#include "core/LibraryRecordFiles.h"

#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "images/effects/WarpSourceScope.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "text/CTextObject.h"
#include "view/CommandTests.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The filter of Insert Image; each extension in both letter cases, since names are
// case-sensitive here.
const char16_t kInsertImageFilter[] =
    u"JPEG File|*.jpg;*.JPG|BMP File|*.bmp;*.BMP|PNG File|*.png;*.PNG|GIF File|*.gif;*.GIF|SVG File|*.svg;*.SVG|"
    u"Emf File|*.emf;*.EMF|WMF File|*.wmf;*.WMF||";
// The filter chosen last, kept while the program runs; PNG at first.
DWORD s_nInsertImageFilter = 3;
// Where Insert Image places the file, in screen coordinates.
constexpr CPoint kInsertImagePoint(200, 100);

// The insertion kind of each extension; any other gives 4.
struct ExtensionKind {
    const char* extension;
    int32_t kind;
};
constexpr ExtensionKind kExtensionKinds[] = {
    {"bmp", 4}, {"jpg", 4}, {"png", 1}, {"gif", 1}, {"svg", 3}, {"emf", 2}, {"wmf", 2},
};

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

bool TakesPicture(const CDiagramObject& o)
{
    switch (o.m_nKind) {
    case OBJ_IMAGE: {
        // Only an empty picture frame.
        const ObjectFacts facts = GetObjectFacts(o);
        return !facts.bHasPicture && facts.nImageType == 0;
    }
    case OBJ_SHAPE:
    case OBJ_CURVE:
        return o.m_nFillType == 0;
    case OBJ_TEXT: {
        // A filled text box; paragraph texts, texts on a curve and vertical texts are not.
        const auto* text = dynamic_cast<const CTextObject*>(&o);
        return text && o.m_nFillType != 0 && text->m_nTextMode != 1 && text->m_nTextMode != 2 &&
               text->m_nTextMode != 19;
    }
    default:
        return false;
    }
}

// The picture a file holds, or null when it holds none that shows (empty, unreadable, no
// picture by its content, no extent).
std::unique_ptr<CImageObject> LoadPicture(const CString& path)
{
    auto image = std::make_unique<CImageObject>(path);
    const Gdiplus::Image* picture = image->m_pImage;
    if (!picture || !picture->IsValid() || picture->GetWidth() == 0 || picture->GetHeight() == 0)
        return nullptr;
    return image;
}


// The box of a picture at its own pixel size with its top-left corner at (x, y).
CRect PictureBox(const CImageObject& image, int32_t x, int32_t y)
{
    const int32_t w = int32_t(std::min<UINT>(image.m_pImage->GetWidth(), INT32_MAX / 2));
    const int32_t h = int32_t(std::min<UINT>(image.m_pImage->GetHeight(), INT32_MAX / 2));
    return CRect(x, y, ClampToInt(int64_t(x) + w), ClampToInt(int64_t(y) + h));
}

}

int32_t CZeltoView::InsertKindOfPath(const CString& path)
{
    const QString tail = path.ToQString().right(3);
    for (const ExtensionKind& e : kExtensionKinds)
        if (tail.compare(QLatin1String(e.extension), Qt::CaseInsensitive) == 0)
            return e.kind;
    return 4;
}

CDiagramObject* CZeltoView::MakeImageObject(const CString& path, int32_t imageType, const CRect& box)
{
    auto* image = new CImageObject(path);
    image->PlaceAt(box);
    if (imageType == 1 || imageType == 2)
        image->m_nImageType = imageType;
    return image;
}

void CZeltoView::OnInsertImage()
{
    CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER | OFN_HIDEREADONLY,
                       CString(QString::fromUtf16(kInsertImageFilter)));
    dialog.m_ofn.nFilterIndex = s_nInsertImageFilter;
    if (dialog.DoModal() != IDOK)
        return;
    s_nInsertImageFilter = dialog.m_ofn.nFilterIndex;
    const CString path = dialog.GetPathName();
    InsertFileAt(InsertKindOfPath(path), path, kInsertImagePoint);
}

void CZeltoView::ReapplyImageAdjustments()
{
    const WarpSourceScope sources;
    // Every object is current in turn, as the image operations work on the current one; the
    // page's last object stays current.
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o)
            continue;
        m_pCurrent = o;
        if (auto* image = dynamic_cast<CImageObject*>(o))
            image->ReapplyAdjustments();
    }
}

void CZeltoView::InsertFileAt(int32_t nKind, const CString& path, CPoint screen, int32_t nSymbolId)
{
    if (path.IsEmpty())
        return;
    const CPoint client = m_pWindow ? m_pWindow->ScreenToClient(screen) : screen;
    const CPoint p = ClientToPage(client);
    CDiagramObject* created = nullptr;
    switch (nKind) {
    case 0:
        // A record that cannot be read, or a damaged one, leaves the page as it was.
        if (ReadSymbolRecord(path, nSymbolId) == 0)
            return;
        created = MakeRecordSymbolAt(p.x, p.y);
        break;
    case 1:
    case 2:
    case 4: {
        // Only a file that shows as a picture fills an object or becomes one: anything else
        // would give an empty picture or a texture that never draws.
        std::unique_ptr<CImageObject> image = LoadPicture(path);
        if (!image)
            return;
        if (CDiagramObject* target = FindFillTargetAt(p.x, p.y)) {
            FillTargetFromFile(target, path);
            return;
        }
        image->PlaceAt(PictureBox(*image, p.x, p.y));
        image->m_bSelected = TRUE;
        created = image.release();
        break;
    }
    case 3:
        // The drawing keeps its own coordinates; the point is not used.
        if (InsertSvgFile(path))
            ShowObjectStatus();
        return;
    default:
        return;
    }
    if (!created)
        return;
    AddCreatedObject(created);
    ShowObjectStatus();
    ResetToolState();
}

void CZeltoView::InsertPendingImage(BOOL natural, int32_t x, int32_t y)
{
    if (m_strPendingImage.IsEmpty())
        return;
    // A missing or unreadable file places nothing and records no step.
    std::unique_ptr<CImageObject> image = LoadPicture(m_strPendingImage);
    if (!image)
        return;
    // A drop from the shape library gives every picture one size.
    image->PlaceAt(natural ? PictureBox(*image, x, y)
                           : CRect(x, y, ClampToInt(int64_t(x) + 120), ClampToInt(int64_t(y) + 100)));
    ResetToolState();
    image->m_bSelected = TRUE;
    m_pUndoObject = image.get();
    AddCreatedObject(image.release());
    ShowObjectStatus();
}

void CZeltoView::FillTargetFromFile(CDiagramObject* target, const CString& path)
{
    // An open curve takes nothing, so there is nothing to undo.
    if (target->m_nKind == OBJ_CURVE && !GetObjectFacts(*target).bClosed)
        return;
    BeginUndoStep(3);
    RecordUndoBefore(target, 3, FALSE);
    SetTextureFromFile(target, path);
    RecordUndoAfter(target);
    EndUndoStep();
    // A filled object is a change like any other: closing must offer to save it.
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

CDiagramObject* CZeltoView::FindFillTargetAt(int32_t x, int32_t y)
{
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (!o)
            continue;
        // Objects on hidden or locked layers are passed over, as by every hit test.
        const CRect& b = o->m_rcBounds;
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom && IsOnActiveLayer(*o) && TakesPicture(*o))
            return o;
    }
    return nullptr;
}

void CZeltoView::SetTextureFromFile(CDiagramObject* object, const CString& path)
{
    if (!object || path.IsEmpty())
        return;
    switch (object->m_nKind) {
    case OBJ_IMAGE:
        if (auto* image = dynamic_cast<CImageObject*>(object))
            image->TakePictureFile(path);
        break;
    case OBJ_CURVE:
        // An open curve is found as the target but has no inside to take a texture.
        if (!GetObjectFacts(*object).bClosed)
            break;
        [[fallthrough]];
    case OBJ_SHAPE:
        object->m_strTextureFile = path;
        object->m_nFillType = 5;
        object->m_bFilled = TRUE;
        // A brush kept from an earlier texture would go on showing that one.
        object->ReloadTexture();
        break;
    case OBJ_TEXT:
        if (auto* text = dynamic_cast<CTextObject*>(object))
            text->m_bBullets = TRUE;
        object->m_strTextureFile = path;
        object->m_nFillType = 5;
        break;
    default:
        break;
    }
}
