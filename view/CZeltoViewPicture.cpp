// The selection copied to the clipboard as a picture, the recording of the page that a lens
// shows, and Clear Selection.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "document/PageImage.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/EmfRecordingDevice.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/mfc/Clipboard.h"
#include "shapes/CDrawObject.h"
#include "view/CommandTests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <vector>

namespace {
// Room around the objects, so that outlines on their edges are not cut.
constexpr int32_t kPictureMargin = 2;

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The selected objects head to tail, and the box around them with the margin.
std::vector<CDiagramObject*> SelectedObjects(const CObList& objects, CRect& box)
{
    std::vector<CDiagramObject*> selected;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(objects.GetNext(pos));
        if (!o || !o->m_bSelected)
            continue;
        CRect b = o->m_rcBounds;
        b.NormalizeRect();
        if (selected.empty())
            box = b;
        else
            box.UnionRect(CRect(box), b);
        selected.push_back(o);
    }
    box.InflateRect(kPictureMargin, kPictureMargin);
    return selected;
}

// The objects drawn for output into an enhanced metafile whose frame is `area`.
std::vector<uint8_t> RecordObjects(CZeltoView& page, const std::vector<CDiagramObject*>& objects, const CRect& area)
{
    Emf::EmfRecordingDevice device(area.Width(), area.Height());
    CDC dc;
    dc.AttachPaintDevice(&device);
    DrawObjectsForOutput(page, objects, area, dc);
    dc.DeleteDC();
    return device.Finish();
}
}

void CZeltoView::OnCopyPicture()
{
    CRect box;
    const std::vector<CDiagramObject*> selected = SelectedObjects(m_objects, box);
    // Nothing selected gives no picture; an empty picture frame as the current object neither.
    if (selected.empty())
        return;
    if (m_pCurrent && m_pCurrent->m_nKind == OBJ_IMAGE && !GetObjectFacts(*m_pCurrent).bHasPicture)
        return;
    if (m_nClipboardFormat != 2)
        return;
    // Drawn for output: no handles, straight onto the target.
    const std::vector<uint8_t> emf = RecordObjects(*this, selected, box);
    const QImage picture = RenderObjectsArea(*this, selected, box, Qt::transparent);
    if (emf.empty() && picture.isNull())
        return;
    auto* data = new QMimeData;
    if (!emf.empty())
        data->setData(QString::fromLatin1(kEmfMimeType), QByteArray(reinterpret_cast<const char*>(emf.data()), qsizetype(emf.size())));
    if (!picture.isNull())
        data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CZeltoView::BuildLensMetafile(CDiagramObject* object)
{
    auto* shape = object && object->m_nKind == OBJ_SHAPE ? dynamic_cast<CDrawObject*>(object) : nullptr;
    // A lens drawn while the page under another lens is recorded shows nothing of its own:
    // recording it too would never end.
    if (!shape || m_bRecordingLens)
        return;
    delete shape->m_pLensImage;
    shape->m_pLensImage = nullptr;
    // What the page shows, but the current object and the lens itself.
    std::vector<CDiagramObject*> drawn;
    CRect area;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || o == m_pCurrent || o == shape || !IsOnVisibleLayer(*o))
            continue;
        CRect b = o->m_rcBounds;
        b.NormalizeRect();
        if (drawn.empty())
            area = b;
        else
            area.UnionRect(CRect(area), b);
        drawn.push_back(o);
    }
    shape->m_bLens = TRUE;
    if (!drawn.empty() && area.Width() > 0 && area.Height() > 0) {
        m_bRecordingLens = TRUE;
        const std::vector<uint8_t> emf = RecordObjects(*this, drawn, area);
        m_bRecordingLens = FALSE;
        auto* picture = new Gdiplus::Metafile(QByteArray(reinterpret_cast<const char*>(emf.data()), qsizetype(emf.size())));
        if (picture->IsValid())
            shape->m_pLensImage = picture;
        else
            delete picture;
        // The picture is centred on the lens, moved by the distance between the centres.
        const CRect& s = shape->m_rcBounds;
        shape->m_fGradientOffsetX = (float(s.left) + float(s.Width()) / 2.0f) - (float(area.left) + float(area.Width()) / 2.0f);
        shape->m_fGradientOffsetY = (float(s.top) + float(s.Height()) / 2.0f) - (float(area.top) + float(area.Height()) / 2.0f);
    }
    InvalidateClient();
}

void CZeltoView::OnClearSelection()
{
    // The tool goes back to the pointer; the objects stay selected as they are.
    ResetToolState();
    InvalidateClient();
}
