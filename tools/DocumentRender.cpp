// Test tool: renders pages and single shapes to PNG, as page exports draw them (no desk, grid
// or handles).
//   zelto_document_render FILE OUTPUT-PREFIX
//       every page of a native document: OUTPUT-PREFIX-1.png, OUTPUT-PREFIX-2.png, ...
//   zelto_document_render --shape OUTPUT.png GROUP CATEGORY KIND WIDTH HEIGHT [FILL-TYPE [FILLED
//                         [FILL-RRGGBB [FILL2-RRGGBB [EFFECT]]]]]
//       one shape of the given identity and size, 20 units from the picture's sides on white;
//       the fill type (default 1), whether filled (default 1), the fill colours (default
//       80A0C0 and F0E040) and the effect type (default 0) as the shape stores them.
//   zelto_document_render --preview FILE OUTPUT.png
//       the objects of the document's first page, fitted with a margin into a 100 x 100
//       picture on white (a template's preview)
//   zelto_document_render --export FILE OUTPUT.png [--paint-hidden]
//       the document's current page written as the editor's page export writes it as PNG;
//       with --paint-hidden also the objects that later ones paint over wholly (benchmarks)
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "shapes/CDrawObject.h"
#include "tools/RenderWholePageImage.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr int kMargin = 20;
constexpr int kMaxSide = 20000;

bool ReadInt(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok, 0);
    return ok;
}

// A colour written RRGGBB, as the COLORREF the shape keeps.
bool ReadColour(const QString& text, COLORREF* colour)
{
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok || text.size() != 6)
        return false;
    *colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    return true;
}

int RenderShape(const QStringList& args, QTextStream& err)
{
    // args: OUTPUT GROUP CATEGORY KIND WIDTH HEIGHT [FILL-TYPE [FILLED [FILL [FILL2 [EFFECT]]]]]
    int group = 0, category = 0, kind = 0, width = 0, height = 0;
    int fillType = 1, filled = 1, effect = 0;
    COLORREF fill = RGB(0x80, 0xA0, 0xC0), fill2 = RGB(0xF0, 0xE0, 0x40);
    bool ok = args.size() >= 6 && args.size() <= 11 && ReadInt(args[1], &group) && ReadInt(args[2], &category) &&
              ReadInt(args[3], &kind) && ReadInt(args[4], &width) && ReadInt(args[5], &height);
    ok = ok && (args.size() < 7 || ReadInt(args[6], &fillType));
    ok = ok && (args.size() < 8 || ReadInt(args[7], &filled));
    ok = ok && (args.size() < 9 || ReadColour(args[8], &fill));
    ok = ok && (args.size() < 10 || ReadColour(args[9], &fill2));
    ok = ok && (args.size() < 11 || ReadInt(args[10], &effect));
    if (!ok) {
        err << "usage: zelto_document_render --shape OUTPUT.png GROUP CATEGORY KIND WIDTH HEIGHT"
               " [FILL-TYPE [FILLED [FILL-RRGGBB [FILL2-RRGGBB [EFFECT]]]]]\n";
        return 2;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        err << "the shape's width and height must be 1 to " << kMaxSide << "\n";
        return 2;
    }

    CZeltoView page;
    page.SetPageSize(width + 2 * kMargin, height + 2 * kMargin);
    page.m_clrBackground = RGB(255, 255, 255);
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    auto* shape = new CDrawObject(group, category, kind, 1.0f, 0, RGB(0, 0, 0), filled ? TRUE : FALSE, fill,
                                  kMargin, kMargin, kMargin + width, kMargin + height);
    shape->m_nFillType = fillType;
    shape->m_clrFill2 = fill2;
    shape->m_nEffect = effect;
    // Shadows and the effects that read the offsets get a visible one.
    shape->m_nShadowOffsetX = 6;
    shape->m_nShadowOffsetY = 6;
    shape->m_nShadowDir = 1;
    page.m_objects.AddTail(shape);  // the page owns it
    const QImage image = RenderWholePageImage(page);
    g_pActiveView = previous;
    if (!image.save(args[0])) {
        err << "cannot write " << args[0] << "\n";
        return 1;
    }
    return 0;
}

int RenderDocument(const QStringList& args, QTextStream& err)
{
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentFile(CString(args[0]), true);
    if (!r.bReplacedDocument) {
        err << "cannot read " << args[0] << ": " << r.detail << "\n";
        return 1;
    }
    for (int i = 0; i < doc.GetPageCount(); ++i) {
        CZeltoView& page = *doc.GetPage(i);
        const CSize size = page.GetPageSize();
        if (size.cx <= 0 || size.cy <= 0 || size.cx > kMaxSide || size.cy > kMaxSide) {
            err << "page " << i + 1 << " has no drawable size\n";
            continue;
        }
        const QString out = QString("%1-%2.png").arg(args[1]).arg(i + 1);
        if (!SavePageImage(RenderWholePageImage(page), out, "PNG"))
            err << "cannot write " << out << "\n";
    }
    return r.status == DocumentReadResult::Status::Ok ? 0 : 1;
}

// The current page as the editor's page export writes it: the page and its objects' extent,
// as a process of its own (a peer renderer is timed the same way).
// With --paint-hidden every object is painted, also those later ones paint over wholly (for
// the benchmarks, which time the painting with and without that search).
int ExportPage(QStringList args, QTextStream& err)
{
    if (args.size() == 3 && args[2] == QLatin1String("--paint-hidden")) {
        SetPassOverHiddenObjects(false);
        args.removeLast();
    }
    if (args.size() != 2) {
        err << "usage: zelto_document_render --export FILE OUTPUT.png [--paint-hidden]\n";
        return 2;
    }
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentFile(CString(args[0]), true);
    CZeltoView* page = doc.GetActivePage();
    if (!r.bReplacedDocument || !page) {
        err << "cannot read " << args[0] << ": " << r.detail << "\n";
        return 1;
    }
    QString leftOut;
    const QImage image = RenderPageImage(*page, &leftOut, "PNG");
    if (image.isNull()) {
        err << "cannot write " << args[1] << ": not even the page fits in one picture\n";
        return 1;
    }
    if (!SavePageImage(image, args[1], "PNG")) {
        err << "cannot write " << args[1] << "\n";
        return 1;
    }
    if (!leftOut.isEmpty())
        err << args[1] << ": " << leftOut << "\n";
    return r.status == DocumentReadResult::Status::Ok ? 0 : 1;
}

// The first page's objects scaled to fit a 100 x 100 picture, centred, keeping their aspect.
int RenderPreview(const QStringList& args, QTextStream& err)
{
    constexpr int kPreview = 100;
    constexpr int kPreviewMargin = 6;
    if (args.size() != 2) {
        err << "usage: zelto_document_render --preview FILE OUTPUT.png\n";
        return 2;
    }
    CZeltoDoc doc;
    const DocumentReadResult r = doc.ReadDocumentFile(CString(args[0]), true);
    if (!r.bReplacedDocument || doc.GetPageCount() < 1) {
        err << "cannot read " << args[0] << ": " << r.detail << "\n";
        return 1;
    }
    CZeltoView& page = *doc.GetPage(0);
    QRect used;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        const CRect& b = static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))->m_rcBounds;
        used |= QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).normalized();
    }
    const CSize size = page.GetPageSize();
    if (used.isEmpty() || size.cx <= 0 || size.cy <= 0 || size.cx > kMaxSide || size.cy > kMaxSide) {
        err << "the first page has nothing to show\n";
        return 1;
    }
    page.m_clrBackground = RGB(255, 255, 255);
    const QImage whole = RenderWholePageImage(page);
    const QImage usedPart = whole.copy(used.adjusted(-4, -4, 4, 4));
    const QImage fitted = usedPart.scaled(kPreview - 2 * kPreviewMargin, kPreview - 2 * kPreviewMargin, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    QImage preview(kPreview, kPreview, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.drawImage((kPreview - fitted.width()) / 2, (kPreview - fitted.height()) / 2, fitted);
    painter.end();
    if (!preview.save(args[1], "PNG")) {
        err << "cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    if (!args.isEmpty() && args[0] == "--shape")
        return RenderShape(args.mid(1), err);
    if (!args.isEmpty() && args[0] == "--preview")
        return RenderPreview(args.mid(1), err);
    if (!args.isEmpty() && args[0] == "--export")
        return ExportPage(args.mid(1), err);
    if (args.size() != 2) {
        err << "usage: zelto_document_render FILE OUTPUT-PREFIX\n"
               "       zelto_document_render --shape OUTPUT.png GROUP CATEGORY KIND WIDTH HEIGHT"
               " [FILL-TYPE [FILLED [FILL-RRGGBB [FILL2-RRGGBB [EFFECT]]]]]\n"
               "       zelto_document_render --preview FILE OUTPUT.png\n"
               "       zelto_document_render --export FILE OUTPUT.png [--paint-hidden]\n";
        return 2;
    }
    return RenderDocument(args, err);
}
