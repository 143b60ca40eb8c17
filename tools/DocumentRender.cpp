// Test tool: renders every page of a native document file to a PNG, as page exports draw it
// (no desk, grid or handles). Usage: zelto_document_render FILE OUTPUT-PREFIX
// writes OUTPUT-PREFIX-1.png, OUTPUT-PREFIX-2.png, ...
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QImage>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 3) {
        err << "usage: zelto_document_render FILE OUTPUT-PREFIX\n";
        return 2;
    }
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentFile(CString(app.arguments()[1]), true);
    if (!r.bReplacedDocument) {
        err << "cannot read " << app.arguments()[1] << ": " << r.detail << "\n";
        return 1;
    }
    for (int i = 0; i < doc.GetPageCount(); ++i) {
        CZeltoView& page = *doc.GetPage(i);
        const CSize size = page.GetPageSize();
        if (size.cx <= 0 || size.cy <= 0 || size.cx > 20000 || size.cy > 20000) {
            err << "page " << i + 1 << " has no drawable size\n";
            continue;
        }
        QImage image(size.cx, size.cy, QImage::Format_RGB32);
        image.fill(QColor(GetRValue(page.m_clrBackground), GetGValue(page.m_clrBackground),
                          GetBValue(page.m_clrBackground)));
        CDC dc;
        dc.AttachImage(&image);
        page.m_bOutputRender = TRUE;
        page.OnDraw(&dc);
        page.m_bOutputRender = FALSE;
        dc.EndPainting();
        const QString out = QString("%1-%2.png").arg(app.arguments()[2]).arg(i + 1);
        if (!image.save(out))
            err << "cannot write " << out << "\n";
    }
    return r.status == DocumentReadResult::Status::Ok ? 0 : 1;
}
