// Tool: writes the library files the Object Window's items place into a data folder: the
// numbered pictures of the network, direction-map and world-map pages, and the symbol library
// records with the previews the Symbol Library shows for them.
//   zelto_library_data DATA-FOLDER            writes the files
//   zelto_library_data --check DATA-FOLDER    exit 1 when a file differs from what is written
//   zelto_library_data --sheet DATA-FOLDER OUT.png
//                                             every item that places a file (the maps too)
//                                             placed from DATA-FOLDER, on one sheet
// The files written are the ones the items arm: every item of every page is chosen and its
// picture file or symbol record collected. A picture is the pane's own drawing of the item
// at the size a drop places (120 x 100), so a click and a drop place it alike.
#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "core/LibraryRecordFiles.h"
#include "core/CPageViewServices.h"
#include "libraries/ShapeLibraryNames.h"
#include "libraries/ShapeLibraryPage.h"
#include "tools/ArmLibraryItem.h"
#include "tools/LibraryPictureIcons.h"
#include "tools/RenderWholePageImage.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 100;
constexpr int kPreviewSide = 50;

// An item that places a file of the library.
struct ArmedItem {
    int32_t nGroup, nPage, nItem;
    QString strName;     // the item's label
    QString strRelative; // the file, relative to the data folder
    int32_t nRecord;     // symbol record id; -1 for a picture or a map
    bool bMap = false;   // an SVG drawing
};

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

// The part of `path` below the folder `root`; empty when it lies elsewhere.
QString Below(const QString& root, const QString& path)
{
    const QString relative = QDir(root).relativeFilePath(path);
    return relative.startsWith(QLatin1String("..")) || QFileInfo(relative).isAbsolute() ? QString() : relative;
}

// Every item that arms a picture (mode 5) or a symbol record (mode 8), chosen as the pane
// chooses it; the files relative to the program or the user folder (where a missing one is
// looked for).
std::vector<ArmedItem> ArmedItems(const QString& program, const QString& user, bool maps = false)
{
    const auto relative = [&](const CString& path) {
        const QString p = path.ToQString();
        const QString inProgram = Below(program, p);
        return inProgram.isEmpty() ? Below(user, p) : inProgram;
    };
    std::vector<ArmedItem> out;
    for (const ShapeLibraryPage& page : ShapeLibraryPages()) {
        const int32_t id = page.nPage == ShapeLibraryPage::kAnyPage ? 0 : page.nPage;
        CStringArray names;
        CString title;
        LoadShapeLibraryNames(page.nGroup, id, names, title);
        for (int32_t i = 0; i < page.nItems; ++i) {
            CZeltoView v;
            g_pActiveView = &v;
            ArmLibraryItem(v, page.nGroup, id, i);
            const QString name = i < names.GetSize() ? names.GetAt(i).ToQString() : QString();
            if (v.m_nToolMode == 5)
                out.push_back({page.nGroup, id, i, name, relative(v.m_strPendingImage), -1});
            else if (v.m_nToolMode == 8)
                out.push_back({page.nGroup, id, i, name, relative(v.m_strPendingSymbolFile), v.m_nPendingSymbolId});
            else if (maps && v.m_nToolMode == 9 && !name.isEmpty())
                out.push_back({page.nGroup, id, i, name, relative(v.m_strPendingFile), -1, true});
            g_pActiveView = nullptr;
        }
    }
    return out;
}

// ---------------------------------------------------------------- pictures

QImage DrawPictureFile(const ArmedItem& a)
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The pane's 40 x 40 drawing, two and a half times as large, in the middle.
    const qreal scale = qreal(kPictureHeight) / kLibraryPictureSize;
    p.translate((kPictureWidth - kPictureHeight) / 2.0, 0);
    p.scale(scale, scale);
    if (!DrawPictureItem(p, a.strName, a.nItem))
        DrawPlainPicture(p);
    return image;
}

// ---------------------------------------------------------------- symbol outlines
// Flat silhouettes, filled by the odd-even rule (holes are subpaths inside the body), about
// 100 units wide; each is moved so that its bounds start at the origin.

QPainterPath Circle(qreal x, qreal y, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The outline of a line `width` wide along `line`, with round ends.
QPainterPath Stroked(const QPainterPath& line, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A wheel: a disc with a hub hole.
QPainterPath Wheel(qreal x, qreal y, qreal r)
{
    return Circle(x, y, r).subtracted(Circle(x, y, r * 0.4));
}

QPainterPath Truck()
{
    QPainterPath body = Rect(0, 8, 62, 42, 2);
    body = body.united(Polygon({{64, 20}, {84, 20}, {98, 36}, {98, 50}, {64, 50}}));
    body = body.united(Rect(60, 44, 6, 6));
    body = body.subtracted(Polygon({{68, 24}, {82, 24}, {92, 36}, {68, 36}}));
    for (const qreal x : {16.0, 38.0, 82.0})
        body = body.subtracted(Circle(x, 54, 10.5)).united(Wheel(x, 54, 8));
    return body;
}

QPainterPath Train()
{
    // A locomotive with its cab window, side windows and four wheels on a rail.
    QPainterPath body = Polygon({{0, 10}, {78, 10}, {96, 30}, {100, 48}, {0, 48}});
    body = body.united(Rect(12, 2, 18, 9));
    body = body.subtracted(Polygon({{76, 15}, {86, 28}, {76, 28}}));
    for (int k = 0; k < 4; ++k)
        body = body.subtracted(Rect(6 + k * 17, 17, 12, 11, 2));
    body = body.subtracted(Rect(0, 36, 100, 2.5));
    for (const qreal x : {14.0, 32.0, 66.0, 84.0})
        body = body.subtracted(Circle(x, 54, 9)).united(Wheel(x, 54, 7));
    return body.united(Rect(0, 62, 100, 4));
}

QPainterPath Airplane()
{
    // The pane's airliner, as large as the other outlines.
    return QTransform::fromScale(2.5, 2.5).map(AirplaneOutline());
}

QPainterPath Glasses()
{
    // Two rimmed lenses, the bridge between them and the temples.
    QPainterPath glasses = Circle(24, 30, 21).subtracted(Circle(24, 30, 15));
    glasses = glasses.united(Circle(76, 30, 21).subtracted(Circle(76, 30, 15)));
    QPainterPath bridge(QPointF(43, 25));
    bridge.quadTo(50, 17, 57, 25);
    glasses = glasses.united(Stroked(bridge, 5));
    QPainterPath left(QPointF(4, 24));
    left.lineTo(1, 6);
    QPainterPath right(QPointF(96, 24));
    right.lineTo(99, 6);
    return glasses.united(Stroked(left, 4)).united(Stroked(right, 4));
}

QPainterPath Telephone()
{
    // A desk telephone: the handset resting above the body and its dial.
    QPainterPath handset(QPointF(14, 24));
    handset.cubicTo(30, 8, 70, 8, 86, 24);
    QPainterPath phone = Stroked(handset, 10);
    phone = phone.united(Rect(0, 18, 28, 14, 6)).united(Rect(72, 18, 28, 14, 6));
    QPainterPath body = Polygon({{22, 38}, {78, 38}, {98, 84}, {2, 84}});
    body = body.united(Rect(2, 78, 96, 8, 3));
    body = body.subtracted(Circle(50, 60, 15)).united(Circle(50, 60, 12).subtracted(Circle(50, 60, 5)));
    return phone.united(body);
}

// The outlines by library file and record id: what each record of the items is named.
struct SymbolOutline {
    const char* pszFile; // below the data folder
    int32_t nRecord;
    const char* pszWhat;
    QPainterPath (*make)();
};

constexpr SymbolOutline kSymbolOutlines[] = {
    {"Symbols/Transportation.sbm", 15, "Train", Train},
    {"Symbols/Transportation.sbm", 17, "AirPlane", Airplane},
    {"Symbols/Transportation.sbm", 19, "Truck", Truck},
    {"Symbols/Office1.sbm", 13, "Go-See", Glasses},
    {"Symbols/Office1.sbm", 17, "Telephone", Telephone},
};

// The folders of the Symbol Library whose previews show a library file's records (a folder
// named after the file), and where they lie.
struct PreviewFolder {
    const char* pszFile;
    const char* pszFolder;
};

constexpr PreviewFolder kPreviewFolders[] = {
    {"Symbols/Transportation.sbm", "Symbols/Engineering/Transportation"},
    {"Symbols/Office1.sbm", "Symbols/Business/Office1"},
};

QPainterPath AtOrigin(const QPainterPath& path)
{
    const QRectF b = path.boundingRect();
    QPainterPath out = path.translated(-b.left(), -b.top());
    out.setFillRule(Qt::OddEvenFill);
    return out;
}

// The outline into the shared record as GDI+ path points: start, line and Bezier points, the
// last point of each figure marked closed. False when it does not fit.
bool FillRecord(const QPainterPath& path, int32_t id)
{
    SymbolFileRecord& r = g_symbolRecord;
    r = SymbolFileRecord();
    r.id = id;
    int32_t n = 0;
    const auto close = [&] {
        if (n > 0)
            r.types[n - 1] |= 0x80;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (n >= kMaxRecordPoints)
            return false;
        BYTE type = 1;
        switch (e.type) {
        case QPainterPath::MoveToElement:
            close();
            type = 0;
            break;
        case QPainterPath::LineToElement: type = 1; break;
        case QPainterPath::CurveToElement:
        case QPainterPath::CurveToDataElement: type = 3; break;
        }
        r.points[n] = Gdiplus::PointF(float(e.x), float(e.y));
        r.types[n] = type;
        ++n;
    }
    close();
    r.count = n;
    return n > 0;
}

QImage DrawPreview(const QPainterPath& outline)
{
    QImage image(kPreviewSide, kPreviewSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = outline.boundingRect();
    const qreal scale = (kPreviewSide - 8) / std::max(b.width(), b.height());
    p.translate(kPreviewSide / 2.0, kPreviewSide / 2.0);
    p.scale(scale, scale);
    p.translate(-b.center());
    p.fillPath(outline, QColor(0x3A, 0x6E, 0xA5));
    return image;
}

// ---------------------------------------------------------------- writing and checking

// The files of the data folder this tool owns, by relative path: a picture or the bytes.
struct Output {
    std::map<QString, QImage> pictures;
    std::map<QString, QByteArray> records;
};

bool BuildOutput(const std::vector<ArmedItem>& items, const QString& scratch, Output& out)
{
    std::map<QString, std::map<int32_t, const SymbolOutline*>> files;
    for (const ArmedItem& a : items) {
        if (a.strRelative.isEmpty()) {
            Err() << "group " << a.nGroup << " page " << a.nPage << " item " << a.nItem
                  << " arms a file outside the data folder\n";
            return false;
        }
        if (a.nRecord < 0) {
            out.pictures[a.strRelative] = DrawPictureFile(a);
            continue;
        }
        const SymbolOutline* found = nullptr;
        for (const SymbolOutline& s : kSymbolOutlines)
            if (a.strRelative.compare(QLatin1String(s.pszFile), Qt::CaseInsensitive) == 0 && s.nRecord == a.nRecord)
                found = &s;
        if (!found) {
            Err() << "no outline for record " << a.nRecord << " of " << a.strRelative << " (" << a.strName << ")\n";
            return false;
        }
        files[QLatin1String(found->pszFile)][a.nRecord] = found;
    }
    for (const auto& [file, records] : files) {
        // Written by the program's own writer, ids ascending, into a scratch file.
        const QString path = QDir(scratch).filePath(QFileInfo(file).fileName());
        QFile::remove(path);
        for (const auto& [id, outline] : records) {
            if (!FillRecord(AtOrigin(outline->make()), id) || !AppendSymbolRecord(CString(path))) {
                Err() << "cannot write record " << id << " of " << file << "\n";
                return false;
            }
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        out.records[file] = f.readAll();
        for (const PreviewFolder& pf : kPreviewFolders)
            if (file == QLatin1String(pf.pszFile))
                for (const auto& [id, outline] : records)
                    out.pictures[QStringLiteral("%1/%2.png").arg(QLatin1String(pf.pszFolder)).arg(id)] =
                        DrawPreview(AtOrigin(outline->make()));
    }
    return true;
}

bool Write(const QString& folder, const Output& out)
{
    for (const auto& [relative, image] : out.pictures) {
        const QString path = QDir(folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path)) {
            Err() << "cannot write " << path << "\n";
            return false;
        }
    }
    for (const auto& [relative, bytes] : out.records) {
        const QString path = QDir(folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            Err() << "cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

// Pictures are compared by their pixels, so a different PNG encoder passes.
bool Check(const QString& folder, const Output& out)
{
    bool same = true;
    for (const auto& [relative, image] : out.pictures) {
        const QImage stored(QDir(folder).filePath(relative));
        if (stored.isNull() || stored.convertToFormat(QImage::Format_ARGB32) != image.convertToFormat(QImage::Format_ARGB32)) {
            Err() << relative << " is not what the tool draws\n";
            same = false;
        }
    }
    for (const auto& [relative, bytes] : out.records) {
        QFile f(QDir(folder).filePath(relative));
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) {
            Err() << relative << " is not what the tool writes\n";
            same = false;
        }
    }
    return same;
}

// ---------------------------------------------------------------- contact sheet

// Every item placed by its own tool's click from the data folder, in a grid with a gap; a map,
// placed by its own coordinates, shrunk into its cell.
bool Sheet(const std::vector<ArmedItem>& items, const QString& out)
{
    constexpr int kCell = 130;
    constexpr int kColumns = 16;
    constexpr int kMapPage = 4000;
    const int rows = int(items.size() + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCell, rows * kCell, QImage::Format_RGB32);
    sheet.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int slot = 0;
    int missing = 0;
    for (const ArmedItem& a : items) {
        CZeltoView v;
        g_pActiveView = &v;
        const int side = a.bMap ? kMapPage : kCell - 4;
        v.SetPageSize(side, side);
        v.m_clrBackground = RGB(255, 255, 255);
        ArmLibraryItem(v, a.nGroup, a.nPage, a.nItem);
        if (a.bMap)
            v.InsertPendingSvg();
        else if (a.nRecord < 0)
            v.InsertPendingImage(TRUE, 3, 3);
        else
            v.InsertSymbolAt(3, 3);
        if (v.m_objects.IsEmpty()) {
            Err() << "group " << a.nGroup << " page " << a.nPage << " item " << a.nItem << " placed nothing\n";
            ++missing;
        }
        v.DeselectAll();
        if (a.bMap) {
            // The page as large as the drawing, which keeps its own coordinates.
            int right = 1, bottom = 1;
            for (POSITION pos = v.m_objects.GetHeadPosition(); pos;) {
                const CRect& b = static_cast<CDiagramObject*>(v.m_objects.GetNext(pos))->m_rcBounds;
                right = std::max(right, int(b.right) + 2);
                bottom = std::max(bottom, int(b.bottom) + 2);
            }
            v.SetPageSize(std::max(right, bottom), std::max(right, bottom));
        }
        const QRect cell((slot % kColumns) * kCell + 2, (slot / kColumns) * kCell + 2, kCell - 4, kCell - 4);
        p.drawImage(cell, RenderWholePageImage(v));
        v.ClearPage();
        g_pActiveView = nullptr;
        ++slot;
    }
    p.end();
    return sheet.save(out) && missing == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const QString mode = !args.isEmpty() && args[0].startsWith(QLatin1String("--")) ? args.takeFirst() : QString();
    if (args.isEmpty() || (mode == QLatin1String("--sheet") ? args.size() != 2 : args.size() != 1) ||
        !(mode.isEmpty() || mode == QLatin1String("--check") || mode == QLatin1String("--sheet"))) {
        Err() << "usage: zelto_library_data [--check] DATA-FOLDER | --sheet DATA-FOLDER OUT.png\n";
        return 2;
    }
    const QString folder = QDir(args[0]).absolutePath();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    if (mode == QLatin1String("--sheet")) {
        InitAppFolders(folder, scratch.filePath(QStringLiteral("user")));
        return Sheet(ArmedItems(folder, scratch.filePath(QStringLiteral("user")), true), args[1]) ? 0 : 1;
    }
    // Items are chosen over an empty program folder of their own, and the records written to
    // scratch files outside it: the writer would extend a program folder's library in the
    // user's copy.
    const QString program = scratch.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    InitAppFolders(program, scratch.filePath(QStringLiteral("user")));
    Output out;
    if (!BuildOutput(ArmedItems(program, scratch.filePath(QStringLiteral("user"))), scratch.path(), out))
        return 1;
    if (mode == QLatin1String("--check"))
        return Check(folder, out) ? 0 : 1;
    return Write(folder, out) ? 0 : 1;
}
