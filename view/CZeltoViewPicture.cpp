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

#include <algorithm>
#include <vector>

namespace {
// Room around the objects, so that outlines on their edges are not cut.
constexpr int32_t kPictureMargin = 2;

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The box around the objects' bounds; empty for none.
CRect BoundsOfObjects(const std::vector<CDiagramObject*>& objects)
{
    CRect box;
    for (const CDiagramObject* o : objects) {
        CRect b = o->m_rcBounds;
        b.NormalizeRect();
        box = o == objects.front() ? b : CRect(std::min(box.left, b.left), std::min(box.top, b.top),
                                               std::max(box.right, b.right), std::max(box.bottom, b.bottom));
    }
    return box;
}

// The objects `takes` accepts, head to tail.
template <class Takes>
std::vector<CDiagramObject*> ObjectsWhere(const CObList& objects, Takes takes)
{
    std::vector<CDiagramObject*> out;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        if (CDiagramObject* o = AsObject(objects.GetNext(pos)); o && takes(*o))
            out.push_back(o);
    return out;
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
    const std::vector<CDiagramObject*> selected =
        ObjectsWhere(m_objects, [](const CDiagramObject& o) { return o.m_bSelected != FALSE; });
    CRect box = BoundsOfObjects(selected);
    box.InflateRect(kPictureMargin, kPictureMargin);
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
    const std::vector<CDiagramObject*> drawn = ObjectsWhere(m_objects, [&](const CDiagramObject& o) {
        return &o != m_pCurrent && &o != shape && IsOnVisibleLayer(o);
    });
    const CRect area = BoundsOfObjects(drawn);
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
    // The tool goes back to the pointer, an image selection tool too; the objects stay
    // selected as they are.
    EndImageSelection();
    ResetToolState();
    InvalidateClient();
}
