// Test tool: imports a drawing file onto an empty page and lists what was built, one line
// per object (none with --quiet), and can save the page as the page export draws and writes it
// and write it back as SVG.
//   zelto_import FILE [--png OUT.png] [--svg OUT.svg] [--quiet]
// Files are chosen by their extension (".svg", ".dxf", ".emf", ".wmf"). A file that cannot be read prints why and
// exits with 1; a file imported in part prints, one a line, what was left out and why, and goes on; bad
// arguments exit with 2.
#include "connectors/CConnector.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "document/ExportSvgFile.h"
#include "document/ImportDxfFile.h"
#include "document/ImportMetafileFile.h"
#include "document/ImportSvgFile.h"
#include "formats/svg/CSvgDocument.h"
#include "shapes/CDrawObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "tools/ImportPage.h"
#include "document/PageImage.h"
#include "formats/ImportReport.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString Hex(COLORREF c) { return QString::asprintf("%06X", unsigned(RGB(GetBValue(c), GetGValue(c), GetRValue(c)))); }

QString Describe(CDiagramObject* o)
{
    const CRect& b = o->m_rcBounds;
    QString line = QString::asprintf("bounds=%d,%d,%d,%d layer=%d", b.left, b.top, b.right, b.bottom, o->m_nLayer);
    const QString look = QStringLiteral(" filled=%1 fill=%2 outline=%3 line=%4 width=%5")
                             .arg(o->m_bFilled ? 1 : 0)
                             .arg(Hex(o->m_clrFill))
                             .arg(o->m_bNoOutline ? 0 : 1)
                             .arg(Hex(o->m_clrLine))
                             .arg(double(o->m_fLineWidth));
    if (auto* shape = dynamic_cast<CDrawObject*>(o))
        return QStringLiteral("kind=shape %1 shape=%2,%3,%4 rotation=%5 filltype=%6%7")
            .arg(line)
            .arg(shape->m_nGroup)
            .arg(shape->m_nCategory)
            .arg(shape->m_nShapeKind)
            .arg(shape->m_nRotation)
            .arg(shape->m_nFillType)
            .arg(look);
    if (auto* curve = dynamic_cast<CCurveObject*>(o))
        return QStringLiteral("kind=curve %1 curvekind=%2 points=%3 closed=%4 filltype=%5%6")
            .arg(line)
            .arg(curve->m_nCurveKind)
            .arg(curve->m_nPoints)
            .arg(curve->m_bClosed ? 1 : 0)
            .arg(curve->m_nFillType)
            .arg(look);
    auto describeText = [&](const char* kind, const auto& t, COLORREF colour) {
        return QStringLiteral("kind=%1 %2 size=%3 face=\"%4\" align=%5 colour=%6 text=\"%7\"")
            .arg(QLatin1String(kind), line)
            .arg(t.m_nFontSize)
            .arg(t.m_strFontFace.ToQString())
            .arg(t.m_nAlign)
            .arg(Hex(colour), t.m_strText.ToQString());
    };
    if (auto* text = dynamic_cast<CTextObject*>(o))
        return describeText("text", *text, text->m_clrLine);
    if (auto* art = dynamic_cast<CTextArtObject*>(o))
        return describeText("textart", *art, art->m_clrFill);
    if (auto* connector = dynamic_cast<CConnector*>(o))
        return QStringLiteral("kind=connector %1 type=%2 route=%3,%4,%5,%6 label=\"%7\"")
            .arg(line)
            .arg(connector->m_nConnectorType)
            .arg(connector->m_aRoute[0].x)
            .arg(connector->m_aRoute[0].y)
            .arg(connector->m_aRoute[1].x)
            .arg(connector->m_aRoute[1].y)
            .arg(connector->m_strLabel.ToQString());
    return QStringLiteral("kind=%1 %2").arg(o->m_nKind).arg(line);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    QString file, png, svg;
    bool quiet = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quiet"))
            quiet = true;
        else if (args[i] == QLatin1String("--png") && i + 1 < args.size())
            png = args[++i];
        else if (args[i] == QLatin1String("--svg") && i + 1 < args.size())
            svg = args[++i];
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            file = args[i];
        else
            file.clear(), i = int(args.size());
    }
    if (file.isEmpty()) {
        err << "usage: zelto_import FILE [--png OUT.png] [--svg OUT.svg] [--quiet]\n";
        return 2;
    }
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool metafile = suffix == QLatin1String("emf") || suffix == QLatin1String("wmf");
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("dxf") && !metafile) {
        err << "zelto_import: " << file << ": not a drawing file this tool reads (.svg, .dxf, .emf, .wmf)\n";
        return 1;
    }
    CZeltoView page;
    QString why;
    ImportReport report;
    if (suffix == QLatin1String("dxf")) {
        // A DXF drawing is fitted to the default page.
        page.m_clrBackground = RGB(255, 255, 255);
        page.SetPageSize(800, 1100);
        ImportDxfFileInto(page, CString(file), &report);
    } else if (metafile) {
        page.m_clrBackground = RGB(255, 255, 255);
        page.SetPageSize(800, 1100);
        ImportMetafileInto(page, CString(file), &report);
    } else {
        ImportDrawingPage(page, file, &why, &report);
    }
    if (report.IsRefused()) {
        err << "zelto_import: " << file << ": " << report.Refusal() << "\n";
        return 1;
    }
    for (const QString& cut : report.Cuts())
        err << "zelto_import: " << file << ": " << cut << "\n";
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos && !quiet;)
        if (auto* o = dynamic_cast<CDiagramObject*>(page.m_objects.GetNext(pos)))
            out << Describe(o) << "\n";
    // An SVG drawing is drawn on its own page, as a viewer shows it; other drawings with all
    // that was built.
    QString leftOut;
    const QImage picture = png.isEmpty()                                      ? QImage()
                           : metafile || suffix == QLatin1String("dxf") ? RenderPageImage(page, &leftOut, "PNG")
                                                                            : RenderImportedPage(page);
    if (!png.isEmpty() && picture.isNull()) {
        err << "zelto_import: cannot write " << png << ": not even the page fits in one picture\n";
        return 1;
    }
    if (!png.isEmpty() && !SavePageImage(picture, png, "PNG")) {
        err << "zelto_import: cannot write " << png << "\n";
        return 1;
    }
    if (!leftOut.isEmpty())
        err << "zelto_import: " << png << ": " << leftOut << "\n";
    why.clear();
    const CSize size = page.GetPageSize();
    if (!svg.isEmpty() && !ExportSvgPage(page, svg, FALSE, size.cx, size.cy, &why)) {
        err << "zelto_import: cannot write " << svg << ": " << why << "\n";
        return 1;
    }
    return 0;
}
