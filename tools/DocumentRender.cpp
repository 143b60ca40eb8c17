// Test tool: renders every page of a native document file to a PNG, as page exports draw it
// (no desk, grid or handles, on white). Usage: zelto_document_render FILE OUTPUT-PREFIX
// writes OUTPUT-PREFIX-1.png, OUTPUT-PREFIX-2.png, ...
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"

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
        const QImage image = RenderPageImage(*doc.GetPage(i));
        if (image.isNull()) {
            err << "page " << i + 1 << " has no drawable size\n";
            continue;
        }
        const QString out = QString("%1-%2.png").arg(app.arguments()[2]).arg(i + 1);
        if (!image.save(out))
            err << "cannot write " << out << "\n";
    }
    return r.status == DocumentReadResult::Status::Ok ? 0 : 1;
}
