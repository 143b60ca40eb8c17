// One page object as an SVG element: its style string, its layer, a text's attributes, its
// geometry and its identifier; gradient fills add their definitions to the document.
#include "core/CSymbolLibraryServices.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "formats/CElement.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgDashes.h"
#include "formats/svg/SvgElementWriters.h"
#include "formats/svg/SvgExport.h"
#include "formats/svg/SvgTextLines.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/mfc/Colorref.h"
#include "shapes/CDrawObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Gdiplus::PointF;

// The standard words that follow our own cap and join numbers, so viewers draw them; our
// importer reads the number that comes first.
struct LineWord {
    int32_t nCode;
    const char* word;
};
// Flat (0) is SVG's default butt; the triangle cap reaches out like a round one.
constexpr LineWord kCapWords[] = {{1, "round"}, {2, "square"}, {3, "round"}};
// Miter (0) is SVG's default; the miter that turns to a bevel past its limit is SVG's miter.
constexpr LineWord kJoinWords[] = {{1, "bevel"}, {2, "round"}, {3, "miter"}};

const char* WordOf(const LineWord* words, size_t count, int32_t code)
{
    for (size_t i = 0; i < count; ++i)
        if (words[i].nCode == code)
            return words[i].word;
    return nullptr;
}

// "stroke-dasharray" in page units for a dash style; empty for solid or an unknown style.
QString DashArrayOf(int32_t style, float lineWidth)
{
    const float unit = lineWidth > 1.0f ? lineWidth : 1.0f;
    for (const SvgDashPattern& d : kSvgDashPatterns)
        if (d.nStyle == style) {
            QString text;
            for (int i = 0; i < d.nCount; ++i)
                text += (i ? QStringLiteral(",") : QString()) + SvgFloat(double(d.afDashes[i] * unit));
            return text;
        }
    return QString();
}

QString Opacity(int alpha) { return SvgFloat(double(float(alpha) / 255.0f)); }

CElement* NewDefinition(CSvgDocument& document, const char* tag)
{
    document.m_definitions.push_back(std::make_unique<CElement>(QString::fromLatin1(tag)));
    return document.m_definitions.back().get();
}

void AddStop(CSvgDocument& document, const CDiagramObject& o, const QString& suffix, const QString& colour,
             double opacity, double offset)
{
    CElement* stop = NewDefinition(document, "stop");
    stop->AddAttribute(QStringLiteral("id"), o.m_strId.ToQString() + suffix);
    stop->AddAttribute(QStringLiteral("stop-color"), colour);
    stop->AddAttribute(QStringLiteral("stop-opacity"), SvgFloat(opacity));
    stop->AddAttribute(QStringLiteral("offset"), SvgFloat(offset));
}

// One stop per entry of the stop table; at most ten, so every suffix is two characters.
void AddTableStops(CSvgDocument& document, const CDiagramObject& o)
{
    const int count = o.m_gradient.UsedCount();
    for (int i = 0; i < count; ++i)
        AddStop(document, o, QStringLiteral("_%1").arg(i), SvgArgbColor(o.m_gradient.aColors[i]), 1.0,
                double(o.m_gradient.aPositions[i]));
}

void AddLinearGradient(CSvgDocument& document, const CDiagramObject& o)
{
    float x1, y1, x2, y2;
    if (o.m_ptGradientStart.X < 0.0f && o.m_ptGradientEnd.X < 0.0f) {
        const double a = double(o.m_nGradientAngle) * 3.14159 / 180.0;
        const int w = o.m_rcBounds.right - o.m_rcBounds.left;
        const int h = o.m_rcBounds.bottom - o.m_rcBounds.top;
        const int cx = o.m_rcBounds.left + w / 2, cy = o.m_rcBounds.top + h / 2;
        const int rx = w / 2 + 10, ry = h / 2 + 10;
        x1 = float(cx - rx * std::cos(a));
        y1 = float(cy - ry * std::sin(a));
        x2 = float(cx + rx * std::cos(a));
        y2 = float(cy + ry * std::sin(a));
    } else {
        x1 = o.m_ptGradientStart.X;
        y1 = o.m_ptGradientStart.Y;
        x2 = o.m_ptGradientEnd.X;
        y2 = o.m_ptGradientEnd.Y;
    }
    CElement* g = NewDefinition(document, "linearGradient");
    g->AddAttribute(QStringLiteral("id"), o.m_strId.ToQString());
    g->AddAttribute(QStringLiteral("x1"), SvgFloat(x1));
    g->AddAttribute(QStringLiteral("y1"), SvgFloat(y1));
    g->AddAttribute(QStringLiteral("x2"), SvgFloat(x2));
    g->AddAttribute(QStringLiteral("y2"), SvgFloat(y2));
    g->AddAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    const int lineAlpha = o.m_byLineAlpha, fillAlpha = o.m_byFillAlpha;
    if (o.m_nGradientStyle >= 15) {
        AddTableStops(document, o);
    } else if (o.m_nGradientStyle == 1) {
        AddStop(document, o, QStringLiteral("_1"), SvgColor(o.m_clrFill2), float(lineAlpha) / 255.0f, 0.0);
        AddStop(document, o, QStringLiteral("_2"), SvgColor(o.m_clrFill), float(fillAlpha) / 255.0f, 1.0);
    } else if (o.m_nGradientStyle == 9) {
        AddStop(document, o, QStringLiteral("_1"), SvgColor(o.m_clrFill), float(fillAlpha) / 255.0f, 0.0);
        AddStop(document, o, QStringLiteral("_2"), SvgColor(o.m_clrFill2), float(lineAlpha) / 255.0f, 0.5);
        AddStop(document, o, QStringLiteral("_3"), SvgColor(o.m_clrFill), float(fillAlpha) / 255.0f, 1.0);
    }
}

// The alpha of a radial fill's colour outside its disc: that of the rim stop.
uint32_t RimAlpha(const CDiagramObject& o) { return o.m_gradient.UsedCount() > 0 ? o.m_gradient.aColors[0] >> 24 : 255u; }

// The page paints a radial fill as the fill colour (at the rim stop's alpha) with a disc about
// the centre on top, whose stops run from the rim (position 0) to the centre (1). SVG's stops
// run from the centre out and pad with the last, so they are written reversed and end with
// the fill colour, which is also all a disc of no radius shows.
void AddRadialGradient(CSvgDocument& document, const CDiagramObject& o)
{
    float cx = o.m_ptGradientCenter.X, cy = o.m_ptGradientCenter.Y;
    // Curves and symbols are painted from their corner (a grouped curve from its group's).
    if (o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_SYMBOL) {
        const auto* curve = o.m_nKind == OBJ_CURVE ? dynamic_cast<const CCurveObject*>(&o) : nullptr;
        const CRect& origin = curve && curve->m_bGrouped ? curve->m_rcGroup : o.m_rcBounds;
        cx += float(origin.left);
        cy += float(origin.top);
    }
    CElement* g = NewDefinition(document, "radialGradient");
    g->AddAttribute(QStringLiteral("id"), o.m_strId.ToQString());
    g->AddAttribute(QStringLiteral("cx"), SvgFloat(cx));
    g->AddAttribute(QStringLiteral("cy"), SvgFloat(cy));
    g->AddAttribute(QStringLiteral("fx"), SvgFloat(cx));
    g->AddAttribute(QStringLiteral("fy"), SvgFloat(cy));
    g->AddAttribute(QStringLiteral("r"), SvgFloat(o.m_fGradientRadius > 0.0f ? o.m_fGradientRadius : 0.0f));
    g->AddAttribute(QStringLiteral("gradientUnits"), QStringLiteral("userSpaceOnUse"));
    const int count = o.m_gradient.UsedCount();
    // Without stops the disc is white throughout.
    if (count == 0)
        AddStop(document, o, QStringLiteral("_0"), SvgArgbColor(0xFFFFFFFF), 1.0, 0.0);
    for (int i = count - 1; i >= 0; --i) {
        const uint32_t argb = o.m_gradient.aColors[i];
        AddStop(document, o, QStringLiteral("_%1").arg(count - 1 - i), SvgArgbColor(argb),
                double(float(argb >> 24) / 255.0f), 1.0 - double(std::clamp(o.m_gradient.aPositions[i], 0.0f, 1.0f)));
    }
    // Stop suffixes are two characters, the digits being taken by the disc's stops.
    AddStop(document, o, QStringLiteral("_e"), SvgColor(o.m_clrFill), double(float(RimAlpha(o)) / 255.0f), 1.0);
}

QString PointText(PointF p) { return QString::asprintf("%f,%f ", double(p.X), double(p.Y)); }

// The curve's outline on the page: built where the painter builds it, then moved to where the
// painter draws it.
Gdiplus::GraphicsPath CurvePageOutline(CCurveObject& curve, PointF origin)
{
    Gdiplus::GraphicsPath local;
    curve.RebuildPath(&local);
    Gdiplus::Matrix move;
    move.Translate(origin.X, origin.Y);
    local.Transform(&move);
    return local;
}

// "M" + the first point + " C " + every further point, "Z" when closed; empty without points.
QString BezierRunData(const std::vector<PointF>& points, PointF offset, BOOL closed)
{
    if (points.empty())
        return QString();
    QString d = QStringLiteral("M") + PointText({points[0].X + offset.X, points[0].Y + offset.Y});
    if (points.size() > 1)
        d += QStringLiteral(" C ");
    for (size_t i = 1; i < points.size(); ++i)
        d += PointText({points[i].X + offset.X, points[i].Y + offset.Y});
    if (closed)
        d += u'Z';
    return d;
}

std::vector<PointF> OwnPoints(const CCurveObject& c)
{
    if (!c.m_pPoints || c.m_nPoints <= 0)
        return {};
    return std::vector<PointF>(c.m_pPoints, c.m_pPoints + c.m_nPoints);
}

QString PointList(const std::vector<PointF>& points, PointF offset)
{
    QString text;
    for (const PointF& p : points)
        text += PointText({p.X + offset.X, p.Y + offset.Y});
    return text;
}

void AddGeometry(CElement* e, const char* name, const QString& value)
{
    if (!value.isEmpty())
        e->AddAttribute(QString::fromLatin1(name), value);
}

// The colour a share `t` of the way from `a` to `b`.
COLORREF MixColor(COLORREF a, COLORREF b, float t)
{
    auto mix = [&](BYTE x, BYTE y) { return int(float(x) + (float(y) - float(x)) * t + 0.5f); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// The colour halfway along a stop table, blended between the stops on either side.
COLORREF StopTableMiddle(const GradientStops& g)
{
    const int count = g.UsedCount();
    for (int i = 1; i < count; ++i) {
        const float a = g.aPositions[i - 1], b = g.aPositions[i];
        if (a <= 0.5f && b >= 0.5f)
            return MixColor(ArgbToColorref(g.aColors[i - 1]), ArgbToColorref(g.aColors[i]), b > a ? (0.5f - a) / (b - a) : 0.0f);
    }
    return ArgbToColorref(g.aColors[count > 0 ? count / 2 : 0]);
}

// What text art paints: its painters fill by their own rules and may outline whatever the
// outline flag says, so other programs are given one solid fill (a gradient's middle colour)
// and the outline as the page shows them.
struct TextArtPaint {
    bool filled = false;
    bool outlined = false;
    COLORREF fill = 0;
    int alpha = 255;
    COLORREF line = 0;
    int lineAlpha = 255;
};

TextArtPaint PaintOfTextArt(const CTextArtObject& art)
{
    // Styles 1 and 4 to 16 (and the warp drawn as style 1) fill a solid colour only when filled;
    // every other painter fills always.
    const bool standard = art.m_nArtStyle == 1 || (art.m_nArtStyle >= 4 && art.m_nArtStyle <= 16) ||
                          (art.m_nArtStyle == 22 && art.m_nArtSubStyle == 11);
    const bool solid = art.m_nFillType == FILL_SOLID_DEFAULT || art.m_nFillType == FILL_SOLID;
    const bool gradient = art.m_nFillType >= FILL_LINEAR_GRADIENT && art.m_nFillType <= FILL_RADIAL_GRADIENT;
    TextArtPaint paint;
    paint.filled = !standard || !solid || art.m_bFilled;
    // The outlined styles and text on a curve are outlined always.
    paint.outlined = !art.m_bNoOutline || art.m_nArtStyle == 2 || art.m_nArtStyle == 3 || art.m_nArtStyle == 21;
    paint.fill = art.m_clrFill;
    paint.alpha = art.m_byFillAlpha;
    paint.line = art.m_clrLine;
    paint.lineAlpha = art.m_byLineAlpha;
    if (gradient) {
        if (art.m_nGradientStyle == 15 && art.m_gradient.UsedCount() > 0) {
            paint.fill = StopTableMiddle(art.m_gradient);
        } else {
            paint.fill = MixColor(art.m_clrFill2, art.m_clrFill, 0.5f);
        }
    }
    return paint;
}

// What the painters leave inside the letters of text art whose flags fill nothing (an effect
// or a 3D model still paints them), measured on a picture of the object alone: letters
// painted over half their area are filled with the mean colour and alpha of the painted
// pixels; letters painted only along their edges are outlined in it. Nothing is found when
// the letters are empty, too large to picture, or keep less than a tenth of their pixels
// painted.
bool MeasureInkInLetters(CTextArtObject& art, const Gdiplus::GraphicsPath& letters, TextArtPaint& paint)
{
    constexpr int64_t kMaxPixels = int64_t(4) << 20;
    const QPainterPath outline = letters.ToQPainterPath();
    const QRect area = outline.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    if (outline.isEmpty() || area.isEmpty() || int64_t(area.width()) * area.height() > kMaxPixels)
        return false;
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    QImage mask(area.size(), QImage::Format_Grayscale8);
    if (picture.isNull() || mask.isNull())
        return false;
    picture.fill(Qt::transparent);
    {
        CDC dc;
        dc.AttachImage(&picture);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowOrg(area.left(), area.top());
        dc.SetViewportOrg(0, 0);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(1, 1);
        {
            Gdiplus::Graphics graphics(&dc);
            art.DrawToGraphics(&graphics);
        }
        dc.EndPainting();
    }
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.translate(-area.left(), -area.top());
        painter.fillPath(outline, Qt::white);
    }
    int64_t inside = 0, painted = 0;
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = 0; y < area.height(); ++y) {
        const auto* in = mask.constScanLine(y);
        const auto* px = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            if (in[x] < 128)
                continue;
            ++inside;
            const int alpha = qAlpha(px[x]);
            if (alpha < 32)
                continue;
            ++painted;
            // Premultiplied: the sums of colour over the sum of alpha give the mean colour.
            r += qRed(px[x]);
            g += qGreen(px[x]);
            b += qBlue(px[x]);
            a += alpha;
        }
    }
    if (inside == 0 || painted * 10 < inside || a <= 0)
        return false;
    auto channel = [&](double sum) { return std::clamp(int(sum * 255.0 / a + 0.5), 0, 255); };
    const COLORREF colour = RGB(channel(r), channel(g), channel(b));
    const int alpha = std::clamp(int(a / double(painted) + 0.5), 0, 255);
    if (painted * 2 >= inside) {
        paint.fill = colour;
        paint.alpha = alpha;
        paint.filled = true;
    } else if (!paint.outlined) {
        paint.line = colour;
        paint.lineAlpha = alpha;
        paint.outlined = true;
    }
    return true;
}

} // namespace

QString SvgTypedPathData(const Gdiplus::GraphicsPath& path, PointF offset)
{
    const std::vector<PointF>& points = path.Points();
    const std::vector<BYTE>& types = path.Types();
    const size_t n = std::min(points.size(), types.size());
    QString d;
    int previous = 0;
    for (size_t i = 0; i < n; ++i) {
        const int kind = types[i] & Gdiplus::PathPointTypePathTypeMask;
        const PointF p{points[i].X + offset.X, points[i].Y + offset.Y};
        if (i == 0)
            d += u'M';
        else if (kind == Gdiplus::PathPointTypeStart)
            d += QStringLiteral(" M");
        else if (kind == Gdiplus::PathPointTypeLine && previous != Gdiplus::PathPointTypeLine)
            d += QStringLiteral(" L ");
        else if (kind == Gdiplus::PathPointTypeBezier && previous != Gdiplus::PathPointTypeBezier)
            d += QStringLiteral(" C ");
        d += PointText(p);
        if (types[i] & Gdiplus::PathPointTypeCloseSubpath)
            d += u'Z';
        previous = kind;
    }
    return d;
}

void ExportSvgStyle(CDiagramObject* object, CSvgDocument* document, CElement* element, const Gdiplus::GraphicsPath* letters)
{
    if (!object || !element)
        return;
    const CDiagramObject& o = *object;
    auto* art = o.m_nKind == OBJ_TEXTART ? dynamic_cast<CTextArtObject*>(object) : nullptr;
    TextArtPaint artPaint = art ? PaintOfTextArt(*art) : TextArtPaint();
    if (art && !artPaint.filled) {
        Gdiplus::GraphicsPath built;
        if (!letters)
            art->BuildTextPath(&built);
        MeasureInkInLetters(*art, letters ? *letters : built, artPaint);
    }
    const bool noOutline = art ? !artPaint.outlined : bool(o.m_bNoOutline);
    const COLORREF lineColour = art ? artPaint.line : o.m_clrLine;
    QString style = noOutline ? QStringLiteral("stroke:none;") : QStringLiteral("stroke:") + SvgColor(lineColour) + u';';
    style += QStringLiteral("stroke-width:") + SvgFloat(o.m_fLineWidth) + u';';
    // A line without alpha is not drawn on the page; viewers need the zero to agree.
    style += QStringLiteral("stroke-opacity:") + Opacity(art ? artPaint.lineAlpha : int(o.m_byLineAlpha)) + u';';
    if (o.m_nDashStyle != 0) {
        style += QStringLiteral("stroke-dash:%1;").arg(o.m_nDashStyle);
        const QString dashes = DashArrayOf(o.m_nDashStyle, o.m_fLineWidth);
        if (!dashes.isEmpty())
            style += QStringLiteral("stroke-dasharray:") + dashes + u';';
    }
    if (o.m_nLineCap != 0) {
        style += QStringLiteral("stroke-linecap:%1;").arg(o.m_nLineCap);
        if (const char* word = WordOf(kCapWords, std::size(kCapWords), o.m_nLineCap))
            style += QStringLiteral("stroke-linecap:%1;").arg(QLatin1String(word));
    }
    if (o.m_nLineJoin != 0) {
        style += QStringLiteral("stroke-linejoin:%1;").arg(o.m_nLineJoin);
        if (const char* word = WordOf(kJoinWords, std::size(kJoinWords), o.m_nLineJoin))
            style += QStringLiteral("stroke-linejoin:%1;").arg(QLatin1String(word));
    }
    if (o.m_nMiterLimit != 0)
        style += QStringLiteral("stroke-miterlimit:%1;").arg(o.m_nMiterLimit);
    if (art) {
        style += artPaint.filled ? QStringLiteral("fill:") + SvgColor(artPaint.fill) + QStringLiteral(";fill-opacity:") +
                                       Opacity(artPaint.alpha) + u';'
                                 : QStringLiteral("fill:none;");
    } else if (!o.m_bFilled) {
        style += QStringLiteral("fill:none;");
    } else if (o.m_nFillType < FILL_LINEAR_GRADIENT || o.m_nFillType > FILL_RADIAL_GRADIENT) {
        // Type 0 paints as the solid colour it defaults to; textures, patterns and conical
        // gradients, which SVG has no word for, are given their own colour, so that no
        // reader paints them black.
        style += QStringLiteral("fill:") + SvgColor(o.m_clrFill) + QStringLiteral(";fill-opacity:") +
                 Opacity(o.m_byFillAlpha) + u';';
    } else if (o.m_nFillType == FILL_RADIAL_GRADIENT && !(o.m_fGradientRadius > 0.0f)) {
        // A disc without radius leaves the fill colour at the rim stop's alpha, which not
        // every reader paints for a gradient of no radius.
        style += QStringLiteral("fill:") + SvgColor(o.m_clrFill) + QStringLiteral(";fill-opacity:") +
                 Opacity(int(RimAlpha(o))) + u';';
    } else {
        style += QStringLiteral("fill:url(#%1)").arg(o.m_strId.ToQString());
        if (document) {
            if (o.m_nFillType == 2)
                AddLinearGradient(*document, o);
            else
                AddRadialGradient(*document, o);
        }
    }
    // A text's letters are painted in its line colour and never outlined; what viewers read
    // last wins, while our importer keeps reading what comes first.
    if (o.m_nKind == OBJ_TEXT) {
        if (!style.endsWith(u';'))
            style += u';';
        style += QStringLiteral("fill:") + SvgColor(o.m_clrLine) + QStringLiteral(";fill-opacity:1.000000;stroke:none;");
    }
    element->AddAttribute(QStringLiteral("style"), style);
    element->AddAttribute(QStringLiteral("layer"), document ? document->LayerNameOf(o.m_nLayer) : QString());
}

void ExportSvgTextAttributes(CDiagramObject* object, CElement* element)
{
    auto* text = dynamic_cast<CTextObject*>(object);
    if (!text || !element)
        return;
    const CRect& b = text->m_rcBounds;
    element->AddAttribute(QStringLiteral("font-family"), text->m_strFontFace.ToQString());
    element->AddAttribute(QStringLiteral("font-size"), SvgInt(text->m_nFontSize));
    // Each line where the page paints it, turned as the page turns it.
    const SvgTextLayout painted = PaintedTextLines(*text);
    if (!painted.lines.empty()) {
        AddSvgTextLines(*element, painted.lines, text->m_clrLine, text->m_strFontFace.ToQString(), float(text->m_nFontSize));
        const QTransform& f = painted.frame;
        if (!f.isIdentity())
            element->AddAttribute(QStringLiteral("transform"), QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
                                                                   .arg(SvgFloat(f.m11()), SvgFloat(f.m12()), SvgFloat(f.m21()),
                                                                        SvgFloat(f.m22()), SvgFloat(f.dx()), SvgFloat(f.dy())));
        return;
    }
    // Vertical text is written whole, in the box; a text the page shows nothing of is written
    // see-through (which every reader honours, where some draw hidden text all the same), so
    // that other programs show nothing of it either.
    if (painted.paintsNothing)
        element->AddAttribute(QStringLiteral("opacity"), QStringLiteral("0"));
    const int64_t middle = int64_t(b.left) + (int64_t(b.right) - b.left) / 2;
    const int64_t x = text->m_nAlign == 0 ? b.left : text->m_nAlign == 1 ? middle : b.right;
    element->AddAttribute(QStringLiteral("x"), SvgInt(x));
    element->AddAttribute(QStringLiteral("text-anchor"), text->m_nAlign == 0   ? QStringLiteral("start")
                                                         : text->m_nAlign == 1 ? QStringLiteral("middle")
                                                                               : QStringLiteral("end"));
    element->AddAttribute(QStringLiteral("y"), SvgInt(b.bottom));
    element->AddAttribute(QStringLiteral("textLength"), SvgInt(int64_t(b.right) - b.left));
    if (text->m_nRotation > 0) {
        const bool centre = text->m_nAlign == 0;
        const int64_t cx = centre ? middle : b.left;
        const int64_t cy = centre ? int64_t(b.top) + (int64_t(b.bottom) - b.top) / 2 : b.bottom;
        element->AddAttribute(QStringLiteral("transform"),
                              QStringLiteral("rotate(%1 %2, %3)").arg(text->m_nRotation).arg(cx).arg(cy));
    }
}

void ExportSvgShapeOutline(CDiagramObject* object, CElement* element)
{
    auto* shape = dynamic_cast<CDrawObject*>(object);
    if (!shape || !element)
        return;
    const CRect& b = shape->m_rcBounds;
    Gdiplus::GraphicsPath outline;
    shape->RebuildPathForRect(&outline, b.left, b.top, b.right, b.bottom);
    AddGeometry(element, "d", SvgTypedPathData(outline));
}

void ExportSvgTextArtOutline(CDiagramObject* object, CElement* element, const Gdiplus::GraphicsPath* letters)
{
    auto* art = dynamic_cast<CTextArtObject*>(object);
    if (!art || !element)
        return;
    Gdiplus::GraphicsPath built;
    if (!letters)
        art->BuildTextPath(&built);
    AddGeometry(element, "d", SvgTypedPathData(letters ? *letters : built));
}

void ExportSvgSymbolOutline(CDiagramObject* object, CElement* element)
{
    if (!g_pSymbolLibrary || !object || !element)
        return;
    Gdiplus::GraphicsPath outline;
    if (!g_pSymbolLibrary->BuildSymbolOutline(*object, &outline))
        return;
    const CRect& b = object->m_rcBounds;
    AddGeometry(element, "d", SvgTypedPathData(outline, PointF(float(b.left), float(b.top))));
}

void ExportSvgCurveOutline(CDiagramObject* object, CElement* element)
{
    auto* curve = dynamic_cast<CCurveObject*>(object);
    if (!curve || !element)
        return;
    // The painter draws a curve's points from its bounds' corner, or its group's.
    const CRect& o = curve->m_bGrouped ? curve->m_rcGroup : curve->m_rcBounds;
    const PointF origin(float(o.left), float(o.top));
    switch (curve->m_nCurveKind) {
    case CURVE_CLOUD:
    case CURVE_SPLINE:
    case CURVE_FREEHAND:
    case CURVE_BSPLINE:
    case CURVE_ARC_CW:
    case CURVE_ELLIPSE3:
        AddGeometry(element, "d", BezierRunData(CurvePageOutline(*curve, origin).Points(), {}, curve->m_bClosed));
        break;
    case CURVE_POLYLINE: AddGeometry(element, "points", PointList(OwnPoints(*curve), origin)); break;
    case CURVE_BEZIER: AddGeometry(element, "d", BezierRunData(OwnPoints(*curve), origin, curve->m_bClosed)); break;
    case CURVE_RECT3: AddGeometry(element, "points", PointList(CurvePageOutline(*curve, origin).Points(), {})); break;
    case CURVE_LINE: {
        const std::vector<PointF> p = OwnPoints(*curve);
        if (p.size() < 2)
            break;
        element->AddAttribute(QStringLiteral("x1"), SvgFloat(p[0].X + origin.X));
        element->AddAttribute(QStringLiteral("y1"), SvgFloat(p[0].Y + origin.Y));
        element->AddAttribute(QStringLiteral("x2"), SvgFloat(p[1].X + origin.X));
        element->AddAttribute(QStringLiteral("y2"), SvgFloat(p[1].Y + origin.Y));
        break;
    }
    case CURVE_PATH: AddGeometry(element, "d", SvgTypedPathData(CurvePageOutline(*curve, origin))); break;
    default: break;
    }
}

void ExportSvgObject(CDiagramObject* object, CElement* element, CSvgDocument* document)
{
    if (!object || !element)
        return;
    // Text art's letters are built once, for the style's measure and the outline.
    auto* art = object->m_nKind == OBJ_TEXTART ? dynamic_cast<CTextArtObject*>(object) : nullptr;
    Gdiplus::GraphicsPath letters;
    if (art)
        art->BuildTextPath(&letters);
    const Gdiplus::GraphicsPath* built = art ? &letters : nullptr;
    ExportSvgStyle(object, document, element, built);
    switch (object->m_nKind) {
    case OBJ_TEXT: ExportSvgTextAttributes(object, element); break;
    case OBJ_CURVE: ExportSvgCurveOutline(object, element); break;
    case OBJ_SHAPE: ExportSvgShapeOutline(object, element); break;
    case OBJ_SYMBOL: ExportSvgSymbolOutline(object, element); break;
    case OBJ_TEXTART: ExportSvgTextArtOutline(object, element, built); break;
    default: break;
    }
    element->AddAttribute(QStringLiteral("ID"), object->m_strId.ToQString());
}
