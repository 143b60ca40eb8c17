/*
 * Fills pages with objects whose values are all set by hand, and turns a page into SVG bytes. A
 * test takes a row of kExportFixtures, runs its fill function on a page, gets the bytes from
 * ExportPageBytes and ends with FreePageObjects, because the page's list holds raw pointers to
 * heap objects. The chart and table builders also serve tests that lay out pages of their own. A
 * changed position, colour or id here can change the output held against the golden files.
 */
#pragma once
// The pages the SVG export is checked on: a page of a gradient rectangle on layer 1, a text,
// a closed dashed polygon, a typed curve and a shape on a hidden layer; a page of the table
// designs with and without title and row headings and a form table; a page of every chart
// type the export draws. Their files are committed beside the tests as golden files.
#include "chart/CGraphObject.h"
#include "curves/CCurveObject.h"
#include "document/ExportSvgFile.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgExport.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "table/TableRecords.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <memory>

inline std::unique_ptr<CGraphObject> ExportChart(int type, int series, int categories, CRect bounds = CRect(0, 0, 400, 300))
{
    auto c = std::make_unique<CGraphObject>();
    c->m_nChartType = type;
    c->m_nSeries = series;
    c->m_nCategories = categories;
    c->CreateDefaultData();
    c->m_rcBounds = bounds;
    c->m_strId = CString("C");
    return c;
}

// A 3 x 3 grid of 100 x 33.4 cells with texts "c0" ... "c8".
inline std::unique_ptr<CTableObject> ExportTable(int kind, BOOL title, BOOL rowHeadings, CRect bounds = CRect(0, 0, 300, 130))
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = kind;
    // The object stores the opposite flag, so a title of TRUE becomes FALSE here.
    t->m_bNoTitle = !title;
    t->m_bRowHeadings = rowHeadings;
    // With the title the content is 30 + 3 x 33.4 = 130.2 high, about the default bounds; without
    // it, 100.2.
    t->m_nTitleHeight = 30;
    t->m_rcBounds = bounds;
    t->m_nRows = 3;
    t->m_nColumns = 3;
    t->CreateDefaultCells();
    // The column, row and cell arrays are written only after CreateDefaultCells, which needs the
    // counts set above.
    for (int c = 0; c < 3; ++c)
        t->m_pColumns[c].fWidth = 100.0f;
    for (int r = 0; r < 3; ++r)
        t->m_pRows[r].fHeight = 33.4f;
    for (int i = 0; i < 9; ++i)
        CopyToFixed(t->m_pCells[i].szText, QStringLiteral("c%1").arg(i));
    t->m_strId = CString("T");
    return t;
}

inline void FillExportFixturePage(CZeltoView& page)
{
    page.m_nLayers = 3;
    page.m_layers[0].szName = CString("Background");
    page.m_layers[1].szName = CString("Layer 1");
    page.m_layers[2].szName = CString("Hidden");
    page.m_layers[2].bVisible = FALSE;
    page.SetPageSize(400, 300);

    auto* rect = new CDrawObject(4, 1, 1, 2.0f, 0, RGB(0x12, 0x34, 0x56), TRUE, RGB(255, 0, 0), 10, 20, 110, 80);
    rect->m_strId = CString("rect1");
    rect->m_nLayer = 1;
    rect->m_nFillType = 2;
    rect->m_nGradientStyle = 1;
    rect->m_clrFill2 = RGB(0, 0, 255);
    rect->m_byFillAlpha = 255;
    // The gradient line runs level from the left edge to the right at half height: (20 + 80) / 2 =
    // 50.
    rect->m_ptGradientStart = Gdiplus::PointF(10.0f, 50.0f);
    rect->m_ptGradientEnd = Gdiplus::PointF(110.0f, 50.0f);
    page.m_objects.AddTail(rect);

    auto* text = new CTextObject();
    text->m_strId = CString("text1");
    // The ampersand and angle brackets are markup in XML, so the file must carry them escaped.
    text->m_strText = CString("Fish & <Chips>");
    text->m_strFontFace = CString("Arial");
    text->m_nFontSize = 16;
    text->m_nAlign = 1;
    text->m_rcBounds = CRect(20, 100, 220, 130);
    page.m_objects.AddTail(text);

    Gdiplus::PointF triangle[] = {{150.0f, 20.0f}, {190.0f, 20.0f}, {170.0f, 50.0f}};
    auto* polygon = new CCurveObject(triangle, 3, CURVE_POLYLINE, 0, 1.5f, 1, RGB(0, 128, 0), RGB(255, 255, 0));
    polygon->m_strId = CString("poly1");
    polygon->m_bClosed = TRUE;
    polygon->m_bFilled = TRUE;
    polygon->m_nFillType = 1;
    polygon->m_byFillAlpha = 128;
    polygon->m_byLineAlpha = 255;
    polygon->m_nLineCap = 1;
    polygon->m_nLineJoin = 2;
    page.m_objects.AddTail(polygon);

    const Gdiplus::PointF path[] = {{200.0f, 100.0f}, {260.0f, 100.0f}, {270.0f, 110.0f}, {270.0f, 130.0f},
                                    {260.0f, 140.0f}};
    // One type for each point: 0 starts, 1 draws a line to (260, 100), the three 3s are one Bezier
    // curve ending at (260, 140), and 0x80 in the last closes the figure. Both arrays must keep
    // the count of 5 passed below.
    const BYTE types[] = {0, 1, 3, 3, 0x83};
    auto* typed = new CCurveObject(path, types, 5, 1.0f, 0, RGB(0, 0, 0), 200, 100, 270, 140);
    typed->m_strId = CString("path1");
    typed->m_byLineAlpha = 255;
    page.m_objects.AddTail(typed);

    // It lies inside the 400 x 300 page, so only its layer's bVisible keeps it from showing.
    auto* hidden = new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 300, 200, 350, 250);
    hidden->m_strId = CString("hidden1");
    hidden->m_nLayer = 2;
    page.m_objects.AddTail(hidden);
}

inline void FillExportTablesPage(CZeltoView& page)
{
    page.m_layers[0].szName = CString("Layer 1");
    int y = 0;
    for (int kind : {1, 2, 5, 10, 13})
        for (BOOL title : {TRUE, FALSE})
            for (BOOL headings : {TRUE, FALSE}) {
                // Five kinds with four heading combinations make 20 tables, 130 high and 140
                // apart, so the form below starts at y = 2800. The id joins kind and flags: kind
                // 10 with a title and no row headings is "T1010".
                auto t = ExportTable(kind, title, headings, CRect(0, y, 300, y + 130));
                t->m_strId = CString(QStringLiteral("T%1%2%3").arg(kind).arg(title).arg(headings));
                page.m_objects.AddTail(t.release());
                y += 140;
            }
    auto form = ExportTable(752, FALSE, FALSE, CRect(0, y, 300, y + 100));
    auto* merged = new MergedCell;
    // First and last are both included: rows 0 to 1 and columns 0 to 1 merge four cells.
    merged->m_nFirstRow = merged->m_nFirstColumn = 0;
    merged->m_nLastRow = merged->m_nLastColumn = 1;
    merged->m_strText = CString("M");
    form->m_mergedCells.AddTail(merged);
    // The rectangle is the bottom right cell, clear of the merged ones: the third column starts at
    // 200 and the third row at 2 x 33.4 = 66.8.
    form->SplitCell(1, 2, CRect(200, y + 66, 300, y + 100));
    form->m_strId = CString("F");
    page.m_objects.AddTail(form.release());
    page.SetPageSize(300, y + 100);
}

inline void FillExportChartsPage(CZeltoView& page)
{
    page.m_layers[0].szName = CString("Layer 1");
    int y = 0;
    for (int type : {0, 1, 12, 13, 14, 16, 18, 21}) {
        auto c = ExportChart(type, 4, 5, CRect(0, y, 400, y + 300));
        if (type == 16 || type == 18)
            c->m_series[1].pValues[2] = -25.0f;
        // The last value of the last series. Both indexes rely on the 4 series and 5 categories
        // asked for above.
        c->m_series[3].pValues[4] = 12.5f;
        c->m_strId = CString(QStringLiteral("C%1").arg(type));
        page.m_objects.AddTail(c.release());
        y += 310;
    }
    // Eight charts advance y to 2480; taking off the gap after the last one leaves a height of
    // 2470.
    page.SetPageSize(400, y - 10);
}

struct ExportFixture {
    const char* name;   // the golden file is name + ".svg", rsvg-convert's picture name + ".rsvg.png"
    void (*fill)(CZeltoView&);
};
inline constexpr ExportFixture kExportFixtures[] = {
    {"export-fixture", FillExportFixturePage},
    {"export-tables", FillExportTablesPage},
    {"export-charts", FillExportChartsPage},
};

// The page's file at its own size.
inline QByteArray ExportPageBytes(CZeltoView& page)
{
    CSvgDocument document;
    FillSvgDocument(document, page, FALSE);
    // The size comes from the page, so the fill function must have set it before this call.
    const CSize size = page.GetPageSize();
    return SvgDocumentBytes(document, size.cx, size.cy);
}

inline void FreePageObjects(CZeltoView& page)
{
    // GetNext returns the current object and moves pos on, so the delete does not disturb the
    // walk. RemoveAll then drops the dangling pointers, which lets a page be filled again; an
    // empty page passes through unchanged.
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
        delete page.m_objects.GetNext(pos);
    page.m_objects.RemoveAll();
}
