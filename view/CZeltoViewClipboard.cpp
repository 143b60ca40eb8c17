// The clipboard and delete commands of the page view: the document's object clipboard, and
// text, bitmaps and metafiles from the system clipboard.
#include "view/CZeltoView.h"

#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "core/FloatToInt.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/Clipboard.h"
#include "platform/mfc/Profile.h"
#include "core/ObjectEditOps.h"
#include "core/ViewProfileKeys.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtEndian>

#include <utility>
#include <vector>

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

CZeltoView::TextMaker s_makeText = &CZeltoView::MakeTextObject;
CZeltoView::ImageMaker s_makeImage = &CZeltoView::MakeImageObject;

// The table's row or column selection when the object is a table with whole rows or columns
// selected, else 0.
int32_t TableSelection(const CDiagramObject* o)
{
    if (!o || o->m_nKind != OBJ_TABLE)
        return 0;
    const auto selection = GetObjectEditOps(OBJ_TABLE).tableSelection;
    const int32_t state = selection ? selection(*o) : 0;
    return state == 1 || state == 2 ? state : 0;
}

// The move of a pasted copy by its kind.
void MoveForPaste(CDiagramObject& o, int32_t dx, int32_t dy)
{
    switch (o.m_nKind) {
    case OBJ_SHAPE:
    case OBJ_CURVE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART:
    case OBJ_IMAGE: OffsetObjectByKind(o, dx, dy); break;
    case OBJ_CONNECTOR:
        // A connector follows the objects it is attached to.
        if (const auto follow = GetObjectEditOps(OBJ_CONNECTOR).followAttached)
            follow(o, dx, dy);
        break;
    case OBJ_MESH: break;
    default:
        o.m_rcBounds.OffsetRect(dx, dy);
        if (o.m_bGrouped)
            o.m_rcGroup.OffsetRect(dx, dy);
        break;
    }
}

// The frame of an enhanced metafile's header in hundredths of a millimetre; false when the
// bytes do not start with a header.
bool ReadMetafileFrame(const QByteArray& bytes, CRect& frame)
{
    constexpr int kHeaderSize = 88;
    constexpr quint32 kHeaderType = 1;
    constexpr quint32 kSignature = 0x464D4520; // " EMF"
    if (bytes.size() < kHeaderSize)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const auto u32 = [p](int offset) { return qFromLittleEndian<quint32>(p + offset); };
    const auto i32 = [p](int offset) { return qFromLittleEndian<qint32>(p + offset); };
    if (u32(0) != kHeaderType || u32(40) != kSignature)
        return false;
    frame = CRect(i32(24), i32(28), i32(32), i32(36));
    return true;
}

// Hundredths of a millimetre as screen pixels (96 per inch), kept in range.
int32_t FrameToPixels(int64_t hundredthsOfMm)
{
    const int64_t px = hundredthsOfMm * 96 / 2540;
    return int32_t(std::clamp<int64_t>(px, 0, 1000000));
}

QString PastedFileName(const char16_t* format, int n) { return QString::fromUtf16(format).arg(n); }
}

void CZeltoView::SetPastedObjectMakers(TextMaker text, ImageMaker image)
{
    // A null maker puts back the page's own.
    s_makeText = text ? text : &CZeltoView::MakeTextObject;
    s_makeImage = image ? image : &CZeltoView::MakeImageObject;
}

void CZeltoView::OnCopy()
{
    if (g_pInplaceEditor || !g_pDoc)
        return;
    g_pDoc->ClearObjectClipboard();
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || o->m_bSelected != 1)
            continue;
        // A table with whole rows or columns selected copies those cells into its own
        // clipboard instead.
        if (TableSelection(o) != 0)
            GetObjectEditOps(OBJ_TABLE).tableCopySelection(*o, FALSE);
        else
            g_pDoc->CopyToClipboard(*o);
    }
}

void CZeltoView::OnCut()
{
    if (CountSelected() == 0 || !m_pCurrent || g_pInplaceEditor || !g_pDoc)
        return;
    if (TableSelection(m_pCurrent) != 0) {
        BeginUndoStep();
        RecordUndoBefore(m_pCurrent, 3, FALSE);
        GetObjectEditOps(OBJ_TABLE).tableCopySelection(*m_pCurrent, TRUE);
        RecordUndoAfter(m_pCurrent);
        EndUndoStep();
        g_pDoc->SetModifiedFlag();
        InvalidateClient();
        return;
    }
    // Every selected object goes, locked ones too, without its group.
    std::vector<CDiagramObject*> cut;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)); o && o->m_bSelected)
            cut.push_back(o);
    g_pDoc->ClearObjectClipboard();
    BeginUndoStep();
    for (CDiagramObject* o : cut) {
        RecordUndoBefore(o, 2, FALSE);
        m_objects.RemoveAt(m_objects.Find(o));
        g_pDoc->CopyToClipboard(*o);
        NotifyObjectRemoved(o);
        DetachConnectors(o);
        RecordUndoAfter(o);
        delete o;
    }
    EndUndoStep();
    g_pDoc->SetModifiedFlag();
    m_pCurrent = nullptr;
    m_bObjectHit = FALSE;
    InvalidateClient();
}

void CZeltoView::OnPaste()
{
    if (TableSelection(m_pCurrent) != 0) {
        BeginUndoStep();
        RecordUndoBefore(m_pCurrent, 3, FALSE);
        GetObjectEditOps(OBJ_TABLE).tablePasteSelection(*m_pCurrent);
        RecordUndoAfter(m_pCurrent);
        EndUndoStep();
        if (g_pDoc)
            g_pDoc->SetModifiedFlag();
        InvalidateClient();
        return;
    }
    if (!g_pDoc || g_pDoc->GetClipboard().empty()) {
        OnPasteFromClipboard();
        return;
    }
    const std::vector<CDiagramObject*>& copies = g_pDoc->GetClipboard();
    CRect area = copies.front()->m_rcBounds;
    for (const CDiagramObject* c : copies)
        area.UnionRect(area, c->m_rcBounds);
    // A right click on the page (both coordinates set) places the copies' corner there.
    CPoint offset(g_nPasteOffsetX, g_nPasteOffsetY);
    if (m_ptRightDown.x != 0 && m_ptRightDown.y != 0)
        offset = CPoint(m_ptRightDown.x - area.left, m_ptRightDown.y - area.top);
    std::vector<std::pair<const CDiagramObject*, CDiagramObject*>> pasted;
    for (const CDiagramObject* c : copies)
        if (CDiagramObject* o = CopyObject(*c))
            pasted.emplace_back(c, o);
    if (pasted.empty())
        return;
    // The pasted copies alone are the selection, so the next drag or nudge moves only them.
    DeselectAll();
    BeginUndoStep();
    for (const auto& [c, o] : pasted) {
        o->m_bSelected = TRUE;
        if (c->m_nLayer == m_nCurrentLayer)
            MoveForPaste(*o, offset.x, offset.y);
        o->m_nPage = m_nPageIndex;
        o->m_nLayer = m_nCurrentLayer;
        m_objects.AddTail(o);
        m_pCurrent = o;
        const bool solid = o->m_nKind == OBJ_SHAPE || o->m_nKind == OBJ_CURVE || o->m_nKind == OBJ_SYMBOL;
        if (solid && o->m_n3DMode == 1)
            o->Build3DModel();
        RecordUndoBefore(o, 4, FALSE);
        RecordUndoAfter(o);
    }
    // One pasted copy is a single selection: a click on another object then selects that one.
    m_bMultiSelected = pasted.size() > 1 ? TRUE : FALSE;
    EndUndoStep();
    g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

void CZeltoView::OnDelete() { DeleteSelection(); }

void CZeltoView::OnClearClipboard()
{
    if (g_pDoc)
        g_pDoc->ClearObjectClipboard();
}

void CZeltoView::OnPasteFromClipboard()
{
    // Either coordinate of a right click is enough here.
    const CPoint at = m_ptRightDown.x != 0 || m_ptRightDown.y != 0 ? m_ptRightDown : CPoint(0, 0);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    int n = GetProfileInt(kSectionSetting, ViewKey::FileIndex, 1);
    CDiagramObject* made = nullptr;
    bool makeCurrent = false;
    if (data->hasText()) {
        if (s_makeText)
            made = s_makeText(CString(data->text()), CRect(at.x, at.y, ClampToInt(int64_t(at.x) + 300),
                                                             ClampToInt(int64_t(at.y) + 100)));
        if (made)
            made->m_bSelected = TRUE;
        makeCurrent = true;
    } else if (data->hasImage()) {
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (!picture.isNull()) {
            // Pictures are written to the user's data folder: the program folder is read-only.
            const QString path = AppPathForWrite(PastedFileName(u"\\Images\\temp\\pastedbitmap_%1.bmp", n++));
            picture.save(path, "BMP");
            if (s_makeImage)
                made = s_makeImage(CString(path), 1,
                                   CRect(at.x, at.y, at.x + picture.width(), at.y + picture.height()));
        }
    } else if (data->hasFormat(QString::fromLatin1(kEmfMimeType))) {
        const QByteArray bytes = data->data(QString::fromLatin1(kEmfMimeType));
        CRect frame;
        if (ReadMetafileFrame(bytes, frame) && frame.Width() > 0) {
            CSize size(FrameToPixels(frame.Width()), FrameToPixels(frame.Height()));
            CDC dc;
            OnPrepareDC(&dc);
            dc.DPtoLP(&size);
            const QString path = AppPathForWrite(PastedFileName(u"\\pastedmetafile_%1.emf", n++));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            if (s_makeImage)
                made = s_makeImage(CString(path), 2, CRect(at.x, at.y, at.x + size.cx, at.y + size.cy));
        }
    }
    if (made) {
        // A pasted text arrives selected: it is then the whole selection.
        if (made->m_bSelected)
            DeselectAll();
        AddCreatedObject(made, makeCurrent);
    }
    WriteProfileInt(kSectionSetting, ViewKey::FileIndex, n);
}
