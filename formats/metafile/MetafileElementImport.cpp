// Metafile elements become common shapes, curves and texts; the builders they share with
// the DXF import are in formats/ImportedObjects.
#include "formats/metafile/MetafileBuilders.h"

#include "curves/CCurveObject.h"
#include "formats/CElement.h"
#include "formats/NumberScan.h"
#include "platform/mfc/AfxMessageBox.h"
#include "shapes/CDrawObject.h"

#include <algorithm>
#include <cmath>

using Gdiplus::PointF;

namespace {

// Point types as a path can hold them: a figure starts with a start point, and a Bezier run
// that is not a whole number of segments ends in lines.
void SoundTypes(std::vector<BYTE>& types)
{
    if (types.empty())
        return;
    types[0] = BYTE(types[0] & 0x80);
    size_t i = 1;
    while (i < types.size()) {
        if ((types[i] & 0x07) != 3) {
            if ((types[i] & 0x07) != 0 && (types[i] & 0x07) != 1)
                types[i] = BYTE((types[i] & 0x80) | 1);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < types.size() && (types[end] & 0x07) == 3)
            ++end;
        for (size_t k = i + (end - i) / 3 * 3; k < end; ++k)
            types[k] = BYTE((types[k] & 0x80) | 1);
        i = end;
    }
}

} // namespace

void ImportMetafileRect(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedRect(page, e, view, true);
}

// A whole ellipse: the constructor's start angle 0 and sweep 360 stay.
void ImportMetafileEllipse(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    const SvgPresentation s = ReadImportedStyle(e);
    CDrawObject* shape = MakeImportedEllipse(e, s);
    if (s.bFilled)
        shape->m_nFillType = 1;
    PlaceImported(page, e, view, shape);
}

void ImportMetafileCircle(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedCircle(page, e, view, true);
}

void ImportMetafilePolygon(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedPolygon(page, e, view, true);
}

void ImportMetafilePolyline(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedPolyline(page, e, view);
}

void ImportMetafileBezier(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedCurve(page, e, view, CURVE_BEZIER, true);
}

void ImportMetafileLine(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedLine(page, e, view);
}

void ImportMetafilePath(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    std::vector<PointF> points = ImportedPoints(e);
    std::vector<BYTE> types;
    e.GetPathTypes(types);
    if (points.size() < 2 || types.size() != points.size()) {
        // One broken path or a thousand: the user hears of it once.
        if (!page.bWarned) {
            page.bWarned = true;
            AfxMessageBox(CString(QStringLiteral("oooops, something wrong!")), MB_OK);
        }
        return;
    }
    SoundTypes(types);
    const SvgPresentation s = ReadImportedStyle(e);
    float minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
    for (const PointF& p : points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    auto* curve = new CCurveObject(points.data(), types.data(), int32_t(points.size()), s.fLineWidth, s.nDashStyle,
                                   s.clrLine, WholeImported(minX), WholeImported(minY), WholeImported(maxX),
                                   WholeImported(maxY));
    StoreImportedLine(*curve, s);
    curve->m_clrFill = s.clrFill;
    curve->m_bClosed = TRUE;
    curve->m_bFilled = s.bFilled;
    curve->m_nBrushMode = 0;
    curve->m_bNoOutline = s.bNoOutline;
    if (s.bFilled)
        curve->m_nFillType = 1;
    PlaceImported(page, e, view, curve);
}

void ImportMetafileText(MetafileImportPage& page, const CElement& e, CPageViewServices& view)
{
    BuildImportedText(page, e, view);
}
