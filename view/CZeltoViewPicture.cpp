// The selection copied to the clipboard as a picture, and Clear Selection.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "document/PageImage.h"
#include "platform/mfc/Clipboard.h"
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
    const QImage picture = RenderObjectsArea(*this, selected, box, Qt::transparent);
    if (picture.isNull())
        return;
    auto* data = new QMimeData;
    data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CZeltoView::OnClearSelection()
{
    // The tool goes back to the pointer; the objects stay selected as they are.
    ResetToolState();
    InvalidateClient();
}
