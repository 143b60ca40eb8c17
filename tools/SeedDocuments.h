#pragma once
// Valid documents built through the model, one per theme, that together hold every object
// kind with a record and the shape settings whose reading builds geometry (3D models, pattern
// and texture fills, envelopes, gradients, repeat copies, distortions). The fuzzer starts from
// them (tools/DocumentSeeds.cpp) and the mutation test damages them.
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "editing/CMeshObject.h"
#include "images/CImageObject.h"
#include "libraries/CSymbolObject.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <iterator>
#include <vector>

namespace seeds {

struct SeedDocument {
    const char* name;
    QByteArray data;
};

// A document of `pages` pages whose page p gets the objects `fill` adds while it is current.
inline QByteArray Build(int pages, const std::function<void(CZeltoView&, int)>& fill)
{
    CZeltoDoc doc;
    for (int p = 1; p < pages; ++p)
        doc.AddPage();
    CPageViewServices* previous = g_pActiveView;
    for (int p = 0; p < pages; ++p) {
        CZeltoView& page = *doc.GetPage(p);
        g_pActiveView = &page;
        page.m_strPageName = CString(QString("Page %1").arg(p + 1));
        fill(page, p);
    }
    g_pActiveView = previous;
    return doc.BuildDocumentData();
}

inline CDrawObject* Shape(CZeltoView& page, int category, int kind, int left, int top)
{
    auto* shape = new CDrawObject(4, category, kind, 2.0f, 0, RGB(20, 20, 20), TRUE, RGB(200, 120, 40), left, top,
                                  left + 120, top + 90);
    shape->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(shape);
    return shape;
}

// Extruded shapes: the rectangle and octagon in 3D mode 1 (the model is rebuilt on reading),
// mode 2, and a 3D shape with an envelope.
inline void AddSolids(CZeltoView& page, int)
{
    const int kinds[] = {1, 2, 5, 8, 12};
    for (int i = 0; i < 5; ++i) {
        CDrawObject* s = Shape(page, 1, kinds[i], 10 + 130 * i, 10);
        s->m_n3DMode = 1;
        s->m_f3DDepth = 20.0f + float(i);
        s->m_n3DAxisX = 20 * i;
        s->m_n3DAxisY = 10 * i;
        s->Build3DModel();   // as the extrude command does
    }
    CDrawObject* flat = Shape(page, 1, 1, 10, 200);
    flat->m_n3DMode = 2;
    CDrawObject* bent = Shape(page, 1, 4, 200, 200);
    bent->m_n3DMode = 1;
    bent->m_nEnvelopeMode = 2;
    for (int e = 0; e < 8; ++e)
        bent->m_ptEnvelope[e] = Gdiplus::PointF(200.0f + 15.0f * float(e), 200.0f + 10.0f * float(e % 3));
    bent->Build3DModel();
}
inline QByteArray Solids() { return Build(1, AddSolids); }

// Fills: hatch, rosette and symbol patterns, a texture, linear and path gradients.
inline void AddFills(CZeltoView& page, int)
{
    const int patterns[] = {1, 20, 30, 45, 53};
    for (int i = 0; i < 5; ++i) {
        CDrawObject* s = Shape(page, 1, 1 + i, 10 + 130 * i, 10);
        s->m_nFillType = FILL_PATTERN;
        s->m_nPattern = patterns[i];
        s->m_nPatternTileW = s->m_nPatternTileH = 20;
        s->m_strPatternSymbolFile = CString("\\Symbols\\MyCreation.sbm");
        s->m_nPatternSymbol = 1;
    }
    CDrawObject* texture = Shape(page, 1, 1, 10, 150);
    texture->m_nFillType = FILL_TEXTURE;
    texture->m_strTextureFile = CString("\\Textures\\texture.png");
    const int32_t gradients[] = {FILL_LINEAR_GRADIENT, FILL_PATH_GRADIENT, FILL_RADIAL_GRADIENT,
                                 FILL_CONICAL_GRADIENT};
    for (int g = 0; g < 4; ++g) {
        CDrawObject* s = Shape(page, 1, 3 + g, 150 + 130 * g, 150);
        s->m_nFillType = gradients[g];
        s->m_gradient.nCount = 3;
        s->m_gradient.aPositions[1] = 0.5f;
        s->m_gradient.aPositions[2] = 1.0f;
    }
}
inline QByteArray Fills() { return Build(1, AddFills); }

// Effects and edits that change the outline: shadow, repeat copies, distortion, rotation,
// a group and a link.
inline void AddEffects(CZeltoView& page, int p)
{
    CDrawObject* shadow = Shape(page, 1, 2, 10, 10);
    shadow->m_nEffect = 1 + p;
    shadow->m_nShadowOffsetX = shadow->m_nShadowOffsetY = 6;
    CDrawObject* repeat = Shape(page, 1, 6, 150, 10);
    repeat->m_fRepeatStep = 0.2f;
    repeat->m_nRepeatCount = 4;
    repeat->m_nRepeatOffsetX = 10;
    CDrawObject* twisted = Shape(page, 1, 7, 300, 10);
    twisted->m_nDistortion = 1 + p;
    twisted->m_fDistortionParam4 = 30.0f;
    twisted->m_fDistortionParam5 = 5.0f;
    CDrawObject* turned = Shape(page, 1, 9, 10, 150);
    turned->m_nRotation = 30;
    turned->m_strGroupId = CString("group");
    turned->m_bGrouped = TRUE;
    turned->m_strLinkId = CString("link");
}
inline QByteArray Effects() { return Build(2, AddEffects); }

// Images: a bitmap path and a metafile path (neither is there: the picture stays empty).
inline void AddImages(CZeltoView& page, int)
{
    for (const char* path : {"picture.png", "drawing.emf"}) {
        auto* image = new CImageObject(CString(path));
        image->m_rcBounds = CRect(10, 10, 210, 160);
        image->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(image);
    }
}
inline QByteArray Images() { return Build(1, AddImages); }

// Tables: a striped grid design with texts, and a form table with a merged range and a split
// piece, so that every array of the table record is present.
inline void AddTables(CZeltoView& page, int)
{
    auto* grid = new CTableObject;
    grid->m_nTableKind = 3;
    grid->m_rcBounds = CRect(20, 20, 320, 145);
    grid->m_nRows = 3;
    grid->m_nColumns = 4;
    grid->CreateDefaultCells();
    CopyToFixed(grid->CellAt(1, 1)->szText, QStringLiteral("12"));
    CopyToFixed(grid->CellAt(2, 1)->szText, QStringLiteral("3.5"));
    grid->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(grid);
    auto* form = new CTableObject;
    form->m_nTableKind = 752;
    form->m_rcBounds = CRect(20, 200, 320, 300);
    form->m_nRows = 4;
    form->m_nColumns = 3;
    form->CreateEmptyCells();
    auto* merged = new MergedCell;
    merged->m_nFirstRow = merged->m_nFirstColumn = 0;
    merged->m_nLastRow = 1;
    merged->m_nLastColumn = 2;
    merged->m_strText = CString(QStringLiteral("merged"));
    form->m_mergedCells.AddTail(merged);
    auto* piece = new SplitCell;
    piece->m_nRow = 3;
    piece->m_nColumn = 1;
    piece->m_dEnd = 0.5;
    form->m_splitCells.AddTail(piece);
    form->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(form);
}
inline QByteArray Tables() { return Build(1, AddTables); }

// Business charts as the library pane places them: a marketing curve, a photo card naming a
// photo the way Windows documents do, and a branch level with arrowheads.
inline void AddBusinessCharts(CZeltoView& page, int)
{
    const struct {
        int32_t kind;
        CRect bounds;
    } charts[] = {{877, CRect(20, 20, 320, 180)}, {904, CRect(20, 200, 205, 270)}, {918, CRect(20, 300, 220, 360)}};
    for (const auto& c : charts) {
        auto* chart = new CTableObject;
        chart->m_rcBounds = c.bounds;
        chart->m_nTableKind = c.kind;
        chart->m_bNoTitle = TRUE;
        chart->ApplyDesign(c.kind);
        chart->CreateEmptyCells();
        chart->m_nTemplateStyle = 1;
        if (c.kind == 904)
            CopyToFixed(chart->CellAt(0, 0)->szText, QStringLiteral("Photos\\Ada.png"));
        chart->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(chart);
    }
}
inline QByteArray BusinessCharts() { return Build(1, AddBusinessCharts); }

// Texts: a justified paragraph frame and a text on a circle, so both layouts read their fields.
inline void AddTexts(CZeltoView& page, int)
{
    auto* paragraph = new CTextObject;
    paragraph->m_rcBounds = CRect(20, 20, 320, 120);
    paragraph->m_strText = CString(QStringLiteral("Seed text that wraps over\r\nmore than one line."));
    paragraph->m_nAlign = 3;
    paragraph->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(paragraph);
    auto* curved = new CTextObject(*paragraph);
    curved->m_rcBounds = CRect(20, 150, 220, 350);
    curved->m_nTextMode = 2;
    page.m_objects.AddTail(curved);
}
inline QByteArray Texts() { return Build(1, AddTexts); }

// Curves: a closed polyline and a typed Bezier path, so the point and type arrays are present.
inline void AddCurves(CZeltoView& page, int)
{
    Gdiplus::PointF zigzag[] = {{10, 10}, {60, 40}, {110, 10}, {160, 40}, {10, 10}};
    auto* polyline = new CCurveObject(zigzag, 5, CURVE_POLYLINE, 0, 2.0f, 0, RGB(0, 0, 0), RGB(200, 220, 255));
    polyline->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(polyline);
    const Gdiplus::PointF bezier[] = {{200, 200}, {240, 150}, {300, 250}, {340, 200}};
    const BYTE types[] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeBezier, Gdiplus::PathPointTypeBezier,
                          Gdiplus::PathPointTypeBezier};
    auto* typed = new CCurveObject(bezier, types, 4, 1.5f, 0, RGB(40, 40, 40), 200, 150, 340, 250);
    typed->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(typed);
}
inline QByteArray Curves() { return Build(1, AddCurves); }

// Calendars: one month, so the record's date and holiday fields are read, with the title,
// fill and shadow settings kept after the records.
inline void AddCalendars(CZeltoView& page, int)
{
    auto* month = new CCalendarObject;
    month->m_rcBounds = CRect(20, 20, 320, 260);
    month->m_nYear = 2026;
    month->m_nMonth = 12;
    month->m_bTitleWithYear = TRUE;
    month->m_byFillAlpha = 160;
    month->m_nShadowOffsetX = 8;
    month->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(month);
}
inline QByteArray Calendars() { return Build(1, AddCalendars); }

// Charts: a bar chart with text labels and a pie with its legend below, so the series entries
// and the joined category text are read, with values of their own kept after the records.
inline void AddCharts(CZeltoView& page, int)
{
    const int types[] = {0, 2};
    for (int i = 0; i < 2; ++i) {
        auto* chart = new CGraphObject;
        chart->m_rcBounds = CRect(20 + 320 * i, 20, 320 + 320 * i, 320);
        chart->m_nChartType = types[i];
        chart->m_nSeries = 3;
        chart->m_nCategories = 4;
        chart->CreateDefaultData();
        chart->m_bTextLabels = TRUE;
        chart->SetCategoryLabels(CString("Q1,Q2,Q3,Q4,"));
        chart->m_nLegendPosition = 3 - i;
        for (int32_t s = 0; s < chart->m_nSeries; ++s)
            for (int32_t c = 0; c < chart->m_nCategories; ++c)
                chart->SetValue(s, c, float(7 * s - 3 * c + 4 * i) + 0.5f);
        chart->m_nAxisLineWidth = 2;
        chart->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(chart);
    }
}
inline QByteArray Charts() { return Build(1, AddCharts); }

// Text art: a shadowed plain text, a column warp, a perspective warp and a text on a curve in
// 3D mode 1, so the style, sub-style, font and 3D fields of the record are read.
inline void AddTextArts(CZeltoView& page, int)
{
    const int32_t styles[][2] = {{1, 0}, {22, 19}, {22, 12}, {21, 7}};
    for (int i = 0; i < 4; ++i) {
        auto* art = new CTextArtObject;
        art->m_strText = CString(QStringLiteral("Seed art"));
        art->m_strFontFace = CString(QStringLiteral("Liberation Sans"));
        art->m_nFontSize = 40;
        art->m_rcBounds = CRect(20, 20 + 90 * i, 260, 100 + 90 * i);
        art->m_nArtStyle = styles[i][0];
        art->m_nArtSubStyle = styles[i][1];
        art->m_nEffect = i == 0 ? 1 : 0;
        art->m_nShadowOffsetX = art->m_nShadowOffsetY = 4;
        art->m_n3DMode = i == 3 ? 1 : 0;
        art->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(art);
    }
}
inline QByteArray TextArts() { return Build(1, AddTextArts); }

// Symbols: an outline with a Bezier run in 3D mode 1 and a font character with a soft shadow,
// so the point entries, the face and the extrusion are read.
inline void AddSymbols(CZeltoView& page, int)
{
    const Gdiplus::PointF pts[] = {{0, 40}, {20, 0}, {60, 0}, {80, 40}, {40, 60}};
    const BYTE types[] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeBezier, Gdiplus::PathPointTypeBezier,
                          Gdiplus::PathPointTypeBezier, 0x81};
    auto* outline = new CSymbolObject(pts, types, 5);
    outline->m_rcBounds.OffsetRect(20, 20);
    outline->m_n3DMode = 1;
    outline->Build3DModel();
    outline->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(outline);
    auto* glyph = new CSymbolObject(CString("Wingdings"), 0x4A);
    glyph->m_rcBounds = CRect(200, 20, 300, 120);
    glyph->m_nEffect = 1;
    glyph->m_nShadowOffsetX = glyph->m_nShadowOffsetY = 4;
    glyph->m_nPage = page.m_nPageIndex;
    page.m_objects.AddTail(glyph);
}
inline QByteArray Symbols() { return Build(1, AddSymbols); }

// Connectors: elbows, one-bend lines, a multi-point route, dimensions and a leader, attached at
// both ends, at one end and at none, so that the reader looks attached objects up.
inline void AddConnectors(CZeltoView& page, int)
{
    CDrawObject* a = Shape(page, 1, 1, 10, 10);
    CDrawObject* b = Shape(page, 1, 2, 300, 200);
    const auto add = [&](int32_t type, std::vector<CPoint> points, CDiagramObject* start, CDiagramObject* end) {
        auto* c = new CConnector(points.data(), int32_t(points.size()), 0, type, start, end);
        c->m_nPage = page.m_nPageIndex;
        c->m_strLabel = CString("label");
        page.m_objects.AddTail(c);
    };
    add(106, {{70, 55}, {360, 245}}, a, b);
    add(108, {{70, 55}, {360, 245}}, a, nullptr);
    add(115, {{20, 300}, {120, 300}, {120, 400}, {220, 400}}, nullptr, b);
    add(122, {{20, 500}, {220, 500}}, nullptr, nullptr);
    add(133, {{400, 500}, {500, 500}}, nullptr, nullptr);
    add(285, {{600, 100}, {650, 200}}, nullptr, nullptr);
    // Painted with their own pens, decorations and drawn markers.
    add(152, {{100, 600}, {300, 700}}, nullptr, nullptr);
    add(118, {{400, 600}, {450, 650}, {500, 600}}, nullptr, nullptr);
    add(257, {{600, 600}, {700, 650}}, nullptr, nullptr);
}
inline QByteArray Connectors() { return Build(1, AddConnectors); }

// Meshes: a rectangle and an ellipse turned into meshes, the first with a row and a column
// added and coloured nodes joined into runs and alone as spots.
inline void AddMeshes(CZeltoView& page, int)
{
    for (const int kind : {1, 4}) {
        page.m_pCurrent = Shape(page, 1, kind, 40 + 200 * (kind / 4), 40);
        page.OnMeshFill();
        auto* mesh = dynamic_cast<CMeshObject*>(page.m_pCurrent);
        if (!mesh || !mesh->HasGrid())
            continue;
        if (kind == 1) {
            mesh->AddRow(0);
            mesh->AddColumn(1);
        }
        for (int32_t i = 0; i < mesh->NodeCount(); i += 2) {
            MeshNode& n = mesh->m_pNodes[size_t(i)];
            n.bColored = TRUE;
            n.clrColor = i % 4 ? RGB(255, 0, 0) : RGB(0, 0, 255);
            n.nAlpha = 200;
            n.fFocus = 0.25f;
        }
        mesh->m_pNodes[1] = mesh->m_pNodes[0];
    }
    page.ResetToolState();
}
inline QByteArray Meshes() { return Build(1, AddMeshes); }

// Every theme above on a page of its own: one document holding every object kind.
inline QByteArray EveryKind()
{
    using Fill = void (*)(CZeltoView&, int);
    static constexpr Fill kThemes[] = {AddSolids,   AddFills,    AddEffects,  AddImages,      AddTables,
                                       AddTexts,    AddCurves,   AddCalendars, AddCharts,     AddTextArts,
                                       AddSymbols,  AddConnectors, AddBusinessCharts, AddMeshes};
    return Build(int(std::size(kThemes)), [](CZeltoView& page, int p) { kThemes[p](page, p); });
}

inline std::vector<SeedDocument> All()
{
    return {{"solids.qzp", Solids()}, {"fills.qzp", Fills()}, {"effects.qzp", Effects()}, {"images.qzp", Images()},
            {"tables.qzp", Tables()}, {"texts.qzp", Texts()}, {"curves.qzp", Curves()},
            {"calendars.qzp", Calendars()}, {"charts.qzp", Charts()}, {"textart.qzp", TextArts()},
            {"connectors.qzp", Connectors()}, {"symbols.qzp", Symbols()},
            {"charts-business.qzp", BusinessCharts()}, {"meshes.qzp", Meshes()}};
}

} // namespace seeds
