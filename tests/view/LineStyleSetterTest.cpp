// The line-style record onto the selection, Select All and the layer lookup.
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/DocumentPageFixture.h"

#include <gtest/gtest.h>

namespace {

// Applies the view's line-style record to selected objects and checks which fields reach which
// kinds of object and how many undo steps result. The helpers add a shape, a curve and a connector
// with known line values, so that a copied value can be told from a kept one. Further tests cover
// commands given without a selection, Select All and finding a layer by name.
class LineStyleSetter : public DocumentPage {
public:
    CDrawObject* AddShape(bool selected = true)
    {
        auto* s = new CDrawObject(4, 1, 1, 3.0f, 2, RGB(1, 2, 3), FALSE, RGB(4, 5, 6), 10, 10, 60, 60);
        s->m_bSelected = selected;
        m_view->AppendObject(s);
        return s;
    }
    CCurveObject* AddCurve()
    {
        // The type bytes are GDI+ path point types: 0 starts a figure and 1 draws a line to the
        // point.
        const Gdiplus::PointF points[] = {{0, 0}, {50, 20}};
        const BYTE types[] = {0, 1};
        auto* c = new CCurveObject(points, types, 2, 2.0f, 1, RGB(9, 9, 9), 0, 0, 50, 20);
        c->m_bSelected = TRUE;
        m_view->AppendObject(c);
        return c;
    }
    CConnector* AddConnector(CDiagramObject* from)
    {
        CPoint points[] = {{10, 10}, {200, 10}};
        auto* c = new CConnector(points, 2, 0, 102, from, nullptr);
        c->m_bSelected = TRUE;
        m_view->m_objects.AddTail(c);
        return c;
    }
};

TEST_F(LineStyleSetter, RecordFieldsOfMinusOneKeepTheObjectsValues)
{
    CDrawObject* shape = AddShape();
    CCurveObject* curve = AddCurve();
    curve->m_nEndArrow = 7;
    CConnector* connector = AddConnector(shape);
    const COLORREF connectorLine = connector->m_clrLine;
    LineStyleRecord& r = m_view->m_lineStyleRecord;
    r.nDashStyle = -1;
    r.clrLine = int32_t(RGB(200, 0, 0));
    r.fLineWidth = -1.0f;
    r.byLineAlpha = 128;
    r.nLineCap = 2;
    r.nSecondWidth = 4;
    r.bEndArrow = TRUE;
    // The curve therefore ends with start kind 3 and end kind 7, although its end arrow is
    // switched on by the same record.
    r.anArrowSettings[0] = 3;   // the start kind; the end kind stays
    m_view->ApplyLineStyleToSelection();
    EXPECT_EQ(shape->m_nDashStyle, 2);
    EXPECT_EQ(shape->m_fLineWidth, 3.0f);
    EXPECT_EQ(shape->m_clrLine, RGB(200, 0, 0));
    EXPECT_EQ(shape->m_byLineAlpha, 128);
    EXPECT_EQ(shape->m_nLineCap, 2);
    EXPECT_EQ(shape->m_fLine2Width, 4.0f);
    EXPECT_EQ(curve->m_fLineWidth, 2.0f);
    EXPECT_TRUE(curve->m_bEndArrow);
    EXPECT_EQ(curve->m_nStartArrow, 3);
    EXPECT_EQ(curve->m_nEndArrow, 7);
    EXPECT_EQ(connector->m_clrLine, connectorLine) << "connectors keep their line";
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    // One step covers the whole command. Three objects are selected, but only the shape and the
    // curve are saved in it, as the connector is not changed.
    EXPECT_EQ(m_view->GetUndoStep(0).pBefore.size(), 2u);

    // With the no-outline flag only that flag is copied.
    r.bNoOutline = TRUE;
    // The colour changes along with the flag, so a copy of it would show: the shape has to stay
    // red.
    r.clrLine = int32_t(RGB(0, 0, 255));
    m_view->ApplyLineStyleToSelection();
    EXPECT_TRUE(shape->m_bNoOutline);
    EXPECT_EQ(shape->m_clrLine, RGB(200, 0, 0));
}

TEST_F(LineStyleSetter, NothingWithoutASelectionOrOnAText)
{
    CDrawObject* shape = AddShape(false);
    m_view->m_lineStyleRecord.bNoOutline = TRUE;
    m_view->ApplyLineStyleToSelection();
    m_view->SetSelectionLineColor(0xFF, TRUE);
    m_view->SetSelectionLineWidth(5, TRUE);
    m_view->SetSelectionLineStyle(3);
    m_view->SetSelectionShadowColor(0xFF);
    EXPECT_EQ(m_view->GetUndoIndex(), 0);
    EXPECT_FALSE(shape->m_bNoOutline);

    shape->m_bSelected = TRUE;
    auto* text = new CTextObject();
    // Appending the text makes it current while the shape stays selected. Setting the current
    // object back to the shape is then all it takes for the same command to work.
    m_view->AppendObject(text);
    m_view->ApplyLineStyleToSelection();
    EXPECT_EQ(m_view->GetUndoIndex(), 0) << "a current text stops the command";
    m_view->m_pCurrent = shape;
    m_view->ApplyLineStyleToSelection();
    EXPECT_TRUE(shape->m_bNoOutline);
}

TEST_F(LineStyleSetter, SelectAllSelectsEveryObjectAndMakesTheLastCurrent)
{
    CDrawObject* a = AddShape(false);
    CDrawObject* b = AddShape(false);
    // Appending left b current, so the pointer is cleared to make sure that the command itself
    // sets it.
    m_view->m_pCurrent = nullptr;
    m_view->OnCmdMsg(33210, CmdMsgKind::Execute, nullptr);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, b);
}

TEST_F(LineStyleSetter, LayerLookupIgnoresCaseAndFallsBackToTheCurrentLayer)
{
    m_view->m_nLayers = 3;
    m_view->m_layers[0].szName = CString("Layer 1");
    m_view->m_layers[1].szName = CString("Walls");
    m_view->m_layers[2].szName = CString("DOORS");
    m_view->m_layers[3].szName = CString("Hidden");   // beyond the count
    // The fallback answer is 1, so the rows expecting 2 and 0 prove a match by name. "hidden"
    // gives 1 although slot 3 has that name, because only the first three slots count.
    m_view->m_nCurrentLayer = 1;
    const struct {
        const char* name;
        int32_t index;
    } rows[] = {{"walls", 1}, {"Doors", 2}, {"LAYER 1", 0}, {"Roof", 1}, {"hidden", 1}, {"", 1}};
    for (const auto& r : rows)
        EXPECT_EQ(m_view->GetLayerIndex(CString(r.name)), r.index) << r.name;
}

} // namespace
