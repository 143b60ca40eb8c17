// The page export of a large drawing, as whole processes both ways: a generated 1920 x 1080
// page of common shapes (solid fills, one-unit outlines) saved as a native document, then
// opened, drawn and written to PNG by the render tool (zelto_document_render --export, as the
// page export does it), against rsvg-convert rendering the same drawing written as SVG by the
// same generator, in the same iterations; with 10,000 and 100,000 shapes, where the peak
// memory of both processes counts too. The SVG holds what a user's file would: a `rect` for
// the rectangles, an `ellipse` for circles and ellipses, a `polygon` for the straight-sided
// kinds and a curved `path` for the rest, each placed on the outline the shape builds.
// The export passes over objects that later opaque fills paint over wholly: "passed_over"
// counts them, and the pages where filling decides are timed with that search off too
// (--paint-hidden), so that the painting alone is measured.
// Target: ratio <= 0.6. Without rsvg-convert on the PATH the benchmarks are skipped.
#include "bench/BenchMain.h"
#include "bench/BenchProcess.h"

#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "core/ObjectStyleTypes.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <iterator>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kPageWidth = 1920, kPageHeight = 1080;

const QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray SvgColour(COLORREF c)
{
    return "#" + QByteArray::number((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c), 16).rightJustified(6, '0');
}

QByteArray Num(float v) { return QByteArray::number(double(v), 'g', 6); }

// The outline as SVG path data, figure by figure, curves kept as curves.
QByteArray SvgPathData(const Gdiplus::GraphicsPath& path)
{
    const std::vector<Gdiplus::PointF>& p = path.Points();
    const std::vector<BYTE>& t = path.Types();
    QByteArray d;
    const auto xy = [&](size_t i) { return Num(p[i].X) + "," + Num(p[i].Y); };
    for (size_t i = 0; i < p.size(); ++i) {
        const BYTE type = t[i] & Gdiplus::PathPointTypePathTypeMask;
        if (type == Gdiplus::PathPointTypeStart) {
            d += "M" + xy(i);
        } else if (type == Gdiplus::PathPointTypeBezier && i + 2 < p.size()) {
            d += "C" + xy(i) + " " + xy(i + 1) + " " + xy(i + 2);
            i += 2;
        } else {
            d += "L" + xy(i);
        }
        if (t[i] & Gdiplus::PathPointTypeCloseSubpath)
            d += "Z";
    }
    return d;
}

bool HasCurves(const Gdiplus::GraphicsPath& path)
{
    for (BYTE type : path.Types())
        if ((type & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeBezier)
            return true;
    return false;
}

// The element of one common shape, on the outline it builds: the kinds that are rectangles
// and ellipses as those, straight-sided outlines as polygons, curved ones as paths.
QByteArray SvgShapeElement(int kind, const Gdiplus::GraphicsPath& outline)
{
    Gdiplus::RectF box;
    outline.GetBounds(&box);
    switch (kind) {
    case 1:
        return "<rect x=\"" + Num(box.X) + "\" y=\"" + Num(box.Y) + "\" width=\"" + Num(box.Width) + "\" height=\"" +
               Num(box.Height) + "\"";
    case 3:
    case 4:
        return "<ellipse cx=\"" + Num(box.X + box.Width / 2) + "\" cy=\"" + Num(box.Y + box.Height / 2) + "\" rx=\"" +
               Num(box.Width / 2) + "\" ry=\"" + Num(box.Height / 2) + "\"";
    default:
        break;
    }
    if (HasCurves(outline))
        return "<path d=\"" + SvgPathData(outline) + "\"";
    // Lines joined end to start repeat their corner; a written polygon names each corner once.
    QByteArray points, last;
    for (const Gdiplus::PointF& p : outline.Points()) {
        const QByteArray corner = Num(p.X) + "," + Num(p.Y);
        if (corner != last)
            points += (points.isEmpty() ? "" : " ") + corner;
        last = corner;
    }
    return "<polygon points=\"" + points + "\"";
}

// The kinds of the large shapes: rectangle, rounded rectangle, ellipse, rhombus, rounded
// triangle and hexagon.
constexpr int kLargeKinds[] = {1, 2, 4, 7, 8, 9};

// What a generated page holds: `shapes` small shapes of the eleven first kinds, or with `large`
// shapes of 80 to 330 by 60 to 250 units, all of `kind` or (0) of the large kinds in turn, or
// with `scattered` shapes of the large kinds, 10 to 150 units a side, at random places, 85 %
// of them filled. With `rich`, the small shapes are filled with linear gradients and every
// fifth object is a one-line text instead. `alpha` is the fills' opacity.
struct PageSpec {
    int shapes = 10000;
    bool large = false;
    int kind = 0;
    bool rich = false;
    int alpha = 255;
    bool scattered = false;
    QString Name() const
    {
        return QString("page-%1-%2-%3%4-a%5")
            .arg(shapes)
            .arg(scattered ? "scattered" : large ? "large" : "small")
            .arg(kind)
            .arg(rich ? "-rich" : "")
            .arg(alpha);
    }
    int KindOf(int i) const
    {
        if (!large && !scattered)
            return 1 + i % 11;
        return kind ? kind : kLargeKinds[i % std::size(kLargeKinds)];
    }
    CRect Place(int i) const
    {
        if (scattered) {
            std::mt19937 random(unsigned(i) * 2654435761u + 1u);
            const int w = 10 + int(random() % 141), h = 10 + int(random() % 141);
            const int x = int(random() % unsigned(kPageWidth - w)), y = int(random() % unsigned(kPageHeight - h));
            return CRect(x, y, x + w, y + h);
        }
        if (!large) {
            const int x = int((i * 7919LL) % (kPageWidth - 50)), y = int((i * 104729LL) % (kPageHeight - 40));
            return CRect(x, y, x + 16 + i % 30, y + 12 + i % 25);
        }
        const int x = int((i * 7919LL) % (kPageWidth - 340)), y = int((i * 104729LL) % (kPageHeight - 260));
        return CRect(x, y, x + 80 + i * 13 % 251, y + 60 + i * 7 % 191);
    }
    bool Filled(int i) const { return !scattered || i * 37 % 100 < 85; }
};

// How many objects the export of each generated page passes over.
std::map<QString, size_t>& PassedOver()
{
    static std::map<QString, size_t> counts;
    return counts;
}

// Writes the page once as a native document and as SVG; returns the two paths.
std::pair<QString, QString> Drawing(const PageSpec& spec)
{
    const QString native = Folder().filePath(spec.Name() + ".qzp");
    const QString svg = Folder().filePath(spec.Name() + ".svg");
    if (QFile::exists(native) && QFile::exists(svg) && PassedOver().count(spec.Name()))
        return {native, svg};
    CZeltoDoc doc;
    // The document's page size is what the file keeps and what the render tool draws.
    doc.ApplyPageSetup(doc.m_nPaperSize, kPageWidth, kPageHeight, FALSE);
    CZeltoView& page = *doc.GetPage(0);
    page.m_clrBackground = RGB(255, 255, 255);
    QByteArray s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(kPageWidth) +
                   "\" height=\"" + QByteArray::number(kPageHeight) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    QByteArray defs;
    for (int i = 0; i < spec.shapes; ++i) {
        const CRect r = spec.Place(i);
        const COLORREF fill = RGB(0x40 + i * 37 % 0xB0, 0x60 + i * 91 % 0x90, 0x80 + i * 53 % 0x70);
        if (spec.rich && i % 5 == 4) {
            auto* text = new CTextObject();
            text->m_rcBounds = CRect(r.left, r.top, r.left + 120, r.top + 24);
            text->m_strText = CString(QString("Label %1").arg(i));
            text->m_strFontFace = CString("DejaVu Sans");
            text->m_nFontSize = 12;
            text->m_clrLine = fill;
            page.m_objects.AddTail(text);
            s += "<text x=\"" + QByteArray::number(r.left) + "\" y=\"" + QByteArray::number(r.top + 16) +
                 "\" font-family=\"DejaVu Sans\" font-size=\"16px\" fill=\"" + SvgColour(fill) + "\">Label " +
                 QByteArray::number(i) + "</text>\n";
            continue;
        }
        auto* shape = new CDrawObject(4, 1, spec.KindOf(i), 1.0f, 0, RGB(0x20, 0x30, 0x40), spec.Filled(i), fill,
                                      r.left, r.top, r.right, r.bottom);
        shape->ApplyKindDefaults();
        shape->m_byFillAlpha = BYTE(spec.alpha);
        QByteArray paint = spec.Filled(i) ? SvgColour(fill) : QByteArray("none");
        if (spec.alpha != 255)
            paint += "\" fill-opacity=\"" + Num(float(spec.alpha) / 255.0f);
        if (spec.rich) {
            // Top to bottom from the fill colour to the second one, as the gradient angle 90 paints.
            const COLORREF second = RGB(0xFF - GetRValue(fill) / 2, 0xE0, GetBValue(fill) / 2);
            shape->m_nFillType = FILL_LINEAR_GRADIENT;
            shape->m_clrFill2 = second;
            shape->m_nGradientAngle = 90;
            const QByteArray id = "g" + QByteArray::number(i);
            defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                    SvgColour(fill) + "\"/><stop offset=\"1\" stop-color=\"" + SvgColour(second) + "\"/></linearGradient>\n";
            paint = "url(#" + id + ")";
        }
        page.m_objects.AddTail(shape);
        Gdiplus::GraphicsPath outline;
        shape->m_rcShape = shape->m_rcBounds;
        shape->BuildPath(&outline, shape->ShapeRectF(), 0.0f);
        shape->ApplyPathEffects(&outline, nullptr);
        s += SvgShapeElement(shape->m_nShapeKind, outline) + " fill=\"" + paint +
             "\" stroke=\"#203040\" stroke-width=\"1\"/>\n";
    }
    if (!defs.isEmpty())
        s += "<defs>\n" + defs + "</defs>\n";
    s += "</svg>\n";
    QFile f(svg);
    if (!f.open(QIODevice::WriteOnly) || f.write(s) != s.size())
        return {};
    if (!doc.WriteDocumentFile(CString(native)))
        return {};
    PassedOver()[spec.Name()] = PassedOverObjectCount(page);
    return {native, svg};
}

// The same page exported by the render tool, started as a process as rsvg-convert is: both
// sides pay for starting a program, reading their file and writing the picture. With 100,000
// shapes the native file is some 350 MB: the peak resident memory of each process is reported
// beside the times (target: ours at most the peer's). With `paintHidden` the export paints
// every object, also those it would pass over.
void RenderToolAgainstRsvg(benchmark::State& state, const PageSpec& spec, bool paintHidden = false)
{
    QString tool, rsvg;
    if (!FindToolAndRsvg(state, tool, rsvg))
        return;
    const auto [native, svg] = Drawing(spec);
    if (native.isEmpty()) {
        state.SkipWithError("the drawing could not be written");
        return;
    }
    const QString ours = Folder().filePath("tool.png"), theirs = Folder().filePath("rsvg.png");
    QStringList arguments = {QStringLiteral("--export"), native, ours};
    if (paintHidden)
        arguments.append(QStringLiteral("--paint-hidden"));
    TimeProcessesAgainst(state, "rsvg", {tool, arguments}, {rsvg, {svg, QStringLiteral("-o"), theirs}});
    state.counters["passed_over"] = paintHidden ? 0.0 : double(PassedOver()[spec.Name()]);
}

void BM_RenderTool(benchmark::State& state) { RenderToolAgainstRsvg(state, PageSpec{int(state.range(0))}); }
BENCHMARK(BM_RenderTool)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Shapes filled with gradients, and texts among them (target: ratio <= 0.5).
void BM_RenderToolGradientsAndText(benchmark::State& state)
{
    RenderToolAgainstRsvg(state, PageSpec{10000, false, 0, true});
}
BENCHMARK(BM_RenderToolGradientsAndText)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where filling decides: 10,000 large overlapping shapes over the page, the six large kinds in
// turn (kind 0) and each kind alone (target: ratio <= 0.6).
void BM_RenderToolLargeShapes(benchmark::State& state)
{
    RenderToolAgainstRsvg(state, PageSpec{10000, true, int(state.range(0))});
}
BENCHMARK(BM_RenderToolLargeShapes)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Arg(8)->Arg(9)
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// The same pages with every shape painted: the painting alone (target: ratio <= 0.6).
void BM_RenderToolLargeShapesPaintHidden(benchmark::State& state)
{
    RenderToolAgainstRsvg(state, PageSpec{10000, true, int(state.range(0))}, true);
}
BENCHMARK(BM_RenderToolLargeShapesPaintHidden)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Arg(8)
    ->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(3);

// The large shapes with their fills at alpha 128, where no shape hides another: the six kinds
// in turn and rectangles alone (target: ratio <= 1.0).
void BM_RenderToolTranslucentLargeShapes(benchmark::State& state)
{
    PageSpec spec{10000, true, int(state.range(0))};
    spec.alpha = 128;
    RenderToolAgainstRsvg(state, spec);
}
BENCHMARK(BM_RenderToolTranslucentLargeShapes)->ArgName("kind")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 10,000 shapes of the large kinds scattered over the page, 10 to 150 units a side, 85 %
// filled, with the search (paint_hidden 0) and every shape painted (1; target: ratio <= 0.5).
void BM_RenderToolScatteredShapes(benchmark::State& state)
{
    PageSpec spec;
    spec.scattered = true;
    RenderToolAgainstRsvg(state, spec, state.range(0) != 0);
}
BENCHMARK(BM_RenderToolScatteredShapes)->ArgName("paint_hidden")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunBenchmarksUnderQt<QApplication>(argc, argv); }
