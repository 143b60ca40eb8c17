// Objects extruded with the extrude command keep only their settings in the file, not the
// model: the model built again on reading must be the one the command built, so a shape, a
// curve, an outline symbol and a text art draw the same after reopening, whether the document
// was saved before their first drawing or after it.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "libraries/CSymbolObject.h"
#include "shapes/CDrawObject.h"
#include "text/CTextArtObject.h"
#include "view/CZeltoView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace fixture;
using Status = DocumentReadResult::Status;

std::vector<CDiagramObject*> AddExtrudableObjects(CZeltoView& page)
{
    std::vector<CDiagramObject*> made;
    const auto add = [&](CDiagramObject* o) {
        o->m_nPage = page.m_nPageIndex;
        page.m_objects.AddTail(o);
        made.push_back(o);
    };
    add(new CDrawObject(4, 1, 1, 1.0f, 0, RGB(20, 20, 80), TRUE, RGB(120, 170, 230), 40, 40, 160, 120));
    Gdiplus::PointF wave[] = {{240, 100}, {270, 40}, {300, 110}, {330, 50}, {360, 90}};
    add(new CCurveObject(wave, 5, CURVE_SPLINE, 0, 2.0f, 0, RGB(30, 30, 120), RGB(220, 230, 250)));
    const Gdiplus::PointF pts[] = {{0, 40}, {20, 0}, {60, 0}, {80, 40}, {40, 60}};
    const BYTE types[] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeBezier, Gdiplus::PathPointTypeBezier,
                          Gdiplus::PathPointTypeBezier, 0x81};
    auto* symbol = new CSymbolObject(pts, types, 5);
    symbol->m_rcBounds.OffsetRect(40, 220);
    add(symbol);
    auto* art = new CTextArtObject;
    art->m_rcBounds = CRect(240, 220, 640, 360);
    art->m_strText = CString("3D");
    art->m_strFontFace = CString("Liberation Sans");
    art->m_nFontSize = 80;
    art->m_bFilled = TRUE;
    add(art);
    return made;
}

TEST(ExtrudedObjectsDocument, TheModelRebuiltOnReadingIsTheOneTheExtrudeCommandBuilt)
{
    for (const bool drawnFirst : {false, true}) {
        SCOPED_TRACE(drawnFirst ? "saved after drawing" : "saved before drawing");
        CZeltoDoc doc;
        CZeltoView& page = *doc.GetPage(0);
        std::optional<CurrentPageOf> current(std::in_place, page);
        const std::vector<CDiagramObject*> objects = AddExtrudableObjects(page);
        for (CDiagramObject* o : objects) {
            page.DeselectAll();
            o->m_bSelected = TRUE;
            page.m_pCurrent = o;
            page.SetExtrudeEffect(30, 20, 340, 10, 1, 0, RGB(60, 90, 140), TRUE);
            ASSERT_EQ(o->m_n3DMode, 1) << o->m_nKind;
            ASSERT_NE(o->m_p3DModel, nullptr) << o->m_nKind;
        }
        page.DeselectAll();
        page.m_pCurrent = nullptr;
        if (drawnFirst)
            RenderPageImage(page);
        const QByteArray saved = doc.BuildDocumentData();

        CZeltoDoc reopened;
        ASSERT_EQ(reopened.ReadDocumentData(saved).status, Status::Ok);
        CZeltoView& back = *reopened.GetPage(0);
        ASSERT_EQ(back.m_objects.GetCount(), page.m_objects.GetCount());
        POSITION at = back.m_objects.GetHeadPosition();
        for (CDiagramObject* o : objects) {
            auto* read = static_cast<CDiagramObject*>(back.m_objects.GetNext(at));
            CRect area = o->m_rcBounds;
            area.InflateRect(60, 60);
            current.emplace(page);
            const QImage before = RenderObjectsArea(page, {o}, area, Qt::white);
            current.emplace(back);
            const QImage after = RenderObjectsArea(back, {read}, area, Qt::white);
            EXPECT_TRUE(before == after) << "kind " << o->m_nKind;
            EXPECT_EQ(read->m_rcBounds, o->m_rcBounds) << "kind " << o->m_nKind;
        }
        // The objects come back the same; the page records hold the view's scroll position.
        EXPECT_EQ(reopened.BuildDocumentData().mid(8 + 6324), doc.BuildDocumentData().mid(8 + 6324));
    }
}

} // namespace
