// Test tool: prints the structure of a native document file (pages, layers, objects with
// their kind, page, layer, bounds and key fields). Usage: zelto_document_dump FILE...
#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const char* StatusText(DocumentReadResult::Status status)
{
    switch (status) {
    case DocumentReadResult::Status::Ok:
        return "ok";
    case DocumentReadResult::Status::CannotOpen:
        return "cannot open";
    case DocumentReadResult::Status::Damaged:
        return "damaged";
    case DocumentReadResult::Status::UnsupportedObject:
        return "unsupported object";
    }
    // Reached for a value outside the cases above, so the caller always gets a printable string.
    return "?";
}

void DumpObject(QTextStream& out, const CDiagramObject& o)
{
    const CRect& r = o.m_rcBounds;
    // Colours are zero-padded to at least six hex digits. They print in COLORREF order, with red
    // in the lowest byte, so pure red reads 0000ff.
    out << QString("    kind %1  page %2  layer %3  bounds (%4, %5)-(%6, %7)  fill %8 %9  line %10 %11")
               .arg(o.m_nKind)
               .arg(o.m_nPage)
               .arg(o.m_nLayer)
               .arg(r.left)
               .arg(r.top)
               .arg(r.right)
               .arg(r.bottom)
               .arg(o.m_nFillType)
               .arg(o.m_clrFill, 6, 16, QChar('0'))
               .arg(double(o.m_fLineWidth))
               .arg(o.m_clrLine, 6, 16, QChar('0'));
    // Rotation, link and group are added just when set, so their absence from a line means zero or
    // empty.
    if (o.m_nRotation)
        out << "  rotation " << o.m_nRotation;
    if (!o.m_strLinkId.IsEmpty())
        out << "  link " << o.m_strLinkId.ToQString();
    if (!o.m_strGroupId.IsEmpty())
        out << "  group " << o.m_strGroupId.ToQString();
    out << "\n";
}

void DumpPage(QTextStream& out, const CZeltoView& page, int index)
{
    const CRect& clip = page.m_rcPageClip;
    // Prints both the page's position in the document and the index it stores itself, so a
    // difference between the two can be seen.
    out << QString("page %1 \"%2\"  index %3  current layer %4 \"%5\"  clip (%6, %7)-(%8, %9)  objects %10\n")
               .arg(index)
               .arg(page.m_strPageName.ToQString())
               .arg(page.m_nPageIndex)
               .arg(page.m_nCurrentLayer)
               .arg(page.m_szCurrentLayer.ToQString())
               .arg(clip.left)
               .arg(clip.top)
               .arg(clip.right)
               .arg(clip.bottom)
               .arg(page.m_objects.GetCount());
    // The second bound stops a layer count above kLayerSlots from indexing past the slots.
    for (int j = 0; j < page.m_nLayers && j < kLayerSlots; ++j) {
        const LayerRecord& l = page.m_layers[j];
        out << QString("  layer %1 \"%2\"%3%4%5\n")
                   .arg(j)
                   .arg(l.szName.ToQString())
                   .arg(l.bInUse ? " in-use" : "")
                   .arg(l.bVisible ? " visible" : " hidden")
                   .arg(l.bLocked ? " locked" : "");
    }
    // GetNext returns the current entry and moves pos on, to null after the last one. Null entries
    // are skipped, so fewer lines than the printed object count can follow.
    POSITION pos = page.m_objects.GetHeadPosition();
    while (pos)
        if (const auto* o = static_cast<const CDiagramObject*>(page.m_objects.GetNext(pos)))
            DumpObject(out, *o);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int failures = 0;
    for (const QString& path : app.arguments().mid(1)) {
        // A new document for each path keeps the pages of one file out of the next one's listing.
        CZeltoDoc doc;
        const DocumentReadResult r = doc.ReadDocumentFile(CString(path), true);
        out << path << ": " << StatusText(r.status);
        if (!r.detail.isEmpty())
            out << " (" << r.detail << ")";
        out << QString("\n%1 pages, active %2, size %3 x %4, paper %5%6, objects %7, dropped %8\n")
                   .arg(doc.GetPageCount())
                   .arg(doc.GetActivePageIndex())
                   .arg(doc.m_nPageWidth)
                   .arg(doc.m_nPageHeight)
                   .arg(doc.m_nPaperSize)
                   .arg(doc.m_bLandscape ? ", landscape" : "")
                   .arg(r.nObjectsRead)
                   .arg(r.nObjectsDropped);
        // Runs whatever the status, so after a failed read the pages the document then holds are
        // still listed.
        for (int i = 0; i < doc.GetPageCount(); ++i)
            DumpPage(out, *doc.GetPage(i), i);
        if (r.status != DocumentReadResult::Status::Ok)
            ++failures;
    }
    // A failed file does not stop the run; one or more of them give exit code 1, and no arguments
    // give 0.
    return failures ? 1 : 0;
}
