// Pictures and drawings from files: the Insert Image command, files placed at a point, and
// pictures that fill the object they are dropped on.
#include "view/CZeltoView.h"

#include "core/LibraryRecordFiles.h"

#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "images/effects/WarpSourceScope.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "view/CommandTests.h"

namespace {

// The filter of Insert Image; each extension in both letter cases, since names are
// case-sensitive here.
const char16_t kInsertImageFilter[] =
    u"JPEG File|*.jpg;*.JPG|BMP File|*.bmp;*.BMP|PNG File|*.png;*.PNG|GIF File|*.gif;*.GIF|SVG File|*.svg;*.SVG|"
    u"Emf File|*.emf;*.EMF|WMF File|*.wmf;*.WMF||";
// The filter chosen last, kept while the program runs; PNG at first.
DWORD s_nInsertImageFilter = 3;
// The size given to a picture that cannot be read.
constexpr CSize kUnreadablePictureSize(120, 100);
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
    default:
        return false;
    }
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
    CDiagramObject* previous = m_pCurrent;
    const WarpSourceScope sources;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        auto* image = dynamic_cast<CImageObject*>(AsObject(m_objects.GetNext(pos)));
        if (!image)
            continue;
        m_pCurrent = image;
        image->ReapplyAdjustments();
    }
    // A document opens with nothing current.
    m_pCurrent = previous;
}

void CZeltoView::InsertFileAt(int32_t nKind, const CString& path, CPoint screen, int32_t nSymbolId)
{
    if (path.IsEmpty())
        return;
    const CPoint client = m_pWindow ? m_pWindow->ScreenToClient(screen) : screen;
    const CPoint p = ClientToPage(client);
    if (CDiagramObject* target = FindFillTargetAt(p.x, p.y)) {
        BeginUndoStep(3);
        RecordUndoBefore(target, 3, FALSE);
        SetTextureFromFile(target, path);
        RecordUndoAfter(target);
        EndUndoStep();
        // A filled object is a change like any other: closing must offer to save it.
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
        InvalidateClient();
        return;
    }
    switch (nKind) {
    case 0: {
        if (ReadSymbolRecord(path, nSymbolId) == 0)
            return;
        CDiagramObject* symbol = MakeRecordSymbolAt(p.x, p.y);
        if (!symbol)
            return;
        AddCreatedObject(symbol);
        break;
    }
    case 1:
    case 2:
    case 4: {
        // At the picture's own size. One that cannot be read draws nothing; it takes the
        // insert commands' fixed size so that its handles show and it can be taken away.
        auto* image = new CImageObject(path);
        int32_t w = image->m_pImage ? int32_t(image->m_pImage->GetWidth()) : 0;
        int32_t h = image->m_pImage ? int32_t(image->m_pImage->GetHeight()) : 0;
        if (w <= 0 || h <= 0) {
            w = kUnreadablePictureSize.cx;
            h = kUnreadablePictureSize.cy;
        }
        image->PlaceAt(CRect(p.x, p.y, p.x + w, p.y + h));
        image->m_bSelected = TRUE;
        AddCreatedObject(image);
        break;
    }
    case 3:
        // The drawing keeps its own coordinates; the point is not used.
        InsertSvgFile(path);
        return;
    default:
        return;
    }
    ShowObjectStatus();
    ResetToolState();
}

CDiagramObject* CZeltoView::FindFillTargetAt(int32_t x, int32_t y)
{
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetPrev(pos));
        if (!o)
            continue;
        const CRect& b = o->m_rcBounds;
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom && TakesPicture(*o))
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
        if (!GetObjectFacts(*object).bClosed)
            break;
        [[fallthrough]];
    case OBJ_SHAPE:
        object->m_strTextureFile = path;
        object->m_nFillType = 5;
        object->m_bFilled = TRUE;
        break;
    default:
        break;
    }
}
